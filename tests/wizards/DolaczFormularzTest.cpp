/*
 * Checks which forms a tax set offers for adding, and the wizard that attaches the chosen one and
 * opens it. The list tests set flags and counters on a FormularzZestawienie and compare what
 * FormularzeDoDodania returns for that state. The wizard tests run DolaczFormularz without a
 * window, over callbacks that record what the wizard asks of the program. The set's forms are made
 * from its flags before the wizard starts, and the choice reaches the set only at the last step.
 */
#include "wizards/DolaczFormularz.h"

#include <gtest/gtest.h>

#include <functional>

#include "forms/set/FormularzZestawienie.h"
#include "wizards/PolaKreatora.h"

namespace qv {
namespace {

// Drops the identifiers, so the table of cases below checks captions alone; the tests that compare
// whole entries cover the identifiers.
std::vector<std::string> podpisy(const FormularzZestawienie& z) {
  std::vector<std::string> v;
  for (const auto& f : FormularzeDoDodania(z)) v.push_back(f.podpis);
  return v;
}

// Compares whole captions: "Deklaracja PIT-28" is not found in a list that holds only "Deklaracja
// PIT-28/B".
bool jest(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

TEST(FormularzeDoDolaczenia, OsobaZSamymPit37) {
  FormularzZestawienie z;
  z.lPit37[1] = true;
  const auto f = FormularzeDoDodania(z);
  // Order counts here, since the wizard proposes the first entry. An identifier is the form, the
  // filer's number and, for an attachment, the return it goes to: PITD137 is PITD of person 1 for
  // PIT-37.
  EXPECT_EQ(f, (std::vector<FormularzDoDolaczenia>{{"Deklaracja PIT-28", "PIT281"},
                                                    {"Deklaracja PIT-36L", "PIT36L1"},
                                                    {"Deklaracja PIT-38", "PIT381"},
                                                    {"Deklaracja PIT-39", "PIT391"},
                                                    {"Deklaracja DSF-1", "DSF11"},
                                                    {"Deklaracja PIT/D (dołączana do PIT-37)", "PITD137"},
                                                    {"Deklaracja PIT/O (dołączana do PIT-37)", "PITO137"}}));
}

// The number given to UstawSklada is the filing mode: 2 is a couple filing jointly, 3 a couple
// filing separately. In the flag arrays index 1 is the taxpayer and 2 the spouse.
TEST(FormularzeDoDolaczenia, WarunkiGrup) {
  struct Przypadek {
    const char* nazwa;
    std::function<void(FormularzZestawienie&)> stan;
    // Captions that must be offered and captions that must not; others in the list are ignored, so
    // a case states only the rule it is about.
    std::vector<std::string> sa, nieMa;
  };
  const std::vector<Przypadek> przypadki{
      {"samotnie wychowujacy nie dostaje PIT-28/B",
       [](auto& z) { z.lPit28[1] = true; z.lWychowujeSamotnieDzieci = true; }, {}, {"Deklaracja PIT-28/B"}},
      // Spouses never settle as a single parent: the answer kept from a set of one person bars
      // nothing.
      {"malzonkowie z zachowana odpowiedzia samotnego rodzica dostaja PIT-28/B",
       [](auto& z) { z.UstawSklada(2); z.lPit28[1] = true; z.lWychowujeSamotnieDzieci = true; },
       {"Deklaracja PIT-28/B"}, {}},
      {"PIT-36 obok PIT-36L: bez zalacznikow dzialalnosci do PIT-36",
       [](auto& z) { z.lPit36[1] = true; z.lPit36L[1] = true; },
       {"Deklaracja PIT/Z (dołączana do PIT-36)", "Deklaracja PIT/B (dołączana do PIT-36L)",
        "Deklaracja PIT/Z (dołączana do PIT-36L)", "Deklaracja PIT/DS (dołączana do PIT-36L)"},
       {"Deklaracja PIT/B (dołączana do PIT-36)", "Deklaracja PIT/IP (dołączana do PIT-36)"}},
      {"wspolnie bez wspolnego PIT-36: ani PIT/M, ani PIT/Z do PIT-36",
       [](auto& z) { z.UstawSklada(2); z.lPit37[1] = true; z.lPit36[2] = true; },
       {"Deklaracja PIT-38 (podatnik)", "Deklaracja PIT-38 (małżonek)"},
       {"Deklaracja PIT/M (małżonek)", "Deklaracja PIT/Z (małżonek) (dołączana do PIT-36)", "Deklaracja PIT-28",
        // PIT-36L would bar the joint filing.
        "Deklaracja PIT-36L"}},
      {"wspolnie PIT/B podatnika do PIT-36L",
       [](auto& z) { z.UstawSklada(2); z.lPit36L[1] = true; },
       {"Deklaracja PIT/B (podatnik) (dołączana do PIT-36L)"}, {}},
      {"osobno PIT/ZG malzonka tylko przy jego zeznaniu",
       [](auto& z) { z.UstawSklada(3); z.lPit38[1] = true; },
       {"Deklaracja PIT/ZG (podatnik)", "Deklaracja PIT-37 (małżonek)"}, {"Deklaracja PIT/ZG (małżonek)"}},
      {"z PIT/D: PIT-2K zamiast PIT/D",
       [](auto& z) { z.lPit37[1] = true; z.lPitD = true; },
       {"Deklaracja PIT-2K"}, {"Deklaracja PIT/D (dołączana do PIT-37)"}},
      {"osobno PIT/D do zeznania malzonka",
       [](auto& z) { z.UstawSklada(3); z.lPit36[2] = true; },
       {"Deklaracja PIT/D (dołączana do PIT-36 małżonka)"}, {"Deklaracja PIT/D (dołączana do PIT-36)"}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    // A new set for each case, so flags of one case cannot satisfy or bar anything in the next.
    FormularzZestawienie z;
    p.stan(z);
    const auto v = podpisy(z);
    for (const auto& s : p.sa) EXPECT_TRUE(jest(v, s)) << s;
    for (const auto& s : p.nieMa) EXPECT_FALSE(jest(v, s)) << s;
  }
}

TEST(FormularzeDoDolaczenia, PelnyZestawDajeTylkoZaslepke) {
  FormularzZestawienie z;
  z.lPit28[1] = z.lPit36[1] = z.lPit36L[1] = z.lPit38[1] = z.lPit39[1] = z.lDsf1[1] = true;
  z.lPitD = z.lPit2K = z.lPitM[1] = z.lPit36PitZ[1] = z.lPit36LPitZ[1] = z.lPit36LPitIP[1] = true;
  z.nPit28Pit28B[1] = z.nPit28PitO[1] = z.nPit36PitO[1] = z.nPit36LPitO[1] = z.nPitZG[1] = 1;
  z.nPit36LPitB[1] = z.nPit36LPitBR[1] = z.nPit36LPitMIT[1] = z.nPit36LPitDS[1] = 1;
  // With nothing left to add the list still has one entry, a message with an empty identifier. The
  // wizard refuses that identifier when asked to open it, as IdentyfikatoryIBledy checks.
  EXPECT_EQ(FormularzeDoDodania(z), (std::vector<FormularzDoDolaczenia>{{"Brak możliwości dodania formularza", ""}}));
}

// Stands in for the program around the wizard: it holds the set and records the callbacks in the
// order they come.
struct Program {
  std::shared_ptr<FormularzZestawienie> zestaw = std::make_shared<FormularzZestawienie>();
  bool formularzOtwarty = false;
  std::vector<std::string> wywolania;
  std::vector<WywolanieFormularza> uruchomione;

  // The callbacks capture this, so the Program must outlive the wizard and stay where it is in
  // memory.
  OtoczenieKreatorow otoczenie() {
    OtoczenieKreatorow o;
    o.aktywneZestawienie = [this] { return zestaw.get(); };
    o.jestFormularz = [this] { return formularzOtwarty; };
    // Clears the flag as well, so jestFormularz answers false from then on.
    o.zakonczenieFormularza = [this] {
      wywolania.push_back("zakonczenieFormularza");
      formularzOtwarty = false;
    };
    o.usunZakladki = [this] { wywolania.push_back("usunZakladki"); };
    o.stworzMenu = [this] { wywolania.push_back("stworzMenu"); };
    // Openings go to their own list, so the tests do not see their order relative to the calls in
    // wywolania.
    o.uruchom = [this](const WywolanieFormularza& w) {
      uruchomione.push_back(w);
      return true;
    };
    return o;
  }
};

TEST(DolaczFormularz, PierwszaPozycjaJestDolaczanaIOtwierana) {
  Program p;
  p.zestaw->lPit37[1] = true;
  p.zestaw->StworzFormularze();
  p.formularzOtwarty = true;
  DolaczFormularz k(p.otoczenie());
  EXPECT_EQ(k.naglowek(), "Dołączanie formularza do zestawienia deklaracji");
  EXPECT_EQ(k.tytul(), "Dołączanie formularza");
  // No choice was made on the first page, so the wizard goes on with the first entry, PIT-28.
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(k.oKrok().linie(), (std::vector<std::string>{"Po naciśnięciu przycisku „Zakończ” do zestawienia zostanie dołączona:",
                                      "    Deklaracja PIT-28"}));
  // Nothing added yet, so the choice can still be changed.
  EXPECT_TRUE(k.moznaWstecz());
  // Added on "Zakończ" only: "Anuluj" here would leave the set as it was.
  EXPECT_FALSE(p.zestaw->lPit28[1]);
  EXPECT_TRUE(p.wywolania.empty());
  ASSERT_TRUE(k.Dalej());
  EXPECT_TRUE(k.zamkniety());
  EXPECT_TRUE(p.zestaw->lPit28[1]);
  EXPECT_NE(p.zestaw->ZnajdzFormularz(1, "PIT28"), nullptr);
  // The open form is closed before the tabs are removed and the menu is rebuilt.
  EXPECT_EQ(p.wywolania, (std::vector<std::string>{"zakonczenieFormularza", "usunZakladki", "stworzMenu"}));
  // The parameter counts filers from 0, while the set's arrays count from 1: the taxpayer is 0
  // here and lPit28[1] above.
  EXPECT_EQ(p.uruchomione, (std::vector<WywolanieFormularza>{{"PIT28", {0}}}));
}

TEST(DolaczFormularz, IdentyfikatoryIBledy) {
  Program p;
  p.zestaw->UstawSklada(3);
  p.zestaw->lPit36[2] = true;
  p.zestaw->lPit36L[2] = true;
  p.zestaw->StworzFormularze();
  DolaczFormularz k(p.otoczenie());

  // An empty text means success, otherwise it is the message. PITD236 reads as PITD, person 2,
  // PIT-36, hence nPitDKogo() is 2.
  EXPECT_EQ(k.dolacz("PITD236"), "");
  EXPECT_TRUE(p.zestaw->lPitD);
  EXPECT_EQ(p.zestaw->nPitDKogo(), 2);
  EXPECT_EQ(p.zestaw->nPitDGdzie(), 2);

  // The spouse has both PIT-36 and PIT-36L, so the trailing L alone decides which return gets the
  // PIT/O.
  EXPECT_EQ(k.dolacz("PITO236L"), "");
  EXPECT_EQ(p.zestaw->nPit36LPitO[2], 1);
  EXPECT_EQ(k.uruchomFormularz("PITO236L"), "");
  EXPECT_EQ(p.uruchomione.back(), (WywolanieFormularza{"PITO", {1, 4}}));

  p.formularzOtwarty = true;
  // The open form is closed even though the identifier is refused, and no opening is added to the
  // one recorded above.
  EXPECT_EQ(k.uruchomFormularz(""), "Nieprawidłowy identyfikator formularza podatkowego ().");
  EXPECT_FALSE(p.formularzOtwarty);
  EXPECT_EQ(p.uruchomione.size(), 1u);
  EXPECT_EQ(k.dolacz("PITX1"), "Nieprawidłowy identyfikator formularza podatkowego (PITX1).");
  // The refused opening recorded a zakonczenieFormularza, so the menu was rebuilt after it despite
  // both refusals.
  EXPECT_EQ(p.wywolania.back(), "stworzMenu");
}

// A PIT/B names its filer by NIP alone: attached for a filer with none in the personal data,
// the last page says so before "Zakończ"; with the NIP typed it says nothing of it.
TEST(DolaczFormularz, PitBBezNipuSkladajacegoNazwanyNaOstatniejStronie) {
  for (const bool nip : {false, true}) {
    SCOPED_TRACE(nip ? "z NIP" : "bez NIP");
    Program p;
    p.zestaw->UstawSklada(2);
    p.zestaw->lPit36[1] = true;
    p.zestaw->StworzFormularze();
    // The spouse files the PIT/B, so the NIP goes to person 2 although the joint PIT-36 is held
    // under person 1. Its check digit holds: the weighted sum is 118, and 118 mod 11 is 8.
    if (nip) p.zestaw->DaneOsobowe(2, DanaOsoby::NIP) = "1234563218";
    DolaczFormularz k(p.otoczenie());
    // The cast to a reference throws if the first field is not a list, which fails the test at
    // once.
    auto& lista = dynamic_cast<PoleWyboru&>(*k.oKrok().pola().front());
    lista.ustawDana("Deklaracja PIT/B (małżonek) (dołączana do PIT-36)");
    ASSERT_TRUE(k.Dalej());
    std::vector<std::string> linie{"Po naciśnięciu przycisku „Zakończ” do zestawienia zostanie dołączona:",
                                   "    Deklaracja PIT/B (małżonek) (dołączana do PIT-36)"};
    if (!nip)
      linie.insert(linie.end(), {"", "PIT/B wymaga NIP małżonka, który go składa (poz. 1), a dane osobowe go nie zawierają.",
                                 "Uzupełnij go w „Dane osobowe”: bez niego e-deklaracja zeznania nie będzie zgodna ze "
                                 "schematem."});
    EXPECT_EQ(k.oKrok().linie(), linie);
    ASSERT_TRUE(k.Dalej());
    // Checked in both passes: a missing NIP only adds the warning and does not stop the PIT/B from
    // being attached.
    EXPECT_NE(p.zestaw->ZnajdzFormularz(2, std::string("PITB"), 1, std::string("PIT36")), nullptr);
  }
}

}  // namespace
}  // namespace qv
