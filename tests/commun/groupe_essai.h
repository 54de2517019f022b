// Who is in a group, as the system's own `getent` lists the group and password databases, for a
// test to work out what the folder rule must say of a folder open to that group whatever account
// runs the tests: nobody's group (nogroup) is also _apt's, a "users" group holds every account,
// root's holds root alone.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace groupe_essai {

// The lines `getent <base>` prints, split on ':'.
inline std::vector<std::vector<std::string>> Entrees(const char* base) {
  std::vector<std::vector<std::string>> entrees;
  const std::unique_ptr<FILE, int (*)(FILE*)> sortie(
      ::popen((std::string("getent ") + base).c_str(), "r"), ::pclose);
  if (!sortie) return entrees;
  std::string texte;
  char tampon[4096];
  for (std::size_t n; (n = std::fread(tampon, 1, sizeof tampon, sortie.get())) > 0;)
    texte.append(tampon, n);
  std::istringstream lignes(texte);
  for (std::string ligne; std::getline(lignes, ligne);) {
    std::vector<std::string> champs;
    std::istringstream l(ligne);
    for (std::string champ; std::getline(l, champ, ':');) champs.push_back(champ);
    if (ligne.ends_with(':')) champs.emplace_back();
    entrees.push_back(std::move(champs));
  }
  return entrees;
}

}  // namespace groupe_essai

// Why another user than `moi` and root may write where group `groupe` may, as the folder rule's
// refusal words it after « est ouvert en écriture »; empty when `moi` is its one member besides
// root (listed in any entry of its number, or by their account's group).
inline std::string GroupeDUnAutre(gid_t groupe, uid_t moi) {
  using groupe_essai::Entrees;
  std::map<std::string, uid_t> comptes;
  bool moiDedans = false, autreDedans = false;
  for (const auto& c : Entrees("passwd")) {
    if (c.size() < 4) continue;
    const auto uid = static_cast<uid_t>(std::stoul(c[2]));
    comptes.emplace(c[0], uid);
    if (static_cast<gid_t>(std::stoul(c[3])) != groupe) continue;
    if (uid == moi) moiDedans = true;
    else if (uid != 0) autreDedans = true;
  }
  std::string nom;
  for (const auto& g : Entrees("group")) {
    if (g.size() < 4 || static_cast<gid_t>(std::stoul(g[2])) != groupe) continue;
    if (nom.empty()) nom = g[0];
    std::istringstream membres(g[3]);
    for (std::string m; std::getline(membres, m, ',');) {
      const auto compte = comptes.find(m);
      if (compte == comptes.end()) autreDedans = true;
      else if (compte->second == moi) moiDedans = true;
      else if (compte->second != 0) autreDedans = true;
    }
  }
  if (nom.empty()) return "au groupe n° " + std::to_string(groupe) + ", absent de la liste des groupes";
  const std::string texte = "au groupe «\u00A0" + nom + "\u00A0»";
  if (autreDedans) return texte + ", où sont d'autres utilisateurs";
  if (!moiDedans) return texte + ", dont vous n'êtes pas membre";
  return "";
}
