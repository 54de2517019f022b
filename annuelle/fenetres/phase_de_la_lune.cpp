#include "annuelle/fenetres/phase_de_la_lune.h"

#include "commun/fenetres/interface.h"
#include "commun/fenetres/fenetre_annuelle.h"
#include "commun/fenetres/impression.h"
#include "commun/fenetres/imprime_document.h"
#include "annuelle/fenetres/pages_phases.h"
#include "annuelle/phases_lune.h"
#include "plateforme/surface.h"

PhaseDeLaLune::PhaseDeLaLune(Définitions& d, QWidget* proprietaire)
    : QDialog(proprietaire, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      d_(d) {
  setObjectName(QStringLiteral("PhaseDeLaLune"));
  setWindowTitle(QStringLiteral(" Phases de la Lune"));
  setFixedSize(Pixels(11910), Pixels(8265));
  FixeContexteAide(this, 17);
  AppliqueCouleurs(this, CouleurInterface(d, CouleurFond), CouleurInterface(d, CouleurTexte));

  Picture1 = BoiteDePage(this, d, 12000, 7915);
  Command2 = BoutonDePage(this, d, "Command2", QStringLiteral("&Impression"),
                          RectTwips(2880, 7975, 1695, 255));
  Command1 = BoutonDePage(this, d, "Command1", QStringLiteral("&Retour"),
                          RectTwips(7080, 7975, 1695, 255));
  connect(Command1, &QPushButton::clicked, this, &QDialog::close);
  connect(Command2, &QPushButton::clicked, this, &PhaseDeLaLune::Imprime);

  d.LongitudeObservateur = 0;
  d.LatitudeObservateur = 0;
  d.AnnéePhases = d.Annee;
  d.LigneGarde1 = "Phases de la Lune";
  d.LigneGarde2.clear();
  d.LigneGarde3.clear();
  d.TitreDocument = "Veltaris - Année " + std::to_string(d.Annee);
}

void PhaseDeLaLune::Activation() {
  const bool bulles = d_.BullesAideActives != FAUX;
  Command2->setToolTip(
      bulles ? QStringLiteral("Imprimer les tables donnant les phases de la Lune") : QString());
  Command1->setToolTip(bulles ? QStringLiteral("Retour à l'écran principal") : QString());
  Command2->setEnabled(d_.ImprimanteConfiguree != FAUX);
  repaint();
  plateforme::PointeurSablier();
  CalculePhasesLune(d_);
  plateforme::PointeurNormal();
  AffichePhasesLune();
}

void PhaseDeLaLune::AffichePhasesLune() {
  plateforme::PointeurSablier();
  Picture1->FillColor = Picture1->ForeColor;
  Picture1->Cls();
  DessinePagePhases(*Picture1, d_, PhasesEcran, 1);
  Picture1->update();
  plateforme::PointeurNormal();
}

void PhaseDeLaLune::ImprimePhasesLune() {
  PageImprimee page;
  page.largeur = 11650;
  page.hauteur = 10500;
  CadreImpression(d_, this, page, [this](plateforme::SurfaceImprimante& s) {
    DessinePagePhases(s, d_, PhasesPapier, d_.EchelleImpression);
  });
}

void PhaseDeLaLune::Imprime() {
  DocumentAImprimer document;
  document.membre = MembreOrdreImpression("PhaseDeLaLune");
  document.nombrePages = 1;
  document.imprimePage = [this](int) { ImprimePhasesLune(); };
  ImprimeDocument(d_, this, document);
}

bool PhaseDeLaLune::eventFilter(QObject* objet, QEvent* evenement) {
  // Escape on either button acts as "&Retour"; no other key is handled.
  if (ToucheEchap(evenement)) {
    close();
    return true;
  }
  return QDialog::eventFilter(objet, evenement);
}
