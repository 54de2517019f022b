#include "plateforme/dossiers_utilisateur.h"

#include <acl/libacl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "plateforme/enregistrements.h"
#include "plateforme/typographie.h"

namespace fs = std::filesystem;

namespace plateforme {

bool EstDans(const fs::path& chemin, const fs::path& dossier) {
  const fs::path c = chemin.lexically_normal(), d = dossier.lexically_normal();
  auto i = c.begin();
  for (auto j = d.begin(); j != d.end(); ++j, ++i) {
    if (j->empty()) continue;  // the trailing separator of a folder's name
    if (i == c.end() || *i != *j) return false;
  }
  return true;
}

namespace {

// One of the password or group database's lookups, its buffer grown until the entry fits.
// False when there is no such entry or it cannot be read.
template <class Entree, class Appel>
bool Cherche(Entree& entree, std::vector<char>& tampon, Appel appel) {
  for (;;) {
    Entree* trouve = nullptr;
    const int numero = appel(&entree, tampon.data(), tampon.size(), &trouve);
    if (numero == ERANGE && tampon.size() < (1u << 22)) {
      tampon.resize(tampon.size() * 2);
      continue;
    }
    return numero == 0 && trouve;
  }
}

}  // namespace

// The home folder: HOME when it is an absolute path, otherwise the account's in the password
// database when that one is. A relative HOME (or none, once taken for /tmp) would put the user's
// files under wherever the program was started, /tmp say, where another user could make the
// folders first and link the program's files to files of the user's.
std::optional<Maison> DossierPersonnel() {
  const char* maison = std::getenv("HOME");
  if (maison && fs::path(maison).is_absolute()) return Maison{fs::path(maison), Maison::Source::Home};
  std::vector<char> tampon(4096);
  struct passwd compte {};
  if (!Cherche(compte, tampon, [](passwd* e, char* t, std::size_t n, passwd** r) {
        return ::getpwuid_r(::getuid(), e, t, n, r);
      }))
    return std::nullopt;
  if (!compte.pw_dir || !fs::path(compte.pw_dir).is_absolute()) return std::nullopt;
  return Maison{fs::path(compte.pw_dir), Maison::Source::Compte};
}

namespace {

// The user's folders as the messages name them when there is no home: where they would be.
constexpr const char* kDossierDonneesSansMaison = "~/.local/share/Veltaris";
constexpr const char* kDossierImpressionsSansMaison = "~/Documents/Veltaris/Impressions";

// The folder an XDG variable names, when it is an absolute path: unset, empty or relative, it is
// ignored, as the XDG rule says (a relative one would be taken from where the program started).
std::optional<fs::path> VariableAbsolue(const char* nom) {
  const char* valeur = std::getenv(nom);
  if (!valeur || !fs::path(valeur).is_absolute()) return std::nullopt;
  return fs::path(valeur);
}

// How a refusal names the folder that a variable gives: the home, or the folder of an XDG
// variable when it lies outside the home.
struct Depart {
  fs::path chemin;
  std::string variable;  // "HOME", "XDG_DATA_HOME"…; empty for the account's home
};

Depart DepartDe(const fs::path& dossier, const char* variable, const std::optional<Maison>& maison) {
  if (maison && EstDans(dossier, maison->chemin))
    return {maison->chemin, maison->source == Maison::Source::Home ? "HOME" : ""};
  return {dossier, variable};
}

// Tests: the folder whose `passwd` and `group` files stand for the system's databases, or none.
std::optional<fs::path>& BasesFixees() {
  static std::optional<fs::path> dossier;
  return dossier;
}

using FichierLu = std::unique_ptr<FILE, int (*)(FILE*)>;
FichierLu OuvreEnLecture(const fs::path& chemin) {
  return {std::fopen(chemin.c_str(), "re"), std::fclose};
}

// Where the password and group databases come from: the files that hold them or say which
// sources serve them (nsswitch.conf), and the folders of systemd's user database, whose drop-ins
// (NAME.group, GID.group, NAME.user…) its source, "systemd" in nsswitch.conf, reads at every
// lookup. The test's databases: `passwd` and `group`, and an `nsswitch.conf` and a `userdb`
// folder when it puts them beside them.
struct SourcesDesComptes {
  std::vector<fs::path> fichiers, dossiers;
  fs::path nsswitch;
};
SourcesDesComptes Sources() {
  if (const auto& d = BasesFixees())
    return {{*d / "passwd", *d / "group", *d / "nsswitch.conf"}, {*d / "userdb"}, *d / "nsswitch.conf"};
  return {{"/etc/passwd", "/etc/group", "/etc/nsswitch.conf"},
          {"/etc/userdb", "/run/userdb", "/run/host/userdb", "/usr/local/lib/userdb", "/usr/lib/userdb"},
          "/etc/nsswitch.conf"};
}

// True when nsswitch.conf (`fichier`) lets another source than the files and systemd's user
// database serve the accounts or the groups (ldap, sss, nis, compat, winbind…): a directory whose
// changes show in no file here. Without the file, or without a line for either, glibc reads the
// files alone.
bool ServiParUnAnnuaire(const fs::path& fichier) {
  const auto octets = LitFichier(fichier, 64 * 1024);
  if (!octets) return false;
  const std::string texte(octets->begin(), octets->end());
  for (std::size_t debut = 0; debut < texte.size();) {
    std::size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    std::string_view ligne(texte.data() + debut, fin - debut);
    debut = fin + 1;
    ligne = ligne.substr(0, ligne.find('#'));
    const std::size_t deuxPoints = ligne.find(':');
    if (deuxPoints == std::string_view::npos) continue;
    std::string_view base = ligne.substr(0, deuxPoints);
    while (!base.empty() && (base.front() == ' ' || base.front() == '\t')) base.remove_prefix(1);
    while (!base.empty() && (base.back() == ' ' || base.back() == '\t')) base.remove_suffix(1);
    if (base != "passwd" && base != "group") continue;
    std::string_view reste = ligne.substr(deuxPoints + 1);
    while (!reste.empty()) {
      const std::size_t mot = reste.find_first_not_of(" \t\r");
      if (mot == std::string_view::npos) break;
      reste.remove_prefix(mot);
      // An action ("[NOTFOUND=return]") is no source.
      if (reste.front() == '[') {
        const std::size_t ferme = reste.find(']');
        reste.remove_prefix(ferme == std::string_view::npos ? reste.size() : ferme + 1);
        continue;
      }
      const std::size_t bout = std::min(reste.find_first_of(" \t\r["), reste.size());
      const std::string_view source = reste.substr(0, bout);
      if (source != "files" && source != "systemd") return true;
      reste.remove_prefix(bout);
    }
  }
  return false;
}

// How long a read of the databases is kept when a directory serves them (ServiParUnAnnuaire): no
// file shows its changes there. The system's own caches already answer from copies of it kept
// 600 s at the least by default (nscd: passwd 600 s, group 3600 s; SSSD's entries 5400 s): kept
// no longer than the shortest of them, the rule adds to a change's delay no more than a default
// nscd adds to an account's lookup, and reads the directory at most once in ten minutes.
constexpr std::chrono::seconds kDureeAnnuaire{600};

// Tests: the clock that ages the kept read, or none for the system's monotonic clock.
std::function<std::chrono::steady_clock::time_point()>& HorlogeFixee() {
  static std::function<std::chrono::steady_clock::time_point()> horloge;
  return horloge;
}
std::chrono::steady_clock::time_point Maintenant() {
  return HorlogeFixee() ? HorlogeFixee()() : std::chrono::steady_clock::now();
}

// The password and group databases as one judgment reads them: read whole when a group is first
// judged, unless their files have not changed since the last read, and each group's verdict kept
// for the rest of the judgment (a way of folders open to the user's group asks the same question
// of every folder).
class Comptes {
 public:
  explicit Comptes(uid_t moi) : moi_(moi) {}

