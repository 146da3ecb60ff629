// The e-invoice rules: the company's settings, the kinds outside KSeF and their fields, the
// goods of an e-invoice line and the payment form of an e-invoice.

#include <gtest/gtest.h>

#include "lib/basics/PoleFormularza.h"
#include "lib/basics/ZmienneHosta.h"
#include "lib/vat/DurazodKSeF.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/xml/XmlDokument.h"
#include "tests/platform/tables/FiksturyTabel.h"

namespace vivevodo {
namespace {

using namespace qv::testy;
using qv::Data;
using qv::Wartosc;

// A form field held in memory: it keeps its value as text and records whether the tested code
// enabled or disabled it.
class Pole : public PoleFormularza {
 public:
  explicit Pole(std::string w = "") : wartosc(std::move(w)) {}
  void addItem(const std::string&) override {}
  void ustawDana(const Wartosc& w) override { wartosc = w.jakoTekst(); }
  Wartosc pobierzDana() const override { return Wartosc(wartosc); }
  void enable() override { edytowalne = true; }
  void disable() override { edytowalne = false; }
  std::string wartosc;
  // Empty until enable or disable is called, which lets a test tell an untouched field from one
  // that was set either way.
  std::optional<bool> edytowalne;
};

class DurazodKSeFTest : public FirmaTestowa {
 protected:
  // The public state is shared by the whole process, so it is reset before the settings and the
  // company are filled in. Each test starts with blank settings and a company that keeps a
  // warehouse.
  void SetUp() override {
    FirmaTestowa::SetUp();
    qv::ResetujStanPubliczny();
    Host().oUstawieniaFirmy = UstawieniaFirmy{};
    FirmaHosta firma;
    firma.nip = "123-456-32-18";
    firma.gospodarkaMagazynowa = true;
    Host().oFirma = firma;
  }
  void TearDown() override {
    qv::ResetujStanPubliczny();
    FirmaTestowa::TearDown();
  }
  // Gives a reference into the host state, so an assignment through it changes what DurazodKSeF
  // reads. Valid only once SetUp has filled the settings.
  UstawieniaFirmy& u() { return *Host().oUstawieniaFirmy; }
};

TEST_F(DurazodKSeFTest, UstawieniaIRodzaje) {
  EXPECT_FALSE(DurazodKSeF::wlaczony());
  u().KSEF = "T";
  EXPECT_TRUE(DurazodKSeF::wlaczony());
  // Switched on but without a start date, KSeF is not yet binding.
  EXPECT_FALSE(DurazodKSeF::obowiazuje(Data::utworz(2026, 2, 1)));
  u().KSEF_DATA = Data::utworz(2026, 2, 1);
  // The start date itself counts: 1 February is covered, 31 January is not.
  EXPECT_TRUE(DurazodKSeF::obowiazuje(Data::utworz(2026, 2, 1)));
  EXPECT_FALSE(DurazodKSeF::obowiazuje(Data::utworz(2026, 1, 31)));
  EXPECT_EQ("", DurazodKSeF::opisWedlugTypu(""));
  EXPECT_EQ("", DurazodKSeF::opisWedlugTypu("off"));
  EXPECT_EQ("Dowód inny niż faktura", DurazodKSeF::opisWedlugTypu("DI"));
  EXPECT_EQ("BFK", DurazodKSeF::ustalKSefTyp(false));
  EXPECT_EQ("DI", DurazodKSeF::ustalKSefTyp(true));

  // The company's own number is refused in any notation: without the prefix, dashes, spaces and
  // the note in brackets, both forms give 1234563218. An empty number is refused too.
  EXPECT_FALSE(DurazodKSeF::moznaWystawicPZ("PL123-456-32-18"));
  EXPECT_FALSE(DurazodKSeF::moznaWystawicPZ(""));
  EXPECT_FALSE(DurazodKSeF::moznaWystawicPZ("PL 1234563218 (siedziba)"));
  EXPECT_TRUE(DurazodKSeF::moznaWystawicPZ("5260250274"));
  // The number accepted just above is now refused, since the company no longer keeps a warehouse.
  Host().oFirma->gospodarkaMagazynowa = false;
  EXPECT_FALSE(DurazodKSeF::moznaWystawicPZ("5260250274"));
}

TEST_F(DurazodKSeFTest, PolaRodzajuDokumentu) {
  Pole opis("Dowód inny niż faktura");
  Pole typ("");
  // With no type, a description equal to the standard text of a type is cleared and the field is
  // opened for editing.
  DurazodKSeF::zmianaTypuDokumentuKseFWPolach(&typ, opis);
  EXPECT_EQ("", opis.wartosc);
  EXPECT_EQ(true, opis.edytowalne);
  Pole inny("coś");
  // Text that is not a standard description is left alone, and the field is neither enabled nor
  // disabled.
  DurazodKSeF::zmianaTypuDokumentuKseFWPolach(&typ, inny);
  EXPECT_EQ("coś", inny.wartosc);
  EXPECT_EQ(std::nullopt, inny.edytowalne);
  typ.wartosc = "DI";
  // A type with its own description writes that text and locks the field.
  DurazodKSeF::zmianaTypuDokumentuKseFWPolach(&typ, opis);
  EXPECT_EQ("Dowód inny niż faktura", opis.wartosc);
  EXPECT_EQ(false, opis.edytowalne);
  typ.wartosc = "VAT";
  auto o = std::make_shared<qv::OpcjeRdzenia>();
  o->KsiegowoscWprowadzanieDokumentowZmieniajKSeF = true;
  Host().Opcje = o;
  // The option together with "K" clears the standard text and unlocks the field for a type without
  // a description; the next call, lacking "K", locks it again although the option is still on.
  DurazodKSeF::zmianaTypuDokumentuKseFWPolach(&typ, opis, "K");
  EXPECT_EQ("", opis.wartosc);
  EXPECT_EQ(true, opis.edytowalne);
  DurazodKSeF::zmianaTypuDokumentuKseFWPolach(&typ, opis);
  EXPECT_EQ(false, opis.edytowalne);
  // A missing type field must be tolerated; the test only needs the call to return.
  DurazodKSeF::zmianaTypuDokumentuKseFWPolach(nullptr, opis);
}

TEST_F(DurazodKSeFTest, TowarPozycjiEFaktury) {
  // Table fields have fixed widths, so the expected warehouse and index below are padded with
  // spaces to 3 and 20 characters.
  ZbudujTabele(katalog_ / "TOWAR.dbf", {C("MAGAZYN", 3), C("INDEX", 20), C("EAN13", 13), C("NAZWA", 40)},
               {{Wartosc("M1"), Wartosc("ABC123"), Wartosc("5900000000001"), Wartosc("Śruba")},
                {Wartosc("M1"), Wartosc("XYZ"), Wartosc(""), Wartosc("Nakrętka")},
                {Wartosc("M2"), Wartosc("Q1"), Wartosc(""), Wartosc("Śruba")}});
  using P = std::pair<std::string, std::string>;
  // All three values match the first row, yet nothing is found while the settings leave every
  // search step off.
  EXPECT_EQ(std::nullopt, DurazodKSeF::znajdzTowar("5900000000001", "ABC123", "Śruba"));
  u().PZNWEAN = u().PZNWIND = u().PZNWNAZ = "T";
  // The EAN step comes before the name step: the name alone would lead to XYZ.
  EXPECT_EQ((P{"M1 ", "ABC123              "}), DurazodKSeF::znajdzTowar("5900000000001", "", "Nakrętka"));
  // Spaces in the index are ignored, so " ABC 123 " becomes ABC123; the next case does the same
  // with dashes.
  EXPECT_EQ((P{"M1 ", "ABC123              "}), DurazodKSeF::znajdzTowar("", " ABC 123 ", ""));
  EXPECT_EQ((P{"M1 ", "XYZ                 "}), DurazodKSeF::znajdzTowar("", "XYZ--", ""));
  // Of two goods of one name the first the query gives wins.
  EXPECT_EQ((P{"M1 ", "ABC123              "}), DurazodKSeF::znajdzTowar("", "", "Śruba"));
  // The index outranks the name, which by itself would give ABC123 from M1.
  EXPECT_EQ((P{"M2 ", "Q1                  "}), DurazodKSeF::znajdzTowar("", "Q1", "Śruba"));
  EXPECT_EQ(std::nullopt, DurazodKSeF::znajdzTowar("1", "NIE", "Brak"));
  // A name is found by the name step only when the settings allow it.
  u().PZNWNAZ = "";
  EXPECT_EQ(std::nullopt, DurazodKSeF::znajdzTowar("", "", "Nakrętka"));
}

TEST_F(DurazodKSeFTest, FormaPlatnosci) {
  ZbudujTabele(katalog_ / "FZAPLATY.dbf", {C("NAZWA", 40)}, {{Wartosc("przelew 14 dni")}, {Wartosc("karta")}});
  // Wraps the payment fragment in a minimal invoice, whose default namespace applies to the
  // fragment too, and asks the ordinary or the RR rule for the form.
  auto forma = [](const std::string& platnosc, bool rr = false) {
    qv::XmlDokument d;
    EXPECT_TRUE(d.wczytajTekst("<Faktura xmlns=\"http://crd.gov.pl/wzor/2023/06/29/12648/\"><Fa><Platnosc>" + platnosc +
                               "</Platnosc></Fa></Faktura>"));
    return rr ? DurazodKSeF::ustalFormePlatnosciFakturyRR(d.GetRootElement())
              : DurazodKSeF::ustalFormePlatnosci(d.GetRootElement());
  };
  const std::string termin = "<TerminPlatnosci><TerminOpis><Ilosc>14</Ilosc><Jednostka>dni</Jednostka></TerminOpis></TerminPlatnosci>";
  // The name of the payment form comes as the table stores it.
  EXPECT_EQ(qv::FILL("przelew 14 dni", 40), forma("<FormaPlatnosci>6</FormaPlatnosci>" + termin));
  // Without a term the name is just "przelew", which the table does not hold, so it comes back
  // unpadded.
  EXPECT_EQ("przelew", forma("<FormaPlatnosci>6</FormaPlatnosci>"));
  // The table has no cash form with a 14-day term, so the plain name is returned and the term is
  // dropped.
  EXPECT_EQ("gotówka", forma("<FormaPlatnosci>1</FormaPlatnosci>" + termin));
  // The description of another payment is not used when the form code is absent; with code 9,
  // which has no name, it is.
  EXPECT_EQ("", forma("<PlatnoscInna>1</PlatnoscInna><OpisPlatnosci>barter</OpisPlatnosci>"));
  EXPECT_EQ("barter", forma("<FormaPlatnosci>9</FormaPlatnosci><PlatnoscInna>1</PlatnoscInna><OpisPlatnosci>barter</OpisPlatnosci>"));
  // A code with neither a name nor a description is returned as it stands.
  EXPECT_EQ("9", forma("<FormaPlatnosci>9</FormaPlatnosci>"));
  // RR invoices number the forms differently: 1 is a transfer here but cash above.
  EXPECT_EQ("przelew", forma("<FormaPlatnosci>1</FormaPlatnosci>", true));
  EXPECT_EQ("2", forma("<FormaPlatnosci>2</FormaPlatnosci>", true));
}

}  // namespace
}  // namespace vivevodo
