// The leap-second file "\CorrectionsTT.dat": the observed values of TAI - UTC, one 16-byte
// record per observation, in ascending order of date, no two less than one day apart.
//
//   offset 0, double: AnneeDecimale, the date as a decimal year (1 January or 1 July, 0 h UT),
//                     worked in single precision and stored widened to a double;
//   offset 8, double: TAIMoinsUTC, seconds (a whole number) from that date on.
//
// It lives in the program folder, or in the user's data folder when the program folder cannot
// be written (plateforme::CheminModifiable).
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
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

// Where the file is (the folders' rule applied).
std::filesystem::path CheminCorrectionsTT();

// All records of the file, in file order. A trailing partial record is ignored. A missing file
// is an error (of nature Absent) and is not created.
plateforme::Resultat<std::vector<EnregistrementCorrectionTT>> LitCorrectionsTT();
std::vector<EnregistrementCorrectionTT> DecodeCorrectionsTT(const plateforme::Octets& octets);

// The bytes of a file holding these records, and the file written whole with them (the old
// file is kept on any failure; std::nullopt means written).
plateforme::Octets CodeCorrectionsTT(const std::vector<EnregistrementCorrectionTT>& enregistrements);
[[nodiscard]] std::optional<plateforme::ErreurFichier> EcritCorrectionsTT(
    const std::vector<EnregistrementCorrectionTT>& enregistrements);
