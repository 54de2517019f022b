/*
 * Builds the main window from the constant tables below: kMenus lays out the menu bar, and
 * kSimples, kAnnees and kExercices bind command names to the windows those commands open.
 * ConstruitMenus turns the tables into closures in commandes_ and into QActions, and enables an
 * item only when FenetreDisponible reports every window it needs. A click or a call to Commande
 * runs the closure, which usually ends in OuvreFenetre: it makes the window with its FabriqueDe
 * factory and opens it modally. Demarre runs the start-up steps once. Activation runs again later
 * to swap the printer titles and widen the window. closeEvent and FinTimer1 share finDemandee_ to
 * postpone closing while a help viewer is open.
 */
#include "principal/fenetres/principal_fenetre.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>
#include <memory>

#include "principal/fenetres/aide.h"
#include "astronomie/calendrier.h"
#include "astronomie/editeur_corrections_tt.h"
#include "commun/fenetres/choix_annee.h"
#include "commun/fenetres/impression.h"
#include "commun/fenetres/interface.h"
#include "principal/fenetres/crochets.h"
#include "principal/fenetres/controle_imprimante.h"
#include "principal/demarrage.h"
#include "principal/fenetres/documents.h"
#include "plateforme/enregistrements.h"
#include "plateforme/surface.h"
#include "plateforme/typographie.h"
#include "principal/fenetres/page_de_garde.h"
#include "commun/fenetres/pages_de_garde.h"
#include "principal/textes.h"

