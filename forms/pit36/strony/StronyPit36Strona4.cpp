// Page 4 of PIT-36: the spouse's income table from row 4, E.3 (the minors' income from PIT/M),
// F (losses from past years and social-security contributions) and the first rows of G
// (deductions from income).
#include <string_view>

#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/pit36/oblicz/PozycjePit36.h"
#include "forms/pit36/strony/StronyPit36.h"
#include "forms/pit36/strony/StronyPit36Pomoc.h"
#include "forms/pit36/strony/UruchomPit36.h"
#include "forms/sections/SeparatorySekcji.h"

namespace qv {

using namespace pit36;

// Continues the income table from page 3 and adds the rows that lead from income to the
// deductions. ZrobPit36_4 places the fields and RysujPit36_4 prints the rows, both starting at
// kGora and both letting the shared income-table routine move y before their own rows follow. Rows
// that are taken from attachments or worked out are closed to typing, while the others open the
// spouse's side on a joint return. The captions quote positions as fixed text, so the count of
// nPoz has to keep landing on those numbers.
std::shared_ptr<Formularz> ZrobPit36_4(bool wspolne, SzerokoscZakladekPit36 zakladki) {
  // As many fields as the page has positions, 155 to 223.
  auto strona = NowaStrona(69, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPit36_4(s); };
  double y = kGora;
  int k = 1;
  // Page 3 ends the spouse's table with row 3, so this one starts with row 4; the two limits move
  // together.
  ZROBPIT36_DOCHODY(f, wspolne, y, k, 2, 4);

  // E.3: taken from PIT/M.
  y -= 50 + 55;
  for (int i = 0; i < 2; ++i) {
    DwaPola(f, k, y, 80, false, false);
    y -= 80;
  }

  // F.
  y -= 85;
  DodajPole(f, k, {255, y - 75}, {1155, 50}, {245, y - 75}, {1175, 50}, TypPola::Tekst, 100, true,
            kSumatorTekstuPit36);
  // Shares its row with the text field above, so y is not lowered between the two calls.
  DwaPola(f, k, y, 80, true, wspolne);
  y -= 80;
  // The spouse's side gets the summing aid just on a joint return; otherwise it is passed 0 along
  // with a closed field.
  DwaPola(f, k, y, 80, true, wspolne, kSumatorSkladekPit36, wspolne ? kSumatorSkladekPit36 : 0);
  y -= 80;
  // A result, closed for both persons: income less the losses and contributions of the rows above.
  DwaPola(f, k, y, 80, false, false);
  y -= 80;

  // G: PIT/O's and PIT/BR's amounts are taken from them; the spouse's amounts mean something
  // only on a joint return.
  y -= 25 + 25 + 20 + 85;
  DwaPola(f, k, y, 80, false, false);
  y -= 80;
  // This row is 105 high, not 80, because its caption runs to four lines; the step after it and
  // the drawn row use the same height.
  DwaPola(f, k, y, 105, false, false);
  y -= 105;
  for (int i = 0; i < 4; ++i) {
    DwaPola(f, k, y, 80, true, wspolne);
    y -= 80;
  }

  f.Zmiana = [](int a, int b, bool) { ZmianaPit36_4(a, b); };
  // Set here as on page 3, with which this page shares the spouse's table; the three numbers are
  // handed on unchanged.
  f.NaZmianePola = [](int a, int b, int c) { NaZmianePolaPit36(a, b, c); };
  return strona;
}

void RysujPit36_4(Formularz& f) {
  ZAZAZO(f);
  f.ProstR({kLewa, 345}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  double y = kGora;
  // Page 3 starts at 77 and has 78 fields, one to a position, which makes 155 the next number.
  int nPoz = 155;
  RYSUJPIT36_DOCHODY(f, y, nPoz, 2, 4);

  // E.3.
  f.Linia({kLewa, y}, {kPrawa, y});
  f.Tekst({175, y - 48}, 1745, 46, "E.3. Dochody małoletnich dzieci");
  y -= 50;
  f.Linia({kLewa, y}, {kPrawa, y});
  GlowyKolumn(f, y, 55, y - 31.5, "zł,  gr");
  y -= 55;
  // The table above has to end at 200, because the notes of section F quote 201 and 202 for this
  // row.
  WierszKwot(f, nPoz, y, 80, 1175, {"Dochód - wykazany w załączniku PIT/M"});
  WierszKwot(f, nPoz, y, 80, 1175,
             {"Należna zaliczka, w tym zaliczka pobrana przez płatnika - wykazana w załączniku PIT/M"});

  // F.
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  f.Tekst({175, y - 58}, 1745, 56, "F. Odliczenie strat i składek na ubezpieczenia społeczne");
  f.Tekst({235, y - 83}, 1695, kTekstDrobny,
          "Suma odliczeń podatnika nie może przekroczyć dochodu z poz. 137 i 201, suma odliczeń małżonka nie może "
          "przekroczyć dochodu z poz. 199 i 202.");
  y -= 85;
  // The sources of the losses are typed into the clear cell itself.
  f.ProstR({235, y - 80}, {1430, y}, Kolor::paleta(Kolor::kTlo));
  // In small print above the field typed into the cell.
  f.Tekst({245, y - 24}, 1175, kTekstDrobny, Etykieta(nPoz++, " Straty z lat ubiegłych (wymienić źródła):"));
  // The cell with the sources has used 205, so the amounts are 206 for the taxpayer and 207 for
  // the spouse. In this and the later rows the taxpayer has the even number.
  Ramka(f, nPoz, 1430, y - 80, 250, 80);
  Ramka(f, nPoz, 1680, y - 80, 250, 80);
  y -= 80;
  WierszKwot(f, nPoz, y, 80, 1175,
             {"Składki na ubezpieczenia społeczne",
              "Odliczenie podatnika nie może przekroczyć sumy kwot z poz. 137 i 201 pomniejszonej o kwotę z poz. 206.",
              "Odliczenie małżonka nie może przekroczyć sumy kwot z poz. 199 i 202 pomniejszonej o kwotę z poz. 207."});
  WierszKwot(f, nPoz, y, 80, 1175,
             {"Dochód po odliczeniu strat i składek na ubezpieczenia społeczne",
              "Od sumy kwot z poz. 137 i 201 należy odjąć sumę kwot z poz. 206 i 208 (podatnik).",
              "Od sumy kwot z poz. 199 i 202 należy odjąć sumę kwot z poz. 207 i 209 (małżonek)."});

  // G.
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  f.Tekst({175, y - 58}, 1745, 56, "G. Odliczenia od dochodu / zwolnienie");
  const std::string_view uwagi[] = {
      "Suma odliczeń podatnika nie może przekroczyć kwoty dochodu z poz. 210, suma odliczeń małżonka nie może "
      "przekroczyć kwoty dochodu z poz. 211, z tym",
      "że suma odliczeń wykazanych przez podatnika w poz. 214, 216, 218, 220, 222, 224 oraz 226 nie może przekroczyć "
      "kwoty dochodu z poz. 89; suma odliczeń",
      "wykazanych przez małżonka w poz. 215, 217, 219, 221, 223, 225 oraz 227 nie może przekroczyć kwoty dochodu z "
      "poz. 151."};
  // Three notes with two steps between them; the last one leaves y where it is, and the 20 + 85
  // below cover the rest down to the first row.
  for (std::size_t i = 0; i < std::size(uwagi); ++i) {
    f.Tekst({235, y - 85}, 1695, kTekstDrobny, uwagi[i]);
    if (i + 1 < std::size(uwagi)) y -= kOdstepDrobny;
  }
  y -= 20 + 85;
  ZlGr(f, y);
  WierszKwot(f, nPoz, y, 80, 1175,
             {"Odliczenia - wykazane w części B załącznika PIT/O",
              "Odliczenie podatnika nie może przekroczyć kwoty z poz. 210.",
              "Odliczenie małżonka nie może przekroczyć kwoty z poz. 211."});
  // Positions 214 and 215, the first of the deductions that the note above limits to the income of
  // positions 89 and 151.
  WierszKwot(f, nPoz, y, 105, 1175,
             {"Odliczenie z tytułu kosztów uzyskania przychodów poniesionych na działalność",
              "badawczo-rozwojową, na podstawie art. 26e ustawy",
              "Nie wykazuje się kosztów uzyskania przychodów poniesionych na działalność badawczo-rozwojową,",
              "które podatnik wykazuje w załączniku PIT/IP."});
  WierszKwot(f, nPoz, y, 80, 1175,
             {"Odliczenie z tytułu kosztów produkcji próbnej nowego produktu i wprowadzenia na rynek",
              "nowego produktu, na podstawie art. 26ga ustawy"});
  WierszKwot(f, nPoz, y, 80, 1175,
             {"Odliczenie z tytułu kosztów uzyskania przychodów poniesionych w celu zwiększenia",
              "przychodów ze sprzedaży produktów, na podstawie art. 26gb ustawy"});
  WierszKwot(f, nPoz, y, 80, 1175,
             {"Odliczenie z tytułu kosztów uzyskania przychodów poniesionych na działalność sportową,",
              "kulturalną oraz wspierającą szkolnictwo wyższe i naukę, na podstawie art. 26ha ustawy"});
  // Ends the page at 222 and 223. The note at the head of section G goes on to 227, so the
  // numbering has to continue from 224.
  WierszKwot(f, nPoz, y, 80, 1175,
             {"Odliczenie z tytułu wydatków na nabycie terminala płatniczego oraz wydatków związanych",
              "z obsługą transakcji płatniczych przy użyciu terminala płatniczego, na podstawie art. 26hd", "ustawy"});

  NUMERSTRONY(f, kKod, kWariant, 4, kStronPit36);
}

void ZmianaPit36_4(int nrStrony, int nrPola, bool wymus) { ZmianaStrony(4, nrStrony, nrPola, wymus); }

}  // namespace qv
