// The opening screen: the typing, the skip, the end sequence run once, the leap-second checks
// and the warnings.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QPointer>

#include "tests/commun/bloc.h"
#include "tests/commun/scenario_verifie.h"
#include "commun/fenetres/interface.h"
#include "principal/fenetres/crochets.h"
#include "tests/commun/dossier_temporaire.h"
#include "plateforme/horloge.h"
#include "tests/principal/outils_fenetres.h"
#include "principal/fenetres/page_de_garde.h"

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
  void TearDown() override {
    LesCrochets() = Crochets{};
    plateforme::FixeHeureSysteme(std::nullopt);
  }
  // Last observation: 1 January 2027, whose single-precision date falls before 0 h.
  void FichierAu1erJanvier2027() {
    EcritContenu(dossier_ / "CorrectionsTT.dat",
                 Enregistrement(2016.9993, 36) + Enregistrement(2026.999267578125, 37));
  }
  ScenarioVerifie scenario_;
  DossierProgrammeEssai dossier_;
};

}  // namespace

TEST_F(EcranOuvertureFenetre, ClicPendantLaFrappeEtFinUneSeuleFois) {
  FichierAu1erJanvier2027();
  plateforme::FixeHeureSysteme(HeureUTC{2027, 3, 1, 12, 0, 0, 0});  // file up to date
  int controles = 0;
  LesCrochets().ControleImprimante = [&](Définitions&, QWidget* p) {
    ++controles;
    EXPECT_EQ(p->objectName(), QStringLiteral("PageDeGarde"));
  };
  auto* ecran = new PageDeGarde(d, nullptr);
  QPointer<PageDeGarde> garde(ecran);
  EXPECT_EQ(d.PageDeGardeTerminee, FAUX);
  int avant = 0;
  scenario_.Remplit([&](QWidget&) {
    // Two letters typed, then a click.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ecran->Etape() >= 2; }, 3000));
    avant = PixelsDuNom(*ecran);
    QTest::mouseClick(ecran->Picture1, Qt::LeftButton);
  });
  scenario_.RepondOK();
  plateforme::OuvreModal(ecran, nullptr);
  EXPECT_GT(avant, 0);
  EXPECT_EQ(d.PageDeGardeTerminee, VRAI);
  EXPECT_EQ(controles, 1);
  EXPECT_EQ(d.CorrectionsTTAJour, VRAI);
  // Up to date: the accuracy warning alone.
  ASSERT_EQ(Boites(scenario_).size(), 1u);
  const plateforme::Message b = Boites(scenario_)[0];
  EXPECT_EQ(b.titre, QStringLiteral("AVERTISSEMENT IMPORTANT"));
  EXPECT_EQ(b.contexteAide, 4);
  EXPECT_TRUE(b.boutonAide);
  EXPECT_EQ(b.boutons, plateforme::Boutons::OK);
  EXPECT_EQ(b.icone, plateforme::Icone::Information);
  EXPECT_TRUE(garde.isNull());
}

TEST_F(EcranOuvertureFenetre, FinNeSeRejoueJamais) {
  FichierAu1erJanvier2027();
  plateforme::FixeHeureSysteme(HeureUTC{2027, 3, 1, 12, 0, 0, 0});
  int controles = 0;
  LesCrochets().ControleImprimante = [&](Définitions&, QWidget*) { ++controles; };
  PageDeGarde ecran(d, nullptr);
  ecran.show();
  ecran.Activation();
  scenario_.RepondOK();
  QTest::mouseClick(ecran.Picture1, Qt::LeftButton);
  const int plein = PixelsDuNom(ecran);
  EXPECT_GT(plein, 0);  // the whole name at once
  // A late click, key, tick or activation does nothing more (no answer is queued for it).
  QTest::mouseClick(ecran.Picture1, Qt::LeftButton);
  QTest::keyClick(ecran.Picture1, Qt::Key_A);
  ecran.FinPageDeGarde();
  ecran.Activation();
  QTest::qWait(150);
  EXPECT_EQ(controles, 1);
  EXPECT_EQ(Boites(scenario_).size(), 1u);
  EXPECT_EQ(scenario_.Manque(), "");
  EXPECT_FALSE(ecran.Timer1->isActive() || ecran.Timer2->isActive() ||
               ecran.Timer3->isActive() || ecran.Timer4->isActive());
}

