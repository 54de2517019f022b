/*
 * A margins dialog built from a form model. The constructor loads the shared margins in
 * millimetres into four boxes, computes the preview's scale and draws the sheet. A box is updated
 * through MetAJourCaseMarge when it loses the focus or takes Enter, which rewrites its text and
 * its entry of marges_, and the preview is redrawn. "&Appliquer" updates every box, puts the zero-
 * or narrow-margin question, stores the margins and writes the record unless opened by the
 * first-run configuration; "&Retour" stores nothing. The fermeture_ flag sends Escape and the
 * close box through Retour until the dialog closes itself.
 */
#include "commun/fenetres/mise_en_page.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "plateforme/boite_image.h"
#include "plateforme/dialogues.h"
#include "plateforme/imprimantes.h"
#include "astronomie/fenetres/habillage.h"
#include "commun/fenetres/interface.h"
#include "commun/fenetres/fenetres_reglages.h"
#include "commun/fenetres/impression.h"
#include "plateforme/surface.h"

using namespace reglages;

// The sheet is scaled by a.echelle from its size in twips and placed at the preview's origin; with
// a zero or negative scale the picture is only cleared. The outline stops one pixel short of the
// right and bottom edges so it stays inside the filled sheet.
void DessineFeuille(plateforme::Surface& s, const Définitions& d, const ApercuFeuille& a,
                    const MargesMm& m, double pixel) {
  s.Cls();
  if (a.echelle <= 0) return;
  const double e = a.echelle, x0 = a.origineX, y0 = a.origineY;
  const double l = e * d.LargeurPage, h = e * d.HauteurPage;
  const double px = pixel, py = pixel;
  s.BoxFilled(x0, y0, x0 + l, y0 + h, plateforme::RGB(250, 250, 250));
  s.Line(x0, y0, x0 - px + l, y0);
  s.Line(x0 - px + l, y0, x0 - px + l, y0 - py + h);
  s.Line(x0 - px + l, y0 - py + h, x0, y0 - py + h);
  s.Line(x0, y0 - py + h, x0, y0);
  // The shadow, 45 twips thick, along the right and bottom edges.
  s.BoxFilled(x0 + l, y0 + 45, x0 + 45 + l, y0 + 45 + h, s.ForeColor);
  // The bottom strip runs from the shadow's far corner back to x0 + 45, so the two strips meet
  // under the sheet's corner.
  s.BoxFilled(x0 + 45 + l, y0 + 45 + h, x0 + 45, y0 + h, s.ForeColor);
  s.FillStyle = plateforme::HachuresHorizontales;
  s.FillColor = s.ForeColor;
  // k turns millimetres into picture twips at the preview's scale, so each margin insets the
  // printable box by its own distance; the box takes the hatching in ForeColor set just above and
  // the colour table's printable-area colour.
  const double k = TwipsParMillimetre * e;
  s.Box(x0 + k * m.gauche, y0 + k * m.enTete, x0 - px + l - k * m.droite,
        y0 - py + h - k * m.piedDePage, CouleurSurface(d, CouleurZoneImprimable));
}

// The box shows the text MetAJourCaseMarge returns, so a value it rounded or brought within range
// is seen as kept.
float MetAJourCase(QLineEdit* boite) {
  const CaseMarge r = MetAJourCaseMarge(boite->text().toStdString());
  boite->setText(QString::fromStdString(r.texte));
  return r.millimetres;
}

