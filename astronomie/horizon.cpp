#include "astronomie/horizon.h"

#include <cmath>

#include "astronomie/angles.h"
#include "astronomie/temps_sideral.h"

using astro::ArcSinus;
using astro::ArcTangenteQuotient;
using astro::Degres;
using astro::PI;
using astro::Radians;

// clang-format off
const std::array<SecondeCorrection, 12> CorrectionMensuelleSoleil = {{
    {+0.3f, -32.3f},  // January:   S = 16.3'
    {+0.2f, -32.2f},  // February:  16.2'
    {+0.1f, -32.1f},  // March:     16.1'
    { 0.0f, -32.0f},  // April:     16.0'
    {-0.2f, -31.8f},  // May:       15.8'
    {-0.2f, -31.8f},  // June:      15.8'
    {-0.2f, -31.8f},  // July:      15.8'
    {-0.2f, -31.8f},  // August:    15.8'
    {-0.1f, -31.9f},  // September: 15.9'
    {+0.1f, -32.1f},  // October:   16.1'
    {+0.2f, -32.2f},  // November:  16.2'
    {+0.3f, -32.3f},  // December:  16.3'
}};
// clang-format on

namespace {

// Constants of one refraction formula. Above 15 degrees, R = A tan z - B tan^3 z seconds of arc
// (z the zenith distance); at 15 degrees and below, R = (b + c ln(h + a))^2 minutes of arc, with
// the first row up to 4 degrees and the second above.
struct ConstantesRefraction {
  double A, B;
  double a1, b1, c1;  // h <= 4
  double a2, b2, c2;  // 4 < h <= 15
};

constexpr ConstantesRefraction kRefractionVraie = {58.276, 0.0824, 2.6, 7.5262, -2.2204,
                                                   -1.1, 4.401, -0.9603};
constexpr ConstantesRefraction kRefractionObservee = {58.294, 0.0668, 1.4, 6.6176, -1.9037,
                                                      -1.4, 4.3481, -0.9466};
constexpr ConstantesRefraction kRefractionHauteurVraie = {58.294, 0.0668, 2.6, 7.5262, -2.2204,
                                                          -1.1, 4.401, -0.9603};

struct ValeurRefraction {
  double R;
  bool secondes;  // R in seconds of arc (above 15 degrees), else in minutes
};

ValeurRefraction Refraction(double h, const ConstantesRefraction& k, double& travail2,
                            double& travail3) {
  if (h > 15.0) {
    const double tz = std::tan(Radians(90.0 - h));
    travail2 = tz;
    travail3 = 0.0;
    return {k.A * tz - k.B * tz * tz * tz, true};
  }
  const bool basse = h <= 4.0;
  const double a = basse ? k.a1 : k.a2;
  const double b = basse ? k.b1 : k.b2;
  const double c = basse ? k.c1 : k.c2;
  travail2 = h + a;
  // Below h + a = 1 the logarithm turns negative and the formula would climb without bound
  // towards h = -a; the refraction is held there at its value at the edge, b^2, which is also
  // its value for h + a <= 0.
  if (h + a <= 1.0) {
    travail3 = b;
    return {b * b, false};
  }
  const double x = b + c * std::log(h + a);
  travail3 = x;
  return {x * x, false};
}

// Altitude (degrees) from a declination (degrees) and an hour angle (degrees) for the observer;
// the sine of the altitude is left in TravailDouble1.
double Hauteur(Définitions& d, double declinaison, double angleHoraire) {
  const double phi = d.LatitudeObservateur;
  const double dec = Radians(declinaison);
  const double H = Radians(angleHoraire);
  d.TravailDouble1 =
      std::sin(dec) * std::sin(phi) + std::cos(dec) * std::cos(phi) * std::cos(H);
  return Degres(ArcSinus(d.TravailDouble1));
}

// Azimuth from north through east (degrees, 0 to 360) from a declination and an hour angle; the
// denominator is left in TravailAzimut. A zero denominator (a body due east or west, or at
// the zenith) takes the quadrant from the sign of sin H.
double Azimut(Définitions& d, double declinaison, double angleHoraire) {
  const double phi = d.LatitudeObservateur;
  const double dec = Radians(declinaison);
  const double H = Radians(angleHoraire);
  const double D = std::sin(phi) * std::cos(H) - std::cos(phi) * std::tan(dec);
  d.TravailAzimut = D;
  double A = ArcTangenteQuotient(std::sin(H), D);
  if (D < 0.0) A = A + PI;
  A = A - PI;
  if (A < 0.0) A = A + 2.0 * PI;
  return Degres(A);
}

}  // namespace

