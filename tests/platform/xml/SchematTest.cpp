/*
 * Checks XML documents against XSD schemas using local copies only. The fixture writes two small
 * schemas into a folder of its own, one importing the other by an http address, and its helpers
 * build a document, load it and return the validation result for the tests to compare. Some tests
 * alter that folder first, by removing, renaming or adding files. Whether validation runs at all
 * is a process-wide switch, which TearDown turns back on. The last test leaves the fixture aside
 * and compiles the real schemas from QV_SHARED_XSD.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/xml/KatalogSchematow.h"
#include "platform/xml/XmlDokument.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// A folder of two schemas: the form imports its types under an absolute http address, as
// the tax authority's schemas do; only the catalog can turn it into the local copy.
class SchematTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time out of each other's
    // folders.
    folder_ = fs::temp_directory_path() /
              ("qv_xsd_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an interrupted run with the same name would otherwise add its files to the
    // catalog.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // TRok is a gYear, so "2025" is valid and "dwa tysiące" is not.
    zapisz("Typy_v1-0E.xsd",
           "<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"http://example.test/typy/\" "
           "elementFormDefault=\"qualified\">"
           "<xsd:simpleType name=\"TRok\"><xsd:restriction base=\"xsd:gYear\"/></xsd:simpleType></xsd:schema>");
    // The import address ends in the name of the local types file, which is how the two are
    // matched without a catalog file. Rok must come before the optional Uwagi.
    zapisz("FORM(1)_v1-0E.xsd",
           "<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:etd=\"http://example.test/typy/\" "
           "targetNamespace=\"http://example.test/wzor/\" elementFormDefault=\"qualified\">"
           "<xsd:import namespace=\"http://example.test/typy/\" schemaLocation=\"http://127.0.0.1:9/repo/typy/Typy_v1-0E.xsd\"/>"
           "<xsd:element name=\"Deklaracja\"><xsd:complexType><xsd:sequence>"
           "<xsd:element name=\"Rok\" type=\"etd:TRok\"/><xsd:element name=\"Uwagi\" type=\"xsd:string\" minOccurs=\"0\"/>"
           "</xsd:sequence></xsd:complexType></xsd:element></xsd:schema>");
  }
  void TearDown() override {
    // The switch outlives the test that changed it; resetting it here works even when an assertion
    // ended the test early.
    UstawSprawdzajPoprawnoscDokumentowXml(true);
    fs::remove_all(folder_);
  }
  // The temporary stream closes at the end of the statement, so the file is complete before
  // anything reads it.
  void zapisz(const std::string& nazwa, const std::string& tekst) { std::ofstream(folder_ / nazwa) << tekst; }

  // The defaults give a valid document when ns is the form's namespace; each argument can spoil
  // one thing: namespace, year or element order.
  static std::string Dokument(const char* ns, const char* rok, bool uwagiPrzedRokiem = false) {
    std::string rokE = std::string("<Rok>") + rok + "</Rok>";
    std::string tresc = uwagiPrzedRokiem ? "<Uwagi>x</Uwagi>" + rokE : rokE + "<Uwagi>x</Uwagi>";
    return std::string("<Deklaracja xmlns=\"") + ns + "\">" + tresc + "</Deklaracja>";
  }
  WynikWalidacji sprawdz(const std::string& tekst, const std::string& schemat = "FORM(1)_v1-0E.xsd") {
    XmlDokument doc;
    // EXPECT is used because ASSERT cannot appear in a function that returns a value. It keeps a
    // text that fails to parse apart from one that fails its schema.
    EXPECT_TRUE(doc.wczytajTekst(tekst)) << doc.ostatniBlad();
    return doc.schemaValidate(folder_ / schemat);
  }

  fs::path folder_;
};

TEST_F(SchematTest, KatalogMapujeAdresyNaKopieLokalne) {
  auto mapy = KatalogSchematow::odwzorowania(folder_);
  // Two schemas lie in the folder, but only one address is imported, so there is one pair.
  ASSERT_EQ(mapy.size(), 1u);
  EXPECT_EQ(mapy[0].first, "http://127.0.0.1:9/repo/typy/Typy_v1-0E.xsd");
  EXPECT_EQ(mapy[0].second.filename(), "Typy_v1-0E.xsd");
  std::string katalog = KatalogSchematow::tekstKatalogu(folder_);
  EXPECT_NE(katalog.find("<system systemId=\"http://127.0.0.1:9/repo/typy/Typy_v1-0E.xsd\" uri=\"Typy_v1-0E.xsd\"/>"),
            std::string::npos)
      << katalog;
}

TEST_F(SchematTest, DokumentZgodnyINiezgodny) {
  EXPECT_EQ(sprawdz(Dokument("http://example.test/wzor/", "2025")).stan, WynikWalidacji::Stan::Zgodny);
  struct {
    const char* opis;
    // Each case breaks a single rule, so each has to be caught on its own.
    std::string tekst;
  } zle[] = {
      {"zła wartość", Dokument("http://example.test/wzor/", "dwa tysiące")},
      {"zła przestrzeń nazw", Dokument("http://example.test/inna/", "2025")},
      {"kolejność elementów", Dokument("http://example.test/wzor/", "2025", true)},
  };
  for (const auto& z : zle) {
    WynikWalidacji w = sprawdz(z.tekst);
    EXPECT_EQ(w.stan, WynikWalidacji::Stan::Niezgodny) << z.opis;
    EXPECT_FALSE(w.bledy.empty()) << z.opis;
  }
}

TEST_F(SchematTest, WylaczoneSprawdzanieToNieWynikPozytywny) {
  UstawSprawdzajPoprawnoscDokumentowXml(false);
  // The namespace is wrong on purpose: with checking on this document would be Niezgodny. Switched
  // off, it must be neither that nor a pass.
  WynikWalidacji w = sprawdz(Dokument("http://example.test/inna/", "2025"));
  EXPECT_EQ(w.stan, WynikWalidacji::Stan::Wylaczone);
  EXPECT_FALSE(w.zgodny());
}

TEST_F(SchematTest, BrakujacyLubZepsutySchematNieJestSukcesem) {
  // The imported schema is missing: the address is refused (never fetched) and named.
  fs::remove(folder_ / "Typy_v1-0E.xsd");
  WynikWalidacji w = sprawdz(Dokument("http://example.test/wzor/", "2025"));
  EXPECT_EQ(w.stan, WynikWalidacji::Stan::NieMoznaSprawdzic);
  bool nazwany = false;
  // Any of the reported errors may name the address, so all are searched.
  for (const auto& b : w.bledy) nazwany |= b.find("http://127.0.0.1:9/repo/typy/Typy_v1-0E.xsd") != std::string::npos;
  EXPECT_TRUE(nazwany);

  // This schema is broken twice: its root element is never closed and the prefix "nie" is not
  // declared. The last check names a schema file that does not exist.
  zapisz("ZLY(1)_v1-0E.xsd", "<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><xsd:element name=\"A\" type=\"nie:Ma\"/>");
  EXPECT_EQ(sprawdz("<A/>", "ZLY(1)_v1-0E.xsd").stan, WynikWalidacji::Stan::NieMoznaSprawdzic);
  EXPECT_EQ(sprawdz("<A/>", "BRAK(1)_v1-0E.xsd").stan, WynikWalidacji::Stan::NieMoznaSprawdzic);
}

TEST_F(SchematTest, PlikKataloguWFolderzeMaPierwszenstwo) {
  // The catalog file may map an address to a file of another name.
  fs::rename(folder_ / "Typy_v1-0E.xsd", folder_ / "typy-kopia.xsd");
  zapisz(KatalogSchematow::kNazwaPliku,
         "<catalog xmlns=\"urn:oasis:names:tc:entity:xmlns:xml:catalog\">"
         "<system systemId=\"http://127.0.0.1:9/repo/typy/Typy_v1-0E.xsd\" uri=\"typy-kopia.xsd\"/></catalog>");
  EXPECT_EQ(sprawdz(Dokument("http://example.test/wzor/", "2025")).stan, WynikWalidacji::Stan::Zgodny);
}

TEST(SchematyUrzedowe, KompilujaSieBezSieciPozaZnanymiBrakami) {
  // Every schema of the folder compiles offline, the returns that import the most
  // dictionaries (PIT-36 and PIT-36L) included; a file the folder gains is checked too.
  fs::path xsd = QV_SHARED_XSD;
  std::vector<fs::path> pliki;
  for (const auto& wpis : fs::directory_iterator(xsd))
    if (wpis.path().extension() == ".xsd") pliki.push_back(wpis.path());
  // Directory order is unspecified; sorting makes failures appear in the same order on each run.
  std::sort(pliki.begin(), pliki.end());
  // Without these required names an empty folder would pass, as the loop below would check
  // nothing.
  for (const char* wymagany : {"PIT-36(32)_v1-0E.xsd", "PIT-36L(21)_v1-0E.xsd", "PIT-38(18)_v1-0E.xsd",
                               "PIT-28(27)_v1-1E.xsd", "ORD-ZU(3)_v10-0E.xsd", "PIT_O(30)_Z3X_v1-0E.xsd"})
    EXPECT_NE(std::find(pliki.begin(), pliki.end(), xsd / wymagany), pliki.end()) << wymagany;
  for (const auto& plik : pliki) {
    // A fresh list for each file keeps the message from showing an error of an earlier schema.
    std::vector<std::string> bledy;
    EXPECT_NE(KatalogSchematow::skompiluj(plik, bledy), nullptr)
        << plik.filename() << ": " << (bledy.empty() ? "" : bledy.back());
  }
}

}  // namespace
}  // namespace qv
