/*
 * Sends message boxes and modal dialogs either to real Qt widgets or, in test mode, to queued
 * answers. One static Etat holds the mode flag, both answer queues, the record of what was asked
 * and the count of missing answers. MontreBoite and OuvreModal read this state, and the essais
 * functions fill, inspect and reset it. In test mode nothing blocks: a window is shown, activated,
 * handed its queued action, then rejected if it is still open.
 */
#include "modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include "aide.h"

namespace {

struct Etat {
  bool programme = false;
  std::deque<QMessageBox::StandardButton> reponsesBoites;
  std::deque<std::function<void(QDialog&)>> reponsesModales;
  std::vector<Boite> boites;
  std::vector<QString> fenetres;
  // Counts boxes and windows that found their queue empty.
  int manquantes = 0;
};
Etat& E() {
  static Etat e;
  return e;
}

// Keeps the Help button from closing the box: its click opens the help and goes no further.
class FiltreBoutonAide : public QObject {
 public:
  FiltreBoutonAide(QObject* parent, std::optional<int> contexte)
      : QObject(parent), contexte_(contexte) {}

 protected:
  // Returning true swallows the release and the keys, so the box never sees its Help button as
  // clicked and stays open; a press alone passes through.
  bool eventFilter(QObject*, QEvent* e) override {
    const bool clic = e->type() == QEvent::MouseButtonRelease;
    const bool touche = e->type() == QEvent::KeyPress &&
                        (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space ||
                         static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return ||
                         static_cast<QKeyEvent*>(e)->key() == Qt::Key_Enter);
    if (clic || touche) {
      FenetreAide::Montre(FichierAideApplication(), contexte_);
      return true;
    }
    return false;
  }

 private:
  std::optional<int> contexte_;
};

// Cancel when the box offers it, else No, else Ok. A Yes|No box gives No; an Ok|Cancel box gives
// Cancel.
QMessageBox::StandardButton ReponseDeFermeture(QMessageBox::StandardButtons boutons) {
  if (boutons & QMessageBox::Cancel) return QMessageBox::Cancel;
  if (boutons & QMessageBox::No) return QMessageBox::No;
  return QMessageBox::Ok;
}

}  // namespace

QMessageBox::StandardButton MontreBoite(QWidget* parent, const Boite& boite) {
  Etat& e = E();
  if (e.programme) {
    // Recorded before answering, so BoitesDemandees lists boxes that had no answer queued as well.
    e.boites.push_back(boite);
    if (e.reponsesBoites.empty()) {
      ++e.manquantes;
      return ReponseDeFermeture(boite.boutons);
    }
    const auto r = e.reponsesBoites.front();
    e.reponsesBoites.pop_front();
    return r;
  }
  QMessageBox box(boite.icone, boite.titre, boite.texte, boite.boutons, parent);
  // With a parent, only that window's hierarchy is blocked; without one, the whole application is.
  box.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
  if (auto* b = box.button(QMessageBox::Cancel)) b->setText(QStringLiteral("Annuler"));
  if (auto* b = box.button(QMessageBox::Yes)) b->setText(QStringLiteral("&Oui"));
  if (auto* b = box.button(QMessageBox::No)) b->setText(QStringLiteral("&Non"));
  if (boite.contexte) FixeContexteAide(&box, *boite.contexte);
  if (boite.boutonAide) {
    QPushButton* aide = box.addButton(QStringLiteral("Aide"), QMessageBox::HelpRole);
    aide->installEventFilter(new FiltreBoutonAide(aide, boite.contexte));
  }
  box.exec();
  QAbstractButton* clique = box.clickedButton();
  const auto r = clique ? box.standardButton(clique) : QMessageBox::NoButton;
  return r == QMessageBox::NoButton ? ReponseDeFermeture(boite.boutons) : r;
}

int OuvreModal(QDialog& fenetre) {
  Etat& e = E();
  auto active = [&fenetre] {
    if (auto* a = dynamic_cast<Activable*>(&fenetre)) a->Active();
  };
  if (e.programme) {
    // Shown so that isVisible is true and Active runs as in a real opening. An action that closes
    // the window skips the reject below.
    e.fenetres.push_back(fenetre.objectName());
    fenetre.show();
    active();
    if (e.reponsesModales.empty()) {
      ++e.manquantes;
    } else {
      auto action = std::move(e.reponsesModales.front());
      e.reponsesModales.pop_front();
      if (fenetre.isVisible()) action(fenetre);
    }
    if (fenetre.isVisible()) fenetre.reject();
    // Rejected, unless the action already accepted or closed the window with another result.
    return fenetre.result();
  }
  // exec would make a non-modal dialog application-modal; setting WindowModal first keeps it
  // blocking only its owner's windows.
  if (fenetre.windowModality() == Qt::NonModal) fenetre.setWindowModality(Qt::WindowModal);
  // A zero timer fires once exec's event loop runs, that is, after the window is on screen. It is
  // tied to fenetre, so it does not fire if fenetre is destroyed first.
  QTimer::singleShot(0, &fenetre, active);
  return fenetre.exec();
}

namespace essais {
void ActiveReponsesProgrammees(bool actif) { E().programme = actif; }
void FileReponseBoite(QMessageBox::StandardButton reponse) { E().reponsesBoites.push_back(reponse); }
void FileReponseModale(std::function<void(QDialog&)> action) {
  E().reponsesModales.push_back(std::move(action));
}
const std::vector<Boite>& BoitesDemandees() { return E().boites; }
const std::vector<QString>& FenetresOuvertes() { return E().fenetres; }
int ReponsesManquantes() { return E().manquantes; }
int ReponsesRestantes() {
  return static_cast<int>(E().reponsesBoites.size() + E().reponsesModales.size());
}
// Clears the queues, records and count, but keeps the test-mode flag as it was.
void Reinitialise() {
  const bool programme = E().programme;
  E() = Etat{};
  E().programme = programme;
}
}  // namespace essais
