// What the sections do beyond their geometry: the identifier's switch between NIP and PESEL,
// the wizards behind the office and KRS fields, and the exact comparison of form codes.
#include <gtest/gtest.h>

#include "platform/core/Hak.h"

#include <cctype>

#include "PomocTestowSekcji.h"
#include "forms/sections/KreatorySekcji.h"
#include "forms/sections/SekcjaDaneIdentyfikacyjne.h"
#include "forms/sections/SekcjaDochodyArt45.h"
#include "forms/sections/SekcjaInformacjeUzupelniajace.h"
#include "forms/sections/SekcjaKDR.h"
#include "forms/sections/SekcjaMiejsceICelZlozenia.h"
#include "forms/sections/SekcjaNalezneZaliczki.h"
#include "forms/sections/SekcjaNipPesel.h"
#include "forms/sections/SekcjaWniosekOJednymProcencie.h"

namespace qv::test {
namespace {

// Each test starts from one page with two identifiers declared from slot 1 on: slots 1 to 3 hold
// the taxpayer's choice, NIP and PESEL, slots 4 to 6 the same for the spouse.
class Identyfikator : public SekcjeTest {
 protected:
  void SetUp() override {
    SekcjeTest::SetUp();
    strona = Strona(10);
    double y = 2735;
    int nPole = 1;
    FORMULARZDODAJPOLADANYCHNIPPESEL_2(*strona, y, nPole);
    // Redraw requests are recorded by field number instead of painting. The hook captures this
    // fixture, so the page must not be used after the fixture is gone.
    strona->bPrzerysujPole = [this](int n) { przerysowane.push_back(n); };
  }
  // The result is dereferenced unchecked, so n must be a slot where a field was declared.
  CPole& pole(int n) { return *strona->Pole(n); }

