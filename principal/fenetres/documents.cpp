/*
 * Maps each window name used by the menu commands to a factory that builds that dialog from the
 * shared Définitions and an owner widget. The map is one static table, built from TableInitiale on
 * first use. FabriqueDe and FenetreDisponible read it, FixeFabrique edits it and
 * ReinitialiseFabriques rebuilds it, so an edit lasts until the next reset. Most entries come from
 * the generic Fabrique<F>. Entry windows all share EntreeExercice and differ only by the member
 * function passed to Entree. A few entries are hand-written lambdas or functions.
 */
#include "principal/fenetres/documents.h"

#include <map>

#include "annuelle/fenetres/greenwich.h"
#include "annuelle/fenetres/calendrier_perpetuel.h"
#include "annuelle/fenetres/ephemerides_quotidiennes.h"
#include "principal/fenetres/mentions.h"
#include "principal/fenetres/mode_emploi.h"
#include "annuelle/fenetres/phase_de_la_lune.h"
#include "annuelle/fenetres/planetes_visibles_fenetre.h"
#include "droites/fenetres/canevas_azimut_intercept.h"
#include "droites/fenetres/canevas_etoile.h"
#include "droites/fenetres/canevas_soleil.h"
#include "droites/fenetres/exo_etoile.h"
#include "droites/fenetres/canevas_lune.h"
#include "droites/fenetres/canevas_planete.h"
#include "droites/fenetres/canevas_soleil.h"
#include "droites/fenetres/exo_lune.h"
#include "droites/fenetres/exo_planete.h"
#include "droites/fenetres/exo_soleil.h"
#include "etoiles/fenetres/polaire.h"
#include "meridienne_polaire/fenetres/canevas_meridienne.h"
#include "meridienne_polaire/fenetres/canevas_polaire.h"
#include "meridienne_polaire/fenetres/exo_meridienne.h"
#include "meridienne_polaire/fenetres/exo_polaire.h"
#include "etoiles/fenetres/catalogue_etoile.h"
#include "etoiles/fenetres/cartes_du_ciel.h"
#include "astronomie/fenetres/tableau_secondes_intercalaires.h"
#include "canevas/fenetres/mercator.h"
#include "navigation/fenetres/corrections_hauteurs_fenetre.h"
#include "navigation/fenetres/bataille_fenetre.h"
#include "navigation/fenetres/dieumegard_fenetre.h"
#include "navigation/fenetres/facteur_cos_lat_fenetre.h"
#include "navigation/fenetres/tables_destime.h"
#include "permanente/fenetres/astres.h"
#include "permanente/fenetres/conversion_fenetre.h"
#include "permanente/fenetres/interpolation_fenetre.h"
#include "orthodromie/fenetres/canevas_orthodromie.h"
#include "orthodromie/fenetres/entree_ortho.h"
#include "orthodromie/fenetres/orthodromie.h"
#include "saisie/fenetres/entree_exercice.h"

