/*
 * Draws an analogue 12-hour clock into an image box and lets three bars set the hour, minute and
 * second of the exercise instant. DessineCadran paints the fixed dial once, in two passes: a
 * shadow 30 twips right and down, then the face. DessineAiguilles erases the old hands with a disc
 * in the dial colour and redraws them, shadow first. The dialog loads JourJulienMemorise into d_'s
 * calendar fields; each bar change writes its field, recomputes JourJulien and redraws the hands
 * and labels. "&Valider" copies that JourJulien into DateHeureExercice.
 */
#include "saisie/fenetres/choix_heure_exercice.h"

#include <cmath>
#include <numbers>

#include "astronomie/calendrier.h"
#include "astronomie/fenetres/habillage.h"
#include "saisie/reglages_exercice.h"

namespace {

using plateforme::Surface;
constexpr double Pi = std::numbers::pi;
constexpr double Ombre = 30;  // twips right and down

// The numerals and the top-left corners of their face positions.
struct Chiffre {
  const char* texte;
  double x, y;
};
// These are fixed twip positions laid out for the 2775-twip dial; unlike the dots and ticks, they
// do not scale with cote.
constexpr Chiffre kChiffres[] = {
    {"12", 1240, 40},  {"1", 1920, 190},  {"2", 2350, 610},  {"3", 2510, 1260},
    {"4", 2330, 1860}, {"5", 1930, 2310}, {"6", 1340, 2460}, {"7", 705, 2310},
    {"8", 280, 1860},  {"9", 135, 1260},  {"10", 170, 610},  {"11", 570, 190},
};

// The point at angle theta (clockwise from twelve) and fraction f of the half size.
double X(double cote, double theta, double f) { return cote / 2 + cote / 2 * f * std::sin(theta); }
// Y subtracts because screen y grows downward. At theta 0 and f 1, a 2775 dial gives the top
// centre (1387.5, 0).
double Y(double cote, double theta, double f) { return cote / 2 - cote / 2 * f * std::cos(theta); }

// The dots sit at 0.75 of the half size, 30 twips in radius. The ticks run from 0.73 to 0.77, so
// on 2775 they span about 1013 to 1068 twips from the centre.
void Figures(Surface& s, double cote, double decalage, int32_t couleur) {
  for (int k = 0; k < 12; ++k) {
    // k times π/6 steps 30 degrees per hour position.
    const double t = k * Pi / 6;
    s.Circle(X(cote, t, 0.75) + decalage, Y(cote, t, 0.75) + decalage, 30, couleur);
  }
  s.DrawWidth = 1;
  for (int k = 0; k < 60; ++k) {
    const double t = k * Pi / 30;
    s.Line(X(cote, t, 0.77) + decalage, Y(cote, t, 0.77) + decalage,
           X(cote, t, 0.73) + decalage, Y(cote, t, 0.73) + decalage, couleur);
  }
  for (const Chiffre& c : kChiffres) {
    s.CurrentX = c.x + decalage;
    s.CurrentY = c.y + decalage;
    // Print takes no colour argument, which is why DessineCadran sets ForeColor before each pass.
    s.Print(QString::fromUtf8(c.texte));
  }
}

// The hands from (x0, y0): hour, minute, second.
void Aiguilles(Surface& s, double cote, double x0, double y0, double th, double tm, double ts,
               int32_t couleur) {
  s.DrawWidth = 3;
  // Only the start of each hand takes the offset. The tips come from X and Y without it, so the
  // shadow and face hands end at the same point.
  s.Line(x0, y0, X(cote, th, 0.4), Y(cote, th, 0.4), couleur);
  s.DrawWidth = 2;
  s.Line(x0, y0, X(cote, tm, 0.6), Y(cote, tm, 0.6), couleur);
  s.DrawWidth = 1;
  s.Line(x0, y0, X(cote, ts, 0.6), Y(cote, ts, 0.6), couleur);
}

}  // namespace

void DessineCadran(Surface& s, double cote) {
  s.FillStyle = plateforme::RemplissagePlein;
  s.FillColor = CouleurOmbre;
  s.BackColor = CouleurCadran;
  s.ForeColor = CouleurOmbre;
  s.FontName = QStringLiteral("Tahoma");
  s.FontSize = 11;
  s.FontBold = true;
  // Cls clears to BackColor, the dial colour, before both passes.
  s.Cls();
  Figures(s, cote, Ombre, CouleurOmbre);
  s.FillColor = CouleurTrait;
  s.ForeColor = CouleurTrait;
  Figures(s, cote, 0, CouleurTrait);
}

void DessineAiguilles(Surface& s, double cote, double heure, int minute, int seconde) {
  s.FillStyle = plateforme::RemplissagePlein;
  s.FillColor = CouleurCadran;
  // The disc radius is 0.7 of the half size, about 971 twips on 2775. It covers the 0.6 hands and
  // their 30-twip shadow offset, but stays inside the ticks, which start near 1013, and the dots,
  // whose inner edge is near 1010.
  s.Circle(cote / 2, cote / 2, 0.7 * cote / 2, CouleurCadran);
  // For example, 3 h 30 min 0 s gives th = 3.5 × 30° = 105° and tm = 30 × 6° = 180°.
  const double th = (heure + (minute + seconde / 60.0) / 60) * Pi / 6;
  const double tm = (minute + seconde / 60.0) * Pi / 30;
  const double ts = seconde * Pi / 30;
  Aiguilles(s, cote, cote / 2 + Ombre, cote / 2 + Ombre, th, tm, ts, CouleurOmbre);
  Aiguilles(s, cote, cote / 2, cote / 2, th, tm, ts, CouleurTrait);
  s.DrawWidth = 1;
}

