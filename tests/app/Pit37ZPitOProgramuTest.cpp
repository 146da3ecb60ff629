// PIT-37 with its PIT/O in the program, connected as the program connects it: the
// deductions typed on the PIT/O are cut to their limits and lower the return's income, the
// whole set prints as the five pages of each form into one PDF file, and the e-declaration
// carries the PIT/O attachment, which conforms to the tax authority's PIT/O schema.
//
// The figures, worked out by hand: revenue 85 000.00 less costs 3 000.00 is an income of
// 82 000.00; the donation cap is 6 % of it, 4 920.00, so the 5 000.00 given counts 4 920.00;
// the internet relief is capped at 760.00. The income after social contributions
// (11 653.50) and the PIT/O deductions (5 680.00) is 64 666.50, whose base rounds half up to
// 64 667; tax 64 667 x 12 % - 3 600 = 4 160.04, due 4 160; advances of 7 000 give 2 840
// overpaid; 1.5 % of 4 160 is 62.40.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SrodowiskoProgramu.h"
#include "tests/pomocnicze/DaneOsobyTestowe.h"
#include "app/Okno.h"
#include "app/Polaczenia.h"
#include "app/StanProgramu.h"
#include "edecl/EDeklaracja.h"
#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/EDeklaracjaZestawienia.h"
#include "forms/set/FormularzZestawienie.h"
#include "app/SerializatorAplikacji.h"
#include "platform/core/Liczba.h"
#include "platform/xml/XmlDokument.h"
#include "platform/xml/XmlElement.h"

