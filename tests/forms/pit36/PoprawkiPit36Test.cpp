// What the calculation guards against: fields it overwrites are not
// typed, a single person's return takes nothing of the spouse's fields, the PIT/Z follows the
// form's boxes of section C, the exempt income of 92 stays out of the total, the 1.5 % amount
// is held to tens of groszy, the KRS is checked, the PIT/D is marked
// only where it is carried, and a change of the filing mode reshapes the data.
#include <gtest/gtest.h>

#include <algorithm>

#include "SrodowiskoPit36.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/OfertyModulow.h"
#include "platform/core/Wartosc.h"
#include "tests/pomocnicze/ModulyZastepcze.h"
#include "tests/pomocnicze/WierszZastepczy.h"

using namespace qv;
using namespace qv::literaly;
using qv::test::Pit36Test;

namespace {

using Decyzja = FormularzDane::DecyzjaEkranu;

bool Zablokowane(const std::vector<Decyzja>& d, int pozycja, int sub = 1) {
  for (auto it = d.rbegin(); it != d.rend(); ++it)
    if (it->pozycja == pozycja && it->sub == sub &&
        (it->rodzaj == Decyzja::Rodzaj::Edytowalne || it->rodzaj == Decyzja::Rodzaj::TylkoDoOdczytu))
      return it->rodzaj == Decyzja::Rodzaj::TylkoDoOdczytu;
  ADD_FAILURE() << "brak decyzji dla poz. " << pozycja << "." << sub;
  return false;
}

TEST_F(Pit36Test, PolaNadpisywanePrzezObliczenieNieSaEdytowalne) {
  Zestaw(2);
  FormularzDane& fd = Pit36();
  STAN().UstawAktywnyFormularzDane(&fd);
  fd.OdbierzDecyzjeEkranu();
  fd.Oblicz();
  auto d = fd.OdbierzDecyzjeEkranu();
  for (int p : {6, 234, 235, 302, 303}) EXPECT_TRUE(Zablokowane(d, p)) << p;
  // In expert mode the calculation writes none of them: they are typed there.
  z->UstawTrybEksperta(true);
  fd.Oblicz();
  d = fd.OdbierzDecyzjeEkranu();
  for (int p : {6, 234, 235, 302, 303}) EXPECT_FALSE(Zablokowane(d, p)) << p;
}

TEST_F(Pit36Test, ZeznanieJednejOsobyNieBierzePolMalzonka) {
  Zestaw(1);
  FormularzDane& fd = Pit36();
  STAN().UstawAktywnyFormularzDane(&fd);
  fd.TSub(536, 2, "1");
  fd.TSub(540, 2, "1");
  WpiszWszystkie({{124, "50000"}, {432, "1000"}, {219, "300"}, {261, "50"}});
  EXPECT_EQ(fd.W(433), 2400_d);  // the spouse's 432 does not count
  for (int p : {432, 219, 261}) EXPECT_EQ(fd.Pole(p), "") << p;
  EXPECT_EQ(fd.Pole(536, 2), "");
  EXPECT_EQ(fd.Pole(540, 2), "");
  const auto d = fd.OdbierzDecyzjeEkranu();
  for (int p : {24, 29, 35, 219, 221, 223, 225, 227, 235, 261, 265, 432}) EXPECT_TRUE(Zablokowane(d, p)) << p;
  EXPECT_TRUE(Zablokowane(d, 536, 2));
  EXPECT_TRUE(Zablokowane(d, 540, 2));
  // On a joint return they are the spouse's and count.
}

TEST_F(Pit36Test, PolaMalzonkaWeWspolnymZeznaniuLiczaSie) {
  Zestaw(2);
  FormularzDane& fd = Pit36();
  WpiszWszystkie({{124, "50000"}, {432, "1000"}});
  EXPECT_EQ(fd.W(433), 1000_d + fd.W(306));
}

// PIT-36 shows no post office: the set's stays while the return changes other personal data,
// and goes only with an address changed on the return (it belonged to the old one), for each
// person alone.
TEST_F(Pit36Test, PocztaZostajeDopokiAdresSieNieZmieni) {
  Zestaw(2);
  FormularzDane& fd = Pit36();
  z->DaneOsobowe(1, DanaOsoby::Poczta) = "Gdańsk";
  z->DaneOsobowe(2, DanaOsoby::Poczta) = "Sopot";
  fd.Oblicz();
  Wpisz(12, "Nowak");
  Wpisz(24, "Nowakowa");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Nazwisko), "Nowak");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Poczta), "Gdańsk");
  EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::Poczta), "Sopot");
  Wpisz(34, "Gdynia");
  EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::Miejscowosc), "Gdynia");
  EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::Poczta), "");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Poczta), "Gdańsk");
  Wpisz(22, "Gdynia");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Poczta), "");
}

