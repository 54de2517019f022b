// The form kit: a dialog built from rows, its places, colours, fonts, tooltips and keys.
#include <gtest/gtest.h>

#include <QTest>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include <optional>
#include <stdexcept>

#include "plateforme/boite_image.h"
#include "plateforme/formulaire.h"
#include "plateforme/surface.h"
#include "tests/commun/barre_essai.h"
#include "tests/commun/encre_texte.h"

using namespace plateforme;
using G = GenreControle;

namespace {

void DoubleClic(QWidget* w) {
  const QPointF p(3, 3);
  QMouseEvent clic(QEvent::MouseButtonDblClick, p, w->mapToGlobal(p), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &clic);
}

// Counts the clicks of a button.
struct Clics {
  explicit Clics(QPushButton* b) {
    QObject::connect(b, &QPushButton::clicked, [this] { ++n; });
  }
  int count() const { return n; }
  int n = 0;
};

// A colour table whose entry n is a distinct colour, and a tooltip flag the test turns.
struct Programme {
  bool bulles = true;
  Habillage habillage{[](int role) { return RGB(10 * role, 20, 30); }, [this] { return bulles; }};
};

Formulaire Exemple() {
  return {
      .nom = "Essai",
      .titre = " Essai de formulaire",
      .largeur = 4500,
      .hauteur = 3000,
      .controles =
          {
              {.genre = G::Cadre, .nom = "Frame1", .place = {30, 30, 4440, 1500}},
              {.genre = G::Etiquette,
               .nom = "Label1(0)",
               .place = {120, 120, 1500, 255},
               .texte = "Heures",
               .dans = "Frame1",
               .fond = RoleChamp,
               .police = {.gras = true},
               .bulle = "Sélectionnez ici l'heure ronde",
               .style = Bordure,
               .alignement = Alignement::Centre},
              {.genre = G::BarreH,
               .nom = "HScroll2",
               .place = {120, 480, 1500, 135},
               .dans = "Frame1",
               .entree = "Command1"},
              {.genre = G::BarreV, .nom = "VScroll1", .place = {1800, 120, 135, 300},
               .dans = "Frame1", .style = Inversee},
              {.genre = G::Texte,
               .nom = "Text1",
               .place = {2100, 120, 735, 285},
               .texte = "12,5",
               .dans = "Frame1",
               .style = SelectionAuFocus,
               .doubleClic = "Command1"},
              {.genre = G::Liste, .nom = "Combo1", .place = {2100, 480, 1575, 315}, .dans = "Frame1"},
              {.genre = G::BoiteListe, .nom = "List1", .place = {120, 800, 1500, 600},
               .dans = "Frame1", .doubleClic = "Command2"},
              {.genre = G::Option, .nom = "Option1", .place = {2100, 900, 1500, 255},
               .texte = "Bord &supérieur", .dans = "Frame1"},
              {.genre = G::Option, .nom = "Option2", .place = {2100, 1150, 1500, 255},
               .texte = "Bord &inférieur", .dans = "Frame1"},
              {.genre = G::Image, .nom = "Picture1", .place = {120, 1600, 1500, 750}},
              {.genre = G::Bouton,
               .nom = "Command1",
               .place = {480, 2400, 1575, 375},
               .texte = "&Valider",
               .bulle = "Valide l'heure sélectionnée",
               .aide = 3001},
              {.genre = G::Bouton,
               .nom = "Command2",
               .place = {2520, 2400, 1575, 375},
               .texte = "&Annuler",
               .bulle = "Annule la sélection",
               .role = Role::Annulation},
          },
      .aide = 3000,
  };
}

}  // namespace

