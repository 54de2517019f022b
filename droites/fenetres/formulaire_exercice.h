// The exercise window: a sight (or a route) entered in its entry window, solved, turned away when
// it cannot be worked, and shown as its statement and, on request, its solution, on one or more
// sheets (views) that scroll in the picture box; one command prints every sheet in turn. Every
// exercise window is a member of this one class, given as data (MembreExercice): its frame and
// buttons, its views (drawer, printer, scroll), its scroll steps, when it works (every activation
// or the first), its plausibility tests and their boxes, what it does after an abandoned print,
// and its hooks (TravailExercice): the solution in a mode, the statement, the checks before the
// statement, bound at load to the inputs the exercise keeps.
//
// Load: help context (and ContexteAideCourant), "&Imprimer" from ImprimanteConfiguree,
// MargeCarte 100 and EchelleLatitude 200, the exercise record read, HauteurInstrumentaleInitiale
// and DeltaT kept as the entry window left them, then the member's hooks bound (`prend`).
// Activation (every one, or the first only): HauteurInstrumentaleExercice restored, ModeSolution
// False, the plausibility flags reset (PointAberrant False, the others True), PageAffichee 1,
// CasParticulierDieumegard False, the scroll at the top, the captions and tooltips of view 1 in
// statement mode; the member's checks (a refusal: its box, then the window closes); the solution
// in statement mode (one that fails: its box, then the window closes) and the tests in their
// order (the first that fails: its box if any, then the window closes; nothing is written
// anywhere); the statement, and view 1 drawn.
// DeltaT is put back before every solution and statement: a printer test page printed from the
// panel that a failed print opens computes today's page in between.
#pragma once

#include <QPushButton>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "astronomie/definitions.h"
#include "droites/fenetres/fenetre_feuille.h"
#include "droites/messages_droite.h"

// One view of an exercise: a sheet drawn in the picture box and printed as one page.
struct VueExercice {
  // Draws the view in the picture box (put back to 11895 x 7915 twips at 0, 0 just before),
  // the top of the sheet at y = `decalage` (0, or the scroll offset), in the mode ModeSolution
  // holds; true when drawn. A drawer that cannot draw (the plot of a too large intercept) says
  // so in its own box, leaves the picture as it was and returns false: the view button then
  // passes over it to the view after it.
  std::function<bool(Définitions&, plateforme::BoiteImage&, int decalage)> affiche;
  // Prints the sheet as one job of the print frame, the window owning its boxes and dialogs;
  // ImpressionAbandonnee as the frame leaves it.
  std::function<void(Définitions&, QWidget* fenetre)> imprime;
  int decalageMinimum = -8200;  // the lowest scroll offset while the view is shown
  // The view button shows this view from the top of its sheet (otherwise at the offset it had:
  // the plot, which takes none).
  bool hautEnArrivant = true;
  // The view button's caption while this view is shown (it names the next view), and its tooltip
  // in statement and in solution mode.
  const char* legendeBouton = "";
  const char* bulleEnonce = "";
  const char* bulleSolution = "";
};

// A view of a sheet of the page engine.
VueExercice VuePage(PageFeuille feuille);
// The views that the Sun, the star, the planet and the Moon share: the intercept-and-azimuth
// worksheet (the member of feuille_intercept_azimut.h) and the plot of the line of position.
VueExercice VueInterceptAzimut(int membre);
VueExercice VueTraceDroite();
// The three views of an altitude sight: its preliminary worksheet (its lowest scroll offset
// `decalageMinimum`), the intercept-and-azimuth worksheet of member `membreIntercept`, and the
// plot.
std::vector<VueExercice> VuesVisee(PageFeuille preliminaires, int decalageMinimum,
                                   int membreIntercept);
// Their captions and tooltips, views 1 to 3 of the altitude sights. Each underlined letter is
// one no other button of these windows takes ("&Imprimer" has the I): Qt gives a letter that two
// buttons share to neither, it only moves the focus between them.
inline constexpr const char* LegendeVersInterceptAzimut = "Intercept et &azimut";
inline constexpr const char* LegendeVersTraceDroite = "&Tracé de la droite";
inline constexpr const char* LegendeVersCalculsPreliminaires = "&Calculs préliminaires";
inline constexpr const char* BulleVersInterceptAzimut =
    "Cliquez ici pour afficher le canevas pour les calculs de l'intercept et de l'azimut";
inline constexpr const char* BulleVersCalculsPreliminaires =
    "Cliquez ici pour afficher le canevas pour les calculs préliminaires";

// A plausibility test, made after the solution in statement mode: it fails when the flag is True
// (`echecSiVrai`) or False (otherwise). The box shown then, if any.
struct TestPlausibilite {
  Drapeau Définitions::*drapeau = nullptr;
  bool echecSiVrai = false;
  std::optional<MessageDroite> message;
};
// The altitude sights' four, in their order: PointAberrant (no box: the solution has shown the
// culmination), AstreAuDessusHorizon, HauteurSuffisante, PointVraisemblable (its second paragraph
// the member's).
std::vector<TestPlausibilite> TestsVisee(
    const std::string& deuxiemeParagraphePointInvraisemblable =
        DeuxiemeParagraphePointInvraisemblableSoleil);

