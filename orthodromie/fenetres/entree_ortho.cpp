/*
 * Describes the great-circle data entry. Arrivee builds the two arrival coordinate dialogs.
 * Position turns a dialog description into a form item: the item's label text reads that dialog's
 * Définitions field, and its button opens the dialog modally. MembreEntreeOrtho puts four such
 * items together, and the departure items reuse the exercise's own latitude and longitude dialogs.
 */
#include "orthodromie/fenetres/entree_ortho.h"

#include "plateforme/dialogues.h"
#include "saisie/affichage_donnees_exercice.h"
#include "saisie/fenetres/dialogue_exercice.h"

namespace {

// Both arrival dialogs: the labels at the same places, the buttons at 720.
MembreCoordonnee Arrivee(const char* nom, const char* titre, float Définitions::*valeur,
                         bool longitude, plateforme::Alignement alignement) {
  // These are the tooltips of the four latitude controls; the fifth tooltip, the cancel one, is
  // the same for both kinds of dialog.
  const char* quoi[] = {
      "Sélectionnez ici les degrés de latitude", "Sélectionnez ici les minutes de latitude",
      "Sélectionnez ici le signe de la latitude (Nord ou Sud)", "Valide la latitude sélectionnée"};
  const char* quoiLongitude[] = {"Sélectionnez ici les degrés de longitude",
                                 "Sélectionnez ici les minutes de longitude",
                                 "Sélectionnez ici le signe de la longitude (Est ou Ouest)",
                                 "Valide la longitude sélectionnée"};
  // Only the string-literal pointers are copied into the result, so the two local arrays can end
  // with the call.
  const char** bulles = longitude ? quoiLongitude : quoi;
  return {.nom = nom,
          .titre = titre,
          .valeur = valeur,
          .longitude = longitude,
          .hauteur = 1335,
          .degres = {1440, 240, 495, 255},
          .alignementNombres = alignement,
          .hautBoutons = 720,
          .bulles = {bulles[0], bulles[1], bulles[2], bulles[3], BulleAnnulerSelection},
          // A dragged thumb changes the label when it is let go.
          .suitLeGlissement = false};
}

// The lambda captures membre by reference, so the description must outlive the returned item; the
// namespace-scope constants passed here do. Each click builds a new dialog.
DialogueItem OuvreCoordonnee(const MembreCoordonnee& membre) {
  return [&membre](Définitions& d, QWidget* proprietaire) {
    plateforme::OuvreModal(new DialogueCoordonnee(membre, d, proprietaire), proprietaire);
  };
}

// A position of the route: its label shows the dialog's coordinate.
ItemEntree Position(plateforme::RectT cadre, const char* forme, const char* etiquette,
                    const char* bouton, const char* legende, const char* bulle,
                    const MembreCoordonnee& dialogue) {
  // The field pointer and the flag are copied out so that the label's lambda keeps no reference to
  // the dialog description.
  const auto valeur = dialogue.valeur;
  const bool longitude = dialogue.longitude;
  return {.cadre = cadre,
          .forme = forme,
          .etiquette = etiquette,
          .bouton = bouton,
          .legende = legende,
          .bulle = bulle,
          .texte =
              [valeur, longitude](Définitions& d) {
                // The field is read through the member pointer; for MembreLongitudeArrivee this
                // formats d.LongitudeArrivee as a longitude.
                return longitude ? AfficheLongitude(d.*valeur) : AfficheLatitude(d.*valeur);
              },
          .dialogue = OuvreCoordonnee(dialogue)};
}

}  // namespace

// Latitude numbers are right-aligned and longitude numbers left-aligned; Arrivee builds both
// constants during static initialisation.
const MembreCoordonnee MembreLatitudeArrivee =
    Arrivee("ChoixLatitudeArrivee", "Choix de la latitude du lieu d'arrivée",
            &Définitions::LatitudeArrivee, false, plateforme::Alignement::Droite);
const MembreCoordonnee MembreLongitudeArrivee =
    Arrivee("ChoixLongitudeArrivee", "Choix de la longitude du lieu d'arrivée",
            &Définitions::LongitudeArrivee, true, plateforme::Alignement::Gauche);

// Departure items and the apply button share 360 as their first frame value, and arrival items use
// 3360; latitudes share 360 as the second value, longitudes 1320. Only Command6, the
// arrival-longitude button, is listed in touchesClic.
MembreEntree MembreEntreeOrtho() {
  return {
      .nom = "EntreeOrtho",
      .titre = " Calcul de route orthodromique\u00A0: saisie des données",
      .largeur = 6015,
      .hauteur = 3045,
      .aide = 51,
      .items = {Position({360, 360, 2295}, "Shape3", "Label1", "Command3",
                         "&Latitude de départ - L 1",
                         "Cliquez ici pour entrer la latitude de départ", MembreLatitudeExercice),
                Position({3360, 360, 2295}, "Shape6", "Label2", "Command4",
                         "La&titude d'arrivée - L 2",
                         "Cliquez ici pour entrer la latitude d'arrivée", MembreLatitudeArrivee),
                Position({360, 1320, 2295}, "Shape5", "Label3", "Command5",
                         "Lon&gitude de départ - G 1",
                         "Cliquez ici pour entrer la longitude de départ", MembreLongitudeExercice),
                Position({3360, 1320, 2295}, "Shape4", "Label4", "Command6",
                         "L&ongitude d'arrivée - G 2",
                         "Cliquez ici pour entrer la longitude d'arrivée", MembreLongitudeArrivee)},
      .appliquer = {360, 2400, 2175},
      .retour = {3480, 2400, 2175},
      .touchesClic = {"Command6"}};
}
