#include "commun/fenetres/imprime_document.h"

#include <QWidget>

#include "plateforme/dialogues.h"
#include "commun/fenetres/impression.h"
#include "commun/fenetres/pages_de_garde.h"

using namespace plateforme;

namespace {

void Repeint(QWidget* fenetre) {
  if (fenetre) fenetre->repaint();
}

void Ferme(QWidget* fenetre) {
  if (fenetre) fenetre->close();
}

}  // namespace

void ImprimeDocument(Définitions& d, QWidget* fenetre, const DocumentAImprimer& document) {
  const MembreImpression& membre = *document.membre;
  OuvreModal(new ImpressionPageDeGarde(d), fenetre);
  Repeint(fenetre);
  if (d.ImpressionAbandonnee) {
    Ferme(fenetre);
    return;
  }
  const int pages = document.nombrePages > 0 ? document.nombrePages : membre.nombrePages;
  bool abandonEnAttente = false;
  for (const EtapeImpression& etape : SequenceImpression(membre, pages, d.RectoVerso != FAUX)) {
    switch (etape.genre) {
      case EtapeImpression::Genre::Page:
        document.imprimePage(etape.page);
        if (membre.repeint) Repeint(fenetre);
        if (d.ImpressionAbandonnee) {
          if (!etape.abandonTesteApresMessage) {
            Ferme(fenetre);
            return;
          }
          abandonEnAttente = true;
        }
        break;
      case EtapeImpression::Genre::Message: {
        const std::string fin = document.finMessage ? document.finMessage() : membre.finMessage;
        BoiteMessage(QString::fromStdString(TexteRetournementRame(fin)),
                     Boutons::OK, Icone::Information, TitreRetournementRame,
                     FichierAideProgramme(), ContexteRetournementRame, false, fenetre);
        Repeint(fenetre);
        if (abandonEnAttente) {
          Ferme(fenetre);
          return;
        }
        break;
      }
      case EtapeImpression::Genre::Point:
        ImprimeFeuillePoint(d, fenetre, etape.ligneVide);
        if (d.ImpressionAbandonnee) {
          Ferme(fenetre);
          return;
        }
        break;
    }
  }
}
