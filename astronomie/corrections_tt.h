// The leap-second file "\CorrectionsTT.dat": the observed values of TAI - UTC, one 16-byte
// record per observation, in ascending order of date, no two less than one day apart.
//
//   offset 0, double: AnneeDecimale, the date as a decimal year (1 January or 1 July, 0 h UT),
//                     worked in single precision and stored widened to a double;
//   offset 8, double: TAIMoinsUTC, seconds (a whole number) from that date on.
//
// It lives in the program folder, or in the user's data folder when the program folder cannot
// be written (plateforme::PrepareCheminModifiable): that copy is made only from a whole read of
// the installed file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "astronomie/definitions.h"
#include "plateforme/enregistrements.h"

struct EnregistrementCorrectionTT {
  double AnneeDecimale = 0;
  double TAIMoinsUTC = 0;
};

inline constexpr std::size_t kTailleEnregistrementCorrectionTT = 16;
inline constexpr const char* kFichierCorrectionsTT = "\\CorrectionsTT.dat";

// Decimal year of a Julian day (UT): x = 1900 + 100 T, T = (JD - 2415020) / 36525, held in
// single precision. 2009 January 1, 0 h is 2009.0007; 2009 July 1, 0 h is 2009.4962.
float AnneeDecimaleDe(double jourJulien);

// Julian day of a stored date as it stands: (x - 1900) / 100 x 36525 + 2415020.
double JourJulienDeLaDate(double anneeDecimale);

// Julian day of the 0 h that a stored date stands for. The date in single precision falls up to
// about an hour off the midnight it dates; the nearest midnight is the day of the observation.
double JourJulienObservation(double anneeDecimale);

// Julian day of the first of a month at 0 h UT, through the date fields (left at that date).
// Overwrites the scratch variables of CalculeJourJulien.
double JourJulienPremierDuMois(Définitions& d, int annee, int mois);

// The observations installed with the program, built into it: TAI - UTC on every 1 January and
// 1 July from 1972 to 1 January 2027 (IERS Bulletin C), dated as the program dates them. The
// installed file holds exactly these; Delta T takes them when the file has no usable observation.
const std::vector<EnregistrementCorrectionTT>& CorrectionsTTInstallees();

// What a record must hold to be used: a date (decimal year) from 1900 to 2101, the range the
// program handles, later than the record before it; a TAI - UTC that is a whole number of
// seconds within +/-1000. The editor writes nothing else.
inline constexpr double kPremiereAnneeCorrectionsTT = 1900;
inline constexpr double kDerniereAnneeCorrectionsTT = 2101;
inline constexpr double kTAIMoinsUTCMaximal = 1000;
bool ObservationTTValide(const EnregistrementCorrectionTT& observation,
                         const EnregistrementCorrectionTT* precedente);

// The file is read only when it is a regular file of at most this size (a few dozen records
// are real; this is 65 536 of them).
inline constexpr std::size_t kTailleMaximaleCorrectionsTT = 1024 * 1024;

// The file as read: its good records, in file order, up to the first damaged one.
struct LectureCorrectionsTT {
  std::vector<EnregistrementCorrectionTT> observations;
  // What Delta T takes: the good records, after the installed observations
  // (CorrectionsTTInstallees) dated a day or more before the first of them; when the file stops
  // at a damaged record, followed by the installed observations dated a day or more after the
  // last of them; when it holds no good record, the installed observations.
  std::vector<EnregistrementCorrectionTT> employees;
  std::size_t enregistrements = 0;      // whole records in the file
  // Number (from 1) of the first damaged record; 0: none. A part of a record at the end of the
  // file (its length is not a whole number of records) is a damaged record, the one after the
  // whole ones.
  std::size_t premierEndommage = 0;
  bool Endommage() const { return premierEndommage != 0; }
};
LectureCorrectionsTT AnalyseCorrectionsTT(const plateforme::Octets& octets);

// One reading of the file: what it holds, where it was read (the folders' rule applied once,
// plateforme::PrepareCheminALire), and, when that is the installed file read in place because
// the user's copy cannot be written, why a change could not be kept. The messages name that
// path: asking again where the list is could give another answer, and write the user's copy.
struct CorrectionsTTLues {
  std::shared_ptr<const LectureCorrectionsTT> lecture;
  std::filesystem::path chemin;
  std::optional<plateforme::ErreurFichier> nonModifiable;
};

// The file read and checked, kept until it changes: it is read again only when the editor
// writes it or when its size, its dates or its identity on the disk change. A missing file is
// an error (of nature Absent) and is not created; so is a file that is not a regular file or
// is larger than kTailleMaximaleCorrectionsTT (nature Lecture, with the French cause), and an
// installed file that cannot be read in a read-only installation (the same error, naming it: no
// user's copy is made). The error's path is the file looked at. When the user's copy cannot be
// written, the installed file is read. One memory for the process, under a lock: any thread
// may ask.
plateforme::Resultat<CorrectionsTTLues> LectureCorrectionsTTCourante();
// Forgets the file read (the next use reads it again).
void OublieCorrectionsTT();

// The good records of the file (LectureCorrectionsTTCourante's), in file order.
plateforme::Resultat<std::vector<EnregistrementCorrectionTT>> LitCorrectionsTT();
// Every whole record of a buffer, as stored, unchecked.
std::vector<EnregistrementCorrectionTT> DecodeCorrectionsTT(const plateforme::Octets& octets);

// The first sentence of the texts that report a damaged file: which file, which record.
std::string ConstatCorrectionsTTEndommage(const std::filesystem::path& chemin,
                                          const LectureCorrectionsTT& lecture);
// Their last sentence.
inline constexpr const char* kTexteEditeurSansEndommage =
    "L'éditeur des secondes intercalaires ne modifiera pas ce fichier tant qu'il n'aura pas été "
    "remplacé par un fichier intact.";
// The French text that reports a damaged file: which file, which record, that the observations
// before it are used, and what serves past the last good one (dated `dateDerniere`, empty when
// there is none): the installed observations dated after it (LectureCorrectionsTT::employees),
// or that last one itself when none is later.
std::string MessageCorrectionsTTEndommage(const std::filesystem::path& chemin,
                                          const LectureCorrectionsTT& lecture,
                                          const std::string& dateDerniere);

// The bytes of a file holding these records, and the file written whole with them (the old
// file is kept on any failure; std::nullopt means written). In a read-only installation the
// user's copy is written, its folder made when missing; nothing is written while the installed
// file cannot be read (its error).
plateforme::Octets CodeCorrectionsTT(const std::vector<EnregistrementCorrectionTT>& enregistrements);
[[nodiscard]] std::optional<plateforme::ErreurFichier> EcritCorrectionsTT(
    const std::vector<EnregistrementCorrectionTT>& enregistrements);
// Why EcritCorrectionsTT would be refused, known before any change is offered: no file where a
// change could be kept, or one that may not be written (a file its owner protected); std::nullopt
// when a change may be saved.
[[nodiscard]] std::optional<plateforme::ErreurFichier> EcritureCorrectionsTTRefusee();
