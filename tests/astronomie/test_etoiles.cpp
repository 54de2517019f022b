// The star file, LitEtoile, and the installed star files with their generator and validator.
#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "tests/commun/bloc.h"
#include "tests/commun/chemins_essai.h"
#include "tests/commun/dossier_temporaire.h"
#include "plateforme/enregistrements.h"
#include "astronomie/etoiles.h"
#include "astronomie/validation_etoiles.h"

namespace fs = std::filesystem;
using plateforme::Octets;

namespace {

// Reads the whole file as text and copies its characters into a byte vector, so the buffers can be
// compared or edited byte for byte.
Octets Lit(const fs::path& chemin) {
  const std::string s = ContenuFichier(chemin);
  return Octets(s.begin(), s.end());
}
// Resolves one of the star path constants under the source tree's donnees folder; the constants
// use backslash separators, which is why the generator test takes the name after the last
// backslash.
fs::path Installe(std::string_view chemin) {
  return plateforme::JointCheminDonnees(fs::path(VELTARIS_SOURCES) / "donnees", chemin);
}

// A hand-made record: every field at its offset, little-endian, Windows-1252.
Octets RecordFait() {
  // Starts from 84 blanks so every text field is blank-padded. The layout is code 0–3, integer
  // 4–5, constellation 6–30, right ascension 31–38, declination 39–46, magnitude 47–50, name
  // 51–75, and the two proper motions 76–79 and 80–83: 4+2+25+8+8+4+25+4+4 = 84.
  Octets o(84, ' ');
  std::memcpy(o.data(), "The1", 4);
  // The low byte comes first, so 0x34 followed by 0x12 reads back as 0x1234.
  o[4] = 0x34;  // 0x1234 little-endian
  o[5] = 0x12;
  const char* constellation = "Petite Ourse";
  std::memcpy(o.data() + 6, constellation, std::strlen(constellation));
  const double ad = 37.5, dec = -89.25;
  const float mag = -1.46f, mpad = 3.5f, mpdec = -0.25f;
  std::memcpy(o.data() + 31, &ad, 8);  // the machine is little-endian (x86-64)
  std::memcpy(o.data() + 39, &dec, 8);
  std::memcpy(o.data() + 47, &mag, 4);
  o[51] = 'V';
  o[52] = 0xE9;  // é in Windows-1252
  o[53] = 'g';
  o[54] = 'a';
  std::memcpy(o.data() + 76, &mpad, 4);
  std::memcpy(o.data() + 80, &mpdec, 4);
  return o;
}

// The installed files, to be broken one constraint at a time.
struct Fichiers {
  Octets etoiles, nom, constellation;
  static Fichiers Installes() {
    return {Lit(Installe(CheminFichierEtoiles)), Lit(Installe(CheminEtoilesParNom)),
            Lit(Installe(CheminEtoilesParConstellation))};
  }
  // Counts only whole 84-byte records; a trailing partial record is not included.
  int Nombre() const { return static_cast<int>(etoiles.size() / 84); }
  // Stars are numbered from 1, so star n begins at byte 84·(n−1).
  EnregistrementEtoile Etoile(int n) const {
    plateforme::LecteurChamps f(std::span<const std::uint8_t>(etoiles).subspan(84 * static_cast<std::size_t>(n - 1), 84));
    return DecodeEnregistrementEtoile(f);
  }
  // Re-encodes the star and overwrites its 84 bytes in place, so the file keeps its size and every
  // other record stays where it is.
  void Remplace(int n, const EnregistrementEtoile& e) {
    const Octets o = CodeEnregistrementEtoile(e);
    std::copy(o.begin(), o.end(), etoiles.begin() + 84 * (n - 1));
  }
  // Requires the name to be followed by a blank, so a search for "Véga" does not match a longer
  // name that starts the same way. It returns 0 when no star matches, and the search text must be
  // shorter than the 25-character name field.
  int Trouve(std::string_view nom) const {
    for (int n = 1; n <= Nombre(); ++n)
      if (Etoile(n).Nom.rfind(nom, 0) == 0 && Etoile(n).Nom[nom.size()] == ' ') return n;
    return 0;
  }
  std::vector<std::string> Erreurs() const { return ValideFichiersEtoiles(etoiles, nom, constellation); }
};

// Reinterprets an index file as 16-bit star numbers in host byte order; an odd trailing byte is
// dropped.
std::vector<int16_t> Numeros(const Octets& o) {
  std::vector<int16_t> n(o.size() / 2);
  std::memcpy(n.data(), o.data(), n.size() * 2);
  return n;
}
Octets Index(const std::vector<int16_t>& n) {
  Octets o(n.size() * 2);
  std::memcpy(o.data(), n.data(), o.size());
  return o;
}

// Matches on a substring, so each case only has to name a fragment of the expected French message.
bool Contient(const std::vector<std::string>& erreurs, std::string_view morceau) {
  return std::any_of(erreurs.begin(), erreurs.end(),
                     [&](const std::string& e) { return e.find(morceau) != std::string::npos; });
}

std::string Liste(const std::vector<std::string>& erreurs) {
  std::string s;
  for (const auto& e : erreurs) s += e + "\n";
  return s;
}

}  // namespace

