/*
 * Turns sheets of drawing traces into printed output on one of three printer kinds that share the
 * Imprimante base. A system printer is driven through QPrinter. A PDF printer writes a hidden
 * temporary file and links it under its final name when the document ends. A recording printer
 * keeps its jobs in memory and fails when told to. The base class checks the paper format, the
 * orientation and the quality, and keeps a stack of open document names; ImprimantePDF mirrors
 * that stack with one Document per open run, so DebutDocument, Imprime, and then FinDocument or
 * AbandonneDocument are called in nesting order. A process-wide list, filled on first use from
 * Qt's printers plus one PDF printer, selects the current printer by position, and
 * SurfaceImprimante maps drawing units onto its printable area and cuts the drawing's extent into
 * sheets at Fin.
 */
#include "plateforme/imprimantes.h"

#include <QDateTime>
#include <QDir>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "plateforme/dossiers_utilisateur.h"
#include "plateforme/enregistrements.h"
#include "plateforme/formats_papier.h"
#include "plateforme/horloge.h"
#include "plateforme/typographie.h"

namespace plateforme {

namespace {

// A drawing that ends within this distance of the printable edge still fits (twips).
constexpr double Tolerance = 0.5;

// An unknown format code takes the size of code 9, so every caller gets a sheet size instead of an
// empty optional.
TaillePapier TailleOuA4(int16_t code) {
  return TailleFormatPapier(code).value_or(*TailleFormatPapier(9));
}

// Twips become inches at 1440 an inch. The policy lets QPageSize snap to a named size (FuzzyMatch,
// for system printers) or keep the exact dimensions (ExactMatch, for the PDF).
QPageSize TaillePageQt(int16_t code, QPageSize::SizeMatchPolicy politique) {
  const TaillePapier t = TailleOuA4(code);
  return QPageSize(QSizeF(t.largeur / 1440.0, t.hauteur / 1440.0), QPageSize::Inch, QString(),
                   politique);
}

// Only lines and boxes carry a second point in sheet coordinates; for the other kinds x2 and y2
// are left alone, because Emet scales them as sizes rather than placing them.
Trace Decale(Trace t, double dx, double dy) {
  t.x1 += dx;
  t.y1 += dy;
  if (t.genre == Trace::Genre::Ligne || t.genre == Trace::Genre::Boite ||
      t.genre == Trace::Genre::BoitePleine) {
    t.x2 += dx;
    t.y2 += dy;
  }
  return t;
}

// A 1x1 image whose dots per metre match the printer's resolution, used only as a paint device so
// that text is measured with the printer's metrics. At 600 dpi it holds lround(600 / 0.0254) =
// 23622 dots a metre.
QImage Mesureur(int pointsParPouce) {
  QImage image(1, 1, QImage::Format_RGB32);
  const int parMetre = static_cast<int>(std::lround(pointsParPouce / 0.0254));
  image.setDotsPerMeterX(parMetre);
  image.setDotsPerMeterY(parMetre);
  return image;
}

// Zero margins, because DessineFeuille places everything from the paper's corner and clips to the
// printable area itself.
QPageLayout MiseEnPage(const Imprimante& imprimante, QPageSize::SizeMatchPolicy politique) {
  return QPageLayout(TaillePageQt(imprimante.FormatPapier(), politique),
                     imprimante.Orientation() == Paysage ? QPageLayout::Landscape
                                                         : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0));
}

// One sheet on a painter whose device counts `resolution` pixels an inch from the sheet's
// corner; nothing is marked outside the printable area.
void DessineFeuille(QPainter& p, const Imprimante& imprimante, const Feuille& feuille,
                    int resolution) {
  // Twips to device pixels: at 600 dpi, k = 600 / 1440 ≈ 0.417, so a trace at 1440 twips lands 600
  // pixels in.
  const double k = resolution / 1440.0;
  const QRectF zone = imprimante.ZoneImprimable();
  p.save();
  // Pictures as they are (the sextant is a line drawing, the Moon's phases small): never JPEG.
  p.setRenderHint(QPainter::LosslessImageRendering);
  // The clip uses the same scale, so whatever falls outside the printer's printable area is
  // dropped instead of being drawn into its margins.
  p.setClipRect(QRectF(zone.x() * k, zone.y() * k, zone.width() * k, zone.height() * k));
  for (const Trace& t : feuille) DessineTrace(p, t, Conversion{0, 0, k});
  p.restore();
}

// Draws the sheets of a job on a Qt printer whose output (device, file) is already chosen.
void ImprimeSurQPrinter(QPrinter& printer, const Imprimante& imprimante,
                        const std::vector<Feuille>& feuilles, QPageSize::SizeMatchPolicy politique) {
  // Full page: coordinates count from the paper's corner, not from the printable area, as
  // DessineFeuille expects.
  printer.setFullPage(true);
  printer.setResolution(imprimante.Resolution());
  printer.setPageLayout(MiseEnPage(imprimante, politique));
  QPainter p;
  // If the painter cannot begin, nothing is printed and the error names the device.
  if (!p.begin(&printer))
    throw ErreurImprimante("L'imprimante " +
                           Guillemets(imprimante.NomPeripherique().toStdString()) +
                           " ne peut pas commencer l'impression.");
  for (size_t i = 0; i < feuilles.size(); ++i) {
    // newPage runs only between sheets, since begin already opened the first page; on failure the
    // painter is ended before the throw.
    if (i > 0 && !printer.newPage()) {
      p.end();
      throw ErreurImprimante("L'imprimante n'a pas pu passer à la feuille suivante.");
    }
    // The resolution the printer reports after setResolution, so the twip scale matches the
    // device.
    DessineFeuille(p, imprimante, feuilles[i], printer.resolution());
  }
  // A failed end and a printer left in its Error state both report the job as unfinished.
  if (!p.end() || printer.printerState() == QPrinter::Error)
    throw ErreurImprimante("L'impression n'a pas pu être terminée.");
}

// A file that the PDF engine writes into, straight to its descriptor, keeping the first error.
class SortieFichier : public QIODevice {
 public:
  // Unbuffered, so each write from QPdfWriter reaches writeData at once and its error is known
  // immediately.
  explicit SortieFichier(int descripteur) : descripteur_(descripteur) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  }
  // Closes the descriptor if Termine did not, as happens when a document is abandoned.
  ~SortieFichier() override { Ferme(); }
  int Erreur() const { return erreur_; }
  // Makes sure every byte reached the disk, then closes; false (Erreur() set) on failure.
  bool Termine() {
    // fsync failures other than EINVAL are kept; EINVAL is returned for a descriptor that does not
    // support syncing, which does not by itself mean lost data.
    if (descripteur_ >= 0 && erreur_ == 0 && ::fsync(descripteur_) != 0 && errno != EINVAL)
      erreur_ = errno;
    // The descriptor is closed even after an fsync failure; the close's errno is kept only when no
    // earlier error was recorded.
    if (!Ferme() && erreur_ == 0) erreur_ = errno;
    return erreur_ == 0;
  }

