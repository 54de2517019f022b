/*
 * Builds and runs the data-entry windows of the Sun, star, planet, Moon, meridian and Pole Star
 * exercises. A MembreEntree describes each window: its items (value label with button, typed
 * altitude, mode options, planet list), the Appliquer and Retour places, and some behaviour flags.
 * Description turns that into a form, and EntreeExercice looks the controls up and connects them.
 * At opening, the constructor reads the record into the shared Définitions, adjusts a few values,
 * draws a random altitude and fills the labels. After that, item buttons open their small dialogs
 * and refresh their labels. Mode and planet changes write the record at once, and Appliquer fixes
 * the altitude the exercise uses, then accepts.
 */
#include "saisie/fenetres/entree_exercice.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "astronomie/fenetres/habillage.h"
#include "etoiles/fenetres/attente_etoiles.h"
#include "plateforme/dialogues.h"
#include "saisie/affichage_donnees_exercice.h"
#include "saisie/enregistrement_exercice.h"
#include "saisie/fenetres/calendrier_perpetuel_exercice.h"
#include "saisie/fenetres/choix_etoile_exercice.h"
#include "saisie/fenetres/choix_heure_exercice.h"
#include "saisie/fenetres/dialogue_coordonnee.h"
#include "saisie/fenetres/dialogue_exercice.h"
#include "saisie/fenetres/dialogues_observateur.h"

namespace {

using namespace plateforme;
using G = GenreControle;

// Every item rectangle has this height. The RectT given for an item carries only x, y and width.
constexpr double HauteurItem = 855;
constexpr double HauteurBouton = 375;
// Default shape names, taken by item index. Description refuses more items than there are names.
constexpr const char* kFormes[] = {"Shape1", "Shape2", "Shape3", "Shape4",  "Shape5",  "Shape6",
                                   "Shape7", "Shape8", "Shape9", "Shape10", "Shape11", "Shape12"};

// The places inside an item's rectangle: the label (or the first option) and the button (or the
// second option).
RectT PlaceHaute(const RectT& c) { return {c.x + 120, c.y + 120, c.largeur - 240, 255}; }
// The lower place sits 360 below the upper one. Both are inset 120 on each side, so a 3255-wide
// cadre gives 3015-wide places.
RectT PlaceBasse(const RectT& c) { return {c.x + 120, c.y + 480, c.largeur - 240, 255}; }

Formulaire Description(const MembreEntree& m) {
  if (m.items.size() > std::size(kFormes)) throw std::logic_error("trop d'items");
  Formulaire f{
      .nom = m.nom, .titre = m.titre, .largeur = m.largeur, .hauteur = m.hauteur, .aide = m.aide};
  // The rectangles first, under what they enclose; then the labels, which take no focus; then
  // the controls that do, in tab order.
  for (std::size_t i = 0; i < m.items.size(); ++i) {
    // An item may name its own shape; otherwise it takes kFormes[i] by its index, so the third
    // item gets Shape3.
    const RectT& c = m.items[i].cadre;
    f.controles.push_back({.genre = G::Forme,
                           .nom = m.items[i].forme ? m.items[i].forme : kFormes[i],
                           .place = {c.x, c.y, c.largeur, HauteurItem}});
  }
  for (const ItemEntree& item : m.items) {
    if (item.genre == GenreItem::Valeur || item.genre == GenreItem::Hauteur)
      f.controles.push_back({.genre = G::Etiquette,
                             .nom = item.etiquette,
                             .place = PlaceHaute(item.cadre),
                             .fond = RoleChamp,
                             .style = Bordure | SansFocus,
                             .alignement = Alignement::Centre});
    // The planet item gets a fixed caption named Label8 in place of a value label. Its text is set
    // here and it has no tooltip.
    if (item.genre == GenreItem::Planete)
      f.controles.push_back({.genre = G::Etiquette,
                             .nom = "Label8",
                             .place = PlaceHaute(item.cadre),
                             .texte = "Planète observée",
                             .police = {.souligne = true},
                             .style = Transparent | SansFocus,
                             .alignement = Alignement::Centre});
  }
  const RectT& a = m.appliquer;
  const RectT& r = m.retour;
  // Appliquer and Retour come before the item controls, so tabbing starts on them.
  f.controles.push_back({.genre = G::Bouton,
                         .nom = "Command1",
                         .place = {a.x, a.y, a.largeur, HauteurBouton},
                         .texte = "&Appliquer",
                         .bulle = BulleAppliquer});
  f.controles.push_back({.genre = G::Bouton,
                         .nom = "Command2",
                         .place = {r.x, r.y, r.largeur, HauteurBouton},
                         .texte = "&Retour",
                         .bulle = BulleRetour,
                         .role = Role::Annulation});
  for (const ItemEntree& item : m.items) {
    switch (item.genre) {
      case GenreItem::Valeur:
      case GenreItem::Hauteur:
        f.controles.push_back({.genre = G::Bouton,
                               .nom = item.bouton,
                               .place = PlaceBasse(item.cadre),
                               .texte = item.legende,
                               .bulle = item.bulle});
        break;
      case GenreItem::Mode: {
        RectT deuxieme = PlaceBasse(item.cadre);
        // A zero largeurOption2 keeps the inset width. The Pole Star window sets 2775.
        if (m.largeurOption2 > 0) deuxieme.largeur = m.largeurOption2;
        f.controles.push_back(
            {.genre = G::Option,
             .nom = "Option1",
             .place = PlaceHaute(item.cadre),
             .texte = "&Saisie de la hauteur instrumentale",
             .bulle = "Si cette option est cochée, il faut saisir la hauteur instrumentale"});
        f.controles.push_back({.genre = G::Option,
                               .nom = "Option2",
                               .place = deuxieme,
                               .texte = "Ha&uteur instrumentale aléatoire",
                               .bulle = "Si cette option est cochée, le programme génère "
                                        "automatiquement des exercices complets"});
        break;
      }
      case GenreItem::Planete:
        // The list is placed from the cadre's corner, below the Label8 caption at the top of the
        // item.
        f.controles.push_back({.genre = G::ListeSaisie,
                               .nom = "Combo1",
                               .place = {item.cadre.x + 360, item.cadre.y + 420, 1575, 315},
                               .bulle = "Sélectionnez ici la planète observée"});
        break;
    }
  }
  return f;
}

// Keys that never act as a click: the focus moves and the lone modifiers.
bool ToucheNeutre(int touche) {
  // eventFilter uses this to let these keys through untouched, both in the planet list and on the
  // click-on-key buttons.
  switch (touche) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
      return true;
    default:
      return false;
  }
}

