// The document window: a page box, a row of buttons along the foot, and the protocol that every
// table and almanac document follows. A document is a description (DescriptionDocument): its
// caption, size and help context, where its page box lies, its buttons, what Page Up and Page
// Down do, when it computes and when it reads ImprimanteConfiguree, its title-page lines, how its
// pages step, how a page is drawn and how the document prints.
//
// What every document window does the same way:
// - Escape on any button acts as "&Retour", and so does the close box: the window closes;
// - every activation sets the tooltips again (a tooltip may follow the button's caption);
//   activation is called explicitly after the first show and after each modal child returns
//   (plateforme::OuvreModal does both), never on an application switch; an activation that
//   happens while one is running (a wait window closing inside it) does nothing more;
// - "&Impression" runs ImprimeDocument with the document's row of TableOrdreImpression: the
//   title page, the pages single- or double-sided, the paper-turn message and the dot sheets; an
//   abandoned run closes the window.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "astronomie/definitions.h"
#include "commun/ordre_impression.h"
#include "plateforme/boite_image.h"
#include "plateforme/formulaire.h"

class QPushButton;
class FenetreDocument;

// When the window does a piece of its work.
enum class Moment {
  Jamais,
  Chargement,          // once, when the window loads
  PremiereActivation,  // once, at the first activation
  ChaqueActivation,    // at every activation (and at loading, for the print button)
};

// What a foot button does.
enum class ActionBouton {
  Retour,      // closes the window
  Impression,  // the print run
  Page,        // steps the page by `pas` (computing it when the description says) and draws it
  Bascule,     // shows the other half of the page (`moitie`) without computing
  Autre,       // the description's own handler (`clic`)
};

struct BoutonDocument {
  const char* nom = nullptr;      // object name ("Command1")
  const char* legende = nullptr;  // caption at load
  plateforme::RectT place{};      // twips
  const char* bulle = nullptr;    // tooltip
  ActionBouton action = ActionBouton::Autre;
  int pas = 0;                    // Page: the step (+1, -1, +3, -12, +10 ...)
  std::function<void(FenetreDocument&)> clic{};  // Autre
  // Tooltips that follow the caption: while the caption reads `first`, the tooltip is `second`;
  // with another caption it is `bulle`, or stays as it is when `bulle` is null.
  std::vector<std::pair<const char*, const char*>> bullesSelonLegende{};
};

// The page on show, kept in a variable of the shared block, and its stepping: the value runs
// from `premiere` over `nombre` values and wraps at both ends (page + pas modulo nombre). So
// months 1..12 by 1, courses 0..87 by 3 and 12 (nombre 90), minutes 0..59 by 1 and 10.
struct PagesDocument {
  std::function<int(const Définitions&)> lit{};
  std::function<void(Définitions&, int)> ecrit{};
  int premiere = 1;
  int nombre = 1;
  std::optional<int> auChargement{};  // the page set at loading
  std::optional<int> apresCalcul{};   // the page set after each computation
};

// A page variable of the shared block, for PagesDocument::lit and ecrit.
template <auto Membre>
PagesDocument VariablePage(int premiere, int nombre) {
  PagesDocument p;
  p.lit = [](const Définitions& d) { return static_cast<int>(d.*Membre); };
  p.ecrit = [](Définitions& d, int v) {
    d.*Membre = static_cast<std::remove_reference_t<decltype(d.*Membre)>>(v);
  };
  p.premiere = premiere;
  p.nombre = nombre;
  return p;
}

// The next value of a page: `page` stepped by `pas` within premiere .. premiere + nombre - 1,
// wrapping at both ends.
int PageVoisine(int page, int pas, int premiere, int nombre);

struct DescriptionDocument {
  const char* nom = nullptr;    // object name, and the window's row of TableOrdreImpression
  const char* titre = nullptr;  // caption
  double largeur = 11910, hauteur = 8265;  // twips
  int aide = 0;                 // help context
  plateforme::RectT image{0, 0, 12000, 7915};  // Picture1
  std::vector<BoutonDocument> boutons{};       // in tab order
  // Page Up and Page Down on any button act as a click on these buttons (nullptr: nothing).
  const char* pageHaut = nullptr;
  const char* pageBas = nullptr;

  // The computation, and whether it runs under the hourglass (a computation that shows a wait
  // window does so itself).
  Moment calcul = Moment::Jamais;
  std::function<void(FenetreDocument&)> calcule{};
  bool sablier = false;
  // "&Impression" (the button whose action is Impression) follows ImprimanteConfiguree at this
  // moment.
  Moment lectureImprimante = Moment::Chargement;

  // Title-page lines: TitreDocument is `titreDocument`, followed by the year when `avecAnnee`.
  const char* titreDocument = "";
  bool avecAnnee = false;
  const char* lignesGarde[3] = {"", "", ""};
  Moment momentLignes = Moment::Chargement;

  PagesDocument pages{};
  // Each page step computes the new page (documents that compute a page at a time).
  bool calculAChaquePage = false;
  // The half of the page on show (two values), toggled by the Bascule button.
  PagesDocument moitie{};
  // Draws the page on show in Picture1.
  std::function<void(FenetreDocument&)> dessine{};
  // More work at loading (shared variables the document sets), after the standard steps.
  std::function<void(FenetreDocument&)> chargement{};

  // Printing: the pages through the print frame, one job each (page numbers from 1), the
  // number of pages when the row leaves it to the window, and the end of the paper-turn
  // message when the window makes it.
  std::function<void(FenetreDocument&, int page)> imprimePage{};
  std::function<int(const Définitions&)> pagesImprimees{};
  std::function<std::string(const Définitions&)> finMessage{};
  // A print run of the document's own, in place of the standard one.
  std::function<void(FenetreDocument&)> imprime{};
};

class FenetreDocument : public plateforme::Dialogue {
  Q_OBJECT

 public:
  FenetreDocument(Définitions& d, DescriptionDocument description, QWidget* proprietaire);

  void Activation() override;

  // The standard print run: ImprimeDocument with the window's row.
  void Imprime();
  // Steps the page and draws it.
  void ChangePage(int pas);
  // Shows the other half of the page.
  void Bascule();
  // Draws the page on show.
  void Dessine();
  // Gives a button another caption; its tooltip follows.
  void FixeLegende(QPushButton* bouton, const QString& legende);
  // Closes the window ("&Retour").
  void Retour();

  Définitions& Bloc() { return d_; }
  const DescriptionDocument& Description() const { return description_; }
  // The button whose action is the print run (nullptr when the document has none).
  QPushButton* BoutonImpression() const { return impression_; }

  plateforme::BoiteImage* Picture1 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // The computation, then the drawing; `pageDuMoment`: a computation of the load or of an
  // activation, which sets the page the description gives.
  void Calcule(bool pageDuMoment);
  void LignesDeGarde();
  void LitImprimante();
  void BullesSelonLegendes();

  Définitions& d_;
  DescriptionDocument description_;
  QPushButton* impression_ = nullptr;
  bool enActivation_ = false;
  bool premiere_ = true;
};
