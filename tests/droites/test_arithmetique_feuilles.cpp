// The lines of the solved Sun, star, planet and Moon sheets add up: each total the sheet prints
// is the sum of the terms printed above it, and each correction for the minutes and seconds the
// printed d or v times the printed time, read back from the cells as a student reads them.
// Sights are made by the program itself (the random instrumental altitude of an observer at the
// estimated position), for random dates, positions, heights of eye, collimations and limbs, so
// that the checks hold whatever the positions of the bodies are (tests/droites/visees_resolues.h).
// The same sheets read as drawn: test_operations_feuilles.cpp.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "droites/cellules_visee.h"
#include "tests/commun/lecture_feuille.h"
#include "tests/droites/visees_resolues.h"

using namespace lecture_feuille;

namespace {

constexpr int64_t Tour = 216000;  // tenths of a minute in 360°

using Cellules = std::function<const std::string&(int)>;

// The local hour angle: the hour angle at Greenwich less the longitude printed in the data
// (west +, east -), within one turn (the sheets add or take off the turn without a line).
void VerifieLignesG(const Cellules& c, int greenwich, int local) {
  const int64_t g = Dixiemes(c(4));
  const int64_t ahao = Dixiemes(c(greenwich)), ahag = Dixiemes(c(local));
  EXPECT_GE(ahag, 0) << c(local);
  EXPECT_LE(ahag, Tour) << c(local);
  EXPECT_EQ(((ahao - g - ahag) % Tour + Tour) % Tour, 0)
      << c(greenwich) << " - G " << c(4) << " gives " << c(local);
}

// A correction for the minutes and seconds of the sight (cell 17): the hourly change printed in
// cell `taux` times that time, to the tenth.
void VerifieCorrectionDuTaux(const Cellules& c, int taux, int correction) {
  EXPECT_TRUE(ProduitAuDixieme(Dixiemes(c(correction)), Dixiemes(c(taux)), LitSecondes(c(17))))
      << c(taux) << " for " << c(17) << ": " << c(correction);
}

// The declination at the sight: |D| at the whole hour, plus its correction when "+" (|D| grows),
// minus it when "-"; a result below 0 changes the name. The correction is d times the time.
void VerifieDeclinaison(const Cellules& c) {
  const AngleLu heure = LitAngle(c(15)), correction = LitAngle(c(18)), visee = LitAngle(c(19));
  const AngleLu d = LitAngle(c(16));
  VerifieCorrectionDuTaux(c, 16, 18);
  // (A correction that prints as zero reads "+0,0'", never a lone "-0,0'".)
  if (correction.dixiemes != 0) {
    EXPECT_EQ(d.moins, correction.moins)
        << "d " << c(16) << " and its correction " << c(18) << " take one sign";
  } else {
    EXPECT_FALSE(correction.moins) << c(18);
  }
  const int64_t somme = heure.dixiemes + correction.dixiemes;
  if (somme >= 0) {
    EXPECT_EQ(visee.dixiemes, somme) << c(15) << " + " << c(18) << " = " << c(19);
    if (heure.dixiemes != 0 && somme != 0) {
      EXPECT_EQ(visee.lettre, heure.lettre) << c(15) << c(19);
    }
  } else {
    EXPECT_EQ(visee.dixiemes, -somme) << c(15) << " + " << c(18) << " = " << c(19);
    EXPECT_NE(visee.lettre, heure.lettre) << "the name changes: " << c(15) << " " << c(19);
  }
}

// The reduction: L ± D from the printed L and D, P from AHag, S1, S2, the intercept hv - he
// and m + n.
void VerifieReduction(const Définitions& d, const Cellules& c) {
  const int64_t l = Dixiemes(c(3)), dd = Dixiemes(c(19));
  const bool contraires = (l > 0 && dd < 0) || (l < 0 && dd > 0);
  const int64_t al = l < 0 ? -l : l, ad = dd < 0 ? -dd : dd;
  const int64_t ld = contraires ? al + ad : (al > ad ? al - ad : ad - al);
  EXPECT_EQ(Dixiemes(c(107)), ld) << c(3) << (contraires ? " + " : " - ") << c(19) << " = " << c(107);

  const int64_t ahag = Dixiemes(c(106)), p = Dixiemes(c(108));
  EXPECT_EQ(p, ahag <= Tour / 2 ? ahag : Tour - ahag) << c(106) << " gives P " << c(108);

  // In the special case the sheet prints Table 1's absolute value after a "- ".
  const int64_t t1 = (d.CasParticulierDieumegard == VRAI ? -1 : 1) * LitDecimales(c(200));
  EXPECT_EQ(LitDecimales(c(203)), t1 + LitDecimales(c(201)) + LitDecimales(c(202)))
      << c(200) << " + " << c(201) << " + " << c(202) << " = " << c(203);
  EXPECT_EQ(LitDecimales(c(206)), LitDecimales(c(204)) + LitDecimales(c(205)))
      << c(204) << " + " << c(205) << " = " << c(206);

  const int64_t intercept = Dixiemes(c(24)) - Dixiemes(c(207));
  EXPECT_EQ(Dixiemes(c(208)), intercept < 0 ? -intercept : intercept)
      << c(24) << " - " << c(207) << " = " << c(208);
  EXPECT_EQ(d.SigneIntercept, intercept > 0 ? 1 : (intercept < 0 ? -1 : 0));
  EXPECT_EQ(LitDecimales(c(302)), LitDecimales(c(300)) + LitDecimales(c(301)))
      << c(300) << " + " << c(301) << " = " << c(302);
}

// The observed altitude: hi + collimation.
void VerifieHauteurObservee(const Cellules& c) {
  EXPECT_EQ(Dixiemes(c(21)), Dixiemes(c(7)) + Dixiemes(c(20)))
      << c(7) << " + " << c(20) << " = " << c(21);
}

class Feuilles : public VuesResolues {
 protected:
  Cellules Simples() const {
    return [this](int n) -> const std::string& { return Cellule(n); };
  }
  Cellules DeLEtoile() const {
    return [this](int n) -> const std::string& { return Cellule(CelluleEtoile(n)); };
  }
};

constexpr int Visees = 300;

}  // namespace

