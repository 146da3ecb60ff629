// The form data: entries, construction through the module table, look-ups, compute and the
// value accessors.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FormularzTestowy.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Data.h"
#include "platform/core/Hak.h"
#include "tests/pomocnicze/WierszZastepczy.h"

using namespace qv;
using namespace qv::literaly;
using qv::test::SrodowiskoFormularza;
using qv::test::Wywolania;

namespace {

using Rodzaj = KomunikatyNagrywane::Rodzaj;

TEST(FormularzDanePole, DomyslneIJawneWartosci) {
  FormularzDanePole w(3, 7);
  EXPECT_EQ(w.nStrona, 3);
  EXPECT_EQ(w.nPole, 7);
  EXPECT_EQ(w.nIlMPPrzecinku, 2);
  EXPECT_EQ(w.nSumator, 0);
  EXPECT_EQ(w.cZawartosc, "");
  EXPECT_EQ(w.cOgraniczenie, "");
  FormularzDanePole j(1, 1, 0, -1);
  EXPECT_EQ(j.nIlMPPrzecinku, 0);
  EXPECT_EQ(j.nSumator, -1);
}

TEST(FormularzDanePole, ZawartoscWidoczna) {
  struct {
    const char* tresc;
    const char* ogr;
    const char* wynik;
  } przypadki[] = {
      {"1500.00", "1000.00", "1000.00"}, {"800.00", "1000.00", "800.00"}, {"1000.00", "1000.00", "1000.00"},
      {"1500.00", "", "1500.00"},        {"", "0.00", ""},                {"abc", "5", "abc"},
  };
  for (const auto& p : przypadki) {
    FormularzDanePole w(1, 1);
    w.cZawartosc = p.tresc;
    w.cOgraniczenie = p.ogr;
    EXPECT_EQ(w.ZawartoscWidoczna(), p.wynik) << p.tresc << " / " << p.ogr;
  }
}

TEST(FormularzDane, KodyFormularzaWybierajaModulIPolaZalacznika) {
  SrodowiskoFormularza s;
  struct {
    const char* kod;
    std::optional<int> sklada;
    std::optional<int> nr;
    std::optional<std::string> zalDo;
  } przypadki[] = {
      {"PIT37", 1, std::nullopt, std::nullopt},  {"PIT2K", std::nullopt, std::nullopt, std::nullopt},
      {"PITD", std::nullopt, std::nullopt, std::nullopt}, {"PIT28B", 1, 2, std::nullopt},
      {"PITZ", 1, std::nullopt, "PIT36L"},       {"PITO", 1, 2, "PIT36L"},
      {"PITZG", 1, 2, std::nullopt},             {"ORDZU", 1, std::nullopt, "PIT36L"},
      {"PIT36L", 1, std::nullopt, std::nullopt}, {"PITMIT", 1, 2, "PIT36L"},
  };
  for (const auto& p : przypadki) {
    FormularzDane fd(&s.zestawienie, 1, p.kod, 2, "PIT36L");
    EXPECT_EQ(fd.cFormularz, p.kod);
    EXPECT_EQ(fd.nSklada, p.sklada) << p.kod;
    EXPECT_EQ(fd.nZalacznikNr, p.nr) << p.kod;
    EXPECT_EQ(fd.cZalacznikDo, p.zalDo) << p.kod;
    EXPECT_EQ(fd.LiczbaPozycji(), 7) << p.kod;
    EXPECT_TRUE(fd.bOblicz) << p.kod;
  }
  EXPECT_TRUE(s.komunikaty->wpisy().empty());
  EXPECT_EQ(ZnajdzKodFormularza("PIT36L")->nTyp, 12);
  EXPECT_EQ(ZnajdzTypFormularza(2)->kod, "PIT37");
  EXPECT_EQ(ZnajdzTypFormularza(9), nullptr);
}

TEST(FormularzDane, KazdyKodMaWlasnyModul) {
  SrodowiskoFormularza s;
  // "PIT36L", "PITDS", "PITMIT", "PITZG" must not reach the modules of their prefixes.
  std::vector<std::string> wywolane;
  const char* kody[] = {"PIT36L", "PITDS", "PITMIT", "PITZG", "PIT36", "PITD", "PITM", "PITZ"};
  for (const char* kod : kody) {
    RejestrModulow::Instancja().Wyrejestruj(kod);
    RejestrModulow::Instancja().Zarejestruj(
        qv::test::WierszZastepczy(kod, [&wywolane, k = std::string(kod)](FormularzDane& fd) {
          wywolane.push_back(k);
          fd.UstalLiczbePol(1);
        }));
  }
  for (const char* kod : kody) FormularzDane fd(&s.zestawienie, 1, kod, 1, "PIT36");
  EXPECT_EQ(wywolane, std::vector<std::string>(std::begin(kody), std::end(kody)));
  for (const char* kod : kody) RejestrModulow::Instancja().Wyrejestruj(kod);
  qv::test::ZarejestrujModulTestowy();
}

TEST(FormularzDane, OrdZuZnaZwrotJuzPodczasInicjalizacji) {
  SrodowiskoFormularza s;
  RejestrModulow::Instancja().Wyrejestruj("ORDZU");
  RejestrModulow::Instancja().Wyrejestruj("PITZ");
  std::optional<std::string> ordzu, pitz;
  RejestrModulow::Instancja().Zarejestruj(
      qv::test::WierszZastepczy("ORDZU", [&](FormularzDane& fd) { ordzu = fd.cZalacznikDo; }));
  RejestrModulow::Instancja().Zarejestruj(
      qv::test::WierszZastepczy("PITZ", [&](FormularzDane& fd) { pitz = fd.cZalacznikDo; }));
  FormularzDane a(&s.zestawienie, 1, "ORDZU", 1, "PIT37");
  FormularzDane b(&s.zestawienie, 1, "PITZ", 1, "PIT36L");
  EXPECT_EQ(ordzu, "PIT37");
  EXPECT_EQ(pitz, std::nullopt);  // set after the initialiser
  EXPECT_EQ(b.cZalacznikDo, "PIT36L");
  RejestrModulow::Instancja().Wyrejestruj("ORDZU");
  RejestrModulow::Instancja().Wyrejestruj("PITZ");
  qv::test::ZarejestrujModulTestowy();
}

TEST(FormularzDane, NieznanyKodDajeKomunikatIPustaTabele) {
  SrodowiskoFormularza s;
  for (const char* kod : {"PIT40", "pit36", "PIT36 "}) {
    s.komunikaty->wyczysc();
    FormularzDane fd(&s.zestawienie, 1, kod);
    ASSERT_EQ(s.komunikaty->wpisy().size(), 1u) << kod;
    EXPECT_EQ(s.komunikaty->wpisy()[0].rodzaj, Rodzaj::Niepowodzenie);
    EXPECT_EQ(s.komunikaty->wpisy()[0].tekst, std::string("Nieobsługiwany formularz ") + kod + " dla danych formularza");
    EXPECT_EQ(fd.LiczbaPozycji(), 0);
    EXPECT_FALSE(fd.bOblicz);
    fd.Oblicz();
    fd.Uruchom();
    fd.ZmienionoDodatkoweSumatory(true);
    EXPECT_EQ(fd.W(1), Liczba());
    EXPECT_EQ(fd.Pole(1), "");
    EXPECT_EQ(fd.ZnajdzNrPola(1, 1), 0);
  }
  // A row that does not say what its form is, or says what another row already does (its code
  // or its type number), is refused.
  RejestrModulow& r = RejestrModulow::Instancja();
  std::optional<ModulFormularza> dsf1;
  if (const ModulFormularza* m = r.Znajdz("DSF1")) dsf1 = *m;
  r.Wyrejestruj("DSF1");
  const auto bezTypu = [] {
    ModulFormularza m = qv::test::WierszZastepczy("DSF1", [](FormularzDane&) {});
    m.nTyp = 0;
    return m;
  };
  const auto bezNazwy = [] {
    ModulFormularza m = qv::test::WierszZastepczy("DSF1", [](FormularzDane&) {});
    m.nazwa.clear();
    return m;
  };
  const auto typInnego = [] {
    ModulFormularza m = qv::test::WierszZastepczy("DSF1", [](FormularzDane&) {});
    m.nTyp = 2;  // PIT-37's
    return m;
  };
  ModulFormularza bezKodu;
  bezKodu.Inicjalizuj = [](FormularzDane&) {};
  for (const ModulFormularza& m : {bezTypu(), bezNazwy(), typInnego(), bezKodu}) {
    EXPECT_THROW(r.Zarejestruj(m), BladWykonania) << m.kod << " " << m.nTyp;
    EXPECT_EQ(r.Znajdz("DSF1"), nullptr);
  }
  EXPECT_THROW(r.Zarejestruj(qv::test::WierszZastepczy("PIT37", [](FormularzDane&) {})), BladWykonania);
  // So is a row whose turn in the whole-set recompute, or its copy 1's, is out of range.
  for (const auto& [kolej, kolejKopii1] : {std::pair<int, std::optional<int>>{kTurObliczania, std::nullopt}, {-1, {}},
                                           {0, kTurObliczania}}) {
    ModulFormularza m = qv::test::WierszZastepczy("DSF1");
    m.Inicjalizuj = [](FormularzDane&) {};
    m.kolej = kolej;
    m.kolejKopii1 = kolejKopii1;
    EXPECT_THROW(r.Zarejestruj(std::move(m)), BladWykonania) << kolej;
    EXPECT_EQ(r.Znajdz("DSF1"), nullptr);
  }
  if (dsf1) r.Zarejestruj(*dsf1);
}

TEST(FormularzDane, WyszukiwaniePolIZawartosci) {
  SrodowiskoFormularza s;
  FormularzDane fd(&s.zestawienie, 1, "PIT37");
  EXPECT_EQ(fd.PoleLiczbaSub(4), 2);
  EXPECT_EQ(fd.PoleLiczbaSub(0), 0);
  EXPECT_EQ(fd.PoleLiczbaSub(8), 0);
  fd.TSub(4, 1, "a");
  fd.TSub(4, 2, "b");
  EXPECT_EQ(fd.Pole(4), "a");
  EXPECT_EQ(fd.Pole(4, 2), "b");
  EXPECT_EQ(fd.Pole(4, 3), "");
  EXPECT_EQ(fd.Pole(99), "");

  fd.TSub(7, 1, "a");
  fd.TSub(7, 2, "  b ");
  EXPECT_EQ(fd.PoleWszystkie(7), "a b");
  fd.TSub(5, 1, "");
  fd.TSub(5, 2, "x");
  EXPECT_EQ(fd.PoleWszystkie(5), "x");
  EXPECT_EQ(fd.PoleWszystkie(0), "");

  // Page 1 field 1 is shown by position 1 and named by the data-only line of position 4: the
  // first in position order wins.
  EXPECT_EQ(fd.ZnajdzNrPola(1, 1), 1);
  EXPECT_EQ(fd.ZnajdzNrSubPola(1, 1), 1);
  EXPECT_EQ(fd.ZnajdzNrPola(2, 4), 7);
  EXPECT_EQ(fd.ZnajdzNrSubPola(2, 4), 2);
  EXPECT_EQ(fd.ZnajdzPole(2, 4), fd.Wpis(7, 2));
  EXPECT_EQ(fd.ZnajdzNrPola(9, 9), 0);
  EXPECT_EQ(fd.ZnajdzPole(9, 9), nullptr);
}

TEST(FormularzDane, ZamienZawartoscTylkoWspolnychLinii) {
  SrodowiskoFormularza s;
  FormularzDane fd(&s.zestawienie, 1, "PIT37");
  fd.T(1, "jeden");
  fd.TSub(4, 1, "a");
  fd.TSub(4, 2, "b");
  fd.Ogr(4, 5_d);
  fd.ZamienZawartosc(1, 4);
  EXPECT_EQ(fd.Pole(1), "a");
  EXPECT_EQ(fd.Pole(4, 1), "jeden");
  EXPECT_EQ(fd.Pole(4, 2), "b");
  EXPECT_EQ(fd.Wpis(4)->cOgraniczenie, "5.00");
  EXPECT_THROW(fd.ZamienZawartosc(1, 8), BladWykonania);
  EXPECT_EQ(fd.Pole(1), "a");
}

TEST(FormularzDane, ObliczPilnujeFlagiUaktualniania) {
  SrodowiskoFormularza s;
  FormularzDane fd(&s.zestawienie, 1, "PIT37");
  fd.Oblicz();
  fd.Oblicz(2, 1);
  fd.lUaktualniany = true;
  fd.Oblicz();
  EXPECT_TRUE(fd.lUaktualniany);
  fd.lUaktualniany = false;
  fd.Oblicz(3, 1);
  EXPECT_FALSE(fd.lUaktualniany);
  s.zestawienie.ekspert = true;
  fd.Oblicz();
  ASSERT_EQ(Wywolania().size(), 5u);
  EXPECT_TRUE(Wywolania()[0].uaktualniany);
  EXPECT_TRUE(Wywolania()[0].zOgraniczeniami);
  EXPECT_EQ(Wywolania()[1].pozycja, 2);
  EXPECT_FALSE(Wywolania()[1].uaktualniany);
  EXPECT_FALSE(Wywolania()[4].zOgraniczeniami);
  EXPECT_FALSE(fd.lUaktualniany);

  // A hook that fails leaves the flag as it was, so other forms can recompute this one later.
  fd.bOblicz = [](FormularzDane&, int, int, bool) { throw std::runtime_error("blad"); };
  EXPECT_THROW(fd.Oblicz(), std::runtime_error);
  EXPECT_FALSE(fd.lUaktualniany);
}

// A calculation that calls back into the form it is computing (an attachment's calculation
// or a summing sheet entering the return directly) is not entered again; the outer run ends
// normally and the next calculation runs as usual.
TEST(FormularzDane, ObliczenieNieWchodziPonownieWSiebie) {
  SrodowiskoFormularza s;
  FormularzDane fd(&s.zestawienie, 1, "PIT37");
  FormularzDane inny(&s.zestawienie, 1, "PIT36");
  std::vector<std::string> przebieg;
  inny.bOblicz = [&](FormularzDane& f, int pozycja, int, bool z) {
    przebieg.push_back("inny " + std::to_string(pozycja) + (z ? "" : " ekspert"));
    // The attachment's calculation calls the return back, as PIT/ZG does with position 79.
    fd.ObliczZ(79, 1, true);
    fd.Oblicz();
    EXPECT_TRUE(f.Obliczany());
  };
  fd.bOblicz = [&](FormularzDane& f, int pozycja, int, bool z) {
    przebieg.push_back("glowny " + std::to_string(pozycja) + (z ? "" : " ekspert") +
                       (f.lUaktualniany ? " calosc" : ""));
    EXPECT_TRUE(f.Obliczany());
    inny.Oblicz();
  };
  fd.Oblicz();
  EXPECT_EQ(przebieg, (std::vector<std::string>{"glowny 0 calosc", "inny 0"}));
  EXPECT_FALSE(fd.Obliczany());
  EXPECT_FALSE(fd.lUaktualniany);

  // Entered directly from outside any calculation (a summing sheet being closed) it runs, with
  // the caller's compute flag even in expert mode and without the whole-form flag.
  przebieg.clear();
  s.zestawienie.ekspert = true;
  fd.ObliczZ(79, 1, true);
  EXPECT_EQ(przebieg, (std::vector<std::string>{"glowny 79", "inny 0 ekspert"}));

  // A calculation that fails releases the guard.
  fd.bOblicz = [](FormularzDane&, int, int, bool) { throw std::runtime_error("blad"); };
  EXPECT_THROW(fd.ObliczZ(79, 1, true), std::runtime_error);
  EXPECT_FALSE(fd.Obliczany());
  int ile = 0;
  fd.bOblicz = [&](FormularzDane&, int, int, bool) { ++ile; };
  fd.Oblicz(2, 1);
  EXPECT_EQ(ile, 1);
}

TEST(FormularzDane, OdczytLiczb) {
  SrodowiskoFormularza s;
  FormularzDane fd(&s.zestawienie, 1, "PIT37");
  struct {
    const char* tresc;
    const char* ogr;
    Liczba w;
    Liczba wNOgr;
  } przypadki[] = {
      {"", "", 0, 0},
      {"12.50", "", 12.5_d, 12.5_d},
      {"abc", "", 0, 0},
      {"   42.5x", "", 42.5_d, 42.5_d},
      {"150.00", "100.00", 100, 150},
      {"-20.00", "0.00", -20, -20},
      {"  ", "5.00", 0, 0},
      {"1,5", "", 1, 1},
  };
  for (const auto& p : przypadki) {
    fd.Wpis(2)->cZawartosc = p.tresc;
    fd.Wpis(2)->cOgraniczenie = p.ogr;
    EXPECT_EQ(fd.W(2), p.w) << p.tresc;
    EXPECT_EQ(fd.WNOgr(2), p.wNOgr) << p.tresc;
  }
  EXPECT_EQ(fd.WSub(2, 0), Liczba());
  EXPECT_EQ(fd.WSub(99, 1), Liczba());
  EXPECT_EQ(fd.WNOgrSub(4, 3), Liczba());
}

TEST(FormularzDane, OdczytNadazaZaKazdaZmianaTekstu) {
  // The value read last is remembered with its text; whoever changes the text, the next
  // reading sees the new one.
  SrodowiskoFormularza s;
  FormularzDane fd(&s.zestawienie, 1, "PIT37");
  fd.P(2, 150);
  fd.P(5, 20);
  EXPECT_EQ(fd.W(2), 150);
  fd.Wpis(2)->cZawartosc = "175.25";
  EXPECT_EQ(fd.W(2), 175.25_d);
  fd.Wpis(2)->cOgraniczenie = "100.00";
  EXPECT_EQ(fd.W(2), 100);
  fd.Wpis(2)->cOgraniczenie.clear();
  fd.ZamienZawartosc(2, 5);
  EXPECT_EQ(fd.W(2), 20);
  EXPECT_EQ(fd.W(5), 175.25_d);
  const FormularzDanePole kopia = *fd.Wpis(5);
  fd.Wyczysc();
  EXPECT_EQ(fd.W(5), 0);
  EXPECT_EQ(kopia.WartoscZawartosci(), 175.25_d);
  fd.Wpis(5)->cZawartosc = "-0.5";
  EXPECT_EQ(fd.WNOgr(5), -0.5_d);
}

TEST(FormularzDane, ZapisLiczbTekstowIOgraniczen) {
  SrodowiskoFormularza s;
  FormularzDane fd(&s.zestawienie, 1, "PIT37");
  fd.P(2, 1234.5_d);
  EXPECT_EQ(fd.Pole(2), "1234.50");
  fd.P(2, 7);
  EXPECT_EQ(fd.Pole(2), "7.00");
  fd.P(2, 0.005_d);  // half away from zero, exactly
  EXPECT_EQ(fd.Pole(2), "0.01");
  fd.P(6, 1234.5_d);  // 0 decimals
  EXPECT_EQ(fd.Pole(6), "1235");
  fd.NZero(2, -5);
  EXPECT_EQ(fd.Pole(2), "0.00");
  fd.NZero(2, 7);
  EXPECT_EQ(fd.Pole(2), "7.00");
  fd.Ogr(2, -1);
  EXPECT_EQ(fd.Wpis(2)->cOgraniczenie, "0.00");
  EXPECT_EQ(fd.W(2), Liczba());
  fd.T(3, Data::utworz(2025, 3, 7));
  EXPECT_EQ(fd.Pole(3), "07032025");
  fd.T(3, " tekst ");
  EXPECT_EQ(fd.Pole(3), " tekst ");
  fd.TSub(4, 2, "linia");
  EXPECT_EQ(fd.Pole(4, 2), "linia");
}

TEST(FormularzDane, ZapisPozaTabelaOdrzuconyBezSkutkow) {
  SrodowiskoFormularza s;
  FormularzDane fd(&s.zestawienie, 1, "PIT37");
  fd.T(1, "x");
  EXPECT_THROW(fd.TSub(4, 3, "y"), BladWykonania);
  EXPECT_THROW(fd.P(0, 1), BladWykonania);
  EXPECT_THROW(fd.PSub(8, 1, 1), BladWykonania);
  EXPECT_THROW(fd.NZeroSub(1, 2, 1), BladWykonania);
  EXPECT_THROW(fd.OgrSub(1, 0, 1), BladWykonania);
  EXPECT_THROW(fd.DodajPole(8, 1, 1), BladWykonania);
  EXPECT_THROW(fd.DodajPola(8, 1, 1, 2), BladWykonania);
  EXPECT_EQ(fd.Pole(1), "x");
  EXPECT_EQ(fd.PoleLiczbaSub(4), 2);
}

// Several entries at once: one after the other on the next fields of the page, found by them.
TEST(FormularzDane, DodajPolaDokladaWpisyNaKolejnychPolach) {
  SrodowiskoFormularza s;
  FormularzDane fd(&s.zestawienie, 1, "PIT37");
  fd.DodajPola(4, 3, 10, 3);
  ASSERT_EQ(fd.PoleLiczbaSub(4), 5);
  for (int sub = 3; sub <= 5; ++sub) {
    EXPECT_EQ(fd.Wpis(4, sub)->nStrona, 3);
    EXPECT_EQ(fd.Wpis(4, sub)->nPole, 7 + sub);
    EXPECT_EQ(fd.ZnajdzPole(3, 7 + sub), fd.Wpis(4, sub));
  }
  fd.DodajPola(4, 3, 20, 0);
  EXPECT_EQ(fd.PoleLiczbaSub(4), 5);
}

TEST(FormularzDane, OgrInfoInformujeOPrzekroczeniu) {
  SrodowiskoFormularza s;
  FormularzDane fd(&s.zestawienie, 1, "PIT37");
  fd.T(2, "100.00");
  fd.OgrInfo(2, 100, "Limit");
  fd.OgrInfo(2, 100.004_d, "Limit");  // the limit counts with 2 decimals
  EXPECT_TRUE(s.komunikaty->wpisy().empty());
  fd.T(2, "100.01");
  fd.OgrInfo(2, 100, "Przekroczono limit");
  ASSERT_EQ(s.komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(s.komunikaty->wpisy()[0].rodzaj, Rodzaj::Powiadomienie);
  EXPECT_EQ(s.komunikaty->wpisy()[0].tekst, "Przekroczono limit\r\n\r\nInformację tę możesz wyłączyć w menu Opcje.");
  EXPECT_EQ(fd.Wpis(2)->cOgraniczenie, "");
  STAN().UstawPOKAZUJ_INFORMACJE(false);
  fd.OgrInfo(2, 100, "Przekroczono limit");
  EXPECT_EQ(s.komunikaty->wpisy().size(), 1u);
}

}  // namespace

namespace {

TEST(FormularzDane, UruchomIDrukowanie) {
  SrodowiskoFormularza s;
  FormularzDane& fd = s.zestawienie.Dodaj(1, "PIT37");
  std::vector<std::string> kolejnosc;
  fd.bUruchom = [&](FormularzDane& f) {
    kolejnosc.push_back("uruchom");
    STAN().UstawAktywnyFormularzDane(&f);
  };

  // No printing installed: an internal fault, never a print reported as done.
  EXPECT_THROW(fd.UruchomIDrukuj(), BladWewnetrzny);
  EXPECT_EQ(kolejnosc, std::vector<std::string>{"uruchom"});
  EXPECT_TRUE(s.komunikaty->wpisy().empty());

  STAN().DRUKUJFORMULARZ = [&](bool bezWyboru) { kolejnosc.push_back(bezWyboru ? "drukuj bez wyboru" : "drukuj"); };
  fd.UruchomIDrukuj();
  struct Zadanie : ZadanieWydruku {
    explicit Zadanie(std::vector<std::string>& k) : k(k) {}
    void DrukujFormularz() override { k.push_back("do zadania"); }
    std::vector<std::string>& k;
  } zadanie(kolejnosc);
  EXPECT_TRUE(fd.UruchomIDodajDoWydruku(zadanie));
  EXPECT_EQ(kolejnosc, (std::vector<std::string>{"uruchom", "uruchom", "drukuj bez wyboru", "uruchom", "do zadania"}));
  EXPECT_TRUE(s.komunikaty->wpisy().empty());

  // A form that does not open (no launcher yet) adds nothing: the job never takes the form
  // that happened to be on screen.
  FormularzDane& bez = s.zestawienie.Dodaj(1, "PIT38");
  kolejnosc.clear();
  EXPECT_FALSE(bez.UruchomIDodajDoWydruku(zadanie));
  EXPECT_TRUE(kolejnosc.empty());
}

}  // namespace

namespace {

TEST(StanSilnika, Resetuj) {
  SrodowiskoFormularza s;
  StanSilnika& stan = STAN();
  EXPECT_FALSE(stan.TrybEksperta());
  s.zestawienie.ekspert = true;
  EXPECT_TRUE(stan.TrybEksperta());
  auto fd = std::make_unique<FormularzDane>(&s.zestawienie, 1, "PIT37");
  stan.UstawAktywnyFormularzDane(fd.get());
  stan.UstawKtoSklada(1);
  stan.UstawPOKAZUJ_INFORMACJE(false);
  fd.reset();  // the form on screen never outlives its data
  EXPECT_EQ(stan.oAktywnyFormularzDane(), nullptr);
  stan.Resetuj();
  EXPECT_EQ(stan.KtoSklada(), 0);
  EXPECT_TRUE(stan.POKAZUJ_INFORMACJE());
  EXPECT_EQ(stan.oAktywneZestawienie(), nullptr);
  EXPECT_FALSE(stan.TypFormularza());
}

}  // namespace

// Every writer of an entry's content or cap that changes one tells the form data (ZmianyWpisow
// grows) and records what the entry held before the change where a record was asked for: the
// whole recompute ends on a pass that left every form's count as it was, so a number written
// past the count would end it on a pass that still changed the set.
TEST(FormularzDane, KazdyZapisWpisuLiczySieJakoZmiana) {
  SrodowiskoFormularza s;
  const struct {
    const char* nazwa;
    void (*przygotuj)(FormularzDane&);
    void (*zapisz)(FormularzDane&);
  } przypadki[] = {
      {"T", [](FormularzDane&) {}, [](FormularzDane& fd) { fd.T(1, "Nowak"); }},
      {"TSub z datą", [](FormularzDane&) {}, [](FormularzDane& fd) { fd.TSub(1, 1, Data::utworz(2025, 3, 5)); }},
      {"P", [](FormularzDane&) {}, [](FormularzDane& fd) { fd.P(2, Liczba::z("1500")); }},
      {"PSub, linia w danych", [](FormularzDane&) {}, [](FormularzDane& fd) { fd.PSub(4, 2, Liczba::z("12.5")); }},
      {"NZero", [](FormularzDane&) {}, [](FormularzDane& fd) { fd.NZero(2, Liczba::z("-3")); }},
      {"Ogr", [](FormularzDane&) {}, [](FormularzDane& fd) { fd.Ogr(2, Liczba::z("100")); }},
      {"ZamienZawartosc", [](FormularzDane& fd) { fd.T(2, "7.00"); },
       [](FormularzDane& fd) { fd.ZamienZawartosc(2, 4); }},
      {"Wyczysc", [](FormularzDane& fd) { fd.T(2, "7.00"); }, [](FormularzDane& fd) { fd.Wyczysc(); }},
      {"UstawTrybEksperta", [](FormularzDane& fd) { fd.T(2, "700.00"); fd.Ogr(2, Liczba(5)); },
       [](FormularzDane& fd) { fd.UstawTrybEksperta(true); }},
      {"UsunOgraniczeniaSprzed", [](FormularzDane& fd) { fd.Ogr(2, Liczba(5)); },
       [](FormularzDane& fd) { fd.UsunOgraniczeniaSprzed(FormularzDane::NowyPrzebiegOgraniczen()); }},
      {"Oblicz", [](FormularzDane& fd) { fd.T(2, "2.00"); }, [](FormularzDane& fd) { fd.Oblicz(); }},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    FormularzDane fd(&s.zestawienie, 1, "PIT37");
    p.przygotuj(fd);
    const unsigned long long przed = fd.ZmianyWpisow();
    const auto teksty = [&fd] {
      std::vector<FormularzDanePole::Teksty> t;
      fd.DlaKazdegoPola([&t](int, int, const FormularzDanePole& w) { t.push_back(w.TekstyWpisu()); });
      return t;
    };
    const auto wpisyPrzed = teksty();
    auto cel = std::make_shared<ZmianyWpisowPrzebiegu>();
    fd.ZapisujZmianyPrzebiegu(cel);
    p.zapisz(fd);
    fd.ZakonczZmianyPrzebiegu(cel.get());
    const auto wpisyPo = teksty();
    const bool rozne = wpisyPrzed.size() != wpisyPo.size() ||
                       !std::equal(wpisyPrzed.begin(), wpisyPrzed.end(), wpisyPo.begin(), [](const auto& a, const auto& b) {
                         return a.zawartosc == b.zawartosc && a.ograniczenie == b.ograniczenie && a.zPliku == b.zPliku;
                       });
    ASSERT_TRUE(rozne) << "the case changes nothing";
    EXPECT_GT(fd.ZmianyWpisow(), przed);
    // The record knows the entries are not as they were: a writer that told nothing leaves it
    // empty, and an empty record reads as "as before".
    EXPECT_FALSE(cel->TeSameCoPrzed());
  }
}
