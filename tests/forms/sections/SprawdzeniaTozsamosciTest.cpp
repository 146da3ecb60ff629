#include "forms/sections/dane/SprawdzeniaTozsamosci.h"

#include <gtest/gtest.h>

#include <memory>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/WierszZastepczy.h"

using qv::Liczba;

namespace {

// A form of three positions: 1 identifier (choice, NIP, PESEL), 2 birth date, 3 spare.
class Tozsamosc : public ::testing::Test {
 protected:
  void SetUp() override {
    qv::RejestrModulow::Instancja().Wyrejestruj("DSF1");
    qv::RejestrModulow::Instancja().Zarejestruj(qv::test::WierszZastepczy("DSF1", [](qv::FormularzDane& fd) {
      fd.UstalLiczbePol(2);
      fd.DodajPole(1, 1, 1, 0).DodajPole(1, 1, 2, 0).DodajPole(1, 1, 3, 0);
      fd.DodajPole(2, 1, 4, 0);
    }));
    komunikaty = std::make_shared<qv::KomunikatyNagrywane>();
    poprzednie = qv::UstawKomunikaty(komunikaty);
    fd = std::make_unique<qv::FormularzDane>(nullptr, 1, "DSF1");
  }
  void TearDown() override {
    fd.reset();
    qv::UstawKomunikaty(poprzednie);
    qv::RejestrModulow::Instancja().Wyrejestruj("DSF1");
  }
  // The text of the only notice shown, or "" when none was.
  std::string uwaga() const {
    EXPECT_LE(komunikaty->wpisy().size(), 1u);
    return komunikaty->wpisy().empty() ? "" : komunikaty->wpisy().back().tekst;
  }
  std::string sprawdzPESEL(const std::string& pesel, const std::string& data) {
    komunikaty->wyczysc();
    fd->TSub(1, 3, pesel);
    fd->TSub(2, 1, data);
    qv::FORMULARZDANESPRAWDZPESEL(*fd, 2, 1, 1, 3);
    return uwaga();
  }
  // `przekazane`: in the calculation the program starts when it opens or prints the form,
  // passing its first field on.
  std::string sprawdzNIP(const std::string& nip, bool przekazane = false) {
    komunikaty->wyczysc();
    fd->TSub(1, 2, nip);
    if (przekazane) {
      qv::FormularzDane::PoleNaEkranie pole;
      pole.pozycja = 1;
      pole.sub = 1;
      pole.wymuszone = true;
      fd->UstawEdytowanePole(pole);
    }
    qv::FORMULARZDANESPRAWDZNIP(*fd, 1, 2);
    fd->UstawEdytowanePole(std::nullopt);
    return uwaga();
  }

