/*
 * Compares the exact XML that the header, the person identifiers, the addresses and the subjects
 * write on their own, without a whole e-declaration around them. Each check hands Napisz a lambda
 * that writes one part, and gets back the text of that part alone. The order of elements, the
 * omitted ones and the prefixes all count, because the strings are compared whole.
 */
#include "tests/edecl/Pomocnicze.h"

namespace qv::test {
namespace {

// What a part writes under an element of its own, on one line without indentation.
template <class F>
std::string Napisz(F&& pisz) {
  XmlDokument doc;
  XmlElement r = doc.GetRootElement().addChild(XmlElement::nowy(doc.GetRootElement(), "R"));
  // Declared so that names such as etd:NIP, which the identifiers write by default, have a
  // namespace to refer to.
  r.setAtribute("xmlns:etd", "urn:etd");
  r.setAtribute("xmlns:p", "urn:p");
  pisz(r);
  std::string t = doc.save(), wynik;
  // Cuts the text down to the inside of R: first everything before its start tag, then the tag
  // itself with its xmlns attributes, then everything from its end tag on. The lambda has to write
  // at least one element, since an empty R is saved as a self-closing tag and there is no end tag
  // to cut at.
  t = t.substr(t.find("<R"));
  t = t.substr(t.find('>') + 1);
  t = t.substr(0, t.rfind("</R>"));
  bool poczatek = true;
  for (char c : t) {
    if (c == '\n') {
      poczatek = true;
      continue;
    }
    // Spaces are dropped just at the start of a line, so indentation goes while spaces inside
    // values and between attributes stay.
    if (poczatek && c == ' ') continue;
    poczatek = false;
    wynik += c;
  }
  return wynik;
}

TEST(Naglowek, KolejnoscIPominieciaElementow) {
  EDeklaracjaNaglowek pusty;
  EXPECT_EQ(Napisz([&](auto& r) { pusty.StworzXML(r); }), "<Naglowek/>");
  // Stworz supplies an empty form code, so KodFormularza appears although nothing was filled in.
  pusty.Stworz();
  EXPECT_EQ(Napisz([&](auto& r) { pusty.StworzXML(r); }), "<Naglowek><KodFormularza/></Naglowek>");

  EDeklaracjaNaglowek pit37;
  pit37.oKodFormularza.emplace().Stworz("PIT-37", "PIT-37 (31)", "PIT", "Z", "1-1E");
  pit37.cWariantFormularza = "31";
  pit37.cCelZlozenia = "2";
  pit37.cCelZlozeniaPoz = "P_7";
  pit37.cRok = "2025";
  // An empty position label leaves the poz attribute out, while the year itself is still written.
  pit37.cRokPoz = "";
  pit37.cKodUrzedu = "1435";
  EXPECT_EQ(Napisz([&](auto& r) { pit37.StworzXML(r); }),
            "<Naglowek><KodFormularza kodPodatku=\"PIT\" kodSystemowy=\"PIT-37 (31)\" rodzajZobowiazania=\"Z\" "
            "wersjaSchemy=\"1-1E\">PIT-37</KodFormularza><WariantFormularza>31</WariantFormularza>"
            "<CelZlozenia poz=\"P_7\">2</CelZlozenia><Rok>2025</Rok><KodUrzedu>1435</KodUrzedu></Naglowek>");

  EDeklaracjaNaglowek okres;
  // The empty fourth argument drops the rodzajZobowiazania attribute.
  okres.oKodFormularza.emplace().Stworz("PIT/D", "PIT/D (31)", "PIT", "", "1-0E");
  okres.cWariantFormularza = "31";
  // Moves CelZlozenia from its usual place before the year to the end, after the period.
  okres.lCelZlozeniaPoRokOkres = true;
  okres.cCelZlozenia = "1";
  okres.cRokPoz = "P_4";  // without a year: no year and no attribute
  okres.cOkres = "3";
  // Makes the period number come out as a Kwartal element.
  okres.lOkresKwartal = true;
  okres.cOkresOd = "2025-07-01";
  okres.cOkresDo = "2025-09-30";
  okres.cOkresDoPoz = "P_5";
  EXPECT_EQ(Napisz([&](auto& r) { okres.StworzXML(r); }),
            "<Naglowek><KodFormularza kodPodatku=\"PIT\" kodSystemowy=\"PIT/D (31)\" wersjaSchemy=\"1-0E\">PIT/D</KodFormularza>"
            "<WariantFormularza>31</WariantFormularza><Kwartal>3</Kwartal><OkresOd>2025-07-01</OkresOd>"
            "<OkresDo poz=\"P_5\">2025-09-30</OkresDo><CelZlozenia>1</CelZlozenia></Naglowek>");
}

TEST(Podmioty, IdentyfikatorOsobyFizycznej) {
  struct Przypadek {
    const char* opis;
    // Without a choice both numbers are written, the NIP first and the PESEL last. With 0 the NIP
    // stands first even when empty; with 2 the PESEL takes that first place and the NIP is left
    // out.
    std::optional<int> wybor;
    // A dataPoz made of spaces counts as empty and gives no poz attribute.
    std::string nip, pesel, dataPoz;
    std::string wynik;
  } przypadki[] = {
      {"bez wyboru: oba", std::nullopt, "1234567890", "85010112345", "",
       "<OsobaFizyczna><etd:NIP>1234567890</etd:NIP><etd:ImiePierwsze>Jan</etd:ImiePierwsze><etd:Nazwisko>Ząb</etd:Nazwisko>"
       "<etd:DataUrodzenia>1985-01-01</etd:DataUrodzenia><etd:PESEL>85010112345</etd:PESEL></OsobaFizyczna>"},
      {"NIP pusty wybrany", 0, "", "85010112345", "P_12",
       "<OsobaFizyczna><etd:NIP/><etd:ImiePierwsze>Jan</etd:ImiePierwsze><etd:Nazwisko>Ząb</etd:Nazwisko>"
       "<etd:DataUrodzenia poz=\"P_12\">1985-01-01</etd:DataUrodzenia></OsobaFizyczna>"},
      {"wybór 2 to PESEL", 2, "1234567890", "85010112345", "   ",
       "<OsobaFizyczna><etd:PESEL>85010112345</etd:PESEL><etd:ImiePierwsze>Jan</etd:ImiePierwsze><etd:Nazwisko>Ząb</etd:Nazwisko>"
       "<etd:DataUrodzenia>1985-01-01</etd:DataUrodzenia></OsobaFizyczna>"},
  };
  for (const auto& p : przypadki) {
    EDeklaracjaIdentyfikatorOsobyFizycznej o;
    o.nWyborNIPPESEL = p.wybor;
    o.cNIP = p.nip;
    o.cPESEL = p.pesel;
    o.cImiePierwsze = "Jan";
    o.cNazwisko = "Ząb";
    o.cDataUrodzenia = "1985-01-01";
    o.cDataUrodzeniaPoz = p.dataPoz;
    EXPECT_EQ(Napisz([&](auto& r) { o.StworzXML(r); }), p.wynik) << p.opis;
  }
  EDeklaracjaIdentyfikatorOsobyFizycznej bezDaty;
  // The label alone writes nothing: without a date there is no DataUrodzenia element to carry it.
  bezDaty.cDataUrodzeniaPoz = "P_12";
  EXPECT_EQ(Napisz([&](auto& r) { bezDaty.StworzXML(r); }), "<OsobaFizyczna/>");
  EDeklaracjaIdentyfikatorOsobyNiefizycznej firma;
  EXPECT_EQ(Napisz([&](auto& r) { firma.StworzXML(r); }), "<OsobaNiefizyczna/>");
}

TEST(Podmioty, OsobaFizycznaZAdresemIPrzedrostkami) {
  EDeklaracjaOsobaFizyczna p("Podmiot2");
  p.cRola = "Małżonek";
  p.oOsoba = std::make_unique<EDeklaracjaIdentyfikatorOsobyFizycznej>();
  p.oOsoba->lDziedziczPrzedrostek = true;  // takes the subject's "" prefixes
  // The cast relies on the line above that created exactly this type; oOsoba itself is a pointer
  // to a more general one.
  auto& o = static_cast<EDeklaracjaIdentyfikatorOsobyFizycznej&>(*p.oOsoba);
  o.cImiePierwsze = "Anna";
  p.oAdres = std::make_unique<EDeklaracjaAdres>();
  p.oAdres->cRodzajAdresu = "RAD";
  // Stworz makes a Polish address by default. Its empty elements are written, apart from the
  // street and the post office, which are left out.
  p.oAdres->Stworz();
  EXPECT_EQ(Napisz([&](auto& r) { p.StworzXML(r); }),
            "<Podmiot2 rola=\"Małżonek\"><OsobaFizyczna><ImiePierwsze>Anna</ImiePierwsze></OsobaFizyczna>"
            "<AdresZamieszkania rodzajAdresu=\"RAD\"><AdresPol><KodKraju>PL</KodKraju><Wojewodztwo/><Powiat/><Gmina/>"
            "<NrDomu/><Miejscowosc/><KodPocztowy/></AdresPol></AdresZamieszkania></Podmiot2>");
  // Writing changes the object: the inherited prefix replaces the identifier's own "etd:".
  EXPECT_EQ(o.cPrzedrostekDlaDzieci, "");

  // The generic subject: "etd:" for its children, the holder's default name, no role.
  EDeklaracjaPodmiotDowolny d;
  // Has to come first, because it creates the address holder and the address that the next two
  // lines reach into.
  d.Stworz();
  d.oAdres->cPrzedrostekDlaDzieci = "etd:";
  // The prefix passes down one level at a time: the holder gives "etd:" to AdresPol, and
  // inheriting makes AdresPol give it to its own children. The holder's own element stays without
  // a prefix.
  d.oAdres->oAdres->lDziedziczPrzedrostek = true;
  EXPECT_EQ(Napisz([&](auto& r) { d.StworzXML(r); }),
            "<Podmiot1><OsobaFizyczna/><AdresZamieszkaniaSiedziby><etd:AdresPol><etd:KodKraju>PL</etd:KodKraju>"
            "<etd:Wojewodztwo/><etd:Powiat/><etd:Gmina/><etd:NrDomu/><etd:Miejscowosc/><etd:KodPocztowy/></etd:AdresPol>"
            "</AdresZamieszkaniaSiedziby></Podmiot1>");
}

TEST(Podmioty, AdresZagranicznyIPolskiBezUlicy) {
  EDeklaracjaAdresZagraniczny z;
  z.cKodKraju = "DE";
  z.cMiejscowosc = "Berlin";
  EXPECT_EQ(Napisz([&](auto& r) { z.StworzXML(r); }), "<AdresZagr><KodKraju>DE</KodKraju><Miejscowosc>Berlin</Miejscowosc></AdresZagr>");
  EDeklaracjaAdresPolski p;
  // PL is written without being set, and the post office appears, as the last element, once it has
  // a value.
  p.cGmina = "Gm";
  p.cNrDomu = "5";
  p.cPoczta = "Ząbki";
  EXPECT_EQ(Napisz([&](auto& r) { p.StworzXML(r); }),
            "<AdresPol><KodKraju>PL</KodKraju><Wojewodztwo/><Powiat/><Gmina>Gm</Gmina><NrDomu>5</NrDomu><Miejscowosc/>"
            "<KodPocztowy/><Poczta>Ząbki</Poczta></AdresPol>");
}

}  // namespace
}  // namespace qv::test
