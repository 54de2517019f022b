// The table windows that show a page by halves (the Dieumegard and Bataille tables), on the
// document window: five buttons along the foot ("&Imprimer", "<<   Pg. &Préc.",
// "Défilt. &Vertical", "Pg. &Suiv   >>", "&Retour"); the pages stepped with wrap-around; the
// half of the rows toggled by "Défilt. &Vertical" and by both Page Up and Page Down, and kept
// across pages; the first page computed at the first activation, and every page computed each
// time it is shown or printed. A printed page leaves its cells behind, so after each one the
// page on show is computed again (its drawing stays as it was).
#pragma once

#include <QPushButton>

#include <cstdint>

#include "astronomie/definitions.h"
#include "commun/fenetres/fenetre_document.h"
#include "plateforme/surface.h"

// What a document of this kind gives.
struct TableDemiPages {
  const char* nom;              // the window's name and its row of TableOrdreImpression
  const char* titre;            // caption
  int aide;                     // help context
  const char* bulleImpression;  // tooltip of "&Imprimer"
  const char* bulleDefilement;  // tooltip of "Défilt. &Vertical"
  const char* ligneGarde;       // LigneGarde1 of the title page
  int nombrePages;
  // DecalageVertical when the second half is chosen (the drawing may normalise it).
  int16_t secondeMoitie;
  // Computes page n into the cells (ArgumentDebutPage from the page map).
  void (*calculePage)(Définitions& d, int page);
  // Draws PageAffichee from the cells.
  void (*affichePage)(plateforme::Surface& s, Définitions& d);
  // Prints PageImprimee from the cells, one job of the print frame.
  void (*imprimePage)(Définitions& d, QWidget* fenetre);
};

DescriptionDocument DescriptionTableDemiPages(const TableDemiPages& table);

class FenetreTableDemiPages : public FenetreDocument {
 public:
  FenetreTableDemiPages(Définitions& d, const TableDemiPages& table, QWidget* proprietaire);

  QPushButton* Command1 = nullptr;  // "&Imprimer"
  QPushButton* Command2 = nullptr;  // "&Retour"
  QPushButton* Command3 = nullptr;  // "Défilt. &Vertical"
  QPushButton* Command4 = nullptr;  // "<<   Pg. &Préc."
  QPushButton* Command5 = nullptr;  // "Pg. &Suiv   >>"
};
