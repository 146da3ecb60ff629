#include "platform/ui/Komunikaty.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace {

TEST(Komunikaty, NagrywaneZapisujaIOdpowiadajaWedlugScenariusza) {
  auto nagrane = std::make_shared<qv::KomunikatyNagrywane>();
  auto poprzednie = qv::UstawKomunikaty(nagrane);
  nagrane->odpowiadaj(true);
  qv::NIEPOWODZENIE("Brak pola 17");
  qv::POWIADOMIENIE("linia 1\r\nlinia 2");
  EXPECT_TRUE(qv::PYTANIE("Zapisać zmiany?"));
  EXPECT_FALSE(qv::PYTANIE("Drugie pytanie?"));  // no scripted answer left
  qv::UstawKomunikaty(poprzednie);

  using R = qv::KomunikatyNagrywane::Rodzaj;
  ASSERT_EQ(nagrane->wpisy().size(), 4u);
  EXPECT_EQ(nagrane->wpisy()[0].rodzaj, R::Niepowodzenie);
  EXPECT_EQ(nagrane->wpisy()[0].tekst, "Brak pola 17");
  EXPECT_EQ(nagrane->wpisy()[1].rodzaj, R::Powiadomienie);
  EXPECT_EQ(nagrane->wpisy()[2].rodzaj, R::Pytanie);
  EXPECT_TRUE(nagrane->wpisy()[2].odpowiedz);
  EXPECT_EQ(nagrane->bezOdpowiedzi(), 1);
}

TEST(Komunikaty, WsadoweNigdyNieCzekaja) {
  // Without an installed implementation the batch one answers: no question may block.
  qv::UstawKomunikaty(nullptr);
  EXPECT_FALSE(qv::PYTANIE("Czy kontynuować?"));
  qv::UstawKomunikaty(std::make_shared<qv::KomunikatyWsadowe>(true));
  EXPECT_TRUE(qv::PYTANIE("Czy kontynuować?"));
  qv::UstawKomunikaty(nullptr);
}

// On a terminal a bare carriage return puts the next line over the one before it.
TEST(Komunikaty, WsadoweLamiaWierszeZnakiemNowegoWiersza) {
  qv::UstawKomunikaty(std::make_shared<qv::KomunikatyWsadowe>());
  ::testing::internal::CaptureStderr();
  qv::NIEPOWODZENIE("Nie zapisano.\r\rPrzyczyna: brak miejsca.\r\nKoniec");
  const std::string wyjscie = ::testing::internal::GetCapturedStderr();
  qv::UstawKomunikaty(nullptr);
  EXPECT_EQ(wyjscie, "NIEPOWODZENIE: Nie zapisano.\n\nPrzyczyna: brak miejsca.\nKoniec\n");
}

}  // namespace

namespace {

TEST(Komunikaty, PowiadomienieUkryteNaZyczenieNiePokazujeSiePonownie) {
  auto nagrane = std::make_shared<qv::KomunikatyNagrywane>();
  auto poprzednie = qv::UstawKomunikaty(nagrane);
  qv::PokazujUkrytePowiadomienia();
  using R = qv::KomunikatyNagrywane::Rodzaj;

  qv::POWIADOMIENIEZMOZLIWOSCIAUKRYCIA("Struktura jest prawidłowa");  // shown, not hidden
  nagrane->ukrywaj(true);
  qv::POWIADOMIENIEZMOZLIWOSCIAUKRYCIA("Struktura jest prawidłowa");  // shown, now hidden
  qv::POWIADOMIENIEZMOZLIWOSCIAUKRYCIA("Struktura jest prawidłowa");  // not shown
  qv::POWIADOMIENIEZMOZLIWOSCIAUKRYCIA("Inny komunikat");             // another text still shows
  ASSERT_EQ(nagrane->wpisy().size(), 3u);
  EXPECT_EQ(nagrane->wpisy()[0].rodzaj, R::PowiadomienieZUkryciem);
  EXPECT_FALSE(nagrane->wpisy()[0].odpowiedz);
  EXPECT_TRUE(nagrane->wpisy()[1].odpowiedz);
  EXPECT_EQ(nagrane->wpisy()[2].tekst, "Inny komunikat");

  // The choice holds whichever implementation is installed; the batch one never hides.
  qv::UstawKomunikaty(std::make_shared<qv::KomunikatyWsadowe>());
  qv::POWIADOMIENIEZMOZLIWOSCIAUKRYCIA("Inny komunikat");
  qv::UstawKomunikaty(nagrane);
  qv::POWIADOMIENIEZMOZLIWOSCIAUKRYCIA("Inny komunikat");
  qv::POWIADOMIENIEZMOZLIWOSCIAUKRYCIA("Struktura jest prawidłowa");
  EXPECT_EQ(nagrane->wpisy().size(), 4u);
  EXPECT_EQ(nagrane->wpisy().back().tekst, "Inny komunikat");

  qv::PokazujUkrytePowiadomienia();
  qv::POWIADOMIENIEZMOZLIWOSCIAUKRYCIA("Struktura jest prawidłowa");
  EXPECT_EQ(nagrane->wpisy().size(), 5u);
  qv::UstawKomunikaty(poprzednie);
}

}  // namespace

