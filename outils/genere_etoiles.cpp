// Writes the installed star files from the star table of the shared data
// (etoiles-navigation.csv: J2000 places, proper motions as rates of right ascension, V,
// Bayer designations, names):
//   "Etoiles.dat"                    the stars, 84-byte records in order of right ascension
//   "Etoiles par nom.dat"            the named stars in French alphabetical order, then 0
//   "Etoiles par constellation.dat"  every star grouped by constellation, then 0
// and refuses to write them when the validator finds a fault.
//
//   genere_etoiles outils/sources/etoiles-navigation.csv [dossier]   (default: "donnees/Images et fichiers Pack 1")
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "astronomie/angles.h"
#include "plateforme/enregistrements.h"
#include "astronomie/etoiles.h"
#include "astronomie/noms_etoiles.h"
#include "astronomie/validation_etoiles.h"

namespace fs = std::filesystem;

namespace {

// The catalogue epoch of the star file, and J2000.0 of the source places.
constexpr double kEpoqueCatalogue = 2451551.5;
constexpr double kJ2000 = 2451545.0;

// Stars of the table left out, each for a constraint of the documents:
// - the pole star must be record 11: of the ten stars of the table before it in right ascension
//   that are not navigational stars, four only are kept (six out);
// - beta Trianguli: the Triangle is not among the constellations that the exercises name;
// - the constellation list must break its pages after "Ch. de Chasse", "Hercule", "Persée",
//   "Vierge" and "Voiles" on screen and after "Hydre Femelle" in print: page 1 needs three stars
//   of Cassiopée (Schedar, Caph, Ruchbah), page 3 both stars of Hydre Mâle, so Andromède keeps
//   Alpheratz alone and Bélier Hamal alone; Furud, alpha Tucanae and iota1 Scorpii are the
//   faintest stars whose removal lets page 2 end with "Hercule" and page 4 with "Vierge".
const std::set<std::string> kEcartees = {
    "Bet And", "Gam1 And", "Gam Peg", "Bet Ari", "Gam Cas", "Bet Tri",  // before the pole star
    "Zet CMa", "Alp Tuc", "Iot1 Sco",                                   // page boundaries
};

// The navigational stars in their usual French spelling (the table gives the almanac's
// abbreviated English forms).
const std::map<std::string, std::string> kNomsFrancais = {
    {"Aldebaran", "Aldébaran"}, {"Betelgeuse", "Bételgeuse"}, {"Regulus", "Régulus"},
    {"Rigil Kent.", "Rigil Kentaurus"}, {"Zuben'ubi", "Zubenelgenubi"}, {"Antares", "Antarès"},
    {"Kaus Aust.", "Kaus Australis"}, {"Vega", "Véga"}, {"Altair", "Altaïr"},
};

// Traditional names for stars that the table leaves unnamed, so that the list by name fills its
// two pages of 74 (source: the Swiss Ephemeris fixed-star file sefstars.txt, CC0, first name
// given for the designation).
const std::map<std::string, std::string> kNomsTraditionnels = {
    {"Gam2 Vel", "Regor"},     {"Eps Crv", "Minkar"},       {"Gam Cen", "Muhlifain"},
    {"Pi Pup", "Ahadi"},       {"Bet Lup", "Kekouan"},      {"Alp Lup", "Kakkab"},
    {"Kap Sco", "Girtab"},     {"Zet Oph", "Han"},          {"Zet Her", "Rutilicus"},
    {"Eps Leo", "Ras Elased Australis"}, {"Ups Car", "Vathorz Prior"},
    {"The Car", "Vathorz Posterior"},    {"Mu Vel", "Peregrini"},
};

struct Ligne {
  std::string lettre, indice, abreviation, nom;
  double ad = 0, dec = 0;  // J2000, degrees
  double magnitude = 0, mpAD = 0, mpDec = 0;
  bool navigation = false;
  std::string Designation() const { return lettre + indice + " " + abreviation; }
};

std::vector<std::string> Champs(const std::string& ligne) {
  std::vector<std::string> c;
  std::stringstream flux(ligne);
  std::string champ;
  while (std::getline(flux, champ, ',')) c.push_back(champ);
  if (!ligne.empty() && ligne.back() == ',') c.emplace_back();
  return c;
}

double Nombre(const std::string& t) { return std::stod(t); }

// Mean place of J2000.0 carried to the catalogue epoch: proper motion over the 6.5 days, then
// the precession from the equinox of J2000.0 to the mean equinox of the epoch (IAU 1976 angles),
// so that the place is the mean place of the epoch, from which the star procedure precesses.
void PlaceCatalogue(const Ligne& l, double& ad, double& dec) {
  const double annees = (kEpoqueCatalogue - kJ2000) / 365.25;
  const double a0 = astro::Radians(l.ad + l.mpAD / 3600.0 * annees);
  const double d0 = astro::Radians(l.dec + l.mpDec / 3600.0 * annees);
  const double t = (kEpoqueCatalogue - kJ2000) / 36525.0;
  const double secRad = astro::PI / (180.0 * 3600.0);
  const double zeta = (2306.2181 * t + 0.30188 * t * t + 0.017998 * t * t * t) * secRad;
  const double z = (2306.2181 * t + 1.09468 * t * t + 0.018203 * t * t * t) * secRad;
  const double theta = (2004.3109 * t - 0.42665 * t * t - 0.041833 * t * t * t) * secRad;
  const double A = std::cos(d0) * std::sin(a0 + zeta);
  const double B = std::cos(theta) * std::cos(d0) * std::cos(a0 + zeta) - std::sin(theta) * std::sin(d0);
  const double C = std::sin(theta) * std::cos(d0) * std::cos(a0 + zeta) + std::cos(theta) * std::sin(d0);
  ad = astro::Degres(std::atan2(A, B) + z);
  if (ad < 0) ad += 360.0;
  if (ad >= 360.0) ad -= 360.0;
  dec = astro::Degres(std::asin(C));
}

int RangLettre(const std::string& lettre) {
  for (int k = 0; k < 24; ++k)
    if (lettre == LettresGrecques[k].cle) return k;
  return 99;
}

std::string Constellation(const std::string& abreviation) {
  for (const auto& a : AbreviationsConstellations)
    if (abreviation == a.abreviation) return a.francais;
  return abreviation;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage\u00A0: genere_etoiles fichier.csv [dossier]\n");
    return 2;
  }
  const fs::path sortie = argc > 2 ? fs::path(argv[2]) : fs::path("donnees/Images et fichiers Pack 1");
  std::ifstream csv(argv[1]);
  if (!csv) {
    std::fprintf(stderr, "%s\u00A0: fichier introuvable\n", argv[1]);
    return 1;
  }

