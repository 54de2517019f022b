// The user's folders: the home, the XDG variables, user-dirs.dirs, and the one rule that says
// whether a folder of the user's may be used, that no other user can change the way to it.
// Pure C++ (no Qt).
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace plateforme {

// Causes of a user who has no folder of their own: no home; a way to the folder that another
// user could change (kCauseDossierPeuSur begins the cause, the folder or link and why follow).
inline constexpr const char* kCauseSansDossierPersonnel =
    "aucun dossier personnel\u00a0: HOME n'est pas un chemin absolu et le compte n'en a pas";
inline constexpr const char* kCauseDossierPeuSur = "aucun dossier sûr\u00a0: ";

// The user's home folder, and where it came from: HOME when it is an absolute path, otherwise
// the account's in the password database when that one is; none otherwise, never a relative
// path. The one rule of the home: the data folder and the printouts' folder both stand on it.
struct Maison {
  enum class Source { Home, Compte };
  std::filesystem::path chemin;
  Source source;
};
std::optional<Maison> DossierPersonnel();

// Why the user has no folder where the program may keep their files: none (there is one), no home,
// a way to it that another user could change or that cannot be followed to its end, or a folder
// that is not there and cannot be made (a home the user may not write in: said by the write that
// makes it, never by the rule).
enum class FauteDossier { Aucune, SansMaison, CheminPeuSur, NonCree };

// A folder where the program keeps the user's files, or why the user has none: no home, or a way
// to it that another user could change. `chemin` is where the folder is, or would be (named from
// "~" without a home); `refus`, the cause, is empty when it may be used, and `faute` says which
// kind of cause it is. `absent` is the first folder of the way that was not there, where it would
// be (empty when every folder was): the judgment stops there, and what stands in its place once
// made, by the program or by any other hand, is judged only by a new judgment, which a write
// makes before its first byte.
struct DossierSur {
  std::filesystem::path chemin;
  std::string refus;
  FauteDossier faute = FauteDossier::Aucune;
  std::filesystem::path absent = {};
  explicit operator bool() const { return refus.empty(); }
  const std::filesystem::path& operator*() const { return chemin; }
};

// The rule of every folder of the user's, held on the path as given, from the root down, each
// symbolic link followed as the system follows it (the link, then the path it leads to, 40 links
// at most, as the system):
// - whatever stands on the way, folder, link or anything else, belongs to the user or to root;
// - a folder that another user may write in is a step only when it is sticky (/tmp), only on the
//   way to the data folder (a sticky folder at or below it is refused: the program makes none
//   there), and only to a folder or link of the user's or root's that is there: what the program
//   would make in it, the file it would write there, or the folder itself as the end, is
//   refused. Another user may write in it by its others' bit; by its group's, unless the user is
//   the group's one member (listed, or by the group of the user's account; root aside), a group
//   without an entry or without the user counting as another user's; by an entry of its access
//   list (ACL) that gives write, within the list's mask, to another user than the user and root,
//   or to a group as above;
// - the folder a file goes into (the file's own, the folder the program writes in, and the one
//   where it makes the first missing folder) passes nothing that another user may write to what
//   is made in it: its default access list gives write, within its mask, to no other user than
//   the user and root, nor to a group as above (its owning group's entry standing for the group
//   of what is made there); without a default list, a setgid folder gives what is made in it its
//   group, which must pass as above when the umask leaves the group write. The user's own group
//   with umask 002, and a default list giving another user read only, pass;
// - the first folder not there yet, and every one below it, is made later by the program: the
//   judgment names it (`absent`), and what stands there once made is for a new judgment;
// - a way that cannot be followed to its end (more than 40 links, a folder that cannot be
//   looked into) is refused, naming the path given and why;
// - the file itself, at the end of a path to a file, is held as a folder on the way is: no other
//   user than the user and root may write in it, by its others' bit, its group's or its access
//   list (what the program reads would be theirs, and a save gives the new file the old one's
//   rights), naming the file ("le fichier « … » est ouvert en écriture …").
// A folder or file of the user's own group (Debian's per-user groups, umask 002) passes, and so
// does one of root's own group when it holds no one else, as root's does. Another file of the
// user's on the way is left for the write to name. Root may change anything and is not guarded
// against.
// A group's members are those of every entry of its number (a second name given to the number,
// `groupadd -o`, lends it its members) and the accounts whose own group it is, as the password
// and group databases list them: a directory service that does not list its accounts and groups
// (enumeration off, as SSSD's default) shows only the entry that the number names, and accounts
// it does not list are not seen. A name listed is the user's when one of their accounts bears
// it, root's when one of root's does, another user's otherwise. On a file system without POSIX ACLs (NFSv4, CIFS, vfat: reading
// the list fails with EOPNOTSUPP) the mode bits alone are judged; any other failure to read a
// list refuses the folder. A judgment reads the password and group databases at its first group,
// unless their sources are as they were at the last read: the files /etc/passwd, /etc/group and
// /etc/nsswitch.conf, and the drop-ins of systemd's user database (/etc/userdb, /run/userdb,
// /run/host/userdb, /usr/local/lib/userdb, /usr/lib/userdb), which its "systemd" source reads
// (accounts and groups are the administrator's, and an edit changes a file's size, times or
// inode, or a folder's entries); and, when nsswitch.conf lets another source serve them (ldap,
// sss…), whose changes no file shows, the last read is kept ten minutes at most. It keeps each
// group's verdict until it ends.
//
// The rule is held where a file of the user's is written, once a write, so that no writer can
// forget it: on the way to the folder before the program makes what is missing, then, once those
// folders are made, on the file's whole path as it then stands, every folder made by the program
// and every sub-folder included (their default ACL, or the setgid group they took, judged as any
// other), before a byte is written (plateforme/enregistrements.h, plateforme/imprimantes.h).

// The user's data folder: $XDG_DATA_HOME/Veltaris when XDG_DATA_HOME is an absolute path (a
// relative one is ignored, as the XDG rule says; an absolute one serves even without a home),
// otherwise ~/.local/share/Veltaris under DossierPersonnel(); none without either (never a folder
// taken from wherever the program was started), and none when the rule above refuses its way:
// `refus` (kCauseDossierPeuSur…) then names the folder or link and why, exactly as without a
// home.
DossierSur DossierDonneesUtilisateur();

// The rule above held on `chemin`, a file or folder of the user's data folder, as it stands now:
// its folders, those the program made included, the data folder judged as DossierDonneesUtilisateur
// judges it, the links of its last name, and the file itself (a file of the user's or root's that
// no one else may write, or nothing yet: a file not there is not `absent`, its folder having been
// judged whole). std::nullopt when `chemin` does not lie
// in the data folder, where it is or would be: the rule is not for it. `faits` are the folders the
// write has just made for the file (as FaitDossiers named them): a refusal of one of them says
// that it took its access list, or its group, from the folder above that the program did not
// make, and names that one.
std::optional<DossierSur> CheminDonneesVerifie(const std::filesystem::path& chemin,
                                               std::span<const std::filesystem::path> faits = {});

// Tests: reading an access list fails with `numero` (EOPNOTSUPP, as on a file system without
// ACLs; EIO), or is read again (0).
void FixeErreurLectureAcl(int numero);

// Where the user's data folder is, or would be, as DossierDonneesUtilisateur names it (from "~"
// without a home nor XDG_DATA_HOME), the way to it not judged: a path to name and to join the
// files' names to, which CheminDonneesVerifie then judges.
std::filesystem::path EmplacementDonneesUtilisateur();

// Tests: the password and group databases read from the files `passwd` and `group` of `dossier`,
// as /etc writes them, in place of the system's; std::nullopt for the system's again. An
// `nsswitch.conf` and a `userdb` folder there stand for the system's in deciding whether the last
// read still holds. Each call forgets the last read.
void FixeBasesDesComptes(std::optional<std::filesystem::path> dossier);

// Tests: the clock that says how old the last read of the databases is (a steady clock); nullptr
// for the system's again.
void FixeHorlogeDesComptes(std::function<std::chrono::steady_clock::time_point()> horloge);

// The user's Documents folder: XDG_DOCUMENTS_DIR of user-dirs.dirs in the configuration folder
// ($XDG_CONFIG_HOME when it is an absolute path, otherwise ~/.config), read only when the rule
// above takes that folder, and when it gives an absolute path ("$HOME/…" standing for the home of
// DossierPersonnel()); otherwise ~/Documents. Never a file read from wherever the program was
// started. std::nullopt without a home nor such a path.
std::optional<std::filesystem::path> DossierDocuments();

// The folder of the printouts, Veltaris/Impressions in DossierDocuments(), held to the rule: before
// the PDF printer makes it, and again once it is made (`faits`, the folders it made: as for
// CheminDonneesVerifie).
DossierSur DossierImpressionsUtilisateur(std::span<const std::filesystem::path> faits = {});

// True when `chemin` lies in `dossier`, by their names alone (nothing on the disk is looked at).
bool EstDans(const std::filesystem::path& chemin, const std::filesystem::path& dossier);

}  // namespace plateforme