namespace {

// The menu bar, in order. A row with no parent is a title of the bar; a row whose parent is a
// title or a submenu is an item of it. Help: the item's own context (F1 while highlighted),
// -1 for none.
struct LigneMenu {
  // Key of the row: it becomes the action's objectName and is the key of commandes_, besoins,
  // actions_ and menus_.
  const char* nom;
  // The parent's QMenu is looked up in menus_ during the same single pass that fills it, so a
  // parent row must come before its children.
  const char* parent;
  const char* legende;
  // Help context given to FixeContexteAide; a negative value sets none.
  int aide;
  // A false row starts hidden with its accelerator letter removed; Activation later shows or hides
  // these rows.
  bool visible;
};

// Row order is menu order, and NomsActions reports it unchanged. Names must be distinct, because
// later rows overwrite earlier ones in the QMaps.
constexpr LigneMenu kMenus[] = {
    {"Annuelle", nullptr, "Partie &Annuelle", 13, true},
    {"GardeAnnuelle", "Annuelle", "&Page de garde", 100, true},
    {"Méridien", "Annuelle", "Passage au Méridien de &Greenwich", 12, true},
    {"Planètes_visibles", "Annuelle", "Planètes &Visibles", 16, true},
    {"LunePhase", "Annuelle", "Phases de la &Lune", 17, true},
    {"Quotidiennes", "Annuelle", "Feuilles &Quotidiennes", 18, true},
    {"Etoiles", "Annuelle", "&Catalogue d'étoiles", 19, true},
    {"Polaris", "Annuelle", "Tables de l'&Étoile Polaire", 20, true},
    {"Permanente", nullptr, "Partie &Permanente", 14, true},
    {"GardeStationnée", "Permanente", "&Page de garde", 101, true},
    {"Emploi", "Permanente", "&Mode d'emploi", 15, true},
    {"Convert", "Permanente",
     "Conversion des unités de &Temps en longitude et des unités de longitude en temps", 21, true},
    {"interpol", "Permanente", "Tables d'&Interpolation générales", 22, true},
    {"Desastres", "Permanente",
     "Corrections à l'&Heure de passage, levers et couchers pour la Lune et les astres errants",
     23, true},
    {"Cartes", "Permanente", "&Cartes du Ciel", 24, true},
    {"Navigation", nullptr, "Tables de &Navigation", 25, true},
    {"Hauteur", "Navigation", "&Correction des hauteurs observées", 26, true},
    {"TablesDeDieumegard", "Navigation", "Tables de &Dieumegard", 27, true},
    {"TablesDeBatailles", "Navigation", "Tables de &Bataille", 28, true},
    {"Estime", "Navigation", "Tables d'&Estime", 29, true},
    {"Cosselatte", "Navigation", "&Tables donnant Cos(Latitude) et 1/Cos(Latitude)", 30, true},
    {"PapiersProvisoires", nullptr, "&Canevas", 32, true},
    {"CannevasMercator", "PapiersProvisoires", "Canevas de &Mercator", 31, true},
    {"CanevasCalcul", "PapiersProvisoires", "&Canevas pour le calcul du point et de la route", 33,
     true},
    {"CanevasMeridienne", "CanevasCalcul", "Calcul de la latitude &méridienne", 34, true},
    {"SoleilPrelim", "CanevasCalcul", "Droite de hauteur de &Soleil, calculs préliminaires", 38,
     true},
    {"Etoileprélim", "CanevasCalcul", "Droite de hauteur d'&Étoile, calculs préliminaires", 41,
     true},
    {"PolaireCanevas", "CanevasCalcul",
     "&Azimut de la Polaire et latitude par l'observation de l'Étoile Polaire", 48, true},
    {"Planeteprelim", "CanevasCalcul", "Droite de hauteur de &Planète, calculs préliminaires", 44,
     true},
    {"Luneprélim", "CanevasCalcul", "Droite de hauteur de &Lune, calculs préliminaires", 45,
     true},
    {"Canevasfinal", "CanevasCalcul", "Droite de hauteur, &Calcul de l'azimut et de l'intercept",
     39, true},
    {"Orthodrome", "CanevasCalcul", "&Route orthodromique", 52, true},
    {"ExercicesPratiques", nullptr, "&Exercices", 35, true},
    {"Latitude_méridienne", "ExercicesPratiques", "Latitude &Méridienne", 36, true},
    {"Droite_Soleil", "ExercicesPratiques", "Droite de hauteur &Soleil", 37, true},
    {"Droite_Etoile", "ExercicesPratiques", "Droite de hauteur &Étoile", 42, true},
    {"Latitude_Polaire", "ExercicesPratiques",
     "&Azimut de l'Étoile Polaire et latitude par l'observation de l'Étoile Polaire", 47, true},
    {"Droite_Planète", "ExercicesPratiques", "Droite de hauteur &Planète", 43, true},
    {"Droite_Lune", "ExercicesPratiques", "Droite de hauteur &Lune", 46, true},
    {"Ortho", "ExercicesPratiques", "&Calcul de route orthodromique", 51, true},
    {"Réimpressionant", nullptr, "Contrôle de l'&Imprimante", 971, false},
    {"Imprimante", nullptr, "Paramètres d'&Impression", 710, false},
    {"TestImpression", "Imprimante", "&Test d'impression", 711, true},
    {"Sélection", "Imprimante", "&Sélection de l'imprimante", 712, true},
    {"Format", "Imprimante", "&Format du papier", 713, true},
    {"Marges", "Imprimante", "&Marges, en-têtes et pieds de page", 714, true},
    {"Qualité", "Imprimante", "&Qualité d'impression", 715, true},
    {"ChoixRectoVerso", "Imprimante", "Impression &recto verso", 716, true},
    {"Cours", nullptr, "&Didacticiel", 53, true},
    {"PaletteTemps", nullptr, "&Secondes intercalaires", 2001, true},
    {"Fin", nullptr, "&Quitter", -1, true},
    {"Auscour", nullptr, "&?", -1, true},
    {"HelpMe", "Auscour", "&Aide", 4, true},
    {"Lois", "Auscour", "&Mentions légales", -1, true},
    {"Version_Copy", "Auscour", "À &propos de…", -1, true},
};

// Titles of the bar that are commands themselves, with no submenu.
bool EstCommandeDeBarre(const QString& nom) {
  // These four parentless rows become plain actions on the bar. Every other parentless row becomes
  // a menu title.
  return nom == QStringLiteral("Réimpressionant") || nom == QStringLiteral("Cours") ||
         nom == QStringLiteral("PaletteTemps") || nom == QStringLiteral("Fin");
}

// Commands that open windows, with the windows they need.
struct CommandeFenetre {
  // Must match a kMenus name for the command to get an item in the bar.
  const char* nom;
  // Name given both to FabriqueDe and to FenetreDisponible.
  const char* fenetre;
};
// Commands that do no more than open one window.
constexpr CommandeFenetre kSimples[] = {
    {"Convert", "Conversion"},
    {"interpol", "Interpolation"},
    {"Desastres", "Astres"},
    {"Cartes", "CartesDuCiel"},
    {"Hauteur", "CorrectionsHauteurs"},
    {"TablesDeDieumegard", "Dieumegard"},
    {"TablesDeBatailles", "Bataille"},
    {"Estime", "TablesDestime"},
    {"Cosselatte", "FacteurCosLat"},
    {"CannevasMercator", "Mercator"},
    {"CanevasMeridienne", "CanevasLatitudeMeridienne"},
    {"SoleilPrelim", "CanevasSoleil"},
    {"Etoileprélim", "CanevasEtoile"},
    {"PolaireCanevas", "CanevasPolaire"},
    {"Planeteprelim", "CanevasPlanete"},
    {"Luneprélim", "CanevasLune"},
    {"Canevasfinal", "CanevasAzimutIntercept"},
    {"Orthodrome", "CanevasOrthodromie"},
    {"Lois", "Mentions"},
};

struct CommandeAnneeLigne {
  const char* nom;
  // Stored in ContexteAideCourant before the year is asked, so the year dialog's help matches the
  // command.
  int contexte;
  // Whether the main window repaints between the year dialog and the document.
  bool repeindre;
  const char* fenetre;
};
// Commands that first ask for a year through ChoixAnnée::Demande.
constexpr CommandeAnneeLigne kAnnees[] = {
    {"Méridien", 12, true, "Greenwich"},
    {"Planètes_visibles", 16, false, "PlanètesVisibles"},
    {"LunePhase", 17, true, "PhaseDeLaLune"},
    {"Etoiles", 19, true, "CatalogueEtoile"},
    {"Polaris", 20, false, "Polaire"},
};

struct CommandeExerciceLigne {
  const char* nom;
  int contexte;
  // Entry window opened first; its presence alone decides whether the item is enabled.
  const char* entree;
  // Opened only after a validated entry, and only if this window is available.
  const char* exercice;
};
constexpr CommandeExerciceLigne kExercices[] = {
    {"Latitude_méridienne", 36, "EntreeMéridienne", "ExoMeridienne"},
    {"Droite_Soleil", 37, "EntreeSoleil", "ExoSoleil"},
    {"Droite_Etoile", 42, "EntreeEtoile", "ExoEtoile"},
    {"Latitude_Polaire", 47, "EntreePolaire", "ExoPolaire"},
    {"Droite_Planète", 43, "EntreePlanete", "ExoPlanete"},
    {"Droite_Lune", 46, "EntreeLune", "ExoLune"},
    {"Ortho", 51, "EntreeOrtho", "Orthodromie"},
};

// Converts from UTF-8 so that accented names such as "Méridien" compare equal to objectName().
QString Q(const char* s) { return QString::fromUtf8(s); }

// Shows or hides an item of the bar. Qt's bar keeps the letter of a title it hides, and gives a
// letter two titles share to neither: the printer's two titles, one shown at a time, both
// underline the I. So a hidden item has its caption without its letter.
void Montre(QAction* action, bool visible) {
  // Finds the table row from the action's objectName, so the name must already be set;
  // ConstruitMenus sets it just before calling Montre.
  const auto ligne = std::find_if(std::begin(kMenus), std::end(kMenus), [action](const LigneMenu& l) {
    return Q(l.nom) == action->objectName();
  });
  QString legende = Q(ligne->legende);
  // remove() changes the local copy in place, so "Contrôle de l'&Imprimante" becomes "Contrôle de
  // l'Imprimante" while hidden, and the shown printer title keeps its I.
  action->setText(visible ? legende : legende.remove(QLatin1Char('&')));
  action->setVisible(visible);
}

}  // namespace

