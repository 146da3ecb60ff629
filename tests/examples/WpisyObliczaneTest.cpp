// The entries a writer of a set file may leave empty: docs/plik-zestawu.md
// lists, form by form, what the calculations write, and that list is what the
// calculations are seen to write on the samples. A sample with every listed
// entry cleared, or holding wrong figures there, prints the same PDF unattended
// and gives the same e-declarations as the sample itself: the print and the
// e-declarations come from the set computed as a whole, whatever it stored.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "WpisyObliczane.h"
#include "ZestawyPrzykladowe.h"
#include "edecl/EDeklaracja.h"
#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"
#include "lib/setfile/PlikZestawu.h"
#include "platform/core/StanPubliczny.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"
#include "tests/pomocnicze/WydrukBezObslugi.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

const std::string kStrona = std::string(QV_KATALOG_ZRODEL) + "/docs/plik-zestawu.md";

std::string Czytaj(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// The cells of each row of the page's table whose heading line begins with `naglowek`, each
// cell without its surrounding blanks.
std::vector<std::vector<std::string>> WierszeTabeli(const std::string& naglowek) {
  std::ifstream f(kStrona, std::ios::binary);
  std::vector<std::vector<std::string>> wiersze;
  bool wTabeli = false;
  for (std::string w; std::getline(f, w);) {
    if (w.rfind(naglowek, 0) == 0) {
      wTabeli = true;
      std::getline(f, w);
      continue;
    }
    if (!wTabeli) continue;
    if (w.empty() || w[0] != '|') break;
    std::vector<std::string> k;
    std::stringstream s(w.substr(1));
    for (std::string c; std::getline(s, c, '|');) {
      const std::size_t od = c.find_first_not_of(' ');
      k.push_back(od == std::string::npos ? std::string() : c.substr(od, c.find_last_not_of(' ') - od + 1));
    }
    wiersze.push_back(std::move(k));
  }
  return wiersze;
}

std::string Przyklad(const std::string& plik) { return (fs::path(QV_KATALOG_PRZYKLADOW) / plik).string(); }

// The set printed unattended (with the environment's further settings `srodowisko`), with the
// file's ID and creation date blanked: the only bytes in which two prints of the same set differ.
std::string Wydruk(const std::string& zestaw, const TymczasowyKatalog& t, const std::string& srodowisko = "") {
  const std::string pdf = t / "wydruk.pdf";
  fs::remove(pdf);
  std::string wyjscie;
  EXPECT_EQ(test::DrukujBezObslugi(QV2025_PLIK, pdf, zestaw, t.sciezka.string(), wyjscie, srodowisko), 0)
      << zestaw << ": " << wyjscie;
  std::string b = Czytaj(pdf);
  auto zera = [](const std::string& s) { return std::string(s.size(), '0'); };
  for (const auto& [wzor, grupy] : {std::pair{std::regex(R"((/CreationDate \(D:)([^)]*))"), 1},
                                    std::pair{std::regex(R"((/ID \[<)([0-9a-fA-F]*)(> <)([0-9a-fA-F]*))"), 2}}) {
    std::string w;
    auto od = b.cbegin();
    for (std::sregex_iterator it(b.begin(), b.end(), wzor), e; it != e; ++it) {
      const std::smatch& m = *it;
      w.append(od, m[0].first);
      w += m[1].str() + zera(m[2].str());
      if (grupy == 2) w += m[3].str() + zera(m[4].str());
      od = m[0].second;
    }
    w.append(od, b.cend());
    b = std::move(w);
  }
  return b;
}

// The whole documents the set's returns give (main returns and DSF-1, each with
// its attachments), computed as the e-declaration path computes them.
std::vector<std::string> EDeklaracje(FormularzZestawienie& z) {
  z.ObliczWszystko();
  std::vector<std::string> dokumenty;
  for (const auto& fd : z.aFormularzDane) {
    const ModulFormularza* m = RejestrModulow::Instancja().Znajdz(fd->cFormularz);
    const KlasaEDeklaracjiFormularza* k = m ? m->KlasaDla(fd->cZalacznikDo.value_or(std::string())) : nullptr;
    if (!k || !k->calyDokument) continue;
    auto e = std::dynamic_pointer_cast<EDeklaracja>(fd->StworzEDeklaracje());
    EXPECT_NE(e, nullptr) << fd->cFormularz;
    if (e) dokumenty.push_back(fd->cFormularz + "\n" + e->TekstXML());
  }
  return dokumenty;
}

// The first line in which two documents differ, both versions of it; "" when
// they are the same.
std::string PierwszaRoznica(const std::string& a, const std::string& b) {
  std::istringstream sa(a), sb(b);
  std::string la, lb;
  for (int n = 1;; ++n) {
    const bool ma = static_cast<bool>(std::getline(sa, la)), mb = static_cast<bool>(std::getline(sb, lb));
    if (!ma && !mb) return "";
    if (ma != mb || la != lb) return "line " + std::to_string(n) + ": " + la + " | " + lb;
  }
}

// Every entry of every form after the set's recompute: "code filer/copy
// position.sub content".
std::vector<std::string> Tresci(const FormularzZestawienie& z) {
  std::vector<std::string> w;
  for (const auto& fd : z.aFormularzDane) {
    const std::string id = fd->PobierzNazweIDEDeklaracji();
    fd->DlaKazdegoPola([&](int p, int s, const FormularzDanePole& e) {
      w.push_back(id + " " + std::to_string(p) + "." + std::to_string(s) + " " + e.cZawartosc);
    });
    w.push_back(id + " info " + fd->cInfo);
  }
  return w;
}

class WpisyObliczane : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetujStanPubliczny();
    przyklady::ZarejestrujModuly();
    UstawKomunikaty(komunikaty);
    EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
    // Opening a set shows its return: here that opens nothing, so that nothing
    // but the set's own recompute computes it.
    for (std::string_view kod : WszystkieKodyFormularzy())
      if (const ModulFormularza* m = RejestrModulow::Instancja().Znajdz(kod)) {
        ModulFormularza bez = *m;
        bez.Uruchom = [](const std::vector<int>&) { return true; };
        RejestrModulow::Instancja().Wyrejestruj(kod);
        RejestrModulow::Instancja().Zarejestruj(std::move(bez));
      }
  }
  void TearDown() override {
    FormularzDane::UstawRejestratorZapisow(nullptr);
    UstawKomunikaty(nullptr);
    ResetujStanPubliczny();
  }
  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
};

