// The solved sight sheets read as drawn, as a student checks a worked solution line by line: the
// preliminary sheets of the Sun, a star, a planet and the Moon and their intercept-and-azimuth
// sheets, drawn on the screen's recording surface and printed through the frame, each read at
// its rows' places. Every operation a sheet prints must give the result it prints: a sum with
// the signs written before its lines, the hour angle less or plus G within one turn (the turn
// added or taken off without a line), the 360° of the star's AHao, each correction for the
// minutes and seconds the printed d or v times the printed time, the declination's correction
// signed by the size of D, L ± D by the names of L and D, P from the hour angle, the intercept
// and its check box, m + n, and Ze by the rule of its row; nothing is taken off from a row
// that shows nothing. The sweep counts the branches of those rules it met and fails on one it
// never met. Each statement keeps what its blank form prints for the student to work from.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "droites/cellules_visee.h"
#include "droites/fenetres/canevas_azimut_intercept.h"
#include "droites/fenetres/canevas_etoile.h"
#include "droites/fenetres/canevas_lune.h"
#include "droites/fenetres/canevas_planete.h"
#include "droites/fenetres/canevas_soleil.h"
#include "droites/fenetres/fenetre_feuille.h"
#include "droites/feuille_etoile.h"
#include "droites/feuille_intercept_azimut.h"
#include "droites/feuille_lune.h"
#include "droites/feuille_planete.h"
#include "droites/feuille_soleil.h"
#include "tests/commun/feuille_dessinee.h"
#include "tests/commun/lecture_feuille.h"
#include "tests/droites/visees_resolues.h"

using feuille_dessinee::Dessinee;
using feuille_dessinee::FeuilleDessinee;
using lecture_feuille::AngleLu;
using lecture_feuille::LitAngle;
using lecture_feuille::LitDecimales;
using lecture_feuille::LitDixiemesDeDegre;
using lecture_feuille::LitSecondes;
using lecture_feuille::ProduitAuDixieme;

namespace {

constexpr int64_t Tour = 360 * 600;  // tenths of a minute
constexpr int64_t DemiTour = Tour / 2;

int64_t Abs(int64_t x) { return x < 0 ? -x : x; }

// The branches of the sheets' rules.
enum Branche {
  Ouest,             // G taken off on "- G si Ouest"
  Est,               // G added on "+ G si Est"
  TourAjoute,        // AHao - G below 0°
  TourRetire,        // AHao + G above 360°
  TroisCentSoixante, // the star's AHao above 360°, 360° taken off
  MemeNom,           // L and D of one pole: L ± D their difference
  NomsContraires,    // of contrary poles: their sum
  DGrandQueL,        // one pole, |D| above |L|
  AHagSous180,       // P = AHag, the 360° rows empty
  AHagAuDela180,     // P = 359° 60' - AHag
  CorrectionPlus,    // the correction for d adds to |D|
  CorrectionMoins,   // it takes off from |D|
  BordInferieur,     // the Moon's lower limb: no third correction
  BordSuperieur,     // its upper limb: the diameter taken off
  Vers,              // hv above he: the intercept towards the body
  Oppose,            // hv below he: away from it
  Ze1,               // Ze = Z
  Ze2,               // Ze = 360° - Z
  Ze3,               // Ze = 180° + Z
  Ze4,               // Ze = 180° - Z
  Branches
};
constexpr const char* NomsBranches[Branches] = {
    "west",           "east",          "turn added",        "turn taken off", "360° taken off",
    "same names",     "contrary names", "|D| > |L|",        "AHag < 180°",    "AHag > 180°",
    "correction +",   "correction -",  "lower limb",        "upper limb",     "towards",
    "away",           "Ze = Z",        "Ze = 360° - Z",     "Ze = 180° + Z",  "Ze = 180° - Z"};

// Where a preliminary sheet prints its lines (lines of the grid; -1: the sheet has none).
struct LignesPreliminaires {
  // Left half: the hour angle at the whole hour, its increment, the correction for v (its sign
  // at XS) and their sum; the star's AV, AHao before 360° is taken off, that 360° and AHao; the
  // G lines, the local hour angle. The hour angle at Greenwich is the last of those sums.
  double heure, increment, v, somme, av, ahaoBrut, moins360, ahao, ouest, est, local;
  // The declination: at the whole hour (d three lines below, the correction six, D nine), or,
  // for the star, the catalogue's on the right half.
  double declinaison, declinaisonCatalogue;
  // Right half: hi, collimation, ho, the corrections (each with its sign at XRS), hv.
  double hi, collimation, ho;
  std::array<double, 3> corrections;
  double hv;
  // L ± D: the latitude (D three lines below, L ± D six).
  double latitude;
};

constexpr LignesPreliminaires LignesSoleil{15, 18, -1, 21, -1, -1, -1, -1, 24, 27, 30, 36, -1,
                                           15, 18, 21, {24, 27, -1}, 30, 36};
constexpr LignesPreliminaires LignesPlanete{15, 18, 21, 24, -1, -1, -1, -1, 27, 30, 33, 39, -1,
                                            15, 18, 21, {24, 27, -1}, 30, 36};
constexpr LignesPreliminaires LignesLune{15, 18, 21, 24, -1, -1, -1, -1, 27, 30, 33, 39, -1,
                                         15, 18, 21, {24, 27, 30}, 33, 39};
constexpr LignesPreliminaires LignesEtoile{15, 18, -1, 21, 24, 27, 30, 33, 36, 39, 42, -1, 15,
                                           21, 24, 27, {30, -1, -1}, 33, 39};

// What the preliminary sheet hands to the intercept-and-azimuth sheet.
struct Reduction {
  int64_t latitude = 0;  // signed, north +
  int64_t declinaison = 0;
  int64_t local = 0;
  int64_t hv = 0;
};

class OperationsFeuilles : public VuesResolues {
 protected:
  std::array<int, Branches> rencontres{};
  // The sheets read and the corrections for the minutes and seconds checked, screen and paper.
  int feuillesLues = 0, correctionsD = 0, correctionsV = 0;
  // Counted on each drawing, screen and paper.
  void Note(Branche b) { ++rencontres[b]; }

