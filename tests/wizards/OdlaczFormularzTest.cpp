/*
 * Checks what detaching the form on screen does to the set, to the messages shown and to the
 * window. Program stands in for the window: its callbacks record their calls as text in wywolania
 * and move the form on screen, and its recorded messages answer the questions. A test fills the
 * set's flags and counters, calls StworzFormularze to make the forms, puts one on screen with
 * pokaz, sets the answer and only then calls OdlaczFormularz. The order of the recorded calls is
 * part of what is checked.
 */
#include "wizards/OdlaczFormularz.h"

#include <gtest/gtest.h>

#include <map>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/WierszZastepczy.h"

namespace qv {
namespace {

// Every form the tests attach gets a small module, so its data are made without notices.
void zarejestrujModuly() {
  // The static's initialiser runs on the first call only, so every Program can call this function
  // while the registry is filled once per process.
  static const bool raz = [] {
    for (const char* kod : {"PIT28", "PIT2K", "PIT36", "PIT37", "PIT38", "PIT39", "PITB", "PITBR", "PITD", "PITO",
                            "ORDZU", "DSF1"}) {
      RejestrModulow::Instancja().Wyrejestruj(kod);
      RejestrModulow::Instancja().Zarejestruj(qv::test::WierszZastepczy(kod, [](FormularzDane& fd) {
        fd.UstalLiczbePol(4);
        for (int p = 1; p <= 4; ++p) fd.DodajPole(p, 1, p);
      }));
    }
    return true;
  }();
  (void)raz;
}

// The set, the form on screen and the launchers, which put their return on screen.
struct Program {
  // Members are initialised in the order they are declared, so standing first makes the modules
  // ready before the set below exists.
  bool moduly = (zarejestrujModuly(), true);
  std::shared_ptr<FormularzZestawienie> zestaw = std::make_shared<FormularzZestawienie>();
  FormularzDane* ekran = nullptr;
  std::optional<int> typ;
  // Counted from 0, while the set's arrays and ZnajdzFormularz count persons from 1: person 2 is
  // kto 1.
  int kto = 0;
  int dokad = 0;
  int nrB = 0;
  std::vector<std::string> wywolania;
  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
  // Must stand after komunikaty, which it installs. It keeps the messages that were in force
  // before, for the destructor to put back.
  std::shared_ptr<Komunikaty> poprzednie = UstawKomunikaty(komunikaty);

  // Two Programs in one test nest: the later one is destroyed first and gives the messages back to
  // the earlier one.
  ~Program() { UstawKomunikaty(poprzednie); }

  // Puts a form of the set on screen together with its type and person, which the window would
  // hold. nr, counted from 1, and doczego, the return it is attached to, pick one attachment among
  // several. If the form is not found, typ and kto keep their old values.
  void pokaz(int osoba, const std::string& kod, int t, std::optional<int> nr = std::nullopt,
             std::optional<std::string> doczego = std::nullopt) {
    ekran = zestaw->ZnajdzFormularz(osoba, kod, nr, doczego);
    ASSERT_NE(ekran, nullptr) << kod;
    typ = t;
    kto = osoba - 1;
  }

