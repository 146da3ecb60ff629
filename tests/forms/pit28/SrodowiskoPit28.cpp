/*
 * Gives each test a fresh active set and puts the global state back afterwards. A test describes
 * the set with Zestaw, makes its forms with Utworz, then edits them through Wpisz; a further case
 * in the same test starts again from NoweZestawienie. The helpers throw when a form is missing or
 * already made, so a wrongly prepared test stops there.
 */
#include "SrodowiskoPit28.h"

#include <stdexcept>

#include "edecl/EDeklaracja.h"
#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "platform/xml/XmlDokument.h"

namespace qv::test {

void Pit28Test::SetUp() {
  ResetujStanPubliczny();
  poprzednie_ = UstawKomunikaty(komunikaty);
  EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
  EDeklaracja::ZapomnijSlowniki();
  ZarejestrujModulyProgramu();
  USLUGI_ZESTAWIENIA().odswiezDrzewo = [this] { ++odswiezeniaDrzewa; };
  NoweZestawienie();
}

void Pit28Test::TearDown() {
  z.reset();
  ResetujStanPubliczny();
  UstawKomunikaty(poprzednie_);
  UstawSprawdzajPoprawnoscDokumentowXml(true);
}

// Recorded messages and the refresh counter are kept. The global state gets a bare pointer, while
// z owns the set, so references to the old set's forms end here.
void Pit28Test::NoweZestawienie() {
  z.reset();
  STAN().Resetuj();
  z = std::make_unique<FormularzZestawienie>();
  STAN().UstawAktywneZestawienie(z.get());
}

// Only sets flags and counts, never clears them; the attachment counts are the taxpayer's alone.
// Both persons get data even when one files.
void Pit28Test::Zestaw(int sklada, int pit28B, int pitO, bool obaPit28) {
  z->UstawSklada(sklada);
  z->lPit28[1] = true;
  if (obaPit28) z->lPit28[2] = true;
  z->nPit28Pit28B[1] = pit28B;
  z->nPit28PitO[1] = pitO;
  z->cRok = "2025";
  // Each person lacks the other's identifier. The dates are day, month, year: 02071982 agrees with
  // the PESEL's leading 820702.
  const char* dane[2][6] = {{"5260250274", "Kowalski", "Jan", "15031980", "", "0"},
                            {"", "Kowalska", "Anna", "02071982", "82070212345", "1"}};
  for (int o : {1, 2}) {
    const auto& d = dane[o - 1];
    z->DaneOsobowe(o, DanaOsoby::NIP) = d[0];
    z->DaneOsobowe(o, DanaOsoby::Nazwisko) = d[1];
    z->DaneOsobowe(o, DanaOsoby::Imie) = d[2];
    z->DaneOsobowe(o, DanaOsoby::DataUrodzenia) = d[3];
    z->DaneOsobowe(o, DanaOsoby::PESEL) = d[4];
    z->DaneOsobowe(o, DanaOsoby::Identyfikator) = d[5];
    z->DaneOsobowe(o, DanaOsoby::UrzadSkarbowy) = kUrzadPit28;
    z->DaneOsobowe(o, DanaOsoby::Wojewodztwo) = "MAZOWIECKIE";
    z->DaneOsobowe(o, DanaOsoby::Powiat) = "Warszawa";
    z->DaneOsobowe(o, DanaOsoby::Gmina) = "Warszawa";
    z->DaneOsobowe(o, DanaOsoby::Ulica) = "Marszałkowska";
    z->DaneOsobowe(o, DanaOsoby::NrDomu) = "10";
    z->DaneOsobowe(o, DanaOsoby::Miejscowosc) = "Warszawa";
    z->DaneOsobowe(o, DanaOsoby::KodPocztowy) = "00-590";
    z->DaneOsobowe(o, DanaOsoby::Poczta) = "Warszawa";
  }
}

void Pit28Test::Utworz() {
  if (!z->StworzFormularze()) throw std::logic_error("formularze zestawu testu były już utworzone");
}

FormularzDane& Pit28Test::Formularz(int kto, std::string_view kod, std::optional<int> nr) {
  FormularzDane* fd = z->ZnajdzFormularz(kto, std::string(kod), nr);
  if (!fd) throw std::logic_error("brak formularza w zestawieniu testu: " + std::string(kod));
  return *fd;
}

// The number of forms comes first, then 420 x 4 = 1680 texts a form and 30 for each person, so
// equal sets give equal lists.
std::vector<std::string> Pit28Test::TrescZestawu() {
  const std::vector<FormularzDane*> formularze = z->WybierzWszystkie();
  std::vector<std::string> t{std::to_string(formularze.size())};
  for (FormularzDane* fd : formularze)
    for (int p = 1; p <= 420; ++p)
      for (int s = 1; s <= 4; ++s) t.push_back(fd->Pole(p, s));
  for (int o : {1, 2})
    for (int d = 1; d <= 30; ++d) t.push_back(z->DaneOsobowe(o, static_cast<DanaOsoby>(d)));
  return t;
}

// The text is stored first because the recompute works from it and may rewrite it: 123.49 in
// position 241 reads back as 123.00.
void Pit28Test::Wpisz(FormularzDane& fd, int pozycja, std::string_view tekst, int sub) {
  fd.TSub(pozycja, sub, std::string(tekst));
  fd.Oblicz(pozycja, sub);
}

}  // namespace qv::test
