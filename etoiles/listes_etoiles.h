// The two star lists of the catalogue: the named stars in the order of "Etoiles par nom.dat" and
// every star grouped by constellation in the order of "Etoiles par constellation.dat". The
// order is read, not computed; each entry is drawn from the cells of its star (number +0, letter
// +2, index digit +3, constellation +4, name +5; cellules_catalogue.h). Here: the index files,
// which entry stands on which row of a page, and where each page of the constellation list
// ends. The pages draw what these functions give.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "astronomie/definitions.h"

namespace listes {

enum class Liste { ParNom, ParConstellation };

// Name list: two pages of 74 entries, two columns of 37 rows; never beyond entry 148.
inline constexpr int EntreesPageNom = 74;
inline constexpr int LignesColonneNom = 37;
inline constexpr int EntreesListeNom = 148;

// Constellation list: rows of a column, on screen and in print (heading, stars, an empty row
// per group; a group never split, but for one taller than an empty column).
inline constexpr int LignesColonneEcran = 36;
inline constexpr int LignesColonneImpression = 70;

// An index file is read only when it is a regular file of at most this size (some 300 bytes
// are real).
inline constexpr std::size_t TailleMaximaleIndex = 64 * 1024;

// An index file as read: the star numbers of its 2-byte records, in order.
struct Index {
  Liste liste = Liste::ParNom;
  std::vector<int16_t> numeros;
  bool lu = false;  // false: the file is missing or unreadable (numeros is empty)
};

// File name of a list ("Etoiles par nom.dat") and its path under the program folder (backslash-separated, as the data paths are written).
std::string_view NomFichier(Liste liste);
std::string_view CheminFichier(Liste liste);

// Reads the installed index of a list (a trailing odd byte is ignored) and stores its entry
// count, the file length / 2, into NombreEtoilesParNom or NombreEtoilesParConstellation (0 when
// the file is missing).
Index LitIndex(Définitions& d, Liste liste);

// Whether a page of the list will miss rows: the file is missing, or it holds fewer usable
// entries (numbers 1 to NombreEtoiles, before any 0) than the list shows: the named stars of the
// table, at most 148, for the name list; every star for the constellation list. The window then
// shows MessageIndex once; the page keeps its title and frame and the missing rows stay blank.
bool IndexIncomplet(const Définitions& d, const Index& index);
std::string MessageIndex(Liste liste);

// The stars of the 74 rows of the name page that starts after entry `decalage` (0 or 74): row
// e (1 to 74; column 1 for e <= 37 at row e, column 2 at row e - 37) shows entry e + decalage.
// 0 marks a row left blank: past the end of the file or entry 148, at or after an entry 0 (it
// ends the list), or a number outside 1 to NombreEtoiles (it would read cells of no star).
// Reads:  NombreEtoiles.
std::array<int, EntreesPageNom> EtoilesPageNom(const Définitions& d, const Index& index,
                                               int decalage);

// One constellation group on a page: its heading on row `ligneTitre` (from 1), its stars on the
// rows below it, one per row.
struct Groupe {
  std::string constellation;  // the heading: cell +4 of its first star
  int ligneTitre = 0;
  std::vector<int> etoiles;
  bool coupe = false;  // taller than an empty column: cut at the column's foot
};

// A page of the constellation list: two columns of groups (a column with groups gets its box)
// and the last group drawn, which the next page continues after.
struct PageConstellations {
  std::array<std::vector<Groupe>, 2> colonnes;
  std::string derniere;
};

// The constellation page that follows the group `suivante` ("" for the first page), `lignes`
// rows a column. Entries are compared by their constellation text (cell +4) without surrounding
// blanks and without regard to case; the list ends at an entry 0 or a star without
// constellation; numbers outside 1 to NombreEtoiles are skipped. A group that does not fit in
// the rows left starts the next column (or page); one taller than an empty column is drawn cut
// at the column's foot, so that paging always moves on. On screen, `suivante` naming the last
// group of the list starts the first page again.
// Reads:  NombreEtoiles, the cells of the stars listed.
PageConstellations PageClassementConstellation(const Définitions& d, const Index& index,
                                               const std::string& suivante, int lignes,
                                               bool ecran);

// The last group of every page, walking from the first page to the end of the list: with the
// installed files "Ch. de Chasse", "Hercule", "Persée", "Vierge", "Voiles" on screen and
// "Hydre Femelle", "Voiles" in print.
std::vector<std::string> FinsPagesConstellations(const Définitions& d, const Index& index,
                                                 int lignes);

// Paging back: the state from which drawing gives the page before the one that ended with
// `suivante` (wrapping from the first page to the last); a state that ends no page is returned
// unchanged.
std::string SuivantePagePrecedente(const std::vector<std::string>& fins,
                                   const std::string& suivante);

}  // namespace listes
