// The entry windows of the exercises: one window shows the data of a sight as they stand in the
// exercise record and in DateHeureExercice, each in a value label over the button that opens its
// dialog, and hands the exercise over to the window that solves it. Every entry window is a
// member of this one class, given as data (MembreEntree): caption, help context, the items with
// their rectangles, labels, buttons and captions in tab order, the places of "&Appliquer" and
// "&Retour", the body of the random altitude, the keys.
//
// An item is a rectangle 855 twips high outlined in CouleurBordure, holding its value label
// (120 right of and 120 below the rectangle's corner, 240 narrower, 255 high, bordered, centred,
// on CouleurChamp) and under it its button (120 right, 480 below, as wide, 255 high); the mode
// item holds Option1 and Option2 at the same places, the planet item the caption Label8 and the
// list Combo1.
//
// Loading: the star window first fills the star table (AttenteListesEtoiles, owned by the entry
// window's owner); then JourJulien := DateHeureExercice, the record read (a star 0 becomes 1),
// the option of the stored ModeHauteur selected with its action and its rewrite of the record
// (neither for another value: the typed altitude is used, its button enabled), the planet list
// filled and its entry selected with its action (the planet window), a typed altitude below the
// member's least raised to it without rewriting (the Moon: 1°), the labels, the random altitude
// and the altitude label. The focus is on "&Appliquer".
//
// An item's button (or its clickable label) opens its dialog modally; once it has closed,
// validated or not, the item's label is shown again from the shared variables and, but after the
// instrumental-altitude dialog, the random altitude is drawn anew; then the altitude label.
// Option1: ModeHauteur 0, record rewritten, the altitude button enabled. Option2: ModeHauteur 1,
// rewritten, the altitude button disabled, a new draw where the member says so.
// "&Appliquer": HauteurInstrumentaleExercice := the altitude shown (random for ModeHauteur 1,
// typed otherwise; a member without random altitude sets nothing of it), SaisieValidee := VRAI,
// closed. "&Retour", Escape on a button, an option or the list, and the close box: closed,
// SaisieValidee untouched. The window shows no message of its own but those of a record that
// could not be written, or read: a record that is there but cannot be read is said once when
// the window loads ("ERREUR DE LECTURE !"), the variables keep the values they had, and the
// rewrites of the loading are not tried (the file could not be written over anyway). So is an
// installed record read in place because the user's copy cannot be written
// ("ERREUR D'ENREGISTREMENT !", with why): the window shows it, and a later change is refused
// with the same cause.
//
// Opening: OuvreModal(new EntreeExercice(MembreEntreeSoleil(), d, proprietaire), proprietaire).
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "astronomie/definitions.h"
#include "plateforme/formulaire.h"
#include "saisie/hauteur_aleatoire.h"

enum class GenreItem {
  Valeur,   // a value label and the button that opens its dialog
  Hauteur,  // the instrumental altitude: typed or random by ModeHauteur; disabled in random mode
  Mode,     // the altitude mode: Option1 "&Saisie de la hauteur instrumentale" and Option2
  Planete,  // the caption Label8 and the planet list Combo1
};

// Opens the item's dialog (the entry window as owner) and returns once it has closed.
using DialogueItem = std::function<void(Définitions&, QWidget* proprietaire)>;

struct ItemEntree {
  GenreItem genre = GenreItem::Valeur;
  plateforme::RectT cadre{};        // left, top and width of the rectangle (855 high)
  const char* forme = nullptr;      // object name of the rectangle; nullptr: "Shape" and its rank
  const char* etiquette = nullptr;  // the value label
  const char* bouton = nullptr;
  const char* legende = nullptr;  // the button's caption
  const char* bulle = nullptr;    // the button's tooltip
  // The label's text from the shared variables (Valeur items).
  std::function<std::string(Définitions&)> texte{};
  DialogueItem dialogue{};
  // The random altitude is drawn anew after the dialog.
  bool retire = true;
};

struct MembreEntree {
  const char* nom = nullptr;                // object name of the window
  const char* titre = nullptr;              // caption
  double largeur = 0, hauteur = 0;          // client area, twips
  int aide = 0;                             // help context
  std::vector<ItemEntree> items{};          // in tab order
  plateforme::RectT appliquer{}, retour{};  // Command1 and Command2, 375 high
  // The body of the random altitude; none: no random altitude, no mode, and "&Appliquer" sets
  // only SaisieValidee.
  std::optional<AstreExercice> astre{};
  bool option2Retire = false;  // choosing Option2 draws a new random altitude
  double largeurOption2 = 0;   // 0: as wide as the labels
  // Buttons on which every key but Escape (and Tab, and a lone modifier) acts as a click.
  std::vector<const char*> touchesClic{};
  // The value label whose click opens its item's dialog, if any.
  const char* etiquetteCliquable = nullptr;
  // The star window: the star table filled first, a stored star 0 taken as 1.
  bool etoile = false;
  // A typed altitude below this is raised to it at loading (not rewritten).
  float hauteurSaisieMinimale = 0;
};

// The six sight entry windows.
MembreEntree MembreEntreeSoleil();
MembreEntree MembreEntreeEtoile();
MembreEntree MembreEntreePlanete();
MembreEntree MembreEntreeLune();
MembreEntree MembreEntreeMeridienne();
MembreEntree MembreEntreePolaire();

// Tooltips shared by the members.
inline constexpr const char* BulleAppliquer = "Cliquez ici pour valider les saisies";
inline constexpr const char* BulleRetour =
    "Cliquez ici pour fermer la fenêtre et revenir à l'écran principal";

// The entries of the planet list: each name centred in 26 characters ("          Vénus          ").
QStringList EntreesPlanetes();

class EntreeExercice : public plateforme::Dialogue {
 public:
  EntreeExercice(const MembreEntree& membre, Définitions& d, QWidget* proprietaire);

  QPushButton* Command1 = nullptr;     // "&Appliquer"
  QPushButton* Command2 = nullptr;     // "&Retour": also Escape and the close box
  QRadioButton* Option1 = nullptr;     // typed altitude (nullptr without a mode item)
  QRadioButton* Option2 = nullptr;     // random altitude
  QComboBox* Combo1 = nullptr;         // the planet list (planet window)
  QLabel* EtiquetteHauteur = nullptr;  // the instrumental-altitude label
  QPushButton* BoutonHauteur = nullptr;

  const MembreEntree& Membre() const { return membre_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  struct Valeur {
    const ItemEntree* item;
    QLabel* etiquette;
  };

  void OuvreItem(const ItemEntree& item);
  void ChoisitMode(int16_t mode);
  void ChoisitPlanete();
  void TireHauteur();
  void AfficheHauteur();
  void Enregistre();
  void Applique();

  MembreEntree membre_;
  Définitions& d_;
  std::vector<Valeur> valeurs_;
  std::vector<QObject*> touchesClic_;
  QLabel* etiquetteCliquable_ = nullptr;
  const ItemEntree* itemCliquable_ = nullptr;
  // True while a window whose record could not be read loads: its rewrites are not tried.
  bool sansEcriture_ = false;
};