template <typename F>
DialogueItem Ouvre() {
  // Makes an item's opener for dialog type F: a new F on the shared definitions, opened over the
  // entry window. F needs a (Définitions&, QWidget*) constructor.
  return [](Définitions& d, QWidget* proprietaire) {
    plateforme::OuvreModal(new F(d, proprietaire), proprietaire);
  };
}

// What an item of each kind shows and opens.
struct Sorte {
  const char* bulle;
  // A plain function pointer, so only captureless lambdas fit. Each builds the label's text from
  // the current definitions.
  std::string (*texte)(Définitions&);
  DialogueItem dialogue;
};

const Sorte SorteDate{"Cliquez ici pour modifier la date",
                      [](Définitions& d) { return AfficheDate(d); },
                      Ouvre<CalendrierPerpetuelExercice>()};
// SorteHorloge and SorteHeureSeule open the same time dialog; they differ only in the FormeHeure
// given to AfficheHeure.
const Sorte SorteHorloge{"Cliquez ici pour régler l'heure",
                         [](Définitions& d) { return AfficheHeure(d, FormeHeure::Horloge); },
                         Ouvre<ChoixHeureExercice>()};
const Sorte SorteHeureSeule{
    "Cliquez ici pour régler l'heure",
    [](Définitions& d) { return AfficheHeure(d, FormeHeure::HeureSeule); },
    Ouvre<ChoixHeureExercice>()};
const Sorte SorteEtoile{"Cliquez ici pour sélectionner l'étoile observée",
                        [](Définitions& d) { return AfficheEtoile(d); },
                        Ouvre<ChoixEtoileExercice>()};
const Sorte SorteLatitude{"Cliquez ici pour entrer la latitude estimée",
                          [](Définitions& d) { return AfficheLatitude(d.LatitudeEstimee); },
                          Ouvre<ChoixLatitudeExercice>()};