TEST(Formulaire, ConstruitChaqueLigneASaPlaceAvecSesCouleursEtSaPolice) {
  Programme programme;
  Dialogue f(Exemple(), programme.habillage);
  EXPECT_EQ(f.objectName(), QStringLiteral("Essai"));
  EXPECT_EQ(f.windowTitle(), QStringLiteral(" Essai de formulaire"));
  EXPECT_EQ(f.size(), QSize(300, 200));  // the client area, 15 twips a pixel
  EXPECT_EQ(ContexteAideDe(&f), 3000);
  EXPECT_EQ(ContexteAideDe(f.Bouton("Command1")), 3001);
  EXPECT_EQ(ContexteAideDe(f.Bouton("Command2")), std::nullopt);

  // Places in pixels, in the parent that the row names.
  QLabel* heures = f.Etiquette("Label1(0)");
  EXPECT_EQ(heures->parentWidget(), f.Cadre("Frame1"));
  EXPECT_EQ(heures->geometry(), QRect(8, 8, 100, 17));
  EXPECT_EQ(f.Bouton("Command2")->geometry(), QRect(168, 160, 105, 25));
  EXPECT_EQ(f.Bouton("Command2")->parentWidget(), &f);
  EXPECT_EQ(f.Image("Picture1")->geometry(), QRect(8, 107, 100, 50));
  // 135 twips round to 9 pixels (the one twips rule).
  EXPECT_EQ(f.Barre("HScroll2")->height(), 9);
  EXPECT_EQ(f.Barre("HScroll2")->orientation(), Qt::Horizontal);
  EXPECT_EQ(f.Barre("VScroll1")->orientation(), Qt::Vertical);
  EXPECT_TRUE(f.Barre("VScroll1")->invertedAppearance());
  // Bars are stops of the tab order.
  EXPECT_EQ(f.Barre("VScroll1")->focusPolicy(), Qt::StrongFocus);

  // Colours by role: the label's row gives the field colour, the kinds their own.
  EXPECT_EQ(heures->palette().color(QPalette::Window), CouleurQt(RGB(50, 20, 30)));
  EXPECT_EQ(heures->palette().color(QPalette::WindowText), CouleurQt(RGB(20, 20, 30)));
  EXPECT_EQ(f.palette().color(QPalette::Window), CouleurQt(RGB(10, 20, 30)));
  EXPECT_EQ(f.Texte("Text1")->palette().color(QPalette::Base), CouleurQt(RGB(50, 20, 30)));
  EXPECT_EQ(f.Cadre("Frame1")->palette().color(QPalette::WindowText), CouleurQt(RGB(30, 20, 30)));
  EXPECT_EQ(f.Image("Picture1")->BackColor, RGB(60, 20, 30));
  EXPECT_FALSE(f.Image("Picture1")->isEnabled());

  // Fonts sized for the design screen: 8.25 points are 11 pixels.
  EXPECT_EQ(f.font().pixelSize(), 11);
  EXPECT_EQ(f.font().family(), QStringLiteral("MS Sans Serif"));
  EXPECT_TRUE(heures->font().bold());
  EXPECT_EQ(heures->font().pixelSize(), 11);
  EXPECT_EQ(heures->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(heures->frameShape(), QFrame::Box);
  EXPECT_EQ(f.Texte("Text1")->text(), QStringLiteral("12,5"));

  // A name the form lacks, or of another kind, is a programming error.
  EXPECT_THROW(f.Bouton("Command9"), std::logic_error);
  EXPECT_THROW(f.Bouton("Label1(0)"), std::logic_error);
  Formulaire double_ = Exemple();
  double_.controles.push_back(double_.controles.back());
  EXPECT_THROW(Dialogue(double_, programme.habillage), std::logic_error);
}

TEST(Formulaire, FormeRectangleQuiLaisseCliquerCeQuIlEntoure) {
  // A shape drawn over a button (created after it, so above it): the outline in the border
  // colour, nothing filled, and the click goes through to the button.
  Programme programme;
  Formulaire modele{.nom = "Formes", .largeur = 3000, .hauteur = 1500};
  modele.controles = {
      {.genre = G::Bouton, .nom = "Command1", .place = {240, 240, 1500, 375}, .texte = "&Date"},
      {.genre = G::Forme, .nom = "Shape1", .place = {120, 120, 2400, 855}},
  };
  Dialogue f(modele, programme.habillage);
  QFrame* forme = f.Forme("Shape1");
  EXPECT_EQ(forme->geometry(), QRect(8, 8, 160, 57));
  EXPECT_EQ(forme->frameStyle(), QFrame::Box | QFrame::Plain);
  EXPECT_EQ(forme->lineWidth(), 1);
  EXPECT_EQ(forme->palette().color(QPalette::WindowText), CouleurQt(RGB(30, 20, 30)));
  EXPECT_FALSE(forme->autoFillBackground());
  EXPECT_EQ(forme->focusPolicy(), Qt::NoFocus);
  EXPECT_THROW(f.Forme("Command1"), std::logic_error);
  f.show();
  // The mouse finds the button through the shape.
  EXPECT_EQ(f.childAt(f.Bouton("Command1")->geometry().center()), f.Bouton("Command1"));
  EXPECT_EQ(f.childAt(QPoint(10, 50)), nullptr);
  // Drawn: the border pixels in the border colour, the inside the window's.
  const QImage image = f.grab().toImage();
  EXPECT_EQ(image.pixelColor(8, 30), CouleurQt(RGB(30, 20, 30)));
  EXPECT_EQ(image.pixelColor(167, 40), CouleurQt(RGB(30, 20, 30)));
  EXPECT_EQ(image.pixelColor(12, 60), CouleurQt(RGB(10, 20, 30)));
}

TEST(Formulaire, BullesSuiventLeDrapeauAChaqueActivation) {
  Programme programme;
  Dialogue f(Exemple(), programme.habillage);
  // Set from the start.
  EXPECT_EQ(f.Bouton("Command1")->toolTip(), QStringLiteral("Valide l'heure sélectionnée"));
  programme.bulles = false;
  f.Activation();
  for (auto* w : f.findChildren<QWidget*>()) EXPECT_TRUE(w->toolTip().isEmpty());
  // A tooltip changed while they are off shows at the next activation.
  f.FixeBulle(f.Bouton("Command2"), QStringLiteral("Retour à l'écran principal"));
  EXPECT_TRUE(f.Bouton("Command2")->toolTip().isEmpty());
  programme.bulles = true;
  f.Activation();
  EXPECT_EQ(f.Bouton("Command2")->toolTip(), QStringLiteral("Retour à l'écran principal"));
  EXPECT_EQ(f.Etiquette("Label1(0)")->toolTip(), QStringLiteral("Sélectionnez ici l'heure ronde"));
}

TEST(Formulaire, EchapEntreeEtDoubleClic) {
  Programme programme;
  Dialogue f(Exemple(), programme.habillage);
  Clics valider(f.Bouton("Command1"));
  Clics annuler(f.Bouton("Command2"));
  f.show();

  // Enter on a control presses the button its row names, on a button that button; elsewhere
  // nothing (the form has no default button).
  QTest::keyClick(f.Barre("HScroll2"), Qt::Key_Return);
  EXPECT_EQ(valider.count(), 1);
  QTest::keyClick(f.Bouton("Command2"), Qt::Key_Enter);
  EXPECT_EQ(annuler.count(), 1);
  QTest::keyClick(f.Barre("VScroll1"), Qt::Key_Return);
  EXPECT_EQ(valider.count(), 1);
  EXPECT_EQ(annuler.count(), 1);

  // A double click on the box or in the list.
  DoubleClic(f.Texte("Text1"));
  EXPECT_EQ(valider.count(), 2);
  DoubleClic(f.BoiteListe("List1")->viewport());
  EXPECT_EQ(annuler.count(), 2);

  // Escape on any control presses the cancel button; a disabled one does nothing, and the
  // window stays open either way (the button's own handler decides).
  QTest::keyClick(f.Bouton("Command1"), Qt::Key_Escape);
  EXPECT_EQ(annuler.count(), 3);
  f.Bouton("Command2")->setEnabled(false);
  QTest::keyClick(f.Liste("Combo1"), Qt::Key_Escape);
  EXPECT_EQ(annuler.count(), 3);
  EXPECT_TRUE(f.isVisible());
  // The close box too.
  f.Bouton("Command2")->setEnabled(true);
  f.close();
  EXPECT_EQ(annuler.count(), 4);
}

TEST(Formulaire, SansBoutonDAnnulationEchapFermeEtLeBoutonParDefautPrendEntree) {
  Programme programme;
  Formulaire modele = Exemple();
  modele.controles.back().role = Role::Aucun;
  modele.controles[modele.controles.size() - 2].role = Role::Defaut;
  Dialogue f(modele, programme.habillage);
  Clics valider(f.Bouton("Command1"));
  f.show();
  QTest::keyClick(f.Barre("VScroll1"), Qt::Key_Return);
  EXPECT_EQ(valider.count(), 1);
  QTest::keyClick(f.Bouton("Command2"), Qt::Key_Escape);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.result(), QDialog::Rejected);
}

