// The main window: loads the program (opening screen and start-up checks), owns every other
// window, opens each document from its menu bar, and ends the program.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QTimer>

#include <functional>

#include "astronomie/definitions.h"
#include "plateforme/dialogues.h"

class QAction;
class QMenu;

class Principal : public QMainWindow, public plateforme::Activable {
 public:
  explicit Principal(Définitions& d);

  // Start-up, in order: help file, scratch file emptied, tooltips, colours, the opening screen
  // (modal), the clock into DateHeureExercice, the stars counted; then the window is shown and
  // activated.
  void Demarre();

  // Activation: after the first show and after each modal window opened from here.
  void Activation() override;

  // A menu item by its name ("Méridien", "Droite_Soleil" …), or nullptr.
  QAction* Action(const QString& nom) const;
  QMenu* Menu(const QString& nom) const;
  QStringList NomsActions() const;  // every menu item, in menu order

  // Runs a menu command as a click on its item would.
  void Commande(const QString& nom);

  // How the program ends (tests replace it).
  std::function<void()> FinProgramme;
  bool FinDemandee() const { return finDemandee_; }

  QLabel* Image1 = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void ConstruitMenus();
  void OuvreFenetre(const QString& nom);
  void CommandeAnnee(int contexte, bool repeindre, const QString& document);
  void CommandeExercice(int contexte, const QString& entree, const QString& exercice);
  void CommandeQuotidiennes();
  void CommandePageDeGarde(bool annuelle);
  void CommandeModeEmploi();
  void CommandeSecondesIntercalaires();
  void CommandeAPropos();
  void CommandeControleImprimante();
  void FinTimer1();

  Définitions& d_;
  QMap<QString, QAction*> actions_;
  QMap<QString, QMenu*> menus_;
  QStringList ordre_;
  QMap<QString, std::function<void()>> commandes_;
  bool finDemandee_ = false;
};

// Width of the main window, in pixels: the design's width, widened to the menu bar's need, but
// the frame (`cadre` pixels, 0 when not known yet) kept within the screen's width, and never
// narrower than the design.
int LargeurFenetrePrincipale(int largeurDessin, int largeurBarre, int largeurEcran, int cadre);
