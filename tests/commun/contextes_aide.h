// The help contexts the program hands over, checked against the help of the sources: each one
// must name a page of donnees/Aide/contextes.txt that exists and holds text (and, for a section,
// the anchor the map names).
#pragma once

#include <QString>
#include <QTextDocument>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "principal/carte_aide.h"
#include "tests/commun/chemins_essai.h"

inline std::filesystem::path DossierAideSources() {
  return std::filesystem::path(VELTARIS_SOURCES) / "donnees" / "Aide";
}

// One line per context without a page: "contexte N : …".
inline std::vector<std::string> ContextesSansPage(const std::set<int>& contextes) {
  const auto dossier = DossierAideSources();
  const auto carte = aide::LitCarteAide((dossier / "contextes.txt").string());
  std::vector<std::string> fautes;
  for (int c : contextes) {
    const std::string sujet = aide::SujetDuContexte(carte, c);
    const std::string nom = "contexte " + std::to_string(c);
    if (sujet.empty()) {
      fautes.push_back(nom + " : absent de contextes.txt");
      continue;
    }
    const aide::PageAide partie = aide::PageDuSujet(sujet);
    std::ifstream f(dossier / partie.page);
    const std::string html((std::istreambuf_iterator<char>(f)), {});
    if (!f.is_open())
      fautes.push_back(nom + " : la page " + partie.page + " n'existe pas");
    else if (html.find("<p>") == std::string::npos)
      fautes.push_back(nom + " : la page " + partie.page + " n'a pas de texte");
    else if (!partie.ancre.empty() &&
             html.find("<a name=\"" + partie.ancre + "\">") == std::string::npos)
      fautes.push_back(nom + " : la page " + partie.page + " n'a pas d'ancre " + partie.ancre);
  }
  return fautes;
}

// The title of the help page that `contexte` opens, as the help viewer reads it (entities
// decoded), in UTF-8; empty when the map names no page for it.
inline std::string TitrePageAide(int contexte) {
  const auto dossier = DossierAideSources();
  const std::string sujet =
      aide::SujetDuContexte(aide::LitCarteAide((dossier / "contextes.txt").string()), contexte);
  if (sujet.empty()) return {};
  std::ifstream f(dossier / aide::PageDuSujet(sujet).page);
  const std::string html((std::istreambuf_iterator<char>(f)), {});
  QTextDocument page;
  page.setHtml(QString::fromStdString(html));
  return page.metaInformation(QTextDocument::DocumentTitle).toStdString();
}
