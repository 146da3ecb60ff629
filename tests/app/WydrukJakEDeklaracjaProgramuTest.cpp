// The printout of a joint PIT-37 holds what its e-declaration sends, in the program connected as
// the program connects it: the couple's sample opened in the window, changed, saved, opened
// again and printed unattended.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "SrodowiskoProgramu.h"
#include "app/Okno.h"
#include "app/Polaczenia.h"
#include "app/SerializatorAplikacji.h"
#include "app/Start.h"
#include "app/StanProgramu.h"
#include "app/WierszPolecen.h"
#include "edecl/EDeklaracja.h"
#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "tests/pomocnicze/WydrukBezObslugi.h"

namespace qv {
namespace {

std::size_t Wystapienia(const std::string& tekst, const std::string& co) {
  std::size_t n = 0;
  for (std::size_t i = tekst.find(co); i != std::string::npos; i = tekst.find(co, i + co.size())) ++n;
  return n;
}

// What one print of the set gave: its status, its pages and text, the return's document.
struct Wydruk {
  int kod = -1;
  std::string bledy;
  int stron = 0;
  std::string tekst, xml;
};

class WydrukJakEDeklaracja : public ::testing::Test {
 protected:
  void SetUp() override { komunikaty = PrzygotujProgram(); }
  void TearDown() override { KoniecProgramu(); }

  // The couple's sample opened in the window and changed by `zmiana`, saved, opened again and
  // printed unattended.
  Wydruk Drukuj(const std::string& nazwa, const std::function<void(FormularzZestawienie&)>& zmiana) {
    const std::string plik = katalog / (nazwa + ".pit");
    {
      // Changed in the set's data with no form on screen, as a file the user brings.
      Okno okno(QSize(1000, 700));
      okno.create(false);
      Stan().GOkno = &okno;
      PolaczCzesciProgramu(Stan(), okno);
      Serializator s;
      EXPECT_TRUE(s.Otworz(std::string(QV_PRZYKLADY) + "/pit37-malzonkowie.pit"));
      zmiana(*s.zestawienie());
      s.zestawienie()->ObliczWszystko();
      EXPECT_TRUE(s.Zapisz(plik, true));
      s.UstawZestawienie(nullptr);
      Stan().GOkno = nullptr;
    }
    Wydruk w;
    Okno okno(QSize(1000, 700));
    okno.create(false);
    Stan().GOkno = &okno;
    PolaczCzesciProgramu(Stan(), okno);
    EXPECT_TRUE(SerializatorProgramu().Otworz(plik));
    const std::string pdf = katalog / (nazwa + ".pdf");
    std::tie(w.kod, w.bledy) = DrukujBezObslugi(pdf);
    w.stron = StronyPdf(pdf);
    w.tekst = test::TekstPdf(pdf, 1, w.stron);
    FormularzDane* pit37 = SerializatorProgramu().zestawienie()->ZnajdzFormularz(1, std::string("PIT37"));
    EXPECT_NE(pit37, nullptr);
    if (pit37)
      if (const auto e = std::dynamic_pointer_cast<EDeklaracja>(pit37->StworzEDeklaracje())) w.xml = e->TekstXML();
    EXPECT_TRUE(SerializatorProgramu().Zamknij());
    Stan().GOkno = nullptr;
    return w;
  }

  std::shared_ptr<KomunikatyNagrywane> komunikaty;
  TymczasowyKatalog katalog;
};

// A second PIT/O copy of the taxpayer's joint PIT-37, with nothing of its own (the daughter and
// no donee fit copy 1). The PIT/O note: "Małżonkowie, którzy wspólnie rozliczają podatek,
// składają jeden załącznik PIT/O." The e-declaration carries that one PIT/O and poz. 155 says 1;
// the printout is the same set of pages as with one copy, with no empty "Numer załącznika 2".
TEST_F(WydrukJakEDeklaracja, DrugaPustaKopiaPitONieDrukowana) {
  const Wydruk jedna = Drukuj("jedna-kopia", [](FormularzZestawienie&) {});
  const Wydruk dwie = Drukuj("dwie-kopie", [](FormularzZestawienie& z) {
    z.DodajFormularz(1, "PITO", "PIT37");
    ASSERT_NE(z.ZnajdzFormularz(1, std::string("PITO"), 2, std::string("PIT37")), nullptr);
  });
  EXPECT_EQ(jedna.kod, kPdfWydrukowany) << jedna.bledy;
  EXPECT_EQ(dwie.kod, kPdfWydrukowany) << dwie.bledy;
  EXPECT_EQ(dwie.bledy, jedna.bledy);
  EXPECT_EQ(Wystapienia(dwie.xml, "</zo3x:Zalacznik_PIT_O>"), 1u) << dwie.xml;
  EXPECT_NE(dwie.xml.find("<P_155>1</P_155>"), std::string::npos) << dwie.xml;
  EXPECT_EQ(dwie.stron, jedna.stron);
  EXPECT_EQ(dwie.tekst, jedna.tekst);
}

// The couple's tax taken whole by the child relief (the taxpayer's 75 000 of employment alone,
// the spouse's income none): 1.5 % of no tax is nothing, and the e-declaration leaves out the
// request with its KRS number 0000654321 and the organisation's consent; the printout leaves them
// out too. With a tax the request is printed and sent, as before.
TEST_F(WydrukJakEDeklaracja, WniosekOPPBezPodatkuNieDrukowany) {
  const Wydruk zPodatkiem = Drukuj("z-podatkiem", [](FormularzZestawienie&) {});
  EXPECT_EQ(zPodatkiem.kod, kPdfWydrukowany) << zPodatkiem.bledy;
  EXPECT_NE(zPodatkiem.xml.find("<P_151>0000654321</P_151>"), std::string::npos) << zPodatkiem.xml;
  EXPECT_NE(zPodatkiem.tekst.find("654321"), std::string::npos);

  const Wydruk bez = Drukuj("bez-podatku", [](FormularzZestawienie& z) {
    FormularzDane& pit37 = *z.ZnajdzFormularz(1, std::string("PIT37"));
    pit37.T(52, "75000.00");
    for (int p : {89, 90, 93}) pit37.T(p, "");
    pit37.TSub(127, 3, "");
  });
  EXPECT_EQ(bez.kod, kPdfWydrukowany) << bez.bledy;
  EXPECT_EQ(bez.xml.find("P_151"), std::string::npos) << bez.xml;
  EXPECT_NE(bez.xml.find("<P_141>0</P_141>"), std::string::npos) << bez.xml;
  EXPECT_EQ(bez.tekst.find("654321"), std::string::npos);
  EXPECT_EQ(bez.stron, zPodatkiem.stron);
}

}  // namespace
}  // namespace qv
