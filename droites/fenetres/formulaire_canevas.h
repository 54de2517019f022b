// The worksheet window: a blank sheet taller than the window, shown in a picture box that the
// user moves down and up the page, and printed, so that the navigator fills it in by hand. Every
// blank worksheet window is a member of this one class, given as data (MembreCanevas): its frame
// and buttons, what its load and its activation do, the filler of the blank cells, its page (or
// its two pages, with a page button) and their printed pages.
#pragma once

#include <functional>
#include <vector>

#include "astronomie/definitions.h"
#include "droites/fenetres/fenetre_feuille.h"

// One page of a worksheet window: the sheet (page, member, geometries, printed page) and how far
// down it scrolls.
struct PageCanevas {
  PageFeuille feuille;
  int decalageMinimum = -8200;  // the lowest scroll offset (the page's bottom in the picture)
  // With two pages: the page button's caption and tooltip while this page is shown.
  const char* legendePage = "";
  const char* bullePage = "";
};

// The buttons of the model window CanevasAzimutIntercept ("Pg &Up" at 3480, "Pg &Down" at
// 6840); a member changes what differs.
std::vector<PlaceBouton> BoutonsCanevas(double xPageHaut = 3480, double xPageBas = 6840);

struct MembreCanevas {
  // Caption, help context, size and place, border, colours, buttons (BoutonsCanevas; a page
  // button, RoleBouton::Vue, with two pages).
  CadreFenetreFeuille fenetre;

  // Load. The help context is also made ContexteAideCourant.
  bool contexteAideCourant = false;
  // Cells emptied at load, premiere to derniere (none when premiere > derniere).
  int premiereCelluleVideeAuChargement = 1;
  int derniereCelluleVideeAuChargement = 0;
  // Flags set False at load (ModeSolution for a sheet filled once).
  std::vector<Drapeau Définitions::*> fauxAuChargement;

  // Activation. The tooltips at every one; the rest at every one too, or only at the first after
  // the load (a window that then keeps its scroll after a dialog of its print has closed).
  bool premiereActivationSeulement = false;
  // Flags set False first (ModeSolution, CasParticulierDieumegard: the page draws as blank).
  std::vector<Drapeau Définitions::*> fauxALActivation;
  // PageAffichee := 1 (a two-page window always shows its first page again).
  bool premierePageALActivation = false;
  // Writes the blank sheet's cells.
  std::function<void(Définitions&)> remplit;
  // The scroll goes back to the top before the cells are written (otherwise after).
  bool hautAvantRemplissage = false;

  // One page, or two.
  std::vector<PageCanevas> pages;
  // The scroll step of the buttons and of the Page Up and Page Down keys.
  int pasDefilement = 20 * 205;
  // The window closes after a print that was abandoned.
  bool fermeApresAbandon = false;
};

class FormulaireCanevas : public FenetreFeuille {
  Q_OBJECT

 public:
  FormulaireCanevas(Définitions& d, QWidget* proprietaire, MembreCanevas membre);

  // Tooltips; then, as the member says, the blank cells and the page drawn from its top.
  void Activation() override;

  const MembreCanevas& Membre() const { return membre_; }
  // The page shown, from 0.
  int PageCourante() const { return page_; }

 protected:
  void Redessine() override;
  void Imprime() override;
  int DecalageMinimum() const override { return PageAffichee().decalageMinimum; }
  int PasBoutons() const override { return membre_.pasDefilement; }

 private:
  const PageCanevas& PageAffichee() const;
  void MontrePage(int page);
  void ChangePage();

  MembreCanevas membre_;
  int page_ = 0;
  bool premiere_ = true;
};
