// A password and group database written by a test, for the folder rule to read in place of the
// system's (plateforme::FixeBasesDesComptes), so that what the rule says of a group follows from
// facts the test sets up, whatever account runs the tests: the account running them is « moi »
// (its own number and group), « autre » is another account, root is root, and the group lines
// are the test's.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/commun/dossier_temporaire.h"

// Another account than the one running the tests and root.
inline uid_t AutreCompte() { return ::geteuid() == 65534 ? 1 : 65534; }

// The accounts, then `groupes` (lines of /etc/group, "\n" ended) after root's group.
inline void EcritBasesDesComptes(const std::filesystem::path& dossier, const std::string& groupes) {
  const std::string moi = std::to_string(::geteuid()), sonGroupe = std::to_string(::getegid());
  const std::string autre = std::to_string(AutreCompte());
  EcritContenu(dossier / "passwd", "root:x:0:0:root:/root:/bin/sh\nmoi:x:" + moi + ":" + sonGroupe +
                                       "::/nonexistent:/bin/sh\nautre:x:" + autre + ":" + autre +
                                       "::/nonexistent:/bin/sh\n");
  // Root's group is the account's own when root runs the tests: « moi » then names it.
  EcritContenu(dossier / "group", (::getegid() == 0 ? "" : "root:x:0:\n") + groupes);
}

// The account's own group named « moi », listing no one: the user is its one member.
inline std::string GroupeAMoiSeul() { return "moi:x:" + std::to_string(::getegid()) + ":\n"; }
// The same group listing « autre » too.
inline std::string GroupeAvecUnAutre() { return "moi:x:" + std::to_string(::getegid()) + ":autre\n"; }
