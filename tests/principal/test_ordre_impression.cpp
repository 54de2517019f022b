// The print order of the documents: the job sequences of single- and double-sided runs.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "commun/ordre_impression.h"

namespace {

// "p1 p3 ... M . p2 ... ." : pages, message, dot sheets (":" with an empty line).
std::string Sequence(const char* fenetre, int pages, bool rectoVerso) {
  // Looks up the member by its window name; an unknown name yields "?", so a bad name shows up as
  // a mismatched string instead of dereferencing null.
  const MembreImpression* m = MembreOrdreImpression(fenetre);
  if (!m) return "?";
  std::ostringstream s;
  for (const EtapeImpression& e : SequenceImpression(*m, pages, rectoVerso)) {
    // A blank goes before each step except the first, judged by whether the stream holds anything
    // yet; a document with no steps therefore gives "", as the "Mode_Emploi" case expects.
    if (!s.str().empty()) s << ' ';
    switch (e.genre) {
      case EtapeImpression::Genre::Page: s << e.page; break;
      case EtapeImpression::Genre::Message: s << 'M'; break;
      // A dot sheet prints as ":" when it carries an empty line and as "." otherwise, so the
      // expected strings tell the two apart.
      case EtapeImpression::Genre::Point: s << (e.ligneVide ? ":" : "."); break;
    }
  }
  return s.str();
}

}  // namespace

// Every case runs double-sided; a page count of 0 means the member's own nombrePages is used.
TEST(OrdreImpression, SequencesRectoVerso) {
  struct Cas { const char* fenetre; int pages; const char* attendu; };
  const Cas cas[] = {
      {"Dieumegard", 0,
       "1 3 5 7 9 11 13 15 17 19 21 23 25 27 29 M . 2 4 6 8 10 12 14 16 18 20 22 24 26 28 ."},
      {"Bataille", 0, "2 4 6 8 10 M 1 3 5 7 9 ."},
      {"Greenwich", 0, "1 3 5 7 9 11 M . 2 4 6 8 10 12"},
      {"Polaire", 0, "2 4 M 1 3 :"},
      {"CartesDuCiel", 0, "2 4 M 1 3 ."},
      {"CatalogueEtoile", 0, "2 4 6 8 10 12 M 1 3 5 7 9 11 :"},
      {"Conversion", 0, "1 3 M : 2 4"},
      {"Astres", 0, "2 M 1 ."},
      {"CorrectionsHauteurs", 0, "2 4 6 8 10 12 M 1 3 5 7 9 11 ."},
      {"Ephémérides_quotidiennes", 5, "1 3 5 M . 2 4 ."},
      {"Ephémérides_quotidiennes", 4, "1 3 M . 2 4"},
      {"Ephémérides_quotidiennes", 1, "1 M . ."},
      {"TablesDestime", 0,
       "1 3 5 7 9 11 13 15 17 19 21 23 25 27 29 M : 2 4 6 8 10 12 14 16 18 20 22 24 26 28 30"},
      {"Interpolation", 0,
       "2 4 6 8 10 12 14 16 18 20 22 24 26 28 30 M 1 3 5 7 9 11 13 15 17 19 21 23 25 27 29 :"},
      {"PhaseDeLaLune", 0, "1"},
      {"FacteurCosLat", 0, "1"},
      {"Mode_Emploi", 0, ""},
  };
  for (const Cas& c : cas) {
    const MembreImpression* m = MembreOrdreImpression(c.fenetre);
    // ASSERT ends the test at the first unknown name, before m is dereferenced for nombrePages.
    ASSERT_NE(m, nullptr) << c.fenetre;
    // The daily pages show how the count shapes the run: with 5 pages the expectation is "1 3 5 M
    // . 2 4 .", while with 4 it is "1 3 M . 2 4", with no closing dot.
    EXPECT_EQ(Sequence(c.fenetre, c.pages ? c.pages : m->nombrePages, true), c.attendu)
        << c.fenetre;
  }
}

TEST(OrdreImpression, RectoSeulDansLOrdreDuDocument) {
  // A single-sided run prints the pages in document order, with no message and no dot sheets.
  EXPECT_EQ(Sequence("Dieumegard", 29, false),
            "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29");
  EXPECT_EQ(Sequence("Bataille", 10, false), "1 2 3 4 5 6 7 8 9 10");
}

TEST(OrdreImpression, GreenwichTesteSonDernierMoisImpairApresLeMessage) {
  const auto etapes = SequenceImpression(*MembreOrdreImpression("Greenwich"), 12, true);
  // Only the step for page 11 may carry abandonTesteApresMessage; every other step must have it
  // false, including the message and the dots.
  for (const EtapeImpression& e : etapes)
    EXPECT_EQ(e.abandonTesteApresMessage, e.genre == EtapeImpression::Genre::Page && e.page == 11)
        << e.page;
}

// The message of every document printed double-sided, as the documents' descriptions quote it:
// the first pass is the odd sheets (the title page is sheet 1), also for the documents whose
// first pass holds their even pages.
TEST(OrdreImpression, MessageDeRetournementDeChaqueDocument) {
  const std::map<std::string, std::string> fins = {
      {"Greenwich", "des passages au mois de novembre, puis appuyez sur OK"},
      {"Polaire", "de la table des azimuts de l'Étoile Polaire, puis appuyez sur OK"},
      {"CartesDuCiel", "de la deuxième carte du Ciel, puis appuyez sur OK"},
      {"CatalogueEtoile", "de la déclinaison de Markab, puis appuyez sur OK"},
      {"TablesDestime", "des tables pour les routes au 84, 85 et 86, puis appuyez sur OK"},
      {"Bataille", "de la table 2 pour les valeurs de 75° à 89°, puis appuyez sur OK"},
      {"Dieumegard", "de la table A pour les valeurs de 75° à 89°, puis appuyez sur OK"},
      {"CorrectionsHauteurs", "de la deuxième correction pour la Lune, puis appuyez sur OK"},
      {"Astres", "des corrections pour la Lune, puis appuyez sur OK"},
      {"Interpolation", "des corrections pour 59 minutes, puis appuyez sur OK"},
      {"Conversion", "des transformations des degrés de longitude, puis appuyez sur OK"},
  };
  // Every message shares this start, which names the odd pages even for documents whose first pass
  // prints their even ones.
  const std::string debut =
      "Retourner la rame de papier quand l'impression des pages impaires est terminée, "
      "c'est-à-dire après l'impression ";
  size_t rectoVerso = 0;
  for (const MembreImpression& m : TableOrdreImpression()) {
    // The daily pages are skipped here because their message ends with the date of the last day
    // printed; that case is checked after the loop.
    if (!m.rectoVerso || std::string(m.fenetre) == "Ephémérides_quotidiennes") continue;
    ++rectoVerso;
    const auto fin = fins.find(m.fenetre);
    // A double-sided member with no entry in fins stops the test here.
    ASSERT_NE(fin, fins.end()) << m.fenetre;
    EXPECT_EQ(TexteRetournementRame(m.finMessage), debut + fin->second) << m.fenetre;
  }
  // The count of double-sided members must equal the map's size, so an entry left in fins for a
  // member that is no longer double-sided also fails.
  EXPECT_EQ(rectoVerso, fins.size());
  // The daily pages end it with the date of the last day printed, which the window gives.
  EXPECT_EQ(TexteRetournementRame("des résultats du 3 mars 2010, puis appuyez sur OK"),
            debut + "des résultats du 3 mars 2010, puis appuyez sur OK");
}