  std::unique_ptr<Formularz> strona;
  std::vector<int> przerysowane;
};

TEST_F(Identyfikator, WyborPokazujeJednoZPolINieTraciWpisanych) {
  pole(2).tresc = "123-456-32-18";
  pole(3).tresc = "44051401359";
  struct {
    const char* wybor;
    const char* poUzupelnieniu;
    // The choice is read as a number and written back as "0" or "1": "0.0" becomes "0", "2"
    // becomes "1", and "x", which is no number, counts as 0. The rows share one page, so "0.0"
    // also has to bring back the NIP field that "1" hid before it.
    TypPola typNIP, typPESEL;
  } przypadki[] = {{"", "0", TypPola::Nip, TypPola::Ukryty},    {"0", "0", TypPola::Nip, TypPola::Ukryty},
                   {"1", "1", TypPola::Ukryty, TypPola::Pesel}, {"0.0", "0", TypPola::Nip, TypPola::Ukryty},
                   {"2", "1", TypPola::Ukryty, TypPola::Pesel}, {"x", "0", TypPola::Nip, TypPola::Ukryty}};
  for (const auto& p : przypadki) {
    pole(1).tresc = p.wybor;
    UZUPELNIJFORMULARZNIPPESEL_2(*strona);
    EXPECT_EQ(pole(1).tresc, p.poUzupelnieniu) << p.wybor;
    EXPECT_EQ(pole(2).typ, p.typNIP) << p.wybor;
    EXPECT_EQ(pole(3).typ, p.typPESEL) << p.wybor;
    // The lengths belong to the kinds the fields were made with; switching keeps them.
    EXPECT_EQ(pole(2).dl, 13);
    EXPECT_EQ(pole(3).dl, 11);
  }
  // By now each of the two fields has been hidden at least once, so hiding must change only the
  // kind and leave the text.
  EXPECT_EQ(pole(2).tresc, "123-456-32-18");
  EXPECT_EQ(pole(3).tresc, "44051401359");
  // The spouse's identifier is untouched by the taxpayer's choice and filled on its own.
  EXPECT_EQ(pole(4).tresc, "0");
  EXPECT_EQ(pole(6).typ, TypPola::Ukryty);
  // Filling the form only sets choices and kinds; the redraw comes from ZMIANAFORMULARZNIPPESEL_2,
  // tested next.
  EXPECT_TRUE(przerysowane.empty());
}

TEST_F(Identyfikator, ZmianaWyboruPrzerysowujePokazanePole) {
  pole(4).tresc = "1";
  ZMIANAFORMULARZNIPPESEL_2(*strona, 4);  // the spouse switched to PESEL
  // The number recorded is that of the field now shown (6, the spouse's PESEL), not of the choice
  // that changed (4).
  EXPECT_EQ(przerysowane, std::vector<int>{6});
  EXPECT_EQ(pole(5).typ, TypPola::Ukryty);
  EXPECT_EQ(pole(6).typ, TypPola::Pesel);
  EXPECT_EQ(pole(1).tresc, "0");  // the taxpayer's empty choice became NIP

  przerysowane.clear();
  pole(1).tresc = "1";
  ZMIANAFORMULARZNIPPESEL_2(*strona, 1);
  pole(1).tresc = "0";
  ZMIANAFORMULARZNIPPESEL_2(*strona, 1);
  // One redraw for each change, in call order: choice 1 shows the PESEL in slot 3, then choice 0
  // shows the NIP in slot 2.
  EXPECT_EQ(przerysowane, (std::vector<int>{3, 2}));

  // A change of a value field switches nothing and redraws nothing here.
  przerysowane.clear();
  ZMIANAFORMULARZNIPPESEL_2(*strona, 2);
  ZMIANAFORMULARZNIPPESEL_2(*strona, 6);
  EXPECT_TRUE(przerysowane.empty());
  EXPECT_EQ(pole(2).typ, TypPola::Nip);
}

TEST_F(Identyfikator, PodpisWyboru) {
  // The label is kept in five pieces (number, first option, separator, second option, closing
  // words), so that either option can be struck out by itself.
  EXPECT_EQ(*pole(4).aNiepotrzebneSkreslic,
            (std::vector<std::string>{"2. ", "Identyfikator podatkowy NIP", " / ", "numer PESEL",
                                      " (niepotrzebne skreślić) małżonka"}));
  auto inna = Strona(3);
  double y = 2735;
  int nPole = 1;
  // The printed number 12 is an argument of its own, apart from the slot number nPole, which
  // starts at 1. The closing words are passed without a leading blank; the builder puts it in.
  FORMULARZDODAJPOLADANYCHNIPPESEL(*inna, y, nPole, true, 12, "podatnika (skreśl ten, którego nie wskazujesz)", {}, "",
                                   "NIP");
  EXPECT_EQ(*inna->Pole(1)->aNiepotrzebneSkreslic,
            (std::vector<std::string>{"12. ", "NIP", " / ", "numer PESEL",
                                      " podatnika (skreśl ten, którego nie wskazujesz)"}));
}

TEST_F(Identyfikator, PoleSpozaStronyToBladStrony) {
  auto pusta = Strona(2);
  // No field was declared on this page, so the fill has to throw rather than skip the missing
  // fields; the type of the exception is left open.
  EXPECT_ANY_THROW(UZUPELNIJFORMULARZNIPPESEL_1(*pusta));
}

class Kreatory : public SekcjeTest {};

TEST_F(Kreatory, PoleUrzeduIPoleKRSOtwierajaSwojeKreatory) {
  int us = 0, opp = 0;
  auto strona = Strona(20);
  double y = 2735;
  int nPole = 1;
  FormularzDodajPolaDanychMiejsceICelSkladania(*strona, y, nPole, "PIT-38");
  // The first section leaves nPole at the next free slot, which is where the second section's
  // first field goes.
  const int poczatekOPP = nPole;
  FormularzDodajPolaWnioskuOJednymProcencie(*strona, y, nPole, "PIT-38");

  // Installed after the page was built, as the wizards are at start-up: the fields still find them.
  KREATORYSEKCJI().KreatorUS = [&] { ++us; };
  KREATORYSEKCJI().KreatorOPP = [&] { ++opp; };
  for (int i = 1; i < nPole; ++i) {
    const CPole& p = *strona->Pole(i);
    // Just the first field of each section may carry an action; one on any other slot fails here,
    // with its number in the message.
    EXPECT_EQ(static_cast<bool>(p.bWykonaj), i == 1 || i == poczatekOPP) << "slot " << i;
    if (p.bWykonaj) p.bWykonaj(1, 0, i);
  }
  EXPECT_EQ(us, 1);
  EXPECT_EQ(opp, 1);

  // A wizard nobody installed is an internal fault, never a silent nothing.
  KREATORYSEKCJI() = {};
  // The same field that opened the wizard above now throws, which shows that the action looks the
  // wizard up at each call and keeps no copy.
  EXPECT_THROW(strona->Pole(1)->bWykonaj(1, 0, 1), BladWewnetrzny);
}

// A code is compared exactly: the same code in lower case or with a blank behind takes the
// default layout and wording, drawn and declared exactly as for no code at all.
class KodFormularza : public SekcjeTest {
 protected:
  struct Sekcja {
    const char* nazwa;
    std::vector<std::string> kody;  // the codes the section treats apart from the default
    // Both share one signature so that Slad can run any section; the lambdas in the table supply
    // the extra arguments some functions take, such as the section letter.
    std::function<void(Formularz&, double&, int&, const std::string&)> rysuj, pola;
  };