TEST(Formulaire, TexteSelectionneAuFocusEtOptionsExclusives) {
  Programme programme;
  Dialogue f(Exemple(), programme.habillage);
  f.show();
  QLineEdit* t = f.Texte("Text1");
  t->deselect();
  QFocusEvent entree(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(t, &entree);
  EXPECT_EQ(t->selectedText(), QStringLiteral("12,5"));
  f.Option("Option1")->setChecked(true);
  f.Option("Option2")->setChecked(true);
  EXPECT_FALSE(f.Option("Option1")->isChecked());
}

TEST(Formulaire, BarreValeurLaPlusGrandeValeurEnHaut) {
  Programme programme;
  Dialogue f(Exemple(), programme.habillage);
  QScrollBar* b = f.Barre("VScroll1");
  ASSERT_NE(qobject_cast<BarreValeur*>(b), nullptr);
  b->setGeometry(0, 0, 17, 200);
  b->setRange(0, 41);
  b->setValue(20);
  f.show();
  QLabel* l = f.Etiquette("Label1(0)");
  AfficheValeur(b, l, [](int v) { return QStringLiteral("%1 m").arg(v); });
  EXPECT_EQ(l->text(), QStringLiteral("20 m"));

  // The thumb stands higher for a larger value.
  const int y20 = PartieBarre(b, QStyle::SC_ScrollBarSlider).center().y();
  b->setValue(30);
  EXPECT_LT(PartieBarre(b, QStyle::SC_ScrollBarSlider).center().y(), y20);
  EXPECT_EQ(l->text(), QStringLiteral("30 m"));

  // Each way of moving it, one step at a time.
  const QRect haut = PartieBarre(b, QStyle::SC_ScrollBarSubLine);
  const QRect bas = PartieBarre(b, QStyle::SC_ScrollBarAddLine);
  ASSERT_LT(haut.center().y(), bas.center().y());
  ClicBarre(b, haut.center());
  EXPECT_EQ(b->value(), 31);
  ClicBarre(b, bas.center());
  ClicBarre(b, bas.center());
  EXPECT_EQ(b->value(), 29);
  const QRect pouce = PartieBarre(b, QStyle::SC_ScrollBarSlider);
  ClicBarre(b, {pouce.center().x(), pouce.top() - 3});
  EXPECT_EQ(b->value(), 30);
  ClicBarre(b, {pouce.center().x(), PartieBarre(b, QStyle::SC_ScrollBarSlider).bottom() + 3});
  EXPECT_EQ(b->value(), 29);
  QTest::keyClick(b, Qt::Key_Up);
  EXPECT_EQ(b->value(), 30);
  QTest::keyClick(b, Qt::Key_Down);
  EXPECT_EQ(b->value(), 29);
  const QPointF milieu(8, 100);
  QWheelEvent molette(milieu, b->mapToGlobal(milieu), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(b, &molette);
  EXPECT_EQ(b->value(), 30);
  EXPECT_EQ(l->text(), QStringLiteral("30 m"));

  // The ends hold.
  b->setValue(41);
  ClicBarre(b, haut.center());
  EXPECT_EQ(b->value(), 41);
  b->setValue(0);
  ClicBarre(b, bas.center());
  EXPECT_EQ(b->value(), 0);
}

// The keys of the kit's bars. On a horizontal bar they go the way they point, as its arrows do:
// →, ↓ and Pg Suiv move the thumb to the right, ←, ↑ and Pg Préc to the left (Qt's QScrollBar
// turns ← and → round); on a value bar, largest at the left, that lowers the value. A vertical
// bar keeps Qt's keys, ← and → included. Fin and Début give the greatest and the least value.
TEST(Formulaire, TouchesDesBarresDansLeSensOuEllesMontrent) {
  Programme programme;
  const Formulaire modele{
      .nom = "Barres",
      .largeur = 3000,
      .hauteur = 3000,
      .controles = {
          {.genre = G::BarreH, .nom = "HScroll1", .place = {120, 120, 2700, 255}},
          {.genre = G::BarreH, .nom = "HScroll2", .place = {120, 480, 2700, 255},
           .style = Inversee},
          {.genre = G::BarreV, .nom = "VScroll1", .place = {120, 840, 255, 2000}},
          {.genre = G::BarreV, .nom = "VScroll2", .place = {480, 840, 255, 2000},
           .style = Inversee},
      }};
  Dialogue f(modele, programme.habillage);
  f.show();
  struct Touche {
    Qt::Key touche;
    const char* nom;
    int pouce;  // where it moves the thumb of a horizontal bar: +1 right, -1 left, 0 an end
  };
  const Touche touches[] = {
      {Qt::Key_Right, "→", +1},
      {Qt::Key_Left, "←", -1},
      {Qt::Key_Down, "↓", +1},
      {Qt::Key_Up, "↑", -1},
      {Qt::Key_PageDown, "Pg Suiv", +1},
      {Qt::Key_PageUp, "Pg Préc", -1},
      {Qt::Key_End, "Fin", 0},
      {Qt::Key_Home, "Début", 0},
  };
  struct Cas {
    const char* barre;
    int apres[8];  // the value after each key, from 20 on 0 to 41
  };
  const Cas cas[] = {
      {"HScroll1", {21, 19, 21, 19, 21, 19, 41, 0}},  // grows to the right
      {"HScroll2", {19, 21, 19, 21, 19, 21, 41, 0}},  // value bar: grows to the left
      {"VScroll1", {19, 21, 21, 19, 21, 19, 41, 0}},  // grows downward, Qt's keys
      {"VScroll2", {21, 19, 19, 21, 19, 21, 41, 0}},  // value bar: grows upward
  };
  for (const Cas& c : cas) {
    QScrollBar* b = f.Barre(QString::fromUtf8(c.barre));
    b->setRange(0, 41);
    for (int k = 0; k < 8; ++k) {
      const Touche& t = touches[k];
      SCOPED_TRACE(testing::Message() << c.barre << ", " << t.nom);
      b->setValue(20);
      const int avant = PartieBarre(b, QStyle::SC_ScrollBarSlider).center().x();
      QTest::keyClick(b, t.touche);
      EXPECT_EQ(b->value(), c.apres[k]);
      const int apres = PartieBarre(b, QStyle::SC_ScrollBarSlider).center().x();
      if (b->orientation() == Qt::Horizontal && t.pouce > 0) {
        EXPECT_GT(apres, avant);
      }
      if (b->orientation() == Qt::Horizontal && t.pouce < 0) {
        EXPECT_LT(apres, avant);
      }
    }
  }
}

// The three frames: the fixed dialog and tool window keep their size; the sizable tool window
// opens at its design size and can be made larger or smaller, its controls staying in place.
// A command button's caption keeps the room the style gives it inside the button, whatever the
// caption: one too long for its button in its font is drawn smaller, the button kept where and
// as large as its row says; one that fits is drawn as a plain button draws it.
TEST(Formulaire, LegendeDeBoutonDansSesMarges) {
  Programme programme;
  const PoliceT gras{.nom = "MS Sans Serif", .taille = 8.25, .gras = true};
  Formulaire f{.nom = "Boutons",
               .titre = "Boutons",
               .largeur = 6000,
               .hauteur = 1200,
               .controles = {
                   {.genre = G::Bouton, .nom = "Command1", .place = {100, 100, 1575, 255},
                    .texte = "&Calculs préliminaires"},
                   {.genre = G::Bouton, .nom = "Command2", .place = {1800, 100, 1575, 375},
                    .texte = "&Calculs préliminaires", .police = gras},
                   {.genre = G::Bouton, .nom = "Command3", .place = {2800, 100, 1575, 255},
                    .texte = "&Imprimer"},
               }};
  Dialogue w(f, programme.habillage);
  w.show();
  for (QPushButton* b : {w.Bouton("Command1"), w.Bouton("Command2"), w.Bouton("Command3")}) {
    SCOPED_TRACE(b->objectName().toStdString());
    const QRect encre = EncreDuTexteDessine(b, b->text());
    ASSERT_FALSE(encre.isNull());
    EXPECT_TRUE(PlaceDeLaLegende(b).contains(encre));
  }
  EXPECT_EQ(w.Bouton("Command2")->geometry(), RectTwips(1800, 100, 1575, 375));
  // A caption given later fits as well.
  QPushButton* c3 = w.Bouton("Command3");
  c3->setText(QStringLiteral("&Tracé de la droite (vue 3)"));
  EXPECT_TRUE(PlaceDeLaLegende(c3).contains(EncreDuTexteDessine(c3, c3->text())));
  // A caption that fits: the pixels of a plain button of the same font, place and colours.
  c3->setText(QStringLiteral("&Imprimer"));
  QPushButton simple(c3->text(), &w);
  simple.setGeometry(c3->geometry());
  simple.setFont(c3->font());
  simple.setPalette(c3->palette());
  simple.setAutoDefault(false);
  simple.setAutoFillBackground(c3->autoFillBackground());
  simple.show();
  EXPECT_EQ(c3->grab().toImage(), simple.grab().toImage());
}

TEST(Formulaire, CadresFixesEtRedimensionnable) {
  Programme p;
  for (const CadreFenetre cadre :
       {CadreFenetre::Dialogue, CadreFenetre::Outil, CadreFenetre::OutilRedimensionnable}) {
    Formulaire f = Exemple();
    f.cadre = cadre;
    Dialogue d(f, p.habillage);
    const bool redimensionnable = cadre == CadreFenetre::OutilRedimensionnable;
    EXPECT_EQ(d.size(), QSize(Pixels(4500), Pixels(3000)));
    EXPECT_EQ(d.minimumSize() != d.maximumSize(), redimensionnable) << static_cast<int>(cadre);
    EXPECT_EQ((d.windowFlags() & Qt::WindowType_Mask) == Qt::Tool,
              cadre != CadreFenetre::Dialogue);
    const QRect bouton = d.Bouton("Command1")->geometry();
    d.resize(Pixels(6000), Pixels(4000));
    EXPECT_EQ(d.size() != QSize(Pixels(4500), Pixels(3000)), redimensionnable);
    EXPECT_EQ(d.Bouton("Command1")->geometry(), bouton);
  }
}

// A disabled control is drawn as the platform draws one: its text in the platform's disabled
// text colour, on the background its row gives; the same control enabled keeps the colours of
// its row. Read on the pixels, kind by kind, with colours like the program's table (a light
// background, black text, a blue caption, light yellow fields).
TEST(Formulaire, ControleDesactiveGriseCommeLaPlateforme) {
  const QColor fond(236, 233, 216), noir(0, 0, 0), bleu(0, 0, 200), champ(255, 255, 200);
  const Habillage programme{[](int role) {
                              switch (role) {
                                case RoleFond: return RGB(236, 233, 216);
                                case RoleTexte: return RGB(0, 0, 0);
                                case RoleBordure: return RGB(50, 50, 50);
                                case RoleChamp: return RGB(255, 255, 200);
                                default: return RGB(0, 0, 200);
                              }
                            },
                            [] { return false; }};
  struct Cas {
    G genre;
    const char* actif;
    const char* inactif;
    int couleurTexte;            // 0: the kind's
    QColor texte;                // its text colour, enabled
    QPalette::ColorRole role;    // the palette role the style draws its text with
    std::optional<QColor> sous;  // the background beside its text, where it is plain
  };
  const Cas cas[] = {
      {G::Bouton, "Command1", "Command2", 0, noir, QPalette::ButtonText, std::nullopt},
      {G::Option, "Option1", "Option2", 0, noir, QPalette::WindowText, fond},
      {G::Case, "Check1", "Check2", 0, noir, QPalette::WindowText, fond},
      {G::Etiquette, "Label1", "Label2", 0, noir, QPalette::WindowText, fond},
      {G::Etiquette, "Label3", "Label4", 4, bleu, QPalette::WindowText, fond},
      {G::Texte, "Text1", "Text2", 0, noir, QPalette::Text, champ},
      {G::Cadre, "Frame1", "Frame2", 0, QColor(50, 50, 50), QPalette::WindowText, fond},
      {G::Liste, "Combo1", "Combo2", 0, noir, QPalette::ButtonText, std::nullopt},
  };
  Formulaire modele{.nom = "Etats", .largeur = 6000, .hauteur = 5000};
  double y = 60;
  for (const Cas& c : cas) {
    for (const char* nom : {c.actif, c.inactif})
      modele.controles.push_back({.genre = c.genre,
                                  .nom = nom,
                                  .place = {nom == c.actif ? 60.0 : 3060.0, y, 2400, 450},
                                  .texte = "Hauteur",
                                  .couleurTexte = c.couleurTexte,
                                  .style = nom == c.actif ? 0u : unsigned{Desactive}});
    y += 600;
  }
  Dialogue f(modele, programme);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.actif);
    QWidget* actif = f.Widget(QString::fromUtf8(c.actif));
    QWidget* inactif = f.Widget(QString::fromUtf8(c.inactif));
    ASSERT_FALSE(inactif->isEnabled());
    for (QWidget* w : {actif, inactif})
      if (auto* l = qobject_cast<QComboBox*>(w)) l->addItem(QStringLiteral("Hauteur"));
    const QColor grise = QApplication::palette(inactif).color(QPalette::Disabled, c.role);
    EXPECT_TRUE(EncreDe(EncreDuTexte(actif), c.texte, grise)) << "enabled";
    EXPECT_TRUE(EncreDe(EncreDuTexte(inactif), grise, c.texte)) << "disabled";
    // The background its row gives, in both states, away from the text and the indicators.
    const QImage imageActif = actif->grab().toImage(), imageInactif = inactif->grab().toImage();
    const QPoint cote(actif->width() * 3 / 4, actif->height() / 2);
    EXPECT_EQ(imageInactif.pixelColor(cote), imageActif.pixelColor(cote));
    if (c.sous) {
      EXPECT_EQ(imageActif.pixelColor(cote), *c.sous);
    }
  }
}

