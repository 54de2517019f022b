#include "annuelle/fenetres/calendrier_perpetuel.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>

#include <cmath>
#include <string>
#include <vector>

#include "astronomie/calendrier.h"
#include "astronomie/fenetres/habillage.h"
#include "commun/fenetres/interface.h"
#include "astronomie/delta_t.h"
#include "plateforme/runtime.h"

namespace {

constexpr int ContexteCalendrier = 18;
constexpr int ContexteAnneeHorsLimites = 5;

const char* const kMois[] = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                             "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};
const char* const kJours[] = {"Lundi",    "Mardi",  "Mercredi", "Jeudi",
                              "vendredi", "Samedi", "Dimanche"};

// The year typed: the number at the start of the text, its integer part toward zero.
double AnneeTapee(const QString& texte) { return rt::Fix(rt::Val(texte.toStdString())); }

}  // namespace

void MessageAnneeHorsLimites(QWidget* proprietaire) {
  plateforme::BoiteMessage(
      MessageProgramme("     L'année doit être comprise entre 1900 et 2100.",
                       QStringLiteral("FORMAT DE DATE INVALIDE!"), plateforme::Boutons::OK,
                       plateforme::Icone::Exclamation, ContexteAnneeHorsLimites),
      proprietaire);
}

void MessagePeriodeHorsLimites(QWidget* proprietaire) {
  plateforme::BoiteMessage(
      MessageProgramme("     La première page doit tomber le 1er janvier 1900 ou après, et la "
                       "dernière page le 31 décembre 2100 ou avant.",
                       QStringLiteral("FORMAT DE DATE INVALIDE!"), plateforme::Boutons::OK,
                       plateforme::Icone::Exclamation, ContexteAnneeHorsLimites),
      proprietaire);
}

namespace {

// The layout: year box, month list, the seven day names, the 42 day buttons (six weeks from
// Monday), the chosen day's frame, the day-count frame and the two buttons.
plateforme::Formulaire Modele() {
  using namespace plateforme;
  using G = GenreControle;
  static const char* const nomsJours[] = {"Label1(0)", "Label1(1)", "Label1(2)", "Label1(3)",
                                          "Label1(4)", "Label1(5)", "Label1(6)"};
  static const std::vector<std::string> nomsBoutons = [] {
    std::vector<std::string> n;
    for (int i = 0; i < 42; ++i) n.push_back("Command1(" + std::to_string(i) + ")");
    return n;
  }();
  const PoliceT grasSouligne{.gras = true, .souligne = true};
  Formulaire f{.nom = "CalendrierPerpetuel", .titre = " Veltaris", .largeur = 6615,
               .hauteur = 4695, .aide = ContexteCalendrier};
  f.controles = {
      {.genre = G::Texte,
       .nom = "Text2",
       .place = {5400, 240, 975, 360},
       .police = {.taille = 9.75, .gras = true},
       .bulle = "Saisissez ici l'année du calcul",
       .alignement = Alignement::Centre},
      {.genre = G::Liste,
       .nom = "Combo1",
       .place = {3720, 240, 1575, 360},
       .police = {.taille = 9.75, .gras = true},
       .bulle = "Sélectionnez ici le mois du calcul"},
  };
  for (int i = 0; i < 7; ++i)
    f.controles.push_back({.genre = G::Etiquette,
                           .nom = nomsJours[i],
                           .place = {360.0 + 840 * i, 840, 855, 255},
                           .texte = kJours[i],
                           .style = Bordure,
                           .alignement = Alignement::Centre});
  for (int i = 0; i < 42; ++i)
    f.controles.push_back({.genre = G::Bouton,
                           .nom = nomsBoutons[i].c_str(),
                           .place = {360.0 + 840 * (i % 7), 1080.0 + 240 * (i / 7), 855, 255},
                           .bulle = "Cliquez sur le jour du calcul",
                           // Enter on a day validates the dialog.
                           .entree = "Command2"});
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
      // Enter in the box, the list or the bar validates.
      {.genre = G::Bouton,
       .nom = "Command2",
       .place = {720, 4200, 2295, 255},
       .texte = "&Ok",
       .bulle = "Valider la date",
       .role = Role::Defaut},
      // A click leaves the focus where it is, so that a press right after typing a year is
      // seen before the year box is left.
      {.genre = G::Bouton,
       .nom = "Command3",
       .place = {3600, 4200, 2295, 255},
       .texte = "&Annuler",
       .bulle = "Annuler le calcul en cours",
       .role = Role::Annulation,
       .style = FocusAuClicInterdit},
  };
  f.controles.insert(f.controles.end(), bas.begin(), bas.end());
  return f;
}

}  // namespace

