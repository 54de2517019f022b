// Reading back a page drawn on the recording surface or printed on the recording printer: the
// traces of one kind, the texts at a point, a box by its corners, and one page printed through
// the print frame on paper of a given size.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <memory>
#include <vector>

#include "commun/fenetres/dessin_page.h"
#include "commun/fenetres/impression.h"
#include "astronomie/definitions.h"
#include "plateforme/dialogues.h"
#include "plateforme/imprimantes.h"
#include "plateforme/surface.h"

namespace traces_page {

using plateforme::Trace;

inline std::vector<const Trace*> DeGenre(const std::vector<Trace>& traces, Trace::Genre genre) {
  std::vector<const Trace*> r;
  for (const Trace& t : traces)
    if (t.genre == genre) r.push_back(&t);
  return r;
}

// The texts drawn with their top-left corner at (x, y).
inline std::vector<QString> TextesA(const std::vector<Trace>& traces, double x, double y) {
  std::vector<QString> r;
  for (const Trace& t : traces)
    if (t.genre == Trace::Genre::Texte && t.x1 == x && t.y1 == y) r.push_back(t.texte);
  return r;
}

// The first text equal to `texte`, or nullptr.
inline const Trace* Texte(const std::vector<Trace>& traces, const QString& texte) {
  for (const Trace& t : traces)
    if (t.genre == Trace::Genre::Texte && t.texte == texte) return &t;
  return nullptr;
}

// The box (outline) with these corners, or nullptr.
inline const Trace* Boite(const std::vector<Trace>& traces, double x1, double y1, double x2,
                          double y2) {
  for (const Trace& t : traces)
    if (t.genre == Trace::Genre::Boite && t.x1 == x1 && t.y1 == y1 && t.x2 == x2 && t.y2 == y2)
      return &t;
  return nullptr;
}

// The lowest bottom edge of the boxes.
inline double BasDesBoites(const std::vector<Trace>& traces) {
  double bas = -1e300;
  for (const Trace* b : DeGenre(traces, Trace::Genre::Boite)) bas = std::max(bas, b->y2);
  return bas;
}

// The page drawn on the screen's recording surface, at the scroll offset `decalage`, the
// surface's drawing colour `couleur` as the window gives it.
inline plateforme::SurfaceEnregistreuse SurfaceSurEcran(const Définitions& d,
                                                       const PageDessin& page,
                                                       const GeometriePage& g, int membre,
                                                       double decalage, int32_t couleur,
                                                       int32_t fond) {
  plateforme::SurfaceEnregistreuse s;
  s.ForeColor = couleur;
  s.BackColor = fond;
  ArgumentsPage a;
  a.membre = membre;
  a.decalageY = decalage;
  DessinePage(s, d, page, g, a);
  return s;
}
inline std::vector<Trace> SurEcran(const Définitions& d, const PageDessin& page,
                                   const GeometriePage& g, int membre, double decalage = 0,
                                   int32_t couleur = plateforme::Noir) {
  return SurfaceSurEcran(d, page, g, membre, decalage, couleur,
                         plateforme::SurfaceEnregistreuse().BackColor)
      .traces;
}

// A printed page: the sheet's traces (in twips of the sheet, the recording printer having no
// unprintable edge), and what the frame left.
struct PageImprimeeEssai {
  std::vector<Trace> traces;
  size_t travaux = 0;
  std::vector<plateforme::Demande> demandes;  // the boxes and windows the print asked for
};

// Prints the page through the frame on paper of largeur x hauteur twips with four margins of
// `marge`, nothing answered to any box. The recording printer's sheet is A4 (9), or A3 (8) for
// a wider paper, so that a drawing larger than A4 stays on one sheet.
inline PageImprimeeEssai Imprime(Définitions& d, const PageImprimee& format, const PageDessin& page,
                                 const GeometriePage& g, int membre, float largeur, float hauteur,
                                 float marge) {
  auto imprimante = std::make_shared<plateforme::ImprimanteEnregistreuse>();
  plateforme::InstalleImprimantes({imprimante});
  d.ImprimanteConfiguree = VRAI;
  d.CodeFormatPapier = largeur > 11907 ? 8 : 9;
  d.CodeQualiteImpression = -4;
  d.LargeurPage = static_cast<int32_t>(largeur);
  d.HauteurPage = static_cast<int32_t>(hauteur);
  d.MargeGauche = d.MargeDroite = d.MargeEnTete = d.MargePiedDePage = marge;
  PageImprimeeEssai r;
  {
    plateforme::Scenario scenario;
    ArgumentsPage a;
    a.membre = membre;
    ImprimePage(d, nullptr, format, page, g, a);
    r.demandes = scenario.Demandes();
    EXPECT_EQ(scenario.Manque(), "");
  }
  plateforme::RetablitImprimantes();
  r.travaux = imprimante->travaux.size();
  if (!imprimante->travaux.empty() && !imprimante->travaux[0].feuilles.empty())
    r.traces = imprimante->travaux[0].feuilles[0];
  return r;
}

}  // namespace traces_page