  // Why group `groupe` lets another user than the user and root write where it may, as the
  // rule's refusal says it ("au groupe « staff », où sont d'autres utilisateurs"); empty when the
  // user is its one member besides root, listed or by their account's group. Every entry of that
  // number counts, as the system counts them (`groupadd -o` gives a second name to the same
  // group, and its members are members of it): the one the number names, then every other the
  // group database lists. A member whose account is not found counts as another user; so does a
  // group without an entry or without the user: its number may be given to anyone.
  std::string GroupeAutrui(gid_t groupe) {
    if (const auto v = verdicts_.find(groupe); v != verdicts_.end()) return v->second;
    return verdicts_[groupe] = Juge(groupe);
  }

  // The name of account `uid` as a refusal says it: « mallory », or its number without an entry.
  std::string NomUtilisateur(uid_t uid) {
    struct passwd compte {};
    bool trouve = false;
    if (const auto& bases = BasesFixees()) {
      ComptesFixes(*bases, [&](const passwd& c) {
        trouve = c.pw_uid == uid;
        if (trouve) compte = c;
        return !trouve;
      });
    } else {
      trouve = Cherche(compte, tampon_, [&](passwd* e, char* t, std::size_t n, passwd** r) {
        return ::getpwuid_r(uid, e, t, n, r);
      });
    }
    if (trouve && compte.pw_name) return Guillemets(compte.pw_name);
    return "n° " + std::to_string(uid);
  }

 private:
  // The accounts of the test's password file, one by one, while `chaque` asks for the next.
  template <typename Chaque>
  void ComptesFixes(const fs::path& bases, Chaque chaque) {
    const FichierLu f = OuvreEnLecture(bases / "passwd");
    struct passwd c {};
    while (f && Cherche(c, tampon_, [&](passwd* e, char* t, std::size_t n, passwd** r) {
             return ::fgetpwent_r(f.get(), e, t, n, r);
           }))
      if (!chaque(c)) return;
  }

  // What a verdict asks of a group entry: its name, and whether it lists the user, or another
  // user than the user and root (a name without an account counting as another's).
  struct Entree {
    gid_t numero;
    std::string nom;
    bool moi, autre;
  };

