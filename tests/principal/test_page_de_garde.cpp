// The opening screen: the typing, the skip, the end sequence run once, the leap-second checks
// and the warnings.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "bloc.h"
#include "commun.h"
#include "dossier_temporaire.h"
#include "horloge.h"
#include "outils_fenetres.h"
#include "page_de_garde.h"

namespace {

std::string Enregistrement(double date, double taiMoinsUtc) {
  plateforme::EcrivainChamps e;
  e.Double(date);
  e.Double(taiMoinsUtc);
  return std::string(e.Resultat().begin(), e.Resultat().end());
}

// Pixels of the typing colour in the top-left region where the name is written.
int PixelsDuNom(PageDeGarde& ecran) {
  const QImage& image = ecran.Picture1->Image();
  int n = 0;
  for (int y = 0; y < image.height() / 3; ++y)
    for (int x = 0; x < image.width() / 2; ++x)
      if (QColor(image.pixel(x, y)) == QColor(255, 0, 100)) ++n;
  return n;
}

class EcranOuvertureFenetre : public BlocNeuf {
 protected:
  void SetUp() override { InitialiseCouleurs(d); }
  void TearDown() override { LesCrochets() = Crochets{}; }
  ReponsesProgrammees reponses_;
  DossierProgrammeEssai dossier_;
};

}  // namespace

TEST_F(EcranOuvertureFenetre, ClicPendantLaFrappeEtFinUneSeuleFois) {
  EcritContenu(dossier_ / "CorrectionsTT.dat", Enregistrement(2026.999267578125, 37));
  int controles = 0, verifications = 0;
  LesCrochets().ControleImprimante = [&](Définitions&, QWidget*) { ++controles; };
  LesCrochets().VerifieCorrectionsTT = [&](Définitions& b) {
    ++verifications;
    b.CorrectionsTTAJour = VRAI;
  };
  PageDeGarde ecran(d, nullptr);
  EXPECT_EQ(d.PageDeGardeTerminee, FAUX);
  essais::FileReponseModale([&](QDialog&) {
    // Two letters typed, then a click.
    ASSERT_TRUE(AttendsQue([&] { return ecran.Etape() >= 2; }, 3000));
    const int avant = PixelsDuNom(ecran);
    EXPECT_GT(avant, 0);
    Clique(ecran.Picture1);
    EXPECT_EQ(d.PageDeGardeTerminee, VRAI);
    EXPECT_GT(PixelsDuNom(ecran), avant);  // the whole name at once
    // A late click, key, or tick does nothing more.
    Clique(ecran.Picture1);
    Touche(ecran.Picture1, Qt::Key_A);
    ecran.FinPageDeGarde();
    ecran.Active();
    AttendsQue([] { return false; }, 150);
  });
  essais::FileReponseBoite(QMessageBox::Ok);
  OuvreModal(ecran);
  EXPECT_EQ(controles, 1);
  EXPECT_EQ(verifications, 1);
  // Up to date: the accuracy warning alone.
  ASSERT_EQ(essais::BoitesDemandees().size(), 1u);
  const Boite& b = essais::BoitesDemandees()[0];
  EXPECT_EQ(b.titre, QStringLiteral("AVERTISSEMENT IMPORTANT"));
  EXPECT_EQ(b.contexte, 4);
  EXPECT_TRUE(b.boutonAide);
  EXPECT_EQ(b.boutons, QMessageBox::Ok);
  EXPECT_EQ(b.icone, QMessageBox::Information);
  EXPECT_FALSE(ecran.isVisible());
  EXPECT_FALSE(ecran.Timer1->isActive() || ecran.Timer2->isActive() || ecran.Timer3->isActive() ||
               ecran.Timer4->isActive());
}