namespace {

// A store of hidden notices as the program's settings would be: a set of texts, or one whose
// file cannot be read or written.
class PamiecTestowa : public qv::PamiecUkrytychPowiadomien {
 public:
  bool czyUkryte(std::string_view tekst) override {
    if (nieczytelna) throw std::runtime_error("uszkodzony magazyn");
    return teksty.contains(std::string(tekst));
  }
  void ukryj(std::string_view tekst) override {
    if (niezapisywalna) throw std::runtime_error("brak miejsca");
    teksty.emplace(tekst);
  }
  std::set<std::string> teksty;
  bool nieczytelna = false;
  bool niezapisywalna = false;
};

TEST(Komunikaty, UkrycieTrafiaDoPamieciIObowiazujeWNastepnymUruchomieniu) {
  auto nagrane = std::make_shared<qv::KomunikatyNagrywane>();
  auto poprzednie = qv::UstawKomunikaty(nagrane);
  auto pamiec = std::make_shared<PamiecTestowa>();
  qv::UstawPamiecUkrytychPowiadomien(pamiec);
  qv::PokazujUkrytePowiadomienia();

  nagrane->ukrywaj(true);
  qv::POWIADOMIENIEZMOZLIWOSCIAUKRYCIA("Struktura jest prawidłowa");
  EXPECT_EQ(pamiec->teksty, std::set<std::string>{"Struktura jest prawidłowa"});
  // A new run: nothing remembered in memory, the store still holds the choice.
  qv::PokazujUkrytePowiadomienia();
  qv::POWIADOMIENIEZMOZLIWOSCIAUKRYCIA("Struktura jest prawidłowa");
  qv::POWIADOMIENIEZMOZLIWOSCIAUKRYCIA("Inny komunikat");
  ASSERT_EQ(nagrane->wpisy().size(), 2u);
  EXPECT_EQ(nagrane->wpisy()[1].tekst, "Inny komunikat");

  qv::UstawPamiecUkrytychPowiadomien(nullptr);
  qv::PokazujUkrytePowiadomienia();
  qv::UstawKomunikaty(poprzednie);
}

TEST(Komunikaty, UszkodzonaPamiecNigdyNieZatrzymujePowiadomienia) {
  auto nagrane = std::make_shared<qv::KomunikatyNagrywane>();
  auto poprzednie = qv::UstawKomunikaty(nagrane);
  auto pamiec = std::make_shared<PamiecTestowa>();
  pamiec->teksty = {"Struktura jest prawidłowa"};
  pamiec->nieczytelna = true;
  pamiec->niezapisywalna = true;
  qv::UstawPamiecUkrytychPowiadomien(pamiec);
  qv::PokazujUkrytePowiadomienia();

  // Unreadable: shown, though the store once held it; unwritable: the choice holds for the run.
  nagrane->ukrywaj(true);
  qv::POWIADOMIENIEZMOZLIWOSCIAUKRYCIA("Struktura jest prawidłowa");
  qv::POWIADOMIENIEZMOZLIWOSCIAUKRYCIA("Struktura jest prawidłowa");
  ASSERT_EQ(nagrane->wpisy().size(), 1u);
  EXPECT_TRUE(nagrane->wpisy()[0].odpowiedz);
  qv::POWIADOMIENIEZMOZLIWOSCIAUKRYCIA("Inny komunikat");
  EXPECT_EQ(nagrane->wpisy().size(), 2u);

  qv::UstawPamiecUkrytychPowiadomien(nullptr);
  qv::PokazujUkrytePowiadomienia();
  qv::UstawKomunikaty(poprzednie);
}

}  // namespace
