// Every message box, modal window and file dialog of the program opens here.
//
// In the program they are real modal windows. In the tests a Scenario queues the answers before
// the code acts and keeps what was asked; a box or window that finds no answer throws
// ReponseManquante, so that a flow missing an answer fails its test instead of waiting forever.
#pragma once

#include <QDialog>
#include <QString>

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <variant>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;

namespace plateforme {

enum class Boutons { OK, OKAnnuler, OuiNon };
enum class Icone { Aucune, Critique, Question, Exclamation, Information };
// The answers' numbers are the ones the program stores and compares.
enum class Reponse { OK = 1, Annuler = 2, Oui = 6, Non = 7 };

struct Message {
  QString texte;
  Boutons boutons = Boutons::OK;
  Icone icone = Icone::Aucune;
  QString titre;
  QString fichierAide;   // the help file the box names
  int contexteAide = 0;  // where its Help button opens the help
  bool boutonAide = false;
};

// Shows the box modally over `proprietaire` (the active window when null) and returns the
// button pressed. Closing the box counts as "Annuler" (or "Non", or OK for an OK-only box).
Reponse BoiteMessage(const Message& message, QWidget* proprietaire = nullptr);
// The same, field by field.
Reponse BoiteMessage(const QString& texte, Boutons boutons, Icone icone, const QString& titre,
                     const QString& fichierAide = {}, int contexteAide = 0,
                     bool boutonAide = false, QWidget* proprietaire = nullptr);

// The program's help file ("Aide/Veltaris.chm" in the program folder); tests may set another.
QString FichierAideProgramme();
void FixeFichierAideProgramme(const QString& fichier);

// The help's section on what to do when no folder is safe for the user's files. A box that quotes
// that refusal (kCauseDossierPeuSur), whichever file it speaks of, leads there: F1 and its Help
// button, which it then has, open that section.
inline constexpr int ContexteAideDossierPeuSur = 3005;

// Every help context the program has handed over in this run: a window's, a control's or a
// menu item's (FixeContexteAide), and a message box's with a Help button. The tests check that
// each one opens a page of the help.
const std::set<int>& ContextesAideRemis();
void NoteContexteAide(int contexte);

// The help viewer, registered by the help window's code: opens `fichier` at `contexte`.
using OuvreurAide = std::function<void(const QString& fichier, int contexte)>;
void InstalleAide(OuvreurAide ouvreur);
void OuvreAide(const QString& fichier, int contexte);

// A window whose activation runs when it is first shown and each time a modal window it
// opened closes (never after a message box).
class Activable {
 public:
  virtual ~Activable() = default;
  virtual void Activation() = 0;
};

// Runs `fenetre` modally with `proprietaire` as owner, until it is closed. The window becomes a
// top-level window owned by `proprietaire` and is deleted when it closes (unload). It is
// activated after its first show when it is Activable, and the owner is activated again when it
// is Activable. Returns the dialog's result for a QDialog, 0 otherwise.
int OuvreModal(QWidget* fenetre, QWidget* proprietaire);

// A file to open or to write, or an empty text when the user gave up.
QString ChoisitFichier(QWidget* proprietaire, const QString& titre, const QString& dossier,
                       const QString& filtre, bool pourEnregistrer);

// The mouse pointer: hourglass or normal.
void PointeurSablier();
void PointeurNormal();
bool PointeurEstSablier();

// No answer was queued for a box or window (tests only). Deliberately not a std::exception:
// the program's error traps, which catch std::exception, let it through to the test.
struct ReponseManquante {
  std::string quoi;
};

// What the code asked.
struct Demande {
  enum class Genre { Message, Modal, Fichier };
  Genre genre = Genre::Message;
  Message message;     // for a message box
  QString fenetre;     // object name (or class name) of a modal window; title of a file dialog
};

// The answers of a test, in the order the code will ask for them. While a Scenario lives it
// answers every box, window and file dialog; without one, a headless (offscreen) run throws
// ReponseManquante at the first box instead of waiting for a click.
class Scenario {
 public:
  Scenario();
  ~Scenario();
  Scenario(const Scenario&) = delete;
  Scenario& operator=(const Scenario&) = delete;

  // The next message box is answered with `r`.
  Scenario& Repond(Reponse r);
  Scenario& RepondOK() { return Repond(Reponse::OK); }
  Scenario& RepondAnnuler() { return Repond(Reponse::Annuler); }
  // The next message box is answered by `f`, called when the box is asked (to look at the
  // state of things at that moment).
  Scenario& RepondAvec(std::function<Reponse(const Message&)> f);
  // The next modal window is shown (and activated when it is Activable), then `action` fills
  // and validates it; the window must be closed when `action` returns.
  Scenario& Remplit(std::function<void(QWidget&)> action);
  // The next modal window runs by itself from its activation and closes itself.
  Scenario& LaisseFaire();
  // The next file dialog returns `chemin` (empty: the user gave up).
  Scenario& Fichier(const QString& chemin);

  const std::vector<Demande>& Demandes() const { return demandes_; }
  // Answers queued and not used.
  size_t Restantes() const { return reponses_.size(); }
  // The first missing or mismatched answer met, empty when none.
  const std::string& Manque() const { return manque_; }

  // Used by the entries above.
  static Scenario* Courant();
  using Action = std::function<void(QWidget&)>;
  using Calcul = std::function<Reponse(const Message&)>;
  using Reponse_ = std::variant<Reponse, Action, QString, Calcul>;
  Reponse_ Suivante(const Demande& demande);

 private:
  std::deque<Reponse_> reponses_;
  std::vector<Demande> demandes_;
  std::string manque_;
  Scenario* precedent_ = nullptr;
};

// The text of a message box as rich text when it holds an indented list (lines made of blanks,
// "- " and the item): each item wraps under its own text, not back to the left edge. Empty when
// the text has no such line (it is then shown as plain text).
QString TexteAvecRetraits(const QString& texte, const QFont& police);

// The message box itself (object name "BoiteMessage"; buttons "OK", "Annuler", "Oui", "Non"
// and "Aide"). Its Help button opens the help at the box's context and leaves it open.
class FenetreMessage : public QDialog {
  Q_OBJECT

 public:
  explicit FenetreMessage(const Message& message, QWidget* parent = nullptr);
  Reponse Resultat() const { return reponse_; }
  QPushButton* Bouton(const QString& texte) const;
  // Escape or the close box.
  void reject() override;

 private:
  Message message_;
  Reponse reponse_;
  std::vector<QPushButton*> boutons_;
};

}  // namespace plateforme
