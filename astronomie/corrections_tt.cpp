#include "astronomie/corrections_tt.h"

#include <sys/stat.h>
#include <time.h>

#include <cmath>
#include <mutex>

#include "astronomie/calendrier.h"
#include "plateforme/runtime.h"
#include "plateforme/typographie.h"

float AnneeDecimaleDe(double jourJulien) {
  const double t = (jourJulien - 2415020.0) / 36525.0;
  return static_cast<float>(100.0 * t + 1900.0);
}

double JourJulienDeLaDate(double anneeDecimale) {
  return (anneeDecimale - 1900.0) / 100.0 * 36525.0 + 2415020.0;
}

double JourJulienObservation(double anneeDecimale) {
  return rt::Arrondi(JourJulienDeLaDate(anneeDecimale) - 0.5) + 0.5;
}

double JourJulienPremierDuMois(Définitions& d, int annee, int mois) {
  d.Annee = static_cast<int16_t>(annee);
  d.Mois = static_cast<int16_t>(mois);
  d.Jour = 1;
  d.Heure = 0;
  d.Minute = 0;
  d.Seconde = 0;
  CalculeJourJulien(d);
  return d.JourJulien;
}

namespace {

// TAI - UTC from the date on: the leap seconds since 1972 (IERS Bulletin C).
struct Saut {
  int annee, mois;
  int secondes;
};
constexpr Saut kSauts[] = {
    {1972, 1, 10}, {1972, 7, 11}, {1973, 1, 12}, {1974, 1, 13}, {1975, 1, 14}, {1976, 1, 15},
    {1977, 1, 16}, {1978, 1, 17}, {1979, 1, 18}, {1980, 1, 19}, {1981, 7, 20}, {1982, 7, 21},
    {1983, 7, 22}, {1985, 7, 23}, {1988, 1, 24}, {1990, 1, 25}, {1991, 1, 26}, {1992, 7, 27},
    {1993, 7, 28}, {1994, 7, 29}, {1996, 1, 30}, {1997, 7, 31}, {1999, 1, 32}, {2006, 1, 33},
    {2009, 1, 34}, {2012, 7, 35}, {2015, 7, 36}, {2017, 1, 37},
};

// The date of installation: the last observation is 1 January of that year.
constexpr int kDerniereAnneeInstallee = 2027;

}  // namespace

const std::vector<EnregistrementCorrectionTT>& CorrectionsTTInstallees() {
  static const std::vector<EnregistrementCorrectionTT> observations = [] {
    auto bloc = std::make_unique<Définitions>();  // the block is too large for the stack
    std::vector<EnregistrementCorrectionTT> r;
    int secondes = 0;
    for (int annee = 1972; annee <= kDerniereAnneeInstallee; ++annee) {
      for (const int mois : {1, 7}) {
        if (annee == kDerniereAnneeInstallee && mois == 7) break;
        for (const Saut& s : kSauts)
          if (s.annee * 12 + s.mois <= annee * 12 + mois) secondes = s.secondes;
        const double jourJulien = JourJulienPremierDuMois(*bloc, annee, mois);
        r.push_back({AnneeDecimaleDe(jourJulien), static_cast<double>(secondes)});
      }
    }
    return r;
  }();
  return observations;
}

std::vector<EnregistrementCorrectionTT> DecodeCorrectionsTT(const plateforme::Octets& octets) {
  const plateforme::FichierEnregistrements f(octets, kTailleEnregistrementCorrectionTT);
  std::vector<EnregistrementCorrectionTT> r;
  r.reserve(f.Nombre());
  for (std::size_t n = 1; n <= f.Nombre(); ++n) {
    auto champs = *f.Enregistrement(n);
    EnregistrementCorrectionTT e;
    e.AnneeDecimale = champs.Double();
    e.TAIMoinsUTC = champs.Double();
    r.push_back(e);
  }
  return r;
}

bool ObservationTTValide(const EnregistrementCorrectionTT& o,
                         const EnregistrementCorrectionTT* precedente) {
  const double x = o.AnneeDecimale, v = o.TAIMoinsUTC;
  if (!(x >= kPremiereAnneeCorrectionsTT && x <= kDerniereAnneeCorrectionsTT)) return false;
  if (precedente && !(x > precedente->AnneeDecimale)) return false;
  return std::fabs(v) <= kTAIMoinsUTCMaximal && v == std::trunc(v);
}

