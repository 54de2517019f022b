/*
 * Draws and prints the two title pages. Both share one page record and one table of four lines,
 * which DessineLignesDeGarde draws from a given top. The text page draws the lines alone; the
 * picture page first works in sheet coordinates to print a blank at the printable corner and paint
 * the picture, then returns to the design coordinates and pens before the lines. Each wait window
 * sets up its look, prints its page on its first activation and queues its own close.
 */
#include "commun/fenetres/pages_de_garde.h"

#include <QTimer>

#include "commun/fenetres/fenetre_attente.h"
#include "commun/fenetres/interface.h"
#include "plateforme/enregistrements.h"
#include "commun/fenetres/impression.h"
#include "plateforme/imprimantes.h"

using namespace plateforme;

namespace {

struct LigneDeGarde {
  double decalage;  // below the first line, twips of design
  float taille;
  bool souligne;
};

// Line 1, then lines 2 to 4.
constexpr LigneDeGarde LignesDeGarde[] = {
    {0, 24, true},
    {650, 48, false},
    {650 + 1400, 48, false},
    {650 + 2 * 1400, 48, false},
};

// Text title page: line 1 at 4252 (4252.5 rounded half to even); picture title page: 3402.
constexpr double PremiereLigneTexte = 4252;
constexpr double PremiereLigneImage = 3402;

// The page record both title pages share: its size in twips, a thick line and a 24-point italic
// underlined font, marked as a title page.
PageImprimee PageDeGarde() {
  PageImprimee page;
  page.largeur = 11907;
  page.hauteur = 17010;
  page.pageDeTitre = true;
  page.trait = GenreTrait::Epais;
  page.police = QStringLiteral("Comic Sans MS");
  page.taille = 24;
  page.italique = true;
  page.souligne = true;
  return page;
}

// Unpacks a colour-table value into red, green and blue.
QColor Couleur(int32_t c) { return QColor(RougeDe(c), VertDe(c), BleuDe(c)); }

// The wait windows' look: the colour table's background and text colours, caption "Veltaris".
void PrepareFenetreAttente(QWidget* fenetre, QLabel* label, const Définitions& d, QSize taille,
                           QRect place) {
  fenetre->setWindowTitle(QStringLiteral("Veltaris"));
  fenetre->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
  fenetre->setFixedSize(taille);
  QPalette palette = fenetre->palette();
  palette.setColor(QPalette::Window, Couleur(d.CouleursInterface[CouleurFond]));
  palette.setColor(QPalette::WindowText, Couleur(d.CouleursInterface[CouleurTexte]));
  fenetre->setPalette(palette);
  fenetre->setAutoFillBackground(true);
  label->setObjectName(QStringLiteral("Label1"));
  label->setGeometry(place);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  QFont police(QStringLiteral("MS Sans Serif"));
  police.setPointSizeF(8.25);
  police.setBold(true);
  label->setFont(police);
}

}  // namespace

// Each line starts at x = 0 and y = yPremiere plus its offset: the picture page (3402) puts them
// at 3402, 4052, 5452 and 6852; the text page (4252) at 4252, 4902, 6302 and 7702.
void DessineLignesDeGarde(const Définitions& d, Surface& s, double yPremiere) {
  const std::string* textes[] = {&d.TitreDocument, &d.LigneGarde1, &d.LigneGarde2,
                                 &d.LigneGarde3};
  s.FontName = QStringLiteral("Comic Sans MS");
  s.FontBold = false;
  s.FontItalic = true;
  s.FontTransparent = true;
  for (size_t i = 0; i < 4; ++i) {
    s.FontSize = LignesDeGarde[i].taille;
    s.FontUnderline = LignesDeGarde[i].souligne;
    s.CurrentX = 0;
    s.CurrentY = yPremiere + LignesDeGarde[i].decalage;
    s.Print(QString::fromStdString(*textes[i]));
  }
}

void ImprimePageDeGardeTexte(Définitions& d, QWidget* fenetre) {
  // The title's left margin is computed before the print frame, which uses it.
  CalculeMargeGaucheTitre(d);
  CadreImpression(d, fenetre, PageDeGarde(), [&d](SurfaceImprimante& s) {
    DessineLignesDeGarde(d, s, PremiereLigneTexte);
  });
}

