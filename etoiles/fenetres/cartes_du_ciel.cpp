/*
 * Describes the sky-charts window to FenetreDocument: its size, its picture area, four buttons
 * tied to generic actions, and NumeroCarte as the page variable, 1 to 4, starting at 1. Drawing
 * sets CheminImage to the current chart's screen picture and shows it in Picture1. Printing page p
 * writes "Carte" and p into TravailTexte1 and calls ImprimeCarte, which turns that text back into
 * a chart and prints its paper picture. The two chart paths differ only in SupportCarte.
 */
#include "etoiles/fenetres/cartes_du_ciel.h"

#include <string>

#include "etoiles/cartes_ciel.h"
#include "etoiles/fenetres/pages_cartes.h"
#include "plateforme/dialogues.h"

namespace {

constexpr int ContexteAide = 24;

DescriptionDocument Decrit() {
  DescriptionDocument f;
  f.nom = "CartesDuCiel";
  f.titre = " Cartes du Ciel";
  f.largeur = 11910;
  f.hauteur = 8265;
  f.aide = ContexteAide;
  f.image = {22, 0, 11850, 7935};
  f.boutons = {
      {.nom = "Command2", .legende = "&Impression", .place = {480, 7985, 2055, 255},
       .bulle = "Imprimer les cartes du ciel", .action = ActionBouton::Impression},
      {.nom = "Command5", .legende = "Carte &Précédente", .place = {3600, 7985, 1695, 255},
       .bulle = "Afficher la Carte précédente", .action = ActionBouton::Page, .pas = -1},
      {.nom = "Command4", .legende = "Carte &Suivante", .place = {6600, 7985, 1695, 255},
       .bulle = "Afficher la Carte suivante", .action = ActionBouton::Page, .pas = +1},
      {.nom = "Command1", .legende = "&Retour", .place = {9240, 7985, 2055, 255},
       .bulle = "Retour à l'écran principal", .action = ActionBouton::Retour},
  };
  // No page keys; nothing computed.
  f.lectureImprimante = Moment::Chargement;
  f.titreDocument = "Veltaris – Partie permanente";
  f.lignesGarde[0] = "Cartes du Ciel";
  f.pages = VariablePage<&Définitions::NumeroCarte>(1, 4);
  f.pages.auChargement = 1;
  // Chart 1 is painted while the window loads, before it shows.
  f.chargement = [](FenetreDocument& w) { w.Dessine(); };
  f.dessine = [](FenetreDocument& w) {
    Définitions& d = w.Bloc();
    plateforme::PointeurSablier();
    d.CheminImage = CheminCarte(static_cast<CarteCiel>(d.NumeroCarte), SupportCarte::Ecran).string();
    AfficheCarte(*w.Picture1, d);
    plateforme::PointeurNormal();
  };
  f.imprimePage = [](FenetreDocument& w, int page) {
    // Page 3 gives "Carte3". The page number travels as text because ImprimeCarte reads only
    // TravailTexte1.
    w.Bloc().TravailTexte1 = "Carte" + std::to_string(page);
    static_cast<CartesDuCiel&>(w).ImprimeCarte();
  };
  return f;
}

}  // namespace

CartesDuCiel::CartesDuCiel(Définitions& d, QWidget* proprietaire)
    : FenetreDocument(d, Decrit(), proprietaire) {
  Command1 = Bouton(QStringLiteral("Command1"));
  Command2 = Bouton(QStringLiteral("Command2"));
  Command4 = Bouton(QStringLiteral("Command4"));
  Command5 = Bouton(QStringLiteral("Command5"));
}

void CartesDuCiel::ImprimeCarte() {
  Définitions& d = Bloc();
  const std::optional<CarteCiel> carte = CarteImprimee(d.TravailTexte1);
  // Text that CarteImprimee does not recognise returns here, leaving CheminImage unchanged and
  // printing nothing.
  if (!carte) return;
  d.CheminImage = CheminCarte(*carte, SupportCarte::Papier).string();
  ImprimePageCarte(d, this);
}
