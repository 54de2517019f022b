/*
 * Draws the line-of-position plot in an exercise window's picture box or on one printed page. Each
 * entry point first takes k from the intercept and azimuth and stops with the refusal message when
 * it is 0. Otherwise it sets the latitude scale for k on its own sheet, and DessineTraceDroite
 * lays the grid around the estimated position, then the red marks and blue line when the solution
 * is shown, then the labels.
 */
#include "canevas/fenetres/trace_droite.h"

#include <QString>

#include "canevas/fenetres/dessin_grille.h"
#include "canevas/trace_droite.h"
#include "commun/fenetres/interface.h"
#include "plateforme/dialogues.h"
#include "plateforme/runtime.h"
#include "plateforme/twips.h"

using plateforme::Surface;

namespace {

constexpr int32_t RougeMarques = plateforme::RGB(200, 0, 0);
constexpr int32_t BleuDroite = plateforme::RGB(0, 0, 150);

// The estimated position, the azimuth line to the intercept point and the line of position.
void DessineMarques(Définitions& d, Surface& s, const SupportGrille& support) {
  // Saved so that the pen is put back after the thicker line of position.
  const int traitOrdinaire = s.DrawWidth;
  // The dot's circles step by a pixel of the screen's design or by a printer twip.
  const double e = support.papier ? support.echelle : 1;
  // On paper the radius is 40 printer twips. At a scale of 0.5, round(20) gives 20 circles whose
  // radii r / 0.5 run 2, 4 … 40 design twips.
  const int rayon = support.papier ? static_cast<int>(rt::Arrondi(40 * e)) : 40;
  const int traitDroite = support.papier ? static_cast<int>(rt::Arrondi(5 * e)) + 1 : 2;
  const MarquesSolution m = CalculeMarquesSolution(d, support, traitDroite);
  // A red disc made of circles.
  for (int r = 1; r <= rayon; ++r) s.Circle(m.xE, m.yE, r / e, RougeMarques);
  // The cross, five times the dot's radius each way, horizontal first.
  s.Line(m.xE - 200, m.yE, m.xE + 200, m.yE, RougeMarques);
  s.Line(m.xE, m.yE - 200, m.xE, m.yE + 200, RougeMarques);
  // The azimuth line from the estimated position E to the intercept point I.
  s.Line(m.xE, m.yE, m.xI, m.yI, RougeMarques);
  // The vertical line keeps the thin pen.
  if (!m.verticale) s.DrawWidth = traitDroite;
  s.Line(m.x1, m.y1, m.x2, m.y2, BleuDroite);
  s.DrawWidth = traitOrdinaire;
}

}  // namespace

void DessineTraceDroite(Définitions& d, Surface& s, const SupportGrille& support, int k) {
  const GrilleMercator grille =
      GrilleSurSurface(d, s, support, k, d.LatitudeEstimee, d.LongitudeEstimee);
  DessineTrame(s, grille);
  // A grid that is not complete draws only the frame, and the marks are left out with it.
  if (d.ModeSolution != FAUX && grille.complete) DessineMarques(d, s, support);
  DessineEtiquettes(s, grille, plateforme::Blanc);
}

void MessageTraceImpossible(const Définitions& d, QWidget* proprietaire) {
  plateforme::BoiteMessage(
      MessageProgramme(TexteTraceImpossible(), QString::fromUtf8(TitreTraceImpossible),
                       plateforme::Boutons::OK, plateforme::Icone::Exclamation,
                       d.ContexteAideCourant, false),
      proprietaire);
}

bool AfficheTraceDroite(Définitions& d, plateforme::BoiteImage& picture1,
                        const std::function<void()>& reinitialisePolice) {
  const int k = ExtensionTrace(d.Intercept, d.AzimutVrai);
  if (k == 0) {
    MessageTraceImpossible(d, picture1.window());
    return false;
  }
  const SupportGrille support = SupportEcran();
  // The scale of a minute on the screen's sheet: with MargeCarte 100 and k = 13 it is (7500 - 200)
  // / 13 ≈ 561.5 twips.
  d.EchelleLatitude = static_cast<float>((support.hauteur - 2 * d.MargeCarte) / k);
  picture1.move(plateforme::Pixels(600), plateforme::Pixels(200));
  picture1.FixeTaille(10650, 7550);
  picture1.FillColor = plateforme::Noir;
  picture1.ForeColor = plateforme::Noir;
  picture1.BackColor = plateforme::Blanc;
  // Uses the window's own font reset when one is given, otherwise the common one.
  if (reinitialisePolice)
    reinitialisePolice();
  else
    plateforme::ReinitialisePolice(picture1, false);
  picture1.Cls();
  DessineTraceDroite(d, picture1, support, k);
  picture1.update();
  return true;
}

void ImprimeTraceDroite(Définitions& d, QWidget* fenetre) {
  plateforme::PointeurSablier();
  // Reset before the refusal test, so a refused plot leaves it false.
  d.ImpressionAbandonnee = FAUX;
  const int k = ExtensionTrace(d.Intercept, d.AzimutVrai);
  if (k == 0) {
    // The hourglass is taken down before the message box opens.
    plateforme::PointeurNormal();
    MessageTraceImpossible(d, fenetre);
    return;
  }
  ImprimePageMercator(
      d, fenetre, "Tracé de la droite de hauteur", [&d, k](plateforme::SurfaceImprimante& s, const SupportGrille& support) {
        // The page's height gives the scale: (8485 - 200) / k, 828.5 twips a minute for k = 10.
        d.EchelleLatitude = static_cast<float>((support.hauteur - 2 * d.MargeCarte) / k);
        DessineTraceDroite(d, s, support, k);
      });
}