  std::shared_ptr<qv::KomunikatyNagrywane> komunikaty;
  std::shared_ptr<qv::Komunikaty> poprzednie;
  std::unique_ptr<qv::FormularzDane> fd;
};

TEST_F(Tozsamosc, PESEL) {
  const std::string naglowek = "Wprowadzony numer PESEL jest nieprawidłowy.\r\n\r\n";
  struct {
    const char* pesel;
    const char* data;
    std::string uwaga;
  } przypadki[] = {
      {"44051401359", "14051944", ""},
      {" 44051401359 ", "", ""},                  // no birth date: only the check digit
      {"", "14051944", ""},                       // no PESEL: nothing to say
      {"4405140135", "14051944", naglowek + "Wymagane 11 cyfr."},
      {"44051401a59", "", naglowek + "Wymagane 11 cyfr."},
      {"44051401358", "14051944", naglowek + "Nieprawidłowa suma kontrolna."},
      {"44051401359", "15051944", naglowek + "Wprowadzona data urodzenia różni się od daty wynikającej z numeru PESEL."},
      {"02270300008", "03072002", ""},            // month 27: a birth in 2002
      {"02270300008", "03071902", ""},            // only YYMMDD is compared
      {"00000000000", "", ""},                    // check digit 10 is taken as 0
      {"44051401359999", "14051944", ""},         // characters after the eleventh are not read
      // Every century the PESEL encodes in its month: 1800s (+80), 2100s (+40), 2200s (+60).
      {"90851401350", "14051890", ""},
      {"05451401352", "14052105", ""},
      {"05651401358", "14052205", ""},
      {"05651401358", "14062205", naglowek + "Wprowadzona data urodzenia różni się od daty wynikającej z numeru PESEL."},
      // Any length, any letters: the check's message, never an exception.
      {"ą4051401359", "14051944", naglowek + "Wymagane 11 cyfr."},
      {"４４０５１４０１３５９", "", naglowek + "Wymagane 11 cyfr."},  // full-width digits are not digits
      {"4", "14051944", naglowek + "Wymagane 11 cyfr."},
  };
  for (const auto& p : przypadki) EXPECT_EQ(sprawdzPESEL(p.pesel, p.data), p.uwaga) << p.pesel << " / " << p.data;
}

TEST_F(Tozsamosc, NIP) {
  struct {
    const char* nip;
    const char* uwaga;
  } przypadki[] = {
      {"1234563218", ""},
      {"123-456-32-18", ""},
      {"12-34-56-32-18", ""},
      {"---", ""},
      {"", ""},
      {"123 456 32 18", "Wprowadzony NIP jest nieprawidłowy.\r\n\r\nWymagane 10 cyfr."},
      {"123456321", "Wprowadzony NIP jest nieprawidłowy.\r\n\r\nWymagane 10 cyfr."},
      {"1234563219", "Wprowadzony numer NIP jest nieprawidłowy.\r\n\r\nNieprawidłowa suma kontrolna."},
      {"1234567890", "Wprowadzony numer NIP jest nieprawidłowy.\r\n\r\nNieprawidłowa suma kontrolna."},  // remainder 10
      {"１２３４５６３２１８", "Wprowadzony NIP jest nieprawidłowy.\r\n\r\nWymagane 10 cyfr."},
      {"PL1234563218", "Wprowadzony NIP jest nieprawidłowy.\r\n\r\nWymagane 10 cyfr."},
  };
  for (const auto& p : przypadki) EXPECT_EQ(sprawdzNIP(p.nip), p.uwaga) << p.nip;
  // Only the first ten characters are read, however long the text.
  EXPECT_EQ(sprawdzNIP("1234563218" + std::string(5000, 'x')), "");
  // The program opening or printing the form says nothing of it.
  EXPECT_EQ(sprawdzNIP("1234563219", true), "");
  EXPECT_EQ(sprawdzNIP("123", true), "");
}

TEST_F(Tozsamosc, DataZPESEL) {
  fd->TSub(2, 1, "01011990");
  fd->TSub(1, 3, "  ");
  qv::PRZEPISZDATEZPESELU(*fd, 1, 3, 2);
  EXPECT_EQ(fd->Pole(2), "01011990");  // an empty PESEL leaves the date alone
  fd->TSub(1, 3, "02270300008");
  qv::PRZEPISZDATEZPESELU(*fd, 1, 3, 2);
  EXPECT_EQ(fd->Pole(2), "03072002");
  fd->TSub(1, 3, "90851401350");
  qv::PRZEPISZDATEZPESELU(*fd, 1, 3, 2);
  EXPECT_EQ(fd->Pole(2), "14051890");
  // No valid date in it (a mistyped or incomplete PESEL): the birth date typed stays.
  for (const char* zly : {"99999999999", "4405", "44133201359", "4a051401359"}) {
    fd->TSub(2, 1, "03072002");
    fd->TSub(1, 3, zly);
    qv::PRZEPISZDATEZPESELU(*fd, 1, 3, 2);
    EXPECT_EQ(fd->Pole(2), "03072002") << zly;
  }
}

TEST_F(Tozsamosc, NIPLubPESELZDanychOsobowychZestawienia) {
  qv::FormularzZestawienie zestawienie;
  qv::FormularzDane dane(&zestawienie, 1, "DSF1");
  for (int osoba : {1, 2}) {
    zestawienie.DaneOsobowe(osoba, qv::DanaOsoby::NIP) = osoba == 1 ? "1234563218" : "5260001246";
    zestawienie.DaneOsobowe(osoba, qv::DanaOsoby::PESEL) = osoba == 1 ? "44051401359" : "02270300008";
  }
  struct {
    int osoba;
    const char* wybor;
    const char* wynik;
  } przypadki[] = {{1, "0", "1234563218"}, {1, "", "1234563218"}, {1, "1", "44051401359"},
                   {2, "0", "5260001246"}, {2, "1", "02270300008"}, {2, " 1", "02270300008"}};
  for (const auto& p : przypadki) {
    zestawienie.DaneOsobowe(p.osoba, qv::DanaOsoby::Identyfikator) = p.wybor;
    EXPECT_EQ(qv::NIPLUBPESEL(dane, p.osoba), p.wynik) << p.osoba << " / [" << p.wybor << "]";
  }
  // A form that belongs to no return set has no identifier to give.
  EXPECT_EQ(qv::NIPLUBPESEL(*fd, 1), "");
}

}  // namespace
