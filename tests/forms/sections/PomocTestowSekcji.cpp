/*
 * The table of section cases is built here, along with the page and recorder that the section
 * tests draw on. Each case pairs a drawing function with a field-making function and states how
 * far both must lower nY and how far each must advance its counter. The tests run the two on one
 * page from the same starting nY, then look for the fields inside the rectangles that RamkiPozycji
 * reads from the recorder's log. Engine state, form environment, wizard hooks and messages are
 * global, so the fixture resets them around each test.
 */
#include "PomocTestowSekcji.h"

#include <sstream>

#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/sections/KreatorySekcji.h"
#include "forms/sections/SekcjaDaneIdentyfikacyjne.h"
#include "forms/sections/SekcjaDochodyArt45.h"
#include "forms/sections/SekcjaInformacjeUzupelniajace.h"
#include "forms/sections/SekcjaKDR.h"
#include "forms/sections/SekcjaMiejsceICelZlozenia.h"
#include "forms/sections/SekcjaNalezneZaliczki.h"
#include "forms/sections/SekcjaNipPesel.h"
#include "forms/sections/SekcjaRamkaZMiesiacami.h"
#include "forms/sections/SekcjaWniosekOJednymProcencie.h"

namespace qv::test {

// A derived fixture that sets values in the form environment, such as colours, must do so after
// calling this, because the environment is reset here.
void SekcjeTest::SetUp() {
  STAN().Resetuj();
  SRODOWISKOFORMULARZY().Resetuj();
  KREATORYSEKCJI() = {};
  // A new recorder for each test, so a check that no message was logged sees only that test's own
  // messages.
  komunikaty = std::make_shared<KomunikatyNagrywane>();
  UstawKomunikaty(komunikaty);
}

void SekcjeTest::TearDown() {
  UstawKomunikaty(nullptr);
  KREATORYSEKCJI() = {};
  STAN().Resetuj();
  SRODOWISKOFORMULARZY().Resetuj();
}

// Form size and device size are the same and the origin is zero, so a field's coordinates can be
// compared with logged ones without conversion. The page keeps a plain pointer to the fixture's
// `plotno` and must not outlive the fixture.
std::unique_ptr<Formularz> SekcjeTest::Strona(int ilPole) {
  auto strona = std::make_unique<Formularz>(ilPole, 2100, 2950, 2100, 2950);
  strona->X = 0;
  strona->Y = 0;
  strona->oPSForm = &plotno;
  return strona;
}

// Rectangles come back in drawing order and cover the whole log, so a test that draws several
// cases clears the log between them.
std::vector<Prostokat> RamkiPozycji(const PlotnoNagrywane& plotno) {
  std::vector<Prostokat> ramki;
  for (const std::string& linia : plotno.log()) {
    if (linia.rfind("wypelnij ", 0) != 0) continue;
    // Skips the 9 characters of "wypelnij ", then reads "x1,y1 x2,y2". For example, "wypelnij
    // 165,2655 400,2735" gives x1 165, y1 2655, x2 400, y2 2735; whatever follows on the line is
    // ignored.
    std::istringstream we(linia.substr(9));
    Prostokat r;
    char przecinek;
    we >> r.x1 >> przecinek >> r.y1 >> r.x2 >> przecinek >> r.y2;
    ramki.push_back(r);
  }
  return ramki;
}

namespace {

using R = std::function<void(Formularz&, double&, int&)>;

// The values fill PrzypadekSekcji by position, so the order here must follow the order of its
// fields. `rysuj` and `pola` have one type: swapping them in a call still compiles.
PrzypadekSekcji P(std::string rodzina, std::string nazwa, R rysuj, R pola, double wysokosc, int pozycji, int pol) {
  return {std::move(rodzina), std::move(nazwa), std::move(rysuj), std::move(pola), wysokosc, pozycji, pol};
}

// Nothing is drawn while the table is built; the functions are only stored. Lambdas supply the
// arguments beyond page, nY and counter, including defaulted ones, which a function passed by name
// would lose. They capture by value because they run long after the loop variables are gone.
std::vector<PrzypadekSekcji> Zbuduj() {
  std::vector<PrzypadekSekcji> p;
  // Taxpayer identifiers.
  p.push_back(P("nip_pesel", "_1", FORMULARZWYSWIETLNIPPESEL_1, FORMULARZDODAJPOLADANYCHNIPPESEL_1, 80, 1, 3));
  p.push_back(P(
      "nip_pesel", "_2", FORMULARZWYSWIETLNIPPESEL_2,
      [](Formularz& f, double& y, int& n) { FORMULARZDODAJPOLADANYCHNIPPESEL_2(f, y, n, false, "Identyfikator podatkowy NIP"); },
      160, 2, 6));
  p.push_back(P("nip_pesel", "_2_ZAL", FORMULARZWYSWIETLNIPPESEL_2_ZAL,
                [](Formularz& f, double& y, int& n) { FORMULARZDODAJPOLADANYCHNIPPESEL_2_ZAL(f, y, n); }, 80, 2, 6));
  p.push_back(P("nip_pesel", "_2PODMIOTY", FORMULARZWYSWIETLNIPPESEL_2PODMIOTY,
                [](Formularz& f, double& y, int& n) { FORMULARZDODAJPOLADANYCHNIPPESEL_2PODMIOTY(f, y, n, false); },
                160, 2, 6));
  p.push_back(P(
      "nip_pesel", "DSF-1: one identifier, empty note",
      [](Formularz& f, double& y, int& n) { FORMULARZWYSWIETLNIPPESEL(f, y, n); },
      [](Formularz& f, double& y, int& n) { FORMULARZDODAJPOLADANYCHNIPPESEL(f, y, n, true, 1, "składającego 1)", {}, ""); },
      80, 1, 3));
  // Identification and address.
  for (const char* kod : {"PIT/O", ""}) {
    const std::string k = kod;
    // An empty code is passed on as it is; only the case's name replaces it with "(no code)", so
    // that a failure trace stays readable.
    p.push_back(P(
        "dane_identyfikacyjne", "short " + (k.empty() ? std::string("(no code)") : k),
        [k](Formularz& f, double& y, int& n) { FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(f, y, n, k); },
        [k](Formularz& f, double& y, int& n) { FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(f, y, n, k); }, 80,
        3, 3));
  }
  p.push_back(P(
      "dane_identyfikacyjne", "address alone, indented",
      [](Formularz& f, double& y, int& n) { FORMULARZWYSWIETLDANEADRESOWE(f, y, n); },
      [](Formularz& f, double& y, int& n) { FORMULARZDODAJPOLADANYCHADRESOWYCH(f, y, n); }, 240, 9, 9));
  for (const char* kod : {"PIT-38", "PIT-39"}) {
    const std::string k = kod;
    // The full section equals the short one plus the address: 80 + 240 = 320 in height and 3 + 9 =
    // 12 positions and fields.
    p.push_back(P(
        "dane_identyfikacyjne", "full " + k,
        [k](Formularz& f, double& y, int& n) { FORMULARZWYSWIETLDANEIDENTYFIKACYJNE(f, y, n, k); },
        [k](Formularz& f, double& y, int& n) { FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCH(f, y, n, k, false); }, 320,
        12, 12));
  }
  // Place and purpose of filing.
  for (const char* kod : {"PIT-37", "PIT-28", "PIT-38", "DSF-1", ""}) {
    const std::string k = kod;
    // PIT-37 is expected to be 20 units taller and to have one more field, yet the same 3
    // positions, so fields and positions are counted separately.
    const bool pit37 = k == "PIT-37";
    p.push_back(P(
        "miejsce_i_cel", k.empty() ? std::string("(no code)") : k,
        [k](Formularz& f, double& y, int& n) { FORMULARZWYSWIETLMIEJSCEICELZLOZENIA(f, y, n, " A ", k); },
        [k](Formularz& f, double& y, int& n) { FormularzDodajPolaDanychMiejsceICelSkladania(f, y, n, k); },
        pit37 ? 330 : 310, 3, pit37 ? 5 : 4));
  }
  // Income under art. 45 ust. 3c.
  p.push_back(P(
      "dochody_art45", "basic PIT-36",
      [](Formularz& f, double& y, int& n) { FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C(f, y, n, "R", "PIT-36"); },
      [](Formularz& f, double& y, int& n) { FORMULARZDODAJPOLAINFORMACJIODOCHODACHART45UST3C(f, y, n, "PIT-36"); },
      105, 1, 1));
  // The drawer is given the form code and the builder falls back on its default, yet both must
  // still go down by 105.
  p.push_back(P(
      "dochody_art45", "basic PIT-39 (no code to the fields)",
      [](Formularz& f, double& y, int& n) { FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C(f, y, n, "G", "PIT-39"); },
      [](Formularz& f, double& y, int& n) { FORMULARZDODAJPOLAINFORMACJIODOCHODACHART45UST3C(f, y, n); }, 105, 1,
      1));
  for (const char* kod : {"PIT-36L", "PIT-39"}) {
    const std::string k = kod;
    p.push_back(P(
        "dochody_art45", "one line " + k,
        [k](Formularz& f, double& y, int& n) {
          FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C_JEDNALINIA(f, y, n, "O", k);
        },
        [k](Formularz& f, double& y, int& n) { FORMULARZDODAJPOLAINFORMACJIODOCHODACHART45UST3C_JEDNALINIA(f, y, n, k); },
        140, 1, 1));
  }
  p.push_back(P(
      "dochody_art45", "two lines PIT-37",
      [](Formularz& f, double& y, int& n) {
        FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C_DWIELINIE(f, y, n, "X", "PIT-37");
      },
      FORMULARZDODAJPOLAINFORMACJIODOCHODACHART45UST3C_DWIELINIE, 140, 1, 1));
  // The 1.5% request.
  struct Opp {
    const char* kod;
    const char* litera;
    int podatek;
    // Set for PIT-38 alone; the expected height does not depend on it, as PIT-38 and PIT-39 both
    // take 340.
    std::optional<int> podatek2;
  };
  for (const Opp& o : {Opp{"PIT-37", "L", 141, std::nullopt}, Opp{"PIT-38", "J", 35, 45},
                       Opp{"PIT-39", "H", 29, std::nullopt}}) {
    const std::string k = o.kod;
    p.push_back(P(
        "wniosek_opp", k,
        [o](Formularz& f, double& y, int& n) {
          FORMULARZWYSWIETLWNIOSEKOJEDNYMPROCENCIE(f, y, n, o.litera, o.kod, o.podatek, o.podatek2);
        },
        [k](Formularz& f, double& y, int& n) { FormularzDodajPolaWnioskuOJednymProcencie(f, y, n, k); },
        k == "PIT-37" ? 380 : 340, 4, 4));
  }
  // Months frame.
  p.push_back(P(
      "ramka_miesiecy", "defaults",
      [](Formularz& f, double& y, int& n) { FORMULARZWYSWIETLRAMKEZMIESIACAMI(f, y, n, "Podatek"); },
      [](Formularz& f, double& y, int& n) { FORMULARZDODAJPOLARAMKIZMIESIACAMI(f, y, n); }, 220, 12, 12));
  // Height and the quarters layout must match in both calls. The expected heights fit two halves
  // of the given height plus 30: 2 * (80 + 30) = 220 by default, 2 * (100 + 30) = 260 here.
  p.push_back(P(
      "ramka_miesiecy", "quarters, height 100, no rounding note, whole numbers, not editable",
      [](Formularz& f, double& y, int& n) {
        FORMULARZWYSWIETLRAMKEZMIESIACAMI(f, y, n, "Należna zaliczka", true, 100, false);
      },
      [](Formularz& f, double& y, int& n) { FORMULARZDODAJPOLARAMKIZMIESIACAMI(f, y, n, false, 100, false); }, 260,
      12, 12));
  // Two of the four rows take half of the full frame: 110 of 220 in height and 6 of 12 cells.
  p.push_back(P(
      "ramka_miesiecy", "rows 3-4",
      [](Formularz& f, double& y, int& n) { FORMULARZWYSWIETLRAMKEZMIESIACAMI(f, y, n, "Odsetki", false, 80, true, 3, 4); },
      [](Formularz& f, double& y, int& n) { FORMULARZDODAJPOLARAMKIZMIESIACAMI(f, y, n, true, 80, true, 3, 4); }, 110,
      6, 6));
  p.push_back(P(
      "ramka_miesiecy", "rows 1-2",
      [](Formularz& f, double& y, int& n) { FORMULARZWYSWIETLRAMKEZMIESIACAMI(f, y, n, "Odsetki", false, 80, true, 1, 2); },
      [](Formularz& f, double& y, int& n) { FORMULARZDODAJPOLARAMKIZMIESIACAMI(f, y, n, true, 80, true, 1, 2); }, 110,
      6, 6));
  // A reversed range must leave nY and both counters alone and draw no position box. Having no
  // fields, this case is passed over by the test that builds a page one slot too small.
  p.push_back(P(
      "ramka_miesiecy", "rows 4-1: nothing",
      [](Formularz& f, double& y, int& n) { FORMULARZWYSWIETLRAMKEZMIESIACAMI(f, y, n, "Odsetki", false, 80, true, 4, 1); },
      [](Formularz& f, double& y, int& n) { FORMULARZDODAJPOLARAMKIZMIESIACAMI(f, y, n, true, 80, true, 4, 1); }, 0, 0,
      0));
  // Supplementary information and contact data.
  for (const char* kod : {"PIT-38", "PIT-39"}) {
    const std::string k = kod;
    // PIT-38 has two positions and PIT-39 one, at the same height of 165.
    p.push_back(P(
        "informacje_uzupelniajace", k,
        [k](Formularz& f, double& y, int& n) { FORMULARZWYSWIETLINFORMACJEUZUPELNIAJACE(f, y, n, " K ", k); },
        [k](Formularz& f, double& y, int& n) { FORMULARZDODAJPOLAINFORMACJIUZUPELNIAJACYCH(f, y, n, k); }, 165,
        k == "PIT-38" ? 2 : 1, k == "PIT-38" ? 2 : 1));
  }
  // Advances table.
  struct Zakres {
    int od, doWiersza;
    double wysokosc;
    int komorek;
  };
  // Ranges reaching outside the table are cut to it: 0-8 must give the same as 1-8, and 9-12
  // nothing. Rows differ in their number of cells, so equal heights do not mean equal counts: 5-8
  // and 3-6 both take 350 but have 28 and 26 cells.
  for (const Zakres& z : {Zakres{1, 8, 700, 52}, Zakres{5, 8, 350, 28}, Zakres{3, 6, 350, 26}, Zakres{9, 12, 0, 0},
                        Zakres{0, 8, 700, 52}}) {
    // These two functions take the counter before nY, the reverse of the other sections, so the
    // lambdas reorder the arguments.
    p.push_back(P(
        "nalezne_zaliczki", "rows " + std::to_string(z.od) + "-" + std::to_string(z.doWiersza),
        [z](Formularz& f, double& y, int& n) { NALEZNEZALICZKIRYSUJ(f, n, y, z.od, z.doWiersza); },
        [z](Formularz& f, double& y, int& n) { NALEZNEZALICZKIPOLA(f, n, y, true, z.od, z.doWiersza); }, z.wysokosc,
        z.komorek, z.komorek));
  }
  // Large-family card.
  for (const char* kod : {"PIT-38", ""}) {
    const std::string k = kod;
    p.push_back(P(
        "kdr", "one person " + (k.empty() ? std::string("(no code)") : k),
        [k](Formularz& f, double& y, int& n) { FORMULARZWYSWIETLKDR(f, y, n, "N", k); },
        [k](Formularz& f, double& y, int& n) { FORMULARZDODAJPOLAKDR(f, y, n, k); }, 160, 1, 1));
  }
  for (const char* kod : {"PIT-37", "PIT-36", "PIT-39"}) {
    const std::string k = kod;
    // Joint filers have two fields under a single position number, so the field counter moves by 2
    // while the position counter moves by 1.
    p.push_back(P(
        "kdr", "joint filers " + k,
        [k](Formularz& f, double& y, int& n) { FORMULARZWYSWIETLKDRMALZENSTWO(f, y, n, "W", k); },
        [k](Formularz& f, double& y, int& n) { FORMULARZDODAJPOLAKDRMALZENSTWO(f, y, n, k); }, 160, 1, 2));
  }
  return p;
}

}  // namespace

// The table is built on the first call and then shared by every test, which the fixture's resets
// do not disturb: a case holds only functions, texts and numbers, and receives its page anew on
// each call.
const std::vector<PrzypadekSekcji>& PrzypadkiSekcji() {
  static const std::vector<PrzypadekSekcji> przypadki = Zbuduj();
  return przypadki;
}

}  // namespace qv::test