  // What a file or folder of the databases' sources was when looked at: which one (device,
  // inode), its size and its times, which an edit changes (useradd, vipw, an editor, a drop-in
  // added, edited or removed); all zero when it is not there.
  struct Reperes {
    std::int64_t appareil = 0, inode = 0, taille = 0;
    std::int64_t modification = 0, modificationNs = 0, changement = 0, changementNs = 0;
    bool operator==(const Reperes&) const = default;
  };
  // Every source looked at, in order, each drop-in of the user database's folders included.
  // std::nullopt when one of them cannot be looked at: the read is then kept for no one.
  using Empreinte = std::vector<std::pair<fs::path, Reperes>>;
  static std::optional<Empreinte> EmpreinteDesBases(const SourcesDesComptes& sources) {
    Empreinte empreinte;
    const auto regarde = [&](const fs::path& chemin) {
      struct stat e {};
      if (::stat(chemin.c_str(), &e) != 0) {
        if (errno != ENOENT) return false;
        empreinte.emplace_back(chemin, Reperes{});
        return true;
      }
      empreinte.emplace_back(chemin, Reperes{static_cast<std::int64_t>(e.st_dev),
                                             static_cast<std::int64_t>(e.st_ino), e.st_size,
                                             e.st_mtim.tv_sec, e.st_mtim.tv_nsec, e.st_ctim.tv_sec,
                                             e.st_ctim.tv_nsec});
      return true;
    };
    for (const fs::path& f : sources.fichiers)
      if (!regarde(f)) return std::nullopt;
    for (const fs::path& d : sources.dossiers) {
      if (!regarde(d)) return std::nullopt;
      if (empreinte.back().second == Reperes{}) continue;
      std::error_code erreur;
      std::vector<fs::path> noms;
      for (fs::directory_iterator i(d, erreur), fin; !erreur && i != fin; i.increment(erreur))
        noms.push_back(i->path());
      if (erreur) return std::nullopt;
      std::sort(noms.begin(), noms.end());
      for (const fs::path& n : noms)
        if (!regarde(n)) return std::nullopt;
    }
    return empreinte;
  }

  // What a judgment keeps of both databases: every account's own group, the names of the user's
  // accounts and of root's, and what each group entry lists.
  struct Bases {
    uid_t moi;
    std::optional<fs::path> fixees;
    std::optional<Empreinte> empreinte;
    // Kept until then, when a source that no file here shows changes serves the databases.
    std::optional<std::chrono::steady_clock::time_point> jusqua;
    std::vector<std::pair<gid_t, uid_t>> principaux;  // every account, by its own group
    std::vector<std::string> nomsMoi, nomsRoot;
    std::vector<Entree> groupes;  // every group entry listed

    // Who a name listed in a group is: the user by one of their accounts' names, root by one of
    // root's; anyone else is another user.
    void Membres(const group& g, bool& estMoi, bool& autre) const {
      for (char** m = g.gr_mem; m && *m; ++m) {
        if (std::find(nomsMoi.begin(), nomsMoi.end(), *m) != nomsMoi.end()) estMoi = true;
        else if (std::find(nomsRoot.begin(), nomsRoot.end(), *m) == nomsRoot.end()) autre = true;
      }
    }
  };

 public:
  // The last databases read, kept from one judgment to the next while their files stay as they
  // were: accounts and groups are the administrator's to change, not another user's, and a
  // database of 50,000 accounts takes far longer to read than a save does.
  static std::mutex& Verrou() {
    static std::mutex verrou;
    return verrou;
  }
  static std::shared_ptr<const Bases>& Gardees() {
    static std::shared_ptr<const Bases> bases;
    return bases;
  }

 private:
  // Both databases, whole, unless the last read still holds. The password database first, so
  // that each group entry is read as it comes. getpwent_r and getgrent_r (as fgetpwent_r and
  // fgetgrent_r) keep their place when the buffer is too small.
  void Lit() {
    if (bases_) return;
    auto lues = std::make_shared<Bases>();
    lues->moi = moi_;
    lues->fixees = BasesFixees();
    const SourcesDesComptes sources = Sources();
    lues->empreinte = EmpreinteDesBases(sources);
    const auto maintenant = Maintenant();
    {
      const std::lock_guard<std::mutex> garde(Verrou());
      const auto& gardees = Gardees();
      if (gardees && lues->empreinte && gardees->moi == moi_ && gardees->fixees == lues->fixees &&
          gardees->empreinte == lues->empreinte && (!gardees->jusqua || maintenant < *gardees->jusqua)) {
        bases_ = gardees;
        return;
      }
    }
    if (ServiParUnAnnuaire(sources.nsswitch)) lues->jusqua = maintenant + kDureeAnnuaire;
    Bases& b = *lues;
    const auto compte = [&](const passwd& c) {
      b.principaux.emplace_back(c.pw_gid, c.pw_uid);
      if (!c.pw_name) return;
      if (c.pw_uid == moi_) b.nomsMoi.emplace_back(c.pw_name);
      else if (c.pw_uid == 0) b.nomsRoot.emplace_back(c.pw_name);
    };
    const auto groupe = [&](const group& g) {
      Entree e{g.gr_gid, g.gr_name ? g.gr_name : std::to_string(g.gr_gid), false, false};
      b.Membres(g, e.moi, e.autre);
      b.groupes.push_back(std::move(e));
    };
    struct group g {};
    struct passwd c {};
    if (const auto& bases = b.fixees) {
      ComptesFixes(*bases, [&](const passwd& lu) {
        compte(lu);
        return true;
      });
      const FichierLu fg = OuvreEnLecture(*bases / "group");
      while (fg && Cherche(g, tampon_, [&](group* e, char* t, std::size_t n, group** r) {
               return ::fgetgrent_r(fg.get(), e, t, n, r);
             }))
        groupe(g);
    } else {
      ::setpwent();
      while (Cherche(c, tampon_, [](passwd* e, char* t, std::size_t n, passwd** r) {
        return ::getpwent_r(e, t, n, r);
      }))
        compte(c);
      ::endpwent();
      // The user's account from a directory that does not list its accounts.
      if (b.nomsMoi.empty() && Cherche(c, tampon_, [&](passwd* e, char* t, std::size_t n, passwd** r) {
            return ::getpwuid_r(moi_, e, t, n, r);
          }) && c.pw_name)
        b.nomsMoi.emplace_back(c.pw_name);
      ::setgrent();
      while (Cherche(g, tampon_, [](group* e, char* t, std::size_t n, group** r) {
        return ::getgrent_r(e, t, n, r);
      }))
        groupe(g);
      ::endgrent();
    }
    bases_ = lues;
    // Kept only when the sources were looked at before the read began: a change during it shows
    // at the next judgment.
    if (lues->empreinte) {
      const std::lock_guard<std::mutex> garde(Verrou());
      Gardees() = std::move(lues);
    }
  }

