// A folder's access list (ACL) set for a test, as setfacl writes it ("u::rwx,g::---,o::---,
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