Principal::Principal(Définitions& d) : QMainWindow(nullptr), d_(d) {
  setObjectName(QStringLiteral("Principal"));
  setWindowTitle(QStringLiteral("Veltaris"));
  // By default, ending the program ends the Qt event loop.
  FinProgramme = [] { QCoreApplication::quit(); };

  auto* centre = new QWidget(this);
  centre->setObjectName(QStringLiteral("Centre"));
  setCentralWidget(centre);
  Image1 = new QLabel(centre);
  Image1->setObjectName(QStringLiteral("Image1"));
  // The picture's design geometry is given in twips; resizeEvent recomputes it from the same size
  // on every resize.
  Image1->setGeometry(RectTwips(0, 0, 12000, 8730));
  Image1->setScaledContents(true);
  // The backslash path is resolved by CheminInstalle relative to the installation.
  const auto image = plateforme::CheminInstalle("\\Images et fichiers Pack 1\\Tables anciennes.png");
  Image1->setPixmap(QPixmap::fromImage(plateforme::ChargeImage(image)));
  Image1->setToolTip(QStringLiteral(
      "Page de tables astronomiques imprimées à l'ancienne, à la manière des Tables Rudolphines "
      "(Johannes Kepler, Ulm, 1627)"));

  // Started only by closeEvent while a help viewer is open; FinTimer1 stops it on its first
  // timeout, so the repeat mode never fires twice.
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setSingleShot(false);
  connect(Timer1, &QTimer::timeout, this, &Principal::FinTimer1);

  // Must come before resize, because the height below adds the bar's sizeHint, which depends on
  // the menus being built.
  ConstruitMenus();
  // The client area is the design's, widened when the menu titles need more room but never past
  // the screen (the bar then offers its last titles under its extension button); the picture is
  // larger and fills it.
  resize(Pixels(11880), Pixels(7770) + menuBar()->sizeHint().height());
}

