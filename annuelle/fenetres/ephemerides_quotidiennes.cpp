/*
 * Runs the daily pages window. It computes one day into the shared block under a wait window,
 * draws it in one of two views, steps a day at a time within the almanac's range, and prints a run
 * of days. Decrit describes the window (buttons, computation, loading, printing) for
 * FenetreDocument to drive. The methods act through the Définitions block: JourJulienAffiche names
 * the day and the cells hold its results. jourCalcule_ records which day the cells hold, so
 * printing does not recompute the day on show.
 */
#include "annuelle/fenetres/ephemerides_quotidiennes.h"

#include "astronomie/calendrier.h"
#include "commun/fenetres/interface.h"
#include "plateforme/boite_image.h"
#include "commun/fenetres/fenetre_attente.h"
#include "commun/fenetres/impression.h"
#include "commun/fenetres/imprime_document.h"
#include "commun/ordre_impression.h"
#include "annuelle/fenetres/page_quotidienne.h"

using namespace plateforme;

namespace {

constexpr int ContexteQuotidiennes = 18;
constexpr int ContexteDateIncorrecte = 5;
const QString kVersPointVernal = QStringLiteral("&Point Vernal, Planètes");
const QString kVersSoleilLune = QStringLiteral("&Soleil, Lune");

// A function-local static that stays empty until FixeCalculJourQuotidien fills it; while it is
// empty, CalculeFeuilleQuotidienne runs instead.
CalculJourQuotidien& Calcul() {
  static CalculJourQuotidien calcul;
  return calcul;
}

void MessageDateIncorrecte(QWidget* fenetre, const QString& titre) {
  BoiteMessage(MessageProgramme("     Les dates doivent être comprises entre 1900 et 2100.", titre,
                                Boutons::OK, Icone::Exclamation, ContexteDateIncorrecte),
               fenetre);
}

}  // namespace

// The function is moved in, and passing an empty one brings back the real computation.
void FixeCalculJourQuotidien(CalculJourQuotidien calcul) { Calcul() = std::move(calcul); }

namespace {

// The day JourJulienAffiche computed without a window, under the hourglass.
void CalculeJourSansAttente(Définitions& d) {
  // The empty follow-up means no legend and no progress is reported.
  PointeurSablier();
  if (Calcul())
    Calcul()(d, {});
  else
    CalculeFeuilleQuotidienne(d, {});
}

}  // namespace

void CalculeJourQuotidien(Définitions& d, QWidget* proprietaire) {
  FenetreAttente::Execute(d, proprietaire, FenetreAttente::AttenteQuotidienne(),
                          [&d](FenetreAttente& attente) {
                            // Forwards the computation's legend to the wait window's title and its
                            // progress to the window's bar; both hold `attente` by reference only
                            // during Execute.
                            SuiviFeuilleQuotidienne suivi;
                            suivi.Legende = [&attente](const std::string& legende) {
                              attente.setWindowTitle(QString::fromStdString(legende));
                            };
                            suivi.ActualiseProgression = [&attente](int k) {
                              attente.ActualiseProgression(k);
                            };
                            if (Calcul())
                              Calcul()(d, suivi);
                            else
                              CalculeFeuilleQuotidienne(d, suivi);
                          });
}

void ImprimePageQuotidienne(Définitions& d, QWidget* fenetre, bool ouvreTestImprimante) {
  // A portrait page of the daily sheet's size, thin lines, Arial 8, drawn from the block's cells.
  PageImprimee page;
  page.largeur = LargeurFeuilleQuotidienne;
  page.hauteur = HauteurFeuilleQuotidienne;
  page.paysage = false;
  page.trait = GenreTrait::Fin;
  page.police = QStringLiteral("Arial");
  page.taille = 8;
  page.ouvreTestImprimante = ouvreTestImprimante;
  CadreImpression(d, fenetre, page,
                  [&d](SurfaceImprimante& s) { DessineFeuilleImprimee(s, d); });
}

void ImprimePageTestQuotidienne(Définitions& d, QWidget* panneau) {
  // Today at 0 h: the clock is read, the time zeroed and the Julian day recomputed before the day
  // is computed. Passing false keeps an error from opening another test panel.
  LitHeureSysteme(d);
  d.Heure = 0;
  d.Minute = 0;
  d.Seconde = 0;
  CalculeJourJulien(d);
  d.JourJulienAffiche = d.JourJulien;
  CalculeJourQuotidien(d, panneau);
  if (panneau) panneau->repaint();
  ImprimePageQuotidienne(d, panneau, false);
  if (panneau) panneau->repaint();
}