TEST(FichierEtoiles, EnregistrementFaitALaMain) {
  const Octets o = RecordFait();
  plateforme::LecteurChamps f(o);
  const EnregistrementEtoile e = DecodeEnregistrementEtoile(f);
  // The reader must advance exactly one record length, with no field skipped or read twice.
  EXPECT_EQ(f.Position(), 84u);
  EXPECT_EQ(e.Code, "The1");
  EXPECT_EQ(e.EntierReserve, 0x1234);
  EXPECT_EQ(e.Constellation, "Petite Ourse             ");  // 25 characters, blanks kept
  EXPECT_EQ(e.AscensionDroite, 37.5);
  EXPECT_EQ(e.Declinaison, -89.25);
  EXPECT_EQ(e.Magnitude, -1.46f);
  // The Windows-1252 byte 0xE9 is decoded to the UTF-8 é of the expected text, so the 25-character
  // name takes 26 bytes in the string.
  EXPECT_EQ(e.Nom, "Véga                     ");
  EXPECT_EQ(e.MouvementPropreAD, 3.5f);
  EXPECT_EQ(e.MouvementPropreDec, -0.25f);
  // Encoding must restore the 0xE9 byte and the blank padding, so the round trip gives back the
  // hand-made bytes exactly.
  EXPECT_TRUE(CodeEnregistrementEtoile(e) == o) << "written back byte for byte";
}

// The same record with its three texts padded with NUL bytes instead of blanks: read as if padded
// with blanks, each text at its width; a NUL followed by a character is kept, and refused.
TEST(FichierEtoiles, TextesBourresDeNulLusCommeDesBlancs) {
  Octets o = RecordFait();
  o[3] = 0;                                                    // "The" and a NUL
  std::fill(o.begin() + 6 + 12, o.begin() + 31, 0);            // "Petite Ourse" and 13 NULs
  std::fill(o.begin() + 51 + 4, o.begin() + 76, 0);            // "Véga" and 21 NULs
  plateforme::LecteurChamps f(o);
  const EnregistrementEtoile e = DecodeEnregistrementEtoile(f);
  EXPECT_EQ(e.Code, "The ");
  EXPECT_EQ(e.Constellation, "Petite Ourse             ");
  EXPECT_EQ(e.Nom, "Véga                     ");
  // NUL padding alone still yields a valid star once it has been read as blanks.
  EXPECT_TRUE(EnregistrementEtoileValide(e));

  // A NUL inside the name: "V", a NUL, "ga", then the padding.
  o[52] = 0;
  // A fresh reader is needed because f has already been advanced past the record.
  plateforme::LecteurChamps g(o);
  const EnregistrementEtoile interieur = DecodeEnregistrementEtoile(g);
  // The two-argument constructor is used because a string literal would stop at the embedded NUL.
  EXPECT_EQ(interieur.Nom, std::string("V\0ga", 4) + std::string(21, ' '));
  EXPECT_FALSE(EnregistrementEtoileValide(interieur));
}

