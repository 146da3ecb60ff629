#pragma once
// The fixture of the tests that connect the program's parts as the program does: a fresh
// program state at scale 1 with recording message boxes, one person's data in a set, and the
// page count of a printed PDF.

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "AplikacjaTestowa.h"
#include "app/Okno.h"
#include "app/Polaczenia.h"
#include "app/SerializatorAplikacji.h"
#include "app/StanProgramu.h"
#include "app/Start.h"
#include "app/WierszPolecen.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/engine/dane/StanSilnika.h"
#include "platform/core/StanPubliczny.h"
#include "platform/gui/DpiScale.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/DaneOsobyTestowe.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"
#include "tests/pomocnicze/WydrukPdf.h"

namespace qv {

using test::StronyPdf;

// A fresh program state at scale 1 with recording message boxes, as each test starts it.
inline std::shared_ptr<KomunikatyNagrywane> PrzygotujProgram() {
  AplikacjaTestowa();
  DpiScale::resetuj();
  DpiScale::ustawUseSystemSettings(false);
  DpiScale::ustawNScale(1.0);
  ResetujStanPubliczny();
  ResetujStan();
  auto komunikaty = std::make_shared<KomunikatyNagrywane>();
  UstawKomunikaty(komunikaty);
  return komunikaty;
}

// What each test leaves behind: nothing of the program's state.
inline void KoniecProgramu() {
  ResetujStanPubliczny();
  UstawKomunikaty(nullptr);
}

// The program's window made and connected as the program connects it, with a new empty set of
// the year in the program's controller; the caller marks its forms and makes them.
inline std::shared_ptr<FormularzZestawienie> NowyZestawWOknieProgramu(Okno& okno) {
  okno.create(false);
  Stan().GOkno = &okno;
  PolaczCzesciProgramu(Stan(), okno);
  auto z = std::make_shared<FormularzZestawienie>();
  static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator().UstawZestawienie(z);
  z->cRok = "2025";
  return z;
}

// Types a value into the form's data and recomputes the form as an edit of that field does.
inline void Wpisz(FormularzDane& fd, int pozycja, const char* wartosc, int sub = 1) {
  fd.TSub(pozycja, sub, wartosc);
  fd.Oblicz(pozycja, sub);
}

// One person with a NIP, the office as the office dictionary writes it, an address in Warsaw.
inline void DaneOsobyZNIP(FormularzZestawienie& z) {
  test::WpiszDaneOsoby(z, 1,
                       {"Kowalski", "Jan", "15031980", "", "5260250274", "PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE",
                        "MAZOWIECKIE", "Warszawa", "Warszawa", "Marszałkowska", "10", "4", "Warszawa", "00-590"});
}

// The program's own controller of the open set.
inline Serializator& SerializatorProgramu() {
  return static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator();
}

// The unattended print of the open set into `pdf`, as the program's start runs it: its exit
// status and what it wrote on the standard error stream.
inline std::pair<int, std::string> DrukujBezObslugi(const std::string& pdf) {
  std::ostringstream bledy;
  std::streambuf* poprzedni = std::cerr.rdbuf(bledy.rdbuf());
  const int kod = DrukujDoPDF(Stan(), CzytajWierszPolecen({"-pdf", pdf}));
  std::cerr.rdbuf(poprzedni);
  return {kod, bledy.str()};
}

}  // namespace qv