namespace {

DescriptionDocument Decrit() {
  DescriptionDocument f;
  f.nom = "Ephémérides_quotidiennes";
  f.titre = " Éphémérides quotidiennes";
  f.aide = ContexteQuotidiennes;
  f.image = {0, 0, LargeurBoiteQuotidienne, HauteurBoiteQuotidienne};
  // Casts the FenetreDocument back to this class. Decrit is used only by this class's constructor,
  // so every window it reaches is one.
  auto fenetre = [](FenetreDocument& w) -> Ephémérides_quotidiennes& {
    return static_cast<Ephémérides_quotidiennes&>(w);
  };
  f.boutons = {
      {.nom = "Command1", .legende = "&Imprimer", .place = {240, 7960, 1455, 255},
       .bulle = "Imprimer les éphémérides sélectionnées", .action = ActionBouton::Impression},
      {.nom = "Command3", .legende = "<<   Jour précédent", .place = {2400, 7960, 1695, 255},
       .bulle = "Page précédente", .clic = [fenetre](FenetreDocument& w) {
         fenetre(w).JourPrecedent();
       }},
      // The view button names the other view; its tooltip follows.
      {.nom = "Command2", .legende = "&Point Vernal, Planètes",
       .place = {4920, 7960, 2055, 255},
       .bulle = "Cliquez ici pour afficher les éphémérides du Soleil et de la Lune",
       .clic = [fenetre](FenetreDocument& w) { fenetre(w).ChangeVue(); },
       .bullesSelonLegende = {{"&Point Vernal, Planètes",
                               "Cliquez ici pour afficher les éphémérides du point vernal et des "
                               "planètes"}}},
      {.nom = "Command4", .legende = "Jour suivant  >>", .place = {7800, 7960, 1695, 255},
       .bulle = "Page suivante", .clic = [fenetre](FenetreDocument& w) {
         fenetre(w).JourSuivant();
       }},
      {.nom = "Command5", .legende = "&Retour", .place = {10200, 7960, 1455, 255},
       .bulle = "Retour à l'écran principal", .action = ActionBouton::Retour},
  };
  f.calcul = Moment::PremiereActivation;
  f.calcule = [fenetre](FenetreDocument& w) { fenetre(w).CalculeEtDessine(); };
  f.lectureImprimante = Moment::ChaqueActivation;
  f.titreDocument = "Veltaris – Année ";
  f.avecAnnee = true;
  f.lignesGarde[0] = "Feuilles quotidiennes";
  // The almanac is for Greenwich, at sea level.
  f.chargement = [](FenetreDocument& w) {
    Définitions& d = w.Bloc();
    d.LongitudeObservateur = 0;
    d.LatitudeObservateur = 0;
    d.HauteurObservateur = 0;
  };
  f.imprime = [fenetre](FenetreDocument& w) { fenetre(w).ImprimeFeuillesQuotidiennes(); };
  return f;
}

}  // namespace

Ephémérides_quotidiennes::Ephémérides_quotidiennes(Définitions& d, QWidget* proprietaire)
    : FenetreDocument(d, Decrit(), proprietaire), d_(d) {
  Command1 = Bouton(QStringLiteral("Command1"));
  Command2 = Bouton(QStringLiteral("Command2"));
  Command3 = Bouton(QStringLiteral("Command3"));
  Command4 = Bouton(QStringLiteral("Command4"));
  Command5 = Bouton(QStringLiteral("Command5"));
}

// Command2 names the other view. It starts as "&Point Vernal, Planètes", so the window opens on
// the Sun and Moon view.
bool Ephémérides_quotidiennes::VueSoleilLune() const { return Command2->text() != kVersSoleilLune; }

void Ephémérides_quotidiennes::AfficheFeuilleSoleilLune() {
  DessineFeuilleEcran(*Picture1, d_, TableFeuille::SoleilLune);
  Picture1->update();
}

