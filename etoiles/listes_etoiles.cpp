/*
 * Turns the two installed star-list index files into page contents: which star stands on each row
 * of a name page, and which constellation groups fill the two columns of a constellation page.
 * LitIndex reads a file once and stores its count in the block. The other functions only read the
 * Index and the star cells, and every star number is checked against NombreEtoiles clamped to the
 * catalogue capacity. Constellation paging carries its state as the text of the last group drawn:
 * PageClassementConstellation continues after it, FinsPagesConstellations walks every page from ""
 * to collect these texts, and SuivantePagePrecedente looks one up to step back.
 */
#include "etoiles/listes_etoiles.h"

#include <algorithm>

#include "astronomie/etoiles.h"
#include "commun/textes_nombres.h"
#include "etoiles/cellules_catalogue.h"
#include "plateforme/enregistrements.h"
#include "plateforme/typographie.h"

namespace listes {

namespace {

// Each record is two bytes, read as one 16-bit star number.
constexpr std::size_t TailleEntree = 2;

// Only spaces are trimmed; a text of blanks alone gives "".
std::string SansBlancs(std::string_view t) {
  const auto debut = t.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  const auto fin = t.find_last_not_of(' ');
  return std::string(t.substr(debut, fin - debut + 1));
}

// A negative count reads as 0 and the count never exceeds the catalogue capacity, so a number
// accepted by NumeroValide always has cells.
int NombreEtoiles(const Définitions& d) {
  const int n = d.NombreEtoiles;
  return n < 0 ? 0 : std::min(n, catalogue::CapaciteEtoiles);
}

bool NumeroValide(const Définitions& d, int n) { return n >= 1 && n <= NombreEtoiles(d); }

// An entry of the constellation list, ready for the walk.
struct Entree {
  int numero;
  std::string texte;  // constellation as the heading shows it
  std::string cle;    // the same, for comparisons
};

// Comparison key: " Lion" and "lion" give the same key.
std::string Cle(const std::string& texte) { return EnMinuscules(SansBlancs(texte)); }

// The entries the walk can take: up to an entry 0 or a star without constellation, numbers
// outside the table left out.
std::vector<Entree> EntreesConstellation(const Définitions& d, const Index& index) {
  std::vector<Entree> entrees;
  for (const int16_t n : index.numeros) {
    // An entry 0 or a star without constellation (below) ends the list, while an out-of-range
    // number is only skipped.
    if (n == 0) break;
    if (!NumeroValide(d, n)) continue;
    const std::string texte = SansBlancs(d.CellulesTexte[catalogue::Cellule(n, catalogue::Constellation)]);
    if (texte.empty()) break;
    entrees.push_back({n, texte, Cle(texte)});
  }
  return entrees;
}

}  // namespace

std::string_view NomFichier(Liste liste) {
  return liste == Liste::ParNom ? "Etoiles par nom.dat" : "Etoiles par constellation.dat";
}

std::string_view CheminFichier(Liste liste) {
  return liste == Liste::ParNom ? CheminEtoilesParNom : CheminEtoilesParConstellation;
}

Index LitIndex(Définitions& d, Liste liste) {
  Index index;
  index.liste = liste;
  const auto fichier = plateforme::FichierEnregistrements::Ouvre(
      plateforme::CheminInstalle(CheminFichier(liste)), TailleEntree, TailleMaximaleIndex);
  if (fichier) {
    index.lu = true;
    for (std::size_t k = 1; k <= fichier->Nombre(); ++k)
      index.numeros.push_back(fichier->Enregistrement(k)->Entier16());
  }
  // The 64 KiB size limit allows 32768 records, one more than int16_t holds, so the count is
  // clamped rather than left to wrap.
  const auto nombre = static_cast<int16_t>(std::min<std::size_t>(index.numeros.size(), INT16_MAX));
  if (liste == Liste::ParNom)
    d.NombreEtoilesParNom = nombre;
  else
    d.NombreEtoilesParConstellation = nombre;
  return index;
}

bool IndexIncomplet(const Définitions& d, const Index& index) {
  if (!index.lu) return true;
  // The constellation list shows every star, so each one needs a usable entry.
  if (index.liste == Liste::ParConstellation)
    return static_cast<int>(EntreesConstellation(d, index).size()) < NombreEtoiles(d);
  int nommees = 0;
  for (int n = 1; n <= NombreEtoiles(d); ++n)
    if (!SansBlancs(d.CellulesTexte[catalogue::Cellule(n, catalogue::Nom)]).empty()) ++nommees;
  int utilisables = 0;
  // Only the first 148 entries before a 0 count. For example, 150 named stars and 148 usable
  // entries make a complete list, because both sides are capped at 148.
  for (int e = 0; e < static_cast<int>(index.numeros.size()) && e < EntreesListeNom; ++e) {
    if (index.numeros[static_cast<std::size_t>(e)] == 0) break;
    if (NumeroValide(d, index.numeros[static_cast<std::size_t>(e)])) ++utilisables;
  }
  return utilisables < std::min(nommees, EntreesListeNom);
}

std::string MessageIndex(Liste liste) {
  return "     Le fichier " + plateforme::Guillemets(std::string(NomFichier(liste))) +
         " est introuvable ou incomplet\u00A0: la liste ne peut être affichée en entier.";
}

std::array<int, EntreesPageNom> EtoilesPageNom(const Définitions& d, const Index& index,
                                               int decalage) {
  std::array<int, EntreesPageNom> etoiles{};
  // An entry 0 before this page ends the list for it too.
  const auto n = static_cast<int>(index.numeros.size());
  int fin = std::min(n, EntreesListeNom);
  // The first 0 shortens fin, which also stops this loop.
  for (int k = 0; k < fin; ++k)
    if (index.numeros[static_cast<std::size_t>(k)] == 0) fin = k;
  for (int e = 1; e <= EntreesPageNom; ++e) {
    // With decalage 74, row 1 reads record 74 from 0, the 75th entry.
    const int k = e + decalage - 1;  // 0-based record
    if (k < 0 || k >= fin) continue;
    const int numero = index.numeros[static_cast<std::size_t>(k)];
    if (NumeroValide(d, numero)) etoiles[static_cast<std::size_t>(e - 1)] = numero;
  }
  return etoiles;
}

PageConstellations PageClassementConstellation(const Définitions& d, const Index& index,
                                               const std::string& suivante, int lignes,
                                               bool ecran) {
  const std::vector<Entree> entrees = EntreesConstellation(d, index);
  const auto E = entrees.size();
  PageConstellations page;

  std::string S = suivante;
  // On screen, a state naming the last group wraps back to the first page.
  if (ecran && E > 0 && Cle(S) == entrees.back().cle) S.clear();

  for (auto& colonne : page.colonnes) {
    int U = 0;
    std::size_t i = 0;
    // Starts at the first entry of the group last drawn, whose entries the loop then skips.
    if (!S.empty()) {
      const auto p = std::find_if(entrees.begin(), entrees.end(),
                                  [&](const Entree& e) { return e.cle == Cle(S); });
      if (p != entrees.end()) i = static_cast<std::size_t>(p - entrees.begin());
    }
    bool fermee = false;
    for (; i < E; ++i) {
      // This also skips the remaining entries of the group just placed, because S now names it.
      if (!S.empty() && entrees[i].cle == Cle(S)) continue;  // a group already shown
      const std::string P = S;
      S = entrees[i].texte;
      const int m = static_cast<int>(std::count_if(entrees.begin() + static_cast<long>(i), entrees.end(),
                                                   [&](const Entree& e) { return e.cle == entrees[i].cle; }));
      int rangees = m;
      // A group takes m + 2 rows: its heading, m stars and a blank row. With 36 rows, U = 30 and m
      // = 5, 37 > 36 sends it to the next column. With U = 0 and m = 40, it is cut to 35 rows.
      if (U + 2 + m > lignes) {
        if (U > 0) {  // starts the next column
          // Restoring the previous group makes the next column resume at the group that did not
          // fit.
          S = P;
          fermee = true;
          break;
        }
        rangees = std::max(lignes - 1, 0);  // taller than an empty column: cut at its foot
      }
      Groupe g;
      g.constellation = entrees[i].texte;
      g.ligneTitre = U + 1;
      g.coupe = rangees < m;
      for (std::size_t j = i; j < E && static_cast<int>(g.etoiles.size()) < rangees; ++j)
        g.etoiles.push_back(entrees[j].numero);
      colonne.push_back(std::move(g));
      // U advances by the full height even for a cut group, which then closes the column.
      U += m + 2;
      if (rangees < m) {
        fermee = true;
        break;
      }
    }
    // Running out of entries leaves any later column empty.
    if (!fermee) break;  // the end of the list: the page is complete
  }
  // The next page resumes after this group. For a cut group, its undrawn stars are not drawn
  // again.
  page.derniere = S;
  return page;
}

std::vector<std::string> FinsPagesConstellations(const Définitions& d, const Index& index,
                                                 int lignes) {
  std::vector<std::string> fins;
  const std::vector<Entree> entrees = EntreesConstellation(d, index);
  if (entrees.empty()) return fins;
  std::string S;
  // Each page moves on by one group at least: never more pages than entries.
  for (std::size_t k = 0; k < entrees.size(); ++k) {
    const PageConstellations page = PageClassementConstellation(d, index, S, lignes, false);
    fins.push_back(page.derniere);
    // The walk stops when a page ends on the last group or makes no progress.
    if (Cle(page.derniere) == entrees.back().cle || page.derniere == S) break;
    S = page.derniere;
  }
  return fins;
}

std::string SuivantePagePrecedente(const std::vector<std::string>& fins,
                                   const std::string& suivante) {
  const auto p = std::find(fins.begin(), fins.end(), suivante);
  if (p == fins.end()) return suivante;
  const auto n = static_cast<long>(fins.size());
  // With 5 pages and suivante = fins[0] (page 1 shown), (0 - 1 + 5) % 5 = 4 and fins[3] draws page
  // 5. With fins[1], the result is 0 and "" draws page 1.
  const long precedente = (p - fins.begin() - 1 + n) % n;  // the page to draw, from 0
  return precedente == 0 ? std::string() : fins[static_cast<std::size_t>(precedente - 1)];
}

}  // namespace listes
