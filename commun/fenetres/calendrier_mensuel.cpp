#include "commun/fenetres/calendrier_mensuel.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>

#include <cmath>
#include <optional>

#include "astronomie/calendrier.h"
#include "astronomie/fenetres/habillage.h"
#include "commun/fenetres/interface.h"
#include "plateforme/runtime.h"

namespace {

constexpr int ContexteAnneeHorsLimites = 5;

const char* const kMois[] = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                             "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};
const char* const kJours[] = {"Lundi",    "Mardi",  "Mercredi", "Jeudi",
                              "Vendredi", "Samedi", "Dimanche"};
const char* const kNomsJours[] = {"Label1(0)", "Label1(1)", "Label1(2)", "Label1(3)",
                                  "Label1(4)", "Label1(5)", "Label1(6)"};

// The object names of the day buttons, kept for the rows that point at them.
const std::vector<std::string>& NomsBoutons() {
  static const std::vector<std::string> noms = [] {
    std::vector<std::string> n;
    for (int i = 0; i < 42; ++i) n.push_back("Command1(" + std::to_string(i) + ")");
    return n;
  }();
  return noms;
}

// The years the calendar takes, those of the almanac: both members refuse any other on OK.
constexpr int kPremiereAnnee = 1900;
constexpr int kDerniereAnnee = 2100;

// The year the box holds when it is one the calendar takes: a whole number from 1900 to 2100
// (blanks among its digits skipped, as Val skips them). None for an empty box, a sign alone, a
// fraction, or a year out of that range.
std::optional<int16_t> AnneeDeLaCase(const QString& texte) {
  if (texte.contains(u',') || texte.contains(u'.')) return std::nullopt;
  const double y = rt::Val(texte.toStdString());
  if (y < kPremiereAnnee || y > kDerniereAnnee) return std::nullopt;
  return static_cast<int16_t>(y);
}

// The year as the box writes it: astronomical year 0 is 1 BC, written -1.
QString AnneeEcrite(int16_t annee) { return QString::number(annee >= 1 ? annee : annee - 1); }

}  // namespace

void MessageAnneeHorsLimites(QWidget* proprietaire) {
  plateforme::BoiteMessage(
      MessageProgramme("     L'année doit être comprise entre 1900 et 2100.",
                       QStringLiteral("FORMAT DE DATE INVALIDE\u00A0!"), plateforme::Boutons::OK,
                       plateforme::Icone::Exclamation, ContexteAnneeHorsLimites),
      proprietaire);
}

std::vector<plateforme::Controle> CalendrierMensuel::RangeesMois() {
  using namespace plateforme;
  using G = GenreControle;
  return {
      {.genre = G::Texte,
       .nom = "Text2",
       .place = {5400, 240, 975, 360},
       .police = {.taille = 9.75, .gras = true},
       .bulle = "Saisissez ici l'année du calcul",
       .alignement = Alignement::Centre,
       .nombre = ChampNombre{.consigne = "Une année de 1900 à 2100", .decimales = false}},
      {.genre = G::Liste,
       .nom = "Combo1",
       .place = {3720, 240, 1575, 360},
       .police = {.taille = 9.75, .gras = true},
       .bulle = "Sélectionnez ici le mois du calcul"},
  };
}

std::vector<plateforme::Controle> CalendrierMensuel::RangeesGrille() {
  using namespace plateforme;
  using G = GenreControle;
  std::vector<Controle> rangees;
  for (int i = 0; i < 7; ++i)
    rangees.push_back({.genre = G::Etiquette,
                       .nom = kNomsJours[i],
                       .place = {360.0 + 840 * i, 840, 855, 255},
                       .texte = kJours[i],
                       .style = Bordure,
                       .alignement = Alignement::Centre});
  // The buttons lie 840 twips apart across and 240 down: neighbours overlap by 15 twips.
  for (int i = 0; i < 42; ++i)
    rangees.push_back({.genre = G::Bouton,
                       .nom = NomsBoutons()[i].c_str(),
                       .place = {360.0 + 840 * (i % 7), 1080.0 + 240 * (i / 7), 855, 255},
                       .bulle = "Cliquez sur le jour du calcul",
                       .entree = "Command2"});
  return rangees;
}

std::vector<plateforme::Controle> CalendrierMensuel::RangeesBoutons(double haut) {
  using namespace plateforme;
  using G = GenreControle;
  return {
      {.genre = G::Bouton,
       .nom = "Command2",
       .place = {720, haut, 2295, 255},
       .texte = "&OK",
       .bulle = "Valider la date",
       .role = Role::Defaut},
      {.genre = G::Bouton,
       .nom = "Command3",
       .place = {3600, haut, 2295, 255},
       .texte = "&Annuler",
       .bulle = "Annuler le calcul en cours",
       .role = Role::Annulation,
       .style = FocusAuClicInterdit},
  };
}

