#include "astronomie/constellations_pages.h"

#include <algorithm>
#include <cstddef>

std::vector<std::vector<std::string>> PagesConstellations(const std::vector<std::string>& noms,
                                                          int lignes) {
  std::vector<std::vector<std::string>> pages;
  const std::size_t n = noms.size();
  std::string S;  // the last group shown before the page
  // A group that never fits would give empty pages for ever: stop after as many pages as groups.
  for (std::size_t page = 0; page <= n; ++page) {
    std::vector<std::string> dessines;
    bool finListe = false;
    for (int colonne = 0; colonne < 2 && !finListe; ++colonne) {
      int U = 0;
      std::size_t i = 0;
      if (!S.empty()) {
        const auto p = std::find(noms.begin(), noms.end(), S);
        if (p != noms.end()) i = static_cast<std::size_t>(p - noms.begin());
      }
      bool colonneFermee = false;
      for (; i < n; ++i) {
        if (!S.empty() && noms[i] == S) continue;  // a group already shown
        const std::string P = S;
        S = noms[i];
        const int m = static_cast<int>(std::count(noms.begin() + static_cast<long>(i), noms.end(), S));
        if (U + 2 + m > lignes) {
          S = P;
          colonneFermee = true;
          break;
        }
        if (S.empty()) break;  // the 0 entry: end of the list
        dessines.push_back(S);
        U += m + 2;
      }
      if (!colonneFermee) finListe = true;
    }
    pages.push_back(dessines);
    if (finListe) break;
  }
  return pages;
}
