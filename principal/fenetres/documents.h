// The windows that the main window's commands open, by their names. A window that another part
// of the program has not built yet is simply absent: the commands that need it stay disabled.
//
// To give a new document window to the menu: include its header in documents.cpp and add one
// line to the table there, under the window's name as the menu commands use it
// ("Greenwich", "EntreeSoleil", "ExoSoleil" …). Nothing else changes.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "astronomie/definitions.h"

// A factory loads its window; it gives nullptr when the load declined to open the window, having
// said why in a box over `proprietaire` (an exercise whose star cannot be read).
using FabriqueFenetre = std::function<std::unique_ptr<QDialog>(Définitions&, QWidget* proprietaire)>;

// The factory of a window, or nullptr when it does not exist yet.
FabriqueFenetre FabriqueDe(const QString& nom);
bool FenetreDisponible(const QString& nom);
// The names of the windows the table holds.
QStringList NomsFenetres();

// Tests: replaces or adds a factory (nullptr removes it); Reinitialise… puts the table back.
void FixeFabrique(const QString& nom, FabriqueFenetre fabrique);
void ReinitialiseFabriques();
