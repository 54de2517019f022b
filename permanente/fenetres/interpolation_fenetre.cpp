#include "permanente/fenetres/interpolation_fenetre.h"

#include "commun/fenetres/impression.h"
#include "permanente/fenetres/page_interpolation.h"
#include "permanente/interpolation.h"
#include "plateforme/dialogues.h"

namespace {

constexpr int ContexteAide = 22;

DescriptionDocument Decrit() {
  DescriptionDocument f;
  f.nom = "Interpolation";
  f.titre = " Tables d'interpolation générales";
  f.largeur = 11910;
  f.hauteur = 8265;
  f.aide = ContexteAide;
  f.image = {0, 0, 12000, 7935};
  f.boutons = {
      {.nom = "Command2",
       .legende = "&Impression",
       .place = {480, 7985, 1695, 255},
       .bulle = "Imprimer les tables d'interpolation générales",
       .action = ActionBouton::Impression},
      {.nom = "Command3",
       .legende = "<<  R&etour Rapide",
       .place = {2280, 7985, 1695, 255},
       .bulle = "Retour rapide (10 minutes)",
       .action = ActionBouton::Page,
       .pas = -10},
      {.nom = "Command4",
       .legende = "< Page &Précédente",
       .place = {4080, 7985, 1695, 255},
       .bulle = "Page précédente",
       .action = ActionBouton::Page,
       .pas = -1},
      {.nom = "Command5",
       .legende = "Page &Suivante >",
       .place = {5880, 7985, 1695, 255},
       .bulle = "Page suivante",
       .action = ActionBouton::Page,
       .pas = +1},
      {.nom = "Command6",
       .legende = "&Avance Rapide >>",
       .place = {7680, 7985, 1695, 255},
       .bulle = "Avance rapide (10 minutes)",
       .action = ActionBouton::Page,
       .pas = +10},
      {.nom = "Command1",
       .legende = "&Retour",
       .place = {9480, 7985, 1935, 255},
       .bulle = "Retour à l'écran principal",
       .action = ActionBouton::Retour},
  };
  // Nothing is computed in advance: every activation and every page button computes the page
  // of Minute, which turns round the hour (59 + 1 gives 0, 55 + 10 gives 5).
  f.calcul = Moment::ChaqueActivation;
  f.calculAChaquePage = true;
  f.sablier = true;
  f.calcule = [](FenetreDocument& w) { CalculeInterpolation(w.Bloc()); };
  f.lectureImprimante = Moment::ChaqueActivation;
  f.titreDocument = "Veltaris – Partie permanente";
  f.lignesGarde[0] = "Tables d'interpolation";
  f.lignesGarde[1] = "Générales";
  f.momentLignes = Moment::ChaqueActivation;
  f.pages = VariablePage<&Définitions::Minute>(0, 60);
  f.pages.auChargement = 0;
  f.dessine = [](FenetreDocument& w) {
    interpolation::AfficheInterpolation(*w.Picture1, w.Bloc());
  };
  // Page n of the run holds minutes 2 (n - 1) and 2 (n - 1) + 1, computed just before.
  f.imprimePage = [](FenetreDocument& w, int page) {
    Définitions& d = w.Bloc();
    d.Minute = MinutePageImpressionInterpolation(page);
    plateforme::PointeurSablier();
    CalculeInterpolation(d);
    plateforme::PointeurNormal();
    interpolation::ImprimeInterpolation(d, &w);
  };
  // The run moves Minute; a complete one gives back the minute shown before it (the picture
  // still shows its page), and so does one stopped on a cause that leaves the window open. An
  // abandoned one has closed the window, Minute on the last page tried.
  f.imprime = [](FenetreDocument& w) {
    Définitions& d = w.Bloc();
    d.MinuteMemorisee = static_cast<float>(d.Minute);
    w.Imprime();
    if (FermeApresAbandon(d)) return;
    d.Minute = static_cast<int32_t>(d.MinuteMemorisee);
    w.repaint();
  };
  return f;
}

}  // namespace

Interpolation::Interpolation(Définitions& d, QWidget* proprietaire)
    : FenetreDocument(d, Decrit(), proprietaire) {
  Command1 = Bouton(QStringLiteral("Command1"));
  Command2 = Bouton(QStringLiteral("Command2"));
  Command3 = Bouton(QStringLiteral("Command3"));
  Command4 = Bouton(QStringLiteral("Command4"));
  Command5 = Bouton(QStringLiteral("Command5"));
  Command6 = Bouton(QStringLiteral("Command6"));
}
