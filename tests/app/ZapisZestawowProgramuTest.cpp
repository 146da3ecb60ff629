// Every sample set, and each again with every personal item of both persons filled, opened in
// the program's window as the user opens it, saved with the window's save and read back: every
// value the set held comes back as it was (the personal data of both spouses included), and a
// second save writes what the first did.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "SrodowiskoProgramu.h"
#include "app/Okno.h"
#include "app/PetlaZdarzen.h"
#include "app/Polaczenia.h"
#include "app/SerializatorAplikacji.h"
#include "app/StanProgramu.h"
#include "edecl/DaneOsoboweZestawienia.h"
#include "forms/engine/dane/StanSilnika.h"
#include "lib/setfile/PlikZestawu.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Where the personal data stand in the content: item k of person p at 15 + 30 (p - 1) + k,
// counted from 1 (the head's first 15 values before them).
constexpr std::size_t kDaneOsobowe = 15;

std::vector<std::string> Przyklady() {
  std::vector<std::string> w;
  for (const auto& e : fs::directory_iterator(QV_PRZYKLADY))
    if (e.path().extension() == ".pit") w.push_back(e.path().string());
  std::sort(w.begin(), w.end());
  return w;
}

// The places of the content where two sets differ, as "position: before -> after".
std::string Roznice(const Tablica& a, const Tablica& b) {
  std::string w;
  const auto opis = [](const Tablica& t, std::size_t i) {
    return i < t.size() ? vivevodo::PlikZestawu::koduj(t[i]) : std::string("(brak)\n");
  };
  for (std::size_t i = 0; i < std::max(a.size(), b.size()) && w.size() < 4000; ++i)
    if (i >= a.size() || i >= b.size() || !(a[i] == b[i])) {
      std::string przed = opis(a, i), po = opis(b, i);
      przed.pop_back();
      po.pop_back();
      w += std::to_string(i + 1) + ": " + przed + " -> " + po + "\n";
    }
  return w;
}

struct ProgramWOknie {
  ProgramWOknie() : komunikaty(PrzygotujProgram()) { qApp->installEventFilter(&filtr); }
  ~ProgramWOknie() {
    qApp->removeEventFilter(&filtr);
    KoniecProgramu();
  }
  TymczasowyKatalog katalog;
  std::shared_ptr<KomunikatyNagrywane> komunikaty;
  FiltrZdarzen filtr;
};

TEST(ZapisZestawowProgramu, OtwartyIZapisanyZachowujeWszystko) {
  const std::vector<std::string> przyklady = Przyklady();
  ASSERT_GE(przyklady.size(), 18u);
  for (const std::string& przyklad : przyklady)
    for (const bool wszystkieDane : {false, true}) {
      SCOPED_TRACE(przyklad + (wszystkieDane ? " (wszystkie dane osobowe)" : ""));
      ProgramWOknie program;
      const std::string plik = program.katalog / "zestaw.pit";
      auto zrodlo = vivevodo::PlikZestawu::czytaj(przyklad);
      ASSERT_TRUE(zrodlo);
      if (wszystkieDane) {
        // Every item that no form shows (a form shows the others, and writes them into its own
        // entries), both persons, each its own value: the post office and the items kept as
        // they are above all.
        Tablica& t = *zrodlo->zawartosc;
        for (int p = 1; p <= 2; ++p)
          for (int k : {5, 6, 7, 9, 10, 11, 12, 23, 25, 27, 28, 29, 30})
            t[kDaneOsobowe + 30 * (p - 1) + k - 1] = Wartosc("osoba " + std::to_string(p) + " dana " + std::to_string(k));
      }
      ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(plik, zrodlo->opis, zrodlo->zawartosc));
      Okno okno(QSize(1000, 700));
      okno.create(false);
      Stan().GOkno = &okno;
      PolaczCzesciProgramu(Stan(), okno);
      okno.showNormal();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
      Serializator& ser = static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator();

      ASSERT_TRUE(Stan().Serializator->otworz(plik));
      ASSERT_TRUE(STAN().JestFormularz());
      ASSERT_TRUE(Stan().Serializator->zapisz());
      auto pierwszy = vivevodo::PlikZestawu::czytaj(plik);
      ASSERT_TRUE(pierwszy);
      EXPECT_TRUE(*pierwszy->zawartosc == *zrodlo->zawartosc) << Roznice(*zrodlo->zawartosc, *pierwszy->zawartosc);
      for (int p = 1; p <= 2; ++p)
        for (int k = 1; k <= kDanychOsoby; ++k)
          EXPECT_EQ(ser.zestawienie()->DaneOsobowe(p, static_cast<DanaOsoby>(k)),
                    (*zrodlo->zawartosc)[kDaneOsobowe + 30 * (p - 1) + k - 1].tekst())
              << "osoba " << p << ", dana " << k;

      ASSERT_TRUE(Stan().Serializator->zapisz());
      auto drugi = vivevodo::PlikZestawu::czytaj(plik);
      ASSERT_TRUE(drugi);
      EXPECT_TRUE(*drugi->zawartosc == *pierwszy->zawartosc) << Roznice(*pierwszy->zawartosc, *drugi->zawartosc);
      for (const auto& w : program.komunikaty->wpisy())
        if (w.tekst != "Pomyślnie zapisano zestaw deklaracji podatkowych.") ADD_FAILURE() << w.tekst;
      ASSERT_TRUE(Stan().Serializator->zamknij());
      Stan().GOkno = nullptr;
    }
}

}  // namespace
}  // namespace qv
