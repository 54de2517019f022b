#include "plateforme/enregistrements.h"

#include <acl/libacl.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/acl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "plateforme/dossiers_utilisateur.h"
#include "plateforme/typographie.h"

namespace fs = std::filesystem;

namespace plateforme {

// ---------------------------------------------------------------------------------------------
// Windows-1252.

namespace {

// Characters of bytes 0x80 to 0x9F; the others are their own code points. The five undefined
// bytes keep their own number (a C1 control character) so that nothing is lost.
constexpr std::array<char32_t, 32> kWindows1252_80_9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80 to 87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88 to 8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90 to 97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98 to 9F
};

void AjouteUtf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Next character of a UTF-8 text from position i (advanced); std::nullopt for an invalid
// sequence (one byte is then consumed).
std::optional<char32_t> LitUtf8(std::string_view s, std::size_t& i) {
  const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c0 = octet(i);
  std::size_t longueur;
  char32_t c;
  char32_t minimum;
  if (c0 < 0x80) {
    ++i;
    return c0;
  } else if ((c0 & 0xE0) == 0xC0) {
    longueur = 2, c = c0 & 0x1F, minimum = 0x80;
  } else if ((c0 & 0xF0) == 0xE0) {
    longueur = 3, c = c0 & 0x0F, minimum = 0x800;
  } else if ((c0 & 0xF8) == 0xF0) {
    longueur = 4, c = c0 & 0x07, minimum = 0x10000;
  } else {
    ++i;
    return std::nullopt;
  }
  if (i + longueur > s.size()) {
    ++i;
    return std::nullopt;
  }
  for (std::size_t k = 1; k < longueur; ++k) {
    const unsigned char ck = octet(i + k);
    if ((ck & 0xC0) != 0x80) {
      ++i;
      return std::nullopt;
    }
    c = (c << 6) | (ck & 0x3F);
  }
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return std::nullopt;
  }
  i += longueur;
  return c;
}

std::optional<std::uint8_t> OctetWindows1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<std::uint8_t>(c);
  for (std::size_t k = 0; k < kWindows1252_80_9F.size(); ++k)
    if (kWindows1252_80_9F[k] == c) return static_cast<std::uint8_t>(0x80 + k);
  return std::nullopt;
}

}  // namespace

std::string Utf8DepuisWindows1252(std::string_view octets) {
  std::string s;
  s.reserve(octets.size());
  for (const char o : octets) {
    const auto b = static_cast<unsigned char>(o);
    AjouteUtf8(s, (b >= 0x80 && b <= 0x9F) ? kWindows1252_80_9F[b - 0x80] : char32_t{b});
  }
  return s;
}

std::string Windows1252DepuisUtf8(std::string_view texte) {
  std::string s;
  s.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size();) {
    const auto c = LitUtf8(texte, i);
    const auto o = c ? OctetWindows1252(*c) : std::nullopt;
    s += o ? static_cast<char>(*o) : '?';
  }
  return s;
}