TEST_F(EcranOuvertureFenetre, AnimationCompleteSansInteraction) {
  EcritContenu(dossier_ / "CorrectionsTT.dat", Enregistrement(2026.999267578125, 37));
  PageDeGarde ecran(d, nullptr);
  QElapsedTimer chrono;
  qint64 finFrappe = -1, finPause = -1;
  essais::FileReponseModale([&](QDialog&) {
    chrono.start();
    ASSERT_TRUE(AttendsQue([&] { return ecran.Timer3->isActive(); }, 3000));
    finFrappe = chrono.elapsed();
    EXPECT_EQ(ecran.Etape(), 30);
    ASSERT_TRUE(AttendsQue([&] { return ecran.Timer4->isActive(); }, 6000));
    finPause = chrono.elapsed();
    EXPECT_EQ(ecran.Etape(), 100);
    ASSERT_TRUE(AttendsQue([&] { return d.PageDeGardeTerminee == VRAI; }, 6000));
    // Eight letters at 50 ms, 70 ticks of 30 ms, then 2 s (timers never fire early).
    EXPECT_GE(finFrappe, 8 * 50 - 20);
    EXPECT_GE(finPause - finFrappe, 70 * 30 - 100);
    EXPECT_GE(chrono.elapsed() - finPause, 2000 - 50);
  });
  essais::FileReponseBoite(QMessageBox::Ok);
  OuvreModal(ecran);
  EXPECT_EQ(TitresBoites(), (std::vector<QString>{"AVERTISSEMENT IMPORTANT"}));
}

TEST_F(EcranOuvertureFenetre, AvertissementMiseAJourNommeLeJour) {
  // Last observation: 1 January 2027, whose single-precision date falls before 0 h.
  EcritContenu(dossier_ / "CorrectionsTT.dat",
               Enregistrement(2016.9993, 37) + Enregistrement(2026.999267578125, 37));
  std::vector<std::string> ordre;
  LesCrochets().ControleImprimante = [&](Définitions&, QWidget*) { ordre.push_back("imprimante"); };
  LesCrochets().VerifieCorrectionsTT = [&](Définitions& b) {
    ordre.push_back("verification");
    b.CorrectionsTTAJour = FAUX;
  };
  PageDeGarde ecran(d, nullptr);
  essais::FileReponseModale([&](QDialog&) { Touche(ecran.Picture1, Qt::Key_Space); });
  essais::FileReponseBoite(QMessageBox::Ok);
  essais::FileReponseBoite(QMessageBox::Ok);
  OuvreModal(ecran);
  EXPECT_EQ(ordre, (std::vector<std::string>{"imprimante", "verification"}));
  ASSERT_EQ(TitresBoites(), (std::vector<QString>{"ATTENTION MISE A JOUR RECOMMANDEE !",
                                                 "AVERTISSEMENT IMPORTANT"}));
  const Boite& m = essais::BoitesDemandees()[0];
  EXPECT_TRUE(m.texte.contains(
      QStringLiteral("La dernière mise à jour de ce fichier date du Vendredi, 1 janvier 2027.")))
      << m.texte.toStdString();
  EXPECT_EQ(m.contexte, 2000);
  EXPECT_TRUE(m.boutonAide);
}

TEST_F(EcranOuvertureFenetre, FichierSecondesVideOuAbsent) {
  {
    EcritContenu(dossier_ / "CorrectionsTT.dat", "");
    int verifications = 0;
    LesCrochets().VerifieCorrectionsTT = [&](Définitions&) { ++verifications; };
    d.CorrectionsTTAJour = VRAI;
    PageDeGarde ecran(d, nullptr);
    essais::FileReponseModale([&](QDialog&) { ecran.FinPageDeGarde(); });
    essais::FileReponseBoite(QMessageBox::Ok);
    essais::FileReponseBoite(QMessageBox::Ok);
    OuvreModal(ecran);
    EXPECT_EQ(verifications, 0);  // no record to read
    EXPECT_EQ(d.CorrectionsTTAJour, FAUX);
    ASSERT_EQ(TitresBoites(), (std::vector<QString>{"ATTENTION MISE A JOUR RECOMMANDEE !",
                                                   "AVERTISSEMENT IMPORTANT"}));
    EXPECT_FALSE(essais::BoitesDemandees()[0].texte.contains(QStringLiteral("date du")));
    EXPECT_TRUE(essais::BoitesDemandees()[0].texte.contains(QStringLiteral("aucune observation")));
  }
  essais::Reinitialise();
  {
    std::filesystem::remove(dossier_ / "CorrectionsTT.dat");
    PageDeGarde ecran(d, nullptr);
    essais::FileReponseModale([&](QDialog&) { ecran.FinPageDeGarde(); });
    essais::FileReponseBoite(QMessageBox::Ok);
    essais::FileReponseBoite(QMessageBox::Ok);
    OuvreModal(ecran);
    EXPECT_EQ(TitresBoites(),
              (std::vector<QString>{"Fichier introuvable", "AVERTISSEMENT IMPORTANT"}));
    EXPECT_FALSE(std::filesystem::exists(dossier_ / "CorrectionsTT.dat"));
    EXPECT_EQ(essais::ReponsesManquantes(), 0);
  }
}
