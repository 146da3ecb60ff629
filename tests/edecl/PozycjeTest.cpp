/*
 * Checks how the adding methods of EDeklaracja turn values into elements of the detailed part.
 * Entries are added to a bare EDeklaracja, and Szczegoly then writes the document and returns that
 * part as one line, so the order of calls shows as the order of elements. The fixture records
 * message boxes instead of showing them, which lets the tests also check what the user is told,
 * next to the remarks kept in aUwagi and the lines written to the trace.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/edecl/Pomocnicze.h"

namespace qv::test {
namespace {

using namespace qv::literaly;

class Pozycje : public EDeklaracjaTestBaza {};

TEST_F(Pozycje, DodawaczeLiczbowe) {
  using Dodawacz = std::function<void(EDeklaracja&, const std::string&, const Liczba&, bool)>;
  // Choices follow rules of their own: DodajPozycjeWybor turns 2 into 1 and omits 0,
  // DodajPozycjeWybor2 omits 3 where DodajPozycjeWybor3 writes it, DodajPozycjeWybor4 omits 1.5,
  // and a mandatory yes/no of zero becomes 2.
  struct Przypadek {
    const char* opis;
    // Gives the different methods one signature so that they fit in one table; the rows for plain
    // choices ignore the flag, which they don't pass on.
    Dodawacz dodaj;
    // Halves round away from zero: 2.675 gives 2.68 and -0.005 gives -0.01. The _d literals matter
    // here, since 2.675 as a binary double lies just below the half and would round to 2.67.
    Liczba wartosc;
    // Limits apply before the test for zero: -5 in a non-negative amount becomes 0, which is
    // omitted when optional and written as 0 when mandatory. In the same way a percentage of 150
    // is cut to 100.00, and -3 disappears.
    bool obowiazkowe;
    std::string wynik;  // the elements written
  } przypadki[] = {
      {"C zero", [](auto& e, auto& n, auto& v, bool o) { e.DodajPozycjeKwoteC(n, v, o); }, 0, false, ""},
      {"C zero obowiązkowe", [](auto& e, auto& n, auto& v, bool o) { e.DodajPozycjeKwoteC(n, v, o); }, 0, true, "<P_1>0</P_1>"},
      {"C ujemna", [](auto& e, auto& n, auto& v, bool o) { e.DodajPozycjeKwoteC(n, v, o); }, -250, false, "<P_1>-250</P_1>"},
      {"C trzecie miejsce", [](auto& e, auto& n, auto& v, bool o) { e.DodajPozycjeKwoteC(n, v, o); }, 10.004_d, false, "<P_1>10</P_1>"},
      {"C nieujemna ujemna", [](auto& e, auto& n, auto& v, bool o) { e.DodajPozycjeKwoteCNieujemna(n, v, o); }, -5, false, ""},
      {"C nieujemna ujemna obowiązkowe", [](auto& e, auto& n, auto& v, bool o) { e.DodajPozycjeKwoteCNieujemna(n, v, o); }, -5, true, "<P_1>0</P_1>"},
      {"2 obowiązkowe zero", [](auto& e, auto& n, auto& v, bool o) { e.DodajPozycjeKwote2(n, v, o); }, 0, true, "<P_1>0.00</P_1>"},
      {"2 połówka grosza", [](auto& e, auto& n, auto& v, bool o) { e.DodajPozycjeKwote2(n, v, o); }, 2.675_d, false, "<P_1>2.68</P_1>"},
      {"2 ujemna", [](auto& e, auto& n, auto& v, bool o) { e.DodajPozycjeKwote2(n, v, o); }, -0.005_d, false, "<P_1>-0.01</P_1>"},
      {"2 nieujemna", [](auto& e, auto& n, auto& v, bool o) { e.DodajPozycjeKwote2Nieujemna(n, v, o); }, -12.5_d, true, "<P_1>0.00</P_1>"},
      {"procent ponad 100", [](auto& e, auto& n, auto& v, bool o) { e.DodajPozycjeProcent(n, v, o); }, 150, false, "<P_1>100.00</P_1>"},
      {"procent ujemny", [](auto& e, auto& n, auto& v, bool o) { e.DodajPozycjeProcent(n, v, o); }, -3, false, ""},
      {"udział", [](auto& e, auto& n, auto& v, bool o) { e.DodajPozycjeUdzial(n, v, o); }, 50, false, "<P_1>50.000000</P_1>"},
      {"udział ułamkowy", [](auto& e, auto& n, auto& v, bool o) { e.DodajPozycjeUdzial(n, v, o); }, 33.3333335_d, false, "<P_1>33.333334</P_1>"},
      {"naturalna ujemna", [](auto& e, auto& n, auto& v, bool o) { e.DodajPozycjeNaturalna(n, v, o); }, -2, true, "<P_1>0</P_1>"},
      {"rok", [](auto& e, auto& n, auto& v, bool o) { e.DodajPozycjeRok(n, v, o); }, 2025, false, "<P_1>2025</P_1>"},
      {"tak/nie zero obowiązkowe", [](auto& e, auto& n, auto& v, bool o) { e.DodajPozycjeWyborTakNie(n, v, o); }, 0, true, "<P_1>2</P_1>"},
      {"tak/nie 1", [](auto& e, auto& n, auto& v, bool o) { e.DodajPozycjeWyborTakNie(n, v, o); }, 1, false, "<P_1>1</P_1>"},
      {"wybór 2", [](auto& e, auto& n, auto& v, bool) { e.DodajPozycjeWybor(n, v); }, 2, false, "<P_1>1</P_1>"},
      {"wybór 0", [](auto& e, auto& n, auto& v, bool) { e.DodajPozycjeWybor(n, v); }, 0, false, ""},
      {"wybór2 3", [](auto& e, auto& n, auto& v, bool) { e.DodajPozycjeWybor2(n, v); }, 3, false, ""},
      {"wybór3 3", [](auto& e, auto& n, auto& v, bool) { e.DodajPozycjeWybor3(n, v); }, 3, false, "<P_1>3</P_1>"},
      {"wybór4 1.5", [](auto& e, auto& n, auto& v, bool) { e.DodajPozycjeWybor4(n, v); }, 1.5_d, false, ""},
  };
  for (const auto& p : przypadki) {
    // A fresh e-declaration for each row, because entries add up within one object.
    EDeklaracja e;
    p.dodaj(e, "P_1", p.wartosc, p.obowiazkowe);
    EXPECT_EQ(Szczegoly(e), p.wynik) << p.opis;
  }
  // This covers 10.004 in whole zloty too: it is rounded to 10 without the message that 1234.56
  // causes in the next test.
  EXPECT_TRUE(komunikaty().empty());
}

TEST_F(Pozycje, KwotaZGroszamiWZlotychDajeKomunikatIZaokraglenie) {
  EDeklaracja e;
  e.DodajPozycjeKwoteC("P_46", Liczba::z("1234.56"));
  ASSERT_EQ(komunikaty().size(), 1u);
  EXPECT_EQ(komunikaty()[0].tekst,
            "Wartość pola P_46=1234.56 jest zaokrąglone do liczby całkowitej. Deklaracja może zawierać błędy.");
  EXPECT_EQ(Szczegoly(e), "<P_46>1235</P_46>");
}

TEST_F(Pozycje, PustaPozycjaObowiazkowa) {
  DIAGNOSTYKA().wlacz(false);
  EDeklaracja e;
  // Spaces alone count as no value. Since the entry is mandatory, the element is still written,
  // empty, and the user gets both a message and a remark.
  e.DodajPozycje("P_9", "   ", true);
  ASSERT_EQ(komunikaty().size(), 1u);
  // The message's own text only: the call stack goes to the trace, not to the user.
  EXPECT_EQ(komunikaty()[0].tekst, "Pole P_9 jest puste. Deklaracja może być nieprawidłowa.");
  ASSERT_EQ(e.aUwagi.size(), 1u);
  EXPECT_EQ(e.aUwagi[0], "Brak wartości w polu P_9");
  EXPECT_EQ(Szczegoly(e), "<P_9/>");
}

TEST_F(Pozycje, TekstyPrzycinaneIBezLamanLinii) {
  EDeklaracja e;
  // The line break goes without a space in its place, so "a" and "b" join into "ab".
  e.DodajPozycje("P_1", "  a\r\nb  ");
  e.DodajPozycje("P_2", "   ");
  // Without a name there is no element to write, so the entry is dropped even though it is
  // mandatory and has a value.
  e.DodajPozycje("", "bez nazwy", true);
  e.DodajPozycje("P_3", "Kowalski & <Syn>");
  EXPECT_EQ(Szczegoly(e), "<P_1>ab</P_1><P_3>Kowalski &amp; &lt;Syn&gt;</P_3>");
}

TEST_F(Pozycje, ZbiornikiZagniezdzoneIAtrybuty) {
  EDeklaracja e;
  e.DodajPozycjeKwote2("P_1", 1);
  // Opens a container that takes the entries that follow until ZamknijZbiornik; DodajAtrybut
  // applies to the container just opened.
  e.DodajZbiornik("P_E").DodajAtrybut("typ", "G");
  e.DodajPozycjeKwote2("P_E1", Liczba::z("10.5"));
  e.DodajZbiornik("P_EW").DodajAtrybut("typ", "G").DodajAtrybut("nr", "1");
  e.DodajPozycje("P_EW1", "x");
  // One call closes one level, P_EW first and then P_E. With a call missing, P_F would end up
  // inside P_E.
  e.ZamknijZbiornik();
  e.ZamknijZbiornik();
  // Entries that write nothing still make the container count as filled.
  e.DodajZbiornik("P_F").DodajAtrybut("typ", "G");
  e.DodajPozycjeKwote2("P_F1", 0);
  e.ZamknijZbiornik();
  // No entries and not mandatory: not written, attributes and all.
  e.DodajZbiornik("P_G").DodajAtrybut("typ", "G");
  e.ZamknijZbiornik();
  // The second argument makes the container mandatory, so it is written even with nothing in it.
  e.DodajZbiornik("P_H", true);
  e.ZamknijZbiornik();
  e.DodajPozycjeKwote2("P_2", 2);
  // Five containers were opened and five closed, so none may be left on the stack.
  EXPECT_TRUE(e.aStosPozycji.empty());
  EXPECT_EQ(Szczegoly(e),
            "<P_1>1.00</P_1><P_E typ=\"G\"><P_E1>10.50</P_E1><P_EW typ=\"G\" nr=\"1\"><P_EW1>x</P_EW1></P_EW></P_E>"
            "<P_F typ=\"G\"/><P_H/><P_2>2.00</P_2>");
}

TEST_F(Pozycje, WatpliwyWyborTylkoWSladzie) {
  // The process id in the name keeps test runs going on at the same time from sharing a trace
  // file.
  auto plik = std::filesystem::temp_directory_path() / ("qv_slad_" + std::to_string(::getpid()) + ".txt");
  DIAGNOSTYKA().ustawPlik(plik);
  DIAGNOSTYKA().wlacz(true);
  EDeklaracja e;
  // The value 2 is accepted and leaves a line in the trace, but no message for the user.
  e.DodajPozycjeWybor("P_34", 2);
  DIAGNOSTYKA().wlacz(false);
  std::ifstream we(plik);
  std::string slad((std::istreambuf_iterator<char>(we)), {});
  EXPECT_NE(slad.find("Możliwa nieprawidłowa wartość P_34 2"), std::string::npos);
  EXPECT_TRUE(komunikaty().empty());
  // The diagnostics object outlives this test, so it has to let go of the path before the file is
  // removed.
  DIAGNOSTYKA().ustawPlik({});
  std::filesystem::remove(plik);
}

}  // namespace
}  // namespace qv::test
