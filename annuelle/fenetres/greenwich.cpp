/*
 * Builds the description of the window of the meridian passages at Greenwich and the window class
 * that uses it. Decrit fills a DescriptionDocument with the four buttons, the moments of
 * computation, the month pages and the lambdas that compute, load, draw and print; the constructor
 * hands it to FenetreDocument. The screen and the printer both draw through DessinePagePassages.
 * The screen uses MoisEcranPassages, the box's text colour and scale 1; the printer uses
 * MoisImprimé, black and EchelleImpression.
 */
#include "annuelle/fenetres/greenwich.h"

#include "annuelle/fenetres/pages_passages.h"
#include "commun/fenetres/fenetre_attente.h"
#include "commun/fenetres/impression.h"
#include "commun/fenetres/interface.h"
#include "plateforme/boite_image.h"
#include "plateforme/surface.h"

namespace {

DescriptionDocument Decrit(CorpsPassages corps) {
  DescriptionDocument f;
  f.nom = "Greenwich";
  f.titre = " Passages au méridien de Greenwich";
  f.aide = 12;
  f.image = {0, 0, 12000, 7915};
  f.boutons = {
      {.nom = "Command2", .legende = "&Impression", .place = {960, 7960, 1815, 270},
       .bulle = "Imprimer les tables des passages au Méridien de Greenwich",
       .action = ActionBouton::Impression},
      {.nom = "Command3", .legende = "Page &Précédente", .place = {3960, 7960, 1695, 270},
       .bulle = "Page précédente", .action = ActionBouton::Page, .pas = -1},
      {.nom = "Command4", .legende = "Page &Suivante", .place = {6720, 7960, 1815, 270},
       .bulle = "Page suivante", .action = ActionBouton::Page, .pas = +1},
      {.nom = "Command1", .legende = "&Retour", .place = {9600, 7960, 1695, 270},
       .bulle = "Retour à l'écran principal", .action = ActionBouton::Retour},
  };
  // No page keys here.
  f.calcul = Moment::PremiereActivation;
  f.lectureImprimante = Moment::PremiereActivation;
  // The bodies are moved into the closure, so the description owns them once Decrit returns;
  // calcule runs at the first activation, as set just above.
  f.calcule = [corps = std::move(corps)](FenetreDocument& w) {
    Définitions& d = w.Bloc();
    FenetreAttente::Execute(d, &w, FenetreAttente::AttenteGreenWich(d.Annee),
                            [&d, &corps](FenetreAttente& attente) {
                              // The hourglass pointer is shown only for the length of the
                              // computation and restored right after it.
                              plateforme::PointeurSablier();
                              // The callback gets the number of each month reached and passes it
                              // to the wait window as its progress.
                              CalculePassagesGreenwich(d, corps, [&attente](int mois) {
                                attente.ActualiseProgression(mois);
                              });
                              plateforme::PointeurNormal();
                            });
  };
  f.titreDocument = "Veltaris – Année ";
  f.avecAnnee = true;
  f.lignesGarde[0] = "Passages au";
  f.lignesGarde[1] = "Méridien de Greenwich";
  f.pages = VariablePage<&Définitions::MoisEcranPassages>(1, 12);
  f.pages.apresCalcul = 1;
  // Annee is not touched here, so the year chosen before the window opens is the one computed.
  f.chargement = [](FenetreDocument& w) {
    Définitions& d = w.Bloc();
    d.HauteurObservateur = 0;
    d.Mois = 1;
    d.Jour = 1;
    d.Heure = 0;
    d.Minute = 0;
    d.Seconde = 0;
  };
  f.dessine = [](FenetreDocument& w) {
    Définitions& d = w.Bloc();
    w.Picture1->FillColor = w.Picture1->ForeColor;
    w.Picture1->Cls();
    DessinePagePassages(*w.Picture1, d, d.MoisEcranPassages, PassagesEcran,
                        CouleurSurface(d, CouleurTexte), 1);
  };
  f.imprimePage = [](FenetreDocument& w, int mois) {
    Définitions& d = w.Bloc();
    // The page number is stored in MoisImprimé first because the drawing inside the print frame
    // reads the month from there.
    d.MoisImprimé = static_cast<int16_t>(mois);
    PageImprimee page;
    page.largeur = 11810;
    page.hauteur = 11615;
    CadreImpression(d, &w, page, [&d](plateforme::SurfaceImprimante& s) {
      DessinePagePassages(s, d, d.MoisImprimé, PassagesPapier, plateforme::Noir,
                          d.EchelleImpression);
    });
  };
  return f;
}

}  // namespace

Greenwich::Greenwich(Définitions& d, QWidget* proprietaire, CorpsPassages corps)
    : FenetreDocument(d, Decrit(std::move(corps)), proprietaire) {
  // Each button is looked up by the name given in the boutons list, so these names must match that
  // list.
  Command1 = Bouton(QStringLiteral("Command1"));
  Command2 = Bouton(QStringLiteral("Command2"));
  Command3 = Bouton(QStringLiteral("Command3"));
  Command4 = Bouton(QStringLiteral("Command4"));
}