const Sorte SorteLongitude{"Cliquez ici pour entrer la longitude estimée",
                           [](Définitions& d) { return AfficheLongitude(d.LongitudeEstimee); },
                           Ouvre<ChoixLongitudeExercice>()};
const Sorte SorteCollimation{"Cliquez ici pour saisir la valeur de la collimation",
                             [](Définitions& d) { return AfficheCollimation(d.Collimation); },
                             Ouvre<ChoixCollimationExercice>()};
const Sorte SorteOeil{"Cliquez ici pour saisir l'élévation de l'œil",
                      [](Définitions& d) { return AfficheOeil(d.HauteurOeil); },
                      Ouvre<ChoixOeilExercice>()};
const Sorte SorteBord{"Cliquez ici pour sélectionner le bord observé",
                      [](Définitions& d) { return AfficheBord(d.BordObserve); },
                      Ouvre<ChoixBordExercice>()};

// genre and retire are left at their ItemEntree defaults. The tooltip, text function and opener
// come from the Sorte.
ItemEntree Item(const Sorte& sorte, RectT cadre, const char* etiquette, const char* bouton,
                const char* legende) {
  return {.cadre = cadre,
          .etiquette = etiquette,
          .bouton = bouton,
          .legende = legende,
          .bulle = sorte.bulle,
          .texte = sorte.texte,
          .dialogue = sorte.dialogue};
}
// The typed altitude's dialog leaves the random altitude as it is.
ItemEntree Hauteur(RectT cadre, const char* etiquette, const char* legende) {
  // Every window's altitude button is Command10. retire false keeps OuvreItem from drawing a new
  // random altitude after this dialog.
  return {.genre = GenreItem::Hauteur,
          .cadre = cadre,
          .etiquette = etiquette,
          .bouton = "Command10",
          .legende = legende,
          .bulle = "Cliquez ici pour saisir la hauteur instrumentale",
          .dialogue = Ouvre<ChoixHauteurInstrumentaleExercice>(),
          .retire = false};
}
// Only genre and cadre are set, because Description fixes the option names, texts and tooltips.
ItemEntree Mode(RectT cadre) { return {.genre = GenreItem::Mode, .cadre = cadre}; }

// The Sun's window, the model: the Moon's and the planet's follow it.
std::vector<ItemEntree> ItemsSoleil(const Sorte& heure, const char* legendeHeure) {
  // Order matters: index 6 is the limb item that MembreEntreePlanete replaces. The labels follow
  // display order except the limb (Label8) and the altitude (Label7).
  return {Item(SorteDate, {240, 120, 3255}, "Label1", "Command3", "&Date"),
          Item(heure, {3720, 120, 3255}, "Label2", "Command4", legendeHeure),
          Item(SorteLatitude, {840, 1320, 2175}, "Label3", "Command5", "&Latitude estimée"),
          Item(SorteLongitude, {4200, 1320, 2295}, "Label4", "Command6", "Lon&gitude estimée"),
          Item(SorteCollimation, {840, 2400, 2175}, "Label5", "Command7", "&Collimation"),
          Item(SorteOeil, {4200, 2400, 2295}, "Label6", "Command8", "Hauteur de l'œ&il"),
          Item(SorteBord, {840, 3480, 2175}, "Label8", "Command9", "&Bord observé"),
          Hauteur({4200, 3480, 2295}, "Label7", "&Hauteur instrumentale"),
          Mode({2040, 4560, 3255})};
}

}  // namespace

QStringList EntreesPlanetes() {
  // Centres each of the four names by adding (26 - length) / 2 blanks on both sides. A 5-letter
  // name gets 10 each side, 25 characters in all. ChoisitPlanete's findText compares against these
  // padded strings, so a name typed without the blanks matches no entry.
  QStringList entrees;
  for (int16_t i = 0; i <= 3; ++i) {
    const QString nom = QString::fromUtf8(NomPlaneteExercice(i));
    const QString blancs((26 - nom.size()) / 2, QLatin1Char(' '));
    entrees << blancs + nom + blancs;
  }
  return entrees;
}

