#include "commun/fenetres/imprime_document.h"

#include <QWidget>

#include "plateforme/dialogues.h"
#include "plateforme/imprimantes.h"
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

// Double-sided by hand: the set-up asks for it and the printer does not print both sides itself
// (the PDF printer's file takes the pages in reading order, with no paper to turn).
bool RectoVersoALaMain(const Définitions& d) {
  if (d.RectoVerso == FAUX) return false;
  try {
    return !ImprimanteCourante().RectoVersoIntegre();
  } catch (const ErreurImprimante&) {
    return true;  // no printer: each page reports it
  }
}

// The title page and the steps of the run; false when a page was abandoned (the window is then
// to be closed).
bool ImprimeEtapes(Définitions& d, QWidget* fenetre, const DocumentAImprimer& document) {
  const MembreImpression& membre = *document.membre;
  OuvreModal(new ImpressionPageDeGarde(d), fenetre);
  Repeint(fenetre);
  if (d.ImpressionAbandonnee) return false;
  const int pages = document.nombrePages > 0 ? document.nombrePages : membre.nombrePages;
  bool abandonEnAttente = false;
  for (const EtapeImpression& etape : SequenceImpression(membre, pages, RectoVersoALaMain(d))) {
    switch (etape.genre) {
      case EtapeImpression::Genre::Page:
        document.imprimePage(etape.page);
        if (membre.repeint) Repeint(fenetre);
        if (d.ImpressionAbandonnee) {
          if (!etape.abandonTesteApresMessage) return false;
          abandonEnAttente = true;
        }
        break;
      case EtapeImpression::Genre::Message: {
        const std::string fin = document.finMessage ? document.finMessage() : membre.finMessage;
        BoiteMessage(QString::fromStdString(TexteRetournementRame(fin)),
                     Boutons::OK, Icone::Information, TitreRetournementRame,
                     FichierAideProgramme(), ContexteRetournementRame, false, fenetre);
        Repeint(fenetre);
        if (abandonEnAttente) return false;
        break;
      }
      case EtapeImpression::Genre::Point:
        ImprimeFeuillePoint(d, fenetre, etape.ligneVide);
        if (d.ImpressionAbandonnee) return false;
        break;
    }
  }
  return true;
}

}  // namespace

void ImprimeDocument(Définitions& d, QWidget* fenetre, const DocumentAImprimer& document) {
  // The whole command is one document: one file on the PDF printer, in the order printed.
  DocumentImprime run(d, fenetre, NomDocumentImprime(*document.membre, d.TitreDocument));
  const bool complet = ImprimeEtapes(d, fenetre, document);
  const bool ecrit = run.Termine();
  if ((!complet || !ecrit) && FermeApresAbandon(d)) Ferme(fenetre);
}
