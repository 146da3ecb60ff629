// Keys, numbers, the cash method, the dates and periods of an accounting document, on a
// document table the tests build.

#include <gtest/gtest.h>

#include "lib/accounting/DurazodKsiegowe.h"
#include "lib/accounting/NumerDokumentu.h"
#include "lib/accounting/WyszukajDokument.h"
#include "platform/core/Tekst.h"
#include "tests/lib/accounting/FiksturaKsiegowa.h"

namespace vivevodo::testy {
namespace {

using qv::Data;
using qv::Wartosc;
using DK = DurazodKsiegowe;

// The DurazodKsiegowe functions take no record argument: they read the current record, which
// dokument() sets up, together with the settings held by firma() and Host(). Settings stay in
// force between the steps of one test, so moving a line can change what a later expectation sees.
class DokumentKsiegowyTest : public FirmaKsiegowa {};

TEST_F(DokumentKsiegowyTest, KluczeIPelneNumery) {
  // The key right-aligns both parts with spaces, the month in two characters and the number in
  // five, so month 3 and number 12 give seven characters.
  EXPECT_EQ(" 3   12", DK::KluczDowoduWewnetrznego(3, 12));
  EXPECT_EQ(DK::KluczDowoduWewnetrznego(11, 7), DK::KluczNotyKsiegowej(11, 7));
  // A document key is filled out to 45 characters whatever the length of the number, the same
  // width NumerDokumentu::normalizuj gives.
  EXPECT_EQ(45u, DK::KluczDokumentu("FV 1/2025").size());

  EXPECT_EQ("12/03/2025", DK::pelenNumerDowoduWewnetrznego(2025, 3, 12));
  // Month 0 leaves the month part out, while number 0 gives an empty text even when the prefix is
  // asked for. The year is padded to four digits and the number is not padded.
  EXPECT_EQ("12/2025", DK::pelenNumerDowoduWewnetrznego(2025, 0, 12));
  EXPECT_EQ("", DK::pelenNumerDowoduWewnetrznego(2025, 3, 0, true));
  EXPECT_EQ("12/03/0025", DK::pelenNumerDowoduWewnetrznego(25, 3, 12));
  EXPECT_EQ("7/11/2025", DK::pelenNumerNotyKsiegowej(2025, 11, 7));
  // Settings 0 and 2 both give the short prefix, and only 1 spells it out. The fourth argument
  // asks for the prefix; the calls above without it get the bare number.
  for (auto [prefiks, oczekiwany] : {std::pair{0, "DW 12/03/2025"}, {1, "Dowód wewnętrzny nr 12/03/2025"},
                                     {2, "DW 12/03/2025"}}) {
    Host().oUstawieniaFirmy->DW_PREFIKS = prefiks;
    EXPECT_EQ(oczekiwany, DK::pelenNumerDowoduWewnetrznego(2025, 3, 12, true)) << prefiks;
  }
  // The omitted parts come from the booking year and the current record.
  dokument({{"MIESIAC", Wartosc(4)}, {"NUMER", Wartosc(9)}});
  EXPECT_EQ("9/04/2025", DK::pelenNumerDowoduWewnetrznego());
}

TEST_F(DokumentKsiegowyTest, MetodaKasowa) {
  dokument({{"TP", Wartosc(false)}, {"NIP", Wartosc("123")}, {"FAKTURA_MP", Wartosc(true)}});
  EXPECT_FALSE(DK::MoznaZastosowacKasowyPIT()) << "the table has no KAS_PIT";
  auto pola = polaDokumentu();
  // The field has to be in the table's structure as well as in the row, so the extended list is
  // passed to each dokument() call below.
  pola.push_back(L("KAS_PIT"));
  dokument({{"TP", Wartosc(true)}, {"NIP", Wartosc("123")}, {"KAS_PIT", Wartosc(true)}}, pola);
  // A true TP refuses the method even though NIP and KAS_PIT are both filled.
  EXPECT_FALSE(DK::MoznaZastosowacKasowyPIT());
  // A NIP of spaces alone counts as missing.
  dokument({{"NIP", Wartosc("  ")}, {"KAS_PIT", Wartosc(true)}}, pola);
  EXPECT_FALSE(DK::MoznaZastosowacKasowyPIT());
  dokument({{"NIP", Wartosc("123")}, {"KAS_PIT", Wartosc(true)}, {"FAKTURA_MP", Wartosc(true)}}, pola);
  EXPECT_TRUE(DK::MoznaZastosowacKasowyPIT());

  // The monthly settings are indexed from zero: [2] is March and [3] is April. The trailing space
  // in April's value is what the 10 April check below depends on.
  firma().MetodaKasowa[2] = "T";
  firma().MetodaKasowa[3] = "T ";
  EXPECT_TRUE(DK::MetodaKasowa()) << "without a date: the record's FAKTURA_MP";
  EXPECT_FALSE(DK::MetodaKasowa(Dn(2025, 3, 10))) << "not a VAT payer";
  firma().CzyWVAT = true;
  EXPECT_TRUE(DK::MetodaKasowa(Dn(2025, 3, 10)));
  EXPECT_FALSE(DK::MetodaKasowa(Dn(2025, 4, 10))) << "only exactly \"T\"";
  firma().MetodaKasowaNaPodstawieRozrachunkow[0] = "T";
  EXPECT_TRUE(DK::MetodaKasowaNaPodstawieRozrachunkow(Dn(2025, 1, 5)));
  // An empty date gives false here, although January's setting is on.
  EXPECT_FALSE(DK::MetodaKasowaNaPodstawieRozrachunkow(Data()));
}

TEST_F(DokumentKsiegowyTest, DatySprzedazyIRejestrSprzedazy) {
  // With TYP_FAKT 11 in register 3 the document stays out of the sales VAT records, so its sale
  // date there is empty unless the argument true forces it.
  dokument({{"DATA_DOST", Wartosc(Dn(2025, 3, 2))}, {"DATA_OTRZ", Wartosc(Dn(2025, 3, 5))}, {"REJESTR", Wartosc(3)},
            {"TYP_FAKT", Wartosc(11)}});
  EXPECT_EQ(Dn(2025, 3, 2), DK::dataSprzedazy());
  EXPECT_FALSE(DK::uwzgledniajWEwidencjiVATSprzedazy());
  EXPECT_FALSE(DK::dataSprzedazyDlaEwidencjiSprzedazyVAT().has_value());
  EXPECT_EQ(Dn(2025, 3, 2), DK::dataSprzedazyDlaEwidencjiSprzedazyVAT(true));
  // The key for a document without a sale date is all nines, which sorts after real dates written
  // as yyyymmdd.
  EXPECT_EQ("99999999", DK::dataSprzedazyDlaIndeksowania());
  EXPECT_EQ("20250302", DK::dataSprzedazyDlaIndeksowania(true));
  EXPECT_EQ(Dn(2025, 3, 5), DK::dataObowiazkuPodatkowego()) << "outside the sales register: DATA_OTRZ";

  // The register is unchanged and only TYP_FAKT differs, which is enough to bring the document in.
  // With no DATA_DOST the sale date falls back to DATA_OTRZ.
  dokument({{"DATA_OTRZ", Wartosc(Dn(2025, 3, 5))}, {"REJESTR", Wartosc(3)}, {"TYP_FAKT", Wartosc(16)}});
  EXPECT_TRUE(DK::uwzgledniajWEwidencjiVATSprzedazy());
  EXPECT_EQ(Dn(2025, 3, 5), DK::dataSprzedazy());

  // The register shows the sale date; the index key follows the event date when so set.
  firma().dataSprzedazy = 1;
  // Three different dates show which field each function reads: 1 May is DATA_SPRZ, 28 April
  // DATA_ZDAR and 30 April DATA_DOST.
  dokument({{"REJESTR", Wartosc(1)}, {"DATA_SPRZ", Wartosc(Dn(2025, 5, 1))}, {"DATA_ZDAR", Wartosc(Dn(2025, 4, 28))},
            {"DATA_DOST", Wartosc(Dn(2025, 4, 30))}});
  EXPECT_EQ(Dn(2025, 5, 1), DK::dataSprzedazyDlaEwidencjiSprzedazyVAT());
  EXPECT_EQ("20250428", DK::dataSprzedazyDlaIndeksowania());
  EXPECT_EQ(Dn(2025, 4, 30), DK::dataObowiazkuPodatkowego());
  EXPECT_FALSE(DK::dataOtrzymaniaDlaEwidencjiSprzedazyVAT().has_value());
}

TEST_F(DokumentKsiegowyTest, DataPrzychoduIKrajOpodatkowania) {
  dokument({{"DATA", Wartosc(Dn(2025, 2, 10))}, {"DATA_ZDAR", Wartosc(Dn(2025, 2, 8))}, {"DZIEN", Wartosc(12)},
            {"MIES_KS", Wartosc(2)}, {"ROK_KS", Wartosc(2025)}});
  // Each setting picks its own source: 0 takes DATA_ZDAR (the 8th), 1 and 3 take DATA (the 10th),
  // and 2 takes the booking date put together from DZIEN, MIES_KS and ROK_KS (the 12th).
  for (auto [ustawienie, data] : {std::pair{0, Dn(2025, 2, 8)}, {1, Dn(2025, 2, 10)}, {2, Dn(2025, 2, 12)}, {3, Dn(2025, 2, 10)}}) {
    firma().dataUzyskaniaPrzychodu = ustawienie;
    EXPECT_EQ(data, DK::dataUzyskaniaPrzychodu()) << ustawienie;
  }
  struct Przypadek {
    int typ, rejestr;
    bool poza;
  };
  // Types 4 and 5 mirror each other: register 2 is outside Poland for type 5 but not for type 4,
  // and register 1 the other way round.
  for (auto [t, r, p] : {Przypadek{5, 2, true}, {5, 7, true}, {5, 1, false}, {5, 8, false}, {4, 1, true}, {4, 2, false},
                         {10, 3, true}, {6, 1, true}, {1, 1, false}})
    EXPECT_EQ(p, DK::krajOpodatkowaniaPozaPolska(t, r)) << t << "/" << r;
}

TEST_F(DokumentKsiegowyTest, DataKsiegowaniaKosztuWedlugDatyDokumentu) {
  firma().KPiRwedlugDatyDokumentu = true;
  // A cost dated 30 December 2024 but entered under 5 January 2025. By document date, the day,
  // month and year all come from DATA, so the booking moves back across the year's end.
  Wiersz koszt = {{"KSIEGA", Wartosc(10)}, {"DATA", Wartosc(Dn(2024, 12, 30))}, {"DZIEN", Wartosc(5)},
                  {"MIES_KS", Wartosc(1)}, {"ROK_KS", Wartosc(2025)}};
  dokument(koszt);
  EXPECT_EQ(Dn(2024, 12, 30), DK::dataKsiegowania());
  EXPECT_EQ(12, DK::miesiacKsiegowania());
  EXPECT_EQ(2024, DK::rokKsiegowania());
  EXPECT_EQ(30, DK::dzienKsiegowania());

  Wiersz zdarzenie = koszt;
  // A filled event date switches the document-date rule off, and the entered 5 January applies
  // again.
  zdarzenie["DATA_ZDAR"] = Wartosc(Dn(2024, 12, 29));
  dokument(zdarzenie);
  EXPECT_EQ(Dn(2025, 1, 5), DK::dataKsiegowania());
  EXPECT_EQ(1, DK::miesiacKsiegowania());

  Wiersz przychod = koszt;
  // Only KSIEGA changes, from 10 to 7, and the document date no longer counts.
  przychod["KSIEGA"] = Wartosc(7);
  dokument(przychod);
  EXPECT_EQ(Dn(2025, 1, 5), DK::dataKsiegowania());

  // An earlier year's cost follows the earlier years' setting only.
  Wiersz wczesniej = koszt;
  wczesniej["ROK_KS"] = Wartosc(2024);
  wczesniej["MIES_KS"] = Wartosc(12);
  wczesniej["DATA"] = Wartosc(Dn(2024, 11, 30));
  dokument(wczesniej);
  EXPECT_EQ(Dn(2024, 12, 5), DK::dataKsiegowania());
  // Swapping the two settings on the same record moves its booking date from the entered 5
  // December to the document's 30 November.
  firma().KPiRwedlugDatyDokumentu = false;
  firma().KPiRwedlugDatyDokumentuWczesniej = true;
  EXPECT_EQ(Dn(2024, 11, 30), DK::dataKsiegowania());
}

TEST_F(DokumentKsiegowyTest, RokKsiegowaniaIKontekst) {
  dokument({{"DZIEN", Wartosc(3)}, {"MIES_KS", Wartosc(6)}, {"ROK_KS", Wartosc(0)}, {"ROK", Wartosc(2025)}});
  // A zero ROK_KS is returned as it stands, with no fallback to ROK, yet the entered booking date
  // below still resolves to 2025.
  EXPECT_EQ(0, DK::rokKsiegowania()) << "ROK_KS is there, though empty";
  EXPECT_EQ(Dn(2025, 6, 3), DK::dataKsiegowaniaWprowadzona());

  dokument({{"DZIEN", Wartosc(3)}, {"MIES_KS", Wartosc(6)}, {"ROK_KS", Wartosc(2025)}});
  // The context's year replaces the record's in rokKsiegowania, but the entered date keeps the
  // record's own 2025.
  KontekstKsiegowania k{2023};
  EXPECT_EQ(2023, DK::rokKsiegowania(k));
  EXPECT_EQ(Dn(2025, 6, 3), DK::dataKsiegowaniaWprowadzona(k));

  // Day 0, month 0 and 31 June, which has only 30 days, each give an empty date rather than one
  // moved to a neighbouring day.
  for (auto [dzien, miesiac] : {std::pair{0, 6}, {3, 0}, {31, 6}}) {
    dokument({{"DZIEN", Wartosc(dzien)}, {"MIES_KS", Wartosc(miesiac)}, {"ROK_KS", Wartosc(2025)}});
    EXPECT_TRUE(DK::dataKsiegowaniaWprowadzona().pusta()) << dzien << "." << miesiac;
  }
}

TEST_F(DokumentKsiegowyTest, StemplZmianyDokumentow) {
  std::string pierwszy = DK::dataOstatniejModyfikacji();
  EXPECT_EQ(pierwszy, DK::dataOstatniejModyfikacji());
  // Only the length is checked: ten characters of date, a space and eight of time.
  EXPECT_EQ(19u, pierwszy.size()) << pierwszy;  // dd.mm.yyyy hh:mm:ss
}

TEST_F(DokumentKsiegowyTest, KorektyOkresowProceduryVAT) {
  struct Przypadek {
    Data dost, sprz;
    int miesiac, rok;
    bool vii, viu;
    int miesiacDaty, kwartal;
  };
  // The document's date is DATA_DOST, or DATA_SPRZ when that is empty, and it is compared with the
  // VAT period. The first correction needs another month, the second another quarter: April
  // against May sets only the first, while 31 March against April sets both, as does December 2025
  // against January 2026.
  for (const auto& p : {Przypadek{Dn(2025, 3, 31), Dn(2025, 4, 2), 4, 2025, true, true, 3, 1},
                        Przypadek{Data(), Dn(2025, 4, 2), 4, 2025, false, false, 4, 2},
                        Przypadek{Data(), Dn(2025, 4, 2), 5, 2025, true, false, 4, 2},
                        Przypadek{Data(), Dn(2025, 12, 2), 1, 2026, true, true, 12, 4}}) {
    dokument({{"DATA_DOST", Wartosc(p.dost)}, {"DATA_SPRZ", Wartosc(p.sprz)}, {"MIES_VAT_D", Wartosc(p.miesiac)},
              {"ROK_VAT_D", Wartosc(p.rok)}});
    EXPECT_EQ(p.vii, DK::korektaVIIDO()) << p.sprz.tekst();
    EXPECT_EQ(p.viu, DK::korektaVIUDO()) << p.sprz.tekst();
    EXPECT_EQ(p.miesiacDaty, DK::korektaVIIDOmiesiac());
    EXPECT_EQ(p.kwartal, DK::korektaVIUDOkwartal());
  }
}

TEST_F(DokumentKsiegowyTest, PrzychodRokuBezDanychIBezKlasyHosta) {
  EXPECT_FALSE(DK::przychodRoku(2019).has_value());
  // ASSERT stops the test here if no message was recorded, since the next line reads element 0.
  ASSERT_EQ(1u, niepowodzenia().size());
  EXPECT_EQ("Nie można obliczyć kwoty przychodu za rok 2019. Brak wprowadzonych danych.", niepowodzenia()[0]);

  Tabela(katalog_ / "FIRMA.dbf", {N("ROK", 4), L("RYCZALT")}, {{{"ROK", Wartosc(2025)}, {"RYCZALT", Wartosc(true)}}});
  EXPECT_FALSE(DK::przychodRoku(2025).has_value()) << "the host has not registered its revenue register";
  // The stub returns 500 only for 1 January to 31 December 2025, so the result also proves that
  // the whole year was asked for.
  Host().EwidencjaPrzychodowPrzychodZaOkres = [](const Data& od, const Data& doDnia, int, bool, bool) {
    return od == Dn(2025, 1, 1) && doDnia == Dn(2025, 12, 31) ? qv::Liczba(500) : qv::Liczba();
  };
  EXPECT_EQ(qv::Liczba(500), DK::przychodRoku(2025));
}

TEST_F(DokumentKsiegowyTest, OkresZamknietyIZawieszony) {
  Host().oUstawieniaFirmy->ZAMK_DATA = Dn(2025, 3, 31);
  Wiersz w = {{"DZIEN", Wartosc(31)}, {"MIES_KS", Wartosc(3)}, {"ROK_KS", Wartosc(2025)}, {"REJESTR", Wartosc(2)}};
  dokument(w);
  EXPECT_TRUE(DK::dotyczyOkresuZamknietego()) << "the closing day itself is closed";
  w["DZIEN"] = Wartosc(1);
  w["MIES_KS"] = Wartosc(4);
  dokument(w);
  EXPECT_FALSE(DK::dotyczyOkresuZamknietego()) << "no VAT period given by the host";
  char zapytano = 0;
  // The stub gives a period for the sales side only and records which side was asked for. March
  // 2025 begins before the closing date of 31 March, so the 1 April booking counts as closed.
  Host().EwidencjaVatOkres = [&](char strona) {
    zapytano = strona;
    return strona == 'Z' ? std::pair{0, 0} : std::pair{2025, 3};
  };
  EXPECT_TRUE(DK::dotyczyOkresuZamknietego()) << "the sales-side VAT month starts before the closing";
  EXPECT_EQ('S', zapytano);
  w["REJESTR"] = Wartosc(0);
  dokument(w);
  EXPECT_FALSE(DK::dotyczyOkresuZamknietego()) << "outside the VAT registers the booking date alone";

  EXPECT_FALSE(DK::dotyczyOkresuZawieszonego());
  // The months are indexed from zero here too, so [3] is April, the record's booking month.
  firma().ZAWIESZONA[3] = true;
  EXPECT_TRUE(DK::dotyczyOkresuZawieszonego());
  w["ROK_KS"] = Wartosc(2024);
  dokument(w);
  EXPECT_FALSE(DK::dotyczyOkresuZawieszonego()) << "another year's April";
}

TEST_F(DokumentKsiegowyTest, OtwarciePrzegladarkiDokumentu) {
  std::vector<std::pair<std::string, int>> otwarte;
  // The name is captured by value because the loop variable is gone by the time the browse is
  // called.
  for (const char* k : {"PlanWpisow", "PlanDziennika", "PlanDokumentowMagazynu", "PlanFaktur"})
    Host().Przegladarki[k] = [&, k](int rekord) { otwarte.emplace_back(k, rekord); };
  WyszukajDokument::pokaz("OBROTYD", 4);
  // Warehouse management decides where an OBROTYD record opens: record 4 went to the invoices, and
  // record 5 goes to the warehouse documents.
  firma().gospodarkaMagazynowa = true;
  WyszukajDokument::pokaz("OBROTYD", 5);
  WyszukajDokument::pokaz("WPISY", 6);
  dokument({});
  int obszar = qv::WYBRANYOBSZAR();
  // A table with no browse of its own opens nothing and leaves the selected work area as it was.
  WyszukajDokument::pokaz("KLIENT", 7);
  EXPECT_EQ(obszar, qv::WYBRANYOBSZAR());
  std::vector<std::pair<std::string, int>> oczekiwane = {{"PlanFaktur", 4}, {"PlanDokumentowMagazynu", 5}, {"PlanWpisow", 6}};
  EXPECT_EQ(oczekiwane, otwarte);
  Host().Przegladarki.clear();
  WyszukajDokument::pokaz("DZIENNIK", 1);
  EXPECT_EQ(1u, niepowodzenia().size()) << "a host without the browse says so";
}

TEST(NumerDokumentuTest, NormalizacjaIIdentyfikator) {
  // Strips the padding so that the cases below can be written without trailing spaces.
  auto kept = [](std::string_view n) { return std::string(qv::Obetnij(NumerDokumentu::normalizuj(n))); };
  EXPECT_EQ(NumerDokumentu::normalizuj("FV 12/A"), NumerDokumentu::normalizuj("fv 12-a"));
  // A leading FV, FS or WN is dropped only when a space follows it, and only once: "WN FV 7" keeps
  // its FV, and "FV12/A" loses just the slash. KOR stays, and the Ż is left out.
  for (auto [numer, forma] : {std::pair{"FV 12/A", "12A"}, {"FV12/A", "FV12A"}, {"WN FV 7", "FV7"}, {"FS 1/A", "1A"},
                              {"KOR 3 Ż", "KOR3"}, {"", ""}}) {
    EXPECT_EQ(forma, kept(numer)) << numer;
    EXPECT_EQ(45u, NumerDokumentu::normalizuj(numer).size());
  }
  using Z = DurazodZalacznikowDokumentowKsiegowych;
  EXPECT_EQ("Dokument ksiegowy", Z::obiekt());
  // The number is trimmed before the second part is joined with a dash; an empty second part adds
  // no dash, and a blank number gives an empty identifier whatever follows.
  EXPECT_EQ("FV 12/A-X7", Z::identyfikator("  FV 12/A ", "X7"));
  EXPECT_EQ("FV 12/A", Z::identyfikator("FV 12/A", ""));
  EXPECT_EQ("", Z::identyfikator("   ", "X7"));
}

}  // namespace
}  // namespace vivevodo::testy