// Writes a two-record Etoiles.dat into the program folder; the second record differs from the
// first only by its code "Mu  ".
class LectureEtoile : public BlocNeuf {
 protected:
  DossierProgrammeEssai programme;
  void SetUp() override {
    const fs::path dossier = programme / "Images et fichiers Pack 1";
    fs::create_directories(dossier);
    Octets deux = RecordFait();
    Octets autre = RecordFait();
    autre[0] = 'M';
    autre[1] = 'u';
    autre[2] = ' ';
    autre[3] = ' ';
    deux.insert(deux.end(), autre.begin(), autre.end());
    EcritContenu(dossier / "Etoiles.dat", std::string(deux.begin(), deux.end()));
  }
};

TEST_F(LectureEtoile, RemplitLesVariablesDeLEtoile) {
  d.NumeroEtoile = 2;
  ASSERT_TRUE(LitEtoile(d));
  EXPECT_EQ(d.CodeEtoile, "Mu  ");
  EXPECT_EQ(d.ConstellationEtoile, "Petite Ourse             ");
  EXPECT_EQ(d.NomEtoile, "Véga                     ");
  EXPECT_EQ(d.AscensionDroite, 37.5);
  EXPECT_EQ(d.Declinaison, -89.25);
  EXPECT_EQ(d.Magnitude, -1.46f);
  // The stored floats 3.5 and −0.25 are exactly representable, so widening them to double compares
  // exactly.
  EXPECT_EQ(d.MouvementPropreAD, 3.5);  // the single widened
  EXPECT_EQ(d.MouvementPropreDec, -0.25);
}

TEST_F(LectureEtoile, RecordAbsentOuFichierAbsent) {
  // With two records, 0, 3 and −1 are all out of range. Star 1 is read first each time, so the
  // failed read must clear what the previous read left behind.
  for (int16_t n : {int16_t{0}, int16_t{3}, int16_t{-1}}) {
    d.NumeroEtoile = 1;
    ASSERT_TRUE(LitEtoile(d));
    d.NumeroEtoile = n;
    EXPECT_FALSE(LitEtoile(d)) << n;
    EXPECT_EQ(d.NomEtoile, std::string(25, ' ')) << "nothing of the previous star is kept";
    EXPECT_EQ(d.AscensionDroite, 0.0);
  }
  // Once the file is removed, reading star 1 must fail and must not create the file again.
  fs::remove(programme / "Images et fichiers Pack 1" / "Etoiles.dat");
  d.NumeroEtoile = 1;
  EXPECT_FALSE(LitEtoile(d));
  EXPECT_FALSE(fs::exists(programme / "Images et fichiers Pack 1" / "Etoiles.dat"))
      << "a read never creates the file";
}

// The installed file, read through the program folder the build fills.
TEST(EtoilesInstallees, PremiereOnziemeEtDerniere) {
  auto bloc = std::make_unique<Définitions>();
  Définitions& d = *bloc;
  const auto taille = fs::file_size(plateforme::CheminInstalle(CheminFichierEtoiles));
  // A size that is not a multiple of 84 would mean a partial record, and N would be wrong.
  ASSERT_EQ(taille % 84, 0u);
  const int N = static_cast<int>(taille / 84);
  struct Cas { int n; const char* nom; const char* constellation; const char* code; };
  const Cas cas[] = {
      {1, "Alpheratz", "Andromède", "Alp "},
      {11, "Polaris", "Petite Ourse", "Alp "},
      {N, "Markab", "Pégase", "Alp "},
  };
  for (const auto& c : cas) {
    d.NumeroEtoile = static_cast<int16_t>(c.n);
    ASSERT_TRUE(LitEtoile(d)) << c.n;
    // The fields are blank-padded to their width, so trailing blanks are cut before the names are
    // compared.
    EXPECT_EQ(d.NomEtoile.substr(0, d.NomEtoile.find_last_not_of(' ') + 1), c.nom);
    EXPECT_EQ(d.ConstellationEtoile.substr(0, d.ConstellationEtoile.find_last_not_of(' ') + 1),
              c.constellation);
    EXPECT_EQ(d.CodeEtoile, c.code);
  }
  // Polaris at the catalogue epoch: near its published J2000 place (2h31m49.09s +89°15'50.8",
  // Hipparcos), which 6.5 days of precession move by some 17" of right ascension so near the
  // pole, and by a fraction of a second of arc in declination.
  d.NumeroEtoile = 11;
  ASSERT_TRUE(LitEtoile(d));
  EXPECT_NEAR(d.AscensionDroite, (2 + 31 / 60.0 + 49.09 / 3600.0) * 15, 0.01);
  EXPECT_NEAR(d.Declinaison, 89 + 15 / 60.0 + 50.8 / 3600.0, 0.001);
  // A rate of right ascension: mu_alpha* = 44.5 mas/yr on the sky divided by cos(dec).
  EXPECT_NEAR(d.MouvementPropreAD, 0.04448 / std::cos(d.Declinaison * 3.14159265358979 / 180), 0.01);
}