// A stand-in PIT/Z: the business row it hands over, and what was attached.
struct PitZTestowy {
  static std::array<Liczba, 5> Sumy(FormularzZestawienie&, int, std::string_view) {
    return {100000_d, 30000_d, 70000_d, 0_d, 5000_d};
  }
};

class PitZPit36Test : public Pit36Test {
 protected:
  void SetUp() override {
    Pit36Test::SetUp();
    ModulFormularza m = qv::test::WierszZastepczy("PITZ", [](FormularzDane& fd) {
      fd.UstalLiczbePol(40);
      for (int p = 1; p <= 40; ++p) fd.DodajPole(p, 1, p);
    });
    OfertaPitZ o;
    o.Sumy = &PitZTestowy::Sumy;
    m.oferta = o;
    RejestrModulow::Instancja().Zarejestruj(std::move(m));
    Zestaw(1);
  }
};

// Box 36 (the exemption of art. 44 ust. 7a) attaches the PIT/Z in variant 0, box 38 (the
// addition of art. 44 ust. 7f) in variant 1; the R&D box 40 has nothing to do with it.
TEST_F(PitZPit36Test, PitZWedlugKwadratowSekcjiC) {
  Wpisz(40, "1");
  EXPECT_FALSE(z->lPit36PitZ[1]);
  EXPECT_EQ(Pole(40), "1");
  Wpisz(36, "1");
  EXPECT_TRUE(z->lPit36PitZ[1]);
  EXPECT_TRUE(z->nPit36Opcja[1].zero());
  EXPECT_EQ(odswiezeniaDrzewa, 1);
  EXPECT_EQ(W(87), 100000_d);
  EXPECT_EQ(W(89), 70000_d);
  EXPECT_EQ(W(92), 5000_d);
  // The exempt income of 92 stays out of the total for a filer who ticked 36.
  EXPECT_EQ(W(137), 70000_d);
  // Box 38 as well: variant 1, box 36 cleared, and 92 counts again.
  Wpisz(38, "1");
  EXPECT_EQ(z->nPit36Opcja[1], Liczba(1));
  EXPECT_EQ(Pole(36), "0");
  EXPECT_EQ(Pole(38), "1");
  EXPECT_EQ(W(137), 75000_d);
  // Both boxes cleared: the PIT/Z goes and the business row is empty without PIT/B.
  Wpisz(38, "0");
  EXPECT_FALSE(z->lPit36PitZ[1]);
  EXPECT_TRUE(W(87).zero());
  EXPECT_TRUE(W(92).zero());
  // A whole recomputation never attaches: the boxes follow the set.
  Pit36().T(36, "1");
  z->ObliczWszystko(1);
  EXPECT_FALSE(z->lPit36PitZ[1]);
  EXPECT_EQ(Pole(36), "0");
}

TEST_F(Pit36Test, BezModuluPitZKwadratyZostajaJakWpisano) {
  Zestaw(1);
  Wpisz(36, "1");
  EXPECT_FALSE(z->lPit36PitZ[1]);
  EXPECT_EQ(Pole(36), "1");
  EXPECT_EQ(odswiezeniaDrzewa, 0);
}

TEST_F(Pit36Test, KwotaOPPWpisanaZaokraglonaDoDziesiatekGroszy) {
  Zestaw(1);
  FormularzDane& fd = Pit36();
  WpiszWszystkie({{124, "50000"}, {510, "0000012345"}});
  EXPECT_EQ(fd.W(511), 36_d);  // 1.5 % of 2 400
  fd.TSub(511, 2, "20.07");
  z->ObliczWszystko(1);
  EXPECT_EQ(fd.Pole(511), "20.00");
  fd.TSub(511, 2, "50");
  z->ObliczWszystko(1);
  EXPECT_EQ(fd.W(511), 36_d);  // never above 1.5 % of the tax
}

