// A PIT-37 with its PIT/O, PIT/D, PIT-2K and ORD-ZU, each built by its own module, kept in a
// .pit file and read back by the program's model: every e-declaration and every header comes
// back as its own class, bound to the reopened set's form data and to its main return, with
// the same document and the same file after a second save. A stored text that a class would
// write otherwise, or that names what the form's class is not, gives that one the generic
// object, the stored document unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

#include "SrodowiskoEDeklaracjiPit37.h"
#include "forms/ModulyProgramu.h"
#include "platform/core/StanPubliczny.h"
#include "edecl/EDeklaracjaInterfejs.h"
#include "forms/edeklaracja/SerwisEDeklaracjiModelu.h"
#include "edecl/ZapisEDeklaracji.h"
#include "forms/attachments/pitd/edeklaracja/EDeklaracjaPitD.h"
#include "forms/attachments/pitd/oblicz/PitD.h"
#include "forms/attachments/pito/edeklaracja/EDeklaracjaPitO.h"
#include "forms/attachments/pito/oblicz/PozycjePitO.h"
#include "forms/attachments/pito/oblicz/OdliczeniaPitO.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/other/ordzu/edeklaracja/EDeklaracjaOrdZu.h"
#include "forms/other/ordzu/ModulOrdZu.h"
#include "tests/pomocnicze/PodgladEDeklaracji.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUzasadnienie = "Pominięto przychód z umowy zlecenia.";

std::string Zamien(std::string t, const std::string& co, const std::string& na) {
  const std::size_t gdzie = t.find(co);
  if (gdzie == std::string::npos) throw std::logic_error("brak w zapisie: " + co);
  return t.replace(gdzie, co.size(), na);
}

class ZapisZalacznikow : public EDeklaracjaPit37WPliku {
 protected:
  void SetUp() override {
    // The attachments' own modules, so that the fixture puts in no stand-ins.
    ResetujStanPubliczny();
    ZarejestrujModulyProgramu();
    EDeklaracjaPit37WPliku::SetUp();

    Zestaw(1);
    ZeWszystkimiZalacznikami();
    Pit37().TSub(7, 2, "1");  // a correction, justified on its ORD-ZU
    Pit37().TSub(7, 3, kUzasadnienie);
    Formularz(1, "ORDZU", "PIT37").TSub(13, 1, kUzasadnienie);
    Pit37().T(5, "2025");
    Pit37().T(6, kUrzad);
    Formularz(1, "PITO", "PIT37").T(11, "1000.00");
    Formularz(1, "PITD").T(10, "500.00");
    // A statement the PIT-2K schema takes: one kind, the expenses, the credit and its year.
    FormularzDane& pit2K = Formularz(1, "PIT2K");
    pit2K.TSub(9, 1, "1");
    for (auto [p, t] : {std::pair{10, "200000.00"}, {11, "150000.00"}, {14, "2004"}, {15, "100000.00"}}) pit2K.T(p, t);
    z->StworzEDeklaracjeWszystkie();
    ASSERT_EQ(z->aEDeklaracje.size(), 1u);
    ASSERT_EQ(EDek(*z).aZalaczniki.size(), 4u) << EDek(*z).cNazwaPelna;
  }
  // The stored text read back for the set `zest` by the program's model.
  std::shared_ptr<EDeklaracja> Odtworz(const std::string& tekst, FormularzZestawienie& zest) {
    SerwisEDeklaracjiModelu serwis;
    auto w = std::dynamic_pointer_cast<EDeklaracjaWZestawieniu>(
        serwis.DeserializujDlaFormularzy(tekst, [&zest](const std::string& id) { return zest.ZnajdzFormularzEDeklaracji(id); }));
    if (!w) throw std::logic_error("zapis nie dał e-deklaracji");
    return w->EDek();
  }
};

