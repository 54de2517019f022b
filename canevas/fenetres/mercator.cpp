/*
 * A dialog for editing a Mercator sheet: seven vertical bars set the mean latitude, longitude and
 * extension in latitude, each bar's value shown as text in a label, and each change redraws the
 * sheet. The drawing reads the position back from the label texts rather than from the bars,
 * except the extension, which it takes from its bar; hence each label must be updated before the
 * redraw its bar triggers. Printing draws the same grid on a landscape page with the paper's
 * parameters and leaves the window open.
 */
#include "canevas/fenetres/mercator.h"

#include <array>

#include "astronomie/fenetres/habillage.h"
#include "canevas/canevas_mercator.h"
#include "canevas/fenetres/dessin_grille.h"

namespace {

using G = plateforme::GenreControle;

// The form's help context, passed as its .aide.
constexpr int ContexteAide = 31;

// The constructor finds the controls by the names given here, so a control renamed here must be
// renamed there too.
plateforme::Formulaire Modele() {
  using namespace plateforme;
  const PoliceT legende{.nom = "MS Sans Serif", .taille = 8.25, .gras = true};
  const PoliceT valeur{.nom = "MS Sans Serif", .taille = 9.75, .gras = true};
  // Every value label stands on the same row as the bars (top 7860, height 285), bordered and
  // centred, and shows "--" until its bar's value is written.
  auto etiquetteValeur = [&](const char* nom, double x, double largeur,
                             const char* bulle) -> Controle {
    return {.genre = G::Etiquette,
            .nom = nom,
            .place = {x, 7860, largeur, 285},
            .texte = "--",
            .fond = RoleChamp,
            .couleurTexte = RoleTexte,
            .police = valeur,
            .bulle = bulle,
            .style = Bordure,
            .alignement = Alignement::Centre};
  };
  // Each bar stands just left of its value label, in the Inversee style.
  auto barre = [](const char* nom, double x) -> Controle {
    return {.genre = G::BarreV, .nom = nom, .place = {x, 7860, 135, 285}, .style = Inversee};
  };
  // A caption stands a pixel below the sheet's shadow (which ends at 70 + 7550 = 7620, while
  // the design puts the captions at 7600), its bottom at 7855 as designed, over the bars.
  auto legendeBarres = [&](const char* nom, const char* texte, double x, double largeur,
                           Alignement a) -> Controle {
    return {.genre = G::Etiquette,
            .nom = nom,
            .place = {x, 7635, largeur, 220},
            .texte = texte,
            .fond = RoleFond,
            .couleurTexte = CouleurLegende,
            .police = legende,
            .alignement = a};
  };
  return {
      .nom = "Mercator",
      .titre = " Édition de Canevas de Mercator",
      .largeur = 11910,
      .hauteur = 8205,
      .controles =
          {
              // The shadow first, so that the sheet lies over it.
              {.genre = G::Image,
               .nom = "Picture2",
               .place = {670, 70, 10650, 7550},
               .fond = CouleurZoneImprimable,
               .couleurTexte = CouleurZoneImprimable},
              {.genre = G::Image,
               .nom = "Picture1",
               .place = {625, 30, 10650, 7550},
               .fond = CouleurPage,
               .couleurTexte = CouleurTexte},
              legendeBarres("Label1", "Latitude moyenne", 960, 2055, Alignement::Centre),
              legendeBarres("Label2", "Longitude moyenne", 3480, 2055, Alignement::Centre),
              legendeBarres("Label3", "Extension en latitude", 5640, 1800, Alignement::Gauche),
              barre("VScroll1", 960),
              etiquetteValeur("Label4", 1080, 495, "Latitude moyenne (degrés)"),
              barre("VScroll2", 1680),
              etiquetteValeur("Label5", 1800, 495, "Latitude moyenne (minutes)"),
              barre("VScroll3", 2400),
              etiquetteValeur("Label6", 2520, 495, "Latitude moyenne (Nord ou Sud)"),
              barre("VScroll4", 3380),
              etiquetteValeur("Label7", 3500, 595, "Longitude moyenne (degrés)"),
              barre("VScroll5", 4200),
              etiquetteValeur("Label8", 4320, 495, "Longitude moyenne (minutes)"),
              barre("VScroll6", 4920),
              etiquetteValeur("Label9", 5040, 495, "Longitude moyenne (Est ou Ouest)"),
              barre("VScroll7", 6220),
              etiquetteValeur("Label10", 6350, 495,
                              "Extension en minutes de latitude (Échelle du canevas)"),
              {.genre = G::Bouton,
               .nom = "Command2",
               .place = {7920, 7680, 1095, 495},
               .texte = "&Imprimer",
               .police = legende,
               .bulle = "Imprimer le canevas"},
              {.genre = G::Bouton,
               .nom = "Command1",
               .place = {9840, 7680, 1095, 495},
               .texte = "&Retour",
               .police = legende,
               .bulle = "Retour à l'écran principal",
               .role = Role::Annulation},
          },
      .aide = ContexteAide,
      .cadre = CadreFenetre::Outil,
  };
}

}  // namespace