void CalculeTermesParallaxe(Définitions& d) {
  const double phi = d.LatitudeObservateur;
  const double H = d.HauteurObservateur;
  // Reduced latitude u; at a pole (cos phi not positive in single precision) the tangent form
  // would lose the quadrant, so the same angle is taken from sine and cosine.
  const double u = std::cos(phi) > 0.0 ? std::atan(0.99664719 * std::tan(phi))
                                       : std::atan2(0.99664719 * std::sin(phi), std::cos(phi));
  d.TravailDouble1 = u;
  d.TravailDouble2 = H / 6378140.0;
  d.RhoSinPhi = static_cast<float>(0.99664719 * std::sin(u) + H * std::sin(phi) / 6378140.0);
  d.RhoCosPhi = static_cast<float>(std::cos(u) + H * std::cos(phi) / 6378140.0);
}

void AjouteRefraction(Définitions& d) {
  const ValeurRefraction r =
      Refraction(d.HauteurObservee, kRefractionVraie, d.TravailDouble2, d.TravailDouble3);
  d.TravailDouble1 = r.secondes ? r.R / 3600.0 : r.R / 60.0;
  d.HauteurObservee = d.HauteurObservee + d.TravailDouble1;
}

void AjouteDepression(Définitions& d) {
  // A negative height is meaningless; it is taken as the sea surface rather than give NaN.
  const double hauteur = d.HauteurObservateur > 0.0f ? d.HauteurObservateur : 0.0;
  d.TravailDouble1 = 0.0295 * std::sqrt(hauteur);
  d.Depression = static_cast<float>(60.0 * d.TravailDouble1);
  d.HauteurObservee = d.HauteurObservee + d.TravailDouble1;
}

void CalculeRefractionObservee(Définitions& d) {
  const ValeurRefraction r =
      Refraction(d.HauteurObservee, kRefractionObservee, d.TravailDouble2, d.TravailDouble3);
  d.Refraction = static_cast<float>(r.secondes ? r.R / 60.0 : r.R);
  d.TravailDouble1 = r.secondes ? r.R / 3600.0 : r.R / 60.0;
}

double RefractionHauteurVraie(double hauteur) {
  double travail2 = 0.0, travail3 = 0.0;
  const ValeurRefraction r = Refraction(hauteur, kRefractionHauteurVraie, travail2, travail3);
  return r.secondes ? r.R / 60.0 : r.R;
}

void CorrigePositionApparente(Définitions& d, GenreAstre genre) {
  const double alpha = Radians(d.AscensionDroite);
  const double delta = Radians(d.Declinaison);
  const double eps = Radians(d.Obliquite);
  const double dpsi = d.NutationLongitude;
  const double deps = d.NutationObliquite;
  const double soleil = Radians(d.LongitudeSoleil);
  const double k = -20.49 / 3600.0;  // constant of aberration, degrees

  // Nutation.
  d.TravailDouble1 =
      (std::cos(eps) + std::sin(eps) * std::sin(alpha) * std::tan(delta)) * dpsi -
      std::cos(alpha) * std::tan(delta) * deps;
  d.TravailDouble2 = std::sin(eps) * std::cos(alpha) * dpsi + std::sin(alpha) * deps;
  // Annual aberration. The Moon moves with the Earth: its light time alone (in its place) turns
  // its geometric place into the apparent one.
  d.TravailDouble3 = 0.0;
  d.TravailDouble4 = 0.0;
  if (genre != GenreAstre::Lune) {
    d.TravailDouble3 = k *
                       (std::cos(alpha) * std::cos(soleil) * std::cos(eps) +
                        std::sin(alpha) * std::sin(soleil)) /
                       std::cos(delta);
    d.TravailDouble4 =
        k * (std::cos(soleil) * std::cos(eps) *
                 (std::tan(eps) * std::cos(delta) - std::sin(alpha) * std::sin(delta)) +
             std::cos(alpha) * std::sin(delta) * std::sin(soleil));
  }

  d.AscensionDroite = d.AscensionDroite + d.TravailDouble1 + d.TravailDouble3;
  d.Declinaison = d.Declinaison + d.TravailDouble2 + d.TravailDouble4;
  if (d.AscensionDroite > 360.0) d.AscensionDroite = d.AscensionDroite - 360.0;
  if (d.AscensionDroite < 0.0) d.AscensionDroite = d.AscensionDroite + 360.0;
}