  std::string Juge(gid_t groupe) {
    Lit();
    std::optional<std::string> nom;  // the name `ls -l` shows: the first entry's
    bool moiDedans = false, autreDedans = false;
    for (const Entree& e : bases_->groupes) {
      if (e.numero != groupe) continue;
      if (!nom) nom = e.nom;
      moiDedans = moiDedans || e.moi;
      autreDedans = autreDedans || e.autre;
    }
    // None listed: the entry the number names, which a directory that does not list its groups
    // still gives (a listed one is the first listed: the lookup asks the same sources in the same
    // order).
    struct group g {};
    if (!nom && !BasesFixees() && Cherche(g, tampon_, [&](group* e, char* t, std::size_t n, group** r) {
          return ::getgrgid_r(groupe, e, t, n, r);
        })) {
      nom = g.gr_name ? g.gr_name : std::to_string(groupe);
      bases_->Membres(g, moiDedans, autreDedans);
    }
    if (!nom) return "au groupe n° " + std::to_string(groupe) + ", absent de la liste des groupes";
    // The accounts whose own group it is. Root's own group, holding no one else, is root's as
    // root is.
    bool deRoot = false;
    for (const auto& [sien, uid] : bases_->principaux) {
      if (sien != groupe) continue;
      if (uid == moi_) moiDedans = true;
      else if (uid != 0) autreDedans = true;
      else deRoot = true;
    }
    const std::string texte = "au groupe " + Guillemets(*nom);
    if (autreDedans) return texte + ", où sont d'autres utilisateurs";
    if (!moiDedans && !deRoot) return texte + ", dont vous n'êtes pas membre";
    return "";
  }

