#include <algorithm>
#include <iostream>
#include <set>

#include "edecl/EDeklaracjaSlownik.h"
#include "lib/vat/KodKraju.h"
#include "platform/core/Tekst.h"
#include "tests/edecl/Pomocnicze.h"
#include "tests/edecl/TabelaKrajow.h"
#include "tests/platform/tables/FiksturyTabel.h"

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

// Each word with a capital first letter and the rest small, as people write names.
std::string ZwyklaPisownia(const std::string& nazwa) {
  std::u32string z = NaZnaki(WielkieLitery(nazwa));
  const std::u32string male = NaZnaki(BEZPOLSKICHZNAKOW("")) + U"abcdefghijklmnopqrstuvwxyząćęłńóśźż";
  const std::u32string wielkie = U"ABCDEFGHIJKLMNOPQRSTUVWXYZĄĆĘŁŃÓŚŹŻ";
  bool poczatek = true;
  for (char32_t& c : z) {
    const auto i = wielkie.find(c);
    if (i != std::u32string::npos && !poczatek) c = male[i];
    poczatek = i == std::u32string::npos && c != U'Ó';
  }
  return ZZnakow(z);
}

// One look-up for every country of the program: each name of the dictionary finds its own
// code in the dictionary's case and in ordinary case, and so does each usual name beside it and
// each name of the library's list, under the code the returns use (Greece is "GR" on them);
// Poland is "PL". The pick list offers only such names.
TEST_F(Wartosci, KazdaNazwaKrajuZnajdujeKod) {
  EDeklaracja::UpewnijSieZeSaSlowniki();
  ASSERT_NE(EDeklaracja::oSlownikKrajow, nullptr);
  const auto& krotki = EDeklaracja::oSlownikKrajow->Krotki();
  ASSERT_GT(krotki.size(), 200u);
  for (const EDeklaracjaSlownikKrotka& k : krotki) {
    EXPECT_EQ(EDeklaracja::PrzygotujKodKraju(k.cWartosc), k.cKlucz) << k.cWartosc;
    EXPECT_EQ(EDeklaracja::PrzygotujKodKraju(ZwyklaPisownia(k.cWartosc)), k.cKlucz) << ZwyklaPisownia(k.cWartosc);
  }
  const auto& potoczne = EDeklaracja::oSlownikKrajow->NazwyPotoczne();
  ASSERT_GT(potoczne.size(), 100u);
  for (const EDeklaracjaSlownikKrotka& k : potoczne) {
    EXPECT_FALSE(EDeklaracja::oSlownikKrajow->ZnajdzWartosc(k.cKlucz).empty()) << k.cKlucz;
    EXPECT_EQ(EDeklaracja::PrzygotujKodKraju(k.cWartosc), k.cKlucz) << k.cWartosc;
    EXPECT_EQ(EDeklaracja::PrzygotujKodKraju(WielkieLitery(k.cWartosc)), k.cKlucz) << k.cWartosc;
  }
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
  for (const char* n : {"Czechy", "REPUBLIKA CZESKA", "NIEMCY", "Holandia", "USA", "Anglia"})
    EXPECT_NE(std::find(nazwy.begin(), nazwy.end(), n), nazwy.end()) << n;
  for (const std::string& n : nazwy) EXPECT_NE(EDeklaracja::PrzygotujKodKraju(n), "??") << n;
}

