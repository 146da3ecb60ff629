// A filed set damaged after its forms by one small slip of whatever wrote it: a stray value
// inserted, one deleted, doubled or swapped with the next, or the list cut, at every value
// position from the e-declarations on. Opened and saved by the program's own document controller
// (as the window's Ctrl+S does, with nobody to ask), each save keeps every sending record with
// its receipt, every PIT-11 entry under its own person, every child and the correction mark the
// damaged file still holds, each once; or the opening refuses the set and nothing is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/ModulyProgramu.h"
#include "forms/edeklaracja/SerwisEDeklaracjiModelu.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"
#include "forms/set/UslugiZestawienia.h"
#include "lib/setfile/PlikZestawu.h"
#include "platform/core/Pliki.h"
#include "platform/ui/Komunikaty.h"
#include "tests/forms/set/ZestawProgramuTest.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

Wartosc T(const std::string& t) { return Wartosc(t); }
Wartosc Bajty(const Wartosc& w) { return Wartosc(vivevodo::PlikZestawu::koduj(w)); }

std::size_t Indeks(const Tablica& t, const std::string& znacznik) {
  const auto it = std::find(t.begin(), t.end(), T(znacznik));
  EXPECT_NE(it, t.end()) << znacznik;
  return static_cast<std::size_t>(it - t.begin());
}

// Where `kawalek` stands in `t` from `od`, as a whole run of values; every place.
std::vector<std::size_t> Miejsca(const Tablica& t, const Tablica& kawalek, std::size_t od = 0) {
  std::vector<std::size_t> m;
  for (std::size_t i = od; i + kawalek.size() <= t.size(); ++i)
    if (std::equal(kawalek.begin(), kawalek.end(), t.begin() + static_cast<long>(i))) m.push_back(i);
  return m;
}

class SzkodyPoFormularzach : public test::ZestawProgramuTest {
 protected:
  TymczasowyKatalog katalog;
};