TEST_F(EcranOuvertureFenetre, AnimationCompleteSansInteraction) {
  FichierAu1erJanvier2027();
  plateforme::FixeHeureSysteme(HeureUTC{2027, 3, 1, 12, 0, 0, 0});
  auto* ecran = new PageDeGarde(d, nullptr);
  QElapsedTimer chrono;
  qint64 finFrappe = -1, finPause = -1, fin = -1;
  int etapeFrappe = 0, etapePause = 0;
  scenario_.Remplit([&](QWidget&) {
    chrono.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ecran->Timer3->isActive(); }, 3000));
    finFrappe = chrono.elapsed();
    etapeFrappe = ecran->Etape();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ecran->Timer4->isActive(); }, 6000));
    finPause = chrono.elapsed();
    etapePause = ecran->Etape();
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.PageDeGardeTerminee == VRAI; }, 6000));
    fin = chrono.elapsed();
  });
  scenario_.RepondOK();
  plateforme::OuvreModal(ecran, nullptr);
  EXPECT_EQ(etapeFrappe, 30);
  EXPECT_EQ(etapePause, 100);
  // Eight letters at 50 ms, 70 ticks of 30 ms, then 2 s (timers never fire early).
  EXPECT_GE(finFrappe, 8 * 50 - 20);
  EXPECT_GE(finPause - finFrappe, 70 * 30 - 100);
  EXPECT_GE(fin - finPause, 2000 - 50);
  EXPECT_EQ(TitresBoites(scenario_), (std::vector<QString>{"AVERTISSEMENT IMPORTANT"}));
}

TEST_F(EcranOuvertureFenetre, AvertissementMiseAJourNommeLeJour) {
  FichierAu1erJanvier2027();
  plateforme::FixeHeureSysteme(HeureUTC{2027, 8, 2, 9, 0, 0, 0});  // 1 July 2027 is missing
  std::vector<std::string> ordre;
  LesCrochets().ControleImprimante = [&](Définitions&, QWidget*) { ordre.push_back("imprimante"); };
  auto* ecran = new PageDeGarde(d, nullptr);
  scenario_.Remplit([&](QWidget&) { QTest::keyClick(ecran->Picture1, Qt::Key_Space); });
  scenario_.RepondOK().RepondOK();
  plateforme::OuvreModal(ecran, nullptr);
  EXPECT_EQ(ordre, (std::vector<std::string>{"imprimante"}));
  EXPECT_EQ(d.CorrectionsTTAJour, FAUX);
  ASSERT_EQ(TitresBoites(scenario_), (std::vector<QString>{"ATTENTION MISE À JOUR RECOMMANDÉE\u00A0!",
                                                          "AVERTISSEMENT IMPORTANT"}));
  const plateforme::Message m = Boites(scenario_)[0];
  EXPECT_TRUE(m.texte.contains(
      QStringLiteral("La dernière mise à jour de ce fichier date du vendredi 1er janvier 2027.")))
      << m.texte.toStdString();
  EXPECT_EQ(m.contexteAide, 2000);
  EXPECT_TRUE(m.boutonAide);
  EXPECT_EQ(m.icone, plateforme::Icone::Information);
}

TEST_F(EcranOuvertureFenetre, FichierSecondesVide) {
  EcritContenu(dossier_ / "CorrectionsTT.dat", "");
  d.CorrectionsTTAJour = VRAI;
  auto* ecran = new PageDeGarde(d, nullptr);
  scenario_.Remplit([&](QWidget&) { ecran->FinPageDeGarde(); }).RepondOK().RepondOK();
  plateforme::OuvreModal(ecran, nullptr);
  EXPECT_EQ(d.CorrectionsTTAJour, FAUX);
  ASSERT_EQ(TitresBoites(scenario_), (std::vector<QString>{"ATTENTION MISE À JOUR RECOMMANDÉE\u00A0!",
                                                          "AVERTISSEMENT IMPORTANT"}));
  EXPECT_FALSE(Boites(scenario_)[0].texte.contains(QStringLiteral("date du")));
  EXPECT_TRUE(Boites(scenario_)[0].texte.contains(QStringLiteral("aucune observation")));
}