class PelnaTabelaKrajow : public EDeklaracjaTestBaza {
 protected:
  void SetUp() override {
    EDeklaracjaTestBaza::SetUp();
    ASSERT_FALSE(tmp_.sciezka().empty());
    DaneHosta() = KontekstDanych{};
    DaneHosta().katalogKorzenia = tmp_.sciezka();
    DaneHosta().rokKsiegowy = 2025;
    std::vector<std::vector<Wartosc>> wiersze;
    for (const vivevodo::KrajRekord& r : TabelaKrajow())
      wiersze.push_back({Wartosc(r.ALPHA3), Wartosc(r.KRAJ), Wartosc(r.NAZWA), Wartosc(r.EN)});
    testy::ZbudujTabele(tmp_.sciezka() / "KRAJ.dbf",
                        {testy::C("ALPHA3", 3), testy::C("KRAJ", 2), testy::C("NAZWA", 60), testy::C("EN", 60)}, wiersze);
    vivevodo::KodKraju::aKraj().reset();
    EDeklaracja::ZapomnijSlowniki();
  }
  void TearDown() override {
    vivevodo::KodKraju::aKraj().reset();
    EDeklaracja::ZapomnijSlowniki();
    ZAMKNIJWSZYSTKIE();
    DaneHosta() = KontekstDanych{};
    EDeklaracjaTestBaza::TearDown();
  }
  testy::KatalogTymczasowy tmp_;
};

// Every name of the library's fuller country table, read from the company's KRAJ, in its own
// case, in the dictionary's and in ordinary case, finds its own code (as the returns write it);
// where the dictionary names another code by it, it finds none and names both. A code the
// dictionary lacks gives its names no code, and the dictionary's own names keep theirs.
TEST_F(PelnaTabelaKrajow, KazdaNazwaZnajdujeSwojKodAlboZadnego) {
  EDeklaracja::UpewnijSieZeSaSlowniki();
  ASSERT_NE(EDeklaracja::oSlownikKrajow, nullptr);
  ASSERT_TRUE(vivevodo::KodKraju::aKraj().has_value());
  ASSERT_EQ(vivevodo::KodKraju::aKraj()->size(), TabelaKrajow().size());
  const EDeklaracjaSlownik& slownik = *EDeklaracja::oSlownikKrajow;
  const auto slowa = [&](const std::string& n) {
    std::vector<std::string> s = slownik.Podziel(n);
    std::sort(s.begin(), s.end());
    return s;
  };
  std::size_t nazw = 0, znalezionych = 0, bezKodu = 0, spoza = 0;
  std::set<std::string> niejednoznaczne, sprzeczne;
  for (const vivevodo::KrajRekord& r : *vivevodo::KodKraju::aKraj())
    for (const std::string& nazwa : {r.NAZWA, r.EN}) {
      const std::string n(Obetnij(nazwa));
      if (n.empty()) continue;
      ++nazw;
      const std::string kod = vivevodo::KodKraju::kodKrajuDlaPIT(Obetnij(r.KRAJ));
      const bool wSlowniku = !slownik.ZnajdzWartosc(kod).empty();
      const WynikNazwy w = EDeklaracja::RozpoznajKraj(n);
      for (const std::string& t : {WielkieLitery(n), ZwyklaPisownia(n)}) {
        const WynikNazwy inna = EDeklaracja::RozpoznajKraj(t);
        EXPECT_EQ(inna.rodzaj, w.rodzaj) << t;
        EXPECT_EQ(inna.kod, w.kod) << t;
      }
      if (!wSlowniku) {
        ++spoza;
        EXPECT_FALSE(w.Jest()) << n;
      } else if (w.Jest()) {
        ++znalezionych;
        EXPECT_EQ(w.kod, kod) << n;
      } else {
        EXPECT_EQ(w.rodzaj, WynikNazwy::Rodzaj::Niejednoznaczna) << n;
        EXPECT_GE(w.aKandydaci.size(), 2u) << n;
        EXPECT_NE(std::find_if(w.aKandydaci.begin(), w.aKandydaci.end(),
                               [&](const std::string& k) { return k.ends_with("(" + kod + ")"); }),
                  w.aKandydaci.end())
            << n;
        ++bezKodu;
        niejednoznaczne.insert(n);
        for (const EDeklaracjaSlownikKrotka& k : slownik.Krotki())
          if (k.cKlucz != kod && slowa(k.cWartosc) == slowa(n)) sprzeczne.insert(n);
      }
    }
  std::cout << "tabela krajów: " << nazw << " nazw, " << znalezionych << " ze swoim kodem, " << bezKodu
            << " niejednoznacznych (" << niejednoznaczne.size() << " różnych), w tym " << sprzeczne.size() << " sprzecznych ze słownikiem, " << spoza
            << " z kodem spoza słownika\n";
  EXPECT_EQ(niejednoznaczne, (std::set<std::string>{"Kongo"}));
  EXPECT_EQ(sprzeczne, niejednoznaczne);
  EXPECT_EQ(spoza, 2u);
  EXPECT_EQ(znalezionych + bezKodu + spoza, nazw);
  // The pick list offers only names that find their code: not "Kongo", but both Congos.
  const std::vector<std::string> lista = EDeklaracja::NazwyKrajow();
  for (const std::string& n : lista) EXPECT_NE(EDeklaracja::PrzygotujKodKraju(n), "??") << n;
  for (const char* n : {"Congo", "KONGO, REPUBLIKA DEMOKRATYCZNA", "Ivory Coast"})
    EXPECT_NE(std::find(lista.begin(), lista.end(), n), lista.end()) << n;
  const WynikNazwy kongo = EDeklaracja::RozpoznajKraj("KONGO");
  EXPECT_EQ(kongo.aKandydaci, (std::vector<std::string>{"KONGO (CG)", "KONGO, REPUBLIKA DEMOKRATYCZNA (CD)"}));
  for (const EDeklaracjaSlownikKrotka& k : slownik.Krotki()) {
    const bool sprzeczna = std::any_of(sprzeczne.begin(), sprzeczne.end(),
                                       [&](const std::string& n) { return slowa(n) == slowa(k.cWartosc); });
    EXPECT_EQ(EDeklaracja::PrzygotujKodKraju(k.cWartosc), sprzeczna ? "??" : k.cKlucz) << k.cWartosc;
  }
}

