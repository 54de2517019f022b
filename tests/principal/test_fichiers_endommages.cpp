// Every data file the program reads, fed with what a disk, a user or a hostile hand can leave in
// its place: missing, empty, cut in a record, random bytes, one damaged record, a folder, a FIFO
// and a file past its size limit. Each time the program must go on, tell the user in French,
// naming the file, where the user must know, and change no file it was only reading.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QTextDocument>

#include <cmath>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "annuelle/reperes_constellation.h"
#include "astronomie/corrections_tt.h"
#include "astronomie/delta_t.h"
#include "astronomie/etoiles.h"
#include "commun/cadre_impression.h"
#include "commun/fenetres/impression.h"
#include "commun/fenetres/interface.h"
#include "commun/parametres_impression.h"
#include "commun/reglages_impression.h"
#include "etoiles/catalogue_etoiles.h"
#include "etoiles/listes_etoiles.h"
#include "plateforme/dialogues.h"
#include "plateforme/enregistrements.h"
#include "plateforme/horloge.h"
#include "plateforme/imprimantes.h"
#include "plateforme/rtf.h"
#include "principal/carte_aide.h"
#include "principal/demarrage.h"
#include "principal/fenetres/aide.h"
#include "principal/fenetres/crochets.h"
#include "principal/fenetres/mode_emploi.h"
#include "principal/fenetres/page_de_garde.h"
#include "saisie/enregistrement_exercice.h"
#include "tests/commun/bloc.h"
#include "tests/commun/chemins_essai.h"
#include "tests/commun/dossier_temporaire.h"

namespace fs = std::filesystem;

namespace {

enum class Cas { Absent, Vide, Coupe, Aleatoire, UnEnregistrementEndommage, Dossier, Fifo, TropGrand };

const char* NomCas(Cas c) {
  switch (c) {
    case Cas::Absent: return "absent";
    case Cas::Vide: return "vide";
    case Cas::Coupe: return "coupé dans un enregistrement";
    case Cas::Aleatoire: return "octets aléatoires";
    case Cas::UnEnregistrementEndommage: return "un enregistrement endommagé";
    case Cas::Dossier: return "un dossier";
    case Cas::Fifo: return "une FIFO";
    case Cas::TropGrand: return "trop grand";
  }
  return "";
}

constexpr Cas kTousLesCas[] = {Cas::Absent,  Cas::Vide,   Cas::Coupe, Cas::Aleatoire,
                               Cas::UnEnregistrementEndommage, Cas::Dossier, Cas::Fifo,
                               Cas::TropGrand};

std::string Double(double v) {
  plateforme::EcrivainChamps e;
  e.Double(v);
  return std::string(e.Resultat().begin(), e.Resultat().end());
}
std::string Simple(float v) {
  plateforme::EcrivainChamps e;
  e.Simple(v);
  return std::string(e.Resultat().begin(), e.Resultat().end());
}
std::string Entier16(int16_t v) {
  plateforme::EcrivainChamps e;
  e.Entier16(v);
  return std::string(e.Resultat().begin(), e.Resultat().end());
}

// The texts the user was shown: message boxes, and what a reader hands back to be shown.
using Textes = std::vector<std::string>;

// One kind of data file.
struct Genre {
  const char* nom;
  std::string cheminAncien;  // under the program folder
  std::size_t tailleMaximale;
  std::size_t tailleEnregistrement;  // 0: a text file
  // The sound file with one record damaged.
  std::function<std::string(const std::string& sain)> endommage;
  // Reads the file as the program does, returns what the user is told.
  std::function<Textes(Définitions& d)> lecture;
  // Cases where the user must be told, in a text that names the file.
  std::set<Cas> signales;
  // The reader may create the file when it is missing (the settings file, as it always did).
  bool creeSiAbsent = false;
};

// Answers every box with OK and runs the modal windows the reading opens.
class Reponses {
 public:
  explicit Reponses(int boites = 8) {
    for (int i = 0; i < boites; ++i) scenario_.RepondOK();
  }
  Textes Vus() const {
    Textes t;
    for (const auto& d : scenario_.Demandes())
      if (d.genre == plateforme::Demande::Genre::Message) t.push_back(d.message.texte.toStdString());
    return t;
  }
  plateforme::Scenario& scenario() { return scenario_; }