  uid_t moi_;
  std::shared_ptr<const Bases> bases_;
  std::vector<char> tampon_ = std::vector<char>(4096);
  std::unordered_map<gid_t, std::string> verdicts_;
};

// The user's file-creation mask, read without changing it (umask() sets it for every thread of
// the program): /proc/self/status. Unknown, it is taken as leaving everything open.
mode_t UmaskCourant() {
  const FichierLu f = OuvreEnLecture("/proc/self/status");
  constexpr std::string_view kCle = "Umask:";
  char ligne[256];
  while (f && std::fgets(ligne, sizeof ligne, f.get()))
    if (std::string_view(ligne).starts_with(kCle))
      return static_cast<mode_t>(std::strtoul(ligne + kCle.size(), nullptr, 8));
  return 0;
}

// Tests: the error that reading an access list then fails with (EOPNOTSUPP as on a file system
// without ACLs), or 0 to read it.
int& ErreurAclFixee() {
  static int numero = 0;
  return numero;
}

// The entries of a folder's access list (ACL), or of its default list, that give write within
// the list's mask (the named entries and the owning group's; without a mask, none is masked).
// A folder's access list, when it has none of its own, is the one its mode bits make; its default
// list may be absent (`presente` false: what is made in it takes the mode less the umask). The
// system error number when it cannot be read.
struct EntreeAcl {
  acl_tag_t genre;
  id_t id;  // the named user or group
};
struct ListeAcl {
  std::vector<EntreeAcl> ecrivains;
  bool presente = true;
};
std::variant<ListeAcl, int> EcrivainsAcl(const fs::path& dossier, acl_type_t type) {
  if (ErreurAclFixee() != 0) return ErreurAclFixee();
  const std::unique_ptr<void, int (*)(void*)> acl(::acl_get_file(dossier.c_str(), type), ::acl_free);
  if (!acl) return errno;
  ListeAcl liste;
  bool masque = true;
  acl_entry_t entree;
  int r = ::acl_get_entry(static_cast<acl_t>(acl.get()), ACL_FIRST_ENTRY, &entree);
  liste.presente = r == 1;
  for (; r == 1; r = ::acl_get_entry(static_cast<acl_t>(acl.get()), ACL_NEXT_ENTRY, &entree)) {
    acl_tag_t genre;
    acl_permset_t droits;
    if (::acl_get_tag_type(entree, &genre) != 0 || ::acl_get_permset(entree, &droits) != 0)
      return errno;
    const int ecrit = ::acl_get_perm(droits, ACL_WRITE);
    if (ecrit < 0) return errno;
    if (genre == ACL_MASK) masque = ecrit == 1;
    if (ecrit != 1 || genre == ACL_MASK) continue;
    id_t id = 0;
    if (genre == ACL_USER || genre == ACL_GROUP) {
      const std::unique_ptr<void, int (*)(void*)> qui(::acl_get_qualifier(entree), ::acl_free);
      if (!qui) return errno;
      id = *static_cast<const id_t*>(qui.get());
    }
    liste.ecrivains.push_back({genre, id});
  }
  if (r < 0) return errno;
  if (!masque)
    std::erase_if(liste.ecrivains, [](const EntreeAcl& e) {
      return e.genre == ACL_USER || e.genre == ACL_GROUP || e.genre == ACL_GROUP_OBJ;
    });
  return liste;
}

// Why another user than the user and root may write in a folder, or in what is made in it, as
// the refusal says it after the folder's name; empty when no one else may. `parSonGroupe`: by
// the folder's own group (which a setgid folder gives what is made in it).
struct Ecriture {
  std::string pourquoi;
  bool parSonGroupe = false;
  explicit operator bool() const { return !pourquoi.empty(); }
};

// Why another user may write in the folder or file `dossier` (a real path: no link on it) that
// `etat` describes.
Ecriture EcritureAutrui(const fs::path& dossier, const struct stat& etat, uid_t moi,
                        Comptes& comptes) {
  if (etat.st_mode & S_IWOTH) return {"est ouvert en écriture aux autres utilisateurs"};
  // The group's bits are the mask of the access list's named entries and of the group's own:
  // without their write, no one else writes there, and nothing more is looked up.
  if (!(etat.st_mode & S_IWGRP)) return {};
  auto lue = EcrivainsAcl(dossier, ACL_TYPE_ACCESS);
  // A file system without POSIX ACLs (NFSv4, CIFS, vfat: EOPNOTSUPP, which is ENOTSUP) has the
  // mode bits alone: the group's write is its owning group's.
  if (const int* numero = std::get_if<int>(&lue); numero && *numero == EOPNOTSUPP)
    lue = ListeAcl{{{ACL_GROUP_OBJ, 0}}};
  if (const int* numero = std::get_if<int>(&lue))
    return {"a une liste d'accès (ACL) qui ne peut pas être lue (" + CauseErreurSysteme(*numero) +
            ")"};
  for (const EntreeAcl& e : std::get<ListeAcl>(lue).ecrivains) {
    if (e.genre == ACL_USER && e.id != moi && e.id != 0)
      return {"est ouvert en écriture par son ACL à l'utilisateur " + comptes.NomUtilisateur(e.id)};
    if (e.genre != ACL_GROUP_OBJ && e.genre != ACL_GROUP) continue;
    const bool nommee = e.genre == ACL_GROUP;
    const std::string autrui = comptes.GroupeAutrui(nommee ? e.id : etat.st_gid);
    if (!autrui.empty())
      return {std::string("est ouvert en écriture ") + (nommee ? "par son ACL " : "") + autrui, !nommee};
  }
  return {};
}

// Why another user may write in what the program makes in the folder `dossier` (`etat`): a file
// or a folder made there takes the folder's default access list, within its mask, whatever the
// umask; without one, the mode less the umask, and the group of the folder when it is setgid
// (the user's own otherwise, theirs to open by their umask).
Ecriture TransmisAutrui(const fs::path& dossier, const struct stat& etat, uid_t moi,
                        mode_t umask, Comptes& comptes) {
  const bool setgid = etat.st_mode & S_ISGID;
  const gid_t groupe = setgid ? etat.st_gid : ::getegid();  // the group of what is made there
  auto lue = EcrivainsAcl(dossier, ACL_TYPE_DEFAULT);
  if (const int* numero = std::get_if<int>(&lue); numero && *numero == EOPNOTSUPP)
    lue = ListeAcl{{}, false};
  if (const int* numero = std::get_if<int>(&lue))
    return {"a une liste d'accès (ACL) par défaut qui ne peut pas être lue (" +
            CauseErreurSysteme(*numero) + ")"};
  const ListeAcl& liste = std::get<ListeAcl>(lue);
  const std::string debut = "ouvre en écriture ce qui y est créé, ";
  if (!liste.presente) {
    if (!setgid || (umask & S_IWGRP)) return {};
    const std::string autrui = comptes.GroupeAutrui(groupe);
    if (autrui.empty()) return {};
    char masque[8];
    std::snprintf(masque, sizeof masque, "%03o", static_cast<unsigned>(umask & 0777));
    return {debut + "par son bit setgid et l'umask " + masque + ", " + autrui, true};
  }
  for (const EntreeAcl& e : liste.ecrivains) {
    if (e.genre == ACL_OTHER) return {debut + "par son ACL par défaut, aux autres utilisateurs"};
    if (e.genre == ACL_USER && e.id != moi && e.id != 0)
      return {debut + "par son ACL par défaut, à l'utilisateur " + comptes.NomUtilisateur(e.id)};
    if (e.genre != ACL_GROUP_OBJ && e.genre != ACL_GROUP) continue;
    const bool nommee = e.genre == ACL_GROUP;
    const std::string autrui = comptes.GroupeAutrui(nommee ? e.id : groupe);
    if (!autrui.empty()) return {debut + "par son ACL par défaut, " + autrui, !nommee};
  }
  return {};
}

// True when the folder `dossier` has a default access list of its own.
bool AListeParDefaut(const fs::path& dossier) {
  const auto lue = EcrivainsAcl(dossier, ACL_TYPE_DEFAULT);
  const ListeAcl* liste = std::get_if<ListeAcl>(&lue);
  return liste && liste->presente;
}

// One name of the path still to walk; `depart` marks the one where the variable's folder ends,
// `dedans` those of the data folder and below it.
struct Etape {
  fs::path nom;
  bool depart;
  bool dedans;
};

// What the path judged ends on: a folder the program makes files in (the data folder, the
// printouts'), a folder it only reads from (the configuration folder), or a file.
enum class Bout { DossierEcrit, DossierLu, Fichier };

// `dossier` when the rule of the user's folders takes the way to it; otherwise why not, naming
// the folder or link that stands in the way (the variable's own folder named after it).
// `donnees`: the data folder, when `dossier` lies in it. `faits`: the folders the program has
// just made on the way.
DossierSur DossierVerifie(const Depart& depart, const fs::path& dossier, Bout bout,
                          const std::optional<fs::path>& donnees = std::nullopt,
                          std::span<const fs::path> faits = {}) {
  const uid_t moi = ::geteuid();
  Comptes comptes(moi);
  const DossierSur pris{dossier, "", FauteDossier::Aucune};
  const auto refus = [&](const std::string& cause) {
    return DossierSur{dossier, kCauseDossierPeuSur + cause, FauteDossier::CheminPeuSur};
  };
  // The way cannot be followed to its end: the path given, and the system's cause.
  const auto insuivable = [&](int numero) {
    return refus("le chemin " + Guillemets(dossier.string()) +
                 " ne peut pas être suivi jusqu'au bout (" + CauseErreurSysteme(numero) + ")");
  };
  const auto nomme = [&](const char* genre, const fs::path& p, bool estDepart) {
    if (estDepart && depart.variable.empty())
      return std::string(genre) + " personnel " + Guillemets(p.string());
    std::string s = std::string(genre) + " " + Guillemets(p.string());
    if (estDepart) s += " de " + depart.variable;
    return s;
  };

  // The names of the path as given, the last of the variable's marked (none: the root is it), and
  // those from the data folder's own down.
  const auto compte = [](const fs::path& p) {
    std::size_t n = 0;
    for (const fs::path& nom : p.relative_path())
      if (!nom.empty() && nom != ".") ++n;
    return n;
  };
  const std::size_t nomsDepart = compte(depart.chemin);
  const std::size_t nomsDehors =
      donnees ? std::max<std::size_t>(compte(*donnees), 1) - 1 : compte(dossier) + 1;
  std::deque<Etape> reste;
  for (const fs::path& nom : dossier.relative_path())
    if (!nom.empty() && nom != ".")
      reste.push_back({nom, reste.size() + 1 == nomsDepart, reste.size() >= nomsDehors});

  // The folders just made, known by their device and inode whatever path named them.
  std::vector<std::pair<dev_t, ino_t>> neufs;
  for (const fs::path& f : faits) {
    struct stat e {};
    if (::stat(f.c_str(), &e) == 0) neufs.emplace_back(e.st_dev, e.st_ino);
  }
  const auto estNeuf = [&](const struct stat& e) {
    return std::find(neufs.begin(), neufs.end(), std::pair{e.st_dev, e.st_ino}) != neufs.end();
  };

  // The folder reached, by its real path, and what it is; every folder reached, and whether it
  // was the variable's.
  fs::path courant;
  struct stat etat {};
  bool courantDepart = false, courantDedans = false;
  std::vector<std::pair<fs::path, bool>> vus;
  const auto revient = [&](const fs::path& p, const Etape& e) {
    courant = p;
    courantDepart = e.depart;
    courantDedans = e.dedans;
    return ::lstat(courant.c_str(), &etat) == 0;
  };
  std::optional<mode_t> umask;
  const auto transmis = [&] {
    if (!umask) umask = UmaskCourant();
    return TransmisAutrui(courant, etat, moi, *umask, comptes);
  };
  // The folder reached refused for `e`. One the program has just made took its access list, or
  // its group, from the folder above it: the nearest it did not make is named, where the user
  // can mend it.
  const auto refuse = [&](const Ecriture& e) {
    std::string cause = nomme("le dossier", courant, courantDepart) + " " + e.pourquoi;
    if (!estNeuf(etat)) return refus(cause);
    fs::path source = courant.parent_path();
    struct stat sien {};
    while (::lstat(source.c_str(), &sien) == 0 && estNeuf(sien) && source.has_relative_path())
      source = source.parent_path();
    const bool sourceDepart = std::any_of(vus.begin(), vus.end(), [&](const auto& v) {
      return v.first == source && v.second;
    });
    const std::string nom = nomme("du dossier", source, sourceDepart);
    // After a semicolon: the whole cause stands in brackets in the messages that carry it.
    if (e.parSonGroupe && (sien.st_mode & S_ISGID) && sien.st_gid == etat.st_gid)
      cause += "\u00A0; le programme vient de le créer, et il a pris le groupe " + nom;
    else if (AListeParDefaut(source))
      cause += "\u00A0; le programme vient de le créer, et il a pris la liste d'accès par défaut " + nom;
    return refus(cause);
  };

  if (!revient("/", {"/", nomsDepart == 0, nomsDehors == 0})) return insuivable(errno);
  // The system follows at most 40 links in a path (MAXSYMLINKS); the 41st fails with ELOOP.
  constexpr int kLiensAuPlus = 40;
  int liens = 0;
  bool donneesJugees = false;
  for (;;) {
    vus.emplace_back(courant, courantDepart);
    // The folder reached: the user's or root's (those below the root were looked at as they
    // were met), and may no one else change what it holds?
    if (etat.st_uid != moi && etat.st_uid != 0)
      return refus(nomme("le dossier", courant, courantDepart) + " appartient à un autre utilisateur");
    const Ecriture autrui = EcritureAutrui(courant, etat, moi, comptes);
    // A sticky folder (/tmp) is a step on the way to the data folder, never one in it: the
    // program makes none there.
    if (autrui && (reste.empty() || !(etat.st_mode & S_ISVTX) || courantDedans)) return refuse(autrui);
    // The data folder on the way to a file of it, the first folder reached in it: judged as the
    // folder the program writes in, as DossierDonneesUtilisateur judges it, so that one walk
    // says both.
    if (bout == Bout::Fichier && courantDedans && !donneesJugees && !reste.empty()) {
      donneesJugees = true;
      if (const Ecriture t = transmis()) return refuse(t);
    }
    if (reste.empty()) {
      // The folder the program writes in passes nothing to what it makes there that another
      // user may write.
      if (bout == Bout::DossierEcrit)
        if (const Ecriture t = transmis()) return refuse(t);
      return pris;
    }
    const Etape etape = reste.front();
    reste.pop_front();
    if (etape.nom == "..") {
      // The folder above one reached by its real path was met on the way.
      if (!revient(courant.parent_path(), etape)) return insuivable(errno);
      continue;
    }
    const fs::path suivant = courant / etape.nom;
    struct stat sien {};
    if (::lstat(suivant.c_str(), &sien) != 0) {
      if (errno != ENOENT) return insuivable(errno);
      // Not there: the program makes it, where no one else may have made it first, and it
      // takes what this folder passes to it.
      if (autrui) return refuse(autrui);
      if (bout != Bout::DossierLu)
        if (const Ecriture t = transmis()) return refuse(t);
      DossierSur r = pris;
      // A file not there is no folder missing: the folder it goes into was judged.
      if (bout != Bout::Fichier || !reste.empty()) r.absent = suivant;
      return r;
    }
    const bool lien = S_ISLNK(sien.st_mode);
    // Whatever stands on the way, even what is no folder: another user could swap a file of
    // theirs for a folder of theirs once the way is taken.
    if (sien.st_uid != moi && sien.st_uid != 0)
      return refus(nomme(lien ? "le lien" : S_ISDIR(sien.st_mode) ? "le dossier" : "le fichier",
                         suivant, etape.depart) +
                   " appartient à un autre utilisateur");
    if (!lien && !S_ISDIR(sien.st_mode)) {
      // The file itself: its new contents are made beside it, in this folder, which is then no
      // step but the folder it goes into; and no one else may write in it either, which would
      // change what the program reads, and what a save copies its rights from. Anything else is
      // the user's, which the write names.
      if (bout == Bout::Fichier && reste.empty()) {
        if (autrui) return refuse(autrui);
        if (const Ecriture t = transmis()) return refuse(t);
        if (S_ISREG(sien.st_mode))
          if (const Ecriture f = EcritureAutrui(suivant, sien, moi, comptes))
            return refus(nomme("le fichier", suivant, etape.depart) + " " + f.pourquoi);
      }
      return pris;
    }
    if (!lien) {
      courant = suivant;
      etat = sien;
      courantDepart = etape.depart;
      courantDedans = etape.dedans;
      continue;
    }
    // A link of the user's or root's: the path it leads to, walked in its place.
    if (++liens > kLiensAuPlus) return insuivable(ELOOP);
    std::error_code e;
    const fs::path cible = fs::read_symlink(suivant, e);
    if (e) return insuivable(e.value());
    if (cible.empty()) return insuivable(ENOENT);
    std::vector<Etape> noms;
    for (const fs::path& nom : cible.relative_path())
      if (!nom.empty() && nom != ".") noms.push_back({nom, false, false});
    // A link to "/" or to its own folder ends on the folder it starts from.
    if (noms.empty()) {
      if (!revient(cible.is_absolute() ? fs::path("/") : courant, etape)) return insuivable(errno);
      continue;
    }
    noms.back().depart = etape.depart;
    noms.back().dedans = etape.dedans;
    reste.insert(reste.begin(), noms.begin(), noms.end());
    if (cible.is_absolute() && !revient("/", {"/", false, false})) return insuivable(errno);
  }
}

// XDG_DOCUMENTS_DIR of a user-dirs.dirs file, as xdg-user-dirs writes it for a shell to read
// (XDG_DOCUMENTS_DIR="$HOME/Documents"): the last one, when it is an absolute path or "$HOME"
// followed by one and there is a home; std::nullopt otherwise.
std::optional<fs::path> DocumentsDe(const fs::path& fichier, const std::optional<Maison>& maison) {
  const auto octets = LitFichier(fichier, 64 * 1024);
  if (!octets) return std::nullopt;
  const std::string texte(octets->begin(), octets->end());
  constexpr std::string_view kCle = "XDG_DOCUMENTS_DIR=";
  std::optional<fs::path> trouve;
  for (std::size_t debut = 0; debut < texte.size();) {
    std::size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    std::string_view ligne(texte.data() + debut, fin - debut);
    debut = fin + 1;
    while (!ligne.empty() && (ligne.front() == ' ' || ligne.front() == '\t')) ligne.remove_prefix(1);
    if (!ligne.starts_with(kCle)) continue;
    ligne.remove_prefix(kCle.size());
    std::string valeur;
    if (ligne.starts_with('"')) {
      std::size_t i = 1;
      for (; i < ligne.size() && ligne[i] != '"'; ++i) {
        if (ligne[i] == '\\' && i + 1 < ligne.size()) ++i;
        valeur += ligne[i];
      }
      if (i == ligne.size()) continue;  // no closing quote
    } else {
      valeur = ligne.substr(0, ligne.find_first_of(" \t\r#"));
    }
    constexpr std::string_view kHome = "$HOME";
    fs::path chemin = valeur;
    if (valeur.starts_with(kHome) && (valeur.size() == kHome.size() || valeur[kHome.size()] == '/')) {
      if (!maison) {
        trouve.reset();
        continue;
      }
      chemin = fs::path(maison->chemin.string() + valeur.substr(kHome.size()));
    }
    if (chemin.is_absolute()) trouve = chemin.lexically_normal();
    else trouve.reset();
  }
  return trouve;
}

}  // namespace

void FixeErreurLectureAcl(int numero) { ErreurAclFixee() = numero; }

void FixeBasesDesComptes(std::optional<fs::path> dossier) {
  BasesFixees() = std::move(dossier);
  // A test rewrites its files faster than their times may show it.
  const std::lock_guard<std::mutex> garde(Comptes::Verrou());
  Comptes::Gardees().reset();
}

void FixeHorlogeDesComptes(std::function<std::chrono::steady_clock::time_point()> horloge) {
  HorlogeFixee() = std::move(horloge);
}

namespace {

// Where the user's data folder is, or would be, and where the variable that gives it begins; no
// start without a home nor XDG_DATA_HOME (the folder is then named from "~").
struct Emplacement {
  fs::path chemin;
  std::optional<Depart> depart;
};

Emplacement EmplacementDonnees() {
  const auto maison = DossierPersonnel();
  if (const auto xdg = VariableAbsolue("XDG_DATA_HOME"))
    return {*xdg / "Veltaris", DepartDe(*xdg, "XDG_DATA_HOME", maison)};
  if (!maison) return {kDossierDonneesSansMaison, std::nullopt};
  return {maison->chemin / ".local" / "share" / "Veltaris", DepartDe(maison->chemin, "", maison)};
}

DossierSur Verifie(const Emplacement& emplacement, const fs::path& chemin, Bout bout,
                   std::span<const fs::path> faits) {
  if (!emplacement.depart) return {chemin, kCauseSansDossierPersonnel, FauteDossier::SansMaison};
  return DossierVerifie(*emplacement.depart, chemin, bout, emplacement.chemin, faits);
}

}  // namespace

DossierSur DossierDonneesUtilisateur() {
  const Emplacement donnees = EmplacementDonnees();
  return Verifie(donnees, donnees.chemin, Bout::DossierEcrit, {});
}

fs::path EmplacementDonneesUtilisateur() { return EmplacementDonnees().chemin; }

std::optional<DossierSur> CheminDonneesVerifie(const fs::path& chemin,
                                               std::span<const fs::path> faits) {
  const Emplacement donnees = EmplacementDonnees();
  if (!EstDans(chemin, donnees.chemin)) return std::nullopt;
  return Verifie(donnees, chemin, Bout::Fichier, faits);
}

std::optional<fs::path> DossierDocuments() {
  const auto maison = DossierPersonnel();
  auto config = VariableAbsolue("XDG_CONFIG_HOME");
  if (!config && maison) config = maison->chemin / ".config";
  // Read only from a folder the rule takes: a user-dirs.dirs put there by another user would
  // send the printouts where they choose.
  if (config && DossierVerifie(DepartDe(*config, "XDG_CONFIG_HOME", maison), *config, Bout::DossierLu))
    if (auto documents = DocumentsDe(*config / "user-dirs.dirs", maison)) return documents;
  if (!maison) return std::nullopt;
  return maison->chemin / "Documents";
}

DossierSur DossierImpressionsUtilisateur(std::span<const fs::path> faits) {
  const auto documents = DossierDocuments();
  if (!documents)
    return {kDossierImpressionsSansMaison, kCauseSansDossierPersonnel, FauteDossier::SansMaison};
  return DossierVerifie(DepartDe(*documents, "XDG_DOCUMENTS_DIR", DossierPersonnel()),
                        *documents / "Veltaris" / "Impressions", Bout::DossierEcrit, std::nullopt,
                        faits);
}

}  // namespace plateforme