// A table the library reads, or is given, once the dictionary is built brings its names too:
// the dictionary may be built before the company's folder is known (or for another company).
TEST_F(PelnaTabelaKrajow, TabelaPozniejszaNizSlownik) {
  const KontekstDanych firma = DaneHosta();
  DaneHosta() = KontekstDanych{};
  EDeklaracja::UpewnijSieZeSaSlowniki();
  EXPECT_EQ(EDeklaracja::PrzygotujKodKraju("Congo (Kinshasa)"), "??");
  EXPECT_EQ(EDeklaracja::PrzygotujKodKraju("Kongo"), "CG");
  DaneHosta() = firma;
  EXPECT_EQ(EDeklaracja::PrzygotujKodKraju("Congo (Kinshasa)"), "CD");
  EXPECT_EQ(EDeklaracja::PrzygotujKodKraju("Kongo"), "??");
  vivevodo::KodKraju::aKraj() = std::vector<vivevodo::KrajRekord>{{"", "CD", "Kongo-Kinszasa", ""}};
  EXPECT_EQ(EDeklaracja::PrzygotujKodKraju("Kongo-Kinszasa"), "CD");
  EXPECT_EQ(EDeklaracja::PrzygotujKodKraju("Kongo"), "CG");
}

// Names met in sets of earlier years and in other programs' data: the country they denote, or
// none (with the countries they came near) where they denote no one country.
TEST_F(Wartosci, NazwyKrajowSpotykaneWDanych) {
  struct {
    const char* nazwa;
    const char* kod;
  } przypadki[] = {
      {"Irlandia Północna", "XI"}, {"Zjednoczone Królestwo", "GB"}, {"Gwinea Nowa", "??"}, {"I", "??"},
      {"Republika", "??"}, {"Wyspy", "??"}, {"Niemcy albo Francja", "??"}, {"nie Niemcy", "??"},
      {"Serbia i Czarnogóra", "??"}, {"Cypr Północny", "??"}, {"Królestwo", "??"}, {"Korea", "??"},
      {"USA", "US"}, {"U.S.A.", "US"}, {"United States", "US"}, {"Germany", "DE"}, {"Korea Południowa", "KR"},
      {"Anglia", "GB"}, {"Szkocja", "GB"}, {"Walia", "GB"}, {"Mołdawia", "MD"}, {"Hong Kong", "HK"},
      {"Hongkong", "HK"}, {"Federacja Rosyjska", "RU"}, {"Rosja", "RU"}, {"Stany Zjednoczone", "US"},
      {"  niemcy  ", "DE"}, {"Bośnia i Hercegowina", "BA"}, {"Hercegowina i Bośnia", "BA"},
  };
  for (const auto& p : przypadki) EXPECT_EQ(EDeklaracja::PrzygotujKodKraju(p.nazwa), p.kod) << p.nazwa;

  const WynikNazwy obie = EDeklaracja::RozpoznajKraj("Niemcy albo Francja");
  EXPECT_EQ(obie.aKandydaci, (std::vector<std::string>{"FRANCJA (FR)", "NIEMCY (DE)"}));
  const WynikNazwy korea = EDeklaracja::RozpoznajKraj("Korea");
  EXPECT_EQ(korea.aKandydaci, (std::vector<std::string>{"REPUBLIKA KOREI (KR)",
                                                        "KOREAŃSKA REPUBLIKA LUDOWO-DEMOKRATYCZNA (KP)"}));
  EXPECT_EQ(EDeklaracja::RozpoznajKraj(std::string(1400000, 'X')).rodzaj, WynikNazwy::Rodzaj::ZaDluga);
}

