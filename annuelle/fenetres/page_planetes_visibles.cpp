#include "annuelle/fenetres/page_planetes_visibles.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "plateforme/runtime.h"

namespace {

constexpr const char* Sous_titre =
    "Visibilité des planètes pour un observateur situé sur l'équateur, au méridien de "
    "Greenwich.(temps universel)";
constexpr const char* Entetes[4] = {"18 heures", "22 heures", " 2 heures", " 6 heures"};
constexpr const char* Libelles[4] = {"Vénus:", "Mars:", "Jupiter:", "Saturne:"};

int32_t Couleur(const Définitions& d, int role) { return d.CouleursInterface[role]; }

QString Q(const std::string& s) { return QString::fromStdString(s); }

using plateforme::ReinitialisePolice;

void Ecrit(plateforme::Surface& s, double x, double y, const QString& texte) {
  s.CurrentX = x;
  s.CurrentY = y;
  s.Print(texte);
}

}  // namespace

void DessinePlanètesVisibles(const Définitions& d, plateforme::Surface& s,
                             const MiseEnPagePlanetes& m, int premierMois) {
  const int32_t texte = Couleur(d, CouleurTexte);
  const int32_t nonVisible = Couleur(d, CouleurNonVisible);
  s.FillColor = texte;
  s.ForeColor = texte;
  ReinitialisePolice(s, m.imprimee);
  if (!m.imprimee) s.Cls();

  // Title.
  const QString titre = Q(rt::TexteEntier(d.Annee)) + QStringLiteral(". - PLANETES VISIBLES");
  s.FontBold = true;
  s.FontSize = 10;
  const double xTitre = m.imprimee ? (LargeurPageImpriméePlanetes - s.TextWidth(titre)) / 2
                                   : 6132 - 73.0 * titre.size();
  Ecrit(s, xTitre, 0, titre);

  // Subtitle and column headings.
  const double gauche = m.x0 + m.marge;
  const double ySousTitre = 3 * m.pas + (m.imprimee ? 0 : 50);
  ReinitialisePolice(s, m.imprimee);
  s.FontBold = true;
  Ecrit(s, gauche + (m.imprimee ? 400 : 0), ySousTitre, QString::fromUtf8(Sous_titre));
  const double yEntetes = ySousTitre + 3 * m.pas;
  ReinitialisePolice(s, m.imprimee);
  s.FontBold = true;
  for (int j = 0; j < 4; ++j)
    Ecrit(s, gauche + m.colonneLibelles + 300 + m.colonneInstant * j, yEntetes, Entetes[j]);

  // The months: the date label, then for each instant the four planets.
  ReinitialisePolice(s, m.imprimee);
  double y = yEntetes + 2 * m.pas;
  double yDerniere = y;
  for (int mois = premierMois; mois < premierMois + m.nombreMois; ++mois) {
    s.FontBold = true;
    Ecrit(s, gauche, y, Q(d.CellulesTexte[25 * mois]));
    s.FontBold = false;
    for (int j = 0; j < 4; ++j) {
      const double x = gauche + m.colonneLibelles + m.colonneInstant * j;
      for (int r = 1; r <= 4; ++r) {
        const std::string& entree = d.CellulesTexte[25 * mois + 4 * j + r];
        s.ForeColor = entree == "non visible" ? nonVisible : texte;
        s.FontUnderline = true;
        Ecrit(s, x, y + m.pas * r, Libelles[r - 1]);
        s.FontUnderline = false;
        Ecrit(s, x + 700, y + m.pas * r, Q(entree));
      }
    }
    s.ForeColor = texte;
    yDerniere = y + 4 * m.pas;
    y = yDerniere + 2 * m.pas;
  }

  // The grid: rules above and below the headings, one below each month, and the columns.
  ReinitialisePolice(s, m.imprimee);
  const int32_t regle = m.imprimee ? plateforme::Noir : texte;
  if (m.imprimee)
    s.DrawWidth = std::max(1, static_cast<int>(rt::Arrondi(3.0 * d.EchelleImpression)));
  const double xGauche = gauche - 250;
  const double xDroite = gauche + m.colonneLibelles + 4 * m.colonneInstant - 275;
  const double yHaut = yEntetes - m.pas / 2;
  const double yBas = yDerniere + 1.5 * m.pas;
  s.Line(xGauche, yHaut, xDroite, yHaut, regle);
  s.Line(xGauche, yEntetes + 1.5 * m.pas, xDroite, yEntetes + 1.5 * m.pas, regle);
  for (int k = 1; k <= m.nombreMois; ++k) {
    const double yk = yEntetes + m.pas * (6 * k + 1.5);
    s.Line(xGauche, yk, xDroite, yk, regle);
  }
  s.Line(xGauche, yHaut, xGauche, yBas, regle);
  for (int j = 0; j <= 4; ++j) {
    const double x = gauche + m.colonneLibelles + m.colonneInstant * j - 275;
    s.Line(x, yHaut, x, yBas, regle);
  }
}
