#include "platform/xml/XmlDokument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/BladWykonania.h"
#include "platform/core/Tekst.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNs = "http://example.test/wzor/";
constexpr const char* kEtd = "http://example.test/etd/";

// <Deklaracja xmlns=kNs xmlns:etd=kEtd><Podmiot1 rola=..><etd:NIP>..</etd:NIP></Podmiot1></Deklaracja>
XmlElement ZbudujDeklaracje(XmlDokument& doc) {
  XmlElement d = doc.GetRootElement().addChild(XmlElement::nowy(doc.GetRootElement(), "Deklaracja"));
  XmlElement p = d.addChild(XmlElement::nowy(d, "Podmiot1"));
  p.setAtribute("rola", "Podatnik");
  p.addChild(XmlElement::nowy(p, "etd:NIP", "1234567890"));
  // Declarations may come after the elements that use them, as the form classes set them.
  d.setAtribute("xmlns", kNs);
  d.setAtribute("xmlns:etd", kEtd);
  return d;
}

TEST(XmlDokument, PrzedrostkiSaWiazaneZPrzestrzeniaNazw) {
  XmlDokument doc;
  ZbudujDeklaracje(doc);
  std::string tekst = doc.save();
  EXPECT_EQ(tekst,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<Deklaracja xmlns=\"http://example.test/wzor/\" xmlns:etd=\"http://example.test/etd/\">\n"
            "  <Podmiot1 rola=\"Podatnik\">\n"
            "    <etd:NIP>1234567890</etd:NIP>\n"
            "  </Podmiot1>\n"
            "</Deklaracja>\n");

  // Bound for real, not written as text: the reread tree knows the namespaces.
  XmlDokument drugi;
  ASSERT_TRUE(drugi.wczytajTekst(tekst)) << drugi.ostatniBlad();
  XmlElement d = drugi.elementGlowny();
  EXPECT_EQ(d.przestrzenNazw(), kNs);
  XmlElement nip = d.GetChildList().at(0).GetChildList().at(0);
  EXPECT_EQ(nip.GetName(), "etd:NIP");
  EXPECT_EQ(nip.nazwaLokalna(), "NIP");
  EXPECT_EQ(nip.przestrzenNazw(), kEtd);
  EXPECT_EQ(nip.GetValue(), "1234567890");
}

TEST(XmlDokument, NiezadeklarowanyPrzedrostekNieJestZapisywany) {
  XmlDokument doc;
  XmlElement d = doc.GetRootElement().addChild(XmlElement::nowy(doc.GetRootElement(), "Deklaracja"));
  d.addChild(XmlElement::nowy(d, "zo3x:Naglowek"));
  EXPECT_THROW(doc.save(), BladWykonania);
}

TEST(XmlDokument, SetPrefixObejmujeElementyBezWlasnegoPrzedrostka) {
  XmlDokument doc;
  XmlElement d = ZbudujDeklaracje(doc);
  d.setAtribute("xmlns:zo3x", "http://example.test/pito/");
  XmlElement z = d.addChild(XmlElement::nowy(d, "Zalacznik_PIT_O"));
  XmlElement n = z.addChild(XmlElement::nowy(z, "Naglowek"));
  n.addChild(XmlElement::nowy(n, "etd:Rok", "2025"));
  z.setPrefix("zo3x");
  std::string t = doc.save();
  EXPECT_NE(t.find("<zo3x:Zalacznik_PIT_O>\n    <zo3x:Naglowek>\n      <etd:Rok>2025</etd:Rok>"), std::string::npos) << t;
  // Elements bound to the default namespace before take the prefix too.
  XmlDokument doc2;
  XmlElement d2 = ZbudujDeklaracje(doc2);
  d2.setAtribute("xmlns:p", "http://example.test/p/");
  doc2.save();
  d2.setPrefix("p");
  EXPECT_NE(doc2.save().find("<p:Deklaracja"), std::string::npos);
  EXPECT_NE(doc2.save().find("<p:Podmiot1 rola"), std::string::npos);
}