CalendrierPerpetuel::CalendrierPerpetuel(Définitions& d, QWidget* proprietaire)
    : plateforme::Dialogue(Modele(), HabillageProgramme(d), proprietaire), d_(d) {
  Text2 = Texte(QStringLiteral("Text2"));
  Combo1 = Liste(QStringLiteral("Combo1"));
  for (int i = 0; i < 8; ++i) Label1[i] = Etiquette(QStringLiteral("Label1(%1)").arg(i));
  for (int i = 0; i < 42; ++i) {
    QPushButton* b = Bouton(QStringLiteral("Command1(%1)").arg(i));
    // The neighbouring months' days are greyed, as disabled buttons are.
    QPalette p = b->palette();
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(Qt::gray));
    b->setPalette(p);
    connect(b, &QPushButton::clicked, this, [this, i] { JourClique(i); });
    Command1[i] = b;
  }
  Frame1 = Cadre(QStringLiteral("Frame1"));
  Frame2 = Cadre(QStringLiteral("Frame2"));
  Label2 = Etiquette(QStringLiteral("Label2"));
  Label3 = Etiquette(QStringLiteral("Label3"));
  Label4 = Etiquette(QStringLiteral("Label4"));
  HScroll1 = Barre(QStringLiteral("HScroll1"));
  Command2 = Bouton(QStringLiteral("Command2"));
  Command3 = Bouton(QStringLiteral("Command3"));

  // Loading: the month list and the day count, without their change handlers.
  {
    const QSignalBlocker b1(Combo1);
    const QSignalBlocker b2(HScroll1);
    Combo1->clear();
    for (const char* m : kMois) Combo1->addItem(QString::fromUtf8(m));
    HScroll1->setRange(1, 31);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(1);
    HScroll1->setValue(1);
  }
  nombreJoursCalcul_ = 1;
  Label4->setText(QStringLiteral("1"));

  connect(Combo1, &QComboBox::currentIndexChanged, this, &CalendrierPerpetuel::MoisChoisi);
  connect(Text2, &QLineEdit::textChanged, this, &CalendrierPerpetuel::AnneeModifiee);
  connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) {
    if (d_.PremiereActivation != FAUX) return;
    nombreJoursCalcul_ = static_cast<int16_t>(v);
    Label4->setText(QString::number(v));
  });
  connect(Command2, &QPushButton::clicked, this, &CalendrierPerpetuel::Valide);
  connect(Command3, &QPushButton::clicked, this, &CalendrierPerpetuel::Annule);
  Text2->installEventFilter(this);
  Command3->installEventFilter(this);
}

void CalendrierPerpetuel::Activation() {
  plateforme::Dialogue::Activation();
  LitHeureSysteme(d_);
  CalculeJourJulien(d_);
  d_.PremiereActivation = VRAI;
  d_.SaisieValidee = FAUX;
  d_.AnneeValidee = FAUX;
  FormateDateHeure(d_);
  d_.JourJulienAffiche = d_.JourJulien;
  plateforme::PointeurSablier();
  setWindowTitle(QStringLiteral("Date actuelle : ") + QString::fromStdString(d_.DateTexte));
  Combo1->setCurrentIndex(d_.Mois - 1);
  Text2->setText(QString::number(d_.Annee));
  RemplitCalendrier();
  MarqueJour(premierJourGrille_ + d_.Jour - 1);
  Command2->setFocus();
  Label3->setText(QString::fromStdString(d_.DateTexte));
  plateforme::PointeurNormal();
  d_.PremiereActivation = FAUX;
}

