// Page 9 of PIT-28: the lump sum of every month (section Q), the revenue of a suspension and of
// asset sales (R, S), the 1.5 % request (T), contact data (U), the attachments and where the
// PIT/D went (V), the large-family card (W), two declarations (X), the refund account (Y) and
// the signature (Z).
#include <array>
#include <string>

#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/pit28/oblicz/PozycjePit28.h"
#include "forms/pit28/strony/StronyPit28.h"
#include "forms/sections/KreatorySekcji.h"
#include "forms/sections/PomocStron.h"
#include "forms/sections/SekcjaInformacjeUzupelniajace.h"
#include "forms/sections/SekcjaKDR.h"
#include "forms/sections/SekcjaWniosekOJednymProcencie.h"
#include "forms/sections/SeparatorySekcji.h"

namespace qv {

using namespace strony;

namespace {

constexpr std::string_view kKod = "PIT-28";
constexpr int kPozPodatku = 232;  // the lump sum due, of which the 1.5 % is reckoned
constexpr double kMiesiac = 235, kKolumnaZalacznikow = 245;
double XMiesiaca(int j) { return 520 + kMiesiac * (j - 1); }

constexpr std::array<const char*, 12> kMiesiace{"I",   "II",   "III / I kwartał",   "IV", "V",  "VI / II kwartał",
                                                "VII", "VIII", "IX / III kwartał", "X",  "XI", "XII / IV kwartał"};

// Sections R and S: a heading of two lines, a note, and one box of 150 at the right.
struct SekcjaRS {
  const char* linia1;
  const char* linia2;
  const char* uwaga;
};
constexpr std::array<SekcjaRS, 2> kSekcjeRS{{
    {"R. Przychody osiągnięte w okresie zawieszenia", "wykonywania działalności gospodarczej",
     "W poz. 251 należy wykazać objęte ryczałtem przychody, które zostały ujęte w części D."},
    {"S. Przychody z odpłatnego zbycia składników majątku, o których mowa",
     "w art. 14 ust. 2 pkt 1 i 19 ustawy o podatku dochodowym 22)",
     "W poz. 252 należy wykazać objęte ryczałtem przychody, które zostały ujęte w części D."},
}};

}  // namespace

std::shared_ptr<Formularz> ZrobPit28_9(SzerokoscZakladekPit28 zakladki) {
  auto strona = NowaStrona(kPolPit28[8], zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPit28_9(s); };
  int n = 1;
  double nY = kGora - 50 - 50 - 30;
  for (int r = 0; r < 2; ++r) {
    for (int j = 1; j <= 6; ++j)
      DodajPole(f, n, {XMiesiaca(j) + 20, nY - 75}, {195, 50}, {XMiesiaca(j) + 10, nY - 75}, {215, 50},
                TypPola::Calkowita, -1, true);
    nY -= 80 + 30;
  }
  nY += 30;
  for (std::size_t i = 0; i < kSekcjeRS.size(); ++i) {
    DodajPole(f, n, {1480, nY - 75}, {430, 50}, {1470, nY - 145}, {450, 120}, TypPola::Kwota, -1, true);
    nY -= 150;
  }
  // T, U.
  FormularzDodajPolaWnioskuOJednymProcencie(f, nY, n, kKod);
  FORMULARZDODAJPOLAINFORMACJIUZUPELNIAJACYCH(f, nY, n, kKod);
  // V: the counts and where the PIT/D went, which the calculation writes; the boxes 263 to 265
  // take input for a PIT/D filed outside this set and to move the set's PIT/D (see the
  // calculation).
  nY -= 60 + 25 + 30;
  for (int i = 0; i < 4; ++i)
    DodajPole(f, n, {kLewa + kKolumnaZalacznikow * i + 10, nY - 75}, {kKolumnaZalacznikow - 20, 50},
              {kLewa + kKolumnaZalacznikow * i + 5, nY - 100}, {kKolumnaZalacznikow - 10, 75}, TypPola::Calkowita, -1,
              false);
  const double x263 = kLewa + 4 * kKolumnaZalacznikow;
  DodajPole(f, n, {x263 + 30, nY - 95 + 12}, {250, 20}, {x263 + 5, nY - 100}, {1765 - 4 * kKolumnaZalacznikow - 10, 50},
            TypPola::Wybor, 2, true, 0, "-1");
  nY -= 105;
  DodajPole(f, n, {270, nY - 125 + 12}, {450, 20}, {175, nY - 128}, {3 * kKolumnaZalacznikow - 20, 50}, TypPola::Wybor,
            3, true, 0, "-1");
  const double x265 = kLewa + 3 * kKolumnaZalacznikow;
  for (const double dy : {100, 150})
    DodajPole(f, n, {x265 + 10, nY - dy}, {880, 50}, {x265 + 5, nY - dy}, {kPrawa - x265 - 10, 50}, TypPola::Tekst, 80,
              true);
  nY -= 155;
  // W.
  FORMULARZDODAJPOLAKDR(f, nY, n, kKod);
  // X: two tick boxes.
  nY -= 60;
  DodajPole(f, n, {315, nY - 50}, {20, 20}, {245, nY - 65}, {1675, 50}, TypPola::Ptaszek, 1, true);
  DodajPole(f, n, {315, nY - 95}, {20, 20}, {245, nY - 110}, {1675, 50}, TypPola::Ptaszek, 1, true);
  nY -= 115;
  // Y: the account.
  nY -= 75 + 50;
  for (int i = 0; i < 2; ++i) {
    CPole& pole = DodajPole(f, n, {185, nY - 75}, {1725, 50}, {175, nY - 75}, {1745, 50}, TypPola::Tekst, 400, true);
    if (i == 0) PoleKraju(pole);  // the bank's country; the currency below
    nY -= 80;
  }
  DodajPole(f, n, {185, nY - 75}, {1095, 50}, {175, nY - 75}, {1115, 50}, TypPola::Tekst, 400, true);
  DodajPole(f, n, {1320, nY - 75}, {590, 50}, {1310, nY - 75}, {610, 50}, TypPola::Tekst, 400, true);
  nY -= 120;
  // Z: the signature box 272 has no field.
  nY -= 60;
  // 75 below the box's top, as every field, clear of the box's long label.
  DodajPole(f, n, {855, nY - 75}, {1055, 50}, {845, nY - 75}, {1075, 50}, TypPola::Tekst, 400, true);
  f.Zmiana = [](int a, int b, bool w) { ZmianaPit28N(9, a, b, w); };
  return strona;
}

void RysujPit28_9(Formularz& f) {
  ZAZAZO(f);
  f.ProstR({kLewa, 355}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  double nY = kGora;
  int nPoz = 239;

  // Q. The heading's two lines fill the 100 units above the months' rule, at 44 high: lower,
  // the second line would stand in the months' heading row.
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, nY);
  f.Tekst({175, nY - 39}, 1745, 44,
          "Q. Ryczałt obliczony i wykazany w ewidencji przychodów w poszczególnych miesiącach (kwartałach),");
  f.Tekst({235, nY - 84}, 1685, 44,
          "a także obliczony przez podatnika, o którym mowa w art. 15 ust. 3 ustawy (po dokonanych odliczeniach) 20)");
  nY -= 100;
  f.Linia({kLewa, nY}, {kPrawa, nY});
  for (int r = 0; r < 2; ++r) {
    f.Prost({kLewa, nY - 30}, {520, nY});
    f.Tekst({kLewa, nY - 27}, 355, kTekstDrobny, "Miesiące", false, true);
    for (int j = 1; j <= 6; ++j) {
      f.Prost({XMiesiaca(j), nY - 30}, {XMiesiaca(j) + kMiesiac, nY});
      f.Tekst({XMiesiaca(j), nY - 27}, kMiesiac, kTekstDrobny, kMiesiace[static_cast<std::size_t>(r * 6 + j - 1)],
              false, true);
    }
    nY -= 30;
    f.Prost({kLewa, nY - 80}, {520, nY});
    f.Tekst({175, nY - 32}, 319, kTekstPodpisu, "Ryczałt");
    for (int j = 1; j <= 6; ++j) Ramka(f, nPoz, XMiesiaca(j), nY - 80, kMiesiac, 80);
    nY -= 80;
  }

  // R and S.
  for (const SekcjaRS& s : kSekcjeRS) {
    FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, nY);
    const double gora = nY;
    f.Tekst({175, gora - 60}, 1275, 50, s.linia1);
    f.Tekst({235, gora - 110}, 1215, 50, s.linia2);
    f.Tekst({235, gora - 140}, 1215, kTekstDrobny, s.uwaga);
    Ramka(f, nPoz, 1460, gora - 150, 470, 150);
    nY = gora - 150;
  }

