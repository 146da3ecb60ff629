// The e-declaration parts of PIT/D and PIT-2K: positions, subjects, header, and their place
// in the carrying return's document, each part checked against its official schema.
#include <gtest/gtest.h>

#include <filesystem>

#include "SrodowiskoPitD.h"
#include "forms/edeklaracja/EDeklaracjaWspolne.h"
#include "forms/attachments/pitd/edeklaracja/EDeklaracjaPitD.h"
#include "platform/xml/XmlDokument.h"

namespace qv::test {
namespace {

// A carrying return as far as the parts need one: subjects, the two parts, the prefixes.
class Nosiciel : public EDeklaracjaWspolne {
 public:
  Nosiciel(FormularzDane& fd, const FormularzZestawienie& z) : EDeklaracjaWspolne(fd), z_(z) {}
  EDeklaracja& Stworz() override {
    StworzPodmioty({}, {}, true, {}, {}, false, false);
    dolaczono = DolaczPitDIPit2K(*this, z_);
    return EDeklaracja::Stworz();
  }
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override {
    XmlElement d = EDeklaracja::StworzXML(rodzic);
    d.setAtribute("xmlns", PrzestrzenNazw("/wzor/test/"));
    d.setAtribute("xmlns:etd", PrzestrzenNazw("/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"));
    ZadeklarujPrzestrzeniePitD(d);
    return d;
  }
  bool dolaczono = false;

