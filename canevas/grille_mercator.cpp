#include "canevas/grille_mercator.h"

#include <algorithm>
#include <cmath>

#include "plateforme/runtime.h"

namespace {

constexpr double Pi = 3.14159265358979;

// Minutes in half a turn: a longitude label stays within 180° either way.
constexpr int64_t DemiTour = 180 * 60;

using Genre = ElementCanevas::Genre;

ElementCanevas Element(Genre genre, double x1, double y1, double x2, double y2,
                       std::string texte = {}) {
  ElementCanevas e;
  e.genre = genre;
  e.x1 = x1, e.y1 = y1, e.x2 = x2, e.y2 = y2;
  e.texte = std::move(texte);
  return e;
}

std::string Entier(int64_t n) { return rt::TexteEntier(n); }

// The hemisphere mark after the minutes: none for a value that rounds to zero.
std::string Hemisphere(int64_t minutes, const char* positif, const char* negatif) {
  if (minutes > 0) return std::string("' ") + positif;
  if (minutes < 0) return std::string("' ") + negatif;
  return "'  ";
}

// Whether the label `texte` at x, y keeps its white from the labels already placed (the
// latitude labels) and ends that far short of `droite`, every cell measured.
bool Degagee(const std::vector<ElementCanevas>& placees, double x, double y,
             const std::string& texte, double droite, const MesureEtiquettes& mesure) {
  const double b = BlancEtiquettes, h = mesure.hauteur;
  const double fin = x + mesure.largeur(texte);
  if (fin + b > droite) return false;
  for (const ElementCanevas& e : placees) {
    const double finE = e.x1 + mesure.largeur(e.texte);
    if (x < finE + b && e.x1 < fin + b && y < e.y1 + h + b && e.y1 < y + h + b) return false;
  }
  return true;
}

}  // namespace

SupportGrille SupportEcran() { return SupportGrille{}; }

SupportGrille SupportPapier(double echelle) {
  SupportGrille p;
  p.largeur = 12000;
  p.hauteur = 8485;
  p.seuilDixiemes = 200;
  p.cinquiemeDixiemeLong = true;
  p.decalageEtiquetteLatitude = 40;
  p.ecartEtiquetteLatitude = 20;
  p.decalageEtiquetteLongitude = 0;
  p.papier = true;
  p.echelle = echelle;
  return p;
}

int PasGraduationLongitude(double echelleLongitude, double taillePolice) {
  const double besoin = 100 * taillePolice + 40;
  int pas = 5;
  // A whole turn is the widest step a grid can use: whatever the scale and the font (a scale of
  // 0, a size past any screen), the search ends there.
  while (pas < PasGraduationLongitudeMaximum && pas * echelleLongitude < besoin) pas += 5;
  return pas;
}

int PremiereGraduation(float graduation, int pas) {
  const double g = graduation;
  const int minutes = static_cast<int>(rt::EnEntier(60 * (g - std::floor(g))));
  return ((minutes % pas) + pas) % pas;
}

std::string TexteEtiquetteLatitude(int64_t minutes) {
  const int64_t total = minutes < 0 ? -minutes : minutes;
  const int64_t degres = total / 60, reste = total % 60;
  return (degres < 10 ? "  " : "") + Entier(degres) + "°" + (reste < 10 ? "  " : "") +
         Entier(reste) + Hemisphere(minutes, "N", "S");
}

std::string TexteEtiquetteLongitude(int64_t minutes) {
  const int64_t total = minutes < 0 ? -minutes : minutes;
  const int64_t degres = total / 60, reste = total % 60;
  return std::string(degres < 10 ? " " : "") + (degres < 100 ? " " : "") + Entier(degres) + "°" +
         (reste < 10 ? " " : "") + Entier(reste) + Hemisphere(minutes, "W", "E");
}

