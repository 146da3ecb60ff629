// A couple filing PIT-37 jointly, each spouse with a return of his own beside it, in the program
// connected as the program connects it: the set saved and opened again through the document
// controller, printed whole into one PDF file, and every return's e-declaration built. Each
// return of either spouse opens and prints, takes its own filer's PIT/O and ORD-ZU into its own
// document, and its ORD-ZU names only the subjects of the return it justifies.
//
// The figures, worked out by hand: a private rental of 30 000.00 at 8.5 % (PIT-28 46) less the
// internet relief of 760.00 from the filer's PIT/O (27) leaves 29 240.00 (99 = 760, 100 =
// 29 240); a linear-rate income of 200 000.00 - 50 000.00 (PIT-36L 28, 29) less 5 000.00 of IKZE
// payments (PIT/O 31, within the 15 611.40 cap of a business) deducts 5 000.00 (42).
#include <gtest/gtest.h>

#include <cstring>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SrodowiskoProgramu.h"
#include "app/Okno.h"
#include "app/Polaczenia.h"
#include "app/SerializatorAplikacji.h"
#include "app/StanProgramu.h"
#include "app/Start.h"
#include "edecl/EDeklaracja.h"
#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/sections/dane/UzasadnienieOrdZu.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"
#include "lib/setfile/PlikZestawu.h"
#include "tests/pomocnicze/WydrukBezObslugi.h"
#include "wizards/KreatorDodajUsunMalzonka.h"
#include "wizards/ZmianaSposobuRozliczania.h"
#include "platform/core/Liczba.h"

namespace qv {
namespace {

const std::string kPeselMalzonki = "85030512345";
const std::string kNipPodatnika = "5260250274";
const std::string kNipMalzonki = "1234563218";

std::string Uwagi(const EDeklaracja& e) {
  std::string t;
  for (const auto& u : e.aUwagi) t += u + "\n";
  return t;
}

// The identifier the document's first subject carries: its PESEL, else its NIP.
std::string PierwszyPodmiot(const std::string& xml) {
  const std::size_t podmiot = xml.find("Podmiot1");
  if (podmiot == std::string::npos) return {};
  for (const char* znacznik : {"PESEL>", "NIP>"}) {
    const std::size_t i = xml.find(znacznik, podmiot);
    const std::size_t koniec = i == std::string::npos ? i : xml.find('<', i);
    if (koniec != std::string::npos && xml.find("Podmiot2", podmiot) > i)
      return xml.substr(i + std::string(znacznik).size(), koniec - i - std::string(znacznik).size());
  }
  return {};
}

class ZeznaniaMalzonkowProgramu : public ::testing::Test {
 protected:
  void SetUp() override {
    komunikaty = PrzygotujProgram();
    EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
    okno.emplace(QSize(1000, 700));
    okno->create(false);
    Stan().GOkno = &*okno;
    PolaczCzesciProgramu(Stan(), *okno);
  }
  void TearDown() override {
    EXPECT_TRUE(ser().Zamknij());
    Stan().GOkno = nullptr;
    okno.reset();
    KoniecProgramu();
  }
  Serializator& ser() { return static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator(); }

  // A couple filing jointly with the taxpayer's PIT-37, its forms built, and the forms `dolacz`
  // attaches to it.
  FormularzZestawienie& Wspolny(const std::function<void(FormularzZestawienie&)>& dolacz) {
    auto z = std::make_shared<FormularzZestawienie>();
    ser().UstawZestawienie(z);
    z->cRok = "2025";
    z->UstawSklada(2);
    test::WpiszNowakow(*z);
    z->lPit37[1] = true;
    EXPECT_TRUE(z->StworzFormularze());
    dolacz(*z);
    return *z;
  }
  // The set saved through the controller and opened again from its file, as the user opens it:
  // the set as it was read.
  FormularzZestawienie& ZapisanyIOtwarty(const std::string& nazwa) {
    const std::string plik = katalog / nazwa;
    EXPECT_TRUE(ser().Zapisz(plik));
    EXPECT_TRUE(ser().Zamknij());
    EXPECT_TRUE(ser().Otworz(plik));
    return *ser().zestawienie();
  }
  // The whole set printed unattended into one PDF file: its page count.
  int Wydrukuj(FormularzZestawienie& z, const std::string& nazwa) {
    const std::string pdf = katalog / nazwa;
    Stan().WymusWydrukDoPlikuPDF = pdf;
    z.DrukujWszystkieFormularze(false);
    Stan().WymusWydrukDoPlikuPDF.clear();
    return StronyPdf(pdf);
  }
  std::vector<std::string> Teksty(std::optional<KomunikatyNagrywane::Rodzaj> rodzaj = std::nullopt) const {
    std::vector<std::string> t;
    for (const auto& w : komunikaty->wpisy())
      if (!rodzaj || w.rodzaj == *rodzaj) t.push_back(w.tekst);
    return t;
  }

