// What the windows of the year's tables (passages at Greenwich, Moon phases, visible planets)
// share: the page box, the buttons along the foot, and Escape taken as "&Retour".
#pragma once

#include <QEvent>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

#include "plateforme/boite_image.h"
#include "astronomie/definitions.h"

// Picture1 at the window's top left, largeur x hauteur twips, in the page and text colours; it
// only shows (no mouse, no focus).
plateforme::BoiteImage* BoiteDePage(QWidget* fenetre, const Définitions& d, double largeur,
                                    double hauteur);

// A button of the window's foot, in the window's colours, never the default button; its keys go
// first to the window's event filter.
QPushButton* BoutonDePage(QWidget* fenetre, const Définitions& d, const char* nom,
                          const QString& legende, QRect place);

// Escape pressed on one of those buttons.
bool ToucheEchap(const QEvent* evenement);
