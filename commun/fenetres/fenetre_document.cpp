/*
 * Drives a document window from a DescriptionDocument. FormulaireDe turns the description into a
 * tool-window form holding a picture box and its buttons, and the constructor wires each button by
 * its action kind. The description's callbacks do the work: calcule computes, dessine draws, the
 * lit and ecrit pairs read and store the current page and half in the block, and imprimePage
 * prints one page. The block's PremiereActivation flag is set at load and cleared on the first
 * activation, which keeps once-only steps to a single run.
 */
#include "commun/fenetres/fenetre_document.h"

#include <QKeyEvent>
#include <QPushButton>

#include <stdexcept>

#include "astronomie/fenetres/habillage.h"
#include "commun/fenetres/imprime_document.h"
#include "plateforme/boite_image.h"
#include "plateforme/runtime.h"

namespace {

using plateforme::GenreControle;

// Picture1 comes first and the buttons follow in description order; only Retour buttons get the
// cancel role.
plateforme::Formulaire FormulaireDe(const DescriptionDocument& description) {
  plateforme::Formulaire f{.nom = description.nom,
                           .titre = description.titre,
                           .largeur = description.largeur,
                           .hauteur = description.hauteur,
                           .aide = description.aide,
                           .cadre = plateforme::CadreFenetre::Outil};
  f.controles.push_back(
      {.genre = GenreControle::Image, .nom = "Picture1", .place = description.image});
  for (const BoutonDocument& b : description.boutons)
    f.controles.push_back({.genre = GenreControle::Bouton,
                           .nom = b.nom,
                           .place = b.place,
                           .texte = b.legende,
                           .bulle = b.bulle,
                           // Escape and the close box: "&Retour".
                           .role = b.action == ActionBouton::Retour ? plateforme::Role::Annulation
                                                                    : plateforme::Role::Aucun});
  return f;
}

bool Premiere(Moment m) { return m == Moment::PremiereActivation; }

}  // namespace

// Steps within the cycle from premiere to premiere + nombre - 1 and wraps both ways; the
// correction is needed because % keeps the sign of its left side. With premiere 1 and nombre 12,
// page 12 with pas 1 gives 0, which is page 1. Page 1 with pas -1 gives -1, then 11, which is page
// 12.
int PageVoisine(int page, int pas, int premiere, int nombre) {
  if (nombre <= 0) return page;
  int rang = (page - premiere + pas) % nombre;
  if (rang < 0) rang += nombre;
  return premiere + rang;
}

FenetreDocument::FenetreDocument(Définitions& d, DescriptionDocument description,
                                 QWidget* proprietaire)
    : plateforme::Dialogue(FormulaireDe(description), HabillageProgramme(d), proprietaire),
      d_(d), description_(std::move(description)) {
  Picture1 = Image(QStringLiteral("Picture1"));
  Picture1->Cls();
  for (const BoutonDocument& b : description_.boutons) {
    QPushButton* bouton = Bouton(QString::fromUtf8(b.nom));
    switch (b.action) {
      case ActionBouton::Retour: connect(bouton, &QPushButton::clicked, this, [this] { Retour(); }); break;
      case ActionBouton::Impression:
        // Kept for LitImprimante. A description's own imprime callback replaces the default print
        // order.
        impression_ = bouton;
        connect(bouton, &QPushButton::clicked, this, [this] {
          if (description_.imprime)
            description_.imprime(*this);
          else
            Imprime();
        });
        break;
      case ActionBouton::Page: {
        const int pas = b.pas;
        connect(bouton, &QPushButton::clicked, this, [this, pas] { ChangePage(pas); });
        break;
      }
      case ActionBouton::Bascule:
        connect(bouton, &QPushButton::clicked, this, [this] { Bascule(); });
        break;
      case ActionBouton::Autre:
        // An Autre button without a clic callback stays unconnected.
        if (b.clic) {
          auto clic = b.clic;
          connect(bouton, &QPushButton::clicked, this, [this, clic] { clic(*this); });
        }
        break;
    }
  }
  // The page keys name buttons of the row.
  for (const char* nom : {description_.pageHaut, description_.pageBas})
    if (nom) Bouton(QString::fromUtf8(nom));
  BullesSelonLegendes();

  // Loading.
  if (description_.lectureImprimante == Moment::Chargement ||
      description_.lectureImprimante == Moment::ChaqueActivation)
    LitImprimante();
  if (description_.momentLignes == Moment::Chargement) LignesDeGarde();
  // Stores the starting page and half, when given, before any calculation reads them.
  for (const PagesDocument* p : {&description_.pages, &description_.moitie})
    if (p->auChargement && p->ecrit) p->ecrit(d_, *p->auChargement);
  if (Premiere(description_.calcul) || Premiere(description_.lectureImprimante))
    d_.PremiereActivation = VRAI;
  if (description_.chargement) description_.chargement(*this);
  // Runs after the chargement callback, so the first calculation sees everything loading wrote.
  if (description_.calcul == Moment::Chargement) Calcule(true);
}

