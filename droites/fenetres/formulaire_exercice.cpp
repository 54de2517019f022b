/*
 * Assembles the views, plausibility tests and frames that exercise members are made of, and runs
 * an exercise window. The constructor reads the exercise record into the shared Définitions, keeps
 * the initial altitude and Delta T, and binds the member's TravailExercice through `prend`. Each
 * full activation resets the flags, checks, solves in statement mode, runs the tests and draws
 * view 1; any refusal goes through Refuse, which shows its box and closes the window afterwards.
 * d_.PageAffichee, counted from 1, picks the view used by Redessine, DecalageMinimum and the
 * tooltips. VueSuivante cycles that number, and BasculeMode flips ModeSolution and redraws the
 * same view.
 */
#include "droites/fenetres/formulaire_exercice.h"

#include <utility>

#include "canevas/fenetres/trace_droite.h"
#include "commun/fenetres/interface.h"
#include "droites/feuille_intercept_azimut.h"
#include "plateforme/dialogues.h"
#include "saisie/enregistrement_exercice.h"

// Each lambda captures its own copy of the sheet; a page sheet always reports itself drawn, so the
// view button never passes over it.
VueExercice VuePage(PageFeuille feuille) {
  VueExercice v;
  v.affiche = [feuille](Définitions& d, plateforme::BoiteImage& image, int decalage) {
    feuille.Affiche(d, image, decalage);
    return true;
  };
  v.imprime = [feuille](Définitions& d, QWidget* fenetre) { feuille.Imprime(d, fenetre); };
  return v;
}

VueExercice VueInterceptAzimut(int membre) {
  VueExercice v =
      VuePage(PageFeuille::De(FeuilleInterceptAzimut(), membre, GeometrieInterceptAzimut,
                              LargeurInterceptAzimut, HauteurInterceptAzimut));
  v.decalageMinimum = DecalageMinimumInterceptAzimut;
  v.legendeBouton = LegendeVersTraceDroite;
  v.bulleEnonce = "Cliquez ici pour afficher le canevas de Mercator";
  v.bulleSolution = "Cliquez ici pour afficher le tracé de la droite de hauteur";
  return v;
}

// hautEnArrivant false leaves decalage_ untouched on arrival, since this drawer ignores it.
VueExercice VueTraceDroite() {
  VueExercice v;
  // The plot takes no scroll offset: it places and sizes the picture box itself.
  v.affiche = [](Définitions& d, plateforme::BoiteImage& image, int) {
    return AfficheTraceDroite(d, image);
  };
  v.imprime = [](Définitions& d, QWidget* fenetre) { ImprimeTraceDroite(d, fenetre); };
  v.hautEnArrivant = false;
  // Both modes get the same tooltip, because the plot's button always leads back to the
  // preliminary computations.
  v.legendeBouton = LegendeVersCalculsPreliminaires;
  v.bulleEnonce = BulleVersCalculsPreliminaires;
  v.bulleSolution = BulleVersCalculsPreliminaires;
  return v;
}

std::vector<VueExercice> VuesVisee(PageFeuille preliminaires, int decalageMinimum,
                                   int membreIntercept) {
  VueExercice vue1 = VuePage(std::move(preliminaires));
  vue1.decalageMinimum = decalageMinimum;
  vue1.legendeBouton = LegendeVersInterceptAzimut;
  vue1.bulleEnonce = BulleVersInterceptAzimut;
  vue1.bulleSolution = BulleVersInterceptAzimut;
  // The vector order is the cycle: preliminaries, then intercept, then plot, then preliminaries
  // again; each view's caption names the one after it.
  return {vue1, VueInterceptAzimut(membreIntercept), VueTraceDroite()};
}

std::vector<TestPlausibilite> TestsVisee(
    const std::string& deuxiemeParagraphePointInvraisemblable) {
  // Only PointAberrant fails when True and shows nothing; the three others fail when their flag is
  // False and show their message.
  return {{&Définitions::PointAberrant, true, std::nullopt},
          {&Définitions::AstreAuDessusHorizon, false, MessageAstreSousHorizon()},
          {&Définitions::HauteurSuffisante, false, MessageHauteurInsuffisante()},
          {&Définitions::PointVraisemblable, false,
           MessagePointInvraisemblable(deuxiemeParagraphePointInvraisemblable)}};
}