TEST_F(ZapisZalacznikow, KazdaWracaJakoSwojaKlasaZTymSamymDokumentem) {
  EDeklaracja& e = EDek(*z);
  const std::string dokument = e.TekstXML();
  const std::vector<std::string> podglad = Podglad(e);
  ASSERT_GE(podglad.size(), 4u);
  ASSERT_EQ(podglad[0], "Rok");
  const std::string pierwszy = Zapisz(*z, "pierwszy.pit");

  FormularzZestawienie& w = Wczytaj("pierwszy.pit");
  EDeklaracja& o = EDek(w);
  ASSERT_NE(dynamic_cast<EDeklaracjaPit37*>(&o), nullptr) << o.NazwaKlasy();
  EXPECT_NE(dynamic_cast<EDeklaracjaNaglowekZeznania*>(o.oNaglowek.get()), nullptr);
  EXPECT_EQ(o.oNaglowek->NazwaKlasy(), "EDeklaracjaNaglowekPit37");
  EXPECT_EQ(o.TekstXML(), dokument);
  // The header's rows (year and office) are back in the preview.
  EXPECT_EQ(Podglad(o), podglad);

  struct Oczekiwany {
    const char* kod;
    std::optional<std::string> zalacznikDo;
    bool (*klasa)(const EDeklaracja&);
    bool (*naglowek)(const EDeklaracjaNaglowek*);
  };
  const Oczekiwany oczekiwane[] = {
      {"PITO", "PIT37", [](const EDeklaracja& x) { return dynamic_cast<const EDeklaracjaPitO3x*>(&x) != nullptr; },
       [](const EDeklaracjaNaglowek* n) { return dynamic_cast<const EDeklaracjaNaglowekPitO3x*>(n) != nullptr; }},
      {"PITD", std::nullopt, [](const EDeklaracja& x) { return dynamic_cast<const EDeklaracjaPitD*>(&x) != nullptr; },
       [](const EDeklaracjaNaglowek* n) { return dynamic_cast<const EDeklaracjaNaglowekPitD*>(n) != nullptr; }},
      {"PIT2K", std::nullopt, [](const EDeklaracja& x) { return dynamic_cast<const EDeklaracjaPit2K*>(&x) != nullptr; },
       [](const EDeklaracjaNaglowek* n) { return dynamic_cast<const EDeklaracjaNaglowekPit2K*>(n) != nullptr; }},
      {"ORDZU", "PIT37", [](const EDeklaracja& x) { return dynamic_cast<const EDeklaracjaOrdZU*>(&x) != nullptr; },
       [](const EDeklaracjaNaglowek* n) { return dynamic_cast<const EDeklaracjaNaglowekOrdZU*>(n) != nullptr; }},
  };
  ASSERT_EQ(o.aZalaczniki.size(), std::size(oczekiwane));
  for (std::size_t i = 0; i < std::size(oczekiwane); ++i) {
    const auto& [kod, zalacznikDo, klasa, naglowek] = oczekiwane[i];
    const EDeklaracja& zal = *o.aZalaczniki[i];
    SCOPED_TRACE(kod);
    EXPECT_TRUE(klasa(zal)) << zal.NazwaKlasy();
    EXPECT_TRUE(naglowek(zal.oNaglowek.get()));
    EXPECT_EQ(zal.oGlownaEDeklaracja, &o);
    EXPECT_EQ(zal.oWysylka->oEDek, &zal);
    // Bound to the reopened set's form data of the same form.
    const auto* wspolne = dynamic_cast<const EDeklaracjaWspolne*>(&zal);
    ASSERT_NE(wspolne, nullptr);
    EXPECT_EQ(wspolne->oFD, w.ZnajdzFormularz(1, std::string(kod), std::nullopt, zalacznikDo));
    EXPECT_EQ(zal.cNazwaID, e.aZalaczniki[i]->cNazwaID);
  }

  const std::string drugi = Zapisz(w, "drugi.pit");
  EXPECT_TRUE(drugi == pierwszy) << "drugi zapis różni się od pierwszego";
}

