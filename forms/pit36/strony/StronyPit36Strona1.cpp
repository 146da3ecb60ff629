// Page 1 of PIT-36: the identifiers, the office's number and status, the title with the tax
// year and the legal notes, the way of settling the tax (position 6) with the two boxes of
// art. 29 ust. 4, section A (office and purpose) and section B (the taxpayer's and the
// spouse's data).
#include <string_view>

#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/pit36/strony/StronyPit36.h"
#include "forms/pit36/strony/StronyPit36Pomoc.h"
#include "forms/sections/SekcjaDaneIdentyfikacyjne.h"
#include "forms/sections/SekcjaMiejsceICelZlozenia.h"
#include "forms/sections/SekcjaNipPesel.h"
#include "forms/sections/SeparatorySekcji.h"

namespace qv {

using namespace pit36;

// Builds page 1 as a form of numbered input fields and draws its printed background in a separate
// pass. ZrobPit36 adds the fields and hooks RysujPit36 and ZmianaPit36 into the form, one for the
// background and one for changes of a field. The two passes agree on places only through kGora and
// repeated figures such as 1640 and 1210, so a box moved in one has to be moved in the other.
// Heights grow upwards, hence the subtraction on the way down the page. n numbers the fields and
// nPoz the printed positions, both in the order of the calls.
std::shared_ptr<Formularz> ZrobPit36(bool wspolne, SzerokoscZakladekPit36 zakladki) {
  auto strona = NowaStrona(40, zakladki);
  Formularz& f = *strona;
  // The hook captures nothing and draws the form it is handed, so the form holds no shared pointer
  // to itself and can still be freed.
  f.Tlo = [](Formularz& s) { RysujPit36(s); };
  double nY = kGora;
  int n = 1;

  FORMULARZDODAJPOLADANYCHNIPPESEL_2(f, nY, n, wspolne);

  // The office's own boxes.
  DodajPole(f, n, {1275, 2660}, {415, 50}, {0, 0}, {0, 0}, TypPola::Przygotowany, 100, false).kolorTla =
      strony::KolorCiemny();
  // Spans 1710 to 1910 and so stays to the right of the divider drawn at 1701.
  DodajPole(f, n, {1710, 2660}, {200, 50}, {0, 0}, {0, 0}, TypPola::Przygotowany, 100, false).kolorTla =
      strony::KolorCiemny();
  // The tax year comes from the set.
  DodajPole(f, n, {920, 2225}, {260, 50}, {910, 2225}, {380, 50}, TypPola::Calkowita, 4, false).pola = true;
  // The way of settling follows the set's filing mode, which the calculation writes on every
  // run: it is shown, never typed.
  DodajPole(f, n, {245, 1892}, {1200, 20}, {175, 1820}, {1745, 110}, TypPola::Wybor, 4, false, 0,
            wspolne ? "2" : "1");
  // These two ticks are positions 7 and 8, one for each person: the taxpayer's is open on either
  // kind of return, the spouse's follows wspolne.
  DodajPole(f, n, {245, 1782}, {20, 20}, {175, 1773}, {800, 30}, TypPola::Ptaszek, 1, true);
  DodajPole(f, n, {245, 1732}, {20, 20}, {175, 1723}, {800, 30}, TypPola::Ptaszek, 1, wspolne);

  nY = 1640;
  FormularzDodajPolaDanychMiejsceICelSkladania(f, nY, n);

  // The spouse's data mean something only on a joint return.
  nY = 1210;
  // The first pass is the taxpayer, the second the spouse. Both blocks are built whatever wspolne
  // says, so a joint return changes who may type here and not how many blocks there are. The
  // second pass starts from the nY at which the first block ended.
  for (bool edytowalne : {true, wspolne}) {
    nY -= 60;
    FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCH(f, nY, n, {}, edytowalne);
  }

  // The hook's own bool is dropped: wymus takes the default from the declaration of ZmianaPit36.
  f.Zmiana = [](int a, int b, bool) { ZmianaPit36(a, b); };
  return strona;
}

void RysujPit36(Formularz& f) {
  const auto& sr = SRODOWISKOFORMULARZY();
  ZAZAZO(f);
  double nY = kGora;
  int nPoz = 1;

  FORMULARZWYSWIETLNIPPESEL_2(f, nY, nPoz);
  f.ProstR({1265, 2575}, {kPrawa, 2735}, sr.FormCiemny);
  // The label takes the number before it is raised: 3 here and 4 for the status, which makes the
  // year position 5, the number that the texts of page 2 quote.
  f.Tekst({1275, 2703}, 0, 36, Etykieta(nPoz++, " Nr dokumentu"));
  f.Linia({1701, 2575}, {1701, 2735});
  f.Tekst({1711, 2703}, 0, 36, Etykieta(nPoz++, " Status"));

  // The header band.
  f.ProstR({kLewa, 2070}, {kPrawa, 2580}, sr.FormKolor);
  const std::string_view wstep[] = {
      "Prawidłowe wypełnienie formularza ułatwi wcześniejsze zapoznanie się z broszurą informacyjną dostępną w "
      "urzędach. Pola oznaczone kolorem zielonym",
      "wypełniają wyłącznie podatnicy, którzy uzyskiwali przychody z pozarolniczej działalności gospodarczej lub z "
      "działów specjalnych produkcji ",
      "rolnej."};
  double y = 2535;
  for (std::string_view l : wstep) {
    f.Tekst({kLewa, y}, 1765, kTekstDrobny, l, false, true);
    y -= kOdstepDrobny;
  }
  f.Tekst({185, 2410}, 0, 70, "PIT-36");
  f.Tekst({kLewa, 2360}, 1765, 56, "ZEZNANIE O WYSOKOŚCI", false, true);
  f.Tekst({kLewa, 2305}, 1765, 56, "OSIĄGNIĘTEGO DOCHODU (PONIESIONEJ STRATY)", false, true);
  f.Tekst({300, 2240}, 580, 46, "za rok podatkowy", true);
  // The frame runs from 2220 to 2300 and the year's field from 2225 to 2275, which leaves the top
  // 25 units for the caption.
  Ramka(f, nPoz, 900, 2220, 400, 80, " Rok");
  const std::string_view przeznaczenie[] = {
      "Formularz przeznaczony jest dla podatników, do których ma zastosowanie art. 45 ust. 1 ustawy z dnia 26 lipca "
      "1991 r. o podatku dochodowym od osób",
      "fizycznych (Dz.U. z 2022 r. poz. 2647, z późn. zm.), zwanej dalej \"ustawą\", a osiągnięte przez nich dochody "
      "(poniesione straty) oraz dokonywane",
      "odliczenia nie mieszczą się w zakresie zeznania PIT-37."};
  y = 2140;
  for (std::string_view l : przeznaczenie) {
    f.Tekst({175, y}, 1745, kTekstGesty, l);
    y -= kOdstepGesty;
  }

  // The legal notes.
  f.ProstR({kLewa, 1970}, {kPrawa, 2070}, sr.FormSzary);
  const std::string_view noty[][2] = {
      {"Podstawa prawna:", "Art. 45 ust. 1 ustawy."},
      {"Termin składania:",
       "Od dnia 15 lutego do dnia 30 kwietnia roku następującego po roku podatkowym, z zastrzeżeniem art. 45 ust. 7 "
       "ustawy."},
      {"Miejsce składania:", "Urząd, o którym mowa w art. 45 ustawy, zwany dalej \"urzędem\"."}};
  y = 2035;
  for (const auto& n : noty) {
    f.Tekst({175, y}, 225, kTekstGesty, n[0]);
    f.Tekst({400, y}, 1530, kTekstGesty, n[1]);
    y -= kOdstepGesty;
  }

  // Position 6 and the two boxes of art. 29 ust. 4.
  Ramka(f, nPoz, kLewa, 1630, 1765, 340, " Wybór sposobu rozliczenia podatku (zaznaczyć właściwe kwadraty):");
  const std::initializer_list<std::string_view> sposoby[] = {
      {"1. indywidualnie"},
      {"2. wspólnie z małżonkiem,", "   zgodnie z wnioskiem, o którym", "   mowa w art. 6 ust. 2 ustawy"},
      {"3. w sposób przewidziany", "   dla wdów i wdowców"},
      {"4. w sposób przewidziany", "   dla osób samotnie wychowujących", "   dzieci"}};
  // The four columns start at 275, 675, 1075 and 1475. The choice field begins 30 units to the
  // left and is 1200 wide, exactly three column steps, so the step of 400 and that width belong
  // together.
  double x = 275;
  for (const auto& s : sposoby) {
    y = 1880;
    for (std::string_view l : s) {
      f.Tekst({x, y}, 390, kTekstGesty, l);
      y -= kOdstepGesty;
    }
    x += 400;
  }
  f.Tekst({185, 1770}, 0, 36, Etykieta(nPoz++));
  f.Tekst({275, 1770}, 0, 36, "w sposób przewidziany w art. 29 ust. 4 ustawy - podatnik");
  f.Tekst({185, 1720}, 0, 36, Etykieta(nPoz++));
  f.Tekst({275, 1720}, 0, 36, "w sposób przewidziany w art. 29 ust. 4 ustawy - małżonek");
  f.Tekst({175, 1670}, 1745, kTekstDrobny,
          "Zaznaczenie odpowiednich kwadratów traktuje się na równi ze złożeniem wniosku o zastosowanie wskazanego "
          "sposobu opodatkowania. Kwadrat w poz. 7 lub 8");
  f.Tekst({175, 1645}, 1745, kTekstDrobny, "zaznacza się łącznie z kwadratem 1, 2, 3 albo 4 w poz. 6.");

  // Section A.
  nY = 1640;
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, nY);
  // The grey reaches down to 450, under sections A and B alike, and has to come before their texts
  // and frames or it would cover them.
  f.ProstR({kLewa, 450}, {kPrawa, 1640}, sr.FormSzary);
  FORMULARZWYSWIETLMIEJSCEICELZLOZENIA(f, nY, nPoz, "A", kKod);