// What a member does, bound at load to the inputs it keeps (the planet, the star and its date
// text...: what a printer test page would change in the block before the next solution).
struct TravailExercice {
  // The solution, in the mode ModeSolution holds (in statement mode, to be tested only). It shows
  // its boxes (culmination, the special case of the tables) through `affiche`.
  std::function<void(Définitions&, const AfficheMessageDroite& affiche)> resout;
  // The statement.
  std::function<void(Définitions&)> remplitEnonce;
  // Before the statement, at an activation: a refusal (its box shown, then the window closes).
  std::function<std::optional<MessageDroite>(Définitions&)> verifie;
  // At load: the exercise cannot be worked at all (its data cannot be read). The window is then
  // not to be shown (CreeFenetreExercice); shown all the same, its activation shows the box and
  // closes it, solving nothing.
  std::optional<MessageDroite> refus;
  // In place of `resout`, a solution that can fail (a search that finds nothing, a file gone):
  // it returns its refusal, written nothing; at the activation and at the switch to the
  // solution alike, its box is shown, nothing is drawn and the window closes.
  std::function<std::optional<MessageDroite>(Définitions&, const AfficheMessageDroite& affiche)>
      resoutOuRefuse;
  // The body observed, when the exercise is one of several bodies (a star, a planet): its name
  // follows the frame's in the name of the print ("Droite de hauteur Planète Vénus"), so that
  // the files of two sights tell which is which.
  std::string astre;
};

// The hooks of a member that keeps no input of its own (its statement formats the date again,
// and the shell keeps Delta T): its solution and its statement.
std::function<TravailExercice(Définitions&)> TravailSansDonnees(
    void (*resout)(Définitions&, const AfficheMessageDroite&), void (*remplitEnonce)(Définitions&));

// The buttons of the model ExoSoleil.
std::vector<PlaceBouton> BoutonsExercice();

// The frame of the altitude sights' windows, the model's: at 45, 285 twips on the screen, the
// system's colours, the buttons of BoutonsExercice; its print named `document`.
CadreFenetreFeuille CadreExerciceVisee(const char* nom, const char* legende, int contexteAide,
                                       const char* document);

struct MembreExercice {
  // Caption, help context, size, place on the screen or centred, border, colours, buttons
  // (BoutonsExercice; without a view button with one view).
  CadreFenetreFeuille fenetre;
  // The views in the order of the view button's cycle (1 -> 2 -> ... -> 1; a view that refuses
  // to be drawn is passed over); the print command prints them in that order.
  std::vector<VueExercice> vues;
  // The scroll steps of "Pg &Up" and "Pg &Down", and of the Page Up and Page Down keys.
  int pasBoutons = 20 * 205;
  int pasTouches = 20 * 205;
  // The activation's work at the first activation only; the later ones set the tooltips.
  bool premiereActivationSeulement = false;
  // The tests after the solution in statement mode, in their order; none: the activation does
  // not solve (the member's checks decide alone).
  std::vector<TestPlausibilite> tests;
  // The window closes after a print that was abandoned.
  bool fermeApresAbandon = false;
  // The switch to the solution reads the exercise record again, under the hourglass.
  bool relitEnregistrementAuBasculement = false;
  // At load, after the record is read and the inputs kept: the member's hooks.
  std::function<TravailExercice(Définitions&)> prend;
};

// A message of the sight computations in its box (the program's help file), shown by the
// exercise whose help context is `contexteExercice`: a box that names the exercise's help
// (ContexteAideExercice) opens that page, the others their own.
void MontreMessageDroite(const MessageDroite& m, int contexteExercice, QWidget* proprietaire);

class FormulaireExercice;

// An exercise window built (loaded) for the registry of windows: nullptr when its load refused
// the exercise, once the refusal's box has been shown over `proprietaire`; the window never
// shows, and nothing is written.
std::unique_ptr<QDialog> CreeFenetreExercice(std::unique_ptr<FormulaireExercice> fenetre,
                                             QWidget* proprietaire);

class FormulaireExercice : public FenetreFeuille {
  Q_OBJECT

 public:
  FormulaireExercice(Définitions& d, QWidget* proprietaire, MembreExercice membre);

  void Activation() override;

  const MembreExercice& Membre() const { return membre_; }
  // The view shown, PageAffichee (1 to the number of views).
  int Vue() const { return d_.PageAffichee; }
  // The load's refusal of the exercise, if any.
  const std::optional<MessageDroite>& Refus() const { return travail_.refus; }

 protected:
  void Redessine() override;
  void Imprime() override;
  int DecalageMinimum() const override;
  int PasBoutons() const override { return membre_.pasBoutons; }
  int PasTouches() const override { return membre_.pasTouches; }

 private:
  const VueExercice* VueAffichee() const;
  // The view PageAffichee names drawn at the scroll offset; false when it refused.
  bool DessineVue();
  void Bulles();
  void ActivationComplete();
  void VueSuivante();
  void BasculeMode();
  AfficheMessageDroite Affiche();
  // A box of this exercise, over the window.
  void Montre(const MessageDroite& m);
  // The member's solution, with the sight's Delta T; its refusal, if any.
  std::optional<MessageDroite> Resout();
  // A refusal's box, then the window closes.
  void Refuse(const MessageDroite& refus);

  MembreExercice membre_;
  TravailExercice travail_;
  double deltaT_ = 0;
  bool premiere_ = true;
};
