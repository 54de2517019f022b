/*
 * Draws and prints a sky chart as a page holding only one stretched picture. A single shared page
 * places the picture over four named values: each geometry supplies them, the chart's screen
 * rectangle or the whole paper page. The picture's path is read from CheminImage when the page is
 * drawn, so the caller sets it first.
 */
#include "etoiles/fenetres/pages_cartes.h"

#include "commun/fenetres/dessin_page.h"
#include "plateforme/enregistrements.h"

namespace {

// Read at each drawing, so the one cached page serves every chart.
std::filesystem::path ImageDeLaCarte(const ContextePage& c) {
  return std::filesystem::path(c.d.CheminImage);
}

PageDessin FaitPage() {
  PageDessin p;
  p.elements.push_back(Image(ImageDeLaCarte, Col("x"), Col("y"), Col("largeur"), Col("hauteur"))
                           .CadreSiIllisible());
  return p;
}

GeometriePage Geometrie(SupportPage support, const PlaceCarte& place) {
  GeometriePage g;
  g.support = support;
  // The image element reads these four names, so screen and paper differ only in this rectangle.
  g.Fixe("x", place.x).Fixe("y", place.y).Fixe("largeur", place.largeur).Fixe("hauteur", place.hauteur);
  // No font or pen of the pages: the picture box as the window left it, the paper as the frame
  // set it up.
  g.reinitialise = false;
  return g;
}

constexpr float LargeurPageCarte = 11907;
constexpr float HauteurPageCarte = 17010;

}  // namespace

PlaceCarte PlaceEcran(CarteCiel carte) {
  // A polar chart is a 7835-twip square from x 2000; a Mercator band starts at x 25 and is 11850
  // wide.
  if (EstPolaire(carte)) return {2000, 25, 7835, 7835};
  return {25, 25, 11850, 7835};
}

std::filesystem::path CheminCarte(CarteCiel carte, SupportCarte support) {
  return plateforme::CheminInstalle("\\Images et fichiers Pack 1\\" + FichierCarte(carte, support));
}

std::optional<CarteCiel> CarteImprimee(const std::string& nom) {
  for (CarteCiel carte : {CarteCiel::PolaireNord, CarteCiel::PolaireSud, CarteCiel::Mercator0,
                          CarteCiel::Mercator180})
    if (nom == "Carte" + std::to_string(static_cast<int>(carte))) return carte;
  return std::nullopt;
}

const PageDessin& PageCarte() {
  static const PageDessin p = FaitPage();
  return p;
}

GeometriePage GeometrieEcranCarte(CarteCiel carte) {
  return Geometrie(SupportPage::Ecran, PlaceEcran(carte));
}

GeometriePage GeometriePapierCarte() {
  return Geometrie(SupportPage::Papier, {0, 0, LargeurPageCarte, HauteurPageCarte});
}

PageImprimee FormatCarte() {
  PageImprimee f;
  f.largeur = LargeurPageCarte;
  f.hauteur = HauteurPageCarte;
  f.trait = GenreTrait::Epais;
  f.police = QStringLiteral("Times New Roman");
  f.taille = 24;
  return f;
}

void AfficheCarte(plateforme::Surface& s, const Définitions& d) {
  // NumeroCarte is cast to the chart only to choose its screen rectangle.
  DessinePage(s, d, PageCarte(), GeometrieEcranCarte(static_cast<CarteCiel>(d.NumeroCarte)));
}

void ImprimePageCarte(Définitions& d, QWidget* fenetre) {
  ImprimePage(d, fenetre, FormatCarte(), PageCarte(), GeometriePapierCarte());
}
