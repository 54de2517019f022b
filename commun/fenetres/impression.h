// The print frame: every printed page is one print job that follows it. The page is scaled to
// the paper less the margins (a multiple of 1/8), centred, the printer set up, the page drawn,
// the sheets counted (a drawing that ran onto a further sheet asks whether to go on), and the
// job ended. Every failure is reported, cancels the job and sets ImpressionAbandonnee, which
// stops the run; a printer failure also opens the printer test panel, while a failure of
// another cause (a picture, the PDF file) is named in the box's title and first sentence.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>

#include "commun/cadre_impression.h"
#include "commun/reglages_impression.h"
#include "astronomie/definitions.h"
#include "plateforme/dialogues.h"
#include "plateforme/imprimantes.h"

class QWidget;

// What the frame needs to know of a page.
struct PageImprimee {
  float largeur = 11907;  // design size, twips
  float hauteur = 17010;
  // The size the scale is taken from when it is not the design size (0: the design size).
  float largeurEchelle = 0, hauteurEchelle = 0;
  bool paysage = false;     // landscape: centred with the axes exchanged
  bool pageDeTitre = false; // left margin MargeGaucheTitre
  GenreTrait trait = GenreTrait::Fin;
  // Font of the first text (its nominal size; it prints at round(size x scale)).
  QString police = QStringLiteral("Arial");
  float taille = 8;
  bool gras = false, italique = false, souligne = false;
  // False for the printer test page: an error there does not open the test panel again.
  bool ouvreTestImprimante = true;
  // The name of the document when the page is printed on its own, outside any print run (a
  // worksheet, an exercise): the PDF printer names its file after it.
  std::string document = "Impression";
};

// Draws the page on the printer surface, in design twips. May call VerifiePagesImprimees
// between stages. A printer failure (ErreurImprimante) or a missing picture (ErreurImage) takes
// the frame's error path; any other exception is a fault of the program: the frame logs it and
// lets it through, never reporting it as a printer problem.
using DessinPage = std::function<void(plateforme::SurfaceImprimante&)>;

// Prints one page as one job through the frame. `fenetre` is the printing window, owner of the
// boxes and dialogs. On return ImpressionAbandonnee tells whether the run must stop.
void CadreImpression(Définitions& d, QWidget* fenetre, const PageImprimee& page,
                     const DessinPage& dessin);

// What the printer cannot mark along each edge of a sheet of paper `format`, the edges named as
// the margins name them: the wider of the portrait sheet's strip and of the landscape one's,
// since a landscape page turns the margins with the sheet.
BordsFeuille BordsNonImprimables(const plateforme::Imprimante& imprimante, int16_t format);

// The most sheets one page may cover: a drawing that would need more (absurd settings, a damaged
// value drawn) takes the printer-error path instead of the overflow question.
inline constexpr int FeuillesMaximales = 16;

// The overflow check: when the drawing covers more than one sheet, asks whether to print it all;
// "Annuler" cancels the job, opens the margins dialog, sets ImpressionAbandonnee and leaves the
// page (the frame returns). Made by the frame after the drawing; a page drawn in stages may
// make it between them too.
void VerifiePagesImprimees(Définitions& d, plateforme::SurfaceImprimante& page, QWidget* fenetre);

// The error path, once the job (if any) is cancelled. A printer failure: the printer-error
// message, then the test panel (unless `ouvreTestImprimante` is false). A failure with a cause
// that is not the printer's (a picture, the PDF file): a box whose title and first sentence
// name it, and no test panel; the printing window stays open (FermeApresAbandon). Both set
// ImpressionAbandonnee, which stops the run.
void SignaleErreurImpression(Définitions& d, QWidget* fenetre, bool ouvreTestImprimante = true,
                             const EchecImpression& echec = {});
// What a failure tells the user: a file that could not be written is its own cause (disk full,
// file-size limit ...), a picture that cannot be read is another; the printer's other refusals
// are the printer's.
EchecImpression EchecDe(const plateforme::ErreurImprimante& e);
EchecImpression EchecDe(const plateforme::ErreurImage& e);
// After a run: whether the printing window closes. An abandoned run closes it, but for a cause
// named that is not the printer's: the user mends it and prints again from the same window.
bool FermeApresAbandon(const Définitions& d);

// One print command: every job printed on the current printer from here until Termine() is one
// document named `nom` (one file on the PDF printer). A page printed through the frame outside
// any run is a run of its own, named after PageImprimee::document.
class DocumentImprime {
 public:
  // `ouvreTestImprimante` false: a failure does not open the test panel (the test page's run).
  DocumentImprime(Définitions& d, QWidget* fenetre, const std::string& nom,
                  bool ouvreTestImprimante = true);
  // A run left without Termine() (an exception passing) is given up quietly: no file.
  ~DocumentImprime();
  DocumentImprime(const DocumentImprime&) = delete;
  DocumentImprime& operator=(const DocumentImprime&) = delete;
  // Ends the run. A run abandoned (ImpressionAbandonnee: cancelled at the overflow question, or
  // stopped by the error path, which has already spoken) is given up, its document kept nowhere,
  // and false. Otherwise the document is completed; when it cannot be, the error path (with the
  // cause) and false. Every way out of a print command calls it, so that no failure goes unsaid.
  bool Termine();

 private:
  Définitions& d_;
  QWidget* fenetre_;
  bool ouvreTestImprimante_;
  std::shared_ptr<plateforme::Imprimante> imprimante_;  // the printer the run began on
};

// The sheet holding a single dot (an empty line first when `ligneVide`), a job of its own with
// the printer's current settings. A failure takes the error path.
void ImprimeFeuillePoint(Définitions& d, QWidget* fenetre, bool ligneVide);

// The two messages of the frame (help file of the program; contexts 9 and 1000).
plateforme::Reponse MessageDebordementPages(int nombreFeuilles, QWidget* fenetre);
void MessageErreurImprimante(QWidget* fenetre);
// The box of a failure that is not the printer's (help context ContexteEchecImpression).
void MessageEchecImpression(QWidget* fenetre, const EchecImpression& echec);

// The margins dialog and the printer test panel, opened modally with `proprietaire` as owner.
// Their windows register here; until then nothing opens.
using OuvertureFenetre = std::function<void(Définitions& d, QWidget* proprietaire)>;
void InstalleMiseEnPage(OuvertureFenetre ouverture);
void InstalleTestImprimante(OuvertureFenetre ouverture);
void OuvreMiseEnPage(Définitions& d, QWidget* proprietaire);
void OuvreTestImprimante(Définitions& d, QWidget* proprietaire);
