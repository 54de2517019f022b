/*
 * Builds and runs the six printer-setting dialogs (printer, paper format and print quality, each
 * with a first-run and a menu form) from one table of layouts and texts. The constructor turns the
 * table entry into a form, finds its controls by name, wires them, then fills the list from the
 * printer list or the format and quality tables. A row click records `choisi_`, and validating
 * tries it on the current printer through `Essaie`. On success the value goes into `Définitions`:
 * the first-run form only raises `ImprimanteConfiguree`, while the menu form also calls
 * `Enregistre`. A refusal shows a message that either keeps the dialog open or closes it.
 * `fermeture_` marks a deliberate close, so that Escape and the close box are sent to `Renoncer`
 * only while it is unset.
 */
#include "commun/fenetres/choix_reglage.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <exception>

#include "astronomie/fenetres/habillage.h"
#include "commun/fenetres/fenetres_reglages.h"
#include "plateforme/imprimantes.h"
#include "commun/reglages_impression.h"

using namespace reglages;
using G = plateforme::GenreControle;

namespace {

// A rectangle in twips, like the client sizes in `Modele`.
struct Rect {
  double x, y, largeur, hauteur;
};

// What tells the six dialogs apart.
struct Modele {
  // Object name of the form, the one the windows are told apart by.
  const char* nom;
  const char* titre;
  double largeur, hauteur;  // client area, twips
  // Placement of the list, the two frames and the two buttons; frame captions and value labels are
  // laid out inside their frame, not here.
  Rect liste, cadre1, cadre2, valider, renoncer;
  // Each caption/value pair is an object name and its text; the constructor looks the value labels
  // up by `nomValeur1` and `nomValeur2`, so these must be the names given to the labels built in
  // `FormulaireDe`.
  const char* nomLegende1;
  const char* legende1;
  const char* nomValeur1;
  const char* nomLegende2;
  const char* legende2;
  const char* nomValeur2;
  const char* texteValider;
  const char* bulleValider;
  const char* texteRenoncer;
  const char* bulleRenoncer;
  const char* bulleListe;
  const char* bulleValeur1;
  const char* bulleValeur2;
  // Help context of the dialog itself, passed as the form's `aide`.
  int contexte;
  // Help context of the refusal message shown by `Refus`.
  int contexteRefus;
  // False only for the paper-format menu dialog, whose value labels are left-aligned.
  bool valeursCentrees;
};

// The printer layout starts at the client's top-left corner; the format and quality layouts keep a
// 120-twip margin.
constexpr Rect ListeImprimante{0, 0, 3855, 840}, Cadre1Imprimante{0, 840, 3855, 735},
    Cadre2Imprimante{0, 1560, 3855, 735}, ValiderImprimante{240, 2400, 1575, 255},
    RenoncerImprimante{2040, 2400, 1575, 255};
constexpr Rect ListeFormat{120, 120, 4455, 840}, Cadre1Format{120, 1080, 4455, 735},
    Cadre2Format{120, 1920, 4455, 735}, ValiderFormat{120, 2880, 2055, 255},
    RenoncerFormat{2400, 2880, 2175, 255};
constexpr Rect ListeQualite{120, 120, 3855, 840}, Cadre1Qualite{120, 960, 3855, 735},
    Cadre2Qualite{120, 1680, 3855, 735}, ValiderQualite{120, 2520, 1695, 255},
    RenoncerQualite{2280, 2520, 1695, 255};

// Rows follow the order of `ChoixReglage::Genre` (Imprimante, Format, Qualite); column 0 is the
// first-run form, column 1 the menu form.
const Modele Modeles[3][2] = {
    // Printer: first run, menu.
    {{"SélectionImprimante", " Sélection de l'imprimante", 3870, 2715, ListeImprimante,
      Cadre1Imprimante, Cadre2Imprimante, ValiderImprimante, RenoncerImprimante, "Label3",
      "Imprimante proposée par le programme", "Label2", "Label1", "Imprimante sélectionnée",
      "Label4", "&Valider", "Valider la sélection", "&Renoncer",
      "Renoncer à utiliser une imprimante", "Liste des imprimantes disponibles",
      "Imprimante proposée par le programme", "Imprimante sélectionnée", 972, 972, true},
     {"ContrôleSélectionImprimante", " Sélection de l'imprimante", 3870, 2715, ListeImprimante,
      Cadre1Imprimante, Cadre2Imprimante, ValiderImprimante, RenoncerImprimante, "Label3",
      "Paramètre en cours", "Label2", "Label1", "Nouveau paramètre", "Label4", "&Appliquer",
      "Valider la modification", "&Retour", "Retour au programme",
      "Liste des imprimantes disponibles", "Imprimante actuellement utilisée par le programme",
      "Nouvelle imprimante sélectionnée", 712, 715, true}},
    // Paper format.
    {{"FormatPapier", " Sélection du format des feuilles imprimées", 4725, 3240, ListeFormat,
      Cadre1Format, Cadre2Format, ValiderFormat, RenoncerFormat, "Label1",
      "Format proposé par le programme", "Label3", "Label2", "Format sélectionné", "Label4",
      "&Valider", "Valider la sélection", "&Renoncer", "Renoncer à utiliser une imprimante",
      "Formats des feuilles de papier acceptées par le logiciel",
      "Format des feuilles de papier proposé par le programme",
      "Format des feuilles de papier retenu", 973, 973, true},
     {"ContrôleFormatPapier", " Sélection du format des feuilles imprimées", 4725, 3240,
      ListeFormat, Cadre1Format, Cadre2Format, ValiderFormat, RenoncerFormat, "Label1",
      "Format en cours", "Label4", "Label2", "Nouveau format", "Label5", "&Appliquer",
      "Valider les modifications", "&Retour", "Retour au programme",
      "Formats des feuilles de papier acceptées par le logiciel",
      "Format des feuilles de papier pris actuellement en compte", "Nouveau format", 713, 713,
      false}},
    // Print quality.
    {{"QualitéImpression", " Sélection de la qualité d'impression", 4110, 2910, ListeQualite,
      Cadre1Qualite, Cadre2Qualite, ValiderQualite, RenoncerQualite, "Label3",
      "Qualité proposée par le programme", "Label2", "Label1", "Qualité retenue",
      "Label4", "&Valider", "Valider la sélection", "&Renoncer",
      "Renoncer à utiliser une imprimante", "Liste des options proposées",
      "Qualité d'impression proposée par le programme", "Qualité d'impression retenue", 974, 974,
      true},
     {"ContrôleQualitéImpression", " Sélection de la qualité d'impression", 4170, 2850,
      ListeQualite, Cadre1Qualite, Cadre2Qualite, ValiderQualite, RenoncerQualite, "Label3",
      "Paramètre en cours", "Label2", "Label1", "Nouveau paramètre", "Label4", "&Appliquer",
      "Appliquer la modification", "&Retour", "Retour au programme",
      "Liste des options proposées", "Qualité d'impression en cours",
      "Nouvelle qualité d'impression", 715, 715, true}},
};

// Example: `Genre::Format` with `initial` false gives `Modeles[1][1]`, "ContrôleFormatPapier",
// whose current and chosen values are `Label4` and `Label5`.
const Modele& ModeleDe(ChoixReglage::Genre genre, bool initial) {
  return Modeles[static_cast<int>(genre)][initial ? 0 : 1];
}

// The table's texts are UTF-8 (accented names and captions), so every lookup by name or display
// goes through this conversion.
QString U(const char* texte) { return QString::fromUtf8(texte); }

// The dialog's rows: the list, two frames each with a caption and a value, and the two buttons.
plateforme::Formulaire FormulaireDe(const Modele& m) {
  using namespace plateforme;
  // The form's help context is the dialog's own; the refusal context is used only by `Refus`.
  Formulaire f{.nom = m.nom, .titre = m.titre, .largeur = m.largeur, .hauteur = m.hauteur,
               .aide = m.contexte};
  // The constructor finds the list again by the name "List1".
  f.controles.push_back({.genre = G::BoiteListe,
                         .nom = "List1",
                         .place = {m.liste.x, m.liste.y, m.liste.largeur, m.liste.hauteur},
                         .bulle = m.bulleListe});
  // Adds a frame, then two labels positioned relative to it through `.dans`: the caption 100 twips
  // down and the value 360 down, both 120 in from each side. For a 4455-wide format frame, the
  // labels are 4215 wide.
  auto cadre = [&](const char* nom, const Rect& r, const char* nomLegende, const char* legende,
                   const char* nomValeur, const char* bulle) {
    f.controles.push_back(
        {.genre = G::Cadre, .nom = nom, .place = {r.x, r.y, r.largeur, r.hauteur}});
    f.controles.push_back({.genre = G::Etiquette,
                           .nom = nomLegende,
                           .place = {120, 100, r.largeur - 240, 255},
                           .texte = legende,
                           .dans = nom,
                           .couleurTexte = 4,
                           .police = {.gras = true},
                           .style = Transparent,
                           .alignement = Alignement::Centre});
    f.controles.push_back({.genre = G::Etiquette,
                           .nom = nomValeur,
                           .place = {120, 360, r.largeur - 240, 255},
                           .dans = nom,
                           .fond = RoleChamp,
                           .bulle = bulle,
                           .style = Bordure,
                           .alignement = m.valeursCentrees ? Alignement::Centre
                                                           : Alignement::Gauche});
  };
  // Frame1 holds the proposed or current value, Frame2 the chosen one.
  cadre("Frame1", m.cadre1, m.nomLegende1, m.legende1, m.nomValeur1, m.bulleValeur1);
  cadre("Frame2", m.cadre2, m.nomLegende2, m.legende2, m.nomValeur2, m.bulleValeur2);
  auto bouton = [&](const char* nom, const Rect& r, const char* libelle, const char* bulle) {
    f.controles.push_back({.genre = G::Bouton,
                           .nom = nom,
                           .place = {r.x, r.y, r.largeur, r.hauteur},
                           .texte = libelle,
                           .bulle = bulle});
  };
  // "Command1" and "Command2" are the names the constructor looks up for `valider_` and
  // `renoncer_`.
  bouton("Command1", m.valider, m.texteValider, m.bulleValider);
  bouton("Command2", m.renoncer, m.texteRenoncer, m.bulleRenoncer);
  return f;
}

// What a printer with no row selected shows.
const QString AucuneImprimante = QStringLiteral("--------------");

// Names the current printer in the refusal texts; if the platform throws, the name is empty.
std::string NomImprimanteCourante() {
  try {
    return plateforme::ImprimanteCourante().NomPeripherique().toStdString();
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

// The base form and the member pointers both come from the same table entry, so the names looked
// up here always exist in the form just built.
ChoixReglage::ChoixReglage(Définitions& d, Genre genre, bool initial)
    : plateforme::Dialogue(FormulaireDe(ModeleDe(genre, initial)), HabillageProgramme(d)),
      d_(d), genre_(genre), initial_(initial) {
  const Modele& m = ModeleDe(genre_, initial_);
  liste_ = BoiteListe(QStringLiteral("List1"));
  valeurEnCours_ = Etiquette(U(m.nomValeur1));
  valeurChoisie_ = Etiquette(U(m.nomValeur2));
  valider_ = Bouton(QStringLiteral("Command1"));
  renoncer_ = Bouton(QStringLiteral("Command2"));
  // The controls must be found before they are wired, and wired before `Charge`, whose selections
  // go through `ClicListe` and `ActualiseValider`.
  Relie();
  Charge();
}

void ChoixReglage::Relie() {
  // Only the list gets the key filter here; Enter on it is handled in `eventFilter`.
  liste_->installEventFilter(this);
  connect(valider_, &QPushButton::clicked, this, [this] { Valider(); });
  connect(renoncer_, &QPushButton::clicked, this, [this] { Renoncer(); });
  // Only a selected row counts: the list makes its first row current, unselected, when it
  // gets the focus.
  connect(liste_, &QListWidget::itemSelectionChanged, this, [this] {
    // Selections made in code are blocked in `SelectionneRang` and replayed there with one
    // explicit `ClicListe`.
    if (RangSelectionne() >= 0) ClicListe(RangSelectionne());
  });
  connect(liste_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ClicListe(liste_->row(item)); });
  // Double-clicking a row validates at once; `Valider` itself checks that the button is enabled.
  connect(liste_, &QListWidget::itemDoubleClicked, this, [this] { Valider(); });
}

void ChoixReglage::Charge() {
  // On first run the flag starts false, and only a successful `Valider` raises it, so every other
  // way out leaves the printer unconfigured.
  if (initial_) d_.ImprimanteConfiguree = FAUX;
  liste_->clear();
  switch (genre_) {
    case Genre::Imprimante: {
      // Refreshes the platform's PDF printer before the count and names, so the list and the
      // positions used by `ChoisitImprimante` agree.
      plateforme::RejugeImprimantePDF();
      const int n = plateforme::NombreImprimantes();
      for (int i = 0; i < n; ++i) liste_->addItem(plateforme::NomImprimante(i));
      choisi_ = d_.NumeroImprimante;
      // With no stored printer, the first run proposes printer 0 if the platform accepts it;
      // otherwise nothing is selected.
      if (initial_ && choisi_ == -1) {
        try {
          plateforme::ChoisitImprimante(0);
          choisi_ = 0;
        } catch (const std::exception&) {
          // No printer: nothing is proposed.
        }
      }
      // A stored position beyond the current list (printer removed) selects no row, which leaves
      // Validate disabled.
      SelectionneRang(choisi_ >= 0 && choisi_ < n ? choisi_ : -1);
      AfficheSelection();
      break;
    }
    case Genre::Format:
      // List rows are in table order, which `ClicListe` relies on to turn a row back into a code.
      for (const auto& l : TableFormatsPapier()) liste_->addItem(U(l.libelle));
      // The first-run dialog proposes the printer's own size at its activation.
      if (!initial_) {
        choisi_ = d_.CodeFormatPapier;
        SelectionneRang(LigneFormatPapier(choisi_));
        AfficheSelection();
      }
      break;
    case Genre::Qualite:
      for (const auto& l : TableQualitesImpression) liste_->addItem(U(l.libelle));
      if (initial_) {
        int16_t q = -1;
        try {
          // If reading the printer fails, `q` stays -1, which is not in the table.
          q = plateforme::ImprimanteCourante().Qualite();
        } catch (const std::exception&) {
        }
        // A printer may give its resolution in dots an inch: draft.
        choisi_ = RangQualiteImpression(q) ? q : int16_t(-1);
      } else {
        choisi_ = d_.CodeQualiteImpression;
      }
      SelectionneRang(RangQualiteImpression(choisi_).value_or(-1));
      AfficheSelection();
      break;
  }
  // Run after every branch, because the first-run format branch selects nothing and so leaves the
  // button as it was.
  ActualiseValider();
}

void ChoixReglage::Activation() {
  plateforme::Dialogue::Activation();
  // Runs on each activation; for the first-run format dialog it reselects the printer's current
  // size every time.
  if (genre_ == Genre::Format && initial_) {
    int16_t code = 0;
    try {
      code = plateforme::ImprimanteCourante().FormatPapier();
    } catch (const std::exception&) {
    }
    const int rang = LigneFormatPapier(code);
    // A paper code that is missing from the table, or unreadable (code 0), falls back to the A4
    // row.
    SelectionneRang(rang >= 0 ? rang : RangFormatA4);
    AfficheSelection();
  }
  update();
}

void ChoixReglage::SelectionneRang(int rang) {
  {
    // Blocks `itemSelectionChanged` while the row is set, so that `ClicListe` runs once below and
    // not again through the signal.
    const QSignalBlocker bloque(liste_);
    if (rang >= 0) {
      liste_->setCurrentRow(rang);
    } else {
      // Clearing the current row alone can leave a selected item; both are reset so that
      // `RangSelectionne` returns -1.
      liste_->setCurrentRow(-1);
      liste_->clearSelection();
    }
  }
  // With no row, `choisi_` keeps its earlier value, for example a stored printer number that is
  // out of range.
  if (rang >= 0) ClicListe(rang);
  ActualiseValider();
}

int ChoixReglage::RangSelectionne() const {
  // Reads the selection, not the current row: the list's current row on focus is not selected and
  // does not count.
  const auto lignes = liste_->selectedItems();
  return lignes.isEmpty() ? -1 : liste_->row(lignes.first());
}

void ChoixReglage::ClicListe(int rang) {
  // Rejects -1 and stale rows, since the tables are indexed directly below.
  if (rang < 0 || rang >= liste_->count()) return;
  switch (genre_) {
    case Genre::Imprimante:
      // For printers the value is the list position; for format and quality it is the table code
      // of that row.
      choisi_ = static_cast<int16_t>(rang);
      reglages::AfficheNomImprimante(valeurChoisie_, plateforme::NomImprimante(rang));
      break;
    case Genre::Format:
      choisi_ = TableFormatsPapier()[rang].code;
      valeurChoisie_->setText(U(TableFormatsPapier()[rang].libelle));
      break;
    case Genre::Qualite:
      choisi_ = TableQualitesImpression[rang].code;
      valeurChoisie_->setText(U(TableQualitesImpression[rang].libelle));
      break;
  }
  ActualiseValider();
}

void ChoixReglage::AfficheSelection() {
  QString t;
  // Trims spaces from the row text before it is shown in the labels.
  if (const int rang = RangSelectionne(); rang >= 0)
    t = liste_->item(rang)->text().trimmed();
  else if (genre_ == Genre::Imprimante)
    t = AucuneImprimante;
  // Both labels show the same text, so on loading the chosen value starts equal to the current
  // one.
  for (QLabel* boite : {valeurEnCours_, valeurChoisie_}) {
    if (genre_ == Genre::Imprimante) reglages::AfficheNomImprimante(boite, t);
    else boite->setText(t);
  }
}

void ChoixReglage::ActualiseValider() {
  switch (genre_) {
    // Printers need a selected row, formats need a code present in the table, and quality is
    // always enabled, even with `choisi_` at -1.
    case Genre::Imprimante: valider_->setEnabled(RangSelectionne() >= 0); break;
    // A code without a row has no page size: it is never tried.
    case Genre::Format: valider_->setEnabled(LigneFormatPapier(choisi_) >= 0); break;
    case Genre::Qualite: valider_->setEnabled(true); break;
  }
}

// Any exception from the platform counts as a refusal, so the callers only need the bool.
bool ChoixReglage::Essaie(int16_t valeur) {
  try {
    switch (genre_) {
      case Genre::Imprimante: plateforme::ChoisitImprimante(valeur); break;
      case Genre::Format:
        // A format code with no table row is refused before the printer is touched.
        if (LigneFormatPapier(valeur) < 0) return false;
        plateforme::ImprimanteCourante().FixeFormatPapier(valeur);
        break;
      case Genre::Qualite: plateforme::ImprimanteCourante().FixeQualite(valeur); break;
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

plateforme::Reponse ChoixReglage::Refus(bool retour) {
  // The refusal help context is the one from the table entry for this genre and form.
  const int contexte = ModeleDe(genre_, initial_).contexteRefus;
  switch (genre_) {
    case Genre::Imprimante:
      // `retour` selects the printer paragraphs for a failed restore in `Renoncer` rather than a
      // failed validation.
      return MessageParametreRefuse(TitreImprimanteInconnue, contexte,
                                    ParagraphesImprimanteRefusee(retour), this);
    case Genre::Format:
      return MessageParametreRefuse(TitreFormatRefuse, contexte,
                                    ParagraphesFormatRefuse(initial_, NomImprimanteCourante()),
                                    this);
    case Genre::Qualite:
      return MessageParametreRefuse(TitreQualiteRefusee, contexte,
                                    ParagraphesQualiteRefusee(initial_, NomImprimanteCourante()),
                                    this);
  }
  // Reached only for a `genre_` outside the enum; it counts as a cancel.
  return plateforme::Reponse::Annuler;
}

void ChoixReglage::Valider() {
  // The Enter key and double-click call this directly, so the check on the button state is
  // repeated here.
  if (!valider_->isEnabled()) return;
  // The hourglass is cleared on both outcomes before any message or window change.
  plateforme::PointeurSablier();
  if (Essaie(choisi_)) {
    switch (genre_) {
      case Genre::Imprimante: d_.NumeroImprimante = choisi_; break;
      case Genre::Format: {
        // The stored page sizes come from the same table row as the code. The row exists because
        // `Essaie` has just checked it.
        const FormatFeuille& l = TableFormatsPapier()[LigneFormatPapier(choisi_)];
        d_.CodeFormatPapier = choisi_;
        d_.HauteurPage = l.hauteur;
        d_.LargeurPage = l.largeur;
        break;
      }
      case Genre::Qualite: d_.CodeQualiteImpression = choisi_; break;
    }
    plateforme::PointeurNormal();
    // The first run keeps its result only in memory; the menu form writes the settings file.
    if (initial_)
      d_.ImprimanteConfiguree = VRAI;
    else
      Enregistre(d_, this);
    Ferme();
    return;
  }
  plateforme::PointeurNormal();
  // OK on the refusal message means choose again; any other answer closes the dialog.
  if (Refus(false) == plateforme::Reponse::OK) {
    // Choose again: the dialog stays open.
    if (genre_ == Genre::Format) {
      // The list goes back to the stored format, and `choisi_` follows it, so a second Validate
      // will not retry the refused code.
      if (const int rang = LigneFormatPapier(d_.CodeFormatPapier); rang >= 0) {
        choisi_ = d_.CodeFormatPapier;
        SelectionneRang(rang);
      } else if (RangSelectionne() >= 0) {
        // No format yet (first run): the list keeps its row, and the choice follows it.
        choisi_ = TableFormatsPapier()[RangSelectionne()].code;
      }
      AfficheSelection();
    } else {
      // For printer and quality, only the chosen label is reset; `choisi_` and the list row keep
      // the refused value.
      valeurChoisie_->setText(valeurEnCours_->text());
    }
    return;
  }
  if (initial_) {
    d_.ImprimanteConfiguree = FAUX;
    // A refused first-run choice that the user does not retry abandons printing, as the give-up
    // button does.
    Efface(this);
  }
  Ferme();
}

void ChoixReglage::Renoncer() {
  // The first run gives up without touching the printer: it was never changed from what the
  // program found.
  if (initial_) {
    Efface(this);
    d_.ImprimanteConfiguree = FAUX;
    Ferme();
    return;
  }
  // The printer gets its stored value again.
  plateforme::PointeurSablier();
  bool remis = true;
  switch (genre_) {
    case Genre::Imprimante: remis = Essaie(d_.NumeroImprimante); break;
    case Genre::Format:
      // A stored format code missing from the table is not sent to the printer, and the restore
      // counts as done.
      if (LigneFormatPapier(d_.CodeFormatPapier) >= 0) remis = Essaie(d_.CodeFormatPapier);
      break;
    case Genre::Qualite: remis = Essaie(d_.CodeQualiteImpression); break;
  }
  plateforme::PointeurNormal();
  // Closes when the restore worked, or when it failed and the user did not answer OK; after OK,
  // the dialog stays open.
  if (remis || Refus(true) != plateforme::Reponse::OK) {
    Ferme();
    return;
  }
  valeurChoisie_->setText(valeurEnCours_->text());
}

void ChoixReglage::Ferme() {
  // Set before `done` so that `reject` and `closeEvent`, triggered by the close itself, let it
  // through instead of calling `Renoncer` again.
  fermeture_ = true;
  // Every deliberate close reports Accepted; the outcome is in `Définitions`, not in the result
  // code.
  done(QDialog::Accepted);
}

void ChoixReglage::reject() {
  if (fermeture_) {
    QDialog::reject();
    return;
  }
  // Escape ends here; `Renoncer` closes through `Ferme`, or keeps the dialog open after a retried
  // restore.
  Renoncer();
}

void ChoixReglage::closeEvent(QCloseEvent* e) {
  if (fermeture_) {
    e->accept();
    return;
  }
  // The window stays open unless `Renoncer` decides to close it through `Ferme`.
  e->ignore();
  Renoncer();
}

bool ChoixReglage::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(e)->key();
    // Return and Enter are handled and consumed for every watched object; other keys go to the
    // base filter.
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      // Enter on the list validates; on the give-up button the printer dialogs validate too.
      if (objet == liste_ || objet == valider_ ||
          (objet == renoncer_ && genre_ == Genre::Imprimante))
        Valider();
      else
        Renoncer();
      return true;
    }
  }
  return plateforme::Dialogue::eventFilter(objet, e);
}
