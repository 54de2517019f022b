#include "annuelle/fenetres/ephemerides_quotidiennes.h"

#include <QKeyEvent>

#include "astronomie/calendrier.h"
#include "commun/fenetres/interface.h"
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

void FixeCalculJourQuotidien(CalculJourQuotidien calcul) { Calcul() = std::move(calcul); }

void CalculeJourQuotidien(Définitions& d, QWidget* proprietaire) {
  FenetreAttente::Execute(d, proprietaire, FenetreAttente::AttenteQuotidienne(),
                          [&d](FenetreAttente& attente) {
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

Ephémérides_quotidiennes::Ephémérides_quotidiennes(Définitions& d, QWidget* proprietaire)
    : QDialog(proprietaire, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), d_(d) {
  setObjectName(QStringLiteral("Ephémérides_quotidiennes"));
  setWindowTitle(QStringLiteral(" Ephémérides quotidiennes"));
  setFixedSize(Pixels(11910), Pixels(8265));
  FixeContexteAide(this, ContexteQuotidiennes);
  // The buttons' captions are laid out for the design font.
  QFont police(QStringLiteral("MS Sans Serif"));
  police.setPointSizeF(8.25);
  setFont(police);

  const QColor fond = CouleurInterface(d, CouleurFond);
  const QColor texte = CouleurInterface(d, CouleurTexte);
  AppliqueCouleurs(this, fond, texte);

  Picture1 = new BoiteImage(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->move(0, 0);
  Picture1->FixeTaille(LargeurBoiteQuotidienne, HauteurBoiteQuotidienne);
  Picture1->setEnabled(false);
  Picture1->setFocusPolicy(Qt::NoFocus);
  Picture1->BackColor = CouleurSurface(d, CouleurPage);
  Picture1->ForeColor = CouleurSurface(d, CouleurTexte);
  Picture1->Cls();

  auto bouton = [&](const char* nom, const QString& legende, double gauche, double largeur) {
    auto* b = new QPushButton(legende, this);
    b->setObjectName(QString::fromUtf8(nom));
    b->setGeometry(RectTwips(gauche, 7960, largeur, 255));
    b->setAutoDefault(true);  // Enter clicks the focused button
    AppliqueCouleurs(b, fond, texte);
    return b;
  };
  Command1 = bouton("Command1", QStringLiteral("&Imprimer"), 240, 1455);
  Command3 = bouton("Command3", QStringLiteral("<<   Jour Précédent"), 2400, 1695);
  Command2 = bouton("Command2", kVersPointVernal, 4920, 2055);
  Command4 = bouton("Command4", QStringLiteral("Jour suivant  >>"), 7800, 1695);
  Command5 = bouton("Command5", QStringLiteral("&Retour"), 10200, 1455);
  setTabOrder(Command1, Command3);
  setTabOrder(Command3, Command2);
  setTabOrder(Command2, Command4);
  setTabOrder(Command4, Command5);

  connect(Command1, &QPushButton::clicked, this, &Ephémérides_quotidiennes::ImprimeFeuillesQuotidiennes);
  connect(Command2, &QPushButton::clicked, this, &Ephémérides_quotidiennes::ChangeVue);
  connect(Command3, &QPushButton::clicked, this, &Ephémérides_quotidiennes::JourPrecedent);
  connect(Command4, &QPushButton::clicked, this, &Ephémérides_quotidiennes::JourSuivant);
  connect(Command5, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

  Command1->setEnabled(d.ImprimanteConfiguree != FAUX);
  // The almanac is for Greenwich, at sea level.
  d.LongitudeObservateur = 0;
  d.LatitudeObservateur = 0;
  d.HauteurObservateur = 0;
  d.LigneGarde1 = "Feuilles quotidiennes";
  d.LigneGarde2.clear();
  d.LigneGarde3.clear();
  d.TitreDocument = "Veltaris - Année " + std::to_string(d.Annee);
  d.PremiereActivation = VRAI;
}

bool Ephémérides_quotidiennes::VueSoleilLune() const { return Command2->text() != kVersSoleilLune; }

void Ephémérides_quotidiennes::AfficheBullesAide() {
  const bool bulles = d_.BullesAideActives != FAUX;
  auto bulle = [bulles](QWidget* w, const QString& texte) {
    w->setToolTip(bulles ? texte : QString());
  };
  bulle(Command1, QStringLiteral("Imprimer les éphémérides sélectionnées"));
  bulle(Command2, Command2->text() != kVersPointVernal
                      ? QStringLiteral("Cliquez ici pour afficher les éphémérides du Soleil et de la Lune")
                      : QStringLiteral("Cliquez ici pour afficher les éphémérides du point vernal et des planètes"));
  bulle(Command3, QStringLiteral("Page précédente"));
  bulle(Command4, QStringLiteral("Page suivante"));
  bulle(Command5, QStringLiteral("Retour à l'écran principal"));
}

void Ephémérides_quotidiennes::Activation() {
  // The wait window of the first day closes inside this activation: that return is not another
  // activation.
  if (enActivation_) return;
  enActivation_ = true;
  AfficheBullesAide();
  Command1->setEnabled(d_.ImprimanteConfiguree != FAUX);
  repaint();
  if (d_.PremiereActivation == VRAI) {
    CalculeEtDessine();
    d_.PremiereActivation = FAUX;
  }
  enActivation_ = false;
}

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
  jourCalcule_ = d_.JourJulienAffiche;
  DessineVue();
}

void Ephémérides_quotidiennes::ChangeVue() {
  Command2->setText(VueSoleilLune() ? kVersSoleilLune : kVersPointVernal);
  AfficheBullesAide();
  DessineVue();
}

void Ephémérides_quotidiennes::JourSuivant() {
  d_.JourJulienAffiche += 1;
  if (d_.JourJulienAffiche > DernierJourAlmanach) {
    MessageDateIncorrecte(this, QStringLiteral("DATE SELECTIONNEE INCORRECTE"));
    d_.JourJulienAffiche = DernierJourAlmanach;
    return;
  }
  CalculeEtDessine();
}

void Ephémérides_quotidiennes::JourPrecedent() {
  d_.JourJulienAffiche -= 1;
  if (d_.JourJulienAffiche < PremierJourAlmanach) {
    MessageDateIncorrecte(this, QStringLiteral("DATE SELECTIONNEE INCORRECTE !"));
    d_.JourJulienAffiche = PremierJourAlmanach;
    return;
  }
  CalculeEtDessine();
}

// Prints day `jour` (0 h UT): computed and shown first unless it is the day on show.
void Ephémérides_quotidiennes::ImprimeJour(double jour) {
  if (jour != jourCalcule_) {
    d_.JourJulienAffiche = jour;
    CalculeJourQuotidien(d_, this);
    jourCalcule_ = jour;
    repaint();
    DessineVue();
  }
  repaint();
  ImprimeFeuilleQuotidienne();
  repaint();
}

void Ephémérides_quotidiennes::ImprimeFeuillesQuotidiennes() {
  d_.Heure = 0;
  d_.Minute = 0;
  d_.Seconde = 0;
  Command2->setFocus();
  const int jours = static_cast<int>(d_.JourFinCalcul - d_.JourDebutCalcul) + 1;
  // A run of one day is one page, double-sided or not: no paper-turn message, no dot sheet.
  MembreImpression membre = *MembreOrdreImpression("Ephémérides_quotidiennes");
  if (jours == 1) membre.rectoVerso = false;
  DocumentAImprimer document;
  document.membre = &membre;
  document.nombrePages = jours;
  document.imprimePage = [this](int n) { ImprimeJour(d_.JourDebutCalcul + n - 1); };
  document.finMessage = [this] {
    return "des résultats du " + d_.CellulesTexte[1] + ", puis appuyez sur OK";
  };
  ImprimeDocument(d_, this, document);
}
