// The remarks, notes and description of an accounting document: the exchange-rate sentence of
// a foreign-currency document, the partner named by the document's PESEL, and the notes and
// description read and written on the current record of a table the tests build.

#include <gtest/gtest.h>

#include "lib/accounting/DurazodKsiegowe.h"
#include "tests/lib/accounting/FiksturaKsiegowa.h"

namespace vivevodo::testy {
namespace {

using qv::Liczba;
using qv::Wartosc;
using DK = DurazodKsiegowe;

const char* const kZdanieEUR = "Zastosowano kurs 1 EUR = 4.2512 PLN (Tabela 001/A/NBP/2025 z dnia 02.01.2025)";

std::vector<qv::OpisPola> polaUwag() {
  return {C("UWAGI", 120), C("NOTATKI", 40), C("OPIS_KDBR", 40), C("WALUTA", 3),
          N("KURS", 12, 4), C("TABELA", 20), D("TABELA_D"),  C("PESEL", 11)};
}

class UwagiNotatkiTest : public FirmaKsiegowa {
 protected:
  void SetUp() override {
    FirmaKsiegowa::SetUp();
    firma().aWspolnik = {{"80010112345", "Nowak", "Anna"}, {"75020254321", "  Kowalski ", " Jan"}};
  }
  // A document in `waluta` at 4.2512 from table 001/A/NBP/2025 of 2 January 2025.
  void dok(const char* uwagi, const char* waluta, const char* pesel = "") {
    dokument({{"UWAGI", Wartosc(uwagi)},
              {"WALUTA", Wartosc(waluta)},
              {"KURS", Wartosc(Liczba::z("4.2512"))},
              {"TABELA", Wartosc("001/A/NBP/2025")},
              {"TABELA_D", Wartosc(Dn(2025, 1, 2))},
              {"PESEL", Wartosc(pesel)}},
             polaUwag());
  }
};

TEST_F(UwagiNotatkiTest, ZdanieOKursieWalutyObcej) {
  struct Przypadek {
    const char* uwagi;
    const char* waluta;
    std::string oczekiwane;
  };
  const Przypadek przypadki[] = {
      // A document in złoty keeps its remarks, without the table's padding.
      {"Zakup paliwa", "PLN", "Zakup paliwa"},
      {"", "PLN", ""},
      // A foreign one gets the sentence after one blank; alone when there were no remarks.
      {"  Zakup paliwa", "EUR", std::string("Zakup paliwa ") + kZdanieEUR},
      {"", "EUR", kZdanieEUR},
      // Remarks that carry the sentence already get nothing more.
      {kZdanieEUR, "EUR", kZdanieEUR},
  };
  for (const auto& p : przypadki) {
    dok(p.uwagi, p.waluta);
    EXPECT_EQ(DK::UWAGI(), p.oczekiwane) << p.uwagi << " / " << p.waluta;
  }
  // The book set to leave out the rate: never a sentence.
  Host().oUstawieniaFirmy->PKPIR_UKW = true;
  dok("Zakup paliwa", "EUR");
  EXPECT_EQ(DK::UWAGI(), "Zakup paliwa");
}

TEST_F(UwagiNotatkiTest, PrzekazanaWalutaNieDecydujeOZdaniu) {
  // The record's own currency decides; the passed code is what the sentence names.
  dok("", "EUR");
  ArgumentyUwag a;
  a.waluta = "PLN";
  EXPECT_EQ(DK::UWAGI(a), "Zastosowano kurs 1 PLN = 4.2512 PLN (Tabela 001/A/NBP/2025 z dnia 02.01.2025)");
  // And a passed foreign code on a złoty record adds nothing.
  dok("Opłata", "PLN");
  a.waluta = "EUR";
  EXPECT_EQ(DK::UWAGI(a), "Opłata");
  // Passed remarks replace the stored ones, whatever they are.
  dok("Zapisane", "PLN");
  ArgumentyUwag b;
  b.uwagi = "";
  EXPECT_EQ(DK::UWAGI(b), "");
}

TEST_F(UwagiNotatkiTest, WspolnikZPeselu) {
  struct Przypadek {
    const char* uwagi;
    const char* pesel;
    const char* oczekiwane;
  };
  const Przypadek przypadki[] = {
      // The second partner: surname and first name, trimmed, after one blank.
      {"Wypłata", "75020254321", "Wypłata Kowalski Jan"},
      // No remarks: the name alone, with no blank before it.
      {"", "75020254321", "Kowalski Jan"},
      // A number that is the beginning of a partner's number names that partner.
      {"Wypłata", "7502025", "Wypłata Kowalski Jan"},
      // A number no partner's begins with, or none: nobody.
      {"Wypłata", "75020254329", "Wypłata"},
      {"Wypłata", "", "Wypłata"},
  };
  for (const auto& p : przypadki) {
    dok(p.uwagi, "PLN", p.pesel);
    EXPECT_EQ(DK::UWAGI(), p.oczekiwane) << p.uwagi << " / " << p.pesel;
  }
  // With the rate sentence: the sentence first, then the partner.
  dok("Zaliczka", "EUR", "80010112345");
  EXPECT_EQ(DK::UWAGI(), std::string("Zaliczka ") + kZdanieEUR + " Nowak Anna");
}

TEST_F(UwagiNotatkiTest, NotatkiIOpisZapisywaneICzytane) {
  dok("", "PLN");
  EXPECT_EQ(qv::Obetnij(DK::NOTATKI()), "");
  // The writer holds the record locked, as the document's editor does.
  ASSERT_TRUE(qv::RECLOCK());
  EXPECT_EQ(DK::NOTATKI("Zadzwonić do kontrahenta"), "Zadzwonić do kontrahenta");
  EXPECT_EQ(qv::Obetnij(DK::NOTATKI()), "Zadzwonić do kontrahenta");
  EXPECT_EQ(DK::OPIS_KDBR("Opis zdarzenia"), "Opis zdarzenia");
  EXPECT_EQ(qv::Obetnij(DK::OPIS_KDBR()), "Opis zdarzenia");
  // Each writes only its own field.
  EXPECT_EQ(qv::Obetnij(DK::NOTATKI()), "Zadzwonić do kontrahenta");
  EXPECT_EQ(qv::Obetnij(qv::POLE("UWAGI")->jakoTekst()), "");
  qv::RECUNLOCK();
}

}  // namespace
}  // namespace vivevodo::testy
