// Draws the eight sky-chart pictures of the permanent part in "Images et fichiers Pack 1", from
// the installed star file and the projections of etoiles/cartes_ciel.h:
//   screen: "Circumpolaires Nord.bmp", "Circumpolaires Sud.bmp" (522 x 522),
//           "Mercator 0° à 180°.bmp", "Mercator 180° à 360°.bmp" (790 x 522), 8-bit colour;
//   paper:  "Polaire Nord.bmp", "Polaire Sud.bmp", "Mercator 0.bmp", "Mercator 180.bmp"
//           (2481 x 3544, 300 dots an inch on the 11907 x 17010-twip sheet), one bit.
// Every star of the file is a disc sized by its magnitude, ringed with white so that the grid
// stops short of it; the 58 navigational stars carry their names as the file spells them, the
// other stars their Bayer letter where it finds room; the constellations are named (as the
// file names them) where the name crowds nothing. Grid of ascension verse every 15° and of
// declination every 10°.
// Usage: genere_cartes_ciel [dossier donnees]   (by default ./donnees; reads its star file)
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "astronomie/definitions.h"
#include "astronomie/etoiles.h"
#include "astronomie/noms_etoiles.h"
#include "astronomie/validation_etoiles.h"
#include "etoiles/cartes_ciel.h"
#include "plateforme/enregistrements.h"
#include "plateforme/polices.h"

