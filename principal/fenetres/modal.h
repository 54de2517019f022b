// The one road by which this subsystem's windows open their message boxes and modal windows.
// Tests queue the answers before they act and read back what was asked; a box or window with no
// answer queued is counted as missing and answered "Annuler" instead of waiting for a user.
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

// A window whose activation the old runtime ran after its first show and after each modal
// window it opened had closed. Called explicitly, never from Qt's activation events.
class Activable {
 public:
  virtual ~Activable() = default;
  virtual void Active() = 0;
};

struct Boite {
  QString texte;
  QString titre;
  QMessageBox::Icon icone = QMessageBox::Information;
  QMessageBox::StandardButtons boutons = QMessageBox::Ok;
  bool boutonAide = true;          // the Help button opens the help without closing the box
  std::optional<int> contexte;     // help context of the box
};

// Shows a message box owned by `parent` and returns the button chosen (Cancel, or No for a
// Yes/No box, when it is closed otherwise).
QMessageBox::StandardButton MontreBoite(QWidget* parent, const Boite& boite);

// Shows `fenetre` modally, runs its activation once it is on screen (when it is Activable), and
// returns when it has closed, with its result.
int OuvreModal(QDialog& fenetre);

// For tests.
namespace essais {
// From now on, boxes and modal windows take their answers from the queues.
void ActiveReponsesProgrammees(bool actif);
void FileReponseBoite(QMessageBox::StandardButton reponse);
// The function acts on the window once it is shown and activated (fills and validates it, or
// does nothing and lets it close by itself). A window still open afterwards is rejected.
void FileReponseModale(std::function<void(QDialog&)> action);
const std::vector<Boite>& BoitesDemandees();
const std::vector<QString>& FenetresOuvertes();  // object names, in order
int ReponsesManquantes();
int ReponsesRestantes();
void Reinitialise();
}  // namespace essais