  // The sign written before a line at column `colonne`: -1 for "-", +1 for "+" (plain or
  // underlined, a ± that the value's own sign settles) or nothing.
  static int Signe(const FeuilleDessinee& f, const char* colonne, double ligne) {
    const std::string s = f.Texte(colonne, ligne);
    if (s.find('-') != std::string::npos) return -1;
    EXPECT_TRUE(s.empty() || s.find('+') != std::string::npos)
        << "sign [" << s << "] at " << colonne << " line " << ligne;
    return 1;
  }
  // A line's term: its value with the sign written before it; a row that shows nothing adds or
  // takes off nothing, whatever its sign.
  static int64_t Terme(const FeuilleDessinee& f, const char* signes, const char* valeurs,
                       double ligne) {
    if (f.Vide(valeurs, ligne)) return 0;
    return Signe(f, signes, ligne) * f.Dixiemes(valeurs, ligne);
  }

  // The left half down to the local hour angle, the declination and the true altitude.
  Reduction Preliminaires(const FeuilleDessinee& f, const LignesPreliminaires& l, bool lune) {
    Reduction r;
    // The hour angle at Greenwich: the lines above it add up with their signs.
    int64_t somme = f.Dixiemes("XV", l.heure) + Terme(f, "XS", "XV", l.increment);
    std::string termes = f.Texte("XV", l.heure) + " + " + f.Texte("XV", l.increment);
    if (l.v >= 0) {
      somme += Terme(f, "XS", "XV", l.v);
      termes += " " + f.Texte("XS", l.v) + " " + f.Texte("XV", l.v);
      // The Moon's v is always added.
      if (lune) {
        EXPECT_EQ(Signe(f, "XS", l.v), 1);
      }
      // The correction for v: the v its label prints ("Corr. pour   v = +2,0' :") times the
      // minutes and seconds printed above it.
      const std::string libelle = f.Texte("XL", l.v);
      const size_t egal = libelle.find("v = "), minute = libelle.rfind('\'');
      if (egal == std::string::npos || minute == std::string::npos || minute < egal)
        throw std::runtime_error("no v in [" + libelle + "]");
      const int64_t v = LitAngle(libelle.substr(egal + 4, minute - egal - 3)).dixiemes;
      EXPECT_TRUE(ProduitAuDixieme(f.Dixiemes("XV", l.v), v, LitSecondes(f.Texte("XM", l.increment))))
          << libelle << " for " << f.Texte("XM", l.increment) << ": " << f.Texte("XV", l.v);
      ++correctionsV;
    }
    EXPECT_EQ(f.Dixiemes("XV", l.somme), somme) << termes << " = " << f.Texte("XV", l.somme);
    double greenwich = l.somme;
    if (l.av >= 0) {
      // The star: AHso + AV, then 360° taken off AHao above 360° only, where it reads 360°.
      const int64_t brut = f.Dixiemes("XV", l.somme) + Terme(f, "XS", "XV", l.av);
      EXPECT_EQ(f.Dixiemes("XV", l.ahaoBrut), brut)
          << f.Texte("XV", l.somme) << " + " << f.Texte("XV", l.av) << " = " << f.Texte("XV", l.ahaoBrut);
      const bool retire = !f.Vide("XV", l.moins360);
      EXPECT_EQ(retire, f.Dixiemes("XV", l.ahaoBrut) > Tour) << "AHao " << f.Texte("XV", l.ahaoBrut);
      if (retire) {
        Note(TroisCentSoixante);
        EXPECT_EQ(f.Dixiemes("XV", l.moins360), Tour) << f.Texte("XV", l.moins360);
      }
      EXPECT_EQ(f.Dixiemes("XV", l.ahao),
                f.Dixiemes("XV", l.ahaoBrut) + Terme(f, "XS", "XV", l.moins360))
          << f.Texte("XV", l.ahaoBrut) << " - [" << f.Texte("XV", l.moins360)
          << "] = " << f.Texte("XV", l.ahao);
      greenwich = l.ahao;
    }

    // G on the line its hemisphere names, with the line's sign; the other line empty.
    const AngleLu longitude = LitAngle(f.Texte("XV", 6));
    const bool ouest = longitude.lettre == 'W';
    EXPECT_TRUE(ouest || longitude.lettre == 'E') << f.Texte("XV", 6);
    Note(ouest ? Ouest : Est);
    const double ligneG = ouest ? l.ouest : l.est;
    EXPECT_TRUE(f.Vide("XV", ouest ? l.est : l.ouest)) << "G on both lines";
    // The line's value is G's size; a letter kept after it names the line's hemisphere.
    const AngleLu valeurG = f.Angle("XV", ligneG);
    EXPECT_EQ(valeurG.dixiemes, longitude.dixiemes) << f.Texte("XV", ligneG);
    EXPECT_FALSE(valeurG.signe) << f.Texte("XV", ligneG);
    if (valeurG.lettre != 0) {
      EXPECT_EQ(valeurG.lettre, longitude.lettre) << f.Texte("XV", ligneG);
    }
    const int64_t g = Signe(f, "XS", ligneG) * valeurG.dixiemes;
    EXPECT_EQ(g, ouest ? -longitude.dixiemes : longitude.dixiemes)
        << f.Texte("XS", ligneG) << " " << f.Texte("XV", ligneG);
    // AHag within one turn: a turn added below 0°, taken off above 360°.
    const int64_t brut = f.Dixiemes("XV", greenwich) + g;
    int64_t local = brut;
    if (brut < 0) {
      Note(TourAjoute);
      local += Tour;
    } else if (brut > Tour) {
      Note(TourRetire);
      local -= Tour;
    }
    r.local = f.Dixiemes("XV", l.local);
    EXPECT_EQ(r.local, local) << f.Texte("XV", greenwich) << (ouest ? " - " : " + ")
                              << f.Texte("XV", ligneG) << " = " << f.Texte("XV", l.local);

    // The declination: |D| at the whole hour and its correction, "+" when |D| grows, the sign
    // of d; a result below 0 changes the name.
    if (l.declinaison >= 0) {
      const double h = l.declinaison;
      const AngleLu heure = LitAngle(f.Texte("XV", h)), dd = LitAngle(f.Texte("XV", h + 3));
      const AngleLu correction = LitAngle(f.Texte("XV", h + 6)),
                    visee = LitAngle(f.Texte("XV", h + 9));
      const std::string texte = f.Texte("XV", h) + " " + f.Texte("XV", h + 6) + " = " +
                                f.Texte("XV", h + 9) + " (d " + f.Texte("XV", h + 3) + ")";
      EXPECT_TRUE(correction.signe) << texte;
      // The correction for d: the printed d times the minutes and seconds printed before it.
      EXPECT_TRUE(ProduitAuDixieme(correction.dixiemes, dd.dixiemes, LitSecondes(f.Texte("XM", h + 6))))
          << "d " << f.Texte("XV", h + 3) << " for " << f.Texte("XM", h + 6) << ": "
          << f.Texte("XV", h + 6);
      ++correctionsD;
      if (correction.dixiemes != 0) {
        EXPECT_EQ(dd.moins, correction.moins) << texte;
        Note(correction.moins ? CorrectionMoins : CorrectionPlus);
      }
      const int64_t s = heure.dixiemes + correction.dixiemes;
      EXPECT_EQ(visee.dixiemes, Abs(s)) << texte;
      if (s < 0) {
        EXPECT_NE(visee.lettre, heure.lettre) << "the name changes: " << texte;
      } else if (s > 0 && heure.dixiemes > 0) {
        EXPECT_EQ(visee.lettre, heure.lettre) << texte;
      }
      r.declinaison = lecture_feuille::Dixiemes(f.Texte("XV", h + 9));
    } else {
      r.declinaison = f.Dixiemes("XRV", l.declinaisonCatalogue);
    }

    // The true altitude: hi + the collimation (the data's, carried) = ho; ho and the
    // corrections with their signs = hv. The Moon's third correction only for the upper limb.
    EXPECT_EQ(f.Dixiemes("XRV", l.collimation), f.Dixiemes("XRV", 6))
        << "collimation " << f.Texte("XRV", 6) << " carried as " << f.Texte("XRV", l.collimation);
    const int64_t ho = f.Dixiemes("XRV", l.hi) + Terme(f, "XRS", "XRV", l.collimation);
    EXPECT_EQ(f.Dixiemes("XRV", l.ho), ho)
        << f.Texte("XRV", l.hi) << " + " << f.Texte("XRV", l.collimation) << " = " << f.Texte("XRV", l.ho);
    int64_t hv = f.Dixiemes("XRV", l.ho);
    std::string corrections = f.Texte("XRV", l.ho);
    for (double c : l.corrections) {
      if (c < 0) continue;
      hv += Terme(f, "XRS", "XRV", c);
      corrections += " " + f.Texte("XRS", c) + " " + f.Texte("XRV", c);
    }
    if (lune) {
      const bool superieur = f.Texte("XV", 9).find("supérieur") != std::string::npos;
      Note(superieur ? BordSuperieur : BordInferieur);
      EXPECT_EQ(f.Vide("XRV", l.corrections[2]), !superieur) << f.Texte("XV", 9);
    }
    r.hv = f.Dixiemes("XRV", l.hv);
    EXPECT_EQ(r.hv, hv) << corrections << " = " << f.Texte("XRV", l.hv);

    // L ± D: the data's latitude and the declination found above, added for contrary names,
    // the smaller taken from the larger for one name.
    const double la = l.latitude;
    r.latitude = lecture_feuille::Dixiemes(f.Texte("XV", 3));
    EXPECT_EQ(lecture_feuille::Dixiemes(f.Texte("XRV", la)), r.latitude) << f.Texte("XRV", la);
    EXPECT_EQ(lecture_feuille::Dixiemes(f.Texte("XRV", la + 3)), r.declinaison);
    const bool contraires = (r.latitude > 0 && r.declinaison < 0) || (r.latitude < 0 && r.declinaison > 0);
    Note(contraires ? NomsContraires : MemeNom);
    if (!contraires && Abs(r.declinaison) > Abs(r.latitude)) Note(DGrandQueL);
    const int64_t ld = contraires ? Abs(r.latitude) + Abs(r.declinaison)
                                  : Abs(Abs(r.latitude) - Abs(r.declinaison));
    EXPECT_EQ(f.Dixiemes("XRV", la + 6), ld) << f.Texte("XRV", la) << (contraires ? " + " : " - ")
                                             << f.Texte("XRV", la + 3) << " = " << f.Texte("XRV", la + 6);

    AngleAuPole(f, r.local);
    return r;
  }

