#include "plateforme/surface.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <vector>

#include "plateforme/enregistrements.h"
#include "plateforme/fichier_image.h"
#include "plateforme/polices.h"
#include "plateforme/typographie.h"

namespace plateforme {

QColor CouleurQt(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

namespace {

QPen PlumeQt(const Trace& t) {
  if (t.styleTrait == TraitInvisible) return QPen(Qt::NoPen);
  const int largeur = std::max(1, t.largeurTrait);
  QPen plume(CouleurQt(t.couleur), largeur);
  // The dotted and dashed styles apply to lines one pixel wide only.
  if (largeur == 1) {
    switch (t.styleTrait) {
      case TraitTirets: plume.setStyle(Qt::DashLine); break;
      case TraitPoints: plume.setStyle(Qt::DotLine); break;
      case TraitTiretPoint: plume.setStyle(Qt::DashDotLine); break;
      case TraitTiretPointPoint: plume.setStyle(Qt::DashDotDotLine); break;
      default: break;
    }
    plume.setCapStyle(Qt::FlatCap);
    plume.setJoinStyle(Qt::MiterJoin);
  } else {
    plume.setCapStyle(Qt::RoundCap);
    plume.setJoinStyle(Qt::RoundJoin);
  }
  return plume;
}

QBrush BrosseQt(int style, int32_t couleur) {
  const QColor c = CouleurQt(couleur);
  switch (style) {
    case RemplissagePlein: return QBrush(c);
    case HachuresHorizontales: return QBrush(c, Qt::HorPattern);
    case HachuresVerticales: return QBrush(c, Qt::VerPattern);
    case HachuresMontantes: return QBrush(c, Qt::BDiagPattern);
    case HachuresDescendantes: return QBrush(c, Qt::FDiagPattern);
    case HachuresCroisees: return QBrush(c, Qt::CrossPattern);
    case HachuresDiagonalesCroisees: return QBrush(c, Qt::DiagCrossPattern);
    default: return QBrush(Qt::NoBrush);
  }
}

}  // namespace

QFont PoliceQt(const Police& police) {
  QFont f(police.nom);
  f.setPointSizeF(police.taille > 0 ? police.taille : 1);
  f.setBold(police.gras);
  f.setItalic(police.italique);
  f.setUnderline(police.souligne);
  f.setStrikeOut(police.barre);
  f.setKerning(police.crenage);
  return f;
}

namespace {

// A font as drawn on devices of one resolution, and its measures. A page draws hundreds of texts
// in a few fonts: finding the font again for each text cost more than measuring the text.
struct PoliceResolue {
  Police police;
  int dpiX, dpiY;
  QFont qt;
  QFontMetricsF mesures;
  // The widths of the texts measured (a page measures the same labels and figures again and
  // again), as drawn: Symbol letters already Greek.
  QHash<QString, qreal> largeurs;
  // Their ink, for the tests that look at whole pages.
  QHash<QString, EncreMesuree> encres;
};

PoliceResolue& Resolue(const Police& police, const QPaintDevice* device) {
  static std::vector<PoliceResolue> resolues;
  const int dpiX = device ? device->logicalDpiX() : 0, dpiY = device ? device->logicalDpiY() : 0;
  for (PoliceResolue& r : resolues)
    if (r.dpiX == dpiX && r.dpiY == dpiY && r.police == police) return r;
  // A handful of fonts and devices in all; kept few, whatever a program run draws.
  if (resolues.size() >= 64) resolues.clear();
  const QFont qt = PoliceQt(police);
  QFontMetricsF mesures = device ? QFontMetricsF(qt, device) : QFontMetricsF(qt);
  resolues.push_back({police, dpiX, dpiY, qt, std::move(mesures), {}, {}});
  return resolues.back();
}

}  // namespace

QString TexteDessine(const Trace& t) {
  return t.police.nom.compare(QStringLiteral("Symbol"), Qt::CaseInsensitive) == 0
             ? TexteSymbole(t.texte)
             : t.texte;
}

QRectF Trace::Etendue() const {
  switch (genre) {
    case Genre::Texte:
    case Genre::Image: return QRectF(x1, y1, x2, y2).normalized();
    case Genre::Cercle: return QRectF(x1 - x2, y1 - x2, 2 * x2, 2 * x2).normalized();
    default: return QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
  }
}

void DessineTrace(QPainter& p, const Trace& t, const Conversion& c) {
  const double k = c.pixelsParTwip;
  auto X = [&](double x) { return c.origineX + k * x; };
  auto Y = [&](double y) { return c.origineY + k * y; };
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  switch (t.genre) {
    case Trace::Genre::Texte: {
      const PoliceResolue& police = Resolue(t.police, p.device());
      p.setFont(police.qt);
      const QFontMetricsF& fm = police.mesures;
      const QString texte = TexteDessine(t);
      const QPointF coin(X(t.x1), Y(t.y1));
      if (!t.texteTransparent)
        p.fillRect(QRectF(coin, QSizeF(fm.horizontalAdvance(texte), fm.height())),
                   CouleurQt(t.couleurFond));
      p.setPen(CouleurQt(t.couleur));
      // Qt places a text by its baseline; the cell's top is the position.
      p.drawText(QPointF(coin.x(), coin.y() + fm.ascent()), texte);
      break;
    }
    case Trace::Genre::Ligne:
      p.setPen(PlumeQt(t));
      p.drawLine(QPointF(X(t.x1), Y(t.y1)), QPointF(X(t.x2), Y(t.y2)));
      break;
    case Trace::Genre::Boite:
    case Trace::Genre::BoitePleine: {
      const QRectF r(QPointF(X(t.x1), Y(t.y1)), QPointF(X(t.x2), Y(t.y2)));
      if (t.genre == Trace::Genre::BoitePleine) {
        p.fillRect(r.normalized(), CouleurQt(t.couleur));
      } else {
        p.setPen(PlumeQt(t));
        p.setBrush(BrosseQt(t.remplissage, t.couleurRemplissage));
        p.drawRect(r.normalized());
        p.setBrush(Qt::NoBrush);
      }
      break;
    }
    case Trace::Genre::Cercle:
      p.setPen(PlumeQt(t));
      p.setBrush(BrosseQt(t.remplissage, t.couleurRemplissage));
      p.drawEllipse(QPointF(X(t.x1), Y(t.y1)), k * t.x2, k * t.x2);
      p.setBrush(Qt::NoBrush);
      break;
    case Trace::Genre::Image:
      p.drawImage(QRectF(X(t.x1), Y(t.y1), k * t.x2, k * t.y2), t.image);
      break;
  }
}

Police Surface::PoliceCourante() const {
  return Police{FontName, FontSize, FontBold, FontItalic, FontUnderline, FontStrikethru, Crenage};
}

Trace Surface::TraceDeBase(Trace::Genre genre) const {
  Trace t;
  t.genre = genre;
  t.police = PoliceCourante();
  t.couleur = ForeColor;
  t.largeurTrait = DrawWidth;
  t.styleTrait = DrawStyle;
  t.remplissage = FillStyle;
  t.couleurRemplissage = FillColor;
  t.texteTransparent = FontTransparent;
  t.couleurFond = BackColor;
  return t;
}

namespace {
TemoinDessin* temoin = nullptr;
}  // namespace

void InstalleTemoinDessin(TemoinDessin* t) { temoin = t; }

Surface::~Surface() {
  if (temoin && commencee_) temoin->SurfaceFinie(*this);
}

void Surface::Envoie(Trace& t) {
  if (temoin) {
    if (!commencee_) temoin->PageCommencee(*this);
    commencee_ = true;
    t.boite = t.genre == Trace::Genre::Texte ? BoiteTexte : QRectF();
    if (t.genre == Trace::Genre::Texte) {
      EncreMesuree encre = Encre(t.texte, t.police);
      t.encres = std::move(encre.mots);
      t.glyphes = std::move(encre.glyphes);
      for (QRectF& e : t.encres) {
        e.translate(t.x1, t.y1);
        t.encre = t.encre.isNull() ? e : t.encre.united(e);
      }
      for (QRectF& e : t.glyphes) e.translate(t.x1, t.y1);
      t.espace = Mesure(QStringLiteral(" "), t.police).width();
    }
    temoin->Dessin(*this, t);
  }
  Emet(t);
}

EncreMesuree Surface::EncreSur(QPaintDevice* device, const QString& texte,
                               const Police& police) {
  PoliceResolue& r = Resolue(police, device);
  if (const auto connue = r.encres.constFind(texte); connue != r.encres.cend()) return *connue;
  if (r.encres.size() >= 8192) r.encres.clear();
  Trace t;
  t.texte = texte;
  t.police = police;
  const QString dessine = TexteDessine(t);
  const QFontMetricsF& m = r.mesures;
  EncreMesuree encre;
  for (qsizetype i = 0; i < dessine.size();) {
    if (dessine[i].isSpace()) {
      ++i;
      continue;
    }
    // Letter by letter: the ink of a whole string that Qt gives runs from the top of the font
    // down to the baseline at least (an apostrophe as tall as a capital).
    QRectF mot;
    for (; i < dessine.size() && !dessine[i].isSpace(); ++i) {
      const QRectF lettre = m.boundingRect(dessine[i]);
      if (lettre.width() <= 0 || lettre.height() <= 0) continue;
      const QRectF place = lettre.translated(m.horizontalAdvance(dessine.left(i)), m.ascent());
      mot = mot.isNull() ? place : mot.united(place);
      encre.glyphes.push_back(place);
    }
    if (!mot.isNull()) encre.mots.push_back(mot);
  }
  const double largeur = m.horizontalAdvance(dessine);
  if (police.souligne && largeur > 0) {
    const QRectF trait(0, m.ascent() + m.underlinePos(), largeur, std::max(1.0, m.lineWidth()));
    encre.mots.push_back(trait);
    encre.glyphes.push_back(trait);
  }
  r.encres.insert(texte, encre);
  return encre;
}

EncreMesuree Surface::Echelonne(EncreMesuree r, double k) {
  for (std::vector<QRectF>* v : {&r.mots, &r.glyphes})
    for (QRectF& e : *v) e = QRectF(e.topLeft() * k, e.size() * k);
  return r;
}

QSizeF Surface::MesureSur(QPaintDevice* device, const QString& texte, const Police& police) {
  PoliceResolue& r = Resolue(police, device);
  auto largeur = r.largeurs.constFind(texte);
  if (largeur == r.largeurs.cend()) {
    Trace t;
    t.texte = texte;
    t.police = police;
    if (r.largeurs.size() >= 8192) r.largeurs.clear();
    largeur = r.largeurs.insert(texte, r.mesures.horizontalAdvance(TexteDessine(t)));
  }
  return QSizeF(*largeur, r.mesures.height());
}

void Surface::Print(const QString& texte) {
  PrintSuite(texte);
  CurrentX = 0;
  CurrentY += TextHeight(texte);
}

void Surface::PrintSuite(const QString& texte) {
  Trace t = TraceDeBase(Trace::Genre::Texte);
  t.texte = texte;
  const QSizeF taille = Mesure(texte, t.police);
  t.x1 = CurrentX;
  t.y1 = CurrentY;
  t.x2 = taille.width();
  t.y2 = taille.height();
  Envoie(t);
  CurrentX += taille.width();
}

double Surface::TextWidth(const QString& texte) { return Mesure(texte, PoliceCourante()).width(); }

QRectF Surface::EncreTexte(const QString& texte) {
  QRectF r;
  for (const QRectF& e : Encre(texte, PoliceCourante()).mots) r = r.isNull() ? e : r.united(e);
  return r;
}

double Surface::TextHeight(const QString& texte) {
  return Mesure(texte, PoliceCourante()).height();
}

void Surface::DeuxPoints(Trace::Genre genre, double x1, double y1, double x2, double y2,
                         int32_t couleur) {
  Trace t = TraceDeBase(genre);
  t.x1 = x1, t.y1 = y1, t.x2 = x2, t.y2 = y2;
  t.couleur = couleur;
  Envoie(t);
  CurrentX = x2;
  CurrentY = y2;
}

void Surface::Line(double x1, double y1, double x2, double y2, int32_t couleur) {
  DeuxPoints(Trace::Genre::Ligne, x1, y1, x2, y2, couleur);
}

void Surface::Box(double x1, double y1, double x2, double y2, int32_t couleur) {
  DeuxPoints(Trace::Genre::Boite, x1, y1, x2, y2, couleur);
}

void Surface::BoxFilled(double x1, double y1, double x2, double y2, int32_t couleur) {
  DeuxPoints(Trace::Genre::BoitePleine, x1, y1, x2, y2, couleur);
}

void Surface::Circle(double x, double y, double rayon, int32_t couleur) {
  Trace t = TraceDeBase(Trace::Genre::Cercle);
  t.x1 = x, t.y1 = y, t.x2 = rayon;
  t.couleur = couleur;
  Envoie(t);
  CurrentX = x;
  CurrentY = y;
}

namespace {

// The pictures read, kept while their file stays the same (size and time of the last write):
// a page drawn again gets the very same image, which the PDF printer stores once a document
// instead of once a page. Small pictures only (the labels of the tables), a few in all.
constexpr qsizetype ImageGardeeMaximale = 4 * 1024 * 1024;
constexpr qsizetype ImagesGardeesMaximum = 32 * 1024 * 1024;

struct ImageGardee {
  std::filesystem::path fichier;
  std::uintmax_t taille;
  std::filesystem::file_time_type date;
  QImage image;
};

std::vector<ImageGardee>& ImagesGardees() {
  static std::vector<ImageGardee> images;
  return images;
}

// A picture of one bit a pixel stored white first (as a bitmap file usually is) becomes the same
// picture stored black first: the PDF engine then keeps it as a picture of one bit a pixel, where
// white first makes it three bytes a pixel to compress (a label of the tables or the title page's
// sextant took tens of milliseconds in every printed document). Not one pixel changes colour.
void NoirEnPremier(QImage& image) {
  if (image.depth() != 1) return;
  const QList<QRgb> table = image.colorTable();
  if (table.size() != 2 || table[0] != qRgb(255, 255, 255) || table[1] != qRgb(0, 0, 0)) return;
  image.invertPixels();
  image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
}

}  // namespace

QImage ChargeImage(const std::filesystem::path& fichier) {
  std::error_code e;
  const bool ordinaire = std::filesystem::is_regular_file(fichier, e);
  const std::uintmax_t taille = ordinaire ? std::filesystem::file_size(fichier, e) : 0;
  const auto date = ordinaire && !e ? std::filesystem::last_write_time(fichier, e)
                                    : std::filesystem::file_time_type{};
  const bool connu = ordinaire && !e;
  std::vector<ImageGardee>& gardees = ImagesGardees();
  const auto i = std::find_if(gardees.begin(), gardees.end(),
                              [&](const ImageGardee& g) { return g.fichier == fichier; });
  if (i != gardees.end()) {
    if (connu && i->taille == taille && i->date == date) return i->image;
    gardees.erase(i);
  }
  // Through the record reader: a FIFO or a device in place of a picture is never waited on.
  const auto octets = LitFichier(fichier);
  if (!octets) return {};
  // A file cut short would be decoded whole, its missing rows blank.
  if (!ImageEntiere(*octets)) return {};
  QImage image = QImage::fromData(QByteArray(reinterpret_cast<const char*>(octets->data()),
                                             static_cast<qsizetype>(octets->size())));
  NoirEnPremier(image);
  if (connu && !image.isNull() && image.sizeInBytes() <= ImageGardeeMaximale) {
    gardees.push_back({fichier, taille, date, image});
    // The oldest go first when they take too much room.
    qsizetype total = 0;
    for (const ImageGardee& g : gardees) total += g.image.sizeInBytes();
    while (total > ImagesGardeesMaximum) {
      total -= gardees.front().image.sizeInBytes();
      gardees.erase(gardees.begin());
    }
  }
  return image;
}

void Surface::PaintPicture(const QImage& image, double x, double y, double largeur,
                           double hauteur) {
  Trace t = TraceDeBase(Trace::Genre::Image);
  t.x1 = x, t.y1 = y, t.x2 = largeur, t.y2 = hauteur;
  t.image = image;
  Envoie(t);
}

void Surface::PaintPicture(const std::filesystem::path& fichier, double x, double y,
                           double largeur, double hauteur) {
  const QString nom = QString::fromStdString(fichier.string());
  const QImage image = ChargeImage(fichier);
  if (image.isNull())
    throw ErreurImage("L'image " + Guillemets(fichier.string()) +
                      " ne peut pas être lue\u00A0: le fichier est absent ou endommagé.");
  Trace t = TraceDeBase(Trace::Genre::Image);
  t.x1 = x, t.y1 = y, t.x2 = largeur, t.y2 = hauteur;
  t.image = image;
  t.texte = nom;
  Envoie(t);
}

void Surface::Cls() {
  Efface();
  if (temoin) {
    temoin->PageCommencee(*this);
    commencee_ = true;
  }
  CurrentX = 0;
  CurrentY = 0;
}

SurfaceEnregistreuse::SurfaceEnregistreuse() : mesureur_(1, 1, QImage::Format_RGB32) {
  // One dot a twip: 1440 dots an inch.
  const int parMetre = static_cast<int>(std::lround(1440 / 0.0254));
  mesureur_.setDotsPerMeterX(parMetre);
  mesureur_.setDotsPerMeterY(parMetre);
}

QSizeF SurfaceEnregistreuse::Mesure(const QString& texte, const Police& police) {
  return MesureSur(&mesureur_, texte, police);
}

EncreMesuree SurfaceEnregistreuse::Encre(const QString& texte, const Police& police) {
  return EncreSur(&mesureur_, texte, police);
}

std::vector<const Trace*> SurfaceEnregistreuse::Textes() const {
  std::vector<const Trace*> r;
  for (const Trace& t : traces)
    if (t.genre == Trace::Genre::Texte) r.push_back(&t);
  return r;
}

const Trace* SurfaceEnregistreuse::Texte(const QString& texte) const {
  for (const Trace& t : traces)
    if (t.genre == Trace::Genre::Texte && t.texte == texte) return &t;
  return nullptr;
}

void ReinitialisePolice(Surface& s, bool imprimee) {
  s.FontName = imprimee ? QStringLiteral("Arial") : QStringLiteral("MS Sans Serif");
  s.FontSize = 8;
  s.DrawStyle = TraitPlein;
  s.DrawWidth = 1;
  s.FillStyle = RemplissageTransparent;
  s.FontBold = false;
  s.FontItalic = false;
  s.FontStrikethru = false;
  s.FontTransparent = true;
  s.FontUnderline = false;
  s.Crenage = true;
}

}  // namespace plateforme
