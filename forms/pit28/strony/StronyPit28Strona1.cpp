// Page 1 of PIT-28: the identifier, the office boxes, the title with the year, section A
// (office, purpose, kind of correction), section B (the taxpayer's data and address) and
// section C (the revenue exempt under art. 21 ust. 1 pkt 152 to 154).
#include <array>
#include <string>

#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/pit28/oblicz/PozycjePit28.h"
#include "forms/pit28/strony/StronyPit28.h"
#include "forms/sections/PomocStron.h"
#include "forms/sections/SekcjaDaneIdentyfikacyjne.h"
#include "forms/sections/SekcjaMiejsceICelZlozenia.h"
#include "forms/sections/SekcjaNipPesel.h"
#include "forms/sections/SeparatorySekcji.h"

namespace qv {

using namespace strony;

namespace {

// Builds page 1 in two passes: ZrobPit28_1 places the input fields when the page is made, and
// RysujPit28_1 paints the background, captions and frames through the Tlo callback. The two share
// kGora, kGoraC and kUlgi but otherwise repeat their coordinates, so a section moved in one has to
// be moved by the same amount in the other. n counts the fields and nPoz the printed positions,
// both in printed order. An edit enters through ZmianaPit28_1, which hands it to page 2's handler
// before redrawing this page.
constexpr std::string_view kKod = "PIT-28";
constexpr double kGoraC = 1120;  // the first row of section C's table

// Split by hand, as LinieTekstu gets one entry per printed line. Neither may be null, because
// RysujPit28_1 turns both into string_view.
struct Ulga {
  const char* linia1;
  const char* linia2;
};
// The order fixes the printed positions: the second entry gets 22 and 23, and the note in section
// C names poz. 22 as the large-family box. A fourth entry would also run below the grey area,
// which ends at 880.
constexpr std::array<Ulga, 3> kUlgi{{
    {"Ulga na powrót, o której mowa w art. 21 ust. 1 pkt 152 ustawy o podatku", "dochodowym"},
    {"Ulga dla rodzin 4+, o której mowa w art. 21 ust. 1 pkt 153 ustawy o podatku", "dochodowym"},
    {"Ulga dla pracujących seniorów, o której mowa w art. 21 ust. 1 pkt 154 ustawy o", "podatku dochodowym"},
}};

}  // namespace

std::shared_ptr<Formularz> ZrobPit28_1(SzerokoscZakladekPit28 zakladki) {
  auto strona = NowaStrona(kPolPit28[0], zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPit28_1(s); };
  double nY = kGora;
  int n = 1;
  FORMULARZDODAJPOLADANYCHNIPPESEL_1(f, nY, n);
  nY = kGora;
  DodajPole(f, n, {1275, nY - 75}, {415, 50}, {0, 0}, {0, 0}, TypPola::Przygotowany, 100, false).kolorTla = KolorCiemny();
  DodajPole(f, n, {1710, nY - 75}, {200, 50}, {0, 0}, {0, 0}, TypPola::Przygotowany, 100, false).kolorTla = KolorCiemny();
  DodajPole(f, n, {950, 2395}, {240, 50}, {940, 2395}, {260, 50}, TypPola::Calkowita, 4, false).pola = true;
  nY = 2150;
  FormularzDodajPolaDanychMiejsceICelSkladania(f, nY, n);
  // Steps over the 60 high heading of section B, as RysujPit28_1 does before its identity block;
  // unequal steps would put the fields outside their frames.
  nY -= 60;
  FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCH(f, nY, n, kKod);
  nY = kGoraC;
  for (std::size_t i = 0; i < kUlgi.size(); ++i) {
    DodajPole(f, n, {1330, nY - 55}, {20, 20}, {1140, nY - 75}, {380, 50}, TypPola::Ptaszek, -1, true);
    DodajPole(f, n, {1550, nY - 75}, {360, 50}, {1540, nY - 75}, {380, 50}, TypPola::Kwota, -1, true);
    nY -= 80;
  }
  f.Zmiana = [](int a, int b, bool w) { ZmianaPit28_1(a, b, w); };
  return strona;
}

void RysujPit28_1(Formularz& f) {
  const auto& sr = SRODOWISKOFORMULARZY();
  ZAZAZO(f);
  double nY = kGora;
  int nPoz = 1;
  FORMULARZWYSWIETLNIPPESEL_1(f, nY, nPoz);
  f.ProstR({1265, 2655}, {kPrawa, kGora}, sr.FormCiemny);
  f.Tekst({1275, 2703}, 0, kTekstPodpisu, Etykieta(nPoz++, " Nr dokumentu"));
  f.Linia({1701, 2655}, {1701, kGora});
  f.Tekst({1711, 2703}, 0, kTekstPodpisu, Etykieta(nPoz++, " Status"));
  f.ProstR({kLewa, 880}, {kPrawa, 2655}, sr.FormSzary);
  f.Tekst({175, 2590}, 0, 70, "PIT-28");
  // The two title lines 45 apart: at 44 high they do not meet.
  f.Tekst({1050, 2520}, 0, 44, "Zeznanie o wysokości uzyskanego przychodu, wysokości dokonanych", false, true);
  f.Tekst({1050, 2475}, 0, 44, "odliczeń i należnego ryczałtu od przychodów ewidencjonowanych", false, true);
  f.Tekst({0, 2410}, 910, 50, "za rok", true);
  // Set afresh here and before sections A, B and C, so the printed numbers do not depend on where
  // the block before left the counter.
  nPoz = 4;
  Ramka(f, nPoz, 920, 2390, 300, 80, " Rok");
  f.Tekst({175, 2320}, 1755, kTekstDrobny,
          "Formularz jest przeznaczony dla osób fizycznych, osiągających przychody objęte ryczałtem od przychodów "
          "ewidencjonowanych, zwanych dalej \"ryczałtem\".");
  f.Linia({kLewa, 2310}, {kPrawa, 2310});
  // The legal notes in small print, 25 to 30 apart.
  struct Nota {
    double y;
    const char* etykieta;
    const char* tekst;
  };
  static constexpr Nota kNoty[] = {
      {2275, "Podstawa prawna:",
       "Art. 21 ust. 2 pkt 2 ustawy z dnia 20 listopada 1998 r. o zryczałtowanym podatku dochodowym od niektórych "
       "przychodów"},
      {2250, nullptr, "osiąganych przez osoby fizyczne, zwanej dalej \"ustawą\"."},
      {2220, "Termin składania:", "Od 15 lutego do 30 kwietnia roku następującego po roku podatkowym."},
      {2190, "Miejsce składania:",
       "Urząd, o którym mowa w art. 21 ust. 2 ustawy, według miejsca zamieszkania podatnika, będącego osobą fizyczną, "
       "zwany"},
      {2165, nullptr, "dalej \"urzędem\"."},
  };
  for (const Nota& nota : kNoty) {
    // A null label marks the continuation of the note above: only the text column at 400 is
    // printed.
    if (nota.etykieta) f.Tekst({175, nota.y}, 215, kTekstDrobny, nota.etykieta);
    f.Tekst({400, nota.y}, 1520, kTekstDrobny, nota.tekst);
  }
  nY = 2150;
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, nY);
  nPoz = 5;
  FORMULARZWYSWIETLMIEJSCEICELZLOZENIA(f, nY, nPoz, "A", kKod);

  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, nY);
  f.Tekst({175, nY - 60}, 1745, 56, "B. Dane identyfikacyjne i aktualny adres zamieszkania podatnika");
  nY -= 60;
  nPoz = 8;
  FORMULARZWYSWIETLDANEIDENTYFIKACYJNE(f, nY, nPoz, kKod);

  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, nY);
  // The heading's two lines 50 apart, at 50 high.
  f.Tekst({175, nY - 60}, 1745, 50,
          "C. Przychody z pozarolniczej działalności gospodarczej zwolnione od podatku na podstawie");
  f.Tekst({175, nY - 110}, 1745, 50, "    art. 21 ust. 1 pkt 152, 153 i 154 ustawy o podatku dochodowym 4)");
  static constexpr std::string_view kUwaga[] = {
      "Należy zaznaczyć właściwe kwadraty oraz wykazać przychody objęte zwolnieniami.",
      "Suma przychodów zwolnionych na podstawie art. 21 ust. 1 pkt 148, 152, 153 i 154 ustawy o podatku dochodowym nie "
      "może w roku podatkowym",
      "przekroczyć kwoty 85 528 zł. Do limitu wlicza się także przychody objęte tymi zwolnieniami, które nie są "
      "wykazywane w zeznaniu.",
      "Zaznaczenie kwadratu w poz. 22 wymaga dołączenia załącznika PIT/O z wypełnioną częścią E, w której wykazano co "
      "najmniej",
      "czworo dzieci uprawniających do ulgi dla rodzin 4+.",
  };
  LinieTekstu(f, 175, 1320, 1745, kUwaga, UkladLinii::Drobny);
  // The header row takes 1200 to 1120, so the first relief row starts at kGoraC, where ZrobPit28_1
  // puts its fields.
  nY = kGoraC + 80;
  const char* naglowki[] = {"Rodzaj zwolnienia", "Korzystam z ulgi", "Przychody objęte zwolnieniem"};
  const double kolumny[] = {kLewa, 1130, 1530, kPrawa};
  for (int k = 0; k < 3; ++k) {
    f.Prost({kolumny[k], nY - 80}, {kolumny[k + 1], nY});
    f.Tekst({kolumny[k], nY - 55}, kolumny[k + 1] - kolumny[k], kTekstPodpisu, naglowki[k], false, true);
  }
  nY -= 80;
  nPoz = 20;
  for (const Ulga& u : kUlgi) {
    f.Prost({kLewa, nY - 80}, {1130, nY});
    const std::string_view linie[] = {u.linia1, u.linia2};
    LinieTekstu(f, 175, nY - 30, 945, linie, UkladLinii::Podpis);
    // Ramka moves nPoz on, so the rows take 20 and 21, 22 and 23, 24 and 25, and page 2 goes on at
    // 26.
    Ramka(f, nPoz, 1130, nY - 80, 400, 80);
    Ramka(f, nPoz, 1530, nY - 80, 400, 80);
    nY -= 80;
  }
  NUMERSTRONY(f, "PIT-28", kWariantPit28, 1, 10);
}

// The identifier block is updated only if page 1 exists, but ZmianaPit28_2 is called either way,
// since that is where ZmianaWDanych gets the change. A field number of 0 or less ends without a
// redraw of this page.
void ZmianaPit28_1(int nrStrony, int nrPola, bool wymus) {
  Formularz* f = Strona(1);
  if (f) ZMIANAFORMULARZNIPPESEL_1(*f, nrPola);
  ZmianaPit28_2(nrStrony, nrPola, wymus);
  if (nrPola <= 0) return;
  PrzerysujStrone(1, wymus, nrPola);
}

}  // namespace qv
