// The leap-second editor's operations on the file and its texts.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/commun/bloc.h"
#include "astronomie/calendrier.h"
#include "astronomie/corrections_tt.h"
#include "tests/commun/dossier_temporaire.h"
#include "astronomie/editeur_corrections_tt.h"
#include "tests/astronomie/fichier_corrections_tt.h"
#include "plateforme/horloge.h"

namespace fs = std::filesystem;

namespace {

// The tests below seed the observation file with Fichier and compare its raw bytes through Octets
// and OctetsDe, so a change in record layout or in record order shows up as a byte difference.
class EditeurCorrectionsTT : public AvecFichierCorrectionsTT {
 protected:
  // Makes the check run before each rename refuse, so every write fails after the new content is
  // prepared and before it can replace CorrectionsTT.dat; EchecDEcritureGardeLAncienFichier relies
  // on this to prove the old file survives.
  void PanneAvantRenommage() {
    plateforme::FixeControleAvantRenommage([](const fs::path&) { return false; });
  }
};

}  // namespace

// Only an optional minus sign and digits, with no leading zero and with blanks allowed only around
// the number, are accepted; "0" alone is accepted, but "034" is not.
TEST(ValeurTAIMoinsUTC, NombresEntiersSeulement) {
  struct Cas { const char* texte; bool accepte; float valeur; const char* quoi; };
  const Cas cas[] = {
      {"34", true, 34, "plain"},
      {" 34 ", true, 34, "blanks around it"},
      {"-1", true, -1, "negative"},
      {"0", true, 0, "zero"},
      {"034", false, 0, "leading zero"},
      {"34.0", false, 0, "decimal point"},
      {"3,5", false, 0, "decimal comma"},
      {"+34", false, 0, "plus sign"},
      {"1e1", false, 0, "exponent"},
      {"34 s", false, 0, "unit typed"},
      {"", false, 0, "empty box"},
      {"   ", false, 0, "blanks only"},
      {"3 4", false, 0, "blank inside"},
      {"0.5", false, 0, "fraction"},
      {"1E+20", false, 0, "exponent form of a huge value, though it reads back the same"},
  };
  for (const auto& c : cas) {
    // v starts at 99, so an accepted case proves the function wrote the value; rejected cases do
    // not look at v.
    float v = 99;
    EXPECT_EQ(ValeurTAIMoinsUTCValide(c.texte, v), c.accepte) << "\"" << c.texte << "\": " << c.quoi;
    if (c.accepte) {
      EXPECT_EQ(v, c.valeur) << c.texte;
    }
  }
}

TEST_F(EditeurCorrectionsTT, AjoutDu1erJuilletALaFin) {
  Fichier({{k1erJanvier2005, 32}, {k1erJanvier2009, 34}});
  // July 2009 comes after both stored dates, so the new record is appended at the end of the file.
  const auto r = AjouteObservationTT(d, 2009, 7, "34");
  ASSERT_TRUE(r.Reussi()) << r.message;
  // 2455013.5 is the Julian day of 1 July 2009 at 0 h, which the add leaves memorised in d.
  EXPECT_EQ(d.JourJulienMemorise, 2455013.5);
  EXPECT_EQ(d.SaisieValidee, VRAI);
  EXPECT_EQ(Octets(), OctetsDe({{k1erJanvier2005, 32}, {k1erJanvier2009, 34}, {k1erJuillet2009, 34}}));
  // The comparison is exact because 2009.4962158203125 is exactly representable in a float, which
  // matches a single-precision year field.
  EXPECT_EQ(Observations(*LitCorrectionsTT()).back().AnneeDecimale, 2009.4962158203125);
}

