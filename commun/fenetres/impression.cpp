#include "commun/fenetres/impression.h"

#include <QWidget>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <optional>

#include "plateforme/dialogues.h"

using namespace plateforme;

namespace {

OuvertureFenetre& MiseEnPage() {
  static OuvertureFenetre f;
  return f;
}
OuvertureFenetre& TestImprimante() {
  static OuvertureFenetre f;
  return f;
}

// The user cancelled at the overflow question: the page stops there.
struct PageInterrompue {};

// The printer surface of the frame: a drawing call placed beyond any sheet (a coordinate that
// is not a number, or more than FeuillesMaximales sheets away) is a set-up error, reported
// through the printer-error path before it reaches the sheet count.
class SurfaceCadre : public SurfaceImprimante {
 public:
  using SurfaceImprimante::SurfaceImprimante;

 protected:
  void Emet(const Trace& t) override {
    // Design twips, or paper twips for the picture title page: a sheet is some 20 000 of either.
    constexpr double borne = 20000.0 * FeuillesMaximales;
    for (const double v : {t.x1, t.y1, t.x2, t.y2})
      if (!(std::fabs(v) <= borne)) throw ErreurImprimante("Dessin hors de toute feuille.");
    SurfaceImprimante::Emet(t);
  }
};

// Only the printer's failures and a missing picture take the frame's error path; anything else
// thrown while printing is a fault of the program, logged and passed on.
void NoteErreurProgramme(const std::exception& e) {
  qCritical("Erreur du programme pendant l'impression\u00A0: %s", e.what());
}

// Set-up in the frame's order: orientation, quality, paper size, then pens and font.
void PrepareImprimante(const Définitions& d, const PageImprimee& page, Imprimante& imprimante) {
  imprimante.FixeOrientation(page.paysage ? Paysage : Portrait);
  imprimante.FixeQualite(d.CodeQualiteImpression);
  imprimante.FixeFormatPapier(d.CodeFormatPapier);
}

void PreparePlumes(const Définitions& d, const PageImprimee& page, SurfaceImprimante& s) {
  s.FixeRepere(d.OrigineDessinX, d.OrigineDessinY, d.EchelleImpression);
  s.FillColor = Noir;
  s.ForeColor = Noir;
  s.DrawStyle = TraitPlein;
  s.DrawWidth = LargeurTraitInitiale(page.trait, d.EchelleImpression);
  s.FillStyle = RemplissageTransparent;
  s.FontName = page.police;
  s.FontSize = page.taille;
  s.FontBold = page.gras;
  s.FontItalic = page.italique;
  s.FontStrikethru = false;
  s.FontUnderline = page.souligne;
  s.FontTransparent = true;
}

}  // namespace

void InstalleMiseEnPage(OuvertureFenetre ouverture) { MiseEnPage() = std::move(ouverture); }
void InstalleTestImprimante(OuvertureFenetre ouverture) {
  TestImprimante() = std::move(ouverture);
}
void OuvreMiseEnPage(Définitions& d, QWidget* proprietaire) {
  if (MiseEnPage()) MiseEnPage()(d, proprietaire);
}
void OuvreTestImprimante(Définitions& d, QWidget* proprietaire) {
  if (TestImprimante()) TestImprimante()(d, proprietaire);
}

BordsFeuille BordsNonImprimables(const Imprimante& imprimante, int16_t format) {
  const QSizeF portrait = Imprimante::TailleFeuille(format, Portrait);
  const QRectF p = imprimante.ZoneImprimable(format, Portrait);
  const QRectF l = imprimante.ZoneImprimable(format, Paysage);
  // The landscape sheet as CentreDessinPaysage lays the margins on it: the left margin along its
  // top, the right one along its bottom, the footer on its left, the header on its right.
  const double largeur = portrait.width(), hauteur = portrait.height();
  return {.gauche = std::max(p.left(), l.top()),
          .droite = std::max(largeur - p.right(), largeur - l.bottom()),
          .enTete = std::max(p.top(), hauteur - l.right()),
          .piedDePage = std::max(hauteur - p.bottom(), l.left())};
}

