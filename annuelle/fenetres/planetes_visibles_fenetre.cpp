#include "annuelle/fenetres/planetes_visibles_fenetre.h"

#include "commun/fenetres/interface.h"
#include "commun/fenetres/fenetre_annuelle.h"
#include "commun/fenetres/fenetre_attente.h"
#include "commun/fenetres/impression.h"
#include "commun/fenetres/imprime_document.h"
#include "annuelle/fenetres/page_planetes_visibles.h"
#include "annuelle/planetes_visibles.h"
#include "plateforme/runtime.h"

namespace {

constexpr int ContexteAide = 16;

struct Bouton {
  QPushButton* PlanètesVisibles::*membre;
  const char* nom;
  const char* legende;
  double x;
  const char* bulle;
};
// In tab order.
constexpr Bouton Boutons[] = {
    {&PlanètesVisibles::Command2, "Command2", "&Impression", 600,
     "Imprimer les tables de visibilité des planètes"},
    {&PlanètesVisibles::Command3, "Command3", "<< Page &Précédente", 3480, "Page précédente"},
    {&PlanètesVisibles::Command4, "Command4", "Page &Suivante >>", 6360, "Page suivante"},
    {&PlanètesVisibles::Command1, "Command1", "&Retour", 9360, "Retour à l'écran principal"},
};

}  // namespace

PlanètesVisibles::PlanètesVisibles(Définitions& d, QWidget* proprietaire)
    : QDialog(proprietaire, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint), d_(d) {
  setObjectName(QStringLiteral("PlanètesVisibles"));
  setWindowTitle(QStringLiteral(" Planètes visibles"));
  setFixedSize(Pixels(11910), Pixels(8265));
  d_.PremiereActivation = VRAI;
  const QColor fond = CouleurInterface(d_, CouleurFond);
  const QColor texte = CouleurInterface(d_, CouleurTexte);
  AppliqueCouleurs(this, fond, texte);
  FixeContexteAide(this, ContexteAide);

  Picture1 = new plateforme::BoiteImage(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->move(0, 0);
  Picture1->FixeTaille(11970, 7915);
  Picture1->setEnabled(false);
  Picture1->BackColor = CouleurSurface(d_, CouleurPage);
  AppliqueCouleurs(Picture1, CouleurInterface(d_, CouleurPage), texte);

  for (const Bouton& b : Boutons)
    this->*b.membre = BoutonDePage(this, d_, b.nom, QString::fromUtf8(b.legende),
                                   RectTwips(b.x, 7975, 1935, 255));
  setTabOrder(Command2, Command3);
  setTabOrder(Command3, Command4);
  setTabOrder(Command4, Command1);
  connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
  connect(Command2, &QPushButton::clicked, this, [this] { Imprime(); });
  connect(Command3, &QPushButton::clicked, this, [this] { ChangePage(); });
  connect(Command4, &QPushButton::clicked, this, [this] { ChangePage(); });

  d_.LatitudeObservateur = 0;
  d_.LongitudeObservateur = 0;
  d_.PremierMoisAffiché = 1;
  d_.LigneGarde1 = "Planètes Visibles";
  d_.LigneGarde2 = "et";
  d_.LigneGarde3 = "constellation proche";
  d_.TitreDocument = "Veltaris - Année " + rt::TexteEntier(d_.Annee);
}

PlanètesVisibles::~PlanètesVisibles() {
  // Unload: the landmark arrays shrink to two elements, which frees their contents.
  d_.AbreviationRepere.Redim(1, 2);
  d_.AscensionDroiteRepere.Redim(1, 2);
  d_.DeclinaisonRepere.Redim(1, 2);
  d_.AscensionDroiteRepereDate.Redim(1, 2);
  d_.DeclinaisonRepereDate.Redim(1, 2);
}

void PlanètesVisibles::AfficheBullesAide() {
  const bool actives = d_.BullesAideActives != FAUX;
  for (const Bouton& b : Boutons)
    (this->*b.membre)->setToolTip(actives ? QString::fromUtf8(b.bulle) : QString());
}

void PlanètesVisibles::Activation() {
  AfficheBullesAide();
  if (d_.PremiereActivation == FAUX) return;
  Command2->setEnabled(d_.ImprimanteConfiguree != FAUX);
  repaint();
  d_.PremiereActivation = FAUX;
  BilanPlanetesVisibles bilan;
  FenetreAttente::Execute(d_, this, FenetreAttente::AttentePlanète(d_.Annee),
                          [this, &bilan](FenetreAttente& attente) {
                            plateforme::PointeurSablier();
                            bilan = CalculePlanètesVisibles(
                                d_, [&attente](int k) { attente.ActualiseProgression(k); });
                            plateforme::PointeurNormal();
                          });
  const std::string message = bilan.Message();
  if (!message.empty())
    plateforme::BoiteMessage(MessageProgramme(message, QStringLiteral("Planètes visibles"),
                                              plateforme::Boutons::OK,
                                              plateforme::Icone::Exclamation, ContexteAide),
                             this);
  AffichePlanètesVisibles();
}

void PlanètesVisibles::AffichePlanètesVisibles() {
  DessinePlanètesVisibles(d_, *Picture1, PageEcranPlanetes, d_.PremierMoisAffiché);
  Picture1->update();
}

void PlanètesVisibles::ChangePage() {
  d_.PremierMoisAffiché = d_.PremierMoisAffiché == 1 ? 7 : 1;
  AffichePlanètesVisibles();
}

void PlanètesVisibles::ImprimePlanètesVisibles() {
  PageImprimee page;
  page.largeur = LargeurPageImpriméePlanetes;
  page.hauteur = HauteurPageImpriméePlanetes;
  CadreImpression(d_, this, page, [this](plateforme::SurfaceImprimante& s) {
    DessinePlanètesVisibles(d_, s, PageImpriméePlanetes, 1);
  });
}

void PlanètesVisibles::Imprime() {
  // The title page, then the one page; an abandoned run closes the window.
  DocumentAImprimer document;
  document.membre = MembreOrdreImpression("PlanètesVisibles");
  document.imprimePage = [this](int) { ImprimePlanètesVisibles(); };
  ImprimeDocument(d_, this, document);
}

bool PlanètesVisibles::eventFilter(QObject* objet, QEvent* e) {
  if (ToucheEchap(e)) {
    Command1->click();
    return true;
  }
  return QDialog::eventFilter(objet, e);
}
