#include "etoiles/cartes_ciel.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Radian = std::numbers::pi / 180;

double Tour(double degres) {
  const double r = std::fmod(degres, 360.0);
  return r < 0 ? r + 360.0 : r;
}

double AvDebut(CarteCiel carte) { return carte == CarteCiel::Mercator180 ? 180.0 : 0.0; }

}  // namespace

double AscensionVerse(double ascensionDroite) { return Tour(360.0 - ascensionDroite); }

PointCarte ProjectionPolaire(bool nord, double ascensionVerse, double declinaison) {
  const double r = (90.0 - (nord ? declinaison : -declinaison)) / 90.0;
  const double a = ascensionVerse * Radian;
  // AV 0° at the top; seen from the ground it grows counter-clockwise about the north pole.
  return {(nord ? -r : r) * std::sin(a), -r * std::cos(a)};
}

PointCarte ProjectionMercator(double avDebut, double ascensionVerse, double declinaison) {
  return {Tour(ascensionVerse - avDebut) * Radian,
          -std::log(std::tan((45.0 + declinaison / 2) * Radian))};
}

bool SurLaCarte(CarteCiel carte, double ascensionVerse, double declinaison) {
  switch (carte) {
    case CarteCiel::PolaireNord: return declinaison >= 0;
    case CarteCiel::PolaireSud: return declinaison <= 0;
    default: break;
  }
  const double d = Tour(ascensionVerse - AvDebut(carte));
  return std::fabs(declinaison) <= DeclinaisonMaxMercator && d <= 180.0;
}

GeometrieCarte Geometrie(CarteCiel carte, SupportCarte support) {
  GeometrieCarte g{carte, support, 0, 0, 0, 0, 0, false};
  const bool ecran = support == SupportCarte::Ecran;
  if (EstPolaire(carte)) {
    if (ecran) {
      // The square of the picture box, 7835 twips a side.
      g.largeurDessin = g.hauteurDessin = 7835;
      g.largeur = g.hauteur = 522;
      g.centreX = g.centreY = 3917.5;
      g.rayon = 3350;
    } else {
      // The sheet; the chart in its upper part, the title above, the legend below.
      g.largeurDessin = 11907;
      g.hauteurDessin = 17010;
      g.largeur = 2481;
      g.hauteur = 3544;
      g.centreX = 5953.5;
      g.centreY = 6950;
      g.rayon = 5250;
    }
  } else if (ecran) {
    // The picture box's width, 11850 twips, by its height less 100: the band on the left, the
    // title and legend on the right.
    g.largeurDessin = 11850;
    g.hauteurDessin = 7835;
    g.largeur = 790;
    g.hauteur = 522;
    g.gauche = 620;
    g.equateur = 3716;
    g.echelle = 2670;
  } else {
    g.largeurDessin = 17010;
    g.hauteurDessin = 11907;
    g.largeur = 2481;
    g.hauteur = 3544;
    g.tournee = true;
    g.gauche = 800;
    g.equateur = 5633;
    g.echelle = 4050;
  }
  g.pixelsParTwip = (g.tournee ? g.hauteur : g.largeur) / g.largeurDessin;
  return g;
}

std::string FichierCarte(CarteCiel carte, SupportCarte support) {
  const bool ecran = support == SupportCarte::Ecran;
  switch (carte) {
    case CarteCiel::PolaireNord: return ecran ? "Circumpolaires Nord.bmp" : "Polaire Nord.bmp";
    case CarteCiel::PolaireSud: return ecran ? "Circumpolaires Sud.bmp" : "Polaire Sud.bmp";
    case CarteCiel::Mercator0: return ecran ? "Mercator 0° à 180°.bmp" : "Mercator 0.bmp";
    case CarteCiel::Mercator180: return ecran ? "Mercator 180° à 360°.bmp" : "Mercator 180.bmp";
  }
  return {};
}

PointCarte PointDessin(const GeometrieCarte& g, double ascensionVerse, double declinaison) {
  if (EstPolaire(g.carte)) {
    const PointCarte p =
        ProjectionPolaire(g.carte == CarteCiel::PolaireNord, ascensionVerse, declinaison);
    return {g.centreX + g.rayon * p.x, g.centreY + g.rayon * p.y};
  }
  const PointCarte p = ProjectionMercator(AvDebut(g.carte), ascensionVerse, declinaison);
  return {g.gauche + g.echelle * p.x, g.equateur + g.echelle * p.y};
}

PointCarte PointImage(const GeometrieCarte& g, PointCarte dessin) {
  const PointCarte p{dessin.x * g.pixelsParTwip, dessin.y * g.pixelsParTwip};
  if (!g.tournee) return p;
  // A quarter turn to the left: the drawing's top edge becomes the picture's left edge.
  return {p.y, g.hauteur - p.x};
}