// The refund account typed on screen is checked by the rule every return shares (its table
// test in tests/forms/sections/dane).
TEST_F(Pit36Test, KRSSprawdzanyGdyWpisany) {
  Zestaw(1);
  Powiadomienia();
  Wpisz(510, "12345678901");
  EXPECT_EQ(Powiadomienia(), std::vector<std::string>{"Wprowadzony numer KRS jest nieprawidłowy.\r\n\r\nWymagane 10 cyfr."});
  Wpisz(510, "12345");
  EXPECT_TRUE(Powiadomienia().empty());
}

// The PIT/D is marked only on the return that carries it; another return names where it is.
TEST_F(Pit36Test, PitDZaznaczanyTylkoTamGdzieDolaczony) {
  z->lPitD = true;
  z->lPit2K = true;
  z->UstawPitDGdzie(2);
  Zestaw(2);
  z->ObliczWszystko(1);
  EXPECT_EQ(Pole(522), "1");
  EXPECT_EQ(Pole(523), "1");
  // The PIT/D moved to the spouse's PIT-28: the joint PIT-36 neither marks nor carries it.
  z->lPit28[2] = true;
  z->UstawPitDKogo(2);
  z->UstawPitDGdzie(1);
  z->ObliczWszystko(1);
  EXPECT_EQ(Pole(522), "0");
  EXPECT_EQ(Pole(523), "0");
}

// Single <-> joint: the data take the shape of the new mode and keep every value, also
// through the set file.
TEST_F(Pit36Test, ZmianaSposobuRozliczeniaPrzebudowujeDane) {
  Zestaw(1);
  FormularzDane& fd = Pit36();
  for (int s = 2; s <= 4; ++s) fd.TSub(208, s, std::to_string(100 * s));
  fd.TSub(208, 12, "7");   // a stored value of 208
  fd.TSub(209, 2, "9");    // a stored value of 209 (sub-field 12 in a joint return)
  fd.TSub(299, 2, "1000");
  WpiszWszystkie({{124, "50000"}});
  fd.T(294, "500");  // typed without a sheet
  z->UstawSklada(2);
  ASSERT_EQ(fd.PoleLiczbaSub(209), 14);
  EXPECT_EQ(fd.Pole(208, 3), "300");
  EXPECT_EQ(fd.Wpis(208, 3)->nPole, 3);
  EXPECT_EQ(fd.Pole(208, 12), "7");
  EXPECT_EQ(fd.Pole(209, 12), "9");
  // 209's amount is its stored values: its new lines stay empty and it still adds up.
  EXPECT_EQ(fd.Pole(209, 2), "");
  EXPECT_EQ(fd.Pole(299, 2), "1000");
  fd.T(139, "10000");
  z->ObliczWszystko(1);
  EXPECT_EQ(fd.W(209), 9_d);
  // A position that gains lines while its amount is typed keeps it as line 1.
  EXPECT_EQ(fd.Pole(294, 2), "500.00");

  // Saved and read back: the same values in the same places.
  const Wartosc lista = Wartosc::tablica(*z->Eksportuj());
  auto wczytany = std::make_unique<FormularzZestawienie>();
  STAN().UstawAktywneZestawienie(wczytany.get());
  ASSERT_TRUE(wczytany->Importuj(lista, ""));
  FormularzDane* w = wczytany->ZnajdzFormularz(1, std::string("PIT36"));
  ASSERT_NE(w, nullptr);
  for (int s = 1; s <= 14; ++s) EXPECT_EQ(w->Pole(209, s), fd.Pole(209, s)) << s;
  EXPECT_EQ(w->Pole(208, 3), "300");

  // And back to single: 209's lines have no place, its stored values keep theirs.
  wczytany->UstawSklada(1);
  EXPECT_EQ(w->PoleLiczbaSub(209), 4);
  EXPECT_EQ(w->Pole(209, 2), "9");
  EXPECT_EQ(w->Pole(208, 3), "300");
  STAN().UstawAktywneZestawienie(z.get());
}

}  // namespace
