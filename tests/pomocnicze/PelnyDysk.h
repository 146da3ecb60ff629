#pragma once
// A small file system of its own (tmpfs) mounted over a folder of the test for as long as the
// object lives, so that a write can meet a full disk; only where the test may mount one (as
// the administrator, or in the CI's containers that allow it). `powod` says why not otherwise.

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

struct PelnyDysk {
  std::filesystem::path folder;
  bool gotowy = false;
  std::string powod;

  // `bajtow`: the file system's size (whole pages of the system's memory).
  PelnyDysk(std::filesystem::path f, std::size_t bajtow) : folder(std::move(f)) {
    std::filesystem::create_directories(folder);
    const std::string opcje = "size=" + std::to_string(bajtow) + ",mode=0700";
    gotowy = ::mount("qv-test", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, opcje.c_str()) == 0;
    if (!gotowy)
      powod = "nie można zamontować małego systemu plików tmpfs (" + std::string(std::strerror(errno)) +
              "); zapis na pełnym dysku sprawdza się tylko tam, gdzie test może go zamontować (administrator)";
  }
  ~PelnyDysk() {
    if (gotowy) ::umount2(folder.c_str(), MNT_DETACH);
  }
  PelnyDysk(const PelnyDysk&) = delete;
  PelnyDysk& operator=(const PelnyDysk&) = delete;
};
