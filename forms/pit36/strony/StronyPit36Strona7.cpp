// Page 7 of PIT-36: the tax, J (deductions from the tax), K (the liability) and L (the
// advances and the art. 30g tax month by month, for the taxpayer and for the spouse).
#include <string>
#include <string_view>

#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/pit36/strony/StronyPit36.h"
#include "forms/pit36/strony/StronyPit36Pomoc.h"
#include "forms/sections/SekcjaNalezneZaliczki.h"
#include "forms/sections/SeparatorySekcji.h"

namespace qv {

using namespace pit36;

std::shared_ptr<Formularz> ZrobPit36_7(bool wspolne, SzerokoscZakladekPit36 zakladki) {
  auto strona = NowaStrona(113, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPit36_7(s); };
  double y = kGora;
  int k = 1;
  JednoPole(f, k, y, 80, false).zerowpis = true;
  y -= 80 + 50;
  // The deductions of PIT/O's part C are taken from it on every run: shown, never typed.
  DwaPola(f, k, y, 80, false, false);
  y -= 80;
  JednoPole(f, k, y, 80, false);
  y -= 80;
  JednoPole(f, k, y, 80, false);
  y -= 80 + 50;
  // 306, the tax due, in full złoty; 307, the advances, with their grosze (a child's half of
  // a PIT/M advance among them).
  JednoPole(f, k, y, 80, false, TypPola::Calkowita).zerowpis = true;
  y -= 80;
  JednoPole(f, k, y, 80, false).zerowpis = true;
  y -= 80;
  JednoPole(f, k, y, 105, false).zerowpis = true;
  y -= 105;
  JednoPole(f, k, y, 105, false).zerowpis = true;
  y -= 105;
  y -= 50 + 50 + 30 + 35 + 40;
  NALEZNEZALICZKIPOLA(f, k, y, true);
  y -= 35 + 40;
  NALEZNEZALICZKIPOLA(f, k, y, wspolne);
  f.Zmiana = [](int a, int b, bool) { ZmianaPit36_7(a, b); };
  return strona;
}

void RysujPit36_7(Formularz& f) {
  ZAZAZO(f);
  f.ProstR({kLewa, 265}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  double y = kGora;
  int nPoz = 301;
  // A heading of size 56 stands on the rule of its first row: its descenders ("ą", "g") run
  // into it on paper, so such a heading is set a little smaller and higher.
  auto sekcja = [&](std::string_view tytul, bool zeZejsciem = false) {
    FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
    if (zeZejsciem)
      f.Tekst({175, y - 48.5}, 1745, 52, tytul);
    else
      f.Tekst({175, y - 50}, 1745, 56, tytul);
    y -= 50;
  };

  WierszKwot(f, nPoz, y, 80, 1175,
             {"Podatek", "Do kwoty z poz. 296 należy dodać kwotę z poz. 298 i odjąć sumę kwot z poz. 299 i 300.",
              "Jeżeli różnica jest liczbą ujemną, należy wpisać 0."},
             Kolumny::Jedna);

  sekcja("J. Odliczenia od podatku");
  ZlGr(f, y);
  WierszKwot(f, nPoz, y, 80, 1175,
             {"Odliczenia od podatku - wykazane w części C załącznika PIT/O", "",
              "Suma odliczanych kwot nie może przekroczyć podatku z poz. 301."});
  WierszKwot(f, nPoz, y, 80, 1175,
             {"Podatek po odliczeniach", "", "Od kwoty z poz. 301 należy odjąć sumę kwot z poz. 302 i 303."},
             Kolumny::Jedna);
  WierszKwot(f, nPoz, y, 80, 1175,
             {"Odliczenia od podatku wydatków mieszkaniowych - wykazane w części C.2. załącznika PIT/D",
              "Odliczenia nie mogą przekroczyć kwoty z poz. 304. Nadwyżka odliczeń ponad kwotę z poz. 304 podlega",
              "odliczeniu w następnych latach."},
             Kolumny::Jedna);

  sekcja("K. Obliczenie zobowiązania podatkowego", true);
  f.Tekst({1680, y + 3}, 230, kTekstDrobny, "zł,  gr", true);
  WierszKwot(f, nPoz, y, 80, 1175,
             {"Podatek należny (po zaokrągleniu do pełnych złotych)", "",
              "Od kwoty z poz. 304 należy odjąć kwotę z poz. 305."},
             Kolumny::Jedna);
  WierszKwot(f, nPoz, y, 80, 1175,
             {"Suma należnych zaliczek za rok podatkowy, w tym zaliczek pobranych przez płatników lub",
              "przekazanych płatnikom (spółkom nieruchomościowym)", "Suma kwot z poz. 138, 200, 203 i 204."},
             Kolumny::Jedna);
  WierszKwot(f, nPoz, y, 105, 1175,
             {"Różnica między podatkiem należnym a sumą należnych zaliczek za rok podatkowy,",
              "w tym zaliczek pobranych przez płatników lub przekazanych płatnikom (spółkom", "nieruchomościowym)",
              "Od kwoty z poz. 306 należy odjąć kwotę z poz. 307. Jeżeli różnica jest liczbą ujemną, należy wpisać 0."},
             Kolumny::Jedna);
  WierszKwot(f, nPoz, y, 105, 1175,
             {"Różnica między sumą należnych zaliczek za rok podatkowy, w tym zaliczek pobranych",
              "przez płatników lub przekazanych płatnikom (spółkom nieruchomościowym), a podatkiem", "należnym",
              "Od kwoty z poz. 307 należy odjąć kwotę z poz. 306. Jeżeli różnica jest liczbą ujemną, należy wpisać 0."},
             Kolumny::Jedna);

  sekcja("L. Zaliczki, o których mowa w art. 44 ust. 1 ustawy, oraz podatek,");
  f.Tekst({175, y - 50}, 800, 56, "    o którym mowa w art. 30g ustawy");
  f.Tekst({1000, y - 50}, 920, kTekstDrobny,
          "Pozycje dotyczące należnych zaliczek oraz zapłaconych zaliczek wypełniają");
  y -= 50;
  f.Tekst({235, y - 27}, 1685, kTekstDrobny, "również podatnicy, o których mowa w art. 44 ust. 14 ustawy.");
  y -= 30;
  for (int nr : {1, 2}) {
    f.Linia({kLewa, y}, {kPrawa, y});
    f.Tekst({175, y - 37}, 1745, 42,
            "L." + std::to_string(nr) +
                ". Zaliczki, o których mowa w art. 44 ust. 1 ustawy, oraz podatek, o którym ");
    y -= 35;
    f.Tekst({175, y - 37}, 1745, 42,
            std::string("     mowa w art. 30g ustawy - ") + (nr == 1 ? "podatnik" : "małżonek"));
    y -= 40;
    NALEZNEZALICZKIRYSUJ(f, nPoz, y, 1, 8);
  }

  NUMERSTRONY(f, kKod, kWariant, 7, kStronPit36);
}

void ZmianaPit36_7(int nrStrony, int nrPola, bool wymus) { ZmianaStrony(7, nrStrony, nrPola, wymus); }

}  // namespace qv