  // The polar angle, right half, lines 51 to 57: below 180° P is the hour angle and the 360°
  // rows show nothing in their boxes; above, 359° 60' less the hour angle carried.
  void AngleAuPole(const FeuilleDessinee& f, int64_t local) {
    const int64_t p = f.Dixiemes("XRV", 57);
    EXPECT_NE(f.BoiteDe("XRV", 51), nullptr);
    EXPECT_NE(f.BoiteDe("XRV", 54), nullptr);
    if (local <= DemiTour) {
      Note(AHagSous180);
      EXPECT_TRUE(f.Vide("XRV", 51)) << "360° : " << f.Texte("XRV", 51) << " for AHag " << local;
      EXPECT_TRUE(f.Vide("XRV", 54)) << "AHag : " << f.Texte("XRV", 54) << " for AHag " << local;
      EXPECT_EQ(p, local) << f.Texte("XRV", 57);
    } else {
      Note(AHagAuDela180);
      EXPECT_EQ(f.Dixiemes("XRV", 51), Tour) << f.Texte("XRV", 51);
      EXPECT_EQ(f.Dixiemes("XRV", 54), local) << f.Texte("XRV", 54);
      EXPECT_EQ(p, f.Dixiemes("XRV", 51) - f.Dixiemes("XRV", 54))
          << f.Texte("XRV", 51) << " - " << f.Texte("XRV", 54) << " = " << f.Texte("XRV", 57);
    }
  }

