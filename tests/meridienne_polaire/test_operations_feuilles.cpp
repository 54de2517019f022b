// The solved meridian-latitude and pole-star sheets read as drawn, on screen and on paper, the
// way a student checks the worked solution line by line: every sum, every difference, every
// subtraction from 90° or 360°, every turn, every rule's choice gives the result printed beside
// it, and nothing is taken off a row left empty. The meridian sheet's declination correction is
// signed positive towards the North, as the sheet prints d; a meridian time past midnight is read
// with the date printed beside it. Random sights cover each branch of the sheets' rules, and each
// branch must be met.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "commun/fenetres/interface.h"
#include "meridienne_polaire/fenetres/canevas_meridienne.h"
#include "meridienne_polaire/fenetres/canevas_polaire.h"
#include "meridienne_polaire/feuille_meridienne.h"
#include "meridienne_polaire/feuille_polaire.h"
#include "meridienne_polaire/solution_meridienne.h"
#include "meridienne_polaire/solution_polaire.h"
#include "tests/commun/feuille_dessinee.h"
#include "tests/commun/instant.h"
#include "tests/commun/lecture_feuille.h"
#include "tests/commun/visees_au_hasard.h"

using feuille_dessinee::FeuilleDessinee;
using lecture_feuille::LitAngle;
using lecture_feuille::LitSecondes;

namespace {

constexpr int64_t Tour = 360 * 600;  // tenths of a minute
constexpr int64_t Jour = 86400;      // seconds

// The day of a date as the sheets write it, "Mardi 19 avril 2011", "(le jeudi 1er mai 2003)":
// days since 1 March of year 0, by the civil calendar.
int64_t JourDeLaDate(const std::string& texte) {
  static const char* const mois[] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                     "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
  int64_t jour = 0, annee = 0;
  int m = 0;
  size_t i = texte.find_first_of("0123456789");
  if (i == std::string::npos) throw std::runtime_error("no day: [" + texte + "]");
  while (i < texte.size() && lecture_feuille::Chiffre(texte[i])) jour = 10 * jour + (texte[i++] - '0');
  for (int k = 0; k < 12 && m == 0; ++k)
    if (texte.find(std::string(" ") + mois[k] + " ", i) != std::string::npos) m = k + 1;
  i = texte.find_first_of("0123456789", i);
  if (m == 0 || i == std::string::npos) throw std::runtime_error("not a date: [" + texte + "]");
  while (i < texte.size() && lecture_feuille::Chiffre(texte[i])) annee = 10 * annee + (texte[i++] - '0');
  const int64_t a = annee - (m <= 2 ? 1 : 0), mm = m <= 2 ? m + 9 : m - 3;
  return 365 * a + a / 4 - a / 100 + a / 400 + (153 * mm + 2) / 5 + jour - 1;
}

// What follows "pour" in a label: "D pour  22 h :" gives "  22 h :".
std::string ApresPour(const std::string& libelle) {
  const size_t i = libelle.find("pour");
  if (i == std::string::npos) throw std::runtime_error("no \"pour\": [" + libelle + "]");
  return libelle.substr(i + 4);
}

// The sign drawn at a place: '+', '-', or 0 when none.
char Signe(const FeuilleDessinee& f, const char* colonne, double ligne) {
  const std::string s = f.Texte(colonne, ligne);
  const size_t i = s.find_first_not_of(' ');
  return i == std::string::npos ? 0 : s[i];
}

class OperationsFeuilles : public VuesAuHasard {
 protected:
  std::map<std::string, int> branches;
  int corrections = 0;  // the corrections for d read, on screen and on paper
  void SetUp() override { InitialiseCouleurs(d); }
  void Compte(const std::string& branche) { ++branches[branche]; }
  void TousRencontres(std::initializer_list<const char*> noms) {
    for (const char* b : noms) EXPECT_GT(branches[b], 0) << "never met: " << b;
  }

