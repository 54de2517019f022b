/*
 * Builds and runs a worksheet window from its MembreCanevas data. The constructor wires the page
 * button and tooltips and applies the member's load steps to the shared Définitions. Activation
 * resets flags, fills the cells and redraws from the top. page_ indexes membre_.pages and decides
 * which sheet Redessine draws and which lowest offset DecalageMinimum returns, while
 * d_.PageAffichee holds the same page counted from 1. The page button cycles through the pages,
 * and printing hands one sheet per page, in order, to ImprimeFeuilles.
 */
#include "droites/fenetres/formulaire_canevas.h"

#include <stdexcept>


// No view or mode button here; a two-page member adds its RoleBouton::Vue entry to this list
// itself.
std::vector<PlaceBouton> BoutonsCanevas(double xPageHaut, double xPageBas) {
  return {{RoleBouton::Imprimer, "Command2", 360},
          {RoleBouton::PageHaut, "Command3", xPageHaut},
          {RoleBouton::PageBas, "Command6", xPageBas},
          {RoleBouton::Retour, "Command1", 9960}};
}

namespace {

// Runs in the base initialiser, before membre_ is moved in and before the empty-pages check, so it
// must cope with no pages.
const char* PremiereLegende(const MembreCanevas& m) {
  return m.pages.empty() ? "" : m.pages.front().legendePage;
}

}  // namespace

FormulaireCanevas::FormulaireCanevas(Définitions& d, QWidget* proprietaire, MembreCanevas membre)
    : FenetreFeuille(d, proprietaire, membre.fenetre, PremiereLegende(membre)),
      membre_(std::move(membre)) {
  // Every later use of pages (front(), at(page_), the modulo in ChangePage) relies on at least one
  // page.
  if (membre_.pages.empty()) throw std::logic_error("un canevas sans page");
  if (BoutonVue) connect(BoutonVue, &QPushButton::clicked, this, [this] { ChangePage(); });

  if (Imprimer) FixeBulle(Imprimer, QStringLiteral("Imprimer le canevas"));
  if (PageHaut) FixeBulle(PageHaut, QStringLiteral("Aller vers le haut de la page"));
  if (PageBas) FixeBulle(PageBas, QStringLiteral("Aller vers le bas de la page"));
  if (Retour) FixeBulle(Retour, QStringLiteral("Retour à l'écran principal"));
  if (BoutonVue) FixeBulle(BoutonVue, QString::fromUtf8(membre_.pages.front().bullePage));

  // Load.
  if (membre_.contexteAideCourant)
    d_.ContexteAideCourant = static_cast<int16_t>(membre_.fenetre.contexteAide);
  // Bounds are inclusive; with the defaults 1 and 0 the loop body never runs.
  for (int c = membre_.premiereCelluleVideeAuChargement;
       c <= membre_.derniereCelluleVideeAuChargement; ++c)
    d_.CellulesTexte[c].clear();
  for (Drapeau Définitions::*drapeau : membre_.fauxAuChargement) d_.*drapeau = FAUX;
}

void FormulaireCanevas::Activation() {
  // False only for a premiereActivationSeulement member after its first activation; that
  // activation keeps page and scroll and only gets the tooltips.
  const bool complete = !membre_.premiereActivationSeulement || premiere_;
  premiere_ = false;
  if (complete) {
    for (Drapeau Définitions::*drapeau : membre_.fauxALActivation) d_.*drapeau = FAUX;
    if (membre_.premierePageALActivation) d_.PageAffichee = 1;
    // Puts page_ and the page button back on the first page; d_.PageAffichee changes only when
    // premierePageALActivation asks for it.
    MontrePage(0);
  }
  FenetreFeuille::Activation();  // the tooltips
  if (!complete) return;
  // With hautAvantRemplissage the filler runs with the offset already at 0; otherwise it sees the
  // previous one. The sheet is drawn from its top either way.
  if (membre_.hautAvantRemplissage) decalage_ = 0;
  if (membre_.remplit) membre_.remplit(d_);
  decalage_ = 0;
  Redessine();
}

const PageCanevas& FormulaireCanevas::PageAffichee() const {
  // at() throws if page_ ever leaves 0..pages.size()-1.
  return membre_.pages.at(static_cast<size_t>(page_));
}

void FormulaireCanevas::MontrePage(int page) {
  page_ = page;
  if (!BoutonVue) return;
  BoutonVue->setText(QString::fromUtf8(PageAffichee().legendePage));
  FixeBulle(BoutonVue, QString::fromUtf8(PageAffichee().bullePage));
}

void FormulaireCanevas::ChangePage() {
  const int n = static_cast<int>(membre_.pages.size());
  // With two pages page_ goes 0, 1, 0 and PageAffichee 2, 1, 2; with one page it stays 0.
  MontrePage((page_ + 1) % n);
  d_.PageAffichee = static_cast<int16_t>(page_ + 1);
  // The other page from its top.
  decalage_ = 0;
  Redessine();
}

void FormulaireCanevas::Redessine() { PageAffichee().feuille.Affiche(d_, *Picture1, decalage_); }

void FormulaireCanevas::Imprime() {
  // The pages in their order; a run abandoned on one prints no further page.
  ImprimeFeuilles(
      membre_.pages.size(), [this](size_t page) { membre_.pages[page].feuille.Imprime(d_, this); },
      membre_.fermeApresAbandon);
}
