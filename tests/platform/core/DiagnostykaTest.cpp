/*
 * Drives the one shared trace object through switching on and off, then compares the whole file,
 * so a line written while off would show.
 */
#include "platform/core/Diagnostyka.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

std::string czytaj(const std::filesystem::path& p) {
  std::ifstream f(p);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(Diagnostyka, PiszeLinieTylkoGdyWlaczona) {
  // The process id keeps parallel runs apart.
  auto plik = std::filesystem::temp_directory_path() / ("qv_trace_" + std::to_string(::getpid()) + ".log");
  std::filesystem::remove(plik);
  qv::Diagnostyka& d = qv::DIAGNOSTYKA();
  EXPECT_EQ(&d, &qv::DIAGNOSTYKA());
  d.ustawPlik(plik);
  d.wlacz(false);
  d.trace("niewidoczna");
  d.wlacz(true);
  d.trace("KatalogProgramu", "/opt/qv");
  // A newline inside a message becomes a space, keeping one entry per line.
  d.trace("dwie\nlinie");
  d.wlacz(false);
  d.trace("po wylaczeniu");
  d.ustawPlik({});
  EXPECT_EQ(czytaj(plik), "KatalogProgramu: /opt/qv\ndwie linie\n");
  std::filesystem::remove(plik);
}

}  // namespace
