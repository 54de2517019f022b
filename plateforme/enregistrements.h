// Data files of the program: fixed-length little-endian records, Windows-1252 texts, whole-file
// writes that never leave a file half written, and the folders the files live in.
// Pure C++ (no Qt): the astronomy procedures read records through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "plateforme/dossiers_utilisateur.h"

namespace plateforme {

using Octets = std::vector<std::uint8_t>;

// ---------------------------------------------------------------------------------------------
// Windows-1252 texts (the files' texts) and UTF-8 (the program's texts).

// Every byte has a character: the five bytes that Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) give the control characters of the same number, so any file round-trips.
std::string Utf8DepuisWindows1252(std::string_view octets);

// A character that Windows-1252 cannot hold, or a byte that is not valid UTF-8, becomes "?".
std::string Windows1252DepuisUtf8(std::string_view texte);

// True when every character of the text has a Windows-1252 byte (and the text is valid UTF-8).
bool RepresentableEnWindows1252(std::string_view texte);

// ---------------------------------------------------------------------------------------------
// Fields of a record, little-endian, read and written one by one (never a struct copied whole).

// Reads fields in order from a byte buffer. Reading past its end is a program error:
// std::out_of_range.
class LecteurChamps {
 public:
  explicit LecteurChamps(std::span<const std::uint8_t> octets) : octets_(octets) {}

  std::int16_t Entier16();
  std::int32_t Entier32();
  float Simple();
  double Double();
  // A fixed-length Windows-1252 text, in UTF-8, kept as read (blanks and all).
  std::string Texte(std::size_t longueur);

  std::size_t Position() const { return position_; }
  void Place(std::size_t position);
  std::size_t Taille() const { return octets_.size(); }

 private:
  std::span<const std::uint8_t> Prend(std::size_t n);
  std::span<const std::uint8_t> octets_;
  std::size_t position_ = 0;
};

// Appends fields in order to a byte buffer.
class EcrivainChamps {
 public:
  void Entier16(std::int16_t v);
  void Entier32(std::int32_t v);
  void Simple(float v);
  void Double(double v);
  // A fixed-length text: converted to Windows-1252, cut to the length, padded with blanks.
  void Texte(std::string_view texte, std::size_t longueur);

  const Octets& Resultat() const { return octets_; }
  Octets&& Prend() { return std::move(octets_); }

 private:
  Octets octets_;
};

// ---------------------------------------------------------------------------------------------
// Errors of the file operations, with a French text to show the user.

// The French cause of a system error number, as the messages give it ("disque plein").
std::string CauseErreurSysteme(int numero);

// Causes that no system error number gives: what stands where a folder must be made, when it is
// neither a folder nor a regular file (a FIFO, a device, a link to a file…), or a symbolic link
// that leads nowhere. The user's folders have theirs (plateforme/dossiers_utilisateur.h).
inline constexpr const char* kCausePasUnDossier = "ce n'est pas un dossier";
inline constexpr const char* kCauseLienSansBout = "un lien qui ne mène nulle part";

struct ErreurFichier {
  enum class Nature { Absent, Lecture, Ecriture };
  Nature nature;
  std::filesystem::path chemin;
  std::string message;  // French, ready for a message box
  std::string cause;    // why, alone ("accès refusé", "disque plein"); empty for Absent
  bool ancienConserve = false;  // a failed write left the file that was there as it was
  // For a file of the user's data folder that cannot be written for want of that folder: no
  // home, no safe way to it, or a folder that cannot be made. Aucune for any other cause.
  FauteDossier fauteDossier = FauteDossier::Aucune;
};

// What a failed write's message says of the old file, " L'ancien fichier est conservé." when the
// write left one as it was, else nothing: the end of any message made for such an error.
std::string PhraseAncienFichier(const ErreurFichier& erreur);

// A value or the error that prevented it.
template <typename T>
class Resultat {
 public:
  Resultat(T valeur) : contenu_(std::move(valeur)) {}
  Resultat(ErreurFichier erreur) : contenu_(std::move(erreur)) {}

  bool Reussi() const { return std::holds_alternative<T>(contenu_); }
  explicit operator bool() const { return Reussi(); }
  const T& Valeur() const { return std::get<T>(contenu_); }
  T& Valeur() { return std::get<T>(contenu_); }
  const T& operator*() const { return Valeur(); }
  const T* operator->() const { return &Valeur(); }
  const ErreurFichier& Erreur() const { return std::get<ErreurFichier>(contenu_); }

