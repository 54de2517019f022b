// The worksheet window: a blank sheet taller than the window, shown in a picture box that the
// user moves down and up the page, and printed, so that the navigator fills it in by hand. Every
// blank worksheet window is a member of this one class, given as data: caption, help context,
// the place of "Pg &Up", the filler of the blank cells, the page and its printed page.
#pragma once

#include <QPushButton>

#include <functional>

#include "commun/fenetres/impression.h"
#include "commun/page.h"
#include "astronomie/definitions.h"
#include "plateforme/boite_image.h"
#include "plateforme/dialogues.h"
#include "plateforme/formulaire.h"

struct MembreCanevas {
  const char* nom = "";      // object name of the window
  const char* legende = "";  // caption
  int contexteAide = 0;
  double xPageHaut = 3480;   // left of "Pg &Up"
  // Writes the blank sheet's cells, on every activation.
  std::function<void(Définitions&)> remplit;
  // The scroll goes back to the top before the cells are written (otherwise after).
  bool hautAvantRemplissage = false;
  // The page, its member and its geometry on screen and on paper; its printed page.
  const PageDessin* page = nullptr;
  int membre = 0;
  std::function<GeometriePage(SupportPage)> geometrie;
  PageImprimee format;
  // The lowest scroll offset (the bottom of the page in the picture).
  int decalageMinimum = -8200;
  // The window closes after a print that was abandoned.
  bool fermeApresAbandon = false;
};

class FormulaireCanevas : public plateforme::Dialogue {
  Q_OBJECT

 public:
  FormulaireCanevas(Définitions& d, QWidget* proprietaire, MembreCanevas membre);

  // Tooltips, the blank cells and the page drawn from its top (in the member's order).
  void Activation() override;

  // The scroll offset: 0 shows the top of the page; 20 lines of 205 twips a step.
  int DecalagePage() const { return decalage_; }
  const MembreCanevas& Membre() const { return membre_; }

  plateforme::BoiteImage* Picture1 = nullptr;
  QPushButton* Command1 = nullptr;  // "&Retour"
  QPushButton* Command2 = nullptr;  // "&Imprimer"
  QPushButton* Command3 = nullptr;  // "Pg &Up"
  QPushButton* Command6 = nullptr;  // "Pg &Down"

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void Affiche();
  void Defile(int pas);
  void Imprime();

  Définitions& d_;
  MembreCanevas membre_;
  int decalage_ = 0;
};
