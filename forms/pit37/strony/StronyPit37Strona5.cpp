// Page 5 of PIT-37: sections O (the large-family card), P (contact data) and Q (the statement
// and the signatures), the explanations and the instructions.
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/pit37/strony/StronyPit37.h"
#include "forms/pit37/strony/StronyPit37Pomoc.h"
#include "forms/sections/SekcjaInformacjeUzupelniajace.h"
#include "forms/sections/SekcjaKDR.h"

namespace qv {

using namespace pit37;

// The joint-return flag has no name because no field here depends on it; the parameter keeps the
// signature equal to that of the other page builders.
std::shared_ptr<Formularz> ZrobPit37_5(bool /*wspolne*/, SzerokoscZakladek zakladki) {
  auto strona = NowaStrona(5, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPit37_5(s); };
  double y = kGora;
  int k = 1;
  // Sections O and P are added in the order in which RysujPit37_5 draws them, and each moves y and
  // k on by reference.
  FORMULARZDODAJPOLAKDRMALZENSTWO(f, y, k, "PIT-37");
  FORMULARZDODAJPOLAINFORMACJIUZUPELNIAJACYCH(f, y, k, "PIT-37");
  // Skips what the drawing puts above the representative's box: the heading of Q (80), the
  // statement (60) and the row of the two signatures (80).
  y -= 220;
  DodajPole(f, k, {185, y - 75}, {1725, 50}, {175, y - 75}, {1745, 50}, TypPola::Tekst, 400, true);
  f.Zmiana = [](int a, int b, bool) { ZmianaPit37_5(a, b); };
  return strona;
}

namespace {

// Lines of notes, each line 30 below the cursor, 30 between the lines of one note and 35
// from a note's last line to the next note's first.
class Noty {
 public:
  // Keeps references to the page and to the caller's cursor, so both must outlive the object. Each
  // note moves the caller's own y, and a change the caller makes to y between notes counts for the
  // next one.
  Noty(Formularz& f, double& y) : f_(f), y_(y) {}
  // A null nr gives a note without a number. The default x of 200 leaves room for the number at
  // 165; unnumbered notes pass 165 to start at the margin.
  void Nota(const char* nr, std::initializer_list<const char*> linie, double x = 200) {
    bool pierwsza = true;
    for (const char* l : linie) {
      // The step comes before the drawing, so y_ is the bottom of the last line, not the top of
      // the next. From 1000 a note of two lines is written at 970 and 940 and leaves 935, which
      // puts the next note at 905.
      y_ -= 30;
      // The number stands only beside the first line, at the same height.
      if (pierwsza && nr) f_.Tekst({165, y_}, 1765, 36, nr);
      // The lines end at the page's border, wherever they start.
      f_.Tekst({x, y_}, kPrawa - x, 36, l);
      pierwsza = false;
    }
    y_ -= 5;
  }