 private:
  const FormularzZestawienie& z_;
};

class EDeklaracjePitD : public PitDTest {
 protected:
  void SetUp() override {
    PitDTest::SetUp();
    EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
  }
  // The carrying return's document as text.
  std::string Dokument(bool* dolaczono = nullptr) {
    Nosiciel n(Zeznanie(z->nPitDKogo().value_or(1), "PIT37"), *z);
    n.Stworz();
    n.StworzXML();
    if (dolaczono) *dolaczono = n.dolaczono;
    uwagi = n.aUwagi;
    return n.TekstXML();
  }
  // The element `nazwa` cut out of the document, with the namespaces it uses declared on it.
  static std::string Czesc(const std::string& tekst, const std::string& nazwa, const char* przestrzen) {
    const auto od = tekst.find("<" + nazwa);
    const std::string koniec = "</" + nazwa + ">";
    const auto ko = tekst.find(koniec);
    if (od == std::string::npos || ko == std::string::npos) return {};
    std::string c;
    bool wciecie = false;
    for (char z : tekst.substr(od, ko + koniec.size() - od)) {
      if (z == '\n') {
        wciecie = true;
        continue;
      }
      if (wciecie && z == ' ') continue;
      wciecie = false;
      c += z;
    }
    const std::string przedrostek = nazwa.substr(0, nazwa.find(':'));
    c.insert(1 + nazwa.size(), " xmlns:" + przedrostek + "=\"" + EDeklaracja::PrzestrzenNazw(przestrzen) +
                                   "\" xmlns:etd=\"" +
                                   EDeklaracja::PrzestrzenNazw("/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/") +
                                   "\"");
    return c;
  }
  static WynikWalidacji Sprawdz(const std::string& czesc, const char* schemat) {
    XmlDokument d;
    EXPECT_TRUE(d.wczytajTekst(czesc)) << d.ostatniBlad();
    return d.sprawdzSchemat(std::filesystem::path(QV_KATALOG_EDEKLARACJI) / schemat);
  }
  // The detailed positions without the part's prefix and without layout.
  static std::string Pozycje(const std::string& czesc) {
    const std::string p = czesc.substr(1, czesc.find(':') - 1) + ":";
    const auto od = czesc.find("<" + p + "PozycjeSzczegolowe>");
    const auto ko = czesc.find("</" + p + "PozycjeSzczegolowe>");
    if (od == std::string::npos || ko == std::string::npos) return {};
    std::string w = czesc.substr(od + p.size() + 20, ko - od - p.size() - 20);
    for (auto i = w.find(p); i != std::string::npos; i = w.find(p)) w.erase(i, p.size());
    return w;
  }
  // A statement the schema takes: box 2 of the kinds, the expenses, the credit and its year.
  void Pit2KWypelniony() {
    Pit2K().TSub(9, 1, "0");
    Pit2K().TSub(9, 2, "1");
    for (auto [p, t] : {std::pair{10, "300000.00"}, {11, "250000.00"}, {14, "2004"}, {15, "200000.00"}}) Pit2K().T(p, t);
  }
  std::vector<std::string> uwagi;
};

constexpr const char* kXsdPitD = "PIT_D(31)_Z_v1-0E.xsd";
constexpr const char* kXsdPit2K = "PIT-2K(9)_Z_v2-0E.xsd";

TEST_F(EDeklaracjePitD, Pit37ZPitDIPit2KWKolejnosciIZgodneZeSchematami) {
  Zestaw({.sklada = 1, .pit37_1 = true, .pit2K = true});
  Osoba(1, "Kowalski", "Jan", "1234563218");
  PitD().T(10, "1200.00");
  PitD().TSub(17, 1, "zakup mieszkania");
  PitD().TSub(17, 2, "  na rynku wtórnym ");
  PitD().T(18, "800.00");
  PitD().T(27, "12000");
  PitD().T(28, "500");
  PitD().Oblicz();
  Pit2K().Oblicz();
  Pit2K().T(10, "250000.00");
  Pit2K().T(11, "180000.00");
  Pit2K().T(12, "2003");
  Pit2K().T(13, "2004");
  Pit2K().T(14, "2004");
  Pit2K().T(15, "150000.00");
  bool dolaczono = false;
  const std::string t = Dokument(&dolaczono);
  EXPECT_TRUE(dolaczono);
  const auto d = t.find("<zd:Zalacznik_PIT_D");
  const auto k = t.find("<z2k:Zalacznik_PIT-2K");
  ASSERT_NE(d, std::string::npos) << t;
  ASSERT_NE(k, std::string::npos) << t;
  EXPECT_LT(t.find("<Zalaczniki>"), d);
  EXPECT_LT(d, k);

  const std::string pitD = Czesc(t, "zd:Zalacznik_PIT_D", kSciezkaPitD);
  const WynikWalidacji w = Sprawdz(pitD, kXsdPitD);
  EXPECT_TRUE(w.zgodny()) << pitD << (w.bledy.empty() ? "" : w.bledy.front());
  EXPECT_EQ(Pozycje(pitD),
            "<P_10>1200.00</P_10><P_11>0.00</P_11><P_12>1200.00</P_12>"
            "<P_17>zakup mieszkania na rynku wtórnym</P_17><P_18>800.00</P_18><P_19>0.00</P_19><P_20>800.00</P_20>"
            "<P_21>0.00</P_21><P_22>800.00</P_22>"
            "<P_27>11340.00</P_27><P_28>500.00</P_28><P_29>11840.00</P_29><P_30>0.00</P_30><P_31>11840.00</P_31>");
    EXPECT_NE(pitD.find("kodSystemowy=\"PIT/D (31)\""), std::string::npos);
  EXPECT_NE(pitD.find("<zd:WariantFormularza>31</zd:WariantFormularza>"), std::string::npos);
  EXPECT_EQ(pitD.find("rodzajZobowiazania"), std::string::npos);
  EXPECT_NE(pitD.find("<zd:Podmiot1 rola=\"Podatnik\"><etd:NIP>1234563218</etd:NIP>"), std::string::npos) << pitD;
  EXPECT_EQ(pitD.find("Podmiot2"), std::string::npos);

  const std::string pit2K = Czesc(t, "z2k:Zalacznik_PIT-2K", kSciezkaPit2K);
  const WynikWalidacji w2 = Sprawdz(pit2K, kXsdPit2K);
  EXPECT_TRUE(w2.zgodny()) << pit2K << (w2.bledy.empty() ? "" : w2.bledy.front());
  EXPECT_EQ(Pozycje(pit2K),
            "<P_9>1</P_9><P_10>250000.00</P_10><P_11>180000.00</P_11><P_12>2003</P_12><P_13>2004</P_13>"
            "<P_14>2004</P_14><P_15>150000.00</P_15>");
  EXPECT_NE(pit2K.find("</z2k:PozycjeSzczegolowe><z2k:Pouczenie>1</z2k:Pouczenie>"), std::string::npos) << pit2K;
}

// The official PIT-28 (27) return, as small as its schema allows, into which the parts go:
// the schema of the main return checks them in their place among its attachments.
constexpr const char* kPit28Szkielet =
    R"xml(<Deklaracja xmlns="http://crd.gov.pl/wzor/2025/10/10/13916/" xmlns:etd="http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/" xmlns:zd="http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2023/10/23/eD/PITD/" xmlns:z2k="http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2023/10/23/eD/PIT2K/"><Naglowek><KodFormularza kodSystemowy="PIT-28 (27)" kodPodatku="PPE" rodzajZobowiazania="Z" wersjaSchemy="1-1E">PIT-28</KodFormularza><WariantFormularza>27</WariantFormularza><CelZlozenia poz="P_6">1</CelZlozenia><Rok>2025</Rok><KodUrzedu>1435</KodUrzedu></Naglowek><Podmiot1 rola="Podatnik"><OsobaFizyczna><NIP>1234563218</NIP><ImiePierwsze>Jan</ImiePierwsze><Nazwisko>Kowalski</Nazwisko><DataUrodzenia poz="P_10">1990-02-01</DataUrodzenia></OsobaFizyczna><AdresZamieszkania rodzajAdresu="RAD"><AdresPol><KodKraju>PL</KodKraju><Wojewodztwo>MAZOWIECKIE</Wojewodztwo><Powiat>m. st. Warszawa</Powiat><Gmina>Warszawa</Gmina><NrDomu>1</NrDomu><Miejscowosc>Warszawa</Miejscowosc><KodPocztowy>00-001</KodPocztowy></AdresPol></AdresZamieszkania></Podmiot1><PozycjeSzczegolowe><P_7>1</P_7><P_100>0.00</P_100><P_144>0.00</P_144><P_224>0.00</P_224><P_228>0.00</P_228><P_230>0.00</P_230><P_232>0</P_232><P_237>0</P_237></PozycjeSzczegolowe><Pouczenia>1</Pouczenia>@ZALACZNIKI@</Deklaracja>)xml";

TEST_F(EDeklaracjePitD, CzesciZgodneZeSchematemPit28) {
  Zestaw({.sklada = 2, .pit28_1 = true, .pit2K = true, .gdzie = 1});
  Osoba(1, "Kowalski", "Jan", "1234563218");
  Osoba(2, "Kowalska", "Anna", "5260250274");
  PitD().T(10, "600.00");
  PitD().T(27, "12000");
  PitD().Oblicz();
  Pit2K().Oblicz();
  for (auto [p, t] : {std::pair{10, "300000.00"}, {11, "250000.00"}, {12, "2003"}, {13, "2005"}, {14, "2004"},
                      {15, "200000.00"}})
    Pit2K().T(p, t);
  EXPECT_TRUE(NiesiePitD(*z, Zeznanie(1, "PIT28")));
  Nosiciel n(Zeznanie(1, "PIT28"), *z);
  n.Stworz();
  n.StworzXML();
  std::string t;
  for (char c : n.TekstXML())
    if (c != '\n') t += c;
  // Layout blanks between elements are not content.
  for (auto i = t.find(">  "); i != std::string::npos; i = t.find(">  ")) t.erase(i + 1, 1);
  for (auto i = t.find("> <"); i != std::string::npos; i = t.find("> <")) t.erase(i + 1, 1);
  const auto od = t.find("<Zalaczniki>");
  const auto ko = t.find("</Zalaczniki>");
  ASSERT_NE(od, std::string::npos) << t;
  std::string dokument = kPit28Szkielet;
  dokument.replace(dokument.find("@ZALACZNIKI@"), 12, t.substr(od, ko + 13 - od));
  XmlDokument d;
  ASSERT_TRUE(d.wczytajTekst(dokument)) << d.ostatniBlad();
  const WynikWalidacji w = d.sprawdzSchemat(std::filesystem::path(QV_KATALOG_EDEKLARACJI) / "PIT-28(27)_v1-1E.xsd");
  EXPECT_TRUE(w.zgodny()) << dokument << "\n" << (w.bledy.empty() ? "" : w.bledy.front());
  EXPECT_NE(dokument.find("<zd:P_27>11340.00</zd:P_27>"), std::string::npos);
  EXPECT_NE(dokument.find("<zd:P_11>600.00</zd:P_11>"), std::string::npos);
}

TEST_F(EDeklaracjePitD, BlokiPozycjiPitD) {
  struct Przypadek {
    const char* opis;
    std::vector<std::pair<int, const char*>> wpisy;
    const char* pozycje;
  };
  const Przypadek przypadki[] = {
      {"wszystko zero", {}, "<P_29>0.00</P_29><P_30>0.00</P_30><P_31>0.00</P_31>"},
      {"tylko poz. 13", {{13, "5.00"}},
       "<P_10>0.00</P_10><P_11>0.00</P_11><P_12>0.00</P_12><P_13>5.00</P_13>"
       "<P_29>0.00</P_29><P_30>0.00</P_30><P_31>0.00</P_31>"},
      {"rodzaj bez kwot", {{17, "remont"}},
       "<P_17>remont</P_17><P_18>0.00</P_18><P_19>0.00</P_19><P_20>0.00</P_20><P_21>0.00</P_21><P_22>0.00</P_22>"
       "<P_29>0.00</P_29><P_30>0.00</P_30><P_31>0.00</P_31>"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Zestaw({.sklada = 1, .pit37_1 = true});
    Osoba(1, "Kowalski", "Jan", "1234563218");
    for (auto [poz, t] : p.wpisy) PitD().T(poz, t);  // stored as they stand, without a calculation
    const std::string czesc = Czesc(Dokument(), "zd:Zalacznik_PIT_D", kSciezkaPitD);
    EXPECT_EQ(Pozycje(czesc), p.pozycje);
    const WynikWalidacji w = Sprawdz(czesc, kXsdPitD);
    EXPECT_TRUE(w.zgodny()) << czesc << (w.bledy.empty() ? "" : w.bledy.front());
  }
  // Only the second line of the kind: no B.2 block at all.
  Zestaw({.sklada = 1, .pit37_1 = true});
  PitD().TSub(17, 2, "druga linia");
  EXPECT_EQ(Pozycje(Czesc(Dokument(), "zd:Zalacznik_PIT_D", kSciezkaPitD)),
            "<P_29>0.00</P_29><P_30>0.00</P_30><P_31>0.00</P_31>");
  // Amounts of B.2 without a kind: P_17 written empty, and the remark.
  PitD().T(18, "10.00");
  const std::string czesc = Czesc(Dokument(), "zd:Zalacznik_PIT_D", kSciezkaPitD);
  EXPECT_NE(czesc.find("<zd:P_17>druga linia</zd:P_17>"), std::string::npos) << czesc;
}

TEST_F(EDeklaracjePitD, PodmiotyWedlugNosiciela) {
  // Joint set, the spouse carries: Podmiot1 is person 2, Podmiot2 person 1; PIT-2K the same.
  Zestaw({.sklada = 2, .pit37_1 = true, .pit2K = true, .kogo = 2});
  Osoba(1, "Kowalski", "Jan", "1234563218");
  Osoba(2, "Kowalska", "Anna", "5260250274");
  Pit2KWypelniony();
  // A joint PIT-37 belongs to person 1 in the set; the parts follow nPitDKogo all the same.
  Nosiciel n(Zeznanie(1, "PIT37"), *z);
  n.Stworz();
  n.StworzXML();
  const std::string t = n.TekstXML();
  const std::string pitD = Czesc(t, "zd:Zalacznik_PIT_D", kSciezkaPitD);
  EXPECT_NE(pitD.find("<zd:Podmiot1 rola=\"Podatnik\"><etd:NIP>5260250274</etd:NIP>"), std::string::npos) << pitD;
  EXPECT_NE(pitD.find("<zd:Podmiot2 rola=\"Małżonek\"><etd:NIP>1234563218</etd:NIP>"), std::string::npos) << pitD;
  EXPECT_TRUE(Sprawdz(pitD, kXsdPitD).zgodny()) << pitD;
  const std::string pit2K = Czesc(t, "z2k:Zalacznik_PIT-2K", kSciezkaPit2K);
  EXPECT_NE(pit2K.find("<z2k:Podmiot1 rola=\"Podatnik\"><etd:NIP>5260250274</etd:NIP>"), std::string::npos) << pit2K;
  EXPECT_NE(pit2K.find("<z2k:Podmiot2 rola=\"Małżonek\">"), std::string::npos);

  // Spouses filing separately: the PIT/D has the other spouse, the PIT-2K only Podmiot1.
  Zestaw({.sklada = 3, .pit37_1 = true, .pit37_2 = true, .pit2K = true});
  Osoba(1, "Kowalski", "Jan", "1234563218");
  Osoba(2, "Kowalska", "Anna", "5260250274");
  Pit2KWypelniony();
  const std::string t3 = Dokument();
  EXPECT_NE(Czesc(t3, "zd:Zalacznik_PIT_D", kSciezkaPitD).find("Podmiot2"), std::string::npos);
  EXPECT_EQ(Czesc(t3, "z2k:Zalacznik_PIT-2K", kSciezkaPit2K).find("Podmiot2"), std::string::npos);
}

TEST_F(EDeklaracjePitD, JednaOsobaMalzonekZPitD) {
  Zestaw({.sklada = 1, .pit37_1 = true});
  Osoba(1, "Kowalski", "Jan", "1234563218");
  Osoba(2, "Stara", "Zofia", "5260250274");
  // The spouse typed into the PIT/D itself: PESEL, names and birth date.
  PitD().TSub(2, 1, "1");
  PitD().TSub(2, 3, "02270803624");
  PitD().T(7, "Nowak");
  PitD().T(8, "Ewa");
  PitD().T(9, "08072002");
  const std::string pitD = Czesc(Dokument(), "zd:Zalacznik_PIT_D", kSciezkaPitD);
  EXPECT_NE(pitD.find("<zd:Podmiot2 rola=\"Małżonek\"><etd:PESEL>02270803624</etd:PESEL><etd:ImiePierwsze>Ewa"),
            std::string::npos)
      << pitD;
  EXPECT_TRUE(Sprawdz(pitD, kXsdPitD).zgodny()) << pitD;
  EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::Nazwisko), "Stara");
  EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::PESEL), "");
  EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::Identyfikator), "0");

  // NIP chosen but empty, nothing else: no second subject.
  PitD().TSub(2, 1, "0");
  PitD().TSub(2, 3, "");
  for (int p : {7, 8, 9}) PitD().T(p, "");
  EXPECT_EQ(Czesc(Dokument(), "zd:Zalacznik_PIT_D", kSciezkaPitD).find("Podmiot2"), std::string::npos);
}

