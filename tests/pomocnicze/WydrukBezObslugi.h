#pragma once
// The program's unattended print run as a user runs it (`qv2025 -pdf OUT SET`, no display, its
// settings in a folder of the test's own), and the text pdftotext (poppler-utils) reads from
// the pages of a PDF file.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace qv::test {

// A word for the shell, in single quotes.
inline std::string Cytuj(const std::string& a) {
  std::string w = "'";
  for (char c : a) w += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return w + "'";
}

// Runs a command line; its exit code (-1 when it did not end normally) and what it wrote on both
// streams.
inline int UruchomPolecenie(const std::string& polecenie, std::string& wyjscie) {
  FILE* p = ::popen((polecenie + " 2>&1").c_str(), "r");
  if (!p) return -1;
  std::array<char, 4096> bufor{};
  for (std::size_t n; (n = std::fread(bufor.data(), 1, bufor.size(), p)) > 0;) wyjscie.append(bufor.data(), n);
  const int status = ::pclose(p);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// `program -pdf pdf zestaw` with its settings and desktop files under `katalog` (and the
// environment's further settings `srodowisko`, "NAME=value" words for env): the exit code, and
// what it wrote in `wyjscie`.
inline int DrukujBezObslugi(const std::string& program, const std::string& pdf, const std::string& zestaw,
                            const std::string& katalog, std::string& wyjscie, const std::string& srodowisko = "") {
  return UruchomPolecenie("env -u QT_QPA_PLATFORM " + srodowisko + " XDG_CONFIG_HOME=" + Cytuj(katalog + "/cfg") +
                              " XDG_DATA_HOME=" + Cytuj(katalog + "/data") + " " + Cytuj(program) + " -pdf " +
                              Cytuj(pdf) + " " + Cytuj(zestaw),
                          wyjscie);
}

// The text of pages `od` to `doStrony` as pdftotext -layout gives it; "" when it cannot be read.
inline std::string TekstPdf(const std::string& pdf, int od, int doStrony) {
  std::string tekst;
  const int kod = UruchomPolecenie("pdftotext -layout -f " + std::to_string(od) + " -l " + std::to_string(doStrony) +
                                       " " + Cytuj(pdf) + " - 2>/dev/null",
                                   tekst);
  return kod == 0 ? tekst : std::string();
}

}  // namespace qv::test