// A set file of the version before attachments and headers named what they are: the same
// document, the main return of its class with the header its class makes, the attachments
// generic (their form data cannot be told).
TEST_F(ZapisZalacznikow, ZapisSprzedZmianyTenSamDokument) {
  const std::string zapis = z->aEDeklaracje.at(0)->Serializuj();
  std::string stary = zapis;
  for (const std::string klasa : {"EDeklaracjaNaglowekPit37", "EDeklaracjaNaglowekPitO3x", "EDeklaracjaNaglowekPitD",
                                  "EDeklaracjaNaglowekPit2K", "EDeklaracjaNaglowekOrdZU"})
    stary = Zamien(stary, "<Naglowek klasa=\"" + klasa + "\">", "<Naglowek>");
  for (const auto& zal : EDek(*z).aZalaczniki)
    stary = Zamien(stary, "<T n=\"cNazwaID\">" + zal->cNazwaID + "</T>", "");
  ASSERT_EQ(stary.find("klasa=\"EDeklaracjaNaglowek"), std::string::npos);

  auto o = Odtworz(stary, *z);
  EXPECT_EQ(o->TekstXML(), EDek(*z).TekstXML());
  EXPECT_NE(dynamic_cast<EDeklaracjaPit37*>(o.get()), nullptr);
  EXPECT_NE(dynamic_cast<EDeklaracjaNaglowekZeznania*>(o->oNaglowek.get()), nullptr);
  EXPECT_EQ(o->oNaglowek->NazwaKlasy(), "EDeklaracjaNaglowekPit37");
  EXPECT_EQ(Podglad(*o), Podglad(EDek(*z)));
  for (const auto& zal : o->aZalaczniki) {
    EXPECT_NE(dynamic_cast<EDeklaracjaOdtworzona*>(zal.get()), nullptr) << zal->NazwaKlasy();
    EXPECT_EQ(zal->oGlownaEDeklaracja, o.get());
  }
  // Saved again, it names the header's class now, and gives the same document.
  const std::string nowy = ZapisEDeklaracji::Zapisz(*o);
  EXPECT_NE(nowy.find("<Naglowek klasa=\"EDeklaracjaNaglowekPit37\">"), std::string::npos);
  EXPECT_EQ(Odtworz(nowy, *z)->TekstXML(), EDek(*z).TekstXML());
}

// Texts that a class would write otherwise, or that name what the form's class is not: only
// that e-declaration is the generic one, the others keep their classes, and the document and
// the stored text stay as they were.
TEST_F(ZapisZalacznikow, InnyDokumentKlasyDajeOgolnaTylkoTejJednej) {
  const std::string zapis = z->aEDeklaracje.at(0)->Serializuj();
  const std::string idPitO = EDek(*z).aZalaczniki[0]->cNazwaID;
  struct Przypadek {
    const char* opis;
    std::string co, na;
    int ogolna;  // -1 the main return, else the attachment's index
  };
  const Przypadek przypadki[] = {
      {"element ORD-ZU starej wersji klasy", "element=\"Zalacznik_ORD-ZU\"", "element=\"Zalacznik_ORD-ZU_v9\"", 3},
      {"przestrzeń PIT/D starej wersji schematu", "eD/PITD/\"", "eD/PITD_stary/\"", -1},
      {"nagłówek nieznany klasie PIT/D", "<Naglowek klasa=\"EDeklaracjaNaglowekPitD\">",
       "<Naglowek klasa=\"EDeklaracjaNaglowekInny\">", 1},
      {"klasa innego formularza dla danych PIT/O", "klasa=\"EDeklaracjaPitO3x\"", "klasa=\"EDeklaracjaPitD\"", 0},
      {"dane formularza, których zestaw nie ma", "<T n=\"cNazwaID\">" + idPitO + "</T>",
       "<T n=\"cNazwaID\">PITO 1 zal.7 do PIT37</T>", 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const std::string tekst = Zamien(zapis, p.co, p.na);
    // The document the stored text gives by itself.
    auto ogolna = ZapisEDeklaracji::Odtworz(tekst);
    ASSERT_NE(ogolna, nullptr);
    auto o = Odtworz(tekst, *z);
    EXPECT_EQ(o->TekstXML(), ogolna->TekstXML());
    EXPECT_TRUE(ZapisEDeklaracji::Zapisz(*o) == tekst);
    EXPECT_EQ(p.ogolna == -1, dynamic_cast<EDeklaracjaOdtworzona*>(o.get()) != nullptr) << o->NazwaKlasy();
    ASSERT_EQ(o->aZalaczniki.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      const EDeklaracja& zal = *o->aZalaczniki[static_cast<std::size_t>(i)];
      EXPECT_EQ(i == p.ogolna, dynamic_cast<const EDeklaracjaOdtworzona*>(&zal) != nullptr) << i << " " << zal.NazwaKlasy();
      EXPECT_EQ(zal.oGlownaEDeklaracja, o.get());
    }
  }
  // The element of the older ORD-ZU is kept in the document, not the one the class writes now.
  EXPECT_NE(Odtworz(Zamien(zapis, "element=\"Zalacznik_ORD-ZU\"", "element=\"Zalacznik_ORD-ZU_v9\""), *z)
                ->TekstXML()
                .find("zzu:Zalacznik_ORD-ZU_v9"),
            std::string::npos);
}

}  // namespace
}  // namespace qv::test