  // The callbacks hold this, so the Program has to outlive the environment and stay in its place.
  // They read its fields when called, so a test may change dokad or nrB up to the call of
  // OdlaczFormularz.
  OtoczenieKreatorow otoczenie() {
    OtoczenieKreatorow o;
    o.aktywneZestawienie = [this] { return zestaw.get(); };
    o.formularzNaEkranie = [this] { return ekran; };
    o.typFormularza = [this] { return typ; };
    o.ktoSklada = [this] { return kto; };
    o.ustawKtoSklada = [this](int k) { kto = k; };
    o.doKtoregoSklada = [this](const std::string&) { return dokad; };
    o.ktorySkladaB = [this](int) { return nrB; };
    o.jestFormularz = [this] { return ekran != nullptr; };
    o.zakonczenieFormularza = [this] {
      wywolania.push_back("zakonczenieFormularza");
      // From here on jestFormularz answers false, as after a window has really closed its form.
      ekran = nullptr;
    };
    o.stworzMenu = [this] { wywolania.push_back("stworzMenu"); };
    o.uzupelnij = [this](const std::string& kod) { wywolania.push_back("uzupelnij " + kod); };
    // Writes the launch down as code and arguments, for example "PITB(0,0,1)". A return listed in
    // kody then becomes the form on screen; an attachment is only recorded and leaves ekran as it
    // was.
    o.uruchom = [this](const WywolanieFormularza& w) {
      std::string t = w.kod + "(";
      for (std::size_t i = 0; i < w.argumenty.size(); ++i) t += (i ? "," : "") + std::to_string(w.argumenty[i]);
      wywolania.push_back(t + ")");
      // The numbers are the form types the tests also give to pokaz, such as 2 for PIT37 and 13
      // for PIT38.
      static const std::map<std::string, std::pair<std::string, int>> kody{
          {"PIT36", {"PIT36", 1}}, {"PIT37", {"PIT37", 2}}, {"PIT28", {"PIT28", 8}},
          {"PIT36L", {"PIT36L", 12}}, {"PIT38", {"PIT38", 13}}, {"PIT39", {"PIT39", 18}}};
      if (auto it = kody.find(w.kod); it != kody.end()) {
        const int k = w.argumenty.empty() ? 0 : w.argumenty[0];
        // In a joint set the types up to 8 show person 1's return. Otherwise the argument is the
        // person counted from 0: PIT38 launched with 1 looks up person 2 and leaves kto at 1.
        const int osoba = zestaw->nSklada() == 2 && it->second.second <= 8 ? 1 : k + 1;
        ekran = zestaw->ZnajdzFormularz(osoba, it->second.first);
        typ = it->second.second;
        kto = osoba - 1;
      }
      return true;
    };
    return o;
  }
};

TEST(OdlaczFormularz, BezFormularzaNicSieNieDzieje) {
  Program p;
  // An empty optional means there was nothing to detach, which differs from false, a refusal.
  EXPECT_EQ(OdlaczFormularz(p.otoczenie()), std::nullopt);
  EXPECT_TRUE(p.komunikaty->wpisy().empty());
  EXPECT_TRUE(p.wywolania.empty());
}

TEST(OdlaczFormularz, OstatnieZeznanieOdmowaDsf1Wolno) {
  Program p;
  p.zestaw->lPit36[1] = true;
  p.zestaw->lDsf1[1] = true;
  p.zestaw->StworzFormularze();
  p.pokaz(1, "PIT36", 1);
  EXPECT_EQ(OdlaczFormularz(p.otoczenie()), false);
  ASSERT_EQ(p.komunikaty->wpisy().size(), 1u);
  // Why not, and what to do instead.
  EXPECT_EQ(p.komunikaty->wpisy()[0].tekst,
            "Nie można odłączyć formularza PIT-36: to jedyne zeznanie podatnika w zestawieniu, a każda osoba "
            "zestawienia składa co najmniej jedno zeznanie. Aby złożyć zamiast niego inne zeznanie, dołącz je najpierw "
            "przyciskiem „Dołącz formularz”, a potem odłącz PIT-36.");
  EXPECT_TRUE(p.zestaw->lPit36[1]);
  EXPECT_TRUE(p.wywolania.empty());

  // DSF-1 does not count as the person's return, so it may go although PIT-36 is the only return
  // left.
  p.pokaz(1, "DSF1", 23);
  p.komunikaty->odpowiadaj(true);
  EXPECT_EQ(OdlaczFormularz(p.otoczenie()), true);
  // The refusal above is still the first entry, so the question is read from the end.
  EXPECT_EQ(p.komunikaty->wpisy().back().tekst, "Czy na pewno chcesz odłączyć DSF-1?");
  EXPECT_FALSE(p.zestaw->lDsf1[1]);
  EXPECT_EQ(p.zestaw->ZnajdzFormularz(1, "DSF1"), nullptr);
  // Nothing replaces it: the form is ended before its data go.
  EXPECT_EQ(p.wywolania, (std::vector<std::string>{"zakonczenieFormularza", "stworzMenu"}));
}

// The spouse's only return, and the couple's joint one, name the filing-mode change as the
// way to leave the spouse out; nothing is detached.
TEST(OdlaczFormularz, OstatnieZeznanieMalzonkaWskazujeZmianeSposobu) {
  // sklada 2 is a couple filing jointly, whose return is kept under person 1; 3 is spouses filing
  // apart, each with a return of their own.
  const struct {
    int sklada, osoba;
    const char* tekst;
  } przypadki[] = {
      {2, 1,
       "Nie można odłączyć formularza PIT-37: to jedyne wspólne zeznanie małżonków w zestawieniu, a każda osoba "
       "zestawienia składa co najmniej jedno zeznanie. Aby złożyć zamiast niego inne zeznanie, dołącz je najpierw "
       "przyciskiem „Dołącz formularz”, a potem odłącz PIT-37. Aby rozliczyć się bez małżonka, zmień sposób "
       "rozliczenia (menu Opcje, „Zmiana typu rozliczenia (dodaj/usuń małżonka)”)."},
      {3, 2,
       "Nie można odłączyć formularza PIT-37: to jedyne zeznanie małżonka w zestawieniu, a każda osoba zestawienia "
       "składa co najmniej jedno zeznanie. Aby złożyć zamiast niego inne zeznanie, dołącz je najpierw przyciskiem "
       "„Dołącz formularz”, a potem odłącz PIT-37. Aby usunąć małżonka z zestawienia, zmień sposób rozliczenia (menu "
       "Opcje, „Zmiana typu rozliczenia (dodaj/usuń małżonka)”)."},
  };
  for (const auto& c : przypadki) {
    Program p;
    p.zestaw->UstawSklada(c.sklada);
    p.zestaw->lPit37[1] = true;
    // Both spouses need a return here, so the refusal concerns person 2's only one although the
    // set holds two.
    if (c.sklada == 3) p.zestaw->lPit37[2] = true;
    p.zestaw->StworzFormularze();
    p.pokaz(c.osoba, "PIT37", 2);
    EXPECT_EQ(OdlaczFormularz(p.otoczenie()), false);
    ASSERT_EQ(p.komunikaty->wpisy().size(), 1u);
    EXPECT_EQ(p.komunikaty->wpisy()[0].tekst, c.tekst);
    EXPECT_TRUE(p.zestaw->lPit37[c.osoba]);
  }
}

// The question names whose form goes: the person by name, the couple for their joint return,
// in words that fit a woman as well as a man. "Nie" changes nothing.
TEST(OdlaczFormularz, PytanieNazywaOsobe) {
  Program p;
  p.zestaw->UstawSklada(2);
  p.zestaw->lPit37[1] = true;
  // This PIT/O hangs on the joint PIT-37, so its question names the couple, while PIT-38 of the
  // same person 1 is asked about as JAN NOWAK's.
  p.zestaw->nPit37PitO[1] = 1;
  p.zestaw->lPit38[1] = true;
  p.zestaw->lPit38[2] = true;
  p.zestaw->StworzFormularze();
  p.zestaw->DaneOsobowe(1, DanaOsoby::Imie) = "JAN";
  p.zestaw->DaneOsobowe(1, DanaOsoby::Nazwisko) = "NOWAK";
  p.zestaw->DaneOsobowe(2, DanaOsoby::Imie) = "ANNA";
  p.zestaw->DaneOsobowe(2, DanaOsoby::Nazwisko) = "NOWAK";
  const struct {
    int osoba;
    const char* kod;
    int typ;
    const char* pytanie;
  } przypadki[] = {
      {2, "PIT38", 13, "Czy na pewno chcesz odłączyć PIT-38 (ANNA NOWAK)?"},
      {1, "PIT38", 13, "Czy na pewno chcesz odłączyć PIT-38 (JAN NOWAK)?"},
      {1, "PITO", 4, "Czy na pewno chcesz odłączyć PIT/O (wspólne zeznanie małżonków)?"},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.pytanie);
    p.pokaz(c.osoba, c.kod, c.typ);
    p.komunikaty->odpowiadaj(false);
    // The result is true after "Nie" as well: the question was put and answered, and false is what
    // a refusal gives.
    EXPECT_EQ(OdlaczFormularz(p.otoczenie()), true);
    ASSERT_FALSE(p.komunikaty->wpisy().empty());
    EXPECT_EQ(p.komunikaty->wpisy().back().tekst, c.pytanie);
  }
  EXPECT_TRUE(p.zestaw->lPit38[1] && p.zestaw->lPit38[2]);
  EXPECT_EQ(p.zestaw->nPit37PitO[1], 1);
}

TEST(OdlaczFormularz, ZeznanieZastepujeInneAOdmowaPytaniaNicNieZmienia) {
  Program p;
  p.zestaw->lPit37[1] = true;
  p.zestaw->lPit38[1] = true;
  p.zestaw->StworzFormularze();
  p.pokaz(1, "PIT37", 2);
  p.komunikaty->odpowiadaj(false);
  EXPECT_EQ(OdlaczFormularz(p.otoczenie()), true);
  EXPECT_TRUE(p.zestaw->lPit37[1]);
  // Only the menu is made again; no return is launched, so PIT-37 stays on screen.
  EXPECT_EQ(p.wywolania, (std::vector<std::string>{"stworzMenu"}));

  // Cleared so that the next list holds the calls of the second attempt alone.
  p.wywolania.clear();
  p.komunikaty->odpowiadaj(true);
  EXPECT_EQ(OdlaczFormularz(p.otoczenie()), true);
  EXPECT_FALSE(p.zestaw->lPit37[1]);
  // The person's other return takes the screen. The form is not ended first, unlike DSF-1 above,
  // which nothing replaced.
  EXPECT_EQ(p.wywolania, (std::vector<std::string>{"PIT38(0)", "stworzMenu"}));
  EXPECT_EQ(p.typ, 13);

  // ORD-ZU: always refused, nothing asked.
  Program o;
  o.zestaw->lPit37[1] = true;
  o.zestaw->lPit37OrdZU[1] = true;
  o.zestaw->StworzFormularze();
  o.pokaz(1, "ORDZU", 19);
  EXPECT_EQ(OdlaczFormularz(o.otoczenie()), false);
  EXPECT_EQ(o.komunikaty->wpisy().at(0).tekst,
            "Nie można odłączyć formularza ORD-ZU. Określ cel złożenia zeznania na pierwszej stronie formularza.");
}

TEST(OdlaczFormularz, WspolnieMalzonekPit38) {
  Program p;
  p.zestaw->UstawSklada(2);
  p.zestaw->lPit37[1] = true;
  p.zestaw->lPit38[2] = true;
  p.zestaw->StworzFormularze();
  p.pokaz(2, "PIT38", 13);
  p.komunikaty->odpowiadaj(true);
  EXPECT_EQ(OdlaczFormularz(p.otoczenie()), true);
  EXPECT_FALSE(p.zestaw->lPit38[2]);
  // pokaz set kto to 1 for the spouse; launching the joint PIT-37 brings it back to 0.
  EXPECT_EQ(p.kto, 0);
  EXPECT_EQ(p.wywolania.front(), "PIT37(0)");
}

TEST(OdlaczFormularz, KopiePitBINumeracja) {
  struct Przypadek {
    int kopii, naEkranie;  // the copy on screen counted from 0
    std::vector<std::string> wywolania;
  };
  // Of three copies the one at 1 goes: the third moves into its place and is shown at 1. When the
  // one at 2 goes, two remain and 1 is again the last. With a single copy no PIT/B is left to
  // show, so the return stays on screen.
  const std::vector<Przypadek> przypadki{
      {3, 1, {"PIT36(0)", "uzupelnij PIT36", "PITB(0,0,1)", "stworzMenu"}},
      // The last copy goes: the new last one is shown, never a number past the end.
      {3, 2, {"PIT36(0)", "uzupelnij PIT36", "PITB(0,0,1)", "stworzMenu"}},
      {1, 0, {"PIT36(0)", "uzupelnij PIT36", "stworzMenu"}},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.naEkranie);
    Program p;
    p.zestaw->lPit36[1] = true;
    p.zestaw->nPit36PitB[1] = c.kopii;
    p.zestaw->nPit36PitBR[1] = 1;
    p.zestaw->StworzFormularze();
    // The set numbers copies from 1 and the window from 0, hence the + 1 here and the bare number
    // in nrB.
    p.pokaz(1, "PITB", 6, c.naEkranie + 1, "PIT36");
    p.nrB = c.naEkranie;
    p.komunikaty->odpowiadaj(true);
    EXPECT_EQ(OdlaczFormularz(p.otoczenie()), true);
    EXPECT_EQ(p.wywolania, c.wywolania);
    EXPECT_EQ(p.zestaw->nPit36PitB[1], c.kopii - 1);
    const auto kopie = p.zestaw->WybierzWszystkie(1, "PITB");
    // The copies left must be numbered from 1 without a gap, whichever one went.
    for (std::size_t i = 0; i < kopie.size(); ++i) EXPECT_EQ(kopie[i]->nZalacznikNr, static_cast<int>(i + 1));
    if (c.kopii == 1) {
      // The PIT/BR of the same return goes together with its last PIT/B.
      EXPECT_EQ(p.zestaw->nPit36PitBR[1], 0);
    }
  }
}

