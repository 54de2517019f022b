/*
 * FormulaireDe turns a CadreFenetreFeuille into a platform form with one image and one row of
 * buttons. The FenetreFeuille constructor finds those controls by name and wires each role it
 * finds. PageFeuille ties a drawn page to its member and geometry, drawing it on screen at a
 * vertical offset or sending it to paper. Scrolling keeps decalage_ between the page's minimum
 * offset and 0. Printing runs sheet by sheet inside one DocumentImprime and may close the window
 * after an abandoned print, deferred to the event loop.
 */
#include "droites/fenetres/fenetre_feuille.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "commun/fenetres/dessin_page.h"
#include "commun/fenetres/impression.h"
#include "astronomie/fenetres/habillage.h"
#include "plateforme/surface.h"
#include "plateforme/twips.h"

namespace {

using plateforme::GenreControle;

const char* LegendeDe(RoleBouton role, const char* legendeVue) {
  switch (role) {
    case RoleBouton::Imprimer: return "&Imprimer";
    case RoleBouton::PageHaut: return "Pg &Up";
    case RoleBouton::Vue: return legendeVue;
    case RoleBouton::Mode: return LegendeVersSolution;
    case RoleBouton::PageBas: return "Pg &Down";
    case RoleBouton::Retour: return "&Retour";
  }
  // This is reached only for a value outside the enumerators.
  return "";
}

// The alpha channel is dropped.
int32_t EnCouleurSurface(const QColor& c) { return plateforme::RGB(c.red(), c.green(), c.blue()); }

// The system's colours for the window and its buttons, a white page, and the program's tooltips.
plateforme::Habillage HabillageSysteme(const Définitions& d) {
  // The palette is read on each call, so a change of system colours shows at the next draw. Every
  // other role, including the page, is white.
  return {[](int role) -> int32_t {
            const QPalette p = QApplication::palette();
            switch (role) {
              case plateforme::RoleFond: return EnCouleurSurface(p.color(QPalette::Button));
              case plateforme::RoleTexte: return EnCouleurSurface(p.color(QPalette::ButtonText));
              default: return plateforme::Blanc;
            }
          },
          [&d] { return d.BullesAideActives != FAUX; }};
}

plateforme::Formulaire FormulaireDe(const CadreFenetreFeuille& c, const char* legendeVue) {
  plateforme::Formulaire f{.nom = c.nom,
                           .titre = c.legende,
                           .largeur = c.largeur,
                           .hauteur = c.hauteur,
                           .aide = c.contexteAide,
                           .cadre = c.redimensionnable
                                        ? plateforme::CadreFenetre::OutilRedimensionnable
                                        : plateforme::CadreFenetre::Outil};
  // The image fills the window from its origin, and the buttons sit below it.
  f.controles.push_back({.genre = GenreControle::Image,
                         .nom = "Picture1",
                         .place = {0, 0, LargeurImageFeuille, HauteurImageFeuille}});
  for (const PlaceBouton& b : c.boutons) {
    // All buttons share one row at y 7960 with height 255; only x and width come from the frame.
    plateforme::Controle bouton{.genre = GenreControle::Bouton,
                                .nom = b.nom,
                                .place = {b.x, 7960, b.largeur, 255},
                                .texte = LegendeDe(b.role, legendeVue)};
    // Escape and the close box.
    if (b.role == RoleBouton::Retour) bouton.role = plateforme::Role::Annulation;
    f.controles.push_back(bouton);
  }
  return f;
}

}  // namespace

PageFeuille PageFeuille::De(const PageDessin& page, int membre,
                            std::function<GeometriePage(SupportPage)> geometrie, float largeur,
                            float hauteur) {
  PageFeuille f;
  // Only the address is kept, so the PageDessin must outlive this PageFeuille.
  f.page = &page;
  f.membre = membre;
  f.geometrie = std::move(geometrie);
  f.format.largeur = largeur;
  f.format.hauteur = hauteur;
  return f;
}

void PageFeuille::Affiche(const Définitions& d, plateforme::BoiteImage& image,
                          int decalage) const {
  ArgumentsPage a;
  a.membre = membre;
  a.decalageY = decalage;
  // The screen geometry is used with the scroll offset, and update schedules the repaint.
  DessinePage(image, d, *page, geometrie(SupportPage::Ecran), a);
  image.update();
}

void PageFeuille::Imprime(Définitions& d, QWidget* fenetre) const {
  ArgumentsPage a;
  // A negative membrePapier means the paper shows the same member as the screen.
  a.membre = membrePapier >= 0 ? membrePapier : membre;
  // Paper uses its own geometry and the stored format, with no scroll offset.
  ImprimePage(d, fenetre, format, *page, geometrie(SupportPage::Papier), a);
}

