#include <algorithm>

#include "edecl/EDeklaracjaSlownik.h"
#include "lib/vat/KodKraju.h"
#include "platform/core/Tekst.h"
#include "tests/edecl/Pomocnicze.h"

namespace qv::test {
namespace {

class Wartosci : public EDeklaracjaTestBaza {};

TEST_F(Wartosci, NIP) {
  EXPECT_EQ(EDeklaracja::PrzygotujNIP("123-456-78-90"), "1234567890");
  EXPECT_EQ(EDeklaracja::PrzygotujNIP(" 123 456 78 90 "), "1234567890");
  EXPECT_EQ(EDeklaracja::PrzygotujNIP("PL1234567890"), "PL1234567890");
  EXPECT_EQ(EDeklaracja::PrzygotujNIP(""), "");
  EXPECT_EQ(EDeklaracja::PrzygotujNIP("   "), "");
  EXPECT_EQ(EDeklaracja::PrzygotujNIP(Liczba(0)), "");
  EXPECT_EQ(EDeklaracja::PrzygotujNIP(Liczba(1234567890)), "1234567890");
}

TEST_F(Wartosci, KontroleFormalne) {
  EXPECT_TRUE(EDeklaracja::SprawdzNIP(" 1234567890 "));
  EXPECT_FALSE(EDeklaracja::SprawdzNIP("123456789"));
  EXPECT_FALSE(EDeklaracja::SprawdzNIP("123-456-78-90"));
  EXPECT_TRUE(EDeklaracja::SprawdzREGON("123456789"));
  EXPECT_TRUE(EDeklaracja::SprawdzREGON("12345678901234"));
  EXPECT_FALSE(EDeklaracja::SprawdzREGON("1234567890"));
  EXPECT_TRUE(EDeklaracja::SprawdzPESEL("85010112345"));
  EXPECT_FALSE(EDeklaracja::SprawdzPESEL("8501011234"));
  for (const char* dobra : {"2025-02-01", " 2025-02-01 ", "1999-13-45"}) EXPECT_TRUE(EDeklaracja::SprawdzDate(dobra)) << dobra;
  for (const char* zla : {"2025-2-1", "3025-02-01", "2025/02/01", "01-02-2025"}) EXPECT_FALSE(EDeklaracja::SprawdzDate(zla)) << zla;
  EXPECT_EQ(EDeklaracja::ZdekodujCelZlozenia("2"), "Korekta deklaracji");
  EXPECT_EQ(EDeklaracja::ZdekodujCelZlozenia("1"), "Złożenie deklaracji");
  EXPECT_EQ(EDeklaracja::ZdekodujCelZlozenia(""), "Nie podano");
  EXPECT_EQ(EDeklaracja::ZdekodujCelZlozenia("3"), "Nie podano");
  EXPECT_TRUE(EDeklaracja::SprawdzCelZlozenia(" 1"));
  EXPECT_FALSE(EDeklaracja::SprawdzCelZlozenia("3"));
}

TEST_F(Wartosci, DatyZawszePelneAlboPuste) {
  struct {
    const char* we;
    const char* wy;
  } przypadki[] = {
      {"01.02.2025", "2025-02-01"}, {"01/02/2025", "2025-02-01"}, {"01-02-2025", "2025-02-01"},
      {"01 02 2025", "2025-02-01"}, {"01022025", "2025-02-01"},   {"2025-02-01", "01-02-2025"},
      // Padded to the schema's full form, never "2025-2-1".
      {"1.2.2025", "2025-02-01"},
      // Nothing that is not a whole, real date comes out.
      {"02-2025", ""}, {"2025", ""}, {"", ""}, {"2025-", ""}, {"a-b-c-d", ""}, {"31.02.2025", ""}, {"1.2.25", ""},
  };
  for (const auto& p : przypadki) EXPECT_EQ(EDeklaracja::PrzygotujDate(p.we), p.wy) << p.we;
  // Both directions, as the signing dialog uses it.
  EXPECT_EQ(EDeklaracja::PrzygotujDate(EDeklaracja::PrzygotujDate("05.11.1980")), "05-11-1980");
}

TEST_F(Wartosci, UrzedyIKrajeZeSlownikowUrzedowych) {
  EXPECT_EQ(EDeklaracja::PrzygotujKodUrzedu("Pierwszy Urząd Skarbowy Warszawa-Śródmieście"), "1435");
  EXPECT_EQ(EDeklaracja::PrzygotujKodUrzedu("Urząd, którego nie ma"), "0");
  EXPECT_EQ(EDeklaracja::ZdekodujKodUrzedu("1435"), "PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE");
  EXPECT_EQ(EDeklaracja::ZdekodujKodUrzedu("0"), "Nie udało się rozpoznać urzędu skarbowego");
  EXPECT_TRUE(EDeklaracja::SprawdzKodUrzedu("1435"));
  EXPECT_FALSE(EDeklaracja::SprawdzKodUrzedu("0"));

  EXPECT_EQ(EDeklaracja::PrzygotujKodKraju(" Polska "), "PL");
  EXPECT_EQ(EDeklaracja::PrzygotujKodKraju(""), "PL");
  EXPECT_EQ(EDeklaracja::PrzygotujKodKraju("Niemcy"), "DE");
  EXPECT_EQ(EDeklaracja::PrzygotujKodKraju("Atlantyda"), "??");
  EXPECT_FALSE(EDeklaracja::SprawdzKodKraju("??"));
  EXPECT_TRUE(EDeklaracja::SprawdzKodKraju(""));
  EXPECT_EQ(EDeklaracja::ZdekodujKodKraju("??"), "Nie udało się rozpoznać kraju");
  EXPECT_EQ(EDeklaracja::ZdekodujKodKraju("PL"), "POLSKA");
  EXPECT_EQ(EDeklaracja::ZdekodujKodKraju("XX"), std::nullopt);
}

// One look-up for every country of the program: each name of the dictionary finds its own
// code, and so does each name of the library's list and its other names, under the code the
// returns use (Greece is "GR" on them); Poland is "PL". The pick list offers only such names.
TEST_F(Wartosci, KazdaNazwaKrajuZnajdujeKod) {
  EDeklaracja::UpewnijSieZeSaSlowniki();
  ASSERT_NE(EDeklaracja::oSlownikKrajow, nullptr);
  const auto& krotki = EDeklaracja::oSlownikKrajow->Krotki();
  ASSERT_GT(krotki.size(), 200u);
  for (const EDeklaracjaSlownikKrotka& k : krotki) EXPECT_EQ(EDeklaracja::PrzygotujKodKraju(k.cWartosc), k.cKlucz) << k.cWartosc;
  for (const vivevodo::WierszKraju& w : vivevodo::KodKraju::aKod()) {
    const std::string kod = Pusty(w.kod) || w.kod == "PL" ? "PL" : w.kod == "EL" ? "GR" : w.kod;
    EXPECT_EQ(EDeklaracja::PrzygotujKodKraju(w.nazwa), kod) << w.nazwa;
  }
  for (const auto& [nazwa, kod] : std::initializer_list<std::pair<const char*, const char*>>{
           {"Czechy", "CZ"}, {" czechy ", "CZ"}, {"Republika Czeska", "CZ"}, {"Niderlandy", "NL"},
           {"Holandia (Niderlandy)", "NL"}, {"Holandia", "NL"}, {"Grecja", "GR"}, {"Wielka Brytania", "GB"},
           {"de", "DE"}, {"XX", "??"}})
    EXPECT_EQ(EDeklaracja::PrzygotujKodKraju(nazwa), kod) << nazwa;
  const std::vector<std::string> nazwy = EDeklaracja::NazwyKrajow();
  EXPECT_TRUE(std::is_sorted(nazwy.begin(), nazwy.end(),
                             [](const std::string& a, const std::string& b) { return WielkieLitery(a) < WielkieLitery(b); }));
  for (const char* n : {"Czechy", "REPUBLIKA CZESKA", "NIEMCY", "Holandia"})
    EXPECT_NE(std::find(nazwy.begin(), nazwy.end(), n), nazwy.end()) << n;
  for (const std::string& n : nazwy) EXPECT_NE(EDeklaracja::PrzygotujKodKraju(n), "??") << n;
}

TEST_F(Wartosci, BezSlownikowWynikiNierozpoznane) {
  EDeklaracja::UstawKatalogSchematow("/nie/ma/takiego/katalogu");
  EXPECT_FALSE(EDeklaracja::SprawdzKodUrzedu("1435"));  // before any dictionary exists
  EXPECT_EQ(EDeklaracja::PrzygotujKodUrzedu("Pierwszy Urząd Skarbowy Warszawa-Śródmieście"), "0");
  EXPECT_EQ(EDeklaracja::oSlownikUrzedow, nullptr);
  EXPECT_EQ(EDeklaracja::PrzygotujKodKraju("Niemcy"), "??");
  // Tried again once the folder is there.
  EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
  EXPECT_EQ(EDeklaracja::PrzygotujKodKraju("Niemcy"), "DE");
}

}  // namespace
}  // namespace qv::test
