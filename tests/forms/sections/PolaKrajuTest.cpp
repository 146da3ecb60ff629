// Every field of the program's pages that asks for a country picks it from the list: the
// country of the identification's address, of PIT/ZG and of the bank of the refund account;
// and a name in such a field, or in the tax-office field, that gives no code asks for the pick
// when its form opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "edecl/EDeklaracja.h"

#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/sections/KreatorySekcji.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/StanPubliczny.h"
#include "platform/ui/Komunikaty.h"

namespace qv::test {
namespace {

TEST(PolaKraju, WybieraneZListyNaKazdejStronie) {
  ResetujStanPubliczny();
  auto komunikaty = std::make_shared<KomunikatyNagrywane>();
  auto poprzednie = UstawKomunikaty(komunikaty);
  ZarejestrujModulyProgramu();
  auto z = std::make_unique<FormularzZestawienie>();
  z->UstawSklada(2);
  STAN().UstawAktywneZestawienie(z.get());
  // (form, position): the identification's country where the form shows it, and the
  // tax-office field of every main return (picked in the office wizard); each checked on opening.
  const std::pair<const char*, int> pola[] = {{"PIT28", 269}, {"PIT36", 537}, {"PIT36L", 190}, {"PIT37", 163},
                                              {"PIT38", 73},  {"PITZG", 6},   {"PIT38", 11},   {"PIT28", 5},
                                              {"PIT36", 9},   {"PIT36L", 5},  {"PIT37", 6},    {"PIT38", 5},
                                              {"PIT39", 5},   {"DSF1", 5}};
  for (const auto& [kod, pozycja] : pola) {
    SCOPED_TRACE(std::string(kod) + " poz. " + std::to_string(pozycja));
    const ModulFormularza* m = RejestrModulow::Instancja().Znajdz(kod);
    ASSERT_NE(m, nullptr);
    FormularzDane fd(z.get(), 1, kod);
    const FormularzDanePole* w = fd.Wpis(pozycja);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->nSumator, kPoleStrony);
    std::shared_ptr<Formularz> strona = m->Zrob(w->nStrona, UstawieniaStron{2, std::nullopt});
    ASSERT_NE(strona, nullptr);
    const CPole* pole = strona->Pole(w->nPole);
    ASSERT_NE(pole, nullptr);
    EXPECT_TRUE(pole->tylkoZListy) << "strona " << w->nStrona << ", pole " << w->nPole;
    EXPECT_TRUE(static_cast<bool>(pole->bWykonaj));
    EXPECT_TRUE(static_cast<bool>(pole->poOtwarciu));
  }
  z.reset();
  ResetujStanPubliczny();
  UstawKomunikaty(poprzednie);
}

// A name the set holds that gives no code (typed in an earlier year, brought by an import)
// opens, when its form opens, the pick list of the entries it came near; the pick becomes the
// field's content. A name that gives its code, and no name at all, open nothing.
TEST(PolaKraju, NazwaBezKoduOtwieraListePrzyOtwarciu) {
  ResetujStanPubliczny();
  auto komunikaty = std::make_shared<KomunikatyNagrywane>();
  auto poprzednie = UstawKomunikaty(komunikaty);
  EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
  ZarejestrujModulyProgramu();
  auto z = std::make_unique<FormularzZestawienie>();
  z->UstawSklada(1);
  STAN().UstawAktywneZestawienie(z.get());
  STAN().UaktualnijFormularzNaEkranie = [] {};
  FormularzDane fd(z.get(), 1, "PIT37");
  STAN().UstawAktywnyFormularzDane(&fd);
  const ModulFormularza* m = RejestrModulow::Instancja().Znajdz("PIT37");
  ASSERT_NE(m, nullptr);

  std::vector<std::string> lista;
  std::string tytul;
  std::string wybor;
  int otwarcia = 0;
  KREATORYSEKCJI().WyborZListy = [&](const std::vector<std::string>& l, const std::string& t, const std::string&) {
    ++otwarcia;
    lista = l;
    tytul = t;
    return std::optional<std::string>(wybor);
  };
  const auto otworz = [&](int pozycja, const std::string& nazwa) {
    fd.T(pozycja, nazwa);
    const FormularzDanePole* w = fd.Wpis(pozycja);
    std::shared_ptr<Formularz> strona = m->Zrob(w->nStrona, UstawieniaStron{1, std::nullopt});
    const CPole* pole = strona->Pole(w->nPole);
    ASSERT_TRUE(pole && pole->poOtwarciu) << pozycja;
    pole->poOtwarciu(w->nStrona, 0, w->nPole);
  };

  wybor = "WIELKA BRYTANIA";
  otworz(163, "Królestwo");
  EXPECT_EQ(otwarcia, 1);
  EXPECT_EQ(lista, (std::vector<std::string>{"ZJEDNOCZONE KRÓLESTWO (IRLANDIA PÓŁNOCNA)",
                                             "ZJEDNOCZONE KRÓLESTWO (WYŁĄCZAJĄC IRLANDIĘ PÓŁNOCNĄ)", "WIELKA BRYTANIA"}));
  EXPECT_EQ(tytul, "Wybierz państwo zamiast „Królestwo”");
  EXPECT_EQ(fd.Pole(163), "WIELKA BRYTANIA");
  for (const char* dobra : {"Niemcy", "USA", ""}) otworz(163, dobra);
  EXPECT_EQ(otwarcia, 1);

  // The office: a city of several offices offers them.
  wybor = "URZĄD SKARBOWY KRAKÓW-PODGÓRZE";
  otworz(6, "KRAKÓW");
  EXPECT_EQ(otwarcia, 2);
  EXPECT_EQ(lista.size(), 9u);
  EXPECT_NE(std::find(lista.begin(), lista.end(), "URZĄD SKARBOWY KRAKÓW-PODGÓRZE"), lista.end());
  EXPECT_EQ(fd.Pole(6), "URZĄD SKARBOWY KRAKÓW-PODGÓRZE");
  otworz(6, "Urząd Skarbowy w Krakowie Podgórze");
  EXPECT_EQ(otwarcia, 2);
  // Given up: the name stays for the e-declaration's refusal to name.
  wybor.clear();
  KREATORYSEKCJI().WyborZListy = [&](const std::vector<std::string>&, const std::string&, const std::string&) {
    ++otwarcia;
    return std::optional<std::string>();
  };
  otworz(6, "Radom");
  EXPECT_EQ(otwarcia, 3);
  EXPECT_EQ(fd.Pole(6), "Radom");

  STAN().UstawAktywnyFormularzDane(nullptr);
  z.reset();
  ResetujStanPubliczny();
  UstawKomunikaty(poprzednie);
}

}  // namespace
}  // namespace qv::test
