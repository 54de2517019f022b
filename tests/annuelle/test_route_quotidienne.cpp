// The road of a user, end to end, with the real computation: the menu item "Feuilles
// &Quotidiennes", the calendar, the daily pages window, the next day, and the print on the PDF
// printer; the printed page is read back (pdftotext) and must hold the numbers of its cells, at
// the places of the design at scale 0.875 (A4, 10 mm margins).
#include <gtest/gtest.h>

#include <QAction>
#include <QDateTime>
#include <QRegularExpression>

#include <fstream>
#include <map>
#include <sstream>

#include "tests/commun/bloc.h"
#include "astronomie/calendrier.h"
#include "annuelle/fenetres/calendrier_perpetuel.h"
#include "plateforme/dialogues.h"
#include "tests/commun/dossier_temporaire.h"
#include "annuelle/fenetres/ephemerides_quotidiennes.h"
#include "plateforme/horloge.h"
#include "plateforme/imprimantes.h"
#include "tests/commun/papier_a4.h"
#include "principal/fenetres/principal_fenetre.h"
#include "tests/commun/pages_pdf.h"
#include "tests/commun/sortie_programme.h"

using namespace plateforme;

namespace {

QString Simplifie(QString t) { return t.simplified(); }

// Words of the page with their boxes (points), from pdftotext -bbox.
struct Mot {
  QString texte;
  double x, y;
};
std::vector<Mot> Mots(const QString& html) {
  std::vector<Mot> mots;
  static const QRegularExpression re(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>");
  for (auto it = re.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    QString t = m.captured(3);
    t.replace("&apos;", "'").replace("&amp;", "&");
    mots.push_back({t, m.captured(1).toDouble(), m.captured(2).toDouble()});
  }
  return mots;
}

}  // namespace

TEST(RouteQuotidienne, MenuCalendrierFenetreJourSuivantImpressionPDF) {
  auto bloc = std::make_unique<Définitions>();
  Définitions& d = *bloc;
  InitialiseCouleurs(d);
  DossierTemporaire dossier;
  auto pdf = std::make_shared<ImprimantePDF>(dossier.Chemin());
  InstalleImprimantes({pdf});
  PapierA4MargesDixMillimetres(d);
  d.RectoVerso = FAUX;
  FixeHeureSysteme(HeureUTC{2010, 3, 3, 9, 15, 0});

  Principal principal(d);
  ASSERT_TRUE(principal.Action(QStringLiteral("Quotidiennes"))->isEnabled());
  EXPECT_EQ(principal.Action(QStringLiteral("Quotidiennes"))->text(), "Feuilles &Quotidiennes");

  Scenario scenario;
  std::string celluleDate;
  std::map<int, std::string> cellules;
  scenario.Remplit([&](QWidget& w) {
    // The calendar: 5 March 2010, a run of one day.
    auto& c = static_cast<CalendrierPerpetuel&>(w);
    c.Command1[c.PremierJourGrille() + 4]->click();
    c.Command2->click();
  });
  scenario.Remplit([&](QWidget& w) {
    auto& f = static_cast<Ephémérides_quotidiennes&>(w);
    EXPECT_EQ(d.CellulesTexte[1], "Vendredi 5 mars 2010");
    // The next day, then back to the run's day for the print.
    scenario.LaisseFaire();
    f.Command4->click();
    EXPECT_EQ(d.CellulesTexte[1], "Samedi 6 mars 2010");
    f.Command2->click();  // the Aries and planets view
    scenario.LaisseFaire();  // the title page (the day computed again without a window)
    f.Command1->click();
    EXPECT_EQ(scenario.Restantes(), 0u);
    EXPECT_TRUE(f.isVisible());
    celluleDate = d.CellulesTexte[1];
    for (int n = 1; n <= 1466; ++n) cellules[n] = d.CellulesTexte[n];
    f.Command5->click();
  });
  scenario.LaisseFaire();  // the first day, computed on the first activation
  principal.Commande(QStringLiteral("Quotidiennes"));
  FixeHeureSysteme(std::nullopt);
  EXPECT_EQ(scenario.Manque(), "");
  EXPECT_EQ(celluleDate, "Vendredi 5 mars 2010");
  EXPECT_EQ(d.EchelleImpression, 0.875f);

  // One file, named after the document and the moment: the title page, then the day.
  const auto fichiers = FichiersPdf(dossier.Chemin());
  ASSERT_EQ(fichiers.size(), 1u);
  const auto fichier = fichiers[0];
  EXPECT_EQ(fichier.filename().string(), "Feuilles quotidiennes " +
                                             QDateTime(QDate(2010, 3, 3), QTime(9, 15), Qt::UTC)
                                                 .toLocalTime()
                                                 .toString("yyyy-MM-dd HH'h'mm")
                                                 .toStdString() +
                                             ".pdf");
  ASSERT_EQ(NombrePagesPdf(fichier), 2);
  const QString page = PageMiseEnPage(fichier, 2, 60000);
  ASSERT_FALSE(page.isEmpty());
  // The unit marks (') stand a little above the lines of the footers and join them in the text.
  const QString texte = Simplifie(QString(page).remove('\''));
  EXPECT_TRUE(texte.contains("VENDREDI 5 MARS 2010"));
  EXPECT_TRUE(page.contains(QStringLiteral("π"))) << "the Symbol p prints as π";
  // Every cell the layout draws is on the paper, as it stands in the cell.
  std::vector<int> dessinees;
  for (int r = 1; r <= 33; ++r)
    for (int k : {1, 2, 3, 4, 5, 7, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24})
      dessinees.push_back(24 * r + k);
  dessinees.push_back(820);
  dessinees.push_back(821);
  for (int q = 0; q <= 28; ++q)
    for (int k = 0; k <= 13; ++k) dessinees.push_back(1000 + 15 * q + k);
  for (int i = 0; i < 4; ++i) dessinees.push_back(1451 + 4 * i);
  const QStringList motsPage = texte.split(' ');
  int nonVides = 0;
  for (int n : dessinees) {
    const QString c = Simplifie(QString::fromStdString(cellules[n]).remove('\''));
    if (c.isEmpty()) continue;
    ++nonVides;
    if (n == 820 || n == 821) {
      // The footers' unit marks split their line in two in the text: word by word.
      for (const QString& mot : c.split(' '))
        EXPECT_TRUE(motsPage.contains(mot)) << "cellule " << n << " « " << mot.toStdString() << " »";
      continue;
    }
    EXPECT_TRUE(texte.contains(c)) << "cellule " << n << " « " << cellules[n] << " »";
  }
  EXPECT_GT(nonVides, 33 * 15);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(texte.contains(Simplifie(QString::fromStdString("mag.=" + cellules[1453 + 4 * i]))));
    EXPECT_TRUE(texte.contains(Simplifie(QString::fromStdString("= " + cellules[1454 + 4 * i]))));
  }

