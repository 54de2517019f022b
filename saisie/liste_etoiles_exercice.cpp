/*
 * Builds the star dialog's list for one order as two parallel vectors, a line and its star number,
 * plus the line to select. Any stored order other than by name or by constellation falls back to
 * right ascension, which walks the star table from star 1. The other two orders walk the records
 * of their index. Only stars the table holds cells for are listed.
 */
#include "saisie/liste_etoiles_exercice.h"

#include <algorithm>

#include "etoiles/cellules_catalogue.h"
#include "etoiles/listes_etoiles.h"
#include "saisie/affichage_donnees_exercice.h"

namespace {

// The stars the table holds cells for.
bool EtoileDeLaTable(const Définitions& d, int n) {
  // The table's reach is the smaller of NombreEtoiles and the catalogue capacity, so with
  // NombreEtoiles 0 no star qualifies and the list stays empty.
  return n >= 1 && n <= std::min<int>(d.NombreEtoiles, catalogue::CapaciteEtoiles);
}

}  // namespace

int16_t ClassementOuvert(int16_t classement) {
  return classement == ClassementParNom || classement == ClassementParConstellation
             ? classement
             : ClassementParAscensionDroite;
}

ListeEtoilesExercice ListeEtoiles(Définitions& d, int16_t classement,
                                  const std::vector<int16_t>& index) {
  ListeEtoilesExercice liste;
  classement = ClassementOuvert(classement);
  const auto ajoute = [&](int16_t n) {
    liste.lignes.push_back(LigneEtoile(d, n, classement == ClassementParNom));
    liste.etoiles.push_back(n);
  };
  if (classement == ClassementParAscensionDroite) {
    for (int n = 1; EtoileDeLaTable(d, n); ++n) ajoute(static_cast<int16_t>(n));
    if (liste.etoiles.empty()) return liste;
    liste.selection = EtoileDeLaTable(d, d.EtoileExercice) ? d.EtoileExercice - 1 : 0;
    return liste;
  }
  // The bound is written as r + 1 < size so that an empty index runs no pass instead of wrapping
  // the unsigned size - 1.
  for (std::size_t r = 0; r + 1 < index.size(); ++r) {
    if (!EtoileDeLaTable(d, index[r])) continue;
    // Taken before the line is added, so it is that line's index; a star listed twice leaves the
    // selection on its last line.
    if (index[r] == d.EtoileExercice) liste.selection = static_cast<int>(liste.etoiles.size());
    ajoute(index[r]);
  }
  if (liste.selection < 0 && !liste.etoiles.empty()) liste.selection = 0;
  return liste;
}

ListeEtoilesExercice ListeEtoiles(Définitions& d, int16_t classement) {
  classement = ClassementOuvert(classement);
  if (classement == ClassementParAscensionDroite) return ListeEtoiles(d, classement, {});
  const auto index = listes::LitIndex(
      d, classement == ClassementParNom ? listes::Liste::ParNom : listes::Liste::ParConstellation);
  return ListeEtoiles(d, classement, index.numeros);
}