// Works in three passes: the closures, then the windows each command needs, then the bar, which
// uses both of the others.
void Principal::ConstruitMenus() {
  // The commands.
  for (const auto& c : kSimples) {
    const QString fenetre = Q(c.fenetre);
    // Each closure captures its own copy of the converted window name.
    commandes_[Q(c.nom)] = [this, fenetre] { OuvreFenetre(fenetre); };
  }
  for (const auto& c : kAnnees) {
    const int contexte = c.contexte;
    const bool repeindre = c.repeindre;
    const QString fenetre = Q(c.fenetre);
    // Copies the three values, since c is only valid during this loop iteration.
    commandes_[Q(c.nom)] = [=, this] { CommandeAnnee(contexte, repeindre, fenetre); };
  }
  for (const auto& c : kExercices) {
    const int contexte = c.contexte;
    const QString entree = Q(c.entree), exercice = Q(c.exercice);
    commandes_[Q(c.nom)] = [=, this] { CommandeExercice(contexte, entree, exercice); };
  }
  commandes_[QStringLiteral("Quotidiennes")] = [this] { CommandeQuotidiennes(); };
  commandes_[QStringLiteral("GardeAnnuelle")] = [this] { CommandePageDeGarde(true); };
  commandes_[QStringLiteral("GardeStationnée")] = [this] { CommandePageDeGarde(false); };
  commandes_[QStringLiteral("Emploi")] = [this] { CommandeModeEmploi(); };
  commandes_[QStringLiteral("Réimpressionant")] = [this] { CommandeControleImprimante(); };
  // The printer settings, each applied and written by its own dialog.
  commandes_[QStringLiteral("TestImpression")] = [this] { OuvreMenuTestImpression(d_, this); };
  commandes_[QStringLiteral("Sélection")] = [this] { OuvreMenuSelectionImprimante(d_, this); };
  commandes_[QStringLiteral("Format")] = [this] { OuvreMenuFormatPapier(d_, this); };
  commandes_[QStringLiteral("Marges")] = [this] { OuvreMenuMarges(d_, this); };
  commandes_[QStringLiteral("Qualité")] = [this] { OuvreMenuQualiteImpression(d_, this); };
  commandes_[QStringLiteral("ChoixRectoVerso")] = [this] { OuvreMenuRectoVerso(d_, this); };
  // Opens the application help at context 200; HelpMe below uses context 6.
  commandes_[QStringLiteral("Cours")] = [] {
    CHelp::Show(FichierAideApplication(), kFenetreTypeAide, 200);
  };
  commandes_[QStringLiteral("HelpMe")] = [] {
    CHelp::Show(FichierAideApplication(), kFenetreTypeAide, 6);
  };
  commandes_[QStringLiteral("PaletteTemps")] = [this] { CommandeSecondesIntercalaires(); };
  // Goes through closeEvent, so a help viewer that is open still delays the end.
  commandes_[QStringLiteral("Fin")] = [this] { close(); };
  commandes_[QStringLiteral("Version_Copy")] = [this] { CommandeAPropos(); };

  // Which windows each command needs: an item whose window is not there yet stays disabled.
  QMap<QString, QStringList> besoins;
  // A command with no entry here gets an empty list and is therefore always enabled.
  for (const auto& c : kSimples) besoins[Q(c.nom)] = {Q(c.fenetre)};
  for (const auto& c : kAnnees) besoins[Q(c.nom)] = {Q(c.fenetre)};
  // An exercise is entered as soon as its entry window exists; its exercise window opens after
  // "&Appliquer" only once it exists too (CommandeExercice).
  for (const auto& c : kExercices) besoins[Q(c.nom)] = {Q(c.entree)};
  // Both windows are needed, since the calendar leads on to the ephemerides.
  besoins[QStringLiteral("Quotidiennes")] = {QStringLiteral("CalendrierPerpetuel"),
                                            QStringLiteral("Ephémérides_quotidiennes")};
  besoins[QStringLiteral("PaletteTemps")] = {QStringLiteral("TableauSecondesIntercalaires")};
  besoins[QStringLiteral("Emploi")] = {QStringLiteral("Mode_Emploi")};

  // The bar.
  for (const LigneMenu& l : kMenus) {
    const QString nom = Q(l.nom);
    QAction* action = nullptr;
    // A top-level row: either a bar command or a menu title.
    if (l.parent == nullptr) {
      if (EstCommandeDeBarre(nom)) {
        action = menuBar()->addAction(Q(l.legende));
      } else {
        QMenu* menu = menuBar()->addMenu(Q(l.legende));
        menu->setObjectName(nom);
        menus_[nom] = menu;
        action = menu->menuAction();
      }
    } else {
      // Null if the parent row came later in kMenus, since menus_ is filled in this same loop.
      QMenu* parent = menus_.value(Q(l.parent));
      // A row is a submenu when any other row names it as parent. For example CanevasCalcul has
      // CanevasMeridienne and others as children, so it becomes a submenu inside
      // PapiersProvisoires.
      const bool sousMenu = std::any_of(std::begin(kMenus), std::end(kMenus), [&](const LigneMenu& m) {
        return m.parent && Q(m.parent) == nom;
      });
      if (sousMenu) {
        QMenu* menu = parent->addMenu(Q(l.legende));
        menu->setObjectName(nom);
        menus_[nom] = menu;
        action = menu->menuAction();
      } else {
        action = parent->addAction(Q(l.legende));
      }
    }
    // Set before Montre, which finds the table row by this name.
    action->setObjectName(nom);
    Montre(action, l.visible);
    if (l.aide >= 0) FixeContexteAide(action, l.aide);
    // Title rows have no command, so they get no connection and keep Qt's default enabled state.
    if (commandes_.contains(nom)) {
      // Goes through Commande, so clicks and direct calls follow the same enabled check.
      connect(action, &QAction::triggered, this, [this, nom] { Commande(nom); });
      bool disponible = true;
      // Any missing window disables the item. An empty list leaves it enabled.
      for (const QString& f : besoins.value(nom)) disponible = disponible && FenetreDisponible(f);
      action->setEnabled(disponible);
    }
    // Titles and submenus are recorded too, so Action() also finds rows without a command.
    actions_[nom] = action;
    ordre_ << nom;
  }
  // The printer check needs its configuration dialogs.
  actions_[QStringLiteral("Réimpressionant")]->setEnabled(
      static_cast<bool>(LesCrochets().ControleImprimante));
}

