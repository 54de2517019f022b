/*
 * Builds the printer test panel from a fixed form description, fills its read-only boxes from the
 * shared Définitions settings, and sends clicks or keys on those boxes to the dialog that changes
 * the matching setting. The constructor looks up each control by the name given in Modele, so the
 * names in both places must match. Activation refreshes every box in turn. It runs again when an
 * opened dialog closes, so a changed setting shows at once. The test-page button runs the callback
 * stored by InstallePageTest, inside a DocumentImprime of its own.
 */
#include "commun/fenetres/test_imprimante.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <exception>

#include "plateforme/boite_image.h"
#include "commun/fenetres/choix_reglage.h"
#include "commun/fenetres/fenetres_reglages.h"
#include "astronomie/fenetres/habillage.h"
#include "commun/fenetres/impression.h"
#include "plateforme/imprimantes.h"
#include "commun/fenetres/mise_en_page.h"
#include "commun/fenetres/recto_verso.h"


namespace {
// A function-local static, so the callback exists on first use whatever the order of static
// initialization. It stays empty until InstallePageTest assigns it, and the button checks for that
// before calling it.
ImpressionPageTest& PageTest() {
  static ImpressionPageTest impression;
  return impression;
}
}  // namespace

// Replaces any callback installed before; installing an empty function makes the button do nothing
// again.
void InstallePageTest(ImpressionPageTest impression) { PageTest() = std::move(impression); }

namespace {

plateforme::Formulaire Modele() {
  using namespace plateforme;
  using G = GenreControle;
  // The control names given here are the keys the constructor passes to Texte, Image and Bouton;
  // renaming one on only one side breaks the lookup.
  Formulaire f{.nom = "TestImprimante", .titre = " Test d'impression", .largeur = 11415,
               .hauteur = 6660, .aide = 711};
  // The setting boxes open their dialog at a click or a key.
  auto boite = [&f](const char* nom, double x, double y, double l, const char* bulle) {
    // Every setting box is read-only with height 285; only its name, place, width and tooltip
    // vary.
    f.controles.push_back({.genre = G::Texte,
                           .nom = nom,
                           .place = {x, y, l, 285},
                           .bulle = bulle,
                           .style = LectureSeule});
  };
  boite("ControleNumeroImprimante", 7320, 240, 3735,
        "Imprimante sélectionnée. Cliquez ici pour modifier ce paramètre");
  boite("FormatPage", 7320, 600, 3735,
        "Format des feuilles de papier. Cliquez ici pour ajuster ce paramètre");
  boite("Qualite", 7320, 960, 3735, "Qualité d'impression. Cliquez ici pour ajuster ce paramètre");
  boite("ControleRectoverso", 7320, 1320, 3735,
        "Impression recto-verso ou simple face. Cliquez ici pour ajuster ce paramètre");
  // The picture takes the preview size constants, so CalculeApercu in ActualiseMiseEnPage scales
  // the sheet to exactly this area.
  f.controles.push_back({.genre = G::Image,
                         .nom = "Picture1",
                         .place = {1560, 960, LargeurApercu, HauteurApercu}});
  // One row per margin: the label's x, y and width, then the box's x and y. The box width is
  // always 735.
  struct Marge {
    const char *etiquette, *legende, *boite, *bulle;
    double xl, yl, ll, xt, yt;
  };
  static const Marge marges[] = {
      {"Label1", "Marge gauche", "Text1",
       "Valeur de la marge gauche. Cliquez ici pour ajuster les marges, les en-têtes et les pieds "
       "de page",
       0, 2760, 1335, 240, 3000},
      {"Label2", "Marge droite", "Text2",
       "Valeur de la marge droite. Cliquez ici pour ajuster les marges, les en-têtes et les pieds "
       "de page",
       7440, 2760, 1215, 7680, 3000},
      {"Label3", "En-tête", "Text3",
       "Valeur de l'en-tête. Cliquez ici pour ajuster les marges, les en-têtes et les pieds "
       "de page",
       3720, 120, 1215, 3960, 360},
      {"Label4", "Pied de page", "Text4",
       "Valeur du pied de page. Cliquez ici pour ajuster les marges, les en-têtes et les pieds "
       "de page",
       3720, 5640, 1215, 3960, 5880},
  };
  // Each row adds a bold centred label, then a centred read-only box, in table order. Text1 to
  // Text4 are therefore left, right, header and footer, matching the cases_ indices and the order
  // of values in ActualiseMiseEnPage.
  for (const Marge& m : marges) {
    f.controles.push_back({.genre = G::Etiquette,
                           .nom = m.etiquette,
                           .place = {m.xl, m.yl, m.ll, 255},
                           .texte = m.legende,
                           .police = {.gras = true},
                           .alignement = Alignement::Centre});
    f.controles.push_back({.genre = G::Texte,
                           .nom = m.boite,
                           .place = {m.xt, m.yt, 735, 285},
                           .bulle = m.bulle,
                           .style = LectureSeule,
                           .alignement = Alignement::Centre});
  }
  // The "&" marks the access key, which the event filter lets through while Alt is held.
  f.controles.push_back({.genre = G::Bouton,
                         .nom = "Command1",
                         .place = {8040, 5160, 2535, 375},
                         .texte = "&Imprimer une page test",
                         .bulle = "Cliquez ici pour imprimer une page de test"});
  f.controles.push_back({.genre = G::Bouton,
                         .nom = "Command2",
                         .place = {8040, 5760, 2535, 375},
                         .texte = "&Retour",
                         .bulle = "Retour à l'écran principal"});
  return f;
}

}  // namespace