std::function<TravailExercice(Définitions&)> TravailSansDonnees(
    void (*resout)(Définitions&, const AfficheMessageDroite&), void (*remplitEnonce)(Définitions&)) {
  // The Définitions argument is ignored and astre stays empty, so the print keeps the frame's
  // document name alone.
  return [resout, remplitEnonce](Définitions&) {
    TravailExercice t;
    t.resout = resout;
    t.remplitEnonce = remplitEnonce;
    return t;
  };
}

std::vector<PlaceBouton> BoutonsExercice() {
  // Six 1575-twip buttons spaced 1920 twips apart, from 360 to 9960; the list order is also the
  // tab order.
  return {{RoleBouton::Imprimer, "Command2", 360}, {RoleBouton::PageHaut, "Command3", 2280},
          {RoleBouton::Vue, "Command4", 4200},     {RoleBouton::Mode, "Command5", 6120},
          {RoleBouton::PageBas, "Command6", 8040}, {RoleBouton::Retour, "Command1", 9960}};
}

CadreFenetreFeuille CadreExerciceVisee(const char* nom, const char* legende, int contexteAide,
                                       const char* document) {
  CadreFenetreFeuille c;
  c.nom = nom;
  c.legende = legende;
  c.contexteAide = contexteAide;
  c.document = document;
  // Non-negative x and y fix the place on the screen instead of centring on the owner; size and
  // border keep the defaults.
  c.x = 45;
  c.y = 285;
  c.couleursProgramme = false;
  c.boutons = BoutonsExercice();
  return c;
}

void MontreMessageDroite(const MessageDroite& m, int contexteExercice, QWidget* proprietaire) {
  plateforme::BoiteMessage(
      MessageProgramme(m.texte, QString::fromStdString(m.titre), plateforme::Boutons::OK,
                       m.IconeInformation() ? plateforme::Icone::Information
                                            : plateforme::Icone::Exclamation,
                       ContexteAideDans(m, contexteExercice), m.BoutonAide()),
      proprietaire);
}

std::unique_ptr<QDialog> CreeFenetreExercice(std::unique_ptr<FormulaireExercice> fenetre,
                                             QWidget* proprietaire) {
  // The constructor has already run the load and `prend`, so a refusal is known here; returning
  // nullptr destroys the window before it is ever shown.
  if (const auto& refus = fenetre->Refus()) {
    MontreMessageDroite(*refus, fenetre->Membre().fenetre.contexteAide, proprietaire);
    return nullptr;
  }
  return fenetre;
}

namespace {

// Same reason as in the worksheet window: runs before membre_ is moved in, so an empty view list
// must give an empty caption.
const char* PremiereLegende(const MembreExercice& m) {
  return m.vues.empty() ? "" : m.vues.front().legendeBouton;
}

}  // namespace

FormulaireExercice::FormulaireExercice(Définitions& d, QWidget* proprietaire,
                                       MembreExercice membre)
    : FenetreFeuille(d, proprietaire, membre.fenetre, PremiereLegende(membre)),
      membre_(std::move(membre)) {
  if (BoutonVue) connect(BoutonVue, &QPushButton::clicked, this, [this] { VueSuivante(); });
  if (BoutonMode) connect(BoutonMode, &QPushButton::clicked, this, [this] { BasculeMode(); });

  // Load.
  d_.ContexteAideCourant = static_cast<int16_t>(membre_.fenetre.contexteAide);
  d_.MargeCarte = 100;
  d_.EchelleLatitude = 200;
  // Read before the initial altitude and Delta T are kept and before `prend`, so the hooks bind to
  // the inputs the record holds.
  LitEnregistrementExercice(d_);
  // What the entry window left: the altitude to solve and the Delta T of the sight's instant.
  d_.HauteurInstrumentaleInitiale = d_.HauteurInstrumentaleExercice;
  deltaT_ = d_.DeltaT;
  if (membre_.prend) travail_ = membre_.prend(d_);
  // For example, document "Droite de hauteur" with astre "Planète Vénus" names the print "Droite
  // de hauteur Planète Vénus"; with no body the row's name stays.
  if (!travail_.astre.empty())
    NommeDocument(std::string(membre_.fenetre.document) + " " + travail_.astre);
  Bulles();
}

