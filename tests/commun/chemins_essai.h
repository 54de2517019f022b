// Where the tests find the project's sources and the folder of the test programs. Read when the
// program runs rather than compiled in, so that a test object compiles the same in every checkout
// of the project (and a compiler cache serves them all).
#pragma once

#include <string>

namespace essai {

// The project's root, as written by cmake beside the test programs (sources.txt).
const std::string& DossierSources();
// The folder that holds the test programs and their copy of the data files.
const std::string& DossierProgrammes();

}  // namespace essai

#define VELTARIS_SOURCES (::essai::DossierSources())
#define VELTARIS_DONNEES_TEST (::essai::DossierProgrammes())
