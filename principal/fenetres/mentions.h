// The legal notice window.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "astronomie/definitions.h"

class Mentions : public QDialog {
 public:
  Mentions(Définitions& d, QWidget* proprietaire);

  QLabel* Label1 = nullptr;
  QPushButton* Command1 = nullptr;  // "&OK"; Escape closes the notice too
};