  // A check of the sheet drawn on screen, then printed; a text that cannot be read fails it.
  template <class Verifie>
  void SurLesDeuxSupports(Verifie verifie) {
    SCOPED_TRACE(Visee());
    for (SupportPage support : {SupportPage::Ecran, SupportPage::Papier}) {
      SCOPED_TRACE(support == SupportPage::Ecran ? "on screen" : "on paper");
      try {
        verifie(support);
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
    }
  }

  // The exercise's sheet as its window shows or prints it.
  FeuilleDessinee Meridienne(SupportPage s) {
    return feuille_dessinee::Dessinee(
        d,
        PageFeuille::De(FeuilleMeridienne(), MeridienneExercice, GeometrieMeridienneExercice,
                        LargeurMeridienne, HauteurMeridienne),
        s);
  }
  FeuilleDessinee Polaire(SupportPage s) {
    return feuille_dessinee::Dessinee(
        d, PageFeuille::De(FeuillePolaire(), PolaireExercice, GeometriePolaire, LargeurPolaire,
                           HauteurPolaire),
        s);
  }

  // Hi + collimation = ho, as both sheets print it; the stated data beside.
  void HauteurObservee(const FeuilleDessinee& f, double hi, double collimation, double ho,
                       double hiEnonce, double collimationEnonce) {
    EXPECT_EQ(f.Texte("XRV", hi), f.Texte("XRV", hiEnonce)) << "hi as stated";
    EXPECT_EQ(f.Dixiemes("XRV", collimation), f.Dixiemes("XRV", collimationEnonce))
        << "the collimation as stated";
    EXPECT_EQ(f.Dixiemes("XRV", hi) + f.Dixiemes("XRV", collimation), f.Dixiemes("XRV", ho))
        << "hi + collimation = ho";
  }

  void VerifieMeridienne(const FeuilleDessinee& f) {
    // The longitude in time: 4 min a degree, 4 s a minute; their sum is the stated longitude's.
    const std::string libelleDegres = f.Texte("XL", 12), libelleMinutes = f.Texte("XL", 15);
    const int64_t degres = LitAngle(libelleDegres.substr(0, libelleDegres.find("°") + 2)).dixiemes;
    const int64_t minutes = LitAngle(libelleMinutes.substr(0, libelleMinutes.find('\'') + 1)).dixiemes;
    const lecture_feuille::AngleLu longitude = LitAngle(f.Texte("XV", 6));
    EXPECT_EQ(degres + minutes, longitude.dixiemes) << "the degrees and minutes of the longitude";
    EXPECT_EQ(LitSecondes(f.Texte("XV", 12)), degres / 600 * 240) << libelleDegres;
    EXPECT_EQ(LitSecondes(f.Texte("XV", 15)), minutes / 10 * 4) << libelleMinutes;
    EXPECT_EQ(Signe(f, "XS", 15), '+');
    const int64_t g = LitSecondes(f.Texte("XV", 18));
    EXPECT_EQ(LitSecondes(f.Texte("XV", 12)) + LitSecondes(f.Texte("XV", 15)), g)
        << "the longitude in time";

    // The time of the passage: the Greenwich passage + G if West, - G if East, the longitude on
    // the row of its side only; past midnight (or before it) the dates beside tell the day.
    const bool ouest = longitude.lettre == 'W';
    const char* const ligneG = ouest ? "+ G si Ouest" : "- G si Est";
    EXPECT_EQ(LitSecondes(f.Texte("XV", ouest ? 27 : 30)), g) << ligneG;
    EXPECT_TRUE(f.Vide("XV", ouest ? 30 : 27)) << "nothing added or taken off on the other side";
    Compte(ouest ? "+ G si Ouest" : "- G si Est");
    const int64_t greenwich = LitSecondes(f.Texte("XV", 24)), heure = LitSecondes(f.Texte("XV", 33));
    const int64_t jours = JourDeLaDate(f.Texte("XL", 34)) - JourDeLaDate(f.Texte("XL", 25));
    EXPECT_EQ(greenwich + (ouest ? g : -g), heure + jours * Jour)
        << f.Texte("XV", 24) << " " << f.Texte("XL", 25) << (ouest ? " + " : " - ")
        << f.Texte("XV", 18) << " = " << f.Texte("XV", 33) << " " << f.Texte("XL", 34);
    EXPECT_GE(heure, 0);
    EXPECT_LT(heure, Jour);
    EXPECT_EQ(JourDeLaDate(f.Texte("XL", 34)), JourDeLaDate(f.Texte("XV", 0)))
        << "the passage at the estimated longitude is on the date of the sight";
    Compte(jours == 0 ? "same day" : jours > 0 ? "past midnight" : "before midnight");

    // The declination: D for the whole hour of the passage, d, the correction for its minutes
    // and seconds with the sign of d, all signed positive towards the North.
    const int64_t heureRonde = LitSecondes(ApresPour(f.Texte("XL", 39)));
    const int64_t apres = LitSecondes(ApresPour(f.Texte("XL", 45)));
    EXPECT_EQ(heureRonde + apres, heure) << "the hour and the minutes and seconds of the passage";
    EXPECT_EQ(heureRonde % 3600, 0);
    EXPECT_LT(apres, 3600);
    const lecture_feuille::AngleLu d = LitAngle(f.Texte("XV", 42));
    const lecture_feuille::AngleLu correction = LitAngle(f.Texte("XV", 45));
    EXPECT_TRUE(d.signe && correction.signe);
    if (correction.dixiemes != 0) {
      EXPECT_EQ(correction.moins, d.moins) << "the correction takes the sign of d";
    }
    // The interpolation: d for the fraction of the hour, rounded to the tenth.
    EXPECT_TRUE(lecture_feuille::ProduitAuDixieme(correction.dixiemes, d.dixiemes, apres))
        << "d " << f.Texte("XV", 42) << " for " << f.Texte("XL", 45) << ": "
        << f.Texte("XV", 45);
    ++corrections;
    const int64_t declinaison = f.Dixiemes("XV", 48);
    EXPECT_EQ(f.Dixiemes("XV", 39) + correction.dixiemes, declinaison)
        << f.Texte("XV", 39) << " + " << f.Texte("XV", 45) << " = " << f.Texte("XV", 48);
    if (correction.dixiemes != 0)
      Compte(std::string("D ") + (f.Dixiemes("XV", 39) < 0 ? "S" : "N") + ", correction " +
             (correction.moins ? "-" : "+"));

    // The true altitude: ho + the first correction + the second (the limb's), both signed.
    HauteurObservee(f, 12, 15, 18, 6, 3);
    const int64_t c1 = f.Dixiemes("XRV", 21), c2 = f.Dixiemes("XRV", 24);
    const int64_t hv = f.Dixiemes("XRV", 27);
    EXPECT_EQ(f.Dixiemes("XRV", 18) + c1 + c2, hv) << "ho + c1 + c2 = hv";
    const bool superieur = BordSuperieurAuTitre(f);
    EXPECT_EQ(superieur, c2 < -300) << "the upper limb takes off the diameter";
    Compte(superieur ? "upper limb" : "lower limb");

    // The zenith distance, 89° 60,0' - hv.
    EXPECT_EQ(f.Texte("XRV", 33), "89° 60,0'");
    EXPECT_EQ(f.Texte("XRV", 36), f.Texte("XRV", 27));
    const int64_t dz = f.Dixiemes("XRV", 39);
    EXPECT_EQ(f.Dixiemes("XRV", 33) - f.Dixiemes("XRV", 36), dz) << "90° - hv = Dz";

    // The latitude: the block of one case only, by the names of L and D and their sizes.
    const double blocs[3][3] = {{47, 49, 51}, {54, 56, 58}, {61, 63, 65}};
    int cas = 0;
    for (int k = 0; k < 3; ++k)
      if (!f.Vide("XRV", blocs[k][2])) {
        EXPECT_EQ(cas, 0) << "two cases filled";
        cas = k + 1;
      } else {
        for (double ligne : blocs[k]) EXPECT_TRUE(f.Vide("XRV", ligne)) << "case " << k + 1;
      }
    if (cas == 0) throw std::runtime_error("no case filled");
    const double* b = blocs[cas - 1];
    const lecture_feuille::AngleLu estimee = LitAngle(f.Texte("XV", 3));
    const lecture_feuille::AngleLu l = LitAngle(f.Texte("XRV", b[2]));
    const int64_t absD = std::llabs(declinaison);
    const char lettreD = declinaison < 0 ? 'S' : 'N';
    // The rule's choice by the names printed: the latitude found (named as the estimate unless
    // it lies across the equator from it) and the declination. The sight is made at the estimate
    // with an error of at most 5' (and a few tenths of the tables' rounding): a latitude across
    // the equator lies within 6' of the estimate.
    if (l.lettre != estimee.lettre) {
      EXPECT_LE(estimee.dixiemes + l.dixiemes, 60) << "named across the equator from the estimate";
      Compte("across the equator from the estimate");
    }
    switch (cas) {
      case 1:
        EXPECT_TRUE(lettreD != l.lettre || absD == 0 || l.dixiemes == 0) << "case 1: opposite names";
        EXPECT_EQ(f.Dixiemes("XRV", b[0]), dz);
        EXPECT_EQ(std::llabs(f.Dixiemes("XRV", b[1])), absD);
        EXPECT_EQ(Signe(f, "XRS", b[1]), '-');
        EXPECT_EQ(dz - absD, l.dixiemes) << "L = Dz - D";
        break;
      case 2:
        EXPECT_EQ(lettreD, l.lettre) << "case 2: one name";
        EXPECT_GE(estimee.dixiemes, absD) << "case 2: L > D";
        EXPECT_EQ(f.Dixiemes("XRV", b[0]), dz);
        EXPECT_EQ(std::llabs(f.Dixiemes("XRV", b[1])), absD);
        EXPECT_EQ(Signe(f, "XRS", b[1]), '+');
        EXPECT_EQ(dz + absD, l.dixiemes) << "L = Dz + D";
        break;
      case 3:
        EXPECT_EQ(lettreD, l.lettre) << "case 3: one name";
        EXPECT_LT(l.dixiemes, absD) << "case 3: L < D";
        EXPECT_EQ(std::llabs(f.Dixiemes("XRV", b[0])), absD);
        EXPECT_EQ(f.Dixiemes("XRV", b[1]), dz);
        EXPECT_EQ(Signe(f, "XRS", b[1]), '-');
        EXPECT_EQ(absD - dz, l.dixiemes) << "L = D - Dz";
        break;
    }
    static const char* const noms[] = {"case 1", "case 2", "case 3"};
    Compte(noms[cas - 1]);
    Compte(estimee.lettre == 'N' ? "latitude N" : "latitude S");
  }

  // The limb the title names.
  static bool BordSuperieurAuTitre(const FeuilleDessinee& f) {
    for (const plateforme::Trace& t : f.traces)
      if (t.genre == plateforme::Trace::Genre::Texte && t.texte.endsWith("(bord supérieur)."))
        return true;
    return false;
  }

  void VerifiePolaire(const FeuilleDessinee& f) {
    // AHso for the whole hour + the increment for the minutes and seconds of the sight.
    const int64_t instant = LitSecondes(f.Texte("XRV", 0));
    const int64_t heure = LitSecondes(f.Texte("XH", 15)), apres = LitSecondes(f.Texte("XM", 18));
    EXPECT_EQ(heure + apres, instant) << "the hour and the minutes and seconds of the sight";
    EXPECT_EQ(heure % 3600, 0);
    EXPECT_LT(apres, 3600);
    EXPECT_EQ(Signe(f, "XS", 18), '+');
    const int64_t increment = f.Dixiemes("XV", 18);
    // 15° 2,5' an hour, to the tenth.
    EXPECT_LE(std::fabs(static_cast<double>(increment) - apres / 3600.0 * (15 * 600 + 25)), 0.5)
        << f.Texte("XV", 18) << " for " << f.Texte("XM", 18);
    const int64_t ahso = f.Dixiemes("XV", 21);
    EXPECT_EQ(f.Dixiemes("XV", 15) + increment, ahso) << "AHso";

    // 360° taken off only above 360°; nothing taken off an empty row.
    EXPECT_EQ(Signe(f, "XS", 24), '-');
    const int64_t tour = f.Vide("XV", 24) ? 0 : f.Dixiemes("XV", 24);
    EXPECT_TRUE(tour == 0 || tour == Tour);
    EXPECT_EQ(tour != 0, ahso > Tour) << "Si AHso > 360°";
    EXPECT_EQ(ahso - tour, f.Dixiemes("XV", 27)) << "AHso - 360°";
    Compte(tour ? "360° taken off AHso" : "AHso within 360°");

    // - G if West, + G if East, on the row of its side only; AHsg within one turn.
    const lecture_feuille::AngleLu longitude = LitAngle(f.Texte("XV", 6));
    const bool ouest = longitude.lettre == 'W';
    EXPECT_EQ(LitAngle(f.Texte("XV", ouest ? 30 : 33)).dixiemes, longitude.dixiemes);
    EXPECT_TRUE(f.Vide("XV", ouest ? 33 : 30)) << "nothing added or taken off on the other side";
    EXPECT_EQ(Signe(f, "XS", 30), '-');
    EXPECT_EQ(Signe(f, "XS", 33), '+');
    const int64_t brut = f.Dixiemes("XV", 27) + (ouest ? -longitude.dixiemes : longitude.dixiemes);
    const int64_t ahsg = f.Dixiemes("XV", 36);
    EXPECT_GE(ahsg, 0);
    EXPECT_LT(ahsg, Tour);
    EXPECT_EQ(((brut - ahsg) % Tour + Tour) % Tour, 0) << "AHso -/+ G = AHsg, within one turn";
    Compte(ouest ? "- G si Ouest" : "+ G si Est");
    Compte(brut < 0 ? "a turn added to AHsg" : brut >= Tour ? "a turn taken off AHsg" : "AHsg within a turn");

    // The true altitude: ho - the first correction, printed after its "-" without a sign.
    HauteurObservee(f, 15, 18, 21, 9, 6);
    EXPECT_EQ(Signe(f, "XRS", 24), '-');
    const lecture_feuille::AngleLu c = LitAngle(f.Texte("XRV", 24));
    EXPECT_FALSE(c.signe) << "a sign of its own after the \"-\"";
    EXPECT_EQ(f.Dixiemes("XRV", 21) - c.dixiemes, f.Dixiemes("XRV", 27)) << "ho - c = hv";

    // The latitude: hv + Table A + Table B + Table C, A and B signed, C added.
    EXPECT_EQ(f.Texte("XRV", 33), f.Texte("XRV", 27));
    const int64_t a = f.Dixiemes("XRV", 36), b = f.Dixiemes("XRV", 39), tc = f.Dixiemes("XRV", 42);
    EXPECT_GE(tc, 0) << "Table C under a plain \"+\"";
    const lecture_feuille::AngleLu latitude = LitAngle(f.Texte("XRV", 45));
    EXPECT_EQ(latitude.lettre, 'N');
    EXPECT_EQ(f.Dixiemes("XRV", 33) + a + b + tc, latitude.dixiemes) << "hv + A + B + C";
    if (a != 0) Compte(a > 0 ? "Table A positive" : "Table A negative");
    if (b != 0) Compte(b > 0 ? "Table B positive" : "Table B negative");

    // The azimuth: the pole star stands within 3° of the north.
    const std::string texteAzimut = f.Texte("XV", 42);
    const int64_t azimut = lecture_feuille::LitDixiemesDeDegre(texteAzimut);
    EXPECT_TRUE(azimut <= 30 || azimut >= 3570) << texteAzimut;
    if (azimut != 0 && azimut != 3600) Compte(azimut < 1800 ? "azimuth east of north" : "azimuth west of north");
  }
};

constexpr int Visees = 150;

}  // namespace

// Each statement read against its blank form, on screen and on paper: every number and sign the
// blank form prints for the student ("89° 60,0'", the ±) stands in the statement's same box,
// the blank meridian sheet's right half standing elsewhere on paper. Statements of random
// sights, as the window writes them after the statement-mode computation.
TEST_F(OperationsFeuilles, EnoncesCommeLesFormulaires) {
  constexpr int Enonces = 10;
  int lues = 0;
  auto compare = [&](const MembreCanevas& canevas, auto dessine, auto enonce) {
    std::vector<FeuilleDessinee> vierges;
    for (SupportPage s : {SupportPage::Ecran, SupportPage::Papier}) {
      canevas.remplit(d);
      vierges.push_back(feuille_dessinee::Dessinee(d, canevas.pages.at(0).feuille, s));
    }
    int faits = 0;
    for (int essai = 0; essai < 40 * Enonces && faits < Enonces; ++essai) {
      if (!enonce()) continue;
      ++faits;
      for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(testing::Message() << canevas.fenetre.nom << " " << Visee()
                                        << (s == 0 ? " screen" : " paper"));
        const SupportPage support = s == 0 ? SupportPage::Ecran : SupportPage::Papier;
        EXPECT_EQ(feuille_dessinee::FixesAbsentsDeLEnonce(vierges[s], dessine(support)),
                  std::vector<std::string>{});
        ++lues;
      }
    }
    EXPECT_EQ(faits, Enonces) << canevas.fenetre.nom;
  };
  compare(MembreCanevasLatitudeMeridienne(), [this](SupportPage s) { return Meridienne(s); },
          [this] {
            VuesAuHasard::VueAuHasard(1990, 2039, -60, 60);
            if (!HauteurAuHasard(AstreExercice::Meridienne, 8, 85)) return false;
            d.ModeSolution = FAUX;
            if (!CalculeJourPassageMeridienne(d)) return false;
            CalculeSolutionMeridienne(d);
            RemplitEnonceMeridienne(d);
            return true;
          });
  compare(MembreCanevasPolaire(), [this](SupportPage s) { return Polaire(s); }, [this] {
    VuesAuHasard::VueAuHasard(1990, 2039, 10, 70);
    if (!HauteurAuHasard(AstreExercice::Polaire, 8, 85)) return false;
    d.ModeSolution = FAUX;
    if (!CalculeSolutionPolaire(d)) return false;
    RemplitEnoncePolaire(d);
    return true;
  });
  RecordProperty("enonces_lus", lues);
}

