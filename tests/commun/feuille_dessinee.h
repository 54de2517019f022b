// Reading a worksheet as it is drawn, the way a student reads the printed sheet: the texts at a
// column and a line of the sheet's grid, the angle or the number standing there, a row's texts
// left to right. The screen drawing (the recording surface) and the print (the recording printer
// through the frame, brought back by the frame's origin and scale) are read alike, in the design
// twips of the support's geometry, so one check serves both. Places are named as the page names
// them: a column of the geometry ("XV", "XRV"...), a line of its grid, and a shift across.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "astronomie/definitions.h"
#include "commun/page.h"
#include "droites/fenetres/fenetre_feuille.h"
#include "plateforme/surface.h"
#include "tests/commun/lecture_feuille.h"
#include "tests/commun/traces_page.h"

namespace feuille_dessinee {

using plateforme::Trace;

// A page as drawn on one support, in that support's design twips.
struct FeuilleDessinee {
  std::vector<Trace> traces;
  GeometriePage geometrie;
  // Design twips between a text's place and the place asked for: the print is brought back
  // from printer twips by the frame's scale, whose products are not always whole.
  double tolerance = 0.5;

  double X(const char* colonne, double decale = 0) const {
    return geometrie.Resout(Col(colonne, decale));
  }
  double Y(double ligne, double bas = 0) const { return geometrie.Resout(Ligne(ligne, bas)); }

  // The texts placed at (x, y), in the order of the drawing.
  std::vector<std::string> TextesEn(double x, double y) const {
    std::vector<std::string> r;
    for (const Trace& t : traces)
      if (t.genre == Trace::Genre::Texte && std::fabs(t.x1 - x) <= tolerance &&
          std::fabs(t.y1 - y) <= tolerance)
        r.push_back(t.texte.toStdString());
    return r;
  }
  std::vector<std::string> Textes(const char* colonne, double ligne, double decale = 0,
                                  double bas = 0) const {
    return TextesEn(X(colonne, decale), Y(ligne, bas));
  }

  // The one text that shows at a place (an empty cell drawn there shows nothing), "" when
  // none; two texts that show there are a fault of the drawing.
  std::string Texte(const char* colonne, double ligne, double decale = 0) const {
    std::vector<std::string> t;
    for (std::string& x : Textes(colonne, ligne, decale))
      if (x.find_first_not_of(' ') != std::string::npos) t.push_back(std::move(x));
    EXPECT_LE(t.size(), 1u) << "several texts at " << colonne << " line " << ligne;
    return t.empty() ? std::string() : t.front();
  }
  // Nothing shows there: no text, or only blanks.
  bool Vide(const char* colonne, double ligne, double decale = 0) const {
    for (const std::string& t : Textes(colonne, ligne, decale))
      if (t.find_first_not_of(' ') != std::string::npos) return false;
    return true;
  }
  // The box drawn round the value at a place (its outline holds the text's top-left corner).
  const Trace* BoiteDe(const char* colonne, double ligne, double decale = 0) const {
    const double x = X(colonne, decale), y = Y(ligne);
    for (const Trace& t : traces)
      if (t.genre == Trace::Genre::Boite && t.x1 <= x && x <= t.x2 && t.y1 <= y && y <= t.y2)
        return &t;
    return nullptr;
  }
  // The lines drawn inside a box (a cross in a check box is two).
  int TraitsDans(const Trace& boite) const {
    int n = 0;
    for (const Trace& t : traces)
      if (t.genre == Trace::Genre::Ligne && std::min(t.x1, t.x2) >= boite.x1 - tolerance &&
          std::max(t.x1, t.x2) <= boite.x2 + tolerance &&
          std::min(t.y1, t.y2) >= boite.y1 - tolerance && std::max(t.y1, t.y2) <= boite.y2 + tolerance)
        ++n;
    return n;
  }

  // The angle written at a place (lecture_feuille::LitAngle); a missing or unreadable angle
  // throws std::runtime_error naming the place.
  lecture_feuille::AngleLu Angle(const char* colonne, double ligne, double decale = 0) const {
    const std::string t = Texte(colonne, ligne, decale);
    if (t.empty())
      throw std::runtime_error("no angle at " + std::string(colonne) + " line " +
                               std::to_string(ligne));
    return lecture_feuille::LitAngle(t);
  }
  // Its tenths of a minute, signed by a leading "-" or the letter S or E.
  int64_t Dixiemes(const char* colonne, double ligne, double decale = 0) const {
    const std::string t = Texte(colonne, ligne, decale);
    if (t.empty())
      throw std::runtime_error("no angle at " + std::string(colonne) + " line " +
                               std::to_string(ligne));
    return lecture_feuille::Dixiemes(t);
  }