void FenetreDocument::Activation() {
  // A wait window closing inside the activation activates the window again: that return is
  // not another activation.
  if (enActivation_) return;
  enActivation_ = true;
  BullesSelonLegendes();
  plateforme::Dialogue::Activation();
  // Read once, before the flag is cleared below, so the printer read and the calculation of this
  // pass agree.
  const bool premiere = d_.PremiereActivation != FAUX;
  const bool suivie =
      Premiere(description_.calcul) || Premiere(description_.lectureImprimante);
  if (description_.lectureImprimante == Moment::ChaqueActivation ||
      (Premiere(description_.lectureImprimante) && premiere))
    LitImprimante();
  if (description_.momentLignes == Moment::ChaqueActivation) LignesDeGarde();
  const bool calcule = description_.calcul == Moment::ChaqueActivation ||
                       (Premiere(description_.calcul) && premiere);
  // Paints the window before a calculation that holds the thread, so the user sees it while the
  // calculation runs.
  if (calcule || description_.lectureImprimante != Moment::Chargement) repaint();
  if (suivie && premiere) d_.PremiereActivation = FAUX;
  if (calcule) Calcule(true);
  enActivation_ = false;
}

void FenetreDocument::Calcule(bool pageDuMoment) {
  if (description_.calcule) {
    if (description_.sablier) plateforme::PointeurSablier();
    description_.calcule(*this);
    if (description_.sablier) plateforme::PointeurNormal();
  }
  // Stores the page that apresCalcul names as the current one. Page changes pass false, so the
  // page chosen by the user is kept.
  if (pageDuMoment && description_.pages.apresCalcul && description_.pages.ecrit)
    description_.pages.ecrit(d_, *description_.pages.apresCalcul);
  Dessine();
}

void FenetreDocument::Dessine() {
  if (!description_.dessine) return;
  description_.dessine(*this);
  // update only schedules the repaint of Picture1.
  Picture1->update();
}

void FenetreDocument::ChangePage(int pas) {
  const PagesDocument& p = description_.pages;
  // Without both page accessors, the page buttons do nothing.
  if (!p.lit || !p.ecrit) return;
  p.ecrit(d_, PageVoisine(p.lit(d_), pas, p.premiere, p.nombre));
  if (description_.calculAChaquePage)
    Calcule(false);
  else
    Dessine();
}

void FenetreDocument::Bascule() {
  const PagesDocument& m = description_.moitie;
  if (!m.lit || !m.ecrit) return;
  // Always moves one step forward with wraparound. With two halves it alternates between premiere
  // and premiere + 1.
  m.ecrit(d_, PageVoisine(m.lit(d_), 1, m.premiere, m.nombre));
  Dessine();
}

void FenetreDocument::LitImprimante() {
  // The print button is enabled only while the block says a printer is configured.
  if (impression_) impression_->setEnabled(d_.ImprimanteConfiguree != FAUX);
}

void FenetreDocument::LignesDeGarde() {
  d_.TitreDocument = description_.titreDocument;
  if (description_.avecAnnee) d_.TitreDocument += rt::TexteEntier(d_.Annee);
  d_.LigneGarde1 = description_.lignesGarde[0];
  d_.LigneGarde2 = description_.lignesGarde[1];
  d_.LigneGarde3 = description_.lignesGarde[2];
}

void FenetreDocument::BullesSelonLegendes() {
  for (const BoutonDocument& b : description_.boutons) {
    if (b.bullesSelonLegende.empty()) continue;
    QPushButton* bouton = Bouton(QString::fromUtf8(b.nom));
    const char* bulle = b.bulle;
    // The last legend that matches the caption wins. With no match the fixed bulle is used, and
    // with neither the tooltip is left unchanged.
    for (const auto& [legende, texte] : b.bullesSelonLegende)
      if (bouton->text() == QString::fromUtf8(legende)) bulle = texte;
    if (bulle) FixeBulle(bouton, QString::fromUtf8(bulle));
  }
}

void FenetreDocument::FixeLegende(QPushButton* bouton, const QString& legende) {
  // Use this instead of setText so that the tooltip follows the new caption.
  bouton->setText(legende);
  BullesSelonLegendes();
}

void FenetreDocument::Retour() { done(QDialog::Rejected); }

void FenetreDocument::Imprime() {
  const MembreImpression* membre = MembreOrdreImpression(description_.nom);
  // A window with no row in the print order cannot print; its name goes into the logic_error.
  if (!membre)
    throw std::logic_error(std::string("pas de ligne d'ordre d'impression pour ") +
                           description_.nom);
  DocumentAImprimer document;
  document.membre = membre;
  // Without a pagesImprimees callback, the page count is 0.
  document.nombrePages = description_.pagesImprimees ? description_.pagesImprimees(d_) : 0;
  document.imprimePage = [this](int page) {
    if (description_.imprimePage) description_.imprimePage(*this, page);
  };
  if (description_.finMessage)
    document.finMessage = [this] { return description_.finMessage(d_); };
  ImprimeDocument(d_, this, document);
}

void FenetreDocument::keyPressEvent(QKeyEvent* e) {
  // Page Up and Page Down reach the window from the buttons, which leave them.
  const char* nom = e->key() == Qt::Key_PageUp     ? description_.pageHaut
                    : e->key() == Qt::Key_PageDown ? description_.pageBas
                                                   : nullptr;
  if (nom) {
    // A disabled page button ignores the key. Either way the key is consumed and never reaches the
    // dialog.
    if (QPushButton* b = Bouton(QString::fromUtf8(nom)); b->isEnabled()) b->click();
    return;
  }
  plateforme::Dialogue::keyPressEvent(e);
}