// The official long names and the English names beside the dictionary's own short ones (NIEMCY,
// SŁOWACJA, WYSPY DZIEWICZE-W.B., KOREAŃSKA REPUBLIKA LUDOWO-DEMOKRATYCZNA), with and without
// the company's table of countries, and each also with its words in another case and order.
const std::pair<const char*, const char*> kNazwyUrzedowePanstw[] = {
    {"Republika Federalna Niemiec", "DE"}, {"Republika Słowacka", "SK"}, {"Brytyjskie Wyspy Dziewicze", "VG"},
    {"Korea Północna", "KP"},              {"North Korea", "KP"},        {"Korea Południowa", "KR"},
    {"South Korea", "KR"},                 {"Germany", "DE"},            {"Slovakia", "SK"},
};

void SprawdzNazwyUrzedowePanstw() {
  for (const auto& [nazwa, kod] : kNazwyUrzedowePanstw) {
    EXPECT_EQ(EDeklaracja::PrzygotujKodKraju(nazwa), kod) << nazwa;
    EXPECT_EQ(EDeklaracja::PrzygotujKodKraju(WielkieLitery(nazwa)), kod) << nazwa;
    // Another path through the dictionary: not the name as written, but its words.
    const std::string s(nazwa);
    if (s.find(' ') == std::string::npos) continue;
    const std::string odwrotnie = s.substr(s.rfind(' ') + 1) + ", " + s.substr(0, s.rfind(' '));
    EXPECT_EQ(EDeklaracja::PrzygotujKodKraju(odwrotnie), kod) << odwrotnie;
  }
}

TEST_F(Wartosci, NazwyUrzedowePanstwZnajdujaKod) { SprawdzNazwyUrzedowePanstw(); }
TEST_F(PelnaTabelaKrajow, NazwyUrzedowePanstwZnajdujaKod) { SprawdzNazwyUrzedowePanstw(); }

// A name as the dictionary writes it finds at once what its words find through the index: the
// same code, or the same lack of one, for every entry and usual name of both dictionaries.
TEST_F(PelnaTabelaKrajow, NazwaJakWSlownikuZnajdujeToSamoCoJejSlowa) {
  EDeklaracja::UpewnijSieZeSaSlowniki();
  for (const auto* slownik : {EDeklaracja::oSlownikUrzedow.get(), EDeklaracja::oSlownikKrajow.get()}) {
    ASSERT_NE(slownik, nullptr);
    for (const auto* lista : {&slownik->Krotki(), &slownik->NazwyPotoczne()})
      for (const EDeklaracjaSlownikKrotka& k : *lista) {
        const WynikNazwy wprost = slownik->Szukaj(k.cWartosc);
        const WynikNazwy slowami = slownik->Szukaj(k.cWartosc + " .");
        EXPECT_EQ(wprost.rodzaj, slowami.rodzaj) << k.cWartosc;
        EXPECT_EQ(wprost.kod, slowami.kod) << k.cWartosc;
      }
  }
}