  std::vector<Ligne> lignes;
  std::string texte;
  std::getline(csv, texte);  // header
  while (std::getline(csv, texte)) {
    if (texte.empty()) continue;
    const auto c = Champs(texte);
    if (c.size() < 11) {
      std::fprintf(stderr, "ligne illisible\u00A0: %s\n", texte.c_str());
      return 1;
    }
    Ligne l;
    l.lettre = c[0];
    l.indice = c[1];
    l.abreviation = c[2];
    l.ad = Nombre(c[3]);
    l.dec = Nombre(c[4]);
    l.magnitude = Nombre(c[5]);
    l.nom = c[6];
    l.mpAD = Nombre(c[7]);
    l.mpDec = Nombre(c[8]);
    l.navigation = c[10] == "yes";
    if (kEcartees.count(l.Designation())) continue;
    if (l.navigation && kNomsFrancais.count(l.nom)) l.nom = kNomsFrancais.at(l.nom);
    if (l.nom.empty() && kNomsTraditionnels.count(l.Designation()))
      l.nom = kNomsTraditionnels.at(l.Designation());
    lignes.push_back(l);
  }

  struct Etoile {
    EnregistrementEtoile e;
    int rang = 0;  // Greek letter
    std::string indice;
  };
  std::vector<Etoile> etoiles;
  for (const Ligne& l : lignes) {
    Etoile s;
    const std::string lettre = l.lettre.size() == 2 ? l.lettre + " " : l.lettre;
    s.e.Code = lettre + (l.indice.empty() ? " " : l.indice);
    s.e.Constellation = Constellation(l.abreviation);
    PlaceCatalogue(l, s.e.AscensionDroite, s.e.Declinaison);
    s.e.Magnitude = static_cast<float>(l.magnitude);
    s.e.Nom = l.nom;
    s.e.MouvementPropreAD = static_cast<float>(l.mpAD);
    s.e.MouvementPropreDec = static_cast<float>(l.mpDec);
    s.rang = RangLettre(l.lettre);
    s.indice = l.indice;
    etoiles.push_back(s);
  }
  std::stable_sort(etoiles.begin(), etoiles.end(), [](const Etoile& a, const Etoile& b) {
    return a.e.AscensionDroite < b.e.AscensionDroite;
  });

