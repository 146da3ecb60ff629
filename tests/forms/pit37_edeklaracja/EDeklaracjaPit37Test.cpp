// The PIT-37 e-declaration built from its form data: header, subjects, the detailed positions
// and their shapes, attachments, summary and preview, the gateway's reference number, and the
// schema check while the PIT-37 schema is not in the data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <variant>

#include "SrodowiskoEDeklaracjiPit37.h"
#include "edecl/EDeklaracjaInterfejs.h"
#include "forms/engine/dane/StanSilnika.h"

namespace qv::test {
namespace {

// True when every piece occurs in the text, each after the one before it.
::testing::AssertionResult WKolejnosci(const std::string& tekst, const std::vector<std::string>& kawalki) {
  std::size_t od = 0;
  for (const auto& k : kawalki) {
    const std::size_t i = tekst.find(k, od);
    if (i == std::string::npos) return ::testing::AssertionFailure() << "brak " << k << " (w kolejności) w " << tekst;
    od = i + k.size();
  }
  return ::testing::AssertionSuccess();
}

class Pit37EDek : public EDeklaracjaPit37Test {
 protected:
  void SetUp() override {
    EDeklaracjaPit37Test::SetUp();
    Nowe(1);
  }
  // A new set of one person or a joint one, its PIT-37 filed (not a correction) for 2025.
  void Nowe(int sklada) {
    z.reset();
    STAN().Resetuj();
    z = std::make_unique<FormularzZestawienie>();
    STAN().UstawAktywneZestawienie(z.get());
    Zestaw(sklada);
    ASSERT_TRUE(z->StworzFormularze());
    Pit37().TSub(7, 1, "1");
    Pit37().T(5, "2025");
    Pit37().T(6, kUrzad);
  }
  void NoweZestawienieJedno() { Nowe(1); }
  void NoweZestawienieWspolne() { Nowe(2); }
  std::string Tekst(EDeklaracja& e) { return e.TekstXML(); }
};

TEST_F(Pit37EDek, NaglowekICelZlozenia) {
  auto e = Zbuduj();
  EXPECT_TRUE(WKolejnosci(Tekst(*e), {"<Naglowek>",
                                      "<KodFormularza kodPodatku=\"PIT\" kodSystemowy=\"PIT-37 (31)\" "
                                      "rodzajZobowiazania=\"Z\" wersjaSchemy=\"1-1E\">PIT-37</KodFormularza>",
                                      "<WariantFormularza>31</WariantFormularza>",
                                      "<CelZlozenia poz=\"P_7\">1</CelZlozenia>", "<Rok>2025</Rok>",
                                      "<KodUrzedu>1435</KodUrzedu>", "</Naglowek>"}));
  EXPECT_TRUE(e->aUwagi.empty()) << e->aUwagi.front();

  // The second box of position 7 is the correction.
  Pit37().TSub(7, 1, "0");
  Pit37().TSub(7, 2, "1");
  EXPECT_NE(Tekst(*Zbuduj()).find("<CelZlozenia poz=\"P_7\">2</CelZlozenia>"), std::string::npos);

  // An office the dictionary does not know: no document, and the refusal names the form and
  // the name typed; a city of several offices gives none of them and names them.
  struct Odmowa {
    const char* wpisana;
    std::vector<std::string> slowa;
  };
  for (const Odmowa& o :
       {Odmowa{"Urząd Skarbowy w Atlantydzie",
               {"E-deklaracji PIT-37 nie utworzono.\r\n\r\nPIT-37: nie rozpoznano kodu Urzędu Skarbowego dla nazwy "
                "\"Urząd Skarbowy w Atlantydzie\". Wybierz urząd z listy urzędów skarbowych przed podpisaniem "
                "e-deklaracji."}},
        Odmowa{"Urząd Skarbowy Warszawa-Śródmieście",
               {"\"Urząd Skarbowy Warszawa-Śródmieście\"", "PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE (1435)",
                "DRUGI URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE (1436)", "TRZECI URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE (1449)"}},
        Odmowa{"KRAKÓW", {"\"KRAKÓW\"", "PIERWSZY URZĄD SKARBOWY KRAKÓW (1207)", "DRUGI URZĄD SKARBOWY KRAKÓW (1228)"}}}) {
    Pit37().T(6, o.wpisana);
    const std::size_t przed = komunikaty().size();
    EXPECT_EQ(Pit37().StworzEDeklaracje(), nullptr) << o.wpisana;
    ASSERT_EQ(komunikaty().size(), przed + 1) << o.wpisana;
    for (const std::string& s : o.slowa)
      EXPECT_NE(komunikaty().back().tekst.find(s), std::string::npos) << s << " w " << komunikaty().back().tekst;
  }
  // None typed: the document with a remark (the schema check refuses its office "0").
  Pit37().T(6, "");
  auto bez = Zbuduj();
  EXPECT_EQ(bez->oNaglowek->cKodUrzedu, "0");
  EXPECT_EQ(bez->aUwagi, std::vector<std::string>{"PIT-37: nie podano urzędu skarbowego. Wybierz urząd z listy urzędów "
                                                  "skarbowych przed podpisaniem e-deklaracji."});
  EXPECT_TRUE(bez->aBlokady.empty());

  // The dictionary's name in other words: that office, and the remarks (which the preview
  // shows) name it; letter case and outer spaces are no other name.
  struct Przypadek {
    const char* wpisana;
    const char* kod;
    std::vector<std::string> uwagi;
  };
  for (const Przypadek& p :
       {Przypadek{"Pierwszy Urząd Skarbowy w Warszawie Śródmieście", "1435",
                  {"Wpisana nazwa urzędu skarbowego „Pierwszy Urząd Skarbowy w Warszawie Śródmieście” nie jest nazwą ze "
                   "słownika urzędów: e-deklaracja zostanie złożona do urzędu PIERWSZY URZĄD SKARBOWY "
                   "WARSZAWA-ŚRÓDMIEŚCIE (kod 1435)."}},
        Przypadek{"  pierwszy urząd skarbowy warszawa-śródmieście ", "1435", {}}}) {
    Pit37().T(6, p.wpisana);
    auto e = Zbuduj();
    EXPECT_EQ(e->oNaglowek->cKodUrzedu, p.kod) << p.wpisana;
    EXPECT_EQ(e->aUwagi, p.uwagi) << p.wpisana;
    EXPECT_TRUE(e->aBlokady.empty()) << p.wpisana;
  }
}

TEST_F(Pit37EDek, PodmiotyBezPrzedrostkow) {
  NoweZestawienieWspolne();
  const std::string t = Tekst(*Zbuduj());
  EXPECT_TRUE(WKolejnosci(t, {"<Podmiot1 rola=\"Podatnik\">", "<OsobaFizyczna>", "<NIP>5260250274</NIP>",
                              "<ImiePierwsze>Jan</ImiePierwsze>", "<Nazwisko>Kowalski</Nazwisko>",
                              "<DataUrodzenia poz=\"P_12\">1980-03-15</DataUrodzenia>",
                              "<AdresZamieszkania rodzajAdresu=\"RAD\">", "<NrLokalu>4</NrLokalu>", "</Podmiot1>",
                              "<Podmiot2 rola=\"Małżonek\">", "<OsobaFizyczna>", "<PESEL>82070212345</PESEL>",
                              "<DataUrodzenia poz=\"P_24\">1982-07-02</DataUrodzenia>",
                              "<AdresZamieszkania rodzajAdresu=\"RAD\">", "</Podmiot2>", "<PozycjeSzczegolowe>"}));
  EXPECT_EQ(t.find("<etd:"), std::string::npos);  // the prefix is declared, never used
  EXPECT_EQ(t.find("<Poczta>"), std::string::npos);

  // A spouse with no address: the subject and its identity only.
  for (DanaOsoby d : std::span(kAdresOsoby).first(9)) z->DaneOsobowe(2, d).clear();  // up to the post office
  const std::string bez = Tekst(*Zbuduj());
  const std::string podmiot2 = bez.substr(bez.find("<Podmiot2"), bez.find("</Podmiot2>") - bez.find("<Podmiot2"));
  EXPECT_EQ(podmiot2.find("AdresZamieszkania"), std::string::npos);
  EXPECT_NE(podmiot2.find("<PESEL>82070212345</PESEL>"), std::string::npos);
}

TEST_F(Pit37EDek, PojedynczyBezMalzonka) {
  const std::string t = Tekst(*Zbuduj());
  EXPECT_EQ(t.find("Podmiot2"), std::string::npos);
  // What an empty return always carries: the taxpayer's income totals, the tax, one of the
  // two amounts due, the child relief total and the liability.
  EXPECT_EQ(Pozycje(*Zbuduj()),
            "<P_85>0.00</P_85><P_87>0.00</P_87><P_88>0</P_88><P_131>0.00</P_131><P_133>0</P_133>"
            "<P_134>0.00</P_134><P_141>0</P_141><P_142>0</P_142><P_148>0.00</P_148><P_149>0.00</P_149>");
}

// One case of the detailed positions: what is typed, what must appear (in this order) and
// what must not.
struct Przypadek {
  const char* nazwa;
  std::function<void(FormularzDane&)> wpisz;
  std::vector<std::string> sa;
  std::vector<std::string> nieMa;
};

TEST_F(Pit37EDek, KsztaltyPozycji) {
  const Przypadek przypadki[] = {
      {"obie korekty", [](FormularzDane& f) { f.TSub(8, 1, "1"); f.TSub(8, 2, "1"); }, {"<P_8>1</P_8>"}, {"<P_8>2"}},
      {"korekta 2", [](FormularzDane& f) { f.TSub(8, 2, "1"); }, {"<P_8>2</P_8>"}, {}},
      {"sposób 2 i 4, kwadraty 5 i 6",
       [](FormularzDane& f) { f.TSub(9, 2, "1"); f.TSub(9, 4, "1"); f.TSub(9, 5, "1"); f.TSub(9, 6, "1"); },
       {"<P_9>2</P_9>", "<P_9_5>1</P_9_5>", "<P_9_6>1</P_9_6>"}, {}},
      {"ulga zaznaczona bez kwot", [](FormularzDane& f) { f.T(36, "1"); },
       {"<P_36>1</P_36>", "<P_50>0.00</P_50>", "<P_85>"}, {"<P_46>", "<P_42>", "<P_44>", "<P_48>", "<P_51>", "<P_35>"}},
      {"kolejność ulg małżonka",
       [](FormularzDane& f) {
         for (int n : {35, 41, 37, 39}) f.T(n, "1");
         for (int n : {47, 43, 45, 49}) f.T(n, "100.00");
         f.T(51, "400.00");
       },
       {"<P_35>1</P_35>", "<P_47>100.00</P_47>", "<P_41>1</P_41>", "<P_37>1</P_37>", "<P_39>1</P_39>",
        "<P_43>100.00</P_43>", "<P_45>100.00</P_45>", "<P_49>100.00</P_49>", "<P_51>400.00</P_51>"},
       {"<P_50>"}},
      {"wiersz z jedną kwotą", [](FormularzDane& f) { f.T(63, "12.34"); },
       {"<P_62>0.00</P_62><P_63>12.34</P_63><P_64>0.00</P_64><P_66>0</P_66><P_85>"}, {"<P_65>", "<P_67>", "<P_68>"}},
      {"przychód wiersza 2", [](FormularzDane& f) { f.T(59, "50.10"); },
       {"<P_59>50.10</P_59><P_60>0.00</P_60><P_61>0</P_61>"}, {}},
      {"kolumna małżonka", [](FormularzDane& f) { f.T(114, "7.00"); },
       {"<P_88>0</P_88>", "<P_113>0.00</P_113><P_114>7.00</P_114><P_115>0.00</P_115><P_117>0</P_117><P_131>"},
       {"<P_89>", "<P_116>", "<P_118>", "<P_122>", "<P_86>"}},
      {"sumy małżonka", [](FormularzDane& f) { f.T(123, "5.00"); },
       {"<P_122>0.00</P_122><P_123>5.00</P_123><P_124>0.00</P_124><P_125>0</P_125>"}, {}},
      {"nadpłata", [](FormularzDane& f) { f.T(141, "100"); f.T(143, "250"); },
       {"<P_141>100</P_141><P_143>250</P_143>"}, {"<P_142>"}},
      {"ulga na dzieci po kolei", [](FormularzDane& f) { for (int n = 144; n <= 147; ++n) f.T(n, std::to_string(n) + ".00"); },
       {"<P_144>144.00</P_144><P_146>146.00</P_146><P_145>145.00</P_145><P_147>147.00</P_147><P_148>"}, {}},
      {"1,5% bez kwoty", [](FormularzDane& f) { f.T(151, "0000012345"); f.T(153, "cel"); f.T(154, "1"); },
       {}, {"<P_151>", "<P_152>", "<P_153>", "<P_154>"}},
      {"1,5% z kwotą", [](FormularzDane& f) { f.T(151, "0000012345"); f.T(152, "84.50"); f.T(154, "1"); },
       {"<P_151>0000012345</P_151><P_152>84.50</P_152><P_154>1</P_154>"}, {"<P_153>"}},
      // The PIT-2K box follows the statement attached, not the form: none is here.
      {"załączniki i PIT/D",
       [](FormularzDane& f) { f.T(156, "3"); f.T(157, "1"); f.T(158, "1"); f.T(159, "2"); f.T(160, "3"); f.T(161, "Nowak Anna"); },
       {"<P_156>3</P_156><P_158>1</P_158><P_159>2</P_159><P_160>3</P_160><P_161>Nowak Anna</P_161>"},
       {"<P_155>", "<P_157>"}},
      {"wybory spoza zakresu", [](FormularzDane& f) { f.T(159, "3"); f.T(160, "4"); f.T(156, "-2"); }, {},
       {"<P_159>", "<P_160>", "<P_156>"}},
      {"kontakt i KDR", [](FormularzDane& f) { f.TSub(166, 2, "1"); f.T(167, "600100200"); f.T(168, "jan@example.pl"); },
       {"<P_166_2>1</P_166_2><P_167>600100200</P_167><P_168>jan@example.pl</P_168>"}, {"<P_166_1>"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    NoweZestawienieJedno();
    p.wpisz(Pit37());
    const std::string t = Pozycje(*Zbuduj());
    EXPECT_TRUE(WKolejnosci(t, p.sa));
    for (const auto& n : p.nieMa) EXPECT_EQ(t.find(n), std::string::npos) << n << " w " << t;
  }
}

// The refund account: "PL" only before a 26-digit domestic number, a foreign one keeps its
// own country code, and a number that fails the IBAN check is never written.
TEST_F(Pit37EDek, RachunekDoZwrotu) {
  const Przypadek przypadki[] = {
      {"polski w grupach", [](FormularzDane& f) { f.TSub(165, 1, "61 1090 1014 0000 0712 1981 2874"); f.TSub(162, 1, "1"); },
       {"<P_162_1>1</P_162_1><P_165_1>PL61109010140000071219812874</P_165_1>"},
       {"<P_162_2>", "<P_163A>", "<P_165_2>", "<P_164>"}},
      {"z PL i małymi literami", [](FormularzDane& f) { f.TSub(165, 1, "pl61-1090-1014-0000-0712-1981-2874"); },
       {"<P_165_1>PL61109010140000071219812874</P_165_1>"}, {}},
      {"krótki", [](FormularzDane& f) { f.TSub(165, 1, "123 456"); f.TSub(162, 1, "1"); }, {}, {"<P_165_1>", "<P_162_1>"}},
      {"dziesięć cyfr", [](FormularzDane& f) { f.TSub(165, 1, "1234567890"); }, {}, {"<P_165_1>", "PL1234567890"}},
      {"zła suma kontrolna", [](FormularzDane& f) { f.TSub(165, 1, "62 1090 1014 0000 0712 1981 2874"); }, {},
       {"<P_165_1>"}},
      {"zagraniczny bez kraju banku", [](FormularzDane& f) { f.TSub(165, 1, "DE89 3704 0044 0532 0130 00"); }, {},
       {"<P_165_1>"}},
      {"Polska", [](FormularzDane& f) { f.TSub(165, 1, "61109010140000071219812874"); f.T(163, "pOLSKA"); f.T(164, "pln"); },
       {"<P_164>PLN</P_164><P_165_1>PL61109010140000071219812874</P_165_1>"}, {"<P_163A>", "<P_165_2>"}},
      {"bank zagraniczny",
       [](FormularzDane& f) { f.TSub(162, 2, "1"); f.T(163, "Niemcy"); f.T(164, "eur"); f.TSub(165, 1, "DE89370400440532013000");
                              f.TSub(165, 2, "COBADEFFXXX"); },
       {"<P_162_2>1</P_162_2><P_163A>DE</P_163A><P_165_2>COBADEFFXXX</P_165_2><P_164>EUR</P_164>"
        "<P_165_1>DE89370400440532013000</P_165_1>"},
       {}},
      {"kraj nieznany", [](FormularzDane& f) { f.T(163, "Atlantyda"); f.TSub(165, 1, "XX12"); }, {},
       {"<P_163A>", "<P_165_1>", "<P_165_2"}},
      {"bez numeru rachunku",
       [](FormularzDane& f) { f.TSub(162, 1, "1"); f.T(163, "Niemcy"); f.T(164, "EUR"); f.TSub(165, 2, "COBADEFFXXX"); }, {},
       {"<P_162_1>", "<P_163A>", "<P_164>", "<P_165_1>", "<P_165_2>"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    NoweZestawienieJedno();
    p.wpisz(Pit37());
    const std::string t = Pozycje(*Zbuduj());
    EXPECT_TRUE(WKolejnosci(t, p.sa));
    for (const auto& n : p.nieMa) EXPECT_EQ(t.find(n), std::string::npos) << n << " w " << t;
  }
  // A rejected number is a remark that names it.
  NoweZestawienieJedno();
  Pit37().TSub(165, 1, "1234567890");
  auto e = Zbuduj();
  ASSERT_EQ(e->aUwagi.size(), 1u);
  EXPECT_NE(e->aUwagi[0].find("1234567890"), std::string::npos);
  // A foreign bank without its code: the account is not written, and the user is told.
  NoweZestawienieJedno();
  Pit37().T(163, "Niemcy");
  Pit37().TSub(165, 1, "DE89370400440532013000");
  e = Zbuduj();
  EXPECT_EQ(Pozycje(*e).find("<P_165_1>"), std::string::npos);
  EXPECT_EQ(e->aUwagi,
            std::vector<std::string>{"Brak wartości w polu P_165_2: rachunku zagranicznego nie wpisano do deklaracji."});
}

TEST_F(Pit37EDek, PodsumowanieIPodglad) {
  Pit37().T(141, "1234");
  Pit37().T(142, "1234");
  auto e = Zbuduj();
  EXPECT_EQ(e->cWyliczonyPodatek, "1 234.00");
  EXPECT_EQ(e->cKwotaPodatku, "1 234.00");
  EXPECT_FALSE(e->cNadwyzkaPodatku);

  EDeklaracjaInterfejs okno(*e);
  e->WypelnijWierszeInterfejsu(okno);
  // Captions and values in row order, each with its place.
  std::vector<std::string> komorki;
  for (const auto& w : okno.Wiersze())
    for (const auto& k : w.aPola) {
      if (const auto* o = std::get_if<EDeklaracjaInterfejsOpis>(&k))
        komorki.push_back("opis " + std::to_string(static_cast<int>(o->nX)) + " " + o->cWartosc);
      else if (const auto* p = std::get_if<EDeklaracjaInterfejsPole>(&k))
        komorki.push_back("pole " + std::to_string(static_cast<int>(p->nX)) + "/" + std::to_string(static_cast<int>(p->nSzer)) +
                          " " + p->cWartosc + (p->lOK ? "" : " !"));
    }
  ASSERT_GE(komorki.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(komorki.begin(), komorki.begin() + 4),
            (std::vector<std::string>{"opis 20 Rok", "opis 180 Urząd Skarbowy", "pole 20/50 2025",
                                      "pole 180/300 PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE"}));
  EXPECT_EQ(std::vector<std::string>(komorki.end() - 4, komorki.end()),
            (std::vector<std::string>{"opis 20 Wyliczony podatek", "pole 420/120 1 234.00",
                                      "opis 20 Kwota podatku podlegająca wpłacie do urzędu skarbowego",
                                      "pole 420/120 1 234.00"}));

  // Nothing to pay and no overpayment: the computed tax alone; an overpayment its own row.
  Pit37().T(141, "0");
  Pit37().T(142, "0");
  auto zero = Zbuduj();
  EXPECT_EQ(zero->cWyliczonyPodatek, "0.00");
  EXPECT_FALSE(zero->cKwotaPodatku);
  EXPECT_FALSE(zero->cNadwyzkaPodatku);
  Pit37().T(143, "17");
  auto nadplata = Zbuduj();
  EXPECT_FALSE(nadplata->cKwotaPodatku);
  EXPECT_EQ(nadplata->cNadwyzkaPodatku, "17.00");
  // The overpayment is called what the return calls it, not by a VAT term.
  EDeklaracjaInterfejs oknoNadplaty(*nadplata);
  nadplata->WypelnijWierszeInterfejsu(oknoNadplaty);
  std::vector<std::string> opisy;
  for (const auto& w : oknoNadplaty.Wiersze())
    for (const auto& k : w.aPola)
      if (const auto* o = std::get_if<EDeklaracjaInterfejsOpis>(&k)) opisy.push_back(o->cWartosc);
  ASSERT_GE(opisy.size(), 2u);
  EXPECT_EQ(opisy.back(), "Nadpłata");

  // No office is shown marked (a name that names none is not even built).
  Pit37().T(6, "");
  auto zly = Zbuduj();
  EDeklaracjaInterfejs okno2(*zly);
  zly->WypelnijWierszeInterfejsu(okno2);
  const auto& pole = std::get<EDeklaracjaInterfejsPole>(okno2.Wiersze().at(1).aPola.at(1));
  EXPECT_EQ(pole.cWartosc, "Nie udało się rozpoznać urzędu skarbowego");
  EXPECT_FALSE(pole.lOK);
}

TEST_F(Pit37EDek, NumerReferencyjny) {
  auto e = Zbuduj();
  EXPECT_EQ(e->cNazwaID, "PIT37 1");
  int odrysowania = 0, uaktualnienia = 0;
  EDeklaracja::UstawOdrysowanieFormularza([&] { ++odrysowania; });
  STAN().UaktualnijFormularzNaEkranie = [&] { ++uaktualnienia; };
  e->oWysylka->cPV_RefID = "a1b2c3d4e5f6";
  for (auto [status, tekst] : {std::pair{200, "200"}, {7, "  7"}, {0, ""}}) {
    e->oWysylka->nPV_Status = status;
    e->UzupelnijNumerReferencyjny();
    EXPECT_EQ(Pit37().Pole(3), "a1b2c3d4e5f6");
    EXPECT_EQ(Pit37().Pole(4), tekst);
  }
  EXPECT_EQ(odrysowania, 0);  // no form on screen

  // Another set's form on screen (a set being read from its file is on no screen): the number
  // goes into this set's return and nothing on screen is refreshed.
  {
    FormularzDane inny(nullptr, 1, "PIT37");
    STAN().UstawAktywnyFormularzDane(&inny);
    e->oWysylka->cPV_RefID = "f6e5d4c3b2a1";
    e->UzupelnijNumerReferencyjny();
    EXPECT_EQ(Pit37().Pole(3), "f6e5d4c3b2a1");
    EXPECT_EQ(odrysowania, 0);
    EXPECT_EQ(uaktualnienia, 0);
  }

  STAN().UstawAktywnyFormularzDane(&Pit37());
  e->UsunNumerReferencyjny();
  EXPECT_EQ(Pit37().Pole(3), "");
  EXPECT_EQ(Pit37().Pole(4), "");
  EXPECT_EQ(odrysowania, 1);
  EXPECT_EQ(uaktualnienia, 1);  // the pages of the form on screen show the change

  // A document whose form is not in the open set writes nothing.
  e->cNazwaID = "PIT37 2";
  e->UzupelnijNumerReferencyjny();
  EXPECT_EQ(Pit37().Pole(3), "");
  EXPECT_EQ(odrysowania, 1);
  EDeklaracja::UstawOdrysowanieFormularza({});
}

TEST_F(Pit37EDek, BrakSchematuPit37) {
  // The PIT-37 schema is not among the tax authority's files of the data folder.
  ASSERT_TRUE(EDeklaracja::ZnajdzSchemat("PIT-37 (31)", EDeklaracja::KatalogSchematow()).empty());
  auto e = Zbuduj();
  EXPECT_EQ(e->SprawdzSchemat(), WynikSchematu::NieSprawdzona);
  ASSERT_EQ(komunikaty().size(), 1u);
  EXPECT_EQ(komunikaty()[0].tekst, "Brak zdefiniowanej struktury dokumentu XML dla typu dokumentu o kodzie PIT-37 (31)");
}

}  // namespace
}  // namespace qv::test
