/*
 * Describes the estimated latitude and longitude dialogs as data and turns a description into the
 * three-bar form that DialogueBarres runs. Description lays out the buttons, three vertical bars
 * and their labels. For each bar it gives DialogueBarres a maximum and a text function. It also
 * supplies two functions over the described coordinate member: positions splits the stored value
 * into degrees, minutes and hemisphere, and valeur puts them back together. The constructor only
 * keeps named pointers to the bars and labels held in Barres and Etiquettes.
 */
#include "saisie/fenetres/dialogue_coordonnee.h"

#include "saisie/reglages_exercice.h"

// The latitude degree label is 375 wide against the longitude's 495, which must hold three digits
// up to 180.
const MembreCoordonnee MembreLatitudeExercice = {
    .nom = "ChoixLatitudeExercice",
    .titre = " Choix de la latitude",
    .valeur = &Définitions::LatitudeEstimee,
    .longitude = false,
    .hauteur = 1335,
    .degres = {1540, 240, 375, 255},
    .hautBoutons = 720,
    .bulles = {"Sélectionnez ici les degrés de latitude",
               "Sélectionnez ici les minutes de latitude",
               "Sélectionnez ici le signe de la latitude (Nord ou Sud)",
               "Valide la latitude sélectionnée", BulleAnnulerSelection},
};

const MembreCoordonnee MembreLongitudeExercice = {
    .nom = "ChoixLongitudeExercice",
    .titre = " Choix de la longitude",
    .valeur = &Définitions::LongitudeEstimee,
    .longitude = true,
    .hauteur = 1455,
    .degres = {1440, 240, 495, 255},
    .hautBoutons = 840,
    .bulles = {"Sélectionnez ici les degrés de longitude",
               "Sélectionnez ici les minutes de longitude",
               "Sélectionnez ici le signe de la longitude (Est ou Ouest)",
               "Valide la longitude sélectionnée", BulleAnnulerSelection},
};

namespace {

// Three labels and three bars; each bar overlaps its neighbouring labels by 15 twips.
MembreBarres Description(const MembreCoordonnee& m, int contexte) {
  using namespace plateforme;
  using G = GenreControle;
  Formulaire f{.nom = m.nom, .titre = m.titre, .largeur = 4545, .hauteur = m.hauteur,
               .aide = contexte};
  f.controles = BoutonsDialogueExercice({480, m.hautBoutons, 1455, 375},
                                        {2520, m.hautBoutons, 1455, 375}, m.bulles[3],
                                        m.bulles[4]);
  const std::vector<Controle> valeurs = {
      {.genre = G::BarreV, .nom = "VScroll1", .place = {1920, 240, 135, 265}, .style = Inversee},
      {.genre = G::BarreV, .nom = "VScroll2", .place = {2400, 240, 135, 265}, .style = Inversee},
      {.genre = G::BarreV, .nom = "VScroll3", .place = {2760, 240, 135, 265}, .style = Inversee},
      {.genre = G::Etiquette,
       .nom = "Label1",
       .place = m.degres,
       .fond = RoleChamp,
       .bulle = m.bulles[0],
       .style = Bordure,
       .alignement = m.alignementNombres},
      {.genre = G::Etiquette,
       .nom = "Label2",
       .place = {2040, 240, 375, 255},
       .fond = RoleChamp,
       .bulle = m.bulles[1],
       .style = Bordure,
       .alignement = m.alignementNombres},
      {.genre = G::Etiquette,
       .nom = "Label3",
       .place = {2520, 240, 255, 255},
       .fond = RoleChamp,
       .bulle = m.bulles[2],
       .style = Bordure,
       .alignement = Alignement::Centre},
  };
  f.controles.insert(f.controles.end(), valeurs.begin(), valeurs.end());

  // These are copied into locals so the lambdas capture a bool and a member pointer by value
  // rather than referring to the description.
  const bool longitude = m.longitude;
  const auto valeur = m.valeur;
  return {
      .formulaire = f,
      .barres = {{"VScroll1", "Label1", longitude ? 180 : 70,
                  longitude ? TexteDegresLongitude : TexteDegresLatitude},
                 {"VScroll2", "Label2", 59, TexteMinutesPosition},
                 {"VScroll3", "Label3", 1,
                  [longitude](int v) -> std::string {
                    // The hemisphere bar spans 0 to 1: 1 shows N (or W), 0 shows S (or E).
                    return longitude ? (v ? "W " : "E ") : (v ? "N " : "S ");
                  }}},
      .positions =
          [valeur](const Définitions& d) {
            // The member pointer reads LatitudeEstimee or LongitudeEstimee, whichever the
            // description names, so one lambda serves both dialogs.
            const float v = d.*valeur;
            const DegresMinutes dm = DecomposeDegres(v);
            // A negative value opens the hemisphere bar at 0, and zero or positive opens it at 1.
            // For example, 45.5 gives {45, 30, 1}.
            return std::vector<int>{dm.degres, dm.minutes, v < 0 ? 0 : 1};
          },
      .valeur =
          [valeur](Définitions& d, const std::vector<int>& p) {
            // p[2] == 0 asks for the negative sign. For example, {12, 30, 0} stores 12 + 30/60 as
            // -12.5.
            d.*valeur = ComposeDegres(p[0], p[1], p[2] == 0);
          },
      .suitLeGlissement = m.suitLeGlissement,
  };
}

}  // namespace

DialogueCoordonnee::DialogueCoordonnee(const MembreCoordonnee& membre, Définitions& d,
                                       QWidget* proprietaire)
    : DialogueBarres(Description(membre, d.ContexteAideCourant), d, proprietaire) {
  // The indices follow the order of the .barres list built by Description: degrees, minutes,
  // hemisphere.
  VScroll1 = Barres[0];
  VScroll2 = Barres[1];
  VScroll3 = Barres[2];
  Label1 = Etiquettes[0];
  Label2 = Etiquettes[1];
  Label3 = Etiquettes[2];
}
