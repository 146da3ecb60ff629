#include "platform/core/Pliki.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class Pliki : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("qv_pliki_" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  int plikowWFolderze() const { return static_cast<int>(std::distance(fs::directory_iterator(folder), {})); }
  fs::path folder;
};

TEST_F(Pliki, ZapisAtomowyZastepujePlikIZachowujeUprawnienia) {
  fs::path p = folder / "a.pit";
  ASSERT_TRUE(qv::ZapiszPlikAtomowo(p, "pierwszy"));
  ::chmod(p.c_str(), 0600);
  ASSERT_TRUE(qv::ZapiszPlikAtomowo(p, "drugi"));
  EXPECT_EQ(*qv::CzytajPlik(p, 100), "drugi");
  struct stat st {};
  ::stat(p.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(plikowWFolderze(), 1);  // no temporary file left behind
}

TEST_F(Pliki, NieudanyZapisNieNiszczyPoprzedniego) {
  fs::path p = folder / "a.pit";
  ASSERT_TRUE(qv::ZapiszPlikAtomowo(p, "stary"));
  std::string blad;
  // The target is a folder: the rename must fail, and the old content must stay.
  fs::create_directories(folder / "katalog.pit");
  EXPECT_FALSE(qv::ZapiszPlikAtomowo(folder / "katalog.pit", "nowy", &blad));
  EXPECT_FALSE(blad.empty());
  EXPECT_FALSE(qv::ZapiszPlikAtomowo(folder / "brak" / "a.pit", "nowy", &blad));
  EXPECT_EQ(*qv::CzytajPlik(p, 100), "stary");
  EXPECT_EQ(plikowWFolderze(), 2);
}

TEST_F(Pliki, OdczytZGranicaRozmiaru) {
  fs::path p = folder / "b";
  std::ofstream(p) << "0123456789";
  EXPECT_EQ(qv::CzytajPlik(p, 10), "0123456789");
  std::string blad;
  EXPECT_FALSE(qv::CzytajPlik(p, 9, &blad));
  EXPECT_FALSE(blad.empty());
  EXPECT_FALSE(qv::CzytajPlik(folder / "brak", 10));
  EXPECT_FALSE(qv::CzytajPlik(folder, 10));  // a folder is not a file
}

}  // namespace
