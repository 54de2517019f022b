#include "commun/ordre_impression.h"

namespace {
using P = PlacePoint;
}

const std::vector<MembreImpression>& TableOrdreImpression() {
  // fenetre, pages, recto-verso, even first, ending, dot, empty line, tested after message,
  // repaint.
  static const std::vector<MembreImpression> table = {
      {"Greenwich", 12, true, false, "des passages au mois de novembre, puis appuyez sur OK",
       P::ApresMessage, false, true, true},
      {"Ephémérides_quotidiennes", 0, true, false, "", P::ApresMessageEtDerniereSiImpair, false,
       false, true},
      {"PhaseDeLaLune", 1, false, false, "", P::Aucune, false, false, true},
      {"PlanètesVisibles", 1, false, false, "", P::Aucune, false, false, true},
      {"Polaire", 4, true, true, "de la table des azimut de l'Etoile Polaire, puis appuyez sur OK",
       P::Derniere, true, false, true},
      {"CartesDuCiel", 4, true, true, "de la deuxième carte du Ciel, puis appuyez sur OK",
       P::Derniere, false, false, true},
      {"CatalogueEtoile", 12, true, true, "de la déclinaison de Markab, puis appuyez sur OK",
       P::Derniere, true, false, true},
      {"FacteurCosLat", 1, false, false, "", P::Aucune, false, false, false},
      {"TablesDestime", 30, true, false,
       "des tables pour les routes au 84,85 et 86, puis appuyez sur OK", P::ApresMessage, true,
       false, true},
      {"Bataille", 10, true, true,
       "de la table 2 pour les valeurs de 75° à 89°, puis appuyez sur OK", P::Derniere, false,
       false, true},
      {"Dieumegard", 29, true, false,
       "de la table A pour les valeurs de 75° à 89°, puis appuyez sur OK",
       P::ApresMessageEtDerniere, false, false, true},
      {"CorrectionsHauteurs", 12, true, true,
       "de la deuxième correction pour la lune puis appuyez sur OK", P::Derniere, false, false,
       true},
      {"Astres", 2, true, true, "des corrections pour la Lune, puis appuyez sur OK", P::Derniere,
       false, false, true},
      {"Interpolation", 30, true, true, "des corrections pour 59 minutes, puis appuyez sur OK",
       P::Derniere, true, false, true},
      {"Conversion", 4, true, false,
       "des transformation des degrés de longitudes, puis appuyez sur OK", P::ApresMessage, true,
       false, true},
      {"Mode_Emploi", 0, false, false, "", P::Aucune, false, false, true},
  };
  return table;
}

const MembreImpression* MembreOrdreImpression(const std::string& fenetre) {
  for (const MembreImpression& m : TableOrdreImpression())
    if (fenetre == m.fenetre) return &m;
  return nullptr;
}

std::vector<EtapeImpression> SequenceImpression(const MembreImpression& membre, int nombrePages,
                                                bool rectoVerso) {
  using G = EtapeImpression::Genre;
  std::vector<EtapeImpression> etapes;
  if (!rectoVerso || !membre.rectoVerso) {
    for (int p = 1; p <= nombrePages; ++p) etapes.push_back({G::Page, p});
    return etapes;
  }
  const int premiere = membre.pairesDAbord ? 2 : 1;
  const int seconde = membre.pairesDAbord ? 1 : 2;
  for (int p = premiere; p <= nombrePages; p += 2) etapes.push_back({G::Page, p});
  if (membre.abandonApresMessage && !etapes.empty()) etapes.back().abandonTesteApresMessage = true;
  etapes.push_back({G::Message});
  const EtapeImpression point{G::Point, 0, membre.ligneVideAvantPoint};
  const bool pointApresMessage = membre.point == PlacePoint::ApresMessage ||
                                 membre.point == PlacePoint::ApresMessageEtDerniere ||
                                 membre.point == PlacePoint::ApresMessageEtDerniereSiImpair;
  if (pointApresMessage) etapes.push_back(point);
  for (int p = seconde; p <= nombrePages; p += 2) etapes.push_back({G::Page, p});
  const bool pointDernier = membre.point == PlacePoint::Derniere ||
                            membre.point == PlacePoint::ApresMessageEtDerniere ||
                            (membre.point == PlacePoint::ApresMessageEtDerniereSiImpair &&
                             nombrePages % 2 == 1);
  if (pointDernier) etapes.push_back(point);
  return etapes;
}

std::string TexteRetournementRame(const std::string& fin) {
  // Counted with the title page, the first pass is always the odd sheets, whichever parity of
  // the document's own pages it holds.
  return "Retourner la rame de papier quand l'impression des pages impaires est terminée, "
         "c'est-à-dire après l'impression " +
         fin;
}
