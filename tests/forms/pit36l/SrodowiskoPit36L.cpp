/*
 * Builds a one-person set for each test and hands out its forms by reference. Zestaw must run
 * before the other helpers, since they look forms up in the set and throw when one is absent.
 */
#include "SrodowiskoPit36L.h"

#include "edecl/EDeklaracja.h"
#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "tests/pomocnicze/DaneOsobyTestowe.h"

namespace qv::test {

namespace {

// The birth date is day, month, year: 21041975 is expected in the e-declaration as 1975-04-21.
const OsobaTestowa kPodatnik{"Kowalska",    "Ewa",      "21041975", "75042112341", "5260250274", "PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE",
                             "MAZOWIECKIE", "Warszawa", "Warszawa", "Marszałkowska", "10", "5", "Warszawa", "00-001"};

}  // namespace

void Pit36LTest::SetUp() {
  ZestawBezEkranu::SetUp();
  NowyZestaw();
}

void Pit36LTest::Zestaw(int pitB, int pitO, int pitZG) {
  z->UstawSklada(1);
  z->lPit36L[1] = true;
  z->nPit36LPitB[1] = pitB;
  z->nPit36LPitO[1] = pitO;
  z->nPitZG[1] = pitZG;
  WpiszDaneOsoby(*z, 1, kPodatnik);
  z->cRok = "2025";
  // The flags and copy counts above must be set by now, as the forms are created from them. A
  // failure here leaves only Zestaw, not the calling test.
  ASSERT_TRUE(z->StworzFormularze());
}

FormularzDane& Pit36LTest::Pit36L() {
  FormularzDane* fd = z->ZnajdzFormularz(1, std::string("PIT36L"));
  if (!fd) throw std::logic_error("brak PIT-36L w zestawieniu testu");
  return *fd;
}

FormularzDane& Pit36LTest::Kopia(const char* kod, int nr) {
  const std::string k(kod);
  // PIT/ZG is looked up by person and copy number alone, the others also by the return they belong
  // to.
  FormularzDane* fd = k == "PITZG" ? z->ZnajdzFormularz(1, k, nr) : z->ZnajdzFormularz(1, k, nr, std::string("PIT36L"));
  if (!fd) throw std::logic_error("brak kopii " + k + " w zestawieniu testu");
  return *fd;
}

void Pit36LTest::Wpisz(int pozycja, std::string_view wartosc, int sub) {
  FormularzDane& fd = Pit36L();
  fd.TSub(pozycja, sub, std::string(wartosc));
  fd.Oblicz(pozycja, sub);
}

void Pit36LTest::PitZG(int nr, const char* przychod, const char* koszt, const char* podatek) {
  FormularzDane& k = Kopia("PITZG", nr);
  k.T(6, "Niemcy");
  k.TSub(27, 2, przychod);
  k.TSub(27, 3, koszt);
  k.T(28, podatek);
  // Recomputes only this copy's position 27; tests then call ObliczWszystko to bring the return up
  // to date.
  k.Oblicz(27, 1);
}

}  // namespace qv::test
