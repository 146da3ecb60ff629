// What the returns read of a filer's PIT/ZG copies (the copies by return, their number, the
// art. 27 ust. 8 income, the sheets' revenue, costs and tax), the sections a copy opens for
// typing, the remarks of the returns' documents, and a copy tied to PIT-36 giving it its
// amounts, through PIT/ZG's row as the returns ask for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "SrodowiskoPitZG.h"
#include "forms/attachments/pitzg/oblicz/ZwrotyPitZG.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/set/OfertyModulow.h"

namespace qv::test {
namespace {

class ZwrotyPitZGTest : public PitZGTest {
 protected:
  const OfertaPitZG& Oferta() { return OFERTA<OfertaPitZG>("PITZG"); }
  int Ile(int osoba, int wybor) { return Oferta().IlePitZG(*z, osoba, wybor); }
  std::vector<int> Numery(int osoba, int wybor) {
    std::vector<int> n;
    for (const FormularzDane* k : Oferta().WszystkiePitZG(*z, osoba, wybor)) n.push_back(k->nZalacznikNr.value_or(0));
    return n;
  }
};

TEST_F(ZwrotyPitZGTest, BezKopiiNicNieMa) {
  Zestaw(1, true, 0);
  for (int w = 0; w <= 5; ++w) EXPECT_EQ(Ile(1, w), 0) << w;
  EXPECT_TRUE(Oferta().KwotaDochodZArt27Ust8UstawyPitZG(*z, 1).zero());
  EXPECT_EQ(Oferta().PobierzPrzychodIKosztyIPodatekZPitZG(*z, 1, "PIT38"), KwotyPitZG{});
}

// A copy without amounts belongs to no return: only the forms tree and the navigator list it,
// and each return's document says it was left out.
TEST_F(ZwrotyPitZGTest, PustaKopiaTylkoWWyborzeWszystkich) {
  Zestaw(1, true, 1);
  Wpisz(6, "Niemcy");
  ASSERT_EQ(Kopia().cInfo, "");
  EXPECT_EQ(Ile(1, 0), 1);
  for (int w = 1; w <= 4; ++w) {
    EXPECT_EQ(Ile(1, w), 0) << w;
    const std::vector<std::string> braki = Oferta().BrakiEDeklaracji(*z, 1, w);
    ASSERT_EQ(braki.size(), 1u) << w;
    EXPECT_EQ(braki[0], "PIT/ZG nr 1 podatnika nie zawiera żadnej kwoty i nie został dołączony do e-deklaracji.");
  }
  for (const char* kod : {"PIT36L", "PIT38", "PIT39"})
    EXPECT_EQ(Oferta().PobierzPrzychodIKosztyIPodatekZPitZG(*z, 1, kod), KwotyPitZG{}) << kod;
}

TEST_F(ZwrotyPitZGTest, KopieWedlugZwrotuIKolejnosci) {
  Zestaw(3, true, 5, 1);
  Wpisz(8, "100", 1, 1);   // PIT-36
  Wpisz(28, "10", 1, 2);   // PIT-36L
  Wpisz(30, "5", 1, 3);    // PIT-38
  Wpisz(34, "7", 1, 4);    // PIT-39
  Wpisz(21, "40", 1, 5);   // PIT-36
  Wpisz(32, "1", 1, 1, 2);  // the spouse's PIT-38
  EXPECT_EQ(Numery(1, 0), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Numery(1, 1), (std::vector<int>{1, 5}));
  EXPECT_EQ(Numery(1, 2), (std::vector<int>{2}));
  EXPECT_EQ(Numery(1, 3), (std::vector<int>{3}));
  EXPECT_EQ(Numery(1, 4), (std::vector<int>{4}));
  EXPECT_TRUE(Numery(1, 5).empty());
  EXPECT_EQ(Numery(2, 3), (std::vector<int>{1}));
  EXPECT_TRUE(Numery(2, 1).empty());
  // Position 24 of the PIT-36 copies only, whatever another copy would hold there.
  EXPECT_EQ(Oferta().KwotaDochodZArt27Ust8UstawyPitZG(*z, 1), L("140.00"));
  Kopia(2).T(24, "999");
  EXPECT_EQ(Oferta().KwotaDochodZArt27Ust8UstawyPitZG(*z, 1), L("140.00"));
}

TEST_F(ZwrotyPitZGTest, PrzychodKosztyIPodatekKopiiZwrotu) {
  Zestaw(1, false, 3);
  for (int nr : {1, 2}) {
    Arkusz(29, "100.00", "40.00", nr);
    Wpisz(30, "5.00", 1, nr);
  }
  Arkusz(31, "30.00", "10.00", 2);
  Wpisz(32, "1.50", 1, 2);
  Arkusz(27, "900.00", "100.00", 3);
  Wpisz(28, "12.00", 1, 3);
  // PIT-38 takes the shares (29, 30) only; the virtual currencies (31, 32) are its part E's.
  EXPECT_EQ(Oferta().PobierzPrzychodIKosztyIPodatekZPitZG(*z, 1, "PIT38"),
            (KwotyPitZG{L("200.00"), L("80.00"), L("10.00")}));
  EXPECT_EQ(Oferta().WalutyWirtualne(*z, 1), (KwotyPitZG{L("30.00"), L("10.00"), L("1.50")}));
  EXPECT_EQ(WalutyWirtualneZPitZG(*z, 1), (KwotyPitZG{L("30.00"), L("10.00"), L("1.50")}));
  EXPECT_EQ(Oferta().PobierzPrzychodIKosztyIPodatekZPitZG(*z, 1, "PIT36L"),
            (KwotyPitZG{L("900.00"), L("100.00"), L("12.00")}));
  for (const char* kod : {"PIT36", "PIT39", ""})
    EXPECT_EQ(Oferta().PobierzPrzychodIKosztyIPodatekZPitZG(*z, 1, kod), KwotyPitZG{}) << kod;
  // The returns' own helper reads the same through the row.
  EXPECT_EQ(PrzychodIKosztyIPodatekZPitZG(*z, 1, "PIT38").przychod, L("200.00"));
}

// The country of a copy tied to the return, and a PIT-36L copy with only a tax, are what the
// return's document cannot be signed with or leaves out; a PIT-38 copy with only a tax is named
// as crediting nothing.
TEST_F(ZwrotyPitZGTest, UwagiDokumentuOKrajuIPodatkuBezDochodu) {
  Zestaw(1, false, 4);
  Wpisz(30, "5", 1, 1);
  Wpisz(6, "Polska", 1, 2);
  Wpisz(30, "5", 1, 2);
  Wpisz(6, "Królestwo", 1, 3);  // a part of several names: none of their codes
  Arkusz(29, "50", "0", 3);
  Wpisz(6, "Niemcy", 1, 4);
  Wpisz(28, "15", 1, 4);
  EXPECT_EQ(Oferta().BrakiEDeklaracji(*z, 1, 3),
            (std::vector<std::string>{
                "PIT/ZG nr 1 podatnika: nie podano państwa uzyskania dochodu (poz. 6). Uzupełnij je przed podpisaniem "
                "e-deklaracji.",
                "PIT/ZG nr 1: podano podatek zapłacony za granicą (poz. 30) 5,00 zł bez dochodu uzyskanego za granicą "
                "(poz. 29: 0,00 zł). Bez dochodu, na który przypada, nie odlicza się podatku zapłaconego za granicą "
                "(art. 30b ust. 5a ustawy). Wpisz przychód i koszty tego dochodu (poz. 29) albo popraw PIT/ZG.",
                "PIT/ZG nr 2 podatnika: Polska nie jest państwem uzyskania dochodu z zagranicy (poz. 6). Popraw je przed "
                "podpisaniem e-deklaracji.",
                "PIT/ZG nr 2: podano podatek zapłacony za granicą (poz. 30) 5,00 zł bez dochodu uzyskanego za granicą "
                "(poz. 29: 0,00 zł). Bez dochodu, na który przypada, nie odlicza się podatku zapłaconego za granicą "
                "(art. 30b ust. 5a ustawy). Wpisz przychód i koszty tego dochodu (poz. 29) albo popraw PIT/ZG.",
                "PIT/ZG nr 3 podatnika: nie rozpoznano państwa \"Królestwo\" (poz. 6; to nie jest pełna nazwa ze "
                "słownika; podobne pozycje: ZJEDNOCZONE KRÓLESTWO (IRLANDIA PÓŁNOCNA) (XI), ZJEDNOCZONE KRÓLESTWO "
                "(WYŁĄCZAJĄC IRLANDIĘ PÓŁNOCNĄ) (XU), WIELKA BRYTANIA (GB)). Popraw je przed podpisaniem e-deklaracji."}));
  EXPECT_EQ(Oferta().BrakiEDeklaracji(*z, 1, 2),
            (std::vector<std::string>{"PIT/ZG nr 4 podatnika: podano podatek zapłacony za granicą bez dochodu (poz. 27), "
                                      "załącznik nie został dołączony do e-deklaracji."}));
  EXPECT_EQ(Ile(1, 2), 1);
  EXPECT_TRUE(KopieDoEDeklaracjiPitZG(*z, 1, 2).empty());
  EXPECT_TRUE(Oferta().BrakiEDeklaracji(*z, 1, 0).empty());
}

struct PrzypadekSekcji {
  const char* opis;
  int sklada, kto;
  const char* info;
  bool pit36Podatnika, pit36Wlasny, pit36L, pit38, pit39;
  std::array<bool, 4> otwarte;
};

TEST_F(ZwrotyPitZGTest, SekcjeOtwarteWedlugZwrotuIZeznanOsoby) {
  const std::vector<PrzypadekSekcji> przypadki{
      {"PIT-38 składanego", 1, 1, "PIT38", true, true, true, true, true, {false, false, true, false}},
      {"PIT-38 nieskładanego", 1, 1, "PIT38", true, true, true, false, true, {false, false, false, false}},
      {"PIT-36 małżonki we wspólnym", 2, 2, "PIT36", true, false, false, false, false, {true, false, false, false}},
      {"PIT-36 małżonki bez PIT-36 podatnika", 2, 2, "PIT36", false, true, false, false, false,
       {false, false, false, false}},
      {"PIT-36L małżonki we wspólnym", 2, 2, "PIT36L", true, true, false, false, false, {false, false, false, false}},
      {"pusta kopia z PIT-36 i PIT-38", 3, 1, "", true, true, false, true, false, {true, false, true, false}},
      {"nieznany zwrot", 1, 1, "PIT37", true, true, true, true, true, {false, false, false, false}},
  };
  for (const PrzypadekSekcji& p : przypadki) {
    NoweZestawienie();
    Zestaw(p.sklada, false, p.kto == 1 ? 1 : 0, p.kto == 2 ? 1 : 0);
    z->lPit36[1] = p.pit36Podatnika;
    if (p.kto == 2) z->lPit36[2] = p.pit36Wlasny;
    z->lPit36L[p.kto] = p.pit36L;
    z->lPit38[p.kto] = p.pit38;
    z->lPit39[p.kto] = p.pit39;
    FormularzDane& k = Kopia(1, p.kto);
    k.cInfo = p.info;
    EXPECT_EQ(SekcjeOtwartePitZG(k, *z), p.otwarte) << p.opis;
  }
}

// A copy tied to PIT-36 gives it its income under art. 27 ust. 8 and is counted among its
// attachments; editing the copy recomputes the PIT-36, as does the set's recompute.
TEST_F(ZwrotyPitZGTest, KopiaPit36DajeMuKwoty) {
  Zestaw(2, true, 1, 1);
  Wpisz(8, "1200.00", 1, 1, 1);
  Wpisz(9, "300.00", 1, 1, 1);
  Wpisz(12, "800.00", 1, 1, 2);
  Wpisz(6, "Niemcy", 1, 1, 2);  // a second run, so the PIT-36 read the first one's amounts
  FormularzDane& pit36 = *Pit36();
  EXPECT_EQ(pit36.W(293), L("1200.00"));
  EXPECT_EQ(pit36.W(294), L("800.00"));
  EXPECT_EQ(pit36.Pole(526), "2");
  // The set recomputed once: the PIT-36 takes the copies as they are after their own turn.
  Kopia(1, 1).T(8, "1500.00");
  z->ObliczWszystko(1);
  EXPECT_EQ(pit36.W(293), L("1500.00"));
  // A copy that moves to PIT-38 is no longer one of the PIT-36's attachments.
  Kopia(1, 2).T(12, "");
  Kopia(1, 2).T(30, "50");
  z->ObliczWszystko(1);
  EXPECT_EQ(pit36.Pole(526), "1");
}

}  // namespace
}  // namespace qv::test