// What a number box holds, key after key: the texts Val reads whole as a number (the comma
// kept as it was typed before), the field's unit, and the steps on the way to them.
TEST(Formulaire, EtatDUnNombreTape) {
  const ChampNombre mm{.consigne = "Un nombre de 0 à 50 mm", .unite = "mm"};
  const ChampNombre signe{.consigne = "Une année", .negatif = true};
  using E = EtatNombre;
  struct Cas {
    const char* texte;
    E sansSigne;  // a field without minus sign and with the unit "mm"
    E avecSigne;  // a field with minus sign and no unit
    const char* quoi;
  };
  const Cas cas[] = {
      {"", E::Incomplet, E::Incomplet, "empty: a number is still to come"},
      {"  ", E::Incomplet, E::Incomplet, "blanks"},
      {"+", E::Incomplet, E::Incomplet, "a sign alone"},
      {"-", E::Refuse, E::Incomplet, "minus: only where the field takes it"},
      {"- 5", E::Refuse, E::Complet, "Val skips a blank after the sign"},
      {"12", E::Complet, E::Complet, "digits"},
      {"1 2", E::Complet, E::Complet, "Val skips blanks between digits"},
      {"12.5", E::Complet, E::Complet, "the point"},
      {"12,5", E::Complet, E::Complet, "the comma, as typed before"},
      {".5", E::Complet, E::Complet, "no digit before the point"},
      {",", E::Incomplet, E::Incomplet, "a decimal sign alone"},
      {"12.", E::Complet, E::Complet, "a point at the end"},
      {"1.2.3", E::Refuse, E::Refuse, "two decimal signs"},
      {"1.2,3", E::Refuse, E::Refuse, "a point and a comma"},
      {"+-5", E::Refuse, E::Refuse, "two signs"},
      {"5-", E::Refuse, E::Refuse, "a sign after the digits"},
      {"a", E::Refuse, E::Refuse, "a letter"},
      {"1a", E::Refuse, E::Refuse, "a letter after digits"},
      {"1e3", E::Refuse, E::Refuse, "an exponent, which Val reads: a letter to the user"},
      {"12 mm", E::Complet, E::Refuse, "the unit, where the field has one"},
      {"12mm ", E::Complet, E::Refuse, "the unit without blank, blanks after"},
      {"12 MM", E::Complet, E::Refuse, "the unit in capitals"},
      {"12 m", E::Incomplet, E::Refuse, "the unit half typed"},
      {" mm", E::Incomplet, E::Refuse, "the digits wiped out before the unit"},
      {"12 mmm", E::Refuse, E::Refuse, "more than the unit"},
      {"mm12", E::Refuse, E::Refuse, "the unit before the digits"},
      {"\u0663", E::Refuse, E::Refuse, "a digit of another script, which Val does not read"},
      {"12\u00A0mm", E::Refuse, E::Refuse, "a no-break space, which Val does not skip"},
  };
  for (const Cas& c : cas) {
    const QString texte = QString::fromUtf8(c.texte);
    EXPECT_EQ(LitEtatNombre(texte, mm), c.sansSigne) << c.quoi;
    EXPECT_EQ(LitEtatNombre(texte, signe), c.avecSigne) << c.quoi;
  }
}