TEST_F(OperationsFeuilles, MeridienneDessinee) {
  int faites = 0;
  for (int essai = 0; essai < 40 * Visees && faites < Visees; ++essai) {
    VuesAuHasard::VueAuHasard(1990, 2039, -60, 60);
    // One sight in five within 4° of 180° (the passage past midnight or before it), one in ten
    // within 10' of the equator.
    if (essai % 5 == 0) d.LongitudeEstimee = static_cast<float>((Entre(0, 1) ? 1 : -1) * Entre(176 * 60, 180 * 60)) / 60.0f;
    if (essai % 10 == 1) d.LatitudeEstimee = static_cast<float>(Entre(-10, 10)) / 60.0f;
    if (!HauteurAuHasard(AstreExercice::Meridienne, 8, 85)) continue;
    // As the window does: the solution worked, the statement shown, then the solution asked for.
    d.ModeSolution = FAUX;
    ASSERT_TRUE(CalculeJourPassageMeridienne(d));
    CalculeSolutionMeridienne(d);
    if (d.PointVraisemblable != VRAI || d.HauteurSuffisante != VRAI) continue;
    RemplitEnonceMeridienne(d);
    d.ModeSolution = VRAI;
    ASSERT_TRUE(CalculeJourPassageMeridienne(d));
    CalculeSolutionMeridienne(d);
    ++faites;
    SurLesDeuxSupports([this](SupportPage s) { VerifieMeridienne(Meridienne(s)); });
  }
  ASSERT_EQ(faites, Visees);
  EXPECT_EQ(corrections, 2 * Visees);
  RecordProperty("corrections", corrections);
  TousRencontres({"+ G si Ouest", "- G si Est", "same day", "past midnight", "before midnight",
                  "D N, correction +", "D N, correction -", "D S, correction +",
                  "D S, correction -", "lower limb", "upper limb", "case 1", "case 2", "case 3",
                  "latitude N", "latitude S", "across the equator from the estimate"});
}

TEST_F(OperationsFeuilles, PolaireDessinee) {
  int faites = 0;
  for (int essai = 0; essai < 40 * Visees && faites < Visees; ++essai) {
    VuesAuHasard::VueAuHasard(1990, 2039, 10, 70);
    if (!HauteurAuHasard(AstreExercice::Polaire, 8, 85)) continue;
    d.ModeSolution = FAUX;
    ASSERT_TRUE(CalculeSolutionPolaire(d));
    if (d.PointVraisemblable != VRAI || d.HauteurSuffisante != VRAI) continue;
    RemplitEnoncePolaire(d);
    d.ModeSolution = VRAI;
    ASSERT_TRUE(CalculeSolutionPolaire(d));
    ++faites;
    SurLesDeuxSupports([this](SupportPage s) { VerifiePolaire(Polaire(s)); });
  }
  ASSERT_EQ(faites, Visees);
  TousRencontres({"360° taken off AHso", "AHso within 360°", "- G si Ouest", "+ G si Est",
                  "a turn added to AHsg", "a turn taken off AHsg", "AHsg within a turn",
                  "Table A positive", "Table A negative", "Table B positive", "Table B negative",
                  "azimuth east of north", "azimuth west of north"});
}
