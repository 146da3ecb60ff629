/*
 * Checks the format of a form set file from single values up to files on disk. A descriptor and a
 * nested array of values are encoded to text and decoded back, and the result must match both as
 * values and byte for byte. Decoding is then given malformed headers and values, excessive nesting
 * and counts, and damaged copies of a good file, and must refuse them with a reason or read them
 * without throwing. The last test goes through saving and opening, with their error messages and
 * the removal of leftover copies.
 */
#include "lib/setfile/PlikZestawu.h"
#include "platform/core/Pliki.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <unistd.h>

using qv::Liczba;
using qv::Wartosc;
using vivevodo::PlikZestawu;
using vivevodo::QVZestawFormularzy;

namespace {

// A content with every kind the list holds, nested as a set nests its arrays.
qv::TablicaPtr przykladowaZawartosc() {
  auto osoba = Wartosc::tablica({Wartosc("Jan"), Wartosc("Kowalski"), Wartosc("44051401359"), Wartosc()});
  // Covers the edges of each kind: a negative number and one with 18 decimals, an empty date, an
  // empty text, an empty array, and a text with quotes, a control character and a four-byte
  // character. The text given with an explicit length of 8 is not valid UTF-8, so it cannot be
  // written as ordinary text.
  return Wartosc::tablica({Wartosc("Wersja"), Wartosc(26), Wartosc("2025"), Wartosc("uid-1"),
                           Wartosc(Liczba::z("-1234.56")), Wartosc(Liczba::z("0.000000000000000001")),
                           Wartosc(true), Wartosc(false), Wartosc(qv::Data::utworz(2025, 12, 31)),
                           Wartosc(qv::Data{}), Wartosc(), Wartosc(""),
                           Wartosc("cudzysłów \" ukośnik \\ nowa\nlinia \t tab \x01 ąęłżź 😀"),
                           Wartosc(std::string("\xA5\x86 cp852", 8)), osoba, Wartosc::tablica()})
      .tablicaPtr();
}

QVZestawFormularzy przykladowyOpis() {
  // The name holds characters that are special in markup; they must come back unchanged.
  QVZestawFormularzy d;
  d.Nazwa = "Kowalscy & <syn>";
  d.Plik = "/home/jan/Kowalscy.pit";
  d.dataModyfikacji = "2026.03.01 10:00:00";
  return d;
}

TEST(PlikZestawu, ZapisIOdczytOddajaTeSameWartosciITeSameBajty) {
  auto zawartosc = przykladowaZawartosc();
  std::string bajty = PlikZestawu::kodujStrukture(przykladowyOpis(), zawartosc);
  EXPECT_TRUE(bajty.starts_with(R"({"format":"Yearender/zestaw-formularzy","kodowanie":1,"wartosc":)"));
  std::string blad;
  auto s = PlikZestawu::dekodujStrukture(bajty, &blad);
  ASSERT_TRUE(s) << blad;
  EXPECT_EQ(s->opis, przykladowyOpis());
  // The pointers are dereferenced to compare contents; the decoded array is a different object
  // from the original.
  EXPECT_EQ(*s->zawartosc, *zawartosc);
  // Encoding the decoded set again must give the same bytes, so each value has one written form.
  EXPECT_EQ(PlikZestawu::kodujStrukture(s->opis, s->zawartosc), bajty);
}

TEST(PlikZestawu, KanonicznyZapisWartosci) {
  auto zapis = [](const Wartosc& w) {
    std::string b = PlikZestawu::koduj(w);
    std::string glowa = R"({"format":"Yearender/zestaw-formularzy","kodowanie":1,"wartosc":)";
    // Cuts off the fixed header and the last two characters, the closing brace and the line end,
    // leaving just the value.
    return b.substr(glowa.size(), b.size() - glowa.size() - 2);
  };
  EXPECT_EQ(zapis(Wartosc()), R"({"$":"brak"})");
  // Trailing zeros are dropped, so equal numbers are written alike.
  EXPECT_EQ(zapis(Wartosc(Liczba::z("12.50"))), "12.5");
  EXPECT_EQ(zapis(Wartosc(qv::Data::utworz(2025, 1, 2))), R"({"$":"data","v":"20250102"})");
  EXPECT_EQ(zapis(Wartosc(qv::Data{})), R"({"$":"data","v":""})");
  EXPECT_EQ(zapis(Wartosc(std::string("\xFF"))), R"({"$":"bajty","v":"/w=="})");
  EXPECT_EQ(zapis(Wartosc::tablica({Wartosc(1), Wartosc("a")})), R"([1,"a"])");
  // An object of a class the format does not know is an error in the calling program, so encoding
  // throws instead of writing something unreadable.
  EXPECT_THROW(PlikZestawu::koduj(Wartosc(qv::Obiekt{"Inna", {}})), std::logic_error);
}

TEST(PlikZestawu, OdczytJestScisly) {
  const std::string glowa = R"({"format":"Yearender/zestaw-formularzy","kodowanie":1,"wartosc":)";
  // The header is matched strictly: another format name, another encoding number or the same keys
  // in another order is refused.
  const char* zle[] = {
      "",
      "losowe bajty",
      R"({"format":"Inny","kodowanie":1,"wartosc":1})",
      R"({"format":"Yearender/zestaw-formularzy","kodowanie":2,"wartosc":1})",
      R"({"kodowanie":1,"format":"Yearender/zestaw-formularzy","wartosc":1})",
  };
  for (const char* z : zle) EXPECT_FALSE(PlikZestawu::dekoduj(z)) << z;
  // Each entry breaks one rule of the value syntax, among them number forms such as 01 or 1e3,
  // unclosed or overfull brackets, an unknown kind, an extra key, a date that does not exist, a
  // lone surrogate, a raw control character, and cut or overlong UTF-8.
  const char* zleWartosci[] = {
      "null", "1e3", "01", "1.", ".5", "+1", "\"bez końca", "[1,2", "[1,]", "{}", R"({"$":"obiekt"})",
      R"({"$":"brak","x":1})", R"({"$":"data","v":"20250230"})", R"({"$":"data","v":"2025-01-01"})",
      R"({"$":"bajty","v":"YQ=="})",  // a valid text must be written as text
      R"({"$":"bajty","v":"%%%%"})", R"({"$":"QVZestawFormularzy","Nazwa":"x"})",
      "\"\\ud800\"", "\"\x01\"", "\"\xC3\"", "\"\xC0\x80\"", "1 2", "[1]]", "tru",
      "100000000000000000000000000000000000000000",
      "1.0000000000000000001",  // more decimals than the decimal holds: never rounded
  };
  for (const char* z : zleWartosci) {
    std::string blad;
    EXPECT_FALSE(PlikZestawu::dekoduj(glowa + z + "}", &blad)) << z;
    EXPECT_FALSE(blad.empty()) << z;
  }
  // Reading allows what the writer does not produce here, spaces between elements, and it accepts
  // escaped characters, including a surrogate pair.
  EXPECT_TRUE(PlikZestawu::dekoduj(glowa + "[ 1 , \"\\u0105\\ud83d\\ude00\" ]}\n"));
  // The shape of a set file: exactly the descriptor and the content.
  EXPECT_FALSE(PlikZestawu::dekodujStrukture(PlikZestawu::koduj(Wartosc::tablica({Wartosc(1)}))));
  // The first element is a proper descriptor, but the second is a text where the content array
  // belongs.
  EXPECT_FALSE(PlikZestawu::dekodujStrukture(
      PlikZestawu::koduj(Wartosc::tablica({Wartosc(QVZestawFormularzy{}.doObiektu()), Wartosc("x")}))));
}

TEST(PlikZestawu, ZagniezdzenieIRozmiarMajaGranice) {
  const std::string glowa = R"({"format":"Yearender/zestaw-formularzy","kodowanie":1,"wartosc":)";
  // The brackets are balanced, so the nesting depth is the only reason to refuse this text.
  std::string gleboka = glowa + std::string(100000, '[') + std::string(100000, ']') + "}";
  EXPECT_FALSE(PlikZestawu::dekoduj(gleboka));
  std::string duza(PlikZestawu::kMaksBajtow + 1, ' ');
  EXPECT_FALSE(PlikZestawu::dekoduj(duza));
  // A few megabytes of tiny values would take a hundred times their size: refused by their
  // count, with the reason.
  std::string drobne = glowa + "[";
  for (std::size_t i = 0; i < PlikZestawu::kMaksWartosci; ++i) drobne += "[],";
  drobne += "[]]}";
  // Makes sure the limit on the number of values is what refuses the text, not the limit on bytes.
  ASSERT_LT(drobne.size(), PlikZestawu::kMaksBajtow);
  std::string blad;
  EXPECT_FALSE(PlikZestawu::dekoduj(drobne, &blad));
  EXPECT_EQ(blad.rfind("zbyt wiele wartości", 0), 0u) << blad;
  // Just within the bounds it is read.
  std::string mniej = glowa + "[";
  // Reaches the limit exactly when the outer array is counted as a value: with a limit of 5 the
  // loop adds three zeros, the line below a fourth, and the array is the fifth.
  for (std::size_t i = 0; i + 2 < PlikZestawu::kMaksWartosci; ++i) mniej += "0,";
  mniej += "0]}";
  EXPECT_TRUE(PlikZestawu::dekoduj(mniej));
}

TEST(PlikZestawu, UszkodzonePlikiNigdyNieKoncza) {
  // Every truncation and random byte flips of a real file: refused or read, never a crash.
  std::string bajty = PlikZestawu::kodujStrukture(przykladowyOpis(), przykladowaZawartosc());
  ASSERT_EQ(bajty.back(), '\n');  // the final line end is the only byte a reader can do without
  // The longest prefix tried lacks both the closing brace and the line end; dropping the line end
  // alone would leave a readable file.
  for (std::size_t n = 0; n + 1 < bajty.size(); ++n) EXPECT_FALSE(PlikZestawu::dekodujStrukture(bajty.substr(0, n))) << n;
  // The fixed seed repeats the same damage on every run, so a failure can be reproduced.
  std::mt19937 los(7);
  for (int i = 0; i < 3000; ++i) {
    std::string zmieniony = bajty;
    for (int k = 0; k < 3; ++k) zmieniony[los() % zmieniony.size()] = static_cast<char>(los() % 256);
    // The result is not checked, because a changed byte inside a text can still leave a valid
    // file.
    EXPECT_NO_THROW(PlikZestawu::dekodujStrukture(zmieniony));
  }
}

TEST(PlikZestawu, PlikNaDysku) {
  // The process number in the name keeps test runs going on at the same time out of each other's
  // folder.
  auto folder = std::filesystem::temp_directory_path() / ("qv_plik_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  auto plik = folder / "zestaw.pit";
  ASSERT_TRUE(PlikZestawu::zapisz(plik, przykladowyOpis(), przykladowaZawartosc()));
  auto s = PlikZestawu::czytaj(plik);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->opis, przykladowyOpis());

  // A save that cannot be written leaves the previous file as it was.
  std::string przed = *qv::CzytajPlik(plik, 1 << 20);
  std::string blad;
  // The folder brak was never created, so the save has nowhere to write and must report why.
  EXPECT_FALSE(PlikZestawu::zapisz(folder / "brak" / "zestaw.pit", przykladowyOpis(), przykladowaZawartosc(), &blad));
  EXPECT_FALSE(blad.empty());
  EXPECT_EQ(*qv::CzytajPlik(plik, 1 << 20), przed);

  EXPECT_FALSE(PlikZestawu::czytaj(folder / "nie ma takiego.pit", &blad));
  EXPECT_EQ(blad, "plik lub folder nie istnieje");
  // The stream is a temporary, so the file is written out and closed before the next line reads
  // it.
  std::ofstream(folder / "zly.pit") << "to nie jest zestaw";
  EXPECT_FALSE(PlikZestawu::czytaj(folder / "zly.pit", &blad));
  EXPECT_EQ(blad, "to nie jest plik zestawu formularzy (bajt 0)");

  // The hidden copy an interrupted save left beside the set goes when the set is opened.
  std::ofstream(folder / ".zestaw.pit.k9Wq2z") << "kopia z danymi osobowymi";
  EXPECT_TRUE(PlikZestawu::czytaj(plik));
  EXPECT_FALSE(std::filesystem::exists(folder / ".zestaw.pit.k9Wq2z"));
  std::filesystem::remove_all(folder);
}

}  // namespace
