// The solved great-circle sheets read as drawn, on screen and on paper, the way a student checks
// the worked solution line by line: every sign printed between two values, every sum, every
// difference, every subtraction from 360° and every rule's choice gives the result printed
// beside it, and nothing is taken off a row left empty. Random routes cover both poles of
// departure, either latitude the larger, contrary poles, the equator, east and west, the turns
// added to or taken off G2 - G1, Table 1's special case, the signs of m, n and m + n and the four
// course rules; each of these branches must be met.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "orthodromie/fenetres/canevas_orthodromie.h"
#include "orthodromie/feuilles_route.h"
#include "orthodromie/route.h"
#include "commun/fenetres/interface.h"
#include "tests/commun/bloc.h"
#include "tests/commun/feuille_dessinee.h"
#include "tests/commun/lecture_feuille.h"
#include "tests/orthodromie/routes_au_hasard.h"

using feuille_dessinee::FeuilleDessinee;
using lecture_feuille::LitAngle;
using lecture_feuille::LitDecimales;
using lecture_feuille::LitEntier;

namespace {

constexpr int64_t Tour = 360 * 600;       // tenths of a minute
constexpr int64_t DemiTour = 180 * 600;
constexpr int64_t QuartDeTour = 90 * 600;

// A sign as a student reads it: '+', '-', or '±' for the underlined "+"; 0 when none is drawn.
enum class SigneLu { Aucun, Plus, Moins, PlusOuMoins };

SigneLu LitSigne(const FeuilleDessinee& f, const char* colonne, double ligne, double decale = 0) {
  SigneLu s = SigneLu::Aucun;
  const double x = f.X(colonne, decale), y = f.Y(ligne);
  for (const plateforme::Trace& t : f.traces) {
    if (t.genre != plateforme::Trace::Genre::Texte || std::fabs(t.x1 - x) > f.tolerance ||
        std::fabs(t.y1 - y) > f.tolerance)
      continue;
    const std::string texte = t.texte.trimmed().toStdString();
    if (texte == "+") {
      EXPECT_EQ(s, SigneLu::Aucun) << "two signs at " << colonne << " line " << ligne;
      s = t.police.souligne ? SigneLu::PlusOuMoins : SigneLu::Plus;
    } else if (texte == "-") {
      EXPECT_EQ(s, SigneLu::Aucun) << "two signs at " << colonne << " line " << ligne;
      s = SigneLu::Moins;
    }
  }
  return s;
}

// An explicit sign, +1 or -1, where the solution must print one.
int Signe(const FeuilleDessinee& f, const char* colonne, double ligne) {
  const SigneLu s = LitSigne(f, colonne, ligne);
  EXPECT_TRUE(s == SigneLu::Plus || s == SigneLu::Moins) << "no plain sign at " << colonne
                                                         << " line " << ligne;
  return s == SigneLu::Moins ? -1 : 1;
}

// "36°   × 60 :": the whole degrees before the degree sign.
int64_t DegresAvantLeSigne(const std::string& texte) {
  const size_t degre = texte.find("°");
  if (degre == std::string::npos) throw std::runtime_error("no degrees: [" + texte + "]");
  return LitEntier(texte.substr(0, degre));
}

class OperationsRoute : public BlocNeuf {
 protected:
  std::mt19937 hasard{88};
  std::map<std::string, int> branches;  // each branch met, on screen and on paper

  void Compte(const std::string& branche) { ++branches[branche]; }

  // A page as the exercise window shows or prints it.
  FeuilleDessinee Page(int page, SupportPage support) {
    const PageFeuille p =
        page == 1 ? PageFeuille::De(FeuilleCalculsPreliminaires(), RouteExercice,
                                    GeometrieCalculsPreliminaires, LargeurRoute,
                                    HauteurCalculsPreliminaires)
                  : PageFeuille::De(FeuilleDistanceEtCap(), RouteExercice,
                                    GeometrieDistanceEtCapExercice, LargeurRoute,
                                    HauteurDistanceEtCap);
    return feuille_dessinee::Dessinee(d, p, support);
  }