  // Section B.
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, nY);
  f.Tekst({175, 1270}, 1745, 56, "B. Dane identyfikacyjne i aktualny adres zamieszkania");
  f.Tekst({225, 1240}, 1700, kTekstDrobny,
          "Można nie podawać adresu zamieszkania małżonka, jeżeli w poz. 6 zaznaczono kwadrat nr 2 i adres małżonka "
          "jest taki sam");
  f.Tekst({225, 1215}, 1700, kTekstDrobny,
          "jak adres zamieszkania podatnika. Adresu małżonka nie podaje się, jeżeli w poz. 6 zaznaczono kwadrat 3.");
  // Same start and same 60 units for each heading as in ZrobPit36, which keeps the fields inside
  // the blocks drawn here.
  nY = 1210;
  for (std::string_view naglowek : {"B.1. Dane podatnika", "B.2. Dane małżonka"}) {
    f.Linia({kLewa, nY}, {kPrawa, nY});
    f.Tekst({175, nY - 50}, 1745, 46, naglowek);
    nY -= 60;
    FORMULARZWYSWIETLDANEIDENTYFIKACYJNE(f, nY, nPoz);
  }

  NUMERSTRONY(f, kKod, kWariant, 1, kStronPit36);
}

void ZmianaPit36(int nrStrony, int nrPola, bool wymus) {
  // When page 1 cannot be fetched the NIP and PESEL step is skipped, and the general handling
  // below still runs.
  if (Formularz* f1 = Strona(1)) ZMIANAFORMULARZNIPPESEL_2(*f1, nrPola);
  ZmianaStrony(1, nrStrony, nrPola, wymus);
}

}  // namespace qv