Reponse MessageDebordementPages(int nombreFeuilles, QWidget* fenetre) {
  return BoiteMessage(QString::fromStdString(TexteDebordementPages(nombreFeuilles)),
                      Boutons::OKAnnuler, Icone::Question, TitreParametresIncompatibles,
                      FichierAideProgramme(), ContexteDebordementPages, true, fenetre);
}

void MessageErreurImprimante(QWidget* fenetre) {
  BoiteMessage(QString::fromStdString(TexteErreurImprimante()), Boutons::OK, Icone::Exclamation,
               TitreParametresIncompatibles, FichierAideProgramme(), ContexteErreurImprimante,
               true, fenetre);
}

void MessageEchecImpression(QWidget* fenetre, const EchecImpression& echec) {
  BoiteMessage(QString::fromStdString(TexteEchecImpression(echec)), Boutons::OK,
               Icone::Exclamation, QString::fromStdString(TitreEchecImpression(echec.genre)),
               FichierAideProgramme(), ContexteEchecImpression, true, fenetre);
}

void VerifiePagesImprimees(Définitions& d, SurfaceImprimante& page, QWidget* fenetre) {
  const int feuilles = page.Page();
  if (feuilles <= 1) return;
  // Beyond a few sheets it is no overflow of the margins but settings that cannot print.
  if (feuilles > FeuillesMaximales) throw ErreurImprimante("Trop de feuilles pour une page.");
  PointeurNormal();
  if (MessageDebordementPages(feuilles, fenetre) == Reponse::OK) return;
  page.Annule();
  d.MiseEnPageDepuisMenu = VRAI;
  OuvreMiseEnPage(d, fenetre);
  d.ImpressionAbandonnee = VRAI;
  d.AbandonCauseNommee = FAUX;
  throw PageInterrompue{};
}

void SignaleErreurImpression(Définitions& d, QWidget* fenetre, bool ouvreTestImprimante,
                             const EchecImpression& echec) {
  PointeurNormal();
  const bool imprimante = echec.genre == GenreEchecImpression::Imprimante;
  if (imprimante) {
    MessageErreurImprimante(fenetre);
    if (ouvreTestImprimante) OuvreTestImprimante(d, fenetre);
  } else {
    MessageEchecImpression(fenetre, echec);
  }
  d.ImpressionAbandonnee = VRAI;
  d.AbandonCauseNommee = imprimante ? FAUX : VRAI;
}

EchecImpression EchecDe(const ErreurImprimante& e) {
  if (const auto* ecriture = dynamic_cast<const ErreurEcriture*>(&e))
    return {GenreEchecEcriture(ecriture->Numero()), e.what()};
  return {};
}

EchecImpression EchecDe(const ErreurImage& e) { return {GenreEchecImpression::Image, e.what()}; }

bool FermeApresAbandon(const Définitions& d) {
  return d.ImpressionAbandonnee != FAUX && d.AbandonCauseNommee == FAUX;
}

DocumentImprime::DocumentImprime(Définitions& d, QWidget* fenetre, const std::string& nom,
                                 bool ouvreTestImprimante)
    : d_(d), fenetre_(fenetre), ouvreTestImprimante_(ouvreTestImprimante) {
  try {
    imprimante_ = ImprimanteCourantePartagee();
    imprimante_->DebutDocument(QString::fromStdString(nom));
  } catch (const ErreurImprimante&) {
    imprimante_.reset();  // no printer: each page reports it
  }
}

DocumentImprime::~DocumentImprime() {
  if (imprimante_) imprimante_->AbandonneDocument();
}