// Unknown names give nullptr, as the default value of the map lookup.
QAction* Principal::Action(const QString& nom) const { return actions_.value(nom, nullptr); }
QMenu* Principal::Menu(const QString& nom) const { return menus_.value(nom, nullptr); }
QStringList Principal::NomsActions() const { return ordre_; }

// An unknown name does nothing; a disabled item does nothing, as a click would. A name with a
// command but no action runs anyway.
void Principal::Commande(const QString& nom) {
  const auto it = commandes_.find(nom);
  if (it == commandes_.end()) return;
  QAction* action = Action(nom);
  if (action && !action->isEnabled()) return;
  it.value()();
}

// The opening screen runs before the clock is read and the stars are counted; the window is shown
// only after all the steps.
void Principal::Demarre() {
  // 1. The help of the program folder.
  FixeFichierAideApplication(FichierAideDuProgramme());
  // 2. The scratch file of the leap-second editor starts empty.
  if (auto erreur = demarrage::VideFichierTempASignaler()) {
    plateforme::BoiteMessage(
        MessageProgramme("     Le fichier de travail " +
                             plateforme::Guillemets(erreur->chemin.string()) +
                             " n'a pas pu être vidé" +
                             (erreur->cause.empty() ? "" : " (" + erreur->cause + ")") +
                             ". La mise à jour des secondes intercalaires pourrait échouer.",
                         QStringLiteral("Fichier de travail"), plateforme::Boutons::OK,
                         plateforme::Icone::Exclamation, 6),
        this);
  }
  // 3. Tooltips.
  d_.BullesAideActives = VRAI;
  // 4. Colours.
  InitialiseCouleurs(d_);
  // Only the central widget gets the interface colours.
  AppliqueCouleurs(centralWidget(), CouleurInterface(d_, CouleurFond),
                   CouleurInterface(d_, CouleurTexte));
  // 5. The opening screen and its checks.
  plateforme::OuvreModal(new PageDeGarde(d_, this), this);
  // 6. The instant of the start, default of the exercises.
  LitHeureSysteme(d_);
  // The Julian day is computed from the clock just read and becomes the exercises' default
  // instant.
  CalculeJourJulien(d_);
  d_.DateHeureExercice = d_.JourJulien;
  // 7. The stars.
  if (const auto erreur = demarrage::CompteEtoiles(d_)) {
    // A missing file gets its own text and title; any other error shows the error's own message.
    const bool absent = erreur->nature == plateforme::ErreurFichier::Nature::Absent;
    plateforme::BoiteMessage(
        MessageProgramme(absent ? textes::FichierEtoilesAbsent(erreur->chemin.string())
                                : erreur->message,
                         QString::fromUtf8(absent ? textes::kTitreFichierAbsent
                                                  : textes::kTitreFichierInutilisable),
                         plateforme::Boutons::OK, plateforme::Icone::Exclamation, 6),
        this);
  }
  // 8. On screen.
  show();
  // Called after show() so that screen() and the frame width are available where possible.
  Activation();
}

