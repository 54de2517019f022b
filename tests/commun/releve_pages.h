// Every page drawn while a RelevePages is alive, on any surface (the windows' picture boxes, the
// printer pages behind the print frame), with each text's ink measured with the font in use on
// that surface; and the faults of a page's texts: two texts whose inks overlap or touch, a label
// and the text after it on its line with less than a word space between them, a text that
// leaves the page or the box it was given, a rule or a box edge drawn across a text or touching
// its ink.
#pragma once

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <string>
#include <vector>

#include "plateforme/boite_image.h"
#include "plateforme/imprimantes.h"
#include "plateforme/surface.h"
#include "plateforme/twips.h"

struct PageRelevee {
  bool imprimee = false;
  QRectF cadre;  // what the surface shows or prints (null: no bound)
  double twipsParPixel = 1;  // a pixel of the device, the unit of the pens' widths
  std::vector<plateforme::Trace> traces;
};

class RelevePages : public plateforme::TemoinDessin {
 public:
  RelevePages() { plateforme::InstalleTemoinDessin(this); }
  ~RelevePages() override { plateforme::InstalleTemoinDessin(nullptr); }
  RelevePages(const RelevePages&) = delete;
  RelevePages& operator=(const RelevePages&) = delete;

  void PageCommencee(const plateforme::Surface& s) override {
    Ferme(s);
    ouvertes_[&s] = PageRelevee{s.EstImprimante(), s.Cadre(), TwipsParPixel(s), {}};
  }
  void Dessin(const plateforme::Surface& s, const plateforme::Trace& t) override {
    auto i = ouvertes_.find(&s);
    if (i == ouvertes_.end()) i = ouvertes_.emplace(&s, PageRelevee{s.EstImprimante(), {}, 1, {}}).first;
    // The picture box may be sized after it was cleared; the printer's frame after the job began.
    i->second.cadre = s.Cadre();
    i->second.twipsParPixel = TwipsParPixel(s);
    plateforme::Trace copie = t;
    copie.image = QImage();  // the pictures are not looked at
    i->second.traces.push_back(std::move(copie));
  }
  void SurfaceFinie(const plateforme::Surface& s) override { Ferme(s); }

  // The pages finished so far (a page ends when its surface is cleared again or destroyed), and
  // those still on their surfaces; the list is emptied.
  std::vector<PageRelevee> Prend() {
    for (auto& [s, page] : ouvertes_)
      if (!page.traces.empty()) finies_.push_back(page);
    ouvertes_.clear();
    std::vector<PageRelevee> r;
    r.swap(finies_);
    return r;
  }

 private:
  // Design twips a pixel of the surface's device, the unit of the pens' widths: 15 on screen;
  // on paper a dot of the printers the tests print on (600 an inch) at the frame's scale; one
  // dot a twip on the recording surface.
  static double TwipsParPixel(const plateforme::Surface& s) {
    if (dynamic_cast<const plateforme::BoiteImage*>(&s)) return plateforme::TwipsParPixel;
    if (const auto* p = dynamic_cast<const plateforme::SurfaceImprimante*>(&s))
      return 1440.0 / 600 / (p->Echelle() > 0 ? p->Echelle() : 1);
    return 1;
  }
  void Ferme(const plateforme::Surface& s) {
    const auto i = ouvertes_.find(&s);
    if (i == ouvertes_.end()) return;
    if (!i->second.traces.empty()) finies_.push_back(std::move(i->second));
    ouvertes_.erase(i);
  }
  std::map<const plateforme::Surface*, PageRelevee> ouvertes_;
  std::vector<PageRelevee> finies_;
};

