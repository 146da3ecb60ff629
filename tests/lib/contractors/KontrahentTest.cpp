// The contractors: the special ones, the data record, the getters from the document's own
// record or from KLIENT through the one-contractor cache, and copying into a document.

#include <gtest/gtest.h>

#include "lib/basics/ZmienneHosta.h"
#include "lib/contractors/Kontrahent.h"

#include <algorithm>
#include <filesystem>
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/tables/XQL.h"
#include "tests/platform/tables/FiksturyTabel.h"

namespace vivevodo {
namespace {

using namespace qv::testy;
using qv::Wartosc;

// The order is fixed by position: the rows below list their texts in it, and wiersz expects TP at
// index 13. New fields therefore belong at the end, as ID_WEW and the later GRUPA_VAT are.
std::vector<qv::OpisPola> polaKontrahenta(bool zIdWew = true) {
  std::vector<qv::OpisPola> p = {C("NAZWA_SKR", 10), C("NAZWA_PEL", 40), C("ADRES", 30), C("KOD", 6),   C("MIASTO", 20),
                                 C("NIP_KOD", 2),    C("NIP", 13),       C("KRAJ", 20),  C("ILN", 13),  C("DLN", 13),
                                 C("PESEL", 11),     C("TELEFON", 15),   C("EMAIL", 30), L("TP")};
  if (zIdWew) p.push_back(C("ID_WEW", 10));
  return p;
}

// A row of texts; the related-party flag (the 14th field) is "T" or false.
std::vector<Wartosc> wiersz(std::vector<Wartosc> w, std::size_t n) {
  // Resizing first gives a short row an empty text at index 13, which the next line turns into
  // false for the logical field TP.
  w.resize(n, Wartosc(""));
  if (n > 13 && w[13].jestTekst()) w[13] = Wartosc(w[13].tekst() == "T");
  return w;
}

// The fixture sets two sources against each other: KLIENT with the current data and OBROTYD with a
// document's own copies. They differ on purpose, so each expected value shows which one answered.
class KontrahentTest : public FirmaTestowa {
 protected:
  void SetUp() override {
    FirmaTestowa::SetUp();
    qv::ResetujStanPubliczny();
    // Fresh settings for each test; one test below switches PNIDAKJN on, and that must not carry
    // over.
    Host().oUstawieniaFirmy = UstawieniaFirmy{};
    Host().cKontrahentIncydentalny = "INCYD";
    Host().cKontrahentBrak = "BRAK";
    auto p = polaKontrahenta();
    auto w = [&](std::vector<Wartosc> v) { return wiersz(std::move(v), p.size()); };
    ZbudujTabele(rok() / "KLIENT.dbf", p,
                 {w({"ABC", "Firma#ABC &hash;1", "ul. Długa 1", "00-001", "Warszawa", "PL", "5260001246", "Polska", "590",
                     "", "", "", "a@b.pl", "T", "W1"}),
                  w({"DE", "Deutsche GmbH", "Hauptstr. 5", "10115", "Berlin", "DE", "123456789", "Niemcy"}),
                  w({"INCYD", "Klient incydentalny", "", "", "", "PL", "111"}),
                  w({"BRAK", "Brak kontrahenta", "x", "", "", "", "", "Polska", "", "", "", "", "", "", "B1"})});
    // A document that names ABC with its own (older) copy of the data, and one of an
    // unknown contractor.
    auto d = polaKontrahenta(false);
    // The ABC row leaves ADRES and KRAJ empty so that getters have to go on to KLIENT. The second
    // row names NIEMA, which KLIENT does not have.
    ZbudujTabele(rok() / "OBROTYD.dbf", d,
                 {wiersz({"ABC", "Stara nazwa", "", "00-002", "Kraków", "PL", "999"}, d.size()),
                  wiersz({"NIEMA", "Zostaje", "ul. Krótka", "11-111", "Gdańsk", "PL", "888", "Polska"}, d.size())});
  }
  void TearDown() override {
    qv::ResetujStanPubliczny();
    FirmaTestowa::TearDown();
  }
};

TEST_F(KontrahentTest, SpecjalniIRekordDanych) {
  // Surrounding blanks are ignored, letter case is not.
  EXPECT_TRUE(Kontrahent::czyIncydentalny("  INCYD "));
  EXPECT_FALSE(Kontrahent::czyIncydentalny("incyd"));
  EXPECT_FALSE(Kontrahent::czyAnonimowy(""));
  EXPECT_TRUE(Kontrahent::czyBrak("BRAK"));
  // An unknown or empty name gives the same empty record as pusteDane, so callers need no separate
  // error case.
  EXPECT_EQ(DaneKontrahenta{}, Kontrahent::pusteDane());
  EXPECT_EQ(DaneKontrahenta{}, Kontrahent::kopiujZKartoteki("NIEMA"));
  EXPECT_EQ(DaneKontrahenta{}, Kontrahent::kopiujZKartoteki(""));
  DaneKontrahenta d = Kontrahent::kopiujZKartoteki(qv::FILL("ABC", 10));
  // Index 7 is the internal identifier ID_WEW, the last of the eight values.
  EXPECT_EQ("W1", std::string(qv::Obetnij(d[7])));
  // Into a document without ID_WEW: the first seven only; back from it, an empty eighth.
  ASSERT_GT(qv::OTWORZZBIOR("OBROTYD"), 0);
  // Pasting writes into the current record, so the record is locked around it.
  ASSERT_TRUE(qv::RECLOCK());
  Kontrahent::wklej(d);
  qv::RECUNLOCK();
  DaneKontrahenta z = Kontrahent::kopiuj();
  EXPECT_EQ("", z[7]);
  EXPECT_EQ(std::string(qv::Obetnij(d[1])), std::string(qv::Obetnij(z[1])));
  // With an object passed, the copy goes through these two virtual methods instead of the current
  // record. No field can be missing there, so all eight values come back.
  struct Obiekt : ObiektDanychKontrahenta {
    DaneKontrahenta dane;
    DaneKontrahenta pobierzDaneKontrahenta() override { return dane; }
    void ustawDaneKontrahenta(const DaneKontrahenta& x) override { dane = x; }
  } o;
  Kontrahent::wklej(d, &o);
  EXPECT_EQ(d, Kontrahent::kopiuj(&o));
}

TEST_F(KontrahentTest, GetteryZRekorduIZKartoteki) {
  // Names are padded to the 10 characters of NAZWA_SKR, because the getters compare them with the
  // record's name as stored.
  std::string abc = qv::FILL("ABC", 10);
  ASSERT_GT(qv::OTWORZZBIOR("OBROTYD"), 0);
  int obszar = qv::WYBRANYOBSZAR();
  // The document's own record answers for its contractor; an empty field that goes on reads
  // KLIENT; with the table forced KLIENT always answers.
  EXPECT_EQ("Stara nazwa", Kontrahent::nazwa());
  // The document's ADRES is empty, so KLIENT supplies the street, while the city on the next line
  // is the document's own.
  EXPECT_EQ("ul. Długa 1", Kontrahent::ulica());
  EXPECT_EQ("Kraków", Kontrahent::miejscowosc());
  // In stored names # stands for a blank and &hash; for a real #, so Firma#ABC &hash;1 reads Firma
  // ABC #1. The third argument asks for the raw text.
  EXPECT_EQ("Firma ABC #1", Kontrahent::nazwa(abc, true));
  EXPECT_EQ("Firma#ABC &hash;1", Kontrahent::nazwa(abc, true, true));
  // The unpadded name does not equal the record's padded one, so KLIENT answers instead of the
  // document's Stara nazwa.
  EXPECT_EQ("Firma ABC #1", Kontrahent::nazwa("ABC"));
  EXPECT_EQ("PL 5260001246", Kontrahent::nip(abc, true));
  // The document's own value keeps the padding of its 13-character field; the one from KLIENT
  // comes trimmed.
  EXPECT_EQ("999          ", Kontrahent::nipBezKodu());
  EXPECT_EQ("5260001246", Kontrahent::nipBezKodu(abc, true));
  EXPECT_EQ("ul. Długa 1 00-001 Warszawa", Kontrahent::adres(abc, true));
  // A foreign country is added to the address; for ABC, with Polska, it is left out.
  EXPECT_EQ("Hauptstr. 5 10115 Berlin Niemcy", Kontrahent::adres(qv::FILL("DE", 10)));
  // ABC has no DLN of its own, so its ILN answers.
  EXPECT_EQ("590", Kontrahent::dln(abc));
  EXPECT_TRUE(Kontrahent::powiazany(abc));
  EXPECT_FALSE(Kontrahent::powiazany(qv::FILL("DE", 10)));
  // The lookups in KLIENT must leave the caller's area selected; otherwise later field reads would
  // hit the wrong table.
  EXPECT_EQ(obszar, qv::WYBRANYOBSZAR());
  // The no-contractor record: its names and address are empty, its other fields are read.
  std::string brak = qv::FILL("BRAK", 10);
  EXPECT_EQ("", Kontrahent::nazwa(brak));
  // The BRAK row does hold an address, x, so the empty answer comes from the special name and not
  // from the data.
  EXPECT_EQ("", Kontrahent::ulica(brak));
  EXPECT_EQ("Polska", Kontrahent::kraj(brak));
  EXPECT_EQ("B1", Kontrahent::identyfikatorWewnetrzny(brak));
  // With no data to show, the short name itself is returned, padding included.
  EXPECT_EQ(qv::FILL("NIEMA", 10), Kontrahent::nazwaIAdres(qv::FILL("NIEMA", 10), true));
  // All incidental customers share one short name, which says little, so the full name is used for
  // them; ABC keeps its short one.
  EXPECT_EQ("Klient incydentalny", Kontrahent::nazwaMozliwieKrotka(qv::FILL("INCYD", 10)));
  EXPECT_EQ(abc, Kontrahent::nazwaMozliwieKrotka(abc));
  // With the setting on, an all-empty own field does not answer.
  qv::DBSKIP();
  EXPECT_EQ("Zostaje", Kontrahent::nazwa());
  Host().oUstawieniaFirmy->PNIDAKJN = "T";
  // The document has no ID_WEW field and NIEMA no row in KLIENT, so neither source can answer.
  EXPECT_EQ("", Kontrahent::identyfikatorWewnetrzny());
}

TEST_F(KontrahentTest, JednoZapytanieDlaWczytanegoKontrahenta) {
  std::string abc = qv::FILL("ABC", 10);
  ASSERT_GT(qv::OTWORZZBIOR("OBROTYD"), 0);
  // The number of the caller's area is the reference: loading, each getter and closing must all
  // come back to it.
  int obszar = qv::WYBRANYOBSZAR();
  Kontrahent::wczytaj(abc);
  EXPECT_EQ("Firma ABC #1", Kontrahent::nazwa(std::nullopt, true));
  int zapytanie = qv::WYBRANYOBSZAR();
  EXPECT_EQ(obszar, zapytanie);
  EXPECT_EQ("00-001", Kontrahent::kod(std::nullopt, true));
  EXPECT_EQ(obszar, qv::WYBRANYOBSZAR());
  // Another contractor ends the loaded one.
  EXPECT_EQ("Deutsche GmbH", Kontrahent::nazwa(qv::FILL("DE", 10), true));
  // The lookup of DE has already ended the loaded ABC, so closing here must also cope with that
  // state.
  Kontrahent::zakoncz();
  EXPECT_EQ(obszar, qv::WYBRANYOBSZAR());
}

TEST_F(KontrahentTest, WstawienieDanychDoDokumentu) {
  ASSERT_GT(qv::OTWORZZBIOR("OBROTYD"), 0);
  ASSERT_TRUE(qv::RECLOCK());
  EXPECT_TRUE(Kontrahent::wstawDane());
  // The name is copied raw, with its # marks; they are resolved on reading, not on storing.
  EXPECT_EQ("Firma#ABC &hash;1", std::string(qv::Obetnij(qv::POLE("NAZWA_PEL")->tekst())));
  EXPECT_EQ("Warszawa", std::string(qv::Obetnij(qv::POLE("MIASTO")->tekst())));
  // The other data is overwritten, but the document's NIP stays 999 until the second argument asks
  // for it too.
  EXPECT_EQ("999", std::string(qv::Obetnij(qv::POLE("NIP")->tekst())));
  EXPECT_TRUE(Kontrahent::wstawDane(std::nullopt, true));
  EXPECT_EQ("5260001246", std::string(qv::Obetnij(qv::POLE("NIP")->tekst())));
  qv::RECUNLOCK();
  // An unknown contractor: the document keeps its own data.
  qv::DBSKIP();
  // The earlier lock was on the previous record, so this one needs its own.
  ASSERT_TRUE(qv::RECLOCK());
  EXPECT_FALSE(Kontrahent::wstawDane());
  EXPECT_FALSE(Kontrahent::wstawDane(std::string()));
  EXPECT_EQ("Zostaje", std::string(qv::Obetnij(qv::POLE("NAZWA_PEL")->tekst())));
  EXPECT_EQ("Gdańsk", std::string(qv::Obetnij(qv::POLE("MIASTO")->tekst())));
  qv::RECUNLOCK();
}

TEST(KontrahentTekst, UsunHasheITabele) {
  // A # at either end disappears and one between words becomes a blank. Numeric entities such as
  // &#321; must survive, so the # inside them is left alone.
  EXPECT_EQ("Firma ABC", Kontrahent::usunHashe("#Firma#ABC#"));
  EXPECT_EQ("A &#321; B", Kontrahent::usunHashe("A &#321; B"));
  EXPECT_EQ("Nr #5", Kontrahent::usunHashe("Nr &hash;5"));
  EXPECT_EQ("", Kontrahent::usunHashe(""));
  EXPECT_EQ(16u, Kontrahent::tabele().size());
  // The two partial lists must split the full one exactly. Joined and sorted, they differ from it
  // if a table is in neither list or in both.
  auto a = Kontrahent::tabeleTylkoNazwaSkr(), b = Kontrahent::tabeleNieTylkoNazwaSkr();
  a.insert(a.end(), b.begin(), b.end());
  std::sort(a.begin(), a.end());
  auto t = Kontrahent::tabele();
  std::sort(t.begin(), t.end());
  EXPECT_EQ(t, a);
}

TEST(KontrahentTekst, AdresIUproszczenieNazwy) {
  using A = std::array<std::string, 3>;
  // The last word is the house number if it starts with a digit, and its last slash separates the
  // flat: 12/3/4 gives 12/3 and 4. Trailing blanks make the last word empty, so the line stays
  // whole as the street.
  struct P {
    const char* linia;
    A wynik;
  };
  for (const P& p : {P{"Lipowa 7", {"Lipowa", "7", ""}}, P{"Cicha 12/4", {"Cicha", "12", "4"}},
                     P{"Lipowa 12/3/4", {"Lipowa", "12/3", "4"}}, P{"Lipowa 7/", {"Lipowa", "7", ""}},
                     P{"Lipowa 7a", {"Lipowa", "7a", ""}}, P{"Osiedle Słoneczne", {"Osiedle Słoneczne", "", ""}},
                     P{"15", {"", "15", ""}}, P{"Lipowa 7  ", {"Lipowa 7", "", ""}}, P{"", {"", "", ""}}})
    EXPECT_EQ(p.wynik, Kontrahent::parsujAdres(p.linia)) << p.linia;
  EXPECT_EQ("Lipowa 7/4", Kontrahent::zbudujAdres("Lipowa", "7", "4"));
  // With no house number the flat stands alone, without a slash, and Polska is not written.
  EXPECT_EQ("Lipowa 4 00-001 Warszawa", Kontrahent::zbudujAdres("Lipowa", "", "4", "00-001", "Warszawa", "Polska"));
  // An empty street still leaves the blank that separates it from the number.
  EXPECT_EQ(" 7 Berlin Niemcy", Kontrahent::zbudujAdres("", "7", "", "", "Berlin", "Niemcy"));
  // Legal forms and trade phrases are cut out wherever they stand, but not when nothing would
  // remain. Spółka Akcyjna Sp. z o.o. loses its last part and then keeps the rest, although that
  // is a legal form too.
  struct N {
    const char* nazwa;
    const char* wynik;
  };
  for (const N& n : {N{"Nazwa firmy", "Nazwa firmy"}, N{"Gospodarstwo rolne Pod Lipami", "Pod Lipami"},
                     N{"Gospodarstwo rolne", "Gospodarstwo rolne"}, N{"MODRAX SP. Z O.O.", "MODRAX"},
                     N{"Jan Kowalski radca prawny", "Jan Kowalski"}, N{"Alfa Usługi Leśne Beta", "Alfa Beta"},
                     N{"Spółka Akcyjna Sp. z o.o.", "Spółka Akcyjna"},
                     N{"Kos Transport Krajowy i Międzynarodowy", "Kos"}, N{"Kos Transport Drogowy-Handel", "Kos"}})
    EXPECT_EQ(n.wynik, Kontrahent::uproscNazweSkrocona(n.nazwa)) << n.nazwa;
  KontrahentXUnit t;
  for (const auto& w : t.uruchomWszystkie()) EXPECT_TRUE(w.zaliczony) << w.metoda;
  // Courts and prosecutors are exempt from the check in any letter case. SĄD has to be a word with
  // more text after it, so SĄDEX and a bare SĄD are still checked.
  for (const char* s : {"SĄD REJONOWY", "sąd okręgowy", "PROKURATURA X", "Prokurator Y"})
    EXPECT_FALSE(Kontrahent::czySprawdzacCzyCzynnyPodatnikVAT(std::string(s))) << s;
  for (const char* s : {"SĄDEX", "SĄD", "ABC"}) EXPECT_TRUE(Kontrahent::czySprawdzacCzyCzynnyPodatnikVAT(std::string(s))) << s;
}

TEST_F(KontrahentTest, WyszukanieIBlokAdresu) {
  EXPECT_EQ(qv::FILL("ABC", 10), Kontrahent::znajdz("", "", "", "590"));
  // The digits are those of DE, yet the ILN 590 leads to ABC.
  EXPECT_EQ(qv::FILL("ABC", 10), Kontrahent::znajdz("123456789", "", "", "590"));
  // A country code in front of the number is compared with NIP_KOD, which makes DE match.
  EXPECT_EQ(qv::FILL("DE", 10), Kontrahent::znajdz("DE123456789", "", "", ""));
  EXPECT_EQ(qv::FILL("ABC", 10), Kontrahent::znajdz("526-000-12-46", "", "", ""));
  EXPECT_EQ(qv::FILL("ABC", 10), Kontrahent::znajdz("", "", "a@b.pl", ""));
  // The full name is trimmed before the search, but its letter case must agree, as the next line
  // shows.
  EXPECT_EQ(qv::FILL("DE", 10), Kontrahent::znajdz("", "  Deutsche GmbH ", "", ""));
  EXPECT_EQ("", Kontrahent::znajdz("", "deutsche gmbh", "", ""));
  // Empty criteria must not match rows whose fields are empty, such as DE with no e-mail.
  EXPECT_EQ("", Kontrahent::znajdz("", "", "", ""));
  ZbudujTabele(rok() / "KLIENTS.dbf",
               {C("NAZWA_SKR", 10), C("DANE_ADR", 1), L("KORESPOND"), C("NAZWA_PEL", 20), C("ADRES", 20), C("KRAJ", 10),
                C("KOD", 6), C("MIASTO", 10), C("K_NAZWA", 20), C("K_ADRES", 20), C("K_KRAJ", 10), C("K_KOD", 6),
                C("K_MIASTO", 10), C("O_NAZWA", 20), C("O_ADRES", 20), C("O_KRAJ", 10), C("O_KOD", 6), C("O_MIASTO", 10)},
               {{"A", "K", false, "Główna", "ul. 1", "PL", "1", "M", " Kor ", "ul. K", "DE", "2", "KM", "Inna", "ul. O", "FR",
                 "3", "OM"},
                {"A", "", true, "Główna", "ul. 1", "PL", "1", "M", "Kor", "ul. K", "DE", "2", "KM"}});
  ASSERT_GT(qv::OTWORZZBIOR((rok() / "KLIENTS").string()), 0);
  Kontrahent k = Kontrahent::odczytaj();
  // DANE_ADR K selects the K_ block, and its texts come back trimmed.
  EXPECT_EQ("Kor", k.pola.nazwa);
  EXPECT_EQ("DE", k.pola.kraj);
  qv::DBSKIP();
  k = Kontrahent::odczytaj();
  EXPECT_EQ("ul. K", k.pola.adres);
  // In this row the block is chosen by KORESPOND instead; the address is the K_ one, but the
  // country stays empty although K_KRAJ holds DE.
  EXPECT_EQ("", k.pola.kraj);
}

TEST_F(KontrahentTest, ZmianaNazwySkroconejWZaleznychTabelach) {
  std::string abc = qv::FILL("ABC", 10), incyd = qv::FILL("INCYD", 10);
  // Two year directories with the same table show that the rename reaches past the current year.
  std::filesystem::create_directory(katalog_ / "2024");
  auto d = polaKontrahenta(false);
  for (const char* r : {"2024", "2025"})
    ZbudujTabele(katalog_ / r / "DZIENNIK.dbf", d,
                 {wiersz({"ABC", "", "Własny adres"}, d.size()), wiersz({"DE", "Deutsche"}, d.size())});
  // ZAPLATK counts as a table with the short name only. It gets a NAZWA_PEL here just to show that
  // the rename leaves that field alone.
  ZbudujTabele(rok() / "ZAPLATK.dbf", {C("NAZWA_SKR", 10), C("NAZWA_PEL", 20)}, {{"ABC", ""}});
  EXPECT_TRUE(Kontrahent::zmienNaSpecjalnego(abc, incyd, false, false));
  for (const char* r : {"2024", "2025"}) {
    ASSERT_GT(qv::OTWORZZBIOR((katalog_ / r / "DZIENNIK").string()), 0);
    EXPECT_EQ(incyd, qv::POLE("NAZWA_SKR")->tekst());
    // Once the record says INCYD, the link to the ABC row is lost, so the empty name is first
    // filled from KLIENT. The address was not empty and is kept.
    EXPECT_EQ("Firma#ABC &hash;1", std::string(qv::Obetnij(qv::POLE("NAZWA_PEL")->tekst())));
    EXPECT_EQ("Własny adres", std::string(qv::Obetnij(qv::POLE("ADRES")->tekst())));
    qv::DBSKIP();
    // Records of other contractors are left as they are.
    EXPECT_EQ(qv::FILL("DE", 10), qv::POLE("NAZWA_SKR")->tekst());
    qv::ZAMKNIJZBIOR();
  }
  // A table with the short name only keeps its other fields.
  ASSERT_GT(qv::OTWORZZBIOR("ZAPLATK"), 0);
  EXPECT_EQ(incyd, qv::POLE("NAZWA_SKR")->tekst());
  EXPECT_EQ("", std::string(qv::Obetnij(qv::POLE("NAZWA_PEL")->tekst())));
  qv::ZAMKNIJZBIOR();
  // Back again, clearing the copies; the same name twice changes nothing.
  EXPECT_TRUE(Kontrahent::zmienNaSpecjalnego(incyd, abc, true, false));
  ASSERT_GT(qv::OTWORZZBIOR("DZIENNIK"), 0);
  EXPECT_EQ(abc, qv::POLE("NAZWA_SKR")->tekst());
  EXPECT_EQ("", std::string(qv::Obetnij(qv::POLE("ADRES")->tekst())));
  qv::ZAMKNIJZBIOR();
  EXPECT_TRUE(Kontrahent::zmienNaSpecjalnego(abc, abc, true, false));
}

TEST_F(KontrahentTest, ZnacznikiIPodmiotyDokumentu) {
  auto p = polaKontrahenta();
  p.push_back(C("GRUPA_VAT", 1));
  // KLIENT is built again because the table from SetUp has no GRUPA_VAT.
  std::filesystem::remove(rok() / "KLIENT.dbf");
  ZbudujTabele(rok() / "KLIENT.dbf", p, {wiersz({"ABC", "Firma"}, p.size())});
  std::string abc = qv::FILL("ABC", 10);
  // The mark is kept: the table changed under it is not read again until forgotten.
  EXPECT_EQ(" ", Kontrahent::grupaVAT(abc));
  std::filesystem::remove(rok() / "KLIENT.dbf");
  auto p2 = p;
  ZbudujTabele(rok() / "KLIENT.dbf", p2, {[&] {
                 auto w = wiersz({"ABC", "Firma"}, p2.size());
                 // GRUPA_VAT was appended last, so back() is its cell.
                 w.back() = Wartosc("T");
                 return w;
               }()});
  EXPECT_EQ(" ", Kontrahent::grupaVAT(abc));
  // The second argument only forgets the remembered mark and returns nothing; the next call reads
  // the new T from the table.
  EXPECT_EQ(std::nullopt, Kontrahent::grupaVAT(abc, true));
  EXPECT_EQ("T", Kontrahent::grupaVAT(abc));
  // Twenty-five blanks mean there was nothing to read, either because the field is missing or, on
  // the next line, because the contractor is. A field that is merely empty gives one blank.
  EXPECT_EQ(std::string(25, ' '), Kontrahent::jednostkaSamorzaduTerytorialnego(abc));
  EXPECT_EQ(std::string(25, ' '), Kontrahent::grupaVAT(std::string("NIEMA")));

  auto podm = polaKontrahenta(false);
  for (auto pole : {N("ROK", 4), C("SYMBOL", 3), N("MIESIAC", 2), N("NUMER", 6), N("ROLA", 2), D("DATA_DOK"), N("UDZIAL", 6, 2)})
    podm.push_back(pole);
  auto wp = [&](const char* skr, int numer, int rola) {
    auto w = wiersz({skr, std::string("Podmiot ") + skr}, podm.size());
    // The seven document fields start right after the contractor ones, so the offsets below must
    // follow the order in which they were appended above.
    std::size_t i = polaKontrahenta(false).size();
    w[i] = Wartosc(2025);
    w[i + 1] = Wartosc("FA ");
    w[i + 2] = Wartosc(3);
    w[i + 3] = Wartosc(numer);
    w[i + 4] = Wartosc(rola);
    w[i + 5] = Wartosc(qv::Data::utworz(2025, 3, 1));
    w[i + 6] = Wartosc(50);
    return w;
  };
  // Document 1 has the two parties X and Y, document 2 only Z.
  ZbudujTabele(rok() / "OBROTYP.dbf", podm, {wp("X", 1, 1), wp("Y", 1, 2), wp("Z", 2, 1)});
  // The first four values name the source document and the last four the target. Only X and Y are
  // copied to number 7; a third row would mean that NUMER was ignored.
  Kontrahent::skopiujPodmiotyDoDokumentuMagazynowego(Wartosc(2025), Wartosc("FA "), Wartosc(3), Wartosc(1), Wartosc(2025),
                                                     Wartosc("FA "), Wartosc(3), Wartosc(7));
  EXPECT_EQ(Wartosc(2), qv::XQLWARTOSC("@SELECT COUNT(*) FROM OBROTYP WHERE NUMER={1}", 7));
  // Document 9 has no parties, so nothing may appear under number 8.
  Kontrahent::skopiujPodmiotyDoDokumentuMagazynowego(Wartosc(2025), Wartosc("FA "), Wartosc(3), Wartosc(9), Wartosc(2025),
                                                     Wartosc("FA "), Wartosc(3), Wartosc(8));
  EXPECT_EQ(Wartosc(0), qv::XQLWARTOSC("@SELECT COUNT(*) FROM OBROTYP WHERE NUMER={1}", 8));
}

}  // namespace
}  // namespace vivevodo