// The page's table is the calculations' own list (QV_ODSWIEZ_WZORCE=1 writes it
// anew from them), and it covers every form of this version.
TEST_F(WpisyObliczane, StronaPlikuZestawuPodajeCoLiczaObliczenia) {
  const auto obliczane = przyklady::ObliczaneWPrzykladach(QV_KATALOG_PRZYKLADOW);
  if (std::getenv("QV_ODSWIEZ_WZORCE")) {
    const std::string nowa = przyklady::ZTabela(Czytaj(kStrona), obliczane);
    std::ofstream(kStrona, std::ios::binary) << nowa;
  }
  const auto tabela = przyklady::TabelaDokumentacji(kStrona);
  for (std::string_view kod : WszystkieKodyFormularzy()) {
    SCOPED_TRACE(std::string(kod));
    const auto o = obliczane.find(std::string(kod));
    ASSERT_NE(o, obliczane.end()) << "no sample holds this form";
    const auto t = tabela.find(std::string(kod));
    ASSERT_NE(t, tabela.end()) << "the page has no row of this form";
    EXPECT_EQ(przyklady::Zakresy(t->second.obliczane), przyklady::Zakresy(o->second.obliczane));
    EXPECT_EQ(t->second.wpisow, o->second.wpisow);
    EXPECT_EQ(t->second.info, o->second.info);
  }
  EXPECT_EQ(tabela.size(), WszystkieKodyFormularzy().size());
  for (const auto& w : komunikaty->wpisy()) ADD_FAILURE() << w.tekst;
}

