// The title pages, printed and never shown: the text title page before each document of several
// pages (four lines naming the document) and the picture title page of the two covers (the same
// lines over a sextant). Each is printed by a small wait window from its activation, which then
// closes itself.
#pragma once

#include <QLabel>
#include <QWidget>

#include "astronomie/definitions.h"
#include "plateforme/dialogues.h"
#include "plateforme/surface.h"

inline constexpr const char* CheminImageGarde =
    "\\Images et fichiers Pack 3\\Sextant de garde.bmp";

// The four title lines (TitreDocument, LigneGarde1 to 3) on a surface in design twips, left
// aligned on the drawing's left edge, the first with its top at `yPremiere`: Comic Sans MS
// italic, 24 points underlined, then 48 points 650, 2050 and 3450 twips lower.
void DessineLignesDeGarde(const Définitions& d, plateforme::Surface& s, double yPremiere);

// The text title page through the print frame (left margin MargeGaucheTitre).
void ImprimePageDeGardeTexte(Définitions& d, QWidget* fenetre);
// The picture title page: the sextant centred in the printable area, then the four lines.
void ImprimePageDeGardeImage(Définitions& d, QWidget* fenetre);

// The wait window that prints the text title page.
class ImpressionPageDeGarde : public QWidget, public plateforme::Activable {
  Q_OBJECT

 public:
  explicit ImpressionPageDeGarde(Définitions& d, QWidget* parent = nullptr);
  void Activation() override;
  QLabel* Label1;

 private:
  Définitions& d_;
  bool imprimee_ = false;  // a dialog of the print run closing activates it again
};

// The wait window that prints the picture title page.
class ImprimePageDeGarde : public QWidget, public plateforme::Activable {
  Q_OBJECT

 public:
  explicit ImprimePageDeGarde(Définitions& d, QWidget* parent = nullptr);
  void Activation() override;
  QLabel* Label1;

 private:
  Définitions& d_;
  bool imprimee_ = false;  // a dialog of the print run closing activates it again
};