void Ephémérides_quotidiennes::AfficheFeuillePointVernalPlanètes() {
  DessineFeuilleEcran(*Picture1, d_, TableFeuille::PointVernalPlanetes);
  Picture1->update();
}

void Ephémérides_quotidiennes::ImprimeFeuilleQuotidienne() {
  ImprimePageQuotidienne(d_, this, true);
}

void Ephémérides_quotidiennes::DessineVue() {
  if (VueSoleilLune())
    AfficheFeuilleSoleilLune();
  else
    AfficheFeuillePointVernalPlanètes();
}

void Ephémérides_quotidiennes::CalculeEtDessine() {
  CalculeJourQuotidien(d_, this);
  // Records the day now held in the cells, so ImprimeJour can skip it.
  jourCalcule_ = d_.JourJulienAffiche;
  DessineVue();
}

void Ephémérides_quotidiennes::ChangeVue() {
  // The view is carried by the legend alone. If the button reads "&Point Vernal, Planètes", it
  // becomes "&Soleil, Lune", VueSoleilLune turns false and the first point of Aries and planets
  // view is drawn.
  FixeLegende(Command2, VueSoleilLune() ? kVersSoleilLune : kVersPointVernal);
  DessineVue();
}

void Ephémérides_quotidiennes::JourSuivant() {
  d_.JourJulienAffiche += 1;
  // Stepping past the last day brings a message and puts the day back on the last one, with
  // nothing recomputed.
  if (d_.JourJulienAffiche > DernierJourAlmanach) {
    MessageDateIncorrecte(this, QStringLiteral("DATE SÉLECTIONNÉE INCORRECTE"));
    d_.JourJulienAffiche = DernierJourAlmanach;
    return;
  }
  CalculeEtDessine();
}

void Ephémérides_quotidiennes::JourPrecedent() {
  d_.JourJulienAffiche -= 1;
  // Before the first day: the same message, and the day put back on the first one.
  if (d_.JourJulienAffiche < PremierJourAlmanach) {
    MessageDateIncorrecte(this, QStringLiteral("DATE SÉLECTIONNÉE INCORRECTE\u00A0!"));
    d_.JourJulienAffiche = PremierJourAlmanach;
    return;
  }
  CalculeEtDessine();
}

// Prints day `jour` (0 h UT): computed and drawn first unless it is the day on show. Inside a
// print run a day is computed under the hourglass without a wait window of its own, and the
// window is painted once a page, by the print driver after the page: a month of pages flows
// instead of flashing a window and painting the page three times a day.
void Ephémérides_quotidiennes::ImprimeJour(double jour) {
  // Days are 0 h values, so the exact comparison holds. After the calendar, jourCalcule_ equals
  // JourDebutCalcul, and page 1 prints without a second computation.
  if (jour != jourCalcule_) {
    d_.JourJulienAffiche = jour;
    CalculeJourSansAttente(d_);
    jourCalcule_ = jour;
    DessineVue();
  }
  ImprimeFeuilleQuotidienne();
}

void Ephémérides_quotidiennes::ImprimeFeuillesQuotidiennes() {
  d_.Heure = 0;
  d_.Minute = 0;
  d_.Seconde = 0;
  Command2->setFocus();
  // Days of the run, both ends included: JourFinCalcul - JourDebutCalcul = 6 gives 7 pages.
  const int jours = static_cast<int>(d_.JourFinCalcul - d_.JourDebutCalcul) + 1;
  // A run of one day is one page, double-sided or not: no paper-turn message, no dot sheet.
  MembreImpression membre = *MembreOrdreImpression("Ephémérides_quotidiennes");
  // The entry is copied, so turning off double-sided printing for one day leaves the shared print
  // order unchanged. document.membre points at this local, which stays valid through
  // ImprimeDocument.
  if (jours == 1) membre.rectoVerso = false;
  DocumentAImprimer document;
  document.membre = &membre;
  document.nombrePages = jours;
  // Pages are numbered from 1, and page n prints day JourDebutCalcul + n - 1.
  document.imprimePage = [this](int n) { ImprimeJour(d_.JourDebutCalcul + n - 1); };
  document.finMessage = [this] {
    return "des résultats du " + DateDansUnePhrase(d_.CellulesTexte[1]) + ", puis appuyez sur OK";
  };
  ImprimeDocument(d_, this, document);
}