// An attachment of PIT-36 or PIT-36L, once detached, leaves on screen the return the window
// showed it for, recomputed without it.
TEST(OdlaczFormularz, ZalacznikWracaDoSwojegoZeznania) {
  struct Przypadek {
    const char* kod;
    int typ;
    int dokad;  // as the window keeps it: 0 PIT-36, 1 PIT-36L
    const char* zeznanie;
  };
  const std::vector<Przypadek> przypadki{
      {"PITBR", 20, 0, "PIT36"},  {"PITBR", 20, 1, "PIT36L"}, {"PITDS", 21, 0, "PIT36"}, {"PITDS", 21, 1, "PIT36L"},
      {"PITMIT", 22, 0, "PIT36"}, {"PITMIT", 22, 1, "PIT36L"}, {"PITZ", 11, 0, "PIT36"},  {"PITZ", 11, 1, "PIT36L"},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(std::string(c.kod) + " do " + c.zeznanie);
    Program p;
    FormularzZestawienie& z = *p.zestaw;
    // Both returns are in the set, so the attachment's code alone does not tell which of them to
    // go back to.
    z.lPit36[1] = z.lPit36L[1] = true;
    const FormularzZestawienie::MiejsceWSkladzie* m = FormularzZestawienie::MiejsceFormularza(c.kod, c.zeznanie);
    ASSERT_NE(m, nullptr);
    // The place is a pointer to a member of the set: a flag for an attachment made once, a counter
    // for one made in copies. The pointer that is not null decides which of the two is filled for
    // person 1.
    if (m->flaga)
      (z.*m->flaga)[1] = true;
    else
      (z.*m->licznik)[1] = 1;
    z.StworzFormularze();
    // A copy number is passed for a counted attachment only; a flagged one is looked up without
    // it.
    p.pokaz(1, c.kod, c.typ, m->licznik ? std::optional<int>(1) : std::nullopt, c.zeznanie);
    p.dokad = c.dokad;
    p.komunikaty->odpowiadaj(true);
    EXPECT_EQ(OdlaczFormularz(p.otoczenie()), true);
    EXPECT_EQ(p.wywolania, (std::vector<std::string>{std::string(c.zeznanie) + "(0)",
                                                     std::string("uzupelnij ") + c.zeznanie, "stworzMenu"}));
    EXPECT_EQ(z.ZnajdzFormularz(1, std::string(c.kod), std::nullopt, std::string(c.zeznanie)), nullptr);
  }
}

