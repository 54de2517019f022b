/*
 * Describes the visible-planets window to the generic document window: four buttons, a computation
 * run once at the first activation inside a waiting window with progress, and a warning box when
 * the computation's summary carries a message. PremierMoisAffiché is the page variable. It starts
 * at 1 on loading and the page buttons move it by 6, so the screen draws January to June or July
 * to December. Printing draws one page at the printed size, passing month 1. Destroying the window
 * resizes the three landmark arrays of the shared block.
 */
#include "annuelle/fenetres/planetes_visibles_fenetre.h"

#include "annuelle/fenetres/page_planetes_visibles.h"
#include "annuelle/planetes_visibles.h"
#include "commun/fenetres/fenetre_attente.h"
#include "commun/fenetres/impression.h"
#include "commun/fenetres/interface.h"
#include "plateforme/boite_image.h"

namespace {

// Used both for the window's help and for the warning box, so both open the same help context.
constexpr int ContexteAide = 16;

DescriptionDocument Decrit() {
  DescriptionDocument f;
  f.nom = "PlanètesVisibles";
  f.titre = " Planètes visibles";
  f.aide = ContexteAide;
  f.image = {0, 0, 11970, 7915};
  // Both page buttons turn to the other half-year (months 1 or 7).
  f.boutons = {
      {.nom = "Command2", .legende = "&Impression", .place = {600, 7975, 1935, 255},
       .bulle = "Imprimer les tables de visibilité des planètes",
       .action = ActionBouton::Impression},
      {.nom = "Command3", .legende = "<< Page &Précédente", .place = {3480, 7975, 1935, 255},
       .bulle = "Page précédente", .action = ActionBouton::Page, .pas = -6},
      {.nom = "Command4", .legende = "Page &Suivante >>", .place = {6360, 7975, 1935, 255},
       .bulle = "Page suivante", .action = ActionBouton::Page, .pas = +6},
      {.nom = "Command1", .legende = "&Retour", .place = {9360, 7975, 1935, 255},
       .bulle = "Retour à l'écran principal", .action = ActionBouton::Retour},
  };
  // Unlike the Moon-phase window, the table is computed only at the first activation; page turns
  // and later activations redraw from the cells already in the block.
  f.calcul = Moment::PremiereActivation;
  f.lectureImprimante = Moment::PremiereActivation;
  f.calcule = [](FenetreDocument& w) {
    Définitions& d = w.Bloc();
    // Filled by the lambda, which captures it by reference; it is read only after Execute returns.
    BilanPlanetesVisibles bilan;
    FenetreAttente::Execute(d, &w, FenetreAttente::AttentePlanète(d.Annee),
                            [&d, &bilan](FenetreAttente& attente) {
                              plateforme::PointeurSablier();
                              bilan = CalculePlanètesVisibles(
                                  d, [&attente](int k) { attente.ActualiseProgression(k); });
                              plateforme::PointeurNormal();
                            });
    const std::string message = bilan.Message();
    // An empty message means nothing to report, and no box is shown.
    if (!message.empty())
      plateforme::BoiteMessage(MessageProgramme(message, QStringLiteral("Planètes visibles"),
                                                plateforme::Boutons::OK,
                                                plateforme::Icone::Exclamation, ContexteAide),
                               &w);
  };
  f.titreDocument = "Veltaris – Année ";
  f.avecAnnee = true;
  f.lignesGarde[0] = "Planètes Visibles";
  f.lignesGarde[1] = "et";
  f.lignesGarde[2] = "constellation proche";
  // The first month shown, 1 or 7: stepping by 6 over the two values toggles it.
  f.pages = VariablePage<&Définitions::PremierMoisAffiché>(1, 12);
  // Loading always shows the first half-year, whatever month the block held before.
  f.pages.auChargement = 1;
  f.chargement = [](FenetreDocument& w) {
    w.Bloc().LatitudeObservateur = 0;
    w.Bloc().LongitudeObservateur = 0;
  };
  f.dessine = [](FenetreDocument& w) {
    DessinePlanètesVisibles(w.Bloc(), *w.Picture1, PageEcranPlanetes, w.Bloc().PremierMoisAffiché);
  };
  f.imprimePage = [](FenetreDocument& w, int) {
    Définitions& d = w.Bloc();
    PageImprimee page;
    page.largeur = LargeurPageImpriméePlanetes;
    page.hauteur = HauteurPageImpriméePlanetes;
    CadreImpression(d, &w, page, [&d](plateforme::SurfaceImprimante& s) {
      // The printed page is drawn from month 1 with the printed layout, whatever half-year is on
      // screen.
      DessinePlanètesVisibles(d, s, PageImpriméePlanetes, 1);
    });
  };
  return f;
}

}  // namespace

PlanètesVisibles::PlanètesVisibles(Définitions& d, QWidget* proprietaire)
    : FenetreDocument(d, Decrit(), proprietaire) {
  Command1 = Bouton(QStringLiteral("Command1"));
  Command2 = Bouton(QStringLiteral("Command2"));
  Command3 = Bouton(QStringLiteral("Command3"));
  Command4 = Bouton(QStringLiteral("Command4"));
}

// Runs when the window is destroyed: the three landmark arrays are redimensioned to bounds (1, 2).
PlanètesVisibles::~PlanètesVisibles() {
  Définitions& d = Bloc();
  d.AbreviationRepere.Redim(1, 2);
  d.AscensionDroiteRepere.Redim(1, 2);
  d.DeclinaisonRepere.Redim(1, 2);
}