// A country is found without reading the offices, and an office without the countries.
TEST_F(Wartosci, SlownikiCzytaneOsobno) {
  EDeklaracja::ZapomnijSlowniki();
  EXPECT_EQ(EDeklaracja::PrzygotujKodKraju("Niemcy"), "DE");
  EXPECT_EQ(EDeklaracja::oSlownikUrzedow, nullptr);
  EDeklaracja::ZapomnijSlowniki();
  EXPECT_EQ(EDeklaracja::PrzygotujKodUrzedu("Pierwszy Urząd Skarbowy Warszawa-Śródmieście"), "1435");
  EXPECT_EQ(EDeklaracja::oSlownikKrajow, nullptr);
  // Poland, or no country written, is Poland without reading the countries.
  EXPECT_EQ(EDeklaracja::PrzygotujKodKraju(" polska "), "PL");
  EXPECT_EQ(EDeklaracja::PrzygotujKodKraju(""), "PL");
  EXPECT_EQ(EDeklaracja::oSlownikKrajow, nullptr);
}

// Every office of the dictionary by its own name, in ordinary case, and as "Urząd Skarbowy
// w ..." with the city in the locative where the dictionary names it in the nominative.
TEST_F(Wartosci, KazdyUrzadPoNazwieIMiejscowniku) {
  EDeklaracja::UpewnijSieZeSaSlowniki();
  ASSERT_NE(EDeklaracja::oSlownikUrzedow, nullptr);
  const auto& urzedy = EDeklaracja::oSlownikUrzedow->Krotki();
  ASSERT_GT(urzedy.size(), 390u);
  const std::pair<std::string, std::string> miasta[] = {
      {"KRAKÓW", "Krakowie"}, {"WARSZAWA", "Warszawie"}, {"ŁÓDŹ", "Łodzi"}, {"POZNAŃ", "Poznaniu"}, {"WROCŁAW", "Wrocławiu"}};
  std::size_t wMiejscowniku = 0;
  for (const EDeklaracjaSlownikKrotka& u : urzedy) {
    EXPECT_EQ(EDeklaracja::PrzygotujKodUrzedu(u.cWartosc), u.cKlucz) << u.cWartosc;
    EXPECT_EQ(EDeklaracja::PrzygotujKodUrzedu(ZwyklaPisownia(u.cWartosc)), u.cKlucz) << ZwyklaPisownia(u.cWartosc);
    const std::string n = u.cWartosc;
    const auto us = n.find("URZĄD SKARBOWY ");
    ASSERT_NE(us, std::string::npos) << n;
    const std::string przed = n.substr(0, us), po = n.substr(us + std::string("URZĄD SKARBOWY ").size());
    for (const auto& [miasto, miejscownik] : miasta) {
      if (!STARTSWITH(po, miasto)) continue;
      std::string reszta = po.substr(miasto.size());
      if (!reszta.empty() && reszta[0] == '-') reszta[0] = ' ';
      const std::string przyimek = miasto == "WROCŁAW" ? "we " : "w ";
      const std::string typowa = ZwyklaPisownia(przed) + "Urząd Skarbowy " + przyimek + miejscownik + ZwyklaPisownia(reszta);
      EXPECT_EQ(EDeklaracja::PrzygotujKodUrzedu(typowa), u.cKlucz) << typowa;
      ++wMiejscowniku;
    }
  }
  EXPECT_GT(wMiejscowniku, 30u);
  for (const auto& [nazwa, kod] : std::initializer_list<std::pair<const char*, const char*>>{
           {"Urząd Skarbowy w Krakowie Podgórze", "1210"}, {"Urząd Skarbowy w Krakowie-Podgórzu", "1210"},
           {"Urząd Skarbowy w Krakowie-Nowej Hucie", "1209"}, {"Urząd Skarbowy w Warszawie na Mokotowie", "0"},
           {"Urząd Skarbowy Warszawa-Mokotów", "1433"}, {"Drugi Urząd Skarbowy we Wrocławiu", "0"},
           {"Urząd Skarbowy we Wrocławiu-Psim Polu", "0226"}, {"urząd skarbowy w bolesławcu", "0202"},
           {"Bolesławiec", "0"}, {"URZĄD SKARBOWY W RADOMIU", "0"}, {"WARSZAWA", "0"}})
    EXPECT_EQ(EDeklaracja::PrzygotujKodUrzedu(nazwa), kod) << nazwa;

  // A city with several offices: none, and the offices named.
  const WynikNazwy krakow = EDeklaracja::RozpoznajUrzad("KRAKÓW");
  EXPECT_FALSE(krakow.Jest());
  EXPECT_EQ(krakow.rodzaj, WynikNazwy::Rodzaj::Czesciowa);
  for (const char* k : {"PIERWSZY URZĄD SKARBOWY KRAKÓW (1207)", "URZĄD SKARBOWY KRAKÓW-PODGÓRZE (1210)",
                        "DRUGI URZĄD SKARBOWY KRAKÓW (1228)", "MAŁOPOLSKI URZĄD SKARBOWY W KRAKOWIE (1271)"})
    EXPECT_NE(std::find(krakow.aKandydaci.begin(), krakow.aKandydaci.end(), k), krakow.aKandydaci.end()) << k;
  EXPECT_EQ(krakow.aKandydaci.size(), krakow.nKandydatow);
  EXPECT_NE(krakow.Opis().find("PIERWSZY URZĄD SKARBOWY KRAKÓW (1207)"), std::string::npos) << krakow.Opis();
  EXPECT_EQ(EDeklaracja::RozpoznajUrzad("URZĄD SKARBOWY W RADOMIU").aKandydaci,
            (std::vector<std::string>{"PIERWSZY URZĄD SKARBOWY W RADOMIU (1424)", "DRUGI URZĄD SKARBOWY W RADOMIU (1425)",
                                      "TRZECI MAZOWIECKI URZĄD SKARBOWY W RADOMIU (1473)"}));
  EXPECT_EQ(EDeklaracja::RozpoznajUrzad("Bolesławiec").aKandydaci,
            (std::vector<std::string>{"URZĄD SKARBOWY W BOLESŁAWCU (0202)"}));
}