Mercator::Mercator(Définitions& d, QWidget* proprietaire)
    : plateforme::Dialogue(Modele(), HabillageProgramme(d), proprietaire), d_(d) {
  // Each pointer is looked up by its name in the model; the loops build the names VScroll1 to
  // VScroll7 and Label1 to Label10.
  Picture1 = Image(QStringLiteral("Picture1"));
  Picture2 = Image(QStringLiteral("Picture2"));
  QScrollBar** barres[] = {&VScroll1, &VScroll2, &VScroll3, &VScroll4,
                           &VScroll5, &VScroll6, &VScroll7};
  for (int i = 0; i < 7; ++i) *barres[i] = Barre(QStringLiteral("VScroll%1").arg(i + 1));
  QLabel** etiquettes[] = {&Label1, &Label2, &Label3, &Label4, &Label5,
                           &Label6, &Label7, &Label8, &Label9, &Label10};
  for (int i = 0; i < 10; ++i) *etiquettes[i] = Etiquette(QStringLiteral("Label%1").arg(i + 1));
  Command1 = Bouton(QStringLiteral("Command1"));
  Command2 = Bouton(QStringLiteral("Command2"));

  // The shadow box is cleared once; only Picture1 is redrawn afterwards.
  Picture2->Cls();
  // Printing is offered only when a printer is configured.
  Command2->setEnabled(d_.ImprimanteConfiguree != FAUX);
  // Margin and scale of the sheet before the first drawing; DessineCanevas recomputes
  // EchelleLatitude from the margin each time.
  d_.MargeCarte = 100;
  d_.EchelleLatitude = 200;

  // Ranges and first values, in the order of the design. Qt reports only the values that
  // change: the labels are filled and the sheet drawn once, when all are set.
  struct Plage {
    QScrollBar* barre;
    QLabel* etiquette;
    BarreMercator genre;
    int minimum, maximum, valeur;
  };
  const std::array<Plage, 7> plages{{
      {VScroll7, Label10, BarreMercator::Extension, 10, 60, 10},
      {VScroll1, Label4, BarreMercator::DegresLatitude, 0, 70, 0},
      {VScroll2, Label5, BarreMercator::MinutesLatitude, 0, 60, 0},
      {VScroll3, Label6, BarreMercator::HemisphereLatitude, 0, 1, 0},
      {VScroll4, Label7, BarreMercator::DegresLongitude, 0, 180, 0},
      {VScroll5, Label8, BarreMercator::MinutesLongitude, 0, 60, 0},
      {VScroll6, Label9, BarreMercator::HemisphereLongitude, 0, 1, 0},
  }};
  // Ranges and values are all set before any connection exists, so no label update or drawing runs
  // during set-up.
  for (const Plage& p : plages) {
    p.barre->setRange(p.minimum, p.maximum);
    p.barre->setValue(p.valeur);
  }
  for (const Plage& p : plages) {
    const BarreMercator genre = p.genre;
    // AfficheValeur ties the label to the bar; the formatting lambda keeps its own copy of the
    // bar's kind, as the plages array ends with the constructor.
    plateforme::AfficheValeur(p.barre, p.etiquette, [genre](int v) {
      return QString::fromStdString(TexteValeurMercator(genre, v));
    });
    // After the label: the drawing reads it.
    connect(p.barre, &QScrollBar::valueChanged, this, [this] { DessineCanevas(); });
  }
  // One explicit drawing, since the bars were set before anything was connected to them.
  DessineCanevas();

  // Retour closes the dialog as rejected.
  connect(Command1, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  connect(Command2, &QPushButton::clicked, this, [this] { Imprime(); });
}

// Example: labels "45°", "30'", "S", "123°", "0'" and "W" give latitude -45.5 and longitude 123; k
// comes straight from the extension bar.
Mercator::Position Mercator::Lit() const {
  auto texte = [](const QLabel* l) { return l->text().toStdString(); };
  const PositionMoyenne p = LitPositionMoyenne(texte(Label4), texte(Label5), texte(Label6),
                                               texte(Label7), texte(Label8), texte(Label9));
  return {VScroll7->value(), p.latitude, p.longitude};
}

void Mercator::DessineCanevas() {
  plateforme::BoiteImage& s = *Picture1;
  // Pen and fill take the theme's text colour, and the font is reset before the grid measures its
  // labels in it.
  s.ForeColor = CouleurSurface(CouleurTexte);
  s.FillColor = s.ForeColor;
  plateforme::ReinitialisePolice(s, false);
  s.Cls();
  const Position p = Lit();
  const SupportGrille support = SupportEcran();
  // The sheet's height less both margins, shared among the k minutes of extension: a height of
  // 7000 with a margin of 100 and k = 20 gives 340.
  d_.EchelleLatitude = static_cast<float>((support.hauteur - 2 * d_.MargeCarte) / p.k);
  // Labels are backed with the sheet's own back colour, so their boxes hide the lines under them
  // without showing.
  DessineGrilleMercator(d_, s, support, p.k, p.latitude, p.longitude, s.BackColor);
  s.update();
}

void Mercator::ImprimeCanevas() {
  // The position is read once, when printing starts, and copied into the drawing, which runs later
  // inside the print frame.
  const Position p = Lit();
  ImprimePageMercator(
      d_, this, "Canevas de Mercator", [this, p](plateforme::SurfaceImprimante& s, const SupportGrille& support) {
        // The scale is recomputed from the paper's height; labels are backed with white.
        d_.EchelleLatitude = static_cast<float>((support.hauteur - 2 * d_.MargeCarte) / p.k);
        DessineGrilleMercator(d_, s, support, p.k, p.latitude, p.longitude, plateforme::Blanc);
      });
}

void Mercator::Imprime() {
  // Printing goes through the print frame first, whatever its outcome, and only then does the
  // window repaint.
  ImprimeCanevas();
  // Whatever the outcome, the window stays open with its sheet.
  repaint();
}
