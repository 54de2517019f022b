#include "plateforme/dossiers_utilisateur.h"

#include <acl/libacl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>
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

// Why group `groupe` lets another user than the user and root write where it may, as the rule's
// refusal says it ("au groupe « staff », où sont d'autres utilisateurs"); empty when the user is
// its one member besides root, listed or by their account's group. Every entry of that number
// counts, as the system counts them (`groupadd -o` gives a second name to the same group, and
// its members are members of it): the one the number names, then every other the group database
// lists. A member whose account is not found counts as another user; so does a group without an
// entry or without the user: its number may be given to anyone.
std::string GroupeAutrui(gid_t groupe, uid_t moi) {
  std::vector<char> tampon(4096);
  std::optional<std::string> nom;  // the name `ls -l` shows
  // Names first, as strings: the lookups that follow reuse the buffer.
  std::vector<std::string> membres;
  struct group g {};
  if (Cherche(g, tampon, [&](group* e, char* t, std::size_t n, group** r) {
        return ::getgrgid_r(groupe, e, t, n, r);
      })) {
    nom = g.gr_name ? g.gr_name : std::to_string(groupe);
    for (char** m = g.gr_mem; m && *m; ++m) membres.emplace_back(*m);
  }
  // getgrent_r, as getpwent_r below, keeps its place when the buffer is too small.
  ::setgrent();
  while (Cherche(g, tampon, [](group* e, char* t, std::size_t n, group** r) {
    return ::getgrent_r(e, t, n, r);
  })) {
    if (g.gr_gid != groupe) continue;
    if (!nom) nom = g.gr_name ? g.gr_name : std::to_string(groupe);
    for (char** m = g.gr_mem; m && *m; ++m) membres.emplace_back(*m);
  }
  ::endgrent();
  std::sort(membres.begin(), membres.end());
  membres.erase(std::unique(membres.begin(), membres.end()), membres.end());
  if (!nom) return "au groupe n° " + std::to_string(groupe) + ", absent de la liste des groupes";
  const std::string texte = "au groupe " + Guillemets(*nom);

  bool moiDedans = false, autreDedans = false;
  for (const std::string& membre : membres) {
    struct passwd compte {};
    if (!Cherche(compte, tampon, [&](passwd* e, char* t, std::size_t n, passwd** r) {
          return ::getpwnam_r(membre.c_str(), e, t, n, r);
        }))
      autreDedans = true;
    else if (compte.pw_uid == moi)
      moiDedans = true;
    else if (compte.pw_uid != 0)
      autreDedans = true;
  }
  // The accounts whose own group it is.
  ::setpwent();
  struct passwd compte {};
  while (!autreDedans && Cherche(compte, tampon, [](passwd* e, char* t, std::size_t n, passwd** r) {
           return ::getpwent_r(e, t, n, r);
         })) {
    if (compte.pw_gid != groupe) continue;
    if (compte.pw_uid == moi) moiDedans = true;
    else if (compte.pw_uid != 0) autreDedans = true;
  }
  ::endpwent();
  if (autreDedans) return texte + ", où sont d'autres utilisateurs";
  if (!moiDedans) return texte + ", dont vous n'êtes pas membre";
  return "";
}

// The name of account `uid` as a refusal says it: « mallory », or its number without an entry.
std::string NomUtilisateur(uid_t uid) {
  std::vector<char> tampon(4096);
  struct passwd compte {};
  if (Cherche(compte, tampon, [&](passwd* e, char* t, std::size_t n, passwd** r) {
        return ::getpwuid_r(uid, e, t, n, r);
      }) &&
      compte.pw_name)
    return Guillemets(compte.pw_name);
  return "n° " + std::to_string(uid);
}

// Tests: the error that reading an access list then fails with (EOPNOTSUPP as on a file system
// without ACLs), or 0 to read it.
int& ErreurAclFixee() {
  static int numero = 0;
  return numero;
}