 protected:
  // Write-only device: any read fails.
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* octets, qint64 n) override {
    // After the first error every later write fails too, so the PDF engine stops and erreur_ keeps
    // the first cause.
    if (erreur_ != 0 || descripteur_ < 0) return -1;
    qint64 ecrits = 0;
    // Loops over partial writes, retrying on EINTR, until all n bytes are written.
    while (ecrits < n) {
      const ssize_t r = ::write(descripteur_, octets + ecrits, static_cast<size_t>(n - ecrits));
      if (r < 0) {
        if (errno == EINTR) continue;
        erreur_ = errno;
        return -1;
      }
      ecrits += r;
    }
    return ecrits;
  }

 private:
  // The member is set to -1 before close, so a second call (Termine, then the destructor) never
  // closes the number again.
  bool Ferme() {
    if (descripteur_ < 0) return true;
    const int d = descripteur_;
    descripteur_ = -1;
    return ::close(d) == 0;
  }
  int descripteur_;
  int erreur_ = 0;
};

// The moment of a run in local time, for the file name: "2026-12-12 14h05".
QString MomentDuDocument() {
  // The clock gives UTC and is turned into local time only here, for display. The format drops the
  // seconds.
  const HeureUTC h = HeureSysteme();
  const QDateTime utc(QDate(h.annee, h.mois, h.jour), QTime(h.heure, h.minute, h.seconde),
                      Qt::UTC);
  return utc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH'h'mm"));
}

