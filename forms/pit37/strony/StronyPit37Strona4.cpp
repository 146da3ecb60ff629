// Page 4 of PIT-37: sections I (the liability), J (the additional refund of the child relief),
// K (income under art. 45 ust. 3c), L (1.5 % for a public-benefit organisation), M (the
// attachments) and N (the account for refunds).
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/pit37/strony/StronyPit37.h"
#include "forms/pit37/strony/StronyPit37Pomoc.h"
#include "forms/sections/KreatorySekcji.h"
#include "forms/sections/SekcjaWniosekOJednymProcencie.h"
#include "platform/draw/Kolor.h"

namespace qv {

using namespace pit37;

std::shared_ptr<Formularz> ZrobPit37_4(bool wspolne, SzerokoscZakladek zakladki) {
  auto strona = NowaStrona(27, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPit37_4(s); };
  double y = kGora;
  int k = 1;
  // A field whose text area and frame both start 75 below the row's top.
  auto pole = [&](double x, double szerokosc, TypPola typ, bool editable) -> CPole& {
    return DodajPole(f, k, {x, y - 75}, {szerokosc, 50}, {x - 10, y - 75}, {szerokosc + 20, 50}, typ, -1, editable);
  };

  // I: the tax due, the tax to pay and the overpayment (the last two show a zero).
  y -= 80;
  pole(1450, 460, TypPola::Calkowita, false);
  y -= 80;
  pole(1450, 460, TypPola::Calkowita, false).zerowpis = true;
  y -= 80;
  pole(1450, 460, TypPola::Calkowita, false).zerowpis = true;

  // J: the contributions (the spouse's only in a joint return), the relief left over, the
  // refund and the total refund.
  y -= 80;
  y -= 80;
  CPole& p144 = pole(1450, 210, TypPola::Kwota, true);
  p144.zerowpis = true;
  p144.pozwalajWpisacPustePole = true;
  CPole& p145 = pole(1700, 210, TypPola::Kwota, wspolne);
  p145.zerowpis = wspolne;
  p145.pozwalajWpisacPustePole = wspolne;
  y -= 80;
  DodajPole(f, k, {1450, y - 75}, {210, 50}, {1440, y - 125}, {230, 100}, TypPola::Kwota, -1, false);
  DodajPole(f, k, {1700, y - 75}, {210, 50}, {1690, y - 125}, {230, 100}, TypPola::Kwota, -1, false);
  y -= 130;
  CPole& p148 = pole(1450, 460, TypPola::Kwota, false);
  p148.zerowpis = true;
  p148.pozwalajWpisacPustePole = true;
  y -= 80;
  pole(1450, 460, TypPola::Kwota, false).zerowpis = true;

  // K.
  y -= 80;
  y -= 80;
  y -= 80;
  pole(1450, 460, TypPola::Kwota, true);
  y -= 80;

  // L.
  FormularzDodajPolaWnioskuOJednymProcencie(f, y, k, "PIT-37");

  // M: the counts of attachments (computed), where the PIT/D goes, and the spouse's data for it.
  y -= 60;
  y -= 55;
  y -= 4;
  DodajPole(f, k, {185, y - 130}, {401, 50}, {175, y - 130}, {421, 55}, TypPola::Calkowita, 100, false);
  DodajPole(f, k, {626, y - 130}, {401, 50}, {616, y - 130}, {421, 55}, TypPola::Calkowita, 100, false);
  DodajPole(f, k, {1067, y - 130}, {401, 50}, {1057, y - 130}, {421, 55}, TypPola::Calkowita, 100, false);
  DodajPole(f, k, {1508, y - 130}, {400, 50}, {1498, y - 130}, {420, 55}, TypPola::Calkowita, 100, false);
  y -= 140;
  DodajPole(f, k, {325, y - 80}, {340, 20}, {175, y - 90}, {862, 40}, TypPola::Wybor, 2, false, 0, "-1");
  DodajPole(f, k, {1117, y - 80}, {600, 20}, {1057, y - 90}, {861, 40}, TypPola::Wybor, 3, false, 0, "-1");
  y -= 105;
  // Editable until the PIT/D coupling of the calculation locks it.
  DodajPole(f, k, {185, y - 75}, {1725, 50}, {175, y - 70}, {1745, 45}, TypPola::Tekst, 160, true);

  // N.
  y -= 80;
  y -= 80;
  y -= 4 * 25;
  y -= 30;
  y += 4;
  y += 2;
  DodajPole(f, k, {770, y - 60}, {20, 20}, {740, y - 75}, {400, 50}, TypPola::Ptaszek, 1, true);
  DodajPole(f, k, {1170, y - 60}, {20, 20}, {1140, y - 75}, {400, 50}, TypPola::Ptaszek, 1, true);
  y -= 80;
  // The text fields stand 5 above their boxes' bottom, as everywhere, below the captions.
  y -= 2;
  PoleKraju(DodajPole(f, k, {185, y - 75}, {1725, 50}, {175, y - 75}, {1745, 50}, TypPola::Tekst, 160, true));
  y -= 80;
  DodajPole(f, k, {185, y - 75}, {1725, 50}, {175, y - 75}, {1745, 50}, TypPola::Tekst, 3, true);
  y -= 80;
  DodajPole(f, k, {455, y - 75}, {920, 50}, {445, y - 75}, {940, 50}, TypPola::Tekst, 160, true);
  DodajPole(f, k, {1610, y - 75}, {300, 50}, {1600, y - 75}, {320, 50}, TypPola::Tekst, 160, true);
  y -= 80;

  f.Zmiana = [](int a, int b, bool) { ZmianaPit37_4(a, b); };
  return strona;
}

namespace {

void Naglowek(Formularz& f, double gora, std::string_view tytul) { f.Tekst({175, gora - 70}, 1745, 56, tytul); }

// A note band: lines 30 below its top and 25 lower each, in small print.
void Uwagi(Formularz& f, double gora, double x, double szerokosc, std::initializer_list<std::string_view> linie) {
  double y = gora - 30;
  for (std::string_view l : linie) {
    f.Tekst({x, y}, szerokosc, kTekstDrobny, l);
    y -= kOdstepDrobny;
  }
}

// A row whose description cell is dark (the results the filer must read).
void CiemnyWiersz(Formularz& f, double gora, std::initializer_list<std::string_view> linie) {
  f.ProstR({kLewa, gora - 80}, {1430, gora}, SRODOWISKOFORMULARZY().FormCiemny);
  LinieOpisu(f, 175, gora - 30, 1245, linie);
}

}  // namespace

void RysujPit37_4(Formularz& f) {
  f.ProstR({kLewa, 420}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  double y = kGora;
  int n = 141;

  // I.
  Naglowek(f, y, "I. Obliczenie zobowiązania podatkowego");
  y -= 80;
  OpisWiersza(f, y, 80,
              {"Podatek należny (po zaokrągleniu do pełnych złotych)", "Od kwoty z poz. 139 odejmij kwotę z poz. 140."});
  Ramka(f, n, 1430, y - 80, 500, 80);
  y -= 80;
  CiemnyWiersz(f, y,
               {"PODATEK DO ZAPŁATY",
                "Tę pozycję wypełnij, jeśli podatek należny jest równy zaliczkom pobranym przez płatników lub od nich "
                "większy.",
                "Kwotę tę obliczysz, jeśli od kwoty z poz. 141 odejmiesz kwoty z poz. 88 i poz. 125."});
  Ramka(f, n, 1430, y - 80, 500, 80);
  y -= 80;
  CiemnyWiersz(f, y,
               {"NADPŁATA (różnica między sumą zaliczek pobranych przez płatników a podatkiem należnym)",
                "Tę pozycję wypełnij, jeśli podatek należny jest mniejszy od zaliczek pobranych przez płatników.",
                "Kwotę tę obliczysz, jeśli od sumy kwot z poz. 88 i poz. 125 odejmiesz kwotę z poz. 141."});
  Ramka(f, n, 1430, y - 80, 500, 80);
  y -= 80;

  // J: a heading of two lines beside the column heads, both inside the band's 80.
  f.Tekst({175, y - 39}, 1245, 40, "J. Dodatkowy zwrot z tytułu ulgi na dzieci, jeśli ulga jest większa");
  f.Tekst({175, y - 77}, 1245, 40, "    od podatku");
  NaglowkiKolumn(f, y, 80);
  y -= 80;
  OpisWiersza(f, y, 80, {"Składki na ubezpieczenia społeczne i zdrowotne 6)"});
  Ramka(f, n, 1430, y - 80, 250, 80);
  Ramka(f, n, 1680, y - 80, 250, 80);
  y -= 80;
  OpisWiersza(f, y, 130,
              {"Różnica między kwotą przysługującego odliczenia a kwotą odliczoną w zeznaniu podatkowym 7)",
               "Podatnik - od sumy kwot z poz. 7 części E załącznika PIT/O odejmij kwotę wykazaną w części C tego "
               "załącznika",
               "w kolumnie \"podatnik\" w wierszu \"Ulga na dzieci\".",
               "Małżonek - od sumy kwot z poz. 8 części E załącznika PIT/O odejmij kwotę wykazaną w części C tego "
               "załącznika",
               "w kolumnie \"małżonek\" w wierszu \"Ulga na dzieci\"."});
  Ramka(f, n, 1430, y - 130, 250, 130);
  Ramka(f, n, 1680, y - 130, 250, 130);
  y -= 130;
  OpisWiersza(f, y, 80, {"Dodatkowy zwrot z tytułu ulgi na dzieci 8)"});
  Ramka(f, n, 1430, y - 80, 500, 80);
  y -= 80;
  f.ProstR({kLewa, y - 80}, {1430, y}, SRODOWISKOFORMULARZY().FormCiemny);
  f.Tekst({175, y - 32}, 1245, 36, "ŁĄCZNY ZWROT");
  f.Tekst({175, y - 80}, 1245, 36, "Wpisz sumę kwot z poz. 143 i poz. 148.");
  Ramka(f, n, 1430, y - 80, 500, 80);
  y -= 80;

  // K.
  Naglowek(f, y, "K. Dochody (przychody) wykazane na podstawie art. 45 ust. 3c ustawy");
  y -= 80;
  Uwagi(f, y, 225, 1695,
        {"Poz. 150 wypełnij, jeśli jesteś polskim rezydentem podatkowym i w roku podatkowym uzyskałeś dochody "
         "(przychody), od których na podstawie art. 30a ust. 2a",
         "ustawy płatnik pobrał 19% zryczałtowany podatek dochodowy z tytułu należności przekazanych na rzecz "
         "podatników (uprawnionych z papierów wartościowych",
         "zapisanych na rachunkach zbiorczych), których tożsamość nie została płatnikowi ujawniona."});
  y -= 80;
  OpisWiersza(f, y, 80, {"Dochody (przychody)"});
  Ramka(f, n, 1430, y - 80, 500, 80);
  y -= 80;

  // L.
  FORMULARZWYSWIETLWNIOSEKOJEDNYMPROCENCIE(f, y, n, "L", "PIT-37", 141);

  // M.
  f.Tekst({175, y - 60}, 1745, 56, "M. Informacje o załącznikach");
  y -= 60;
  Uwagi(f, y, 225, 1695,
        {"W pozycjach od 155 do 158 podaj liczbę załączników, które składasz. Poz. 159 i poz. 160 wypełnij, jeśli "
         "załącznik PIT/D dołączasz do innego zeznania.",
         "Poz. 161 wypełnij, jeśli PIT/D jest załącznikiem do zeznania, które składa małżonek."});
  y -= 55;
  const double kolumny[] = {165, 606, 1047, 1488, 1930};
  const char* zalaczniki[] = {"PIT/O", "Certyfikat rezydencji", "PIT-2K", "PIT/D"};
  for (int i = 0; i < 4; ++i) {
    f.Prost({kolumny[i], y - 55}, {kolumny[i + 1], y});
    f.Tekst({kolumny[i], y - 43}, kolumny[i + 1] - kolumny[i], 36, zalaczniki[i], false, true);
  }
  y -= 55;
  for (int i = 0; i < 4; ++i) Ramka(f, n, kolumny[i], y - 85, kolumny[i + 1] - kolumny[i], 85);
  y -= 85;

  // Where the PIT/D goes: the boxes are the fields' own, the labels plain texts.
  const Kolor tlo = Kolor::paleta(Kolor::kTlo);
  f.ProstR({kLewa, y - 105}, {1047, y}, tlo);
  f.Tekst({175, y - 32}, 0, 36, Etykieta(n++));
  // Narrowed to its part of the row: at full width it would run under the right part's fill.
  // It starts clear of the three-digit number before it.
  f.Tekst({235, y - 32}, 1047 - 235 - 10, 36,
          "Załącznik PIT/D dołącza do swojego zeznania (zaznacz właściwy kwadrat):");
  f.Tekst({355, y - 95}, 0, 36, "1. podatnik");
  f.Tekst({685, y - 95}, 0, 36, "2. małżonek");
  f.ProstR({1047, y - 105}, {kPrawa, y}, tlo);
  f.Tekst({1057, y - 32}, 0, 36, Etykieta(n++));
  f.Tekst({1117, y - 32}, kPrawa - 1117 - 10, 36, "Kod formularza, do którego został dołączony załącznik PIT/D");
  f.Tekst({1117, y - 57}, kPrawa - 1117 - 10, kTekstDrobny, "(zaznacz właściwy kwadrat):");
  f.Tekst({1137, y - 95}, 0, 36, "1. PIT-28");
  f.Tekst({1437, y - 95}, 0, 36, "2. PIT-36");
  f.Tekst({1737, y - 95}, 0, 36, "3. PIT-37");
  y -= 105;
  Ramka(f, n, kLewa, y - 80, 1765, 80,
        " Imię i nazwisko małżonka, jego identyfikator podatkowy i urząd skarbowy, do którego został złożony PIT/D");
  y -= 80;

  // N.
  Naglowek(f, y, "N. Informacje o rachunku do zwrotu nadpłaty");
  y -= 80;
  Uwagi(f, y, 235, 1685,
        {"Jeśli z zeznania wynika nadpłata lub dodatkowy zwrot z tytułu ulgi na dzieci, możesz wpisać rachunek "
         "bankowy lub rachunek w spółdzielczej kasie ",
         "oszczędnościowo-kredytowej (SKOK), którego posiadaczem (współposiadaczem) jest podatnik lub małżonek. Nie "
         "może to być rachunek związany z",
         "prowadzoną działalnością gospodarczą. Jeśli rozliczasz podatek wspólnie z małżonkiem, możesz wpisać jego "
         "rachunek. Nie musisz wpisywać rachunku, jeśli",
         "zgłoszony poprzednio jest aktualny.Jeśli wpiszesz nowy rachunek, zastąpi on rachunek, który wcześniej "
         "zgłosiłeś do zwrotu podatku, nadpłaty lub",
         "dodatkowego zwrotu z tytułu ulgi na dzieci."});
  y -= 130;
  // The box first: its fill would cover texts drawn before it.
  Ramka(f, n, kLewa, y - 80, 1765, 80,
        " Kto zgłasza rachunek (zaznacz właściwe kwadraty, przy czym kwadrat nr 2 możesz zaznaczyć tylko wtedy, gdy "
        "rozliczasz podatek wspólnie z małżonkiem):");
  f.Tekst({800, y - 70}, 0, 36, "1. podatnik");
  f.Tekst({1200, y - 70}, 0, 36, "2. małżonek");
  y -= 80;
  Ramka(f, n, kLewa, y - 80, 1765, 80,
        " Kraj siedziby banku/oddziału (uzupełnij, jeśli wskazałeś rachunek zagraniczny)");
  y -= 80;
  Ramka(f, n, kLewa, y - 80, 1765, 80, " Waluta, w której prowadzony jest rachunek");
  y -= 80;
  Ramka(f, n, kLewa, y - 80, 1765, 80,
        " Pełny numer rachunku (w przypadku rachunku zagranicznego podaj kod SWIFT):");
  f.Tekst({245, y - 70}, 0, 36, "1. Numer IBAN:");
  f.Tekst({1400, y - 70}, 0, 36, "2. Kod SWIFT:");

  NUMERSTRONY(f, "PIT-37", kWariant, 4, kStron);
}

bool USTAWPOLADZIECIPIT37() { return false; }

void ZmianaPit37_4(int nrStrony, int nrPola, bool wymus) {
  const bool zmieniono = ZmianaWDanych(nrStrony, nrPola, wymus);
  USTAWPOLADZIECIPIT37();
  if (zmieniono) PrzerysujStrone(4, wymus, nrPola);
}

}  // namespace qv