 private:
  plateforme::Scenario scenario_;
};

Textes Secondes(Définitions& d) {
  LesCrochets().ControleImprimante = [](Définitions&, QWidget*) {};
  plateforme::FixeHeureSysteme(HeureUTC{2026, 3, 1, 12, 0, 0, 0});
  Reponses r(0);
  auto* ecran = new PageDeGarde(d, nullptr);
  r.scenario().Remplit([ecran](QWidget&) { ecran->FinPageDeGarde(); });
  for (int i = 0; i < 6; ++i) r.scenario().RepondOK();
  plateforme::OuvreModal(ecran, nullptr);
  LesCrochets() = Crochets{};
  plateforme::FixeHeureSysteme(std::nullopt);
  // Delta T of the daily pages, through whatever the file held.
  d.DeltaT = 1.0;
  d.JourJulien = 2461101.5;  // 2026
  CalculeDeltaT(d);
  EXPECT_TRUE(std::isfinite(d.DeltaT));
  EXPECT_LT(std::fabs(d.DeltaT), 20.0) << "minutes";
  return r.Vus();
}

Textes Etoiles(Définitions& d) {
  Textes t;
  if (const auto e = demarrage::CompteEtoiles(d)) t.push_back(e->message);
  EXPECT_GE(d.NombreEtoiles, 0);
  EXPECT_LE(d.NombreEtoiles, 282);
  CalculeListesEtoiles(d);
  for (int n = 1; n <= d.NombreEtoiles; ++n) {
    d.NumeroEtoile = static_cast<int16_t>(n);
    if (LitEtoile(d)) {
      EXPECT_GE(d.AscensionDroite, 0);
      EXPECT_LE(std::fabs(d.Declinaison), 90);
    }
  }
  return t;
}

std::function<Textes(Définitions&)> Liste(listes::Liste liste) {
  return [liste](Définitions& d) {
    Textes t;
    (void)demarrage::CompteEtoiles(d);
    CalculeListesEtoiles(d);
    const listes::Index index = listes::LitIndex(d, liste);
    if (listes::IndexIncomplet(d, index)) t.push_back(listes::MessageIndex(liste));
    for (const int decalage : {0, listes::EntreesPageNom})
      for (const int n : listes::EtoilesPageNom(d, index, decalage))
        EXPECT_TRUE(n == 0 || (n >= 1 && n <= d.NombreEtoiles)) << n;
    return t;
  };
}

Textes Reperes(Définitions& d) {
  Textes t;
  if (const auto m = LitReperesConstellation(d, plateforme::CheminInstalle(FichierReperesConstellation)))
    t.push_back(*m);
  const ReperesPrepares reperes(d);
  const int32_t i =
      ReperesPrepares::Instant(reperes, 2461206.75, 1.15).LePlusProche(83.8, -5.4);  // Orion
  EXPECT_TRUE(i == 0 || d.AbreviationRepere[i] == "Ori") << d.AbreviationRepere[i];
  return t;
}

Textes Parametres(Définitions& d) {
  // As the start-up does: a record the printer set-up could not have written is a bad record.
  const bool enregistrement = LitParametresImpression(d);
  const bool accepte = enregistrement && FormatEtPageValides(d);
  if (accepte) {
    auto imprimante = std::make_shared<plateforme::ImprimanteEnregistreuse>();
    plateforme::InstalleImprimantes({imprimante});
    Reponses r;
    PageImprimee page;
    CalculeMargeGaucheTitre(d);
    CadreImpression(d, nullptr, page, [](plateforme::SurfaceImprimante& s) {
      s.Line(0, 0, 11907, 17010);
    });
    plateforme::RetablitImprimantes();
    EXPECT_EQ(d.ImpressionAbandonnee, FAUX) << r.Vus().size();
    EXPECT_EQ(imprimante->travaux.size(), 1u);
  }
  return {};
}

Textes Exercice(Définitions& d) {
  const auto erreur = LitEnregistrementExercice(d);
  for (const float v : {d.LatitudeEstimee, d.LongitudeEstimee, d.LatitudeArrivee,
                        d.LongitudeArrivee, d.Collimation, d.HauteurOeil,
                        d.HauteurInstrumentaleSaisie})
    EXPECT_TRUE(std::isfinite(v));
  EXPECT_LE(std::fabs(d.LatitudeEstimee), LatitudeMaximaleExercice);
  EXPECT_TRUE(d.PlaneteExercice >= 0 && d.PlaneteExercice <= 3);
  if (erreur) return {erreur->message};
  return {};
}

Textes Guide(Définitions& d) {
  Reponses r;
  Mode_Emploi guide(d, nullptr);
  guide.Activation();
  Textes t = r.Vus();
  t.push_back(guide.RichTextBox1->toPlainText().toStdString());
  return t;
}

Textes CarteAide(Définitions&) {
  const auto carte = aide::LitCarteAide(
      plateforme::CheminInstalle("\\Aide\\contextes.txt").string());
  FenetreAide* a = FenetreAide::Montre(FichierAideDuProgramme(), 2000);
  EXPECT_NE(a, nullptr);
  if (a) {
    a->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  (void)carte;
  return {};
}

// A record of n bytes at `debut` replaced by `remplacement` (same length).
std::string Remplace(std::string s, std::size_t debut, const std::string& remplacement) {
  return s.replace(debut, remplacement.size(), remplacement);
}

std::vector<Genre> Genres() {
  return {
      // Cut in a record: that record is damaged, said as any other.
      {"secondes intercalaires", "\\CorrectionsTT.dat", kTailleMaximaleCorrectionsTT, 16,
       [](const std::string& s) { return Remplace(s, 16, Double(-3.6e72)); }, Secondes,
       {Cas::Absent, Cas::Coupe, Cas::Aleatoire, Cas::UnEnregistrementEndommage, Cas::Dossier,
        Cas::Fifo, Cas::TropGrand}},
      {"étoiles", "\\Images et fichiers Pack 1\\Etoiles.dat", TailleMaximaleFichierEtoiles, 84,
       [](const std::string& s) { return Remplace(s, 2 * 84 + 39, Double(123.0)); }, Etoiles,
       {Cas::Absent, Cas::Vide, Cas::Aleatoire, Cas::UnEnregistrementEndommage, Cas::Dossier,
        Cas::Fifo, Cas::TropGrand}},
      {"étoiles par nom", "\\Images et fichiers Pack 1\\Etoiles par nom.dat",
       listes::TailleMaximaleIndex, 2,
       [](const std::string& s) { return Remplace(s, 2, Entier16(9999)); },
       Liste(listes::Liste::ParNom),
       {Cas::Absent, Cas::Vide, Cas::Aleatoire, Cas::UnEnregistrementEndommage, Cas::Dossier,
        Cas::Fifo, Cas::TropGrand}},
      {"étoiles par constellation", "\\Images et fichiers Pack 1\\Etoiles par constellation.dat",
       listes::TailleMaximaleIndex, 2,
       [](const std::string& s) { return Remplace(s, 2, Entier16(-7)); },
       Liste(listes::Liste::ParConstellation),
       {Cas::Absent, Cas::Vide, Cas::Aleatoire, Cas::UnEnregistrementEndommage, Cas::Dossier,
        Cas::Fifo, Cas::TropGrand}},
      {"repères", "\\Images et fichiers Pack 1\\Repères Constellation.dat", TailleMaximaleReperes,
       19, [](const std::string& s) { return Remplace(s, 19, std::string("\xe0u\x01", 3)); },
       Reperes,
       {Cas::Absent, Cas::Vide, Cas::Aleatoire, Cas::UnEnregistrementEndommage, Cas::Dossier,
        Cas::Fifo, Cas::TropGrand}},
      {"paramètres d'impression", "\\Images et fichiers Pack 1\\Paramètres d'impression.dat",
       TailleMaximaleParametresImpression, 36,
       [](const std::string& s) { return Remplace(s, 20, Simple(-3e38f)); }, Parametres, {},
       true},
      // Of any length (a sparse file of 70 000 bytes is read from its head): only a file that
      // cannot be read is reported.
      {"exercice", std::string(CheminFichierExercice), 70000, 38,
       [](const std::string& s) { return Remplace(s, 0, Simple(std::nanf(""))); }, Exercice,
       {Cas::Dossier, Cas::Fifo}},
      {"mode d'emploi", "\\Mode d'emploi.rtf",
       static_cast<std::size_t>(plateforme::TailleMaximaleFichierRtf), 0,
       [](const std::string& s) {
         return s.substr(0, s.size() / 2) + std::string(100000, '{') + s.substr(s.size() / 2);
       },
       Guide,
       {Cas::Absent, Cas::UnEnregistrementEndommage, Cas::Dossier, Cas::Fifo, Cas::TropGrand}},
      {"carte de l'aide", "\\Aide\\contextes.txt", aide::TailleMaximaleCarteAide, 0,
       [](const std::string& s) { return "15\tx\x01y.html\nabc\t\n" + s; }, CarteAide, {}},
  };
}

// A settings record the program writes (A4, 10 mm margins), since none is installed.
std::string ParametresSains() {
  auto d = std::make_unique<Définitions>();
  d->CodeFormatPapier = 9;
  d->LargeurPage = 11906;
  d->HauteurPage = 16838;
  d->NumeroImprimante = 0;
  d->CodeQualiteImpression = -4;
  d->MargeGauche = d->MargeDroite = d->MargeEnTete = d->MargePiedDePage = 567;
  const auto o = EncodeParametresImpression(*d);
  return std::string(o.begin(), o.end());
}

class FichiersEndommages : public BlocNeuf {
 protected:
  void SetUp() override {
    // A program folder holding the installed tree, every file sound.
    fs::copy(fs::path(VELTARIS_SOURCES) / "donnees", dossier_.Chemin(),
             fs::copy_options::recursive);
    EcritContenu(plateforme::CheminInstalle("\\Images et fichiers Pack 1\\Paramètres d'impression.dat"),
                 ParametresSains());
    InitialiseCouleurs(d);
    FixeFichierAideApplication(FichierAideDuProgramme());
    OublieCorrectionsTT();
  }
  void TearDown() override {
    FixeFichierAideApplication(QString());
    OublieCorrectionsTT();
  }
  DossierProgrammeEssai dossier_;
};

// The file of `genre` put in the state `cas`; returns its bytes when it is a file.
std::optional<std::string> Prepare(const Genre& genre, Cas cas, const fs::path& chemin) {
  const std::string sain = ContenuFichier(chemin);
  fs::remove(chemin);
  std::mt19937 hasard(1789);
  switch (cas) {
    case Cas::Absent: return std::nullopt;
    case Cas::Vide: EcritContenu(chemin, ""); break;
    case Cas::Coupe: {
      // Cut in the middle of a record (of a line or a group for the texts).
      const std::size_t t = genre.tailleEnregistrement;
      const std::size_t garde = t ? (sain.size() / t / 2) * t + t / 2 : sain.size() / 2;
      EcritContenu(chemin, sain.substr(0, garde));
      break;
    }
    case Cas::Aleatoire: {
      std::string s(std::max<std::size_t>(sain.size(), 64) + 7, '\0');
      for (char& c : s) c = static_cast<char>(hasard());
      EcritContenu(chemin, s);
      break;
    }
    case Cas::UnEnregistrementEndommage: EcritContenu(chemin, genre.endommage(sain)); break;
    case Cas::Dossier: fs::create_directory(chemin); return std::nullopt;
    case Cas::Fifo: EXPECT_EQ(::mkfifo(chemin.c_str(), 0644), 0); return std::nullopt;
    case Cas::TropGrand: {
      // Sparse: past the limit by one byte, without filling the disk.
      EcritContenu(chemin, sain);
      fs::resize_file(chemin, genre.tailleMaximale + 1);
      break;
    }
  }
  return ContenuFichier(chemin);
}

TEST_F(FichiersEndommages, ChaqueFichierChaqueCas) {
  for (const Genre& genre : Genres()) {
    for (const Cas cas : kTousLesCas) {
      SCOPED_TRACE(std::string(genre.nom) + " : " + NomCas(cas));
      const fs::path chemin = plateforme::CheminInstalle(genre.cheminAncien);
      const std::string sain = ContenuFichier(chemin);
      ASSERT_FALSE(sain.empty());
      const auto avant = Prepare(genre, cas, chemin);
      OublieCorrectionsTT();

      auto bloc = std::make_unique<Définitions>();
      InitialiseCouleurs(*bloc);
      const Textes vus = genre.lecture(*bloc);

      // Told, and the file named, where the user must know.
      const std::string nom = chemin.filename().string();
      bool nomme = false;
      for (const auto& t : vus) nomme = nomme || t.find(nom) != std::string::npos;
      if (genre.signales.count(cas)) {
        EXPECT_TRUE(nomme) << "aucun message ne nomme " << nom << " parmi " << vus.size();
      }
      // Nothing written to a file that was only read.
      std::error_code e;
      if (avant) {
        EXPECT_EQ(ContenuFichier(chemin), *avant) << "le fichier a changé";
      } else if (cas == Cas::Absent && !genre.creeSiAbsent) {
        EXPECT_FALSE(fs::exists(chemin, e)) << "la lecture l'a créé";
      } else if (cas == Cas::Dossier) {
        EXPECT_TRUE(fs::is_directory(chemin, e));
      } else if (cas == Cas::Fifo) {
        EXPECT_TRUE(fs::is_fifo(chemin, e));
      }
      // Back to the sound file for the next case.
      fs::remove_all(chemin, e);
      EcritContenu(chemin, sain);
    }
  }
}

}  // namespace
