// A document printed for real: the PDF printer installed on a folder of the test's, A4 paper with
// margins of 10 mm, and a print run through a window's "&Impression" with its title page let
// through.
#pragma once

#include <gtest/gtest.h>

#include <QPushButton>

#include <filesystem>
#include <memory>
#include <vector>

#include "astronomie/definitions.h"
#include "commun/fenetres/interface.h"
#include "plateforme/dialogues.h"
#include "plateforme/imprimantes.h"
#include "tests/commun/pages_pdf.h"
#include "tests/commun/papier_a4.h"

// The PDF printer writing into `dossier`, the only printer; the program's colours; A4 portrait.
inline void ImprimantePdfA4(Définitions& d, const std::filesystem::path& dossier) {
  plateforme::InstalleImprimantes({std::make_shared<plateforme::ImprimantePDF>(dossier)});
  InitialiseCouleurs(d);
  PapierA4MargesDixMillimetres(d);
  d.OrientationPapier = 1;
}

// Clicks the print button, lets the title page through, and gives the PDF files of `dossier`.
inline std::vector<std::filesystem::path> ImprimeEnPdf(QPushButton* impression,
                                                       const std::filesystem::path& dossier) {
  plateforme::Scenario scenario;
  scenario.LaisseFaire();  // the title page
  impression->click();
  EXPECT_EQ(scenario.Manque(), "");
  return FichiersPdf(dossier);
}