TEST(EtoilesInstallees, LeValidateurLesAccepte) {
  // Reads the files from the source donnees folder, so the validator and the installed copies are
  // checked against the same bytes.
  const Fichiers f = Fichiers::Installes();
  ASSERT_FALSE(f.etoiles.empty());
  const auto erreurs = f.Erreurs();
  EXPECT_TRUE(erreurs.empty()) << Liste(erreurs);
  // The build copies the same files beside the programs.
  EXPECT_TRUE(Lit(plateforme::CheminInstalle(CheminFichierEtoiles)) == f.etoiles);
  EXPECT_TRUE(Lit(plateforme::CheminInstalle(CheminEtoilesParNom)) == f.nom);
  EXPECT_TRUE(Lit(plateforme::CheminInstalle(CheminEtoilesParConstellation)) == f.constellation);
}

TEST(EtoilesInstallees, LeGenerateurLesRefaitALIdentique) {
  // The source table is kept with the generators.
  const fs::path csv = fs::path(VELTARIS_SOURCES) / "outils" / "sources" / "etoiles-navigation.csv";
  ASSERT_TRUE(fs::exists(csv)) << csv;
  DossierTemporaire dossier;
  // The generator program is expected in the parent folder of the test data folder.
  const fs::path generateur = fs::path(VELTARIS_DONNEES_TEST).parent_path() / "genere_etoiles";
  ASSERT_TRUE(fs::exists(generateur)) << generateur;
  // The paths are single-quoted for the shell and the generator's output is discarded; only its
  // exit status and the files it writes are checked.
  const std::string commande = "'" + generateur.string() + "' '" + csv.string() + "' '" +
                               dossier.Chemin().string() + "' > /dev/null";
  ASSERT_EQ(std::system(commande.c_str()), 0);
  for (const std::string_view chemin :
       {CheminFichierEtoiles, CheminEtoilesParNom, CheminEtoilesParConstellation}) {
    // The output name is the part of the constant after its last backslash.
    const std::string nom(chemin.substr(chemin.rfind('\\') + 1));
    EXPECT_TRUE(Lit(dossier / nom) == Lit(Installe(chemin))) << nom << " differs from donnees/";
  }
}

