// Page 1 of PIT-37: the identifiers, the document number and status, the title with the tax
// year and the filing notes, section A (office, purpose, kind of correction), section B (the
// way of settling the tax) and section C (the taxpayer's and the spouse's data).
#include <array>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/pit37/strony/StronyPit37.h"
#include "forms/pit37/strony/StronyPit37Pomoc.h"
#include "forms/sections/SekcjaDaneIdentyfikacyjne.h"
#include "forms/sections/SekcjaMiejsceICelZlozenia.h"
#include "forms/sections/SekcjaNipPesel.h"
#include "platform/core/Liczba.h"

namespace qv {

using namespace pit37;

namespace {

constexpr std::string_view kKodFormularza = "PIT-37";
constexpr std::string_view kPodatnika = "podatnika (skreśl ten, którego nie wskazujesz)";
constexpr std::string_view kMalzonka = "małżonka (skreśl ten, którego nie wskazujesz)";
constexpr std::string_view kStronaUrzedu = "podatki.gov.pl";

// The screen field that shows sub-field `sub` of position `pozycja` of the form on screen.
CPole* PoleNaEkranie(int pozycja, int sub) {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  const FormularzDanePole* w = fd ? fd->Wpis(pozycja, sub) : nullptr;
  return w ? Kontrolka(*w) : nullptr;
}

}  // namespace

std::shared_ptr<Formularz> ZrobPit37(bool wspolne, SzerokoscZakladek zakladki) {
  auto strona = NowaStrona(44, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPit37(s); };
  double nY = kGora;
  int n = 1;

  FORMULARZDODAJPOLADANYCHNIPPESEL(f, nY, n, true, 1, kPodatnika, {}, "");
  FORMULARZDODAJPOLADANYCHNIPPESEL(f, nY, n, wspolne, 2, kMalzonka, {}, "");

  nY = kGora;
  DodajPole(f, n, {1275, nY - 75}, {415, 50}, {0, 0}, {0, 0}, TypPola::Przygotowany, 100, false).kolorTla = strony::KolorCiemny();
  DodajPole(f, n, {1710, nY - 75}, {200, 50}, {0, 0}, {0, 0}, TypPola::Przygotowany, 100, false).kolorTla = strony::KolorCiemny();

  nY = 2500;
  nY += 10;
  nY -= 90;
  nY -= 40;
  nY -= 40;
  DodajPole(f, n, {1020, nY + 5}, {260, 50}, {1010, nY + 5}, {280, 50}, TypPola::Calkowita, 4, false).pola = true;

  nY -= 400;
  FormularzDodajPolaDanychMiejsceICelSkladania(f, nY, n, kKodFormularza);

  nY -= 115;
  nY -= 25;
  // Boxes 1 to 4 follow the set; 5 and 6 are the filer's own choice.
  const double szerokosciAktywne[] = {600, 600, 600, 650};
  for (int i = 0; i < 4; ++i)
    DodajPole(f, n, {210, nY - 10 - 50 * i}, {260, 20}, {175, nY - 25 - 50 * i}, {szerokosciAktywne[i], 50},
              TypPola::Ptaszek, 1, false);
  for (int i = 0; i < 2; ++i)
    DodajPole(f, n, {810, nY - 10 - 50 * i}, {20, 20}, {790, nY - 25 - 50 * i}, {1130, 50}, TypPola::Ptaszek, 1,
              true);

  nY -= 315;
  for (bool edytowalne : {true, wspolne}) {
    nY -= 80;
    FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCH(f, nY, n, kKodFormularza, edytowalne);
  }

  f.Zmiana = [](int a, int b, bool) { ZmianaPit37(a, b); };
  return strona;
}

void RysujPit37(Formularz& f) {
  const auto& sr = SRODOWISKOFORMULARZY();
  double nY = kGora;
  int nPoz = 1;

  // Header: the two identifiers (their captions are the kind fields'), number and status.
  FORMULARZWYSWIETLNIPPESEL_2(f, nY, nPoz);
  nY = kGora;
  f.ProstR({1265, 2575}, {kPrawa, 2735}, sr.FormCiemny);
  f.Tekst({1275, 2703}, 0, 36, Etykieta(nPoz++, " Numer dokumentu"));
  f.Linia({1701, 2575}, {1701, 2735});
  f.Tekst({1711, 2703}, 0, 36, Etykieta(nPoz++, " Status"));

  // Title band.
  f.ProstR({kLewa, 1925}, {kPrawa, 2575}, sr.FormKolor);
  f.Tekst({175, 2500}, 0, 70, "PIT-37");
  f.Tekst({165, 2470}, 1765, 50, "Zeznanie o wysokości osiągniętego dochodu (poniesionej straty)", false, true);
  f.Tekst({400, 2370}, 580, 42, "za rok podatkowy", true);
  Ramka(f, nPoz, 1000, 2340, 300, 80, " Rok");

  // Filing notes and legal notes: thirteen lines from 2288 down to 1940, 29 apart in size 31
  // (at size 36 the lines of an item, 25 apart, ran into each other). An item number or a
  // label stands at x 175 before its line; a line without one continues the one above.
  struct Wiersz {
    const char* nr;  // "1)" or "Podstawa prawna:"
    double x;        // where the line's text starts
    std::string tekst;
  };
  constexpr double kEtykieta = 225;  // the legal notes' labels: x 175 to 400
  const std::string strona(kStronaUrzedu);
  const Wiersz wiersze[] = {
      {nullptr, 175, "Zeznanie PIT-37 wypełniasz, jeśli:"},
      {"1)", 215,
       "podatek dochodowy od osób fizycznych obliczasz według skali podatkowej wyłącznie od przychodów "
       "uzyskanych w Polsce oraz wykazywanych w PIT-11,"},
      {nullptr, 215, "PIT-11A, PIT-40A, PIT-R lub IFT-1R,"},
      {"2)", 215, "nie doliczasz dochodów małoletnich dzieci do swoich dochodów,"},
      {"3)", 215, "nie odliczasz straty z lat ubiegłych,"},
      {"4)", 215, "nie odliczasz podatku dochodowego od przychodów z budynków."},
      {nullptr, 175, "Informacje jak wypełnić i złożyć zeznanie znajdziesz na stronie: " + strona + "."},
      {nullptr, 175,
       "W formularzu wypełnij pola jasne. Wypełnij je czytelnie, czarnym lub niebieskim kolorem. Pola ciemne "
       "wypełni urząd skarbowy."},
      {"Podstawa prawna:", 400,
       "Art. 45 ust. 1 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych, zwanej dalej "
       "„ustawą”."},
      {"Termin składania:", 400,
       "Od 15 lutego do 30 kwietnia roku następującego po roku podatkowym. Jeśli jesteś nierezydentem, który "
       "zamierza wyjechać z Polski przed"},
      {nullptr, 400, "30 kwietnia, złóż zeznanie zanim wyjedziesz."},
      {"Sposób składania:", 400,
       "Ten formularz możesz złożyć elektronicznie na stronie: " + strona +
           ". Możesz go złożyć również papierowo w dowolnym urzędzie"},
      {nullptr, 400,
       "skarbowym, a także np. w konsulacie lub nadać na poczcie. Niezależnie od miejsca złożenia zeznania w "
       "poz. 6 wpisz swój urząd skarbowy."},
  };
  constexpr double kRozmiarNot = 31, kOdstepNot = 29;
  double y = 2288;
  for (const Wiersz& w : wiersze) {
    if (w.nr) f.Tekst({175, y}, w.x == 400 ? kEtykieta : 1745, kRozmiarNot, w.nr);
    f.Tekst({w.x, y}, kPrawa - 10 - w.x, kRozmiarNot, w.tekst);
    y -= kOdstepNot;
  }
  nY = 1940;

  // The spouse's last row of boxes reaches below the band (to 355); its boxes cover the edge.
  f.ProstR({kLewa, 405}, {kPrawa, 1940}, sr.FormSzary);

  FORMULARZWYSWIETLMIEJSCEICELZLOZENIA(f, nY, nPoz, "A", kKodFormularza);

  // Section B.
  f.Tekst({175, nY - 70}, 1745, 56, "B. Sposób rozliczenia podatku");
  nY -= 80;
  Ramka(f, nPoz, kLewa, nY - 245, 1765, 245,
        " Sposób rozliczenia podatku (z kwadratów od 1 do 4 zaznacz tylko jeden z nich. Jeśli spełniasz warunki, "
        "dodatkowo możesz zaznaczyć kwadrat 5 lub 6):");
  const char* sposoby[] = {"1. indywidualnie", "2. wspólnie z małżonkiem", "3. jako wdowa/wdowiec",
                           "4. jako osoba samotnie wychowująca dzieci"};
  for (int i = 0; i < 4; ++i) f.Tekst({250, nY - 75 - 50 * i}, 0, 36, sposoby[i]);
  f.Tekst({850, nY - 75}, 0, 36,
          "5. jako nierezydent w sposób wskazany w art. 29 ust. 4 ustawy - w przypadku podatnika");
  f.Tekst({850, nY - 125}, 0, 36,
          "6. jako nierezydent w sposób wskazany w art. 29 ust. 4 ustawy - w przypadku małżonka");
  nY -= 245;

  // Section C.
  f.Tekst({175, nY - 70}, 1745, 56, "C. Dane identyfikacyjne i aktualny adres zamieszkania");
  nY -= 70;
  // The note in small print.
  f.Tekst({225, 1185}, 1705, kTekstDrobny,
          "Możesz nie podawać adresu małżonka, jeśli wspólnie rozliczacie podatek i macie ten sam adres. Nie "
          "podajesz adresu małżonka, jeśli rozliczasz podatek jako");
  f.Tekst({225, 1160}, 1705, kTekstDrobny, "wdowa/wdowiec.");
  nY = 1155;
  for (const char* naglowek : {"C.1. Dane podatnika", "C.2. Dane małżonka"}) {
    f.Linia({kLewa, nY}, {kPrawa, nY});
    f.Tekst({175, nY - 60}, 1745, 46, naglowek);
    nY -= 80;
    FORMULARZWYSWIETLDANEIDENTYFIKACYJNE(f, nY, nPoz, kKodFormularza);
  }

  NUMERSTRONY(f, kKodFormularza, kWariant, 1, kStron);
}

void ZmianaPit37(int nrStrony, int nrPola, bool wymus) {
  if (Formularz* f1 = Strona(1)) ZMIANAFORMULARZNIPPESEL_2(*f1, nrPola);
  if (!ZmianaWDanych(nrStrony, nrPola, wymus)) return;
  ZMIANAPIT37KOREKTA();
  PrzerysujStrone(1, wymus, nrPola);
}

void ZMIANAPIT37KOREKTA() {
  const CPole* cel = PoleNaEkranie(7, 2);
  if (!cel) return;
  const bool korekta = !WartoscLiczbowa(cel->trescwidoczna()).zero();
  for (int sub : {1, 2})
    if (CPole* p = PoleNaEkranie(8, sub)) p->editable = korekta;
}

}  // namespace qv