LectureCorrectionsTT AnalyseCorrectionsTT(const plateforme::Octets& octets) {
  const plateforme::FichierEnregistrements f(octets, kTailleEnregistrementCorrectionTT);
  LectureCorrectionsTT r;
  r.enregistrements = f.Nombre();
  r.observations.reserve(f.Nombre());
  for (std::size_t n = 1; n <= f.Nombre(); ++n) {
    auto champs = *f.Enregistrement(n);
    EnregistrementCorrectionTT e;
    e.AnneeDecimale = champs.Double();
    e.TAIMoinsUTC = champs.Double();
    if (!ObservationTTValide(e, r.observations.empty() ? nullptr : &r.observations.back())) {
      r.premierEndommage = n;
      break;
    }
    r.observations.push_back(e);
  }
  // Bytes past the last whole record are the record that was cut: damaged as any other, so
  // that the observation it held is not lost without a word, nor the file rewritten without it.
  if (!r.Endommage() && octets.size() % kTailleEnregistrementCorrectionTT != 0)
    r.premierEndommage = f.Nombre() + 1;
  // Before the first good record, and past the last one when the file stops at a damaged
  // record or holds none, the installed observations serve for the dates they cover: a list
  // begun with a late observation, or cut short, never stretches one value over years.
  const auto& installees = CorrectionsTTInstallees();
  const auto jour = [](const EnregistrementCorrectionTT& o) {
    return JourJulienObservation(o.AnneeDecimale);
  };
  for (const auto& o : installees)
    if (r.observations.empty() || jour(o) < jour(r.observations.front())) r.employees.push_back(o);
  if (!r.observations.empty()) {
    r.employees.insert(r.employees.end(), r.observations.begin(), r.observations.end());
    if (r.Endommage())
      for (const auto& o : installees)
        if (jour(o) > jour(r.observations.back())) r.employees.push_back(o);
  }
  return r;
}

namespace {

// The file on the disk as last read: its path, identity, size and dates, and when it was read.
struct CleFichier {
  std::string chemin;
  dev_t dev = 0;
  ino_t ino = 0;
  off_t taille = 0;
  timespec modifie{}, change{};
  bool operator==(const CleFichier& o) const {
    return chemin == o.chemin && dev == o.dev && ino == o.ino && taille == o.taille &&
           modifie.tv_sec == o.modifie.tv_sec && modifie.tv_nsec == o.modifie.tv_nsec &&
           change.tv_sec == o.change.tv_sec && change.tv_nsec == o.change.tv_nsec;
  }
};

// The list as last read: one for the process, used under Verrou() only. One, not one a thread:
// it is a file of the program, which the editor's write must make every thread read again; a
// caller takes its own share of the reading, which stays whole when another thread renews it.
struct Cache {
  std::optional<CleFichier> cle;
  double lu = 0;  // real time of the reading, seconds
  std::shared_ptr<const LectureCorrectionsTT> lecture;
};

Cache& LeCache() {
  static Cache c;
  return c;
}

std::mutex& Verrou() {
  static std::mutex m;
  return m;
}

double Secondes(const timespec& t) { return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9; }

double Maintenant() {
  timespec t{};
  ::clock_gettime(CLOCK_REALTIME, &t);
  return Secondes(t);
}

std::optional<CleFichier> Cle(const std::filesystem::path& chemin) {
  struct stat e {};
  if (::stat(chemin.c_str(), &e) != 0) return std::nullopt;
  return CleFichier{chemin.string(), e.st_dev, e.st_ino, e.st_size, e.st_mtim, e.st_ctim};
}

// A file changed in the same tick of the file system's clock as it was read could change again
// without its dates showing it: such a reading is trusted only once that tick is past.
constexpr double kMargeHorloge = 0.1;

}  // namespace