namespace {

constexpr double CoteCadran = 2775;

plateforme::Formulaire Modele(int contexte) {
  using namespace plateforme;
  using G = GenreControle;
  const PoliceT gras{.taille = 8.25, .gras = true};
  auto etiquette = [&](const char* nom, double haut, const char* texte, const char* bulle) {
    return Controle{.genre = G::Etiquette,
                    .nom = nom,
                    .place = {3000, haut, 3735, 255},
                    .texte = texte,
                    .fond = RoleChamp,
                    .police = gras,
                    .bulle = bulle,
                    .style = Bordure,
                    .alignement = Alignement::Centre};
  };
  auto barre = [](const char* nom, double haut) {
    return Controle{.genre = G::BarreH,
                    .nom = nom,
                    .place = {3000, haut, 3735, 135},
                    .entree = "Command1"};
  };
  return {
      .nom = "ChoixHeureExercice",
      .titre = " Choix de l'heure",
      .largeur = 6975,
      .hauteur = 3030,
      // Tab order: the buttons, then the bars; the clock and the labels take no focus.
      .controles =
          {
              {.genre = G::Bouton,
               .nom = "Command1",
               .place = {3120, 2400, 1575, 375},
               .texte = "&Valider",
               .bulle = "Valide l'heure sélectionnée"},
              {.genre = G::Bouton,
               .nom = "Command2",
               .place = {5160, 2400, 1575, 375},
               .texte = "&Annuler",
               .bulle = "Annule l'exercice et revient à l'écran précédent",
               .role = Role::Annulation},
              barre("HScroll2", 480),
              barre("HScroll3", 1080),
              barre("HScroll4", 1680),
              {.genre = G::Image, .nom = "Picture1", .place = {120, 120, CoteCadran, CoteCadran}},
              etiquette("Label1(0)", 240, "Heures", "Sélectionnez ici l'heure ronde"),
              etiquette("Label1(1)", 840, "Minutes", "Sélectionnez ici les minutes"),
              etiquette("Label1(2)", 1440, "Secondes", "Sélectionnez ici les secondes"),
          },
      .aide = contexte,
  };
}

}  // namespace

ChoixHeureExercice::ChoixHeureExercice(Définitions& d, QWidget* proprietaire)
    : plateforme::Dialogue(Modele(d.ContexteAideCourant), HabillageProgramme(d), proprietaire),
      d_(d) {
  Picture1 = Image(QStringLiteral("Picture1"));
  for (int i = 0; i < 3; ++i) Label1[i] = Etiquette(QStringLiteral("Label1(%1)").arg(i));
  HScroll2 = Barre(QStringLiteral("HScroll2"));
  HScroll3 = Barre(QStringLiteral("HScroll3"));
  HScroll4 = Barre(QStringLiteral("HScroll4"));
  Command1 = Bouton(QStringLiteral("Command1"));
  Command2 = Bouton(QStringLiteral("Command2"));

  // This loads the date and time of JourJulienMemorise into Annee ... Seconde; the bars below
  // start from those fields.
  d_.JourJulien = d_.JourJulienMemorise;
  CalculeDateCalendrier(d_);
  // Each bar sets its own field. The bars stand at 0: a value that differs recomposes the
  // instant to the whole second, as each later change does (while a thumb is dragged too).
  connect(HScroll2, &QScrollBar::valueChanged, this, [this](int v) {
    d_.Heure = static_cast<float>(v);
    BarreChangee();
  });
  connect(HScroll3, &QScrollBar::valueChanged, this, [this](int v) {
    d_.Minute = v;
    BarreChangee();
  });
  connect(HScroll4, &QScrollBar::valueChanged, this, [this](int v) {
    d_.Seconde = v;
    BarreChangee();
  });
  HScroll2->setRange(0, 23);
  // Heure is a float and is rounded to the nearest integer; setRange makes setValue clamp a
  // rounded 24 to 23.
  HScroll2->setValue(static_cast<int>(std::nearbyint(d_.Heure)));
  HScroll3->setRange(0, 59);
  HScroll3->setValue(d_.Minute);
  HScroll4->setRange(0, 59);
  HScroll4->setValue(d_.Seconde);

  // The dial is drawn once here; later bar changes redraw only the hands.
  DessineCadran(*Picture1, CoteCadran);
  Aiguilles();

  connect(Command1, &QPushButton::clicked, this, [this] {
    // JourJulien is what the last BarreChangee computed, or the loaded instant when no bar value
    // changed.
    d_.DateHeureExercice = d_.JourJulien;
    done(QDialog::Accepted);
  });
  connect(Command2, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  Command1->setFocus();
}

void ChoixHeureExercice::BarreChangee() {
  CalculeJourJulien(d_);
  Aiguilles();
}

void ChoixHeureExercice::Aiguilles() {
  DessineAiguilles(*Picture1, CoteCadran, d_.Heure, d_.Minute, d_.Seconde);
  // The cast truncates Heure for the label, while the hour hand uses the float value.
  Label1[0]->setText(QString::fromStdString(TexteNombreUnite(static_cast<int>(d_.Heure), "heure")));
  Label1[1]->setText(QString::fromStdString(TexteNombreUnite(d_.Minute, "minute")));
  Label1[2]->setText(QString::fromStdString(TexteNombreUnite(d_.Seconde, "seconde")));
}