 private:
  std::variant<T, ErreurFichier> contenu_;
};

// ---------------------------------------------------------------------------------------------
// Reading.

// The most a data file may hold unless its kind says otherwise: far above any file the program
// reads, low enough that a damaged or hostile file cannot exhaust the memory.
inline constexpr std::size_t kTailleMaximaleParDefaut = 16 * 1024 * 1024;

// The whole file. A missing file is an error of nature Absent; it is never created. Only a
// regular file is read (a folder, a FIFO, a device or a link to one is refused without waiting
// on it), and only when it holds at most `tailleMaximale` bytes: otherwise an error of nature
// Lecture whose text names the file and says why.
Resultat<Octets> LitFichier(const std::filesystem::path& chemin,
                            std::size_t tailleMaximale = kTailleMaximaleParDefaut);

// The first `n` bytes of the file, or all of it when it is shorter, whatever its length: a record
// at the head of a file that has grown is still read. Missing or not a regular file: as
// LitFichier.
Resultat<Octets> LitDebutFichier(const std::filesystem::path& chemin, std::size_t n);

// A file of fixed-length records, read whole at once (the files are small). The number of
// records is the length divided by the record size, rounded down: a trailing partial record
// is ignored.
class FichierEnregistrements {
 public:
  static Resultat<FichierEnregistrements> Ouvre(
      const std::filesystem::path& chemin, std::size_t taille,
      std::size_t tailleMaximale = kTailleMaximaleParDefaut);
  // A buffer already read (tests, files rebuilt in memory).
  FichierEnregistrements(Octets octets, std::size_t taille);

  std::size_t Nombre() const { return nombre_; }
  std::size_t TailleEnregistrement() const { return taille_; }
  // Record n, counted from 1; std::nullopt when there is no such record.
  std::optional<LecteurChamps> Enregistrement(std::size_t n) const;

