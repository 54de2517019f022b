// Random leap-second files through everything that reads them: the record checks, Delta T,
// the start-up check, and the date texts of the editor and of the update warning.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "astronomie/calendrier.h"
#include "astronomie/corrections_tt.h"
#include "astronomie/delta_t.h"
#include "astronomie/editeur_corrections_tt.h"
#include "plateforme/horloge.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/fuzz.h"

TEST(FuzzCorrectionsTT, LecteurDeltaTEtTextesDeDate) {
  DossierProgrammeEssai dossier;
  plateforme::FixeHeureSysteme(HeureUTC{2026, 8, 1, 0, 0, 0, 0});
  OctetsFuzz f(19720101);
  auto d = std::make_unique<Définitions>();
  const int iterations = IterationsFuzz(1000);
  for (int i = 0; i < iterations; ++i) {
    // A file of a few records: sound ones (increasing dates, whole values), hostile doubles,
    // or raw bytes, sometimes followed by part of a record.
    plateforme::EcrivainChamps e;
    double date = 1972 + f.Reel(0, 10);
    const int n = f.Entier(0, 6);
    for (int k = 0; k < n; ++k) {
      date += f.Reel(0.4, 3);
      const int genre = f.Entier(0, 3);
      e.Double(genre == 1 ? f.DoubleHostile() : date);
      e.Double(genre == 2 ? f.DoubleHostile() : std::trunc(f.Reel(-50, 50)));
    }
    plateforme::Octets octets = e.Prend();
    if (f.Entier(0, 4) == 0) {
      const std::string brut = f.Octets(static_cast<std::size_t>(f.Entier(1, 40)));
      octets.insert(octets.end(), brut.begin(), brut.end());
    }

    const LectureCorrectionsTT lecture = AnalyseCorrectionsTT(octets);
    for (std::size_t k = 0; k < lecture.observations.size(); ++k) {
      ASSERT_TRUE(ObservationTTValide(lecture.observations[k],
                                      k ? &lecture.observations[k - 1] : nullptr));
    }
    if (lecture.Endommage()) {
      EXPECT_FALSE(MessageCorrectionsTTEndommage("CorrectionsTT.dat", lecture, "x").empty());
    }

    // Every record as stored, good or not, through the texts that show a date.
    for (const auto& o : DecodeCorrectionsTT(octets)) {
      (void)LigneObservationTT(*d, o);
      d->JourJulien = JourJulienObservation(o.AnneeDecimale);
      FormateDateHeure(*d);
      d->JourJulien = f.DoubleHostile();
      CalculeDateCalendrier(*d);
      FormateDateHeure(*d);
    }

    // The file itself, read as the program reads it.
    EcritContenu(dossier / "CorrectionsTT.dat", std::string(octets.begin(), octets.end()));
    OublieCorrectionsTT();
    d->DeltaT = 1;
    d->JourJulien = f.Reel(2443000, 2470000);
    CalculeDeltaT(*d);
    ASSERT_TRUE(std::isfinite(d->DeltaT));
    ASSERT_LT(std::fabs(d->DeltaT), 20.0);
    VerifieCorrectionsTT(*d);
  }
  plateforme::FixeHeureSysteme(std::nullopt);
  OublieCorrectionsTT();
}

TEST(FuzzCorrectionsTT, CalendrierPourToutDouble) {
  // The calendar procedures and the date texts take any double without an undefined
  // conversion; within the range they handle, a date goes and comes back.
  OctetsFuzz f(1582);
  auto d = std::make_unique<Définitions>();
  const int iterations = IterationsFuzz(20000);
  for (int i = 0; i < iterations; ++i) {
    d->JourJulien = f.DoubleHostile();
    CalculeDateCalendrier(*d);
    FormateDateHeure(*d);
    ASSERT_FALSE(d->DateTexte.empty());
  }
  // Outside the range, the nearest end: a NaN the start, as said in calendrier.h.
  const auto texte = [&](double j) {
    d->JourJulien = j;
    FormateDateHeure(*d);
    return d->DateTexte;
  };
  EXPECT_EQ(texte(std::nan("")), texte(-2.0e6));
  EXPECT_EQ(texte(-3.6e72), texte(-2.0e6));
  EXPECT_EQ(texte(-std::numeric_limits<double>::infinity()), texte(-2.0e6));
  EXPECT_EQ(texte(1e300), texte(6.0e6));
  EXPECT_NE(texte(-2.0e6), texte(6.0e6));
  EXPECT_EQ(texte(2454832.5), "Jeudi 1er janvier 2009");
}