FenetreFeuille::FenetreFeuille(Définitions& d, QWidget* proprietaire, const CadreFenetreFeuille& cadre,
                               const char* legendeVue)
    : plateforme::Dialogue(FormulaireDe(cadre, legendeVue),
                           cadre.couleursProgramme ? HabillageProgramme(d) : HabillageSysteme(d),
                           proprietaire),
      d_(d), document_(cadre.document) {
  Picture1 = Image(QStringLiteral("Picture1"));
  for (const PlaceBouton& b : cadre.boutons)
    boutons_.emplace_back(b.role, Bouton(QString::fromUtf8(b.nom)));
  // BoutonDe returns the first button with that role or nullptr, so the connections below are
  // skipped for missing buttons.
  Imprimer = BoutonDe(RoleBouton::Imprimer);
  PageHaut = BoutonDe(RoleBouton::PageHaut);
  BoutonVue = BoutonDe(RoleBouton::Vue);
  BoutonMode = BoutonDe(RoleBouton::Mode);
  PageBas = BoutonDe(RoleBouton::PageBas);
  Retour = BoutonDe(RoleBouton::Retour);
  if (Retour) connect(Retour, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  if (Imprimer) connect(Imprimer, &QPushButton::clicked, this, [this] { Imprime(); });
  // Offsets are 0 or negative, so Page Up adds a positive step and Page Down subtracts it.
  if (PageHaut) connect(PageHaut, &QPushButton::clicked, this, [this] { Defile(PasBoutons()); });
  if (PageBas) connect(PageBas, &QPushButton::clicked, this, [this] { Defile(-PasBoutons()); });
  // Read at load only: the set-up is not looked at again while the window is open.
  if (Imprimer) Imprimer->setEnabled(d.ImprimanteConfiguree != FAUX);
  // Focus goes to Imprimer only when a printer is set up; otherwise it goes to Pg Up if that
  // button exists.
  if (Imprimer && Imprimer->isEnabled())
    Imprimer->setFocus();
  else if (PageHaut)
    PageHaut->setFocus();
  // Moved before it is shown, the window keeps its place instead of centring on its owner.
  if (cadre.x >= 0 && cadre.y >= 0) move(plateforme::Pixels(cadre.x), plateforme::Pixels(cadre.y));
}

QPushButton* FenetreFeuille::BoutonDe(RoleBouton role) const {
  for (const auto& [r, bouton] : boutons_)
    if (r == role) return bouton;
  return nullptr;
}

void FenetreFeuille::Defile(int pas) {
  // For example, with a minimum of -3000, an offset of -2800 and a step of -400, the result -3200
  // is clamped to -3000. A positive minimum leaves 0 as the only offset.
  decalage_ = std::clamp(decalage_ + pas, std::min(DecalageMinimum(), 0), 0);
  Redessine();
}

void FenetreFeuille::ImprimeFeuilles(size_t nombre,
                                     const std::function<void(size_t feuille)>& imprime,
                                     bool fermeApresAbandon) {
  // One document spans every sheet, and it is finished when it goes out of scope at the end of the
  // function.
  DocumentImprime document(d_, this, document_);
  for (size_t feuille = 0; feuille < nombre; ++feuille) {
    imprime(feuille);
    // Redraws the window between sheets, since printing runs without returning to the event loop.
    repaint();
    // The abandon flag is checked after each sheet, so the sheet already started is always sent
    // first.
    if (d_.ImpressionAbandonnee != FAUX) break;
  }
  // A document that cannot be completed takes the error path: abandoned too.
  if (!document.Termine() && fermeApresAbandon && FermeApresAbandon(d_)) FermeDiffere();
}

void FenetreFeuille::FermeDiffere() {
  // Deferred with a zero-delay timer so the dialog is not ended while the print call is still on
  // the stack; done runs at the next event loop pass.
  QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
}

bool FenetreFeuille::eventFilter(QObject* objet, QEvent* evenement) {
  // On any button: Page Up and Page Down scroll, whatever Shift, Ctrl or Alt say; Escape is the
  // kit's "&Retour".
  if (evenement->type() == QEvent::KeyPress) {
    // The key steps come from PasTouches, which may differ from the buttons' PasBoutons. Returning
    // true stops the button from handling the key.
    switch (static_cast<QKeyEvent*>(evenement)->key()) {
      case Qt::Key_PageUp: Defile(PasTouches()); return true;
      case Qt::Key_PageDown: Defile(-PasTouches()); return true;
      default: break;
    }
  }
  // Every other event, Escape included, goes to the base dialog.
  return plateforme::Dialogue::eventFilter(objet, evenement);
}