plateforme::Resultat<CorrectionsTTLues> LectureCorrectionsTTCourante() {
  // The prepared file (in a read-only installation the user's copy, made from a whole read of
  // the installed file); the installed file when that copy cannot be written; the error, naming
  // the installed file, when that file cannot be read.
  auto prepare = plateforme::PrepareCheminALire(kFichierCorrectionsTT);
  if (!prepare) return prepare.Erreur();
  CorrectionsTTLues lues{nullptr, std::move(prepare.Valeur().chemin),
                         std::move(prepare.Valeur().nonModifiable)};
  const auto& chemin = lues.chemin;
  const auto cle = Cle(chemin);
  // Held through a reading too: a thread that meets a reading under way waits for it rather
  // than making its own.
  const std::lock_guard<std::mutex> garde(Verrou());
  Cache& c = LeCache();
  if (cle && c.cle && *cle == *c.cle && c.lu - Secondes(cle->modifie) > kMargeHorloge &&
      c.lu - Secondes(cle->change) > kMargeHorloge) {
    lues.lecture = c.lecture;
    return lues;
  }
  c = Cache{};
  const double avant = Maintenant();
  auto octets = plateforme::LitFichier(chemin, kTailleMaximaleCorrectionsTT);
  if (!octets) return octets.Erreur();
  c.lecture = std::make_shared<const LectureCorrectionsTT>(AnalyseCorrectionsTT(*octets));
  c.cle = cle;
  c.lu = avant;
  lues.lecture = c.lecture;
  return lues;
}

void OublieCorrectionsTT() {
  const std::lock_guard<std::mutex> garde(Verrou());
  LeCache() = Cache{};
}

plateforme::Resultat<std::vector<EnregistrementCorrectionTT>> LitCorrectionsTT() {
  const auto lu = LectureCorrectionsTTCourante();
  if (!lu) return lu.Erreur();
  return lu->lecture->observations;
}

std::string ConstatCorrectionsTTEndommage(const std::filesystem::path& chemin,
                                          const LectureCorrectionsTT& lecture) {
  return "     Le fichier des secondes intercalaires " + plateforme::Guillemets(chemin.string()) +
         " est endommagé\u00A0: son enregistrement n° " + std::to_string(lecture.premierEndommage) +
         " n'est pas une observation valable.";
}

std::string MessageCorrectionsTTEndommage(const std::filesystem::path& chemin,
                                          const LectureCorrectionsTT& lecture,
                                          const std::string& dateDerniere) {
  std::string texte = ConstatCorrectionsTTEndommage(chemin, lecture) + "\r\n\n     ";
  if (lecture.observations.empty())
    texte += "Aucune de ses observations n'est utilisée\u00A0: le programme emploie celles qui sont "
             "fournies avec lui.";
  else {
    const bool une = lecture.observations.size() == 1;
    const std::string date =
        dateDerniere.empty() ? std::string() : " (" + DateDansUnePhrase(dateDerniere) + ")";
    texte += une ? std::string("Seule l'observation qui le précède est utilisée\u00A0; ")
                 : "Seules les " + std::to_string(lecture.observations.size()) +
                       " observations qui le précèdent sont utilisées\u00A0; ";
    // Installed observations dated after the last good one serve past it; otherwise that one
    // serves for every later date, as the last observation of any file does.
    if (JourJulienObservation(lecture.employees.back().AnneeDecimale) >
        JourJulienObservation(lecture.observations.back().AnneeDecimale))
      texte += (une ? "après elle" : "après la dernière") + date +
               ", le programme emploie celles qui sont fournies avec lui.";
    else
      texte += (une ? "elle" : "la dernière") + date +
               " sert aussi pour toutes les dates qui la suivent.";
  }
  return texte + "\r\n\n     " + kTexteEditeurSansEndommage;
}

plateforme::Octets CodeCorrectionsTT(const std::vector<EnregistrementCorrectionTT>& enregistrements) {
  plateforme::EcrivainChamps e;
  for (const auto& r : enregistrements) {
    e.Double(r.AnneeDecimale);
    e.Double(r.TAIMoinsUTC);
  }
  return e.Prend();
}

std::optional<plateforme::ErreurFichier> EcritCorrectionsTT(
    const std::vector<EnregistrementCorrectionTT>& enregistrements) {
  // A user's list is never begun from an installed list that could not be read: it would hide
  // that list for good.
  const auto chemin = plateforme::PrepareCheminModifiable(kFichierCorrectionsTT);
  if (!chemin) return chemin.Erreur();
  auto erreur = plateforme::EcritFichierEntier(*chemin, CodeCorrectionsTT(enregistrements));
  OublieCorrectionsTT();
  return erreur;
}

std::optional<plateforme::ErreurFichier> EcritureCorrectionsTTRefusee() {
  const auto chemin = plateforme::PrepareCheminModifiable(kFichierCorrectionsTT);
  if (!chemin) return chemin.Erreur();
  return plateforme::EcritureRefusee(*chemin);
}