// Runs again after each modal window and after the printer check, so the printer titles follow the
// current configuration.
void Principal::Activation() {
  repaint();
  FixeContexteAide(this, 6);
  d_.ModeSolution = FAUX;
  // Any value other than FAUX counts as configured.
  const bool configuree = d_.ImprimanteConfiguree != FAUX;
  Montre(actions_[QStringLiteral("Imprimante")], configuree);
  Montre(actions_[QStringLiteral("Réimpressionant")], !configuree);
  Montre(actions_[QStringLiteral("GardeAnnuelle")], configuree);
  Montre(actions_[QStringLiteral("GardeStationnée")], configuree);
  // Every title of the bar in view, as far as the screen allows.
  const QScreen* ecran = screen();
  // Without a screen the width is 0, and LargeurFenetrePrincipale then ignores the screen.
  const int largeur = LargeurFenetrePrincipale(
      Pixels(11880), menuBar()->sizeHint().width(),
      ecran ? ecran->availableGeometry().width() : 0, frameGeometry().width() - width());
  // Only widens, so a width the user chose that is already larger is kept.
  if (width() < largeur) resize(largeur, height());
}

// Example: design 792, bar 1000, screen 900, frame 0. The borders count as 16, the wanted width is
// 1000, and the result is min(1000, max(792, 884)) = 884. With a 700-pixel screen the result is
// 792, the design width, even though it exceeds the screen.
int LargeurFenetrePrincipale(int largeurDessin, int largeurBarre, int largeurEcran, int cadre) {
  // Before the first show the window system has not told the frame yet: room for a usual one.
  const int bords = cadre > 0 ? cadre : 16;
  const int voulue = std::max(largeurDessin, largeurBarre);
  if (largeurEcran <= 0) return voulue;
  return std::min(voulue, std::max(largeurDessin, largeurEcran - bords));
}