// A document name as a file name: no folder separator, no control character, none of the
// characters that the file systems of a USB key or of another system refuse, no leading dot,
// and short enough for the file system's 255 bytes with the moment and a number after it.
QString NomDeFichier(const QString& nom) {
  // Characters replaced by a hyphen: the folder separators and the characters that common file
  // systems refuse.
  static const QString refuses = QStringLiteral("/\\:*?\"<>|");
  QString r;
  for (const QChar c : nom)
    r += (refuses.contains(c) || c.category() == QChar::Other_Control) ? u'-' : c;
  // simplified trims the ends and collapses runs of whitespace, so a name made only of spaces
  // becomes empty and takes the default below.
  r = r.simplified();
  while (r.startsWith(u'.')) r.remove(0, 1);
  if (r.isEmpty()) r = QStringLiteral("Impression");
  while (r.toUtf8().size() > 180) r.chop(1);
  return r;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Any printer

void Imprimante::FixeFormatPapier(int16_t code) {
  // Only codes that TailleFormatPapier knows are stored, so the code held can always be resolved
  // to a size.
  if (!TailleFormatPapier(code))
    throw ErreurImprimante("Format de papier inconnu\u00A0: " + std::to_string(code));
  format_ = code;
}

void Imprimante::FixeOrientation(int16_t orientation) {
  if (orientation != Portrait && orientation != Paysage)
    throw ErreurImprimante("Orientation inconnue\u00A0: " + std::to_string(orientation));
  orientation_ = orientation;
}

void Imprimante::FixeQualite(int16_t qualite) {
  // Accepted: positive values, which are dots per inch, and -1 to -4, the named qualities. Zero
  // and anything below -4 are refused.
  if (qualite == 0 || qualite < -4)
    throw ErreurImprimante("Qualité d'impression inconnue\u00A0: " + std::to_string(qualite));
  qualite_ = qualite;
}

// Landscape swaps the sides: a sheet 12000 wide and 17000 high becomes 17000 wide and 12000 high.
QSizeF Imprimante::TailleFeuille(int16_t format, int16_t orientation) {
  const TaillePapier t = TailleOuA4(format);
  return orientation == Paysage ? QSizeF(t.hauteur, t.largeur) : QSizeF(t.largeur, t.hauteur);
}

// The base printer prints to the very edge; the derived printers narrow this area.
QRectF Imprimante::ZoneImprimable(int16_t format, int16_t orientation) const {
  return QRectF(QPointF(0, 0), TailleFeuille(format, orientation));
}

// Documents nest: the top of the name stack is the current document, and FinDocument on an empty
// stack does nothing.
void Imprimante::DebutDocument(const QString& nom) { documents_.push_back(nom); }

void Imprimante::FinDocument() {
  if (!documents_.empty()) documents_.pop_back();
}

// The base keeps no output, so abandoning only pops the name; the qualified call keeps a derived
// FinDocument from running here.
void Imprimante::AbandonneDocument() { Imprimante::FinDocument(); }

// ---------------------------------------------------------------------------------------------
// PDF printer

struct ImprimantePDF::Document {
  QString nom;
  QString moment;
  std::filesystem::path temporaire;  // written until the run ends, then given its name
  std::unique_ptr<SortieFichier> sortie;
  std::unique_ptr<QPdfWriter> pdf;
  std::unique_ptr<QPainter> peintre;
  bool enEchec = false;  // a write failed: nothing of the run is kept
  std::string cause;     // its text, thrown once
  int numero = 0;        // and the system's error number

  // Releases members in order of use: the painter draws on the writer, and the writer writes into
  // sortie. Then the temporary file is removed, so an abandoned run leaves nothing on disk. Errors
  // from remove are ignored.
  void Abandonne() {
    peintre.reset();  // a painter still active ends here; its output goes nowhere that counts
    pdf.reset();
    sortie.reset();
    if (!temporaire.empty()) {
      std::error_code e;
      std::filesystem::remove(temporaire, e);
      temporaire.clear();
    }
  }
};

// The default PDF printer: its folder follows the home rule and is judged again by JugeDossier.
ImprimantePDF::ImprimantePDF() : dossier_(DossierParDefaut()), dossierUtilisateur_(true) {}

ImprimantePDF::ImprimantePDF(DossierSur dossier) : dossier_(std::move(dossier)) {}

ImprimantePDF::ImprimantePDF(std::filesystem::path dossier)
    : dossier_{std::move(dossier), std::string()} {}

// Runs still open at destruction are abandoned, which removes their temporary files.
ImprimantePDF::~ImprimantePDF() {
  for (auto& document : pile_) document->Abandonne();
}

// The folder of the one home rule: never a folder taken from wherever the program was started,
// nor one Qt finds in a user-dirs.dirs read from there.
DossierSur ImprimantePDF::DossierParDefaut() { return DossierImpressionsUtilisateur(); }

// The folder is judged again only when it is the user's default folder and no run is open, so an
// open run keeps the folder it started in.
void ImprimantePDF::JugeDossier() {
  if (dossierUtilisateur_ && pile_.empty()) dossier_ = DossierParDefaut();
}

QString ImprimantePDF::NomPeripherique() const {
  const QString debut = QStringLiteral("PDF\u00A0: ");
  // A refused folder: the device name shows the refusal text up to its first non-breaking-space
  // colon.
  if (!dossier_) {
    // The cause's head: "aucun dossier personnel", "aucun dossier sûr".
    const std::string& refus = dossier_.refus;
    return debut + QString::fromStdString(refus.substr(0, refus.find("\u00a0:")));
  }
  QString dossier = QDir::cleanPath(QString::fromStdString(dossier_.chemin.string()));
  if (const auto maison = DossierPersonnel()) {
    const QString m = QDir::cleanPath(QString::fromStdString(maison->chemin.string()));
    // The home folder is shown as "~": /home/u/PDF becomes ~/PDF. The trailing "/" keeps /home/u2
    // from matching /home/u. A home of "/" is excluded, since every path would match it.
    if (m != u'/' && (dossier == m || dossier.startsWith(m + u'/')))
      dossier = u'~' + dossier.mid(m.size());
  }
  return debut + dossier;
}

// The PDF leaves a margin of BordNonImprimable twips on every side.
QRectF ImprimantePDF::ZoneImprimable(int16_t format, int16_t orientation) const {
  const QSizeF f = TailleFeuille(format, orientation);
  return QRectF(BordNonImprimable, BordNonImprimable, f.width() - 2 * BordNonImprimable,
                f.height() - 2 * BordNonImprimable);
}

// The file name and the moment are fixed when the document begins, so every sheet of one run goes
// into one file named by its start time. No file is created before the first Imprime.
void ImprimantePDF::DebutDocument(const QString& nom) {
  Imprimante::DebutDocument(nom);
  auto document = std::make_unique<Document>();
  document->nom = NomDeFichier(nom);
  document->moment = MomentDuDocument();
  pile_.push_back(std::move(document));
}

// Records the failure on the document before throwing, so later Imprime calls rethrow the same
// cause and FinDocument keeps nothing.
void ImprimantePDF::Echec(Document& document, const std::string& cause, int numero) {
  document.Abandonne();
  document.enEchec = true;
  document.cause = cause;
  document.numero = numero;
  throw ErreurEcriture(cause, numero);
}

void ImprimantePDF::Imprime(const std::vector<Feuille>& feuilles) {
  // Printing outside any document opens one, prints and ends it, so the file gets its name at
  // once. On error the run is popped without FinDocument, so nothing is named, and the error is
  // rethrown.
  if (pile_.empty()) {
    // A job of its own: a run of one job.
    DebutDocument(QStringLiteral("Impression"));
    try {
      Imprime(feuilles);
    } catch (...) {
      pile_.back()->Abandonne();
      pile_.pop_back();
      Imprimante::FinDocument();
      throw;
    }
    FinDocument();
    return;
  }
  Document& doc = *pile_.back();
  // A run that has already failed refuses every later job with its first error.
  if (doc.enEchec)
    throw ErreurEcriture(doc.cause, doc.numero);
  const auto dossier = [&] { return Guillemets(dossier_.chemin.string()); };
  // First job of the run: the folder is prepared and the temporary file created; later jobs reuse
  // both.
  if (!doc.peintre) {
    // The way to the user's folder may have changed since the printer list was made: it is held
    // to the rule for each file, and its folders made, as for any file of the user's.
    const DossierPret pret = PrepareDossier(
        [&](std::span<const std::filesystem::path> faits) -> std::optional<DossierSur> {
          // The user's default folder is judged again through DossierImpressionsUtilisateur; a
          // fixed folder is taken as it stands.
          return dossierUtilisateur_ ? DossierImpressionsUtilisateur(faits) : dossier_;
        },
        [](const std::optional<DossierSur>& regle) { return FaitDossiers(regle->chemin); });
    // The printer names the folder as this judgment found it.
    dossier_ = *pret.regle;
    // Echec throws, so the code below runs only with an accepted folder.
    if (!dossier_) Echec(doc, "Le fichier PDF ne peut pas être créé (" + dossier_.refus + ").");
    if (pret.nonCree)
      Echec(doc, "Le fichier PDF ne peut pas être créé dans le dossier " + dossier() + " (" +
                     *pret.nonCree + ").");
    // Beside the final name, hidden, until the run is whole; with the permissions of any file
    // the user makes.
    const auto neuf = CreeFichierNeuf(dossier_.chemin, ".Veltaris-impression-");
    // CreeFichierNeuf gives either an error number or a new file with its descriptor; the name's
    // leading dot hides the file.
    if (const int* numero = std::get_if<int>(&neuf))
      Echec(doc, "Le fichier PDF ne peut pas être créé dans le dossier " + dossier() + "\u00A0: " +
                     CauseErreurSysteme(*numero) + ".", *numero);
    const int descripteur = std::get<FichierNeuf>(neuf).descripteur;
    doc.temporaire = std::get<FichierNeuf>(neuf).chemin;
    // The writer writes through SortieFichier, so write errors on the descriptor are caught. From
    // here SortieFichier owns the descriptor.
    doc.sortie = std::make_unique<SortieFichier>(descripteur);
    doc.pdf = std::make_unique<QPdfWriter>(doc.sortie.get());
    doc.pdf->setCreator(QStringLiteral("Veltaris"));
    doc.pdf->setTitle(doc.nom);
    // DessineFeuille scales twips to the writer's resolution, read back below.
    doc.pdf->setResolution(Resolution());
  }
  for (const Feuille& feuille : feuilles) {
    // The layout is set before every page, so a change of format or orientation between jobs of
    // one run applies from the next sheet.
    doc.pdf->setPageLayout(MiseEnPage(*this, QPageSize::ExactMatch));
    // The painter begins on the first sheet, and begin opens page one. Every later sheet,
    // including the first sheet of a later job, needs newPage.
    if (!doc.peintre) {
      doc.peintre = std::make_unique<QPainter>();
      if (!doc.peintre->begin(doc.pdf.get()))
        Echec(doc, "Le fichier PDF ne peut pas être commencé dans le dossier " + dossier() + ".",
              doc.sortie->Erreur());
    } else if (!doc.pdf->newPage()) {
      Echec(doc, "Le fichier PDF n'a pas pu recevoir une nouvelle page dans le dossier " +
                     dossier() + ".", doc.sortie->Erreur());
    }
    DessineFeuille(*doc.peintre, *this, feuille, doc.pdf->resolution());
  }
  // Checked after the sheets as well, to catch a write failure that the PDF engine did not report
  // as a failed call.
  if (doc.sortie->Erreur() != 0)
    Echec(doc, "Le fichier PDF n'a pas pu être écrit dans le dossier " + dossier() + "\u00A0: " +
                   CauseErreurSysteme(doc.sortie->Erreur()) + ". Rien n'a été gardé du document.",
          doc.sortie->Erreur());
}

// Pops the run, then finishes the file only if something was drawn and no write failed. A run with
// no sheets never made a temporary file, so it leaves nothing behind.
void ImprimantePDF::FinDocument() {
  if (pile_.empty()) return;
  std::unique_ptr<Document> doc = std::move(pile_.back());
  pile_.pop_back();
  Imprimante::FinDocument();
  if (doc->enEchec || !doc->peintre) return;  // failed and said so, or nothing printed
  const std::string dossier = Guillemets(dossier_.chemin.string());
  auto echec = [&](const std::string& cause, int numero = 0) {
    doc->Abandonne();
    throw ErreurEcriture(cause, numero);
  };
  // The painter ends before the writer is destroyed, which flushes the last page into sortie;
  // Termine then syncs and closes the descriptor.
  const bool fini = doc->peintre->end();
  doc->peintre.reset();
  doc->pdf.reset();
  if (!doc->sortie->Termine() || !fini)
    echec("Le fichier PDF n'a pas pu être écrit dans le dossier " + dossier + "\u00A0: " +
          (doc->sortie->Erreur() != 0 ? CauseErreurSysteme(doc->sortie->Erreur())
                                      : std::string("le document n'a pas pu être terminé")) +
              ". Rien n'a été gardé du document.",
          doc->sortie->Erreur());
  // Its name, never over anything already there (a file, a FIFO, a device, a symbolic link, even
  // one that leads nowhere): a link fails on an existing name and never follows one.
  const QString base = doc->nom + u' ' + doc->moment;
  // Tries "name moment.pdf", then "name moment (2).pdf", and so on up to 10000, taking the first
  // free name.
  for (int n = 1; n <= 10000; ++n) {
    const QString nom = (n == 1 ? base : base + QStringLiteral(" (%1)").arg(n)) +
                        QStringLiteral(".pdf");
    const std::filesystem::path fichier = dossier_.chemin / nom.toStdString();
    std::error_code e;
    // A hard link fails with file_exists on any existing entry, so nothing is replaced. On success
    // the temporary name is removed and the file keeps only its final name.
    std::filesystem::create_hard_link(doc->temporaire, fichier, e);
    if (!e) {
      std::filesystem::remove(doc->temporaire, e);
      doc->temporaire.clear();
      dernier_ = fichier;
      return;
    }
    if (e == std::errc::file_exists) continue;
    // A file system without links: a rename that fails on an existing name, the same way.
    if (e == std::errc::operation_not_permitted || e == std::errc::operation_not_supported ||
        e == std::errc::function_not_supported) {
      int numero = 0;
      // RENAME_NOREPLACE makes the rename fail with EEXIST instead of replacing an existing entry.
      if (::renameat2(AT_FDCWD, doc->temporaire.c_str(), AT_FDCWD, fichier.c_str(),
                      RENAME_NOREPLACE) != 0)
        numero = errno;
      // A file system that cannot keep the name free in the rename: the name looked at first
      // (without following a link), and taken only when nothing has it.
      if (numero == EINVAL) {
        struct stat etat {};
        // Something already holds the name, so the next number is tried.
        if (::lstat(fichier.c_str(), &etat) == 0) continue;
        numero = errno;
        if (numero == ENOENT)
          numero = ::rename(doc->temporaire.c_str(), fichier.c_str()) == 0 ? 0 : errno;
      }
      // After a rename the temporary path no longer exists, so it is cleared without being
      // removed.
      if (numero == 0) {
        doc->temporaire.clear();
        dernier_ = fichier;
        return;
      }
      if (numero == EEXIST) continue;
      e = std::error_code(numero, std::generic_category());
    }
    // Any other error ends the naming; echec removes the temporary file, so nothing of the run is
    // kept.
    echec("Le fichier PDF n'a pas pu être nommé dans le dossier " + dossier + "\u00A0: " +
          CauseErreurSysteme(e.value()) + ". Rien n'a été gardé du document.", e.value());
  }
  // All 10000 names are taken.
  echec("Le dossier " + dossier + " contient déjà trop de fichiers de ce nom.");
}

// Abandons the innermost run and removes its file, then pops the base stack directly so that
// ImprimantePDF::FinDocument does not run.
void ImprimantePDF::AbandonneDocument() {
  if (pile_.empty()) return;
  pile_.back()->Abandonne();
  pile_.pop_back();
  Imprimante::FinDocument();
}

// ---------------------------------------------------------------------------------------------
// System printers

ImprimanteSysteme::ImprimanteSysteme(QString nom) : nom_(std::move(nom)) {}

// Besides being a known code, the format must match one of the printer's listed page sizes within
// 57 twips each way, unless the printer lists none or accepts custom sizes.
void ImprimanteSysteme::FixeFormatPapier(int16_t code) {
  if (!TailleFormatPapier(code))
    throw ErreurImprimante("Format de papier inconnu\u00A0: " + std::to_string(code));
  const QPrinterInfo info = QPrinterInfo::printerInfo(nom_);
  if (info.isNull()) throw ErreurImprimante("Imprimante inconnue\u00A0: " + nom_.toStdString());
  const QList<QPageSize> tailles = info.supportedPageSizes();
  if (!tailles.isEmpty()) {
    const TaillePapier t = *TailleFormatPapier(code);
    const bool connue = std::any_of(tailles.begin(), tailles.end(), [&](const QPageSize& s) {
      const QSizeF pouces = s.size(QPageSize::Inch);
      // Within a millimetre of the format.
      return std::abs(pouces.width() * 1440 - t.largeur) < 57 &&
             std::abs(pouces.height() * 1440 - t.hauteur) < 57;
    });
    if (!connue && !info.supportsCustomPageSizes())
      throw ErreurImprimante("L'imprimante ne connaît pas ce format de papier.");
  }
  format_ = code;
}

void ImprimanteSysteme::FixeQualite(int16_t qualite) {
  const QPrinterInfo info = QPrinterInfo::printerInfo(nom_);
  if (info.isNull()) throw ErreurImprimante("Imprimante inconnue\u00A0: " + nom_.toStdString());
  // Positive qualities are dots per inch and must be among the printer's resolutions when it lists
  // any; negative ones go to the base check.
  if (qualite > 0) {
    const QList<int> resolutions = info.supportedResolutions();
    if (!resolutions.isEmpty() && !resolutions.contains(qualite))
      throw ErreurImprimante("L'imprimante ne connaît pas cette résolution.");
  }
  Imprimante::FixeQualite(qualite);
}

// The named qualities -4 to -1 give 600, 300, 150 and 75 dpi. A positive quality is the resolution
// itself, and anything else falls back to 600.
int ImprimanteSysteme::Resolution() const {
  switch (qualite_) {
    case -4: return 600;
    case -3: return 300;
    case -2: return 150;
    case -1: return 75;
    default: return qualite_ > 0 ? qualite_ : 600;
  }
}

// An unknown printer falls back to the full sheet. Margins come from Qt in points and become twips
// at 20 each: a left margin of 18 points starts the area at 360 twips.
QRectF ImprimanteSysteme::ZoneImprimable(int16_t format, int16_t orientation) const {
  const QPrinterInfo info = QPrinterInfo::printerInfo(nom_);
  if (info.isNull()) return Imprimante::ZoneImprimable(format, orientation);
  // A temporary QPrinter set to the format only to read its minimum margins.
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setPageSize(TaillePageQt(format, QPageSize::FuzzyMatch));
  printer.setPageOrientation(orientation == Paysage ? QPageLayout::Landscape
                                                    : QPageLayout::Portrait);
  const QMarginsF bords = printer.pageLayout().minimumMargins();  // points
  const QSizeF feuille = TailleFeuille(format, orientation);
  return QRectF(bords.left() * 20, bords.top() * 20,
                feuille.width() - (bords.left() + bords.right()) * 20,
                feuille.height() - (bords.top() + bords.bottom()) * 20);
}

void ImprimanteSysteme::Imprime(const std::vector<Feuille>& feuilles) {
  // The printer is looked up again for every job, so one removed since the list was filled fails
  // here with an error.
  const QPrinterInfo info = QPrinterInfo::printerInfo(nom_);
  if (info.isNull()) throw ErreurImprimante("Imprimante inconnue\u00A0: " + nom_.toStdString());
  QPrinter printer(info, QPrinter::HighResolution);
  // The print queue shows the document's name.
  printer.setDocName(DocumentOuvert() ? QStringLiteral("Veltaris – ") + NomDocument()
                                      : QStringLiteral("Veltaris"));
  printer.setCreator(QStringLiteral("Veltaris"));
  ImprimeSurQPrinter(printer, *this, feuilles, QPageSize::FuzzyMatch);
}

// ---------------------------------------------------------------------------------------------
// Recording printer

ImprimanteEnregistreuse::ImprimanteEnregistreuse(QString nom) : nom_(std::move(nom)) {}

// Test printer: each setter first refuses the values in its refused set, then applies the base
// checks.
void ImprimanteEnregistreuse::FixeFormatPapier(int16_t code) {
  if (formatsRefuses.count(code)) throw ErreurImprimante("Format de papier refusé.");
  Imprimante::FixeFormatPapier(code);
}

void ImprimanteEnregistreuse::FixeOrientation(int16_t orientation) {
  if (orientationsRefusees.count(orientation)) throw ErreurImprimante("Orientation refusée.");
  Imprimante::FixeOrientation(orientation);
}

void ImprimanteEnregistreuse::FixeQualite(int16_t qualite) {
  if (qualitesRefusees.count(qualite)) throw ErreurImprimante("Qualité d'impression refusée.");
  Imprimante::FixeQualite(qualite);
}

QRectF ImprimanteEnregistreuse::ZoneImprimable(int16_t format, int16_t orientation) const {
  const QSizeF f = TailleFeuille(format, orientation);
  return QRectF(bordGauche, bordHaut, f.width() - bordGauche - bordDroit,
                f.height() - bordHaut - bordBas);
}

void ImprimanteEnregistreuse::Imprime(const std::vector<Feuille>& feuilles) {
  // Fails once it has recorded travauxAvantPanne jobs; a negative count never fails. Each job
  // keeps the settings in effect when it was printed.
  if (travauxAvantPanne >= 0 && static_cast<int>(travaux.size()) >= travauxAvantPanne)
    throw ErreurImprimante("L'imprimante d'essai est en panne.");
  travaux.push_back(Travail{feuilles, format_, orientation_, qualite_, NomDocument()});
}

// A pending panneFinDocument fires only once, because it is cleared before the throw. The document
// is already popped but is not counted as finished.
void ImprimanteEnregistreuse::FinDocument() {
  if (!DocumentOuvert()) return;
  const QString nom = NomDocument();
  Imprimante::FinDocument();
  if (!panneFinDocument.empty()) {
    const std::string cause = panneFinDocument;
    panneFinDocument.clear();
    throw ErreurEcriture(cause, numeroPanneFinDocument);
  }
  documentsTermines.push_back(nom);
}

// The name is read before the pop, while the document is still the current one.
void ImprimanteEnregistreuse::AbandonneDocument() {
  if (!DocumentOuvert()) return;
  documentsAbandonnes.push_back(NomDocument());
  Imprimante::FinDocument();
}

std::vector<QString> ImprimanteEnregistreuse::Travail::Textes() const {
  std::vector<QString> r;
  for (const Feuille& f : feuilles)
    for (const Trace& t : f)
      if (t.genre == Trace::Genre::Texte) r.push_back(t.texte);
  return r;
}

// ---------------------------------------------------------------------------------------------
// The printers by position

namespace {

// The installed printers. remplie marks that the list has been filled, and courante is the chosen
// position.
struct ListeImprimantes {
  bool remplie = false;
  std::vector<std::shared_ptr<Imprimante>> imprimantes;
  int courante = 0;
};

ListeImprimantes& Liste() {
  static ListeImprimantes liste;
  // Filled once: system printers in Qt's order, then the PDF printer last. The current position is
  // the last printer whose device name equals Qt's default printer name, or 0 when none does.
  if (!liste.remplie) {
    for (const QString& nom : QPrinterInfo::availablePrinterNames())
      liste.imprimantes.push_back(std::make_shared<ImprimanteSysteme>(nom));
    liste.imprimantes.push_back(std::make_shared<ImprimantePDF>());
    liste.remplie = true;
    const QString defaut = QPrinterInfo::defaultPrinterName();
    for (size_t i = 0; i < liste.imprimantes.size(); ++i)
      if (liste.imprimantes[i]->NomPeripherique() == defaut) liste.courante = static_cast<int>(i);
  }
  return liste;
}

}  // namespace

// Lets each PDF printer judge its default folder again; JugeDossier leaves open runs alone.
void RejugeImprimantePDF() {
  for (const std::shared_ptr<Imprimante>& imprimante : Liste().imprimantes)
    if (auto* pdf = dynamic_cast<ImprimantePDF*>(imprimante.get())) pdf->JugeDossier();
}

int NombreImprimantes() { return static_cast<int>(Liste().imprimantes.size()); }

QString NomImprimante(int position) {
  // Out of range gives an empty name rather than an error; ChoisitImprimante throws instead.
  if (position < 0 || position >= NombreImprimantes()) return QString();
  return Liste().imprimantes[static_cast<size_t>(position)]->NomPeripherique();
}

void ChoisitImprimante(int position) {
  if (position < 0 || position >= NombreImprimantes())
    throw ErreurImprimante("Imprimante inconnue");
  Liste().courante = position;
}

// The widest unprintable border over every printer in both orientations, each at its current
// format, taken as the largest of its left, top, right and bottom margins.
double BordsNonImprimablesMaximaux() {
  double bord = 0;
  for (const std::shared_ptr<Imprimante>& imprimante : Liste().imprimantes)
    for (const int16_t orientation : {Portrait, Paysage}) {
      const int16_t format = imprimante->FormatPapier();
      const QSizeF feuille = Imprimante::TailleFeuille(format, orientation);
      const QRectF zone = imprimante->ZoneImprimable(format, orientation);
      bord = std::max({bord, zone.left(), zone.top(), feuille.width() - zone.right(),
                       feuille.height() - zone.bottom()});
    }
  return bord;
}

// -1 when no printer is installed.
int PositionImprimanteCourante() { return NombreImprimantes() == 0 ? -1 : Liste().courante; }

Imprimante& ImprimanteCourante() { return *ImprimanteCourantePartagee(); }

std::shared_ptr<Imprimante> ImprimanteCourantePartagee() {
  ListeImprimantes& l = Liste();
  if (l.imprimantes.empty()) throw ErreurImprimante("Aucune imprimante n'est installée.");
  return l.imprimantes[static_cast<size_t>(l.courante)];
}

// Replaces the list and selects the first printer. remplie stays set, so Liste does not fill it
// again. With an empty list, ImprimanteCourantePartagee throws.
void InstalleImprimantes(std::vector<std::shared_ptr<Imprimante>> imprimantes) {
  ListeImprimantes& l = Liste();
  l.imprimantes = std::move(imprimantes);
  l.courante = 0;
}

// The reset clears remplie, and the call to Liste fills the list again from the system.
void RetablitImprimantes() {
  ListeImprimantes& l = Liste();
  l = ListeImprimantes{};
  Liste();
}

// ---------------------------------------------------------------------------------------------
// Printer surface

SurfaceImprimante::SurfaceImprimante(Imprimante& imprimante)
    : imprimante_(imprimante), zone_(imprimante.ZoneImprimable()),
      origineX_(zone_.left()), origineY_(zone_.top()),
      mesureur_(Mesureur(imprimante.Resolution())) {}

// A surface dropped while still open cancels its job.
SurfaceImprimante::~SurfaceImprimante() {
  if (ouvert_) Annule();
}

// Drawing units map to sheet twips as origin + echelle × coordinate.
void SurfaceImprimante::FixeRepere(double origineX, double origineY, double echelle) {
  origineX_ = origineX;
  origineY_ = origineY;
  echelle_ = echelle;
}

// Sizes round to whole points at the scale: 10 points at 0.3 print at 3. 2 points at 0.2 round to
// 0 and print at 1. A nominal 0 stays 0.
double SurfaceImprimante::TailleImprimee(double nominale) const {
  // A small text at a small scale keeps one point rather than vanish (or make an invalid font).
  const double taille = std::nearbyint(nominale * echelle_);
  return nominale > 0 && taille < 1 ? 1 : taille;
}

// Measures at the printed size on the printer-resolution image, turns pixels into twips (1440 /
// resolution), then divides by the scale back into drawing units, so that layout matches what Emet
// scales up.
QSizeF SurfaceImprimante::Mesure(const QString& texte, const Police& police) {
  Police imprimee = police;
  imprimee.taille = TailleImprimee(police.taille);
  const double twipsParPoint = 1440.0 / imprimante_.Resolution();
  const QSizeF papier = MesureSur(&mesureur_, texte, imprimee) * twipsParPoint;
  return echelle_ > 0 ? papier / echelle_ : papier;
}

EncreMesuree SurfaceImprimante::Encre(const QString& texte, const Police& police) {
  Police imprimee = police;
  imprimee.taille = TailleImprimee(police.taille);
  const double k = 1440.0 / imprimante_.Resolution() / (echelle_ > 0 ? echelle_ : 1);
  return Echelonne(EncreSur(&mesureur_, texte, imprimee), k);
}

// The printable area in drawing units, the inverse of Emet's mapping. Here, as in Mesure and
// Encre, a non-positive scale counts as 1.
QRectF SurfaceImprimante::Cadre() const {
  const double k = echelle_ > 0 ? echelle_ : 1;
  return QRectF((zone_.left() - origineX_) / k, (zone_.top() - origineY_) / k,
                zone_.width() / k, zone_.height() / k);
}

// Places the first point of every trace, and the second point of lines and boxes; for the other
// kinds x2 and y2 are sizes and are only scaled. The rectangles of a text are placed like points,
// and null ones stay null.
void SurfaceImprimante::Emet(const Trace& dessin) {
  if (!ouvert_) throw ErreurImprimante("Le travail d'impression est déjà terminé.");
  Trace t = dessin;
  const double x0 = origineX_, y0 = origineY_;
  t.x1 = x0 + echelle_ * t.x1;
  t.y1 = y0 + echelle_ * t.y1;
  switch (t.genre) {
    case Trace::Genre::Ligne:
    case Trace::Genre::Boite:
    case Trace::Genre::BoitePleine:
      t.x2 = x0 + echelle_ * t.x2;
      t.y2 = y0 + echelle_ * t.y2;
      break;
    case Trace::Genre::Texte:
      t.police.taille = TailleImprimee(t.police.taille);
      for (QRectF* r : {&t.encre, &t.boite})
        if (!r->isNull())
          *r = QRectF(x0 + echelle_ * r->x(), y0 + echelle_ * r->y(), echelle_ * r->width(),
                      echelle_ * r->height());
      for (std::vector<QRectF>* v : {&t.encres, &t.glyphes})
        for (QRectF& r : *v)
          r = QRectF(x0 + echelle_ * r.x(), y0 + echelle_ * r.y(), echelle_ * r.width(),
                     echelle_ * r.height());
      [[fallthrough]];
    default:
      t.x2 *= echelle_;
      t.y2 *= echelle_;
      break;
  }
  const QRectF r = t.Etendue();
  // The first trace sets the extent; each later one widens it to the union.
  etendue_ = traces_.empty() ? r
                             : QRectF(QPointF(std::min(etendue_.left(), r.left()),
                                              std::min(etendue_.top(), r.top())),
                                      QPointF(std::max(etendue_.right(), r.right()),
                                              std::max(etendue_.bottom(), r.bottom())));
  traces_.push_back(std::move(t));
}

// Clears the drawing but leaves the job open.
void SurfaceImprimante::Efface() {
  traces_.clear();
  etendue_ = QRectF();
}

namespace {
// Sheets across and down that a drawing of extent `e` covers on printable areas `zone`.
std::pair<int, int> Feuilles(const QRectF& e, const QRectF& zone) {
  // Sheets along one axis: 1 when the drawing ends within Tolerance of the area's end (or the
  // length is not positive), else ceil((end - start - Tolerance) / length). With an area starting
  // at 500, length 10000, and a drawing ending at 25000: ceil(24499.5 / 10000) = 3.
  auto nombre = [](double fin, double debut, double longueur) {
    if (fin <= debut + longueur + Tolerance || longueur <= 0) return 1;
    return static_cast<int>(std::ceil((fin - debut - Tolerance) / longueur));
  };
  return {nombre(e.right(), zone.left(), zone.width()),
          nombre(e.bottom(), zone.top(), zone.height())};
}
}  // namespace

// The number of sheets that Fin produces.
int SurfaceImprimante::Page() const {
  if (traces_.empty()) return 1;
  const QRectF zone = zone_;
  const auto [nx, ny] = Feuilles(etendue_, zone);
  int n = nx * ny;
  // A drawing that begins before the printable area does not fit either.
  if (etendue_.left() < zone.left() - Tolerance || etendue_.top() < zone.top() - Tolerance)
    n = std::max(n, 2);
  return n;
}

void SurfaceImprimante::Fin() {
  if (!ouvert_) throw ErreurImprimante("Le travail d'impression est déjà terminé.");
  const QRectF zone = zone_;
  std::vector<Feuille> feuilles;
  // An empty job still prints one blank sheet.
  if (traces_.empty()) {
    feuilles.emplace_back();
  } else {
    const auto [nx, ny] = Feuilles(etendue_, zone);
    // Sheets go row by row. Each one holds every trace, shifted left and up by whole printable
    // areas, and DessineFeuille's clip keeps only what lands in the area.
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        Feuille f;
        for (const Trace& t : traces_)
          f.push_back(Decale(t, -i * zone.width(), -j * zone.height()));
        feuilles.push_back(std::move(f));
      }
    while (static_cast<int>(feuilles.size()) < Page()) feuilles.emplace_back();
  }
  // Closed before printing, so if the printer throws, the surface is already closed and the
  // destructor does not cancel.
  ouvert_ = false;
  imprimante_.Imprime(feuilles);
}

// Only the first call on an open surface does anything: it drops the drawing and tells the printer
// to cancel.
void SurfaceImprimante::Annule() {
  if (!ouvert_) return;
  ouvert_ = false;
  traces_.clear();
  imprimante_.Annule();
}

}  // namespace plateforme
