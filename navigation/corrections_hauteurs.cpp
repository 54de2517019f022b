/*
 * Builds every text of the altitude-correction tables into CellulesTexte in one pass. After
 * emptying cells 0 to 5500 and writing the grid labels, it sets the dip once per height of eye and
 * the refraction once per observed altitude, and derives from them both the stars' and the Sun's
 * first corrections. It then writes the Sun's monthly second correction, the planets' parallax in
 * altitude, and, for each Moon parallax, the diameter and the second correction at every altitude
 * from 5° to 90°. Fields of Définitions such as HauteurObservateur, HauteurObservee, Refraction
 * and Depression serve both as inputs to AjouteDepression and CalculeRefractionObservee and as
 * scratch, so the order of assignments and calls inside each loop matters.
 */
#include "navigation/corrections_hauteurs.h"

#include <cmath>

#include "astronomie/horizon.h"
#include "commun/textes_nombres.h"
#include "plateforme/runtime.h"

namespace corrections_hauteurs {

namespace {

constexpr double Pi = 3.14159265358979;
constexpr double RayonTerre = 6367;               // km
constexpr double UniteAstronomique = 149597906;   // km
constexpr float DemiDiametreSoleil = 16;          // minutes, fixed

// The month names of the Sun's second correction.
constexpr const char* NomsMoisSecondeCorrection[12] = {
    "    Janvier", "     Février", "      Mars", "      Avril", "       Mai", "      Juin",
    "     Juillet", "      Août", " Septembre", "   Octobre", " Novembre", "  Décembre",
};

// A value of the Sun's second correction as the table prints it: the sign (a blank for zero),
// a blank before a single digit of minutes, the tenths with a comma: "+ 0,3", "  0,0", "- 0,2",
// "-32,3".
std::string TexteSecondeCorrectionTable(float minutes) {
  // Rounds to whole tenths and pads one blank before a single digit of minutes. For -32.3, t =
  // -323 and v = 323, so no blank is added.
  const int64_t t = rt::EnEntier(rt::Arrondi(10.0f * minutes));
  const int64_t v = t < 0 ? -t : t;
  return std::string(SigneImprime(minutes, v, "+", "-", " ")) + (v < 100 ? " " : "") +
         TexteDeuxChiffres(v);
}

// Ten times a value, to the nearest 16-bit integer (halves to even): the tenths of a minute.
int Dixiemes(float v) { return static_cast<int16_t>(rt::EnEntier(10.0 * static_cast<double>(v))); }

// Height-of-eye labels: "  0,5 m", "10,0 m" (half-metre series); "   8 m  ", " 46 m  ".
std::string EtiquetteHauteurOeil(int i) {
  // The first 24 labels are half metres in tenths: i = 21 gives 105 tenths, "10,5 m". From i = 24
  // on the labels are 2i - 48 metres, so 0 m appears twice and i = 47 gives 46 m.
  if (i < 24) return TexteDixiemes(5 * i) + " m";
  return " " + TexteEntierAligne(2 * i - 48, 2) + " m  ";
}

// Observed-altitude labels: "  7  20", "11  30", "90  00".
std::string EtiquetteHauteurObservee(int j) {
  int degres;
  const char* minutes;
  if (j < 12) {
    // Three labels per degree below j = 12: j = 4 gives 8°20'. Between j = 12 and 17 there are two
    // per degree: j = 13 gives 11°30'. From j = 18 on, whole degrees come from HauteurObservee.
    degres = 7 + j / 3;
    minutes = j % 3 == 0 ? "00" : (j % 3 == 1 ? "20" : "40");
  } else if (j < 18) {
    degres = 5 + j / 2;
    minutes = j % 2 == 0 ? "00" : "30";
  } else {
    degres = static_cast<int>(HauteurObservee(j));
    minutes = "00";
  }
  return TexteEntierAligne(degres, 2) + "  " + minutes;
}

}  // namespace

float HauteurOeil(int i) {
  // Matches EtiquetteHauteurOeil: i = 5 gives 2.5 m, and i = 30 gives 12 m.
  return i < 24 ? static_cast<float>(i / 2.0) : static_cast<float>(2 * i - 48);
}

float HauteurObservee(int j) {
  // Worked in double, held in single.
  if (j < 12) return static_cast<float>(7.0 + j / 3.0);
  if (j < 18) return static_cast<float>(5.0 + j / 2.0);
  // The steps change with j: 18 to 23 give 14° to 19°, 24 to 33 give 20° to 38° by 2°, 34 to 37
  // give 40° to 55° by 5°, and 38 to 41 give 60° to 90° by 10°.
  if (j < 24) return static_cast<float>(j - 4);
  if (j < 34) return static_cast<float>(2 * j - 28);
  if (j < 38) return static_cast<float>(5 * j - 130);
  return static_cast<float>(10 * j - 320);
}

// p = 1 gives 54.0' and p = 15 gives 61.0'.
float ParallaxeLune(int p) { return static_cast<float>(53.5 + 0.5 * p); }

std::string TextePremiereCorrection(int N) { return TexteDixiemesSignes(N); }
std::string TexteCorrectionPlanete(int N) { return "+ " + TexteDeuxChiffres(N); }
std::string TexteCorrectionLune(int N) { return "+" + TexteDeuxChiffres(N); }
std::string TexteDiametreLune(int N) { return " " + TexteDeuxChiffres(N); }

void CalculeTablesCorrections(Définitions& d) {
  for (int c = 0; c <= DerniereCelluleEffacee; ++c) d.CellulesTexte[c].clear();

  for (int i = 0; i < NombreHauteursOeil; ++i)
    d.CellulesTexte[CelluleHauteurOeil(i)] = EtiquetteHauteurOeil(i);
  for (int j = 0; j < NombreHauteursObservees; ++j)
    d.CellulesTexte[CelluleHauteurObservee(j)] = EtiquetteHauteurObservee(j);

  // Tables 1 and 2.
  for (int i = 0; i < NombreHauteursOeil; ++i) {
    // The dip depends only on the height of eye, so it is computed once per i, after
    // HauteurObservateur is stored, and then kept through the 42 altitudes.
    d.HauteurObservateur = HauteurOeil(i);
    AjouteDepression(d);
    for (int j = 0; j < NombreHauteursObservees; ++j) {
      const float Ho = HauteurObservee(j);
      // CalculeRefractionObservee works on HauteurObservee, so this must be stored before the
      // call.
      d.HauteurObservee = Ho;
      CalculeRefractionObservee(d);
      const float v1 = -d.Refraction - d.Depression;
      d.CellulesTexte[CelluleEtoilesPlanetes(i, j)] = TextePremiereCorrection(Dixiemes(v1));
      // The Sun's parallax in altitude, minutes.
      const double P = std::cos(static_cast<double>(Ho) * Pi / 180.0) * RayonTerre /
                       UniteAstronomique * 180.0 / Pi * 60.0;
      // The Sun's lower limb adds the fixed 16' semi-diameter and the parallax to the stars'
      // value. The parallax is about 0.15' at low altitude and shrinks with cos Ho.
      const float v2 = static_cast<float>(DemiDiametreSoleil + (P + v1));
      d.CellulesTexte[CelluleSoleil(i, j)] = TextePremiereCorrection(Dixiemes(v2));
    }
  }

  for (int m = 1; m <= 12; ++m) {
    // Month m reads entry m - 1 of the monthly table.
    const SecondeCorrection& c = CorrectionMensuelleSoleil[static_cast<size_t>(m - 1)];
    d.CellulesTexte[CelluleNomMois(m)] = NomsMoisSecondeCorrection[m - 1];
    d.CellulesTexte[CelluleSoleilBordInferieur(m)] = TexteSecondeCorrectionTable(c.inferieur);
    d.CellulesTexte[CelluleSoleilBordSuperieur(m)] = TexteSecondeCorrectionTable(c.superieur);
  }

  // Table 4: the planets' parallax in altitude, in tenths of a minute.
  for (int n = 1; n <= NombreParallaxesPlanetes; ++n) {
    for (int k = 1; k <= NombreHauteursPlanetes; ++k) {
      const double x = static_cast<double>(n) * std::cos((30.0 * k - 30.0) * Pi / 180.0);
      // Each value is rounded to whole tenths: n = 10, k = 2 gives 10 cos 30° = 8.66, rounded to
      // 9.
      d.ParallaxeEnHauteur = static_cast<float>(rt::Arrondi(x));
      d.CellulesTexte[CelluleCorrectionPlanete(n, k)] =
          TexteCorrectionPlanete(static_cast<int>(d.ParallaxeEnHauteur));
    }
    d.CellulesTexte[CelluleParallaxePlanete(n)] = "   " + TexteDeuxChiffres(n);
  }

  // Tables 6 and 7: the Moon.
  for (int p = 1; p <= NombreParallaxesLune; ++p) {
    d.TravailSimple1 = ParallaxeLune(p);
    const float HP = d.TravailSimple1;
    // The label is the parallax in tenths: 54.0' gives 540.
    d.CellulesTexte[CelluleParallaxeLune(p)] = "  " + TexteDeuxChiffres(rt::EnEntier(10.0 * HP));
    // The diameter scales with the parallax, 30' at 55': p = 3 gives 55.0', hence 30.0'.
    d.DiametreLune = static_cast<float>(static_cast<double>(HP) * 30.0 / 55.0);
    d.CellulesTexte[CelluleDiametreLune(p)] = TexteDiametreLune(Dixiemes(d.DiametreLune));
    for (int h = HauteurLuneMin; h <= HauteurLuneMax; ++h) {
      // The altitude labels are the same for every p, so they are rewritten with the same text on
      // each pass.
      d.CellulesTexte[CelluleHauteurLune(h)] = TexteEntierAligne(h, 2);
      d.HauteurObservee = h;
      CalculeRefractionObservee(d);
      const float angle = static_cast<float>(h * Pi / 180.0);
      d.ParallaxeEnHauteur =
          static_cast<float>(static_cast<double>(HP) * std::cos(static_cast<double>(angle)));
      // The lower-limb second correction is the parallax in altitude minus the refraction plus the
      // semi-diameter, summed in double and then held in single precision.
      d.SecondeCorrectionLune = static_cast<float>(static_cast<double>(d.ParallaxeEnHauteur) -
                                                   static_cast<double>(d.Refraction) +
                                                   static_cast<double>(d.DiametreLune) / 2.0);
      d.CellulesTexte[CelluleCorrectionLune(h, p)] = TexteCorrectionLune(Dixiemes(d.SecondeCorrectionLune));
    }
  }
}

}  // namespace corrections_hauteurs