  // L1 and L2 with the sign between them: on page 1 rows 12, 16 and 20 (the sign drawn twice),
  // on page 2 the data rows 3 and 9 and the right half's row 3. Returns the sign read.
  SigneLu LatitudesPlusOuMoins(int64_t l1, char lettre1, int64_t l2, char lettre2,
                               SigneLu signe, int64_t resultat) {
    const bool contraires = lettre1 != lettre2;
    const int64_t a = std::llabs(l1), b = std::llabs(l2);
    switch (signe) {
      case SigneLu::Plus:
        // The rule chosen: add for contrary poles.
        EXPECT_TRUE(contraires) << "\"+\" between two latitudes of one pole";
        EXPECT_EQ(a + b, resultat) << "L1 + L2";
        Compte("L1 + L2, contrary poles");
        break;
      case SigneLu::Moins:
        EXPECT_FALSE(contraires) << "\"-\" between latitudes of contrary poles";
        EXPECT_EQ(a - b, resultat) << "L1 - L2";
        Compte("L1 - L2, one pole, L1 the larger");
        break;
      case SigneLu::PlusOuMoins:
        // The ± read by the rule printed beneath it.
        EXPECT_EQ(contraires ? a + b : std::llabs(a - b), resultat) << "L1 ± L2 by the rule";
        Compte(contraires ? "L1 ± L2, contrary poles" : "L1 ± L2, one pole, L2 the larger");
        break;
      case SigneLu::Aucun:
        ADD_FAILURE() << "no sign between L1 and L2";
    }
    return signe;
  }

  void VerifiePage1(const FeuilleDessinee& f, int64_t& ahl, int64_t& p, SigneLu& signeL) {
    // The statement's positions.
    const lecture_feuille::AngleLu g1Enonce = LitAngle(f.Texte("XV", 4));
    const lecture_feuille::AngleLu g2Enonce = LitAngle(f.Texte("XRV", 4));

    // G2 - G1: G2 "+" if West, "-" if East; G1 "-" if West, "+" if East; their sum.
    const int s12 = Signe(f, "XS", 12), s16 = Signe(f, "XS", 16), s20 = Signe(f, "XS", 20);
    EXPECT_EQ(s12, g2Enonce.lettre == 'W' ? 1 : -1) << "the sign of G2 by its rule";
    EXPECT_EQ(s16, g1Enonce.lettre == 'W' ? -1 : 1) << "the sign of G1 by its rule";
    EXPECT_EQ(f.Dixiemes("XV", 12), g2Enonce.dixiemes) << "G2 as stated";
    EXPECT_EQ(f.Dixiemes("XV", 16), g1Enonce.dixiemes) << "G1 as stated";
    const int64_t g2 = s12 * f.Dixiemes("XV", 12), g1 = s16 * f.Dixiemes("XV", 16);
    const int64_t difference = s20 * f.Dixiemes("XV", 20);
    EXPECT_EQ(g2 + g1, difference) << "G2 + (- G1) = G2 - G1";

    // Row 24: the turns that bring it within 0° to 360°, under the rule that calls for them.
    const int s24 = Signe(f, "XS", 24);
    const int64_t tours = s24 * f.Dixiemes("XV", 24);
    ahl = f.Dixiemes("XV", 28);
    EXPECT_EQ(difference + tours, ahl) << "G2 - G1 + the turns";
    EXPECT_GE(ahl, 0);
    EXPECT_LT(ahl, Tour);
    if (s24 > 0) {
      EXPECT_EQ(f.Texte("XL", 24), "Si  G2 - G1 < 0°\u00A0:");
      EXPECT_EQ(tours != 0, difference < 0) << "360° added only to a negative difference";
      Compte(tours == 0 ? "no turn" : tours == Tour ? "360° added" : "720° added");
    } else {
      EXPECT_EQ(f.Texte("XL", 24), "Si  G2 - G1 > 360°\u00A0:");
      EXPECT_GE(difference, Tour) << "360° taken off a difference under 360°";
      Compte("360° taken off");
    }

    // L1 ± L2: the same sign at rows 16 and 20, the latitudes as stated.
    const lecture_feuille::AngleLu l1 = LitAngle(f.Texte("XRV", 12));
    const lecture_feuille::AngleLu l2 = LitAngle(f.Texte("XRV", 16));
    EXPECT_EQ(lecture_feuille::Dixiemes(f.Texte("XRV", 12)), f.Dixiemes("XV", 0)) << "L1 as stated";
    EXPECT_EQ(lecture_feuille::Dixiemes(f.Texte("XRV", 16)), f.Dixiemes("XRV", 0)) << "L2 as stated";
    Compte(l1.lettre == 'N' ? "departure north" : "departure south");
    if (l1.dixiemes == 0 || l2.dixiemes == 0) Compte("a latitude on the equator");
    signeL = LitSigne(f, "XRS", 16);
    EXPECT_EQ(LitSigne(f, "XR", 20, 300), signeL) << "the sign of row 20 is row 16's";
    LatitudesPlusOuMoins(l1.dixiemes, l1.lettre, l2.dixiemes, l2.lettre, signeL,
                         f.Dixiemes("XRV", 20));

    // P: 359° 60' - (G2 - G1) only above 180°; below, rows 32 and 36 stay empty and P is G2 - G1.
    p = f.Dixiemes("XRV", 40);
    EXPECT_EQ(LitSigne(f, "XRS", 36), SigneLu::Moins);
    if (ahl > DemiTour) {
      EXPECT_EQ(f.Texte("XRV", 32), "359° 60'");
      EXPECT_EQ(f.Dixiemes("XRV", 36), ahl) << "the G2 - G1 taken off is row 28's";
      EXPECT_EQ(Tour - f.Dixiemes("XRV", 36), p) << "359° 60' - (G2 - G1) = P";
      Compte("to the east: P = 360° - (G2 - G1)");
    } else {
      EXPECT_TRUE(f.Vide("XRV", 32)) << "nothing taken off an empty row";
      EXPECT_TRUE(f.Vide("XRV", 36)) << "nothing taken off an empty row";
      EXPECT_EQ(ahl, p) << "P = G2 - G1";
      Compte("to the west: P = G2 - G1");
    }
    EXPECT_GE(p, 0);
    EXPECT_LE(p, DemiTour);
  }