void CalculeCoordonneesLocales(Définitions& d, GenreAstre genre) {
  CalculeTempsSideral(d);
  const double theta = d.TempsSideralGreenwich;
  const double alpha = d.AscensionDroite;
  const double lambda = d.LongitudeObservateur * 180.0 / PI;

  d.AngleHoraireGreenwich = theta - alpha;
  if (d.AngleHoraireGreenwich < 0.0) d.AngleHoraireGreenwich = d.AngleHoraireGreenwich + 360.0;
  if (d.AngleHoraireGreenwich > 360.0) d.AngleHoraireGreenwich = d.AngleHoraireGreenwich - 360.0;
  d.TravailDouble4 = d.Declinaison;
  d.AngleHoraireLocal = d.AngleHoraireGreenwich - lambda;

  // Seen from the Earth's centre.
  d.HauteurGeocentrique = Hauteur(d, d.Declinaison, d.AngleHoraireLocal);
  d.AzimutGeocentrique = Azimut(d, d.Declinaison, d.AngleHoraireLocal);

  if (genre != GenreAstre::Etoile) {
    // Shift from the Earth's centre to the observer: topocentric right ascension and
    // declination.
    CalculeTermesParallaxe(d);
    const double p = Radians(d.Parallaxe);
    const double dec = Radians(d.Declinaison);
    const double H = Radians(d.AngleHoraireLocal);
    const double denominateur = std::cos(dec) - d.RhoCosPhi * std::sin(p) * std::cos(H);
    const double deltaAlpha =
        ArcTangenteQuotient(-d.RhoCosPhi * std::sin(p) * std::sin(H), denominateur);
    d.Declinaison = Degres(ArcTangenteQuotient(
        (std::sin(dec) - d.RhoSinPhi * std::sin(p)) * std::cos(deltaAlpha), denominateur));
    d.TravailDouble1 = alpha + Degres(deltaAlpha);
    d.AngleHoraireLocal = theta - d.TravailDouble1 - lambda;

    d.HauteurObservee = Hauteur(d, d.Declinaison, d.AngleHoraireLocal);
    d.Azimut = Azimut(d, d.Declinaison, d.AngleHoraireLocal);
    if (genre == GenreAstre::Soleil || genre == GenreAstre::Lune) {
      d.HauteurLeverCoucher =
          static_cast<float>(d.HauteurObservee + 34.0 / 60.0 + d.DemiDiametre);
    }
    if (genre == GenreAstre::Soleil) {
      d.HauteurCrepuscule = static_cast<float>(d.HauteurObservee + 6.0);
    }
  } else {
    d.HauteurObservee = d.HauteurGeocentrique;
    d.Azimut = d.AzimutGeocentrique;
  }

  d.Declinaison = d.TravailDouble4;
  d.AngleHoraireLocal = d.AngleHoraireGreenwich - lambda;

  AjouteRefraction(d);
  AjouteDepression(d);

  if (d.Azimut > 360.0) d.Azimut = d.Azimut - 360.0;
  if (d.Azimut < 0.0) d.Azimut = d.Azimut + 360.0;
  if (d.AngleHoraireLocal < 0.0) d.AngleHoraireLocal = d.AngleHoraireLocal + 360.0;
  if (d.AngleHoraireLocal > 360.0) d.AngleHoraireLocal = d.AngleHoraireLocal - 360.0;
  if (d.AzimutGeocentrique < 0.0) d.AzimutGeocentrique = d.AzimutGeocentrique + 360.0;
  if (d.AzimutGeocentrique > 360.0) d.AzimutGeocentrique = d.AzimutGeocentrique - 360.0;
}
