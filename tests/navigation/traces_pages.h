// What the tests of the navigation-table pages look for in a drawing on the recording surface:
// texts at their places in their fonts, boxes with their pens.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "plateforme/surface.h"

struct TexteAttendu {
  std::string texte;
  double x, y;
  bool gras = false;
  double taille = 8;
  const char* police = nullptr;  // nullptr: the support's font
};

struct Boite {
  double x1, y1, x2, y2;
  int largeur;
  bool operator==(const Boite&) const = default;
};

inline std::vector<const plateforme::Trace*> DeGenre(const plateforme::SurfaceEnregistreuse& s,
                                                     plateforme::Trace::Genre genre) {
  std::vector<const plateforme::Trace*> r;
  for (const plateforme::Trace& t : s.traces)
    if (t.genre == genre) r.push_back(&t);
  return r;
}

inline std::vector<Boite> Boites(const plateforme::SurfaceEnregistreuse& s) {
  std::vector<Boite> r;
  for (const plateforme::Trace* t : DeGenre(s, plateforme::Trace::Genre::Boite))
    r.push_back({t->x1, t->y1, t->x2, t->y2, t->largeurTrait});
  return r;
}

// Each text found at its place, in its font; `police` the support's.
inline void Verifie(const plateforme::SurfaceEnregistreuse& s,
                    const std::vector<TexteAttendu>& textes, const char* police,
                    const std::string& quoi) {
  // The last text drawn at each place.
  std::map<std::tuple<std::string, double, double>, const plateforme::Trace*> places;
  for (const plateforme::Trace* t : s.Textes()) places[{t->texte.toStdString(), t->x1, t->y1}] = t;
  for (const TexteAttendu& a : textes) {
    const auto i = places.find({a.texte, a.x, a.y});
    const plateforme::Trace* trouve = i == places.end() ? nullptr : i->second;
    ASSERT_NE(trouve, nullptr) << quoi << ": « " << a.texte << " » at " << a.x << ", " << a.y;
    EXPECT_EQ(trouve->police.nom, a.police ? a.police : police) << quoi << ": " << a.texte;
    EXPECT_EQ(trouve->police.taille, a.taille) << quoi << ": " << a.texte;
    EXPECT_EQ(trouve->police.gras, a.gras) << quoi << ": " << a.texte;
  }
}

// A recording surface that stands for a printer page.
inline plateforme::SurfaceEnregistreuse Papier() {
  plateforme::SurfaceEnregistreuse s;
  s.imprimante = true;
  return s;
}