  void VerifiePage2(const FeuilleDessinee& f, int64_t ahl, int64_t p, SigneLu signeL) {
    // The data: L1, G1, L2 as stated; L1 ± L2, G2 - G1 and P as page 1 found them.
    const lecture_feuille::AngleLu l1 = LitAngle(f.Texte("XV", 3));
    const lecture_feuille::AngleLu l2 = LitAngle(f.Texte("XV", 9));
    EXPECT_EQ(LitSigne(f, "XR", 3, 300), signeL) << "page 2 signs L1 ± L2 as page 1";
    LatitudesPlusOuMoins(l1.dixiemes, l1.lettre, l2.dixiemes, l2.lettre, LitSigne(f, "XR", 3, 300),
                         f.Dixiemes("XRV", 3));
    EXPECT_EQ(f.Dixiemes("XRV", 6), ahl);
    EXPECT_EQ(f.Dixiemes("XRV", 9), p);

    // Dieumegard: S1 = (- ) Table 1 + Table 2 (L1) + Table 2 (L2); S2 = Table 3 + Table A (the
    // ± of "Avec L1 ± L2" is the data's).
    const SigneLu signeTable1 = LitSigne(f, "XS", 20);
    EXPECT_NE(signeTable1, SigneLu::Plus);
    EXPECT_NE(signeTable1, SigneLu::PlusOuMoins);
    const int64_t t1 = (signeTable1 == SigneLu::Moins ? -1 : 1) * LitDecimales(f.Texte("XV", 20));
    Compte(signeTable1 == SigneLu::Moins ? "Table 1 special case" : "Table 1 plain");
    EXPECT_EQ(LitSigne(f, "XS", 27), SigneLu::Plus);
    EXPECT_EQ(LitSigne(f, "XS", 29), SigneLu::Plus);
    EXPECT_EQ(t1 + LitDecimales(f.Texte("XV", 27)) + LitDecimales(f.Texte("XV", 29)),
              LitDecimales(f.Texte("XV", 35)))
        << "S1";
    EXPECT_EQ(LitSigne(f, "XL", 46, 750), signeL) << "Table A's L1 ± L2 signed as the data";
    EXPECT_EQ(LitSigne(f, "XS", 46), SigneLu::Plus);
    EXPECT_EQ(LitDecimales(f.Texte("XV", 39)) + LitDecimales(f.Texte("XV", 46)),
              LitDecimales(f.Texte("XV", 52)))
        << "S2";

    // The distance: 89° 60' - he, he the value read in Table A.
    EXPECT_EQ(f.Texte("XV", 64), f.Texte("XV", 56)) << "the he taken off is the one read";
    EXPECT_EQ(f.Texte("XV", 62), "89° 60'");
    EXPECT_EQ(LitSigne(f, "XS", 64), SigneLu::Moins);
    const int64_t distance = f.Dixiemes("XV", 66);
    EXPECT_EQ(f.Dixiemes("XV", 62) - f.Dixiemes("XV", 64), distance) << "90° - he";

    // In miles: the degrees times 60, plus the minutes.
    const int64_t degres = DegresAvantLeSigne(f.Texte("XL", 70));
    const int64_t minutes = LitEntier(f.Texte("XL", 72));
    EXPECT_EQ(600 * degres + 10 * minutes, distance) << "the degrees and minutes of the distance";
    EXPECT_EQ(LitEntier(f.Texte("XV", 70)), 60 * degres) << "× 60";
    EXPECT_EQ(LitEntier(f.Texte("XV", 72)), minutes) << "a minute a mile";
    EXPECT_EQ(LitSigne(f, "XS", 72), SigneLu::Plus);
    EXPECT_EQ(LitEntier(f.Texte("XV", 70)) + LitEntier(f.Texte("XV", 72)),
              LitEntier(f.Texte("XV", 74)))
        << "the distance in miles";

    // Bataille: m by P, n by the poles, m + n, then the course by its rule.
    const int64_t m = LitDecimales(f.Texte("XRV", 20)), n = LitDecimales(f.Texte("XRV", 27));
    const int64_t mn = LitDecimales(f.Texte("XRV", 34));
    if (p > QuartDeTour) {
      EXPECT_GE(m, 0) << "P > 90°: m positive";
    } else if (p < QuartDeTour) {
      EXPECT_LE(m, 0) << "P < 90°: m negative";
    }
    if (m != 0) Compte(m > 0 ? "m positive" : "m negative");
    if (l1.lettre == l2.lettre) {
      EXPECT_GE(n, 0) << "one pole: n positive";
    } else {
      EXPECT_LE(n, 0) << "contrary poles: n negative";
    }
    if (n != 0) Compte(n > 0 ? "n positive" : "n negative");
    EXPECT_EQ(m + n, mn) << "m + n";
    if (mn != 0) Compte(mn > 0 ? "m + n positive" : "m + n negative");

    const int64_t z = lecture_feuille::LitDixiemesDeDegre(f.Texte("XRV", 38));
    const double lignes[] = {65, 67, 69, 71};
    int regle = 0;
    for (int r = 1; r <= 4; ++r)
      if (!f.Vide("XRV", lignes[r - 1])) {
        EXPECT_EQ(regle, 0) << "a course on two rules' rows";
        regle = r;
      }
    ASSERT_NE(regle, 0) << "no course on a rule's row";
    const int64_t route = lecture_feuille::LitDixiemesDeDegre(f.Texte("XRV", lignes[regle - 1]));
    const int64_t attendue[] = {z, 3600 - z, 1800 + z, 1800 - z};
    EXPECT_EQ(route, attendue[regle - 1]) << "the course by the rule of its row";
    // The rule's choice: counted from the elevated pole (the departure's) when m + n > 0, from
    // the other when m + n < 0; towards the east when G2 - G1 > 180°.
    const bool elevePoleNord = l1.lettre == 'N';
    const bool depuisNord = regle == 1 || regle == 2;
    if (mn != 0) {
      EXPECT_EQ(depuisNord, (mn > 0) == elevePoleNord) << "the pole the course counts from";
    }
    const bool versLEst = regle == 1 || regle == 4;
    if (ahl != DemiTour) {
      EXPECT_EQ(versLEst, ahl > DemiTour) << "east or west";
    }
    static const char* const noms[] = {"Route = Z", "Route = 360° - Z", "Route = 180° + Z",
                                       "Route = 180° - Z"};
    Compte(noms[regle - 1]);
  }
};

}  // namespace