  // T and U.
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, nY);
  FORMULARZWYSWIETLWNIOSEKOJEDNYMPROCENCIE(f, nY, nPoz, "T", kKod, kPozPodatku);
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, nY);
  FORMULARZWYSWIETLINFORMACJEUZUPELNIAJACE(f, nY, nPoz, "U", kKod);

  // V. The captions inside the boxes start after the boxes' labels.
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, nY);
  f.Tekst({175, nY - 60}, 1745, 56, "V. Informacja o załącznikach");
  nY -= 60;
  static constexpr std::string_view kUwagaV[] = {
      "W poz. od 259 do 262 należy podać liczbę dołączonych załączników. Poz. 263 i 264 wypełniają podatnicy, którzy "
      "załącznik PIT/D dołączyli do",
      "innego niż składane zeznanie. Jeśli w poz. 263 zaznaczono kwadrat nr 2, należy również wypełnić poz. 265.",
  };
  LinieTekstu(f, 175, nY - 25, 1745, kUwagaV, UkladLinii::Drobny);
  nY -= 55;
  const double T = nY;
  static constexpr const char* kZalaczniki[] = {" PIT/O", " PIT/D", " PIT-2K", " PIT-28/B"};
  for (int i = 0; i < 4; ++i) Ramka(f, nPoz, kLewa + kKolumnaZalacznikow * i, T - 105, kKolumnaZalacznikow, 105, kZalaczniki[i]);
  const double x263 = kLewa + 4 * kKolumnaZalacznikow;
  Ramka(f, nPoz, x263, T - 105, kPrawa - x263, 105);
  const std::string_view linie263[] = {"Załącznik PIT/D dołącza do swojego zeznania", "(zaznaczyć właściwy kwadrat):"};
  LinieTekstu(f, x263 + 95, T - 30, kPrawa - x263 - 105, linie263, UkladLinii::Opis);
  f.Tekst({x263 + 65, T - 97}, 0, kTekstPodpisu, "1. podatnik");
  f.Tekst({x263 + 315, T - 97}, 0, kTekstPodpisu, "2. małżonek");
  nY -= 105;
  const double T2 = nY;
  const double x265 = kLewa + 3 * kKolumnaZalacznikow;
  Ramka(f, nPoz, kLewa, T2 - 155, x265 - kLewa, 155);
  const std::string_view linie264[] = {"Kod formularza, do którego został dołączony",
                                       "załącznik PIT/D (zaznaczyć właściwy kwadrat):"};
  LinieTekstu(f, 260, T2 - 30, x265 - 270, linie264, UkladLinii::Opis);
  f.Tekst({300, T2 - 127}, 0, kTekstPodpisu, "1. PIT-28");
  f.Tekst({525, T2 - 127}, 0, kTekstPodpisu, "2. PIT-36");
  f.Tekst({750, T2 - 127}, 0, kTekstPodpisu, "3. PIT-37");
  Ramka(f, nPoz, x265, T2 - 155, kPrawa - x265, 155);
  f.Tekst({x265 + 95, T2 - 30}, kPrawa - x265 - 105, kTekstDrobny,
          "Identyfikator podatkowy, nazwisko i imię małżonka oraz urząd, do którego został złożony załącznik PIT/D");
  nY -= 155;

  // W.
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, nY);
  FORMULARZWYSWIETLKDR(f, nY, nPoz, "W", kKod);

  // X.
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, nY);
  double koniec = 0;
  f.Tekst({175, nY - 55}, 1745, 55, "X. Informacje dodatkowe", false, false, &koniec);
  f.Tekst({koniec + 30, nY - 55}, kPrawa - 40 - koniec, kTekstPodpisu, "(należy zaznaczyć właściwe kwadraty)");
  nY -= 60;
  f.FPole({kLewa, nY - 115}, {1765, 115}, "");
  static constexpr const char* kDeklaracje[] = {
      "podatnik wybrał kwartalny sposób ryczałtu na podstawie art. 21 ust. 1a ustawy",
      "podatnik wybrał metodę ustalania daty powstania przychodów na podstawie art. 14 ust. 1j ustawy o podatku "
      "dochodowym",
  };
  double yX = nY - 55;
  for (const char* tekst : kDeklaracje) {
    f.Tekst({175, yX}, 120, kTekstPodpisu, Etykieta(nPoz++));
    f.Tekst({345, yX}, 1575, kTekstPodpisu, tekst);
    yX -= 45;
  }
  nY -= 115;

  // Y.
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, nY);
  f.Tekst({175, nY - 55}, 1745, 55, "Y. Rachunek osobisty właściwy do zwrotu nadpłaty");
  // Two lines of small print between the heading and the first box (three do not fit there).
  static constexpr std::string_view kUwagaY[] = {
      "Jeżeli z zeznania wynika nadpłata w tej części można wskazać rachunek bankowy lub w spółdzielczej kasie "
      "oszczędnościowo-kredytowej (SKOK), niezwiązany z prowadzoną",
      "działalnością gospodarczą, którego podatnik jest posiadaczem lub współposiadaczem. Wskazany rachunek "
      "zastępuje rachunek zgłoszony wcześniej urzędowi.",
  };
  LinieTekstu(f, 235, nY - 85, 1685, kUwagaY, UkladLinii::Drobny);
  nY -= 125;
  Ramka(f, nPoz, kLewa, nY - 80, 1765, 80,
        " Kraj siedziby banku (oddziału) (uzupełnić wyłącznie, gdy wskazano rachunek zagraniczny)");
  nY -= 80;
  Ramka(f, nPoz, kLewa, nY - 80, 1765, 80, " Waluta, w której jest prowadzony rachunek");
  nY -= 80;
  Ramka(f, nPoz, kLewa, nY - 120, 1765, 120,
        " Pełny numer rachunku (w przypadku rachunku zagranicznego należy podać kod SWIFT)");
  // Under the fields, in the box's lowest part.
  f.Tekst({175, nY - 112}, 1000, kTekstDrobny, "1. Numer IBAN:");
  f.Tekst({1310, nY - 112}, 600, kTekstDrobny, "2. Kod SWIFT:");
  nY -= 120;

  // Z.
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, nY);
  f.Tekst({175, nY - 60}, 1745, 56, "Z. Podpis podatnika / osoby reprezentującej podatnika");
  nY -= 60;
  Ramka(f, nPoz, kLewa, nY - 80, 670, 80, " Podpis podatnika");
  Ramka(f, nPoz, 835, nY - 80, 1095, 80,
        " Imię i nazwisko oraz podpis osoby uprawnionej do podpisania zeznania w imieniu podatnika");
  NUMERSTRONY(f, "PIT-28", 27, 9, 10);
}

}  // namespace qv
