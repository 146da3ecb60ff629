// The PIT/DS part of the e-declarations: the rows of B and C gathered over the filer's copies,
// D computed from them as the document is built, the subject only in the PIT-36 part, rows the
// schema cannot take left out with a remark; the part checked against PIT/DS (6) Z36 and Z36L
// and the whole PIT-36 against PIT-36 (32), the PIT-36 part kept as a golden file
// (QV_AKTUALIZUJ_WZORCE=1 writes it anew).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "SrodowiskoPitDS.h"
#include "forms/attachments/pitds/edeklaracja/EDeklaracjaPitDS.h"
#include "forms/attachments/pitds/oblicz/PozycjePitDS.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/pit36/edeklaracja/EDeklaracjaPit36.h"
#include "forms/pit36l/edeklaracja/EDeklaracjaPit36L.h"
#include "platform/xml/XmlDokument.h"
#include "tests/pomocnicze/FragmentyXml.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

class EDeklaracjaPitDSTest : public PitDSTest {
 protected:
  // The part as a document of its own, as the return `parametr` (1 PIT-36, 2 PIT-36L) makes it.
  std::shared_ptr<EDeklaracjaPitDS> Czesc(FormularzDane& kopia1, int parametr, const char* przedrostek) {
    auto e = std::dynamic_pointer_cast<EDeklaracjaPitDS>(kopia1.StworzEDeklaracje());
    EXPECT_NE(e, nullptr);
    e->cPrzedrostek = przedrostek;
    e->xParametryTworzenia = parametr;
    e->Stworz();
    e->StworzXML();
    return e;
  }
  WynikWalidacji::Stan Schematem(const std::shared_ptr<EDeklaracjaPitDS>& e, const char* plik) {
    return e->oXMLDocument ? e->oXMLDocument->sprawdzSchemat(Schemat(plik)).stan : WynikWalidacji::Stan{};
  }
};

TEST_F(EDeklaracjaPitDSTest, JedenWierszBZeStrataWCzesciPit36) {
  ZestawDS(1);
  FormularzDane& ds = DS(1);
  Wiersz(ds, 1, {"Brzozów 5", "pieczarki", "5", "200", "1000", "1500"});
  ds.Oblicz();
  auto e = Czesc(ds, 1, "zds36");
  const std::string t = e->TekstXML();
  EXPECT_EQ(Ile(t, "<zds36:P_B typ=\"G\">"), 1u) << t;
  EXPECT_TRUE(Ma(t, "<zds36:P_B typ=\"G\"><zds36:P_B7>Brzozów 5</zds36:P_B7><zds36:P_B8>pieczarki</zds36:P_B8>"
                    "<zds36:P_B9>05</zds36:P_B9><zds36:P_B10>200</zds36:P_B10><zds36:P_B11>1000.00</zds36:P_B11>"
                    "<zds36:P_B12>1500.00</zds36:P_B12><zds36:P_B13>-500.00</zds36:P_B13></zds36:P_B>"))
      << t;
  EXPECT_TRUE(Ma(t, "<zds36:P_25>1000.00</zds36:P_25><zds36:P_26>1500.00</zds36:P_26><zds36:P_28>500.00</zds36:P_28>"))
      << t;
  EXPECT_FALSE(Ma(t, "P_27")) << t;
  EXPECT_FALSE(Ma(t, "P_C")) << t;
  EXPECT_TRUE(Ma(t, "<zds36:KodFormularza kodSystemowy=\"PIT/DS (6)\" wersjaSchemy=\"2-0E\">PIT/DS</zds36:KodFormularza>"
                    "<zds36:WariantFormularza>6</zds36:WariantFormularza>"))
      << t;
  EXPECT_TRUE(Ma(t, "<zds36:Podmiot1>")) << t;
  EXPECT_FALSE(Ma(t, "rola=")) << t;
  EXPECT_TRUE(e->aUwagi.empty());
  EXPECT_EQ(Schematem(e, "PIT_DS(6)_Z36_v2-0E.xsd"), WynikWalidacji::Stan::Zgodny) << t;

  const fs::path wzorzec = fs::path(QV_TEST_DATA) / "forms" / "pitds" / "pitds_z36.xml";
  if (std::getenv("QV_AKTUALIZUJ_WZORCE")) {
    fs::create_directories(wzorzec.parent_path());
    std::ofstream(wzorzec, std::ios::binary) << t;
  }
  EXPECT_EQ(t, TekstPliku(wzorzec));
}

