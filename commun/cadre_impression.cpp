/*
 * Computes the print frame and its messages. It derives a page scale from the paper less the
 * margins and centres the drawing between the margins, in portrait or with the axes exchanged for
 * landscape. It checks that the result can print, then sizes the printed fonts and pens and builds
 * the French message texts. PrepareImpression must run before the centring functions, since these
 * read the LargeurDessin and HauteurDessin it leaves in the Définitions block, and CadreImprimable
 * then judges that scale and origin. Failure texts come from a fixed table looked up by genre,
 * with its last row as the fallback.
 */
#include "commun/cadre_impression.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <iterator>

#include "plateforme/runtime.h"

void PrepareImpression(Définitions& d, float largeurDessin, float hauteurDessin,
                       float margeGauche) {
  const double sx = (d.LargeurPage - static_cast<double>(margeGauche) - d.MargeDroite) /
                    largeurDessin;
  const double sy = (d.HauteurPage - static_cast<double>(d.MargeEnTete) - d.MargePiedDePage) /
                    hauteurDessin;
  // The smaller ratio wins so the design fits both ways: sx 1.10 and sy 0.95 give s = 0.95.
  double s = sy >= sx ? sx : sy;
  // Settings that cannot be (no number, a scale beyond any paper) give a scale the frame
  // refuses, never an overflow.
  if (!(s >= 0)) s = 0;
  // One above the maximum rather than the maximum itself, so CadreImprimable still refuses it. NaN
  // was already turned into 0 by the test above, and 0 fails the 0.125 floor.
  if (s > EchelleMaximale) s = EchelleMaximale + 1;
  d.EchelleImpression = static_cast<float>(rt::Int(8 * s) / 8);
  // The sizes use the stored, rounded scale and not s, so the centring works on the size actually
  // printed.
  d.LargeurDessin = largeurDessin * d.EchelleImpression;
  d.HauteurDessin = hauteurDessin * d.EchelleImpression;
}

void PrepareImpression(Définitions& d, float largeurEchelle, float hauteurEchelle,
                       float largeurDessin, float hauteurDessin, float margeGauche) {
  PrepareImpression(d, largeurEchelle, hauteurEchelle, margeGauche);
  // Overwrites the sizes the call above derived from largeurEchelle and hauteurEchelle, keeping
  // only its scale.
  d.LargeurDessin = largeurDessin * d.EchelleImpression;
  d.HauteurDessin = hauteurDessin * d.EchelleImpression;
}

void CentreDessin(Définitions& d, float margeGauche) {
  // Left margin plus half the free width: page 12240, margins 1440 and 1440, drawing 8485 give 875
  // / 2 + 1440 = 1877.5. A drawing wider than the space gives an origin left of the margin.
  d.OrigineDessinX = static_cast<float>(
      (d.LargeurPage - static_cast<double>(margeGauche) - d.MargeDroite - d.LargeurDessin) / 2 +
      margeGauche);
  d.OrigineDessinY = static_cast<float>(
      (d.HauteurPage - static_cast<double>(d.MargeEnTete) - d.MargePiedDePage - d.HauteurDessin) /
          2 +
      d.MargeEnTete);
}

void CentreDessinPaysage(Définitions& d) {
  // Y comes from the paper width and the left and right margins, and X from the height measured
  // from the bottom margin. The left margin is the stored one, with no parameter.
  d.OrigineDessinY = static_cast<float>(
      (d.LargeurPage - static_cast<double>(d.MargeGauche) - d.MargeDroite - d.LargeurDessin) / 2 +
      d.MargeGauche);
  d.OrigineDessinX = static_cast<float>(
      (d.HauteurPage - static_cast<double>(d.MargeEnTete) - d.MargePiedDePage - d.HauteurDessin) /
          2 +
      d.MargePiedDePage);
}

bool CadreImprimable(const Définitions& d) {
  // Any comparison with NaN is false, so a NaN scale fails here.
  return d.LargeurPage > 0 && d.HauteurPage > 0 && d.EchelleImpression >= 0.125f &&
         d.EchelleImpression <= EchelleMaximale && std::isfinite(d.OrigineDessinX) &&
         std::isfinite(d.OrigineDessinY) && std::fabs(d.OrigineDessinX) <= 1e6f &&
         std::fabs(d.OrigineDessinY) <= 1e6f;
}

