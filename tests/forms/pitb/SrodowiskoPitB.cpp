/*
 * Builds and tears down the state the PIT/B and PIT/BR tests run on. SetUp prepares the
 * process-wide services and an empty return set, Zestaw fills the set and creates its forms, and
 * the lookup and edit helpers then work on those forms. Zestaw therefore has to run before any
 * form is asked for.
 */
#include "SrodowiskoPitB.h"

#include <stdexcept>

#include "edecl/EDeklaracja.h"
#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/pit36/ModulPit36.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "platform/xml/XmlDokument.h"
#include "tests/pomocnicze/DaneOsobyTestowe.h"

namespace qv::test {

namespace {
// The tests expect these very values in the identification positions, for example 5260250274 in
// position 1 of PIT/B.
const OsobaTestowa kPodatnikPitB{"Kowalski", "Jan", "15031980", "80031512349", "5260250274",
                                 "PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE", "MAZOWIECKIE", "Warszawa", "Warszawa",
                                 "Marszałkowska", "10", "5", "Warszawa", "00-001"};
const OsobaTestowa kMalzonkaPitB{"Kowalska", "Anna", "08072002", "02270803624", "",
                                 "PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE", "MAZOWIECKIE", "Warszawa", "Warszawa",
                                 "Marszałkowska", "10", "5", "Warszawa", "00-001"};
}  // namespace

void PitBTest::SetUp() {
  ResetujStanPubliczny();
  // The previous message handler is kept so that TearDown can put it back.
  poprzednie_ = UstawKomunikaty(komunikaty);
  EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
  EDeklaracja::ZapomnijSlowniki();
  ZarejestrujModulyProgramu();
  // PIT-36's row joins the program in its own branch; until then the tests install it here.
  if (!RejestrModulow::Instancja().Znajdz("PIT36")) RejestrModulow::Instancja().Zarejestruj(ModulPit36());
  USLUGI_ZESTAWIENIA().odswiezDrzewo = [] {};
  STAN().Resetuj();
  z = std::make_unique<FormularzZestawienie>();
  // The state gets a plain pointer; the fixture keeps ownership of the set.
  STAN().UstawAktywneZestawienie(z.get());
}

void PitBTest::TearDown() {
  z.reset();
  ResetujStanPubliczny();
  UstawKomunikaty(poprzednie_);
  UstawSprawdzajPoprawnoscDokumentowXml(true);
}

void PitBTest::Zestaw(int sklada, int pitB, int pitBR, bool pit36L) {
  z->UstawSklada(sklada);
  z->lPit36[1] = true;
  // Only separate filing gives the spouse a PIT-36 too.
  if (sklada == 3) z->lPit36[2] = true;
  z->lPit36L[1] = pit36L;
  z->nPit36PitB[1] = pitB;
  z->nPit36PitBR[1] = pitBR;
  z->cRok = "2025";
  WpiszDaneOsoby(*z, 1, kPodatnikPitB);
  WpiszDaneOsoby(*z, 2, kMalzonkaPitB);
  // The flags and counts above must be set by now. A failure here ends only this method, and the
  // calling test goes on.
  ASSERT_TRUE(z->StworzFormularze());
}

FormularzDane& PitBTest::Formularz(int kto, std::string_view kod, std::optional<int> nr, std::string_view doKtorego) {
  // An empty text means no parent form, as Pit36() asks for a main return.
  const std::optional<std::string> d = doKtorego.empty() ? std::nullopt : std::optional<std::string>(doKtorego);
  FormularzDane* fd = z->ZnajdzFormularz(kto, std::string(kod), nr, d);
  if (!fd) throw std::logic_error("brak formularza w zestawieniu testu: " + std::string(kod));
  return *fd;
}

void PitBTest::Wpisz(FormularzDane& fd, int pozycja, std::string_view tekst, int sub) {
  fd.TSub(pozycja, sub, std::string(tekst));
  // Passing the position marks an edit: a changed surname goes into the set, while a plain
  // Oblicz() would overwrite it with the set's.
  fd.Oblicz(pozycja, sub);
}

std::filesystem::path PitBTest::Schemat(std::string_view plik) {
  return std::filesystem::path(QV_KATALOG_EDEKLARACJI) / std::string(plik);
}

}  // namespace qv::test
