// What the worksheet windows (FormulaireCanevas) and the exercise windows (FormulaireExercice)
// share: a picture box of 11895 x 7915 twips holding a sheet taller than itself, a row of buttons
// under it, each known by its role, and the sheet's scroll. Page Up and Page Down scroll from
// whichever button has the focus, Escape and the close box are "&Retour". Each window is a row:
// its frame (caption, help context, size, place, border, colours) and its buttons' places.
#pragma once

#include <QPushButton>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "commun/fenetres/impression.h"
#include "commun/page.h"
#include "astronomie/definitions.h"
#include "plateforme/boite_image.h"
#include "plateforme/formulaire.h"

// What a button does; its caption follows from it ("&Imprimer", "Pg &Up", the view's, "&Solution",
// "Pg &Down", "&Retour").
enum class RoleBouton { Imprimer, PageHaut, Vue, Mode, PageBas, Retour };
// The mode button's captions: the mode it turns to.
inline constexpr const char* LegendeVersSolution = "&Solution";
inline constexpr const char* LegendeVersEnonce = "&Énoncé";

// A button of the row at y 7960, 255 twips high.
struct PlaceBouton {
  RoleBouton role;
  const char* nom;  // its numbered object name ("Command2")
  double x;
  double largeur = 1575;
};

struct CadreFenetreFeuille {
  const char* nom = "";      // object name of the window
  const char* legende = "";  // caption
  int contexteAide = 0;
  double largeur = 11910, hauteur = 8265;
  // A fixed place on the screen, twips from its left and top edges; below 0: centred on the owner.
  double x = -1, y = -1;
  bool redimensionnable = false;   // the sizable tool-window border (nothing moves when sized)
  bool couleursProgramme = true;   // the colour table's; false: the system's (plain buttons)
  std::vector<PlaceBouton> boutons;  // in tab order
  // The name of what "&Imprimer" prints, the exercise or sheet and its body ("Droite de hauteur
  // Lune"): every sheet of a print is one document of that name (one file on the PDF printer).
  const char* document = "";
};

// The picture box's size and place for the sheets.
inline constexpr double LargeurImageFeuille = 11895;
inline constexpr double HauteurImageFeuille = 7915;

// A sheet of the page engine as these windows show and print it: the page, its member, its
// geometry on screen and on paper, its printed page.
struct PageFeuille {
  const PageDessin* page = nullptr;
  int membre = 0;
  // The member printed, when it is not the one on screen (-1: the same): the blank star sheet
  // shows the worksheet cells and prints their star slots.
  int membrePapier = -1;
  std::function<GeometriePage(SupportPage)> geometrie;
  PageImprimee format;

  // A portrait page of `largeur` x `hauteur` design twips.
  static PageFeuille De(const PageDessin& page, int membre,
                        std::function<GeometriePage(SupportPage)> geometrie, float largeur,
                        float hauteur);

  // Draws it in the picture box, its top at y = `decalage`.
  void Affiche(const Définitions& d, plateforme::BoiteImage& image, int decalage) const;
  // Prints it as one job of the print frame, `fenetre` owning the frame's boxes and dialogs.
  void Imprime(Définitions& d, QWidget* fenetre) const;
};

// The window's load: "&Imprimer" enabled from ImprimanteConfiguree (read then only), the focus
// on it (on "Pg &Up" when it is disabled); "&Retour", Escape and the close box close the window.
class FenetreFeuille : public plateforme::Dialogue {
  Q_OBJECT

 public:
  // The button of a role; nullptr when the window has none.
  QPushButton* BoutonDe(RoleBouton role) const;
  // The scroll offset: 0 shows the top of the sheet, negative further down.
  int DecalagePage() const { return decalage_; }

  plateforme::BoiteImage* Picture1 = nullptr;
  // The buttons by their role (nullptr: none). The view button of a worksheet window turns its
  // page.
  QPushButton* Imprimer = nullptr;
  QPushButton* PageHaut = nullptr;
  QPushButton* BoutonVue = nullptr;
  QPushButton* BoutonMode = nullptr;
  QPushButton* PageBas = nullptr;
  QPushButton* Retour = nullptr;

 protected:
  // `legendeVue`: the first caption of the view (or page) button, if the row has one.
  FenetreFeuille(Définitions& d, QWidget* proprietaire, const CadreFenetreFeuille& cadre,
                 const char* legendeVue = "");

  // The offset moved by `pas` and held between the sheet's lowest offset and 0, then the sheet
  // drawn again (also when the bound kept the offset where it was).
  void Defile(int pas);
  virtual void Redessine() = 0;
  virtual void Imprime() = 0;
  // The lowest scroll offset of the sheet shown.
  virtual int DecalageMinimum() const = 0;
  // The scroll steps of "Pg &Up" and "Pg &Down", and of the Page Up and Page Down keys.
  virtual int PasBoutons() const = 0;
  virtual int PasTouches() const { return PasBoutons(); }
  // The print command: each sheet printed in turn (`imprime`, sheet 0 first, the window
  // repainted after each) as one document named after the window's row; a sheet abandoned
  // (cancelled at the overflow question, or a failure) ends the run and nothing of it is kept.
  // Then, when the run was abandoned and `fermeApresAbandon`, the window closes (not after a
  // failure whose cause is not the printer's: FermeApresAbandon).
  void ImprimeFeuilles(size_t nombre, const std::function<void(size_t feuille)>& imprime,
                       bool fermeApresAbandon);
  // Closes the window once the handler running has returned (from an activation, a print).
  void FermeDiffere();
  // The name of what the print command prints, in place of the row's.
  void NommeDocument(std::string nom) { document_ = std::move(nom); }

  bool eventFilter(QObject* objet, QEvent* evenement) override;

  Définitions& d_;
  int decalage_ = 0;

 private:
  std::vector<std::pair<RoleBouton, QPushButton*>> boutons_;
  std::string document_;
};