// Two copies, the second changed after copy 1 was last computed: the part built from copy 1
// carries both copies' rows, every B row before any C row, and D over them all.
TEST_F(EDeklaracjaPitDSTest, DwieKopieWCzesciPit36LZDZeWszystkichWierszy) {
  ZestawDS(0, 2);
  FormularzDane& k1 = DS(1, "PIT36L");
  FormularzDane& k2 = DS(2, "PIT36L");
  Wiersz(k1, 1, {"Alfa", "róże", "01", "300", "5000", "2000"});
  k1.Oblicz();
  WierszC(k2, 2, {"Gamma", "tuczniki", "41", "120", "10000", "4000"}, "25");
  Wiersz(k2, 3, {"Beta", "norki", "73", "50", "800", "0"});
  k2.Oblicz();
  EXPECT_EQ(k1.Pole(25), "5000.00");
  auto e = Czesc(k1, 2, "zds36l");
  const std::string t = e->TekstXML();
  const auto alfa = t.find("Alfa"), beta = t.find("Beta"), gamma = t.find("Gamma");
  EXPECT_TRUE(alfa < beta && beta < gamma) << t;
  EXPECT_EQ(Ile(t, "<zds36l:P_B typ=\"G\">"), 2u) << t;
  // Revenue 5000 + 800 + 2500, costs 2000 + 0 + 1000; a zero costs element is left out.
  EXPECT_TRUE(Ma(t, "<zds36l:P_B11>800.00</zds36l:P_B11><zds36l:P_B13>800.00</zds36l:P_B13>")) << t;
  EXPECT_TRUE(Ma(t, "<zds36l:P_C17>120</zds36l:P_C17><zds36l:P_C18>25.000000</zds36l:P_C18>"
                    "<zds36l:P_C19>10000.00</zds36l:P_C19><zds36l:P_C20>2500.00</zds36l:P_C20>"
                    "<zds36l:P_C21>4000.00</zds36l:P_C21><zds36l:P_C22>1000.00</zds36l:P_C22>"
                    "<zds36l:P_C23>6000.00</zds36l:P_C23><zds36l:P_C24>1500.00</zds36l:P_C24></zds36l:P_C>"))
      << t;
  EXPECT_TRUE(Ma(t, "<zds36l:P_25>8300.00</zds36l:P_25><zds36l:P_26>3000.00</zds36l:P_26>"
                    "<zds36l:P_27>5300.00</zds36l:P_27></zds36l:PozycjeSzczegolowe>"))
      << t;
  EXPECT_FALSE(Ma(t, "Podmiot")) << t;
  EXPECT_EQ(Schematem(e, "PIT_DS(6)_Z36L_v2-0E.xsd"), WynikWalidacji::Stan::Zgodny) << t;
}

// A row whose size or share is 0 or whose branch is off the official list cannot be written as
// the schema wants: it is left out, the remark names it, and the document stays valid. D keeps
// the row's amounts, as PIT-36 takes them.
TEST_F(EDeklaracjaPitDSTest, WierszNiezgodnyZeSchematemPominietyZUwaga) {
  const struct {
    const char *dzial, *rozmiar, *udzial, *uwaga;
  } przypadki[] = {
      {"02", "0", "50", "PIT/DS nr 1, część B.2: rozmiar działu musi być większy od zera."},
      {"09", "10", "50", "PIT/DS nr 1, część B.2: numer działu \"09\" spoza wykazu działów."},
      {"", "10", "50", "PIT/DS nr 1, część B.2: brak numeru działu."},
      {"02", "10", "0", "PIT/DS nr 1, część C.2: udział podatnika musi być większy od zera."},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.uwaga);
    z = std::make_unique<FormularzZestawienie>();
    STAN().UstawAktywneZestawienie(z.get());
    ZestawDS(1);
    FormularzDane& ds = DS(1);
    Wiersz(ds, 1, {"Alfa", "róże", "01", "300", "5000", "2000"});
    const bool c = std::string(p.uwaga).find("C.2") != std::string::npos;
    if (c)
      WierszC(ds, 2, {"Beta", "róże", p.dzial, p.rozmiar, "100", "0"}, p.udzial);
    else
      Wiersz(ds, 2, {"Beta", "róże", p.dzial, p.rozmiar, "100", "0"});
    ds.Oblicz();
    auto e = Czesc(ds, 1, "zds36");
    const std::string t = e->TekstXML();
    EXPECT_FALSE(Ma(t, "Beta")) << t;
    EXPECT_TRUE(Ma(t, "Alfa")) << t;
    ASSERT_EQ(e->aUwagi.size(), 1u);
    EXPECT_EQ(e->aUwagi[0].substr(0, std::string(p.uwaga).size() - 1),
              std::string(p.uwaga).substr(0, std::string(p.uwaga).size() - 1));
    EXPECT_NE(e->aUwagi[0].find("nie został ujęty w e-deklaracji"), std::string::npos) << e->aUwagi[0];
    EXPECT_TRUE(Ma(t, c ? "<zds36:P_25>5000.00</zds36:P_25>" : "<zds36:P_25>5100.00</zds36:P_25>")) << t;
    EXPECT_EQ(Schematem(e, "PIT_DS(6)_Z36_v2-0E.xsd"), WynikWalidacji::Stan::Zgodny) << t;
  }
}

