// The four sky charts printed for real on the PDF printer and the pages rendered back with
// pdftoppm: after the title page, each chart's paper picture covers the whole design page as
// the print frame scales and centres it (A4 less 10 mm margins: 7/8).
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "commun/fenetres/interface.h"
#include "etoiles/cartes_ciel.h"
#include "etoiles/fenetres/cartes_du_ciel.h"
#include "etoiles/fenetres/pages_cartes.h"
#include "plateforme/dialogues.h"
#include "plateforme/imprimantes.h"
#include "tests/commun/bloc.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/impression_pdf.h"

using namespace plateforme;
namespace fs = std::filesystem;

namespace {

TEST_F(BlocNeuf, CartesDuCielSurPapier) {
  DossierTemporaire dossier;
  ImprimantePdfA4(d, dossier.Chemin());

  CartesDuCiel w(d, nullptr);
  w.show();
  w.Activation();
  const std::vector<fs::path> fichiers = ImprimeEnPdf(w.Command2, dossier.Chemin());
  RetablitImprimantes();
  EXPECT_TRUE(w.isVisible());

  ASSERT_EQ(fichiers.size(), 1u);
  EXPECT_EQ(fichiers[0].filename().string().rfind("Cartes du ciel ", 0), 0u);
  ASSERT_EQ(NombrePagesPdf(fichiers[0]), 5);
  const QString garde = PageMiseEnPage(fichiers[0], 1).simplified();
  EXPECT_TRUE(garde.contains("Veltaris – Partie permanente")) << garde.toStdString();
  EXPECT_TRUE(garde.contains("Cartes du Ciel"));

  // Design page 11907 x 17010 at 7/8, centred between the margins, counted from the sheet's
  // edge whatever the PDF printer cannot mark.
  const double echelle = 0.875;
  EXPECT_EQ(d.EchelleImpression, 0.875f);
  const double origineX = d.OrigineDessinX;
  const double origineY = d.OrigineDessinY;
  constexpr int Dpi = 150;
  const double pixelsParTwip = Dpi / 1440.0;
  const CarteCiel cartes[] = {CarteCiel::PolaireNord, CarteCiel::PolaireSud, CarteCiel::Mercator0,
                              CarteCiel::Mercator180};
  for (int k = 0; k < 4; ++k) {
    const CarteCiel carte = cartes[k];
    const QImage source = ChargeImage(CheminCarte(carte, SupportCarte::Papier));
    ASSERT_FALSE(source.isNull());
    const QImage page = PageRendue(fichiers[0], k + 2, Dpi);
    ASSERT_FALSE(page.isNull()) << "page " << k + 2;
    EXPECT_NEAR(page.width(), 11906 * pixelsParTwip, 2);
    EXPECT_NEAR(page.height(), 16838 * pixelsParTwip, 2);
    // The ink of the picture lands where the picture, stretched over the scaled design page,
    // puts it: the stretch and the place both show.
    const QRect encreSource = BoiteEncre(source, 128);
    const double twipsParPixelSource = 11907 * echelle / source.width();
    auto X = [&](double i) { return (origineX + i * twipsParPixelSource) * pixelsParTwip; };
    auto Y = [&](double j) { return (origineY + j * twipsParPixelSource) * pixelsParTwip; };
    const QRect encre = BoiteEncre(page, 250);
    const std::string cas = FichierCarte(carte, SupportCarte::Papier);
    EXPECT_NEAR(encre.left(), X(encreSource.left()), 2) << cas;
    EXPECT_NEAR(encre.right() + 1, X(encreSource.right() + 1), 2) << cas;
    EXPECT_NEAR(encre.top(), Y(encreSource.top()), 2) << cas;
    EXPECT_NEAR(encre.bottom() + 1, Y(encreSource.bottom() + 1), 2) << cas;
    EXPECT_NEAR(source.height() * twipsParPixelSource, 17010 * echelle, 5) << cas;
  }
}

}  // namespace