TEST(XmlDokument, AtrybutyWKolejnosciUstawienia) {
  XmlDokument doc;
  XmlElement k = doc.GetRootElement().addChild(XmlElement::nowy(doc.GetRootElement(), "KodFormularza", "PIT-37"));
  k.setAtribute("kodPodatku", "PIT");
  k.setAtribute("kodSystemowy", "PIT-37 (31)");
  k.setAtribute("rodzajZobowiazania", "Z");
  k.setAtribute("wersjaSchemy", "1-1E");
  k.setAtribute("kodPodatku", "PIT");  // setting again keeps the place
  EXPECT_NE(doc.save().find("<KodFormularza kodPodatku=\"PIT\" kodSystemowy=\"PIT-37 (31)\" rodzajZobowiazania=\"Z\" "
                            "wersjaSchemy=\"1-1E\">PIT-37</KodFormularza>"),
            std::string::npos);
}

TEST(XmlDokument, TekstySaEskejpowaneIWracajaBezZmian) {
  const std::string trudny = "Kowalski & Syn <sp. j.> \"Ząbki\" 'ŻÓŁW' &amp; ]]> ĄĆĘŁŃÓŚŹŻ";
  XmlDokument doc;
  XmlElement e = doc.GetRootElement().addChild(XmlElement::nowy(doc.GetRootElement(), "Nazwa", trudny));
  e.setAtribute("opis", trudny);
  std::string tekst = doc.save();
  EXPECT_EQ(tekst.find("<sp. j.>"), std::string::npos);
  EXPECT_NE(tekst.find("ĄĆĘŁŃÓŚŹŻ"), std::string::npos);  // UTF-8, not character references
  XmlDokument drugi;
  ASSERT_TRUE(drugi.wczytajTekst(tekst)) << drugi.ostatniBlad();
  EXPECT_EQ(drugi.elementGlowny().GetValue(), trudny);
  EXPECT_EQ(drugi.elementGlowny().GetAtribute("opis"), trudny);
  EXPECT_EQ(drugi.save(), tekst);
}