// A name pasted in decomposed form (every Polish letter a base letter and a combining mark, as
// text from some systems arrives) looks the same and finds the same code as the composed one.
TEST_F(Wartosci, NazwyRozlozoneZnajdujaTenSamKod) {
  // "ę" as "e" + U+0328, "Ą" as "A" + U+0328, "Ó" as "O" + U+0301, "Ż" as "Z" + U+0307.
  const std::string wegry = "We\u0328gry";
  const std::string krakow = "URZA\u0328D SKARBOWY KRAKO\u0301W-PODGO\u0301RZE";
  const std::string zielona = "PIERWSZY URZA\u0328D SKARBOWY W ZIELONEJ GO\u0301RZE";
  ASSERT_NE(wegry, "Węgry");
  EXPECT_EQ(EDeklaracja::RozpoznajKraj(wegry).kod, "HU");
  EXPECT_EQ(EDeklaracja::PrzygotujKodKraju(wegry), "HU");
  EXPECT_EQ(EDeklaracja::PrzygotujKodKraju(" we\u0328gry "), "HU");
  EXPECT_EQ(EDeklaracja::RozpoznajUrzad(krakow).kod, "1210");
  EXPECT_EQ(EDeklaracja::PrzygotujKodUrzedu(krakow), EDeklaracja::PrzygotujKodUrzedu("URZĄD SKARBOWY KRAKÓW-PODGÓRZE"));
  EXPECT_EQ(EDeklaracja::PrzygotujKodUrzedu(zielona),
            EDeklaracja::PrzygotujKodUrzedu("PIERWSZY URZĄD SKARBOWY W ZIELONEJ GÓRZE"));
  EXPECT_NE(EDeklaracja::PrzygotujKodUrzedu(zielona), "0");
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
