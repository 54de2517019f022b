/*
 * Modal dialog that picks the calculation year with a horizontal bar from 1900 to 2100, echoed in
 * a label as it moves. Construction clears SaisieValidee, reads the system date into the block and
 * puts the bar on the current year. Each move of the bar writes d.Annee. "&Valider" computes
 * JourJulien for midnight of the date and then ΔT, sets SaisieValidee and accepts; "&Retour au
 * menu" clears it and rejects.
 */
#include "commun/fenetres/choix_annee.h"

#include <cmath>

#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"
#include "astronomie/fenetres/habillage.h"

namespace {

using plateforme::Controle;
using G = plateforme::GenreControle;

// `contexte` becomes the form's help context. The object names here must match the lookups in the
// constructor.
plateforme::Formulaire Modele(int contexte) {
  using namespace plateforme;
  const PoliceT gras{.gras = true};
  return {
      .nom = "ChoixAnnée",
      .titre = " Choix de l'année de calcul",
      .largeur = 4455,
      .hauteur = 2175,
      .controles =
          {
              {.genre = G::Cadre, .nom = "Frame1", .place = {40, -40, 4335, 1695}},
              {.genre = G::Cadre, .nom = "Frame2", .place = {40, 1500, 4335, 615}},
              {.genre = G::Etiquette,
               .nom = "Label2",
               .place = {240, 240, 3855, 375},
               .texte = "Saisissez l'année de calcul à l'aide du curseur et validez votre choix.",
               .dans = "Frame1",
               .police = gras,
               .style = RetourALaLigne},
              {.genre = G::Etiquette,
               .nom = "Label1",
               .place = {1560, 720, 1215, 255},
               .texte = "ANNÉE",
               .dans = "Frame1",
               .police = gras,
               .alignement = Alignement::Centre},
              {.genre = G::Etiquette,
               .nom = "Label3",
               .place = {1320, 960, 1695, 300},
               .dans = "Frame1",
               .fond = RoleChamp,
               .police = {.taille = 9.75, .gras = true},
               .bulle = "Année du calcul",
               .alignement = Alignement::Centre},
              {.genre = G::BarreH,
               .nom = "HScroll4",
               .place = {360, 1380, 3615, 180},
               .dans = "Frame1",
               .entree = "Command1"},
              {.genre = G::Bouton,
               .nom = "Command1",
               .place = {360, 240, 1575, 255},
               .texte = "&Valider",
               .dans = "Frame2",
               .bulle = "Valider la sélection"},
              {.genre = G::Bouton,
               .nom = "Command2",
               .place = {2280, 240, 1695, 255},
               .texte = "&Retour au menu",
               .dans = "Frame2",
               .bulle = "Annuler la procédure en cours",
               .role = Role::Annulation},
          },
      .aide = contexte,
  };
}

}  // namespace

ChoixAnnée::ChoixAnnée(Définitions& d, QWidget* proprietaire)
    : plateforme::Dialogue(Modele(d.ContexteAideCourant), HabillageProgramme(d), proprietaire),
      d_(d) {
  HScroll4 = Barre(QStringLiteral("HScroll4"));
  Label1 = Etiquette(QStringLiteral("Label1"));
  Label2 = Etiquette(QStringLiteral("Label2"));
  Label3 = Etiquette(QStringLiteral("Label3"));
  Command1 = Bouton(QStringLiteral("Command1"));
  Command2 = Bouton(QStringLiteral("Command2"));

  // Not validated until "&Valider".
  d.SaisieValidee = FAUX;
  // Range 1900 to 2100, a year a step.
  HScroll4->setRange(1900, 2100);
  // Today's date and time, UTC; the bar shows the current year.
  LitHeureSysteme(d);
  // setValue clamps to the range, so a system year beyond 2100 puts the bar on 2100.
  HScroll4->setValue(d.Annee);
  // Called by hand because the signal is connected only below, so the label and d.Annee take the
  // clamped value.
  AnneeChangee(HScroll4->value());

  connect(HScroll4, &QScrollBar::valueChanged, this, &ChoixAnnée::AnneeChangee);
  connect(Command1, &QPushButton::clicked, this, &ChoixAnnée::Valide);
  connect(Command2, &QPushButton::clicked, this, &ChoixAnnée::Retour);
  HScroll4->setFocus();
}

bool ChoixAnnée::Demande(Définitions& d, QWidget* proprietaire) {
  // The answer is read from SaisieValidee, which only Valide sets; the constructor and Retour
  // clear it.
  plateforme::OuvreModal(new ChoixAnnée(d, proprietaire), proprietaire);
  return d.SaisieValidee != FAUX;
}

void ChoixAnnée::AnneeChangee(int valeur) {
  Label3->setText(QString::number(valeur));
  // d_.Annee is read back from the label; 1900 to 2100 fits int16_t.
  d_.Annee = static_cast<int16_t>(Label3->text().toInt());
}

void ChoixAnnée::Valide() {
  d_.SaisieValidee = VRAI;
  // The time is kept, zeroed for CalculeJourJulien, then restored. Seconde 37 goes through 37.0f
  // and back to 37.
  d_.SecondeConservee = static_cast<float>(d_.Seconde);
  d_.MinuteConservee = d_.Minute;
  d_.HeureConservee = d_.Heure;
  d_.Seconde = 0;
  d_.Minute = 0;
  d_.Heure = 0;
  // With the time at zero the Julian day is that of midnight of the date.
  CalculeJourJulien(d_);
  d_.Seconde = static_cast<int32_t>(std::nearbyint(d_.SecondeConservee));
  d_.Minute = d_.MinuteConservee;
  d_.Heure = d_.HeureConservee;
  // ΔT is computed after the time is restored, for the date just set.
  CalculeDeltaT(d_);
  done(QDialog::Accepted);
}

void ChoixAnnée::Retour() {
  d_.SaisieValidee = FAUX;
  done(QDialog::Rejected);
}