bool DocumentImprime::Termine() {
  if (!imprimante_) return true;
  const std::shared_ptr<Imprimante> imprimante = std::move(imprimante_);
  // A run that stopped half way leaves no file that looks like the whole document.
  if (d_.ImpressionAbandonnee != FAUX) {
    imprimante->AbandonneDocument();
    return false;
  }
  try {
    imprimante->FinDocument();
  } catch (const ErreurImprimante& e) {
    SignaleErreurImpression(d_, fenetre_, ouvreTestImprimante_, EchecDe(e));
    return false;
  }
  return true;
}

namespace {

void ImprimePageDansLeCadre(Définitions& d, QWidget* fenetre, const PageImprimee& page,
                            const DessinPage& dessin) {
  PointeurSablier();
  d.ImpressionAbandonnee = FAUX;
  std::optional<EchecImpression> echec;
  try {
    const float margeGauche = page.pageDeTitre ? d.MargeGaucheTitre : d.MargeGauche;
    PrepareImpression(d, page.largeurEchelle > 0 ? page.largeurEchelle : page.largeur,
                      page.hauteurEchelle > 0 ? page.hauteurEchelle : page.hauteur, page.largeur,
                      page.hauteur, margeGauche);
    if (page.paysage)
      CentreDessinPaysage(d);
    else
      CentreDessin(d, margeGauche);
    // A scale below 1/8 (or no paper size) would print a collapsed page: a set-up error.
    if (!CadreImprimable(d))
      throw ErreurImprimante("Les marges ne laissent pas de place pour la page.");
    Imprimante& imprimante = ImprimanteCourante();
    PrepareImprimante(d, page, imprimante);
    SurfaceCadre surface(imprimante);
    PreparePlumes(d, page, surface);
    dessin(surface);
    VerifiePagesImprimees(d, surface, fenetre);
    surface.Fin();
    PointeurNormal();
  } catch (const PageInterrompue&) {
    PointeurNormal();
  } catch (const ErreurImprimante& e) {
    // The job was cancelled as the surface went out of scope.
    echec = EchecDe(e);
  } catch (const ErreurImage& e) {
    // The printer is fine: the message names the picture that cannot be read.
    echec = EchecDe(e);
  } catch (const std::exception& e) {
    // A fault of the program, not of the printer: never shown as a printer problem.
    PointeurNormal();
    NoteErreurProgramme(e);
    throw;
  } catch (...) {
    PointeurNormal();
    throw;
  }
  if (echec) SignaleErreurImpression(d, fenetre, page.ouvreTestImprimante, *echec);
}

bool DansUnDocument() {
  try {
    return ImprimanteCourante().DocumentOuvert();
  } catch (const ErreurImprimante&) {
    return true;  // no printer: nothing to group
  }
}

}  // namespace

void CadreImpression(Définitions& d, QWidget* fenetre, const PageImprimee& page,
                     const DessinPage& dessin) {
  if (DansUnDocument()) {
    ImprimePageDansLeCadre(d, fenetre, page, dessin);
    return;
  }
  // A page printed on its own is a document of its own.
  DocumentImprime document(d, fenetre, page.document, page.ouvreTestImprimante);
  ImprimePageDansLeCadre(d, fenetre, page, dessin);
  if (!document.Termine()) d.ImpressionAbandonnee = VRAI;
}

void ImprimeFeuillePoint(Définitions& d, QWidget* fenetre, bool ligneVide) {
  std::optional<EchecImpression> echec;
  try {
    SurfaceImprimante surface(ImprimanteCourante());
    const double x = surface.CurrentX;
    if (ligneVide) {
      surface.Print(QString());
      surface.CurrentX = x;
    }
    surface.Print(QStringLiteral("."));
    surface.Fin();
  } catch (const ErreurImprimante& e) {
    echec = EchecDe(e);
  } catch (const std::exception& e) {
    NoteErreurProgramme(e);
    throw;
  }
  if (echec) SignaleErreurImpression(d, fenetre, true, *echec);
}