namespace releve {

// What the pages mean to overlap is not counted: a leader of dots under the texts whose opaque
// cells hide it, a text drawn again over itself, the two primes of a mark of seconds of arc, a
// rule under an opaque text drawn after it (the plotting sheet's labels over its grid).

// Below this, in twips, two boxes only touch (a 20th of a point).
inline constexpr double Jeu = 1;

// The white a text keeps around its ink from a rule's stroke, and on paper from another text;
// less is a touch. The ink is measured by the glyphs' boxes, which take in the anti-aliased edge
// of each glyph, a pixel of the screen (15 twips) at most: a third of a pixel between such a box
// and the stroke leaves no white pixel between them.
inline constexpr double Degagement = 5;

inline bool Croisent(const QRectF& a, const QRectF& b) {
  return std::min(a.right(), b.right()) - std::max(a.left(), b.left()) > Jeu &&
         std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) > Jeu;
}
inline bool Contient(const QRectF& dehors, const QRectF& dedans) {
  return dedans.left() >= dehors.left() - Jeu && dedans.right() <= dehors.right() + Jeu &&
         dedans.top() >= dehors.top() - Jeu && dedans.bottom() <= dehors.bottom() + Jeu;
}

// The fractions of a pixel at which a window puts a page on the screen, in twips down. A picture
// box draws into a picture of its own, design twips / 15 from its corner, shown pixel for pixel
// wherever its window stands and whatever the screen's size: across, a page lies at its own x.
// Down, a document window draws its page at its own y (DecalagesDocument); a sheet window (a
// blank worksheet, an exercise) adds its scroll offset, a sum of the steps of its buttons and
// keys held to its lowest offset, every one a multiple of 5 twips (the line pitch 205 = 5 x 41;
// the tests of the sheet windows check them, MultipleDuDecalage): its page stands 0, 5 or 10
// twips below a whole pixel (DecalagesFeuille).
inline constexpr double DecalagesDocument[] = {0};
inline constexpr double DecalagesFeuille[] = {0, 5, 10};
// The twips of which every scroll offset of a sheet window is a multiple.
inline constexpr int MultipleDuDecalage = 5;

// The pixels a drawing call inks on screen within `zone` (pixels of the page), the page moved
// `decalage` twips down: drawn alone as the picture boxes draw it (96 pixels an inch, the same
// fractions of a pixel), each pixel it covers by a quarter at least. A box is its outline only.
inline std::vector<QPoint> PixelsDans(const plateforme::Trace& t, const QRect& zone,
                                      double twipsParPixel, double decalage) {
  using plateforme::Trace;
  QImage image(zone.size(), QImage::Format_ARGB32_Premultiplied);
  const int parMetre = static_cast<int>(std::lround(1440 / plateforme::TwipsParPixel / 0.0254));
  image.setDotsPerMeterX(parMetre);
  image.setDotsPerMeterY(parMetre);
  image.fill(Qt::transparent);
  Trace seul = t;
  seul.y1 += decalage;
  if (t.genre == Trace::Genre::Ligne || t.genre == Trace::Genre::Boite ||
      t.genre == Trace::Genre::BoitePleine)
    seul.y2 += decalage;
  seul.texteTransparent = true;
  seul.remplissage = plateforme::RemplissageTransparent;
  seul.couleur = plateforme::Noir;
  {
    QPainter peintre(&image);
    plateforme::DessineTrace(
        peintre, seul,
        plateforme::Conversion{double(-zone.left()), double(-zone.top()), 1 / twipsParPixel});
  }
  std::vector<QPoint> r;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) >= 64) r.emplace_back(x + zone.left(), y + zone.top());
  return r;
}

// The pixels around a text's ink (two more each way), the page moved `decalage` twips down: the
// raster engine moves a baseline to the nearest whole pixel, and a glyph's box may hold a row
// its glyph leaves blank, so the ink's pixels are only known once drawn.
inline QRect ZoneEncre(const plateforme::Trace& t, double twipsParPixel, double decalage) {
  const QRectF e = t.encre.translated(0, decalage);
  const int x0 = static_cast<int>(std::floor(e.left() / twipsParPixel)) - 2;
  const int y0 = static_cast<int>(std::floor(e.top() / twipsParPixel)) - 2;
  const int x1 = static_cast<int>(std::ceil(e.right() / twipsParPixel)) + 2;
  const int y1 = static_cast<int>(std::ceil(e.bottom() / twipsParPixel)) + 2;
  return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
}