const VueExercice* FormulaireExercice::VueAffichee() const {
  const int v = d_.PageAffichee;
  // PageAffichee is shared state that worksheet windows also write, so a number outside
  // 1..vues.size() gives nullptr instead of an out-of-range index.
  if (v < 1 || v > static_cast<int>(membre_.vues.size())) return nullptr;
  return &membre_.vues[static_cast<size_t>(v - 1)];
}

int FormulaireExercice::DecalageMinimum() const {
  const VueExercice* v = VueAffichee();
  // With no view shown, the same -8200 as the VueExercice default.
  return v ? v->decalageMinimum : -8200;
}

void FormulaireExercice::Bulles() {
  // Any value other than FAUX counts as solution mode.
  const bool solution = d_.ModeSolution != FAUX;
  auto bulle = [this](QPushButton* bouton, const char* texte) {
    if (bouton) FixeBulle(bouton, QString::fromUtf8(texte));
  };
  bulle(Retour, "Retour à l'écran principal");
  bulle(Imprimer, solution ? "Imprimer la solution du problème" : "Imprimer l'énoncé du problème");
  bulle(PageHaut, "PgUp pour aller vers le haut de la page");
  if (BoutonVue && !membre_.vues.empty()) {
    // A view number that names none reads as the first view.
    const VueExercice* v = VueAffichee();
    if (!v) v = &membre_.vues.front();
    bulle(BoutonVue, solution ? v->bulleSolution : v->bulleEnonce);
  }
  bulle(BoutonMode,
        solution ? "Afficher l'énoncé du problème" : "Afficher la solution du problème");
  bulle(PageBas, "PgDown pour aller vers le bas de la page");
}

AfficheMessageDroite FormulaireExercice::Affiche() {
  return [this](const MessageDroite& m) { Montre(m); };
}

std::optional<MessageDroite> FormulaireExercice::Resout() {
  d_.DeltaT = deltaT_;
  // resoutOuRefuse wins over resout; with neither hook nothing is solved and no refusal comes
  // back.
  if (travail_.resoutOuRefuse) return travail_.resoutOuRefuse(d_, Affiche());
  if (travail_.resout) travail_.resout(d_, Affiche());
  return std::nullopt;
}

void FormulaireExercice::Montre(const MessageDroite& m) {
  MontreMessageDroite(m, membre_.fenetre.contexteAide, this);
}

void FormulaireExercice::Refuse(const MessageDroite& refus) {
  Montre(refus);
  FermeDiffere();
}

void FormulaireExercice::Activation() {
  const bool complete = !membre_.premiereActivationSeulement || premiere_;
  premiere_ = false;
  // A later activation of a first-only member refreshes the tooltips and keeps view, mode and
  // scroll.
  if (complete)
    ActivationComplete();
  else
    Bulles();
}

void FormulaireExercice::ActivationComplete() {
  // A refusal found at load stops everything before any flag is reset or anything is solved.
  if (travail_.refus) {
    Refuse(*travail_.refus);
    return;
  }
  d_.HauteurInstrumentaleExercice = d_.HauteurInstrumentaleInitiale;
  d_.ModeSolution = FAUX;
  d_.PointAberrant = FAUX;
  d_.AstreAuDessusHorizon = VRAI;
  d_.HauteurSuffisante = VRAI;
  d_.PointVraisemblable = VRAI;
  d_.PageAffichee = 1;
  d_.CasParticulierDieumegard = FAUX;
  decalage_ = 0;
  // Back to view 1 in statement mode, also after a dialog of a print run closed on another view.
  if (BoutonMode) BoutonMode->setText(QString::fromUtf8(LegendeVersSolution));
  if (BoutonVue) BoutonVue->setText(QString::fromUtf8(PremiereLegende(membre_)));
  Bulles();

  if (travail_.verifie) {
    d_.DeltaT = deltaT_;
    if (const auto refus = travail_.verifie(d_)) {
      Refuse(*refus);
      return;
    }
  }
  // The tests read the flags as the solution left them after the reset above. For example, a
  // solution that leaves HauteurSuffisante False fails the third test of TestsVisee, unless the
  // first or second fails before it.
  if (!membre_.tests.empty()) {
    if (const auto refus = Resout()) {
      Refuse(*refus);
      return;
    }
    for (const TestPlausibilite& t : membre_.tests) {
      // For example, PointAberrant True with echecSiVrai true gives vrai equal to echecSiVrai, so
      // the test fails; AstreAuDessusHorizon True with echecSiVrai false passes and the loop goes
      // on.
      const bool vrai = d_.*t.drapeau != FAUX;
      if (vrai != t.echecSiVrai) continue;
      // Only the first failing test speaks; nothing is written anywhere.
      if (t.message) Montre(*t.message);
      FermeDiffere();
      return;
    }
  }
  // Delta T is put back again after the solution and the tests, before the statement is written.
  d_.DeltaT = deltaT_;
  if (travail_.remplitEnonce) travail_.remplitEnonce(d_);
  // Draws view 1, since PageAffichee was set to 1 above.
  Redessine();
}