// The page's table of records says of each form what the program's table of codes holds:
// whether its record has a filer, a copy number and a main form.
TEST_F(WpisyObliczane, StronaPlikuZestawuPodajeRekordKazdegoFormularza) {
  std::map<std::string, std::array<bool, 3>> rekordy;  // code -> filer, copy number, main form
  for (const std::vector<std::string>& k : WierszeTabeli("| form | code | filer (1) |")) {
    ASSERT_GE(k.size(), 5u);
    auto jest = [](const std::string& c) { return c.rfind("none", 0) != 0; };
    const std::string kod = k[1].substr(1, k[1].find('"', 1) - 1);
    rekordy[kod] = {jest(k[2]), jest(k[3]), jest(k[4])};
  }
  for (std::string_view kod : WszystkieKodyFormularzy()) {
    SCOPED_TRACE(std::string(kod));
    const KodFormularza* k = ZnajdzKodFormularza(kod);
    ASSERT_NE(k, nullptr);
    const auto r = rekordy.find(std::string(kod));
    ASSERT_NE(r, rekordy.end()) << "the page has no record of this form";
    EXPECT_EQ(r->second[0], !k->bezSkladajacego);
    EXPECT_EQ(r->second[1], k->maNumerZalacznika);
    EXPECT_EQ(r->second[2], k->maZalacznikDo);
  }
  EXPECT_EQ(rekordy.size(), WszystkieKodyFormularzy().size());
}

// The page's table of which return takes which attachment is the rule the forms' rows state
// (the notice of an attachment no return takes and the print follow it): each attachment once,
// with its returns in their order and the way the one is chosen.
TEST_F(WpisyObliczane, StronaPlikuZestawuPodajeZeznaniaZalacznikow) {
  std::map<std::string, std::pair<std::vector<std::string>, std::string>> strona;  // name -> returns, choice
  auto lista = [](const std::string& t) {
    std::vector<std::string> l;
    std::stringstream s(t);
    for (std::string c; std::getline(s, c, ',');) l.push_back(c.substr(c.find_first_not_of(' ')));
    return l;
  };
  for (const std::vector<std::string>& k : WierszeTabeli("| attachment | the returns that take it | which one |")) {
    ASSERT_GE(k.size(), 3u);
    for (const std::string& nazwa : lista(k[0])) {
      EXPECT_FALSE(strona.contains(nazwa)) << nazwa;
      strona[nazwa] = {lista(k[1]), k[2]};
    }
  }
  auto sposob = [](WyborZeznania w) -> std::string {
    switch (w) {
      case WyborZeznania::Jedyne: return "the only one";
      case WyborZeznania::ZalacznikDo: return "the record's main form";
      case WyborZeznania::TrescKopii: return "the copy's information text";
      case WyborZeznania::NaglowekZestawu: return "the head's";
    }
    return {};
  };
  std::size_t zalacznikow = 0;
  for (std::string_view kod : WszystkieKodyFormularzy()) {
    const KodFormularza* k = ZnajdzKodFormularza(kod);
    ASSERT_NE(k, nullptr);
    if (k->zeznania.empty()) continue;
    ++zalacznikow;
    SCOPED_TRACE(k->nazwa);
    const auto r = strona.find(k->nazwa);
    ASSERT_NE(r, strona.end()) << "the page does not say which returns take this attachment";
    std::vector<std::string> nazwy;
    for (const std::string& z : k->zeznania) nazwy.push_back(ZnajdzKodFormularza(z)->nazwa);
    EXPECT_EQ(r->second.first, nazwy);
    EXPECT_EQ(r->second.second.rfind(sposob(k->wyborZeznania), 0), 0u) << r->second.second;
  }
  EXPECT_EQ(strona.size(), zalacznikow);
}

TEST_F(WpisyObliczane, NotacjaWpisow) {
  const przyklady::WpisyFormularza w{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {5, 1},
                                     {6, 1}, {7, 1}, {9, 1}, {9, 3}, {9, 4}, {12, 2}};
  const std::string t = przyklady::Zakresy(w);
  EXPECT_EQ(t, "1–2 (sub 1–3), 5–7, 9 (sub 1, 3–4), 12 (sub 2)");
  EXPECT_EQ(przyklady::CzytajZakresy(t), w);
  EXPECT_EQ(przyklady::Zakresy({}), "");
  for (const char* zly : {"5–", "a", "3 (sub 1", "7–5"})
    EXPECT_THROW(przyklady::CzytajZakresy(zly), std::invalid_argument) << zly;
}

