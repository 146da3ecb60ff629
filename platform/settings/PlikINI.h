#pragma once
// An INI file: "[section]" headers and "key=value" lines. Sections and keys are found without
// regard to ASCII case, as the registry and the suite's settings files find them; lines this
// class does not understand (comments, blank lines) are kept as they were when the file is
// written back. Values are one line: a line end or a backslash inside a value is written as
// "\n", "\r" or "\\" and read back as it was.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class PlikINI {
 public:
  PlikINI() = default;
  explicit PlikINI(std::filesystem::path plik) : plik_(std::move(plik)) {}

  // Reads the file; a missing file is an empty one (true). False when the file exists but
  // cannot be read: the content is then empty and `zapisz` refuses to overwrite the file.
  bool wczytaj();
  // Writes atomically; the previous file stays whole when writing fails. Creates the folder.
  bool zapisz(std::string* blad = nullptr) const;

  const std::filesystem::path& plik() const { return plik_; }

  std::optional<std::string> czytaj(std::string_view sekcja, std::string_view klucz) const;
  std::string czytaj(std::string_view sekcja, std::string_view klucz, std::string_view domyslna) const;
  bool czytajLogiczna(std::string_view sekcja, std::string_view klucz, bool domyslna) const;
  void ustaw(std::string_view sekcja, std::string_view klucz, std::string_view wartosc);
  void ustawLogiczna(std::string_view sekcja, std::string_view klucz, bool wartosc);
  void usun(std::string_view sekcja, std::string_view klucz);
  std::vector<std::string> klucze(std::string_view sekcja) const;

  // The whole text as `zapisz` writes it, and the reading of such a text.
  std::string tekst() const;
  void zTekstu(std::string_view tekst);

 private:
  struct Linia {
    std::string surowa;   // the line as read; written back unless the value was changed
    std::string klucz;    // empty: not a key line
    std::string wartosc;  // decoded
    bool zmieniona = false;
  };
  struct Sekcja {
    std::string nazwa;  // "" for the lines before the first header
    std::vector<Linia> linie;
  };
  Sekcja* znajdz(std::string_view sekcja);
  const Sekcja* znajdz(std::string_view sekcja) const;

  std::filesystem::path plik_;
  std::vector<Sekcja> sekcje_;
  bool nieczytelny_ = false;
};

}  // namespace qv
