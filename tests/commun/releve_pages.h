// Every page drawn while a RelevePages is alive, on any surface (the windows' picture boxes, the
// printer pages behind the print frame), with each text's ink measured with the font in use on
// that surface; and the faults of a page's texts: two texts whose ink boxes overlap, a text that
// leaves the page or the box it was given, a rule or a box edge drawn across a text.
#pragma once

#include <QLineF>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "plateforme/surface.h"

struct PageRelevee {
  bool imprimee = false;
  QRectF cadre;  // what the surface shows or prints (null: no bound)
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
    ouvertes_[&s] = PageRelevee{s.EstImprimante(), s.Cadre(), {}};
  }
  void Dessin(const plateforme::Surface& s, const plateforme::Trace& t) override {
    auto i = ouvertes_.find(&s);
    if (i == ouvertes_.end()) i = ouvertes_.emplace(&s, PageRelevee{s.EstImprimante(), {}, {}}).first;
    // The picture box may be sized after it was cleared; the printer's frame after the job began.
    i->second.cadre = s.Cadre();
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

inline bool Croisent(const QRectF& a, const QRectF& b) {
  return std::min(a.right(), b.right()) - std::max(a.left(), b.left()) > Jeu &&
         std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) > Jeu;
}
inline bool Contient(const QRectF& dehors, const QRectF& dedans) {
  return dedans.left() >= dehors.left() - Jeu && dedans.right() <= dehors.right() + Jeu &&
         dedans.top() >= dehors.top() - Jeu && dedans.bottom() <= dehors.bottom() + Jeu;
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

// The faults of the page's texts, one line each.
inline std::vector<QString> Defauts(const PageRelevee& page) {
  using plateforme::Trace;
  std::vector<QString> r;
  std::vector<const Trace*> textes;
  // The rules and box edges, each with the place in the drawing of the call that drew it.
  std::vector<std::pair<QLineF, const Trace*>> traits;
  for (const Trace& t : page.traces) {
    if (t.genre == Trace::Genre::Texte && !t.encre.isNull()) textes.push_back(&t);
    if (t.genre == Trace::Genre::Ligne && t.styleTrait != plateforme::TraitInvisible)
      traits.emplace_back(QLineF(t.x1, t.y1, t.x2, t.y2), &t);
    if (t.genre == Trace::Genre::Boite && t.styleTrait != plateforme::TraitInvisible) {
      const QRectF b = t.Etendue();
      traits.emplace_back(QLineF(b.topLeft(), b.topRight()), &t);
      traits.emplace_back(QLineF(b.topRight(), b.bottomRight()), &t);
      traits.emplace_back(QLineF(b.bottomRight(), b.bottomLeft()), &t);
      traits.emplace_back(QLineF(b.bottomLeft(), b.topLeft()), &t);
    }
  }
  for (size_t i = 0; i < textes.size(); ++i) {
    const Trace& a = *textes[i];
    if (!page.cadre.isNull() && !Contient(page.cadre, a.encre))
      r.push_back(QStringLiteral("hors de la page : ") + Decrit(a));
    if (!a.boite.isNull() && !Contient(a.boite, a.encre))
      r.push_back(QStringLiteral("hors de sa boîte : ") + Decrit(a));
    for (const auto& [l, trace] : traits)
      // A rule drawn before an opaque text lies under its cell, hidden (the labels of the
      // plotting sheet are written over its grid).
      if (!(trace < &a && !a.texteTransparent) &&
          std::any_of(a.encres.begin(), a.encres.end(),
                      [&](const QRectF& mot) { return Traverse(l, mot); })) {
        r.push_back(QStringLiteral("trait (%1, %2)-(%3, %4) sur ")
                        .arg(l.x1(), 0, 'f', 0)
                        .arg(l.y1(), 0, 'f', 0)
                        .arg(l.x2(), 0, 'f', 0)
                        .arg(l.y2(), 0, 'f', 0) +
                    Decrit(a));
        break;
      }
    if (EstPointille(a.texte)) continue;
    for (size_t j = i + 1; j < textes.size(); ++j) {
      const Trace& b = *textes[j];
      if (EstPointille(b.texte)) continue;
      // The same text drawn again where it stands (over its own opaque cell).
      if (a.texte == b.texte && a.x1 == b.x1 && a.y1 == b.y1) continue;
      // The mark of seconds of arc: two primes side by side, touching.
      if (a.texte == u"'" && b.texte == u"'" && a.y1 == b.y1) continue;
      if (!Croisent(a.encre, b.encre)) continue;
      const bool croisent = std::any_of(a.encres.begin(), a.encres.end(), [&](const QRectF& m) {
        return std::any_of(b.encres.begin(), b.encres.end(),
                           [&](const QRectF& n) { return Croisent(m, n); });
      });
      if (croisent) r.push_back(Decrit(a) + QStringLiteral(" sur ") + Decrit(b));
    }
  }
  return r;
}

}  // namespace releve