  // The intercept-and-azimuth sheet from what the preliminary sheet handed over.
  void InterceptAzimut(const FeuilleDessinee& f, const Reduction& r) {
    // The data carried.
    EXPECT_EQ(lecture_feuille::Dixiemes(f.Texte("XV", 6)), r.latitude);
    EXPECT_EQ(lecture_feuille::Dixiemes(f.Texte("XV", 12)), r.declinaison);
    EXPECT_EQ(f.Dixiemes("XRV", 6), r.local);
    EXPECT_EQ(f.Dixiemes("XRV", 12), r.hv);
    const int64_t p = f.Dixiemes("XRV", 9);
    EXPECT_EQ(p, r.local <= DemiTour ? r.local : Tour - r.local)
        << "AHag " << f.Texte("XRV", 6) << " P " << f.Texte("XRV", 9);

    // Dieumegard: S1 the three values with their signs, S2 the two.
    auto valeur = [&f](double ligne) { return LitDecimales(f.Texte("XV", ligne)); };
    auto signe = [&f](double ligne) { return Signe(f, "XS", ligne); };
    EXPECT_EQ(valeur(35), signe(20) * valeur(20) + signe(27) * valeur(27) + signe(29) * valeur(29))
        << f.Texte("XS", 20) << f.Texte("XV", 20) << " + " << f.Texte("XV", 27) << " + "
        << f.Texte("XV", 29) << " = " << f.Texte("XV", 35);
    EXPECT_EQ(valeur(52), valeur(39) + signe(46) * valeur(46))
        << f.Texte("XV", 39) << " + " << f.Texte("XV", 46) << " = " << f.Texte("XV", 52);

    // The intercept: hv less he (carried), its size, the box of the rule that applies.
    EXPECT_EQ(f.Dixiemes("XV", 62), r.hv);
    EXPECT_EQ(f.Dixiemes("XV", 64), f.Dixiemes("XV", 56));
    const int64_t ecart = f.Dixiemes("XV", 62) + Terme(f, "XS", "XV", 64);
    EXPECT_EQ(f.Dixiemes("XV", 66), Abs(ecart))
        << f.Texte("XV", 62) << " - " << f.Texte("XV", 64) << " = " << f.Texte("XV", 66);
    const plateforme::Trace* vers = f.BoiteDe("XC", 68);
    const plateforme::Trace* oppose = f.BoiteDe("XC", 70);
    if (vers != nullptr && oppose != nullptr) {
      EXPECT_EQ(f.TraitsDans(*vers), ecart >= 0 ? 2 : 0) << "hv - he " << ecart;
      EXPECT_EQ(f.TraitsDans(*oppose), ecart < 0 ? 2 : 0) << "hv - he " << ecart;
    } else {
      ADD_FAILURE() << "no check box";
    }
    if (ecart != 0) Note(ecart > 0 ? Vers : Oppose);

    // Bataille: m positive when P > 90°, n when D lies towards the latitude's pole; m + n.
    auto centiemes = [&f](double ligne) { return LitDecimales(f.Texte("XRV", ligne)); };
    const int64_t m = centiemes(20), n = centiemes(27), mn = centiemes(34);
    if (p != 90 * 600 && m != 0) {
      EXPECT_EQ(m > 0, p > 90 * 600) << "m " << f.Texte("XRV", 20);
    }
    const bool nord = r.latitude >= 0;
    if (r.declinaison != 0 && n != 0) {
      EXPECT_EQ(n > 0, (r.declinaison > 0) == nord) << "n " << f.Texte("XRV", 27);
    }
    EXPECT_EQ(mn, m + n) << f.Texte("XRV", 20) << " + " << f.Texte("XRV", 27) << " = "
                         << f.Texte("XRV", 34);

    // Ze on the one row its rule names, by the row's formula from Z.
    const int64_t z = LitDixiemesDeDegre(f.Texte("XRV", 38));
    constexpr double lignes[] = {65, 67, 69, 71};
    int rangee = -1;
    for (int q = 0; q < 4; ++q)
      if (!f.Vide("XRV", lignes[q])) {
        EXPECT_EQ(rangee, -1) << "Ze on two rows";
        rangee = q;
      }
    ASSERT_NE(rangee, -1) << "no Ze";
    const int64_t ze = LitDixiemesDeDegre(f.Texte("XRV", lignes[rangee]));
    const int64_t formules[] = {z, 3600 - z, 1800 + z, 1800 - z};
    EXPECT_EQ(ze, formules[rangee]) << "Z " << f.Texte("XRV", 38) << " row " << lignes[rangee]
                                    << " Ze " << f.Texte("XRV", lignes[rangee]);
    Note(static_cast<Branche>(Ze1 + rangee));
    // From the elevated pole (the latitude's) when m + n > 0, the depressed one below; towards
    // the east when AHag > 180°, the west below.
    if (mn != 0 && r.local != DemiTour) {
      const bool depuisNord = (mn > 0) == nord;
      const bool versEst = r.local > DemiTour;
      const int attendue = versEst ? (depuisNord ? 0 : 3) : (depuisNord ? 1 : 2);
      EXPECT_EQ(rangee, attendue) << "m + n " << f.Texte("XRV", 34) << " L " << f.Texte("XV", 6)
                                  << " AHag " << f.Texte("XRV", 6);
    }
  }

