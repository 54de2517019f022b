// The pages of the constellation list, as the star catalogue walks them: shared by the documents
// that show or print the list and by the validator of the installed star files.
#pragma once

#include <string>
#include <vector>

// The pages of the constellation list: the groups (constellation texts) drawn on each page when
// the list is walked from its first group as the catalogue walks it, `lignes` rows a column, two
// columns a page, up to the end of the list. `constellations` holds the constellation text of
// each entry of the index file in order, "" for an entry of star number 0.
std::vector<std::vector<std::string>> PagesConstellations(const std::vector<std::string>& constellations,
                                                          int lignes);

// Number of rows of a column of the constellation list: on screen and in print.
inline constexpr int LignesColonneEcran = 36;
inline constexpr int LignesColonneImpression = 70;
