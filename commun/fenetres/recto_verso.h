// Single- or double-sided printing: the first-run dialog and its menu twin, which differ only by
// their help context. Escape and the close box leave the mode and the file as they were.
#pragma once

#include "astronomie/definitions.h"
#include "plateforme/formulaire.h"

class QLabel;
class QPushButton;

class ChoixRectoVerso : public plateforme::Dialogue {
  Q_OBJECT

 public:
  void Activation() override;

 protected:
  ChoixRectoVerso(Définitions& d, bool initial);

 private:
  void Choisit(Drapeau rectoVerso);

  Définitions& d_;
  bool initial_;
  QLabel* mode_ = nullptr;
  QPushButton* simple_ = nullptr;
  QPushButton* rectoVerso_ = nullptr;
};

// In the first run the record is written once, when the configuration ends; the menu dialog
// writes it at once.
class PageRectoVersoInitiale : public ChoixRectoVerso {
 public:
  explicit PageRectoVersoInitiale(Définitions& d) : ChoixRectoVerso(d, true) {}
};
class PageRectoVerso : public ChoixRectoVerso {
 public:
  explicit PageRectoVerso(Définitions& d) : ChoixRectoVerso(d, false) {}
};