// Nothing filled: no row, D as zeros with the income; an address alone makes a row.
TEST_F(EDeklaracjaPitDSTest, PustaKopiaDajeZeroweD) {
  ZestawDS(1);
  FormularzDane& ds = DS(1);
  ds.Oblicz();
  auto e = Czesc(ds, 1, "zds36");
  const std::string t = e->TekstXML();
  EXPECT_TRUE(Ma(t, "<zds36:PozycjeSzczegolowe><zds36:P_25>0.00</zds36:P_25><zds36:P_26>0.00</zds36:P_26>"
                    "<zds36:P_27>0.00</zds36:P_27></zds36:PozycjeSzczegolowe>"))
      << t;
  EXPECT_EQ(Schematem(e, "PIT_DS(6)_Z36_v2-0E.xsd"), WynikWalidacji::Stan::Zgodny) << t;
}

// Within the whole PIT-36 the part is attached once per filer, from copy 1, and the document is
// what the PIT-36 (32) schema accepts.
TEST_F(EDeklaracjaPitDSTest, CalyPit36ZPitDSZgodnyZeSchematem) {
  ZestawDS(2);
  Wiersz(DS(1), 1, {"Brzozów 5", "pomidory", "02", "1200", "120000", "70000"});
  Wiersz(DS(2), 3, {"Brzozów 9", "miód", "81", "40", "1000", "6000"});
  STAN().UaktualnijFormularzNaEkranie = [] {};
  z->ObliczWszystko();
  auto e = std::make_shared<EDeklaracjaPit36>(Pit36());
  e->StworzWszystko("Pit-36", "PIT36_1");
  const std::string t = e->TekstXML();
  EXPECT_EQ(Ile(t, "<zds36:Zalacznik_PIT_DS>"), 1u) << t;
  EXPECT_EQ(Ile(t, "<zds36:P_B typ=\"G\">"), 2u) << t;
  EXPECT_TRUE(Ma(t, "<zds36:P_25>121000.00</zds36:P_25><zds36:P_26>76000.00</zds36:P_26>"
                    "<zds36:P_27>45000.00</zds36:P_27>"))
      << t;
  EXPECT_EQ(e->SprawdzSchemat(TrybSprawdzenia::Cicho), WynikSchematu::Prawidlowa) << t;
}