  // Gives one text for a section under a code: the drawing log, then a line for each declared
  // field. Two codes count as the same layout when these texts are equal.
  std::string Slad(const Sekcja& s, const std::string& kod) {
    plotno.wyczysc();
    auto strona = Strona();
    double y = 2735;
    int n = 1;
    s.rysuj(*strona, y, n, kod);
    std::string wynik = plotno.tekstLogu();
    // Drawing has moved y and n on, so both go back to the start before the fields are declared.
    y = 2735;
    n = 1;
    s.pola(*strona, y, n, kod);
    for (int i = 1; i < n; ++i) {
      const CPole& p = *strona->Pole(i);
      wynik += std::to_string(p.pos.x) + "," + std::to_string(p.pos.y) + " " + std::to_string(p._pos.x) + " " +
               std::to_string(p._size.x) + " " + std::to_string(static_cast<int>(p.typ)) + "\n";
    }
    return wynik;
  }
};

std::string Male(std::string s) {
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char can hold. "PIT-36L" becomes "pit-36l".
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

TEST_F(KodFormularza, InnaWielkoscLiterAlboSpacjaToKodDomyslny) {
  using K = const std::string&;
  const std::vector<Sekcja> sekcje = {
      {"short identification", {"PIT/O", "PIT/B", "PIT-36L"},
       [](Formularz& f, double& y, int& n, K k) { FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(f, y, n, k); },
       [](Formularz& f, double& y, int& n, K k) { FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(f, y, n, k); }},
      {"full identification", {"PIT-36", "PIT-37", "PIT-38", "PIT-28"},
       [](Formularz& f, double& y, int& n, K k) { FORMULARZWYSWIETLDANEIDENTYFIKACYJNE(f, y, n, k); },
       [](Formularz& f, double& y, int& n, K k) { FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCH(f, y, n, k); }},
      {"place and purpose", {"PIT-37", "PIT-28", "PIT-36", "PIT-36L", "PIT-38", "DSF-1"},
       [](Formularz& f, double& y, int& n, K k) { FORMULARZWYSWIETLMIEJSCEICELZLOZENIA(f, y, n, "A", k); },
       [](Formularz& f, double& y, int& n, K k) { FormularzDodajPolaDanychMiejsceICelSkladania(f, y, n, k); }},
      {"art. 45 basic", {"PIT-36", "PIT-36L", "PIT-38"},
       [](Formularz& f, double& y, int& n, K k) { FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C(f, y, n, "R", k); },
       [](Formularz& f, double& y, int& n, K k) { FORMULARZDODAJPOLAINFORMACJIODOCHODACHART45UST3C(f, y, n, k); }},
      {"art. 45 one line", {"PIT-36", "PIT-36L", "PIT-37", "PIT-38", "PIT-28"},
       [](Formularz& f, double& y, int& n, K k) {
         FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C_JEDNALINIA(f, y, n, "O", k);
       },
       [](Formularz& f, double& y, int& n, K k) {
         FORMULARZDODAJPOLAINFORMACJIODOCHODACHART45UST3C_JEDNALINIA(f, y, n, k);
       }},
      {"1.5%", {"PIT-37", "PIT-28", "PIT-36", "PIT-36L", "PIT-38"},
       [](Formularz& f, double& y, int& n, K k) { FORMULARZWYSWIETLWNIOSEKOJEDNYMPROCENCIE(f, y, n, "J", k, 35); },
       [](Formularz& f, double& y, int& n, K k) { FormularzDodajPolaWnioskuOJednymProcencie(f, y, n, k); }},
      {"contact data", {"PIT-28", "PIT-36", "PIT-36L", "PIT-37", "PIT-38"},
       [](Formularz& f, double& y, int& n, K k) { FORMULARZWYSWIETLINFORMACJEUZUPELNIAJACE(f, y, n, "K", k); },
       [](Formularz& f, double& y, int& n, K k) { FORMULARZDODAJPOLAINFORMACJIUZUPELNIAJACYCH(f, y, n, k); }},
      {"KDR one person", {"PIT-28", "PIT-36", "PIT-36L", "PIT-37", "PIT-38"},
       [](Formularz& f, double& y, int& n, K k) { FORMULARZWYSWIETLKDR(f, y, n, "N", k); },
       [](Formularz& f, double& y, int& n, K k) { FORMULARZDODAJPOLAKDR(f, y, n, k); }},
      {"KDR joint filers", {"PIT-37", "PIT-36"},
       [](Formularz& f, double& y, int& n, K k) { FORMULARZWYSWIETLKDRMALZENSTWO(f, y, n, "W", k); },
       [](Formularz& f, double& y, int& n, K k) { FORMULARZDODAJPOLAKDRMALZENSTWO(f, y, n, k); }},
  };
  for (const Sekcja& s : sekcje) {
    const std::string domyslny = Slad(s, "");
    // PIT-39 is in none of the lists above, so it stands for a real code without a layout of its
    // own.
    EXPECT_EQ(Slad(s, "PIT-39"), domyslny) << s.nazwa;
    for (const std::string& kod : s.kody) {
      SCOPED_TRACE(std::string(s.nazwa) + " / " + kod);
      // This gives the two checks below their meaning: a section that ignored its code would pass
      // them both. A code may therefore be listed only if its trace differs from the default.
      EXPECT_NE(Slad(s, kod), domyslny);
      EXPECT_EQ(Slad(s, Male(kod)), domyslny);
      EXPECT_EQ(Slad(s, kod + " "), domyslny);
    }
  }
}

TEST_F(KodFormularza, LiteraSekcjiBezSpacji) {
  auto strona = Strona();
  double y = 2735;
  int n = 70;
  FORMULARZWYSWIETLINFORMACJEUZUPELNIAJACE(*strona, y, n, " T ", "PIT-36");
  FORMULARZWYSWIETLMIEJSCEICELZLOZENIA(*strona, y, n, "  A", "PIT-36");
  const std::string log = plotno.tekstLogu();
  // The search includes the opening quote, so a blank left before the letter would make it fail.
  EXPECT_NE(log.find("\"T. Dane kontaktowe\""), std::string::npos);
  EXPECT_NE(log.find("\"A. Miejsce i cel składania zeznania\""), std::string::npos);
  EXPECT_NE(log.find("\"70. Telefon\""), std::string::npos);
  EXPECT_NE(log.find("\"71. E-Mail\""), std::string::npos);
  // Both sections number their boxes through the same n: it starts at 70 and five numbers are
  // used, so the next is 75.
  EXPECT_EQ(n, 75);
}

class Zaliczki : public SekcjeTest {};

TEST_F(Zaliczki, KolumnaRazemNigdyNieJestEdytowalna) {
  for (bool edytowalne : {true, false}) {
    auto strona = Strona(52);
    double y = 2735;
    int n = 1;
    // Here the field number comes before y, the reverse of the other sections' functions.
    NALEZNEZALICZKIPOLA(*strona, n, y, edytowalne);
    std::vector<int> zablokowane;
    for (int i = 1; i < n; ++i)
      if (!strona->Pole(i)->editable) zablokowane.push_back(i);
    if (edytowalne) {
      // The total column's fields lie seven slots apart, from 31 to the last field, 52.
      EXPECT_EQ(zablokowane, (std::vector<int>{31, 38, 45, 52}));
    } else {
      EXPECT_EQ(zablokowane.size(), 52u);
    }
  }
}

}  // namespace
}  // namespace qv::test
