/*
 * Draws onto a surface the Mercator grid that CalculeGrilleMercator computes: the surface gives
 * its font size and measures the label texts, the computed strokes are drawn first and the labels
 * last on opaque boxes. One landscape page sets up printing for any drawing handed to it.
 */
#include "canevas/fenetres/dessin_grille.h"

#include <QString>

#include <string>

#include "commun/cadre_impression.h"
#include "commun/fenetres/impression.h"
#include "plateforme/runtime.h"

using plateforme::Surface;

double TaillePoliceGrille(const Surface& s, const SupportGrille& support) {
  // On paper the screen size is scaled and rounded: a font of 8 at scale 1.5 gives 12.
  return support.papier ? rt::Arrondi(s.FontSize * support.echelle) : s.FontSize;
}

GrilleMercator GrilleSurSurface(Définitions& d, Surface& s, const SupportGrille& support, int k,
                                double latitude, double longitude) {
  MesureEtiquettes mesure;
  // The width callback measures each label in the surface's current font; it refers to s, so it
  // serves only during this call.
  mesure.largeur = [&s](const std::string& texte) {
    return s.TextWidth(QString::fromStdString(texte));
  };
  mesure.hauteur = s.TextHeight();
  return CalculeGrilleMercator(d, support, k, latitude, longitude, TaillePoliceGrille(s, support),
                               mesure);
}

void DessineTrame(Surface& s, const GrilleMercator& grille) {
  for (const ElementCanevas& e : grille.trame) {
    switch (e.genre) {
      case ElementCanevas::Genre::Ligne: s.Line(e.x1, e.y1, e.x2, e.y2); break;
      case ElementCanevas::Genre::Case: s.Box(e.x1, e.y1, e.x2, e.y2); break;
      case ElementCanevas::Genre::CasePleine:
        s.BoxFilled(e.x1, e.y1, e.x2, e.y2, s.ForeColor);
        break;
      // Text items draw nothing here; the labels come from grille.etiquettes instead.
      case ElementCanevas::Genre::Texte: break;
    }
  }
}

void DessineEtiquettes(Surface& s, const GrilleMercator& grille, int32_t fond) {
  // The surface's transparency and back colour are saved and put back afterwards, so the caller's
  // settings survive the labels.
  const bool transparent = s.FontTransparent;
  const int32_t fondAvant = s.BackColor;
  s.FontTransparent = false;
  s.BackColor = fond;
  for (const ElementCanevas& e : grille.etiquettes) {
    s.CurrentX = e.x1;
    s.CurrentY = e.y1;
    s.Print(QString::fromStdString(e.texte));
  }
  s.FontTransparent = transparent;
  s.BackColor = fondAvant;
}

GrilleMercator DessineGrilleMercator(Définitions& d, Surface& s, const SupportGrille& support,
                                     int k, double latitude, double longitude, int32_t fond) {
  const GrilleMercator grille = GrilleSurSurface(d, s, support, k, latitude, longitude);
  // Strokes before labels, so that each label's opaque box hides the lines beneath it.
  DessineTrame(s, grille);
  DessineEtiquettes(s, grille, fond);
  return grille;
}

void ImprimePageMercator(Définitions& d, QWidget* fenetre, const std::string& document,
                         const DessinMercator& dessin) {
  PageImprimee page;
  page.document = document;
  page.largeur = LargeurPagePaysage;
  page.hauteur = HauteurPagePaysage;
  page.paysage = true;
  page.trait = GenreTrait::Paysage;
  page.police = QStringLiteral("Arial");
  page.taille = 8;
  CadreImpression(d, fenetre, page, [&d, &dessin](plateforme::SurfaceImprimante& s) {
    // Black pen and fill before the drawing, which gets the paper's grid parameters from the print
    // scale.
    s.FillColor = plateforme::Noir;
    s.ForeColor = plateforme::Noir;
    dessin(s, SupportPapier(d.EchelleImpression));
  });
}