namespace {

// Seven significant digits with no trailing zeros: 12.0 shows as "12", 12.5 as "12.5".
QString NombreSimple(float v) { return QString::number(static_cast<double>(v), 'g', 7); }

// What a margin box takes: MetAJourCaseMarge rounds it to the millimetre and keeps it within
// 0 to 50 mm; a minus sign is not taken, since no margin is negative.
const plateforme::ChampNombre ChampMarge{.consigne = "Un nombre de 0 à 50 mm", .unite = "mm"};

// Help context 714 from the menu, 975 otherwise. The four label-and-box columns are 1440 twips
// apart: column 3 puts its label at 4440 and its box at 4680, ending at 5415 inside the frame's
// 5775. Frame1 (4680 to 5415) overlaps Frame2, which ends at 4815, and Frame3, which starts at
// 5280.
plateforme::Formulaire Modele(bool depuisMenu) {
  using namespace plateforme;
  using G = GenreControle;
  Formulaire f{.nom = "MiseEnPage",
               .titre = " Définition des marges, en-têtes et pieds de page",
               .largeur = 5820,
               .hauteur = 5910,
               .aide = depuisMenu ? 714 : 975};
  f.controles = {
      {.genre = G::Cadre, .nom = "Frame2", .place = {30, 0, 5775, 4815}, .couleurTexte = RoleTexte},
      {.genre = G::Image,
       .nom = "Picture1",
       .place = {100, 150, LargeurApercu, HauteurApercu},
       .dans = "Frame2"},
      {.genre = G::Cadre, .nom = "Frame1", .place = {30, 4680, 5775, 735}, .couleurTexte = RoleTexte},
  };
  static const char* const legendes[] = {"Marge gauche", "Marge droite", "En-tête",
                                         "Pied de page"};
  static const char* const bulles[] = {"Valeur de la marge gauche", "Valeur de la marge droite",
                                       "Valeur de l'en-tête", "Valeur du pied de page"};
  static const char* const etiquettes[] = {"Label1", "Label2", "Label3", "Label4"};
  static const char* const cases[] = {"Text1", "Text2", "Text3", "Text4"};
  for (int i = 0; i < 4; ++i) {
    f.controles.push_back({.genre = G::Etiquette,
                           .nom = etiquettes[i],
                           .place = {120.0 + 1440 * i, 120, 1215, 255},
                           .texte = legendes[i],
                           .dans = "Frame1",
                           .bulle = bulles[i],
                           .style = Transparent,
                           .alignement = Alignement::Centre});
    f.controles.push_back({.genre = G::Texte,
                           .nom = cases[i],
                           .place = {360.0 + 1440 * i, 360, 735, 285},
                           .dans = "Frame1",
                           .bulle = bulles[i],
                           .alignement = Alignement::Centre,
                           .nombre = ChampMarge});
  }
  f.controles.push_back(
      {.genre = G::Cadre, .nom = "Frame3", .place = {30, 5280, 5775, 615}, .couleurTexte = RoleTexte});
  f.controles.push_back({.genre = G::Bouton,
                         .nom = "Command1",
                         .place = {480, 240, 1695, 255},
                         .texte = "&Appliquer",
                         .dans = "Frame3",
                         .bulle = "Enregistrer les modifications"});
  f.controles.push_back({.genre = G::Bouton,
                         .nom = "Command2",
                         .place = {3360, 240, 1695, 255},
                         .texte = "&Retour",
                         .dans = "Frame3",
                         .bulle = "Retour au programme"});
  return f;
}

}  // namespace

MiseEnPage::MiseEnPage(Définitions& d, bool premiereConfiguration)
    : plateforme::Dialogue(Modele(d.MiseEnPageDepuisMenu != FAUX), HabillageProgramme(d)),
      d_(d), premiereConfiguration_(premiereConfiguration) {
  image_ = plateforme::Dialogue::Image(QStringLiteral("Picture1"));
  // Each box gets the dialog as event filter, so its focus changes and Enter key reach
  // eventFilter.
  for (int i = 0; i < 4; ++i) {
    cases_[i] = Texte(QStringLiteral("Text%1").arg(i + 1));
    cases_[i]->setCursor(Qt::ArrowCursor);
    cases_[i]->installEventFilter(this);
  }
  appliquer_ = Bouton(QStringLiteral("Command1"));
  retour_ = Bouton(QStringLiteral("Command2"));
  // The frames overlap by a few twips: the margin boxes stay whole above the buttons' frame.
  Cadre(QStringLiteral("Frame1"))->raise();
  connect(appliquer_, &QPushButton::clicked, this, [this] { Appliquer(); });
  connect(retour_, &QPushButton::clicked, this, [this] { Retour(); });

  // Loading: the shared margins in millimetres, the preview, then each box's update.
  marges_ = MargesEnMillimetres(d_);
  const float valeurs[] = {marges_.gauche, marges_.droite, marges_.enTete, marges_.piedDePage};
  for (int i = 0; i < 4; ++i) cases_[i]->setText(NombreSimple(valeurs[i]));
  // The scale and origin must exist before Dessine, which reads apercu_.
  apercu_ = CalculeApercu(LargeurApercu, HauteurApercu, d_.LargeurPage, d_.HauteurPage);
  image_->DrawStyle = plateforme::TraitPlein;
  image_->DrawWidth = 1;
  Dessine();
  // Each loaded value then goes through the box update, so the boxes show its text and marges_
  // holds the values read back.
  MetAJourTout();
}

// Box index to margin in the form's order: 0 left, 1 right, 2 header, 3 footer; any other index
// gives the footer.
float& MiseEnPage::Marge(int i) {
  switch (i) {
    case 0: return marges_.gauche;
    case 1: return marges_.droite;
    case 2: return marges_.enTete;
    default: return marges_.piedDePage;
  }
}

bool MiseEnPage::MetAJour(int i) {
  if (!AccepteNombre(cases_[i])) return false;
  Marge(i) = MetAJourCase(cases_[i]);
  return true;
}

// Stops at the first refused box: the boxes after it are not updated.
bool MiseEnPage::MetAJourTout() {
  for (int i = 0; i < 4; ++i)
    if (!MetAJour(i)) return false;
  return true;
}

void MiseEnPage::Dessine() { DessineFeuille(*image_, d_, apercu_, marges_); }

