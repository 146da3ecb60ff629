/*
 * Builds one in-memory form page for the drawing tests, with fixed contents so that drawings of it
 * can be compared with stored ones. The background goes in as a callback that runs when the page
 * is drawn, while the fields are created at once through a small factory and handed to the page,
 * which the caller then owns. Box captions and field numbers are separate lists that must be kept
 * in step by hand.
 */
#include "StronaWzorcowa.h"

#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"

namespace qv::test {

namespace {
// The second position and size passed on are the first grown by 5 form units on each side: a field
// at 185,2310 of 840 x 50 also gets 180,2305 and 850 x 60.
std::unique_ptr<CPole> P(double x, double y, double w, double h, std::string tresc, TypPola typ, int dl = 1,
                         bool pola = false, bool editable = true, bool zerowpis = false) {
  return std::make_unique<CPole>(ParaFormy{x, y}, ParaFormy{w, h}, ParaFormy{x - 5, y - 5},
                                 ParaFormy{w + 10, h + 10}, std::move(tresc), typ, Liczba(dl), pola, editable, 0,
                                 zerowpis);
}
}  // namespace

// Coordinates stay in the 2100 x 2950 form whatever size is asked for; at 800 wide, 840 form units
// become 320. Moving or rewording anything drawn here changes the golden log and pictures, which
// must then be written anew.
std::unique_ptr<Formularz> StronaWzorcowa(double szerokosc, double wysokosc) {
  auto f = std::make_unique<Formularz>(22, 2100, 2950, szerokosc, wysokosc);
  f->nr = 1;
  // Captures nothing and reads the colours at drawing time, so a print job that swaps them gets
  // its own.
  f->Tlo = [](Formularz& s) {
    const auto& sr = SRODOWISKOFORMULARZY();
    ZAZAZO(s);
    s.ProstR({165, 2560}, {1930, 2700}, sr.FormCiemny);
    s.Tekst({185, 2600}, 1700, 60, "ZEZNANIE O WYSOKOŚCI OSIĄGNIĘTEGO DOCHODU", false, true);
    // Each row of boxes must add up to the right edge: 165 + 880 + 885 = 1930.
    s.FPole({165, 2300}, {880, 120}, "1. Nazwisko i imię");
    s.FPole({1045, 2300}, {885, 120}, "2. Tekst przygotowany");
    s.FPole({165, 2130}, {590, 120}, "3. Liczba");
    s.FPole({755, 2130}, {580, 120}, "4. NIP");
    s.FPole({1335, 2130}, {595, 120}, "5. Kwota");
    s.FPole({165, 1960}, {590, 120}, "6. Data");
    s.FPole({755, 1960}, {580, 120}, "7. Miesiąc i rok");
    s.FPole({1335, 1960}, {595, 120}, "8. Liczba całkowita");
    s.FPole({165, 1790}, {590, 120}, "9. Kwota zerowa");
    s.FPole({755, 1790}, {1175, 120}, "10. PESEL");
    s.FPole({165, 1620}, {590, 120}, "11. Udział");
    s.FPole({755, 1620}, {580, 120}, "12. Miesiąc (1-12)");
    s.FPole({1335, 1620}, {595, 120}, "13. Udział ograniczony");
    s.FPole({165, 1450}, {880, 120}, "14. Wybór jednej z trzech");
    s.FPole({1045, 1450}, {885, 120}, "15. Tekst skreślony");
    s.FPole({165, 1280}, {880, 120}, "16., 17. Kratki");
    s.FPole({1045, 1280}, {885, 120}, "18. Identyfikator");
    s.FPole({165, 800}, {1765, 440}, "20. Uzasadnienie");
    s.FPole({165, 620}, {590, 120}, "22. Cyfry w kratkach");
    // ProstR takes two opposite corners, unlike FPole's corner and size: 620 to 740 matches the
    // 120 height of box 22 beside it.
    s.ProstR({755, 620}, {1930, 740}, sr.FormSzary);
    s.Linia({165, 300}, {1930, 300});
    NUMERSTRONY(s, " PIT-37 ", 31, 1, 5);
  };
  f->UstawPole(1, P(185, 2310, 840, 50, "Kowalski Jan Żółć", TypPola::Tekst, 40));
  f->UstawPole(2, P(1065, 2310, 845, 50, "przygotowany przez program", TypPola::Przygotowany, 100, false, false));
  f->UstawPole(3, P(185, 2140, 550, 50, "1234567", TypPola::Calkowita, 10));
  f->UstawPole(4, P(775, 2140, 540, 50, "123-456-32-18", TypPola::Nip));
  f->UstawPole(5, P(1355, 2140, 555, 50, "1234.5", TypPola::Kwota, -1));
  f->UstawPole(6, P(185, 1970, 550, 50, "05012025", TypPola::DataDzienna));
  f->UstawPole(7, P(775, 1970, 540, 50, "032025", TypPola::MiesiacRok));
  f->UstawPole(8, P(1355, 1970, 555, 50, "42", TypPola::Calkowita6, 5));
  f->UstawPole(9, P(185, 1800, 550, 50, "0", TypPola::Kwota7, -1, false, true, true));
  f->UstawPole(10, P(775, 1800, 1135, 50, "02070803628", TypPola::Pesel, 11, true));
  f->UstawPole(11, P(185, 1630, 550, 50, "12.5", TypPola::Udzial, 100));
  f->UstawPole(12, P(775, 1630, 540, 50, "7", TypPola::OgraniczonaCoNajmniej1DwieCyfry, 12));
  f->UstawPole(13, P(1355, 1630, 555, 50, "0.333333333", TypPola::UdzialOgraniczony, 100));
  f->UstawPole(14, P(285, 1465, 600, 40, "2", TypPola::Wybor, 3));
  f->UstawPole(15, P(1065, 1470, 845, 50, "NIE DOTYCZY", TypPola::WyborTekst, 1));
  f->UstawPole(16, P(285, 1295, 0, 40, "1", TypPola::Ptaszek));
  f->UstawPole(17, P(485, 1295, 0, 40, "0", TypPola::Ptaszek));
  f->UstawPole(18, P(1065, 1300, 845, 40, "1", TypPola::NiepotrzebneSkreslic));
  f->Pole(18)->aNiepotrzebneSkreslic =
      std::vector<std::string>{"18. ", "Identyfikator podatkowy NIP", " / ", "numer PESEL", " (niepotrzebne skreślić)"};
  // Lies within box 20 (y 800 to 1240) with no caption, so drawing it by mistake would alter the
  // golden log.
  f->UstawPole(19, P(185, 1100, 500, 50, "ukryte", TypPola::Ukryty));
  f->UstawPole(20, P(185, 820, 1725, 300,
                     "Pierwszy wiersz uzasadnienia, dość długi, aby się zawinął w polu wielowierszowym.\r"
                     "Drugi akapit po znaku końca wiersza.",
                     TypPola::Tekst, 400));
  f->UstawPole(21, P(775, 640, 1135, 50, "wyliczone", TypPola::Przygotowany, 100, false, false));
  // Fixed, whereas the rectangle beneath follows FormSzary; the two match while that is 217, as
  // the specimen tests set it.
  f->Pole(21)->kolorTla = KolorPola{0, std::array<int, 3>{217, 217, 217}};
  f->UstawPole(22, P(185, 640, 300, 50, "7", TypPola::Calkowita, 3, true));
  f->Pole(22)->Sprawdz(true);  // a 3-cell whole number is padded to "  7"
  f->aktPole = 5;
  f->PoleKursor = 3;
  return f;
}

}  // namespace qv::test