 private:
  Formularz& f_;
  double& y_;
};

}  // namespace

void RysujPit37_5(Formularz& f) {
  f.ProstR({kLewa, 2235}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  double y = kGora;
  // Goes on from page 4, whose last box, the account number, is 165.
  int n = 166;
  FORMULARZWYSWIETLKDRMALZENSTWO(f, y, n, "O", "PIT-37");
  FORMULARZWYSWIETLINFORMACJEUZUPELNIAJACE(f, y, n, "P", "PIT-37");

  // Q.
  f.Tekst({175, y - 70}, 1745, 56,
          "Q. Oświadczenie i podpis podatnika/małżonka/osoby reprezentującej podatnika lub małżonka");
  // This step and those down to the signatures add up to the 220 that ZrobPit37_5 skips; change
  // them together.
  y -= 80;
  // The statement in small print, inside the band's border.
  f.Tekst({235, y - 25}, 1685, kTekstDrobny,
          "Jeśli rozliczasz podatek wspólnie z małżonkiem i sam podpisujesz zeznanie, to jednocześnie oświadczasz, "
          "że małżonek upoważnił Cię do złożenia");
  f.Tekst({235, y - 50}, 1685, kTekstDrobny,
          "wniosku o łączne opodatkowanie waszych dochodów. Oświadczenie to składasz pod rygorem odpowiedzialności "
          "karnej za fałszywe zeznania.");
  y -= 60;
  // The signatures are written on paper: boxes without fields.
  Ramka(f, n, kLewa, y - 80, 885, 80, " Podpis podatnika");
  // Starts at 1050, where the first box ends; the widths 885 and 880 make up the 1765 of the row
  // below.
  Ramka(f, n, 1050, y - 80, 880, 80, " Podpis małżonka");
  y -= 80;
  // The one box of section Q with a field over it, for the typed name; the signature itself is
  // still made by hand.
  Ramka(f, n, kLewa, y - 80, 1765, 80,
        " Imię i nazwisko oraz podpis osoby uprawnionej do podpisania zeznania w imieniu podatnika lub małżonka");
  y -= 80;

  // Explanations.
  y -= 40;
  f.Tekst({165, y - 40}, 1765, 46, "Objaśnienia", false, true);
  y -= 80;
  // One object serves both the explanations and the instructions, because it follows y through the
  // steps made between them.
  Noty noty(f, y);
  noty.Nota("1)", {"Jeśli Twoje miejsce zamieszkania w Polsce ustało w ciągu roku, właściwy jest urząd skarbowy "
                   "według ostatniego miejsca zamieszkania w Polsce. Jeśli jesteś",
                   "nierezydentem, właściwy jest urząd skarbowy dla osób zagranicznych."});
  noty.Nota("2)", {"Korekta składana na podstawie art. 81 ustawy z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa."});
  noty.Nota("3)", {"Korekta składana na podstawie art. 81b § 1a ustawy z dnia 29 sierpnia 1997 r. - Ordynacja "
                   "podatkowa. Do tej korekty dołączasz uzasadnienie przyczyn jej złożenia."});
  noty.Nota("4)", {"Praca na etacie to praca wykonywana na podstawie stosunku służbowego, stosunku pracy, "
                   "spółdzielczego stosunku pracy lub pracy nakładczej."});
  // Belongs to the mark 5) in the caption of the tax base on page 3. By this rule 1234,49 becomes
  // 1234 and 1234,50 becomes 1235.
  noty.Nota("5)", {"Zaokrąglasz w ten sposób, że końcówki kwot wynoszące mniej niż 50 groszy pomijasz, a końcówki "
                   "kwot wynoszące 50 i więcej groszy podwyższasz do pełnych",
                   "złotych."});
  // The marks 6), 7) and 8) stand in section J on page 4, so renumbering a note means changing its
  // caption there as well.
  noty.Nota("6)", {"Wpisujesz składki, o których mowa w art. 27f ust. 9 ustawy. Rodzice, opiekunowie prawni "
                   "dziecka, rodzice zastępczy, którzy pozostają w związku małżeńskim",
                   "przez cały rok podatkowy, wypełniają zarówno poz. \"podatnik\", jak i poz. \"małżonek\". Dotyczy "
                   "to również podatnika, który zawarł związek małżeński przed",
                   "rozpoczęciem roku podatkowego, a jego małżonek zmarł w trakcie roku podatkowego."});
  noty.Nota("7)", {"Poz. 147 wypełniasz, jeśli rozliczasz podatek wspólnie z małżonkiem."});
  noty.Nota("8)", {"W przypadku obojga rodziców, opiekunów prawnych dziecka, rodziców zastępczych, którzy pozostają "
                   "w związku małżeńskim przez cały rok podatkowy i składają",
                   "odrębne zeznania PIT-36 albo PIT-37, suma kwot z poz. \"Dodatkowy zwrot z tytułu ulgi na "
                   "dzieci\" zeznań PIT-36 i PIT-37, każdego z małżonków, nie może",
                   "przekroczyć sumy składek z poz. 144 i poz. 145. Na podstawie art. 72 § 1a ustawy z dnia 29 "
                   "sierpnia 1997 r. - Ordynacja podatkowa dodatkowy zwrot z tytułu",
                   "ulgi na dzieci traktuje się na równi z nadpłatą."});

  // Instructions.
  y -= 60;
  f.Tekst({165, y - 40}, 1765, 46, "Pouczenia", false, true);
  y -= 80;
  noty.Nota(nullptr,
            {"Jeśli nie wpłacisz podatku do zapłaty w obowiązującym terminie lub wpłacisz go w niepełnej wysokości, "
             "to na podstawie tego zeznania możemy wystawić tytuł",
             "wykonawczy. Będziemy działać zgodnie z ustawą z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w "
             "administracji (art. 3a § 1 pkt 1)."},
            165);
  noty.Nota(nullptr,
            {"Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi "
             "odpowiedzialność przewidziana w Kodeksie karnym skarbowym."},
            165);

  NUMERSTRONY(f, "PIT-37", kWariant, 5, kStron);
}

// The data are handled first, and page 5 is redrawn only if that reports a change.
void ZmianaPit37_5(int nrStrony, int nrPola, bool wymus) {
  if (!ZmianaWDanych(nrStrony, nrPola, wymus)) return;
  PrzerysujStrone(5, wymus, nrPola);
}

}  // namespace qv
