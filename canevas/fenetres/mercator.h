// The window of the Mercator plotting sheet: a blank sheet around a mean position chosen with
// seven value bars (latitude, longitude, extension in minutes of latitude), redrawn at every
// change and printed on one landscape page. It keeps nothing but its controls: the mean
// position is read back from the value labels by every drawing.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "astronomie/definitions.h"
#include "plateforme/boite_image.h"
#include "plateforme/formulaire.h"

class Mercator : public plateforme::Dialogue {
 public:
  // Loads the window: colours, help 31, MargeCarte 100, the bars' ranges and first values,
  // and the sheet for 10', 0° 0' N, 0° 0' W.
  Mercator(Définitions& d, QWidget* proprietaire);

  // Clears Picture1 and draws the whole sheet from the controls.
  void DessineCanevas();
  // Prints the sheet for the controls' values, one landscape job through the print frame.
  void ImprimeCanevas();

  plateforme::BoiteImage* Picture1 = nullptr;  // the sheet
  plateforme::BoiteImage* Picture2 = nullptr;  // its grey shadow
  // Mean latitude (degrees, minutes, hemisphere), mean longitude (likewise), extension.
  QScrollBar* VScroll1 = nullptr;
  QScrollBar* VScroll2 = nullptr;
  QScrollBar* VScroll3 = nullptr;
  QScrollBar* VScroll4 = nullptr;
  QScrollBar* VScroll5 = nullptr;
  QScrollBar* VScroll6 = nullptr;
  QScrollBar* VScroll7 = nullptr;
  // Captions (1 to 3) and the bars' value labels (4 to 10).
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  QPushButton* Command1 = nullptr;  // "&Retour": also Escape on any button or bar
  QPushButton* Command2 = nullptr;  // "&Imprimer"

 private:
  struct Position {
    int k;
    double latitude, longitude;
  };
  Position Lit() const;
  void Imprime();

  Définitions& d_;
};
