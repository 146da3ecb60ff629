// The lock of a sent return and radio-button groups.
#include <gtest/gtest.h>

#include "tests/forms/engine/strona/StronyTestowe.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "platform/core/Wartosc.h"

using namespace qv;
using qv::test::PoleStrony;
using qv::test::SrodowiskoFormularza;
using qv::test::ZbudujStrony;

namespace {

TEST(NumerReferencyjny, ZwrotIJegoZalaczniki) {
  SrodowiskoFormularza s;
  auto& z = s.zestawienie;
  z.sklada = 3;
  FormularzDane& pit37 = z.Dodaj(1, "PIT37");
  FormularzDane& pito = z.Dodaj(1, "PITO", 1, "PIT37");
  FormularzDane& pitd = z.Dodaj(1, "PITD");
  FormularzDane& pit37m = z.Dodaj(2, "PIT37");
  FormularzDane& pitoM = z.Dodaj(2, "PITO", 1, "PIT37");
  FormularzDane& pitm = z.Dodaj(1, "PITM", std::nullopt, "PIT37");
  FormularzDane& pit36 = z.Dodaj(1, "PIT36");
  z.pitDGdzie = 3;
  z.pitDKogo = 1;

  EXPECT_FALSE(pit37.JestNumerReferencyjny());
  pit37.T(3, "abc123");
  EXPECT_TRUE(pit37.JestNumerReferencyjny());
  EXPECT_TRUE(pito.JestNumerReferencyjny());
  EXPECT_TRUE(pitd.JestNumerReferencyjny());
  EXPECT_FALSE(pit37m.JestNumerReferencyjny());
  EXPECT_FALSE(pitoM.JestNumerReferencyjny());
  z.pitDKogo = 2;
  EXPECT_FALSE(pitd.JestNumerReferencyjny());
  z.pitDGdzie = 2;  // now judged by PIT-36
  z.pitDKogo = 1;
  EXPECT_FALSE(pitd.JestNumerReferencyjny());

  // PIT/M is judged by its person's PIT-36, whatever its own main return.
  EXPECT_FALSE(pitm.JestNumerReferencyjny());
  pit36.T(3, "X");
  EXPECT_TRUE(pitm.JestNumerReferencyjny());
  EXPECT_TRUE(pitd.JestNumerReferencyjny());

  // Filed jointly: the spouse's attachments are judged by the taxpayer's return.
  z.sklada = 2;
  EXPECT_TRUE(pitoM.JestNumerReferencyjny());
}

TEST(NumerReferencyjny, PozycjaDrugaInnychZwrotowIPitZG) {
  SrodowiskoFormularza s;
  auto& z = s.zestawienie;
  z.sklada = 3;
  FormularzDane& pit28 = z.Dodaj(1, "PIT28");
  FormularzDane& pit28b = z.Dodaj(1, "PIT28B", 1);
  pit28.T(3, "nie ten");
  EXPECT_FALSE(pit28.JestNumerReferencyjny());
  EXPECT_FALSE(pit28b.JestNumerReferencyjny());
  pit28.T(2, "ref");
  EXPECT_TRUE(pit28b.JestNumerReferencyjny());

  // A PIT/ZG copy is judged by the return it belongs to, each spouse's own PIT-38 even in a
  // joint return; the set's one-per-person setting plays no part.
  FormularzDane& pit38m = z.Dodaj(2, "PIT38");
  FormularzDane& pitzgM = z.Dodaj(2, "PITZG", 1);
  FormularzDane& pitzgM2 = z.Dodaj(2, "PITZG", 2);
  pitzgM.cInfo = "PIT38";
  z.pitZG[1] = 2;
  EXPECT_FALSE(pitzgM.JestNumerReferencyjny());
  pit38m.T(2, "ref");
  EXPECT_TRUE(pitzgM.JestNumerReferencyjny());
  z.sklada = 2;
  EXPECT_TRUE(pitzgM.JestNumerReferencyjny());
  z.sklada = 3;
  pitzgM.cInfo = "PIT39";  // a return the spouse does not file
  EXPECT_FALSE(pitzgM.JestNumerReferencyjny());
  // A copy without amounts belongs to no return, so no sent return locks it.
  EXPECT_FALSE(pitzgM2.JestNumerReferencyjny());
  // A PIT-36 copy of the spouse in a joint return: the taxpayer's PIT-36.
  FormularzDane& pit36 = z.Dodaj(1, "PIT36");
  pitzgM2.cInfo = "PIT36";
  z.sklada = 2;
  EXPECT_FALSE(pitzgM2.JestNumerReferencyjny());
  pit36.T(3, "ref");
  EXPECT_TRUE(pitzgM2.JestNumerReferencyjny());
  z.sklada = 3;

  // A main return the set does not hold: not locked.
  FormularzDane& pitb = z.Dodaj(1, "PITB", 1, "PIT36L");
  EXPECT_FALSE(pitb.JestNumerReferencyjny());
}

TEST(NumerReferencyjny, BlokujePolaOtwartychStronNawetWTrybieEksperta) {
  SrodowiskoFormularza s;
  FormularzDane& fd = s.zestawienie.Dodaj(1, "PIT37");
  ZbudujStrony();
  STAN().UstawAktywnyFormularzDane(&fd);
  fd.UwzglednijNumerReferencyjny();
  EXPECT_TRUE(PoleStrony(1, 2).editable);

  fd.T(3, "ref");
  // A locked form recomputed while another form is on screen leaves that form's fields alone.
  FormularzDane& inny = s.zestawienie.Dodaj(1, "PITO", 1, "PIT37");
  inny.UwzglednijNumerReferencyjny();
  DoFormularza(fd);
  EXPECT_TRUE(PoleStrony(1, 2).editable);

  // A field named by no entry keeps its setting.
  STRONY().F(1)->UstawPole(4, std::make_unique<CPole>(ParaFormy{}, ParaFormy{}, ParaFormy{}, ParaFormy{}, "", TypPola::Tekst));
  fd.UwzglednijNumerReferencyjny();
  EXPECT_TRUE(PoleStrony(1, 2).editable);  // the data decide; the pages follow when the data are copied in
  DoFormularza(fd, 1);
  for (int st = 1; st <= 2; ++st)
    for (int p = 1; p <= 3; ++p) {
      EXPECT_FALSE(PoleStrony(st, p).editable) << st << "." << p;
      EXPECT_FALSE(PoleStrony(st, p).MoznaEdytowac(true)) << st << "." << p;
    }
  EXPECT_FALSE(PoleStrony(2, 4).MoznaEdytowac(true));
  EXPECT_TRUE(PoleStrony(1, 4).editable);

  // Expert mode bakes limits into values but never reopens the locked fields.
  s.zestawienie.ekspert = true;
  fd.UstawTrybEksperta(true);
  DoFormularza(fd);
  EXPECT_FALSE(PoleStrony(1, 2).MoznaEdytowac(s.zestawienie.lTrybEksperta()));
}

TEST(GrupaRadiowa, JedenZaznaczonyZawsze) {
  SrodowiskoFormularza s;
  FormularzDane& fd = s.zestawienie.Dodaj(1, "PIT37");
  struct {
    const char* opis;
    const char* przed1;
    const char* przed2;
    int pozycja;
    int sub;
    const char* po1;
    const char* po2;
  } przypadki[] = {
      {"puste, calosc", "", "", 0, 0, "1", ""},
      {"zaznaczony drugi", "1", "1", 7, 2, "0", "1"},
      {"odznaczony drugi", "0", "", 7, 2, "0", "1"},
      {"klikniety zaznaczony", "1", "0", 7, 1, "1", "0"},
      {"inna pozycja", "0", "0", 2, 1, "1", "0"},
      {"inna pozycja z zaznaczonym", "0", "1", 2, 1, "0", "1"},
  };
  for (const auto& p : przypadki) {
    fd.TSub(7, 1, p.przed1);
    fd.TSub(7, 2, p.przed2);
    fd.RadioButton(7, p.pozycja, p.sub);
    EXPECT_EQ(fd.Pole(7, 1), p.po1) << p.opis;
    EXPECT_EQ(fd.Pole(7, 2), p.po2) << p.opis;
  }
  // A count beyond the group's boxes is cut to them; nothing outside is written.
  fd.TSub(7, 1, "");
  fd.TSub(7, 2, "");
  fd.RadioButton(7, 7, 1, 5);
  EXPECT_EQ(fd.Pole(7, 1), "1");
  EXPECT_EQ(fd.Pole(7, 2), "0");
}

}  // namespace