// The entries of a folder's access list (ACL) that give write; the list that the mode bits make
// when it has none of its own. Read only when the mask (the group's mode bits) gives write: every
// entry's write is then within it. The system error number when it cannot be read.
struct EntreeAcl {
  acl_tag_t genre;
  id_t id;  // the named user or group
};
std::variant<std::vector<EntreeAcl>, int> EcrivainsAcl(const fs::path& dossier) {
  if (ErreurAclFixee() != 0) return ErreurAclFixee();
  const std::unique_ptr<void, int (*)(void*)> acl(::acl_get_file(dossier.c_str(), ACL_TYPE_ACCESS),
                                                  ::acl_free);
  if (!acl) return errno;
  std::vector<EntreeAcl> ecrivains;
  acl_entry_t entree;
  int r = ::acl_get_entry(static_cast<acl_t>(acl.get()), ACL_FIRST_ENTRY, &entree);
  for (; r == 1; r = ::acl_get_entry(static_cast<acl_t>(acl.get()), ACL_NEXT_ENTRY, &entree)) {
    acl_tag_t genre;
    acl_permset_t droits;
    if (::acl_get_tag_type(entree, &genre) != 0 || ::acl_get_permset(entree, &droits) != 0)
      return errno;
    const int ecrit = ::acl_get_perm(droits, ACL_WRITE);
    if (ecrit < 0) return errno;
    if (ecrit != 1) continue;
    id_t id = 0;
    if (genre == ACL_USER || genre == ACL_GROUP) {
      const std::unique_ptr<void, int (*)(void*)> qui(::acl_get_qualifier(entree), ::acl_free);
      if (!qui) return errno;
      id = *static_cast<const id_t*>(qui.get());
    }
    ecrivains.push_back({genre, id});
  }
  if (r < 0) return errno;
  return ecrivains;
}

// Why another user than the user and root may write in the folder `dossier` (a real path: no
// link on it) that `etat` describes, or empty.
std::string EcritureAutrui(const fs::path& dossier, const struct stat& etat, uid_t moi) {
  if (etat.st_mode & S_IWOTH) return "est ouvert en écriture aux autres utilisateurs";
  // The group's bits are the mask of the access list's named entries and of the group's own:
  // without their write, no one else writes there, and nothing more is looked up.
  if (!(etat.st_mode & S_IWGRP)) return "";
  auto lue = EcrivainsAcl(dossier);
  // A file system without POSIX ACLs (NFSv4, CIFS, vfat: EOPNOTSUPP, which is ENOTSUP) has the
  // mode bits alone: the group's write is its owning group's.
  if (const int* numero = std::get_if<int>(&lue); numero && *numero == EOPNOTSUPP)
    lue = std::vector<EntreeAcl>{{ACL_GROUP_OBJ, 0}};
  if (const int* numero = std::get_if<int>(&lue))
    return "a une liste d'accès (ACL) qui ne peut pas être lue (" + CauseErreurSysteme(*numero) +
           ")";
  for (const EntreeAcl& e : std::get<std::vector<EntreeAcl>>(lue)) {
    if (e.genre == ACL_USER && e.id != moi && e.id != 0)
      return "est ouvert en écriture par son ACL à l'utilisateur " + NomUtilisateur(e.id);
    if (e.genre != ACL_GROUP_OBJ && e.genre != ACL_GROUP) continue;
    const bool nommee = e.genre == ACL_GROUP;
    const std::string autrui = GroupeAutrui(nommee ? e.id : etat.st_gid, moi);
    if (!autrui.empty())
      return std::string("est ouvert en écriture ") + (nommee ? "par son ACL " : "") + autrui;
  }
  return "";
}

// One name of the path still to walk; `depart` marks the one where the variable's folder ends.
struct Etape {
  fs::path nom;
  bool depart;
};