float TaillePoliceImprimee(float nominale, float echelle) {
  return rt::Arrondi(static_cast<double>(nominale) * echelle);
}

int LargeurTraitInitiale(GenreTrait genre, float echelle) {
  // Clamped to 0..1000 before the int cast so an absurd scale cannot overflow. A scale of 0 gives
  // 0, hence 1 for Epais and 1 for Paysage.
  const int trois = static_cast<int>(std::clamp<int64_t>(rt::EnEntier(3.0 * echelle), 0, 1000));
  switch (genre) {
    case GenreTrait::Epais: return std::max(1, trois);
    case GenreTrait::Fin: return 1;
    case GenreTrait::Paysage: return trois + 1;
  }
  // Reached only for a value outside the three enumerators.
  return 1;
}

void CalculeMargeGaucheTitre(Définitions& d) {
  // Page 12240 wide gives 612: a MargeGauche of 500 becomes 612, one of 1000 stays.
  const double vingtieme = d.LargeurPage / 20.0;
  d.MargeGaucheTitre = d.MargeGauche < vingtieme ? static_cast<float>(vingtieme) : d.MargeGauche;
}

std::string TexteDebordementPages(int nombreFeuilles) {
  return "     Votre système ne supporte pas cette configuration.\r\n\n"
         "     L'impression se fait en dehors des marges définies, ce qui va entraîner "
         "l'utilisation de " +
         rt::Str(static_cast<int64_t>(nombreFeuilles)) +
         " pages.\r\n\n"
         "     Voulez-vous poursuivre l'impression, ou l'annuler et modifier la valeur des "
         "marges\u00A0?";
}

std::string TexteErreurImprimante() {
  return "     Votre système ne supporte pas cette configuration.\r\n \r\n"
         "     Veuillez corriger les paramètres de votre imprimante.";
}

GenreEchecImpression GenreEchecEcriture(int numero) {
  switch (numero) {
    // Both errno values mean no room left for the file.
    case ENOSPC:
    case EDQUOT: return GenreEchecImpression::DisquePlein;
    case EFBIG: return GenreEchecImpression::TailleFichier;
    default: return GenreEchecImpression::Ecriture;
  }
}

namespace {

struct TextesEchec {
  GenreEchecImpression genre;
  const char* titre;
  const char* remede;  // the paragraph after the cause
};

// Imprimante has no row and falls to the last one, so Ecriture must stay last.
constexpr TextesEchec TablesEchecs[] = {
    {GenreEchecImpression::Image, "Image illisible",
     "     L'impression est arrêtée. L'imprimante et ses paramètres ne sont pas en cause\u00A0: "
     "installez de nouveau le programme pour retrouver cette image, puis relancez "
     "l'impression."},
    {GenreEchecImpression::TailleFichier, "Fichier PDF trop grand",
     "     L'impression est arrêtée. L'imprimante et ses paramètres ne sont pas en cause\u00A0: le "
     "système limite la taille des fichiers que le programme peut écrire. Faites lever cette "
     "limite ou choisissez une autre imprimante, puis relancez l'impression."},
    {GenreEchecImpression::DisquePlein, "Disque plein",
     "     L'impression est arrêtée. L'imprimante et ses paramètres ne sont pas en cause\u00A0: "
     "libérez de la place sur le disque ou choisissez une autre imprimante, puis relancez "
     "l'impression."},
    {GenreEchecImpression::Ecriture, "Fichier PDF impossible à écrire",
     "     L'impression est arrêtée. L'imprimante et ses paramètres ne sont pas en cause\u00A0: "
     "corrigez ce qui empêche l'écriture ou choisissez une autre imprimante, puis relancez "
     "l'impression."},
};

const TextesEchec& TextesDe(GenreEchecImpression genre) {
  for (const TextesEchec& t : TablesEchecs)
    if (t.genre == genre) return t;
  return TablesEchecs[std::size(TablesEchecs) - 1];
}

}  // namespace

std::string TitreEchecImpression(GenreEchecImpression genre) { return TextesDe(genre).titre; }

std::string TexteEchecImpression(const EchecImpression& echec) {
  // The cause comes first, then a blank line, then the remedy; an empty cause leaves only the
  // indent and spacing.
  return "     " + echec.cause + "\r\n \r\n" + TextesDe(echec.genre).remede;
}