namespace {

// The whole life of one form: declared by its module, filled from its pages, read with and
// without limits, saved to its block and read back, cleared, and locked once sent.
TEST(CyklFormularza, OdDeklaracjiDoBlokady) {
  struct Lista {
    void Zapisz(Wartosc w) { v.push_back(std::move(w)); }
    Wartosc Czytaj() { return k < v.size() ? v[k++] : (++k, Wartosc()); }
    bool CzyCosDoCzytania() const { return k < v.size(); }
    std::vector<Wartosc> v;
    std::size_t k = 0;
  };
  SrodowiskoFormularza s;
  FormularzDane& fd = s.zestawienie.Dodaj(1, "PIT37");
  ZbudujStrony();
  STAN().UstawAktywnyFormularzDane(&fd);

  PoleStrony(1, 2).tresc = "1500";
  ASSERT_TRUE(ZmianaWFormularzu(fd, 1, 2));
  fd.Ogr(2, 1000);
  PoleStrony(2, 1).tresc = "25.5";
  ASSERT_TRUE(ZmianaWFormularzu(fd, 2, 1));  // reads position 4, recomputes, writes the pages
  EXPECT_EQ(fd.W(2), Liczba(1000));
  EXPECT_EQ(fd.WNOgr(2), Liczba(1500));
  EXPECT_EQ(fd.Pole(6), "1026");
  EXPECT_EQ(PoleStrony(1, 2).Pisz(), "1 000.00");

  Lista l;
  fd.EksportujDo(l);
  FormularzDane& kopia = s.zestawienie.Dodaj(2, "PIT37");
  kopia.ImportujZ(l);
  for (int p = 1; p <= fd.LiczbaPozycji(); ++p)
    for (int q = 1; q <= fd.PoleLiczbaSub(p); ++q) EXPECT_EQ(kopia.Pole(p, q), fd.Pole(p, q)) << p << "." << q;
  EXPECT_EQ(kopia.W(2), Liczba(1500));  // limits come from the next recomputation, not the file

  kopia.Wyczysc();
  EXPECT_EQ(kopia.PoleWszystkie(2), "");

  fd.T(3, "REF-1");
  fd.UwzglednijNumerReferencyjny();
  DoFormularza(fd);
  EXPECT_FALSE(PoleStrony(1, 2).MoznaEdytowac(true));
  PoleStrony(1, 2).tresc = "1";
  EXPECT_FALSE(ZmianaWFormularzu(fd, 1, 2));
  EXPECT_EQ(fd.Pole(2), "1500");
}

}  // namespace