// The pixels a text inks on screen, the page moved `decalage` twips down.
inline std::vector<QPoint> PixelsEncres(const plateforme::Trace& t, double twipsParPixel,
                                        double decalage = 0) {
  return PixelsDans(t, ZoneEncre(t, twipsParPixel, decalage), twipsParPixel, decalage);
}

// A pixel of `b` inked on a pixel of `a` or beside one, with no white pixel between (meeting at
// a corner only is not counted).
inline std::optional<QPoint> PixelContre(const std::vector<QPoint>& a,
                                         const std::vector<QPoint>& b) {
  const auto cle = [](const QPoint& p) { return std::pair(p.y(), p.x()); };
  std::vector<std::pair<int, int>> triee;
  for (const QPoint& p : a) triee.push_back(cle(p));
  std::sort(triee.begin(), triee.end());
  for (const QPoint& p : b)
    for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
      if (std::binary_search(triee.begin(), triee.end(), cle(p + d))) return p;
  return std::nullopt;
}
// Inked pixels of two texts on one pixel or side by side.
inline bool PixelsSeTouchent(const std::vector<QPoint>& a, const std::vector<QPoint>& b) {
  return PixelContre(a, b).has_value();
}

// Some glyph of `a`, grown by `marge`, over some glyph of `b`.
inline bool GlyphesSeCroisent(const plateforme::Trace& a, const plateforme::Trace& b,
                              double marge = 0) {
  return std::any_of(a.glyphes.begin(), a.glyphes.end(), [&](const QRectF& m) {
    const QRectF grandi = m.adjusted(-marge, -marge, marge, marge);
    return std::any_of(b.glyphes.begin(), b.glyphes.end(),
                       [&](const QRectF& n) { return Croisent(grandi, n); });
  });
}

// A label and the text after it on its line: the white across between their inks and the word
// space of the label's font, in twips.
struct Blanc {
  double blanc, espace;
};
// The text on the left ends with a sign that French typography follows with a word space (« : »,
// « ; », « ! », « ? »: a label, "Saturne :"), the other one follows it on its line (their inks
// share half the height of the shorter one at least, and the second starts past the first).
// With less white than that space they read as one word ("Saturne :Poissons"), though their inks
// keep a white pixel between them. The white is a sum of measured widths: short of the space by
// less than Jeu, it is the space.
inline std::optional<Blanc> BlancApresLibelle(const plateforme::Trace& a,
                                              const plateforme::Trace& b) {
  const plateforme::Trace& gauche = a.encre.left() <= b.encre.left() ? a : b;
  const plateforme::Trace& droite = &gauche == &a ? b : a;
  const QString& t = gauche.texte;
  qsizetype fin = t.size();
  while (fin > 0 && t[fin - 1].isSpace()) --fin;
  if (fin == 0 || !QStringLiteral(":;!?").contains(t[fin - 1])) return std::nullopt;
  const double commun = std::min(a.encre.bottom(), b.encre.bottom()) -
                        std::max(a.encre.top(), b.encre.top());
  if (commun < 0.5 * std::min(a.encre.height(), b.encre.height())) return std::nullopt;
  const double blanc = droite.encre.left() - gauche.encre.right();
  if (blanc < 0) return std::nullopt;
  return Blanc{blanc, gauche.espace};
}

// A leader: dots that run up to a text whose opaque cell hides the rest of them.
inline bool EstPointille(const QString& t) {
  return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c == u'.'; });
}