// A field of whole numbers (a year) refuses a decimal sign as a field without minus sign refuses
// the minus: the comma and the point do not enter.
TEST(Formulaire, EtatDUnNombreEntier) {
  const ChampNombre annee{.consigne = "Une année de 1900 à 2100", .decimales = false};
  using E = EtatNombre;
  const struct {
    const char* texte;
    E etat;
  } cas[] = {
      {"2010", E::Complet}, {"+2 010", E::Complet}, {"", E::Incomplet},
      {"2010,", E::Refuse}, {"20,10", E::Refuse},   {"2010.5", E::Refuse},
      {",", E::Refuse},     {".5", E::Refuse},      {"-2010", E::Refuse},
  };
  for (const auto& c : cas)
    EXPECT_EQ(LitEtatNombre(QString::fromUtf8(c.texte), annee), c.etat) << c.texte;
}

namespace {

// Two number boxes, the second at the bottom edge; like the margins dialog, each is checked
// when it is left.
class DeuxNombres : public Dialogue {
 public:
  explicit DeuxNombres(const Habillage& h) : Dialogue(Modele(), h) {
    for (QLineEdit* t : {Texte("Text1"), Texte("Text2")}) t->installEventFilter(this);
  }
  static Formulaire Modele() {
    const ChampNombre degres{.consigne = "Un nombre de 0 à 90°"};
    return {.nom = "Nombres",
            .largeur = 4500,
            .hauteur = 1500,
            .controles = {
                {.genre = G::Texte, .nom = "Text1", .place = {3900, 120, 600, 285},
                 .nombre = degres},
                {.genre = G::Texte, .nom = "Text2", .place = {120, 1215, 600, 285},
                 .nombre = degres},
                {.genre = G::Texte, .nom = "Text3", .place = {120, 600, 600, 285}},
            }};
  }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override {
    if (e->type() == QEvent::FocusOut) AccepteNombre(static_cast<QLineEdit*>(objet));
    return Dialogue::eventFilter(objet, e);
  }
};

QLabel* Consigne(QWidget& w) { return w.findChild<QLabel*>(QStringLiteral("Consigne")); }

}  // namespace