bool FormulaireExercice::DessineVue() {
  // The box is put back before every draw because the plot's drawer moves and resizes it itself.
  Picture1->move(0, 0);
  Picture1->FixeTaille(LargeurImageFeuille, HauteurImageFeuille);
  const VueExercice* v = VueAffichee();
  // A view number that names no view counts as drawn, with nothing drawn.
  return !v || v->affiche(d_, *Picture1, decalage_);
}

void FormulaireExercice::Redessine() { DessineVue(); }

void FormulaireExercice::VueSuivante() {
  const int n = static_cast<int>(membre_.vues.size());
  const int vue = d_.PageAffichee;
  // With PageAffichee outside 1..n the view button does nothing.
  if (vue < 1 || vue > n) return;
  // The views of the cycle from the one after the view shown. A view that refuses to be drawn
  // has shown its box and is passed over for the next, so that one press shows the box once
  // and still leaves a sheet that the next press leaves: every sheet stays reachable.
  for (int pas = 1; pas <= n; ++pas) {
    // For example, with n = 3 and view 3 shown, pas 1 gives (2+1)%3+1 = 1 and pas 2 gives 2. If
    // every view refuses, pas = n lands back on the original view and the caption is left
    // unchanged.
    d_.PageAffichee = static_cast<int16_t>((vue - 1 + pas) % n + 1);
    // The number computed above always lies in 1..n, so VueAffichee returns a view here.
    const VueExercice& suivante = *VueAffichee();
    if (suivante.hautEnArrivant) decalage_ = 0;
    if (DessineVue()) {
      BoutonVue->setText(QString::fromUtf8(suivante.legendeBouton));
      Bulles();
      return;
    }
  }
}

void FormulaireExercice::BasculeMode() {
  // The view and the scroll offset stay; the tests are not made again.
  if (d_.ModeSolution == FAUX) {
    d_.ModeSolution = VRAI;
    Bulles();
    if (membre_.relitEnregistrementAuBasculement) {
      // The hourglass covers both the reread and the solution, and is put back before any refusal
      // box is shown.
      plateforme::PointeurSablier();
      LitEnregistrementExercice(d_);
    }
    const auto refus = Resout();
    // On a refusal nothing is drawn and the mode caption stays "&Solution" until the window
    // closes.
    if (!refus) Redessine();
    if (membre_.relitEnregistrementAuBasculement) plateforme::PointeurNormal();
    if (refus) {
      Refuse(*refus);
      return;
    }
    BoutonMode->setText(QString::fromUtf8(LegendeVersEnonce));
  } else {
    d_.ModeSolution = FAUX;
    Bulles();
    d_.DeltaT = deltaT_;
    // Going back to the statement neither solves nor runs the tests; it only rewrites the
    // statement and redraws the same view.
    if (travail_.remplitEnonce) travail_.remplitEnonce(d_);
    Redessine();
    BoutonMode->setText(QString::fromUtf8(LegendeVersSolution));
  }
}

void FormulaireExercice::Imprime() {
  // The sheets in the mode shown, whatever the view; a sheet abandoned (cancelled at the
  // overflow question, or a printer error) ends the run. Nothing is drawn on screen: a dialog
  // that the print opened brings the activation when it closes.
  ImprimeFeuilles(
      membre_.vues.size(), [this](size_t vue) { membre_.vues[vue].imprime(d_, this); },
      membre_.fermeApresAbandon);
}
