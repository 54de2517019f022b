#include "annuelle/fenetres/greenwich.h"

#include "commun/fenetres/interface.h"
#include "commun/fenetres/fenetre_annuelle.h"
#include "commun/fenetres/fenetre_attente.h"
#include "commun/fenetres/impression.h"
#include "commun/fenetres/imprime_document.h"
#include "annuelle/fenetres/pages_passages.h"
#include "plateforme/surface.h"

Greenwich::Greenwich(Définitions& d, QWidget* proprietaire, CorpsPassages corps)
    : QDialog(proprietaire, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      d_(d), corps_(std::move(corps)) {
  setObjectName(QStringLiteral("Greenwich"));
  setWindowTitle(QStringLiteral(" Passages au méridien de Greenwich"));
  setFixedSize(Pixels(11910), Pixels(8265));

  // Load: help context, colours.
  FixeContexteAide(this, 12);
  const QColor fond = CouleurInterface(d, CouleurFond);
  AppliqueCouleurs(this, fond, CouleurInterface(d, CouleurTexte));
  Picture1 = BoiteDePage(this, d, 12000, 7915);
  Command2 = BoutonDePage(this, d, "Command2", QStringLiteral("&Impression"),
                          RectTwips(960, 7960, 1815, 270));
  Command3 = BoutonDePage(this, d, "Command3", QStringLiteral("Page &Précédente"),
                          RectTwips(3960, 7960, 1695, 270));
  Command4 = BoutonDePage(this, d, "Command4", QStringLiteral("Page &Suivante"),
                          RectTwips(6720, 7960, 1815, 270));
  Command1 = BoutonDePage(this, d, "Command1", QStringLiteral("&Retour"),
                          RectTwips(9600, 7960, 1695, 270));
  connect(Command1, &QPushButton::clicked, this, &QDialog::close);
  connect(Command2, &QPushButton::clicked, this, &Greenwich::Imprime);
  connect(Command3, &QPushButton::clicked, this, &Greenwich::PagePrecedente);
  connect(Command4, &QPushButton::clicked, this, &Greenwich::PageSuivante);

  d.HauteurObservateur = 0;
  d.Mois = 1;
  d.Jour = 1;
  d.Heure = 0;
  d.Minute = 0;
  d.Seconde = 0;
  d.PremiereActivation = VRAI;
  d.LigneGarde1 = "Passages au";
  d.LigneGarde2 = "Méridien de Greenwich";
  d.LigneGarde3.clear();
  d.TitreDocument = "Veltaris - Année " + std::to_string(d.Annee);
}

void Greenwich::Activation() {
  AfficheBullesAide();
  if (d_.PremiereActivation == FAUX) return;
  Command2->setEnabled(d_.ImprimanteConfiguree != FAUX);
  repaint();
  // The wait window activates this window again as it closes: that activation must find the
  // year already under way, so the flag falls before the wait window opens.
  d_.PremiereActivation = FAUX;
  FenetreAttente::Execute(d_, this, FenetreAttente::AttenteGreenWich(d_.Annee),
                          [this](FenetreAttente& attente) {
                            plateforme::PointeurSablier();
                            CalculePassagesGreenwich(d_, corps_, [&attente](int mois) {
                              attente.ActualiseProgression(mois);
                            });
                            plateforme::PointeurNormal();
                          });
  d_.MoisEcranPassages = 1;
  AffichePassagesGreenwich();
}

void Greenwich::AfficheBullesAide() {
  const bool bulles = d_.BullesAideActives != FAUX;
  Command1->setToolTip(bulles ? QStringLiteral("Retour à l'écran principal") : QString());
  Command2->setToolTip(
      bulles ? QStringLiteral("Imprimer les tables des passages au Méridien de Greenwich")
             : QString());
  Command3->setToolTip(bulles ? QStringLiteral("Page précédente") : QString());
  Command4->setToolTip(bulles ? QStringLiteral("Page suivante") : QString());
}

void Greenwich::AffichePassagesGreenwich() {
  Picture1->FillColor = Picture1->ForeColor;
  Picture1->Cls();
  DessinePagePassages(*Picture1, d_, d_.MoisEcranPassages, PassagesEcran,
                      CouleurSurface(d_, CouleurTexte), 1);
  Picture1->update();
}

void Greenwich::ImprimePassagesGreenwich() {
  PageImprimee page;
  page.largeur = 11810;
  page.hauteur = 11615;
  CadreImpression(d_, this, page, [this](plateforme::SurfaceImprimante& s) {
    DessinePagePassages(s, d_, d_.MoisImprimé, PassagesPapier, plateforme::Noir,
                        d_.EchelleImpression);
  });
}

void Greenwich::Imprime() {
  DocumentAImprimer document;
  document.membre = MembreOrdreImpression("Greenwich");
  document.nombrePages = 12;
  document.imprimePage = [this](int mois) {
    d_.MoisImprimé = static_cast<int16_t>(mois);
    ImprimePassagesGreenwich();
  };
  ImprimeDocument(d_, this, document);
}

void Greenwich::PageSuivante() {
  d_.MoisEcranPassages =
      static_cast<int16_t>(d_.MoisEcranPassages == 12 ? 1 : d_.MoisEcranPassages + 1);
  AffichePassagesGreenwich();
}

void Greenwich::PagePrecedente() {
  d_.MoisEcranPassages =
      static_cast<int16_t>(d_.MoisEcranPassages == 1 ? 12 : d_.MoisEcranPassages - 1);
  AffichePassagesGreenwich();
}

bool Greenwich::eventFilter(QObject* objet, QEvent* evenement) {
  // Escape on any button acts as "&Retour"; no other key (Page Up and Page Down do nothing).
  if (ToucheEchap(evenement)) {
    close();
    return true;
  }
  return QDialog::eventFilter(objet, evenement);
}