void ImprimePageDeGardeImage(Définitions& d, QWidget* fenetre) {
  CalculeMargeGaucheTitre(d);
  CadreImpression(d, fenetre, PageDeGarde(), [&d](SurfaceImprimante& s) {
    // A blank, opaque, at the printer's position (its printable corner) begins the page.
    s.RepereFeuille();
    s.CurrentX = s.ZoneImprimable().left();
    s.CurrentY = s.ZoneImprimable().top();
    s.FontTransparent = false;
    s.FontUnderline = false;  // a blank underlined would print a dash in the corner
    s.PrintSuite(QStringLiteral(" "));
    // The sextant, 4:3, centred between the margins, in the sheet's twips.
    d.CheminImage = CheminInstalle(CheminImageGarde).string();
    const double largeurUtile = d.LargeurPage - static_cast<double>(d.MargeGaucheTitre) -
                                d.MargeDroite;
    const double hauteurUtile = d.HauteurPage - static_cast<double>(d.MargeEnTete) -
                                d.MargePiedDePage;
    // The picture takes 80 % of the usable width at 4:3; when too tall, 80 % of the usable height
    // instead. With a usable width of 10000 and height of 5000, 8000 × 6000 is too tall, so h =
    // 4000 and l ≈ 5333, centred about 2333 and 500 twips past the margins.
    double l = 0.8 * largeurUtile;
    double h = 0.75 * l;
    if (h > hauteurUtile) {
      h = 0.8 * hauteurUtile;
      l = h / 0.75;
    }
    s.PaintPicture(std::filesystem::path(d.CheminImage), (largeurUtile - l) / 2 + d.MargeGaucheTitre,
                   (hauteurUtile - h) / 2 + d.MargeEnTete, l, h);
    // Back to the design, the pens of a title page, the lines over the picture.
    s.FixeRepere(d.OrigineDessinX, d.OrigineDessinY, d.EchelleImpression);
    s.FillColor = Noir;
    s.ForeColor = Noir;
    s.DrawStyle = TraitPlein;
    s.DrawWidth = LargeurTraitInitiale(GenreTrait::Epais, d.EchelleImpression);
    s.FillStyle = RemplissageTransparent;
    // Transparent text keeps the lines from blanking the picture under them.
    s.FontTransparent = true;
    DessineLignesDeGarde(d, s, PremiereLigneImage);
  });
}

ImpressionPageDeGarde::ImpressionPageDeGarde(Définitions& d, QWidget* parent)
    : QWidget(parent), d_(d) {
  setObjectName(QStringLiteral("ImpressionPageDeGarde"));
  Label1 = new QLabel(
      QStringLiteral("Veuillez patienter pendant la préparation du document à imprimer."), this);
  // The window and label sizes are designed in twips and rounded to pixels.
  PrepareFenetreAttente(this, Label1, d, QSize(Pixels(4485), Pixels(1020)),
                        QRect(Pixels(360), Pixels(240), Pixels(3735), Pixels(495)));
}

void ImpressionPageDeGarde::Activation() {
  // The page prints once, whatever activates the window again.
  if (imprimee_) return;
  imprimee_ = true;
  AfficheAvantTravail(this);
  ImprimePageDeGardeTexte(d_, this);
  // Closed once the activation is over.
  QTimer::singleShot(0, this, &QWidget::close);
}

ImprimePageDeGarde::ImprimePageDeGarde(Définitions& d, QWidget* parent) : QWidget(parent), d_(d) {
  setObjectName(QStringLiteral("ImprimePageDeGarde"));
  Label1 = new QLabel(
      QStringLiteral("Veuillez patienter pendant la préparation de la page à imprimer."), this);
  PrepareFenetreAttente(this, Label1, d, QSize(Pixels(4680), Pixels(720)),
                        QRect(Pixels(120), Pixels(200), Pixels(4455), Pixels(375)));
}

void ImprimePageDeGarde::Activation() {
  // Same order as the text window: guard, show, print, queued close.
  if (imprimee_) return;
  imprimee_ = true;
  AfficheAvantTravail(this);
  ImprimePageDeGardeImage(d_, this);
  QTimer::singleShot(0, this, &QWidget::close);
}
