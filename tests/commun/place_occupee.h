// What a test puts where the program is about to write a file, in place of a regular file: a
// FIFO, a device node, a socket, a folder, or a symbolic link to one of them (the thing then kept
// in a folder of its own). Intacte() then says whether it is still exactly what it was: the same
// node, of the same kind, never replaced, and for a FIFO never written through (a reader is held
// open on it, so that a write would neither block nor go unseen).
#pragma once

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/commun/dossier_temporaire.h"

enum class GenrePlace { Fifo, Peripherique, Socket, Dossier };

struct CasPlaceOccupee {
  const char* quoi;
  GenrePlace genre;
  bool parUnLien;     // a symbolic link stands at the path, to the thing kept elsewhere
  const char* cause;  // the French cause of a refused write
};

inline constexpr const char* kPasUnFichierOrdinaire = "ce n'est pas un fichier ordinaire";
inline constexpr const char* kUnDossierPorteCeNom = "un dossier porte ce nom";

// What any user can make.
inline constexpr CasPlaceOccupee kPlacesOccupees[] = {
    {"FIFO", GenrePlace::Fifo, false, kPasUnFichierOrdinaire},
    {"lien vers une FIFO", GenrePlace::Fifo, true, kPasUnFichierOrdinaire},
    {"socket", GenrePlace::Socket, false, kPasUnFichierOrdinaire},
    {"dossier vide", GenrePlace::Dossier, false, kUnDossierPorteCeNom},
    {"lien vers un dossier vide", GenrePlace::Dossier, true, kUnDossierPorteCeNom},
};

// What only the super-user can make: a character device with the numbers of /dev/null.
inline constexpr CasPlaceOccupee kPeripheriques[] = {
    {"périphérique (1, 3)", GenrePlace::Peripherique, false, kPasUnFichierOrdinaire},
    {"lien vers un périphérique (1, 3)", GenrePlace::Peripherique, true, kPasUnFichierOrdinaire},
};

class PlaceOccupee {
 public:
  // Puts the case's thing at `chemin` (its folder must exist). Refus() says why it could not.
  PlaceOccupee(const CasPlaceOccupee& cas, const std::filesystem::path& chemin)
      : cas_(cas), chemin_(chemin), chose_(cas.parUnLien ? ailleurs_ / "chose" : chemin) {
    if (!Fait()) return;
    if (cas_.genre == GenrePlace::Fifo)
      lecteur_ = ::open(chose_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (cas_.parUnLien) std::filesystem::create_symlink(chose_, chemin_);
    if (::lstat(chose_.c_str(), &avant_) != 0) refus_ = "lstat: " + std::string(std::strerror(errno));
  }
  ~PlaceOccupee() {
    if (lecteur_ >= 0) ::close(lecteur_);
    if (socket_ >= 0) ::close(socket_);
    std::error_code e;
    std::filesystem::remove_all(chemin_, e);
  }
  PlaceOccupee(const PlaceOccupee&) = delete;
  PlaceOccupee& operator=(const PlaceOccupee&) = delete;

  const std::string& Refus() const { return refus_; }
  // The thing itself: at the path, or at the end of the link.
  const std::filesystem::path& Chose() const { return chose_; }

  // "" when the path and the thing are as they were made; otherwise what changed.
  std::string Intacte() const {
    std::error_code e;
    if (cas_.parUnLien && std::filesystem::read_symlink(chemin_, e) != chose_)
      return "le lien n'est plus le lien vers " + chose_.string();
    struct stat apres {};
    if (::lstat(chose_.c_str(), &apres) != 0) return "disparu : " + std::string(std::strerror(errno));
    if ((apres.st_mode & S_IFMT) != (avant_.st_mode & S_IFMT)) return "changé de genre";
    if (apres.st_ino != avant_.st_ino) return "remplacé par un autre de même genre";
    if (apres.st_rdev != avant_.st_rdev) return "numéros de périphérique changés";
    if (cas_.genre == GenrePlace::Dossier && !std::filesystem::is_empty(chose_, e))
      return "quelque chose a été écrit dans le dossier";
    char octet;
    if (lecteur_ >= 0 && ::read(lecteur_, &octet, 1) > 0) return "des octets ont été écrits dans la FIFO";
    return "";
  }

 private:
  bool Fait() {
    const auto refuse = [&](const char* quoi) {
      refus_ = std::string(quoi) + ": " + std::strerror(errno);
      return false;
    };
    switch (cas_.genre) {
      case GenrePlace::Fifo:
        return ::mkfifo(chose_.c_str(), 0644) == 0 || refuse("mkfifo");
      case GenrePlace::Peripherique:
        return ::mknod(chose_.c_str(), S_IFCHR | 0644, ::makedev(1, 3)) == 0 || refuse("mknod");
      case GenrePlace::Dossier:
        return ::mkdir(chose_.c_str(), 0755) == 0 || refuse("mkdir");
      case GenrePlace::Socket: {
        // Bound under a short name (a socket's path is short), then moved to its place.
        socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (socket_ < 0) return refuse("socket");
        const std::filesystem::path court = ailleurs_ / "s";
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        if (court.string().size() >= sizeof adresse.sun_path) {
          refus_ = "socket path too long: " + court.string();
          return false;
        }
        std::strcpy(adresse.sun_path, court.c_str());
        if (::bind(socket_, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) != 0)
          return refuse("bind");
        return court == chose_ || ::rename(court.c_str(), chose_.c_str()) == 0 || refuse("rename");
      }
    }
    return false;
  }

  CasPlaceOccupee cas_;
  DossierTemporaire ailleurs_;
  std::filesystem::path chemin_;
  std::filesystem::path chose_;
  struct stat avant_ {};
  int lecteur_ = -1;
  int socket_ = -1;
  std::string refus_;
};
