/*
 * Runs the form-bound layer of e-declarations against a small return set kept in memory. A test
 * puts personal data in the set and amounts or texts in a FormularzDane, lets a declaration built
 * on that form collect subjects, positions, remarks and attachments, and then compares its fields
 * or the XML text. The forms reach the set through a pointer and their layout through the module
 * registry, so the fixture must register the modules before it creates a form. The last test
 * builds a whole return and checks it against the official schema.
 */
#include <array>
#include <span>

#include "edecl/DaneOsoboweZestawienia.h"
#include "forms/edeklaracja/EDeklaracjaWspolne.h"
#include "forms/edeklaracja/SerwisEDeklaracjiModelu.h"
#include "edecl/ZapisEDeklaracji.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "tests/edecl/Pomocnicze.h"
#include "tests/pomocnicze/WierszZastepczy.h"

namespace qv::test {
namespace {

using namespace qv::literaly;

// A return set as far as the e-declarations read it: how it is filed and the personal data.
class Zestaw : public ZestawienieFormularzy, public DaneOsoboweZestawienia {
 public:
  // 2 is the joint return, the value for which StworzPodmioty also builds oPodmiot2; with 1 and 3
  // it builds one subject.
  int sklada = 1;
  // Indexed by person, then by DanaOsoby. Persons are numbered 1 and 2, so row 0 stays unused. The
  // second size must exceed the largest DanaOsoby value used, because at() throws beyond it.
  std::array<std::array<std::string, 31>, 3> dane{};
  Zestaw() {
    for (int o : {1, 2}) Dana(o, DanaOsoby::Identyfikator) = "0";
  }
  bool lTrybEksperta() const override { return false; }
  int nSklada() const override { return sklada; }
  std::optional<int> nPitDKogo() const override { return 1; }
  std::optional<int> nPitDGdzie() const override { return 3; }
  std::optional<int> nPitZGGdzie(int) const override { return std::nullopt; }
  // The set holds no other forms, so a look-up across forms finds nothing here.
  FormularzDane* ZnajdzFormularz(std::optional<int>, std::optional<std::string>, std::optional<int>,
                                 std::optional<std::string>) const override {
    return nullptr;
  }
  std::string DanaOsobowa(int osoba, DanaOsoby d) const override {
    return dane.at(osoba).at(static_cast<std::size_t>(d));
  }
  // Gives the very cell that DanaOsobowa reads, so a test can change one item after Wypelnij and
  // build a new declaration from the same form.
  std::string& Dana(int osoba, DanaOsoby d) { return dane.at(osoba).at(static_cast<std::size_t>(d)); }
  // PESEL and the country are left empty. With Identyfikator "0" that brings no remark, and an
  // empty country is read as Poland, so a test that needs either one sets it itself.
  void Wypelnij(int o, const std::string& nip, const std::string& nazwisko, const std::string& imie) {
    Dana(o, DanaOsoby::NIP) = nip;
    Dana(o, DanaOsoby::Nazwisko) = nazwisko;
    Dana(o, DanaOsoby::Imie) = imie;
    // Eight digits without separators, day first: the declaration must turn "01021985" into
    // "1985-02-01".
    Dana(o, DanaOsoby::DataUrodzenia) = "01021985";
    Dana(o, DanaOsoby::Wojewodztwo) = "MAZOWIECKIE";
    Dana(o, DanaOsoby::Powiat) = "wołomiński";
    Dana(o, DanaOsoby::Gmina) = "Ząbki";
    Dana(o, DanaOsoby::NrDomu) = "12";
    Dana(o, DanaOsoby::Miejscowosc) = "Ząbki";
    Dana(o, DanaOsoby::KodPocztowy) = "05-091";
    Dana(o, DanaOsoby::Poczta) = "Ząbki";
  }
};

// A form-bound e-declaration that builds only what each test asks for.
class Testowa : public EDeklaracjaWspolne {
 public:
  using EDeklaracjaWspolne::EDeklaracjaWspolne;
  // Goes straight to the base class, so nothing is collected from the form by itself: a test calls
  // the StworzPodmiot and Dodaj... methods it needs first.
  EDeklaracja& Stworz() override { return EDeklaracja::Stworz(); }
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override {
    XmlElement d = EDeklaracja::StworzXML(rodzic);
    // The prefixes etd and zd are used by elements further down, such as <etd:PESEL/> and
    // <zd:Zalacznik_PIT_D>, so the root has to declare them.
    d.setAtribute("xmlns", "urn:test");
    d.setAtribute("xmlns:etd", "urn:etd");
    d.setAtribute("xmlns:zd", "urn:pitd");
    return d;
  }
};

// The PIT/D attachment of the tests: its own subject, in the persons form.
class ZalacznikD : public EDeklaracjaWspolne {
 public:
  using EDeklaracjaWspolne::EDeklaracjaWspolne;
  // Asks for the NIP whatever identifier the set selects, so a set without one gives the remark
  // "Brak NIP", which the attachment test looks for in the main return.
  EDeklaracja& Stworz() override {
    StworzPodmiot("", "NIP", false);
    DodajKwoty2(10, 11);
    return EDeklaracja::Stworz();
  }
  // The name is given without a prefix; the one passed to DodajJakoZalacznik is put before it,
  // giving <zd:Zalacznik_PIT_D>.
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override {
    return StworzXMLZalacznika(rodzic, "Zalacznik_PIT_D", true, true);
  }
};

// Gives each position from 1 to 200 one field, so that tests can use whatever numbers they like.
// Position 9 gets two fields more, which TSub addresses as its further lines.
void Pozycje200(FormularzDane& fd) {
  fd.UstalLiczbePol(200);
  for (int p = 1; p <= 200; ++p) fd.DodajPole(p, 1, p);
  fd.DodajPole(9, 1, 201, 0).DodajPole(9, 1, 202, 0);  // three lines of text
}

// Registers the forms PIT37, PIT36L and PITD for the length of one test. Of these only PITD comes
// with an e-declaration, so PIT36L serves as the form that cannot become an attachment.
class Wspolne : public EDeklaracjaTestBaza {
 protected:
  void SetUp() override {
    EDeklaracjaTestBaza::SetUp();
    for (const char* kod : {"PIT37", "PIT36L"})
      RejestrModulow::Instancja().Zarejestruj(qv::test::WierszZastepczy(kod, &Pozycje200));
    ModulFormularza pitD = qv::test::WierszZastepczy("PITD", &Pozycje200);
    // The factory is what DodajJakoZalacznik reaches through the form's module: it makes a
    // ZalacznikD bound to the attached form's data.
    pitD.eDeklaracje = {
        {"EDeklaracjaPitD", false, "", [](FormularzDane& fd) { return std::make_shared<ZalacznikD>(fd); }}};
    RejestrModulow::Instancja().Zarejestruj(std::move(pitD));
    zestaw_.Wypelnij(1, "123-456-78-90", "Kowalski", "Jan");
    zestaw_.Wypelnij(2, "2234567890", "Kowalska", "Anna");
    // Created last: the form needs its module registered, and it keeps a pointer to zestaw_.
    fd_ = std::make_unique<FormularzDane>(&zestaw_, 1, "PIT37");
  }
  void TearDown() override {
    // The form is released before its module leaves the registry. The registry outlives the test,
    // so the codes are removed for the next SetUp to register them again.
    fd_.reset();
    for (const char* kod : {"PIT37", "PITD", "PIT36L"}) RejestrModulow::Instancja().Wyrejestruj(kod);
    EDeklaracjaTestBaza::TearDown();
  }
  // Keeps the required order: Stworz completes the content, StworzXML turns it into elements, and
  // TekstXML gives their text. The calls are virtual, so the overrides of the tested class run.
  std::string Dokument(EDeklaracja& e) {
    e.Stworz();
    e.StworzXML();
    return e.TekstXML();
  }
  // Declared before fd_, and so destroyed after it: the form's pointer to the set stays valid for
  // the form's whole life.
  Zestaw zestaw_;
  std::unique_ptr<FormularzDane> fd_;
};

// Person 1 becomes oPodmiot and person 2 oPodmiot2, each with data normalised on the way:
// "123-456-78-90" is stored as "1234567890".
TEST_F(Wspolne, PodmiotyZeWspolnegoZeznania) {
  zestaw_.sklada = 2;
  Testowa e(*fd_);
  e.lPoczta = false;
  e.StworzPodmioty("", "", true, "", "", false, true);
  ASSERT_TRUE(e.oPodmiot && e.oPodmiot2);
  EXPECT_EQ(e.oPodmiot->cRola, "Podatnik");
  EXPECT_EQ(e.oPodmiot2->cRola, "Małżonek");
  // The cast is unchecked and relies on both subjects being natural persons; for another kind of
  // subject these reads would be undefined.
  auto& o1 = static_cast<EDeklaracjaIdentyfikatorOsobyFizycznej&>(*e.oPodmiot->oOsoba);
  auto& o2 = static_cast<EDeklaracjaIdentyfikatorOsobyFizycznej&>(*e.oPodmiot2->oOsoba);
  EXPECT_EQ(o1.cNIP, "1234567890");
  EXPECT_EQ(o1.cDataUrodzenia, "1985-02-01");
  EXPECT_EQ(o2.cNazwisko, "Kowalska");
  // The streamed text is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(e.aUwagi.empty()) << e.aUwagi.front();
  std::string t = Dokument(e);
  EXPECT_EQ(t.find("<Poczta>"), std::string::npos);  // no post office when lPoczta is off
  EXPECT_NE(t.find("<Podmiot2 rola=\"Małżonek\">"), std::string::npos);

  // The same return of one person, or of spouses filing separately: no second subject.
  for (int sklada : {1, 3}) {
    // fd_ dates from SetUp, yet the next declaration sees the new value, because the form reads
    // the set through its pointer.
    zestaw_.sklada = sklada;
    Testowa jeden(*fd_);
    jeden.StworzPodmioty();
    EXPECT_FALSE(jeden.oPodmiot2) << sklada;
  }
}

TEST_F(Wspolne, FormularzMalzonkaIPustyAdres) {
  zestaw_.sklada = 2;
  for (DanaOsoby d : std::span(kAdresOsoby).first(9)) zestaw_.Dana(2, d).clear();  // up to the post office
  // The second argument is the person whose form it is, and that decides which of the two becomes
  // Podmiot1.
  FormularzDane malzonka(&zestaw_, 2, "PIT37");
  Testowa e(malzonka);
  e.StworzPodmioty();
  // The spouse's form: Podmiot1 is the spouse, Podmiot2 the taxpayer.
  EXPECT_EQ(static_cast<EDeklaracjaIdentyfikatorOsobyFizycznej&>(*e.oPodmiot->oOsoba).cImiePierwsze, "Anna");
  EXPECT_EQ(static_cast<EDeklaracjaIdentyfikatorOsobyFizycznej&>(*e.oPodmiot2->oOsoba).cImiePierwsze, "Jan");
  // Podmiot1 (the spouse) keeps its empty address; an empty address of the spouse brings
  // no remarks.
  EXPECT_TRUE(static_cast<EDeklaracjaOsobaFizyczna&>(*e.oPodmiot).oAdres);
  EXPECT_TRUE(e.aUwagi.empty());

  // On the taxpayer's joint return an empty spouse address is dropped without remarks.
  Testowa podatnika(*fd_);
  podatnika.StworzPodmioty();
  EXPECT_FALSE(static_cast<EDeklaracjaOsobaFizyczna&>(*podatnika.oPodmiot2).oAdres);
  EXPECT_TRUE(podatnika.aUwagi.empty());

  // The taxpayer in the same state: the address element stays and all five remarks appear.
  for (DanaOsoby d : std::span(kAdresOsoby).first(9)) zestaw_.Dana(1, d) = d == DanaOsoby::Wojewodztwo ? "   " : "";
  // Nine address fields are blank, but five of them draw a remark. The three spaces in Wojewodztwo
  // check that blanks are trimmed: the field ends as "" and counts as missing.
  Testowa pusty(*fd_);
  pusty.StworzPodmiot();
  auto& adres = *static_cast<EDeklaracjaOsobaFizyczna&>(*pusty.oPodmiot).oAdres;
  EXPECT_EQ(static_cast<EDeklaracjaAdresPolski&>(*adres.oAdres).cWojewodztwo, "");
  EXPECT_EQ(pusty.aUwagi, (std::vector<std::string>{"Pole województwa dla danych adresowych podatnika wymaga uzupełnienia.",
                                                    "Pole powiatu dla danych adresowych podatnika wymaga uzupełnienia.",
                                                    "Pole gminy dla danych adresowych podatnika wymaga uzupełnienia.",
                                                    "Pole numeru domu dla danych adresowych podatnika wymaga uzupełnienia.",
                                                    "Pole kodu pocztowego dla danych adresowych podatnika wymaga uzupełnienia."}));
}

TEST_F(Wspolne, WyborIdentyfikatoraIAdresZagraniczny) {
  // "1" selects PESEL, but the explicit "NIP" passed below takes precedence, so nWyborNIPPESEL is
  // 0 and the empty PESEL goes unremarked.
  zestaw_.Dana(1, DanaOsoby::Identyfikator) = "1";
  zestaw_.Dana(1, DanaOsoby::PESEL) = "";
  zestaw_.Dana(1, DanaOsoby::Kraj) = "Niemcy";
  Testowa e(*fd_);
  e.StworzPodmiot("", "NIP");
  auto& o = static_cast<EDeklaracjaIdentyfikatorOsobyFizycznej&>(*e.oPodmiot->oOsoba);
  EXPECT_EQ(o.nWyborNIPPESEL, 0);
  auto& adres = *static_cast<EDeklaracjaOsobaFizyczna&>(*e.oPodmiot).oAdres;
  EXPECT_EQ(adres.oAdres->NazwaKlasy(), "EDeklaracjaAdresZagraniczny");
  EXPECT_EQ(adres.oAdres->cKodKraju, "DE");

  // With no identifier named in the call, the set's choice applies: "1" with an empty PESEL gives
  // the remark, while "2" below gives none and writes the element empty.
  Testowa pesel(*fd_);
  pesel.StworzPodmiot();
  EXPECT_EQ(pesel.aUwagi, (std::vector<std::string>{"Brak PESEL"}));
  zestaw_.Dana(1, DanaOsoby::Identyfikator) = "2";
  Testowa dwa(*fd_);
  dwa.StworzPodmiot();
  EXPECT_TRUE(dwa.aUwagi.empty());
  EXPECT_NE(Dokument(dwa).find("<etd:PESEL/>"), std::string::npos);

  // A form that is not a main return gets no address remarks.
  for (DanaOsoby d : std::span(kAdresOsoby).first(10)) zestaw_.Dana(1, d).clear();  // up to the country
  FormularzDane pit36l(&zestaw_, 1, "PIT36L");
  Testowa niepelny(pit36l);
  niepelny.StworzPodmiot();
  EXPECT_TRUE(niepelny.aUwagi.empty());
}

// Each row method decides from its own range of positions whether to write anything, and which
// empty positions then appear as zeros. The expected text follows the order of the calls, not the
// position numbers: P_38 comes before P_36.
TEST_F(Wspolne, WierszeKwot) {
  fd_->P(58, 12.34_d);
  fd_->P(116, 7);
  fd_->P(133, -5);
  fd_->P(143, 250);
  fd_->P(38, 3);
  fd_->P(21, 1);
  fd_->P(71, 900);
  fd_->Ogr(71, 0);  // capped to nothing: counts as empty
  Testowa e(*fd_);
  // Covers 52 to 58. The 12.34 in 58 makes the row appear, with zeros in 52, 54 and 56 and without
  // the empty 53, 55 and 57. P_56 is a whole number, so its zero is "0" and not "0.00". The row
  // from 62 is wholly empty and writes nothing.
  e.DodajKwoty2222C22(52);
  e.DodajKwoty2222C22(62);
  // Covers 112 to 115. The 7 lies in 116, just past the end, and must not bring the row out.
  e.DodajKwoty2222(112);
  // The true forces the row out although 85 to 88 are all empty.
  e.DodajKwoty222C(85, true);
  e.DodajKwoty2C(130);
  // A negative amount counts as filled: -5 in 133 brings out 131 and 132 as zeros.
  e.DodajKwoty22C(131);
  // By default only filled positions of the range are written, here P_38 alone; the next call's
  // last argument writes all five.
  e.DodajKwoty2(36, 40);
  e.DodajKwoty2(36, 40, false, true);
  // All or nothing: 1 in 21 also brings out P_20 as 0.00, while the empty pair 24 and 25 writes
  // nothing.
  e.DodajKwoty2Wszystkie(20, 21);
  e.DodajKwoty2Wszystkie(24, 25);
  // One element of the two: the second position when it is the filled one, as with 250 in 143, and
  // the first as "0" when both are empty, as with 144.
  e.DodajJednaKwoteCZ(142, 143);
  e.DodajJednaKwoteCZ(144, 145);
  e.DodajKwotySkladki(150, 21);
  e.DodajKwoty2(71);
  EXPECT_EQ(Szczegoly(e),
            "<P_52>0.00</P_52><P_54>0.00</P_54><P_56>0</P_56><P_58>12.34</P_58>"
            "<P_85>0.00</P_85><P_87>0.00</P_87><P_88>0</P_88>"
            "<P_131>0.00</P_131><P_132>0.00</P_132><P_133>-5</P_133>"
            "<P_38>3.00</P_38>"
            "<P_36>0.00</P_36><P_37>0.00</P_37><P_38>3.00</P_38><P_39>0.00</P_39><P_40>0.00</P_40>"
            "<P_20>0.00</P_20><P_21>1.00</P_21>"
            "<P_143>250</P_143><P_144>0</P_144>"
            "<P_150>0.00</P_150><P_21>1.00</P_21>");
  EXPECT_TRUE(komunikaty().empty());
  // P_56 takes whole amounts, so 100.5 must raise a notice that it is rounded. The check above
  // that there were no notices ties the single one to this row.
  fd_->P(56, 100.5_d);
  Testowa grosze(*fd_);
  grosze.DodajKwoty2222C22(52);
  ASSERT_EQ(komunikaty().size(), 1u);
  // rfind with start position 0 can match only at the beginning, so this compares the prefix of
  // the notice.
  EXPECT_EQ(komunikaty()[0].tekst.rfind("Wartość pola P_56=100.5 jest zaokrąglone", 0), 0u);
}

TEST_F(Wspolne, OPPTekstyIUwagi) {
  // Kept as text, so the leading zeros survive. DodajOPP writes it together with the amount in the
  // next position, 152.
  fd_->T(151, "0000012345");
  fd_->P(152, 84.5_d);
  Testowa e(*fd_);
  e.DodajOPP(151);
  fd_->T(9, "Wojska Polskiego");
  // Writes the third line of position 9. The second stays empty and leaves no extra space in
  // "Wojska Polskiego 12".
  fd_->TSub(9, 3, "12");
  e.DodajTekst(9);
  e.DodajTekst(10);
  EXPECT_EQ(Szczegoly(e), "<P_151>0000012345</P_151><P_152>84.50</P_152><P_9>Wojska Polskiego 12</P_9>");
  // A blank text suppresses the pair: P_152 is not written either, though it still holds 84.5.
  fd_->T(151, "   ");
  Testowa bez(*fd_);
  bez.DodajOPP(151);
  EXPECT_EQ(Szczegoly(bez), "");

  EXPECT_TRUE(e.CzyJestJakasKwota(150, 152));
  // A range whose start lies after its end is empty, so the answer is false even though 152 is
  // filled.
  EXPECT_FALSE(e.CzyJestJakasKwota(153, 150));
  e.aUwagi.clear();
  e.DodajUwage("Brak NIP");
  // DodajUwage drops a remark already on the list, while WymaganaWartoscNiezerowa below adds its
  // own twice, once for "" and once for "0".
  e.DodajUwage("Brak NIP");
  e.WymaganaWartoscNiezerowa("", "Nie rozpoznano kodu Urzędu Skarbowego.");
  e.WymaganaWartoscNiezerowa("0", "Nie rozpoznano kodu Urzędu Skarbowego.");
  e.WymaganaWartoscNiezerowa("1435", "Nie rozpoznano kodu Urzędu Skarbowego.");
  e.WymaganaTresc("   ", "Brak tekstu");
  EXPECT_EQ(e.aUwagi, (std::vector<std::string>{"Brak NIP", "Nie rozpoznano kodu Urzędu Skarbowego.",
                                                "Nie rozpoznano kodu Urzędu Skarbowego.", "Brak tekstu"}));
}

TEST_F(Wspolne, ZalacznikZDanychInnegoFormularza) {
  Testowa e(*fd_);
  EXPECT_FALSE(e.DodajJakoZalacznik("zd", "", nullptr));
  // Cleared before the attachment is made, since its subject is built inside DodajJakoZalacznik.
  zestaw_.Dana(1, DanaOsoby::NIP).clear();
  FormularzDane pitd(&zestaw_, std::nullopt, "PITD");
  pitd.P(10, 5);
  ASSERT_TRUE(e.DodajJakoZalacznik("zd", "", &pitd, 1));
  ASSERT_EQ(e.aZalaczniki.size(), 1u);
  EXPECT_EQ(e.aZalaczniki[0]->cPrzedrostek, "zd");
  EXPECT_EQ(e.aZalaczniki[0]->xParametryTworzenia, 1);
  // The attachment's remarks go to the main return's list.
  EXPECT_EQ(e.aUwagi, (std::vector<std::string>{"Brak NIP"}));
  // No Stworz is needed for the attachment at this point: its content was already built when it
  // was added, and here it is only written under the main return.
  e.StworzXML();
  std::string t = e.TekstXML();
  EXPECT_NE(t.find("<zd:Zalacznik_PIT_D>"), std::string::npos) << t;
  EXPECT_NE(t.find("<zd:P_10>5.00</zd:P_10>"), std::string::npos) << t;
  // A form without an e-declaration: the form data's notice, and no attachment.
  FormularzDane inny(&zestaw_, 1, "PIT36L");
  EXPECT_FALSE(e.DodajJakoZalacznik("x", "", &inny));
  EXPECT_EQ(e.aZalaczniki.size(), 1u);
}

TEST_F(Wspolne, SerwisZestawienia) {
  // The PIT37 module from SetUp has no e-declaration, so it is replaced by one that does. The
  // existing fd_ must pick up the new registration.
  RejestrModulow::Instancja().Wyrejestruj("PIT37");
  ModulFormularza pit37 = qv::test::WierszZastepczy("PIT37", &Pozycje200);
  pit37.eDeklaracje = {{"EDeklaracjaPit37", true, "", [](FormularzDane& fd) { return std::make_shared<Testowa>(fd); }}};
  RejestrModulow::Instancja().Zarejestruj(std::move(pit37));
  SerwisEDeklaracjiModelu serwis;
  auto e = serwis.Stworz(*fd_);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->cNazwaID(), fd_->PobierzNazweIDEDeklaracji());
  EXPECT_FALSE(e->oWysylka()->CzyWyslana());
  // The round trip is compared both as XML and as serialised text, so a field that the XML doesn't
  // show but the record keeps is covered too.
  auto odtworzona = serwis.Deserializuj(e->Serializuj());
  ASSERT_NE(odtworzona, nullptr);
  EXPECT_EQ(odtworzona->TekstXML(), e->TekstXML());
  EXPECT_EQ(odtworzona->Serializuj(), e->Serializuj());
  // A text this model cannot read is kept as it is, never dropped.
  auto obca = serwis.Deserializuj("zapis innej wersji programu");
  ASSERT_NE(obca, nullptr);
  EXPECT_EQ(obca->Serializuj(), "zapis innej wersji programu");
}

// PIT-38 built the way the form classes build theirs: everything from the form data and the
// set's personal data, in the order of the form-bound base; checked by the official schema.
class Pit38ZDanych : public EDeklaracjaWspolne {
 public:
  // Must be set before StworzPodmiot runs; it keeps <Poczta> out of the address.
  explicit Pit38ZDanych(FormularzDane& fd) : EDeklaracjaWspolne(fd) { lPoczta = false; }
  EDeklaracja& Stworz() override {
    auto n = std::make_unique<EDeklaracjaNaglowek>();
    n->oKodFormularza.emplace().Stworz("PIT-38", "PIT-38 (18)", "PPW", "Z", "1-0E");
    n->cWariantFormularza = "18";
    n->lCelZlozeniaWymagany = true;
    n->cCelZlozenia = oFD->Pole(6);
    n->cCelZlozeniaPoz = "P_6";
    n->cRok = oFD->Pole(4);
    // The form holds the name of the office; one that isn't recognised becomes "0", which the
    // check below turns into a remark.
    n->cKodUrzedu = PrzygotujKodUrzedu(oFD->Pole(5));
    oNaglowek = std::move(n);
    // Reads the code through oNaglowek because n is empty after the move.
    WymaganaWartoscNiezerowa(oNaglowek->cKodUrzedu, "Nie rozpoznano kodu Urzędu Skarbowego.");
    cPouczenia = "1";
    StworzPodmiot();
    // Positions go into the XML in the order of these calls, so the calls follow the order of the
    // form's positions.
    DodajKwoty2Wszystkie(20, 21);
    DodajKwoty2Wszystkie(22, 23);
    DodajKwoty2Wszystkie(24, 25);
    DodajKwoty2Wszystkie(26, 27, true, true);
    DodajJednaKwote2Z(28, 29);
    DodajKwoty2(30);
    DodajKwotyC(31, 31, true);
    DodajProcent(32, true);
    DodajKwoty2(33, 33, true);
    DodajJednaKwote2Z(51, 52);
    DodajOPP(66);
    return EDeklaracja::Stworz();
  }
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override {
    XmlElement d = EDeklaracja::StworzXML(rodzic);
    // The default namespace and the prefix tns have to name the same namespace, hence one variable
    // for both.
    const std::string wzor = PrzestrzenNazw("/wzor/2025/10/09/13914/");
    d.setAtribute("xmlns", wzor);
    d.setAtribute("xmlns:etd", PrzestrzenNazw("/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"));
    d.setAtribute("xmlns:tns", wzor);
    return d;
  }
};

TEST_F(Wspolne, Pit38ZDanychFormularzaZgodnyZeSchematem) {
  FormularzDane pit38(&zestaw_, 1, "PIT37");  // the tests' module declares the positions
  pit38.T(4, "2025");
  pit38.T(5, "Pierwszy Urząd Skarbowy Warszawa-Śródmieście");
  pit38.T(6, "1");
  // The figures agree with one another: 1500 - 1000 = 500 in P_28 and P_31, and 19% of 500 is the
  // 95 in P_33 and P_51.
  pit38.P(22, 1500);
  pit38.P(23, 1000);
  pit38.P(26, 1500);
  pit38.P(27, 1000);
  pit38.P(28, 500);
  pit38.P(31, 500);
  pit38.P(32, 19);
  pit38.P(33, 95);
  pit38.P(51, 95);
  pit38.T(66, "0000012345");
  pit38.P(67, 1.4_d);
  Pit38ZDanych e(pit38);
  e.StworzWszystko("Pit-38", "PIT38 1");
  EXPECT_TRUE(e.aUwagi.empty()) << e.aUwagi.front();
  EXPECT_EQ(e.SprawdzSchemat(), WynikSchematu::Prawidlowa) << komunikaty().back().tekst << "\n" << e.TekstXML();

  // The office the form names is not known: the remark, and the schema refuses the code "0".
  pit38.T(5, "Urząd, którego nie ma");
  Pit38ZDanych zly(pit38);
  // The remark does not stop the build: the document is still made, with the office code "0" in
  // its header.
  zly.StworzWszystko("Pit-38", "PIT38 1");
  EXPECT_EQ(zly.aUwagi, (std::vector<std::string>{"Nie rozpoznano kodu Urzędu Skarbowego."}));
  EXPECT_EQ(zly.SprawdzSchemat(), WynikSchematu::Nieprawidlowa);
}

}  // namespace
}  // namespace qv::test
