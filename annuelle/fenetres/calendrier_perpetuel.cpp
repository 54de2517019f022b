/*
 * Builds and runs the perpetual calendar dialog, where the first day and the length of a run of
 * daily pages are chosen. Modele lays out the form: the month calendar's rows and grid, a frame
 * for the chosen date, a frame with the day-count bar, and the buttons. The constructor binds the
 * named controls and wires the bar. Activation puts the block back on the system clock at each
 * opening. Valide checks the run against the almanac's range before writing its bounds into the
 * shared block and accepting.
 */
#include "annuelle/fenetres/calendrier_perpetuel.h"

#include <QSignalBlocker>

#include <cmath>
#include <vector>

#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"
#include "commun/fenetres/interface.h"
#include "plateforme/dialogues.h"

namespace {

constexpr int ContexteCalendrier = 18;

// The month calendar, then the chosen day's frame, the day-count frame and the two buttons.
plateforme::Formulaire Modele() {
  using namespace plateforme;
  using G = GenreControle;
  const PoliceT grasSouligne{.gras = true, .souligne = true};
  Formulaire f{.nom = "CalendrierPerpetuel", .titre = " Veltaris", .largeur = 6615,
               .hauteur = 4695, .aide = ContexteCalendrier};
  f.controles = CalendrierMensuel::RangeesMois();
  for (const Controle& c : CalendrierMensuel::RangeesGrille()) f.controles.push_back(c);
  const std::vector<Controle> bas = {
      {.genre = G::Cadre, .nom = "Frame2", .place = {360, 2640, 3615, 1335}},
      {.genre = G::Etiquette,
       .nom = "Label2",
       .place = {240, 240, 3135, 255},
       .texte = "Jour de début des calculs",
       .dans = "Frame2",
       .police = grasSouligne,
       .alignement = Alignement::Centre},
      {.genre = G::Etiquette,
       .nom = "Label3",
       .place = {240, 600, 3135, 255},
       .dans = "Frame2",
       .fond = RoleChamp,
       .bulle = "Date des calculs",
       .style = Bordure,
       .alignement = Alignement::Centre},
      {.genre = G::Cadre, .nom = "Frame1", .place = {4080, 2640, 2175, 1335}},
      {.genre = G::Etiquette,
       .nom = "Label1(7)",
       .place = {120, 240, 1695, 255},
       .texte = "Durée du calcul",
       .dans = "Frame1",
       .police = grasSouligne,
       .alignement = Alignement::Centre},
      {.genre = G::Etiquette,
       .nom = "Label4",
       .place = {240, 600, 1455, 255},
       .dans = "Frame1",
       .fond = RoleChamp,
       .bulle = "Durée des calculs",
       .style = Bordure,
       .alignement = Alignement::Centre},
      {.genre = G::BarreH, .nom = "HScroll1", .place = {120, 960, 1695, 135}, .dans = "Frame1"},
  };
  f.controles.insert(f.controles.end(), bas.begin(), bas.end());
  for (const Controle& c : CalendrierMensuel::RangeesBoutons(4200)) f.controles.push_back(c);
  return f;
}

}  // namespace

// The context of the year's refusal, which this message stands beside.
constexpr int ContexteAnneeHorsLimites = 5;

void MessagePeriodeHorsLimites(QWidget* proprietaire) {
  plateforme::BoiteMessage(
      MessageProgramme("     La première page doit tomber le 1er janvier 1900 ou après, et la "
                       "dernière page le 31 décembre 2100 ou avant.",
                       QStringLiteral("FORMAT DE DATE INVALIDE\u00A0!"), plateforme::Boutons::OK,
                       plateforme::Icone::Exclamation, ContexteAnneeHorsLimites),
      proprietaire);
}

CalendrierPerpetuel::CalendrierPerpetuel(Définitions& d, QWidget* proprietaire)
    : CalendrierMensuel(Modele(), d, "Label3", d.SaisieValidee, proprietaire) {
  // Controls are looked up by name, so these names must match the ones given in the form
  // description.
  for (int i = 0; i < 8; ++i) Label1[i] = Etiquette(QStringLiteral("Label1(%1)").arg(i));
  Frame1 = Cadre(QStringLiteral("Frame1"));
  Frame2 = Cadre(QStringLiteral("Frame2"));
  Label2 = Etiquette(QStringLiteral("Label2"));
  Label3 = Etiquette(QStringLiteral("Label3"));
  Label4 = Etiquette(QStringLiteral("Label4"));
  HScroll1 = Barre(QStringLiteral("HScroll1"));

  // Loading: the day count, without its change handler.
  {
    // The bar is set to 1..31 with its signals blocked, so setting it up fires no change handler.
    const QSignalBlocker blocage(HScroll1);
    HScroll1->setRange(1, 31);
    HScroll1->setValue(1);
  }
  nombreJoursCalcul_ = 1;
  Label4->setText(QStringLiteral("1"));
  connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) {
    // Changes count only while PremiereActivation is FAUX, and Activation sets it to VRAI at each
    // opening. An accepted change updates both the count and its label.
    if (d_.PremiereActivation != FAUX) return;
    nombreJoursCalcul_ = static_cast<int16_t>(v);
    Label4->setText(QString::number(v));
  });
}

void CalendrierPerpetuel::Activation() {
  plateforme::Dialogue::Activation();
  // Reads the clock and keeps the time of day in JourJulienAffiche, which is why a dialog closed
  // without OK leaves the day shown at the opening's time.
  LitHeureSysteme(d_);
  CalculeJourJulien(d_);
  d_.PremiereActivation = VRAI;
  d_.SaisieValidee = FAUX;
  d_.AnneeValidee = FAUX;
  FormateDateHeure(d_);
  d_.JourJulienAffiche = d_.JourJulien;
  Montre(d_.DateTexte);
}

void CalendrierPerpetuel::Valide() {
  // The first and the last day of the run must lie in the almanac's range.
  const double debut = std::floor(d_.JourJulienAffiche - 0.5) + 0.5;
  const double fin = debut + nombreJoursCalcul_ - 1;
  if (debut < PremierJourAlmanach || fin > DernierJourAlmanach) {
    // The run is out of range, not the year: the message says which days must be.
    d_.AnneeValidee = FAUX;
    MessagePeriodeHorsLimites(this);
    // Focus returns to the year box with its text selected, ready for a new entry.
    Text2->setFocus(Qt::OtherFocusReason);
    Text2->selectAll();
    return;
  }
  d_.AnneeValidee = FAUX;
  d_.CalendrierValide = VRAI;
  // The date is rebuilt from the chosen day and its time set to 0 h, so JourJulienAffiche,
  // JourDebutCalcul and JourFinCalcul all fall on 0 h before DeltaT is taken for that day.
  d_.JourJulien = d_.JourJulienAffiche;
  CalculeDateCalendrier(d_);
  d_.Heure = 0;
  d_.Minute = 0;
  d_.Seconde = 0;
  CalculeJourJulien(d_);
  d_.JourJulienAffiche = d_.JourJulien;
  d_.JourDebutCalcul = d_.JourJulien;
  d_.JourFinCalcul = d_.JourJulien + nombreJoursCalcul_ - 1;
  CalculeDeltaT(d_);
  done(QDialog::Accepted);
}