// Fills the grid for the month of JourJulienAffiche, whose day number is in Jour. The date
// fields and JourJulien are given back as they were.
void CalendrierPerpetuel::RemplitCalendrier() {
  const int16_t annee = d_.Annee, mois = d_.Mois, jour = d_.Jour;
  const float heure = d_.Heure;
  const int32_t minute = d_.Minute, seconde = d_.Seconde;
  const double jourJulien = d_.JourJulien;

  const double premier = d_.JourJulienAffiche - d_.Jour + 1;
  const double j0 = std::floor(premier - 0.5) + 0.5;
  premierJourGrille_ = static_cast<int16_t>(rt::Mod(j0 + 0.5, 7));

  // The last days of the previous month, counted down from its last day, disabled.
  d_.JourJulien = j0 - 1;
  CalculeDateCalendrier(d_);
  for (int i = premierJourGrille_ - 1, n = d_.Jour; i >= 0; --i, --n) {
    Command1[i]->setText(QString::number(n));
    Command1[i]->setEnabled(false);
  }
  // The days of the month as the conversion gives them (October 1582 skips ten days).
  int i = premierJourGrille_;
  d_.JourJulien = j0;
  CalculeDateCalendrier(d_);
  const int16_t moisAffiche = d_.Mois;
  while (i < 42 && d_.Mois == moisAffiche) {
    Command1[i]->setText(QString::number(d_.Jour));
    Command1[i]->setEnabled(true);
    ++i;
    d_.JourJulien += 1;
    CalculeDateCalendrier(d_);
  }
  // The first days of the following month, disabled.
  for (int n = 1; i < 42; ++i, ++n) {
    Command1[i]->setText(QString::number(n));
    Command1[i]->setEnabled(false);
  }

  d_.Annee = annee, d_.Mois = mois, d_.Jour = jour;
  d_.Heure = heure, d_.Minute = minute, d_.Seconde = seconde;
  d_.JourJulien = jourJulien;
}

void CalendrierPerpetuel::MarqueJour(int i) {
  for (int k = 0; k < 42; ++k) {
    QFont f = Command1[k]->font();
    f.setBold(k == i);
    Command1[k]->setFont(f);
  }
}

void CalendrierPerpetuel::MontreMois() {
  const Drapeau avant = d_.PremiereActivation;
  d_.PremiereActivation = VRAI;
  Combo1->setCurrentIndex(d_.Mois - 1);
  d_.PremiereActivation = avant;
}

void CalendrierPerpetuel::JourClique(int i) {
  if (d_.PremiereActivation == VRAI) return;
  d_.AnneeValidee = FAUX;
  d_.Jour = static_cast<int16_t>(i - premierJourGrille_ + 1);
  CalculeJourJulien(d_);
  CalculeDateCalendrier(d_);
  MontreMois();
  d_.JourJulienAffiche = d_.JourJulien;
  FormateDateHeure(d_);
  Label3->setText(QString::fromStdString(d_.DateTexte));
  MarqueJour(i);
}

void CalendrierPerpetuel::MoisChoisi(int index) {
  if (d_.PremiereActivation == VRAI || index < 0) return;
  d_.AnneeValidee = FAUX;
  d_.JourJulien = d_.JourJulienAffiche;
  CalculeDateCalendrier(d_);
  d_.Mois = static_cast<int16_t>(index + 1);
  if (d_.Mois == 10 && d_.Annee == 1582 && d_.Jour > 4) d_.Jour = 1;
  // A day beyond the end of the month carries into the next one (31 January, then February,
  // gives 3 March), and the calendar shows that month.
  CalculeJourJulien(d_);
  CalculeDateCalendrier(d_);
  d_.JourJulienAffiche = d_.JourJulien;
  RemplitCalendrier();
  d_.JourJulien = d_.JourJulienAffiche;
  CalculeDateCalendrier(d_);
  JourClique(premierJourGrille_ + d_.Jour - 1);
}

