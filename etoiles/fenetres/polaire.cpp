/*
 * Sets up the pole-star tables window. A document description passed to FenetreDocument gives its
 * size, its four buttons and its page variable PageAffichee (1 to 5). It also gives the hooks that
 * set the date on load, compute the tables and draw or print a page through pages_polaire.
 * Activation first checks that the pole star is available; if it is not, it warns once and closes
 * instead of computing.
 */
#include "etoiles/fenetres/polaire.h"

#include <QTimer>

#include "commun/fenetres/interface.h"
#include "etoiles/fenetres/pages_polaire.h"
#include "etoiles/tables_polaire.h"
#include "plateforme/dialogues.h"

namespace {

constexpr int ContexteAide = 20;

DescriptionDocument Decrit() {
  DescriptionDocument f;
  f.nom = "Polaire";
  f.titre = " Tables spéciales pour l'étoile polaire";
  f.largeur = 11910;
  f.hauteur = 8265;
  f.aide = ContexteAide;
  f.image = {0, 0, 12000, 7915};
  f.boutons = {
      {.nom = "Command2", .legende = "&Impression", .place = {1200, 7975, 1575, 255},
       .bulle = "Imprimer les tables de l'Étoile Polaire", .action = ActionBouton::Impression},
      {.nom = "Command4", .legende = "Page &Précédente", .place = {3840, 7975, 1575, 255},
       .bulle = "Page précédente", .action = ActionBouton::Page, .pas = -1},
      {.nom = "Command5", .legende = "Page &Suivante", .place = {6240, 7975, 1575, 255},
       .bulle = "Page suivante", .action = ActionBouton::Page, .pas = +1},
      {.nom = "Command1", .legende = "&Retour", .place = {8880, 7975, 1815, 255},
       .bulle = "Retour à l'écran principal", .action = ActionBouton::Retour},
  };
  // Page Up and Page Down do nothing here.
  f.calcul = Moment::ChaqueActivation;
  f.sablier = true;
  // The tables are recomputed on each activation, under an hourglass, into the definitions that
  // the pages read.
  f.calcule = [](FenetreDocument& w) { CalculeTablesPolaire(w.Bloc()); };
  f.lectureImprimante = Moment::ChaqueActivation;
  f.titreDocument = "Veltaris – Année ";
  f.avecAnnee = true;
  f.lignesGarde[0] = "Tables de l'";
  f.lignesGarde[1] = "Étoile Polaire";
  // Every activation shows page 1 and the page buttons step from it.
  f.pages = VariablePage<&Définitions::PageAffichee>(1, NombrePagesEcranPolaire);
  f.pages.auChargement = 1;
  f.pages.apresCalcul = 1;
  f.chargement = [](FenetreDocument& w) {
    // Every date of the tables at 0 h UT.
    Définitions& d = w.Bloc();
    d.Jour = 1;
    d.Mois = 1;
    d.Heure = 0;
    d.Minute = 0;
    d.Seconde = 0;
  };
  f.dessine = [](FenetreDocument& w) {
    AffichePagePolaire(*w.Picture1, w.Bloc(), w.Bloc().PageAffichee);
  };
  f.imprimePage = [](FenetreDocument& w, int page) { ImprimePagePolaire(w.Bloc(), &w, page); };
  return f;
}

}  // namespace

Polaire::Polaire(Définitions& d, QWidget* proprietaire)
    : FenetreDocument(d, Decrit(), proprietaire) {
  // Each button is fetched by the name that Decrit gave it.
  Command1 = Bouton(QStringLiteral("Command1"));
  Command2 = Bouton(QStringLiteral("Command2"));
  Command4 = Bouton(QStringLiteral("Command4"));
  Command5 = Bouton(QStringLiteral("Command5"));
}

void Polaire::Activation() {
  // Once closing has begun, later activations do nothing, so the message shows only once.
  if (fermeture_) return;
  if (!EtoilePolaireDisponible()) {
    // Nothing to compute from: say it once and close, drawing nothing.
    fermeture_ = true;
    plateforme::BoiteMessage(
        MessageProgramme(MessageEtoilePolaireAbsente, QStringLiteral("Tables de l'Étoile Polaire"),
                         plateforme::Boutons::OK, plateforme::Icone::Exclamation,
                         ContexteAideEtoilePolaireAbsente),
        this);
    // The close is queued on the event loop and runs after this activation has returned.
    QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
    return;
  }
  FenetreDocument::Activation();
}
