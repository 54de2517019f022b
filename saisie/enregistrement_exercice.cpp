/*
 * Keeps the practice-sight data in a 38-byte record. CodeEnregistrementExercice writes the twelve
 * fields in a fixed order with plateforme::EcrivainChamps. DecodeEnregistrementExercice reads them
 * back in the same order with LecteurChamps and brings the singles and the planet into range.
 * LitEnregistrementExercice finds the file through plateforme::PrepareCheminALire, and
 * EcritEnregistrementExercice through PrepareCheminModifiable; both return an ErreurFichier whose
 * message is ready to show. The field order of the two coding functions must match each other and
 * the offset table.
 */
#include "saisie/enregistrement_exercice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "astronomie/planetes.h"
#include "plateforme/typographie.h"

namespace {

// A single as its readers may take it: finite and within [bas, haut].
float Borne(float x, float bas, float haut) {
  // std::clamp would pass a NaN through, since every comparison with it is false, so any
  // non-finite value, infinities included, becomes 0 first.
  if (!std::isfinite(x)) return 0.0f;
  return std::clamp(x, bas, haut);
}

}  // namespace

plateforme::Resultat<std::filesystem::path> CheminEnregistrementExercice() {
  return plateforme::CheminModifiable(CheminFichierExercice);
}

plateforme::Octets CodeEnregistrementExercice(const Définitions& d) {
  // The order sets the offsets: six singles (24 bytes), three int16 (6), one single (4) and two
  // int16 (4), 38 bytes in all.
  plateforme::EcrivainChamps e;
  e.Simple(d.LatitudeEstimee);
  e.Simple(d.LongitudeEstimee);
  e.Simple(d.LatitudeArrivee);
  e.Simple(d.LongitudeArrivee);
  e.Simple(d.Collimation);
  e.Simple(d.HauteurOeil);
  e.Entier16(d.BordObserve);
  e.Entier16(d.EtoileExercice);
  e.Entier16(d.ModeHauteur);
  e.Simple(d.HauteurInstrumentaleSaisie);
  e.Entier16(d.ClassementEtoiles);
  e.Entier16(d.PlaneteExercice);
  return e.Prend();
}

void DecodeEnregistrementExercice(std::span<const std::uint8_t> octets, Définitions& d) {
  // The buffer starts zeroed: what the file does not hold reads as zeros.
  std::array<std::uint8_t, TailleEnregistrementExercice> tampon{};
  // At most 38 bytes are copied, so a longer span is cut off. A 20-byte file fills the first five
  // singles and leaves the rest zero.
  std::copy_n(octets.begin(), std::min(octets.size(), tampon.size()), tampon.begin());
  plateforme::LecteurChamps c(tampon);

  const float lat = LatitudeMaximaleExercice, lon = LongitudeMaximaleExercice;
  d.LatitudeEstimee = Borne(c.Simple(), -lat, lat);
  d.LongitudeEstimee = Borne(c.Simple(), -lon, lon);
  d.LatitudeArrivee = Borne(c.Simple(), -lat, lat);
  d.LongitudeArrivee = Borne(c.Simple(), -lon, lon);
  d.Collimation = Borne(c.Simple(), -CollimationMaximaleExercice, CollimationMaximaleExercice);
  d.HauteurOeil = Borne(c.Simple(), 0.0f, HauteurOeilMaximaleExercice);
  d.BordObserve = c.Entier16();
  d.EtoileExercice = c.Entier16();
  d.ModeHauteur = c.Entier16();
  d.HauteurInstrumentaleSaisie = Borne(c.Simple(), 0.0f, HauteurSaisieMaximaleExercice);
  d.ClassementEtoiles = c.Entier16();
  const int16_t planete = c.Entier16();
  d.PlaneteExercice = planete >= 0 && planete <= 3 ? planete : int16_t{0};
}

std::optional<plateforme::ErreurFichier> LitEnregistrementExercice(Définitions& d) {
  // An installed record that cannot be copied for the user is reported as one that cannot be
  // read in place; one whose copy cannot be written is read in place.
  const auto lecture = plateforme::PrepareCheminALire(CheminFichierExercice);
  // When the path cannot be prepared, its error is carried as a failed read, so that the single
  // test below handles both cases.
  const auto octets = lecture
                          ? plateforme::LitDebutFichier(lecture->chemin, TailleEnregistrementExercice)
                          : plateforme::Resultat<plateforme::Octets>(lecture.Erreur());
  // A missing file is not reported. Any other failure returns before decoding, leaving the twelve
  // variables as they were.
  if (!octets && octets.Erreur().nature != plateforme::ErreurFichier::Nature::Absent) {
    plateforme::ErreurFichier erreur = octets.Erreur();
    erreur.message = "     Impossible de lire les données de l'exercice\u00A0: " +
                     plateforme::Guillemets(erreur.chemin.string()) + " (" + erreur.cause +
                     ").\r\n\n     Ce fichier est laissé tel quel\u00A0: les données saisies ne "
                     "pourront pas y être enregistrées.";
    return erreur;
  }
  // A missing file is an empty record; the entry windows write it at once.
  DecodeEnregistrementExercice(octets ? std::span<const std::uint8_t>(*octets)
                                      : std::span<const std::uint8_t>(),
                               d);
  // By this point the installed record has already been decoded into d. The error is still
  // returned so that the caller can say typed data will not be kept.
  if (lecture->nonModifiable) {
    plateforme::ErreurFichier erreur = *lecture->nonModifiable;
    erreur.message = "     Les données de l'exercice sont lues dans le fichier installé avec le "
                     "programme\u00A0: " +
                     plateforme::Guillemets(lecture->chemin.string()) +
                     ".\r\n\n     Les données saisies ne pourront pas être enregistrées dans " +
                     plateforme::Guillemets(erreur.chemin.string()) + " (" + erreur.cause +
                     ")\u00A0: les exercices reprendront celles du fichier installé.";
    return erreur;
  }
  return std::nullopt;
}

std::optional<plateforme::ErreurFichier> EcritEnregistrementExercice(const Définitions& d) {
  // A path that cannot be prepared gives its own error. Otherwise RemplaceDebutFichier rewrites
  // the record's bytes at the start of the file.
  const auto chemin = plateforme::PrepareCheminModifiable(CheminFichierExercice);
  // Only record 1 is ours: whatever follows it in the file stays.
  std::optional<plateforme::ErreurFichier> erreur =
      chemin ? plateforme::RemplaceDebutFichier(*chemin, CodeEnregistrementExercice(d))
             : chemin.Erreur();
  // Only on failure is the message built; PhraseAncienFichier adds the closing sentence about the
  // old file.
  if (erreur)
    erreur->message = "     Impossible d'enregistrer les données de l'exercice\u00A0: " +
                      plateforme::Guillemets(erreur->chemin.string()) + " (" + erreur->cause +
                      ")." + plateforme::PhraseAncienFichier(*erreur);
  return erreur;
}

int16_t NumeroEtoileExercice(const Définitions& d) {
  int16_t n = d.EtoileExercice;
  // The upper bound is applied first, then the lower. With NombreEtoiles 0, a stored 5 becomes 0
  // and then 1. A stored 300 with 282 stars gives 282.
  if (n > d.NombreEtoiles) n = d.NombreEtoiles;
  if (n < 1) n = 1;
  return n;
}

const char* NomPlaneteExercice(int16_t planeteExercice) {
  // A number outside 0 to 3 indexes entry 0 of NomsPlanetes.
  return NomsPlanetes[planeteExercice >= 0 && planeteExercice <= 3 ? planeteExercice : 0];
}
