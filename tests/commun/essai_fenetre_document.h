// The ground of the document-window tests: a fresh block with the program's colours, A4 paper
// with margins of 10 mm on a recording printer but no printer set up until a test says so,
// tooltips on, and the margins dialog and the printer test panel counted instead of opened; a
// page drawn apart on a picture box like the window's, to hold against what the window shows.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QRect>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "commun/fenetres/fenetre_document.h"
#include "commun/fenetres/impression.h"
#include "commun/fenetres/interface.h"
#include "plateforme/boite_image.h"
#include "plateforme/imprimantes.h"
#include "tests/commun/bloc.h"
#include "tests/commun/papier_a4.h"

class EssaiFenetreDocument : public BlocNeuf {
 protected:
  void SetUp() override {
    InitialiseCouleurs(d);
    plateforme::InstalleImprimantes({imprimante});
    PapierA4MargesDixMillimetres(d);
    d.OrientationPapier = 1;
    d.ImprimanteConfiguree = FAUX;  // until a test says otherwise
    d.BullesAideActives = VRAI;
    InstalleMiseEnPage([this](Définitions&, QWidget*) { ++miseEnPage; });
    InstalleTestImprimante([this](Définitions&, QWidget*) { ++testImprimante; });
  }
  void TearDown() override {
    InstalleMiseEnPage(nullptr);
    InstalleTestImprimante(nullptr);
    plateforme::RetablitImprimantes();
  }

  // What `dessin` draws (a function of a surface) on a box of the size and colours of `image`.
  template <typename Dessin>
  static QImage ImageDe(const plateforme::BoiteImage& image, Dessin dessin) {
    plateforme::BoiteImage boite;
    boite.resize(image.size());
    boite.BackColor = image.BackColor;
    boite.ForeColor = image.ForeColor;
    dessin(boite);
    return boite.Image();
  }
  template <typename Dessin>
  static QImage ImageAPart(const FenetreDocument& w, Dessin dessin) {
    return ImageDe(*w.Picture1, dessin);
  }

  // The jobs printed so far, each named by what `nomme` finds in it (the title page, a page by
  // its content, the dot sheet).
  using Travail = plateforme::ImprimanteEnregistreuse::Travail;
  std::vector<std::string> TravauxNommes(std::string (*nomme)(const Travail&)) const {
    std::vector<std::string> r;
    for (const Travail& t : imprimante->travaux) r.push_back(nomme(t));
    return r;
  }

  std::shared_ptr<plateforme::ImprimanteEnregistreuse> imprimante =
      std::make_shared<plateforme::ImprimanteEnregistreuse>();
  int miseEnPage = 0;
  int testImprimante = 0;
};

// A foot button as the window shows it.
struct BoutonAttendu {
  QPushButton* bouton;
  const char* legende;
  QRect place;
  const char* bulle;
};

// Each button with its caption, at its place.
inline void VerifieBoutons(std::span<const BoutonAttendu> boutons) {
  for (const BoutonAttendu& b : boutons) {
    EXPECT_EQ(b.bouton->text(), QString::fromUtf8(b.legende));
    EXPECT_EQ(b.bouton->geometry(), b.place) << b.legende;
  }
}

// Each button's tooltip, or none when the tooltips are off.
inline void VerifieBulles(std::span<const BoutonAttendu> boutons, bool actives) {
  for (const BoutonAttendu& b : boutons)
    EXPECT_EQ(b.bouton->toolTip(), actives ? QString::fromUtf8(b.bulle) : QString()) << b.legende;
}
