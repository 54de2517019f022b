/*
 * Describes the Moon-phase window to the generic document window: its picture area, two buttons
 * and the callbacks it calls. On each activation the phases are computed into the shared block
 * under the hourglass, then drawn. The draw callback clears the picture itself and draws the
 * screen page at scale 1. Printing hands the paper page to the print frame at the block's print
 * scale. Loading puts the observer at longitude and latitude 0 and records the chosen year as the
 * year of the phases.
 */
#include "annuelle/fenetres/phase_de_la_lune.h"

#include "annuelle/fenetres/pages_phases.h"
#include "annuelle/phases_lune.h"
#include "commun/fenetres/impression.h"
#include "plateforme/boite_image.h"
#include "plateforme/surface.h"

namespace {

DescriptionDocument Decrit() {
  DescriptionDocument f;
  f.nom = "PhaseDeLaLune";
  f.titre = " Phases de la Lune";
  f.aide = 17;
  f.image = {0, 0, 12000, 7915};
  f.boutons = {
      {.nom = "Command2", .legende = "&Impression", .place = {2880, 7975, 1695, 255},
       .bulle = "Imprimer les tables donnant les phases de la Lune",
       .action = ActionBouton::Impression},
      {.nom = "Command1", .legende = "&Retour", .place = {7080, 7975, 1695, 255},
       .bulle = "Retour à l'écran principal", .action = ActionBouton::Retour},
  };
  // Every activation computes the phases again and draws them: the page stays right after
  // the title page or a print dialog has been shown above the window.
  f.calcul = Moment::ChaqueActivation;
  f.sablier = true;
  f.calcule = [](FenetreDocument& w) { CalculePhasesLune(w.Bloc()); };
  f.lectureImprimante = Moment::ChaqueActivation;
  f.titreDocument = "Veltaris – Année ";
  f.avecAnnee = true;
  f.lignesGarde[0] = "Phases de la Lune";
  f.chargement = [](FenetreDocument& w) {
    Définitions& d = w.Bloc();
    d.LongitudeObservateur = 0;
    d.LatitudeObservateur = 0;
    d.AnnéePhases = d.Annee;
  };
  // The page geometry does not erase, so Cls here is the only clearing before the page is drawn;
  // the fill colour is set to the fore colour before it.
  f.dessine = [](FenetreDocument& w) {
    plateforme::PointeurSablier();
    w.Picture1->FillColor = w.Picture1->ForeColor;
    w.Picture1->Cls();
    DessinePagePhases(*w.Picture1, w.Bloc(), PhasesEcran, 1);
    plateforme::PointeurNormal();
  };
  // The page index is ignored: the frame's callback draws the one phase page, and its rules take
  // their width from d.EchelleImpression.
  f.imprimePage = [](FenetreDocument& w, int) {
    Définitions& d = w.Bloc();
    PageImprimee page;
    page.largeur = 11650;
    page.hauteur = 10500;
    CadreImpression(d, &w, page, [&d](plateforme::SurfaceImprimante& s) {
      DessinePagePhases(s, d, PhasesPapier, d.EchelleImpression);
    });
  };
  return f;
}

}  // namespace

// The buttons are looked up by the names given in Decrit's boutons, so a renamed entry there
// leaves its pointer unset here.
PhaseDeLaLune::PhaseDeLaLune(Définitions& d, QWidget* proprietaire)
    : FenetreDocument(d, Decrit(), proprietaire) {
  Command1 = Bouton(QStringLiteral("Command1"));
  Command2 = Bouton(QStringLiteral("Command2"));
}
