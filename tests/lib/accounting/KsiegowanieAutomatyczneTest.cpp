// The automatic posting rules: their conditions read by the library's own grammar (hostile
// ones refused), the choice of the rule, and the move of the rules of earlier versions.

#include "lib/accounting/KsiegowanieAutomatyczne.h"

#include <gtest/gtest.h>

#include <fstream>

#include "lib/accounting/WarunekKsiegowania.h"
#include "platform/settings/PlikINI.h"
#include "tests/lib/accounting/FiksturaKsiegowa.h"

namespace vivevodo::testy {
namespace {

using qv::Liczba;
using qv::Wartosc;
using KA = KsiegowanieAutomatyczne;

// OPIS is a fixed-width text field, so the tests trim descriptions before comparing them.
std::vector<qv::OpisPola> polaRegks() {
  return {C("SYMBOL", 5), C("WARUNEK", 250), N("KONTO", 10), N("ROZRACH", 10), C("OPIS", 60)};
}
// An empty condition makes a rule unconditional: it is the fallback when no conditional rule of
// the same symbol applies.
Wiersz regula(const char* symbol, const char* warunek, int konto, int rozrach, const char* opis) {
  return {{"SYMBOL", Wartosc(symbol)}, {"WARUNEK", Wartosc(warunek)}, {"KONTO", Wartosc(konto)},
          {"ROZRACH", Wartosc(rozrach)}, {"OPIS", Wartosc(opis)}};
}

// Every test starts with both automatic switches on and two contractors. ABC has all fields
// filled, with quotation marks inside its full name; XYZ has a city only.
class KsiegowanieAutomatyczneTest : public FirmaKsiegowa {
 protected:
  void SetUp() override {
    FirmaKsiegowa::SetUp();
    firma().ksiegowanieAutomatyczne = true;
    firma().rozrachunkiAutomatyczne = true;
    Tabela(katalog_ / "KLIENT.dbf", {C("NAZWA_SKR", 15), C("MIASTO", 20), C("NAZWA_PEL", 40), N("RABAT", 5, 2), L("VIP")},
           {{{"NAZWA_SKR", Wartosc("ABC")}, {"MIASTO", Wartosc("Kraków")}, {"NAZWA_PEL", Wartosc("Firma \"Abc\" sp. z o.o.")},
             {"RABAT", Wartosc(5)}, {"VIP", Wartosc(true)}},
            {{"NAZWA_SKR", Wartosc("XYZ")}, {"MIASTO", Wartosc("Gdańsk")}}});
  }
  // Replaces the whole rule table, so a test's rules are exactly those it passes.
  void reguly(const std::vector<Wiersz>& w) { Tabela(katalog_ / "REGKS.dbf", polaRegks(), w); }
};

TEST_F(KsiegowanieAutomatyczneTest, RegulaZWarunkiemPrzedBezwarunkowa) {
  // The unconditional FA rule stands first, yet for ABC in Kraków the conditional one wins and
  // gives 201 and 21. XYZ is in Gdańsk, so its condition is false and it gets 200. Order in the
  // table must not decide between the two kinds.
  reguly({regula("FA", "", 200, 20, "Sprzedaż"), regula("FA", "KLIENT:MIASTO == \"Kraków\"", 201, 21, "Kraków"),
          regula("PZ", "", 300, 30, "Zakup")});
  EXPECT_EQ(Liczba(201), KA::ksiegowanie("FA", "ABC"));
  EXPECT_EQ(Liczba(21), KA::rozrachunki("FA", "ABC"));
  EXPECT_EQ(Liczba(200), KA::ksiegowanie("FA", "XYZ"));
  EXPECT_TRUE(niepowodzenia().empty());

  // Without a contractor the reference cannot be resolved: reported, and the fallback applies.
  EXPECT_EQ("Sprzedaż", qv::Obetnij(KA::opisZdarzenia("FA", "")));
  ASSERT_EQ(1u, niepowodzenia().size());
  EXPECT_EQ("Błąd w trakcie wykonywania warunku KLIENT:MIASTO == \"Kraków\"", niepowodzenia()[0]);

  // A symbol without rules gives an empty number, and an empty symbol gives an empty description;
  // neither is an error.
  EXPECT_EQ(Liczba(), KA::ksiegowanie("KFA", "ABC")) << "no rule";
  EXPECT_EQ("", KA::opisZdarzenia("", "ABC"));
  // The switches are independent: with posting off, the PZ account 300 is no longer returned,
  // while its settlement account 30 and its description still are.
  firma().ksiegowanieAutomatyczne = false;
  EXPECT_EQ(Liczba(), KA::ksiegowanie("PZ", ""));
  EXPECT_EQ(Liczba(30), KA::rozrachunki("PZ", ""));
  EXPECT_EQ("Zakup", qv::Obetnij(KA::opisZdarzenia("PZ", "")));
}

TEST_F(KsiegowanieAutomatyczneTest, WynikNielogicznyNieStosujeReguly) {
  // Both conditions are well formed but yield a number and a text. Such a rule is passed over in
  // silence, unlike a condition that fails to evaluate, which is reported.
  reguly({regula("FA", "KLIENT:RABAT", 201, 0, "liczba"), regula("FA", "\"tekst\"", 202, 0, "tekst"),
          regula("FA", "", 200, 0, "")});
  EXPECT_EQ(Liczba(200), KA::ksiegowanie("FA", "ABC"));
  EXPECT_TRUE(niepowodzenia().empty());
}

TEST_F(KsiegowanieAutomatyczneTest, WartoscKontrahentaZCudzyslowemPozostajeTekstem) {
  // The contractor's name holds double quotes, so the literal is in single quotes. The name has to
  // be compared as a value; pasted into the condition's text, its quotes would end a literal
  // early. The logical field VIP serves as an operand without any comparison.
  reguly({regula("FA", "KLIENT:NAZWA_PEL == 'Firma \"Abc\" sp. z o.o.' .AND. KLIENT:VIP", 201, 0, ""),
          regula("FA", "", 200, 0, "")});
  EXPECT_EQ(Liczba(201), KA::ksiegowanie("FA", "ABC"));
  EXPECT_TRUE(niepowodzenia().empty());
}

TEST_F(KsiegowanieAutomatyczneTest, WrogieWarunkiSaOdrzucane) {
  // Both texts are balanced and would be true if evaluated. They are refused for their depth
  // alone, so the permitted nesting lies below 200 brackets.
  std::string gleboki = std::string(5000, '(') + ".T." + std::string(5000, ')');
  std::string zagniezdzony = std::string(200, '(') + ".T." + std::string(200, ')');
  // The cases cover function calls outside the grammar, macro and code block syntax, a second
  // statement, an unclosed literal, an unknown field, an operator without its right side, and a
  // number compared with a text.
  for (std::string w : {std::string("FERASE(\"REGKS.dbf\")"), std::string("&(\"FERASE('x')\")"),
                        std::string("Eval({|| .T.})"), std::string("KLIENT:MIASTO = \"K\"; QUIT"),
                        std::string("KLIENT:MIASTO = \"K"), std::string("KLIENT:NIEMA == \"x\""), std::string(".T. .AND."),
                        std::string("KLIENT:RABAT == \"5\""), gleboki, zagniezdzony}) {
    // The evaluator hands the resolver the bare field name, without the KLIENT prefix. A nullopt
    // answer means there is no such field and makes the whole condition fail.
    auto wynik = WarunekKsiegowania::oblicz(w, [](const std::string& n) -> std::optional<Wartosc> {
      if (n == "MIASTO") return Wartosc("Kraków");
      if (n == "RABAT") return Wartosc(5);
      return std::nullopt;
    });
    EXPECT_FALSE(wynik.poprawny) << w.substr(0, 60);
  }
  // Through the rules: each failing rule is reported once and never applies.
  reguly({regula("FA", "FERASE(\"REGKS.dbf\")", 201, 0, ""), regula("FA", "", 200, 0, "")});
  EXPECT_EQ(Liczba(200), KA::ksiegowanie("FA", "ABC"));
  // The refused condition leaves one message, the unconditional rule supplies 200, and the table
  // named in the condition is still on disk.
  ASSERT_EQ(1u, niepowodzenia().size());
  EXPECT_TRUE(std::filesystem::exists(katalog_ / "REGKS.dbf"));
}

TEST_F(KsiegowanieAutomatyczneTest, GramatykaWarunkow) {
  // The city has spaces on both sides; the results below hold only if the evaluator trims it.
  auto odw = [](const std::string& n) -> std::optional<Wartosc> {
    if (n == "MIASTO") return Wartosc("  Kraków ");
    if (n == "RABAT") return Wartosc(Liczba(5));
    if (n == "VIP") return Wartosc(false);
    return std::nullopt;
  };
  struct Przypadek {
    const char* warunek;
    bool wynik;
  };
  // Positions count from 1 and in letters, not bytes: in "Kraków" the small k is at 4, SUBSTR from
  // 4 for 2 gives "kó", and LEN is 6 although ó takes two bytes in UTF-8. Letter case matters in
  // values, but not in operators such as .and.
  for (auto [w, oczekiwany] : {Przypadek{"KLIENT:MIASTO == \"Kraków\"", true},  // trimmed
                               {"KLIENT:MIASTO = \"Kra\"", true},              // plain equality: begins with
                               {"KLIENT:MIASTO == \"Kra\"", false},
                               {"UPPER(KLIENT:MIASTO) == \"KRAKÓW\"", true},
                               {"LOWER(LEFT(KLIENT:MIASTO, 3)) == 'kra'", true},
                               {"SUBSTR(KLIENT:MIASTO, 4, 2) == \"kó\"", true},
                               {"RIGHT(KLIENT:MIASTO, 2) == \"ów\" .AND. LEN(KLIENT:MIASTO) == 6", true},
                               {"\"ra\" $ KLIENT:MIASTO .AND. AT(\"k\", KLIENT:MIASTO) == 4", true},
                               {"KLIENT:RABAT >= 5 .AND. KLIENT:RABAT < 5.5 .AND. KLIENT:RABAT != -1", true},
                               {".NOT. KLIENT:VIP .AND. !(KLIENT:RABAT > 10)", true},
                               {"(KLIENT:VIP .OR. EMPTY(\"  \")) .and. .not. .F.", true},
                               {".T. .OR. KLIENT:NIEMA == 1", true},  // .OR. stops at the first true
                               {"KLIENT:MIASTO <> \"Kraków\" .OR. KLIENT:RABAT # 5", false}}) {
    auto r = WarunekKsiegowania::oblicz(w, odw);
    // Checked before the value, so that a condition which failed to evaluate is not mistaken for
    // one that is false.
    ASSERT_TRUE(r.poprawny) << w << ": " << r.blad;
    EXPECT_EQ(Wartosc(oczekiwany), r.wartosc) << w;
  }
  // Names come back in upper case, each once, in the order of first appearance: MIASTO is used
  // twice here, in different case, and listed once.
  EXPECT_EQ((std::vector<std::string>{"MIASTO", "RABAT"}),
            WarunekKsiegowania::odwolania("klient:miasto = 'x' .OR. KLIENT:RABAT > 1 .AND. KLIENT:MIASTO == ''"));
}

TEST_F(KsiegowanieAutomatyczneTest, PrzeniesienieRegulZUstawien) {
  reguly({});
  {
    // The block closes the stream, which puts the settings on disk before the rules are first
    // read.
    std::ofstream f(katalog_ / "Ustawienia.ini");
    // FA has an account and a description but no settlement entry, PZ has only zero accounts
    // beside its description, and XX is not a document symbol.
    f << "[Księgowanie automatyczne]\nFA=201\nPZ=0\nXX=5\n[Rozrachunki automatyczne]\nPZ=0\n"
         "[Opis zdarzenia gospodarczego]\nFA=Sprzedaż towarów\nPZ=Zakup\n";
  }
  // No explicit call starts the move: asking for a rule is enough, and the rule table, empty until
  // now, already answers with 201.
  EXPECT_EQ(Liczba(201), KA::ksiegowanie("FA", ""));
  EXPECT_EQ("Sprzedaż towarów", qv::Obetnij(KA::opisZdarzenia("FA", "")));
  qv::PlikINI ini(katalog_ / "Ustawienia.ini");
  ASSERT_TRUE(ini.wczytaj());
  // What was moved leaves the settings file, so FA is gone from both sections. The description of
  // PZ, whose accounts are both 0, stays, and so does the unknown XX.
  EXPECT_FALSE(ini.czytaj("Księgowanie automatyczne", "FA").has_value());
  EXPECT_FALSE(ini.czytaj("Opis zdarzenia gospodarczego", "FA").has_value());
  EXPECT_EQ("Zakup", ini.czytaj("Opis zdarzenia gospodarczego", "PZ").value_or(""));
  EXPECT_EQ("5", ini.czytaj("Księgowanie automatyczne", "XX").value_or(""));
  ASSERT_TRUE(qv::XQL("FROM REGKS WHERE SYMBOL={1}", "FA"));
  // The missing settlement entry of FA becomes 0 in the new row.
  EXPECT_EQ(Wartosc(0), qv::POLE("ROZRACH").value_or(Wartosc()));
  EXPECT_FALSE(qv::XQLNEXT() && qv::XQLNEXT()) << "one row";
  qv::XQLCLOSE();

  // A file with none of the symbols is not written again.
  auto czas = std::filesystem::last_write_time(katalog_ / "Ustawienia.ini");
  // The file's time is set back an hour, so a rewrite would show even where the file system keeps
  // coarse times.
  std::filesystem::last_write_time(katalog_ / "Ustawienia.ini", czas - std::chrono::hours(1));
  // Read back because the file system may round the time it was given; the comparison needs the
  // stored value.
  czas = std::filesystem::last_write_time(katalog_ / "Ustawienia.ini");
  KA::initClass();
  EXPECT_EQ(czas, std::filesystem::last_write_time(katalog_ / "Ustawienia.ini"));
}

}  // namespace
}  // namespace vivevodo::testy