void CalendrierPerpetuel::AnneeModifiee(const QString& texte) {
  if (d_.PremiereActivation == VRAI) return;
  double y = AnneeTapee(texte);
  if (std::fabs(y) > 2100) {
    MessageAnneeHorsLimites(this);
    const Drapeau avant = d_.PremiereActivation;
    d_.PremiereActivation = VRAI;
    Text2->setText(QString::number(d_.Annee));
    Text2->selectAll();
    d_.PremiereActivation = avant;
    y = d_.Annee;
  }
  // A typed -1 is the astronomical year 0.
  d_.Annee = static_cast<int16_t>(y >= 0 ? y : y + 1);
  CalculeJourJulien(d_);
  d_.JourJulienAffiche = d_.JourJulien;
  CalculeDateCalendrier(d_);  // 29 February of a common year becomes 1 March
  MontreMois();
  MoisChoisi(Combo1->currentIndex());
}

// The year box is left: a year outside 1900 to 2100 is reported and the focus goes back to the
// box; the year stays in the box and in the grid.
void CalendrierPerpetuel::QuitteAnnee() {
  d_.AnneeValidee = VRAI;  // about to lose the focus
  if (d_.SaisieValidee == VRAI) return;
  d_.AnneeValidee = FAUX;
  const double y = AnneeTapee(Text2->text());
  if (std::fabs(2000 - y) <= 100) return;
  MessageAnneeHorsLimites(this);
  Text2->setFocus(Qt::OtherFocusReason);
}

void CalendrierPerpetuel::Valide() {
  // The first and the last day of the run must lie in the almanac's range.
  const double debut = std::floor(d_.JourJulienAffiche - 0.5) + 0.5;
  const double fin = debut + nombreJoursCalcul_ - 1;
  if (debut < PremierJourAlmanach || fin > DernierJourAlmanach) {
    d_.AnneeValidee = FAUX;
    MessagePeriodeHorsLimites(this);
    Text2->setFocus(Qt::OtherFocusReason);
    Text2->selectAll();
    return;
  }
  d_.AnneeValidee = FAUX;
  d_.CalendrierValide = VRAI;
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

void CalendrierPerpetuel::Annule() {
  // Moving the focus to OK runs the year box's leaving check when the box had the focus.
  if (Text2->hasFocus()) {
    sortieBloquee_ = true;
    Command2->setFocus(Qt::OtherFocusReason);
    sortieBloquee_ = false;
    QuitteAnnee();
  } else {
    Command2->setFocus(Qt::OtherFocusReason);
  }
  done(QDialog::Rejected);
}

bool CalendrierPerpetuel::eventFilter(QObject* objet, QEvent* evenement) {
  if (objet == Text2) {
    if (evenement->type() == QEvent::FocusIn) {
      QTimer::singleShot(0, Text2, [this] { Text2->selectAll(); });
    } else if (evenement->type() == QEvent::FocusOut) {
      // Leaving for another window (a message box) is not leaving the box.
      const auto raison = static_cast<QFocusEvent*>(evenement)->reason();
      if (!sortieBloquee_ && raison != Qt::ActiveWindowFocusReason &&
          raison != Qt::PopupFocusReason)
        QuitteAnnee();
    }
  } else if (objet == Command3 && evenement->type() == QEvent::MouseButtonPress &&
             static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton) {
    // Straight from the year box to "&Annuler": close without checking the year.
    if (Text2->hasFocus()) d_.AnneeValidee = VRAI;
    if (d_.AnneeValidee == VRAI) {
      d_.SaisieValidee = VRAI;
      sortieBloquee_ = true;
      Command2->setFocus(Qt::OtherFocusReason);
      sortieBloquee_ = false;
      done(QDialog::Rejected);
      return true;
    }
  }
  return plateforme::Dialogue::eventFilter(objet, evenement);
}
