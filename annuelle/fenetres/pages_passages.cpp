#include "annuelle/fenetres/pages_passages.h"

#include <cmath>

#include "astronomie/calendrier.h"
#include "annuelle/passages_greenwich.h"
#include "plateforme/runtime.h"

using plateforme::Surface;

namespace {

enum class Style { Gras, Normal };

// A text of the heading, x from x0, y in line heights under the table top.
struct TexteEntete {
  const char* texte;
  double xEcran, xPapier;
  double lignes;  // y = T + lignes x L
  Style style;
};
constexpr TexteEntete Entetes[] = {
    {"Lune", 4500, 4500, 0, Style::Gras},
    {"Date", 530, 590, 3, Style::Gras},
    {"Point Vernal", 1545, 1590, 3, Style::Gras},
    {"Soleil", 3065, 3065, 3, Style::Gras},
    {"Vénus", 5910, 5910, 3, Style::Gras},
    {"Mars", 7170, 7170, 3, Style::Gras},
    {"Jupiter", 8280, 8280, 3, Style::Gras},
    {"Saturne", 9435, 9435, 3, Style::Gras},
    {"Date", 10930, 10880, 3, Style::Gras},
    {"Heure du", 4135, 4135, 2, Style::Normal},
    {"var. p.", 5080, 5080, 2, Style::Normal},
    {"passage", 4175, 4175, 4, Style::Normal},
    {"10°.G", 5080, 5080, 4, Style::Normal},
};

// Rules: horizontal ones from 20 to 11830 (or over the Moon), vertical ones down to the bottom.
constexpr double VerticalesPleines[] = {20, 1460, 2660, 3860, 5560, 6760, 7960, 9160, 10360, 11830};
// x of fields 1 to 8 of a row.
constexpr double XChamps[] = {1650, 2850, 4050, 5065, 5750, 6950, 8150, 9350};

void Ecrit(Surface& s, double x, double y, const std::string& texte) {
  s.CurrentX = x;
  s.CurrentY = y;
  s.Print(QString::fromStdString(texte));
}

}  // namespace

void ReinitialisePolicePassages(Surface& s, const MisePagePassages& m) {
  plateforme::ReinitialisePolice(s, m.imprimee);
}

int JoursDuMoisPassages(Définitions& d, int mois) {
  d.MoisAffiche = static_cast<int16_t>(mois);
  if (mois == 12) {
    d.NombreJoursMois = 31;
  } else {
    d.Heure = 0;
    d.Minute = 0;
    d.Seconde = 0;
    d.Jour = 1;
    d.Mois = static_cast<int16_t>(mois + 1);
    CalculeJourJulien(d);
    d.JourJulien = d.JourJulien - 1;
    CalculeDateCalendrier(d);
    d.NombreJoursMois = d.Jour;
  }
  d.Mois = static_cast<int16_t>(mois);
  return d.NombreJoursMois;
}

void DessinePagePassages(Surface& s, Définitions& d, int mois, const MisePagePassages& m,
                         int32_t couleur, double echelle) {
  const double L = m.L, T = m.T, x0 = m.x0;
  s.ForeColor = couleur;
  ReinitialisePolicePassages(s, m);

  // Title, centred.
  const QString titre = QString::fromStdString(TitreMoisPassages(mois, d.Annee));
  s.FontBold = true;
  s.FontSize = 10;
  const double largeurTitre = s.TextWidth(titre);
  s.CurrentX = m.imprimee ? (m.largeur - largeurTitre) / 2
                          : rt::Arrondi((m.largeur - largeurTitre) / 2);
  s.CurrentY = 0;
  s.Print(titre);

  // Headings.
  for (const TexteEntete& e : Entetes) {
    ReinitialisePolicePassages(s, m);
    s.FontBold = e.style == Style::Gras;
    Ecrit(s, x0 + (m.imprimee ? e.xPapier : e.xEcran), T + e.lignes * L, e.texte);
  }
  ReinitialisePolicePassages(s, m);

  // Units row.
  s.FontName = QStringLiteral("Arial");
  s.FontSize = 7;
  const double yUnites = T + 7 * L - 150;
  for (int c = 0; c <= 6; ++c) {
    const double x = 1800 + 1200 * c + (c >= 3 ? 500 : 0);
    Ecrit(s, x0 + x, yUnites, "h");
    Ecrit(s, x0 + x + 315, yUnites, "m");
    Ecrit(s, x0 + x + 630, yUnites, "s");
  }
  Ecrit(s, x0 + 5370, yUnites, "m");

  // Rows: one empty line after days 5, 10, 15, 20, 25 and 30.
  ReinitialisePolicePassages(s, m);
  const int jours = JoursDuMoisPassages(d, mois);
  double yDernier = T;
  for (int j = 1; j <= jours; ++j) {
    const double y = T + (6 + j + (j - 1) / 5) * L;
    yDernier = y;
    const std::string jour = d.CellulesTexte[CellulePassage(mois, j, 0)];
    const std::string nom = jour.size() >= 2 ? jour.substr(0, jour.size() - 2) : jour;
    const std::string numero = jour.size() >= 2 ? jour.substr(jour.size() - 2) : "";
    s.FontBold = true;
    Ecrit(s, x0 + 100, y, nom);
    Ecrit(s, x0 + 1100, y, numero);
    s.FontBold = false;
    for (int k = 1; k <= 8; ++k)
      Ecrit(s, x0 + XChamps[k - 1], y, d.CellulesTexte[CellulePassage(mois, j, k)]);
    s.FontBold = true;
    Ecrit(s, x0 + 10500, y, nom);
    Ecrit(s, x0 + 11500, y, numero);
    s.FontBold = false;
  }

  // Rules.
  s.DrawStyle = plateforme::TraitPlein;
  s.DrawWidth = m.imprimee ? std::max(1, static_cast<int>(rt::Arrondi(3 * echelle))) : 1;
  const double bas = yDernier + 1.5 * L;
  s.Line(x0 + 20, T - L / 2, x0 + 11830, T - L / 2, couleur);
  s.Line(x0 + 3860, T + 1.5 * L, x0 + 5560, T + 1.5 * L, couleur);
  s.Line(x0 + 20, T + 5.5 * L, x0 + 11830, T + 5.5 * L, couleur);
  s.Line(x0 + 20, bas, x0 + 11830, bas, couleur);
  for (double x : VerticalesPleines) s.Line(x0 + x, T - L / 2, x0 + x, bas, couleur);
  s.Line(x0 + 5005, T + 1.5 * L, x0 + 5005, bas, couleur);
}
