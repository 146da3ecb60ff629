// Book columns and values, the lump sum, bad-debt values, the kind and display of a document,
// tax due dates and the chart of accounts, on tables the tests build.

#include <gtest/gtest.h>

#include "lib/accounting/DurazodKsiegowe.h"
#include "lib/accounting/KontoKsiegowe.h"
#include "platform/core/Tekst.h"
#include "platform/tables/Kalendarz.h"
#include "tests/lib/accounting/FiksturaKsiegowa.h"

namespace vivevodo::testy {
namespace {

using qv::Data;
using qv::Liczba;
using qv::Wartosc;
using namespace qv::literaly;
using DK = DurazodKsiegowe;

// Every test works on the current record written by dokument() and on the firm settings held in
// firma(). The functions under test take their input from those two, so a setting changed halfway
// through a test stays in force for the checks that follow it.
class WartosciKsiegoweTest : public FirmaKsiegowa {
 protected:
  // Writes KONTA.dbf into the directory of the accounting year with the given rows. Passing false
  // for zNajmemPrywatnym leaves out the NAJEM_PRYW column itself, which differs from a row where
  // the flag is merely unset.
  void konta(const std::vector<Wiersz>& w, bool zNajmemPrywatnym = true) {
    std::vector<qv::OpisPola> p = {N("ROK", 4), N("KONTO", 4), C("STRUKTURA", 10), C("NAZWA", 60), N("NAJEM_TYP", 1)};
    if (zNajmemPrywatnym) p.push_back(L("NAJEM_PRYW"));
    Tabela(rok() / "KONTA.dbf", p, w);
  }
};

TEST_F(WartosciKsiegoweTest, KolumnyKsiazkiWgRodzaju) {
  struct Przypadek {
    int zapisana;
    std::array<int, 4> kolumna;  // book kinds 1..4
  };
  // The stored number is not the printed column: a stored 13 is column 13 in kind 1, column 12 in
  // kinds 2 and 3, and column 14 in kind 4. A result of 0 means the kind has no such column, and
  // an unknown number such as 99 gives 0 as well.
  for (const auto& p : {Przypadek{13, {13, 12, 12, 14}}, {7, {7, 7, 7, 9}}, {12, {12, 0, 0, 0}}, {17, {0, 0, 16, 18}},
                        {0, {0, 0, 0, 0}}, {99, {0, 0, 0, 0}}})
    for (int r = 1; r <= 4; ++r) {
      firma().rodzajPKPiR = r;
      EXPECT_EQ(p.kolumna[r - 1], DK::kolumnaKsiazki(p.zapisana)) << p.zapisana << " kind " << r;
    }
  struct Wstecz {
    int kolumna;
    std::array<int, 4> zapisana;
  };
  // The way back, from printed column to stored number, again depends on the kind. Column 12 comes
  // from a stored 13 in kinds 2 and 3 but from a stored 10 in kind 4, and column 18 exists in kind
  // 4 alone.
  for (const auto& p : {Wstecz{12, {12, 13, 13, 10}}, {18, {0, 0, 0, 17}}})
    for (int r = 1; r <= 4; ++r) {
      firma().rodzajPKPiR = r;
      EXPECT_EQ(p.zapisana[r - 1], DK::kolumnaKsiazkiDoBd(p.kolumna)) << p.kolumna << " kind " << r;
    }
  for (int r = 1; r <= 4; ++r) {
    firma().rodzajPKPiR = r;
    EXPECT_EQ(1, DK::kolumnaKsiazkiBd2Pole(9));
    EXPECT_EQ(0, DK::kolumnaKsiazkiPole2Bd(0));
    EXPECT_EQ(0, DK::kolumnaKsiazkiPole2Bd(10));
    // Position 9 stands for a different stored number in each kind, and for none in kind 2. The
    // round trip below still has to return 16 in every kind, so outside kind 1 that number must
    // sit at some position other than 9.
    const std::array<int, 4> pozycja9 = {16, 0, 17, 17};
    EXPECT_EQ(pozycja9[r - 1], DK::kolumnaKsiazkiPole2Bd(9));
    for (int z : {0, 7, 8, 10, 11, 13, 14, 16})
      EXPECT_EQ(z, DK::kolumnaKsiazkiPole2Bd(DK::kolumnaKsiazkiBd2Pole(z))) << z << " kind " << r;
  }
}

TEST_F(WartosciKsiegoweTest, WartosciKolumnKsiazki) {
  // BEZKUP_P is a percentage taken off a cost: 100 less 25% is 75. The wartoscKsiegowaCalkowita
  // call leaves that reduction out and returns the full 100.
  dokument({{"KSIEGA", Wartosc(13)}, {"K_13", Wartosc(100)}, {"BEZKUP_P", Wartosc(25)}, {"REJESTR", Wartosc(2)}});
  EXPECT_EQ(Liczba(75), DK::wartoscKsiegowa({.kolumna = 13}));
  EXPECT_EQ(Liczba(100), DK::wartoscKsiegowaCalkowita({.kolumna = 13}));
  EXPECT_EQ(Liczba(), DK::wartoscKsiegowa({.kolumna = 12})) << "KSIEGA differs from the column";

  dokument({{"KSIEGA", Wartosc(7)}, {"K_7", Wartosc(100)}, {"BEZKUP_P", Wartosc(25)}, {"K_16", Wartosc(40)}});
  EXPECT_EQ(Liczba(100), DK::wartoscKsiegowa({.kolumna = 7})) << "revenue is never reduced";
  // Column 16 is skipped unless the caller passes pomin16 = false. It is then read from K_16 even
  // though KSIEGA is 7, so the match between KSIEGA and the asked column does not hold it back.
  EXPECT_EQ(Liczba(), DK::wartoscKsiegowa({.kolumna = 16}));
  EXPECT_EQ(Liczba(40), DK::wartoscKsiegowa({.kolumna = 16, .pomin16 = false}));

  // No amounts in the columns: the column of the record takes the document's base.
  dokument({{"KSIEGA", Wartosc(10)}, {"REJESTR", Wartosc(2)}, {"NETTO22", Wartosc(200)}, {"VAT22", Wartosc(46)},
            {"BRUTTO", Wartosc(246)}});
  // KSIEGA is 10, so column 11 stays at zero. Column 10 receives the net 200 and not the gross
  // 246, because the document is in a register and has rate amounts.
  EXPECT_EQ(Liczba(), DK::wartoscKsiegowa({.kolumna = 11}));
  EXPECT_EQ(Liczba(200), DK::wartoscKsiegowa({.kolumna = 10}));

  // Column 12 with amounts falls to the base less K_16.
  dokument({{"KSIEGA", Wartosc(12)}, {"K_13", Wartosc(1)}, {"K_16", Wartosc(30)}, {"BRUTTO", Wartosc(500)}});
  // 500 gross less 30 in K_16 is 470. The 1 in K_13 does not become the result.
  EXPECT_EQ(Liczba(470), DK::wartoscKsiegowa({.kolumna = 12}));

  // Outside the register the base is the gross amount, and so within it without rate amounts.
  dokument({{"REJESTR", Wartosc(0)}, {"BRUTTO", Wartosc(123)}, {"NETTO22", Wartosc(100)}});
  EXPECT_EQ(Liczba(123), DK::bazaWartosciKolumnCala());
  dokument({{"REJESTR", Wartosc(2)}, {"BRUTTO", Wartosc(123)}});
  EXPECT_EQ(Liczba(123), DK::bazaWartosciKolumnCala());

  // A foreign-currency cost whose VAT rate differs: the book amounts, not the VAT base.
  dokument({{"KSIEGA", Wartosc(10)}, {"KURS", Wartosc(4.25_d)}, {"KURSV", Wartosc(4.3_d)}, {"K_10", Wartosc(10)},
            {"K_12", Wartosc(5)}, {"K_16", Wartosc(7)}, {"REJESTR", Wartosc(2)}, {"NETTO22", Wartosc(999)}});
  // Called without a column, the sum is K_10 + K_12 = 10 + 5. The 7 in K_16 stays out, and the net
  // 999 would show up here if the VAT base were used.
  EXPECT_EQ(Liczba(15), DK::wartoscKsiegowa());
}

TEST_F(WartosciKsiegoweTest, WartosciRyczaltu) {
  firma().ryczalt = true;
  struct Przypadek {
    int zapisany;
    const char* pole;
  };
  // In a lump-sum firm KSIEGA holds a rate code, and each code has its own amount field, in no
  // numeric order: 6 reads K_11 while 5, 11 and -1 share K_16. K_9 holds 1 in each row, so reading
  // or adding the wrong field would not give 321.
  for (auto [z, pole] : {Przypadek{5, "K_16"}, {6, "K_11"}, {-1, "K_16"}, {11, "K_16"}, {1, "K_7"}, {10, "K_15"}}) {
    dokument({{"KSIEGA", Wartosc(z)}, {pole, Wartosc(321)}, {"K_9", Wartosc(1)}});
    EXPECT_EQ(Liczba(321), DK::wartoscKsiegowa({.kolumna = z})) << z;
  }
  auto pola = polaDokumentu();
  // Adds K_7_WSP to K_16_WSP to the usual fields. Code 3 then takes its 44 from K_9_WSP, with no
  // amount given in K_9.
  for (int k = 7; k <= 16; ++k) pola.push_back(N("K_" + std::to_string(k) + "_WSP", 14, 2));
  dokument({{"KSIEGA", Wartosc(3)}, {"K_9_WSP", Wartosc(44)}}, pola);
  EXPECT_EQ(Liczba(44), DK::wartoscKsiegowa({.kolumna = 3}));
}

TEST_F(WartosciKsiegoweTest, RyczaltPoPowrocieNaKsiazkeINajemPrywatny) {
  firma().ryczalt = true;
  firma().powrotNaPkpir = true;
  // The booking date is put together from DZIEN, MIES_KS and ROK_KS. With the return flag set, 30
  // June 2022 is still lump sum and 1 July 2022 is not, while an entry of January 2023 counts as
  // lump sum again.
  for (auto [dzien, miesiac, rokKs, ryczalt] :
       {std::tuple{1, 7, 2022, false}, {30, 6, 2022, true}, {5, 1, 2023, true}}) {
    dokument({{"DZIEN", Wartosc(dzien)}, {"MIES_KS", Wartosc(miesiac)}, {"ROK_KS", Wartosc(rokKs)}});
    EXPECT_EQ(ryczalt, DK::ryczalt()) << dzien << "." << miesiac << "." << rokKs;
  }

  firma().ryczalt = false;
  firma().powrotNaPkpir = false;
  firma().ewidencjaPrzychoduNaPotrzebyNajmuPrywatnego = true;
  // The rental entry needs matching data on both sides: the document and the account 740 carry the
  // same NAJEM_TYP, and the account is marked NAJEM_PRYW.
  konta({{{"ROK", Wartosc(2025)}, {"KONTO", Wartosc(740)}, {"NAJEM_PRYW", Wartosc(true)}, {"NAJEM_TYP", Wartosc(1)}}});
  dokument({{"NAJEM_TYP", Wartosc(1)}, {"KONTO", Wartosc(740)}});
  EXPECT_TRUE(DK::ryczalt()) << "a private-rental entry of a book firm";
  // Only the host's accounting year changes here. The document is untouched, yet the answer turns
  // to false, so the result depends on more than the record.
  qv::DaneHosta().rokKsiegowy = 2022;
  EXPECT_FALSE(DK::ryczalt());
}

TEST_F(WartosciKsiegoweTest, UlgaNaZleDlugi) {
  firma().pkpir = true;
  struct Przypadek {
    int ksiega;
    bool zlyDlug;
    int typ;
    Liczba kwota, zmniejsza, zwieksza;
  };
  // The sign decides the side, and it works in opposite ways for revenue and cost. Revenue of
  // -1200 in column 7 reduces the base by 1200, whereas a cost of -80 in column 10 increases it by
  // 80. Both results are reported as positive amounts. The entry counts through ZLY_DLUG or
  // through a type code such as 18; without either, with a zero amount or with no column, both
  // sides stay at zero.
  for (const auto& p : {Przypadek{7, true, 0, Liczba(-1200), Liczba(1200), Liczba()},
                        Przypadek{8, true, 0, Liczba(300), Liczba(), Liczba(300)},
                        Przypadek{10, true, 0, Liczba(80), Liczba(80), Liczba()},
                        Przypadek{10, true, 0, Liczba(-80), Liczba(), Liczba(80)},
                        Przypadek{13, false, 18, Liczba(-50), Liczba(), Liczba(50)},
                        Przypadek{0, true, 0, Liczba(-70), Liczba(), Liczba()},
                        Przypadek{10, true, 0, Liczba(), Liczba(), Liczba()},
                        Przypadek{10, false, 0, Liczba(90), Liczba(), Liczba()}}) {
    dokument({{"KSIEGA", Wartosc(p.ksiega)}, {"ZLY_DLUG", Wartosc(p.zlyDlug)}, {"TYP_FAKT", Wartosc(p.typ)},
              {"BRUTTO", Wartosc(p.kwota)}});
    EXPECT_EQ(p.zmniejsza, DK::wartoscZobowiazanIWierzytelnosciZmniejszajacychPodstawe()) << p.ksiega << " " << p.kwota.tekst();
    EXPECT_EQ(p.zwieksza, DK::wartoscZobowiazanIWierzytelnosciZwiekszajacychPodstawe()) << p.ksiega << " " << p.kwota.tekst();
  }
  firma().pkpir = false;
  firma().ryczalt = true;
  // The same flag in a lump-sum firm feeds the pair of functions for revenue, while the pair for
  // the base returns zero.
  dokument({{"KSIEGA", Wartosc(3)}, {"ZLY_DLUG", Wartosc(true)}, {"BRUTTO", Wartosc(-40)}});
  EXPECT_EQ(Liczba(40), DK::wartoscZobowiazanIWierzytelnosciZmniejszajacychPrzychod());
  EXPECT_EQ(Liczba(), DK::wartoscZobowiazanIWierzytelnosciZwiekszajacychPrzychod());
  EXPECT_EQ(Liczba(), DK::wartoscZobowiazanIWierzytelnosciZmniejszajacychPodstawe()) << "not a book firm";
  dokument({{"KSIEGA", Wartosc(3)}, {"TYP_FAKT", Wartosc(17)}, {"K_9", Wartosc(-40)}});
  EXPECT_FALSE(DK::ulgaNaZleDlugiWRyczalcie()) << "the type codes count in the book only";
}

TEST_F(WartosciKsiegoweTest, TerminyPodatkowWDniuRoboczym) {
  struct Przypadek {
    const char* kod;
    int rok, miesiac;
    Data termin;
  };
  // The nominal day is the 25th of the next month for the VAT codes and the 20th for the others,
  // then moved to a working day. For PPL of August 2025 the 20th of September is a Saturday, so
  // the result is Monday the 22nd. December rolls over into January of the next year. Codes are
  // case-sensitive: "vat-7" is not recognised as VAT and gets the 20th.
  for (const auto& p : {Przypadek{"VAT-7", 2025, 1, Dn(2025, 2, 25)}, {"PIT", 2025, 12, Dn(2026, 1, 20)},
                        {"PPL", 2025, 8, Dn(2025, 9, 22)}, {"VAT-7K", 2025, 4, Dn(2025, 5, 26)},
                        {"VAT-UE", 2025, 9, Dn(2025, 10, 27)}, {"PIT-4", 2025, 1, Dn(2025, 2, 20)},
                        {"vat-7", 2025, 1, Dn(2025, 2, 20)}, {"DRA", 2025, 11, Dn(2025, 12, 22)}})
    EXPECT_EQ(p.termin, DK::terminPodatku(p.kod, p.rok, p.miesiac)) << p.kod << " " << p.miesiac;

  // Holidays, the movable ones and 24 December from 2025, move to the next working day.
  for (auto [dzien, roboczy] : {std::pair{Dn(2025, 4, 21), Dn(2025, 4, 22)}, {Dn(2026, 4, 6), Dn(2026, 4, 7)},
                                {Dn(2025, 6, 19), Dn(2025, 6, 20)}, {Dn(2026, 6, 4), Dn(2026, 6, 5)},
                                {Dn(2025, 12, 24), Dn(2025, 12, 29)}, {Dn(2024, 12, 24), Dn(2024, 12, 24)},
                                {Dn(2025, 11, 11), Dn(2025, 11, 12)}, {Dn(2025, 9, 22), Dn(2025, 9, 22)}})
    EXPECT_EQ(roboczy, qv::DZIENROBOCZY(dzien)) << dzien.tekst();
}

TEST_F(WartosciKsiegoweTest, RodzajDokumentu) {
  firma().CzyWVATWogole = true;
  // For a VAT payer the register outweighs the column: REJESTR 1 makes a sale even with the cost
  // column 13. The type "K" is wider than a purchase, as register 8 shows below.
  dokument({{"REJESTR", Wartosc(1)}, {"KSIEGA", Wartosc(13)}});
  EXPECT_TRUE(DK::dokumentSprzedazowy());
  EXPECT_EQ("P", DK::typDokumentu());
  dokument({{"REJESTR", Wartosc(8)}});
  EXPECT_FALSE(DK::dokumentZakupowy());
  EXPECT_EQ("K", DK::typDokumentu());

  firma().CzyWVATWogole = false;
  firma().pkpir = true;
  struct Przypadek {
    int ksiega, rozl;
    bool zakup;
    const char* typ;
  };
  // Without VAT the column decides. Column 16 and a settlement type of 2 give "K" without being a
  // purchase, and column 9 gives a single blank, not an empty string.
  for (auto [k, r, zakup, typ] : {Przypadek{13, 0, true, "K"}, {16, 0, false, "K"}, {9, 0, false, " "}, {7, 2, false, "K"}}) {
    dokument({{"KSIEGA", Wartosc(k)}, {"ROZL_TYP", Wartosc(r)}});
    EXPECT_EQ(zakup, DK::dokumentZakupowy()) << k;
    EXPECT_EQ(typ, DK::typDokumentu()) << k;
  }
  firma().pkpir = false;
  firma().ryczalt = true;
  dokument({{"KSIEGA", Wartosc(2)}});
  EXPECT_TRUE(DK::dokumentSprzedazowy());
  EXPECT_EQ("P", DK::typDokumentu());
}

TEST_F(WartosciKsiegoweTest, IkonaDokumentu) {
  using I = IkonaDokumentu;
  struct Przypadek {
    const char *ref, *typ;
    bool zalacznik;
    I ikona;
  };
  // KSEF_TYP is trimmed before it is compared. "OFF" wins over an attachment and needs no
  // reference, while "ONL" suppresses the KSeF sign, leaving just the paper clip.
  for (auto [ref, typ, z, ikona] : {Przypadek{"R1", "", true, I::KsefSpinacz}, {"R1", "", false, I::Ksef},
                                    {"R1", " OFF ", true, I::KsefOffline}, {"R1", "ONL", true, I::Spinacz},
                                    {"", "OFF", false, I::KsefOffline}, {"", "", false, I::Brak}}) {
    dokument({{"KSEF_REF", Wartosc(ref)}, {"KSEF_TYP", Wartosc(typ)}, {"ZALACZNIK", Wartosc(z)}});
    EXPECT_EQ(ikona, DK::ikona()) << ref << "/" << typ;
  }
}

TEST_F(WartosciKsiegoweTest, WyswietlanieStawkiIKolumny) {
  firma().pkpir = true;
  firma().rodzajPKPiR = 2;
  dokument({{"KSIEGA", Wartosc(12)}});
  EXPECT_EQ("0", DK::kolumnaKsiazkiDlaDokumentuFormatuj()) << "stored 12 has no column in kind 2";
  // A stored 13 is column 12 in kind 2 and could be shown, but with NUMER_REJ filled in the text
  // is empty.
  dokument({{"KSIEGA", Wartosc(13)}, {"NUMER_REJ", Wartosc("X")}});
  EXPECT_EQ("", DK::kolumnaKsiazkiDlaDokumentuFormatuj());

  firma().pkpir = false;
  firma().ryczalt = true;
  Host().Ryczalt = true;
  std::vector<Liczba> stawki(9, Liczba());
  // The only non-zero rate is at index 4, which code 6 reaches. Code 5 does not, so its text is
  // empty and not "0%".
  stawki[4] = 8.5_d;
  dokument({{"KSIEGA", Wartosc(5)}, {"DZIEN", Wartosc(1)}, {"MIES_KS", Wartosc(2)}, {"ROK_KS", Wartosc(2025)}});
  EXPECT_EQ("", DK::stawkaRyczaltuDlaDokumentuFormatuj(&stawki));
  dokument({{"KSIEGA", Wartosc(6)}, {"DZIEN", Wartosc(1)}, {"MIES_KS", Wartosc(2)}, {"ROK_KS", Wartosc(2025)}});
  EXPECT_EQ("8.5%", DK::stawkaRyczaltuDlaDokumentuFormatuj(&stawki));
  // The current record is still the one dated 1 February 2025, so the changed flag alone removes
  // the rate.
  firma().powrotNaPkpir = true;
  EXPECT_EQ("", DK::stawkaRyczaltuDlaDokumentuFormatuj(&stawki)) << "booked after the return to the book";
}

TEST_F(WartosciKsiegoweTest, KgwIKontaKsiegowe) {
  konta({{{"ROK", Wartosc(2025)}, {"KONTO", Wartosc(701)}, {"NAZWA", Wartosc("Art. 24 ust. 1 pkt 1 LIT. B, art. 24 ust. 1 pkt 1 lit. d")}},
         {{"ROK", Wartosc(2025)}, {"KONTO", Wartosc(702)}, {"NAZWA", Wartosc("Sprzedaż")}, {"NAJEM_TYP", Wartosc(2)}}});
  dokument({{"KSIEGA", Wartosc(7)}, {"K_7", Wartosc(100)}, {"KONTO", Wartosc(701)}});
  // Each letter of the range that the account's name mentions adds the amount once: b and d give 2
  // x 100. The name has "LIT. B" in capitals, so letter case does not matter.
  EXPECT_EQ(Liczba(200), DK::WartoscKsiegowaKgw(7, "a-d")) << "the account names b and d";
  EXPECT_EQ(Liczba(), DK::WartoscKsiegowaKgw(7, "a"));
  EXPECT_EQ(Liczba(100), DK::WartoscKsiegowaKgw(7));
  EXPECT_TRUE(*KontoKsiegowe::przychodyOKtorychMowaWArt24Ust1Pkt1Lit(701, "b"));
  EXPECT_FALSE(*KontoKsiegowe::przychodyOKtorychMowaWArt24Ust1Pkt1Lit(701));

  EXPECT_EQ("Sprzedaż", qv::Obetnij(KontoKsiegowe::nazwa(702).value_or(Wartosc()).jakoTekst()));
  EXPECT_FALSE(KontoKsiegowe::nazwa(999).has_value());
  EXPECT_TRUE(KontoKsiegowe::czyWystepujeNajem());

  // The flag is kept: a change of KONTA is not seen until the entry is cleared.
  EXPECT_TRUE(*KontoKsiegowe::najem(702));
  // The table is emptied on purpose while the flag of 702 is kept. The order of the next calls
  // matters: passing true drops the entry and returns no value, and only the call after it reads
  // KONTA again and finds no rental.
  konta({});
  EXPECT_TRUE(*KontoKsiegowe::najem(702));
  EXPECT_FALSE(KontoKsiegowe::najem(702, true).has_value());
  EXPECT_FALSE(*KontoKsiegowe::najem(702));
  EXPECT_FALSE(KontoKsiegowe::czyWystepujeNajem());

  // Account 703 has not been asked about before, so no kept flag can answer for it. The missing
  // column gives false, not an empty optional.
  konta({{{"ROK", Wartosc(2025)}, {"KONTO", Wartosc(703)}}}, false);
  EXPECT_FALSE(*KontoKsiegowe::najemPrywatny(703)) << "KONTA without NAJEM_PRYW";

  dokument({{"KSIEGA", Wartosc(10)}, {"REJESTR", Wartosc(2)}});
  // -1 matches any value, but 0 is a real value to compare: asking for column 0 fails on a record
  // with KSIEGA 10.
  EXPECT_TRUE(KontoKsiegowe::odpowiada(-1, -1, -1));
  EXPECT_FALSE(KontoKsiegowe::odpowiada(0, -1, -1));
  EXPECT_FALSE(KontoKsiegowe::odpowiada(-1, 1, -1));
  EXPECT_TRUE(KontoKsiegowe::odpowiada(10, 2, 0));
}

}  // namespace
}  // namespace vivevodo::testy