// Records stay in date order whatever the values: -1 is accepted between 32 and 33, so values are
// not required to increase.
TEST_F(EditeurCorrectionsTT, AjoutInsereALaPlaceDeLaDate) {
  Fichier({{k1erJanvier2005, 32}, {k1erJanvier2007, 33}});
  ASSERT_TRUE(AjouteObservationTT(d, 2006, 1, "-1").Reussi());
  EXPECT_EQ(Octets(), OctetsDe({{k1erJanvier2005, 32}, {k1erJanvier2006, -1}, {k1erJanvier2007, 33}}));
  // Before the first one.
  ASSERT_TRUE(AjouteObservationTT(d, 1977, 1, "16").Reussi());
  // A date earlier than every stored one becomes the first record, and the count confirms that
  // nothing was replaced.
  EXPECT_EQ(LitCorrectionsTT()->front().TAIMoinsUTC, 16.0);
  EXPECT_EQ(LitCorrectionsTT()->size(), 4u);
}

TEST_F(EditeurCorrectionsTT, AjoutDansUnFichierAbsentOuVide) {
  ASSERT_TRUE(AjouteObservationTT(d, 2009, 1, "34").Reussi()) << "missing file";
  EXPECT_EQ(Octets(), OctetsDe({{k1erJanvier2009, 34}}));
  // After the missing-file case, Fichier({}) writes an empty file, and the blanks around " 35 "
  // are trimmed before the value is stored.
  Fichier({});
  ASSERT_TRUE(AjouteObservationTT(d, 2009, 7, " 35 ").Reussi()) << "empty file";
  EXPECT_EQ(Octets(), OctetsDe({{k1erJuillet2009, 35}}));
}

TEST_F(EditeurCorrectionsTT, DateEnDoubleRefusee) {
  Fichier({{k1erJanvier2005, 32}, {k1erJanvier2009, 34}});
  const std::string avant = Octets();
  // SaisieValidee is set beforehand so the test can see that a duplicate date stops the add before
  // the value is ever checked.
  d.SaisieValidee = VRAI;
  for (const char* valeur : {"35", "pas un nombre"}) {
    const auto r = AjouteObservationTT(d, 2009, 1, valeur);
    EXPECT_EQ(r.issue, IssueEditionTT::DateDejaEnregistree) << "the date is checked before the value";
    // The titles and messages end with a non-breaking space before the punctuation, and the
    // message starts with five blanks; both are compared byte for byte.
    EXPECT_EQ(r.titre, "Erreur dans la sélection de la date\u00A0!");
    EXPECT_EQ(r.message, "     Une observation de T.A.I. - U.T.C. est déjà enregistrée pour cette date\u00A0!");
    EXPECT_EQ(Octets(), avant);
    EXPECT_EQ(d.SaisieValidee, VRAI) << "the value is not checked";
  }
}

TEST_F(EditeurCorrectionsTT, ValeurNonEntiereRefusee) {
  Fichier({{k1erJanvier2009, 34}});
  const std::string avant = Octets();
  for (const char* valeur : {"034", "34.0", "3,5", "+34", "1e1", "34 s", ""}) {
    // Reset before every attempt, so each refused value proves on its own that a bad value clears
    // SaisieValidee.
    d.SaisieValidee = VRAI;
    const auto r = AjouteObservationTT(d, 2012, 7, valeur);
    EXPECT_EQ(r.issue, IssueEditionTT::ValeurNonEntiere) << valeur;
    EXPECT_EQ(r.titre, "Erreur dans la définition de T.A.I. - U.T.C.\u00A0!");
    EXPECT_EQ(r.message, "     Le nombre de secondes intercalaires doit être un nombre entier\u00A0!");
    EXPECT_EQ(d.SaisieValidee, FAUX) << valeur;
    EXPECT_EQ(Octets(), avant) << valeur;
  }
}

