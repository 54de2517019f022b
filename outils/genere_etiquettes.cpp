// Draws the label pictures of the navigation tables, from the Liberation Sans font of Debian
// (fonts-liberation2):
//   "Images et fichiers Pack 2": the Dieumegard labels (Dizaines, Milles), the Bataille labels
//     (Angle au Pôle, Angle au Pôle 2, Latitude, Déclinaison, Azimut, Cosinus horizontal,
//     Cosinus vertical, Sinus vertical, Tangente, Cotangente) and the two Bataille banners;
//   "Images et fichiers Pack 3": the brace of the traverse tables' course lines (Parenthèse) and
//     the word DISTANCES of their distance column (Veltaris).
// The pages stretch each picture into a fixed rectangle, so each is drawn at that rectangle's
// aspect and the letters keep their shape. Where the screen and printed rectangles of one file
// differ in aspect, the picture takes the mean aspect (geometric), a few per cent off either.
// Labels are 300 dpi on paper; those shown on screen too are antialiased in 16 greys (8-bit
// indexed): the screen shrinks them about three times, and grey edges keep the small letters
// readable there. The two print-only banners are one-bit.
// Usage: genere_etiquettes [dossier donnees]   (by default ./donnees)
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
#include <string>
#include <vector>

namespace {

constexpr double TwipsParPixel = 4.8;  // 300 dots an inch
constexpr double TailleBase = 1000;    // pixel size the letters are drawn at, then scaled
const QString Famille = QStringLiteral("Liberation Sans");

// A run of text in one style.
struct Morceau {
  QString texte;
  bool gras = true;
  bool italique = false;
};
// A line of runs, its capitals `relative` times as tall as those of the first line.
struct Ligne {
  std::vector<Morceau> morceaux;
  double relative = 1.0;
};

enum class Sens { Travers, Montant };
enum class Trame { Gris, Trait };  // 16 greys, or one bit

struct Etiquette {
  const char* dossier;
  const char* fichier;
  double largeur, hauteur;  // twips, across the page whatever the sense of the writing
  Sens sens;
  Trame trame;
  std::vector<Ligne> lignes;  // empty: the brace
  double capitales;           // cap height, as a share of the thickness (across the writing)
};

QFont Police(bool gras, bool italique) {
  QFont f(Famille);
  f.setPixelSize(static_cast<int>(TailleBase));
  f.setBold(gras);
  f.setItalic(italique);
  f.setKerning(true);
  return f;
}

// The line's outline, baseline at y = 0, starting at x = 0, at the base size.
QPainterPath CheminLigne(const Ligne& l) {
  QPainterPath chemin;
  double x = 0;
  for (const Morceau& m : l.morceaux) {
    const QFont f = Police(m.gras, m.italique);
    chemin.addText(x, 0, f, m.texte);
    x += QFontMetricsF(f).horizontalAdvance(m.texte);
  }
  return chemin;
}

// Writes the lines centred in a box of `longueur` along the writing and `epaisseur` across it,
// the painter's origin at the box's centre and its x axis along the writing. Capitals are
// `capitales` of the thickness; a line too long is condensed (down to 82 %), then made smaller.
void EcritLignes(QPainter& p, const std::vector<Ligne>& lignes, double longueur, double epaisseur,
                 double capitales) {
  const double hautCapitale = QFontMetricsF(Police(true, false)).capHeight();
  // Pitch between baselines, in first-line cap heights: room for the accents of capitals.
  constexpr double Interligne = 1.75;
  std::vector<QPainterPath> chemins;
  double largeurMax = 0, hauteurBloc = 0;
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    QPainterPath c = CheminLigne(lignes[i]);
    QTransform t;
    t.scale(lignes[i].relative, lignes[i].relative);
    c = t.map(c);
    largeurMax = std::max(largeurMax, c.boundingRect().width());
    chemins.push_back(c);
    hauteurBloc += i == 0 ? lignes[i].relative : Interligne * lignes[i].relative;
  }
  hauteurBloc *= hautCapitale;
  // Cap height of the first line, in the picture's units.
  double echelle = capitales * epaisseur / hauteurBloc;
  const double place = 0.90 * longueur;
  double serre = 1.0;
  if (largeurMax * echelle > place) serre = std::max(0.82, place / (largeurMax * echelle));
  if (largeurMax * echelle * serre > place) echelle = place / (largeurMax * serre);
  // Baseline of each line, the block's cap band centred.
  std::vector<double> bases;
  double y = -hauteurBloc / 2, haut = 0, bas = 0;
  for (std::size_t i = 0; i < chemins.size(); ++i) {
    y += (i == 0 ? lignes[i].relative : Interligne * lignes[i].relative) * hautCapitale;
    bases.push_back(y);
    haut = std::min(haut, y + chemins[i].boundingRect().top());
    bas = std::max(bas, y + chemins[i].boundingRect().bottom());
  }
  // Accents and descenders keep clear of the edges: smaller letters, or the block moved.
  const double limite = 0.42 * epaisseur;
  if ((bas - haut) * echelle > 2 * limite) echelle = 2 * limite / (bas - haut);
  double decalage = 0;
  if (haut * echelle < -limite) decalage = -limite - haut * echelle;
  if (bas * echelle > limite) decalage = limite - bas * echelle;
  for (std::size_t i = 0; i < chemins.size(); ++i) {
    const QRectF b = chemins[i].boundingRect();
    p.save();
    p.translate(0, decalage);
    p.scale(echelle * serre, echelle);
    p.translate(-b.center().x(), bases[i]);
    p.fillPath(chemins[i], Qt::black);
    p.restore();
  }
}