  // `visees` solved sights of `astre`, each sheet read on screen and on paper.
  void Balaye(AstreExercice astre, const PageFeuille& preliminaires, int membreIntercept,
              const LignesPreliminaires& lignes, int visees) {
    const PageFeuille intercept =
        PageFeuille::De(FeuilleInterceptAzimut(), membreIntercept, GeometrieInterceptAzimut,
                        LargeurInterceptAzimut, HauteurInterceptAzimut);
    const bool lune = astre == AstreExercice::Lune;
    int resolues = 0;
    for (int essai = 0; essai < 40 * visees && resolues < visees; ++essai) {
      if (!ResoutAuHasard(astre)) continue;
      ++resolues;
      SCOPED_TRACE(VueResolue());
      for (SupportPage support : {SupportPage::Ecran, SupportPage::Papier}) {
        SCOPED_TRACE(support == SupportPage::Ecran ? "screen" : "paper");
        try {
          const Reduction r = Preliminaires(Dessinee(d, preliminaires, support), lignes, lune);
          InterceptAzimut(Dessinee(d, intercept, support), r);
          feuillesLues += 2;
        } catch (const std::exception& e) {
          ADD_FAILURE() << e.what();
        }
      }
      if (HasFailure()) return;  // one sight's failures are enough to read
    }
    EXPECT_EQ(resolues, visees);
  }