CalendrierMensuel::CalendrierMensuel(const plateforme::Formulaire& formulaire, Définitions& d,
                                     const char* dateChoisie, Drapeau& fermeture,
                                     QWidget* proprietaire)
    : plateforme::Dialogue(formulaire, HabillageProgramme(d), proprietaire),
      d_(d),
      fermeture_(fermeture) {
  Text2 = Texte(QStringLiteral("Text2"));
  Combo1 = Liste(QStringLiteral("Combo1"));
  for (int i = 0; i < 42; ++i) {
    QPushButton* b = Bouton(QString::fromStdString(NomsBoutons()[i]));
    connect(b, &QPushButton::clicked, this, [this, i] { JourClique(i); });
    Command1[i] = b;
  }
  Command2 = Bouton(QStringLiteral("Command2"));
  Command3 = Bouton(QStringLiteral("Command3"));
  dateChoisie_ = Etiquette(QString::fromUtf8(dateChoisie));

  {
    const QSignalBlocker blocage(Combo1);
    Combo1->clear();
    for (const char* m : kMois) Combo1->addItem(QString::fromUtf8(m));
  }
  connect(Combo1, &QComboBox::currentIndexChanged, this, &CalendrierMensuel::MoisChoisi);
  connect(Text2, &QLineEdit::textChanged, this, &CalendrierMensuel::AnneeModifiee);
  // OK never takes the date shown for a year the box refuses.
  connect(Command2, &QPushButton::clicked, this, [this] {
    if (AnneeDeLaCase(Text2->text()))
      Valide();
    else
      RefuseAnnee();
  });
  connect(Command3, &QPushButton::clicked, this, &CalendrierMensuel::Annule);
  Text2->installEventFilter(this);
  Command3->installEventFilter(this);
}

void CalendrierMensuel::Montre(const std::string& texteDate) {
  plateforme::PointeurSablier();
  d_.PremiereActivation = VRAI;
  setWindowTitle(QStringLiteral("Date actuelle\u00A0: ") +
                 QString::fromStdString(DateDansUnePhrase(texteDate)));
  Combo1->setCurrentIndex(d_.Mois - 1);
  Text2->setText(AnneeEcrite(d_.Annee));
  RemplitCalendrier();
  MarqueJour(premierJourGrille_ + d_.Jour - 1);
  Command2->setFocus();
  dateChoisie_->setText(QString::fromStdString(texteDate));
  plateforme::PointeurNormal();
  d_.PremiereActivation = FAUX;
}

// Fills the grid for the month of JourJulienAffiche, whose day number is in Jour. The date
// fields and JourJulien are given back as they were.
void CalendrierMensuel::RemplitCalendrier() {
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

void CalendrierMensuel::MarqueJour(int i) {
  for (int k = 0; k < 42; ++k) {
    QFont f = Command1[k]->font();
    f.setBold(k == i);
    Command1[k]->setFont(f);
  }
}

void CalendrierMensuel::MontreMois() {
  const Drapeau avant = d_.PremiereActivation;
  d_.PremiereActivation = VRAI;
  Combo1->setCurrentIndex(d_.Mois - 1);
  d_.PremiereActivation = avant;
}

void CalendrierMensuel::MontreAnnee() {
  const Drapeau avant = d_.PremiereActivation;
  d_.PremiereActivation = VRAI;
  Text2->setText(AnneeEcrite(d_.Annee));
  Text2->selectAll();
  d_.PremiereActivation = avant;
}

void CalendrierMensuel::JourClique(int i) {
  if (d_.PremiereActivation == VRAI) return;
  d_.AnneeValidee = FAUX;
  d_.Jour = static_cast<int16_t>(i - premierJourGrille_ + 1);
  CalculeJourJulien(d_);
  CalculeDateCalendrier(d_);
  MontreMois();
  d_.JourJulienAffiche = d_.JourJulien;
  FormateDateHeure(d_);
  dateChoisie_->setText(QString::fromStdString(d_.DateTexte));
  MarqueJour(i);
}

void CalendrierMensuel::MoisChoisi(int index) {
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

void CalendrierMensuel::AnneeModifiee(const QString& texte) {
  if (d_.PremiereActivation == VRAI) return;
  const std::optional<int16_t> annee = AnneeDeLaCase(texte);
  if (!annee) {
    // The date shown stays until the box holds a year (2, 20, 200 on the way to 2009). Past 2100
    // no digit more can bring it back: said at once, and the year in force back in the box.
    if (rt::Val(texte.toStdString()) > kDerniereAnnee) {
      MessageAnneeHorsLimites(this);
      MontreAnnee();
    }
    return;
  }
  d_.Annee = *annee;
  CalculeJourJulien(d_);
  d_.JourJulienAffiche = d_.JourJulien;
  CalculeDateCalendrier(d_);  // 29 February of a common year becomes 1 March
  MontreMois();
  MoisChoisi(Combo1->currentIndex());
}

// The year box is left: a box that holds no year from 1900 to 2100 is reported and the focus
// goes back to it; its text stays, and the grid on the date it showed.
void CalendrierMensuel::QuitteAnnee() {
  d_.AnneeValidee = VRAI;  // about to lose the focus
  if (fermeture_ == VRAI) return;
  d_.AnneeValidee = FAUX;
  if (AnneeDeLaCase(Text2->text())) return;
  MessageAnneeHorsLimites(this);
  Text2->setFocus(Qt::OtherFocusReason);
}

void CalendrierMensuel::RefuseAnnee() {
  d_.AnneeValidee = FAUX;
  MessageAnneeHorsLimites(this);
  Text2->setFocus(Qt::OtherFocusReason);
  Text2->selectAll();
}

void CalendrierMensuel::Annule() {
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

bool CalendrierMensuel::eventFilter(QObject* objet, QEvent* evenement) {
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
      fermeture_ = VRAI;
      sortieBloquee_ = true;
      Command2->setFocus(Qt::OtherFocusReason);
      sortieBloquee_ = false;
      done(QDialog::Rejected);
      return true;
    }
  }
  return plateforme::Dialogue::eventFilter(objet, evenement);
}
