/*
 * Keeps the print settings in a file holding one fixed-size record of the shared variables.
 * EncodeParametresImpression and DecodeParametresImpression map the Définitions fields to the
 * record and back, in one field order that both must keep. LitParametresImpression opens record 1
 * and falls back to default values. The saving and emptying functions both go through Ecrit, which
 * finds the writable path and then writes the whole file in one call.
 */
#include "commun/parametres_impression.h"

namespace {

// Ecrit looks up the path again on every call. A path error is returned as the write error, so
// callers get a single kind of error. An empty span leaves a file of zero bytes.
std::optional<plateforme::ErreurFichier> Ecrit(std::span<const std::uint8_t> octets) {
  const auto chemin = CheminParametresImpression();
  if (!chemin) return chemin.Erreur();
  return plateforme::EcritFichierEntier(*chemin, octets);
}

}  // namespace

plateforme::Resultat<std::filesystem::path> CheminParametresImpression() {
  return plateforme::CheminModifiable(FichierParametresImpression);
}

plateforme::Octets EncodeParametresImpression(const Définitions& d) {
  plateforme::EcrivainChamps e;
  e.Entier16(d.ImprimanteConfiguree);
  e.Entier32(d.HauteurPage);
  e.Entier32(d.LargeurPage);
  e.Entier16(d.CodeFormatPapier);
  e.Entier16(1);  // orientation: always portrait in the file
  e.Entier16(d.CodeQualiteImpression);
  e.Entier16(d.RectoVerso);
  e.Entier16(d.NumeroImprimante);
  e.Simple(d.MargeGauche);
  e.Simple(d.MargeDroite);
  e.Simple(d.MargeEnTete);
  e.Simple(d.MargePiedDePage);
  return e.Prend();
}

void DecodeParametresImpression(plateforme::LecteurChamps& c, Définitions& d) {
  (void)c.Entier16();  // the configured flag: the outcome of applying the settings decides
  // Fields are read in the same order and widths as Encode writes them: 2 + 4 + 4 + 5 × 2 + 4 × 4
  // = 36 bytes, which is TailleParametresImpression.
  d.HauteurPage = c.Entier32();
  d.LargeurPage = c.Entier32();
  d.CodeFormatPapier = c.Entier16();
  // The orientation is taken from the file as stored, although Encode always writes 1 there.
  d.OrientationPapier = c.Entier16();
  d.CodeQualiteImpression = c.Entier16();
  d.RectoVerso = c.Entier16();
  d.NumeroImprimante = c.Entier16();
  d.MargeGauche = c.Simple();
  d.MargeDroite = c.Simple();
  d.MargeEnTete = c.Simple();
  d.MargePiedDePage = c.Simple();
}

bool LitParametresImpression(Définitions& d) {
  // An installed copy that cannot be read gives the defaults, as in the program folder, and no
  // user's copy: an empty one would hide the installed settings for good.
  const auto chemin = plateforme::PrepareCheminModifiable(FichierParametresImpression);
  if (chemin) {
    auto fichier = plateforme::FichierEnregistrements::Ouvre(
        chemin.Valeur(), TailleParametresImpression, TailleMaximaleParametresImpression);
    // Only an absent file is created, and it is created empty. Any other open error leaves the
    // file alone and goes on to the defaults.
    if (fichier) {
      if (auto champs = fichier.Valeur().Enregistrement(1)) {
        DecodeParametresImpression(*champs, d);
        return true;
      }
    } else if (fichier.Erreur().nature == plateforme::ErreurFichier::Nature::Absent) {
      (void)Ecrit({});
    }
  }
  // These defaults are reached when there is no path, the file cannot be opened, or record 1 is
  // not whole.
  d.ImprimanteConfiguree = FAUX;
  d.HauteurPage = 0;
  d.LargeurPage = 0;
  d.CodeFormatPapier = 0;
  d.OrientationPapier = 1;
  d.CodeQualiteImpression = 0;
  d.RectoVerso = FAUX;
  d.NumeroImprimante = -1;
  d.MargeGauche = 0;
  d.MargeDroite = 0;
  d.MargeEnTete = 0;
  d.MargePiedDePage = 0;
  return false;
}

std::optional<plateforme::ErreurFichier> EnregistreParametresImpression(const Définitions& d) {
  const plateforme::Octets octets = EncodeParametresImpression(d);
  return Ecrit(octets);
}

// A zero-length file holds no record 1, so the next LitParametresImpression gives the defaults and
// returns false.
std::optional<plateforme::ErreurFichier> EffaceParametresImpression() { return Ecrit({}); }