namespace {

// Fits any dialog type F whose constructor takes (Définitions&, QWidget*). The lambda captures
// nothing, and its unique_ptr<F> converts to unique_ptr<QDialog>, so the caller owns the window it
// gets.
template <typename F>
FabriqueFenetre Fabrique() {
  return [](Définitions& d, QWidget* proprietaire) -> std::unique_ptr<QDialog> {
    return std::make_unique<F>(d, proprietaire);
  };
}

// An exercise entry window: a member of the one entry window.
FabriqueFenetre Entree(MembreEntree (*membre)()) {
  // The function pointer is captured by value and called at each opening, not once when the table
  // is built. Each EntreeExercice therefore receives what membre() returns at that moment.
  return [membre](Définitions& d, QWidget* proprietaire) -> std::unique_ptr<QDialog> {
    return std::make_unique<EntreeExercice>(membre(), d, proprietaire);
  };
}

// Keys are compared exactly, accents included. A command must use the table's spelling:
// "EntreeMéridienne" has an é, while "ExoMeridienne" and "CanevasLatitudeMeridienne" do not.
std::map<QString, FabriqueFenetre> TableInitiale() {
  return {
      {QStringLiteral("Greenwich"), Fabrique<Greenwich>()},
      {QStringLiteral("CalendrierPerpetuel"), Fabrique<CalendrierPerpetuel>()},
      {QStringLiteral("Ephémérides_quotidiennes"), Fabrique<Ephémérides_quotidiennes>()},
      {QStringLiteral("Mentions"), Fabrique<Mentions>()},
      {QStringLiteral("Mode_Emploi"), Fabrique<Mode_Emploi>()},
      // The modal entry makes the owner its parent.
      {QStringLiteral("TableauSecondesIntercalaires"),
       [](Définitions& d, QWidget*) -> std::unique_ptr<QDialog> {
         // The owner parameter is unnamed here, so this window is constructed from d alone, with
         // no parent passed to its constructor.
         return std::make_unique<TableauSecondesIntercalaires>(d);
       }},
      {QStringLiteral("PlanètesVisibles"), Fabrique<PlanètesVisibles>()},
      {QStringLiteral("PhaseDeLaLune"), Fabrique<PhaseDeLaLune>()},
      {QStringLiteral("CanevasAzimutIntercept"), Fabrique<CanevasAzimutIntercept>()},
      {QStringLiteral("CanevasSoleil"), Fabrique<CanevasSoleil>()},
      {QStringLiteral("ExoSoleil"), Fabrique<ExoSoleil>()},
      {QStringLiteral("CanevasPlanete"), Fabrique<CanevasPlanete>()},
      {QStringLiteral("ExoPlanete"), Fabrique<ExoPlanete>()},
      {QStringLiteral("CanevasEtoile"), Fabrique<CanevasEtoile>()},
      // Not opened when the star of the exercise cannot be read.
      {QStringLiteral("ExoEtoile"), CreeExoEtoile},
      {QStringLiteral("CanevasLatitudeMeridienne"), Fabrique<CanevasLatitudeMeridienne>()},
      {QStringLiteral("ExoMeridienne"), Fabrique<ExoMeridienne>()},
      {QStringLiteral("CanevasPolaire"), Fabrique<CanevasPolaire>()},
      {QStringLiteral("ExoPolaire"), Fabrique<ExoPolaire>()},
      {QStringLiteral("CanevasLune"), Fabrique<CanevasLune>()},
      {QStringLiteral("ExoLune"), Fabrique<ExoLune>()},
      {QStringLiteral("Mercator"), Fabrique<Mercator>()},
      {QStringLiteral("Polaire"), Fabrique<Polaire>()},
      {QStringLiteral("CatalogueEtoile"), Fabrique<CatalogueEtoile>()},
      {QStringLiteral("CartesDuCiel"), Fabrique<CartesDuCiel>()},
      {QStringLiteral("TablesDestime"), Fabrique<TablesDestime>()},
      {QStringLiteral("FacteurCosLat"), Fabrique<FacteurCosLat>()},
      {QStringLiteral("Conversion"), Fabrique<Conversion>()},
      {QStringLiteral("Interpolation"), Fabrique<Interpolation>()},
      {QStringLiteral("Astres"), Fabrique<Astres>()},
      {QStringLiteral("CorrectionsHauteurs"), Fabrique<CorrectionsHauteurs>()},
      {QStringLiteral("Dieumegard"), Fabrique<Dieumegard>()},
      {QStringLiteral("Bataille"), Fabrique<Bataille>()},
      {QStringLiteral("EntreeSoleil"), Entree(MembreEntreeSoleil)},
      {QStringLiteral("EntreeEtoile"), Entree(MembreEntreeEtoile)},
      {QStringLiteral("EntreePlanete"), Entree(MembreEntreePlanete)},
      {QStringLiteral("EntreeLune"), Entree(MembreEntreeLune)},
      {QStringLiteral("EntreeMéridienne"), Entree(MembreEntreeMeridienne)},
      // Not opened when the star file does not give the pole star as record 11.
      {QStringLiteral("EntreePolaire"), CreeEntreePolaire},
      {QStringLiteral("EntreeOrtho"), Entree(MembreEntreeOrtho)},
      {QStringLiteral("Orthodromie"), Fabrique<Orthodromie>()},
      {QStringLiteral("CanevasOrthodromie"), Fabrique<CanevasOrthodromie>()},
  };
}

// A function-local static, initialised on the first call. It is returned by reference, so changes
// made by FixeFabrique are seen by every later lookup.
std::map<QString, FabriqueFenetre>& Table() {
  static std::map<QString, FabriqueFenetre> table = TableInitiale();
  return table;
}

}  // namespace

// Returns a copy of the stored std::function, or an empty one when the name is absent. A factory
// already fetched is not affected by a later FixeFabrique.
FabriqueFenetre FabriqueDe(const QString& nom) {
  const auto it = Table().find(nom);
  return it == Table().end() ? nullptr : it->second;
}

// Tells only whether the name has an entry; the factory itself may still give nullptr when it
// declines to open its window.
bool FenetreDisponible(const QString& nom) { return FabriqueDe(nom) != nullptr; }

// An empty function erases the name rather than storing an empty entry, so FenetreDisponible then
// answers false. operator[] inserts the name when it is new.
void FixeFabrique(const QString& nom, FabriqueFenetre fabrique) {
  if (fabrique)
    Table()[nom] = std::move(fabrique);
  else
    Table().erase(nom);
}

// Assigns a fresh default table: added names disappear, and removed or replaced ones come back.
void ReinitialiseFabriques() { Table() = TableInitiale(); }
