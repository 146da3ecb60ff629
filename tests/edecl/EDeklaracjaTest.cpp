/*
 * Checks how a declaration composes its names, writes itself as XML and gets its document back
 * after deserialization. Two small subclasses supply the sample data: one fills itself as an
 * attachment, the other declares the namespaces on the root element. The XML tests that compare
 * whole layouts add attachments, call Stworz to prepare the model, then StworzXML to write it, and
 * look at TekstXML. A main document and its attachment are tied by a back pointer and, once the
 * main one is written, by a shared XML document.
 */
#include "tests/edecl/Pomocnicze.h"

namespace qv::test {
namespace {

// An attachment in the persons form (PIT/O-like): header, the subjects' persons, positions.
class Zalacznik : public EDeklaracja {
 public:
  explicit Zalacznik(std::string nazwa = "Pit/O") { UstalNazwe(nazwa); }
  // The attachment's own parts are set before the base Stworz runs.
  EDeklaracja& Stworz() override {
    oNaglowek = std::make_unique<EDeklaracjaNaglowek>();
    oNaglowek->oKodFormularza.emplace().Stworz("PIT/O", "PIT/O (30)", "", "", "1-0E");
    oNaglowek->cWariantFormularza = "30";
    auto p = std::make_unique<EDeklaracjaOsobaFizyczna>("Podmiot1");
    p->cRola = "Podatnik";
    auto o = std::make_unique<EDeklaracjaIdentyfikatorOsobyFizycznej>();
    o->cNIP = "1234567890";
    p->oOsoba = std::move(o);
    // The address is created but gets no data; the expected XML further down has no element for
    // it, only the NIP.
    p->oAdres = std::make_unique<EDeklaracjaAdres>();
    p->oAdres->Stworz();
    // This prefix carries its colon, unlike cPrzedrostek, which is set as "zo3x" without one. It
    // applies to the person's children, so the output has etd:NIP inside zo3x:Podmiot1.
    p->cPrzedrostekDlaDzieci = "etd:";
    oPodmiot = std::move(p);
    DodajPozycjeKwote2("P_8", 100);
    return EDeklaracja::Stworz();
  }
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override { return StworzXMLZalacznika(rodzic, "Zalacznik_PIT_O", true, true); }
};

class Glowna : public EDeklaracja {
 public:
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override {
    XmlElement d = EDeklaracja::StworzXML(rodzic);
    // The root declares the prefixes that attachments use on their elements, "etd" and "zo3x", so
    // names such as etd:NIP resolve anywhere below it.
    d.setAtribute("xmlns", PrzestrzenNazw("/wzor/test/"));
    d.setAtribute("xmlns:etd", PrzestrzenNazw("/etd/"));
    d.setAtribute("xmlns:zo3x", PrzestrzenNazw("/pito/"));
    return d;
  }
};

class EDeklaracjaT : public EDeklaracjaTestBaza {};

TEST_F(EDeklaracjaT, NazwyDoListy) {
  Glowna e;
  // A non-zero status makes the reset to 0 by StworzWszystko visible.
  e.oWysylka->nStatus = 1;
  // Three attachments share a name and are not added side by side, yet the full name must give
  // them once with a count, "Pit/B (3)". A name used once gets no count.
  e.DodajZalacznik(std::make_shared<Zalacznik>("Pit/B"));
  e.DodajZalacznik(std::make_shared<Zalacznik>("Pit/O"));
  e.DodajZalacznik(std::make_shared<Zalacznik>("Pit/B"));
  e.DodajZalacznik(std::make_shared<Zalacznik>("Pit/B"));
  // StworzWszystko resets the sending record: set the status again afterwards.
  e.StworzWszystko("Pit-36", "PIT36 1");
  EXPECT_EQ(e.cNazwaPelna, "Pit-36 + Pit/B (3) + Pit/O");
  EXPECT_EQ(e.cNazwaID, "PIT36 1");
  EXPECT_EQ(e.oWysylka->nStatus, 0);
  e.oWysylka->nStatus = 2;
  e.lWykrytoZmiane = true;
  e.aUwagi.push_back("Brak NIP");
  // A sent return's change is a correction's, never a new document in its place.
  EXPECT_EQ(e.PobierzNazweDoListy(),
            "(wysłana, jeszcze nie zatwierdzona) Pit-36 + Pit/B (3) + Pit/O (formularze różnią się od wysłanej e-deklaracji - "
            "zmiany wymagają korekty, przycisk \u201eKorekta\u201d) (UWAGI)");
  // The change flag and the remark stay set through these loops, so only the status decides which
  // hint appears.
  for (int stan : {0, 1, 3}) {
    e.oWysylka->nStatus = stan;
    EXPECT_NE(e.PobierzNazweDoListy().find("(wykryto zmianę - użyj przycisku \"Stwórz\" aby utworzyć nową e-deklarację)"),
              std::string::npos)
        << stan;
  }
  for (int stan : {4, 5}) {
    e.oWysylka->nStatus = stan;
    EXPECT_EQ(e.PobierzNazweDoListy().find("Stwórz"), std::string::npos) << stan;
  }
  // Passing false drops both the change hint and the remarks marker but keeps the status prefix.
  e.oWysylka->nStatus = 2;
  EXPECT_EQ(e.PobierzNazweDoListy(false), "(wysłana, jeszcze nie zatwierdzona) Pit-36 + Pit/B (3) + Pit/O");

  EDeklaracja bez;
  bez.StworzWszystko("Pit-37", "PIT37 1");
  EXPECT_EQ(bez.cNazwaPelna, "Pit-37");
  bez.UstalNazwe("Pit/O");
  EXPECT_EQ(bez.cNazwaPelna, "Pit/O");
}

TEST_F(EDeklaracjaT, TypWariantIKodNazwa) {
  EDeklaracja e;
  EXPECT_EQ(e.PobierzTyp(), "Nieznany");
  EXPECT_EQ(e.PobierzWariant(), "Nieznany");
  EXPECT_EQ(e.PobierzKodNazwe(), "Nieokreślony");
  e.oNaglowek = std::make_unique<EDeklaracjaNaglowek>();
  e.oNaglowek->oKodFormularza.emplace().Stworz("PIT-37");
  e.oNaglowek->cWariantFormularza = "31";
  // The spaces around the year must not reach the name: " 2025 " gives "PIT-37 2025 korekta".
  e.oNaglowek->cRok = " 2025 ";
  e.oNaglowek->lCelZlozeniaWymagany = true;
  e.oNaglowek->cCelZlozenia = "2";
  EXPECT_EQ(e.PobierzTyp(), "PIT-37");
  EXPECT_EQ(e.PobierzWariant(), "31");
  EXPECT_EQ(e.PobierzKodNazwe(), "PIT-37 2025 korekta");
  e.oNaglowek->cCelZlozenia = "1";
  // A month is padded to two digits, "3" to "03"; with the quarter flag the same value becomes
  // "K3".
  e.oNaglowek->cOkres = "3";
  EXPECT_EQ(e.PobierzKodNazwe(), "PIT-37 2025-03");
  e.oNaglowek->lOkresKwartal = true;
  EXPECT_EQ(e.PobierzKodNazwe(), "PIT-37 2025-K3");
  // With the period empty the quarter flag, still true, has no effect and the date range is used
  // instead. An end date is optional.
  e.oNaglowek->cOkres.clear();
  e.oNaglowek->cOkresOd = "2025-01-01";
  EXPECT_EQ(e.PobierzKodNazwe(), "PIT-37 2025 od 2025-01-01");
  e.oNaglowek->cOkresDo = "2025-12-31";
  EXPECT_EQ(e.PobierzKodNazwe(), "PIT-37 2025 od 2025-01-01 do 2025-12-31");
  // A name set explicitly takes precedence over the one built from the header.
  e.UstalNazwe("Pit-37");
  EXPECT_EQ(e.PobierzKodNazwe(), "Pit-37");
}

TEST_F(EDeklaracjaT, KolejnoscOswiadczeniaPouczenIZalacznikow) {
  // Expected order by letter: S statement, P instructions, Z attachments. The second flag alone
  // already gives "SZP", so the first one matters only when it is false.
  struct {
    bool najpierwOswiadczenie, najpierwZalaczniki;
    const char* kolejnosc;
  } przypadki[] = {{false, false, "PSZ"}, {true, false, "SPZ"}, {true, true, "SZP"}, {false, true, "SZP"}};
  for (const auto& p : przypadki) {
    Glowna e;
    e.cOswiadczenie = "1";
    e.cPouczenia = "1";
    e.lNajpierwOswiadczeniePotemPouczenie = p.najpierwOswiadczenie;
    e.lNajpierwZalacznikiPotemPouczenie = p.najpierwZalaczniki;
    e.DodajZalacznik(std::make_shared<Zalacznik>());
    e.Stworz();
    e.StworzXML();
    std::string t = e.TekstXML();
    std::vector<std::pair<std::size_t, char>> miejsca = {
        {t.find("<Oswiadczenie>"), 'S'}, {t.find("<Pouczenia>"), 'P'}, {t.find("<Zalaczniki>"), 'Z'}};
    // Sorting by offset turns positions into an order. A part that was not found has npos, the
    // largest value, so it sorts last and shows as '-', for example "SZ-".
    std::sort(miejsca.begin(), miejsca.end());
    std::string kolejnosc;
    for (auto& [m, c] : miejsca) kolejnosc += m == std::string::npos ? '-' : c;
    EXPECT_EQ(kolejnosc, p.kolejnosc) << p.najpierwOswiadczenie << p.najpierwZalaczniki;
  }
}

TEST_F(EDeklaracjaT, DokumentBezCzesciOpcjonalnych) {
  Glowna e;
  e.Stworz();
  e.StworzXML();
  std::string t = e.TekstXML();
  EXPECT_NE(t.find("<PozycjeSzczegolowe/>"), std::string::npos);
  // The closing bracket is left out of the search so that an element with attributes or an empty
  // one is caught too.
  for (const char* brak : {"Zalaczniki", "Oswiadczenie", "Pouczenia", "Pouczenie", "Podmiot2"})
    EXPECT_EQ(t.find(std::string("<") + brak), std::string::npos) << brak;
  // The same model always gives the same text.
  e.StworzXML();
  EXPECT_EQ(e.TekstXML(), t);
}

TEST_F(EDeklaracjaT, ZalacznikPisanyDwaRazyZPrzedrostkiem) {
  Glowna e;
  auto z = std::make_shared<Zalacznik>();
  // Must be set before DodajZalacznik, which already writes the attachment once using this prefix.
  z->cPrzedrostek = "zo3x";
  e.DodajZalacznik(z);
  EXPECT_EQ(z->oGlownaEDeklaracja, &e);
  // Written once on its own, when added.
  ASSERT_TRUE(z->oXMLDocument);
  EXPECT_EQ(z->oXMLDocument->elementGlowny().GetName(), "zo3x:Zalacznik_PIT_O");
  e.Stworz();
  e.StworzXML();
  std::string t = e.TekstXML();
  // One contiguous block, indentation included, so an extra or reordered element would break the
  // match. The amount 100 appears as "100.00".
  const char* oczekiwany =
      "  <Zalaczniki>\n"
      "    <zo3x:Zalacznik_PIT_O>\n"
      "      <zo3x:Naglowek>\n"
      "        <zo3x:KodFormularza kodSystemowy=\"PIT/O (30)\" wersjaSchemy=\"1-0E\">PIT/O</zo3x:KodFormularza>\n"
      "        <zo3x:WariantFormularza>30</zo3x:WariantFormularza>\n"
      "      </zo3x:Naglowek>\n"
      "      <zo3x:Podmiot1 rola=\"Podatnik\">\n"
      "        <etd:NIP>1234567890</etd:NIP>\n"
      "      </zo3x:Podmiot1>\n"
      "      <zo3x:PozycjeSzczegolowe>\n"
      "        <zo3x:P_8>100.00</zo3x:P_8>\n"
      "      </zo3x:PozycjeSzczegolowe>\n"
      "    </zo3x:Zalacznik_PIT_O>\n"
      "  </Zalaczniki>\n";
  EXPECT_NE(t.find(oczekiwany), std::string::npos) << t;
  // Written again into the main document; the element lives there now.
  EXPECT_EQ(z->oXMLDeklaracja.dokument(), e.oXMLDocument.get());
  // An element name of its own replaces the class's one.
  Glowna e2;
  auto z2 = std::make_shared<Zalacznik>();
  z2->cZalacznik = "Zalacznik_Inny";
  e2.DodajZalacznik(z2);
  e2.StworzXML();
  EXPECT_NE(e2.TekstXML().find("<Zalacznik_Inny>"), std::string::npos);
}

TEST_F(EDeklaracjaT, PoDeserializacjiDokumentJestTenSam) {
  Glowna e;
  e.DodajZalacznik(std::make_shared<Zalacznik>());
  e.StworzWszystko("Pit-37", "PIT37 1");
  std::string przed = e.TekstXML();
  // Dropping the document and the element handle leaves only the model, from which
  // PoDeserializacji has to produce the same text.
  e.oXMLDocument.reset();
  e.oXMLDeklaracja = XmlElement();
  e.PoDeserializacji();
  EXPECT_EQ(e.TekstXML(), przed);
  EXPECT_EQ(e.oWysylka->oEDek, &e);
  EXPECT_EQ(e.aZalaczniki[0]->oGlownaEDeklaracja, &e);
}

TEST_F(EDeklaracjaT, OdrysowanieFormularzaNigdyNieZawodzi) {
  int wywolan = 0;
  // The callback is static and captures a local by reference, so it has to be removed before the
  // test ends; otherwise a later redraw would touch a dead variable.
  EDeklaracja::UstawOdrysowanieFormularza([&] {
    ++wywolan;
    throw std::runtime_error("brak formularza na ekranie");
  });
  EDeklaracja e;
  EXPECT_NO_THROW(e.OdrysujBiezacyFormularz());
  // Shows that the callback really ran and its exception was swallowed, not that the call was
  // skipped.
  EXPECT_EQ(wywolan, 1);
  // Detaches the callback and also covers redrawing with none set.
  EDeklaracja::UstawOdrysowanieFormularza(nullptr);
  EXPECT_NO_THROW(e.OdrysujBiezacyFormularz());
}

}  // namespace
}  // namespace qv::test