// A letter is not taken and the word shows by the box, within the window; a key taken puts it
// away. A box left empty takes the focus back, also when the box it went to refuses too.
TEST(Formulaire, CaseDeNombreRefuseCeQuiNEnEstPasUn) {
  Programme programme;
  DeuxNombres f(programme.habillage);
  f.show();
  f.activateWindow();
  QApplication::processEvents();
  QLineEdit* haut = f.Texte("Text1");
  QLineEdit* bas = f.Texte("Text2");
  EXPECT_NE(haut->validator(), nullptr);
  EXPECT_EQ(f.Texte("Text3")->validator(), nullptr) << "a box without a number takes any text";
  EXPECT_THROW(f.NombreComplet(f.Texte("Text3")), std::logic_error);

  haut->setFocus();
  QTest::keyClicks(haut, "4x");
  EXPECT_EQ(haut->text(), QStringLiteral("4"));
  ASSERT_NE(Consigne(f), nullptr);
  EXPECT_TRUE(Consigne(f)->isVisible());
  EXPECT_EQ(Consigne(f)->text(), QStringLiteral("Un nombre de 0 à 90°"));
  // Under the box, pushed left to stay within the window (the box ends at its right edge).
  const QRect mot = Consigne(f)->geometry();
  EXPECT_EQ(mot.top(), haut->geometry().bottom() + 1);
  EXPECT_LE(mot.right(), f.width() - 1);
  EXPECT_LT(mot.left(), haut->x());
  QTest::keyClick(haut, '5');
  EXPECT_EQ(haut->text(), QStringLiteral("45"));
  EXPECT_FALSE(Consigne(f)->isVisible());
  EXPECT_TRUE(f.NombreComplet(haut));
  // A pasted text is refused whole, with the word.
  QApplication::clipboard()->setText(QStringLiteral("5 degrés"));
  haut->selectAll();
  haut->paste();
  EXPECT_EQ(haut->text(), QStringLiteral("45"));
  EXPECT_TRUE(Consigne(f)->isVisible());

  // The bottom box: the word over it, where the window has room.
  bas->setFocus();
  QTest::keyClick(bas, 'z');
  EXPECT_EQ(Consigne(f)->geometry().bottom(), bas->geometry().top() - 1);
  // Empty, then left for the top box, emptied too: the focus comes back, once (the top box,
  // left in turn as the focus comes back, does not take it again).
  haut->clear();
  QTest::keyClick(bas, Qt::Key_Tab, Qt::ShiftModifier);
  QApplication::processEvents();
  EXPECT_TRUE(bas->hasFocus());
  EXPECT_TRUE(Consigne(f)->isVisible());
  // Left for a box without a number, the same; a number lets it go, and the word goes.
  QTest::keyClick(bas, Qt::Key_Tab);
  EXPECT_TRUE(bas->hasFocus());
  QTest::keyClick(bas, '7');
  QTest::keyClick(bas, Qt::Key_Tab);
  EXPECT_TRUE(f.Texte("Text3")->hasFocus());
  EXPECT_FALSE(Consigne(f)->isVisible());
}
