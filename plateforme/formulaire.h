// Dialogs built from rows: each control is one row (kind, object name, caption, rectangle in
// twips, colours, font, tooltip, role, help context), and the window one description. The
// program's windows are laid out this way in its design, so a window here is a table that a
// reviewer can hold against its layout, and every window gets the same colours, fonts, tooltip
// rule and keys:
// - colours are roles of the program's colour table, read through the window's Habillage;
// - fonts are sized for the design screen (15 twips a pixel, 96 dots an inch): pixel size =
//   points x 96 / 72, rounded, so that a text fits its control whatever the display says;
// - tooltips are shown only while the program's tooltip flag is on, set again on every
//   activation (Activation) and by FixeBulle;
// - Escape and the close box press the cancel button (nothing when it is disabled; the window
//   closes when it has none); Enter on a control presses the button its row names, Enter on a
//   button presses that button, and anywhere else the default button (if any).
#pragma once

#include <QDialog>
#include <QFont>
#include <QScrollBar>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "plateforme/dialogues.h"
#include "plateforme/twips.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWheelEvent;

namespace plateforme {

class BoiteImage;

// What a form reads from the program: its colour table (packed colour values, by role)
// and its tooltip flag. Both are read when used, so a change shows at the next activation.
struct Habillage {
  std::function<int32_t(int role)> couleur;
  std::function<bool()> bulles;
};

// The kinds of control.
enum class GenreControle {
  Cadre,        // frame (QGroupBox), no caption unless given
  Etiquette,    // label (QLabel)
  Bouton,       // command button, graphical style: it takes the background given to it
  Option,       // option button (QRadioButton); the options of one parent are one group
  Case,         // check box (QCheckBox)
  Texte,        // text box (QLineEdit)
  Liste,        // drop-down list without typing (QComboBox)
  ListeSaisie,  // drop-down list with typing (editable QComboBox)
  BoiteListe,   // list box (QListWidget)
  BarreH,       // horizontal scroll bar
  BarreV,       // vertical scroll bar
  Image,        // picture box (BoiteImage): shows a drawing, takes no mouse input
  Forme,        // shape: a plain rectangle outline of one pixel in the text colour (by default
                // the border colour), transparent; takes neither the focus nor the mouse
};

// A text box that takes a number. It holds what Val reads whole as one: blanks anywhere, a sign,
// digits and, unless the field takes whole numbers only, one decimal sign, the point or the comma
// (the field's reader takes the comma as the decimal sign), then the field's unit if it has one.
// A key or a paste that would leave anything else in the box is not taken, and the field's word
// (what it takes) shows under the box. A window checks that the box holds a whole number where it
// reads it (Dialogue::AccepteNombre): an empty box, or a sign alone, is refused there the same way.
struct ChampNombre {
  const char* consigne = nullptr;  // what the box takes, short ("Un nombre de 0 à 50 mm")
  bool negatif = false;            // a minus sign is taken
  const char* unite = nullptr;     // a unit the text may end with ("mm"), in any case
  bool decimales = true;           // a decimal sign is taken (false: a whole number, a year)
};

// How far a text is a number of the field: no (Refuse), not yet (Incomplet: empty, a sign alone,
// a unit half typed), or a whole one (Complet).
enum class EtatNombre { Refuse, Incomplet, Complet };
EtatNombre LitEtatNombre(const QString& texte, const ChampNombre& champ);

// A rectangle of the design, in twips, in its parent's coordinates.
struct RectT {
  double x = 0, y = 0, largeur = 0, hauteur = 0;
};

// A font; an empty name or a zero size takes the window's.
struct PoliceT {
  const char* nom = nullptr;
  double taille = 0;
  bool gras = false;
  bool souligne = false;
  bool italique = false;
};

enum class Role {
  Aucun,
  Defaut,      // Enter presses it where no row names another button
  Annulation,  // Escape and the close box press it
};

enum class Alignement { Defaut, Gauche, Centre, Droite };

// Styles of a control, or-ed.
enum Style : unsigned {
  Bordure = 1u << 0,           // single plain border (labels)
  Transparent = 1u << 1,       // paints no background: its parent shows through
  Desactive = 1u << 2,         // disabled
  SansFocus = 1u << 3,         // takes no focus (neither Tab nor a click)
  RetourALaLigne = 1u << 4,    // the label's text wraps
  SelectionAuFocus = 1u << 5,  // text box: its whole text selected when it gets the focus
  Inversee = 1u << 6,          // scroll bar: a BarreValeur, largest value at the top (or left)
  LectureSeule = 1u << 7,      // text box that shows only
  FocusAuClicInterdit = 1u << 8,  // a click leaves the focus where it is (Tab still reaches it)
  HautDuTexte = 1u << 9,       // label: text at the top of the label (default: centred vertically)
};

// One control.
struct Controle {
  GenreControle genre = GenreControle::Etiquette;
  const char* nom = nullptr;   // object name ("Command1", "Label1(0)")
  RectT place{};               // twips, in the parent
  const char* texte = "";      // caption or initial text (UTF-8)
  const char* dans = nullptr;  // object name of the frame that holds it; nullptr: the window
  int fond = 0;                // colour-table roles; 0: the kind's own (CouleursParDefaut)
  int couleurTexte = 0;
  PoliceT police{};
  const char* bulle = nullptr;  // tooltip, shown while tooltips are on
  Role role = Role::Aucun;
  unsigned style = 0;
  Alignement alignement = Alignement::Defaut;
  const char* entree = nullptr;      // Enter on this control presses this button
  const char* doubleClic = nullptr;  // a double click on this control presses this button
  int aide = 0;                      // help context of the control; 0: the window's
  std::optional<ChampNombre> nombre{};  // text box: the number it takes
};

// A scroll bar of the form kit. On a horizontal bar the Left and Right keys go the way they point,
// as the arrows at its ends do: Right (and Down, Page Down) toward the right end, Left (Up,
// Page Up) toward the left; Home and End give the least and the greatest value. A vertical bar
// keeps Qt's keys.
class BarreDefilement : public QScrollBar {
  Q_OBJECT

