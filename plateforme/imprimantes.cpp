#include "plateforme/imprimantes.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <regex>

#include "plateforme/formats_papier.h"

namespace plateforme {

namespace {

// A drawing that ends within this distance of the printable edge still fits (twips).
constexpr double Tolerance = 0.5;

TaillePapier TailleOuA4(int16_t code) {
  return TailleFormatPapier(code).value_or(*TailleFormatPapier(9));
}

QPageSize TaillePageQt(int16_t code, QPageSize::SizeMatchPolicy politique) {
  const TaillePapier t = TailleOuA4(code);
  return QPageSize(QSizeF(t.largeur / 1440.0, t.hauteur / 1440.0), QPageSize::Inch, QString(),
                   politique);
}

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

QImage Mesureur(int pointsParPouce) {
  QImage image(1, 1, QImage::Format_RGB32);
  const int parMetre = static_cast<int>(std::lround(pointsParPouce / 0.0254));
  image.setDotsPerMeterX(parMetre);
  image.setDotsPerMeterY(parMetre);
  return image;
}

// Draws the sheets of a job on a Qt printer whose output (device, file) is already chosen.
void ImprimeSurQPrinter(QPrinter& printer, const Imprimante& imprimante,
                        const std::vector<Feuille>& feuilles, QPageSize::SizeMatchPolicy politique) {
  printer.setFullPage(true);
  printer.setResolution(imprimante.Resolution());
  const QPageLayout mise(TaillePageQt(imprimante.FormatPapier(), politique),
                         imprimante.Orientation() == Paysage ? QPageLayout::Landscape
                                                             : QPageLayout::Portrait,
                         QMarginsF(0, 0, 0, 0));
  printer.setPageLayout(mise);
  QPainter p;
  if (!p.begin(&printer))
    throw ErreurImprimante("L'imprimante « " + imprimante.NomPeripherique().toStdString() +
                           " » ne peut pas commencer l'impression.");
  const double k = printer.resolution() / 1440.0;
  const QRectF zone = imprimante.ZoneImprimable();
  const QRectF zonePixels(zone.x() * k, zone.y() * k, zone.width() * k, zone.height() * k);
  for (size_t i = 0; i < feuilles.size(); ++i) {
    if (i > 0 && !printer.newPage()) {
      p.end();
      throw ErreurImprimante("L'imprimante n'a pas pu passer à la feuille suivante.");
    }
    p.save();
    p.setClipRect(zonePixels);
    for (const Trace& t : feuilles[i]) DessineTrace(p, t, Conversion{0, 0, k});
    p.restore();
  }
  if (!p.end() || printer.printerState() == QPrinter::Error)
    throw ErreurImprimante("L'impression n'a pas pu être terminée.");
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Any printer

void Imprimante::FixeFormatPapier(int16_t code) {
  if (!TailleFormatPapier(code))
    throw ErreurImprimante("Format de papier inconnu : " + std::to_string(code));
  format_ = code;
}

void Imprimante::FixeOrientation(int16_t orientation) {
  if (orientation != Portrait && orientation != Paysage)
    throw ErreurImprimante("Orientation inconnue : " + std::to_string(orientation));
  orientation_ = orientation;
}

void Imprimante::FixeQualite(int16_t qualite) {
  if (qualite == 0 || qualite < -4)
    throw ErreurImprimante("Qualité d'impression inconnue : " + std::to_string(qualite));
  qualite_ = qualite;
}

QSizeF Imprimante::TailleFeuille() const {
  const TaillePapier t = TailleOuA4(format_);
  return orientation_ == Paysage ? QSizeF(t.hauteur, t.largeur) : QSizeF(t.largeur, t.hauteur);
}

QRectF Imprimante::ZoneImprimable() const { return QRectF(QPointF(0, 0), TailleFeuille()); }

// ---------------------------------------------------------------------------------------------
// PDF printer

ImprimantePDF::ImprimantePDF(std::filesystem::path dossier) : dossier_(std::move(dossier)) {}

std::filesystem::path ImprimantePDF::DossierParDefaut() {
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty()) documents = QDir::homePath();
  return std::filesystem::path(documents.toStdString()) / "Veltaris" / "Impressions";
}

void ImprimantePDF::Imprime(const std::vector<Feuille>& feuilles) {
  std::error_code e;
  std::filesystem::create_directories(dossier_, e);
  if (e)
    throw ErreurImprimante("Le dossier des impressions « " + dossier_.string() +
                           " » ne peut pas être créé.");
  // The next number after the highest one already there.
  int numero = 0;
  const std::regex modele(R"(Impression (\d+)\.pdf)");
  for (const auto& entree : std::filesystem::directory_iterator(dossier_, e)) {
    std::smatch m;
    const std::string nom = entree.path().filename().string();
    if (std::regex_match(nom, m, modele)) numero = std::max(numero, std::stoi(m[1]));
  }
  char nom[32];
  std::snprintf(nom, sizeof nom, "Impression %04d.pdf", numero + 1);
  const std::filesystem::path fichier = dossier_ / nom;

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(fichier.string()));
  printer.setCreator(QStringLiteral("Veltaris"));
  printer.setDocName(QStringLiteral("Veltaris"));
  ImprimeSurQPrinter(printer, *this, feuilles, QPageSize::ExactMatch);
  if (!std::filesystem::exists(fichier))
    throw ErreurImprimante("Le fichier « " + fichier.string() + " » n'a pas été écrit.");
  dernier_ = fichier;
}

// ---------------------------------------------------------------------------------------------
// System printers

ImprimanteSysteme::ImprimanteSysteme(QString nom) : nom_(std::move(nom)) {}

void ImprimanteSysteme::FixeFormatPapier(int16_t code) {
  if (!TailleFormatPapier(code))
    throw ErreurImprimante("Format de papier inconnu : " + std::to_string(code));
  const QPrinterInfo info = QPrinterInfo::printerInfo(nom_);
  if (info.isNull()) throw ErreurImprimante("Imprimante inconnue : " + nom_.toStdString());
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
  if (info.isNull()) throw ErreurImprimante("Imprimante inconnue : " + nom_.toStdString());
  if (qualite > 0) {
    const QList<int> resolutions = info.supportedResolutions();
    if (!resolutions.isEmpty() && !resolutions.contains(qualite))
      throw ErreurImprimante("L'imprimante ne connaît pas cette résolution.");
  }
  Imprimante::FixeQualite(qualite);
}

int ImprimanteSysteme::Resolution() const {
  switch (qualite_) {
    case -4: return 600;
    case -3: return 300;
    case -2: return 150;
    case -1: return 75;
    default: return qualite_ > 0 ? qualite_ : 600;
  }
}

QRectF ImprimanteSysteme::ZoneImprimable() const {
  const QPrinterInfo info = QPrinterInfo::printerInfo(nom_);
  if (info.isNull()) return Imprimante::ZoneImprimable();
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setPageSize(TaillePageQt(format_, QPageSize::FuzzyMatch));
  printer.setPageOrientation(orientation_ == Paysage ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait);
  const QMarginsF bords = printer.pageLayout().minimumMargins();  // points
  const QSizeF feuille = TailleFeuille();
  return QRectF(bords.left() * 20, bords.top() * 20,
                feuille.width() - (bords.left() + bords.right()) * 20,
                feuille.height() - (bords.top() + bords.bottom()) * 20);
}

void ImprimanteSysteme::Imprime(const std::vector<Feuille>& feuilles) {
  const QPrinterInfo info = QPrinterInfo::printerInfo(nom_);
  if (info.isNull()) throw ErreurImprimante("Imprimante inconnue : " + nom_.toStdString());
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Veltaris"));
  printer.setCreator(QStringLiteral("Veltaris"));
  ImprimeSurQPrinter(printer, *this, feuilles, QPageSize::FuzzyMatch);
}

// ---------------------------------------------------------------------------------------------
// Recording printer

ImprimanteEnregistreuse::ImprimanteEnregistreuse(QString nom) : nom_(std::move(nom)) {}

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

QRectF ImprimanteEnregistreuse::ZoneImprimable() const {
  const QSizeF f = TailleFeuille();
  return QRectF(bordGauche, bordHaut, f.width() - bordGauche - bordDroit,
                f.height() - bordHaut - bordBas);
}

void ImprimanteEnregistreuse::Imprime(const std::vector<Feuille>& feuilles) {
  if (travauxAvantPanne >= 0 && static_cast<int>(travaux.size()) >= travauxAvantPanne)
    throw ErreurImprimante("L'imprimante d'essai est en panne.");
  travaux.push_back(Travail{feuilles, format_, orientation_, qualite_});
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

struct ListeImprimantes {
  bool remplie = false;
  std::vector<std::shared_ptr<Imprimante>> imprimantes;
  int courante = 0;
};

ListeImprimantes& Liste() {
  static ListeImprimantes liste;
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

int NombreImprimantes() { return static_cast<int>(Liste().imprimantes.size()); }

QString NomImprimante(int position) {
  if (position < 0 || position >= NombreImprimantes()) return QString();
  return Liste().imprimantes[static_cast<size_t>(position)]->NomPeripherique();
}

void ChoisitImprimante(int position) {
  if (position < 0 || position >= NombreImprimantes())
    throw ErreurImprimante("Imprimante inconnue");
  Liste().courante = position;
}

int PositionImprimanteCourante() { return NombreImprimantes() == 0 ? -1 : Liste().courante; }

Imprimante& ImprimanteCourante() {
  ListeImprimantes& l = Liste();
  if (l.imprimantes.empty()) throw ErreurImprimante("Aucune imprimante n'est installée.");
  return *l.imprimantes[static_cast<size_t>(l.courante)];
}

void InstalleImprimantes(std::vector<std::shared_ptr<Imprimante>> imprimantes) {
  ListeImprimantes& l = Liste();
  l.imprimantes = std::move(imprimantes);
  l.courante = 0;
}

void RetablitImprimantes() {
  ListeImprimantes& l = Liste();
  l = ListeImprimantes{};
  Liste();
}

// ---------------------------------------------------------------------------------------------
// Printer surface

SurfaceImprimante::SurfaceImprimante(Imprimante& imprimante)
    : imprimante_(imprimante), mesureur_(Mesureur(imprimante.Resolution())) {
  const QRectF zone = imprimante.ZoneImprimable();
  CurrentX = zone.left();
  CurrentY = zone.top();
}

SurfaceImprimante::~SurfaceImprimante() {
  if (ouvert_) Annule();
}

void SurfaceImprimante::FixeRepere(double origineX, double origineY, double echelle) {
  origineX_ = origineX;
  origineY_ = origineY;
  echelle_ = echelle;
}

double SurfaceImprimante::TailleImprimee(double nominale) const {
  // A small text at a small scale keeps one point rather than vanish (or make an invalid font).
  const double taille = std::nearbyint(nominale * echelle_);
  return nominale > 0 && taille < 1 ? 1 : taille;
}

QSizeF SurfaceImprimante::Mesure(const QString& texte, const Police& police) {
  Police imprimee = police;
  imprimee.taille = TailleImprimee(police.taille);
  const double twipsParPoint = 1440.0 / imprimante_.Resolution();
  const QSizeF papier = MesureSur(&mesureur_, texte, imprimee) * twipsParPoint;
  return echelle_ > 0 ? papier / echelle_ : papier;
}

void SurfaceImprimante::Emet(const Trace& dessin) {
  if (!ouvert_) throw ErreurImprimante("Le travail d'impression est déjà terminé.");
  Trace t = dessin;
  t.x1 = origineX_ + echelle_ * t.x1;
  t.y1 = origineY_ + echelle_ * t.y1;
  switch (t.genre) {
    case Trace::Genre::Ligne:
    case Trace::Genre::Boite:
    case Trace::Genre::BoitePleine:
      t.x2 = origineX_ + echelle_ * t.x2;
      t.y2 = origineY_ + echelle_ * t.y2;
      break;
    case Trace::Genre::Texte:
      t.police.taille = TailleImprimee(t.police.taille);
      [[fallthrough]];
    default:
      t.x2 *= echelle_;
      t.y2 *= echelle_;
      break;
  }
  const QRectF r = t.Etendue();
  etendue_ = traces_.empty() ? r
                             : QRectF(QPointF(std::min(etendue_.left(), r.left()),
                                              std::min(etendue_.top(), r.top())),
                                      QPointF(std::max(etendue_.right(), r.right()),
                                              std::max(etendue_.bottom(), r.bottom())));
  traces_.push_back(std::move(t));
}

void SurfaceImprimante::Efface() {
  traces_.clear();
  etendue_ = QRectF();
}

namespace {
// Sheets across and down that a drawing of extent `e` covers on printable areas `zone`.
std::pair<int, int> Feuilles(const QRectF& e, const QRectF& zone) {
  auto nombre = [](double fin, double debut, double longueur) {
    if (fin <= debut + longueur + Tolerance || longueur <= 0) return 1;
    return static_cast<int>(std::ceil((fin - debut - Tolerance) / longueur));
  };
  return {nombre(e.right(), zone.left(), zone.width()),
          nombre(e.bottom(), zone.top(), zone.height())};
}
}  // namespace

int SurfaceImprimante::Page() const {
  if (traces_.empty()) return 1;
  const QRectF zone = imprimante_.ZoneImprimable();
  const auto [nx, ny] = Feuilles(etendue_, zone);
  int n = nx * ny;
  // A drawing that begins before the printable area does not fit either.
  if (etendue_.left() < zone.left() - Tolerance || etendue_.top() < zone.top() - Tolerance)
    n = std::max(n, 2);
  return n;
}

void SurfaceImprimante::Fin() {
  if (!ouvert_) throw ErreurImprimante("Le travail d'impression est déjà terminé.");
  const QRectF zone = imprimante_.ZoneImprimable();
  std::vector<Feuille> feuilles;
  if (traces_.empty()) {
    feuilles.emplace_back();
  } else {
    const auto [nx, ny] = Feuilles(etendue_, zone);
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        Feuille f;
        for (const Trace& t : traces_)
          f.push_back(Decale(t, -i * zone.width(), -j * zone.height()));
        feuilles.push_back(std::move(f));
      }
    while (static_cast<int>(feuilles.size()) < Page()) feuilles.emplace_back();
  }
  ouvert_ = false;
  imprimante_.Imprime(feuilles);
}

void SurfaceImprimante::Annule() {
  if (!ouvert_) return;
  ouvert_ = false;
  traces_.clear();
  imprimante_.Annule();
}

}  // namespace plateforme
