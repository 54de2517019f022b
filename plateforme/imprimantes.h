// Printers: the installed printers (CUPS, as Qt sees them), a PDF printer that writes each print
// run to one file named after the document, and a recording printer for the tests; the current
// printer by position; and the printer surface, one print job of one page.
//
// A job is kept until it ends: the drawing is recorded, counted in sheets, and sent to the
// printer only by Fin(); a cancelled job therefore prints nothing.
//
// A print run (DebutDocument ... FinDocument) groups the jobs of one print command: the title
// page, the pages, the dot sheets. Jobs stay jobs (each is counted, cancelled or refused on its
// own); only the PDF printer's file is shared by the run.
#pragma once

#include <QRectF>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "plateforme/dossiers_utilisateur.h"
#include "plateforme/enregistrements.h"
#include "plateforme/surface.h"

namespace plateforme {

// The printer refused a setting, is not there, or failed to print.
class ErreurImprimante : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What was printed could not be written (the PDF printer's file: disk full, folder that cannot
// be written). Its text, in French and naming the folder, is meant for the user; `Numero` is the
// system's error number (ENOSPC, EFBIG ...), 0 when the system gave none.
class ErreurEcriture : public ErreurImprimante {
 public:
  explicit ErreurEcriture(const std::string& texte, int numero = 0)
      : ErreurImprimante(texte), numero_(numero) {}
  int Numero() const { return numero_; }

 private:
  int numero_;
};

// One sheet of a job: the drawing calls in paper twips (from the sheet's top-left corner).
using Feuille = std::vector<Trace>;

inline constexpr int16_t Portrait = 1;
inline constexpr int16_t Paysage = 2;

class Imprimante {
 public:
  virtual ~Imprimante() = default;

  virtual QString NomPeripherique() const = 0;

  // Paper-size code, orientation (1 portrait, 2 landscape) and print quality (-4 high, -3
  // medium, -2 low, -1 draft, or dots an inch). Each setter throws ErreurImprimante when the
  // printer refuses the value; the printer then keeps its former value.
  int16_t FormatPapier() const { return format_; }
  int16_t Orientation() const { return orientation_; }
  int16_t Qualite() const { return qualite_; }
  virtual void FixeFormatPapier(int16_t code);
  virtual void FixeOrientation(int16_t orientation);
  virtual void FixeQualite(int16_t qualite);

  // The sheet in twips as it lies (landscape: the long side across).
  QSizeF TailleFeuille() const { return TailleFeuille(format_, orientation_); }
  static QSizeF TailleFeuille(int16_t format, int16_t orientation);
  // The part of the sheet the printer can mark, in twips from the sheet's top-left corner, with
  // the current settings or with the given paper and orientation.
  QRectF ZoneImprimable() const { return ZoneImprimable(format_, orientation_); }
  virtual QRectF ZoneImprimable(int16_t format, int16_t orientation) const;
  // Printer pixels an inch (the unit of the pen widths).
  virtual int Resolution() const { return 600; }
  // The printer puts both sides of a sheet itself: a double-sided document goes to it once, in
  // reading order, with no paper to turn by hand.
  virtual bool RectoVersoIntegre() const { return false; }

  // Prints one job of `feuilles` sheets with the current settings. Throws ErreurImprimante.
  virtual void Imprime(const std::vector<Feuille>& feuilles) = 0;
  // A job was cancelled before anything was sent.
  virtual void Annule() {}

  // A print run named `nom` begins: the jobs until the matching FinDocument are one document.
  // Runs nest: a run begun inside another (the test page printed from the test panel that a
  // failed page opened) is a document of its own.
  virtual void DebutDocument(const QString& nom);
  // The innermost run ends. Throws ErreurImprimante (ErreurEcriture for the PDF printer) when its
  // document cannot be completed and the failure was not already thrown by one of its jobs.
  virtual void FinDocument();
  // The innermost run is given up (cancelled, or stopped by a failure): nothing of its document
  // is kept where it can still be dropped (the PDF printer's file); sheets a printer has already
  // printed stay printed. Never throws.
  virtual void AbandonneDocument();
  bool DocumentOuvert() const { return !documents_.empty(); }
  // Name of the innermost run (empty when none).
  QString NomDocument() const { return documents_.empty() ? QString() : documents_.back(); }

 protected:
  int16_t format_ = 9;
  int16_t orientation_ = Portrait;
  int16_t qualite_ = -4;
  std::vector<QString> documents_;  // open runs, innermost last
};

// The PDF printer: each print run becomes one file in its folder (by default
// Documents/Veltaris/Impressions of the user, DossierImpressionsUtilisateur, checked anew as each
// file is begun, and again once its missing folders are made: none without a home nor where
// another user could change the way to it or write in it, and the print is then refused with that
// cause), named after the document and the moment the run
// began, in local time: "Passages au méridien 2026 2026-12-12 14h05.pdf"; " (2)", " (3)" ... are
// added rather than replace a file already there. A job printed outside any run is a run of its
// own named "Impression". The file is written beside its final name and appears only once whole;
// a write that fails removes it and throws ErreurEcriture.
//
// Like a laser printer, it cannot mark a border of BordNonImprimable twips on each side of the
// sheet.
class ImprimantePDF : public Imprimante {
 public:
  // 240 twips = 1/6 inch = 4.23 mm, the unprintable border of a common laser printer.
  static constexpr double BordNonImprimable = 240;

  // The user's printouts' folder.
  ImprimantePDF();
  // A folder of its own, as it is given (tests: a refusal given as one).
  explicit ImprimantePDF(DossierSur dossier);
  explicit ImprimantePDF(std::filesystem::path dossier);
  ~ImprimantePDF() override;
  static DossierSur DossierParDefaut();
  // The user's printouts' folder judged again, between documents: a way mended, or opened to
  // another user, since the last judgment shows in its name.
  void JugeDossier();
  // "PDF : <folder>", the folder it writes to (the home folder written "~"); without one, why in
  // short ("PDF : aucun dossier personnel").
  QString NomPeripherique() const override;
  using Imprimante::ZoneImprimable;
  QRectF ZoneImprimable(int16_t format, int16_t orientation) const override;
  // A file has no paper to turn.
  bool RectoVersoIntegre() const override { return true; }
  void Imprime(const std::vector<Feuille>& feuilles) override;
  void DebutDocument(const QString& nom) override;
  void FinDocument() override;
  void AbandonneDocument() override;
  const std::filesystem::path& Dossier() const { return dossier_.chemin; }
  // Why the folder is not used (empty when it is).
  const std::string& Refus() const { return dossier_.refus; }
  // The file of the last document written (empty before the first).
  const std::filesystem::path& DernierFichier() const { return dernier_; }

  struct Document;

 private:
  void Echec(Document& document, const std::string& cause, int numero = 0);
  DossierSur dossier_;
  bool dossierUtilisateur_ = false;  // DossierParDefaut(), looked at again for each file
  std::filesystem::path dernier_;
  std::vector<std::unique_ptr<Document>> pile_;  // one for each open run
};

// A printer installed on the system (CUPS).
class ImprimanteSysteme : public Imprimante {
 public:
  explicit ImprimanteSysteme(QString nom);
  QString NomPeripherique() const override { return nom_; }
  void FixeFormatPapier(int16_t code) override;
  void FixeQualite(int16_t qualite) override;
  using Imprimante::ZoneImprimable;
  QRectF ZoneImprimable(int16_t format, int16_t orientation) const override;
  int Resolution() const override;
  void Imprime(const std::vector<Feuille>& feuilles) override;

 private:
  QString nom_;
};

// The tests' printer: keeps every job, counts the cancellations, refuses and fails on demand.
class ImprimanteEnregistreuse : public Imprimante {
 public:
  explicit ImprimanteEnregistreuse(QString nom = QStringLiteral("Imprimante d'essai"));
  QString NomPeripherique() const override { return nom_; }
  void FixeFormatPapier(int16_t code) override;
  void FixeOrientation(int16_t orientation) override;
  void FixeQualite(int16_t qualite) override;
  using Imprimante::ZoneImprimable;
  QRectF ZoneImprimable(int16_t format, int16_t orientation) const override;
  bool RectoVersoIntegre() const override { return rectoVersoIntegre; }
  void Imprime(const std::vector<Feuille>& feuilles) override;
  void Annule() override { ++annulations; }

  void FinDocument() override;
  void AbandonneDocument() override;

  struct Travail {
    std::vector<Feuille> feuilles;
    int16_t format, orientation, qualite;
    QString document;  // the run the job belongs to (empty outside any run)
    // The texts of the job, sheet after sheet.
    std::vector<QString> Textes() const;
  };
  std::vector<Travail> travaux;
  int annulations = 0;
  // The runs ended, in the order they ended, and the runs given up.
  std::vector<QString> documentsTermines;
  std::vector<QString> documentsAbandonnes;
  // The next FinDocument fails (a file that cannot be written), with this cause and system
  // error number.
  std::string panneFinDocument;
  int numeroPanneFinDocument = 0;

  // Failures on demand.
  std::set<int16_t> formatsRefuses, orientationsRefusees, qualitesRefusees;
  int travauxAvantPanne = -1;  // jobs printed before every next one fails (-1: never)
  // Unprintable edges of the sheet as it lies, in twips (a real printer cannot mark the paper's
  // rim), whatever its orientation.
  double bordGauche = 0, bordHaut = 0, bordDroit = 0, bordBas = 0;
  // A printer that prints both sides itself, as the PDF printer does.
  bool rectoVersoIntegre = false;

 private:
  QString nom_;
};

// The printers by position: those the system has, then the PDF printer.
int NombreImprimantes();
QString NomImprimante(int position);
// The widest strip the printers of the list cannot mark along any one edge of the sheet, in
// twips, for their paper as it is set and either orientation: the least margin that keeps a page
// inside what each of them prints.
double BordsNonImprimablesMaximaux();
// The PDF printer of the list judges its folder again: the print configuration, as it opens,
// names the folder as it stands, not as the session's first judgment or last print found it.
void RejugeImprimantePDF();
// Makes the printer at `position` (from 0) the current one; throws ErreurImprimante when there
// is none there ("Imprimante inconnue").
void ChoisitImprimante(int position);
int PositionImprimanteCourante();
// The current printer; throws ErreurImprimante when there is no printer at all.
Imprimante& ImprimanteCourante();
// The same, kept alive for a print run even if the list changes meanwhile.
std::shared_ptr<Imprimante> ImprimanteCourantePartagee();
// Tests: these printers in place of the system's (an empty list: no printer at all); the first
// becomes the current one. RetablitImprimantes() gives the system's list again.
void InstalleImprimantes(std::vector<std::shared_ptr<Imprimante>> imprimantes);
void RetablitImprimantes();

// The printer surface: one job, one page. Design points go to the paper through the frame's
// origin and scale, counted from the sheet's top-left corner, as the margins are, whatever the
// printer cannot mark; font sizes print at round(nominal x scale), a half to even; pen widths are
// printer pixels. Until Fin() nothing is sent. A new job stands at the printable corner, in the
// printer's twips.
class SurfaceImprimante : public Surface {
 public:
  explicit SurfaceImprimante(Imprimante& imprimante);
  ~SurfaceImprimante() override;  // a job neither ended nor cancelled is cancelled
  SurfaceImprimante(const SurfaceImprimante&) = delete;
  SurfaceImprimante& operator=(const SurfaceImprimante&) = delete;

  // A design point x, y prints at origineX + echelle x, origineY + echelle y, in twips from
  // the sheet's top-left corner.
  void FixeRepere(double origineX, double origineY, double echelle);
  // The sheet's own twips from here on (the picture of the picture title page).
  void RepereFeuille() { FixeRepere(0, 0, 1); }
  double Echelle() const { return echelle_; }
  // The printer's printable area, in twips from the sheet's top-left corner.
  QRectF ZoneImprimable() const { return zone_; }

  // The sheets the drawing covers so far: 1, or more when it ran past the printable area.
  int Page() const;
  // Sends the job: every sheet it covers. Throws ErreurImprimante.
  void Fin();
  // Drops the job: nothing is printed.
  void Annule();
  bool Ouvert() const { return ouvert_; }

  bool EstImprimante() const override { return true; }
  // The printable area, in design twips.
  QRectF Cadre() const override;
  // The font size a nominal size prints at: rounded, halves to even, at least 1 point.
  double TailleImprimee(double nominale) const;

 protected:
  void Emet(const Trace& t) override;
  QSizeF Mesure(const QString& texte, const Police& police) override;
  EncreMesuree Encre(const QString& texte, const Police& police) override;
  void Efface() override;

 private:
  Imprimante& imprimante_;
  QRectF zone_;  // the printable area when the job began
  double origineX_ = 0, origineY_ = 0, echelle_ = 1;
  std::vector<Trace> traces_;
  QRectF etendue_;
  bool ouvert_ = true;
  QImage mesureur_;
};

}  // namespace plateforme
