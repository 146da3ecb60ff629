#pragma once
// A temporary folder for one test, removed afterwards; the XDG folders point into it so that
// nothing reaches the real user's home.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

struct TymczasowyKatalog {
  std::filesystem::path sciezka;
  TymczasowyKatalog() {
    std::string wzor = (std::filesystem::temp_directory_path() / "qvtestXXXXXX").string();
    sciezka = ::mkdtemp(wzor.data());
    ::setenv("XDG_CONFIG_HOME", (sciezka / "cfg").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (sciezka / "data").c_str(), 1);
  }
  ~TymczasowyKatalog() {
    std::error_code ec;
    std::filesystem::remove_all(sciezka, ec);
  }
  std::string operator/(const std::string& nazwa) const { return (sciezka / nazwa).string(); }
};