TEST_F(OperationsRoute, ChaqueOperationImprimeeEstVraie) {
  InitialiseCouleurs(d);
  constexpr int Routes = 250;
  int faites = 0;
  for (int essai = 0; essai < 40 * Routes && faites < Routes; ++essai) {
    if (!RouteAuHasard(d, hasard, essai, 10)) continue;
    ++faites;
    const auto& c = d.CellulesTexte;
    SCOPED_TRACE(c[3] + c[4] + " to " + c[5] + c[6]);
    for (SupportPage support : {SupportPage::Ecran, SupportPage::Papier}) {
      SCOPED_TRACE(support == SupportPage::Ecran ? "on screen" : "on paper");
      try {
        int64_t ahl = 0, p = 0;
        SigneLu signeL = SigneLu::Aucun;
        VerifiePage1(Page(1, support), ahl, p, signeL);
        VerifiePage2(Page(2, support), ahl, p, signeL);
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
    }
  }
  ASSERT_EQ(faites, Routes);
  for (const char* branche :
       {"departure north", "departure south", "a latitude on the equator",
        "L1 + L2, contrary poles", "L1 - L2, one pole, L1 the larger",
        "L1 ± L2, one pole, L2 the larger", "no turn", "360° added", "720° added",
        "360° taken off", "to the east: P = 360° - (G2 - G1)", "to the west: P = G2 - G1",
        "Table 1 special case", "Table 1 plain", "m positive", "m negative", "n positive",
        "n negative", "m + n positive", "m + n negative", "Route = Z", "Route = 360° - Z",
        "Route = 180° + Z", "Route = 180° - Z"})
    EXPECT_GT(branches[branche], 0) << "never met: " << branche;
}

// Each statement read against the blank form, both pages, on screen and on paper: every number
// and sign the blank form prints for the student ("359° 60'" on rows 24 and 32, "89° 60'", the
// ±) stands in the statement's same box, for G2 - G1 either side of 180°.
TEST_F(OperationsRoute, EnoncesCommeLeCanevas) {
  InitialiseCouleurs(d);
  const MembreCanevas canevas = MembreCanevasOrthodromie();
  // The blank pages, [page][support], drawn first: their filler empties the cells.
  FeuilleDessinee vierges[2][2];
  for (int page = 0; page < 2; ++page)
    for (int s = 0; s < 2; ++s) {
      canevas.remplit(d);
      vierges[page][s] = feuille_dessinee::Dessinee(
          d, canevas.pages.at(page).feuille, s == 0 ? SupportPage::Ecran : SupportPage::Papier);
    }
  constexpr int Routes = 40;
  int faites = 0, lues = 0;
  std::map<bool, int> cotes;  // G2 - G1 above 180° or not
  for (int essai = 0; essai < 40 * Routes && faites < Routes; ++essai) {
    if (!EnonceAuHasard(d, hasard, essai)) continue;
    ++faites;
    // G2 - G1 to the whole minute, within one turn, as the solution's row 28 will read.
    const int64_t difference =
        std::llround(60.0 * (static_cast<double>(d.LongitudeArrivee) - d.LongitudeEstimee));
    const bool versLEst = ((difference % 21600) + 21600) % 21600 > 10800;
    ++cotes[versLEst];
    const auto& c = d.CellulesTexte;
    SCOPED_TRACE(c[3] + c[4] + " to " + c[5] + c[6]);
    for (int page = 0; page < 2; ++page)
      for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(testing::Message() << "page " << page + 1 << (s == 0 ? " on screen" : " on paper"));
        const FeuilleDessinee enonce = Page(page + 1, s == 0 ? SupportPage::Ecran : SupportPage::Papier);
        EXPECT_EQ(feuille_dessinee::FixesAbsentsDeLEnonce(vierges[page][s], enonce),
                  std::vector<std::string>{});
        if (page == 0) {
          EXPECT_EQ(enonce.Texte("XRV", 32), "359° 60'") << "the 360° to subtract from";
        }
        ++lues;
      }
  }
  ASSERT_EQ(faites, Routes);
  EXPECT_GT(cotes[true], 0) << "no statement with G2 - G1 above 180°";
  EXPECT_GT(cotes[false], 0) << "no statement with G2 - G1 below 180°";
  RecordProperty("pages_lues", lues);
}