void Principal::OuvreFenetre(const QString& nom) {
  FabriqueFenetre fabrique = FabriqueDe(nom);
  // A name with no factory does nothing.
  if (!fabrique) return;
  // A window whose load declined to open (it has said why) is not shown.
  std::unique_ptr<QDialog> fenetre = fabrique(d_, this);
  // A null window means the factory declined; it has already shown its own message.
  if (!fenetre) return;
  // The window is the modal entry's from here: deleted when it closes, and this window is
  // activated again then.
  plateforme::OuvreModal(fenetre.release(), this);
}

void Principal::CommandeAnnee(int contexte, bool repeindre, const QString& document) {
  d_.ContexteAideCourant = static_cast<int16_t>(contexte);
  // If the year dialog is cancelled, nothing opens.
  if (!ChoixAnnée::Demande(d_, this)) return;
  if (repeindre) repaint();
  OuvreFenetre(document);
}

void Principal::CommandeExercice(int contexte, const QString& entree, const QString& exercice) {
  FixeContexteAide(this, contexte);
  d_.ContexteAideCourant = static_cast<int16_t>(contexte);
  // Reset so that a validation left over from an earlier exercise cannot open the exercise window;
  // the flag is read right after OuvreFenetre returns.
  d_.SaisieValidee = FAUX;
  OuvreFenetre(entree);
  if (d_.SaisieValidee != FAUX && FenetreDisponible(exercice)) OuvreFenetre(exercice);
}

void Principal::CommandeQuotidiennes() {
  // Reset before the calendar and again after use, so each run starts from FAUX; only exactly VRAI
  // continues to the ephemerides.
  d_.CalendrierValide = FAUX;
  OuvreFenetre(QStringLiteral("CalendrierPerpetuel"));
  if (d_.CalendrierValide == VRAI) {
    d_.CalendrierValide = FAUX;
    repaint();
    OuvreFenetre(QStringLiteral("Ephémérides_quotidiennes"));
  }
}

// Asks first whether to print. For the annual part it then asks the year, and cancelling either
// dialog stops the command.
void Principal::CommandePageDeGarde(bool annuelle) {
  d_.ContexteAideCourant = annuelle ? 100 : 101;
  const auto question = MessageProgramme(
      "    Voulez-vous imprimer une page de garde\u00A0?", QStringLiteral("Impression de la page de garde"),
      plateforme::Boutons::OKAnnuler, plateforme::Icone::Question, d_.ContexteAideCourant);
  if (plateforme::BoiteMessage(question, this) != plateforme::Reponse::OK) return;
  if (annuelle && !ChoixAnnée::Demande(d_, this)) return;
  repaint();
  if (annuelle) {
    d_.LigneGarde1 = "Partie annuelle";
    d_.TitreDocument = "Veltaris – Année " + std::to_string(d_.Annee);
  } else {
    d_.LigneGarde1 = "Partie permanente";
    d_.TitreDocument = "Veltaris";
  }
  d_.LigneGarde2.clear();
  d_.LigneGarde3.clear();
  {
    // Kept inside a block so that the print document ends here, once Termine has run after the
    // modal print window.
    DocumentImprime document(d_, this,
                             annuelle ? "Page de garde - Partie annuelle " + std::to_string(d_.Annee)
                                      : std::string("Page de garde - Partie permanente"));
    // The permanent part uses the same print window; only the lines and title set above differ.
    plateforme::OuvreModal(new ImprimePageDeGarde(d_, this), this);
    document.Termine();
  }
  if (annuelle) repaint();
}

