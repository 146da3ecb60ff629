#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>

#include "edecl/wysylka/PlanEDeklaracji.h"
#include "edecl/wysylka/WydrukWysylki.h"
#include "platform/core/Base64.h"
#include "platform/core/Pliki.h"
#include "platform/draw/DrukarkaQt.h"
#include "tests/edecl/wysylka/Pomocnicze.h"
#include "tests/platform/net/ProcesTestowy.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

class Pdf : public test::WysylkaTestBaza {
 protected:
  static void SetUpTestSuite() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nazwa[] = "test";
    static char* argv[] = {nazwa, nullptr};
    if (!QGuiApplication::instance()) app_ = new QGuiApplication(argc, argv);
  }
  // The PDF's text, through pdftotext (poppler-utils).
  std::string Tekst(const fs::path& pdf) {
    const fs::path txt = folder_ / (pdf.stem().string() + ".txt");
    if (std::system(("pdftotext -layout '" + pdf.string() + "' '" + txt.string() + "' 2>/dev/null").c_str()) != 0) return {};
    return CzytajPlik(txt, 1 << 22).value_or("");
  }
  static inline QGuiApplication* app_ = nullptr;
};

TEST_F(Pdf, WyslanaIPotwierdzonaDrukujeUpoIPotwierdzenie) {
  test::FalszywaBramka bramka({"--upo", "301,200"});
  ASSERT_TRUE(bramka.uruchomiona());
  auto z = std::make_shared<test::ZestawienieTestowe>();
  z->lista.push_back(test::ZestawienieTestowe::NowyPit38());
  PlanEDeklaracji plan(z, test::UstawieniaDoBramki(bramka.adres(), folder_));
  plan.Zaznacz(0);
  ASSERT_TRUE(test::PodpiszDanymiIWyslij(plan, *komunikaty_));
  auto& e = *z->lista.front();
  // Sent, not yet confirmed: the confirmation lists the record.
  ASSERT_EQ(e.oWysylka->nStatus, 2) << wszystkie();
  const fs::path potwierdzenie = folder_ / "potwierdzenie.pdf";
  ASSERT_TRUE(WydrukujPotwierdzenie(*DrukarkaQt::DoPdf(potwierdzenie.string(), 150), e, {})) << wszystkie();
  const std::string t1 = Tekst(potwierdzenie);
  if (t1.empty()) GTEST_SKIP() << "pdftotext (poppler-utils) nie jest dostępny";
  EXPECT_NE(t1.find("Potwierdzenie wysłania E-Deklaracji"), std::string::npos) << t1;
  EXPECT_NE(t1.find(e.oWysylka->cPV_RefID), std::string::npos) << t1;

  plan.sprawdz();
  ASSERT_EQ(e.oWysylka->nStatus, 4) << wszystkie();
  const fs::path upo = folder_ / "upo.pdf";
  ASSERT_TRUE(WydrukujPotwierdzenie(*DrukarkaQt::DoPdf(upo.string(), 150), e, {}));
  const std::string t2 = Tekst(upo);
  EXPECT_NE(t2.find("Urzędowe Poświadczenie Odbioru Dokumentu Elektronicznego"), std::string::npos) << t2;
  EXPECT_NE(t2.find(e.oWysylka->cPV_RefID), std::string::npos) << t2;
  EXPECT_NE(t2.find("1234567890"), std::string::npos) << t2;
  EXPECT_EQ(t2.find("5000.00"), std::string::npos);
}

}  // namespace
}  // namespace qv