// What the path judged ends on: a folder the program makes files in (the data folder, the
// printouts'), a folder it only reads from (the configuration folder), or a file.
enum class Bout { DossierEcrit, DossierLu, Fichier };

// `dossier` when the rule of the user's folders takes the way to it; otherwise why not, naming
// the folder or link that stands in the way (the variable's own folder named after it). `faits`:
// the folders the program has just made on the way.
DossierSur DossierVerifie(const Depart& depart, const fs::path& dossier, Bout bout,
                          std::span<const fs::path> faits = {}) {
  (void)faits;
  const uid_t moi = ::geteuid();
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

  // The names of the path as given, the last of the variable's marked (none: the root is it).
  std::deque<Etape> reste;
  std::size_t nomsDepart = 0;
  for (const fs::path& nom : depart.chemin.relative_path())
    if (!nom.empty() && nom != ".") ++nomsDepart;
  for (const fs::path& nom : dossier.relative_path())
    if (!nom.empty() && nom != ".") reste.push_back({nom, reste.size() + 1 == nomsDepart});

  // The folder reached, by its real path, and what it is.
  fs::path courant;
  struct stat etat {};
  bool courantDepart = false;
  const auto revient = [&](const fs::path& p, bool estDepart) {
    courant = p;
    courantDepart = estDepart;
    return ::lstat(courant.c_str(), &etat) == 0;
  };
  if (!revient("/", nomsDepart == 0)) return insuivable(errno);
  // The system follows at most 40 links in a path (MAXSYMLINKS); the 41st fails with ELOOP.
  constexpr int kLiensAuPlus = 40;
  int liens = 0;
  for (;;) {
    // The folder reached: the user's or root's (those below the root were looked at as they
    // were met), and may no one else change what it holds?
    if (etat.st_uid != moi && etat.st_uid != 0)
      return refus(nomme("le dossier", courant, courantDepart) + " appartient à un autre utilisateur");
    const std::string autrui = EcritureAutrui(courant, etat, moi);
    if (!autrui.empty() && (reste.empty() || !(etat.st_mode & S_ISVTX)))
      return refus(nomme("le dossier", courant, courantDepart) + " " + autrui);
    if (reste.empty()) return pris;
    const Etape etape = reste.front();
    reste.pop_front();
    if (etape.nom == "..") {
      // The folder above one reached by its real path was met on the way.
      if (!revient(courant.parent_path(), etape.depart)) return insuivable(errno);
      continue;
    }
    const fs::path suivant = courant / etape.nom;
    struct stat sien {};
    if (::lstat(suivant.c_str(), &sien) != 0) {
      if (errno != ENOENT) return insuivable(errno);
      // Not there: the program makes it, where no one else may have made it first.
      if (!autrui.empty()) return refus(nomme("le dossier", courant, courantDepart) + " " + autrui);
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
    if (!lien && !S_ISDIR(sien.st_mode)) return pris;  // the user's: the write names what it is
    if (!lien) {
      courant = suivant;
      etat = sien;
      courantDepart = etape.depart;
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
      if (!nom.empty() && nom != ".") noms.push_back({nom, false});
    // A link to "/" or to its own folder ends on the folder it starts from.
    if (noms.empty()) {
      if (!revient(cible.is_absolute() ? fs::path("/") : courant, etape.depart))
        return insuivable(errno);
      continue;
    }
    noms.back().depart = etape.depart;
    reste.insert(reste.begin(), noms.begin(), noms.end());
    if (cible.is_absolute() && !revient("/", false)) return insuivable(errno);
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
  return DossierVerifie(*emplacement.depart, chemin, bout, faits);
}

}  // namespace

DossierSur DossierDonneesUtilisateur() {
  const Emplacement donnees = EmplacementDonnees();
  return Verifie(donnees, donnees.chemin, Bout::DossierEcrit, {});
}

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
                        *documents / "Veltaris" / "Impressions", Bout::DossierEcrit, faits);
}

}  // namespace plateforme