void Principal::CommandeModeEmploi() {
  const auto notice = MessageProgramme(
      textes::NoticeModeEmploi(plateforme::DossierProgramme().string()),
      QString::fromUtf8(textes::kTitreNoticeModeEmploi), plateforme::Boutons::OKAnnuler,
      plateforme::Icone::Information, 15);
  // Cancelling the notice leaves the user's guide closed.
  if (plateforme::BoiteMessage(notice, this) != plateforme::Reponse::OK) return;
  OuvreFenetre(QStringLiteral("Mode_Emploi"));
}

void Principal::CommandeSecondesIntercalaires() {
  // A list up to date: asked whether to change it anyway only where it can be changed.
  // Elsewhere the editor opens at once: it shows the list, which tells how recent it is, and
  // says why it cannot be changed and what to do; a box that only said "up to date" would end
  // the command without showing either.
  if (d_.CorrectionsTTAJour == VRAI && ListeEditeurCorrectionsTT().Modifiable()) {
    // Answering anything but Oui stops the command without opening the editor.
    const auto question = MessageProgramme(
        textes::QuestionSecondesAJour(), QString::fromUtf8(textes::kTitreSecondesAJour),
        plateforme::Boutons::OuiNon, plateforme::Icone::Question, 2000);
    if (plateforme::BoiteMessage(question, this) != plateforme::Reponse::Oui) return;
  }
  OuvreFenetre(QStringLiteral("TableauSecondesIntercalaires"));
}

void Principal::CommandeAPropos() {
  plateforme::BoiteMessage(MessageProgramme(textes::kTexteAPropos,
                                            QString::fromUtf8(textes::kTitreAPropos),
                                            plateforme::Boutons::OK,
                                            plateforme::Icone::Information, 0, false),
                           this);
}

void Principal::CommandeControleImprimante() {
  // With no hook installed, nothing happens; ConstruitMenus also keeps the item disabled in that
  // case.
  if (!LesCrochets().ControleImprimante) return;
  LesCrochets().ControleImprimante(d_, this);
  // Run again because the check may have changed ImprimanteConfiguree, and so which printer title
  // is shown.
  Activation();
}

void Principal::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  // The picture keeps its proportions and always covers the client area.
  const QSize zone = centralWidget()->size();
  const double largeur = Pixels(12000), hauteur = Pixels(8730);
  // The factor is never below 1, so the picture never shrinks below its design size. Example:
  // design 800×582, client area 1000×600 gives max(1, 1.25, 1.03) = 1.25, and a picture of
  // 1000×728 that overflows only downwards.
  const double facteur = std::max({1.0, zone.width() / largeur, zone.height() / hauteur});
  Image1->setGeometry(0, 0, static_cast<int>(largeur * facteur + 0.5),
                      static_cast<int>(hauteur * facteur + 0.5));
}

void Principal::closeEvent(QCloseEvent* e) {
  // Set once the end is under way, so the close() call from FinTimer1 is accepted at once, without
  // calling FinProgramme twice here.
  if (finDemandee_) {
    e->accept();
    return;
  }
  // The help viewer is closed first; the program then ends.
  if (FenetreAide* aide = FenetreAide::Ouverte()) {
    aide->raise();
    aide->activateWindow();
    // The first close is refused while help is open; the 1 ms timer finishes it from the event
    // loop.
    e->ignore();
    Timer1->start(1);
    return;
  }
  // Set before FinProgramme, so any close that follows is accepted directly.
  finDemandee_ = true;
  e->accept();
  if (FinProgramme) FinProgramme();
}

// Closes the help viewer, then this window, which is accepted through the flag. FinProgramme is
// called here because that accepted path does not call it.
void Principal::FinTimer1() {
  Timer1->stop();
  if (FenetreAide* aide = FenetreAide::Ouverte()) aide->close();
  finDemandee_ = true;
  close();
  if (FinProgramme) FinProgramme();
}