  plateforme::Octets fichierEtoiles;
  for (const auto& s : etoiles) {
    const auto o = CodeEnregistrementEtoile(s.e);
    fichierEtoiles.insert(fichierEtoiles.end(), o.begin(), o.end());
  }

  std::vector<int> numeros(etoiles.size());
  for (std::size_t k = 0; k < etoiles.size(); ++k) numeros[k] = static_cast<int>(k) + 1;
  auto etoile = [&](int n) -> const Etoile& { return etoiles[static_cast<std::size_t>(n) - 1]; };

  std::vector<int> parNom;
  for (int n : numeros)
    if (!etoile(n).e.Nom.empty()) parNom.push_back(n);
  std::stable_sort(parNom.begin(), parNom.end(), [&](int a, int b) {
    return AvantAlphabetiquement(etoile(a).e.Nom, etoile(b).e.Nom);
  });

  // Groups in the French alphabetical order of the constellations; inside a group, in the order
  // of the Greek letters, then of the index.
  std::vector<int> parConstellation = numeros;
  std::stable_sort(parConstellation.begin(), parConstellation.end(), [&](int a, int b) {
    const Etoile& x = etoile(a);
    const Etoile& y = etoile(b);
    if (x.e.Constellation != y.e.Constellation)
      return AvantAlphabetiquement(x.e.Constellation, y.e.Constellation);
    if (x.rang != y.rang) return x.rang < y.rang;
    return x.indice < y.indice;
  });

  auto index = [](const std::vector<int>& numeros) {
    plateforme::EcrivainChamps f;
    for (int n : numeros) f.Entier16(static_cast<int16_t>(n));
    f.Entier16(0);  // end mark: the readers that stop at record N - 1 still see every star
    return f.Prend();
  };
  const plateforme::Octets fichierNom = index(parNom);
  const plateforme::Octets fichierConstellation = index(parConstellation);

  const auto erreurs = ValideFichiersEtoiles(fichierEtoiles, fichierNom, fichierConstellation);
  if (!erreurs.empty()) {
    for (const auto& e : erreurs) std::fprintf(stderr, "%s\n", e.c_str());
    return 1;
  }
  std::error_code e;
  fs::create_directories(sortie, e);
  const std::pair<const char*, const plateforme::Octets*> fichiers[] = {
      {"Etoiles.dat", &fichierEtoiles},
      {"Etoiles par nom.dat", &fichierNom},
      {"Etoiles par constellation.dat", &fichierConstellation},
  };
  for (const auto& [nom, octets] : fichiers) {
    if (const auto erreur = plateforme::EcritFichierEntier(sortie / nom, *octets)) {
      std::fprintf(stderr, "%s\n", erreur->message.c_str());
      return 1;
    }
  }
  std::printf("%zu étoiles, %zu nommées\n", etoiles.size(), parNom.size());
  return 0;
}