TEST_F(EditeurCorrectionsTT, CorrectionGardeLaDate) {
  Fichier({{k1erJanvier2005, 32}, {k1erJanvier2009, 34}, {k1erJuillet2009, 34}});
  // Observations are numbered from 1, so 2 is the January 2009 record; its date is kept and only
  // its value changes.
  const auto r = CorrigeObservationTT(d, 2, "33");
  ASSERT_TRUE(r.Reussi()) << r.message;
  EXPECT_EQ(d.SaisieValidee, VRAI);
  EXPECT_EQ(Octets(), OctetsDe({{k1erJanvier2005, 32}, {k1erJanvier2009, 33}, {k1erJuillet2009, 34}}));

  const std::string avant = Octets();
  EXPECT_EQ(CorrigeObservationTT(d, 2, "33.5").issue, IssueEditionTT::ValeurNonEntiere);
  EXPECT_EQ(d.SaisieValidee, FAUX);
  // With three records, both 4 and 0 fall outside the range 1 to 3 and leave the file unchanged.
  EXPECT_EQ(CorrigeObservationTT(d, 4, "30").issue, IssueEditionTT::ObservationAbsente);
  EXPECT_EQ(CorrigeObservationTT(d, 0, "30").issue, IssueEditionTT::ObservationAbsente);
  EXPECT_EQ(Octets(), avant);
}

TEST_F(EditeurCorrectionsTT, Suppression) {
  Fichier({{k1erJanvier2005, 32}, {k1erJanvier2009, 34}, {k1erJuillet2009, 34}});
  ASSERT_TRUE(SupprimeObservationTT(2).Reussi());
  EXPECT_EQ(Octets(), OctetsDe({{k1erJanvier2005, 32}, {k1erJuillet2009, 34}}));
  // After one deletion only two records remain, so number 3 no longer exists.
  EXPECT_EQ(SupprimeObservationTT(3).issue, IssueEditionTT::ObservationAbsente);
  ASSERT_TRUE(SupprimeObservationTT(2).Reussi());
  ASSERT_TRUE(SupprimeObservationTT(1).Reussi());
  // Deleting the last record keeps the file on disk and leaves it empty, rather than removing it.
  EXPECT_TRUE(fs::exists(programme / "CorrectionsTT.dat"));
  EXPECT_EQ(Octets(), "") << "deleting the only observation leaves an empty file";
  EXPECT_EQ(SupprimeObservationTT(1).issue, IssueEditionTT::ObservationAbsente);
}

TEST_F(EditeurCorrectionsTT, EchecDEcritureGardeLAncienFichier) {
  Fichier({{k1erJanvier2005, 32}, {k1erJanvier2009, 34}});
  const std::string avant = Octets();
  PanneAvantRenommage();
  // All three operations run with the failing rename, so each must report ErreurFichier and leave
  // the bytes exactly as before.
  const CompteRenduEditionTT comptes[] = {AjouteObservationTT(d, 2009, 7, "34"),
                                          CorrigeObservationTT(d, 1, "31"),
                                          SupprimeObservationTT(1)};
  for (const auto& r : comptes) {
    EXPECT_EQ(r.issue, IssueEditionTT::ErreurFichier);
    EXPECT_FALSE(r.titre.empty());
    EXPECT_NE(r.message.find("L'ancien fichier est conservé"), std::string::npos) << r.message;
    EXPECT_EQ(Octets(), avant);
  }
  // CorrectionsTT.dat must be the only entry left in the folder, so the prepared temporary file is
  // removed after a failure.
  EXPECT_EQ(std::distance(fs::directory_iterator(programme.Chemin()), fs::directory_iterator{}), 1)
      << "no temporary file left";
}

TEST_F(EditeurCorrectionsTT, FichierAbsentPourCorrigerOuSupprimer) {
  // Unlike AjouteObservationTT, correcting or deleting needs an existing file; each reports it as
  // missing and creates nothing.
  for (const auto& r : {CorrigeObservationTT(d, 1, "34"), SupprimeObservationTT(1)}) {
    EXPECT_EQ(r.issue, IssueEditionTT::ErreurFichier);
    EXPECT_NE(r.message.find("introuvable"), std::string::npos) << r.message;
  }
  EXPECT_FALSE(fs::exists(programme / "CorrectionsTT.dat"));
}

