// The form's block in the set file's value list: its order, its tolerant reading, clearing.
#include <gtest/gtest.h>

#include <tuple>

#include "FormularzTestowy.h"
#include "platform/core/Wartosc.h"

using namespace qv;
using namespace qv::literaly;
using qv::test::SrodowiskoFormularza;

namespace {

// The value list as the block sees it: typed reads that consume one value whatever its kind.
class Lista {
 public:
  Lista() = default;
  Lista(std::initializer_list<Wartosc> w) : v(w) {}
  void Zapisz(Wartosc w) { v.push_back(std::move(w)); }
  // Reading past the end gives an empty value but still advances `k`, so `k` counts reads, not
  // values: the cut-off list of 5 values below ends at 6.
  Wartosc Czytaj() { return k < v.size() ? v[k++] : (++k, Wartosc()); }
  // Lets a reader stop at the end of a list that lacks its closing 0.
  bool CzyCosDoCzytania() const { return k < v.size(); }
  std::string CzytajC() { return Czytaj().jakoTekst(); }
  std::vector<Wartosc> v;
  std::size_t k = 0;
};

// Position 1 with one entry, position 2 with `wpisow2` entries.
FormularzDane& Dwupozycyjny(SrodowiskoFormularza& s, int wpisow2) {
  FormularzDane& fd = s.zestawienie.Dodaj(1, "PIT37");
  // Replaces the seven-position table set up for PIT37; both positions start without entries.
  fd.UstalLiczbePol(2);
  fd.DodajPole(1, 1, 1);
  for (int i = 1; i <= wpisow2; ++i) fd.DodajPole(2, 1, 1 + i, 2, i == 2 ? kTylkoDane : 0);
  return fd;
}

TEST(BlokFormularza, KolejnoscZapisu) {
  SrodowiskoFormularza s;
  FormularzDane& fd = Dwupozycyjny(s, 2);
  fd.T(1, "100.00");
  fd.TSub(2, 2, "Jan Kowalski");
  fd.Ogr(1, 50);  // limits are not stored
  Lista l;
  fd.EksportujDo(l);
  // Each entry is a triple of position, sub-entry and content, in table order and also when empty;
  // a single 0 closes the block.
  EXPECT_EQ(l.v, (std::vector<Wartosc>{1, 1, "100.00", 2, 1, "", 2, 2, "Jan Kowalski", 0}));

  FormularzDane& pusty = s.zestawienie.Dodaj(1, "PIT36");
  pusty.UstalLiczbePol(0);
  Lista l2;
  pusty.EksportujDo(l2);
  // A form without positions still writes the 0, since a reader finds the end of the block by it.
  EXPECT_EQ(l2.v, (std::vector<Wartosc>{0}));
}

TEST(BlokFormularza, OdczytTolerancyjny) {
  SrodowiskoFormularza s;
  Lista l{1, 1, "100.00", 2, 1, "", 2, 2, "Jan Kowalski", 0, "dalej"};
  FormularzDane& mniejszy = Dwupozycyjny(s, 1);
  mniejszy.T(2, "stare");
  // The list comes from a model with two lines in position 2. The triple for (2, 2) has no entry
  // here but must still be consumed, or the cursor would stop inside the block.
  mniejszy.ImportujZ(l);
  EXPECT_EQ(mniejszy.Pole(1), "100.00");
  // A stored empty text is a value and replaces "stare"; only an entry the list does not name
  // keeps what it had.
  EXPECT_EQ(mniejszy.Pole(2), "");
  EXPECT_EQ(l.k, 10u);  // the cursor stands after the block
  EXPECT_EQ(l.CzytajC(), "dalej");

  // A grown model keeps empty contents where the file says nothing.
  Lista l3{1, 1, "100.00", 0};
  FormularzDane& wiekszy = Dwupozycyjny(s, 3);
  wiekszy.ImportujZ(l3);
  EXPECT_EQ(wiekszy.Pole(1), "100.00");
  EXPECT_EQ(wiekszy.Pole(2, 3), "");
}

TEST(BlokFormularza, WartosciNiepasujacePomijane) {
  SrodowiskoFormularza s;
  struct {
    const char* opis;
    Lista lista;
    // Reads the block must make. Seven is two triples and the closing 0, also when the first
    // triple is dropped: leaving out part of a triple would shift all later ones. Only 0 ends the
    // block, so -3 is skipped like any unknown position.
    std::size_t zuzyte;
    std::string poz1;
    std::string poz2_2;
  } przypadki[] = {
      {"zero na poczatku", {0, 1, 1, "x"}, 1, "przed", ""},
      // A position of another kind than a number is a damaged triple: the block goes on.
      {"tekst na poczatku", {"PIT37", 1, "x", 2, 2, "y", 0}, 7, "przed", "y"},
      {"pozycja 1000 pominieta", {1000, 1, "x", 2, 2, "y", 0}, 7, "przed", "y"},
      {"podindeks 0 i za duzy", {1, 0, "x", 1, 2, "x", 2, 2, "y", 0}, 10, "przed", "y"},
      {"pozycja ulamkowa pominieta", {Liczba::z("1.5"), 1, "x", 2, 2, "y", 0}, 7, "przed", "y"},
      {"tresc liczba", {1, 1, 5, 0}, 4, "5", ""},
      {"tresc logiczna", {1, 1, true, 2, 2, "y", 0}, 7, "", "y"},
      {"ujemna nie konczy bloku", {1, 1, "a", -3, 2, "x", 2, 2, "y", 0}, 10, "a", "y"},
      {"lista urwana", {1, 1, "a", 2, 2}, 6, "a", ""},
      {"podindeks tekstem", {2, "2", "y", 1, 1, "a", 0}, 7, "a", ""},
      {"pozycja bez wartosci", {Wartosc(), 1, "x", 2, 2, "y", 0}, 7, "przed", "y"},
  };
  for (auto& p : przypadki) {
    FormularzDane& fd = Dwupozycyjny(s, 2);
    // Tells an entry left alone from one that was emptied. An unusable position or sub-entry
    // leaves "przed" in place, while a logical value as content clears it to "".
    fd.T(1, "przed");
    fd.ImportujZ(p.lista);
    EXPECT_EQ(p.lista.k, p.zuzyte) << p.opis;
    EXPECT_EQ(fd.Pole(1), p.poz1) << p.opis;
    EXPECT_EQ(fd.Pole(2, 2), p.poz2_2) << p.opis;
    // No row holds a usable triple for (2, 1), so text here would mean content put on the wrong
    // line.
    EXPECT_EQ(fd.Pole(2, 1), "") << p.opis;
  }
  // Every triple the block could not take as written comes back as written, for the reader
  // to report; the rest of the block is read.
  using R = FormularzDane::UwagaOdczytu::Rodzaj;
  FormularzDane& fd = Dwupozycyjny(s, 2);
  const Wartosc data = Data::utworz(2025, 12, 31), tablica = Wartosc::tablica({2});
  Lista l{1000, 1, "x",  1, 0, "x", Liczba::z("1.5"), 1, "x", -3, 2, "x", "2", 1, "t", data, 1, "d",
          tablica, 1, "a", 2, true, "l", 1, 1, Liczba::z("96000.5"), 2, 1, Wartosc(), 2, 2, "y", 0};
  std::vector<FormularzDane::UwagaOdczytu> uwagi;
  // The list of notes is optional: the calls above leave it out and read the block the same way.
  fd.ImportujZ(l, &uwagi);
  std::vector<std::tuple<R, Wartosc, Wartosc, Wartosc>> zapisane;
  for (const auto& u : uwagi) zapisane.emplace_back(u.rodzaj, u.pozycja, u.sub, u.tresc);
  // Notes keep the list's order and its original values. BezPola is a numeric position or
  // sub-entry that names no entry; ZlyNumer is one of another kind, even the text "2". TrescLiczba
  // marks a number that was still taken as content, ZlaTresc a content that could not be, which
  // leaves the entry empty. The last triple is taken as written and gets no note.
  EXPECT_EQ(zapisane, (std::vector<std::tuple<R, Wartosc, Wartosc, Wartosc>>{
                          {R::BezPola, 1000, 1, "x"},
                          {R::BezPola, 1, 0, "x"},
                          {R::BezPola, Liczba::z("1.5"), 1, "x"},
                          {R::BezPola, -3, 2, "x"},
                          {R::ZlyNumer, "2", 1, "t"},
                          {R::ZlyNumer, data, 1, "d"},
                          {R::ZlyNumer, tablica, 1, "a"},
                          {R::ZlyNumer, 2, true, "l"},
                          {R::TrescLiczba, 1, 1, Liczba::z("96000.5")},
                          {R::ZlaTresc, 2, 1, Wartosc()},
                      }));
  // The number is taken over as its plain text, without padding to the entry's 2 decimals.
  EXPECT_EQ(fd.Pole(1), "96000.5");
  EXPECT_EQ(fd.Pole(2, 1), "");
  EXPECT_EQ(fd.Pole(2, 2), "y");
  EXPECT_EQ(l.k, l.v.size());
}

// An entry given twice is named with both contents, the later taken, wherever the second
// comes: straight after the first, after other entries, after the block went out of table
// order; entries out of order that are each given once are no repeat.
TEST(BlokFormularza, PowtorzonyWpisNazwanyGdziekolwiekPrzyjdzie) {
  SrodowiskoFormularza s;
  using R = FormularzDane::UwagaOdczytu::Rodzaj;
  // A step back in table order does not prove a repeat: the rows "wstecz" and "z luka" go back yet
  // give each entry once. The reader has to know which entries it has already met.
  struct {
    const char* opis;
    Lista lista;
    std::vector<std::tuple<Wartosc, Wartosc, std::string, std::string>> powtorzone;  // position, sub, before, taken
    std::string poz1, poz2_1, poz2_2;
  } przypadki[] = {
      {"w kolejnosci zapisu", {1, 1, "a", 2, 1, "b", 2, 2, "c", 0}, {}, "a", "b", "c"},
      {"wprost po sobie", {1, 1, "a", 1, 1, "b", 0}, {{1, 1, "a", "b"}}, "b", "", ""},
      {"po innych wpisach", {1, 1, "a", 2, 1, "b", 2, 2, "c", 1, 1, "d", 0}, {{1, 1, "a", "d"}}, "d", "b", "c"},
      {"po wyjsciu z kolejnosci", {2, 2, "c", 1, 1, "a", 2, 1, "b", 2, 2, "e", 0}, {{2, 2, "c", "e"}}, "a", "b", "e"},
      {"wstecz, kazdy raz", {2, 2, "c", 2, 1, "b", 1, 1, "a", 0}, {}, "a", "b", "c"},
      {"z luka, kazdy raz", {1, 1, "a", 2, 2, "c", 2, 1, "b", 0}, {}, "a", "b", "c"},
      {"od srodka tabeli", {2, 1, "b", 2, 2, "c", 2, 1, "x", 0}, {{2, 1, "b", "x"}}, "", "x", "c"},
      {"trzy razy", {2, 1, "x", 2, 1, "y", 1, 1, "a", 2, 1, "z", 0}, {{2, 1, "x", "y"}, {2, 1, "y", "z"}}, "a", "z", ""},
      {"wpis spoza tabeli nie liczy sie", {1, 1, "a", 3, 1, "q", 3, 1, "r", 1, 2, "s", 0}, {}, "a", "", ""},
  };
  for (auto& p : przypadki) {
    FormularzDane& fd = Dwupozycyjny(s, 2);
    std::vector<FormularzDane::UwagaOdczytu> uwagi;
    fd.ImportujZ(p.lista, &uwagi);
    std::vector<std::tuple<Wartosc, Wartosc, std::string, std::string>> powtorzone;
    // Other kinds are filtered out, because the last row's triples for 3.1 and 1.2 name no entry
    // and bring notes of their own.
    for (const auto& u : uwagi)
      if (u.rodzaj == R::Powtorzony) powtorzone.emplace_back(u.pozycja, u.sub, u.poprzednia, u.tresc.tekst());
    // Each repeat is compared with the content it replaces, so x, y, z for one entry give two
    // notes, x to y and y to z.
    EXPECT_EQ(powtorzone, p.powtorzone) << p.opis;
    EXPECT_EQ(fd.Pole(1), p.poz1) << p.opis;
    EXPECT_EQ(fd.Pole(2, 1), p.poz2_1) << p.opis;
    EXPECT_EQ(fd.Pole(2, 2), p.poz2_2) << p.opis;
  }
}

// Skipping needs no form, yet must consume exactly what an import would: three triples and the 0,
// 10 values, so that the next reader starts at "nastepny".
TEST(BlokFormularza, PustyImportPomijaBlok) {
  Lista l{1, 1, "a", 2, 1, "b", 2, 2, "c", 0, "nastepny"};
  FormularzDane::PustyImportZ(l);
  EXPECT_EQ(l.k, 10u);
  EXPECT_EQ(l.CzytajC(), "nastepny");
}

TEST(BlokFormularza, WyczyscIZapisPonowny) {
  SrodowiskoFormularza s;
  FormularzDane& fd = Dwupozycyjny(s, 2);
  fd.T(1, "1.00");
  fd.Ogr(1, 1);
  fd.TSub(2, 2, "x");
  // Clears contents and caps but keeps the table: line counts and the data-only mark survive, so
  // the export below has the same shape with empty texts.
  fd.Wyczysc();
  EXPECT_EQ(fd.Pole(1), "");
  EXPECT_EQ(fd.Wpis(1)->cOgraniczenie, "");
  EXPECT_EQ(fd.PoleLiczbaSub(2), 2);
  EXPECT_EQ(fd.Wpis(2, 2)->nSumator, kTylkoDane);
  Lista l;
  fd.EksportujDo(l);
  EXPECT_EQ(l.v, (std::vector<Wartosc>{1, 1, "", 2, 1, "", 2, 2, "", 0}));
}

TEST(BlokFormularza, ZapisIOdczytOddajaTeSameDane) {
  SrodowiskoFormularza s;
  FormularzDane& zrodlo = s.zestawienie.Dodaj(1, "PIT37");
  zrodlo.T(1, "Zażółć gęślą jaźń");
  zrodlo.P(2, 1234.5_d);
  zrodlo.T(3, Data::utworz(2025, 4, 30));
  zrodlo.TSub(4, 2, "linia danych");
  zrodlo.TSub(5, 2, "arkusz");
  zrodlo.TSub(7, 2, "1");
  Lista l;
  zrodlo.EksportujDo(l);
  // Same code, so the same table; a smaller one would drop triples and the second export would
  // differ.
  FormularzDane& cel = s.zestawienie.Dodaj(1, "PIT37");
  cel.ImportujZ(l);
  EXPECT_EQ(l.k, l.v.size());
  Lista l2;
  // Comparing the two exports covers every entry of the table, including those never set above.
  cel.EksportujDo(l2);
  EXPECT_EQ(l2.v, l.v);
  // The number was stored as the text "1234.50" and reads back as an equal value.
  EXPECT_EQ(cel.W(2), 1234.5_d);
}

}  // namespace