MembreEntree MembreEntreeSoleil() {
  // With option2Retire, choosing the random mode draws a new altitude. Left-clicking Label3, the
  // latitude label here, opens the latitude dialog.
  return {.nom = "EntreeSoleil",
          .titre = " Droite de hauteur - Soleil\u00A0: saisie des données",
          .largeur = 7230,
          .hauteur = 6195,
          .aide = 37,
          .items = ItemsSoleil(SorteHorloge, "H&eure"),
          .appliquer = {840, 5640, 2175},
          .retour = {4200, 5640, 2295},
          .astre = AstreExercice::Soleil,
          .option2Retire = true,
          .etiquetteCliquable = "Label3"};
}

MembreEntree MembreEntreeEtoile() {
  // With etoile set, the constructor waits for the star lists and turns star index 0 into 1.
  // touchesClic names all eight item buttons, so most keys on them act as a click.
  return {
      .nom = "EntreeEtoile",
      .titre = " Droite de hauteur - étoile\u00A0: saisie des données",
      .largeur = 7230,
      .hauteur = 6045,
      .aide = 42,
      .items = {Item(SorteDate, {240, 120, 3255}, "Label1", "Command3", "&Date"),
                Item(SorteHorloge, {3720, 120, 3255}, "Label2", "Command4", "&Heure"),
                Item(SorteEtoile, {240, 1200, 6735}, "Label3", "Command5", "&Étoile observée"),
                Item(SorteLatitude, {240, 2280, 3135}, "Label4", "Command6", "&Latitude estimée"),
                Item(SorteLongitude, {3840, 2280, 3135}, "Label5", "Command7",
                     "L&ongitude estimée"),
                Item(SorteCollimation, {240, 3360, 3135}, "Label6", "Command8", "&Collimation"),
                Item(SorteOeil, {3840, 3360, 3135}, "Label7", "Command9", "Hau&teur de l'œil"),
                Hauteur({240, 4440, 3135}, "Label8", "Hauteur &instrumentale"),
                Mode({3840, 4440, 3135})},
      .appliquer = {840, 5520, 2055},
      .retour = {4440, 5520, 2055},
      .astre = AstreExercice::Etoile,
      .touchesClic = {"Command3", "Command4", "Command5", "Command6", "Command7", "Command8",
                      "Command9", "Command10"},
      .etoile = true};
}

MembreEntree MembreEntreePlanete() {
  // Built from the Sun's items, so labels, buttons and places match the Sun window; only the time
  // format differs. In touchesClic, only the date button Command3 clicks on any key.
  std::vector<ItemEntree> items = ItemsSoleil(SorteHeureSeule, "H&eure");
  // The limb item is the planet item.
  items[6] = {.genre = GenreItem::Planete, .cadre = items[6].cadre};
  return {.nom = "EntreePlanete",
          .titre = " Droite de hauteur - Planète\u00A0: saisie des données",
          .largeur = 7230,
          .hauteur = 6300,
          .aide = 43,
          .items = std::move(items),
          .appliquer = {720, 5640, 2295},
          .retour = {4200, 5640, 2295},
          .astre = AstreExercice::Planete,
          .touchesClic = {"Command3"}};
}

MembreEntree MembreEntreeLune() {
  // With hauteurSaisieMinimale 1, the constructor raises a stored typed altitude of 0.5 to 1.
  return {.nom = "EntreeLune",
          .titre = " Droite de hauteur - Lune\u00A0: saisie des données",
          .largeur = 7230,
          .hauteur = 6300,
          .aide = 46,
          .items = ItemsSoleil(SorteHorloge, "H&eure"),
          .appliquer = {840, 5640, 2175},
          .retour = {4200, 5640, 2295},
          .astre = AstreExercice::Lune,
          .option2Retire = true,
          .hauteurSaisieMinimale = 1};
}