  // Every branch in `attendues` met at least once.
  void AttendBranches(const std::vector<Branche>& attendues) {
    for (Branche b : attendues) EXPECT_GT(rencontres[b], 0) << "never met: " << NomsBranches[b];
    std::string compte;
    for (int b = 0; b < Branches; ++b)
      compte += std::string(NomsBranches[b]) + " " + std::to_string(rencontres[b]) + "; ";
    RecordProperty("branches", compte);
  }
};

// The branches every sight sheet meets.
const std::vector<Branche> Communes = {
    Ouest,  Est, TourAjoute, TourRetire, MemeNom, NomsContraires, DGrandQueL, AHagSous180,
    AHagAuDela180, Vers, Oppose, Ze1, Ze2, Ze3, Ze4};

// Sights per body: enough that each branch above is met with this seed (the count says it).
constexpr int Visees = 60;

// One body's preliminary sheet: its exercise's page, its blank sheet's, its cell map, where it
// prints its lines, its intercept-and-azimuth member and the branches of its own rules.
struct FeuillePreliminaire {
  const char* nom;
  AstreExercice astre;
  PageFeuille exercice;
  PageFeuille canevas;
  int (*cellule)(int);
  // "359° 60'" as the filled sheet writes it on screen and on paper, and as the blank sheet
  // does.
  const char* ecran;
  const char* papier;
  const char* vierge;
  const char* viergeImprimee;
  LignesPreliminaires lignes;
  int membreIntercept;
  std::vector<Branche> branches;
  // Where the statement writes otherwise than the blank form, by its own rule.
  std::vector<feuille_dessinee::Place> libres;
};

const std::vector<FeuillePreliminaire>& FeuillesPreliminaires() {
  static const std::vector<FeuillePreliminaire> feuilles = {
      {"Soleil", AstreExercice::Soleil,
       PageFeuille::De(FeuilleCalculsPreliminairesSoleil(), FeuilleSoleilRemplie,
                       GeometrieFeuilleSoleil, LargeurFeuilleSoleil, HauteurFeuilleSoleil),
       MembreCanevasSoleil().pages.at(0).feuille, CelluleSimple, "359° 60'", "359° 60'",
       "359° 60'", "359° 60'", LignesSoleil, InterceptAzimutSoleil,
       {CorrectionPlus, CorrectionMoins}, {}},
      {"Etoile", AstreExercice::Etoile,
       PageFeuille::De(FeuilleCalculsPreliminairesEtoile(), FeuilleEtoileRemplie,
                       GeometrieFeuilleEtoile, LargeurFeuilleEtoile, HauteurFeuilleEtoile),
       MembreCanevasEtoile().pages.at(0).feuille, CelluleEtoile, "359° 60'", "359°    60'",
       "359°     60'", "359°    60'", LignesEtoile, InterceptAzimutEtoile, {TroisCentSoixante},
       // The line "Si AHao > 360°" leaves the student to say whether 360° is taken off: the
       // statement's placeholder, where the blank form prints "360°".
       {{"XV", 30}}},
      {"Planete", AstreExercice::Planete,
       PageFeuille::De(FeuilleCalculsPreliminairesPlanete(), FeuillePlaneteRemplie,
                       GeometrieFeuillePlanete, LargeurFeuillePlanete, HauteurFeuillePlanete),
       MembreCanevasPlanete().pages.at(0).feuille, CelluleSimple, "359° 60'", "359° 60'",
       "359° 60'", "359° 60'", LignesPlanete, InterceptAzimutPlanete,
       {CorrectionPlus, CorrectionMoins}, {}},
      {"Lune", AstreExercice::Lune,
       PageFeuille::De(FeuilleCalculsPreliminairesLune(), FeuilleLuneRemplie,
                       GeometrieFeuilleLune, LargeurFeuilleLune, HauteurFeuilleLune),
       MembreCanevasLune().pages.at(0).feuille, CelluleSimple, "359° 60'", "359° 60'",
       "359° 60'", "359° 60'", LignesLune, InterceptAzimutLune,
       {CorrectionPlus, CorrectionMoins, BordInferieur, BordSuperieur},
       // The Moon's correction for v is always added: the statement's plain "+" for the ±.
       {{"XS", 21}}},
  };
  return feuilles;
}

const FeuillePreliminaire& FeuilleDe(AstreExercice astre) {
  for (const FeuillePreliminaire& f : FeuillesPreliminaires())
    if (f.astre == astre) return f;
  throw std::invalid_argument("no preliminary sheet for this body");
}

// Each body's sweep, one sheet of the table above.
class OperationsAstre : public OperationsFeuilles,
                        public testing::WithParamInterface<AstreExercice> {};

std::string NomAstre(const testing::TestParamInfo<AstreExercice>& i) {
  return FeuilleDe(i.param).nom;
}

}  // namespace