// The unattended print reads none of the system's font configuration: every sample prints byte
// for byte as it does under the system's own (fontconfig's default file, named outright so the
// program leaves it in place).
TEST_F(WpisyObliczane, DrukBezKonfiguracjiCzcionekSystemuTakiSamJakZNia) {
  const char* systemowa = "/etc/fonts/fonts.conf";
  if (!fs::exists(systemowa)) GTEST_SKIP() << "no " << systemowa;
  TymczasowyKatalog t;
  for (const auto& p : przyklady::Przyklady()) {
    SCOPED_TRACE(p.plik);
    const std::string wlasna = Wydruk(Przyklad(p.plik), t);
    ASSERT_FALSE(wlasna.empty());
    EXPECT_TRUE(Wydruk(Przyklad(p.plik), t, std::string("FONTCONFIG_FILE=") + systemowa) == wlasna);
  }
}

// Every sample, with each entry the page lists for its forms cleared, and again
// with a wrong figure in each: printed unattended it gives the sample's own
// PDF, and its e-declarations are the sample's.
TEST_F(WpisyObliczane, ZestawBezWpisowObliczanychDrukujeTeSameKwoty) {
  const auto tabela = przyklady::TabelaDokumentacji(kStrona);
  ASSERT_FALSE(tabela.empty());
  struct Wariant {
    const char* nazwa;
    std::string tresc;  // what every listed entry is given instead of its figure
  };
  const Wariant warianty[] = {{"cleared", ""}, {"wrong", "98765.43"}};
  TymczasowyKatalog t;
  for (const auto& p : przyklady::Przyklady()) {
    SCOPED_TRACE(p.plik);
    const std::string wzor = Wydruk(Przyklad(p.plik), t);
    ASSERT_FALSE(wzor.empty());
    std::vector<std::string> eDeklaracje, tresci;
    {
      Serializator ser;
      ASSERT_TRUE(ser.Otworz(Przyklad(p.plik)));
      eDeklaracje = EDeklaracje(*ser.zestawienie());
      tresci = Tresci(*ser.zestawienie());
      // The sample was written computed: computing it again changes nothing the
      // file holds.
      EXPECT_FALSE(ser.saZmiany());
      ser.Zamknij();
    }
    for (const Wariant& w : warianty) {
      SCOPED_TRACE(w.nazwa);
      // Under the sample's own name, which the print carries.
      fs::create_directories(t / w.nazwa);
      const std::string plik = (fs::path(t / w.nazwa) / p.plik).string();
      {
        Serializator ser;
        ASSERT_TRUE(ser.Otworz(Przyklad(p.plik)));
        int zmienionych = 0;
        for (const auto& fd : ser.zestawienie()->aFormularzDane) {
          const auto r = tabela.find(fd->cFormularz);
          ASSERT_NE(r, tabela.end()) << fd->cFormularz;
          for (const auto& [pozycja, sub] : r->second.obliczane)
            if (FormularzDanePole* e = fd->Wpis(pozycja, sub); e && e->cZawartosc != w.tresc) {
              e->cZawartosc = w.tresc;
              ++zmienionych;
            }
          if (r->second.info) fd->cInfo = w.tresc;
        }
        EXPECT_GT(zmienionych, 0);
        // Written as another program may write it: the program's own save computes the set
        // first and would put the figures back.
        ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(plik, ser.Dane(), ser.zestawienie()->Eksportuj()));
      }
      EXPECT_TRUE(Wydruk(plik, t) == wzor) << "the print differs from the sample's";
      Serializator ser;
      ASSERT_TRUE(ser.Otworz(plik));
      const std::vector<std::string> e = EDeklaracje(*ser.zestawienie());
      const std::vector<std::string> teraz = Tresci(*ser.zestawienie());
      ASSERT_EQ(teraz.size(), tresci.size());
      for (std::size_t i = 0; i < teraz.size(); ++i) EXPECT_EQ(teraz[i], tresci[i]);
      ASSERT_EQ(e.size(), eDeklaracje.size());
      for (std::size_t i = 0; i < e.size(); ++i) EXPECT_EQ(PierwszaRoznica(e[i], eDeklaracje[i]), "");
      // What the recompute brought up to date is a change the user is asked to
      // save.
      EXPECT_TRUE(ser.saZmiany());
      ser.Zamknij();
    }
  }
  for (const auto& w : komunikaty->wpisy()) ADD_FAILURE() << w.tekst;
}

}  // namespace
}  // namespace qv