MembreEntree MembreEntreeMeridienne() {
  // The Mode item comes second here, so the labels after the date are numbered one lower than in
  // the Sun window. Label4 is the collimation label, and it is the clickable one.
  return {
      .nom = "EntreeMéridienne",
      .titre = " Calcul de la latitude par l'observation du Soleil\u00A0: saisie des données",
      .largeur = 7230,
      .hauteur = 5010,
      .aide = 36,
      // The options come right after the date.
      .items = {Item(SorteDate, {240, 120, 3255}, "Label1", "Command3", "&Date"),
                Mode({3720, 120, 3255}),
                Item(SorteLatitude, {840, 1320, 2175}, "Label2", "Command4", "&Latitude estimée"),
                Item(SorteLongitude, {4200, 1320, 2295}, "Label3", "Command5",
                     "Lon&gitude estimée"),
                Item(SorteCollimation, {840, 2400, 2175}, "Label4", "Command6", "&Collimation"),
                Item(SorteOeil, {4200, 2400, 2295}, "Label5", "Command7", "Hauteur de l'œ&il"),
                Item(SorteBord, {840, 3480, 2175}, "Label6", "Command8", "&Bord observé"),
                Hauteur({4200, 3480, 2295}, "Label7", "&Hauteur instrumentale")},
      .appliquer = {840, 4440, 2175},
      .retour = {4200, 4440, 2295},
      .astre = AstreExercice::Meridienne,
      .option2Retire = true,
      .touchesClic = {"Command5", "Command6", "Command7"},
      .etiquetteCliquable = "Label4"};
}

MembreEntree MembreEntreePolaire() {
  // The second option becomes 2775 wide instead of the inset 2895 (3135 - 240). option2Retire is
  // not set here.
  return {
      .nom = "EntreePolaire",
      .titre = "Le point par l'observation de l'Étoile Polaire\u00A0: saisie des données",
      .largeur = 7230,
      .hauteur = 4935,
      .aide = 47,
      .items = {Item(SorteDate, {240, 120, 3255}, "Label1", "Command3", "&Date"),
                Item(SorteHeureSeule, {3720, 120, 3255}, "Label2", "Command4", "H&eure"),
                Item(SorteLatitude, {240, 1200, 3135}, "Label3", "Command5", "&Latitude estimée"),
                Item(SorteLongitude, {3840, 1200, 3135}, "Label4", "Command6",
                     "Lon&gitude estimée"),
                Item(SorteCollimation, {240, 2280, 3135}, "Label5", "Command7", "&Collimation"),
                Item(SorteOeil, {3840, 2280, 3135}, "Label6", "Command8", "Hauteur de l'œ&il"),
                Hauteur({240, 3360, 3135}, "Label7", "&Hauteur instrumentale"),
                Mode({3840, 3360, 3135})},
      .appliquer = {240, 4440, 3135},
      .retour = {3840, 4440, 3135},
      .astre = AstreExercice::Polaire,
      .largeurOption2 = 2775};
}