// What the statement's schema refuses never goes to the office. Without a kind, the amounts
// above 0 or the credit's year of the relief the statement cannot be filed: the return goes
// without it, valid, and the remark says what to fill in. More than one kind (data written
// elsewhere than on the page) gives the first; a year of the investment the schema refuses
// (expert mode keeps it) is left out. Each with its remark.
TEST_F(EDeklaracjePitD, Pit2KBezWartosciOdrzucanychPrzezSchemat) {
  const struct {
    const char* opis;
    std::vector<std::pair<int, const char*>> wpisy;  // position 9's boxes are 91 to 94
    const char* pozycje;                              // "" for no PIT-2K part
    const char* uwaga;
  } przypadki[] = {
      {"dwa rodzaje i nic więcej",
       {{91, "1"}, {93, "1"}},
       "",
       "Oświadczenia PIT-2K nie dołączono do e-deklaracji: kwota w poz. 10 musi być większa od zera, kwota w poz. 11 "
       "musi być większa od zera, kwota w poz. 15 musi być większa od zera, w poz. 14 należy wpisać rok udzielenia "
       "kredytu (2002-2006)."},
      {"bez rodzaju",
       {{10, "300000.00"}, {11, "250000.00"}, {14, "2004"}, {15, "200000.00"}},
       "",
       "Oświadczenia PIT-2K nie dołączono do e-deklaracji: nie zaznaczono rodzaju inwestycji (poz. 9)."},
      {"rok kredytu 2010",
       {{92, "1"}, {10, "300000.00"}, {11, "250000.00"}, {14, "2010"}, {15, "200000.00"}},
       "",
       "Oświadczenia PIT-2K nie dołączono do e-deklaracji: w poz. 14 należy wpisać rok udzielenia kredytu "
       "(2002-2006)."},
      {"dwa rodzaje, wypełnione",
       {{91, "1"}, {93, "1"}, {10, "300000.00"}, {11, "250000.00"}, {12, "2003"}, {13, "2005"}, {14, "2004"},
        {15, "200000.00"}},
       "<P_9>1</P_9><P_10>300000.00</P_10><P_11>250000.00</P_11><P_12>2003</P_12><P_13>2005</P_13><P_14>2004</P_14>"
       "<P_15>200000.00</P_15>",
       "PIT-2K: w poz. 9 zaznaczono więcej niż jeden rodzaj inwestycji; do e-deklaracji wpisano rodzaj nr 1."},
      {"lata inwestycji sprzed schematu",
       {{94, "1"}, {10, "300000.00"}, {11, "250000.00"}, {12, "1985"}, {14, "2002"}, {15, "0.01"}},
       "<P_9>4</P_9><P_10>300000.00</P_10><P_11>250000.00</P_11><P_14>2002</P_14><P_15>0.01</P_15>",
       "PIT-2K: rok w poz. 12 (1985) nie został wykazany w e-deklaracji: schemat przyjmuje rok 1990 lub późniejszy."},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Zestaw({.sklada = 1, .pit37_1 = true, .pit2K = true});
    Osoba(1, "Kowalski", "Jan", "1234563218");
    // Stored as they stand, as expert mode or a file leaves them, without a calculation.
    for (auto [poz, t] : p.wpisy) {
      if (poz > 90)
        Pit2K().TSub(9, poz - 90, t);
      else
        Pit2K().T(poz, t);
    }
    bool dolaczono = false;
    const std::string t = Dokument(&dolaczono);
    EXPECT_TRUE(dolaczono);
    EXPECT_EQ(uwagi, std::vector<std::string>{p.uwaga});
    const std::string pit2K = Czesc(t, "z2k:Zalacznik_PIT-2K", kSciezkaPit2K);
    EXPECT_EQ(pit2K.empty() ? std::string() : Pozycje(pit2K), p.pozycje) << t;
    if (*p.pozycje) {
      const WynikWalidacji w = Sprawdz(pit2K, kXsdPit2K);
      EXPECT_TRUE(w.zgodny()) << pit2K << (w.bledy.empty() ? "" : w.bledy.front());
    }
    // The PIT/D goes all the same, valid.
    EXPECT_TRUE(Sprawdz(Czesc(t, "zd:Zalacznik_PIT_D", kSciezkaPitD), kXsdPitD).zgodny());
  }
  // The header of a part that goes.
  Pit2KWypelniony();
  const std::string pit2K = Czesc(Dokument(), "z2k:Zalacznik_PIT-2K", kSciezkaPit2K);
  EXPECT_NE(pit2K.find("kodSystemowy=\"PIT-2K (9)\""), std::string::npos);
  EXPECT_NE(pit2K.find("wersjaSchemy=\"2-0E\""), std::string::npos);
}

TEST_F(EDeklaracjePitD, BezPitDNieMaZalacznikow) {
  Zestaw({.sklada = 1, .pit37_1 = true, .pitD = false});
  bool dolaczono = true;
  const std::string t = Dokument(&dolaczono);
  EXPECT_FALSE(dolaczono);
  EXPECT_EQ(t.find("Zalacznik"), std::string::npos);
  EXPECT_TRUE(NiesiePitD(*z, Zeznanie(1, "PIT37")) == false);
}

}  // namespace
}  // namespace qv::test
