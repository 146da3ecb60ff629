// The variant number a form's pages print in their page-number box is the variant its
// e-declaration writes: both name the one official form, and a new form variant must change
// them together. Every e-declaration (and every attachment in it) of every sample set of
// examples/ is built as the program builds it, and each is matched with the first page of
// the program's form of the same symbol.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "ZestawyPrzykladowe.h"
#include "edecl/EDeklaracja.h"
#include "forms/ModulyProgramu.h"
#include "forms/edeklaracja/SerwisEDeklaracjiModelu.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"
#include "forms/set/SerializatorOtoczenie.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "platform/draw/PlotnoNagrywane.h"
#include "platform/ui/Komunikaty.h"
#include "tests/forms/uklad/PelneStrony.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// The form code and the variant an e-declaration's text writes, by symbol ("PIT/O" -> "24").
void WariantyDokumentu(const std::string& xml, std::map<std::string, std::string>& wynik) {
  const std::regex kod(R"(<(?:\w+:)?KodFormularza[^>]*>([^<]+)</(?:\w+:)?KodFormularza>\s*)"
                       R"(<(?:\w+:)?WariantFormularza>(\d+)</(?:\w+:)?WariantFormularza>)");
  for (std::sregex_iterator i(xml.begin(), xml.end(), kod), k; i != k; ++i) wynik[(*i)[1].str()] = (*i)[2].str();
}

// Every variant the samples' e-declarations write.
std::map<std::string, std::string> WariantyEDeklaracji() {
  ResetujStanPubliczny();
  przyklady::ZarejestrujModulyBezOkien();
  auto komunikaty = std::make_shared<KomunikatyNagrywane>();
  UstawKomunikaty(komunikaty);
  USLUGI_ZESTAWIENIA().edeklaracje = std::make_shared<SerwisEDeklaracjiModelu>();
  std::map<std::string, std::string> wynik;
  for (const auto& plik : fs::directory_iterator(QV_KATALOG_PRZYKLADOW)) {
    if (plik.path().extension() != ".pit") continue;
    OtoczenieSerializatora otoczenie;
    otoczenie.pytanieTakNieAnuluj = [](const std::string&, const std::string&) { return OdpowiedzTNA::Nie; };
    Serializator ser(std::move(otoczenie));
    EXPECT_TRUE(ser.Otworz(plik.path().string())) << plik.path();
    FormularzZestawienie* z = ser.zestawienie();
    if (z == nullptr) continue;
    z->ObliczWszystko();
    z->StworzEDeklaracjeWszystkie();
    for (const auto& wz : z->aEDeklaracje)
      if (auto* w = dynamic_cast<EDeklaracjaWZestawieniu*>(wz.get())) WariantyDokumentu(w->EDek()->TekstXML(), wynik);
    EXPECT_TRUE(ser.Zamknij());
  }
  UstawKomunikaty(nullptr);
  ResetujStanPubliczny();
  return wynik;
}

// The symbol and the variant page 1 of the form prints in its page-number box: the symbol's
// text followed by "(variant)".
std::pair<std::string, std::string> WariantStopki(const ModulFormularza& m) {
  std::shared_ptr<Formularz> f = m.Zrob(1, UstawieniaStron{1, std::nullopt});
  const Rozmiar strona{f->pX, f->pY};
  BitmapaNagrywana bitmapa("strona", strona);
  PlotnoNagrywane plotno("strona", strona), okno("okno", strona);
  SRODOWISKOFORMULARZY().oBitmap = &bitmapa;
  f->wX = strona.w;
  f->wY = strona.h;
  f->Rysuj(plotno, okno, false, true, {0, 0}, strona, true);
  SRODOWISKOFORMULARZY().oBitmap = nullptr;
  const std::regex wariant(R"(\((\d+)\))"), symbol(R"([A-Z]+([-/][A-Z0-9]+)+)");
  const auto& n = plotno.napisy();
  std::pair<std::string, std::string> wynik;
  for (std::size_t i = 0; i + 1 < n.size(); ++i) {
    std::smatch s;
    if (std::regex_match(n[i].tekst, symbol) && std::regex_match(n[i + 1].tekst, s, wariant))
      wynik = {n[i].tekst, s[1].str()};
  }
  return wynik;
}

TEST(WariantyStopek, StopkaStronyPodajeWariantEDeklaracji) {
  const std::map<std::string, std::string> eDeklaracje = WariantyEDeklaracji();
  ASSERT_GE(eDeklaracje.size(), 5u);
  std::map<std::string, std::string> stopki;
  {
    test::SrodowiskoPelnychStron srodowisko;
    for (const ModulFormularza& m : ModulyProgramu()) {
      if (m.nStron < 1 || !m.Zrob) continue;
      const auto [symbol, wariant] = WariantStopki(m);
      EXPECT_FALSE(symbol.empty()) << m.kod << ": no page-number box on page 1";
      if (!symbol.empty()) stopki[symbol] = wariant;
    }
  }
  // A main return's row holds the variant its shell writes: the pages print the same one.
  for (const ModulFormularza& m : ModulyProgramu()) {
    if (m.zeznanie == nullptr) continue;
    const auto s = stopki.find(m.zeznanie->kod);
    ASSERT_NE(s, stopki.end()) << m.kod << ": no page prints " << m.zeznanie->kod;
    EXPECT_EQ(s->second, std::to_string(m.zeznanie->wariant)) << m.kod;
  }
  for (const auto& [symbol, wariant] : eDeklaracje) {
    const auto s = stopki.find(symbol);
    ASSERT_NE(s, stopki.end()) << symbol << ": no form's page prints this symbol";
    EXPECT_EQ(s->second, wariant) << symbol << ": the pages print variant " << s->second
                                  << ", the e-declaration writes " << wariant;
  }
}

}  // namespace
}  // namespace qv