TEST_F(EditeurCorrectionsTT, LignesDeLaListe) {
  struct Cas { EnregistrementCorrectionTT o; const char* ligne; const char* quoi; };
  // The date is padded with dots so that the value always ends 36 characters in: "Jeudi 1er
  // janvier 2009" has 22 characters, plus 12 dots and "34" makes 36; a one-digit value gets 13
  // dots, and "Mercredi 1er juillet 2009" (25 characters) gets 9 dots.
  const Cas cas[] = {
      {{k1erJanvier2009, 34}, "Jeudi 1er janvier 2009............34 secondes", "two digits"},
      {{k1erJanvier2009, 9}, "Jeudi 1er janvier 2009.............9 secondes", "one digit: one more dot"},
      {{k1erJanvier2009, 10}, "Jeudi 1er janvier 2009............10 secondes", "ten"},
      {{k1erJanvier2009, -1}, "Jeudi 1er janvier 2009............-1 secondes", "negative"},
      {{k1erJuillet2009, 34}, "Mercredi 1er juillet 2009.........34 secondes",
       "stored date falls on 30 June, 23 h: shown as 1 July"},
      {{k1erJanvier2007, 33}, "Lundi 1er janvier 2007............33 secondes",
       "stored date falls on 31 December: shown as 1 January"},
      {{k1erJanvier2006, 33}, "Dimanche 1er janvier 2006.........33 secondes", "exact midnight"},
  };
  for (const auto& c : cas) EXPECT_EQ(LigneObservationTT(d, c.o), c.ligne) << c.quoi;
}

TEST_F(EditeurCorrectionsTT, QuestionsDesDialogues) {
  const EnregistrementCorrectionTT o{k1erJanvier2009, 34};
  // Inside a question the weekday is written in lower case, and the question mark follows a
  // non-breaking space.
  EXPECT_EQ(QuestionCorrectionTT(d, o),
            "Voulez-vous modifier la correction observée pour le jeudi 1er janvier 2009 (34 secondes)\u00A0?");
  EXPECT_EQ(TitreCorrectionTT(d, o), "Modification de la correction observée pour le jeudi 1er janvier 2009.");
  EXPECT_EQ(QuestionSuppressionTT(d, o),
            "Voulez-vous supprimer du fichier la correction observée pour le jeudi 1er janvier 2009 "
            "(34 secondes)\u00A0?");
  // Values print as plain integers with their sign and no decimals.
  EXPECT_EQ(TexteValeurTT(34), "34");
  EXPECT_EQ(TexteValeurTT(-1), "-1");
}

TEST_F(EditeurCorrectionsTT, PropositionDuDialogueDAjout) {
  Fichier({{k1erJanvier2005, 32}, {k1erJanvier2009, 34}, {k1erJuillet2009, 35}});
  struct Cas { HeureUTC h; int annee, mois; const char* valeur; const char* quoi; };
  // The cases expect January or July according to the half of the year, a year no earlier than
  // 1977, and the value of the latest observation at or before the proposed date, or "0" when no
  // observation is that early.
  const Cas cas[] = {
      {{2009, 3, 14, 10, 0, 0, 0}, 2009, 1, "34", "last observation at or before the present"},
      {{2009, 7, 1, 0, 0, 0, 0}, 2009, 7, "35", "the observation of the day itself"},
      {{2026, 12, 12, 0, 0, 0, 0}, 2026, 7, "35", "after the last one"},
      {{2004, 5, 1, 0, 0, 0, 0}, 2004, 1, "0", "before the first one"},
      {{1975, 5, 1, 0, 0, 0, 0}, 1977, 1, "0", "year before the list: 1977"},
  };
  for (const auto& c : cas) {
    // The fixed clock is the only input that changes from case to case, so each proposal depends
    // on the date alone.
    plateforme::FixeHeureSysteme(c.h);
    const auto p = PropositionAjoutObservationTT(d);
    EXPECT_EQ(p.annee, c.annee) << c.quoi;
    EXPECT_EQ(p.mois, c.mois) << c.quoi;
    EXPECT_EQ(p.valeur, c.valeur) << c.quoi;
  }
}
