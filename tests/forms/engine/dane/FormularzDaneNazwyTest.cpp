// The names of a form and the creation of its e-declaration.
#include <gtest/gtest.h>

#include "platform/core/Hak.h"
#include "FormularzTestowy.h"
#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/NazwyFormularzy.h"

using namespace qv;
using qv::test::SrodowiskoFormularza;

namespace {

// Checks the names built for a form and the making of its e-declaration from the rows of the
// module registry. Names combine the form's code with the person, attachment number and target
// form it keeps; the friendly one also depends on who files the set. For declarations, the fixture
// gives three rows classes that only record what was called on them. StworzEDeklaracje picks a
// class by code and target, then calls StworzWszystko or UstalNazwe according to the flag in the
// row. A form without a class gives null and one message.
TEST(NazwyFormularza, NazwyPrzyjazneIIdentyfikatory) {
  SrodowiskoFormularza s;
  struct {
    int skladaZestaw;
    std::optional<int> sklada;
    const char* kod;
    std::optional<int> nr;
    std::optional<std::string> zalDo;
    const char* przyjazna;
    const char* id;
  } przypadki[] = {
      {1, 1, "PIT37", {}, {}, "PIT-37", "PIT37 1"},
      {3, 2, "PIT37", {}, {}, "PIT-37 małżonka", "PIT37 2"},
      {2, 1, "PIT37", {}, {}, "PIT-37", "PIT37 1"},
      {3, 1, "PITO", 1, "PIT37", "PIT/O podatnika załącznik nr 1 do PIT-37", "PITO 1 zal.1 do PIT37"},
      {2, 1, "PITD", {}, {}, "PIT/D", "PITD"},
      {3, 2, "PIT38", {}, {}, "PIT-38 małżonka", "PIT38 2"},
      {1, 1, "PITZ", {}, "PIT36L  ", "PIT/Z do PIT-36L", "PITZ 1 do PIT36L"},
      {1, 1, "PIT28B", 12, {}, "PIT-28/B załącznik nr 12", "PIT28B 1 zal.12"},
  };
  for (const auto& p : przypadki) {
    // Set before the names are asked for, because the friendly name depends on it: person 2 in a
    // set with 3 gets "małżonka".
    s.zestawienie.sklada = p.skladaZestaw;
    // The PITZ row passes its target padded with blanks, "PIT36L  ", and both names show it
    // without them.
    FormularzDane& fd = s.zestawienie.Dodaj(p.sklada, p.kod, p.nr, p.zalDo);
    EXPECT_EQ(fd.PobierzNazweDeklaracjiPrzyjazna(), p.przyjazna);
    // The code is followed by the person, then the attachment number and target where the form
    // keeps them, as in "PITO 1 zal.1 do PIT37". PITD keeps no person, so its identifier is the
    // bare code.
    EXPECT_EQ(fd.PobierzNazweIDEDeklaracji(), p.id);
    EXPECT_EQ(fd.PobierzNazweDeklaracjiPrzyjaznaKrotka(), NazwaFormularza(p.kod));
  }
  EXPECT_EQ(DazozerNazweNaPrzyjazna("PITO"), "Pit/O");
  EXPECT_EQ(DazozerNazweNaPrzyjazna("ORDZU"), "Ord-ZU");
  EXPECT_EQ(DazozerNazweNaPrzyjazna("DSF1"), "DSF-1");
  // A code this function has no name for comes back unchanged.
  EXPECT_EQ(DazozerNazweNaPrzyjazna("PIT40"), "PIT40");
}

struct Utworzona : EDeklaracjaFormularza {
  explicit Utworzona(std::string k) : klasa(std::move(k)) {}
  void StworzWszystko(const std::string& p, const std::string& id) override { wywolanie = "StworzWszystko " + p + "|" + id; }
  void UstalNazwe(const std::string& n) override { wywolanie = "UstalNazwe " + n; }
  std::string klasa;
  // Holds just the last call, so a declaration given both steps would show only the second.
  std::string wywolanie;
};

class EDeklaracje : public ::testing::Test {
 protected:
  EDeklaracje() {
    // The rows of the forms under test name their classes, as the program's modules do.
    auto klasa = [](const char* nazwa, bool caly, const char* dla) {
      // The lambda copies a pointer to a string literal, so the factory stays valid after the
      // constructor has returned.
      return KlasaEDeklaracjiFormularza{nazwa, caly, dla,
                                        [nazwa](FormularzDane&) { return std::make_shared<Utworzona>(nazwa); }};
    };
    const std::vector<std::pair<const char*, std::vector<KlasaEDeklaracjiFormularza>>> moduly{
        {"PIT37", {klasa("EDeklaracjaPit37", true, "")}},
        {"DSF1", {klasa("EDeklaracjaDsf1", true, "")}},
        {"PITO", {klasa("EDeklaracjaPitO28", false, "PIT28"), klasa("EDeklaracjaPitO3x", false, "")}},
    };
    for (const auto& [kod, klasy] : moduly) {
      // A copy, because the row is removed from the registry before its changed version goes in.
      ModulFormularza m = *RejestrModulow::Instancja().Znajdz(kod);
      m.eDeklaracje = klasy;
      // The registry refuses a second row with the same code, so the old one has to go first.
      RejestrModulow::Instancja().Wyrejestruj(kod);
      RejestrModulow::Instancja().Zarejestruj(std::move(m));
    }
  }
  SrodowiskoFormularza s;
};

TEST_F(EDeklaracje, KlasaIKrokWedlugKodu) {
  struct {
    const char* kod;
    std::optional<std::string> zalDo;
    const char* klasa;
    const char* wywolanie;
  } przypadki[] = {
      {"PIT37", {}, "EDeklaracjaPit37", "StworzWszystko PIT-37|PIT37 1"},
      {"DSF1", {}, "EDeklaracjaDsf1", "StworzWszystko DSF-1|DSF1 1"},
      {"PITO", "PIT28", "EDeklaracjaPitO28", "UstalNazwe PIT/O"},
      {"PITO", "PIT36L", "EDeklaracjaPitO3x", "UstalNazwe PIT/O"},
      {"PITO", "PIT37", "EDeklaracjaPitO3x", "UstalNazwe PIT/O"},
  };
  // PITO chooses its class by the form it is attached to: PIT28 has one of its own, while PIT36L
  // and PIT37 share the other.
  for (const auto& p : przypadki) {
    FormularzDane& fd = s.zestawienie.Dodaj(1, p.kod, 1, p.zalDo);
    auto e = std::dynamic_pointer_cast<Utworzona>(fd.StworzEDeklaracje());
    ASSERT_TRUE(e) << p.kod;
    EXPECT_EQ(e->klasa, p.klasa);
    EXPECT_EQ(e->wywolanie, p.wywolanie);
  }
  EXPECT_TRUE(s.komunikaty->wpisy().empty());
  // The stored class names map back to their rows; a name no row has maps to none.
  EXPECT_EQ(RejestrModulow::Instancja().ZnajdzKlaseEDeklaracji("EDeklaracjaPitO28").first->kod, "PITO");
  EXPECT_EQ(RejestrModulow::Instancja().ZnajdzKlaseEDeklaracji("EDeklaracjaPit40").first, nullptr);
}

TEST_F(EDeklaracje, BrakKlasyAlboNiezbudowanaWarstwa) {
  FormularzDane pit40(&s.zestawienie, 1, "PIT40");
  // Building a form with an unknown code already records a message, which would spoil the count of
  // one below.
  s.komunikaty->wyczysc();
  EXPECT_EQ(pit40.StworzEDeklaracje(), nullptr);
  ASSERT_EQ(s.komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(s.komunikaty->wpisy()[0].tekst, "Brak e-deklaracji dla PIT40");

  // A form whose row registers no e-declaration: said as for any form without one.
  s.komunikaty->wyczysc();
  FormularzDane& pit38 = s.zestawienie.Dodaj(1, "PIT38");
  EXPECT_EQ(pit38.StworzEDeklaracje(), nullptr);
  ASSERT_EQ(s.komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(s.komunikaty->wpisy()[0].tekst, "Brak e-deklaracji dla PIT38");
  // A form whose row is not installed is no form of the program: said the same way.
  const ModulFormularza wiersz = *RejestrModulow::Instancja().Znajdz("PIT38");
  RejestrModulow::Instancja().Wyrejestruj("PIT38");
  s.komunikaty->wyczysc();
  // The form outlives the row it was built from, so the request must cope with a code the registry
  // no longer knows.
  EXPECT_EQ(pit38.StworzEDeklaracje(), nullptr);
  ASSERT_EQ(s.komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(s.komunikaty->wpisy()[0].tekst, "Brak e-deklaracji dla PIT38");
  // The registry is shared by the whole process; without its row, later tests could not build
  // PIT38.
  RejestrModulow::Instancja().Zarejestruj(ModulFormularza(wiersz));
}

}  // namespace
