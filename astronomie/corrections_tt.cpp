#include "astronomie/corrections_tt.h"

#include "astronomie/calendrier.h"
#include "plateforme/runtime.h"

float AnneeDecimaleDe(double jourJulien) {
  const double t = (jourJulien - 2415020.0) / 36525.0;
  return static_cast<float>(100.0 * t + 1900.0);
}

double JourJulienDeLaDate(double anneeDecimale) {
  return (anneeDecimale - 1900.0) / 100.0 * 36525.0 + 2415020.0;
}

double JourJulienObservation(double anneeDecimale) {
  return rt::Arrondi(JourJulienDeLaDate(anneeDecimale) - 0.5) + 0.5;
}

double JourJulienPremierDuMois(Définitions& d, int annee, int mois) {
  d.Annee = static_cast<int16_t>(annee);
  d.Mois = static_cast<int16_t>(mois);
  d.Jour = 1;
  d.Heure = 0;
  d.Minute = 0;
  d.Seconde = 0;
  CalculeJourJulien(d);
  return d.JourJulien;
}

std::filesystem::path CheminCorrectionsTT() {
  return plateforme::CheminModifiable(kFichierCorrectionsTT);
}

std::vector<EnregistrementCorrectionTT> DecodeCorrectionsTT(const plateforme::Octets& octets) {
  const plateforme::FichierEnregistrements f(octets, kTailleEnregistrementCorrectionTT);
  std::vector<EnregistrementCorrectionTT> r;
  r.reserve(f.Nombre());
  for (std::size_t n = 1; n <= f.Nombre(); ++n) {
    auto champs = *f.Enregistrement(n);
    EnregistrementCorrectionTT e;
    e.AnneeDecimale = champs.Double();
    e.TAIMoinsUTC = champs.Double();
    r.push_back(e);
  }
  return r;
}

plateforme::Resultat<std::vector<EnregistrementCorrectionTT>> LitCorrectionsTT() {
  auto octets = plateforme::LitFichier(CheminCorrectionsTT());
  if (!octets) return octets.Erreur();
  return DecodeCorrectionsTT(*octets);
}

plateforme::Octets CodeCorrectionsTT(const std::vector<EnregistrementCorrectionTT>& enregistrements) {
  plateforme::EcrivainChamps e;
  for (const auto& r : enregistrements) {
    e.Double(r.AnneeDecimale);
    e.Double(r.TAIMoinsUTC);
  }
  return e.Prend();
}

std::optional<plateforme::ErreurFichier> EcritCorrectionsTT(
    const std::vector<EnregistrementCorrectionTT>& enregistrements) {
  return plateforme::EcritFichierEntier(CheminCorrectionsTT(), CodeCorrectionsTT(enregistrements));
}
