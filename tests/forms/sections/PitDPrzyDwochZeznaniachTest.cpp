// The set's one PIT/D beside two returns that can take it, through the program's own returns:
// its deductions go to the return the set names and the person whose relief it is, the other
// return names where the PIT/D went, and the PIT/D's columns, both returns' pages and both
// e-declarations say the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edecl/EDeklaracja.h"
#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/edeklaracja/SerwisEDeklaracjiModelu.h"
#include "forms/set/EDeklaracjaZestawienia.h"
#include "forms/set/UslugiZestawienia.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Tekst.h"
#include "tests/pomocnicze/DaneOsobyTestowe.h"
#include "tests/pomocnicze/FragmentyXml.h"
#include "tests/pomocnicze/WydrukPozycji.h"
#include "tests/pomocnicze/ZestawBezEkranu.h"

namespace qv::test {
namespace {

// Where a return shows the PIT/D's deduction from tax, its tax due, and its attachment boxes
// (whose return carries the PIT/D, to which return it went).
struct Zeznanie {
  const char* kod;
  int pitD, nalezny, boxKto, boxKod;
};
constexpr Zeznanie kPit36{"PIT36", 305, 306, 533, 534};
constexpr Zeznanie kPit37{"PIT37", 140, 141, 159, 160};
constexpr Zeznanie kPit28{"PIT28", 231, 232, 263, 264};
constexpr Zeznanie kPit36L{"PIT36L", 0, 0, 0, 0};

struct Osoba {
  const Zeznanie* zeznanie;
  int kto;
};

class PitDPrzyDwochZeznaniachTest : public ZestawBezEkranu {
 protected:
  // The set builds its e-declarations through the program's model, attachments and all.
  void SetUp() override {
    ZestawBezEkranu::SetUp();
    USLUGI_ZESTAWIENIA().edeklaracje = std::make_shared<SerwisEDeklaracjiModelu>();
  }
  void TearDown() override {
    USLUGI_ZESTAWIENIA().edeklaracje = nullptr;
    ZestawBezEkranu::TearDown();
  }
  void Zestaw(int sklada, const std::vector<Osoba>& zeznania, int kogo, int gdzie) {
    NowyZestaw();
    z->UstawSklada(sklada);
    for (const Osoba& o : zeznania) {
      const std::string kod = o.zeznanie->kod;
      if (kod == "PIT36") z->lPit36[o.kto] = true, z->nPit36PitB[o.kto] = 1;
      if (kod == "PIT37") z->lPit37[o.kto] = true;
      if (kod == "PIT28") z->lPit28[o.kto] = true;
      if (kod == "PIT36L") z->lPit36L[o.kto] = true;
    }
    z->lPitD = true;
    z->UstawPitDKogo(kogo);
    z->UstawPitDGdzie(gdzie);
    ASSERT_TRUE(z->StworzFormularze());
    test::WpiszNowakow(*z);
    // The incomes: PIT-36 a PIT/B of 100 000 revenue and 40 000 costs, PIT-37 60 000 of
    // employment, each a tax of 60 000 x 12 % - 3 600 = 3 600; PIT-28 30 000 of private rental,
    // 8.5 % = 2 550; PIT-36L 200 000 less 50 000.
    for (const Osoba& o : zeznania) {
      FormularzDane& fd = Glowny(o);
      const std::string kod = o.zeznanie->kod;
      if (kod == "PIT36") {
        FormularzDane& b = *z->ZnajdzFormularz(o.kto, std::string("PITB"), 1, kod);
        b.T(7, "100000.00");
        b.T(8, "40000.00");
      }
      if (kod == "PIT37") fd.T(52, "60000.00");
      if (kod == "PIT28") fd.T(46, "30000.00");
      if (kod == "PIT36L") fd.T(28, "200000.00"), fd.T(29, "50000.00");
    }
    z->ZnajdzFormularz(std::nullopt, std::string("PITD"))->T(27, "1000.00");
  }
  FormularzDane& Glowny(const Osoba& o) { return *z->ZnajdzFormularz(o.kto, std::string(o.zeznanie->kod)); }
  FormularzDane& PitD() { return *z->ZnajdzFormularz(std::nullopt, std::string("PITD")); }
  // The return's e-declaration as the set builds it, with the attachments it carries; a
  // document its schema refuses is a failure of the case (PIT-37's schema is not among the
  // official ones the build holds, so its document goes unchecked).
  std::string Dokument(const FormularzDane& fd) {
    z->StworzEDeklaracjeWszystkie();
    for (const auto& e : z->aEDeklaracje) {
      if (e->cNazwaID() != fd.PobierzNazweIDEDeklaracji()) continue;
      const auto* w = dynamic_cast<const EDeklaracjaWZestawieniu*>(e.get());
      const WynikSchematu oczekiwany = fd.cFormularz == "PIT37" ? WynikSchematu::NieSprawdzona : WynikSchematu::Prawidlowa;
      EXPECT_TRUE(w && w->EDek()->SprawdzSchemat(false) == oczekiwany)
          << fd.cFormularz << ": " << (komunikaty->wpisy().empty() ? "" : komunikaty->wpisy().back().tekst);
      return e->TekstXML();
    }
    return "?";
  }
};

std::string Druk(const Liczba& kwota) { return kwota.zero() ? "" : KwotaNaWydruku(kwota); }

// The PIT/D holds 1 000 of housing savings (27), a deduction from tax. The return it is filed
// with takes it, whole; the other return takes nothing and names the carrier's return in its
// boxes (1 the filer's own other return, 2 the spouse's; the code 1 PIT-28, 2 PIT-36, 3 PIT-37).
// The PIT/D splits it into its PIT-28 column (30) or its PIT-36/PIT-37 column (31), and, for
// spouses filing separately, into the carrier's column (32 or 34) of the spouses' request.
//   PIT-36 or PIT-37 named: its tax 3 600 - 1 000 = 2 600 due, PIT-28 2 550 due;
//   PIT-28 named: PIT-28 2 550 - 1 000 = 1 550 due, the scale return 3 600.
TEST_F(PitDPrzyDwochZeznaniachTest, OdliczeniaWZeznaniuWskazanym) {
  struct Przypadek {
    const char* opis;
    int sklada;
    Osoba nazwane, drugie;  // the return the set names and the other one
    int gdzie;
    int kolumnaPitD;        // the PIT/D's position that holds the 1 000
    int kolumnaWniosku;     // and its spouses'-request column (0: none)
    int naleznyNazwanego, naleznyDrugiego;
  };
  const Przypadek przypadki[] = {
      {"PIT-36 + PIT-28, PIT/D przy PIT-36", 1, {&kPit36, 1}, {&kPit28, 1}, 2, 31, 0, 2600, 2550},
      {"PIT-36 + PIT-28, PIT/D przy PIT-28", 1, {&kPit28, 1}, {&kPit36, 1}, 1, 30, 0, 1550, 3600},
      {"PIT-37 + PIT-28, PIT/D przy PIT-37", 1, {&kPit37, 1}, {&kPit28, 1}, 3, 31, 0, 2600, 2550},
      {"PIT-37 + PIT-28, PIT/D przy PIT-28", 1, {&kPit28, 1}, {&kPit37, 1}, 1, 30, 0, 1550, 3600},
      {"PIT-37 + PIT-36L, PIT/D przy PIT-37", 1, {&kPit37, 1}, {&kPit36L, 1}, 3, 31, 0, 2600, 0},
      {"osobno: PIT/D żony przy jej PIT-37, PIT-28 męża", 3, {&kPit37, 2}, {&kPit28, 1}, 3, 31, 34, 2600, 2550},
      {"osobno: PIT/D męża przy jego PIT-28, PIT-37 żony", 3, {&kPit28, 1}, {&kPit37, 2}, 1, 30, 32, 1550, 3600},
  };
  const Liczba tysiac(1000);
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Zestaw(p.sklada, {p.nazwane, p.drugie}, p.nazwane.kto, p.gdzie);
    z->ObliczWszystko();

    // The PIT/D's columns: the 1 000 in the named kind's column only.
    for (int poz = 30; poz <= 35; ++poz) {
      const bool tu = poz == p.kolumnaPitD || poz == p.kolumnaWniosku;
      EXPECT_EQ(PitD().W(poz), tu ? tysiac : Liczba()) << poz;
    }
    // The named return deducts it, on its page and in its document, which carries the PIT/D.
    FormularzDane& nazwane = Glowny(p.nazwane);
    const Zeznanie& n = *p.nazwane.zeznanie;
    EXPECT_EQ(nazwane.W(n.pitD), tysiac);
    EXPECT_EQ(nazwane.W(n.nalezny), Liczba(p.naleznyNazwanego));
    EXPECT_EQ(WydrukPozycji(nazwane, n.pitD), Druk(tysiac));
    EXPECT_EQ(WydrukPozycji(nazwane, n.nalezny), Druk(Liczba(p.naleznyNazwanego)));
    const std::string dokNazwanego = Dokument(nazwane);
    EXPECT_EQ(Element(dokNazwanego, "P_" + std::to_string(n.pitD)), "1000.00");
    EXPECT_EQ(Element(dokNazwanego, "P_" + std::to_string(n.nalezny)), std::to_string(p.naleznyNazwanego));
    EXPECT_NE(dokNazwanego.find("Zalacznik_PIT_D>"), std::string::npos);
    EXPECT_EQ(Element(dokNazwanego, "P_" + std::to_string(p.kolumnaPitD), "Zalacznik_PIT_D"), "1000.00");
    if (p.kolumnaWniosku) {
      EXPECT_EQ(Element(dokNazwanego, "P_" + std::to_string(p.kolumnaWniosku), "Zalacznik_PIT_D"), "1000.00");
    }
    EXPECT_TRUE(
        WartoscLiczbowa(Element(dokNazwanego, "P_" + std::to_string(p.kolumnaPitD == 30 ? 31 : 30), "Zalacznik_PIT_D"))
            .zero());
    EXPECT_TRUE(Pusty(nazwane.Pole(n.boxKto)));
    EXPECT_TRUE(Pusty(nazwane.Pole(n.boxKod)));

    // The other return deducts nothing and names where the PIT/D went.
    FormularzDane& drugie = Glowny(p.drugie);
    const Zeznanie& d = *p.drugie.zeznanie;
    const std::string dokDrugiego = Dokument(drugie);
    EXPECT_EQ(dokDrugiego.find("Zalacznik_PIT_D>"), std::string::npos);
    if (d.pitD == 0) continue;  // PIT-36L takes no PIT/D
    EXPECT_EQ(drugie.W(d.pitD), Liczba());
    EXPECT_EQ(drugie.W(d.nalezny), Liczba(p.naleznyDrugiego));
    EXPECT_EQ(WydrukPozycji(drugie, d.pitD), "");
    EXPECT_EQ(WydrukPozycji(drugie, d.nalezny), Druk(Liczba(p.naleznyDrugiego)));
    EXPECT_EQ(Element(dokDrugiego, "P_" + std::to_string(d.pitD)), "");
    EXPECT_EQ(Element(dokDrugiego, "P_" + std::to_string(d.nalezny)), std::to_string(p.naleznyDrugiego));
    const std::string kto = p.nazwane.kto == p.drugie.kto ? "1" : "2";
    EXPECT_EQ(drugie.Pole(d.boxKto), kto);
    EXPECT_EQ(drugie.Pole(d.boxKod), std::to_string(p.gdzie));
    EXPECT_EQ(Element(dokDrugiego, "P_" + std::to_string(d.boxKto)), kto);
    EXPECT_EQ(Element(dokDrugiego, "P_" + std::to_string(d.boxKod)), std::to_string(p.gdzie));
    // The spouse who carries it is named by her data; one's own other return needs none.
    EXPECT_EQ(Pusty(drugie.Pole(d.boxKto + 2)), kto == "1");
  }
}


// A PIT/D whose head names a return its person does not file goes with no return: the set
// says "Jego danych nie uwzględnia żadne zeznanie ani e-deklaracja", and no return deducts it,
// in its figures, on its page or in its document. The 1 000 of housing savings would take
// 1 000 off a tax; each return keeps its whole tax: PIT-36 and PIT-37 3 600, PIT-28 2 550, the
// joint PIT-37 of 60 000 each 2 x 3 600 = 7 200.
TEST_F(PitDPrzyDwochZeznaniachTest, PitDBezZeznaniaNieOdliczaSieNigdzie) {
  struct Przypadek {
    const char* opis;
    int sklada;
    std::vector<Osoba> zeznania;
    int gdzie;
    std::vector<int> nalezne;  // each return's tax due, in the order of `zeznania`
  };
  const Przypadek przypadki[] = {
      {"PIT/D przy PIT-36 obok PIT-37, PIT-36L i PIT-28", 1, {{&kPit37, 1}, {&kPit36L, 1}, {&kPit28, 1}}, 2,
       {3600, 0, 2550}},
      {"PIT/D przy PIT-28 obok PIT-37 i PIT-36", 1, {{&kPit37, 1}, {&kPit36, 1}}, 1, {3600, 3600}},
      {"PIT/D przy PIT-37 obok PIT-36 i PIT-28", 1, {{&kPit36, 1}, {&kPit28, 1}}, 3, {3600, 2550}},
      {"wspólny PIT-37, PIT/D przy PIT-28", 2, {{&kPit37, 1}}, 1, {7200}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Zestaw(p.sklada, p.zeznania, 1, p.gdzie);
    if (p.sklada == 2) Glowny({&kPit37, 1}).T(89, "60000.00");
    z->ObliczWszystko();
    const std::vector<std::string> uwagi = z->ZalacznikiBezZeznania();
    ASSERT_EQ(uwagi.size(), 1u);
    EXPECT_NE(uwagi[0].find("Jego danych nie uwzględnia żadne zeznanie ani e-deklaracja"), std::string::npos) << uwagi[0];
    for (std::size_t i = 0; i < p.zeznania.size(); ++i) {
      const Osoba& o = p.zeznania[i];
      const Zeznanie& r = *o.zeznanie;
      SCOPED_TRACE(r.kod);
      FormularzDane& fd = Glowny(o);
      const std::string dok = Dokument(fd);
      EXPECT_EQ(dok.find("Zalacznik_PIT_D>"), std::string::npos);
      if (r.pitD == 0) continue;  // PIT-36L takes no PIT/D
      EXPECT_EQ(fd.W(r.pitD), Liczba());
      EXPECT_EQ(WydrukPozycji(fd, r.pitD), "");
      EXPECT_EQ(Element(dok, "P_" + std::to_string(r.pitD)), "");
      EXPECT_EQ(fd.W(r.nalezny), Liczba(p.nalezne[i]));
      EXPECT_EQ(WydrukPozycji(fd, r.nalezny), Druk(Liczba(p.nalezne[i])));
      EXPECT_EQ(Element(dok, "P_" + std::to_string(r.nalezny)), std::to_string(p.nalezne[i]));
    }
  }
}

// A set saved when the whole PIT/D went to the lump sum, whatever return its head named: its
// whole 1 000 stands in the PIT-28 column (30). The next recompute (the one at opening) gives
// it to the named PIT-36 and says so, naming the amount and the position it was taken from.
TEST_F(PitDPrzyDwochZeznaniachTest, CaloscZapisanaPrzyPit28PrzechodziDoNazwanegoZSlowem) {
  Zestaw(1, {{&kPit36, 1}, {&kPit28, 1}}, 1, 2);
  z->ObliczWszystko();
  PitD().T(30, "1000.00");
  PitD().T(31, "");
  komunikaty->wyczysc();
  z->ObliczWszystko();
  EXPECT_EQ(PitD().W(30), Liczba());
  EXPECT_EQ(PitD().W(31), Liczba(1000));
  EXPECT_EQ(Glowny({&kPit36, 1}).W(kPit36.pitD), Liczba(1000));
  EXPECT_EQ(Glowny({&kPit28, 1}).W(kPit28.nalezny), Liczba(2550));
  bool powiedziano = false;
  for (const auto& w : komunikaty->wpisy())
    powiedziano = powiedziano || (w.tekst.find("PIT/D jest dołączony do zeznania PIT-36") != std::string::npos &&
                                  w.tekst.find("kwota z poz. 30 została usunięta") != std::string::npos);
  EXPECT_TRUE(powiedziano);
}

}  // namespace
}  // namespace qv::test