// Each constraint broken alone is found.
TEST(EtoilesInstallees, LeValidateurRefuseChaqueDefaut) {
  const Fichiers sain = Fichiers::Installes();
  const int N = sain.Nombre();
  // The validator accepts 148 to 169 stars, so the installed files must hold at least the lower
  // bound.
  ASSERT_GE(N, 148);
  struct Cas {
    const char* quoi;
    std::function<void(Fichiers&)> casse;
    const char* attendu;
  };
  // Decodes star n, applies the change and writes it back, so each case alters one field without
  // touching the rest.
  auto etoile = [](Fichiers& f, int n, const std::function<void(EnregistrementEtoile&)>& change) {
    EnregistrementEtoile e = f.Etoile(n);
    change(e);
    f.Remplace(n, e);
  };
  const Cas cas[] = {
      {"a partial record", [](Fichiers& f) { f.etoiles.push_back(0); }, "multiple de 84"},
      {"too few stars",
       [](Fichiers& f) { f.etoiles.resize(84 * 147); },
       "hors de 148 à 169"},
      {"too many stars: the star exercise's cells",
       [](Fichiers& f) {
         const Octets premiere(f.etoiles.begin(), f.etoiles.begin() + 84);
         // Four copies of the first record are put in front of the file, increasing the count by
         // four.
         for (int k = 0; k < 4; ++k) f.etoiles.insert(f.etoiles.begin(), premiere.begin(), premiere.end());
       },
       "hors de 148 à 169"},
      {"the pole star moved from record 11",
       [&](Fichiers& f) {
         // Swapping stars 10 and 11 puts another star in record 11, where Polaris must be.
         const auto a = f.Etoile(10), b = f.Etoile(11);
         f.Remplace(10, b);
         f.Remplace(11, a);
       },
       "n'est pas Polaris"},
      {"a star after Markab",
       [&](Fichiers& f) {
         // Swapping the last two records means the file no longer ends with Markab.
         const auto a = f.Etoile(N - 1), b = f.Etoile(N);
         f.Remplace(N - 1, b);
         f.Remplace(N, a);
       },
       "n'est pas Markab"},
      {"out of right-ascension order",
       [&](Fichiers& f) { etoile(f, 50, [](auto& e) { e.AscensionDroite = 359.0; }); },
       "ordre des ascensions droites"},
      {"a constellation misspelled",
       [&](Fichiers& f) { etoile(f, 1, [](auto& e) { e.Constellation = "Andromede"; }); },
       "constellation inconnue"},
      {"a constellation without its accent",
       [&](Fichiers& f) { etoile(f, 30, [](auto& e) { e.Constellation = " " + e.Constellation; }); },
       "constellation inconnue"},
      {"a Bayer code off the table",
       [&](Fichiers& f) { etoile(f, 20, [](auto& e) { e.Code = "Alf "; }); },
       "code de Bayer"},
      {"a two-letter code without its blank",
       [&](Fichiers& f) { etoile(f, 20, [](auto& e) { e.Code = "Mu1 "; }); },
       "code de Bayer"},
      {"a magnitude of two digits",
       [&](Fichiers& f) { etoile(f, 5, [](auto& e) { e.Magnitude = -9.95f; }); },
       "magnitude"},
      {"Polaris' motion on the sky instead of its rate of right ascension",
       [&](Fichiers& f) { etoile(f, 11, [](auto& e) { e.MouvementPropreAD = 0.0445f; }); },
       "taux d'ascension droite"},
      {"a navigational star misnamed",
       [&](Fichiers& f) { etoile(f, f.Trouve("Véga"), [](auto& e) { e.Nom = "Vega"; }); },
       "absente\u00A0: Véga"},
      {"a navigational star unnamed: the name list is one short",
       [&](Fichiers& f) { etoile(f, f.Trouve("Nunki"), [](auto& e) { e.Nom = ""; }); },
       "absente\u00A0: Nunki"},
      {"the name list without its end mark",
       [](Fichiers& f) { f.nom.resize(f.nom.size() - 2); },
       "ne finit pas par un enregistrement 0"},
      {"the name list out of order",
       [](Fichiers& f) {
         auto n = Numeros(f.nom);
         // Swapping two neighbouring entries breaks the alphabetical order while every star stays
         // listed once.
         std::swap(n[3], n[4]);
         f.nom = Index(n);
       },
       "hors de l'ordre alphabétique"},
      {"a named star missing from the name list",
       [](Fichiers& f) {
         auto n = Numeros(f.nom);
         n.erase(n.begin() + 7);
         f.nom = Index(n);
       },
       "chaque étoile nommée une fois"},
      {"an unnamed star in the name list",
       [&](Fichiers& f) {
         auto n = Numeros(f.nom);
         n[0] = 3;  // beta Hydri has no name
         f.nom = Index(n);
       },
       "n'est pas une étoile nommée"},
      {"the constellation list without its end mark",
       [](Fichiers& f) { f.constellation.resize(f.constellation.size() - 2); },
       "ne finit pas par un enregistrement 0"},
      {"a star missing from the constellation list",
       [](Fichiers& f) {
         auto n = Numeros(f.constellation);
         n.erase(n.begin() + 10);
         f.constellation = Index(n);
       },
       "chaque étoile une fois"},
      {"a constellation group split",
       [](Fichiers& f) {
         auto n = Numeros(f.constellation);
         // The rotation moves the second entry to position 19 and shifts the ones between it back
         // by one, so a group can end up split around it.
         std::rotate(n.begin() + 1, n.begin() + 2, n.begin() + 20);
         f.constellation = Index(n);
       },
       "est coupé"},
      {"the groups out of order",
       [](Fichiers& f) {
         auto n = Numeros(f.constellation);
         // Everything except the final 0 end mark is reversed, so the groups are still whole but
         // run in the wrong order.
         std::reverse(n.begin(), n.end() - 1);
         f.constellation = Index(n);
       },
       "hors de l'ordre alphabétique"},
      {"Scorpion grown by three stars of Sagittaire: page 4 does not end with Vierge",
       [&](Fichiers& f) {
         auto n = Numeros(f.constellation);
         int change = 0;
         for (auto& numero : n) {
           // A 0 is the end mark, not a star number, and only three stars are renamed.
           if (numero == 0 || change == 3) continue;
           auto e = f.Etoile(numero);
           if (e.Constellation.rfind("Sagittaire", 0) != 0) continue;
           e.Constellation = "Scorpion";
           f.Remplace(numero, e);
           ++change;
         }
         // Keep the groups whole: the former Sagittaire stars move to the front of Scorpion.
         std::stable_sort(n.begin(), n.end() - 1, [&](int16_t a, int16_t b) {
           return AvantAlphabetiquement(f.Etoile(a).Constellation, f.Etoile(b).Constellation);
         });
         f.constellation = Index(n);
       },
       "pages d'écran"},
  };
  for (const auto& c : cas) {
    Fichiers f = sain;
    c.casse(f);
    const auto erreurs = f.Erreurs();
    EXPECT_TRUE(Contient(erreurs, c.attendu)) << c.quoi << "\n" << Liste(erreurs);
  }
}