// Modele() is built afresh for each panel. d_ is a reference, so the panel must not outlive the
// Définitions it was given.
TestImprimante::TestImprimante(Définitions& d)
    : plateforme::Dialogue(Modele(), HabillageProgramme(d)), d_(d) {
  // Called once per construction, before the controls are looked up and before the first
  // Activation reads the current printer.
  plateforme::RejugeImprimantePDF();
  imprimante_ = Texte(QStringLiteral("ControleNumeroImprimante"));
  format_ = Texte(QStringLiteral("FormatPage"));
  qualite_ = Texte(QStringLiteral("Qualite"));
  rectoVerso_ = Texte(QStringLiteral("ControleRectoverso"));
  image_ = plateforme::Dialogue::Image(QStringLiteral("Picture1"));
  // Text1 to Text4 land in cases_[0] to cases_[3]: left, right, header and footer, the order of
  // the marges table.
  for (int i = 0; i < 4; ++i) cases_[i] = Texte(QStringLiteral("Text%1").arg(i + 1));
  // Each of the eight boxes shows an arrow cursor, since no typing is possible, and routes its
  // events through eventFilter, which opens the dialogs.
  for (QLineEdit* t : {imprimante_, format_, qualite_, rectoVerso_, cases_[0], cases_[1],
                       cases_[2], cases_[3]}) {
    t->setCursor(Qt::ArrowCursor);
    t->installEventFilter(this);
  }
  pageTest_ = Bouton(QStringLiteral("Command1"));
  retour_ = Bouton(QStringLiteral("Command2"));
  // With no callback installed, the click returns before any document is created.
  connect(pageTest_, &QPushButton::clicked, this, [this] {
    if (!PageTest()) return;
    // A document of its own, also when a failed run opened the panel.
    DocumentImprime document(d_, this, "Page de test", false);
    PageTest()(d_, this);
    // If the document does not report itself finished after the callback, the run is recorded as
    // abandoned in the shared settings.
    if (!document.Termine()) d_.ImpressionAbandonnee = VRAI;
  });
  // Retour closes with accept, as Escape does inside a box.
  connect(retour_, &QPushButton::clicked, this, [this] { accept(); });
}

void TestImprimante::Activation() {
  if (!d_.ImprimanteConfiguree) {
    // Closing from inside the activation is deferred.
    QTimer::singleShot(0, this, [this] { accept(); });
    return;
  }
  // The base activation runs first. Each refresh is then followed by Repeint, which only schedules
  // a repaint through update().
  plateforme::Dialogue::Activation();
  Repeint();
  ActualiseFormatPapier();
  Repeint();
  ActualiseMiseEnPage();
  Repeint();
  ActualiseQualite();
  Repeint();
  ActualiseControleRectoverso();
  Repeint();
  ActualiseNumeroMachine();
  Repeint();
}

void TestImprimante::Repeint() { update(); }

void TestImprimante::ActualiseFormatPapier() {
  // -1 means the stored code is in no row; the box is then emptied instead of indexing the table
  // out of range.
  const int rang = LigneFormatPapier(d_.CodeFormatPapier);
  format_->setText(rang >= 0 ? QString::fromUtf8(TableFormatsPapier()[rang].libelle) : QString());
}