namespace {

namespace fs = std::filesystem;
// Degrees to radians: an AV or declination in degrees times Radian gives the angle that std::sin
// and std::cos take.
constexpr double Radian = std::numbers::pi / 180;
// main stops at once if Qt resolves this family to another font, so every chart is measured and
// drawn with the same metrics.
const QString Famille = QStringLiteral("Liberation Sans");

// One star as the charts use it: av is the ascension verse in degrees, dec the declination in
// degrees, and navigation is true when the trimmed name is one of EtoilesNavigation. lettre may be
// empty, and then no Bayer letter is tried.
struct Etoile {
  QString nom, constellation, lettre;
  double av = 0, dec = 0, magnitude = 0;
  bool navigation = false;
};

// Only trailing blanks are removed, so a name still matches the navigation set exactly and keeps
// any inner or leading blanks.
std::string SansBlancsFinaux(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The Bayer letter in Greek, its index digit raised ("α²").
QString LettreGrecque(const std::string& code) {
  // The conversion works through a scratch Définitions: the code goes into TravailTexte1,
  // LettreGrecqueSymbole works on that field, and the result is read back from it.
  Définitions d;
  d.TravailTexte1 = code;
  LettreGrecqueSymbole(d);
  QString s = plateforme::TexteSymbole(QString::fromStdString(d.TravailTexte1)).trimmed();
  static const QString exposants = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
  // The loop starts at 1, so the first character (the letter itself) is never replaced; each digit
  // after it becomes the superscript at its digitValue, 0 to 9, in the ten-character exposants
  // string.
  for (int i = 1; i < s.size(); ++i)
    if (s[i].isDigit()) s[i] = exposants[s[i].digitValue()];
  return s;
}

// Appends to `etoiles` without clearing it. It returns false when the file cannot be opened (the
// error is printed) or when no star at all was read.
bool LitEtoiles(const fs::path& donnees, std::vector<Etoile>& etoiles) {
  const fs::path chemin = plateforme::JointCheminDonnees(donnees, CheminFichierEtoiles);
  const auto fichier = plateforme::FichierEnregistrements::Ouvre(chemin, TailleEnregistrementEtoile);
  if (!fichier) {
    std::fprintf(stderr, "%s\n", fichier.Erreur().message.c_str());
    return false;
  }
  // Set lookup is exact: a navigational star is recognised only when its trimmed file name is
  // spelt exactly as in EtoilesNavigation.
  const std::set<std::string> navigation(std::begin(EtoilesNavigation), std::end(EtoilesNavigation));
  // Records are numbered from 1 to Nombre(), both included.
  for (std::size_t n = 1; n <= fichier->Nombre(); ++n) {
    auto lecteur = fichier->Enregistrement(n);
    const EnregistrementEtoile e = DecodeEnregistrementEtoile(*lecteur);
    Etoile etoile;
    const std::string nom = SansBlancsFinaux(e.Nom);
    etoile.nom = QString::fromStdString(nom);
    etoile.constellation = QString::fromStdString(SansBlancsFinaux(e.Constellation));
    etoile.lettre = LettreGrecque(e.Code);
    etoile.av = AscensionVerse(e.AscensionDroite);
    etoile.dec = e.Declinaison;
    etoile.magnitude = e.Magnitude;
    etoile.navigation = navigation.count(nom) > 0;
    etoiles.push_back(etoile);
  }
  return !etoiles.empty();
}

// ---------------------------------------------------------------------------------------------
// Styles: sizes in twips of the drawing, which the picture's resolution then turns to pixels.

struct Style {
  // ecran chooses the legend layout and the 8-bit palette output. The radii, halo, font sizes and
  // line widths are all in twips of the drawing.
  bool ecran;
  double rayonMagnitude0, rayonParMagnitude, rayonMin, rayonMax, halo;
  int policeNom, policeGrille, policeConstellation, policeGrec, policeTitre, policeSousTitre,
      policeTexte;
  double traitGrille, traitFort, traitCadre;
  QColor etoile, nom, grille, cadre, constellation, grec, texte;
};

// On paper every ink is black, because the picture is cut to one bit by a threshold and shades
// would be lost. The screen keeps its colours for the palette.
Style StyleDe(SupportCarte support) {
  if (support == SupportCarte::Ecran)
    return {true, 55, 9.5, 24, 72, 16,
            140, 130, 120, 125, 170, 130, 120,
            12, 20, 24,
            QColor(0, 0, 0), QColor(10, 30, 120), QColor(150, 175, 215), QColor(50, 70, 130),
            QColor(165, 75, 45), QColor(90, 90, 90), QColor(20, 20, 20)};
  return {false, 75, 14, 28, 100, 20,
          170, 150, 150, 140, 330, 200, 160,
          6, 12, 16,
          Qt::black, Qt::black, Qt::black, Qt::black, Qt::black, Qt::black, Qt::black};
}

// The radius falls linearly with magnitude and is clamped. On screen, magnitude 1 gives 55 − 9.5 =
// 45.5 twips, magnitude 5 gives 7.5, clamped up to 24, and the 72 maximum is reached near
// magnitude −1.8.
double RayonDisque(const Style& s, double magnitude) {
  return std::clamp(s.rayonMagnitude0 - s.rayonParMagnitude * magnitude, s.rayonMin, s.rayonMax);
}

// The size is a pixel size in the painter's coordinates. Because Dessine scales the painter, these
// are twips of the drawing.
QFont Police(int taille, bool gras = false, bool italique = false) {
  QFont f(Famille);
  f.setPixelSize(taille);
  f.setBold(gras);
  f.setItalic(italique);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

// ---------------------------------------------------------------------------------------------
// A chart being drawn: the painter works in twips of the drawing; every text placed is kept
// with the star discs as the room taken, which later texts must leave alone.

class Dessin {
 public:
  // Only references are kept: the geometry, style and star list must outlive the Dessin.
  Dessin(const GeometrieCarte& g, const Style& s, const std::vector<Etoile>& etoiles)
      : g_(g), s_(s), etoiles_(etoiles) {}

  QImage Dessine();
  // Filled by NommeEtoile for every navigational name that had to take the least-crowded place.
  // main prints these names after each chart.
  std::vector<QString> serres;  // names that found no free place

 private:
  const GeometrieCarte& g_;
  const Style& s_;
  const std::vector<Etoile>& etoiles_;
  // Points at the painter only while Dessine runs, and is null before and after.
  QPainter* p_ = nullptr;
  // Every rectangle taken so far: star discs with their halo, fixed texts, names and magnitude
  // samples. Libre and Chevauchement test later texts against it.
  std::vector<QRectF> occupe_;
  // Set by GrillePolaire or GrilleMercator, which Dessine calls before any name is placed.
  QRectF zoneNoms_;  // where star names may go

  // A place is free only if the box lies wholly within the zone and touches no rectangle already
  // taken.
  bool Libre(const QRectF& r, const QRectF& zone) const {
    if (!zone.contains(r)) return false;
    for (const QRectF& o : occupe_)
      if (o.intersects(r)) return false;
    return true;
  }
  // The summed area of overlap with every taken rectangle. NommeEtoile uses it to rank places when
  // none is free.
  double Chevauchement(const QRectF& r) const {
    double total = 0;
    for (const QRectF& o : occupe_) {
      const QRectF i = o.intersected(r);
      total += i.width() * i.height();
    }
    return total;
  }
  // The text's outline with its baseline starting at `base`.
  static QPainterPath Chemin(const QFont& f, const QString& texte, QPointF base) {
    QPainterPath c;
    c.addText(base, f, texte);
    return c;
  }
  // Draws a text with a white edge that keeps it clear of the grid lines.
  void Ecrit(const QPainterPath& c, const QColor& couleur, double bord) {
    // The white stroke is drawn first and the fill over it, so the edge shows only around the
    // glyphs. A width of 0 draws no edge.
    if (bord > 0) p_->strokePath(c, QPen(Qt::white, bord, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_->fillPath(c, couleur);
  }
  // The text's bounding box grown by `marge` on every side is recorded as taken.
  QRectF Prend(const QPainterPath& c, double marge) {
    const QRectF r = c.boundingRect().adjusted(-marge, -marge, marge, marge);
    occupe_.push_back(r);
    return r;
  }
  // A fixed text: left, centred or right of x, the cap height centred on y or the baseline at y.
  void TexteFixe(const QFont& f, const QString& texte, double x, double y, Qt::Alignment a,
                 const QColor& couleur, bool bordBlanc = true) {
    // Without horizontal flags the text starts at x. With AlignVCenter the baseline goes to y +
    // capHeight / 2, which centres the capitals on y.
    const QFontMetricsF m(f);
    const double l = m.horizontalAdvance(texte);
    double gauche = x;
    if (a & Qt::AlignHCenter) gauche = x - l / 2;
    if (a & Qt::AlignRight) gauche = x - l;
    const double base = (a & Qt::AlignVCenter) ? y + m.capHeight() / 2 : y;
    const QPainterPath c = Chemin(f, texte, QPointF(gauche, base));
    // The white edge is a quarter of the pixel size: a 130-twip grid font gets a 32.5-twip edge
    // and a 13-twip margin.
    Ecrit(c, couleur, bordBlanc ? f.pixelSize() * 0.25 : 0);
    Prend(c, f.pixelSize() * 0.1);
  }

  // Recomputed at each call; the values are indices into etoiles_ of the stars that SurLaCarte
  // keeps for this chart.
  std::vector<int> EtoilesSurLaCarte() const {
    std::vector<int> n;
    for (int i = 0; i < static_cast<int>(etoiles_.size()); ++i)
      if (SurLaCarte(g_.carte, etoiles_[i].av, etoiles_[i].dec)) n.push_back(i);
    return n;
  }
  QPointF Place(const Etoile& e) const {
    const PointCarte p = PointDessin(g_, e.av, e.dec);
    return {p.x, p.y};
  }

  void GrillePolaire();
  void GrilleMercator();
  void Etoiles();
  bool NommeEtoile(const Etoile& e, const QFont& f, const QString& texte, const QColor& couleur,
                   bool nomDeNavigation);
  void NommeConstellations();
  void Legende();
  void Magnitudes(double x, double y, bool enColonne);
};

// ---------------------------------------------------------------------------------------------
// Grids.

QString TexteDeclinaison(int dec) {
  if (dec == 0) return QStringLiteral("0°");
  return QStringLiteral("%1° %2").arg(std::abs(dec)).arg(dec > 0 ? "N" : "S");
}

// On the south chart, declinations are negated before projection, so the same positive loops 10 to
// 80 draw the southern circles.
void Dessin::GrillePolaire() {
  QPainter& p = *p_;
  const double R = g_.rayon, cx = g_.centreX, cy = g_.centreY;
  const bool nord = g_.carte == CarteCiel::PolaireNord;
  auto point = [&](double av, double dec) {
    const PointCarte q = PointDessin(g_, av, nord ? dec : -dec);
    return QPointF(q.x, q.y);
  };
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(s_.grille, s_.traitGrille));
  for (int dec = 10; dec <= 80; dec += 10) {
    // A circle's radius is proportional to its distance from the pole: declination 60 gives R / 3
    // and 10 gives 8R / 9, and the equator is R itself.
    const double r = R * (90 - dec) / 90.0;
    p.drawEllipse(QPointF(cx, cy), r, r);
  }
  for (int av = 0; av < 360; av += 15) {
    // The four lines at multiples of 90° run to the pole in the heavier frame ink; the other AV
    // lines stop at 80°, clear of the crowded centre.
    const bool axe = av % 90 == 0;
    p.setPen(QPen(axe ? s_.cadre : s_.grille, axe ? s_.traitFort * 0.6 : s_.traitGrille));
    p.drawLine(point(av, axe ? 90 : 80), point(av, 0));
  }
  // The equator, ticks every 5° of AV outside it, and the pole.
  p.setPen(QPen(s_.cadre, s_.traitCadre));
  p.drawEllipse(QPointF(cx, cy), R, R);
  const double tic = R * 0.012;
  for (int av = 0; av < 360; av += 5) {
    const double a = av * Radian, l = av % 15 == 0 ? 2.2 * tic : tic;
    // AV 0 is at the top. The north chart mirrors the sine, so AV 90° is on the left there and on
    // the right on the south chart.
    const double sx = nord ? -std::sin(a) : std::sin(a), sy = -std::cos(a);
    p.drawLine(QPointF(cx + R * sx, cy + R * sy), QPointF(cx + (R + l) * sx, cy + (R + l) * sy));
  }
  const double croix = R * 0.02;
  p.drawLine(QPointF(cx - croix, cy), QPointF(cx + croix, cy));
  p.drawLine(QPointF(cx, cy - croix), QPointF(cx, cy + croix));

  // AV every 15° around the equator, each label centred on its direction.
  const QFont f = Police(s_.policeGrille, true);
  const QFontMetricsF m(f);
  for (int av = 0; av < 360; av += 15) {
    const QString t = QStringLiteral("%1°").arg(av);
    const double l = m.horizontalAdvance(t), h = m.capHeight();
    const double a = av * Radian;
    const double sx = nord ? -std::sin(a) : std::sin(a), sy = -std::cos(a);
    // Far enough out that the label's box clears the ticks whatever its direction.
    const double d = R + 2.2 * tic + 0.5 * std::hypot(l * sx, h * sy) + 0.5 * h;
    TexteFixe(f, t, cx + d * sx, cy + d * sy, Qt::AlignHCenter | Qt::AlignVCenter, s_.cadre);
  }
  // Declinations on the radius between two AV lines where they hide the fewest stars.
  double meilleur = 0;
  int moins = 1 << 30;
  for (int k = 0; k < 24; ++k) {
    const double av = 7.5 + 15 * k;
    int caches = 0;
    for (int i : EtoilesSurLaCarte()) {
      const Etoile& e = etoiles_[i];
      const double ecart = std::fabs(std::remainder(e.av - av, 360.0));
      if (ecart < 6 && std::fabs(e.dec) > 5) ++caches;
    }
    if (caches < moins) moins = caches, meilleur = av;
  }
  const QFont fd = Police(s_.policeGrille);
  for (int dec = 10; dec <= 80; dec += 10) {
    const QPointF q = point(meilleur, dec);
    TexteFixe(fd, TexteDeclinaison(nord ? dec : -dec), q.x(), q.y(),
              Qt::AlignHCenter | Qt::AlignVCenter, s_.cadre);
  }
  // Names may go anywhere on the square except a 60-twip border.
  zoneNoms_ = QRectF(0, 0, g_.largeurDessin, g_.hauteurDessin).adjusted(60, 60, -60, -60);
}

void Dessin::GrilleMercator() {
  QPainter& p = *p_;
  // The frame runs from DeclinaisonMaxMercator north to the same declination south; the band is
  // echelle × π wide, which is 180° of AV from `debut`.
  const double y60 = PointDessin(g_, 0, DeclinaisonMaxMercator).y;
  const double ym60 = PointDessin(g_, 0, -DeclinaisonMaxMercator).y;
  const double gauche = g_.gauche, droite = g_.gauche + g_.echelle * std::numbers::pi;
  const double debut = g_.carte == CarteCiel::Mercator180 ? 180 : 0;
  auto x = [&](double av) { return gauche + g_.echelle * (av - debut) * Radian; };
  auto y = [&](double dec) { return PointDessin(g_, debut, dec).y; };
  p.setBrush(Qt::NoBrush);
  // Only the inner meridians, 15° to 165°, are drawn; the frame's sides stand for 0° and 180° from
  // `debut`.
  for (int av = 15; av < 180; av += 15) {
    p.setPen(QPen(s_.grille, s_.traitGrille));
    p.drawLine(QPointF(x(debut + av), y60), QPointF(x(debut + av), ym60));
  }
  // Parallels from 50° S to 50° N, the equator heavier; the frame's top and bottom stand for the
  // ±60° limit.
  for (int dec = -50; dec <= 50; dec += 10) {
    p.setPen(QPen(dec == 0 ? s_.cadre : s_.grille, dec == 0 ? s_.traitFort * 0.6 : s_.traitGrille));
    p.drawLine(QPointF(gauche, y(dec)), QPointF(droite, y(dec)));
  }
  p.setPen(QPen(s_.cadre, s_.traitCadre));
  p.drawRect(QRectF(QPointF(gauche, y60), QPointF(droite, ym60)));
  // Ticks every 5°, inside the frame.
  const double tic = g_.echelle * 0.012;
  // Ticks point inwards from the top and bottom edges, longer every 15°; the declination ticks
  // below are longer every 10°.
  for (int av = 5; av < 180; av += 5) {
    const double l = av % 15 == 0 ? 2 * tic : tic;
    p.drawLine(QPointF(x(debut + av), y60), QPointF(x(debut + av), y60 + l));
    p.drawLine(QPointF(x(debut + av), ym60), QPointF(x(debut + av), ym60 - l));
  }
  for (int dec = -55; dec <= 55; dec += 5) {
    const double l = dec % 10 == 0 ? 2 * tic : tic;
    p.drawLine(QPointF(gauche, y(dec)), QPointF(gauche + l, y(dec)));
    p.drawLine(QPointF(droite, y(dec)), QPointF(droite - l, y(dec)));
  }

  const QFont f = Police(s_.policeGrille, true);
  const QFontMetricsF m(f);
  const double bas = ym60 + tic + 1.3 * m.capHeight();
  // Labels read debut + av, so the second band is labelled 180° to 360°.
  for (int av = 0; av <= 180; av += 15)
    TexteFixe(f, QStringLiteral("%1°").arg(debut + av), x(debut + av), bas + m.capHeight(),
              Qt::AlignHCenter, s_.cadre);
  TexteFixe(Police(s_.policeGrille), QStringLiteral("ASCENSION VERSE"), (gauche + droite) / 2,
            bas + 2.9 * m.capHeight(), Qt::AlignHCenter, s_.cadre);
  // Declination labels from 60° S to 60° N end just left of the frame, with their capitals centred
  // on each parallel.
  for (int dec = -60; dec <= 60; dec += 10)
    TexteFixe(f, TexteDeclinaison(dec), gauche - 0.8 * m.capHeight(), y(dec),
              Qt::AlignRight | Qt::AlignVCenter, s_.cadre);
  // Names must stay inside the frame, 20 twips in from it.
  zoneNoms_ = QRectF(QPointF(gauche, y60), QPointF(droite, ym60)).adjusted(20, 20, -20, -20);
}

// ---------------------------------------------------------------------------------------------
// Stars and names.

void Dessin::Etoiles() {
  QPainter& p = *p_;
  std::vector<int> ordre = EtoilesSurLaCarte();
  // Faint first, so that a bright star's white ring never bites into a fainter one's disc.
  std::stable_sort(ordre.begin(), ordre.end(),
                   [&](int a, int b) { return etoiles_[a].magnitude > etoiles_[b].magnitude; });
  p.save();
  // Only the Mercator band is clipped to its frame; the polar charts draw every star SurLaCarte
  // keeps.
  if (!EstPolaire(g_.carte)) {
    const double y60 = PointDessin(g_, 0, DeclinaisonMaxMercator).y;
    const double ym60 = PointDessin(g_, 0, -DeclinaisonMaxMercator).y;
    p.setClipRect(QRectF(QPointF(g_.gauche, y60),
                         QPointF(g_.gauche + g_.echelle * std::numbers::pi, ym60)));
  }
  p.setPen(Qt::NoPen);
  for (int i : ordre) {
    const QPointF c = Place(etoiles_[i]);
    const double r = RayonDisque(s_, etoiles_[i].magnitude);
    p.setBrush(Qt::white);
    // The white disc, larger by the halo, is painted first and the star's disc over it, and the
    // whole ringed square is recorded as taken.
    p.drawEllipse(c, r + s_.halo, r + s_.halo);
    p.setBrush(s_.etoile);
    p.drawEllipse(c, r, r);
    occupe_.push_back(QRectF(c.x() - r - s_.halo, c.y() - r - s_.halo, 2 * (r + s_.halo),
                             2 * (r + s_.halo)));
  }
  p.restore();
}

// Places a text beside its star, at the first free place of eight around it. A navigational
// star's name may go a little further out (joined to the star by a thin line), and takes the
// least crowded place when none is free; a Bayer letter is left out.
bool Dessin::NommeEtoile(const Etoile& e, const QFont& f, const QString& texte,
                         const QColor& couleur, bool nomDeNavigation) {
  // r is the disc radius plus the halo, so every place starts outside the white ring.
  const QPointF c = Place(e);
  const double r = RayonDisque(s_, e.magnitude) + s_.halo;
  const QFontMetricsF m(f);
  const double l = m.horizontalAdvance(texte), h = m.capHeight();
  const double marge = f.pixelSize() * 0.12;
  // Baseline origins at `ecart` from the centre: right, left, upper right, lower right, upper
  // left, lower left, above, below.
  auto place = [&](int anneau, int k) {
    // Ring 0 starts a quarter of a cap height past the ring; each further ring adds 1.6 cap
    // heights, and the diagonals use 0.75 of that gap on each axis.
    const double ecart = r + 0.25 * h + anneau * 1.6 * h, diag = 0.75 * ecart;
    switch (k) {
      case 0: return QPointF(c.x() + ecart, c.y() + h / 2);
      case 1: return QPointF(c.x() - ecart - l, c.y() + h / 2);
      case 2: return QPointF(c.x() + diag, c.y() - diag);
      case 3: return QPointF(c.x() + diag, c.y() + diag + h);
      case 4: return QPointF(c.x() - diag - l, c.y() - diag);
      case 5: return QPointF(c.x() - diag - l, c.y() + diag + h);
      case 6: return QPointF(c.x() - l / 2, c.y() - ecart - 0.1 * h);
      default: return QPointF(c.x() - l / 2, c.y() + ecart + 1.1 * h);
    }
  };
  auto boite = [&](QPointF base) {
    return Chemin(f, texte, base).boundingRect().adjusted(-marge, -marge, marge, marge);
  };
  const QRectF toute(0, 0, g_.largeurDessin, g_.hauteurDessin);
  // Only a navigational name may use rings 1 and 2; a Bayer letter tries ring 0 alone.
  const int Anneaux = nomDeNavigation ? 3 : 1;
  int anneau = -1, choisi = -1;
  // Searches the name zone first, then the whole drawing less 40 twips; within each, the first
  // free place in ring-then-position order wins.
  for (const QRectF& zone : {zoneNoms_, toute.adjusted(40, 40, -40, -40)}) {
    for (int a = 0; a < Anneaux && choisi < 0; ++a)
      for (int k = 0; k < 8 && choisi < 0; ++k)
        if (Libre(boite(place(a, k)), zone)) anneau = a, choisi = k;
    if (choisi >= 0) break;
  }
  // When nothing is free, a Bayer letter is dropped (false); a navigational name takes the place
  // of least overlap weighted by 1 + ring, among places that lie inside the drawing.
  if (choisi < 0) {
    if (!nomDeNavigation) return false;
    double moindre = 1e300;
    for (int a = 0; a < Anneaux; ++a) {
      for (int k = 0; k < 8; ++k) {
        const QRectF b = boite(place(a, k));
        if (!toute.contains(b)) continue;
        const double v = Chevauchement(b) * (1 + a);
        if (v < moindre) moindre = v, anneau = a, choisi = k;
      }
    }
    serres.push_back(texte);
    // If no place even fits inside the drawing, ring 0 on the right is used anyway; the name is
    // still listed in `serres`.
    if (choisi < 0) anneau = 0, choisi = 0;
  }
  const QPainterPath chemin = Chemin(f, texte, place(anneau, choisi));
  // Only names pushed out to ring 1 or 2 get a leader line. It runs from the point where the line
  // meets the ring towards the nearest point of the padded box, and is left out when that box
  // reaches within r of the centre.
  if (anneau > 0) {
    // From the disc's ring to the nearest point of the text's box.
    const QRectF b = chemin.boundingRect().adjusted(-0.3 * h, -0.3 * h, 0.3 * h, 0.3 * h);
    const QPointF bout(std::clamp(c.x(), b.left(), b.right()), std::clamp(c.y(), b.top(), b.bottom()));
    const QPointF v = bout - c;
    const double n = std::hypot(v.x(), v.y());
    if (n > r) {
      p_->setPen(QPen(couleur, s_.traitGrille));
      p_->drawLine(c + v * (r / n), bout);
    }
  }
  Ecrit(chemin, couleur, f.pixelSize() * 0.22);
  Prend(chemin, marge);
  return true;
}

// std::map visits the constellations in the order of their names, so the earlier names get the
// first free places.
void Dessin::NommeConstellations() {
  // Each constellation's stars of this chart, and their mean place.
  std::map<QString, std::vector<QPointF>> groupes;
  for (int i : EtoilesSurLaCarte()) groupes[etoiles_[i].constellation].push_back(Place(etoiles_[i]));
  QFont f = Police(s_.policeConstellation, false, true);
  f.setLetterSpacing(QFont::PercentageSpacing, 112);
  const QFontMetricsF m(f);
  for (const auto& [nom, points] : groupes) {
    QPointF centre;
    for (const QPointF& q : points) centre += q;
    // The centroid of the constellation's projected stars on this chart; a constellation with no
    // star here gets no entry and no name.
    centre /= static_cast<double>(points.size());
    const QString texte = nom.toUpper();
    const double l = m.horizontalAdvance(texte), h = m.capHeight();
    // About its mean place, then further and further above and below it.
    const double decalages[] = {0, 1.8, -1.8, 3.2, -3.2, 4.6, -4.6, 6.0, -6.0};
    for (double d : decalages) {
      const QPointF base(centre.x() - l / 2, centre.y() + h / 2 + d * h);
      const QPainterPath c = Chemin(f, texte, base);
      const QRectF b = c.boundingRect().adjusted(-0.3 * h, -0.3 * h, 0.3 * h, 0.3 * h);
      if (Libre(b, zoneNoms_)) {
        Ecrit(c, s_.constellation, f.pixelSize() * 0.2);
        occupe_.push_back(b);
        break;
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Titles and legend.

void Dessin::Magnitudes(double x, double y, bool enColonne) {
  const QFont f = Police(s_.policeTexte);
  const QFontMetricsF m(f);
  TexteFixe(Police(s_.policeTexte, true), QStringLiteral("Magnitudes"), x, y, Qt::AlignLeft,
            s_.texte, false);
  // In a column the step clears the largest disc and a line of text; in a row the step is 3.4 line
  // heights.
  const double pas = enColonne ? std::max(2.4 * s_.rayonMax, 1.25 * m.height()) : 3.4 * m.height();
  for (int k = 0; k < 5; ++k) {
    // Samples for magnitudes −1 to 3; each label is placed past the largest radius so the numbers
    // line up, and its hyphen is turned into the typographic minus U+2212.
    const int magnitude = k - 1;
    const double r = RayonDisque(s_, magnitude);
    const double cx = enColonne ? x + s_.rayonMax : x + s_.rayonMax + k * pas;
    const double cy = enColonne ? y + 0.6 * m.height() + s_.rayonMax + k * pas : y + 1.6 * m.height();
    p_->setPen(Qt::NoPen);
    p_->setBrush(s_.etoile);
    p_->drawEllipse(QPointF(cx, cy), r, r);
    occupe_.push_back(QRectF(cx - r, cy - r, 2 * r, 2 * r));
    TexteFixe(f, QString::number(magnitude).replace('-', QChar(0x2212)),
              cx + s_.rayonMax + 0.4 * m.capHeight(), cy, Qt::AlignLeft | Qt::AlignVCenter,
              s_.texte, false);
  }
}

// Three layouts: a polar chart on screen uses the four corners; a polar chart on paper has its
// title above and its legend below the disc; a Mercator band has a panel to its right. Every text
// goes into occupe_, so star names avoid the legend.
void Dessin::Legende() {
  const bool nord = g_.carte == CarteCiel::PolaireNord;
  const bool polaire = EstPolaire(g_.carte);
  const QString titre = polaire ? (nord ? QStringLiteral("HÉMISPHÈRE NORD") : QStringLiteral("HÉMISPHÈRE SUD"))
                                : QStringLiteral("BANDE ÉQUATORIALE");
  const QString etendue =
      polaire ? (nord ? QStringLiteral("Du pôle Nord à l'équateur") : QStringLiteral("Du pôle Sud à l'équateur"))
              : (g_.carte == CarteCiel::Mercator0 ? QStringLiteral("Ascension verse 0° à 180°")
                                                  : QStringLiteral("Ascension verse 180° à 360°"));
  const QString projection = polaire ? QStringLiteral("Projection azimutale équidistante")
                                     : QStringLiteral("Projection de Mercator, 60° S à 60° N");
  const QFont ft = Police(s_.policeTitre, true), fs = Police(s_.policeSousTitre),
              fx = Police(s_.policeTexte);
  const QFontMetricsF mt(ft), ms(fs), mx(fx);
  const QString vu = polaire ? (nord ? QStringLiteral("Vu du sol, face au pôle Nord")
                                     : QStringLiteral("Vu du sol, face au pôle Sud"))
                             : QStringLiteral("Vu du sol, face au sud\u00A0: l'est à gauche");
  const QStringList notes = {
      polaire ? QStringLiteral("Au bord\u00A0: ascension verse (AV)") : QStringLiteral("En bas\u00A0: ascension verse (AV)"),
      polaire ? QStringLiteral("Cercles\u00A0: déclinaison") : QStringLiteral("À gauche\u00A0: déclinaison"),
      QStringLiteral("AV = 360° − ascension droite"),
      QStringLiteral("Positions moyennes 2000"),
  };
  const QStringList cles = {
      QStringLiteral("Nom\u00A0: étoile de navigation"),
      QStringLiteral("α, β…\u00A0: lettre de Bayer"),
      QStringLiteral("MAJUSCULES\u00A0: constellation"),
  };
  // Writes the lines left-aligned, 1.35 line heights apart, and returns the y just below the last
  // one so blocks can be stacked.
  auto colonne = [&](double x, double y, const QStringList& lignes, const QFont& f) {
    const double pas = 1.35 * QFontMetricsF(f).height();
    for (int i = 0; i < lignes.size(); ++i)
      TexteFixe(f, lignes[i], x, y + i * pas, Qt::AlignLeft, s_.texte, false);
    return y + lignes.size() * pas;
  };

  if (polaire && s_.ecran) {
    // The four corners of the square.
    const double x = 90;
    TexteFixe(ft, QStringLiteral("CARTE DU CIEL"), x, 90 + mt.capHeight(), Qt::AlignLeft, s_.texte, false);
    TexteFixe(ft, titre, x, 90 + 2.6 * mt.capHeight(), Qt::AlignLeft, s_.texte, false);
    colonne(x, 90 + 2.6 * mt.capHeight() + 1.7 * ms.height(), {etendue, QStringLiteral("Projection azimutale"), QStringLiteral("équidistante")}, fs);
    Magnitudes(x, g_.hauteurDessin - 90 - 10.2 * mx.height(), true);
    colonne(x, g_.hauteurDessin - 90 - 2.0 * mx.height(), {vu, QStringLiteral("Positions moyennes 2000")}, fx);
    // The right-hand corner block starts 1750 twips before the right margin of 90.
    const double xd = g_.largeurDessin - 90 - 1750;
    colonne(xd, 90 + mx.capHeight(), {notes[0], notes[1], notes[2]}, fx);
    colonne(xd, g_.hauteurDessin - 90 - 3.7 * mx.height(), cles, fx);
    return;
  }
  if (polaire) {
    // The title above the chart, the legend below it.
    const double xc = g_.largeurDessin / 2;
    TexteFixe(ft, QStringLiteral("CARTE DU CIEL — ") + titre, xc, 300 + mt.capHeight(), Qt::AlignHCenter, s_.texte, false);
    TexteFixe(fs, etendue + QStringLiteral(" — ") + projection, xc, 300 + mt.capHeight() + 1.6 * ms.height(),
              Qt::AlignHCenter, s_.texte, false);
    const double y = g_.centreY + g_.rayon + 1100;
    Magnitudes(700, y, false);
    colonne(700, y + 4.4 * mx.height(), {vu, notes[3]}, fx);
    colonne(4700, y, notes.mid(0, 3), fx);
    colonne(8300, y, cles, fx);
    return;
  }
  // Mercator: the panel right of the band; the title made smaller if the panel is too narrow.
  const double x = g_.gauche + g_.echelle * std::numbers::pi + (s_.ecran ? 420 : 650);
  const double place = g_.largeurDessin - x - (s_.ecran ? 120 : 250);
  QFont ftp = ft;
  while (QFontMetricsF(ftp).horizontalAdvance(titre) > place) ftp.setPixelSize(ftp.pixelSize() - 5);
  const QFontMetricsF mtp(ftp);
  double y = PointDessin(g_, 0, DeclinaisonMaxMercator).y + mtp.capHeight();
  TexteFixe(ftp, QStringLiteral("CARTE DU CIEL"), x, y, Qt::AlignLeft, s_.texte, false);
  y += 1.6 * mtp.capHeight();
  TexteFixe(ftp, titre, x, y, Qt::AlignLeft, s_.texte, false);
  y = colonne(x, y + 1.6 * ms.height(), {etendue, QStringLiteral("Déclinaison 60° S à 60° N"), QStringLiteral("Projection de Mercator")}, fs);
  y = colonne(x, y + 0.8 * mx.height(), {vu, notes[3]}, fx);
  Magnitudes(x, y + 1.2 * mx.height(), true);
  const double bas = PointDessin(g_, 0, -DeclinaisonMaxMercator).y;
  colonne(x, bas - 6.2 * mx.height(), {notes[0], notes[1], notes[2]}, fx);
  colonne(x, bas - 2.2 * mx.height(), cles, fx);
}

QImage Dessin::Dessine() {
  // The picture's pixel size is the drawing's size in twips times pixelsParTwip, rounded; the
  // scaled painter then lets every method work in twips.
  const int L = static_cast<int>(std::lround(g_.largeurDessin * g_.pixelsParTwip));
  const int H = static_cast<int>(std::lround(g_.hauteurDessin * g_.pixelsParTwip));
  QImage image(L, H, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p_ = &p;
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(g_.pixelsParTwip, g_.pixelsParTwip);
    // Order matters: the grid sets zoneNoms_ and its labels take room first, then the legend, the
    // discs, navigational names brightest first, constellations, and last the Bayer letters, which
    // get only what is left.
    if (EstPolaire(g_.carte)) GrillePolaire(); else GrilleMercator();
    Legende();
    Etoiles();
    // Names of the navigational stars, brightest first; they must all be shown.
    std::vector<int> ordre = EtoilesSurLaCarte();
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](int a, int b) { return etoiles_[a].magnitude < etoiles_[b].magnitude; });
    const QFont fn = Police(s_.policeNom, true);
    for (int i : ordre)
      if (etoiles_[i].navigation) NommeEtoile(etoiles_[i], fn, etoiles_[i].nom, s_.nom, true);
    NommeConstellations();
    const QFont fg = Police(s_.policeGrec);
    for (int i : ordre)
      if (!etoiles_[i].navigation && !etoiles_[i].lettre.isEmpty())
        NommeEtoile(etoiles_[i], fg, etoiles_[i].lettre, s_.grec, false);
    // Cleared inside the block, before the painter is destroyed, so no stale pointer outlives it.
    p_ = nullptr;
  }
  // A chart drawn turned is rotated a quarter turn back; main then checks that width and height
  // match the geometry's.
  if (g_.tournee) image = image.transformed(QTransform().rotate(-90));
  // Paper charts become one bit by threshold, with no dithering pattern.
  if (!s_.ecran) return image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
  // The screen's inks, each with its blends into white, as the palette.
  QList<QRgb> palette;
  palette.append(qRgb(255, 255, 255));
  for (const QColor& c : {s_.etoile, s_.nom, s_.grille, s_.cadre, s_.constellation, s_.grec}) {
    for (int k = 1; k <= 8; ++k) {
      const double t = k / 8.0;
      palette.append(qRgb(static_cast<int>(std::lround(255 + (c.red() - 255) * t)),
                          static_cast<int>(std::lround(255 + (c.green() - 255) * t)),
                          static_cast<int>(std::lround(255 + (c.blue() - 255) * t))));
    }
  }
  return image.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}

}  // namespace

int main(int argc, char** argv) {
  // Set before QGuiApplication is built, so the tool draws and measures text with no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // QFontInfo reports the family actually found; a substitute would change every text measurement,
  // so the tool refuses to run.
  if (QFontInfo(Police(100)).family() != Famille) {
    std::fprintf(stderr, "Police %s absente (paquet fonts-liberation2)\n", Famille.toUtf8().constData());
    return 1;
  }
  const fs::path donnees = argc > 1 ? argv[1] : "donnees";
  std::vector<Etoile> etoiles;
  if (!LitEtoiles(donnees, etoiles)) return 1;
  const fs::path dossier = donnees / "Images et fichiers Pack 1";
  // Each support and each of the four charts gives one file, eight in all; the first size mismatch
  // or failed save ends the program with status 1.
  for (SupportCarte support : {SupportCarte::Ecran, SupportCarte::Papier}) {
    const Style style = StyleDe(support);
    for (CarteCiel carte : {CarteCiel::PolaireNord, CarteCiel::PolaireSud, CarteCiel::Mercator0,
                            CarteCiel::Mercator180}) {
      const GeometrieCarte g = Geometrie(carte, support);
      Dessin dessin(g, style, etoiles);
      const QImage image = dessin.Dessine();
      const fs::path fichier = dossier / FichierCarte(carte, support);
      if (image.width() != g.largeur || image.height() != g.hauteur ||
          !image.save(QString::fromStdString(fichier.string()), "BMP")) {
        std::fprintf(stderr, "Impossible d'écrire %s\n", fichier.string().c_str());
        return 1;
      }
      std::printf("%s\u00A0: %d x %d\n", fichier.string().c_str(), image.width(), image.height());
      for (const QString& n : dessin.serres)
        std::printf("  nom sans place libre\u00A0: %s\n", n.toUtf8().constData());
    }
  }
  return 0;
}