// The page walk of the constellation list, on small lists.
TEST(PagesConstellations, UnGroupeNeSeCoupeJamais) {
  // 9 rows a column: A (3 stars) takes 5 rows and B (2 stars) 4; C goes to column 2.
  const std::vector<std::string> liste = {"A", "A", "A", "B", "B", "C", ""};
  // A group of k stars takes k + 2 rows, and a page has two columns: with 9 rows, A's 5 rows and
  // B's 4 fill column 1, then C's 3 rows and the end mark's 3 fit in column 2.
  const auto pages = PagesConstellations(liste, 9);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0], (std::vector<std::string>{"A", "B", "C"}));
  // 8 rows: B does not fit under A, starts column 2 and C follows it there; the end mark, which
  // the walk takes for a group of one, no longer fits and gives an empty page after it.
  const auto serrees = PagesConstellations(liste, 8);
  ASSERT_EQ(serrees.size(), 2u);
  EXPECT_EQ(serrees[0], (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_TRUE(serrees[1].empty());
  // 6 rows: A alone in column 1, B in column 2, C on page 2.
  const auto petites = PagesConstellations(liste, 6);
  ASSERT_EQ(petites.size(), 2u);
  EXPECT_EQ(petites[0], (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(petites[1], (std::vector<std::string>{"C"}));
  // A group that never fits ends the walk instead of looping.
  const auto jamais = PagesConstellations({"A", "A", "A", "A", "A", ""}, 6);
  EXPECT_TRUE(jamais.back().empty());
}

TEST(OrdreAlphabetique, CommeUnIndexFrancais) {
  // The key is lower-cased with its accents removed, and blanks, dots and apostrophes are dropped.
  EXPECT_EQ(ClefAlphabetique("Ch. de Chasse"), "chdechasse");
  EXPECT_EQ(ClefAlphabetique("Bélier"), "belier");
  EXPECT_EQ(ClefAlphabetique("Al Na'ir"), "alnair");
  EXPECT_TRUE(AvantAlphabetiquement("Céphée", "Ch. de Chasse"));
  EXPECT_TRUE(AvantAlphabetiquement("Bélier", "Bouvier"));
  // The keys "grandchien" and "grandeourse" differ first at c against e, and "alkaid" comes before
  // "alnair" for the same reason.
  EXPECT_TRUE(AvantAlphabetiquement("Grand Chien", "Grande Ourse"));
  EXPECT_TRUE(AvantAlphabetiquement("Lièvre", "Lion"));
  EXPECT_TRUE(AvantAlphabetiquement("Vierge", "Voiles"));
  EXPECT_TRUE(AvantAlphabetiquement("Alkaid", "Al Na'ir"));
  // "Véga" and "Vega" have the same key, so the test only requires that the two are not each
  // ordered before the other.
  EXPECT_FALSE(AvantAlphabetiquement("Véga", "Vega") && AvantAlphabetiquement("Vega", "Véga"));
}