EntreeExercice::EntreeExercice(const MembreEntree& membre, Définitions& d, QWidget* proprietaire)
    : plateforme::Dialogue(Description(membre), HabillageProgramme(d), proprietaire),
      membre_(membre),
      d_(d) {
  // Unlike DialogueExercice, no record is written when the window closes. Retour only rejects, and
  // Appliquer only sets variables.
  Command1 = Bouton(QStringLiteral("Command1"));
  Command2 = Bouton(QStringLiteral("Command2"));
  connect(Command1, &QPushButton::clicked, this, &EntreeExercice::Applique);
  connect(Command2, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

  // The lambdas capture &item, which points into membre_.items. These references stay valid while
  // the window lives, as long as membre_.items is never resized.
  for (const ItemEntree& item : membre_.items) {
    switch (item.genre) {
      case GenreItem::Valeur:
        valeurs_.push_back({&item, Etiquette(QString::fromUtf8(item.etiquette))});
        connect(Bouton(QString::fromUtf8(item.bouton)), &QPushButton::clicked, this,
                [this, &item] { OuvreItem(item); });
        break;
      case GenreItem::Hauteur:
        // If a window held two altitude items, only the last one's label and button would be kept.
        EtiquetteHauteur = Etiquette(QString::fromUtf8(item.etiquette));
        BoutonHauteur = Bouton(QString::fromUtf8(item.bouton));
        connect(BoutonHauteur, &QPushButton::clicked, this, [this, &item] { OuvreItem(item); });
        break;
      case GenreItem::Mode:
        Option1 = Option(QStringLiteral("Option1"));
        Option2 = Option(QStringLiteral("Option2"));
        // Chosen by the user or by the program, each runs its action.
        connect(Option1, &QRadioButton::toggled, this, [this](bool b) {
          if (b) ChoisitMode(0);
        });
        connect(Option2, &QRadioButton::toggled, this, [this](bool b) {
          if (b) ChoisitMode(1);
        });
        break;
      case GenreItem::Planete:
        Combo1 = Liste(QStringLiteral("Combo1"));
        // The text is the user's: nothing completes it, nothing is added to the list.
        Combo1->setCompleter(nullptr);
        Combo1->setInsertPolicy(QComboBox::NoInsert);
        // activated covers a pick from the list and textEdited covers typing. Neither fires on
        // setCurrentIndex, so the constructor calls ChoisitPlanete itself.
        connect(Combo1, &QComboBox::activated, this, [this] { ChoisitPlanete(); });
        connect(Combo1->lineEdit(), &QLineEdit::textEdited, this, [this] { ChoisitPlanete(); });
        // Keys reach eventFilter before the list handles them.
        Combo1->installEventFilter(this);
        break;
    }
    // Matched by name. item.etiquette is null for Mode and Planete items, hence the check.
    if (membre_.etiquetteCliquable && item.etiquette &&
        std::string_view(item.etiquette) == membre_.etiquetteCliquable) {
      etiquetteCliquable_ = Etiquette(QString::fromUtf8(item.etiquette));
      itemCliquable_ = &item;
      etiquetteCliquable_->installEventFilter(this);
    }
  }
  // Each name must be a button in the form, because eventFilter casts the object to QPushButton.
  for (const char* nom : membre_.touchesClic) {
    QWidget* bouton = Bouton(QString::fromUtf8(nom));
    touchesClic_.push_back(bouton);
    bouton->installEventFilter(this);
  }

  // Loading. The star window fills the star table before anything is shown.
  if (membre_.etoile) AttenteListesEtoiles(d_, proprietaire);
  // Set before the record is read.
  d_.JourJulien = d_.DateHeureExercice;
  // A record that cannot be read, or whose changes cannot be kept, is said once, when the window
  // opens, and is not written at loading.
  if (const auto erreur = LitEnregistrementExercice(d_)) {
    if (erreur->nature == plateforme::ErreurFichier::Nature::Ecriture)
      SignaleEcritureExercice(*erreur, proprietaire);
    else
      SignaleLectureExercice(*erreur, proprietaire);
    // During the rest of loading, the slots that call Enregistre return at once. The flag is
    // cleared at the end of the constructor.
    sansEcriture_ = true;
  }
  // A star index of 0 becomes 1 before any label is filled.
  if (membre_.etoile && d_.EtoileExercice == 0) d_.EtoileExercice = 1;
  // The stored mode's option and its action; any other value selects neither and leaves the
  // altitude button enabled.
  if (Option1 && d_.ModeHauteur == 0) Option1->setChecked(true);
  // setChecked emits toggled, so ChoisitMode runs now. With Option2 it disables BoutonHauteur and,
  // with option2Retire, draws an altitude.
  if (Option2 && d_.ModeHauteur == 1) Option2->setChecked(true);
  if (Combo1) {
    Combo1->addItems(EntreesPlanetes());
    // An out-of-range PlaneteExercice opens on entry 0. ChoisitPlanete then finds that entry's
    // text and stores 0.
    Combo1->setCurrentIndex(d_.PlaneteExercice >= 0 && d_.PlaneteExercice <= 3 ? d_.PlaneteExercice
                                                                               : 0);
    ChoisitPlanete();
  }
  if (d_.HauteurInstrumentaleSaisie < membre_.hauteurSaisieMinimale)
    d_.HauteurInstrumentaleSaisie = membre_.hauteurSaisieMinimale;
  // The labels are filled only after every adjustment above, so they show the adjusted values.
  for (const Valeur& v : valeurs_) v.etiquette->setText(QString::fromStdString(v.item->texte(d_)));
  // An altitude is drawn at each opening whatever the mode. The label then shows the one the mode
  // selects.
  TireHauteur();
  AfficheHauteur();
  Command1->setFocus();
  // Writing is enabled again only now, once loading is over.
  sansEcriture_ = false;
}

void EntreeExercice::OuvreItem(const ItemEntree& item) {
  // Once the dialog returns, only the label of the item just opened is refreshed; the other labels
  // keep their text.
  item.dialogue(d_, this);
  // Validated or not, the shared variables say what to show.
  for (const Valeur& v : valeurs_)
    if (v.item == &item) v.etiquette->setText(QString::fromStdString(item.texte(d_)));
  // Items with retire set draw a new random altitude after their dialog. The altitude label is
  // refreshed in either case.
  if (item.retire) TireHauteur();
  AfficheHauteur();
}

void EntreeExercice::ChoisitMode(int16_t mode) {
  // Mode 0 is the typed altitude with its button enabled; mode 1 is the random altitude with the
  // button disabled.
  d_.ModeHauteur = mode;
  Enregistre();
  if (BoutonHauteur) BoutonHauteur->setEnabled(mode == 0);
  if (mode == 1 && membre_.option2Retire) TireHauteur();
  AfficheHauteur();
}

void EntreeExercice::ChoisitPlanete() {
  // The entry whose text the list shows; a text typed by the user is none, and the planet stays.
  const int i = Combo1->findText(Combo1->currentText());
  if (i >= 0 && i <= 3) {
    d_.PlaneteExercice = static_cast<int16_t>(i);
    d_.NomPlanete = NomPlaneteExercice(d_.PlaneteExercice);
  }
  // The record is written and a new altitude drawn even when the text matches no entry and the
  // planet is unchanged.
  Enregistre();
  TireHauteur();
  AfficheHauteur();
}

void EntreeExercice::TireHauteur() {
  // Windows without astre never draw an altitude.
  if (membre_.astre) CalculeHauteurAléatoire(d_, *membre_.astre);
}

void EntreeExercice::AfficheHauteur() {
  if (!EtiquetteHauteur) return;
  // Mode 1 shows the random altitude; any other mode shows the typed one.
  const float h =
      d_.ModeHauteur == 1 ? d_.HauteurInstrumentaleAleatoire : d_.HauteurInstrumentaleSaisie;
  EtiquetteHauteur->setText(QString::fromStdString(AfficheAngle(h)));
}

void EntreeExercice::Enregistre() {
  if (sansEcriture_) return;
  if (const auto erreur = EcritEnregistrementExercice(d_))
    SignaleEcritureExercice(*erreur, isVisible() ? this : parentWidget());
}

void EntreeExercice::Applique() {
  // The exercise's altitude is taken from the current mode. Windows without astre leave
  // HauteurInstrumentaleExercice unchanged. SaisieValidee is set only here; Retour leaves it
  // alone.
  if (membre_.astre)
    d_.HauteurInstrumentaleExercice =
        d_.ModeHauteur == 1 ? d_.HauteurInstrumentaleAleatoire : d_.HauteurInstrumentaleSaisie;
  d_.SaisieValidee = VRAI;
  done(QDialog::Accepted);
}

bool EntreeExercice::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(e)->key();
    if (Combo1 && objet == Combo1) {
      if (touche == Qt::Key_Escape) {
        // In the list, Escape acts as Retour. Returning true keeps the list from handling the key.
        Command2->click();
        return true;
      }
      // Every other key draws the random altitude anew; the list then takes the key.
      if (!ToucheNeutre(touche)) {
        TireHauteur();
        AfficheHauteur();
      }
    } else if (std::find(touchesClic_.begin(), touchesClic_.end(), objet) != touchesClic_.end() &&
               touche != Qt::Key_Escape && !ToucheNeutre(touche)) {
      // The key is the click, once: the button never sees it (Space would click again when let
      // go).
      auto* bouton = static_cast<QPushButton*>(objet);
      // A disabled button, such as BoutonHauteur in random mode, takes the key without a click.
      if (bouton->isEnabled()) bouton->click();
      return true;
    }
  }
  // Only a left release inside the label opens its item, as a button click would. A press released
  // outside the label does nothing.
  if (objet == etiquetteCliquable_ && e->type() == QEvent::MouseButtonRelease) {
    auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() == Qt::LeftButton &&
        etiquetteCliquable_->rect().contains(m->position().toPoint())) {
      OuvreItem(*itemCliquable_);
      return true;
    }
  }
  // Everything not consumed above goes on to the base filter.
  return plateforme::Dialogue::eventFilter(objet, e);
}