plateforme::Reponse MiseEnPage::MessageMargeNulle(int contexte) {
  return plateforme::BoiteMessage(QString::fromStdString(TexteMargeNulle()),
                                  plateforme::Boutons::OKAnnuler, plateforme::Icone::Question,
                                  QString::fromUtf8(TitreMargeNulle),
                                  plateforme::FichierAideProgramme(), contexte, true, this);
}

bool MiseEnPage::MargesAcceptees(int contexte) {
  // A zero margin asks its own question and skips the printer check entirely.
  if (UneMargeNulle(marges_)) return MessageMargeNulle(contexte) == plateforme::Reponse::OK;
  std::string imprimante;
  BordsFeuille bords;
  try {
    const plateforme::Imprimante& courante = plateforme::ImprimanteCourante();
    imprimante = courante.NomPeripherique().toStdString();
    bords = BordsNonImprimables(courante, d_.CodeFormatPapier);
  } catch (const plateforme::ErreurImprimante&) {
    return true;  // no printer to hold the margins against
  }
  // A margin narrower than the current printer's unprintable edge for the paper code asks whether
  // to keep it.
  if (!UneMargeEtroite(marges_, bords)) return true;
  return plateforme::BoiteMessage(
             QString::fromStdString(TexteMargeEtroite(imprimante, marges_, bords)),
             plateforme::Boutons::OKAnnuler, plateforme::Icone::Question,
             QString::fromUtf8(TitreMargeEtroite), plateforme::FichierAideProgramme(), contexte,
             true, this) == plateforme::Reponse::OK;
}

void MiseEnPage::Appliquer() {
  // A click takes the focus from the box being edited, which updates it first.
  const bool entieres = MetAJourTout();
  // The preview is redrawn even when a box is refused, showing the margins accepted so far.
  Dessine();
  if (!entieres) return;
  // Apply always puts its questions with help context 975; Cancel on a question keeps the dialog
  // open with nothing stored.
  if (!MargesAcceptees(975)) return;
  FixeMarges(d_, marges_);
  if (!premiereConfiguration_) Enregistre(d_, this);
  Ferme();
}

void MiseEnPage::Retour() {
  // Nothing is kept: a box left without a number shows again the value the dialog holds.
  for (int i = 0; i < 4; ++i)
    if (!NombreComplet(cases_[i])) cases_[i]->setText(NombreSimple(Marge(i)));
  // With refused boxes given back the held values, every box is accepted and the questions see all
  // four margins.
  MetAJourTout();
  Dessine();
  // Cancel on a question leaves the dialog open; nothing is stored either way.
  if (!MargesAcceptees(d_.MiseEnPageDepuisMenu ? 714 : 975)) return;
  Ferme();
}

void MiseEnPage::Ferme() {
  // Set before done so that reject and closeEvent, if reached afterwards, let the dialog close
  // instead of running Retour again.
  fermeture_ = true;
  done(QDialog::Accepted);
}

void MiseEnPage::reject() {
  if (fermeture_) {
    QDialog::reject();
    return;
  }
  // Escape runs Retour, which closes the dialog only when its questions are accepted.
  Retour();
}

void MiseEnPage::closeEvent(QCloseEvent* e) {
  if (fermeture_) {
    e->accept();
    return;
  }
  // The close box never closes the window directly: Retour decides, through Ferme.
  e->ignore();
  Retour();
}

bool MiseEnPage::eventFilter(QObject* objet, QEvent* e) {
  for (int i = 0; i < 4; ++i) {
    if (objet != cases_[i]) continue;
    switch (e->type()) {
      case QEvent::FocusIn:
        // The selection is queued until the focus change and the click that caused it have been
        // handled, so it is not undone.
        QTimer::singleShot(0, cases_[i], &QLineEdit::selectAll);
        break;
      case QEvent::FocusOut: {
        // Another window coming up (a message box) is not leaving the box.
        const auto raison = static_cast<QFocusEvent*>(e)->reason();
        if ((raison == Qt::ActiveWindowFocusReason || raison == Qt::PopupFocusReason) &&
            !NombreComplet(cases_[i]))
          break;
        // Otherwise the box is updated, and the preview redrawn only when it is accepted.
        if (MetAJour(i)) Dessine();
        break;
      }
      case QEvent::KeyPress: {
        const int touche = static_cast<QKeyEvent*>(e)->key();
        // Enter acts as leaving the box forward: a refused box swallows the key; an accepted one
        // passes the focus to the next box, the last one to "&Appliquer". Returning true keeps the
        // dialog from also acting on Enter.
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
          if (!MetAJour(i)) return true;
          Dessine();
          if (i < 3)
            cases_[i + 1]->setFocus();
          else
            appliquer_->setFocus();
          return true;
        }
        break;
      }
      default: break;
    }
  }
  return plateforme::Dialogue::eventFilter(objet, e);
}