void TestImprimante::ActualiseMiseEnPage() {
  // marges_ first takes the stored margins in millimetres; these fill the boxes and feed the
  // preview drawing.
  marges_ = MargesEnMillimetres(d_);
  const float valeurs[] = {marges_.gauche, marges_.droite, marges_.enTete, marges_.piedDePage};
  // 'g' with 7 significant digits drops trailing zeros: 25.0 shows as "25" and 12.5 as "12.5".
  for (int i = 0; i < 4; ++i)
    cases_[i]->setText(QString::number(static_cast<double>(valeurs[i]), 'g', 7));
  // The preview is recomputed from the page size on each activation, so a format chosen in a
  // dialog shows on the next one.
  apercu_ = CalculeApercu(LargeurApercu, HauteurApercu, d_.LargeurPage, d_.HauteurPage);
  image_->DrawStyle = plateforme::TraitPlein;
  image_->DrawWidth = 1;
  // The preview shows the stored margins; the boxes then show them as the margins dialog would.
  DessineFeuille(*image_, d_, apercu_, marges_);
  // From here marges_ holds what MetAJourCase returns for each box, not necessarily the values
  // just drawn.
  marges_.gauche = MetAJourCase(cases_[0]);
  marges_.droite = MetAJourCase(cases_[1]);
  marges_.enTete = MetAJourCase(cases_[2]);
  marges_.piedDePage = MetAJourCase(cases_[3]);
}

void TestImprimante::ActualiseQualite() {
  // rang is optional; a quality code found in no row leaves the box empty.
  const auto rang = RangQualiteImpression(d_.CodeQualiteImpression);
  qualite_->setText(rang ? QString::fromUtf8(TableQualitesImpression[*rang].libelle) : QString());
}

void TestImprimante::ActualiseControleRectoverso() {
  // Any value of RectoVerso other than FAUX or VRAI leaves the box's previous text as it was.
  if (d_.RectoVerso == FAUX)
    rectoVerso_->setText(QStringLiteral("Impression simple page"));
  else if (d_.RectoVerso == VRAI)
    rectoVerso_->setText(QStringLiteral("Impression recto verso"));
}

void TestImprimante::ActualiseNumeroMachine() {
  QString nom;
  // If reading the current printer throws a std::exception, nom stays empty and the empty name is
  // still passed on for display.
  try {
    nom = plateforme::ImprimanteCourante().NomPeripherique();
  } catch (const std::exception&) {
  }
  reglages::AfficheNomImprimante(imprimante_, nom);
}

// The four setting boxes each open their own dialog. Any other box, which means a margin box, sets
// MiseEnPageDepuisMenu and opens page setup.
void TestImprimante::OuvreDialogue(QObject* boite) {
  QDialog* dialogue = nullptr;
  if (boite == imprimante_) {
    dialogue = new ContrôleSélectionImprimante(d_);
  } else if (boite == format_) {
    dialogue = new ContrôleFormatPapier(d_);
  } else if (boite == qualite_) {
    dialogue = new ContrôleQualitéImpression(d_);
  } else if (boite == rectoVerso_) {
    dialogue = new PageRectoVerso(d_);
  } else {
    d_.MiseEnPageDepuisMenu = VRAI;
    dialogue = new MiseEnPage(d_);
  }
  // The panel's activation follows when the dialog closes.
  plateforme::OuvreModal(dialogue, this);
}

bool TestImprimante::eventFilter(QObject* objet, QEvent* e) {
  // Only the eight boxes are handled here; any other object goes straight to the base filter.
  const bool boite = objet == imprimante_ || objet == format_ || objet == qualite_ ||
                     objet == rectoVerso_ || objet == cases_[0] || objet == cases_[1] ||
                     objet == cases_[2] || objet == cases_[3];
  if (!boite) return plateforme::Dialogue::eventFilter(objet, e);
  switch (e->type()) {
    case QEvent::MouseButtonPress:
      // Presses of other mouse buttons fall through to the base filter without opening anything.
      if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        OuvreDialogue(objet);
        return true;
      }
      break;
    // Swallowed so the box never receives it; the press before it has already opened the dialog.
    case QEvent::MouseButtonDblClick: return true;
    case QEvent::KeyPress: {
      const auto* touche = static_cast<QKeyEvent*>(e);
      // Escape in a box closes the panel, as the Retour button does.
      if (touche->key() == Qt::Key_Escape) {
        accept();
        return true;
      }
      // Tab still moves between the boxes, a modifier alone opens nothing, and Alt reaches
      // the buttons' access keys.
      if (touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab ||
          touche->key() == Qt::Key_Shift || touche->key() == Qt::Key_Control ||
          touche->key() == Qt::Key_Alt || (touche->modifiers() & Qt::AltModifier))
        break;
      // Any other key, printable or not, opens the box's dialog and is consumed, so no text
      // reaches the read-only box.
      OuvreDialogue(objet);
      return true;
    }
    case QEvent::FocusIn:
      // Deferred to the event loop, after the focus change has been handled. With the box as the
      // timer's context, the call is dropped if the box is destroyed first.
      QTimer::singleShot(0, static_cast<QLineEdit*>(objet), &QLineEdit::selectAll);
      break;
    default: break;
  }
  return plateforme::Dialogue::eventFilter(objet, e);
}