 public:
  explicit BarreDefilement(Qt::Orientation orientation, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

// A value bar: a scroll bar with its largest value at the top (vertical) or at the left
// (horizontal). Everything that moves it toward that end raises the value by its step: the arrow
// there, a click in the track on that side of the thumb, the Up (Left) key and the wheel turned
// away from the user; the thumb goes where the value says. value() and setValue() are the value
// itself. (Underneath, Qt's "sub" actions raise it and its "add" actions lower it.)
class BarreValeur : public BarreDefilement {
  Q_OBJECT

 public:
  explicit BarreValeur(Qt::Orientation orientation, QWidget* parent = nullptr);

 protected:
  void wheelEvent(QWheelEvent* e) override;

 private:
  void Action(int action);
};

// The label shows texte(value) of the bar now and after every change of its value (while its
// thumb is dragged too, unless the bar's tracking is off).
void AfficheValeur(QScrollBar* barre, QLabel* etiquette, std::function<QString(int)> texte);

// The window's frame: a fixed dialog (not in the task bar) or a tool window, fixed or sizable
// by its border (nothing in it moves or grows then); none has minimise or maximise buttons, all
// open centred on their owner unless moved before they are shown.
enum class CadreFenetre { Dialogue, Outil, OutilRedimensionnable };

// One window.
struct Formulaire {
  const char* nom = nullptr;    // object name
  const char* titre = nullptr;  // caption
  double largeur = 0, hauteur = 0;  // client area, twips
  std::vector<Controle> controles{};  // in tab order; a frame before what it holds
  int aide = 0;                     // help context; 0: none
  PoliceT police{"MS Sans Serif", 8.25};
  CadreFenetre cadre = CadreFenetre::Dialogue;
  int fond = 1, couleurTexte = 2;   // the window's colours (background, text)
};

// The colour roles of the program's table that the kinds take by default.
inline constexpr int RoleFond = 1, RoleTexte = 2, RoleBordure = 3, RoleChamp = 5;

// The design font rule.
QFont PoliceFenetre(const QString& nom, double points, bool gras = false, bool souligne = false,
                    bool italique = false);

// Background and text colour of a widget and of what inherits its palette; `remplit`: it
// paints its background. The text colour is that of the enabled widget: disabled, its text is
// greyed as the platform draws it, on the same background.
void Colore(QWidget* w, const QColor& fond, const QColor& texte, bool remplit = true);

// The help context of a window, a control or a menu item (what F1 opens there).
void FixeContexteAide(QObject* objet, int contexte);
std::optional<int> ContexteAideDe(const QObject* objet);

// A window built from a Formulaire. Derived windows take their controls by name after the
// constructor (Bouton("Command1")) and add their behaviour.
class Dialogue : public QDialog, public Activable {
  Q_OBJECT

 public:
  Dialogue(const Formulaire& formulaire, Habillage habillage, QWidget* proprietaire = nullptr);
  ~Dialogue() override;

  // The tooltips, by the program's flag. Windows that do more call it first.
  void Activation() override;
  // Escape and the close box.
  void reject() override;

  // A control by object name; throws std::logic_error when the form has none of that kind.
  QWidget* Widget(const QString& nom) const;
  QPushButton* Bouton(const QString& nom) const;
  QLabel* Etiquette(const QString& nom) const;
  QGroupBox* Cadre(const QString& nom) const;
  QRadioButton* Option(const QString& nom) const;
  QCheckBox* Case(const QString& nom) const;
  QLineEdit* Texte(const QString& nom) const;
  QComboBox* Liste(const QString& nom) const;
  QListWidget* BoiteListe(const QString& nom) const;
  QScrollBar* Barre(const QString& nom) const;
  BoiteImage* Image(const QString& nom) const;
  QFrame* Forme(const QString& nom) const;

  // A colour of the program's table, for Qt and as a surface colour.
  QColor Couleur(int role) const;
  int32_t CouleurSurface(int role) const;
  const Habillage& Habille() const { return habillage_; }

  // Gives a control another tooltip (shown at once if tooltips are on, and at each activation).
  void FixeBulle(QWidget* controle, const QString& bulle);
  void FixeAnnulation(QPushButton* bouton) { annulation_ = bouton; }
  // Enter on `controle` presses `bouton`.
  void FixeEntree(QWidget* controle, QPushButton* bouton);
  // The whole text of the box is selected when it gets the focus.
  void SelectionneAuFocus(QLineEdit* champ);

  // A box that takes a number (its row's ChampNombre): it holds a whole one. NombreComplet only
  // says so; AccepteNombre refuses the box where it is when it does not: the focus back in it,
  // its text selected, its word shown under it.
  bool NombreComplet(const QLineEdit* champ) const;
  bool AccepteNombre(QLineEdit* champ);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  template <typename T>
  T* Cherche(const QString& nom) const;
  QWidget* Construit(const Controle& c, const Formulaire& f);
  // The word of a number box, under it (over it when the window has no room below), until the
  // box takes a key or the focus goes elsewhere.
  void MontreConsigne(QLineEdit* champ);

  Habillage habillage_;
  std::map<QString, QWidget*> controles_;
  std::vector<std::pair<QWidget*, QString>> bulles_;
  std::map<QObject*, QPushButton*> entrees_;
  std::map<QObject*, QPushButton*> doublesClics_;
  std::set<QObject*> selectionAuFocus_;
  std::set<QObject*> boutons_;
  QPushButton* annulation_ = nullptr;
  QPushButton* defaut_ = nullptr;
  std::map<const QObject*, ChampNombre> nombres_;
  QLabel* consigne_ = nullptr;  // made at the first refusal
  QLineEdit* champConsigne_ = nullptr;
  bool refusEnCours_ = false;
};

}  // namespace plateforme