TEST_F(EcranOuvertureFenetre, FichierSecondesAbsent) {
  auto* ecran = new PageDeGarde(d, nullptr);
  scenario_.Remplit([&](QWidget&) { ecran->FinPageDeGarde(); }).RepondOK().RepondOK();
  plateforme::OuvreModal(ecran, nullptr);
  EXPECT_EQ(TitresBoites(scenario_),
            (std::vector<QString>{"Fichier introuvable", "AVERTISSEMENT IMPORTANT"}));
  EXPECT_TRUE(Boites(scenario_)[0].texte.contains(QStringLiteral("CorrectionsTT.dat")));
  EXPECT_FALSE(std::filesystem::exists(dossier_ / "CorrectionsTT.dat"));
  EXPECT_EQ(d.CorrectionsTTAJour, FAUX);
  EXPECT_EQ(scenario_.Manque(), "");
}

TEST_F(EcranOuvertureFenetre, FichierSecondesEndommageSignaleUneFois) {
  // A record dated -3.6e72 holding -5e120 s: taken as a date, it would name a day no calendar
  // holds ("Samedi 0 -2147483647") in the warning.
  EcritContenu(dossier_ / "CorrectionsTT.dat", Enregistrement(2017.000732421875, 37) +
                                                   Enregistrement(-3.6e72, -5.00159403528569e120) +
                                                   Enregistrement(2026.999267578125, 37));
  plateforme::FixeHeureSysteme(HeureUTC{2027, 3, 1, 12, 0, 0, 0});
  auto* ecran = new PageDeGarde(d, nullptr);
  scenario_.Remplit([&](QWidget&) { ecran->FinPageDeGarde(); }).RepondOK().RepondOK().RepondOK();
  plateforme::OuvreModal(ecran, nullptr);
  // Read up to its last good record (1 January 2017): behind, so the update warning follows.
  ASSERT_EQ(TitresBoites(scenario_),
            (std::vector<QString>{"Fichier inutilisable", "ATTENTION MISE À JOUR RECOMMANDÉE\u00A0!",
                                  "AVERTISSEMENT IMPORTANT"}));
  const QString endommage = Boites(scenario_)[0].texte;
  for (const char* attendu : {"CorrectionsTT.dat", "est endommagé", "n° 2", "1er janvier 2017",
                              "fournies avec lui", "ne modifiera pas ce fichier"})
    EXPECT_TRUE(endommage.contains(QString::fromUtf8(attendu))) << attendu << " in "
                                                                 << endommage.toStdString();
  EXPECT_TRUE(Boites(scenario_)[1].texte.contains(QStringLiteral("date du dimanche 1er janvier 2017.")))
      << Boites(scenario_)[1].texte.toStdString();
  EXPECT_EQ(d.CorrectionsTTAJour, FAUX);
}

TEST_F(EcranOuvertureFenetre, FichierSecondesIllisibleNestPasIntrouvable) {
  // A folder, a FIFO: there, but not readable; the message says so, not "introuvable".
  for (const bool fifo : {false, true}) {
    const auto chemin = dossier_ / "CorrectionsTT.dat";
    std::filesystem::remove_all(chemin);
    if (fifo)
      ASSERT_EQ(::mkfifo(chemin.c_str(), 0644), 0);
    else
      std::filesystem::create_directory(chemin);
    ScenarioVerifie s;
    auto* ecran = new PageDeGarde(d, nullptr);
    s.Remplit([&](QWidget&) { ecran->FinPageDeGarde(); }).RepondOK().RepondOK();
    plateforme::OuvreModal(ecran, nullptr);
    d.PageDeGardeTerminee = FAUX;
    ASSERT_EQ(TitresBoites(s),
              (std::vector<QString>{"Fichier inutilisable", "AVERTISSEMENT IMPORTANT"}));
    const QString texte = Boites(s)[0].texte;
    EXPECT_TRUE(texte.contains(QStringLiteral("ne peut pas être lu"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("CorrectionsTT.dat")));
    EXPECT_FALSE(texte.contains(QStringLiteral("introuvable")));
  }
}
