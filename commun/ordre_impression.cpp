/*
 * Holds the static print-order table, finds a window's row by name, builds a document's print name
 * with an optional trailing year, and turns a row into the steps that follow the title page.
 * Single-sided output is simply the pages in order. Double-sided output prints one parity, then
 * the paper-turn message, possibly a dot sheet, then the other parity, and possibly a final dot
 * sheet.
 */
#include "commun/ordre_impression.h"

namespace {
using P = PlacePoint;
}

// Rows are matched by exact window name. A row with 0 pages takes its count from the caller of
// SequenceImpression.
const std::vector<MembreImpression>& TableOrdreImpression() {
  // fenetre, pages, recto-verso, even first, ending, dot, empty line, tested after message,
  // repaint, name of the document, yearly.
  static const std::vector<MembreImpression> table = {
      {"Greenwich", 12, true, false, "des passages au mois de novembre, puis appuyez sur OK",
       P::ApresMessage, false, true, true, "Passages au méridien", true},
      {"Ephémérides_quotidiennes", 0, true, false, "", P::ApresMessageEtDerniereSiImpair, false,
       false, true, "Feuilles quotidiennes", false},
      {"PhaseDeLaLune", 1, false, false, "", P::Aucune, false, false, true, "Phases de la Lune",
       true},
      {"PlanètesVisibles", 1, false, false, "", P::Aucune, false, false, true,
       "Planètes visibles", true},
      {"Polaire", 4, true, true, "de la table des azimuts de l'Étoile Polaire, puis appuyez sur OK",
       P::Derniere, true, false, true, "Tables de l'étoile Polaire", true},
      {"CartesDuCiel", 4, true, true, "de la deuxième carte du Ciel, puis appuyez sur OK",
       P::Derniere, false, false, true, "Cartes du ciel", false},
      {"CatalogueEtoile", 12, true, true, "de la déclinaison de Markab, puis appuyez sur OK",
       P::Derniere, true, false, true, "Catalogue d'étoiles", true},
      {"FacteurCosLat", 1, false, false, "", P::Aucune, false, false, false,
       "Table du facteur cos(latitude)", false},
      {"TablesDestime", 30, true, false,
       "des tables pour les routes au 84, 85 et 86, puis appuyez sur OK", P::ApresMessage, true,
       false, true, "Tables d'estime", false},
      {"Bataille", 10, true, true,
       "de la table 2 pour les valeurs de 75° à 89°, puis appuyez sur OK", P::Derniere, false,
       false, true, "Tables de Bataille", false},
      {"Dieumegard", 29, true, false,
       "de la table A pour les valeurs de 75° à 89°, puis appuyez sur OK",
       P::ApresMessageEtDerniere, false, false, true, "Tables de Dieumegard", false},
      {"CorrectionsHauteurs", 12, true, true,
       "de la deuxième correction pour la Lune, puis appuyez sur OK", P::Derniere, false, false,
       true, "Corrections des hauteurs", false},
      {"Astres", 2, true, true, "des corrections pour la Lune, puis appuyez sur OK", P::Derniere,
       false, false, true, "Corrections des astres", false},
      {"Interpolation", 30, true, true, "des corrections pour 59 minutes, puis appuyez sur OK",
       P::Derniere, true, false, true, "Tables d'interpolation", false},
      {"Conversion", 4, true, false,
       "des transformations des degrés de longitude, puis appuyez sur OK", P::ApresMessage, true,
       false, true, "Tables de conversion", false},
      {"Mode_Emploi", 0, false, false, "", P::Aucune, false, false, true, "Mode d'emploi", false},
  };
  return table;
}

const MembreImpression* MembreOrdreImpression(const std::string& fenetre) {
  // Linear search where the first match wins; a name in no row gives nullptr.
  for (const MembreImpression& m : TableOrdreImpression())
    if (fenetre == m.fenetre) return &m;
  return nullptr;
}

std::string NomDocumentImprime(const MembreImpression& membre, const std::string& titreDocument) {
  std::string nom = membre.nomDocument;
  // A document that is not yearly keeps its fixed name whatever the title says.
  if (!membre.annuel) return nom;
  // The title's last word, when it is a year.
  const size_t debut = titreDocument.find_last_of(' ') + 1;
  const std::string annee = titreDocument.substr(debut);
  // Only 1 to 4 ASCII digits count. "X 12345" and "X 12a" leave the name unchanged, while "X 0"
  // appends " 0".
  if (!annee.empty() && annee.size() <= 4 &&
      annee.find_first_not_of("0123456789") == std::string::npos)
    nom += " " + annee;
  return nom;
}

std::vector<EtapeImpression> SequenceImpression(const MembreImpression& membre, int nombrePages,
                                                bool rectoVerso) {
  using G = EtapeImpression::Genre;
  std::vector<EtapeImpression> etapes;
  // Single-sided output, or a document that ignores the setting, gives pages 1 to n in order with
  // no message or dot sheet.
  if (!rectoVerso || !membre.rectoVerso) {
    for (int p = 1; p <= nombrePages; ++p) etapes.push_back({G::Page, p});
    return etapes;
  }
  // Example for n = 5: odd first gives 1, 3, 5, message, 2, 4; even first gives 2, 4, message, 1,
  // 3, 5.
  const int premiere = membre.pairesDAbord ? 2 : 1;
  const int seconde = membre.pairesDAbord ? 1 : 2;
  for (int p = premiere; p <= nombrePages; p += 2) etapes.push_back({G::Page, p});
  // Only the last page of the first pass is flagged. When that pass is empty (n = 1 with even
  // pages first), nothing is flagged.
  if (membre.abandonApresMessage && !etapes.empty()) etapes.back().abandonTesteApresMessage = true;
  etapes.push_back({G::Message});
  // The same dot step can be pushed twice, once after the message and once at the end.
  const EtapeImpression point{G::Point, 0, membre.ligneVideAvantPoint};
  const bool pointApresMessage = membre.point == PlacePoint::ApresMessage ||
                                 membre.point == PlacePoint::ApresMessageEtDerniere ||
                                 membre.point == PlacePoint::ApresMessageEtDerniereSiImpair;
  if (pointApresMessage) etapes.push_back(point);
  for (int p = seconde; p <= nombrePages; p += 2) etapes.push_back({G::Page, p});
  // Example with ApresMessageEtDerniereSiImpair and odd pages first: n = 5 gives 1, 3, 5, message,
  // dot, 2, 4, dot; n = 4 gives only the first dot.
  const bool pointDernier = membre.point == PlacePoint::Derniere ||
                            membre.point == PlacePoint::ApresMessageEtDerniere ||
                            (membre.point == PlacePoint::ApresMessageEtDerniereSiImpair &&
                             nombrePages % 2 == 1);
  if (pointDernier) etapes.push_back(point);
  return etapes;
}

// Returns the fixed sentence followed by fin; an empty fin leaves it ending after "l'impression ".
std::string TexteRetournementRame(const std::string& fin) {
  // Counted with the title page, the first pass is always the odd sheets, whichever parity of
  // the document's own pages it holds.
  return "Retourner la rame de papier quand l'impression des pages impaires est terminée, "
         "c'est-à-dire après l'impression " +
         fin;
}