GrilleMercator CalculeGrilleMercator(Définitions& d, const SupportGrille& support, int k,
                                     double latitudeMoyenne, double longitudeMoyenne,
                                     double taillePolice, const MesureEtiquettes& mesure) {
  GrilleMercator g;
  const double W = support.largeur, H = support.hauteur;
  const double M = d.MargeCarte;
  // What cannot be drawn leaves the frame alone rather than a loop without end.
  auto cadreSeul = [&]() -> GrilleMercator {
    g.trame = {Element(Genre::Case, 0, 0, W, H), Element(Genre::Case, M, M, W - M, H - M)};
    return g;
  };
  if (k < 1 || !std::isfinite(M) || M < 0 || W - 2 * M <= 0 || H - 2 * M <= 0) return cadreSeul();

  // 1. Scales: a minute of latitude fills the height over k; a minute of longitude is shorter
  // by the cosine of the mean latitude.
  d.EchelleLatitude = static_cast<float>((H - 2 * M) / k);
  d.EchelleLongitude = static_cast<float>(static_cast<double>(d.EchelleLatitude) *
                                          std::cos(latitudeMoyenne * Pi / 180));
  if (!std::isfinite(latitudeMoyenne) || !std::isfinite(longitudeMoyenne) ||
      std::fabs(latitudeMoyenne) > 89 || std::fabs(longitudeMoyenne) > 360 ||
      !(d.EchelleLongitude >= 1))
    return cadreSeul();
  const double eLat = d.EchelleLatitude, eLon = d.EchelleLongitude;
  // Both borders carry the tenths, or neither: the test is on the minute of longitude.
  const bool dixiemes = eLon > support.seuilDixiemes;
  const double longueurCinquieme = support.cinquiemeDixiemeLong ? 1.5 * M : M;

  // 2. Longitude border: top and bottom bands, whole minutes, then the part-minute left over.
  int n = 0;
  for (; (n + 1) * eLon <= W - 2 * M; ++n) {
    const double x1 = M + n * eLon, x2 = M + (n + 1) * eLon;
    const Genre genre = n % 2 == 0 ? Genre::Case : Genre::CasePleine;
    g.trame.push_back(Element(genre, x1, 0, x2, M));
    g.trame.push_back(Element(genre, x1, H - M, x2, H));
    if (n % 2 != 0 || !dixiemes) continue;
    for (int t = 1; t <= 10; ++t) {
      const double x = x1 + t * eLon / 10;
      const double longueur = t == 5 ? longueurCinquieme : M;
      g.trame.push_back(Element(Genre::Ligne, x, 0, x, longueur));
      g.trame.push_back(Element(Genre::Ligne, x, H, x, H - longueur));
    }
  }
  {
    const Genre genre = n % 2 == 0 ? Genre::Case : Genre::CasePleine;
    g.trame.push_back(Element(genre, M + n * eLon, 0, W - M, M));
    g.trame.push_back(Element(genre, M + n * eLon, H - M, W - M, H));
  }
  g.minutesLongitude = n;
  d.IndiceLigneLongitude = static_cast<float>(n);

  // 3. Latitude border: left and right bands, exactly k minutes; an outlined minute carries
  // its eleven tenth marks, from its own upper edge to the next minute's.
  for (int j = 0; j < k; ++j) {
    const double y1 = M + j * eLat, y2 = M + (j + 1) * eLat;
    const Genre genre = j % 2 == 0 ? Genre::Case : Genre::CasePleine;
    g.trame.push_back(Element(genre, 0, y1, M, y2));
    g.trame.push_back(Element(genre, W - M, y1, W, y2));
    if (j % 2 != 0 || !dixiemes) continue;
    for (int t = 0; t <= 10; ++t) {
      const double y = y1 + t * eLat / 10;
      const double longueur = t == 5 ? longueurCinquieme : M;
      g.trame.push_back(Element(Genre::Ligne, 0, y, longueur, y));
      g.trame.push_back(Element(Genre::Ligne, W, y, W - longueur, y));
    }
  }
  g.minutesLatitude = k;
  d.IndiceLigneLatitude = static_cast<int16_t>(k);

  // 4. The grid's top and left lines: the mean position at row k / 2 and column n / 2.
  d.GraduationLatitude = static_cast<float>(latitudeMoyenne + (k / 2) / 60.0);
  d.GraduationLongitude = static_cast<float>(longitudeMoyenne + (n / 2) / 60.0);

  // 5. Steps: rows every 5 or 10 minutes; columns far enough apart for their labels.
  g.pasLatitude = k >= 30 ? 10 : 5;
  d.PasGraduation = static_cast<int16_t>(g.pasLatitude);
  g.pasLongitude = PasGraduationLongitude(eLon, taillePolice);
  d.PasGraduation = static_cast<int16_t>(g.pasLongitude);

  // 6, 7. Ruled rows and columns, on the minutes that are multiples of the step.
  for (int r = PremiereGraduation(d.GraduationLatitude, g.pasLatitude); r <= k;
       r += g.pasLatitude) {
    g.rangees.push_back(r);
    const double y = M + r * eLat;
    g.trame.push_back(Element(Genre::Ligne, M, y, W - M, y));
  }
  for (int c = PremiereGraduation(d.GraduationLongitude, g.pasLongitude); c <= n;
       c += g.pasLongitude) {
    g.colonnes.push_back(c);
    const double x = M + c * eLon;
    g.trame.push_back(Element(Genre::Ligne, x, M, x, H - M));
  }

  // 8. Latitude labels, above their line, or below it where the plotting area has no room.
  const double F = taillePolice;
  auto place = [&](double v) { return support.papier ? rt::Arrondi(v) : v; };
  for (int r : g.rangees) {
    const double v = static_cast<double>(d.GraduationLatitude) - r / 60.0;
    const double yLigne = M + r * eLat;
    double y = yLigne - (20 * F + support.ecartEtiquetteLatitude);
    if (yLigne < M + 20 * F + 40) y = yLigne + 40;
    if (mesure.largeur && y < yLigne) {
      // On paper F is the printed size, shorter in design twips than the cell at scales below
      // 1: the label is raised off its line, or put below it where that leaves it no room.
      y = std::min(y, yLigne - mesure.hauteur - BlancSurLigne);
      if (y < M) y = yLigne + 40;
    }
    g.etiquettes.push_back(Element(Genre::Texte, place(M + support.decalageEtiquetteLatitude),
                                   place(y), 0, 0, TexteEtiquetteLatitude(rt::EnEntier(v * 60))));
  }

  // 9. Longitude labels, within half a turn, where they clear the latitude labels on the left
  // and the border on the right.
  for (int c : g.colonnes) {
    int64_t minutes = rt::EnEntier((static_cast<double>(d.GraduationLongitude) - c / 60.0) * 60);
    while (minutes > DemiTour) minutes -= 2 * DemiTour;
    while (minutes < -DemiTour) minutes += 2 * DemiTour;
    const double x = place(M + c * eLon + 20);
    const double y = place(M + support.decalageEtiquetteLongitude);
    bool libre;
    if (support.papier) {
      const double s = support.echelle;
      const double room = 45 * F + 40 * s;
      libre = s * (x - M) > room && s * (W - M) - s * x > room;
    } else {
      libre = x > M + 45 * F + 40 && x + 100 * F + 40 < W - M;
    }
    const std::string texte = TexteEtiquetteLongitude(minutes);
    if (libre && mesure.largeur) libre = Degagee(g.etiquettes, x, y, texte, W - M, mesure);
    if (libre) g.etiquettes.push_back(Element(Genre::Texte, x, y, 0, 0, texte));
  }
  g.complete = true;
  return g;
}