TEST_P(OperationsAstre, TelleQueDessinee) {
  const FeuillePreliminaire& f = FeuilleDe(GetParam());
  if (f.astre == AstreExercice::Etoile) PrepareEtoiles();
  Balaye(f.astre, f.exercice, f.membreIntercept, f.lignes, Visees);
  AttendBranches(Communes);
  AttendBranches(f.branches);
  // Each sheet read on screen and on paper; a correction for d, or for v, on each
  // preliminary sheet that has one.
  EXPECT_EQ(feuillesLues, 2 * 2 * Visees);
  EXPECT_EQ(correctionsD, f.lignes.declinaison >= 0 ? 2 * Visees : 0);
  EXPECT_EQ(correctionsV, f.lignes.v >= 0 ? 2 * Visees : 0);
  RecordProperty("feuilles", feuillesLues);
  RecordProperty("corrections_d", correctionsD);
  RecordProperty("corrections_v", correctionsV);
}

INSTANTIATE_TEST_SUITE_P(QuatreAstres, OperationsAstre,
                         testing::Values(AstreExercice::Soleil, AstreExercice::Planete,
                                         AstreExercice::Lune, AstreExercice::Etoile),
                         NomAstre);

// Each statement read against its blank form, the preliminary sheet and the intercept-and-azimut
// sheet, on screen and on paper: every number and sign the blank form prints for the student
// ("359° 60'", the ±) stands in the statement's same place. Statements of random sights, after
// their statement-mode computation.
TEST_F(OperationsFeuilles, EnoncesCommeLesFormulaires) {
  PrepareEtoiles();
  const MembreCanevas canevasIntercept = MembreAzimutIntercept();
  int lues = 0;
  for (const FeuillePreliminaire& f : FeuillesPreliminaires()) {
    const PageFeuille intercept =
        PageFeuille::De(FeuilleInterceptAzimut(), f.membreIntercept, GeometrieInterceptAzimut,
                        LargeurInterceptAzimut, HauteurInterceptAzimut);
    // The blank forms, drawn first: their filler empties the cells.
    std::vector<std::pair<FeuilleDessinee, FeuilleDessinee>> vierges;
    const MembreCanevas canevas = f.astre == AstreExercice::Soleil    ? MembreCanevasSoleil()
                                  : f.astre == AstreExercice::Etoile  ? MembreCanevasEtoile()
                                  : f.astre == AstreExercice::Planete ? MembreCanevasPlanete()
                                                                      : MembreCanevasLune();
    for (SupportPage support : {SupportPage::Ecran, SupportPage::Papier}) {
      canevas.remplit(d);
      FeuilleDessinee preliminaires = Dessinee(d, f.canevas, support);
      canevasIntercept.remplit(d);
      vierges.emplace_back(std::move(preliminaires),
                           Dessinee(d, canevasIntercept.pages.at(0).feuille, support));
    }
    int enonces = 0;
    for (int essai = 0; essai < 400 && enonces < 6; ++essai) {
      ResoutAuHasard(f.astre, [&] {
        ++enonces;
        for (int s = 0; s < 2; ++s) {
          const SupportPage support = s == 0 ? SupportPage::Ecran : SupportPage::Papier;
          SCOPED_TRACE(testing::Message() << f.nom << " " << Visee()
                                          << (s == 0 ? " screen" : " paper"));
          EXPECT_EQ(feuille_dessinee::FixesAbsentsDeLEnonce(
                        vierges[s].first, Dessinee(d, f.exercice, support), f.libres),
                    std::vector<std::string>{})
              << "preliminary sheet";
          EXPECT_EQ(feuille_dessinee::FixesAbsentsDeLEnonce(vierges[s].second,
                                                            Dessinee(d, intercept, support)),
                    std::vector<std::string>{})
              << "intercept and azimuth";
          lues += 2;
        }
      });
    }
    EXPECT_EQ(enonces, 6) << f.nom;
  }
  RecordProperty("enonces_lus", lues);
}