// However many copies a filer has (the form allows 99), a return carries one PIT/DS part per
// filer, gathering the rows of every copy, part B's before part C's as the schemas take them;
// PIT-36 counts the parts in P_518 (1 or 2), PIT-36L in P_182. Every copy holds a B row and a C
// row, so that copy by copy the parts would alternate.
class KopiePitDS : public EDeklaracjaPitDSTest {
 protected:
  // The set with `kopii[o]` copies of person o under `kod`; every copy filled and the set
  // recomputed. The spouse gets a NIP of her own: the PIT/DS subject is always the NIP.
  void Zestaw(int sklada, const char* kod, int kopii1, int kopii2) {
    z = std::make_unique<FormularzZestawienie>();
    STAN().UstawAktywneZestawienie(z.get());
    const bool pit36L = std::string_view(kod) == "PIT36L";
    auto& kopie = pit36L ? z->nPit36LPitDS : z->nPit36PitDS;
    kopie[1] = kopii1;
    kopie[2] = kopii2;
    if (pit36L) z->lPit36L[2] = kopii2 > 0;
    PitDSTest::Zestaw(sklada, 0, 0, pit36L);
    z->DaneOsobowe(2, DanaOsoby::NIP) = "7792418640";
    const char* dzialy[] = {"01", "02", "41", "51", "73", "81"};
    for (int o : {1, 2})
      for (int k = 1; k <= (o == 1 ? kopii1 : kopii2); ++k) {
        FormularzDane& ds = Formularz(o, "PITDS", k, kod);
        const int w = (k - 1) % kWierszyPitDS + 1;
        Wiersz(ds, w, {"Brzozów", "uprawa", dzialy[k % 6], "100", "1000", "400"});
        WierszC(ds, kWierszyPitDS + 1 - w, {"Brzozów", "hodowla", dzialy[(k + 3) % 6], "50", "800", "200"}, "50");
      }
    STAN().UaktualnijFormularzNaEkranie = [] {};
    z->ObliczWszystko();
  }
  template <class Zeznanie>
  std::string Dokument(int kto, const char* kod, const char* schemat) {
    auto e = std::make_shared<Zeznanie>(Formularz(kto, kod, std::nullopt, ""));
    e->StworzWszystko("Zeznanie", std::string(kod) + "_" + std::to_string(kto));
    const std::string t = e->TekstXML();
    const WynikWalidacji w = e->oXMLDocument->sprawdzSchemat(Schemat(schemat));
    EXPECT_TRUE(w.zgodny()) << kod << " osoby " << kto << ": " << (w.bledy.empty() ? "" : w.bledy.front());
    return t;
  }
};

TEST_F(KopiePitDS, Pit36LiczyCzesciNieKopie) {
  const struct {
    int sklada, kopii1, kopii2;
    const char* p518;
  } przypadki[] = {{1, 1, 0, "1"}, {1, 3, 0, "1"}, {1, 99, 0, "1"}, {2, 3, 2, "2"}, {2, 0, 2, "1"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(testing::Message() << "sklada " << p.sklada << ", kopii " << p.kopii1 << " i " << p.kopii2);
    Zestaw(p.sklada, "PIT36", p.kopii1, p.kopii2);
    const std::string t = Dokument<EDeklaracjaPit36>(1, "PIT36", "PIT-36(32)_v1-0E.xsd");
    EXPECT_TRUE(Ma(t, std::string("<P_518>") + p.p518 + "</P_518>")) << t.substr(t.find("<P_516"), 400);
    EXPECT_EQ(Ile(t, "<zds36:Zalacznik_PIT_DS>"), std::size_t(std::string(p.p518) == "2" ? 2 : 1));
    EXPECT_EQ(Ile(t, "<zds36:P_B typ=\"G\">"), std::size_t(p.kopii1 + p.kopii2));
    EXPECT_EQ(Ile(t, "<zds36:P_C typ=\"G\">"), std::size_t(p.kopii1 + p.kopii2));
    // Within each part every B row comes before the first C row.
    for (std::size_t od = t.find("<zds36:Zalacznik_PIT_DS>"); od != std::string::npos;
         od = t.find("<zds36:Zalacznik_PIT_DS>", od + 1)) {
      const std::string czesc = t.substr(od, t.find("</zds36:Zalacznik_PIT_DS>", od) - od);
      EXPECT_LT(czesc.rfind("<zds36:P_B "), czesc.find("<zds36:P_C ")) << czesc;
    }
  }
}

TEST_F(KopiePitDS, Pit36LKazdegoZMalzonkow) {
  Zestaw(3, "PIT36L", 3, 2);
  for (int kto : {1, 2}) {
    SCOPED_TRACE(kto);
    const std::string t = Dokument<EDeklaracjaPit36L>(kto, "PIT36L", "PIT-36L(21)_v1-0E.xsd");
    EXPECT_EQ(Ile(t, "<zds36l:Zalacznik_PIT_DS>"), 1u);
    EXPECT_EQ(Ile(t, "<zds36l:P_B typ=\"G\">"), kto == 1 ? 3u : 2u);
    EXPECT_TRUE(Ma(t, "<P_182>1</P_182>")) << t;
  }
}

}  // namespace
}  // namespace qv::test
