#include <unistd.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include "edecl/OpisBleduSchematu.h"
#include "edecl/WyborPlikuZapisu.h"
#include "edecl/ZapisEDeklaracji.h"
#include "platform/core/Tekst.h"
#include "tests/edecl/ModulPit38.h"
#include "tests/edecl/Pomocnicze.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// The tests' own form: both subjects with addresses, rows of a repeating group, statement,
// instructions, and an attachment in the persons form.
class ZalacznikT : public EDeklaracja {
 public:
  EDeklaracja& Stworz() override {
    oNaglowek = std::make_unique<EDeklaracjaNaglowek>();
    oNaglowek->oKodFormularza.emplace().Stworz("TEST/Z", "TEST/Z (1)", "", "", "1-0E");
    oNaglowek->cWariantFormularza = "1";
    oPodmiot = Osoba("Podmiot1", "Podatnik", "1234567890", "Jan");
    oPodmiot->cPrzedrostekDlaDzieci = "etd:";
    oPodmiot2 = Osoba("Podmiot2", "Małżonek", "2234567890", "Anna");
    DodajPozycjeKwote2("P_1", Liczba::z("-3.5"), true);
    return EDeklaracja::Stworz();
  }
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override { return StworzXMLZalacznika(rodzic, "Zalacznik_T", true, true); }
};

class Test2 : public EDeklaracja {
 public:
  EDeklaracja& Stworz() override {
    oNaglowek = std::make_unique<EDeklaracjaNaglowek>();
    oNaglowek->oKodFormularza.emplace().Stworz("TEST-2", "TEST-2 (1)", "PIT", "Z", "1-0E");
    oNaglowek->cWariantFormularza = "1";
    oNaglowek->cCelZlozenia = "2";
    oNaglowek->cCelZlozeniaPoz = "P_7";
    oNaglowek->cRok = "2025";
    oNaglowek->cKodUrzedu = "1435";
    oPodmiot = Osoba("Podmiot1", "Podatnik", "1234567890", "Jan");
    oPodmiot2 = Osoba("Podmiot2", "Małżonek", "2234567890", "Anna");
    DodajPozycjeKwoteC("P_1", 250);
    for (int wiersz = 1; wiersz <= 2; ++wiersz) {
      DodajZbiornik("P_E").DodajAtrybut("typ", "G");
      DodajPozycjeKwote2("P_E1", Liczba(wiersz * 100), true);
      DodajPozycjeProcent("P_E2", Liczba::z("12.5"));
      ZamknijZbiornik();
    }
    DodajPozycje("P_9", "Uzasadnienie \"korekty\" <z> & bez\r\nzłamań");
    lNajpierwOswiadczeniePotemPouczenie = true;
    cOswiadczenie = "1";
    cPouczenia = "1";
    auto z = std::make_shared<ZalacznikT>();
    z->cPrzedrostek = "zt";
    DodajZalacznik(z);
    return EDeklaracja::Stworz();
  }
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override {
    XmlElement d = EDeklaracja::StworzXML(rodzic);
    d.setAtribute("xmlns", "http://example.test/wzor/test2/");
    d.setAtribute("xmlns:etd", PrzestrzenNazw("/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"));
    d.setAtribute("xmlns:zt", "http://example.test/zal/");
    return d;
  }
};