  // Geometry: a design point (x, y) prints at origin + 0.875 (x, y) from the sheet's edge, as
  // the margins count, twips to points / 20.
  EXPECT_NEAR(d.OrigineDessinX, 567 + (11906 - 1134 - 10500) / 2.0, 0.01);
  EXPECT_NEAR(d.OrigineDessinY, 567 + (16838 - 1134 - 15006.25) / 2.0, 0.01);
  const double ox = d.OrigineDessinX;
  const double oy = d.OrigineDessinY;
  const auto mots = Mots(SortieDe(
      "pdftotext", {"-bbox", "-f", "2", "-l", "2", QString::fromStdString(fichier.string()), "-"},
      60000));
  auto place = [&](const QString& mot, double x, double y) {
    for (const Mot& m : mots)
      if (m.texte == mot && std::fabs(m.x - (ox + 0.875 * x) / 20) < 1.0 &&
          std::fabs(m.y - (oy + 0.875 * y) / 20) < 3.0)
        return true;
    return false;
  };
  EXPECT_TRUE(place("SOLEIL", 1220, 985));
  EXPECT_TRUE(place("LATI-", 9370, 985));
  EXPECT_TRUE(place("SATURNE", 9900, 9300));
  EXPECT_TRUE(place("Vernal", 865, 9525));
  EXPECT_TRUE(place("mag.=" + QString::fromStdString(cellules[1465]).simplified(), 2035 + 7350, 16850)
              || place("mag.=", 2035 + 7350, 16850));
  // The hour of the last planets row, at both ends.
  EXPECT_TRUE(place("24", 200, 15850));
  EXPECT_TRUE(place("24", 11610, 15850));
  // The latitude label of row 33, bold column.
  EXPECT_TRUE(place("56", 9430, 8315));
  RetablitImprimantes();
}