TEST_F(SzkodyPoFormularzach, KazdyZapisZachowujeZapisyWysylkiInformacjePit11IDzieci) {
  // The confirmed PIT-38 (its signed document and trusted UPO), given a PIT-11 entry of each
  // person, the couple's sample's child, an earlier version's caps and the correction mark.
  auto wzor = vivevodo::PlikZestawu::czytaj(std::string(QV_KATALOG_DANYCH) + "/wysylka/pit38-potwierdzona-zaufanym-upo.pit");
  auto para = vivevodo::PlikZestawu::czytaj(std::string(QV_KATALOG_PRZYKLADOW) + "/pit37-malzonkowie.pit");
  ASSERT_TRUE(wzor && para);
  Tablica t = *wzor->zawartosc;
  const std::size_t e = Indeks(t, "E-Deklaracje");
  ASSERT_NE(t[e + 1].tekst().find("<EDeklaracjaZapis"), std::string::npos);
  const Wartosc zapis = t[e + 1];
  const Wartosc wiersz = (*para->zawartosc)[Indeks(*para->zawartosc, "@ Dzieci") + 2];
  const auto kwoty = [](const char* a) {
    return Bajty(Wartosc::tablica({Wartosc::tablica({Wartosc::tablica({Wartosc(Liczba::z(a)), Wartosc(Liczba::z("0"))})})}));
  };
  const Tablica pit11Podatnika{T("PIT-11 Huta Łabędy"), Wartosc(1), kwoty("52000.00"), Bajty(Wartosc::tablica())};
  const Tablica pit11Malzonka{T("PIT-40A/11A ZUS"), Wartosc(2), Bajty(Wartosc::tablica()), kwoty("31000.00")};
  t.insert(t.begin() + static_cast<long>(Indeks(t, "@ Pity-11 Małżonka")), pit11Podatnika.begin(), pit11Podatnika.end());
  t.insert(t.begin() + static_cast<long>(Indeks(t, "@ Koniec Pitów-11")), pit11Malzonka.begin(), pit11Malzonka.end());
  const std::size_t d = Indeks(t, "@ Dzieci");
  t[d + 1] = Wartosc(1);
  t.insert(t.begin() + static_cast<long>(d + 2), wiersz);
  t.push_back(T("@ Ograniczenia"));
  t.push_back(Bajty(Wartosc::tablica()));
  t.push_back(T("@ Korekta"));
  const std::size_t od = e;

  struct Szkoda {
    std::string opis;
    Tablica tresc;
    bool nazwana = true;  // the damage can always be told (a deletion, a swap or a cut may
                          // leave a file as a writer could write it)
  };
  std::vector<Szkoda> szkody;
  for (std::size_t i = od; i <= t.size(); ++i) {
    const std::string gdzie = " na pozycji " + std::to_string(i + 1);
    // A stray number, a stray text, and a caps marker with no caps after it (it must not take
    // the next value, whatever that is, for its caps).
    for (const Wartosc& obca : {Wartosc(7), T("x"), T("@ Ograniczenia")}) {
      Tablica w = t;
      w.insert(w.begin() + static_cast<long>(i), obca);
      szkody.push_back({"wstawiona " + (obca.jestLiczba() ? std::string("liczba") : obca.tekst()) + gdzie, std::move(w)});
    }
    if (i == t.size()) break;
    Tablica u = t;
    u.erase(u.begin() + static_cast<long>(i));
    szkody.push_back({"usunięta" + gdzie, std::move(u), false});
    Tablica p = t;
    p.insert(p.begin() + static_cast<long>(i), t[i]);
    szkody.push_back({"podwojona" + gdzie, std::move(p)});
    if (i + 1 < t.size()) {
      Tablica z = t;
      std::swap(z[i], z[i + 1]);
      szkody.push_back({"zamieniona z następną" + gdzie, std::move(z), false});
    }
    szkody.push_back({"ucięta" + gdzie, Tablica(t.begin(), t.begin() + static_cast<long>(i)), false});
  }

  int odrzucone = 0, zapisane = 0, zachowane = 0;
  const auto sprawdz = [&](const Szkoda& s) {
    const Tablica& w = s.tresc;
    // What the damaged file holds whole, after its forms.
    const bool maZapis = !Miejsca(w, {zapis}, od).empty();
    const bool maPodatnika = !Miejsca(w, pit11Podatnika, od).empty();
    const bool maMalzonka = !Miejsca(w, pit11Malzonka, od).empty();
    const bool maWiersz = !Miejsca(w, {wiersz}, od).empty();
    const bool maKorekte = !Miejsca(w, {T("@ Korekta")}, od).empty();

    fs::remove_all(katalog.sciezka / "z");
    fs::create_directories(katalog.sciezka / "z");
    const fs::path p = katalog.sciezka / "z" / "zestaw.pit";
    ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(p, wzor->opis, std::make_shared<Tablica>(w)));
    const std::optional<std::string> bajty = CzytajPlik(p, 1 << 24);
    komunikaty->wyczysc();
    bool zapisano = false;
    {
      Serializator ser;
      if (!ser.Otworz(p.string())) {
        // Refused only where a PIT-11 entry has no person it surely belongs to, or a section's
        // data stand twice; the file stays as it was.
        EXPECT_EQ(CzytajPlik(p, 1 << 24), bajty);
        ASSERT_FALSE(komunikaty->wpisy().empty());
        const std::string& powod = komunikaty->wpisy().back().tekst;
        ++odrzucone;
        std::printf("refused: %s: %s\n", s.opis.c_str(), komunikaty->wpisy().back().tekst.c_str());
        EXPECT_TRUE(powod.find("są podatnika, a które małżonka") != std::string::npos ||
                    powod.find("jest zapisana w pliku dwukrotnie") != std::string::npos)
            << powod;
        return;
      }
      zapisano = ser.Zapisz(std::nullopt, true);
      ser.UstawZestawienie(nullptr);
    }
    std::string slowa;
    for (const auto& k : komunikaty->wpisy()) slowa += k.tekst + "\n";
    ASSERT_TRUE(zapisano) << slowa;
    ++zapisane;
    auto zapisany = vivevodo::PlikZestawu::czytaj(p);
    ASSERT_TRUE(zapisany);
    const Tablica& z = *zapisany->zawartosc;
    const std::size_t pod = Indeks(z, "@ Pity-11 Podatnika"), mal = Indeks(z, "@ Pity-11 Małżonka"),
                      kon = Indeks(z, "@ Koniec Pitów-11"), dz = Indeks(z, "@ Dzieci");
    // Each held is there once, in its place: the record in its section, each PIT-11 entry after
    // its own person's marker, the child counted.
    if (maZapis) {
      const std::vector<std::size_t> m = Miejsca(z, {zapis});
      ASSERT_EQ(m.size(), 1u) << slowa;
      EXPECT_TRUE(m[0] > Indeks(z, "E-Deklaracje") && m[0] < Indeks(z, "Koniec E-Deklaracji")) << slowa;
    }
    if (maPodatnika) {
      EXPECT_EQ(Miejsca(z, pit11Podatnika), std::vector<std::size_t>{pod + 1}) << slowa;
    }
    if (maMalzonka) {
      EXPECT_EQ(Miejsca(z, pit11Malzonka), std::vector<std::size_t>{mal + 1}) << slowa;
    }
    EXPECT_LT(mal, kon);
    if (maWiersz) {
      EXPECT_EQ(Miejsca(z, {wiersz}), std::vector<std::size_t>{dz + 2}) << slowa;
    }
    // Nothing is made up or taken twice either: no record but the file's, no entry beyond the
    // person's own, no child from the summary or from a row given twice.
    const std::size_t ed = Indeks(z, "E-Deklaracje"), ked = Indeks(z, "Koniec E-Deklaracji");
    EXPECT_EQ(std::count_if(z.begin() + static_cast<long>(ed), z.begin() + static_cast<long>(ked),
                            [](const Wartosc& v) {
                              return v.jestTekst() && v.tekst().find("<EDeklaracjaZapis") != std::string::npos;
                            }),
              maZapis ? 1 : 0)
        << slowa;
    // (An entry whose description a stray value displaced keeps its figures under the value
    // taken for its description: one entry still, the description named as passed over.)
    EXPECT_LE(mal - pod - 1, pit11Podatnika.size()) << slowa;
    EXPECT_LE(kon - mal - 1, pit11Malzonka.size()) << slowa;
    EXPECT_EQ(z[dz + 1], Wartosc(maWiersz ? 1 : 0)) << slowa;
    if (maKorekte) {
      EXPECT_EQ(z.back(), T("@ Korekta")) << slowa;
    }
    // A stray or doubled value is named at opening; the file the opening named damaged is kept
    // beside the save as it was read.
    const bool nazwane = slowa.find("Plik " + p.string() + " zawiera uszkodzone dane") != std::string::npos;
    if (s.nazwana) {
      EXPECT_TRUE(nazwane) << slowa;
    }
    const fs::path kopia = katalog.sciezka / "z" / "zestaw.uszkodzony.pit";
    EXPECT_EQ(fs::exists(kopia), nazwane) << slowa;
    if (nazwane) {
      ++zachowane;
      EXPECT_TRUE(CzytajPlik(kopia, 1 << 24) == bajty);
    }
  };
  // One case's failure leaves the others to be tried.
  for (const Szkoda& s : szkody) {
    SCOPED_TRACE(s.opis);
    sprawdz(s);
  }
  std::printf("%zu damaged files: %d refused at opening, %d saved, %d kept beside the save as read\n", szkody.size(),
              odrzucone, zapisane, zachowane);
}

}  // namespace
}  // namespace qv