// The polar block of the four solved sheets, on screen and on paper: an hour angle up to 180°
// is P itself, and the rows of 360° and of the hour angle stay empty in their boxes (the
// subtraction 359° 60' - 45° 26,3' would not give 45° 26,3'); above 180° the sheet subtracts.
// The blank sheets and the statement keep the subtraction as the form to fill.
TEST_F(OperationsFeuilles, AngleAuPoleDesQuatreFeuilles) {
  struct Cas {
    double ahag;  // degrees, as the solution leaves AngleHoraireLocalExercice
    const char* texteAhag;
    const char* texteP;
    bool soustraction;
  };
  const Cas cas[] = {
      {45 + 26.3 / 60, " 45° 26,3'", " 45° 26,3'", false},   // the example of a false sheet
      {0, "  0° 00,0'", "  0° 00,0'", false},                  // on the meridian
      {180, "180° 00,0'", "180° 00,0'", false},                // 180°: P = AHag
      {180 + 0.04 / 60, "180° 00,0'", "180° 00,0'", false},    // above 180°, printed 180°
      {180 + 0.1 / 60, "180° 00,1'", "179° 59,9'", true},      // a tenth above
      {314 + 33.7 / 60, "314° 33,7'", " 45° 26,3'", true},
      {360, "360° 00,0'", "  0° 00,0'", true},                 // a whole turn stays 360°
  };
  for (const FeuillePreliminaire& f : FeuillesPreliminaires()) {
    for (const Cas& c : cas) {
      for (SupportPage support : {SupportPage::Ecran, SupportPage::Papier}) {
        SCOPED_TRACE(testing::Message() << f.nom << " AHag " << c.texteAhag
                                        << (support == SupportPage::Ecran ? " screen" : " paper"));
        d.ModeSolution = VRAI;
        d.AngleHoraireLocalExercice = c.ahag;
        // The blank star sheet reads the plain cells on screen, the slots on paper.
        for (int n : {106, f.cellule(106)}) d.CellulesTexte[n] = c.texteAhag;
        for (int n : {108, f.cellule(108)}) d.CellulesTexte[n] = c.texteP;
        const FeuilleDessinee s = Dessinee(d, f.exercice, support);
        for (double ligne : {51.0, 54.0, 57.0})
          EXPECT_NE(s.BoiteDe("XRV", ligne), nullptr) << "no box on line " << ligne;
        // The labels and the two rules stay.
        EXPECT_EQ(s.Texte("XR", 51), "360°\u00A0:");
        EXPECT_EQ(s.Texte("XL", 54).rfind("– Si AH", 0), 0u) << s.Texte("XL", 54);
        EXPECT_EQ(s.Texte("XL", 57).rfind("– Si AH", 0), 0u) << s.Texte("XL", 57);
        EXPECT_EQ(s.Texte("XRS", 54), "-");
        EXPECT_EQ(s.Texte("XRV", 57), c.texteP);
        if (c.soustraction) {
          EXPECT_EQ(s.Texte("XRV", 51), support == SupportPage::Ecran ? f.ecran : f.papier);
          EXPECT_EQ(s.Texte("XRV", 54), c.texteAhag);
          EXPECT_EQ(s.Dixiemes("XRV", 51) - s.Dixiemes("XRV", 54), s.Dixiemes("XRV", 57));
        } else {
          EXPECT_TRUE(s.Vide("XRV", 51)) << s.Texte("XRV", 51);
          EXPECT_TRUE(s.Vide("XRV", 54)) << s.Texte("XRV", 54);
          EXPECT_EQ(s.Dixiemes("XRV", 57), lecture_feuille::Dixiemes(c.texteAhag));
        }

        // The statement on the same sheet keeps the form, whatever the hour angle left.
        d.ModeSolution = FAUX;
        const FeuilleDessinee enonce = Dessinee(d, f.exercice, support);
        EXPECT_EQ(enonce.Texte("XRV", 51), support == SupportPage::Ecran ? f.ecran : f.papier);
        EXPECT_EQ(enonce.Texte("XRV", 54), c.texteAhag);

        // The blank sheet too, with a solution's mode left by an exercise.
        d.ModeSolution = VRAI;
        const FeuilleDessinee vierge = Dessinee(d, f.canevas, support);
        EXPECT_EQ(vierge.Texte("XRV", 51),
                  support == SupportPage::Ecran ? f.vierge : f.viergeImprimee);
        EXPECT_FALSE(vierge.Vide("XRV", 54));
      }
    }
  }
}
