// A folder's or file's access list (ACL) set for a test, as setfacl writes it ("u::rwx,g::---,o::---,
// u:65534:rwx,m::rwx"): what went wrong, or empty. Plain text rather than a test assertion, so
// that a child process run as another user can report it too.
#pragma once

#include <acl/libacl.h>
#include <sys/acl.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

inline std::string PoseListeAcces(const std::filesystem::path& dossier, const std::string& texte,
                                  acl_type_t genre = ACL_TYPE_ACCESS) {
  const std::unique_ptr<void, int (*)(void*)> acl(::acl_from_text(texte.c_str()), ::acl_free);
  if (!acl) return "liste d'accès illisible : " + texte;
  if (::acl_set_file(dossier.c_str(), genre, static_cast<acl_t>(acl.get())) != 0)
    return dossier.string() + " : " + texte + " : " + std::strerror(errno);
  return "";
}

// A file's or folder's access list as setfacl would write it, short form, or the reason it cannot
// be read.
inline std::string ListeAcces(const std::filesystem::path& chemin, acl_type_t genre = ACL_TYPE_ACCESS) {
  const std::unique_ptr<void, int (*)(void*)> acl(::acl_get_file(chemin.c_str(), genre), ::acl_free);
  if (!acl) return chemin.string() + " : " + std::strerror(errno);
  const std::unique_ptr<char, int (*)(void*)> texte(
      ::acl_to_any_text(static_cast<acl_t>(acl.get()), nullptr, ',', TEXT_ABBREVIATE), ::acl_free);
  return texte ? texte.get() : std::string("liste d'accès sans texte");
}
