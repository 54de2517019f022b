// Every page drawn while a RelevePages is alive, on any surface (the windows' picture boxes, the
// printer pages behind the print frame), with each text's ink measured with the font in use on
// that surface; and the faults of a page's texts: two texts whose inks overlap or touch, a text
// that leaves the page or the box it was given, a rule or a box edge drawn across a text or
// touching its ink.
#pragma once

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPoint>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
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

// The pixels a text inks on screen, in the page's pixels: the text drawn alone as the picture
// boxes draw it (96 pixels an inch, the same fractions of a pixel), each pixel it covers by a
// quarter at least. The glyphs' boxes cannot say it: the raster engine moves a baseline to the
// nearest whole pixel, and a box may hold a row its glyph leaves blank.
inline std::vector<QPoint> PixelsEncres(const plateforme::Trace& t, double twipsParPixel) {
  const int x0 = static_cast<int>(std::floor(t.encre.left() / twipsParPixel)) - 2;
  const int y0 = static_cast<int>(std::floor(t.encre.top() / twipsParPixel)) - 2;
  const int x1 = static_cast<int>(std::ceil(t.encre.right() / twipsParPixel)) + 2;
  const int y1 = static_cast<int>(std::ceil(t.encre.bottom() / twipsParPixel)) + 2;
  QImage image(x1 - x0, y1 - y0, QImage::Format_ARGB32_Premultiplied);
  const int parMetre = static_cast<int>(std::lround(1440 / plateforme::TwipsParPixel / 0.0254));
  image.setDotsPerMeterX(parMetre);
  image.setDotsPerMeterY(parMetre);
  image.fill(Qt::transparent);
  plateforme::Trace seul = t;
  seul.texteTransparent = true;
  seul.couleur = plateforme::Noir;
  {
    QPainter peintre(&image);
    plateforme::DessineTrace(peintre, seul,
                             plateforme::Conversion{double(-x0), double(-y0), 1 / twipsParPixel});
  }
  std::vector<QPoint> r;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) >= 64) r.emplace_back(x + x0, y + y0);
  return r;
}

// Inked pixels of two texts on one pixel or side by side, with no white pixel between (meeting
// at a corner only is not counted).
inline bool PixelsSeTouchent(const std::vector<QPoint>& a, const std::vector<QPoint>& b) {
  const auto cle = [](const QPoint& p) { return std::pair(p.y(), p.x()); };
  std::vector<std::pair<int, int>> triee;
  for (const QPoint& p : a) triee.push_back(cle(p));
  std::sort(triee.begin(), triee.end());
  return std::any_of(b.begin(), b.end(), [&](const QPoint& p) {
    for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
      if (std::binary_search(triee.begin(), triee.end(), cle(p + d))) return true;
    return false;
  });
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

// A rule or a box edge, its stroke's half width in twips, and the call that drew it.
struct Trait {
  QLineF ligne;
  double demiLargeur = 0;
  const plateforme::Trace* trace = nullptr;
};

// The faults of the page's texts, one line each: a text over another ("sur"), or touching it
// ("touche": on screen no white pixel between, on paper less white than Degagement); out of the
// page or of its box; a rule across a text ("trait ... sur"), or whose stroke comes nearer to its
// ink than Degagement ("trait ... touche").
inline std::vector<QString> Defauts(const PageRelevee& page) {
  using plateforme::Trace;
  std::vector<QString> r;
  const bool ecran = !page.imprimee && page.twipsParPixel == plateforme::TwipsParPixel;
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
  // Drawn again only when a neighbour asks.
  std::vector<std::optional<std::vector<QPoint>>> pixels(textes.size());
  const auto pixelsDe = [&](size_t k) -> const std::vector<QPoint>& {
    if (!pixels[k]) pixels[k] = PixelsEncres(*textes[k], page.twipsParPixel);
    return *pixels[k];
  };
  for (size_t i = 0; i < textes.size(); ++i) {
    const Trace& a = *textes[i];
    if (!page.cadre.isNull() && !Contient(page.cadre, a.encre))
      r.push_back(QStringLiteral("hors de la page : ") + Decrit(a));
    if (!a.boite.isNull() && !Contient(a.boite, a.encre))
      r.push_back(QStringLiteral("hors de sa boîte : ") + Decrit(a));
    for (const Trait& trait : traits) {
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
      if (sur || pres(trait.demiLargeur + Degagement + Jeu)) {
        // The white left, to the twip.
        double blanc = 0;
        while (!sur && !pres(trait.demiLargeur + blanc + Jeu)) ++blanc;
        const QLineF& l = trait.ligne;
        r.push_back(QStringLiteral("trait (%1, %2)-(%3, %4) %5 ")
                        .arg(l.x1(), 0, 'f', 0)
                        .arg(l.y1(), 0, 'f', 0)
                        .arg(l.x2(), 0, 'f', 0)
                        .arg(l.y2(), 0, 'f', 0)
                        .arg(sur ? QStringLiteral("sur")
                                 : QStringLiteral("touche (blanc %1)").arg(blanc)) +
                    Decrit(a));
        break;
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
      // Two screen pixels apart at least, the texts are neither over nor against each other.
      const double loin = 2 * plateforme::TwipsParPixel;
      if (!Croisent(a.encre.adjusted(-loin, -loin, loin, loin), b.encre)) continue;
      // Glyph by glyph: the white inside a word's box (between a line's figures and the next
      // line's comma) is no overlap.
      const bool croisent = GlyphesSeCroisent(a, b);
      // A word written in pieces (a letter, then its index): the second starting where the
      // first one's cell ends, on its line, meets it as the letters of a word meet.
      const bool suite = a.police == b.police && a.y1 == b.y1 &&
                         (b.x1 >= a.x1 + a.x2 - Jeu || a.x1 >= b.x1 + b.x2 - Jeu);
      const bool touchent =
          !croisent && !suite &&
          (ecran ? PixelsSeTouchent(pixelsDe(i), pixelsDe(j))
                 : GlyphesSeCroisent(a, b, Degagement));
      if (croisent) r.push_back(Decrit(a) + QStringLiteral(" sur ") + Decrit(b));
      else if (touchent) r.push_back(Decrit(a) + QStringLiteral(" touche ") + Decrit(b));
    }
  }
  return r;
}

}  // namespace releve