TEST(XmlDokument, ZapisDoPlikuIOdczytDajaTenSamTekst) {
  fs::path folder = fs::temp_directory_path() / ("qv_xml_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  XmlDokument doc;
  ZbudujDeklaracje(doc);
  std::string tekst = doc.save();
  EXPECT_EQ(doc.save(), tekst);
  fs::path plik = folder / "e-deklaracja.xml";
  ASSERT_TRUE(doc.save(plik)) << doc.ostatniBlad();
  XmlDokument wczytany;
  ASSERT_TRUE(wczytany.load(plik)) << wczytany.ostatniBlad();
  EXPECT_EQ(wczytany.save(), tekst);
  // No temporary file is left beside it.
  int plikow = 0;
  for (auto& p : fs::directory_iterator(folder)) plikow += p.is_regular_file();
  EXPECT_EQ(plikow, 1);
  // A file that cannot be written is reported, not taken as saved.
  EXPECT_FALSE(doc.save(folder / "brak" / "x.xml"));
  EXPECT_FALSE(doc.ostatniBlad().empty());
  fs::remove_all(folder);
}

TEST(XmlDokument, OdczytOdrzucaDoctypeEncjeIBledy) {
  struct Przypadek {
    const char* opis;
    const char* tekst;
  } przypadki[] = {
      {"encja zewnętrzna", "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><a>&x;</a>"},
      {"DTD z sieci", "<?xml version=\"1.0\"?><!DOCTYPE a SYSTEM \"http://127.0.0.1:9/a.dtd\"><a/>"},
      {"rozmnażanie encji", "<!DOCTYPE a [<!ENTITY b \"bbbbbbbb\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;\">]><a>&c;</a>"},
      {"niedomknięty element", "<a><b></a>"},
      {"pusty tekst", ""},
  };
  for (const auto& p : przypadki) {
    XmlDokument doc;
    EXPECT_FALSE(doc.wczytajTekst(p.tekst)) << p.opis;
    EXPECT_FALSE(doc.ostatniBlad().empty()) << p.opis;
  }
  XmlDokument doc;
  EXPECT_FALSE(doc.load("/nie/ma/takiego/pliku.xml"));
}

TEST(XmlDokument, ElementyObceIZleNazwyOdrzucane) {
  XmlDokument doc;
  // Made but never added: freed with the document.
  XmlElement luzny = XmlElement::nowy(doc.GetRootElement(), "Luzny", "x");
  luzny.addChild(XmlElement::nowy(luzny, "Dziecko"));
  EXPECT_EQ(luzny.GetChildList().size(), 1u);
  XmlDokument inny;
  XmlElement obcy = XmlElement::nowy(inny.GetRootElement(), "Obcy");
  EXPECT_THROW(luzny.addChild(obcy), BladWykonania);
  EXPECT_THROW(XmlElement::nowy(doc.GetRootElement(), "zła nazwa"), BladWykonania);
}


// Every character class a text can bring: every code point (surrogates and the two
// non-characters written as their raw bytes), every single byte, and the malformed sequences
// (overlong, cut short, stray continuation, beyond Unicode). Whatever goes into an element or
// an attribute, the document written is well-formed and says back exactly the characters XML
// 1.0 can hold, a malformed byte as U+FFFD.
TEST(XmlDokument, ZapisanyDokumentJestZawszePoprawnyDlaKazdegoZnaku) {
  // ZZnakow writes a surrogate as its three bytes too, as a broken text carries it.
  auto utf8 = [](char32_t c) { return ZZnakow(std::u32string(1, c)); };
  const std::string zly = "\xEF\xBF\xBD";
  struct Przypadek {
    std::string opis, tekst, oczekiwany;
  };
  std::vector<Przypadek> przypadki;
  // Every code point, in blocks of 4096, each block one text.
  for (char32_t od = 0; od <= 0x10FFFF; od += 0x1000) {
    Przypadek p{"od U+" + std::to_string(od), "", ""};
    for (char32_t c = od; c < od + 0x1000; ++c) {
      const std::string b = utf8(c);
      p.tekst += b;
      if (c >= 0xD800 && c <= 0xDFFF)
        p.oczekiwany += zly + zly + zly;  // three bytes, none of them a character
      else if (ZnakXml(c))
        p.oczekiwany += b;
    }
    przypadki.push_back(std::move(p));
  }
  // Every single byte between two letters.
  for (int b = 0; b < 256; ++b) {
    const std::string bajt(1, static_cast<char>(b));
    std::string oczekiwany = b >= 0x80 ? zly : ZnakXml(static_cast<char32_t>(b)) ? bajt : "";
    przypadki.push_back({"bajt " + std::to_string(b), "a" + bajt + "b", "a" + oczekiwany + "b"});
  }
  przypadki.push_back({"nadmiarowy zapis", "x\xC0\x80y\xE0\x80\x80z\xF0\x80\x80\x80", "x" + zly + zly + "y" + zly + zly + zly + "z" + zly + zly + zly + zly});
  przypadki.push_back({"urwany znak", "ab\xC5", "ab" + zly});
  przypadki.push_back({"poza Unicode", "\xF4\x90\x80\x80!", zly + zly + zly + zly + "!"});
  przypadki.push_back({"tabulator pionowy z edytora", "Jan\vKowalski\f", "JanKowalski"});
  przypadki.push_back({"znaki składni", "<&>\"' ]]> &amp;", "<&>\"' ]]> &amp;"});

  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    XmlDokument doc;
    XmlElement d = doc.GetRootElement().addChild(XmlElement::nowy(doc.GetRootElement(), "Deklaracja"));
    d.setAtribute("uwagi", p.tekst);
    d.addChild(XmlElement::nowy(d, "Nazwisko", p.tekst));
    const std::string zapis = doc.save();
    XmlDokument odczyt;
    ASSERT_TRUE(odczyt.wczytajTekst(zapis)) << odczyt.ostatniBlad();
    XmlElement korzen = odczyt.elementGlowny();
    // Tabs and line ends are written as character references, so they come back exactly.
    EXPECT_EQ(korzen.GetChildList().at(0).GetValue(), p.oczekiwany);
    EXPECT_EQ(korzen.GetAtribute("uwagi"), p.oczekiwany);
  }
}

}  // namespace
}  // namespace qv
