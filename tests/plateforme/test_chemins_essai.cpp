// The test programs find their paths whatever a test's child has covered since they started.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/commun/chemins_essai.h"
#include "tests/commun/disque_plein.h"
#include "tests/commun/processus_fils.h"

// A suite of its own, so that no other test of its process asks for the paths first: only the
// programs' main has read them when the child covers their folder, as a child with a /tmp of its
// own does when the build lies in /tmp.
TEST(CheminsDesEssais, ConnusAvantQuUnFilsNeCacheLeurDossier) {
  if (!DroitDeMonter()) GTEST_SKIP() << "needs the right to mount, to cover the test programs' folder";
  std::ifstream flux(std::filesystem::path(essai::DossierProgrammes()) / "sources.txt");
  std::string attendu;
  ASSERT_TRUE(std::getline(flux, attendu));
  const std::string lu = DansUnProcessusFils([]() -> std::string {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      return std::string("espace de montage impossible : ") + std::strerror(errno);
    if (::mount("tmpfs", essai::DossierProgrammes().c_str(), "tmpfs", MS_RDONLY, "mode=0700,size=4k") != 0)
      return std::string("dossier des programmes impossible à cacher : ") + std::strerror(errno);
    return essai::DossierSources();
  });
  EXPECT_EQ(lu, attendu);
}