TEST_F(Feuilles, SoleilLesLignesSAdditionnent) {
  const Cellules c = Simples();
  int resolues = 0;
  for (int essai = 0; essai < 20 * Visees && resolues < Visees; ++essai) {
    if (!ResoutAuHasard(AstreExercice::Soleil)) continue;
    ++resolues;
    SCOPED_TRACE(VueResolue());
    EXPECT_EQ(Dixiemes(c(105)), Dixiemes(c(103)) + Dixiemes(c(104)))
        << c(103) << " + " << c(104) << " = " << c(105);
    VerifieLignesG(c, 105, 106);
    VerifieDeclinaison(c);
    VerifieHauteurObservee(c);
    EXPECT_EQ(Dixiemes(c(24)), Dixiemes(c(21)) + Dixiemes(c(22)) + Dixiemes(c(23)))
        << c(21) << " + " << c(22) << " + " << c(23) << " = " << c(24);
    VerifieReduction(d, c);
  }
  EXPECT_EQ(resolues, Visees);
}

TEST_F(Feuilles, LuneLesLignesSAdditionnent) {
  const Cellules c = Simples();
  int resolues = 0;
  for (int essai = 0; essai < 20 * Visees && resolues < Visees; ++essai) {
    if (!ResoutAuHasard(AstreExercice::Lune)) continue;
    ++resolues;
    SCOPED_TRACE(VueResolue());
    // The correction for v is always added; it is the printed v times the time.
    VerifieCorrectionDuTaux(c, 500, 502);
    EXPECT_EQ(Dixiemes(c(105)), Dixiemes(c(103)) + Dixiemes(c(104)) + Dixiemes(c(502)))
        << c(103) << " + " << c(104) << " + " << c(502) << " = " << c(105);
    VerifieLignesG(c, 105, 106);
    VerifieDeclinaison(c);
    VerifieHauteurObservee(c);
    // Dip taken off, second correction added, the diameter taken off for the upper limb.
    const int64_t diametre = d.BordObserve == 1 ? Dixiemes(c(25)) : 0;
    EXPECT_EQ(Dixiemes(c(24)), Dixiemes(c(21)) - Dixiemes(c(22)) + Dixiemes(c(23)) - diametre)
        << c(21) << " - " << c(22) << " + " << c(23) << " - " << diametre << " = " << c(24);
    VerifieReduction(d, c);
  }
  EXPECT_EQ(resolues, Visees);
}

TEST_F(Feuilles, PlaneteLesLignesSAdditionnent) {
  const Cellules c = Simples();
  int resolues = 0;
  for (int essai = 0; essai < 40 * Visees && resolues < Visees; ++essai) {
    if (!ResoutAuHasard(AstreExercice::Planete)) continue;
    ++resolues;
    SCOPED_TRACE(VueResolue());
    VerifieCorrectionDuTaux(c, 500, 502);
    const int64_t v = (c(501) == "-" ? -1 : 1) * Dixiemes(c(502));
    EXPECT_EQ(Dixiemes(c(105)), Dixiemes(c(103)) + Dixiemes(c(104)) + v)
        << c(103) << " + " << c(104) << " " << c(501) << c(502) << " = " << c(105);
    VerifieLignesG(c, 105, 106);
    VerifieDeclinaison(c);
    VerifieHauteurObservee(c);
    // One sign for the first correction: the sheet's "-" before the line, the value alone.
    EXPECT_FALSE(LitAngle(c(22)).signe) << c(22);
    EXPECT_EQ(Dixiemes(c(24)), Dixiemes(c(21)) - Dixiemes(c(22)) + Dixiemes(c(23)))
        << c(21) << " - " << c(22) << " + " << c(23) << " = " << c(24);
    VerifieReduction(d, c);
  }
  EXPECT_EQ(resolues, Visees);
}

TEST_F(Feuilles, EtoileLesLignesSAdditionnent) {
  PrepareEtoiles();
  const Cellules c = DeLEtoile();
  int resolues = 0;
  for (int essai = 0; essai < 20 * Visees && resolues < Visees; ++essai) {
    if (!ResoutAuHasard(AstreExercice::Etoile)) continue;
    ++resolues;
    SCOPED_TRACE(VueResolue());
    EXPECT_EQ(Dixiemes(c(105)), Dixiemes(c(103)) + Dixiemes(c(104)))
        << c(103) << " + " << c(104) << " = " << c(105);
    EXPECT_EQ(Dixiemes(c(501)), Dixiemes(c(105)) + Dixiemes(c(500)))
        << c(105) << " + " << c(500) << " = " << c(501);
    const int64_t tour = c(502).empty() ? 0 : Dixiemes(c(502));
    EXPECT_EQ(Dixiemes(c(503)), Dixiemes(c(501)) - tour) << c(501) << " - " << c(502);
    VerifieLignesG(c, 503, 106);
    VerifieHauteurObservee(c);
    EXPECT_FALSE(LitAngle(c(22)).signe) << c(22);
    EXPECT_EQ(Dixiemes(c(24)), Dixiemes(c(21)) - Dixiemes(c(22)))
        << c(21) << " - " << c(22) << " = " << c(24);
    VerifieReduction(d, c);
  }
  EXPECT_EQ(resolues, Visees);
}