namespace qv {
namespace {

std::string Bledy(const WynikWalidacji& w) {
  std::string t;
  for (const auto& b : w.bledy) t += b + "\n";
  return t;
}

// The program's window connected as the program connects it, and in it a new set of one
// person filing PIT-37 with one PIT/O; null where the set makes no forms.
std::shared_ptr<FormularzZestawienie> ZestawPit37ZPitOWOknie(Okno& okno) {
  auto z = NowyZestawWOknieProgramu(okno);
  z->lPit37[1] = true;
  z->nPit37PitO[1] = 1;
  DaneOsobyZNIP(*z);
  return z->StworzFormularze() ? z : nullptr;
}

TEST(Pit37ZPitOProgramu, OdliczeniaWydrukIEDeklaracjaZZalacznikiem) {
  TymczasowyKatalog katalog;
  auto komunikaty = PrzygotujProgram();
  EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
  {
    Okno okno(QSize(1000, 700));
    const std::shared_ptr<FormularzZestawienie> z = ZestawPit37ZPitOWOknie(okno);
    ASSERT_NE(z, nullptr);
    FormularzDane* pit37 = z->ZnajdzFormularz(1, std::string("PIT37"));
    FormularzDane* pitO = z->ZnajdzFormularz(1, std::string("PITO"), 1, std::string("PIT37"));
    ASSERT_NE(pit37, nullptr);
    ASSERT_NE(pitO, nullptr);

    Wpisz(*pit37, 52, "85000.00");
    Wpisz(*pit37, 53, "3000.00");
    Wpisz(*pit37, 56, "7000.00");
    Wpisz(*pit37, 126, "11653.50", 2);
    Wpisz(*pit37, 151, "0000012345");
    komunikaty->wyczysc();

    // The donation over its cap and the internet relief over its limit, each with its notice.
    Wpisz(*pitO, 11, "5000.00");
    Wpisz(*pitO, 27, "900.00");
    ASSERT_EQ(komunikaty->wpisy().size(), 2u);
    EXPECT_EQ(komunikaty->wpisy()[0].tekst,
              "Łączna kwota z tytułu darowizn nie może przekroczyć w roku podatkowym 6% dochodu czyli 4 920,00 zł."
              "\r\n\r\nInformację tę możesz wyłączyć w menu Opcje.");
    EXPECT_EQ(komunikaty->wpisy()[1].tekst.rfind(
                  "Łączna kwota z tytułu użytkowania sieci Internet nie może przekroczyć w roku podatkowym 760", 0),
              0u)
        << komunikaty->wpisy()[1].tekst;
    EXPECT_EQ(pitO->W(11), Liczba::z("4920"));
    EXPECT_EQ(pitO->Pole(11), "5000.00");  // what was typed stays
    EXPECT_EQ(pitO->W(27), Liczba::z("760"));
    EXPECT_EQ(pitO->W(42), Liczba::z("5680"));
    // The donee of the donation, in part D.
    pitO->TSub(59, 1, "Fundacja Pomocy");
    pitO->TSub(59, 2, "Polska");
    pitO->TSub(59, 4, "5000.00");

    // A whole recompute gives the same figures and tells nothing.
    komunikaty->wyczysc();
    z->ObliczWszystko();
    EXPECT_TRUE(komunikaty->wpisy().empty()) << komunikaty->wpisy().front().tekst;
    const std::pair<int, const char*> oczekiwane[] = {
        {87, "82000"},  {126, "11653.50"}, {128, "5680"}, {131, "64666.50"}, {133, "64667"}, {134, "4160.04"},
        {137, "0"},     {141, "4160"},     {143, "2840"}, {149, "2840"},     {152, "62.40"}};
    for (const auto& [pozycja, kwota] : oczekiwane) EXPECT_EQ(pit37->W(pozycja), Liczba::z(kwota)) << "poz. " << pozycja;

    // The whole set in one job into a PDF file: five pages of PIT-37, five of PIT/O.
    const std::string pdf = katalog / "pit37_pito.pdf";
    Stan().WymusWydrukDoPlikuPDF = pdf;
    z->DrukujWszystkieFormularze(false);
    Stan().WymusWydrukDoPlikuPDF.clear();
    EXPECT_EQ(StronyPdf(pdf), 10);

    // The set's e-declaration of the PIT-37 holds the attachment.
    z->StworzEDeklaracjeWszystkie();
    ASSERT_EQ(z->aEDeklaracje.size(), 1u);
    EXPECT_NE(z->aEDeklaracje.front()->TekstXML().find(":Zalacznik_PIT_O>"), std::string::npos);

    // The PIT/O part conforms to the official schema of the PIT/O of PIT-36 and PIT-37, in a
    // document of its own that binds the prefixes as the return's document does.
    auto e = std::dynamic_pointer_cast<EDeklaracja>(pit37->StworzEDeklaracje());
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->aZalaczniki.size(), 1u);
    for (const std::string& uwaga : e->aUwagi) ADD_FAILURE() << uwaga;
    XmlDokument calosc;
    ASSERT_TRUE(calosc.wczytajTekst(e->TekstXML()));
    EDeklaracja& zalacznik = *e->aZalaczniki.front();
    XmlElement wlasny = zalacznik.StworzXML();
    for (const auto& [przedrostek, adres] : calosc.elementGlowny().deklaracjePrzestrzeniNazw())
      if (!przedrostek.empty()) wlasny.setAtribute("xmlns:" + przedrostek, adres);
    XmlDokument osobny;
    ASSERT_TRUE(osobny.wczytajTekst(zalacznik.TekstXML()));
    EXPECT_EQ(osobny.elementGlowny().nazwaLokalna(), "Zalacznik_PIT_O");
    const WynikWalidacji w = osobny.sprawdzSchemat(EDeklaracja::KatalogSchematow() / "PIT_O(30)_Z3X_v1-0E.xsd");
    EXPECT_TRUE(w.zgodny()) << Bledy(w) << zalacznik.TekstXML();
    const std::string tekst = zalacznik.TekstXML();
    EXPECT_NE(tekst.find(">4920.00</"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find(">760.00</"), std::string::npos) << tekst;

    ASSERT_TRUE(static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator().Zamknij());
    Stan().GOkno = nullptr;
  }
  KoniecProgramu();
}

// Printing the whole set computes it once, as a whole, from what the form on screen shows: one
// pass over the PIT/O and the PIT-37 where the edits left them computed (it finds nothing
// changed, the page handing over nothing the set does not hold), two after a change (the one
// that computes them and the one that finds nothing changed); opening each form to print it,
// and its pages handing back what they show, recompute nothing more, since nothing changed.
// The figures printed are the computed ones, and a change made after the print is computed by
// the next.
TEST(Pit37ZPitOProgramu, WydrukZestawuLiczyGoRaz) {
  TymczasowyKatalog katalog;
  auto komunikaty = PrzygotujProgram();
  {
    Okno okno(QSize(1000, 700));
    const std::shared_ptr<FormularzZestawienie> z = ZestawPit37ZPitOWOknie(okno);
    ASSERT_NE(z, nullptr);
    FormularzDane* pit37 = z->ZnajdzFormularz(1, std::string("PIT37"));
    FormularzDane* pitO = z->ZnajdzFormularz(1, std::string("PITO"), 1, std::string("PIT37"));
    ASSERT_NE(pit37, nullptr);
    ASSERT_NE(pitO, nullptr);
    Wpisz(*pit37, 52, "85000.00");
    Wpisz(*pit37, 56, "7000.00");
    Wpisz(*pitO, 27, "500.00");
    // The main return on screen, as the program opens a set.
    z->UruchomPodstawowy();
    ASSERT_EQ(STAN().oAktywnyFormularzDane(), pit37);

    // The recomputes asked for from outside the forms (those a form's calculation asks of the
    // other form within it are its own).
    int obliczen = 0, glebokosc = 0;
    for (FormularzDane* fd : {pit37, pitO})
      fd->bOblicz = [stary = fd->bOblicz, &obliczen, &glebokosc](FormularzDane& f, int p, int s, bool o) {
        if (glebokosc++ == 0) ++obliczen;
        stary(f, p, s, o);
        --glebokosc;
      };
    const std::string pdf = katalog / "raz.pdf";
    Stan().WymusWydrukDoPlikuPDF = pdf;
    z->DrukujWszystkieFormularze(false);
    EXPECT_EQ(StronyPdf(pdf), 10);
    EXPECT_EQ(obliczen, 2);
    // Tax (85 000 - 500) x 12 % - 3 600 = 6 540, due 6 540, advances 7 000: 460 back.
    EXPECT_EQ(pit37->W(141), Liczba(6540));
    EXPECT_EQ(pit37->W(143), Liczba(460));

    // A change after the print: the next print computes it.
    pitO->TSub(27, 1, "700.00");
    obliczen = 0;
    z->DrukujWszystkieFormularze(false);
    Stan().WymusWydrukDoPlikuPDF.clear();
    EXPECT_EQ(obliczen, 4);
    EXPECT_EQ(pit37->W(141), Liczba(6516));
    EXPECT_EQ(pit37->W(143), Liczba(484));
    ASSERT_TRUE(static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator().Zamknij());
    Stan().GOkno = nullptr;
  }
}

// A couple's joint PIT-37 beside the spouse's own PIT-28, each with a PIT/O. The
// thermo-modernisation cap of 53 000 zł is the spouse's across both (art. 26h ust. 1: "nie może
// przekroczyć kwoty 53 000 zł" for each taxpayer owning the building): 30 000 typed in the joint
// PIT/O's spouse column (position 30) first, then 30 000 typed in her PIT-28's PIT/O (position
// 29) is cut to the 23 000 left, and she is told where the rest went. The joint column keeps
// its 30 000; the taxpayer's own column is none of hers.
TEST(Pit37ZPitOProgramu, LimitMalzonkiCzytanyZKolumnyZeznaniaWspolnego) {
  auto komunikaty = PrzygotujProgram();
  {
    Okno okno(QSize(1000, 700));
    auto z = NowyZestawWOknieProgramu(okno);
    z->UstawSklada(2);
    z->nOpcjaWspolnegoRozliczania = Liczba(1);
    z->lPit37[1] = true;
    z->nPit37PitO[1] = 1;
    z->lPit28[2] = true;
    z->nPit28PitO[2] = 1;
    test::WpiszNowakow(*z);
    ASSERT_TRUE(z->StworzFormularze());
    FormularzDane* pit37 = z->ZnajdzFormularz(1, std::string("PIT37"));
    FormularzDane* wspolny = z->ZnajdzFormularz(1, std::string("PITO"), 1, std::string("PIT37"));
    FormularzDane* pit28 = z->ZnajdzFormularz(2, std::string("PIT28"));
    FormularzDane* jej = z->ZnajdzFormularz(2, std::string("PITO"), 1, std::string("PIT28"));
    ASSERT_TRUE(pit37 && wspolny && pit28 && jej);
    Wpisz(*pit37, 52, "200000.00");
    Wpisz(*pit37, 89, "200000.00");
    Wpisz(*pit28, 46, "90000.00");
    Wpisz(*wspolny, 30, "30000.00");
    ASSERT_EQ(wspolny->W(30), Liczba(30000));
    komunikaty->wyczysc();
    Wpisz(*jej, 29, "30000.00");
    EXPECT_EQ(jej->W(29), Liczba(23000));
    EXPECT_EQ(jej->Pole(29), "30000.00");  // what was typed stays
    EXPECT_EQ(wspolny->W(30), Liczba(30000));
    ASSERT_EQ(komunikaty->wpisy().size(), 1u);
    const std::string& slowo = komunikaty->wpisy()[0].tekst;
    EXPECT_NE(slowo.find("przekracza limit \r\n53 000,00 zł."), std::string::npos) << slowo;
    EXPECT_NE(slowo.find("W pozostałych dołączonych PIT/O wykorzystano już 30 000,00 zł (PIT/O do zeznania PIT-37)."),
              std::string::npos)
        << slowo;
    // A whole recompute keeps the figures, tells nothing, and each return deducts its share:
    // her PIT-28's position 99 and the joint return's spouse column, position 129.
    komunikaty->wyczysc();
    z->ObliczWszystko();
    EXPECT_EQ(jej->W(29), Liczba(23000));
    EXPECT_EQ(wspolny->W(30), Liczba(30000));
    EXPECT_EQ(pit28->W(99), Liczba(23000));
    EXPECT_EQ(pit37->W(129), Liczba(30000));
    EXPECT_TRUE(komunikaty->wpisy().empty());
  }
  KoniecProgramu();
}

}  // namespace
}  // namespace qv