bool RepresentableEnWindows1252(std::string_view texte) {
  for (std::size_t i = 0; i < texte.size();) {
    const auto c = LitUtf8(texte, i);
    if (!c || !OctetWindows1252(*c)) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Fields.

std::span<const std::uint8_t> LecteurChamps::Prend(std::size_t n) {
  if (n > octets_.size() || position_ > octets_.size() - n)
    throw std::out_of_range("lecture de " + std::to_string(n) + " octets à la position " +
                            std::to_string(position_) + " d'un enregistrement de " +
                            std::to_string(octets_.size()));
  const auto champ = octets_.subspan(position_, n);
  position_ += n;
  return champ;
}

void LecteurChamps::Place(std::size_t position) {
  if (position > octets_.size())
    throw std::out_of_range("position " + std::to_string(position) + " hors de l'enregistrement");
  position_ = position;
}

namespace {
template <typename U>
U LitPetitBoutiste(std::span<const std::uint8_t> o) {
  U v = 0;
  for (std::size_t k = 0; k < sizeof(U); ++k) v |= static_cast<U>(o[k]) << (8 * k);
  return v;
}
template <typename U>
void EcritPetitBoutiste(Octets& o, U v) {
  for (std::size_t k = 0; k < sizeof(U); ++k) o.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}
}  // namespace

std::int16_t LecteurChamps::Entier16() {
  return std::bit_cast<std::int16_t>(LitPetitBoutiste<std::uint16_t>(Prend(2)));
}
std::int32_t LecteurChamps::Entier32() {
  return std::bit_cast<std::int32_t>(LitPetitBoutiste<std::uint32_t>(Prend(4)));
}
float LecteurChamps::Simple() { return std::bit_cast<float>(LitPetitBoutiste<std::uint32_t>(Prend(4))); }
double LecteurChamps::Double() {
  return std::bit_cast<double>(LitPetitBoutiste<std::uint64_t>(Prend(8)));
}
std::string LecteurChamps::Texte(std::size_t longueur) {
  const auto o = Prend(longueur);
  return Utf8DepuisWindows1252(std::string_view(reinterpret_cast<const char*>(o.data()), o.size()));
}

void EcrivainChamps::Entier16(std::int16_t v) {
  EcritPetitBoutiste(octets_, std::bit_cast<std::uint16_t>(v));
}
void EcrivainChamps::Entier32(std::int32_t v) {
  EcritPetitBoutiste(octets_, std::bit_cast<std::uint32_t>(v));
}
void EcrivainChamps::Simple(float v) { EcritPetitBoutiste(octets_, std::bit_cast<std::uint32_t>(v)); }
void EcrivainChamps::Double(double v) {
  EcritPetitBoutiste(octets_, std::bit_cast<std::uint64_t>(v));
}
void EcrivainChamps::Texte(std::string_view texte, std::size_t longueur) {
  std::string o = Windows1252DepuisUtf8(texte);
  o.resize(longueur, ' ');
  for (const char c : o) octets_.push_back(static_cast<std::uint8_t>(c));
}

// ---------------------------------------------------------------------------------------------
// Errors.

std::string CauseErreurSysteme(int numero) {
  switch (numero) {
    case ENOENT: return "dossier introuvable";
    case EACCES:
    case EPERM: return "accès refusé";
    case EROFS: return "support en lecture seule";
    case ENOSPC:
    case EDQUOT: return "disque plein";
    case EFBIG: return "fichier trop grand pour la limite de taille du système";
    case EISDIR: return "un dossier porte ce nom";
    case ENOTDIR: return "un fichier porte déjà le nom d'un des dossiers du chemin";
    case ENAMETOOLONG: return "nom de fichier trop long";
    case ELOOP: return "trop de liens symboliques";
    case EIO: return "erreur de lecture ou d'écriture du support";
    case ECANCELED: return "écriture interrompue";
    case EMFILE:
    case ENFILE: return "trop de fichiers ouverts";
    case ENOMEM: return "mémoire insuffisante";
    case EBUSY:
    case ETXTBSY: return "fichier occupé";
    case EXDEV: return "le fichier temporaire n'est pas sur le même disque";
    case EAGAIN: return "fichier momentanément indisponible";
    case ENXIO:
    case ENODEV: return "périphérique absent";
    case EINVAL: return "opération impossible sur ce fichier";
    case EOVERFLOW: return "fichier trop grand";
    case EEXIST: return "un fichier porte déjà ce nom";
    case EINTR: return "opération interrompue";
    // A file system that lacks what is asked of it: no ACLs, no hard links (NFS, CIFS, vfat).
    case EOPNOTSUPP: return "opération non prise en charge par ce système de fichiers";
    case ENOSYS: return "opération non prise en charge par le système";
    case EILSEQ: return "nom de fichier refusé par ce système de fichiers";
    case EMLINK: return "trop de liens ou de sous-dossiers";
    case ENOTEMPTY: return "un dossier non vide porte ce nom";
    case ERANGE:
    case E2BIG: return "donnée trop grande pour le système";
    case ENODATA: return "donnée absente";
    case EBADF: return "fichier qui n'est plus ouvert";
    case EUCLEAN: return "système de fichiers endommagé";
    case EBADMSG: return "données du support endommagées";
    case ENOMEDIUM: return "aucun support dans le lecteur";
    case ENOKEY:
    case EKEYEXPIRED:
    case EKEYREVOKED: return "dossier chiffré verrouillé";
    // A network file system (NFS, CIFS).
    case ESTALE: return "fichier d'un dossier réseau qui a changé sur le serveur";
    case ETIMEDOUT: return "le serveur du dossier réseau ne répond pas";
    case ENOTCONN:
    case ECONNRESET:
    case ECONNREFUSED:
    case ECONNABORTED:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ENETRESET:
    case ENOLINK:
    case ECOMM:
    case EREMOTEIO: return "dossier réseau injoignable";
    default: return "erreur système " + std::to_string(numero);
  }
}

std::string PhraseAncienFichier(const ErreurFichier& erreur) {
  return erreur.ancienConserve ? " L'ancien fichier est conservé." : "";
}

namespace {

// A failed write: the file at the path, if there was one, is as it was. The message says it is
// kept only when there was a file to keep.
ErreurFichier EchecEcriture(const fs::path& chemin, const std::string& cause, bool ancienFichier) {
  ErreurFichier e{ErreurFichier::Nature::Ecriture, chemin, {}, cause, ancienFichier};
  e.message = "Le fichier " + Guillemets(chemin.string()) + " n'a pas pu être enregistré (" +
              cause + ")." + PhraseAncienFichier(e);
  return e;
}

ErreurFichier Erreur(ErreurFichier::Nature nature, const fs::path& chemin, int numero,
                     bool ancienFichier = false) {
  std::string message;
  const std::string nom = Guillemets(chemin.string());
  switch (nature) {
    case ErreurFichier::Nature::Absent:
      message = "Le fichier " + nom + " est introuvable.";
      break;
    case ErreurFichier::Nature::Lecture:
      message = "Le fichier " + nom + " ne peut pas être lu (" + CauseErreurSysteme(numero) + ").";
      break;
    case ErreurFichier::Nature::Ecriture:
      return EchecEcriture(chemin, CauseErreurSysteme(numero), ancienFichier);
  }
  return ErreurFichier{nature, chemin, message,
                       nature == ErreurFichier::Nature::Absent ? "" : CauseErreurSysteme(numero)};
}

// Why a write may not replace what stands at its target `cible` (`etat`, from lstat: nothing is
// opened, a FIFO must not hold the program nor a device answer), or std::nullopt for a regular
// file. A rename would put a new file in place of a FIFO, a socket or a device node (a system
// device, for a program run by the administrator through a link), so only a regular file is
// replaced. A symbolic link there (put in place while the file was written: the links were
// followed before) would be replaced, not followed: refused too, named by what it leads to.
std::optional<std::string> CauseCibleRefusee(const fs::path& cible, const struct stat& etat) {
  if (S_ISREG(etat.st_mode)) return std::nullopt;
  struct stat bout {};
  if (S_ISDIR(etat.st_mode) ||
      (S_ISLNK(etat.st_mode) && ::stat(cible.c_str(), &bout) == 0 && S_ISDIR(bout.st_mode)))
    return CauseErreurSysteme(EISDIR);
  return "ce n'est pas un fichier ordinaire";
}

// Closes a descriptor when it goes out of scope.
struct Descripteur {
  int fd = -1;
  ~Descripteur() {
    if (fd >= 0) ::close(fd);
  }
  int Libere() {
    const int f = fd;
    fd = -1;
    return f;
  }
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Reading.

namespace {

// A size in French, in the largest unit that keeps it whole or nearly ("1 Mio", "64 Kio").
std::string TexteTaille(std::size_t octets) {
  if (octets >= 1024 * 1024 && octets % (1024 * 1024) == 0)
    return std::to_string(octets / (1024 * 1024)) + " Mio";
  if (octets >= 1024 && octets % 1024 == 0) return std::to_string(octets / 1024) + " Kio";
  return std::to_string(octets) + " octets";
}

ErreurFichier ErreurLecture(const fs::path& chemin, const std::string& cause) {
  return ErreurFichier{ErreurFichier::Nature::Lecture, chemin,
                       "Le fichier " + Guillemets(chemin.string()) +
                           " ne peut pas être lu (" + cause + ").",
                       cause};
}

// Opens a file to read it, when it is a regular file (`etat` then describes it). What is not a
// regular file is refused before any open (a device may act on its open or close, a socket cannot
// be opened at all); the open does not block either, for a FIFO put there meanwhile.
Resultat<int> OuvrePourLire(const fs::path& chemin, struct stat& etat) {
  if (::stat(chemin.c_str(), &etat) == 0) {
    if (S_ISDIR(etat.st_mode)) return Erreur(ErreurFichier::Nature::Lecture, chemin, EISDIR);
    if (!S_ISREG(etat.st_mode)) return ErreurLecture(chemin, "ce n'est pas un fichier ordinaire");
  }
  Descripteur f{::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
  if (f.fd < 0)
    return Erreur(errno == ENOENT ? ErreurFichier::Nature::Absent : ErreurFichier::Nature::Lecture,
                  chemin, errno);
  if (::fstat(f.fd, &etat) != 0) return Erreur(ErreurFichier::Nature::Lecture, chemin, errno);
  if (S_ISDIR(etat.st_mode)) return Erreur(ErreurFichier::Nature::Lecture, chemin, EISDIR);
  if (!S_ISREG(etat.st_mode)) return ErreurLecture(chemin, "ce n'est pas un fichier ordinaire");
  return f.Libere();
}

}  // namespace

Resultat<Octets> LitFichier(const fs::path& chemin, std::size_t tailleMaximale) {
  struct stat etat {};
  auto ouvert = OuvrePourLire(chemin, etat);
  if (!ouvert) return ouvert.Erreur();
  Descripteur f{*ouvert};
  const auto tropGrand = [&] {
    return ErreurLecture(chemin, "fichier trop grand\u00A0: plus de " + TexteTaille(tailleMaximale));
  };
  if (etat.st_size < 0 || static_cast<std::uintmax_t>(etat.st_size) > tailleMaximale)
    return tropGrand();
  Octets octets;
  octets.reserve(static_cast<std::size_t>(etat.st_size));
  std::array<std::uint8_t, 65536> tampon;
  for (;;) {
    const ssize_t n = ::read(f.fd, tampon.data(), tampon.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return Erreur(ErreurFichier::Nature::Lecture, chemin, errno);
    }
    if (n == 0) break;
    // A file that grows while it is read is held to the same limit.
    if (static_cast<std::size_t>(n) > tailleMaximale - octets.size()) return tropGrand();
    octets.insert(octets.end(), tampon.begin(), tampon.begin() + n);
  }
  return octets;
}

Resultat<Octets> LitDebutFichier(const fs::path& chemin, std::size_t n) {
  struct stat etat {};
  auto ouvert = OuvrePourLire(chemin, etat);
  if (!ouvert) return ouvert.Erreur();
  Descripteur f{*ouvert};
  Octets octets(n);
  std::size_t lus = 0;
  while (lus < n) {
    const ssize_t k = ::read(f.fd, octets.data() + lus, n - lus);
    if (k < 0) {
      if (errno == EINTR) continue;
      return Erreur(ErreurFichier::Nature::Lecture, chemin, errno);
    }
    if (k == 0) break;
    lus += static_cast<std::size_t>(k);
  }
  octets.resize(lus);
  return octets;
}

FichierEnregistrements::FichierEnregistrements(Octets octets, std::size_t taille)
    : octets_(std::move(octets)), taille_(taille), nombre_(taille ? octets_.size() / taille : 0) {}

Resultat<FichierEnregistrements> FichierEnregistrements::Ouvre(const fs::path& chemin,
                                                               std::size_t taille,
                                                               std::size_t tailleMaximale) {
  auto octets = LitFichier(chemin, tailleMaximale);
  if (!octets) return octets.Erreur();
  return FichierEnregistrements(std::move(octets.Valeur()), taille);
}

std::optional<LecteurChamps> FichierEnregistrements::Enregistrement(std::size_t n) const {
  if (n < 1 || n > nombre_) return std::nullopt;
  return LecteurChamps(std::span<const std::uint8_t>(octets_).subspan((n - 1) * taille_, taille_));
}

// ---------------------------------------------------------------------------------------------
// Writing.

namespace {
std::function<bool(const fs::path&)>& ControleAvantRenommage() {
  static std::function<bool(const fs::path&)> controle;
  return controle;
}
}  // namespace

void FixeControleAvantRenommage(std::function<bool(const fs::path&)> controle) {
  ControleAvantRenommage() = std::move(controle);
}

void IgnoreSignalTailleFichier() { ::signal(SIGXFSZ, SIG_IGN); }

std::variant<FichierNeuf, int> CreeFichierNeuf(const fs::path& dossier, std::string_view prefixe) {
  static constexpr std::string_view kSignes =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  for (int essai = 0; essai < 100; ++essai) {
    std::array<unsigned char, 6> hasard{};
    if (::getrandom(hasard.data(), hasard.size(), 0) != static_cast<ssize_t>(hasard.size())) {
      if (errno == EINTR) continue;
      return errno;
    }
    std::string nom(prefixe);
    for (const unsigned char h : hasard) nom += kSignes[h % kSignes.size()];
    const fs::path chemin = dossier / nom;
    // The mode passes through the umask (and the folder's default ACL), as for any new file:
    // mkstemp would give 0600 whatever the user asked for. O_EXCL never follows a link there.
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return FichierNeuf{fd, chemin};
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

namespace {

// Every byte of the buffer, or the system error number that stopped it.
int EcritTout(int fd, std::span<const std::uint8_t> octets) {
  std::size_t ecrits = 0;
  while (ecrits < octets.size()) {
    const ssize_t n = ::write(fd, octets.data() + ecrits, octets.size() - ecrits);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    ecrits += static_cast<std::size_t>(n);
  }
  return 0;
}

// The file a path names once its symbolic links are followed (a dangling link gives the file it
// would create): a write replaces that file and leaves the links as they are. The error number
// when a link cannot be read or the links loop.
std::variant<fs::path, int> CibleDesLiens(const fs::path& chemin) {
  fs::path cible = chemin;
  for (int sauts = 0;; ++sauts) {
    struct stat etat {};
    if (::lstat(cible.c_str(), &etat) != 0 || !S_ISLNK(etat.st_mode)) return cible;
    if (sauts == 40) return ELOOP;  // the kernel's own limit
    std::error_code erreur;
    const fs::path lien = fs::read_symlink(cible, erreur);
    if (erreur) return erreur.value();
    cible = lien.is_absolute() ? lien : cible.parent_path() / lien;
  }
}

// What stands at `d`, where a folder must be and is not, as the refusal names it: a regular file,
// a link that leads nowhere, or anything else that is not a folder (a FIFO, a device, a link to a
// file…).
std::string CauseAuLieuDUnDossier(const fs::path& d) {
  struct stat etat {};
  if (::lstat(d.c_str(), &etat) != 0) return CauseErreurSysteme(errno);  // gone meanwhile
  if (S_ISREG(etat.st_mode)) return CauseErreurSysteme(EEXIST);
  struct stat bout {};
  if (S_ISLNK(etat.st_mode) && ::stat(d.c_str(), &bout) != 0 && errno == ENOENT)
    return kCauseLienSansBout;
  return kCausePasUnDossier;
}

}  // namespace

DossiersFaits FaitDossiers(const fs::path& dossier) {
  DossiersFaits resultat;
  if (dossier.empty()) return resultat;
  const auto refus = [&](const fs::path& d, const std::string& cause) {
    resultat.cause = "le dossier " + Guillemets(d.string()) + " ne peut pas être créé\u00A0: " + cause;
    return resultat;
  };
  // Up to the nearest folder that is there; what stands in the way of a folder is refused.
  std::vector<fs::path> manquants;
  for (fs::path d = dossier; !d.empty(); d = d.parent_path()) {
    struct stat etat {};
    if (::stat(d.c_str(), &etat) == 0) {
      if (S_ISDIR(etat.st_mode)) break;
      return refus(d, CauseAuLieuDUnDossier(d));
    }
    // ENOTDIR: a file stands higher up the path; it is met and named on the way up.
    const int numero = errno;
    if (numero != ENOENT && numero != ENOTDIR) return refus(d, CauseErreurSysteme(numero));
    // Missing, and yet something is there: a link that leads nowhere.
    if (numero == ENOENT && ::lstat(d.c_str(), &etat) == 0) return refus(d, CauseAuLieuDUnDossier(d));
    manquants.push_back(d);
    if (!d.has_relative_path()) break;  // the root itself: its mkdir says why
  }
  for (auto d = manquants.rbegin(); d != manquants.rend(); ++d) {
    // The mode passes through the umask, as for any folder the user makes.
    if (::mkdir(d->c_str(), 0777) == 0) {
      resultat.faits.push_back(*d);
      continue;
    }
    const int numero = errno;
    // Made meanwhile by another hand: good, when it is a folder; a dangling link is not.
    struct stat etat {};
    if (numero == EEXIST && ::stat(d->c_str(), &etat) == 0 && S_ISDIR(etat.st_mode)) continue;
    return refus(*d, numero == EEXIST ? CauseAuLieuDUnDossier(*d) : CauseErreurSysteme(numero));
  }
  return resultat;
}

namespace {
std::function<void()>& AttenteAvantDossiers() {
  static std::function<void()> attente;
  return attente;
}
}  // namespace

void FixeAttenteAvantDossiers(std::function<void()> attente) {
  AttenteAvantDossiers() = std::move(attente);
}

DossierPret PrepareDossier(
    const std::function<std::optional<DossierSur>(std::span<const fs::path>)>& juge,
    const std::function<DossiersFaits(const std::optional<DossierSur>&)>& fait) {
  DossierPret pret{juge({}), std::nullopt};
  if (pret.regle && !*pret.regle) return pret;
  // A copy: the function may remove itself.
  if (const auto attente = AttenteAvantDossiers()) attente();
  const DossiersFaits faits = fait(pret.regle);
  if (faits.cause) {
    pret.nonCree = faits.cause;
    return pret;
  }
  // A folder that was not there is now what it is, whoever made it: the way is judged again.
  if (pret.regle && !pret.regle->absent.empty()) pret.regle = juge(faits.faits);
  return pret;
}

namespace {

// Makes the missing folders above a file that the program is about to write, when the file is
// one of its own: in the user's data folder (`donnees`: made at the first write, with the folders
// above it) or in the program folder. Elsewhere nothing is made: a folder named wrongly (a
// generator's output) is reported missing, not invented. What FaitDossiers did: none made when the
// folder is there.
DossiersFaits FaitDossierDe(const fs::path& chemin, bool donnees) {
  const fs::path dossier = chemin.parent_path();
  if (dossier.empty()) return {};
  struct stat etat {};
  const int absent = ::stat(dossier.c_str(), &etat) == 0 ? 0 : errno;
  if (absent == 0 && S_ISDIR(etat.st_mode)) return {};
  if ((absent == ENOENT || absent == ENOTDIR) && !donnees && !EstDans(chemin, DossierProgramme()))
    return {};  // not a file of the program: the write says its folder is missing
  return FaitDossiers(dossier);
}

// `e`, a write that could not make the folders above its file, marked as the want of the user's
// data folder when the file lies in it.
ErreurFichier DossierNonCree(ErreurFichier e, bool donnees) {
  if (donnees) e.fauteDossier = FauteDossier::NonCree;
  return e;
}

// The refusal of the user's folders' rule (CheminDonneesVerifie) as the error of the write of
// `chemin`, which writes nothing; std::nullopt when the rule takes it or is not for it. The old
// file is said kept only when a regular file stands at the name itself: in a folder another user
// may write in, a link there may be theirs, leading to a file the user never kept there. Without
// a home the path is named from "~", where nothing is looked at.
std::optional<ErreurFichier> RefusDuDossier(const fs::path& chemin,
                                            const std::optional<DossierSur>& regle) {
  if (!regle || *regle) return std::nullopt;
  struct stat etat {};
  auto e = EchecEcriture(chemin, regle->refus,
                         chemin.is_absolute() && ::lstat(chemin.c_str(), &etat) == 0 &&
                             S_ISREG(etat.st_mode));
  e.fauteDossier = regle->faute;
  return e;
}

// What a write finds at its target before it begins: the file that the path names once its links
// are followed, whether something stands there (`etat`, from lstat) and, when the write must not
// replace it, why.
struct ExamenCible {
  fs::path cible;
  bool present = false;
  struct stat etat {};
  std::optional<ErreurFichier> refus;
};

ExamenCible ExamineCible(const fs::path& chemin) {
  ExamenCible e;
  const auto resolu = CibleDesLiens(chemin);
  if (const int* numero = std::get_if<int>(&resolu)) {
    e.refus = Erreur(ErreurFichier::Nature::Ecriture, chemin, *numero, false);
    return e;
  }
  e.cible = std::get<fs::path>(resolu);
  e.present = ::lstat(e.cible.c_str(), &e.etat) == 0;
  if (!e.present) return e;
  if (const auto cause = CauseCibleRefusee(e.cible, e.etat)) {
    e.refus = EchecEcriture(chemin, *cause, false);
    return e;
  }
  // A file the user may not write stays as its owner protected it: the rename would put a new
  // file in its place all the same.
  if (const int numero = RefusEcritureFichier(e.cible))
    e.refus = Erreur(ErreurFichier::Nature::Ecriture, chemin, numero, true);
  return e;
}

// An access list entry's rights and the mode's bits for them.
constexpr std::pair<acl_perm_t, int> kBitsDesDroits[] = {{ACL_READ, 4}, {ACL_WRITE, 2}, {ACL_EXECUTE, 1}};

// An entry's rights as mode bits, or -1 when they cannot be read.
int BitsDe(acl_permset_t droits) {
  int bits = 0;
  for (const auto& [droit, bit] : kBitsDesDroits) {
    const int permis = ::acl_get_perm(droits, droit);
    if (permis < 0) return -1;
    if (permis) bits |= bit;
  }
  return bits;
}

// The error number of the list's function that just failed: never 0, which would say it did not.
int ErreurListe() { return errno != 0 ? errno : EINVAL; }

// An entry's rights set to the mode bits `bits`: 0, or the error number.
int PoseBits(acl_permset_t droits, int bits) {
  if (::acl_clear_perms(droits) != 0) return ErreurListe();
  for (const auto& [droit, bit] : kBitsDesDroits)
    if ((bits & bit) && ::acl_add_perm(droits, droit) != 0) return ErreurListe();
  return 0;
}

// The access list `acl` of a file that changes owning group, cut so that no account gains a
// right: the new group's members may have been among the others, the old group's members or a
// named group's, so the new owning group gets no more than the least of these (within the mask);
// the old group's members are now among the others, who get no more than that group had. Named
// entries and the mask stay. Also the mode's bits, made an access list (acl_from_mode): this is
// the one place where the rights are cut. 0, or the error number when the list is not whole.
int CoupeDroitsDuGroupeChange(acl_t acl) {
  acl_permset_t groupe = nullptr, autres = nullptr;
  int bitsGroupe = 0, bitsAutres = 0, masque = 07, groupesNommes = 07;
  acl_entry_t entree;
  int r = ::acl_get_entry(acl, ACL_FIRST_ENTRY, &entree);
  for (; r == 1; r = ::acl_get_entry(acl, ACL_NEXT_ENTRY, &entree)) {
    acl_tag_t genre;
    acl_permset_t droits;
    if (::acl_get_tag_type(entree, &genre) != 0 || ::acl_get_permset(entree, &droits) != 0)
      return ErreurListe();
    const int bits = BitsDe(droits);
    if (bits < 0) return ErreurListe();
    if (genre == ACL_GROUP_OBJ) std::tie(groupe, bitsGroupe) = std::pair{droits, bits};
    if (genre == ACL_OTHER) std::tie(autres, bitsAutres) = std::pair{droits, bits};
    if (genre == ACL_GROUP) groupesNommes &= bits;
    if (genre == ACL_MASK) masque = bits;
  }
  if (r < 0) return ErreurListe();
  if (!groupe || !autres) return EINVAL;  // no access list lacks them
  const int ancienGroupe = bitsGroupe & masque;
  if (const int numero = PoseBits(groupe, bitsAutres & ancienGroupe & (groupesNommes & masque)))
    return numero;
  return PoseBits(autres, bitsAutres & ancienGroupe);
}

// The new file `fd` made like `ancien`, the file it replaces (`etat`): its group, its access list
// and its mode, before it takes the name. A folder gives a file made in it its setgid group and
// its default access list: without this, a save would open the user's file to whoever they name.
// A group the user may not give (one they have left, root's) stays the one the new file was given,
// as any new file of theirs, and the rights are cut (CoupeDroitsDuGroupeChange): no account may do
// on the new file what it could not do on the old one. The cause when it cannot be done.
std::optional<std::string> PrendLesDroitsDe(int fd, const fs::path& ancien, const struct stat& etat) {
  struct stat neuf {};
  if (::fstat(fd, &neuf) != 0) return CauseErreurSysteme(errno);
  bool groupeGarde = true;
  if (neuf.st_gid != etat.st_gid && ::fchown(fd, static_cast<uid_t>(-1), etat.st_gid) != 0) {
    if (errno != EPERM) return "le fichier ne peut pas garder son groupe\u00A0: " + CauseErreurSysteme(errno);
    groupeGarde = false;
  }
  // The whole list, even one that only stands for the mode bits: it takes the place of the
  // entries the folder's default list gave the new file. A file system without access lists
  // has the mode alone.
  std::unique_ptr<void, int (*)(void*)> acl(::acl_get_file(ancien.c_str(), ACL_TYPE_ACCESS),
                                            ::acl_free);
  if (!acl && errno != EOPNOTSUPP) return CauseErreurSysteme(errno);
  const bool listes = acl != nullptr;
  mode_t mode = etat.st_mode & 07777;
  if (!groupeGarde) {
    if (!acl) acl.reset(::acl_from_mode(mode));
    if (!acl) return CauseErreurSysteme(errno);
    if (const int numero = CoupeDroitsDuGroupeChange(static_cast<acl_t>(acl.get())))
      return CauseErreurSysteme(numero);
    // The list's own bits (the mask as the group's when there is one), as the mode shows them.
    mode_t bits = 0;
    ::acl_equiv_mode(static_cast<acl_t>(acl.get()), &bits);
    mode = (mode & 07000) | (bits & 0777);
  }
  if (listes && ::acl_set_fd(fd, static_cast<acl_t>(acl.get())) != 0 && errno != EOPNOTSUPP)
    return CauseErreurSysteme(errno);
  if (::fchmod(fd, mode) != 0) return CauseErreurSysteme(errno);
  return std::nullopt;
}

// What stops the write of `chemin` before its first byte, after the rule's judgment `pret` (the
// write's, once it made the missing folders; the check's, of the path as it stands): the rule's
// refusal, a folder not made, or what stands at the target. Otherwise the target examined.
Resultat<ExamenCible> AvantLePremierOctet(const fs::path& chemin, const DossierPret& pret) {
  if (auto refus = RefusDuDossier(chemin, pret.regle)) return *refus;
  if (pret.nonCree)
    return DossierNonCree(EchecEcriture(chemin, *pret.nonCree, false), pret.regle.has_value());
  ExamenCible examen = ExamineCible(chemin);
  if (examen.refus) return *examen.refus;
  return examen;
}

// The whole-file write: `contenu` fills the temporary file (returning 0, or the system error
// number that stopped it), which is flushed and renamed over the file (over the target of a
// symbolic link). Only a regular file that the user may write is replaced; anything else at the
// target is refused and left as it is. Errors name the path as given.
std::optional<ErreurFichier> EcritParTemporaire(const fs::path& chemin,
                                                const std::function<int(int)>& contenu) {
  // A file of the user's data folder: the way to it held to the rule before a folder is made
  // there, and its whole path again once the missing folders are there, before the first byte: a
  // new folder takes the default ACL, or the setgid group, of the one above it, through which
  // another user could write in it.
  const auto pret = AvantLePremierOctet(
      chemin, PrepareDossier(
                  [&](std::span<const fs::path> faits) { return CheminDonneesVerifie(chemin, faits); },
                  [&](const std::optional<DossierSur>& regle) {
                    return FaitDossierDe(chemin, regle.has_value());
                  }));
  if (!pret) return pret.Erreur();
  const ExamenCible& examen = *pret;
  const fs::path& cible = examen.cible;
  // A regular file stands at the target (anything else was refused): the messages say it is
  // kept.
  const bool ancienFichier = examen.present;
  const struct stat& ancien = examen.etat;
  const auto echec = [&](int numero) {
    return Erreur(ErreurFichier::Nature::Ecriture, chemin, numero, ancienFichier);
  };
  const fs::path dossier = cible.has_parent_path() ? cible.parent_path() : fs::path(".");
  const auto neuf = CreeFichierNeuf(dossier, "." + cible.filename().string() + ".");
  if (const int* numero = std::get_if<int>(&neuf)) return echec(*numero);
  Descripteur f{std::get<FichierNeuf>(neuf).descripteur};
  const fs::path temporaire = std::get<FichierNeuf>(neuf).chemin;
  const auto jette = [&] {
    ::close(f.Libere());
    ::unlink(temporaire.c_str());
  };
  const auto abandonne = [&](int numero) {
    jette();
    return echec(numero);
  };

  // The new file takes the group, the access list and the mode of the one it replaces; a file new
  // to the folder keeps those the system gave it, as to any file the user makes.
  if (ancienFichier)
    if (const auto refus = PrendLesDroitsDe(f.fd, cible, ancien)) {
      jette();
      return EchecEcriture(chemin, *refus, true);
    }

  if (const int numero = contenu(f.fd)) return abandonne(numero);
  if (::fsync(f.fd) != 0) return abandonne(errno);
  if (::close(f.Libere()) != 0) {
    const int numero = errno;
    ::unlink(temporaire.c_str());
    return echec(numero);
  }
  if (ControleAvantRenommage() && !ControleAvantRenommage()(temporaire)) {
    ::unlink(temporaire.c_str());
    return echec(ECANCELED);
  }
  // Looked at again just before the rename: the write took time, and what stands at the target
  // may have changed meanwhile. Between this look and the rename it can still change, but only
  // by someone who may as well remove it from its folder.
  struct stat juste {};
  if (::lstat(cible.c_str(), &juste) == 0) {
    if (const auto cause = CauseCibleRefusee(cible, juste)) {
      ::unlink(temporaire.c_str());
      return EchecEcriture(chemin, *cause, false);
    }
  }
  if (::rename(temporaire.c_str(), cible.c_str()) != 0) {
    const int numero = errno;
    ::unlink(temporaire.c_str());
    return echec(numero);
  }
  // The rename itself reaches the disk with the folder.
  Descripteur d{::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (d.fd >= 0) ::fsync(d.fd);
  return std::nullopt;
}

}  // namespace

int RefusEcritureFichier(const fs::path& chemin) {
  struct stat etat {};
  if (::stat(chemin.c_str(), &etat) != 0 || !S_ISREG(etat.st_mode)) return 0;
  // The system's own answer, for the effective user: the super-user writes any file, and an
  // immutable file is refused to him too.
  if (::faccessat(AT_FDCWD, chemin.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT) return 0;
  return errno;
}

bool ProtegeParLUtilisateur(const fs::path& chemin) {
  struct stat etat {};
  return ::stat(chemin.c_str(), &etat) == 0 && S_ISREG(etat.st_mode) &&
         etat.st_uid == ::geteuid() && !(etat.st_mode & S_IWUSR);
}

std::optional<ErreurFichier> EcritureRefusee(const fs::path& chemin) {
  const DossierPret juge{CheminDonneesVerifie(chemin), std::nullopt};
  const auto pret = AvantLePremierOctet(chemin, juge);
  if (!pret) return pret.Erreur();
  const ExamenCible& examen = *pret;
  const auto& regle = juge.regle;
  // The new file is made in the target's folder, or in the nearest folder above it that is there
  // when the write must first make the missing ones.
  const fs::path sien = examen.cible.has_parent_path() ? examen.cible.parent_path() : fs::path(".");
  fs::path dossier = sien;
  struct stat etat {};
  while (::stat(dossier.c_str(), &etat) != 0 && (errno == ENOENT || errno == ENOTDIR) &&
         dossier.has_relative_path())
    dossier = dossier.parent_path();
  if (::faccessat(AT_FDCWD, dossier.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    auto e = Erreur(ErreurFichier::Nature::Ecriture, chemin, errno, examen.present);
    // The file's own folder is missing and cannot be made.
    return dossier == sien ? e : DossierNonCree(std::move(e), regle.has_value());
  }
  return std::nullopt;
}

std::optional<ErreurFichier> EcritFichierEntier(const fs::path& chemin,
                                                std::span<const std::uint8_t> octets) {
  return EcritParTemporaire(chemin, [&](int fd) { return EcritTout(fd, octets); });
}

namespace {

// The whole file `chemin` made of `debut` and then of every byte of the open file `source` (-1:
// none) that follows the length of `debut`, whatever its size.
std::optional<ErreurFichier> EcritDebutEtSuite(const fs::path& chemin,
                                               std::span<const std::uint8_t> debut, int source) {
  return EcritParTemporaire(chemin, [&](int fd) {
    if (const int numero = EcritTout(fd, debut)) return numero;
    if (source < 0) return 0;
    // The tail, copied as it comes: its length is the file's own affair.
    std::array<std::uint8_t, 65536> tampon;
    auto position = static_cast<off_t>(debut.size());
    for (;;) {
      const ssize_t n = ::pread(source, tampon.data(), tampon.size(), position);
      if (n < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      if (n == 0) return 0;
      if (const int numero =
              EcritTout(fd, std::span<const std::uint8_t>(tampon.data(), static_cast<std::size_t>(n))))
        return numero;
      position += n;
    }
  });
}

}  // namespace

std::optional<ErreurFichier> RemplaceDebutFichier(const fs::path& chemin,
                                                  std::span<const std::uint8_t> debut) {
  struct stat etat {};
  // No file where a folder of the path is missing or is not a folder: nothing to keep, and the
  // write says why the folder cannot be made.
  if (::lstat(chemin.c_str(), &etat) != 0 && (errno == ENOENT || errno == ENOTDIR))
    return EcritDebutEtSuite(chemin, debut, -1);
  auto ouvert = OuvrePourLire(chemin, etat);
  if (!ouvert && ouvert.Erreur().nature != ErreurFichier::Nature::Absent) return ouvert.Erreur();
  Descripteur ancien{ouvert ? *ouvert : -1};
  return EcritDebutEtSuite(chemin, debut, ancien.fd);
}

// ---------------------------------------------------------------------------------------------
// Folders.

namespace {
std::optional<fs::path>& DossierProgrammeFixe() {
  static std::optional<fs::path> dossier;
  return dossier;
}
std::optional<bool>& InscriptibleFixe() {
  static std::optional<bool> inscriptible;
  return inscriptible;
}
}  // namespace

fs::path DossierProgramme() {
  if (DossierProgrammeFixe()) return *DossierProgrammeFixe();
  // The running program's file is looked up once (every file path asks for it: a year of
  // passages, once a day for the leap seconds file).
  static const std::optional<fs::path> dossier = []() -> std::optional<fs::path> {
    std::error_code erreur;
    const fs::path exe = fs::read_symlink("/proc/self/exe", erreur);
    if (erreur) return std::nullopt;
    return exe.parent_path();
  }();
  return dossier ? *dossier : fs::current_path();
}

void FixeDossierProgramme(std::optional<fs::path> dossier) { DossierProgrammeFixe() = std::move(dossier); }

bool DossierProgrammeInscriptible() {
  if (InscriptibleFixe()) return *InscriptibleFixe();
  return ::access(DossierProgramme().c_str(), W_OK) == 0;
}

void FixeDossierProgrammeInscriptible(std::optional<bool> inscriptible) {
  InscriptibleFixe() = inscriptible;
}

fs::path JointCheminDonnees(const fs::path& dossier, std::string_view cheminDonnees) {
  fs::path chemin = dossier;
  std::size_t debut = 0;
  while (debut <= cheminDonnees.size()) {
    std::size_t fin = cheminDonnees.find('\\', debut);
    if (fin == std::string_view::npos) fin = cheminDonnees.size();
    if (fin > debut) chemin /= fs::path(std::string(cheminDonnees.substr(debut, fin - debut)));
    debut = fin + 1;
  }
  return chemin;
}

fs::path CheminInstalle(std::string_view cheminAncien) {
  return JointCheminDonnees(DossierProgramme(), cheminAncien);
}

Resultat<fs::path> PrepareCheminModifiable(std::string_view cheminAncien) {
  const fs::path installe = CheminInstalle(cheminAncien);
  if (DossierProgrammeInscriptible()) return installe;
  const fs::path utilisateur = JointCheminDonnees(EmplacementDonneesUtilisateur(), cheminAncien);
  // The user's file is read from there only where no other user could have put it or changed it:
  // the rule held on its whole path, the data folder, sub-folders, the links of its name and the
  // file itself included. Refused (no home, no safe way), nowhere keeps a change: the installed
  // file is read in place, as when the folder cannot be made.
  if (auto refus = RefusDuDossier(utilisateur, CheminDonneesVerifie(utilisateur))) return *refus;
  struct stat etat {};
  if (::lstat(utilisateur.c_str(), &etat) == 0) return utilisateur;
  // The user's copy starts as the installed one, copied whole, or not at all: a copy made from
  // a failed read would hide the installed file for good.
  auto ouvert = OuvrePourLire(installe, etat);
  if (!ouvert) {
    if (ouvert.Erreur().nature == ErreurFichier::Nature::Absent) return utilisateur;
    return ouvert.Erreur();
  }
  Descripteur source{*ouvert};
  if (auto e = EcritDebutEtSuite(utilisateur, {}, source.fd)) return *e;
  return utilisateur;
}

Resultat<CheminLecture> PrepareCheminALire(std::string_view cheminAncien) {
  auto chemin = PrepareCheminModifiable(cheminAncien);
  if (chemin) return CheminLecture{*chemin, std::nullopt};
  if (chemin.Erreur().nature != ErreurFichier::Nature::Ecriture) return chemin.Erreur();
  return CheminLecture{CheminInstalle(cheminAncien), chemin.Erreur()};
}

Resultat<fs::path> CheminModifiable(std::string_view cheminAncien) {
  auto chemin = PrepareCheminModifiable(cheminAncien);
  if (chemin || chemin.Erreur().nature != ErreurFichier::Nature::Lecture) return chemin;
  // The rule took the user's path before the installed file was read; the write judges it again.
  return JointCheminDonnees(EmplacementDonneesUtilisateur(), cheminAncien);
}

}  // namespace plateforme
