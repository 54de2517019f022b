// What the printer set-up windows share: design in twips, the colour table, tooltips that follow
// BullesAideActives, the refusal box and the settings file's two writers with their error box.
// Their help contexts are the kit's (FixeContexteAide).
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

#include "astronomie/definitions.h"
#include "commun/fenetres/interface.h"
#include "plateforme/dialogues.h"

class QLabel;

namespace reglages {

void Place(QWidget* w, double x, double y, double largeur, double hauteur);
// A fixed-size window of this client area, without minimise and maximise buttons.
void FixeFenetre(QWidget* w, const QString& titre, double largeur, double hauteur);

QColor Couleur(const Définitions& d, int role);
// `remplit`: the widget paints its background (a label on a frame lets the frame show).
void Colore(QWidget* w, const QColor& fond, const QColor& texte, bool remplit = true);

// A tooltip shown only while the help bubbles are on.
void Bulle(const Définitions& d, QWidget* w, const QString& texte);

// A caption label: centred, bold MS Sans Serif 8.25 points.
QLabel* Legende(QWidget* parent, const char* nom, const QString& texte);

// The refusal box of the printer, format and quality dialogs: OK (choose again) or "Annuler"
// (give up).
plateforme::Reponse MessageParametreRefuse(const char* titre, int contexte,
                                           const std::vector<std::string>& paragraphes,
                                           QWidget* proprietaire);

// The settings file's writers. A file that cannot be written is reported in French; the
// variables keep their values.
void Enregistre(const Définitions& d, QWidget* proprietaire);
void Efface(QWidget* proprietaire);

}  // namespace reglages
