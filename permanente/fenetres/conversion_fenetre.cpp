/*
 * Describes the conversion window to the document frame: four buttons, PageAffichee as the page
 * variable from 1 to 4 starting at 1, title-page lines, and callbacks that compute all cells once
 * at load and draw or print a page from them. The window and both callbacks share one
 * DegresConversion. Drawing sets its screen start degree and printing sets its printing one, so
 * printing page 2 or 3 never alters the degree kept for the screen. Pages 2 and 3 share one
 * drawing and differ only by that start degree, 0 or 180.
 */
#include "permanente/fenetres/conversion_fenetre.h"

#include "permanente/conversion.h"
#include "permanente/fenetres/pages_conversion.h"

namespace {

constexpr int ContexteAide = 21;

// Both lambdas copy the shared_ptr, so the DegresConversion they write outlives Decrit and is the
// same object that degres_ holds.
DescriptionDocument Decrit(const std::shared_ptr<DegresConversion>& degres) {
  DescriptionDocument f;
  f.nom = "Conversion";
  f.titre = " Conversion des unités de temps en longitude et des unités de longitude en temps";
  f.largeur = 11910;
  f.hauteur = 8265;
  f.aide = ContexteAide;
  f.image = {0, 0, 11895, 7935};
  f.boutons = {
      {.nom = "Command2",
       .legende = "&Impression",
       .place = {600, 7985, 1695, 255},
       .bulle = "Imprimer les tables de conversion",
       .action = ActionBouton::Impression},
      {.nom = "Command3",
       .legende = "Page &Précédente",
       .place = {3480, 7985, 1695, 255},
       .bulle = "Page précédente",
       .action = ActionBouton::Page,
       .pas = -1},
      {.nom = "Command4",
       .legende = "Page &Suivante",
       .place = {6360, 7985, 1695, 255},
       .bulle = "Page suivante",
       .action = ActionBouton::Page,
       .pas = +1},
      {.nom = "Command1",
       .legende = "&Retour",
       .place = {9000, 7985, 2295, 255},
       .bulle = "Retour à l'écran principal",
       .action = ActionBouton::Retour},
  };
  f.pageHaut = "Command3";
  f.pageBas = "Command4";
  // Every text of the four pages, once; the pages only read them.
  f.calcul = Moment::Chargement;
  f.sablier = true;
  f.calcule = [](FenetreDocument& w) { CalculeConversion(w.Bloc()); };
  f.lectureImprimante = Moment::Chargement;
  f.titreDocument = "Veltaris – Partie permanente";
  f.lignesGarde[0] = "Tables de conversion";
  f.pages = VariablePage<&Définitions::PageAffichee>(1, NombrePagesConversion);
  f.pages.auChargement = 1;
  f.dessine = [degres](FenetreDocument& w) {
    const Définitions& d = w.Bloc();
    switch (d.PageAffichee) {
      case 1:
        conversion::AfficheConversionTemps(*w.Picture1, d);
        break;
      case 2:
      case 3:
        // Stored before drawing, so Degres() reports the start degree of the page on show: page 2
        // gives 0, page 3 gives 180.
        degres->DegreDebutEcran = DegreDebutPageConversion(d.PageAffichee);
        conversion::AfficheConversionDegreLongitude(*w.Picture1, d, degres->DegreDebutEcran);
        break;
      // Page 4, and any value outside 1 to 3, draws the minutes page.
      default:
        conversion::AfficheConversionMinuteLongitude(*w.Picture1, d);
        break;
    }
  };
  f.imprimePage = [degres](FenetreDocument& w, int page) {
    Définitions& d = w.Bloc();
    switch (page) {
      case 1:
        conversion::ImprimeConversionTemps(d, &w);
        break;
      case 2:
      case 3:
        degres->DegreDebutImpression = DegreDebutPageConversion(page);
        conversion::ImprimeConversionDegreLongitude(d, &w, degres->DegreDebutImpression);
        break;
      default:
        conversion::ImprimeConversionMinuteLongitude(d, &w);
        break;
    }
  };
  return f;
}

}  // namespace

// Delegates so that one DegresConversion reaches both Decrit's callbacks and degres_.
Conversion::Conversion(Définitions& d, QWidget* proprietaire)
    : Conversion(d, proprietaire, std::make_shared<DegresConversion>()) {}

Conversion::Conversion(Définitions& d, QWidget* proprietaire,
                       std::shared_ptr<DegresConversion> degres)
    : FenetreDocument(d, Decrit(degres), proprietaire), degres_(std::move(degres)) {
  Command1 = Bouton(QStringLiteral("Command1"));
  Command2 = Bouton(QStringLiteral("Command2"));
  Command3 = Bouton(QStringLiteral("Command3"));
  Command4 = Bouton(QStringLiteral("Command4"));
}
