#include "reperes_constellation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979;

double DoubleLu(const unsigned char* octets) {
  uint64_t bits = 0;
  for (int k = 7; k >= 0; --k) bits = (bits << 8) | octets[k];
  return std::bit_cast<double>(bits);
}

}  // namespace

std::filesystem::path CheminReperesConstellation(const std::filesystem::path& dossierProgramme) {
  return dossierProgramme / "Images et fichiers Pack 1" / "Repères Constellation.dat";
}

bool LitReperesConstellation(Définitions& d, const std::filesystem::path& fichier) {
  std::vector<unsigned char> octets;
  std::error_code erreur;
  if (std::filesystem::is_regular_file(fichier, erreur)) {
    std::ifstream flux(fichier, std::ios::binary);
    octets.assign(std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>());
  }
  const auto nombre = static_cast<int32_t>(octets.size() / LongueurRepere);
  d.NombreReperes = nombre;
  d.AbreviationRepere.Redim(1, nombre);
  d.AscensionDroiteRepere.Redim(1, nombre);
  d.DeclinaisonRepere.Redim(1, nombre);
  d.AscensionDroiteRepereDate.Redim(1, nombre);
  d.DeclinaisonRepereDate.Redim(1, nombre);
  for (int32_t i = 1; i <= nombre; ++i) {
    const unsigned char* r = octets.data() + static_cast<size_t>(i - 1) * LongueurRepere;
    d.AbreviationRepere[i] = std::string(reinterpret_cast<const char*>(r), 3);
    d.AscensionDroiteRepere[i] = DoubleLu(r + 3);
    d.DeclinaisonRepere[i] = DoubleLu(r + 11);
  }
  return nombre > 0;
}

double SeparationAngulaire(double ad1, double dec1, double ad2, double dec2) {
  // Haversine form: exact for the small angles that decide the nearest landmark.
  const double r = Pi / 180;
  const double sd = std::sin((dec2 - dec1) * r / 2);
  const double sa = std::sin((ad2 - ad1) * r / 2);
  const double h = sd * sd + std::cos(dec1 * r) * std::cos(dec2 * r) * sa * sa;
  return 2 * std::asin(std::min(1.0, std::sqrt(h))) / r;
}

int32_t RepereLePlusProche(const Définitions& d, double ad, double dec) {
  // The arrays may have been shrunk since they were read: never look past their end.
  const int32_t dernier = std::min({d.NombreReperes, d.AscensionDroiteRepereDate.Haut(),
                                    d.DeclinaisonRepereDate.Haut()});
  double meilleure = 90;
  int32_t choisi = 0;
  for (int32_t i = std::max(1, d.AscensionDroiteRepereDate.Bas()); i <= dernier; ++i) {
    const double s =
        SeparationAngulaire(ad, dec, d.AscensionDroiteRepereDate[i], d.DeclinaisonRepereDate[i]);
    if (s < meilleure) {
      meilleure = s;
      choisi = i;
    }
  }
  return choisi;
}