  // The texts of a line, left to right: (x, text).
  std::vector<std::pair<double, std::string>> Rangee(double ligne, double bas = 0) const {
    std::vector<std::pair<double, std::string>> r;
    const double y = Y(ligne, bas);
    for (const Trace& t : traces)
      if (t.genre == Trace::Genre::Texte && std::fabs(t.y1 - y) <= tolerance)
        r.emplace_back(t.x1, t.texte.toStdString());
    std::stable_sort(r.begin(), r.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return r;
  }
};

// A place of a worksheet's grid: a column and a line.
struct Place {
  const char* colonne;
  double ligne;
};

// What the blank form prints for the student to work from, that a statement of the same sheet
// does not print in the same place: each number standing in one of the blank form's boxes
// ("359° 60'", "89° 60'") and each sign ("+", "-", the underlined "+" read as ±), missing from
// the statement at its place, or there with its underline or its boldness changed (the blanks
// within a text aside: the filled star sheet closes up the blank's "359°     60'"). A place is
// its column of the worksheet grid (the nearest on its left) and its line, so that a blank form
// whose columns stand elsewhere on paper is read box for box. `libres`: the places where the
// statement writes otherwise by its own rule (a sign it gives). Each is named "[text] at x, y".
inline std::vector<std::string> FixesAbsentsDeLEnonce(const FeuilleDessinee& vierge,
                                                      const FeuilleDessinee& enonce,
                                                      const std::vector<Place>& libres = {}) {
  auto serre = [](const QString& t) {
    QString s = t;
    s.remove(QLatin1Char(' '));
    return s;
  };
  auto dansUneBoite = [&](const Trace& t) {
    return std::any_of(vierge.traces.begin(), vierge.traces.end(), [&](const Trace& b) {
      return b.genre == Trace::Genre::Boite && b.x1 <= t.x1 && t.x1 <= b.x2 && b.y1 <= t.y1 &&
             t.y1 <= b.y2;
    });
  };
  auto fixe = [&](const Trace& t) {
    const QString s = serre(t.texte);
    if (s == "+" || s == "-") return true;
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); }) && dansUneBoite(t);
  };
  auto libre = [&](const Trace& t) {
    return std::any_of(libres.begin(), libres.end(), [&](const Place& p) {
      return std::fabs(t.x1 - vierge.X(p.colonne)) <= vierge.tolerance &&
             std::fabs(t.y1 - vierge.Y(p.ligne)) <= vierge.tolerance;
    });
  };
  // The statement's x of a blank form's x: the same shift from the same column.
  auto x = [&](double xVierge) {
    static const char* const colonnes[] = {"XL", "XM", "XH", "XV", "XS", "XC", "XR", "XRV", "XRS"};
    const char* colonne = nullptr;
    double decale = 0;
    for (const char* c : colonnes) {
      const double dx = xVierge - vierge.X(c);
      if (dx > -vierge.tolerance && (colonne == nullptr || dx < decale)) {
        colonne = c;
        decale = dx;
      }
    }
    return colonne == nullptr ? xVierge : enonce.X(colonne) + decale;
  };
  auto y = [&](double yVierge) {
    const double zero = vierge.Y(0), pas = vierge.Y(1) - zero;
    return enonce.Y(0) + (yVierge - zero) / pas * (enonce.Y(1) - enonce.Y(0));
  };
  std::vector<std::string> absents;
  for (const Trace& v : vierge.traces) {
    if (v.genre != Trace::Genre::Texte || !fixe(v) || libre(v)) continue;
    const double ex = x(v.x1), ey = y(v.y1);
    const bool present = std::any_of(enonce.traces.begin(), enonce.traces.end(), [&](const Trace& e) {
      return e.genre == Trace::Genre::Texte && std::fabs(e.x1 - ex) <= enonce.tolerance &&
             std::fabs(e.y1 - ey) <= enonce.tolerance && serre(e.texte) == serre(v.texte) &&
             e.police.souligne == v.police.souligne && e.police.gras == v.police.gras;
    });
    if (!present)
      absents.push_back("[" + v.texte.toStdString() + "] at " + std::to_string(v.x1) + ", " +
                        std::to_string(v.y1));
  }
  return absents;
}

// The page drawn on the screen's recording surface, unscrolled: the screen's design twips.
inline FeuilleDessinee SurEcran(const Définitions& d, const PageDessin& page,
                                const GeometriePage& ecran, int membre) {
  return {traces_page::SurEcran(d, page, ecran, membre), ecran};
}

// A printed page brought back to design twips: each place less the frame's origin, over its
// scale (texts by their top-left corner, the rest by both ends).
inline std::vector<Trace> RameneAuDessin(std::vector<Trace> page, double x, double y,
                                         double echelle) {
  for (Trace& t : page) {
    t.x1 = (t.x1 - x) / echelle;
    t.y1 = (t.y1 - y) / echelle;
    if (t.genre != Trace::Genre::Texte) {
      t.x2 = (t.x2 - x) / echelle;
      t.y2 = (t.y2 - y) / echelle;
    }
  }
  return page;
}

// The page printed through the frame on the recording printer (traces_page::Imprime, on paper
// of largeur x hauteur twips with four margins of `marge`), brought back to the paper design.
// By default A4 (11906 x 16838 twips) with margins of 10 mm.
inline FeuilleDessinee Imprimee(Définitions& d, const PageImprimee& format, const PageDessin& page,
                                const GeometriePage& papier, int membre, float largeur = 11906,
                                float hauteur = 16838, float marge = 567) {
  const traces_page::PageImprimeeEssai p =
      traces_page::Imprime(d, format, page, papier, membre, largeur, hauteur, marge);
  EXPECT_EQ(p.travaux, 1u);
  return {RameneAuDessin(p.traces, d.OrigineDessinX, d.OrigineDessinY, d.EchelleImpression),
          papier};
}

// A sheet as its window shows it (on screen) or prints it (through the frame, on A4 with margins
// of 10 mm), by the window's own description of the page.
inline FeuilleDessinee Dessinee(Définitions& d, const PageFeuille& p, SupportPage support) {
  const GeometriePage g = p.geometrie(support);
  if (support == SupportPage::Ecran) return SurEcran(d, *p.page, g, p.membre);
  return Imprimee(d, p.format, *p.page, g, p.membrePapier >= 0 ? p.membrePapier : p.membre);
}

}  // namespace feuille_dessinee
