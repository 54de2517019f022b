// The star file "Etoiles.dat": one 84-byte record per star, in order of right ascension, the
// record number being the star number used everywhere (1 is the first). Installed, never written
// by the program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "astronomie/definitions.h"
#include "plateforme/enregistrements.h"

// Where the star file and its two index files lie under the program folder.
inline constexpr std::string_view CheminFichierEtoiles = "\\Images et fichiers Pack 1\\Etoiles.dat";
inline constexpr std::string_view CheminEtoilesParNom =
    "\\Images et fichiers Pack 1\\Etoiles par nom.dat";
inline constexpr std::string_view CheminEtoilesParConstellation =
    "\\Images et fichiers Pack 1\\Etoiles par constellation.dat";

inline constexpr std::size_t TailleEnregistrementEtoile = 84;
// The star file is read only when it is a regular file of at most this size (the documents
// hold 282 stars, 23 688 bytes).
inline constexpr std::size_t TailleMaximaleFichierEtoiles = 64 * 1024;

// One record, little-endian, texts in Windows-1252 padded with blanks (held here in UTF-8).
struct EnregistrementEtoile {
  std::string Code;            // 4: Bayer code, "Alp1", "Bet ", "Mu 1", "Pi  "
  int16_t EntierReserve = 0;   // 2: carried, read by nothing
  std::string Constellation;   // 25: French name of the constellation
  double AscensionDroite = 0;  // 8: mean place at the catalogue epoch JD 2451551.5, degrees
  double Declinaison = 0;      // 8: degrees, north +
  float Magnitude = 0;         // 4: visual magnitude
  std::string Nom;             // 25: proper name, blank when none
  float MouvementPropreAD = 0;   // 4: seconds of arc of right ascension a year (dalpha/dt)
  float MouvementPropreDec = 0;  // 4: seconds of arc a year
};

// The 84 bytes of a record, and back. The texts are cut or padded to their widths. Read back,
// a text padded with NUL (as some writers pad) has its trailing NULs as blanks, so that no NUL
// reaches a cell, a screen or a page; a NUL inside a text is kept, and the record refused.
plateforme::Octets CodeEnregistrementEtoile(const EnregistrementEtoile& e);
EnregistrementEtoile DecodeEnregistrementEtoile(plateforme::LecteurChamps& lecteur);

// Whether a record holds a star the documents can use: right ascension from 0 to 360 degrees
// (0 to 24 h), declination strictly between -90 and +90 degrees (never at a pole), magnitude from -2 to 10, proper motions finite
// and below 1000" a year, a code of printable ASCII characters (the documents cut it byte by
// byte), and a constellation and a name of Windows-1252 characters (NUL padding at the end
// allowed; no NUL inside, no other control byte, no byte the code page leaves undefined).
bool EnregistrementEtoileValide(const EnregistrementEtoile& e);

// Loads star NumeroEtoile of the installed star file into the star variables.
// Reads:  NumeroEtoile (1 to NombreEtoiles).
// Writes: CodeEtoile (4 characters), ConstellationEtoile and NomEtoile (25 characters, trailing
//         blanks kept), AscensionDroite, Declinaison (mean place, degrees), Magnitude,
//         MouvementPropreAD, MouvementPropreDec (the singles widened to doubles).
// Returns false when the file is missing or has no such record, or when the record is damaged
// (EnregistrementEtoileValide): the star variables are then emptied (blank texts, zero place),
// so that nothing of the previous star, nor of a damaged record, is taken for it.
bool LitEtoile(Définitions& d);
// The same from the star file already opened (nullptr: a file that could not be opened), for a
// document that reads every star at once.
bool LitEtoile(Définitions& d, const plateforme::FichierEnregistrements* fichier);
// The installed star file opened and read whole, or nullptr when it cannot be.
std::optional<plateforme::FichierEnregistrements> OuvreFichierEtoiles();