class Schematy : public EDeklaracjaTestBaza {
 protected:
  void SetUp() override {
    EDeklaracjaTestBaza::SetUp();
    folder_ = fs::temp_directory_path() /
              ("qv_edecl_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    UstawWyborPlikuZapisu(nullptr);
    EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
    fs::remove_all(folder_);
    EDeklaracjaTestBaza::TearDown();
  }
  // A schema folder of the tests' form next to the authority's shared definitions.
  void FolderTestowy() {
    fs::copy_file(fs::path(QV_SHARED_XSD) / "StrukturyDanych_v12-0E.xsd", folder_ / "StrukturyDanych_v12-0E.xsd");
    for (const char* plik : {"TEST-2(1)_v1-0E.xsd", "TEST_ZAL(1)_Z_v1-0E.xsd"})
      fs::copy_file(fs::path(QV_TEST_DATA) / "edecl" / plik, folder_ / plik);
    EDeklaracja::UstawKatalogSchematow(folder_);
  }
  std::string ostatni() const { return komunikaty().empty() ? std::string() : komunikaty().back().tekst; }
  fs::path folder_;
};

TEST_F(Schematy, Pit38ZZalacznikiemZgodnyZeSchematemUrzedowym) {
  Pit38 e;
  e.StworzWszystko("Pit-38", "PIT38 1");
  EXPECT_EQ(e.SprawdzSchemat(), WynikSchematu::Prawidlowa) << ostatni() << "\n" << e.TekstXML();
  EXPECT_EQ(ostatni(), "Struktura pliku XML jest prawidłowa");
  EXPECT_EQ(e.cNazwaPelna, "Pit-38 + Pit/ZG");
}

TEST_F(Schematy, ZgodnoscMoznaUkrycBledowNie) {
  PokazujUkrytePowiadomienia();
  Pit38 e;
  e.StworzWszystko("Pit-38", "PIT38 1");
  komunikaty_->ukrywaj(true);
  ASSERT_EQ(e.SprawdzSchemat(), WynikSchematu::Prawidlowa) << ostatni();
  ASSERT_EQ(komunikaty().size(), 1u);
  EXPECT_EQ(komunikaty().back().rodzaj, KomunikatyNagrywane::Rodzaj::PowiadomienieZUkryciem);
  // Hidden from now on: the check still answers, silently.
  EXPECT_EQ(e.SprawdzSchemat(), WynikSchematu::Prawidlowa);
  EXPECT_EQ(komunikaty().size(), 1u);
  // A failed check is never hidden.
  Pit38 zly;
  zly.zlaKolejnosc = true;
  zly.StworzWszystko("Pit-38", "PIT38 1");
  EXPECT_EQ(zly.SprawdzSchemat(), WynikSchematu::Nieprawidlowa);
  ASSERT_EQ(komunikaty().size(), 2u);
  EXPECT_EQ(komunikaty().back().rodzaj, KomunikatyNagrywane::Rodzaj::Niepowodzenie);
  PokazujUkrytePowiadomienia();
}

TEST_F(Schematy, ZlaKolejnoscLubPrzestrzenNazwNieSaPrawidlowe) {
  Pit38 kolejnosc;
  kolejnosc.zlaKolejnosc = true;
  kolejnosc.StworzWszystko("Pit-38", "PIT38 1");
  EXPECT_EQ(kolejnosc.SprawdzSchemat(), WynikSchematu::Nieprawidlowa);
  EXPECT_EQ(ostatni().rfind("Struktura pliku XML nie jest prawidłowa.", 0), 0u) << ostatni();
  EXPECT_NE(ostatni().find("Formularz PIT-38"), std::string::npos) << ostatni();
  EXPECT_NE(ostatni().find("poz. 7"), std::string::npos) << ostatni();
  EXPECT_EQ(ostatni().find("Element '"), std::string::npos) << ostatni();

  Pit38 przestrzen;
  przestrzen.wzor = "/wzor/2025/10/09/99999/";
  przestrzen.StworzWszystko("Pit-38", "PIT38 1");
  EXPECT_EQ(przestrzen.SprawdzSchemat(), WynikSchematu::Nieprawidlowa);
  EXPECT_EQ(ostatni().rfind("Struktura pliku XML nie jest prawidłowa.", 0), 0u) << ostatni();
}

TEST_F(Schematy, DwaPodmiotyZbiornikiOswiadczenieIZalacznik) {
  FolderTestowy();
  Test2 e;
  e.StworzWszystko("Test-2", "TEST2 1");
  EXPECT_EQ(e.SprawdzSchemat(), WynikSchematu::Prawidlowa) << ostatni() << "\n" << e.TekstXML();
  std::string t = e.TekstXML();
  EXPECT_NE(t.find("<P_E typ=\"G\">"), std::string::npos);
  EXPECT_NE(t.find("<zt:Podmiot2 rola=\"Małżonek\">"), std::string::npos);
  EXPECT_NE(t.find("<P_9>Uzasadnienie \"korekty\" &lt;z&gt; &amp; bezzłamań</P_9>"), std::string::npos);
  // Spouses' identical identifiers are not the writer's business: the check still passes
  // or fails by the schema alone, so a broken group does fail.
  Test2 zla;
  zla.Stworz();
  zla.DodajZbiornik("P_E");  // a group without its required attribute, after P_9
  zla.DodajPozycjeKwote2("P_E1", 1);
  zla.ZamknijZbiornik();
  zla.StworzXML();
  EXPECT_EQ(zla.SprawdzSchemat(), WynikSchematu::Nieprawidlowa);
}

TEST_F(Schematy, ZapisDoPlikuIPonowneOtwarcieDajaTenSamTekst) {
  Pit38 e;
  e.StworzWszystko("", "PIT38 1");
  std::deque<std::optional<fs::path>> wybory = {folder_ / "zestaw.pit", folder_ / "zestaw.pit", std::nullopt};
  std::vector<DialogZapisuPliku> dialogi;
  UstawWyborPlikuZapisu([&](const DialogZapisuPliku& d) {
    dialogi.push_back(d);
    auto w = wybory.front();
    wybory.pop_front();
    return w;
  });
  std::ofstream(folder_ / "zestaw.pit") << "zestaw roczny";
  e.ZapiszDoPliku();
  ASSERT_FALSE(dialogi.empty());
  EXPECT_EQ(dialogi[0].tytul, "Zapis e-deklaracji");
  EXPECT_EQ(dialogi[0].opisFiltra, "Plik XML (*.xml)");
  EXPECT_EQ(dialogi[0].domyslneRozszerzenie, "xml");
  EXPECT_EQ(dialogi[0].proponowanaNazwa, "PIT-38 2025");
  // The set file is never overwritten: saved as .xml after the notice.
  std::ifstream pit(folder_ / "zestaw.pit");
  std::string trescPit;
  std::getline(pit, trescPit);
  EXPECT_EQ(trescPit, "zestaw roczny");
  ASSERT_TRUE(fs::exists(folder_ / "zestaw.xml"));
  EXPECT_EQ(komunikaty()[0].tekst.rfind("Próbujesz nadpisać plik z zestawieniem rocznym.", 0), 0u);
  XmlDokument wczytany;
  ASSERT_TRUE(wczytany.load(folder_ / "zestaw.xml"));
  EXPECT_EQ(wczytany.save(), e.TekstXML());

  // Choosing it again: the overwrite question; "no" opens the dialog again, which is cancelled.
  e.ZapiszDoPliku();
  bool zapytano = false;
  for (const auto& k : komunikaty()) zapytano |= k.tekst == "Taki plik już istnieje, nadpisać?";
  EXPECT_TRUE(zapytano);
  EXPECT_TRUE(wybory.empty());
}

// A document its own official schema refuses is never signed, written or sent without its
// errors named: each of the three asks, naming them, and "no" (as nobody answering gives) keeps
// it; a valid document goes without a word.
TEST_F(Schematy, NiezgodnyZeSchematemNieIdzieBezSlowa) {
  Pit38 zly;
  zly.zlaKolejnosc = true;
  zly.StworzWszystko("Pit-38", "PIT38 1");
  for (const char* czynnosc : {"podpisać", "zapisać", "wysłać"}) {
    SCOPED_TRACE(czynnosc);
    for (bool odpowiedz : {false, true}) {
      komunikaty_->odpowiadaj(odpowiedz);
      EXPECT_EQ(zly.Zablokowana(czynnosc), !odpowiedz);
      ASSERT_FALSE(komunikaty().empty());
      const std::string& t = komunikaty().back().tekst;
      EXPECT_EQ(komunikaty().back().rodzaj, KomunikatyNagrywane::Rodzaj::Pytanie);
      EXPECT_EQ(t.rfind("E-deklaracja Pit-38 nie jest zgodna z oficjalnym schematem dokumentu PIT-38 (18).", 0), 0u) << t;
      EXPECT_NE(t.find("poz. 7"), std::string::npos) << t;
      EXPECT_NE(t.find(std::string("Czy mimo to chcesz ") + czynnosc + " e-deklarację Pit-38?"), std::string::npos) << t;
    }
  }
  // Writing it to a file: "no" writes nothing.
  std::vector<DialogZapisuPliku> dialogi;
  UstawWyborPlikuZapisu([&](const DialogZapisuPliku& d) {
    dialogi.push_back(d);
    return std::optional<fs::path>(folder_ / "zly.xml");
  });
  komunikaty_->odpowiadaj(false);
  zly.ZapiszDoPliku();
  EXPECT_TRUE(dialogi.empty());
  EXPECT_FALSE(fs::exists(folder_ / "zly.xml"));

  Pit38 dobry;
  dobry.StworzWszystko("Pit-38", "PIT38 1");
  const std::size_t przed = komunikaty().size();
  EXPECT_FALSE(dobry.Zablokowana("podpisać"));
  EXPECT_EQ(komunikaty().size(), przed);
}

namespace {

// What an official schema says of the form it fixes: its namespace, its top element and the
// form code of its KodFormularza, as it spells them.
struct FormularzSchematu {
  fs::path plik;
  std::string przestrzen, element, kod;
};

std::string KodStalySchematu(const XmlElement& e) {
  for (const XmlElement& d : e.GetChildList()) {
    if (d.nazwaLokalna() == "attribute" && d.GetAtribute("name") == "kodSystemowy") return d.GetAtribute("fixed");
    if (std::string kod = KodStalySchematu(d); !kod.empty()) return kod;
  }
  return {};
}

// Every schema of the installed folder that fixes a form code, in name order.
std::vector<FormularzSchematu> SchematyFormularzy(const fs::path& folder) {
  std::vector<FormularzSchematu> wynik;
  for (const auto& w : fs::directory_iterator(folder)) {
    if (w.path().extension() != ".xsd") continue;
    XmlDokument d;
    if (!d.load(w.path())) continue;
    XmlElement glowny = d.elementGlowny();
    FormularzSchematu f{w.path(), glowny.GetAtribute("targetNamespace"), {}, KodStalySchematu(glowny)};
    if (f.kod.empty()) continue;
    for (const XmlElement& e : glowny.GetChildList())
      if (e.nazwaLokalna() == "element") {
        f.element = e.GetAtribute("name");
        break;
      }
    wynik.push_back(f);
  }
  std::sort(wynik.begin(), wynik.end(), [](const auto& a, const auto& b) { return a.plik < b.plik; });
  return wynik;
}

}  // namespace

// Each official schema as the build installs it judges a document of its own form as its own,
// whatever the form code it fixes looks like beside the form's printed name (PIT-36L's schema
// fixes "PIT36L (21)", PIT/O's for PIT-28 "PPE/OD (30)"): a document it refuses is refused for
// its own faults (the document's state, 8 in the unattended print), never taken for another
// form's schema in its place (a damaged installation, 10). Another form's schema in its place is
// still told as such, by the code each writes.
TEST_F(Schematy, KazdySchematSwojegoFormularzaOceniaDokumentJakSwoj) {
  const std::vector<FormularzSchematu> schematy = SchematyFormularzy(QV_KATALOG_EDEKLARACJI);
  std::vector<std::string> kody;
  for (const auto& f : schematy) kody.push_back(f.kod);
  // The folder read is the installed one: the codes spelt otherwise than the printed names are
  // among them.
  for (const char* kod : {"PIT36L (21)", "PIT28B (20)", "PITBR (7)", "PITMIT (2)", "PITNZI (1)", "PPE/OD (30)",
                          "PPL/OD (30)", "PITWOT (1)", "SSER/A (3)", "PIT-36 (32)", "PIT-38 (18)", "PIT-28 (27)"})
    EXPECT_NE(std::find(kody.begin(), kody.end(), kod), kody.end()) << kod;
  for (std::size_t i = 0; i < schematy.size(); ++i) {
    const FormularzSchematu& f = schematy[i];
    SCOPED_TRACE(f.plik.filename().string());
    // Its form's document with the header alone: the schema refuses the rest missing.
    const std::string tekst = "<" + f.element + " xmlns=\"" + f.przestrzen + "\"><Naglowek><KodFormularza kodSystemowy=\"" +
                              f.kod + "\">X</KodFormularza></Naglowek></" + f.element + ">";
    XmlDokument dokument;
    ASSERT_TRUE(dokument.wczytajTekst(tekst)) << dokument.ostatniBlad();
    const WynikWalidacji swoj = EDeklaracja::SprawdzZeSchematemFormularza(dokument, f.plik);
    EXPECT_EQ(swoj.stan, WynikWalidacji::Stan::Niezgodny);
    EXPECT_FALSE(swoj.bledy.empty());
    for (const auto& b : swoj.bledy) EXPECT_EQ(b.find("zainstaluj program ponownie"), std::string::npos) << b;
    // The same document against the schema of the next form of another code.
    const auto inny = std::find_if(schematy.begin() + static_cast<std::ptrdiff_t>(i) + 1, schematy.end(),
                                   [&](const FormularzSchematu& s) { return s.kod != f.kod; });
    if (inny == schematy.end()) continue;
    const WynikWalidacji obcy = EDeklaracja::SprawdzZeSchematemFormularza(dokument, inny->plik);
    EXPECT_EQ(obcy.stan, WynikWalidacji::Stan::NieMoznaSprawdzic);
    EXPECT_EQ(obcy.bledy, std::vector<std::string>{"Plik " + inny->plik.filename().string() + " jest schematem formularza " +
                                                   inny->kod + ", a nie " + f.kod + "; zainstaluj program ponownie."});
  }
}

TEST_F(Schematy, WyszukiwanieSchematu) {
  for (const char* plik : {"PIT_O(30)_Z28_v1-0E.xsd", "PIT_O(30)_Z3X_v1-0E.xsd", "PIT_OX(30)_v1-0E.xsd", "PIT_O(30).txt"})
    std::ofstream(folder_ / plik) << "<x/>";
  EXPECT_EQ(EDeklaracja::ZnajdzSchemat("PIT/O (30)", folder_).filename(), "PIT_O(30)_Z3X_v1-0E.xsd");
  EXPECT_EQ(EDeklaracja::ZnajdzSchemat("PIT-37 (31)", folder_), fs::path());
}

TEST_F(Schematy, BrakiINiesprawdzalneSchematy) {
  EDeklaracja::UstawKatalogSchematow(folder_);
  EDeklaracja e;
  e.oNaglowek = std::make_unique<EDeklaracjaNaglowek>();
  e.oNaglowek->oKodFormularza.emplace().Stworz("TEST-9");
  e.oNaglowek->cWariantFormularza = "1";
  e.StworzXML();
  // A form whose schema is not installed: nobody checked the document, which is not the same
  // as a faulty one. The user hears it on "Sprawdź" as a notice; before signing as one plain
  // question, go on or stop; right after the documents were made and in a quiet check, nothing.
  const std::string brak = "Brak zdefiniowanej struktury dokumentu XML dla typu dokumentu o kodzie TEST-9 (1)";
  const std::string pytanie =
      "E-deklaracji nie można sprawdzić z oficjalnym schematem dokumentu, bo program nie ma schematu formularza TEST-9 "
      "(1).\r\rJeśli e-deklaracja ma błąd, system e-Deklaracji może ją odrzucić.\r\rCzy mimo to chcesz ją podpisać i wysłać?";
  struct Przypadek {
    TrybSprawdzenia tryb;
    std::optional<bool> odpowiedz;  // a question answered so
    WynikSchematu wynik;
    const std::string* tekst;
  };
  for (const Przypadek& p : {Przypadek{TrybSprawdzenia::NaZadanie, {}, WynikSchematu::NieSprawdzona, &brak},
                             Przypadek{TrybSprawdzenia::PrzedPodpisem, true, WynikSchematu::NieSprawdzona, &pytanie},
                             Przypadek{TrybSprawdzenia::PrzedPodpisem, false, WynikSchematu::Przerwana, &pytanie},
                             Przypadek{TrybSprawdzenia::PoUtworzeniu, {}, WynikSchematu::NieSprawdzona, nullptr},
                             Przypadek{TrybSprawdzenia::Cicho, {}, WynikSchematu::NieSprawdzona, nullptr}}) {
    const size_t przed = komunikaty().size();
    if (p.odpowiedz) komunikaty_->odpowiadaj(*p.odpowiedz);
    EXPECT_EQ(e.SprawdzSchemat(p.tryb), p.wynik) << static_cast<int>(p.tryb);
    ASSERT_EQ(komunikaty().size(), przed + (p.tekst ? 1 : 0)) << static_cast<int>(p.tryb);
    if (p.tekst) {
      EXPECT_EQ(komunikaty().back().tekst, *p.tekst);
      EXPECT_EQ(komunikaty().back().rodzaj,
                p.odpowiedz ? KomunikatyNagrywane::Rodzaj::Pytanie : KomunikatyNagrywane::Rodzaj::Powiadomienie);
    }
  }
  EXPECT_FALSE(e.MaSchemat());

  fs::create_symlink(folder_ / "nie-ma.xsd", folder_ / "TEST-9(1)_v1-0E.xsd");
  EXPECT_EQ(e.SprawdzSchemat(), WynikSchematu::Nieprawidlowa);
  EXPECT_EQ(ostatni(), "Brak pliku \"TEST-9(1)_v1-0E.xsd\" struktury dokumentu XML dla typu dokumentu o kodzie TEST-9 (1)");

  fs::remove(folder_ / "TEST-9(1)_v1-0E.xsd");
  std::ofstream(folder_ / "TEST-9(1)_v1-0E.xsd") << "<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><zepsuty";
  EXPECT_EQ(e.SprawdzSchemat(), WynikSchematu::Nieprawidlowa);
  EXPECT_EQ(ostatni().rfind("Struktura nie może być sprawdzona.", 0), 0u) << ostatni();

  UstawSprawdzajPoprawnoscDokumentowXml(false);
  EXPECT_EQ(e.SprawdzSchemat(), WynikSchematu::NieSprawdzona);
  EXPECT_EQ(ostatni(),
            "Wyłączono sprawdzanie poprawności schematu w Administracja\\Ustawienia\\Opcje -> "
            "Administracja\\Ogólne\\Sprawdzaj poprawność dokumentów XML");
}

TEST_F(Schematy, BezSchematowUwagiMowiaZeNicNieSprawdzono) {
  const auto uwagaOBraku = [](const EDeklaracja& e) {
    return std::count_if(e.aUwagi.begin(), e.aUwagi.end(), [](const std::string& u) {
      return u.find("Program nie ma schematów urzędowych e-deklaracji") == 0 && u.find("nie są sprawdzane") != std::string::npos;
    });
  };
  // An empty schema folder: a build made without the official files.
  EDeklaracja::UstawKatalogSchematow(folder_);
  EXPECT_FALSE(EDeklaracja::SaSchematy());
  Test2 bez;
  bez.StworzWszystko("Test-2", "TEST2 1");
  EXPECT_EQ(uwagaOBraku(bez), 1);
  // Its attachment does not repeat what the main document says.
  for (const auto& z : bez.aZalaczniki) EXPECT_EQ(uwagaOBraku(*z), 0);

  FolderTestowy();
  EXPECT_TRUE(EDeklaracja::SaSchematy());
  Test2 z;
  z.StworzWszystko("Test-2", "TEST2 1");
  EXPECT_EQ(uwagaOBraku(z), 0);
}

TEST_F(Schematy, ZapisWZestawieniuIOdtworzenieDajaTenSamDokument) {
  Pit38 pit38;
  pit38.StworzWszystko("Pit-38", "PIT38 1");
  pit38.aUwagi.push_back("Brak NIP");
  pit38.oWysylka->nStatus = 4;
  pit38.oWysylka->cPV_RefID = "a1b2c3";
  pit38.oWysylka->cDokumentPodpisany = "<?xml?>\r\n<Podpis>ĄĘ \x01 &amp;</Podpis>\r\n";
  pit38.oWysylka->cUPO = "<Potwierdzenie/>";
  pit38.oWysylka->nPV_Status = 200;
  Test2 test2;
  test2.StworzWszystko("Test-2", "TEST2 1");
  for (EDeklaracja* e : {static_cast<EDeklaracja*>(&pit38), static_cast<EDeklaracja*>(&test2)}) {
    const std::string zapis = ZapisEDeklaracji::Zapisz(*e);
    std::string blad;
    auto odtworzona = ZapisEDeklaracji::Odtworz(zapis, &blad);
    ASSERT_NE(odtworzona, nullptr) << blad;
    EXPECT_EQ(odtworzona->TekstXML(), e->TekstXML());
    EXPECT_EQ(odtworzona->cNazwaPelna, e->cNazwaPelna);
    EXPECT_EQ(odtworzona->aUwagi, e->aUwagi);
    EXPECT_EQ(odtworzona->oWysylka->cDokumentPodpisany, e->oWysylka->cDokumentPodpisany);
    EXPECT_EQ(odtworzona->oWysylka->nStatus, e->oWysylka->nStatus);
    EXPECT_EQ(odtworzona->oWysylka->oEDek, odtworzona.get());
    // The same e-declaration always gives the same text.
    EXPECT_EQ(ZapisEDeklaracji::Zapisz(*odtworzona), zapis);
  }
}

TEST_F(Schematy, UszkodzonyZapisNieDajeEDeklaracji) {
  Pit38 e;
  e.StworzWszystko("Pit-38", "PIT38 1");
  const std::string zapis = ZapisEDeklaracji::Zapisz(e);
  auto zmien = [&](const std::string& co, const std::string& czym) { return Zamien(zapis, co, czym); };
  struct {
    const char* opis;
    std::string tekst;
  } zle[] = {
      {"pusty", ""},
      {"obcy dokument", "<Deklaracja/>"},
      {"ucięty", zapis.substr(0, zapis.size() / 2)},
      {"inna wersja", zmien("wersja=\"1\"", "wersja=\"9\"")},
      {"nieznane pole", zmien("n=\"cNazwa\"", "n=\"cNieMa\"")},
      {"nieznana klasa podmiotu", zmien("klasa=\"EDeklaracjaOsobaFizyczna\"", "klasa=\"std::system\"")},
      {"zła liczba", zmien("<N n=\"nStatus\">0</N>", "<N n=\"nStatus\">zero</N>")},
      {"pole innego rodzaju", zmien("<L n=\"lPoczta\">", "<T n=\"lPoczta\">")},
      {"encja", "<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" + zapis.substr(zapis.find('<', 1))},
  };
  for (const auto& z : zle) {
    std::string blad;
    EXPECT_EQ(ZapisEDeklaracji::Odtworz(z.tekst, &blad), nullptr) << z.opis;
    EXPECT_FALSE(blad.empty()) << z.opis;
  }
}

TEST_F(Schematy, ZmienionyZapisNigdyNieDajePolowicznejEDeklaracji) {
  // Damaged copies of a real text: each is either refused or read whole (then it writes a
  // text of its own again); nothing crashes (run under the sanitizers).
  Test2 e;
  e.StworzWszystko("Test-2", "TEST2 1");
  const std::string zapis = ZapisEDeklaracji::Zapisz(e);
  std::mt19937 los(20251);
  int odrzucone = 0;
  for (int i = 0; i < 400; ++i) {
    std::string t = zapis;
    const int zmian = 1 + static_cast<int>(los() % 4);
    for (int k = 0; k < zmian; ++k) {
      std::size_t gdzie = los() % t.size();
      switch (los() % 3) {
        case 0: t[gdzie] = static_cast<char>(los() % 256); break;
        case 1: t.erase(gdzie, 1 + los() % 20); break;
        default: t.insert(gdzie, t.substr(los() % t.size(), 1 + los() % 40)); break;
      }
    }
    std::string blad;
    auto odtworzona = ZapisEDeklaracji::Odtworz(t, &blad);
    if (!odtworzona) {
      ++odrzucone;
      EXPECT_FALSE(blad.empty());
    } else {
      EXPECT_FALSE(ZapisEDeklaracji::Zapisz(*odtworzona).empty());
    }
  }
  EXPECT_GT(odrzucone, 0);
}

}  // namespace
// libxml2's own words (as libxml2 2.9 writes them, with the XML layer's line prefix) become
// Polish naming the form, the position and the value; what is not recognised stays as it is,
// and the second complaint about a value already described is not repeated.
TEST(OpisBleduSchematu, RodzajeBledowPoPolsku) {
  const std::string ns = "{http://crd.gov.pl/wzor/2025/11/04/14132/}";
  struct Przypadek {
    std::string surowy, polski;
  } przypadki[] = {
      {"wiersz 3: Element '" + ns + "P_77': [facet 'totalDigits'] The value '123456789012345678.00' has more digits than are "
       "allowed ('16').",
       "Formularz PIT-36, poz. 77: kwota 123 456 789 012 345 678.00 ma za dużo cyfr (dozwolone najwyżej 16)."},
      {"Element '" + ns + "P_173': [facet 'fractionDigits'] The value '12.34' has more fractional digits than are allowed ('1').",
       "Formularz PIT-36, poz. 173: kwota 12.34 ma za dużo cyfr po przecinku (dozwolone najwyżej 1)."},
      {"Element '" + ns + "P_8': [facet 'maxLength'] The value has a length of '300'; this exceeds the allowed maximum length "
       "of '240'.",
       "Formularz PIT-36, poz. 8: tekst jest za długi (300 znaków, dozwolone najwyżej 240)."},
      {"Element '" + ns + "P_9': [facet 'enumeration'] The value '3' is not an element of the set {'1', '2'}.",
       "Formularz PIT-36, poz. 9: wartość \"3\" nie należy do listy dozwolonych wartości."},
      {"Element '" + ns + "P_270': [facet 'pattern'] The value 'eur' is not accepted by the pattern '[A-Z]{3}'.",
       "Formularz PIT-36, poz. 270: wartość \"eur\" ma niedozwoloną postać."},
      {"Element '" + ns + "P_20': [facet 'minInclusive'] The value '-5.00' is less than the minimum value allowed ('0').",
       "Formularz PIT-36, poz. 20: wartość -5.00 jest mniejsza niż najmniejsza dozwolona (0)."},
      {"Element '" + ns + "P_21': [facet 'maxInclusive'] The value '-12345.00' is greater than the maximum value allowed "
       "('-1000').",
       "Formularz PIT-36, poz. 21: wartość -12 345.00 jest większa niż największa dozwolona (-1 000)."},
      {"Element '" + ns + "PozycjeSzczegolowe': Missing child element(s). Expected is ( " + ns + "P_7 ).",
       "Formularz PIT-36: brak wymaganego elementu: poz. 7."},
      {"Element '" + ns + "P_8': This element is not expected. Expected is one of ( " + ns + "P_6, " + ns + "P_7 ).",
       "Formularz PIT-36, poz. 8: element niedozwolony w tym miejscu (oczekiwano: poz. 6, poz. 7)."},
      {"Element '" + ns + "P_7_2': [facet 'maxLength'] The value 'abcdef' has a length of '6'; this exceeds the allowed "
       "maximum length of '5'.",
       "Formularz PIT-36, poz. 7: tekst \"abcdef\" jest za długi (6 znaków, dozwolone najwyżej 5)."},
      {"Element 'P_8': [facet 'minLength'] The value 'ab' has a length of '2'; this underruns the allowed minimum length "
       "of '3'.",
       "Formularz PIT-36, poz. 8: tekst \"ab\" jest za krótki (2 znaków, wymagane co najmniej 3)."},
      {"Element '" + ns + "P_30': [facet 'minExclusive'] The value '0' must be greater than '0'.",
       "Formularz PIT-36, poz. 30: wartość 0 musi być większa niż 0."},
      {"Element '" + ns + "P_31': 'abc' is not a valid value of the local union type.",
       "Formularz PIT-36, poz. 31: wartość \"abc\" jest nieprawidłowa."},
      {"Element '" + ns + "P_32': [facet 'length'] The value '' has a length of '0'; this differs from the allowed "
       "length of '11'.",
       "Formularz PIT-36, poz. 32: brak wartości."},
      {"wiersz 7: Element 'Naglowek': Missing child element(s). Expected is ( " + ns + "KodFormularza ).",
       "Formularz PIT-36: brak wymaganego elementu: element KodFormularza."},
      {"Element 'P_7x': [facet 'enumeration'] The value '3' is not an element of the set {'1'}.",
       "Formularz PIT-36, element P_7x: wartość \"3\" nie należy do listy dozwolonych wartości."},
      {"Element '" + ns + "KodFormularza', attribute 'kodSystemowy': The value 'X' does not match the fixed value.",
       "Element '" + ns + "KodFormularza', attribute 'kodSystemowy': The value 'X' does not match the fixed value."},
  };
  for (const auto& p : przypadki) EXPECT_EQ(OpisBleduSchematu(p.surowy, "PIT-36"), p.polski) << p.surowy;

  const auto opisy = OpisyBledowSchematu(
      {przypadki[0].surowy, "Element '" + ns + "P_77': '123456789012345678.00' is not a valid value of the atomic type "
                            "'{http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/}TKwota2Nieujemna'.",
       "Element '" + ns + "P_78': '1e5' is not a valid value of the atomic type 'xs:decimal'."},
      "PIT-36");
  ASSERT_EQ(opisy.size(), 2u);
  EXPECT_EQ(opisy[0], przypadki[0].polski);
  EXPECT_EQ(opisy[1], "Formularz PIT-36, poz. 78: wartość \"1e5\" jest nieprawidłowa.");
}

}  // namespace qv::test