 private:
  Octets octets_;
  std::size_t taille_;
  std::size_t nombre_;
};

// ---------------------------------------------------------------------------------------------
// Writing.

// Why the system refuses the user to write the regular file `chemin` (its links followed): the
// error number (EACCES for a file its owner protected, as chmod 444 does, EROFS…); 0 when it may be
// written, or when it is no regular file.
int RefusEcritureFichier(const std::filesystem::path& chemin);

// True when `chemin`, its links followed, is a regular file of the user's own that has no write
// permission for its owner (chmod 444): the user may give it back.
bool ProtegeParLUtilisateur(const std::filesystem::path& chemin);

// Why EcritFichierEntier(chemin, …) would be refused before writing a byte, known without
// writing: the rule of the user's folders on the way to a file of the user's data folder, what
// stands at the target (as the write refuses it) or a folder the user may not make the new file
// in; the error the write would give. std::nullopt when the write may go ahead (it
// can still fail: a full disk). Nothing is made or changed.
[[nodiscard]] std::optional<ErreurFichier> EcritureRefusee(const std::filesystem::path& chemin);

// Writes the file whole: into a temporary file beside it, flushed to the disk, then renamed
// over it (over the file its symbolic links lead to; the links stay). std::nullopt means written.
// - Folders: a file of the program (in the user's data folder or the program folder) has its
//   missing folders made first, those of the path as given (a link that leads nowhere is
//   refused, not made into a folder); the error then names the folder that could not be made and
//   why, saying what stands in its place. Elsewhere a missing folder is an error ("dossier
//   introuvable") and nothing is made.
// - The user's data folder: the rule of the user's folders (CheminDonneesVerifie) is held on the
//   file's way before a folder is made, and on its whole path once they are there, whoever made
//   them (PrepareDossier), before the first byte: refused, the error carries its cause ("aucun
//   dossier sûr : …", naming the folder) and its kind (fauteDossier), and nothing is written. The
//   folders already made stay, empty.
// - Permissions: a new file and a new folder get what the user's umask leaves of 0666 and 0777
//   (and what the folder's default access list or setgid group gives them); a replaced file keeps
//   its group, its access list and its mode, the new file taking them before it takes the name.
//   A group the user may not give it (one they have left, root's) is not kept: the new file has
//   the group any new file of theirs gets there, with no more rights than the old file gave the
//   others, so that no one may read it who could not before.
// - What is replaced: only a regular file that the user may write. A folder, a FIFO, a device or
//   a socket at the path, or at the end of its links, is refused with its cause and left as it
//   is, without being opened. A file its owner protected (chmod 444) is not replaced either,
//   though its folder would let a new file take its place: refused as the system refuses to write
//   it ("accès refusé", the box of a protected folder) and left as it is.
// - Failures: the old file is left as it was, the temporary file is removed and the error is
//   returned, its message saying that the old file is kept only when there was one.
[[nodiscard]] std::optional<ErreurFichier> EcritFichierEntier(const std::filesystem::path& chemin,
                                                              std::span<const std::uint8_t> octets);

// Writes `debut` over the head of the file and keeps every byte that follows it, whatever the
// file's length, through a whole new file renamed over the old one as EcritFichierEntier does
// (its folders made as there). A missing file is created holding `debut`. A file that is there but cannot be read (no
// permission, a folder, not a regular file) is never replaced: the error (nature Lecture) says
// why and the file is left as it is.
[[nodiscard]] std::optional<ErreurFichier> RemplaceDebutFichier(
    const std::filesystem::path& chemin, std::span<const std::uint8_t> debut);

// A new file in `dossier`, of a name no file had there (`prefixe` followed by six random
// characters), open to write: its permissions are those the system gives any new file, 0666 less
// the umask. Its descriptor and its path, or the system error number that prevented it.
struct FichierNeuf {
  int descripteur;
  std::filesystem::path chemin;
};
std::variant<FichierNeuf, int> CreeFichierNeuf(const std::filesystem::path& dossier,
                                               std::string_view prefixe);

// A write past the file-size limit of the process (ulimit -f) fails with EFBIG and is reported
// as any other write error, its temporary file removed, instead of ending the program by SIGXFSZ
// with the temporary file left behind: the signal is ignored. Called once at start-up by the
// program and by the tests.
void IgnoreSignalTailleFichier();

// Tests: a function called with the temporary file once it is written and flushed, just before
// the rename; returning false makes the write fail there (a crash or a full disk).
// nullptr removes it.
void FixeControleAvantRenommage(std::function<bool(const std::filesystem::path&)> controle);

// Makes the missing folders of `dossier`, those of the path as given: a link is followed to a
// folder that is there, as by any open, but a link that leads nowhere is refused, never made into
// the folder it names. A new folder gets what the user's umask leaves of 0777. The folders it made,
// from the highest down (not one that another hand made meanwhile), and, when one could not be
// made, why not, naming that folder and what stands in its place ("le dossier « … » ne peut pas
// être créé : un fichier porte déjà ce nom"). The whole-file writes make the folders of the
// program's files with it.
struct DossiersFaits {
  std::vector<std::filesystem::path> faits;
  std::optional<std::string> cause;
};
DossiersFaits FaitDossiers(const std::filesystem::path& dossier);

// The folder of a new file of the user's made ready in the one order that holds the rule of the
// user's folders, for every writer of them (the whole-file writes, the PDF printer): `juge` judges
// the way as it stands (std::nullopt when the rule is not for it), given the folders this write
// made (none at first); refused, nothing is made. Then `fait` makes the missing folders, given
// that first judgment. Once they are there, the way is judged again whenever the first judgment
// met a folder that was not there (DossierSur::absent), whoever made it since: this write,
// another window or instance of the program, or another user.
struct DossierPret {
  std::optional<DossierSur> regle;     // the last judgment; refused when it holds a cause
  std::optional<std::string> nonCree;  // why a missing folder could not be made
};
DossierPret PrepareDossier(
    const std::function<std::optional<DossierSur>(std::span<const std::filesystem::path> faits)>& juge,
    const std::function<DossiersFaits(const std::optional<DossierSur>& regle)>& fait);

// Tests: a function called between the first judgment of PrepareDossier and the making of the
// folders (a write held there while another goes on); nullptr removes it.
void FixeAttenteAvantDossiers(std::function<void()> attente);

// ---------------------------------------------------------------------------------------------
// Folders.

// The program folder: the folder of the executable, where the build copies the data tree.
std::filesystem::path DossierProgramme();
// Tests: another program folder, or std::nullopt for the executable's folder again.
void FixeDossierProgramme(std::optional<std::filesystem::path> dossier);

// True when the program can create files in the program folder.
bool DossierProgrammeInscriptible();
// Tests: force the answer (an installed, read-only copy), or std::nullopt to ask the system.
void FixeDossierProgrammeInscriptible(std::optional<bool> inscriptible);

// Joins a data path as the program writes it ("\Images et fichiers Pack 1\Etoiles.dat":
// components split on backslashes) to a folder. Names keep their accents and blanks.
std::filesystem::path JointCheminDonnees(const std::filesystem::path& dossier,
                                         std::string_view cheminDonnees);

// An installed file that the program only reads: in the program folder.
std::filesystem::path CheminInstalle(std::string_view cheminAncien);

// A file that the program writes (print settings, exercise record, leap-second observations):
// in the program folder when it is writable; otherwise in the user's data folder, where the
// installed copy is first copied, whole whatever its size, when the user has none yet (the
// folder is then made). When the installed copy is there but cannot be read (nature Lecture: its
// path and the cause) or the copy cannot be written (nature Ecriture: the user's path and why,
// as when the user's data folder cannot be made, or when there is none: the path is then where
// it would be, the cause DossierDonneesUtilisateur's refusal; or when the rule of the user's
// folders refuses the user's file's whole path, CheminDonneesVerifie's refusal: a sub-folder, a
// link of its name, or the file itself, that another user could change), the error, and nothing
// is written: the user's file is then never read either. One walk of the path judges it all.
Resultat<std::filesystem::path> PrepareCheminModifiable(std::string_view cheminAncien);
// The same for a file that is only ever written whole, whose installed contents do not matter
// (the scratch file, the print settings): when the installed copy cannot be read, the user's
// path all the same, as a write in a writable program folder replaces an unreadable file; the
// other errors as PrepareCheminModifiable gives them (no user's data folder, a copy not written).
Resultat<std::filesystem::path> CheminModifiable(std::string_view cheminAncien);

// The file to read of a file that the program writes: PrepareCheminModifiable's; when the user's
// copy cannot be written, the installed file, read in place, with that error in `nonModifiable`:
// changes to the file cannot be kept, and the error says why. An installed file that cannot be
// read is PrepareCheminModifiable's error.
struct CheminLecture {
  std::filesystem::path chemin;
  std::optional<ErreurFichier> nonModifiable;
};
Resultat<CheminLecture> PrepareCheminALire(std::string_view cheminAncien);

}  // namespace plateforme