  TymczasowyKatalog katalog;
  std::shared_ptr<KomunikatyNagrywane> komunikaty;
  std::optional<Okno> okno;
};

std::string Dolacz(const std::vector<std::string>& t) {
  std::string w;
  for (const auto& s : t) w += s + "\n";
  return w;
}

// Each return a spouse may file beside the joint PIT-37, of the spouse and of the taxpayer, with
// the filer's own PIT/O where the return takes one: the set read from its file holds it, the
// whole set prints it with its PIT/O (no form left out), the return deducts its own filer's
// PIT/O, and its e-declaration is the filer's, with that PIT/O as its attachment, valid against
// the schema.
TEST_F(ZeznaniaMalzonkowProgramu, WlasneZeznanieObokWspolnegoDrukujeSieIBierzeSwojePitO) {
  struct Wpis {
    int pozycja;
    const char* wartosc;
    int sub = 1;
  };
  struct Przypadek {
    int osoba;
    const char* kod;
    int stron;
    bool zPitO;
    std::vector<Wpis> wpisy;                            // typed into the return
    std::pair<int, const char*> odliczenie;             // typed into its PIT/O
    std::vector<std::pair<int, const char*>> wynik;     // the return's positions computed
    std::vector<std::string> wXml;                      // in the return's document
  };
  const std::vector<Przypadek> przypadki{
      {2, "PIT28", 10, true, {{46, "30000.00"}}, {27, "760.00"}, {{99, "760"}, {100, "29240"}},
       {"<P_99>760.00</P_99>", "<P_100>29240.00</P_100>", ":Zalacznik_PIT_O"}},
      {2, "PIT28", 10, false, {{46, "30000.00"}}, {}, {{99, "0"}, {100, "30000"}}, {"<P_100>30000.00</P_100>"}},
      {1, "PIT28", 10, true, {{46, "30000.00"}}, {27, "760.00"}, {{99, "760"}, {100, "29240"}},
       {"<P_99>760.00</P_99>", "<P_100>29240.00</P_100>", ":Zalacznik_PIT_O"}},
      {2, "PIT36L", 6, true, {{28, "200000.00"}, {29, "50000.00"}}, {31, "5000.00"}, {{42, "5000"}},
       {"<P_42>5000.00</P_42>", ":Zalacznik_PIT_O"}},
      {2, "PIT36L", 6, false, {{28, "200000.00"}, {29, "50000.00"}}, {}, {{42, "0"}}, {}},
      {2, "PIT38", 3, false, {}, {}, {}, {}},
      {2, "PIT39", 2, false, {{20, "100000.00", 2}}, {}, {{27, "19000"}}, {"<P_27>19000.00</P_27>"}},
      {2, "DSF1", 2, false, {}, {}, {}, {}},
  };
  for (const Przypadek& p : przypadki) {
    const std::string opis = std::string(p.kod) + (p.osoba == 2 ? " małżonka" : " podatnika") +
                             (p.zPitO ? " z PIT/O" : " bez PIT/O");
    SCOPED_TRACE(opis);
    const std::string kod = p.kod;
    // A business files with a NIP: the spouse's PIT-36L carries hers.
    const bool zNip = p.osoba == 2 && kod == "PIT36L";
    FormularzZestawienie& nowy = Wspolny([&](FormularzZestawienie& z) {
      if (zNip) {
        z.DaneOsobowe(2, DanaOsoby::NIP) = kNipMalzonki;
        z.DaneOsobowe(2, DanaOsoby::Identyfikator) = "0";
      }
      z.DodajFormularz(p.osoba, kod, "");
      if (p.zPitO) z.DodajFormularz(p.osoba, "PITO", kod);
    });
    FormularzDane* zeznanie = nowy.ZnajdzFormularz(p.osoba, kod);
    ASSERT_NE(zeznanie, nullptr);
    for (const Wpis& w : p.wpisy) Wpisz(*zeznanie, w.pozycja, w.wartosc, w.sub);
    if (p.zPitO) {
      FormularzDane* pitO = nowy.ZnajdzFormularz(p.osoba, std::string("PITO"), 1, kod);
      ASSERT_NE(pitO, nullptr);
      Wpisz(*pitO, p.odliczenie.first, p.odliczenie.second);
    }

    komunikaty->wyczysc();
    FormularzZestawienie& z = ZapisanyIOtwarty(std::string(p.kod) + std::to_string(p.osoba) + ".pit");
    zeznanie = z.ZnajdzFormularz(p.osoba, kod);
    ASSERT_NE(zeznanie, nullptr);
    z.ObliczWszystko();
    for (const auto& [pozycja, kwota] : p.wynik) EXPECT_EQ(zeznanie->W(pozycja), Liczba::z(kwota)) << "poz. " << pozycja;

    // PIT-37's five pages, the return's own and its PIT/O's five, and nothing said missing.
    EXPECT_EQ(Wydrukuj(z, "zestaw.pdf"), 5 + p.stron + (p.zPitO ? 5 : 0));
    for (const std::string& t : Teksty()) EXPECT_EQ(t.find("nie udało się otworzyć"), std::string::npos) << t;

    z.StworzEDeklaracjeWszystkie();
    ASSERT_NE(z.ZnajdzEDeklaracje(*zeznanie), nullptr);
    auto e = std::dynamic_pointer_cast<EDeklaracja>(zeznanie->StworzEDeklaracje());
    ASSERT_NE(e, nullptr);
    const std::string xml = e->TekstXML();
    EXPECT_EQ(PierwszyPodmiot(xml), p.osoba == 1 ? kNipPodatnika : zNip ? kNipMalzonki : kPeselMalzonki) << xml;
    for (const std::string& co : p.wXml) EXPECT_NE(xml.find(co), std::string::npos) << co << "\n" << xml;
    if (!p.zPitO) {
      EXPECT_EQ(xml.find(":Zalacznik_PIT_O"), std::string::npos) << xml;
    }
    // The official PIT-39 and DSF-1 schemas are not among those the program has: their
    // documents go unchecked.
    EXPECT_EQ(e->SprawdzSchemat(TrybSprawdzenia::Cicho),
              kod == "PIT39" || kod == "DSF1" ? WynikSchematu::NieSprawdzona : WynikSchematu::Prawidlowa)
        << Uwagi(*e) << xml;
    ASSERT_TRUE(ser().Zamknij());
  }
}

// The spouse taxed at the linear rate bars the joint PIT-37: opening the set says so with what
// to do and offers the change of the filing mode (answered no here, as the unattended print
// answers it); her PIT-36L stays in the set, is printed and has its own document, and the set
// saved again still holds it.
TEST_F(ZeznaniaMalzonkowProgramu, Pit36LMalzonkaWykluczaWspolneIZostaje) {
  FormularzZestawienie& nowy = Wspolny([](FormularzZestawienie& z) { z.DodajFormularz(2, "PIT36L", ""); });
  Wpisz(*nowy.ZnajdzFormularz(2, std::string("PIT36L")), 28, "200000.00");
  Wpisz(*nowy.ZnajdzFormularz(2, std::string("PIT36L")), 29, "50000.00");
  komunikaty->wyczysc();
  komunikaty->odpowiadaj(false);
  FormularzZestawienie& z = ZapisanyIOtwarty("liniowy.pit");
  const std::vector<std::string> t = Teksty(KomunikatyNagrywane::Rodzaj::Pytanie);
  ASSERT_EQ(t.size(), 1u) << Dolacz(Teksty());
  EXPECT_EQ(t.front().rfind("Małżonkowie nie mogą rozliczyć się wspólnie: małżonek składa zeznanie PIT-36L", 0), 0u)
      << t.front();
  EXPECT_NE(t.front().find("art. 6 ust. 8"), std::string::npos);
  EXPECT_NE(t.front().find("Czy zmienić sposób rozliczenia teraz?"), std::string::npos);

  FormularzDane* pit36L = z.ZnajdzFormularz(2, std::string("PIT36L"));
  ASSERT_NE(pit36L, nullptr);
  EXPECT_EQ(pit36L->W(28), Liczba::z("200000"));
  EXPECT_EQ(Wydrukuj(z, "liniowy.pdf"), 5 + 6);
  // The joint PIT-37 cannot be filed as it stands: every page of its printout (after her
  // PIT-36L's six, in the print's order) says so, hers do not.
  const std::string napis = "NIE SKŁADAĆ";
  for (int strona = 1; strona <= 6 + 5; ++strona)
    EXPECT_EQ(test::TekstPdf(katalog / "liniowy.pdf", strona, strona).find(napis) != std::string::npos, strona > 6)
        << "strona " << strona;
  EXPECT_EQ(z.ZeznaniaNieDoZlozenia().size(), 1u);
  // The joint PIT-37's e-declaration is not made, so it is never signed, written or sent: the
  // user hears the bar and the way out. Her PIT-36L's is made.
  komunikaty->wyczysc();
  z.StworzEDeklaracjeWszystkie();
  EXPECT_NE(z.ZnajdzEDeklaracje(*pit36L), nullptr);
  EXPECT_EQ(z.ZnajdzEDeklaracje(*z.ZnajdzFormularz(1, std::string("PIT37"))), nullptr);
  bool powiedziano = false;
  for (const std::string& n : Teksty(KomunikatyNagrywane::Rodzaj::Niepowodzenie))
    powiedziano = powiedziano || (n.rfind("E-deklaracji PIT-37 nie utworzono.", 0) == 0 &&
                                  n.find(z.SposobOpodatkowaniaWykluczony()) != std::string::npos);
  EXPECT_TRUE(powiedziano) << Dolacz(Teksty());
  EXPECT_NE(z.SposobOpodatkowaniaWykluczony().find("\"Małżeństwo osobno\""), std::string::npos);

  ASSERT_TRUE(ser().Zapisz());
  komunikaty->odpowiadaj(false);
  FormularzZestawienie& ponownie = ZapisanyIOtwarty("liniowy.pit");
  EXPECT_TRUE(ponownie.lPit36L[2]);
  ASSERT_NE(ponownie.ZnajdzFormularz(2, std::string("PIT36L")), nullptr);
  EXPECT_EQ(ponownie.ZnajdzFormularz(2, std::string("PIT36L"))->W(29), Liczba::z("50000"));
}

// Spouses filing separately, she with a lump-sum business (PIT-28, 3 %): the filing-mode wizard
// made joint says, as for her PIT-36L, that her PIT-28 bars the joint return (art. 6 ust. 8),
// and her PIT-28 stays.
TEST_F(ZeznaniaMalzonkowProgramu, KreatorWspolnieZDzialalnosciaMalzonkiNazywaWykluczenie) {
  FormularzZestawienie& z = Wspolny([](FormularzZestawienie& s) { s.DodajFormularz(2, "PIT28", ""); });
  Wpisz(*z.ZnajdzFormularz(2, std::string("PIT28")), 26, "100000.00");
  ASSERT_TRUE(ZmienSposobRozliczania(z, 4));
  ASSERT_TRUE(z.SposobOpodatkowaniaWykluczony().empty());
  OtoczenieKreatorow o;
  o.aktywneZestawienie = [&z] { return &z; };
  o.uruchomPodstawowy = [] {};
  komunikaty->wyczysc();
  {
    KreatorDodajUsunMalzonka k(o);
    auto* lista = dynamic_cast<PoleWyboru*>(k.oKrok().pola().at(0).get());
    ASSERT_NE(lista, nullptr);
    lista->ustawDana(KreatorDodajUsunMalzonka::typSposobuRozliczania(2));
    for (int strona = 0; strona < 3; ++strona) ASSERT_TRUE(k.Dalej());
  }
  EXPECT_EQ(z.nSklada(), 2);
  EXPECT_TRUE(z.lPit28[2]);
  const std::vector<std::string> t = Teksty();
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t.front(), z.SposobOpodatkowaniaWykluczony());
  EXPECT_EQ(t.front().rfind("Małżonkowie nie mogą rozliczyć się wspólnie: małżonek składa zeznanie PIT-28 (ryczałt "
                            "od przychodów innych niż z najmu prywatnego), a art. 6 ust. 8",
                            0),
            0u)
      << t.front();
}

// The spouse's own PIT-28 filed as a correction beside the uncorrected joint PIT-37: its ORD-ZU
// (hers, on PIT-28) is printed after it and goes into her PIT-28's document, which the schema
// accepts; the joint PIT-37's document carries none.
TEST_F(ZeznaniaMalzonkowProgramu, KorektaPit28MalzonkiNiesieSwojeOrdZu) {
  FormularzZestawienie& nowy = Wspolny([](FormularzZestawienie& z) { z.DodajFormularz(2, "PIT28", ""); });
  FormularzDane& pit28 = *nowy.ZnajdzFormularz(2, std::string("PIT28"));
  Wpisz(pit28, 46, "30000.00");
  Wpisz(pit28, 6, "2");
  Wpisz(pit28, 7, "1");
  ASSERT_TRUE(nowy.lPit28OrdZU[2]);
  FormularzDane* ordzu = nowy.ZnajdzFormularz(2, std::string("ORDZU"), std::nullopt, std::string("PIT28"));
  ASSERT_NE(ordzu, nullptr);
  Wpisz(*ordzu, kPozycjaUzasadnienia, "Korekta przychodu z najmu prywatnego.");

  FormularzZestawienie& z = ZapisanyIOtwarty("korekta.pit");
  FormularzDane* zeznanie = z.ZnajdzFormularz(2, std::string("PIT28"));
  ASSERT_NE(zeznanie, nullptr);
  z.ObliczWszystko();
  // PIT-37's five pages, PIT-28's ten and the ORD-ZU's one.
  EXPECT_EQ(Wydrukuj(z, "korekta.pdf"), 5 + 10 + 1);

  auto e = std::dynamic_pointer_cast<EDeklaracja>(zeznanie->StworzEDeklaracje());
  ASSERT_NE(e, nullptr);
  const std::string xml = e->TekstXML();
  EXPECT_NE(xml.find("<CelZlozenia poz=\"P_6\">2</CelZlozenia>"), std::string::npos) << xml;
  std::vector<std::string> zalaczniki;
  for (const auto& a : e->aZalaczniki) zalaczniki.push_back(a->cPrzedrostek);
  EXPECT_EQ(zalaczniki, std::vector<std::string>{"zzu"});
  EXPECT_NE(xml.find("Korekta przychodu z najmu prywatnego."), std::string::npos) << xml;
  EXPECT_EQ(e->SprawdzSchemat(TrybSprawdzenia::Cicho), WynikSchematu::Prawidlowa) << Uwagi(*e) << xml;

  auto wspolne = std::dynamic_pointer_cast<EDeklaracja>(z.ZnajdzFormularz(1, std::string("PIT37"))->StworzEDeklaracje());
  ASSERT_NE(wspolne, nullptr);
  EXPECT_TRUE(wspolne->aZalaczniki.empty());
}

// The ORD-ZU of each return of a joint set names that return's subjects: both spouses for the
// joint PIT-37, the spouse alone for her PIT-38, the taxpayer alone for his PIT-39 (positions 2
// and 9 to 12 left empty), as the whole set prints them.
TEST_F(ZeznaniaMalzonkowProgramu, OrdZuNazywaPodmiotyZeznania) {
  FormularzZestawienie& z = Wspolny([](FormularzZestawienie& s) {
    s.DodajFormularz(2, "PIT38", "");
    s.DodajFormularz(1, "PIT39", "");
  });
  for (const auto& [osoba, kod] : {std::pair{1, "PIT37"}, std::pair{2, "PIT38"}, std::pair{1, "PIT39"}})
    z.DodajFormularz(osoba, "ORDZU", kod);
  z.ObliczWszystko();
  EXPECT_EQ(Wydrukuj(z, "ordzu.pdf"), 5 + 1 + 3 + 1 + 2 + 1);

  struct Przypadek {
    int osoba;
    const char* kod;
    const char* pesel1;
    const char* imie1;
    const char* imie2;  // "" where the return has no second subject
  };
  for (const Przypadek& p : {Przypadek{1, "PIT37", "70071512344", "Adam", "Ewa"},
                             Przypadek{2, "PIT38", "85030512345", "Ewa", ""},
                             Przypadek{1, "PIT39", "70071512344", "Adam", ""}}) {
    SCOPED_TRACE(p.kod);
    const FormularzDane* ordzu = z.ZnajdzFormularz(p.osoba, std::string("ORDZU"), std::nullopt, std::string(p.kod));
    ASSERT_NE(ordzu, nullptr);
    EXPECT_EQ(ordzu->Pole(1, 3), p.pesel1);
    EXPECT_EQ(ordzu->Pole(6), p.imie1);
    EXPECT_EQ(ordzu->Pole(10), p.imie2);
    if (*p.imie2) continue;
    for (int sub : {2, 3}) EXPECT_EQ(ordzu->Pole(2, sub), "") << "poz. 2." << sub;
    for (int pozycja : {9, 10, 11, 12}) EXPECT_EQ(ordzu->Pole(pozycja), "") << "poz. " << pozycja;
  }
}

// `qv2025 -pdf pdf plik` run in this process: its status, and what it wrote on its error stream.
int DrukujPdfWProcesie(const std::string& pdf, const std::string& plik, std::string& bledy) {
  std::vector<std::string> argumenty{"qv2025", "-pdf", pdf, plik};
  std::vector<char*> argv;
  for (auto& a : argumenty) argv.push_back(a.data());
  argv.push_back(nullptr);
  ::testing::internal::CaptureStderr();
  const int kod = MAIN(static_cast<int>(argumenty.size()), argv.data(), PolaczCzesciProgramu);
  bledy = ::testing::internal::GetCapturedStderr();
  return kod;
}

// The same set printed unattended ("-pdf"): the bar is named on the standard error stream, the
// question it asks answered no, and the PDF holds the joint PIT-37 and her PIT-36L.
TEST(ZeznaniaMalzonkowWydruk, Pit36LMalzonkiPodPdfNazywaWykluczenie) {
  TymczasowyKatalog katalog;
  const std::string plik = katalog / "liniowy.pit";
  {
    PrzygotujProgram();
    Okno okno(QSize(1000, 700));
    auto z = NowyZestawWOknieProgramu(okno);
    Serializator& ser = static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator();
    z->UstawSklada(2);
    test::WpiszNowakow(*z);
    z->lPit37[1] = true;
    ASSERT_TRUE(z->StworzFormularze());
    z->DodajFormularz(2, "PIT36L", "");
    Wpisz(*z->ZnajdzFormularz(2, std::string("PIT36L")), 28, "200000.00");
    ASSERT_TRUE(ser.Zapisz(plik));
    ASSERT_TRUE(ser.Zamknij());
    Stan().GOkno = nullptr;
  }
  KoniecProgramu();

  PrzygotujProgram();
  const std::string pdf = katalog / "liniowy.pdf";
  std::string bledy;
  const int kod = DrukujPdfWProcesie(pdf, plik, bledy);
  EXPECT_NE(bledy.find("PYTANIE (nie): Małżonkowie nie mogą rozliczyć się wspólnie: małżonek składa zeznanie PIT-36L"),
            std::string::npos)
      << bledy;
  EXPECT_EQ(StronyPdf(pdf), 5 + 6);
  // The PDF is written, but the joint return in it may not be filed: a status of its own, and
  // the return named with why on a line of its own.
  EXPECT_EQ(kod, kPdfNieDoZlozenia) << bledy;
  EXPECT_EQ(kod, 7);
  EXPECT_NE(bledy.find("Yearender 2025: zeznanie nie do złożenia: PIT-37 podatnika: Małżonkowie nie mogą rozliczyć "
                       "się wspólnie"),
            std::string::npos)
      << bledy;
  EXPECT_NE(test::TekstPdf(pdf, 7, 7).find("NIE SKŁADAĆ"), std::string::npos);
  KoniecProgramu();
}


// Art. 6 ust. 8 of the income tax act: "Sposób opodatkowania, o którym mowa w ust. 2 i 4d, nie
// ma zastosowania, w przypadku gdy chociażby jeden z małżonków, osoba samotnie wychowująca
// dziecko lub jej dziecko: 1) stosuje przepisy: a) art. 30c lub b) ustawy o zryczałtowanym
// podatku dochodowym, z wyjątkiem art. 6 ust. 1a tej ustawy". So a lump-sum business (PIT-28)
// of either spouse bars the joint return as PIT-36L does, and the single parent's own PIT-36L
// or lump-sum business bars that parent's method; private rental alone (art. 6 ust. 1a of the
// lump-sum act) bars neither. Each set as the user meets it: its scale return keeps its
// halved tax (200 000.00 halved: 16 800.00), its e-declaration is not made where barred, and
// printed unattended ("-pdf") the set says the bar at opening, names the return on a line of
// its own, carries "NIE SKŁADAĆ" on each of that return's pages and ends 7; unbarred it ends 0.
TEST(ZeznaniaMalzonkowWydruk, RyczaltLubLiniowyWykluczaWspolneISamotnegoRodzica) {
  struct Przypadek {
    const char* nazwa;
    int sklada;           // 2 a couple jointly, 1 a single parent
    const char* skala;    // the scale return, the taxpayer's
    int kto;              // whose lump-sum or linear return
    const char* wlasne;   // "PIT28" or "PIT36L"
    int pozycja;          // where its revenue is typed: PIT-28 26 business at 3 %, 46 private
                          // rental, 49 processed farm products; PIT-36L 28
    const char* przyczyna;  // what the opening says bars it; nullptr: nothing bars
  };
  const char* kRyczalt = "składa zeznanie PIT-28 (ryczałt od przychodów innych niż z najmu prywatnego)";
  const std::string malzonek = std::string("małżonek ") + kRyczalt, podatnik = std::string("podatnik ") + kRyczalt;
  const std::string wspolnie = "Małżonkowie nie mogą rozliczyć się wspólnie: ";
  const std::string samotnie = "Nie można rozliczyć się w sposób przewidziany dla osób samotnie wychowujących dzieci: ";
  const std::string wspolnieJej = wspolnie + malzonek, wspolnieJego = wspolnie + podatnik, samotnieRyczalt = samotnie + podatnik,
                    samotnieLiniowy = samotnie + "podatnik składa zeznanie PIT-36L (podatek liniowy)";
  const Przypadek przypadki[] = {
      {"wspólny PIT-37, działalność małżonki", 2, "PIT37", 2, "PIT28", 26, wspolnieJej.c_str()},
      {"wspólny PIT-37, działalność podatnika", 2, "PIT37", 1, "PIT28", 26, wspolnieJego.c_str()},
      {"wspólny PIT-36, działalność małżonki", 2, "PIT36", 2, "PIT28", 26, wspolnieJej.c_str()},
      {"wspólny PIT-36, działalność podatnika", 2, "PIT36", 1, "PIT28", 26, wspolnieJego.c_str()},
      {"samotny rodzic, PIT-37 i PIT-36L", 1, "PIT37", 1, "PIT36L", 28, samotnieLiniowy.c_str()},
      {"samotny rodzic, PIT-37 i działalność", 1, "PIT37", 1, "PIT28", 26, samotnieRyczalt.c_str()},
      {"samotny rodzic, PIT-37 i przetworzone produkty rolne", 1, "PIT37", 1, "PIT28", 49, samotnieRyczalt.c_str()},
      {"samotny rodzic, PIT-36 i działalność", 1, "PIT36", 1, "PIT28", 26, samotnieRyczalt.c_str()},
      {"wspólny PIT-37, najem prywatny małżonki", 2, "PIT37", 2, "PIT28", 46, nullptr},
      {"wspólny PIT-36, najem prywatny podatnika", 2, "PIT36", 1, "PIT28", 46, nullptr},
      {"samotny rodzic, PIT-37 i najem prywatny", 1, "PIT37", 1, "PIT28", 46, nullptr},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    const bool pit37 = std::string(p.skala) == "PIT37";
    TymczasowyKatalog katalog;
    const std::string plik = katalog / "zestaw.pit";
    {
      PrzygotujProgram();
      EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
      Okno okno(QSize(1000, 700));
      auto z = NowyZestawWOknieProgramu(okno);
      Serializator& ser = static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator();
      z->UstawSklada(p.sklada);
      z->lWychowujeSamotnieDzieci = p.sklada == 1;
      test::WpiszNowakow(*z);
      (pit37 ? z->lPit37 : z->lPit36)[1] = true;
      ASSERT_TRUE(z->StworzFormularze());
      z->DodajFormularz(p.kto, p.wlasne, "");
      FormularzDane& wlasne = *z->ZnajdzFormularz(p.kto, std::string(p.wlasne));
      Wpisz(wlasne, p.pozycja, std::string(p.wlasne) == "PIT28" ? "30000.00" : "100000.00");
      FormularzDane& zeznanie = *z->ZnajdzFormularz(1, std::string(p.skala));
      Wpisz(zeznanie, pit37 ? 52 : 124, "200000.00");
      z->ObliczWszystko();
      EXPECT_EQ(zeznanie.W(pit37 ? 134 : 306), Liczba::z("16800"));
      const std::string bar = z->SposobOpodatkowaniaWykluczony();
      EXPECT_EQ(p.przyczyna ? bar.rfind(p.przyczyna, 0) : bar.size(), 0u) << bar;
      z->StworzEDeklaracjeWszystkie();
      EXPECT_EQ(z->ZnajdzEDeklaracje(zeznanie) == nullptr, p.przyczyna != nullptr);
      EXPECT_NE(z->ZnajdzEDeklaracje(wlasne), nullptr);
      ASSERT_TRUE(ser.Zapisz(plik));
      ASSERT_TRUE(ser.Zamknij());
      Stan().GOkno = nullptr;
    }
    KoniecProgramu();

    PrzygotujProgram();
    const std::string pdf = katalog / "zestaw.pdf";
    std::string bledy;
    const int kod = DrukujPdfWProcesie(pdf, plik, bledy);
    KoniecProgramu();
    const std::string tekst = test::TekstPdf(pdf, 1, StronyPdf(pdf));
    int napisy = 0;
    for (std::size_t i = tekst.find("NIE SKŁADAĆ"); i != std::string::npos; i = tekst.find("NIE SKŁADAĆ", i + 1)) ++napisy;
    const std::string nazwa = std::string(p.skala) == "PIT37" ? "PIT-37" : "PIT-36";
    if (!p.przyczyna) {
      EXPECT_EQ(kod, 0) << bledy;
      EXPECT_EQ(bledy.find("art. 6 ust. 8"), std::string::npos) << bledy;
      EXPECT_EQ(napisy, 0);
      continue;
    }
    EXPECT_EQ(kod, kPdfNieDoZlozenia) << bledy;
    // At opening: a couple is asked whether to change the filing mode, a single parent told.
    EXPECT_NE(bledy.find(std::string(p.sklada == 2 ? "PYTANIE (nie): " : "POWIADOMIENIE: ") + p.przyczyna),
              std::string::npos)
        << bledy;
    EXPECT_NE(bledy.find("zeznanie nie do złożenia: " + nazwa + (p.sklada == 2 ? " podatnika" : "") + ": " + p.przyczyna),
              std::string::npos)
        << bledy;
    EXPECT_EQ(napisy, pit37 ? 5 : 10) << tekst;
  }
}

// What a barred joint return is told to do instead follows who files it. A widow or widower
// files with the spouse who died (art. 6a ust. 1: "wdowa/wdowiec ... może ... być opodatkowany
// ... w sposób określony w art. 6 ust. 2"), who has no return of his own to file apart: the
// advice is filing alone, "Indywidualnie (tylko podatnik)", never "Małżeństwo osobno". A joint
// correction so barred is undone by each spouse's own correction. Printed unattended ("-pdf"):
// the line naming the return and the band on its pages say the same.
TEST(ZeznaniaMalzonkowWydruk, WykluczoneWspolneRadziSposobWedlugSkladajacych) {
  const std::string osobno = "Zmień sposób rozliczenia na \"Małżeństwo osobno\"";
  const std::string sam = "Zmień sposób rozliczenia na \"Indywidualnie (tylko podatnik)\"";
  const std::string kazdy = "Każdy z małżonków składa wtedy własną korektę zeznania, rozliczając się w niej osobno.";
  const std::string wdowy = "Korektę zeznania wspólnego składa wtedy podatnik, rozliczając się w niej indywidualnie.";
  const struct {
    const char* nazwa;
    int opcja;     // 1 art. 6 ust. 2, 2 art. 6a ust. 1
    bool korekta;  // the joint PIT-37's purpose: a correction
    std::string rada, korektaRady;
    bool ryczalt = false;  // her lump-sum business beside her PIT-36L: the band's longest text
  } przypadki[] = {
      {"małżonkowie", 1, false, osobno, ""},
      {"korekta małżonków", 1, true, osobno, kazdy},
      {"wdowa", 2, false, sam, ""},
      {"korekta wdowy", 2, true, sam, wdowy},
      {"korekta małżonków, jej PIT-36L i ryczałt", 1, true, osobno, kazdy, true},
  };
  // The band's words as the printout's text gives them, read as a user copying it reads them:
  // its line breaks count as blanks, and every word stands apart (a band squeezed into one line
  // lost its blanks on the way).
  const auto jakCzytane = [](const std::string& t) {
    std::string w;
    for (char c : t) {
      const bool odstep = c == ' ' || c == '\n' || c == '\f';
      if (!odstep)
        w += c;
      else if (!w.empty() && w.back() != ' ')
        w += ' ';
    }
    return w;
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    TymczasowyKatalog katalog;
    const std::string plik = katalog / "zestaw.pit";
    {
      PrzygotujProgram();
      Okno okno(QSize(1000, 700));
      auto z = NowyZestawWOknieProgramu(okno);
      Serializator& ser = static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator();
      z->UstawSklada(2);
      z->nOpcjaWspolnegoRozliczania = Liczba(p.opcja);
      test::WpiszNowakow(*z);
      z->lPit37[1] = true;
      ASSERT_TRUE(z->StworzFormularze());
      z->DodajFormularz(2, "PIT36L", "");
      Wpisz(*z->ZnajdzFormularz(2, std::string("PIT36L")), 28, "100000.00");
      if (p.ryczalt) {
        z->DodajFormularz(2, "PIT28", "");
        Wpisz(*z->ZnajdzFormularz(2, std::string("PIT28")), 26, "30000.00");
      }
      FormularzDane& pit37 = *z->ZnajdzFormularz(1, std::string("PIT37"));
      Wpisz(pit37, 52, "200000.00");
      if (p.korekta) {
        pit37.TSub(7, 1, "0");
        Wpisz(pit37, 7, "1", 2);
        ASSERT_NE(z->ZnajdzFormularz(1, std::string("ORDZU"), std::nullopt, std::string("PIT37")), nullptr);
      }
      ASSERT_TRUE(ser.Zapisz(plik));
      ASSERT_TRUE(ser.Zamknij());
      Stan().GOkno = nullptr;
    }
    KoniecProgramu();

    PrzygotujProgram();
    const std::string pdf = katalog / "zestaw.pdf";
    std::string bledy;
    const int kod = DrukujPdfWProcesie(pdf, plik, bledy);
    KoniecProgramu();
    EXPECT_EQ(kod, kPdfNieDoZlozenia) << bledy;
    const std::size_t linia = bledy.find("zeznanie nie do złożenia: PIT-37 podatnika: ");
    ASSERT_NE(linia, std::string::npos) << bledy;
    const std::string wiersz = bledy.substr(linia, bledy.find('\n', linia) - linia);
    EXPECT_NE(wiersz.find(p.rada + " (menu Opcje"), std::string::npos) << wiersz;
    EXPECT_EQ(wiersz.find(p.opcja == 1 ? sam : osobno), std::string::npos) << wiersz;
    EXPECT_NE(wiersz.find(p.korektaRady), std::string::npos) << wiersz;
    const std::string strona = jakCzytane(test::TekstPdf(pdf, 1, StronyPdf(pdf)));
    EXPECT_NE(strona.find("NIE SKŁADAĆ: małżonkowie nie mogą rozliczyć się wspólnie"), std::string::npos) << strona;
    EXPECT_NE(strona.find(p.rada + "." + (p.korektaRady.empty() ? "" : " " + p.korektaRady)), std::string::npos)
        << strona;
    // The band is drawn at a legible size, its letters not squeezed sideways to fit one line:
    // its word "małżonkowie" is at least a third as wide per letter as the text is tall, as the
    // printout's own words are (the long band squeezed into one line gave it under a fifth).
    int naStronie = 0;
    for (int i = 1; i <= StronyPdf(pdf) && !naStronie; ++i)
      if (test::TekstPdf(pdf, i, i).find("NIE SKŁADAĆ") != std::string::npos) naStronie = i;
    ASSERT_GT(naStronie, 0);
    std::string ramki;
    ASSERT_EQ(test::UruchomPolecenie("pdftotext -bbox -f " + std::to_string(naStronie) + " -l " +
                                         std::to_string(naStronie) + " " + test::Cytuj(pdf) + " -",
                                     ramki),
              0);
    const std::size_t slowo = ramki.find(">małżonkowie</word>");
    ASSERT_NE(slowo, std::string::npos) << ramki;
    const std::size_t poczatek = ramki.rfind("<word ", slowo);
    const auto wspolrzedna = [&](const char* nazwa) {
      const std::size_t i = ramki.find(std::string(nazwa) + "=\"", poczatek) + std::strlen(nazwa) + 2;
      return std::stod(ramki.substr(i, ramki.find('"', i) - i));
    };
    const double szerokosc = wspolrzedna("xMax") - wspolrzedna("xMin"), wysokosc = wspolrzedna("yMax") - wspolrzedna("yMin");
    EXPECT_GE(szerokosc / 11.0, wysokosc / 3.0) << ramki.substr(poczatek, slowo - poczatek);
  }
}

// The sample `przyklad` read as the program reads it, with no form of it on screen to hand its
// fields back, changed by `zmien`, recomputed and saved to `plik` through the controller.
void PrzykladZmieniony(const char* przyklad, const std::string& plik, const std::function<void(FormularzZestawienie&)>& zmien) {
  std::filesystem::copy_file(std::string(QV_PRZYKLADY) + "/" + przyklad, plik);
  PrzygotujProgram();
  {
    Okno okno(QSize(1000, 700));
    auto z = NowyZestawWOknieProgramu(okno);
    Serializator& ser = static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator();
    const auto odczyt = vivevodo::PlikZestawu::czytaj(plik);
    ASSERT_TRUE(odczyt);
    ASSERT_TRUE(z->Importuj(Wartosc::tablica(*odczyt->zawartosc), plik));
    zmien(*z);
    z->ObliczWszystko();
    ASSERT_TRUE(ser.Zapisz(plik));
    ASSERT_TRUE(ser.Zamknij());
    Stan().GOkno = nullptr;
  }
  KoniecProgramu();
}

// The same printed unattended ("-pdf") into `pdf` in a program of its own: its status and error
// stream.
int PrzykladZmienionyPodPdf(const char* przyklad, const std::string& plik, const std::string& pdf,
                            const std::function<void(FormularzZestawienie&)>& zmien, std::string& bledy) {
  PrzykladZmieniony(przyklad, plik, zmien);
  if (::testing::Test::HasFatalFailure()) return -1;
  PrzygotujProgram();
  const int kod = DrukujPdfWProcesie(pdf, plik, bledy);
  KoniecProgramu();
  return kod;
}

// Art. 27f ust. 1 pkt 1: the relief for one child is due to a taxpayer "a) pozostającego przez
// cały rok podatkowy w związku małżeńskim, jeżeli ich dochody ... nie przekroczyły kwoty
// 112 000 zł, b) niepozostającego w związku małżeńskim, jeżeli jego dochody ... nie przekroczyły
// kwoty 56 000 zł". A widow or widower filing with the spouse who died (art. 6a ust. 1) was
// married all year only where the spouse died after it; the set holds no date of death, so the
// return keeps the couple's limit and, where the other reading would refuse the relief, names
// that assumption. The couple's PIT-37 sample, his revenue raised to 70 000.00: his own income
// 70 000.00 - 3 000.00 - 8 884.08 = 58 115.92 is above 56 000, the couple's 58 115.92 +
// 36 865.98 = 94 981.90 within 112 000. Printed unattended ("-pdf"): the relief stays (137 =
// 556.02 and 138 = 556.02, the couple's 1 112.04 split), and the notice is on the error stream;
// spouses filing under art. 6 ust. 2, or a widow whose own income is within 56 000 (the
// sample's 52 915.92), hear nothing of it.
TEST(ZeznaniaMalzonkowWydruk, WdowaJednoDzieckoNazywaZalozenieOLimicie) {
  const std::string uwaga =
      "Limit dochodu odliczenia z tytułu wychowywania jednego dziecka przyjęto jak dla osoby pozostającej przez cały "
      "rok podatkowy w związku małżeńskim (art. 27f ust. 1 pkt 1 lit. a ustawy), czyli przy założeniu, że małżonek "
      "zmarł po upływie roku podatkowego: Wasz łączny dochód pomniejszony o składki na ubezpieczenia społeczne wynosi "
      "94 981,90 zł wobec limitu 112 000 zł, więc odliczenie przysługuje. Zestawienie nie zawiera daty śmierci "
      "małżonka. Jeśli małżonek zmarł w trakcie roku podatkowego, stosuje się limit 56 000 zł dochodu samego "
      "podatnika (art. 27f ust. 1 pkt 1 lit. b ustawy): wynosi on 58 115,92 zł, więc odliczenie nie przysługuje.";
  const struct {
    const char* nazwa;
    int opcja;  // 1 art. 6 ust. 2, 2 art. 6a ust. 1
    const char* przychod;
    bool nazwane;
  } przypadki[] = {
      {"wdowiec, własny dochód ponad 56 000", 2, "70000.00", true},
      {"małżonkowie, ten sam dochód", 1, "70000.00", false},
      {"wdowiec, własny dochód w limicie", 2, "64800.00", false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    TymczasowyKatalog katalog;
    const std::string plik = katalog / "zestaw.pit";
    std::string bledy;
    const int kod = PrzykladZmienionyPodPdf("pit37-malzonkowie.pit", plik, katalog / "zestaw.pdf",
                                            [&p](FormularzZestawienie& z) {
                                              z.nOpcjaWspolnegoRozliczania = Liczba(p.opcja);
                                              Wpisz(*z.ZnajdzFormularz(1, std::string("PIT37")), 52, p.przychod);
                                            },
                                            bledy);
    EXPECT_EQ(kod, 0) << bledy;
    EXPECT_EQ(bledy.find(uwaga) != std::string::npos, p.nazwane) << bledy;
    EXPECT_EQ(bledy.find("art. 27f ust. 1 pkt 1 lit. b") != std::string::npos, p.nazwane) << bledy;
    PrzygotujProgram();
    {
      Okno okno(QSize(1000, 700));
      NowyZestawWOknieProgramu(okno);
      Serializator& ser = static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator();
      ASSERT_TRUE(ser.Otworz(plik));
      const FormularzDane& pit37 = *ser.zestawienie()->ZnajdzFormularz(1, std::string("PIT37"));
      EXPECT_EQ(pit37.W(137), Liczba::z("556.02"));
      EXPECT_EQ(pit37.W(138), Liczba::z("556.02"));
      ASSERT_TRUE(ser.Zamknij());
      Stan().GOkno = nullptr;
    }
    KoniecProgramu();
  }
}

// The spouse's PIT/B attached to the couple's PIT-36 sample, whose persons have no NIP: the
// PIT/B's schema wants its filer's NIP (poz. 1). Printed unattended ("-pdf"), the document
// cannot pass, and the line of status 8 names the form and the position that hold the fault,
// not the main return's element.
TEST(ZeznaniaMalzonkowWydruk, PitBMalzonkiBezNipNazwanyZPozycja) {
  TymczasowyKatalog katalog;
  std::string bledy;
  const int kod = PrzykladZmienionyPodPdf("pit36-malzonkowie.pit", katalog / "zestaw.pit", katalog / "zestaw.pdf",
                                          [](FormularzZestawienie& z) {
                                            z.DodajFormularz(2, "PITB", "PIT36");
                                            Wpisz(*z.ZnajdzFormularz(2, std::string("PITB"), 1, std::string("PIT36")),
                                                  7, "30000.00");
                                          },
                                          bledy);
  EXPECT_EQ(kod, kPdfNiezgodnyZeSchematem) << bledy;
  EXPECT_NE(bledy.find("Formularz PIT/B nr 1, Ewa Dąbrowska, poz. 1: wartość \"\" ma niedozwoloną postać."), std::string::npos) << bledy;
  EXPECT_EQ(bledy.find("Formularz PIT-36, element NIP"), std::string::npos) << bledy;
}

// A joint return barred by the spouse's PIT-28 cannot be filed with any of its pages: the
// couple's PIT-36 sample with her PIT/B (her NIP typed) printed unattended ("-pdf") carries
// "NIE SKŁADAĆ" on every page of the PIT-36 and of the PIT/B it carries, and on none of her
// PIT-28's, which she files on its own.
TEST(ZeznaniaMalzonkowWydruk, NapisNieSkladacNaStronachZalacznikow) {
  TymczasowyKatalog katalog;
  const std::string pdf = katalog / "zestaw.pdf";
  std::string bledy;
  const int kod = PrzykladZmienionyPodPdf("pit36-malzonkowie.pit", katalog / "zestaw.pit", pdf,
                                          [](FormularzZestawienie& z) {
                                            z.DaneOsobowe(2, DanaOsoby::NIP) = kNipMalzonki;
                                            z.DodajFormularz(2, "PITB", "PIT36");
                                            Wpisz(*z.ZnajdzFormularz(2, std::string("PITB"), 1, std::string("PIT36")),
                                                  7, "30000.00");
                                            z.DodajFormularz(2, "PIT28", "");
                                            Wpisz(*z.ZnajdzFormularz(2, std::string("PIT28")), 26, "30000.00");
                                          },
                                          bledy);
  EXPECT_NE(bledy.find("Małżonkowie nie mogą rozliczyć się wspólnie"), std::string::npos) << bledy;
  EXPECT_EQ(kod, kPdfNieDoZlozenia) << bledy;
  int pit36 = 0, pitB = 0, pit28 = 0;
  for (int strona = 1; strona <= StronyPdf(pdf); ++strona) {
    const std::string tekst = test::TekstPdf(pdf, strona, strona);
    const bool napis = tekst.find("NIE SKŁADAĆ") != std::string::npos;
    // Each page's footer names its form and variant.
    if (tekst.find("PIT/B(") != std::string::npos) {
      ++pitB;
      EXPECT_TRUE(napis) << "PIT/B, strona " << strona;
    } else if (tekst.find("PIT-28(") != std::string::npos) {
      ++pit28;
      EXPECT_FALSE(napis) << "PIT-28, strona " << strona;
    } else if (tekst.find("PIT-36(") != std::string::npos) {
      ++pit36;
      EXPECT_TRUE(napis) << "PIT-36, strona " << strona;
    }
  }
  EXPECT_GT(pit36, 0);
  EXPECT_GT(pitB, 0);
  EXPECT_GT(pit28, 0);
}

}  // namespace
}  // namespace qv
