/*
 * Builds small company folder trees on disk and checks which amount PobierzKwote picks for a NIP.
 * Firma writes the tables of one company, a KatalogiKwoty value carries the paths, years and an
 * optional window callback, and each test then compares the result. The folders under "Biuro" stay
 * empty here, while the tables lie under folders of the same names in "Dane".
 */
#include <gtest/gtest.h>

#include "edecl/wysylka/KwotaAutoryzacji.h"
#include "platform/core/Wartosc.h"
#include "platform/tables/TabelaDBF.h"
#include "tests/edecl/wysylka/Pomocnicze.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

class Kwota : public test::WysylkaTestBaza {
 protected:
  // A company folder of the accounting product with its NIP and the stored amount.
  void Firma(const fs::path& folder, const std::string& nip, int rok, const std::string& kwota) {
    fs::create_directories(folder / "2025");
    fs::create_directories(folder / "Tabele");
    // Thirteen characters hold a NIP with its dashes, such as 123-456-78-90.
    ASSERT_TRUE(TabelaDBF::utworz(folder / "2025" / "FIRMA.dbf", {{"NIP", TypPolaDBF::Tekst, 13, 0}}));
    auto f = TabelaDBF::otworz(folder / "2025" / "FIRMA.dbf");
    ASSERT_TRUE(f && f->otworzDoZapisu());
    const int r = f->dopisz();
    ASSERT_TRUE(f->zapisz(r, 0, Wartosc(nip)));
    ASSERT_TRUE(TabelaDBF::utworz(folder / "Tabele" / "USTAW.dbf",
                                  {{"EDEKPODR", TypPolaDBF::Liczba, 4, 0}, {"EDEKPODK", TypPolaDBF::Liczba, 14, 2}}));
    auto u = TabelaDBF::otworz(folder / "Tabele" / "USTAW.dbf");
    ASSERT_TRUE(u && u->otworzDoZapisu());
    const int r2 = u->dopisz();
    // Year and amount go into the same record, so the amount counts for that year alone.
    ASSERT_TRUE(u->zapisz(r2, 0, Wartosc(Liczba(rok))));
    ASSERT_TRUE(u->zapisz(r2, 1, Wartosc(Liczba::z(kwota))));
  }
};

TEST_F(Kwota, PierwszaFirmaTegoNipuZKwotaSprzedDwochLat) {
  const fs::path program = folder_ / "program";
  KatalogiKwoty k{program, program / "Dane", 2025, 2026, {}};
  // This company sits in "Dane" itself, not in a subfolder, and must be found as well.
  Firma(program / "Dane", "999-999-99-99", 2024, "1.00");
  fs::create_directories(program / "Biuro" / "A");
  fs::create_directories(program / "Biuro" / "B");
  fs::create_directories(program / "Biuro" / "C");
  Firma(program / "Dane" / "A", "1234567890", 2023, "50.00");     // another year: skipped
  Firma(program / "Dane" / "B", "123-456-78-90", 2024, "71234.56");
  Firma(program / "Dane" / "C", "1234567890", 2024, "2.00");      // later in the listing
  EXPECT_EQ(STRTRIM(PobierzKwote("123-456-78-90", k), std::nullopt, 2), "71234.56");
  EXPECT_EQ(STRTRIM(PobierzKwote("999-999-99-99", k), std::nullopt, 2), "1.00");
  // An empty NIP and one that no folder holds both give a default Liczba.
  EXPECT_EQ(PobierzKwote("", k), Liczba());
  EXPECT_EQ(PobierzKwote("5555555555", k), Liczba());
  // The year sought is two back: 2026 gave 2024 and B's 71234.56, while 2025 gives 2023 and so A's
  // 50.00.
  k.rokBiezacy = 2025;
  EXPECT_EQ(STRTRIM(PobierzKwote("1234567890", k), std::nullopt, 2), "50.00");
}

// A long search shows the waiting window once, from the 11th folder on, and closes it
// before the amount comes back; a short one never shows it.
TEST_F(Kwota, OknoOczekiwaniaOdJedenastegoKatalogu) {
  const fs::path program = folder_ / "program";
  int pokazane = 0, otwarte = 0;
  KatalogiKwoty k{program, program / "Dane", 2025, 2026, [&]() -> std::shared_ptr<void> {
                    ++pokazane;
                    ++otwarte;
                    // A shared_ptr runs its deleter even over a null pointer, so otwarte drops
                    // when the last holder lets go.
                    return std::shared_ptr<void>(nullptr, [&](void*) { --otwarte; });
                  }};
  // Nine folders here and "Dane" itself make the ten that stay below the window's threshold.
  for (int i = 1; i <= 9; ++i) fs::create_directories(program / "Biuro" / ("F" + std::to_string(i)));
  for (int i = 1; i <= 9; ++i) fs::create_directories(program / "Dane" / ("F" + std::to_string(i)));
  EXPECT_EQ(PobierzKwote("1234567890", k), Liczba());  // ten folders: no window
  EXPECT_EQ(pokazane, 0);
  fs::create_directories(program / "Biuro" / "G");
  fs::create_directories(program / "Biuro" / "H");
  Firma(program / "Dane" / "H", "1234567890", 2024, "300.00");
  Firma(program / "Dane" / "G", "5555555555", 2024, "1.00");
  EXPECT_EQ(STRTRIM(PobierzKwote("1234567890", k), std::nullopt, 2), "300.00");
  // The count was still 0 after the first search, so this one showing belongs to the second.
  EXPECT_EQ(pokazane, 1);
  EXPECT_EQ(otwarte, 0);
}

}  // namespace
}  // namespace qv
