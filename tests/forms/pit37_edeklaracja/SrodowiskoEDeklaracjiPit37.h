#pragma once
// The fixture of the PIT-37 e-declaration tests: a return set of the program with its
// PIT-37, the persons' data, recorded message boxes, the build's schema folder, and stand-ins
// for the attachment modules (PIT/O, PIT/D, PIT-2K, ORD-ZU) whose e-declarations write the
// header their official schemas fix and the positions they are given. The stand-ins are
// registered only where no real module is, and removed again.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "edecl/EDeklaracja.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/pit37/edeklaracja/EDeklaracjaPit37.h"
#include "forms/set/FormularzZestawienie.h"
#include "tests/edecl/Pomocnicze.h"

namespace qv::test {

// The office of the persons' data, written as the office dictionary writes it.
inline constexpr const char* kUrzad = "PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE";

class EDeklaracjaPit37Test : public EDeklaracjaTestBaza {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The set: 1 one person, 2 jointly; the persons' data of a taxpayer (NIP) and a spouse
  // (PESEL) living in Warsaw; the office of the taxpayer's data.
  void Zestaw(int sklada);
  // The taxpayer's PIT-37 with a PIT/O, the PIT/D with the PIT-2K and an ORD-ZU, the forms
  // made.
  void ZeWszystkimiZalacznikami();
  FormularzDane& Pit37(int kto = 1);
  FormularzDane& Formularz(int kto, const char* kod, std::optional<std::string> zalacznikDo = std::nullopt);

  // A new e-declaration of the PIT-37 as the set makes it (StworzEDeklaracje).
  std::shared_ptr<EDeklaracjaPit37> Zbuduj(int kto = 1);
  // The document's detailed positions, one element after another without blanks.
  static std::string Pozycje(EDeklaracja& e) { return Szczegoly(e); }
  // The names of the attachment elements under "Zalaczniki", in document order.
  static std::vector<std::string> Zalaczniki(EDeklaracja& e);

  std::unique_ptr<FormularzZestawienie> z;

 private:
};

// The same set kept in a .pit file in a folder of the test's own and read back by the
// program's e-declaration model.
class EDeklaracjaPit37WPliku : public EDeklaracjaPit37Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The model's e-declaration of the set's first entry.
  static EDeklaracja& EDek(FormularzZestawienie& zest);
  // Saves the set to a file of the folder and gives its bytes.
  std::string Zapisz(const FormularzZestawienie& zest, const std::string& nazwa);
  // Reads the file into a new set, made the open one.
  FormularzZestawienie& Wczytaj(const std::string& nazwa);
  static std::string CzytajBajty(const std::filesystem::path& p);

  std::filesystem::path katalog_;
  std::unique_ptr<FormularzZestawienie> wczytany_;
};

}  // namespace qv::test