// The segment crosses the inside of the box (its edges excepted by Jeu).
inline bool Traverse(QLineF l, const QRectF& r0) {
  const QRectF r = r0.adjusted(Jeu, Jeu, -Jeu, -Jeu);
  if (r.width() <= 0 || r.height() <= 0) return false;
  // Liang-Barsky clipping.
  double t0 = 0, t1 = 1;
  const double dx = l.dx(), dy = l.dy();
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {l.x1() - r.left(), r.right() - l.x1(), l.y1() - r.top(),
                       r.bottom() - l.y1()};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
    } else {
      const double t = q[k] / p[k];
      if (p[k] < 0) t0 = std::max(t0, t);
      else t1 = std::min(t1, t);
    }
  }
  return t0 < t1;
}

inline QString Decrit(const plateforme::Trace& t) {
  return QStringLiteral("« %1 » (%2 %3, x %4 y %5, encre %6..%7 x %8..%9)")
      .arg(t.texte, t.police.nom)
      .arg(t.police.taille)
      .arg(t.x1, 0, 'f', 0)
      .arg(t.y1, 0, 'f', 0)
      .arg(t.encre.left(), 0, 'f', 0)
      .arg(t.encre.right(), 0, 'f', 0)
      .arg(t.encre.top(), 0, 'f', 0)
      .arg(t.encre.bottom(), 0, 'f', 0);
}

// The distance from a point to a segment.
inline double Distance(const QPointF& p, const QLineF& l) {
  const QPointF d = l.p2() - l.p1();
  const double n = QPointF::dotProduct(d, d);
  const double t = n > 0 ? std::clamp(QPointF::dotProduct(p - l.p1(), d) / n, 0.0, 1.0) : 0.0;
  const QPointF q = l.p1() + t * d - p;
  return std::sqrt(QPointF::dotProduct(q, q));
}

// A rule or a box edge, its stroke's half width in twips, and the call that drew it.
struct Trait {
  QLineF ligne;
  double demiLargeur = 0;
  const plateforme::Trace* trace = nullptr;
};