TEST(OdlaczFormularz, PitDZPit2KIPitOMalzonka) {
  Program p;
  p.zestaw->lPit37[1] = true;
  p.zestaw->lPitD = true;
  p.zestaw->lPit2K = true;
  p.zestaw->StworzFormularze();
  p.pokaz(1, "PITD", 3);
  // lPitD is one flag for the whole set, not one per person, so the form is looked up again with
  // no person given.
  p.ekran = p.zestaw->ZnajdzFormularz(std::nullopt, std::string("PITD"));
  ASSERT_NE(p.ekran, nullptr);
  p.komunikaty->odpowiadaj(true);
  EXPECT_EQ(OdlaczFormularz(p.otoczenie()), true);
  EXPECT_FALSE(p.zestaw->lPitD);
  // PIT-2K goes with the PIT/D, both its flag and its data, though only PIT/D was on screen.
  EXPECT_FALSE(p.zestaw->lPit2K);
  EXPECT_EQ(p.zestaw->ZnajdzFormularz(std::nullopt, std::string("PIT2K")), nullptr);
  EXPECT_EQ(p.wywolania, (std::vector<std::string>{"PIT37(0)", "uzupelnij PIT37", "stworzMenu"}));

  Program o;
  o.zestaw->UstawSklada(2);
  o.zestaw->lPit37[1] = true;
  o.zestaw->nPit37PitO[1] = 1;
  // The spouse's PIT/O copies on her own PIT-28, which stays hers in a joint set.
  o.zestaw->lPit28[2] = true;
  o.zestaw->nPit28PitO[2] = 2;
  o.zestaw->StworzFormularze();
  // Copy 1 of 2 is detached, so the copy that remains was number 2 and has to become number 1.
  o.pokaz(2, "PITO", 4, 1, "PIT28");
  o.komunikaty->odpowiadaj(true);
  EXPECT_EQ(OdlaczFormularz(o.otoczenie()), true);
  const auto kopie = o.zestaw->WybierzWszystkie(2, "PITO", std::nullopt, "PIT28");
  ASSERT_EQ(kopie.size(), 1u);
  EXPECT_EQ(kopie[0]->nZalacznikNr, 1);
  // The argument 1 is the spouse counted from 0: her own PIT-28 is opened and recomputed, not the
  // joint PIT-37.
  EXPECT_EQ(o.wywolania, (std::vector<std::string>{"PIT28(1)", "uzupelnij PIT28", "stworzMenu"}));
}

}  // namespace
}  // namespace qv