// A brace opening to the right, its point at mid-height on the left, within the left 55 % of
// the box so that it never reaches the text it groups.
void DessineAccolade(QPainter& p, double l, double h) {
  const double gauche = 0.10 * l, droite = 0.55 * l, milieu = (gauche + droite) / 2;
  const double haut = 0.03 * h, bas = 0.97 * h, centre = h / 2;
  const double r = 0.22 * (droite - gauche) * 2;  // radius of the bends
  QPainterPath a;
  a.moveTo(droite, haut);
  a.quadTo(milieu, haut, milieu, haut + r);
  a.lineTo(milieu, centre - r);
  a.quadTo(milieu, centre, gauche, centre);
  a.quadTo(milieu, centre, milieu, centre + r);
  a.lineTo(milieu, bas - r);
  a.quadTo(milieu, bas, droite, bas);
  p.setPen(QPen(Qt::black, 0.10 * l, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(a);
}

QImage Dessine(const Etiquette& e) {
  // The short side from the resolution, the long one from the aspect, which it then keeps.
  int L, H;
  if (e.largeur < e.hauteur) {
    L = static_cast<int>(std::lround(e.largeur / TwipsParPixel));
    H = static_cast<int>(std::lround(L * e.hauteur / e.largeur));
  } else {
    H = static_cast<int>(std::lround(e.hauteur / TwipsParPixel));
    L = static_cast<int>(std::lround(H * e.largeur / e.hauteur));
  }
  QImage image(L, H, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (e.lignes.empty()) {
      DessineAccolade(p, L, H);
    } else {
      p.translate(L / 2.0, H / 2.0);
      if (e.sens == Sens::Montant) {
        p.rotate(-90);  // reads upwards
        EcritLignes(p, e.lignes, H, L, e.capitales);
      } else {
        EcritLignes(p, e.lignes, L, H, e.capitales);
      }
    }
  }
  if (e.trame == Trame::Trait) return image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
  QList<QRgb> gris;
  for (int i = 0; i < 16; ++i) gris.append(qRgb(17 * i, 17 * i, 17 * i));
  return image.convertToFormat(QImage::Format_Indexed8, gris, Qt::ThresholdDither);
}

// The geometric mean of the screen and print sizes of a file whose two rectangles differ.
double Moyenne(double a, double b) { return std::sqrt(a * b); }

Ligne Mot(const char* texte) { return Ligne{{{QString::fromUtf8(texte)}}}; }

std::vector<Etiquette> Etiquettes() {
  const char* pack2 = "Images et fichiers Pack 2";
  const char* pack3 = "Images et fichiers Pack 3";
  auto banniere = [](const char* table, const char* a, const char* fa, const char* b,
                     const char* fb) {
    return std::vector<Ligne>{
        Mot("TABLES DE BATAILLE"),
        Ligne{{{QString::fromUtf8(table), false}, {QString::fromUtf8(a), false},
               {QString::fromUtf8(fa), false, true}, {QStringLiteral("  ×  "), false},
               {QString::fromUtf8(b), false}, {QString::fromUtf8(fb), false, true}},
              0.8}};
  };
  return {
      // Dieumegard Table 3: rows of tens, columns of thousands.
      {pack2, "Dizaines.bmp", 217, 2100, Sens::Montant, Trame::Gris, {Mot("DIZAINES")}, 0.55},
      {pack2, "Milles.bmp", 2100, 217, Sens::Travers, Trame::Gris, {Mot("MILLES")}, 0.55},
      // Bataille tables (print rectangles; the screen ones have the same aspect but where said).
      {pack2, "Angle au Pôle.bmp", 3200, 180, Sens::Travers, Trame::Gris, {Mot("ANGLE AU PÔLE")}, 0.60},
      {pack2, "Angle au Pôle 2.bmp", Moyenne(840, 810), Moyenne(568, 630), Sens::Travers,
       Trame::Gris, {Mot("ANGLE"), Mot("AU PÔLE")}, 0.60},
      {pack2, "Latitude.bmp", Moyenne(152.5, 153.6), Moyenne(568, 630), Sens::Montant, Trame::Gris,
       {Mot("LATITUDE")}, 0.60},
      {pack2, "Déclinaison.bmp", 2281.8, 227.6, Sens::Travers, Trame::Gris, {Mot("DÉCLINAISON")}, 0.55},
      {pack2, "Azimut.bmp", 1925.2, 180, Sens::Travers, Trame::Gris, {Mot("AZIMUT")}, 0.60},
      {pack2, "Cosinus horizontal.bmp", 1250, 180, Sens::Travers, Trame::Gris, {Mot("COSINUS")}, 0.60},
      {pack2, "Cosinus vertical.bmp", 216.7, 1270, Sens::Montant, Trame::Gris, {Mot("COSINUS")}, 0.55},
      {pack2, "Sinus vertical.bmp", 203.3, 880, Sens::Montant, Trame::Gris, {Mot("SINUS")}, 0.55},
      {pack2, "Tangente.bmp", 1500, 226.7, Sens::Travers, Trame::Gris, {Mot("TANGENTE")}, 0.55},
      {pack2, "Cotangente.bmp", Moyenne(1657.2, 1900), Moyenne(206.4, 253.3), Sens::Travers,
       Trame::Gris, {Mot("COTANGENTE")}, 0.55},
      {pack2, "Bataille1.bmp", 9874.3, 1440, Sens::Travers, Trame::Trait,
       banniere("Table 1\u00A0:  ", "cos ", "P", "sin ", "L"), 0.50},
      {pack2, "Bataille2.bmp", 10840, 1440, Sens::Travers, Trame::Trait,
       banniere("Table 2\u00A0:  ", "tan ", "a", "cos ", "b"), 0.50},
      // Traverse tables: 525 / 2.2 x 3.25 pitches, 131.25 x 5.75 pitches (screen pitch 160,
      // print pitch 200).
      {pack3, "Parenthèse.bmp", 525 / 2.2, Moyenne(3.25 * 160, 3.25 * 200), Sens::Montant,
       Trame::Gris, {}, 0},
      {pack3, "Veltaris.bmp", 131.25, Moyenne(5.75 * 160, 5.75 * 200), Sens::Montant, Trame::Gris,
       {Mot("DISTANCES")}, 0.60},
  };
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  for (bool gras : {false, true}) {
    const QFontInfo info(Police(gras, false));
    if (info.family() != Famille) {
      std::fprintf(stderr, "Police %s absente (paquet fonts-liberation2)\u00A0: trouvé %s\n",
                   Famille.toUtf8().constData(), info.family().toUtf8().constData());
      return 1;
    }
  }
  const std::filesystem::path donnees = argc > 1 ? argv[1] : "donnees";
  for (const Etiquette& e : Etiquettes()) {
    const std::filesystem::path dossier = donnees / e.dossier;
    std::filesystem::create_directories(dossier);
    const std::filesystem::path fichier = dossier / e.fichier;
    const QImage image = Dessine(e);
    if (!image.save(QString::fromStdString(fichier.string()), "BMP")) {
      std::fprintf(stderr, "Impossible d'écrire %s\n", fichier.string().c_str());
      return 1;
    }
    std::printf("%s\u00A0: %d x %d\n", fichier.string().c_str(), image.width(), image.height());
  }
  return 0;
}