// The faults of the page's texts, one line each: a text over another ("sur"), or touching it
// ("touche": on screen no white pixel between, on paper less white than Degagement); a label
// and the text after it on its line less than a word space apart ("contre"); out of the
// page or of its box; a rule across a text ("trait ... sur"), or whose stroke comes nearer to its
// ink than Degagement, or on screen leaves no white pixel between them ("trait ... touche"). On
// screen the pixels are those of the page moved down by each of `decalages` (twips: where its
// window may put it); a fault seen only with the page moved says by how much.
inline std::vector<QString> Defauts(const PageRelevee& page,
                                    std::span<const double> decalagesEcran = DecalagesDocument) {
  using plateforme::Trace;
  std::vector<QString> r;
  const bool ecran = !page.imprimee && page.twipsParPixel == plateforme::TwipsParPixel;
  const std::vector<double> decalages =
      ecran ? std::vector<double>(decalagesEcran.begin(), decalagesEcran.end())
            : std::vector<double>{0};
  const auto ADecalage = [](double decalage) {
    return decalage == 0 ? QString()
                         : QStringLiteral(" (page %1 twips plus bas)").arg(decalage, 0, 'f', 0);
  };
  std::vector<const Trace*> textes;
  std::vector<Trait> traits;
  for (const Trace& t : page.traces) {
    const double demi = 0.5 * std::max(1, t.largeurTrait) * page.twipsParPixel;
    if (t.genre == Trace::Genre::Texte && !t.encre.isNull()) textes.push_back(&t);
    if (t.genre == Trace::Genre::Ligne && t.styleTrait != plateforme::TraitInvisible)
      traits.push_back({QLineF(t.x1, t.y1, t.x2, t.y2), demi, &t});
    if (t.genre == Trace::Genre::Boite && t.styleTrait != plateforme::TraitInvisible) {
      const QRectF b = t.Etendue();
      for (const QLineF& l : {QLineF(b.topLeft(), b.topRight()), QLineF(b.topRight(), b.bottomRight()),
                              QLineF(b.bottomRight(), b.bottomLeft()), QLineF(b.bottomLeft(), b.topLeft())})
        traits.push_back({l, demi, &t});
    }
  }
  // Drawn again only when a neighbour asks, once for each place of the page.
  std::vector<std::vector<std::optional<std::vector<QPoint>>>> pixels(
      textes.size(), std::vector<std::optional<std::vector<QPoint>>>(decalages.size()));
  const auto pixelsDe = [&](size_t k, size_t d) -> const std::vector<QPoint>& {
    if (!pixels[k][d]) pixels[k][d] = PixelsEncres(*textes[k], page.twipsParPixel, decalages[d]);
    return *pixels[k][d];
  };
  // Two screen pixels and the stroke's half width apart at least, a rule and a text keep a
  // white pixel between them at any fraction of a pixel.
  const double loin = 2 * plateforme::TwipsParPixel;
  for (size_t i = 0; i < textes.size(); ++i) {
    const Trace& a = *textes[i];
    if (!page.cadre.isNull() && !Contient(page.cadre, a.encre))
      r.push_back(QStringLiteral("hors de la page : ") + Decrit(a));
    if (!a.boite.isNull() && !Contient(a.boite, a.encre))
      r.push_back(QStringLiteral("hors de sa boîte : ") + Decrit(a));
    // The rules and boxes already drawn against the text's pixels, and those found at fault (a
    // box is near a text by two of its edges at times): each is looked at, and reported, once.
    std::vector<const Trace*> vus, fautifs;
    for (const Trait& trait : traits) {
      if (std::find(fautifs.begin(), fautifs.end(), trait.trace) != fautifs.end()) continue;
      // A rule drawn before an opaque text lies under its cell, hidden (the labels of the
      // plotting sheet are written over its grid).
      if (trait.trace < &a && !a.texteTransparent) continue;
      // Across a word's box is across the word, even between two of its letters; nearness is
      // measured to the glyphs' own ink.
      const bool sur = std::any_of(a.encres.begin(), a.encres.end(), [&](const QRectF& mot) {
        return Traverse(trait.ligne, mot);
      });
      const auto pres = [&](double marge) {
        return std::any_of(a.glyphes.begin(), a.glyphes.end(), [&](const QRectF& g) {
          return Traverse(trait.ligne, g.adjusted(-marge, -marge, marge, marge));
        });
      };
      // Traverse leaves the box's edges out by Jeu: given back so that the white is counted
      // from the ink to the edge of the stroke.
      const bool touche = sur || pres(trait.demiLargeur + Degagement + Jeu);
      // On screen, the pixels of the rule (of the whole box, drawn as the box draws it) against
      // those of the text, wherever the page stands; the rule named is the edge of the box
      // nearest to the pixel that touches.
      std::optional<double> sansBlanc;
      QLineF l = trait.ligne;
      if (!touche && ecran && pres(trait.demiLargeur + loin + Jeu) &&
          std::find(vus.begin(), vus.end(), trait.trace) == vus.end()) {
        vus.push_back(trait.trace);
        for (size_t d = 0; d < decalages.size() && !sansBlanc; ++d) {
          const QRect zone =
              ZoneEncre(a, page.twipsParPixel, decalages[d]).adjusted(-1, -1, 1, 1);
          const std::optional<QPoint> contre = PixelContre(
              pixelsDe(i, d), PixelsDans(*trait.trace, zone, page.twipsParPixel, decalages[d]));
          if (!contre) continue;
          sansBlanc = decalages[d];
          const QPointF p((contre->x() + 0.5) * page.twipsParPixel,
                          (contre->y() + 0.5) * page.twipsParPixel - decalages[d]);
          double proche = 1e300;
          for (const Trait& bord : traits)
            if (bord.trace == trait.trace && Distance(p, bord.ligne) < proche) {
              proche = Distance(p, bord.ligne);
              l = bord.ligne;
            }
        }
      }
      if (touche || sansBlanc) {
        // The white left to the rule named, to the twip.
        const auto presDe = [&](double marge) {
          return std::any_of(a.glyphes.begin(), a.glyphes.end(), [&](const QRectF& g) {
            return Traverse(l, g.adjusted(-marge, -marge, marge, marge));
          });
        };
        double blanc = 0;
        while (!sur && !presDe(trait.demiLargeur + blanc + Jeu) && blanc < loin) ++blanc;
        r.push_back(QStringLiteral("trait (%1, %2)-(%3, %4) %5 ")
                        .arg(l.x1(), 0, 'f', 0)
                        .arg(l.y1(), 0, 'f', 0)
                        .arg(l.x2(), 0, 'f', 0)
                        .arg(l.y2(), 0, 'f', 0)
                        .arg(sur ? QStringLiteral("sur")
                             : sansBlanc
                                 ? QStringLiteral("touche (blanc %1, aucun pixel blanc)").arg(blanc)
                                 : QStringLiteral("touche (blanc %1)").arg(blanc)) +
                    Decrit(a) + (sansBlanc ? ADecalage(*sansBlanc) : QString()));
        fautifs.push_back(trait.trace);
      }
    }
    if (EstPointille(a.texte)) continue;
    for (size_t j = i + 1; j < textes.size(); ++j) {
      const Trace& b = *textes[j];
      if (EstPointille(b.texte)) continue;
      // The same text drawn again where it stands (over its own opaque cell).
      if (a.texte == b.texte && a.x1 == b.x1 && a.y1 == b.y1) continue;
      // The mark of seconds of arc: two primes side by side, touching.
      if (a.texte == u"'" && b.texte == u"'" && a.y1 == b.y1) continue;
      if (const std::optional<Blanc> blanc = BlancApresLibelle(a, b);
          blanc && blanc->blanc + Jeu < blanc->espace) {
        r.push_back(Decrit(a) + QStringLiteral(" contre ") + Decrit(b) +
                    QStringLiteral(" (blanc %1, moins qu'une espace : %2)")
                        .arg(blanc->blanc, 0, 'f', 0)
                        .arg(blanc->espace, 0, 'f', 0));
        continue;
      }
      // Two screen pixels apart at least, the texts are neither over nor against each other.
      if (!Croisent(a.encre.adjusted(-loin, -loin, loin, loin), b.encre)) continue;
      // Glyph by glyph: the white inside a word's box (between a line's figures and the next
      // line's comma) is no overlap.
      const bool croisent = GlyphesSeCroisent(a, b);
      // A word written in pieces (a letter, then its index): the second starting where the
      // first one's cell ends, on its line, meets it as the letters of a word meet.
      const bool suite = a.police == b.police && a.y1 == b.y1 &&
                         (b.x1 >= a.x1 + a.x2 - Jeu || a.x1 >= b.x1 + b.x2 - Jeu);
      if (croisent) {
        r.push_back(Decrit(a) + QStringLiteral(" sur ") + Decrit(b));
        continue;
      }
      if (suite) continue;
      if (!ecran) {
        if (GlyphesSeCroisent(a, b, Degagement))
          r.push_back(Decrit(a) + QStringLiteral(" touche ") + Decrit(b));
        continue;
      }
      for (size_t d = 0; d < decalages.size(); ++d)
        if (PixelsSeTouchent(pixelsDe(i, d), pixelsDe(j, d))) {
          r.push_back(Decrit(a) + QStringLiteral(" touche ") + Decrit(b) + ADecalage(decalages[d]));
          break;
        }
    }
  }
  return r;
}

// What a window's picture box shows of a page it drew at one of its scroll offsets: the texts
// wholly inside the box (one cut by its edge is met whole on the page drawn from its top), with
// every rule and box.
inline PageRelevee PartieVisible(const PageRelevee& page) {
  PageRelevee r = page;
  r.traces.clear();
  for (const plateforme::Trace& t : page.traces)
    if (t.genre != plateforme::Trace::Genre::Texte || t.encre.isNull() || page.cadre.isNull() ||
        Contient(page.cadre, t.encre))
      r.traces.push_back(t);
  return r;
}

}  // namespace releve
