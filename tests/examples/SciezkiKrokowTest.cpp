// Any path, the same set: seeded sequences of the user's steps over every sample of examples/
// (amounts typed into the fields the user types into, applied as the window applies a field it
// leaves; the children wizard's writing; every change of the filing mode; the personal-data
// wizard's writing), each sequence ended by the save, and the set then compared, entry by entry
// with every cap and with its composition, to the same file opened afresh and computed from
// nothing. The seeds are fixed, so a failure names a sequence that can be run again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ZestawyPrzykladowe.h"
#include "edecl/EDeklaracja.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/GranicaKwoty.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/Data.h"
#include "platform/core/StanPubliczny.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"
#include "wizards/KreatorDO.h"
#include "wizards/KreatorDzieci.h"
#include "wizards/OtoczenieKreatorow.h"
#include "wizards/PrzegladarkaDzieci.h"
#include "wizards/ZmianaSposobuRozliczania.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// A form as the comparison names it: code, filer, copy and main return.
std::string Nazwa(const FormularzDane& fd) {
  return fd.cFormularz + "/" + std::to_string(fd.nSklada.value_or(0)) + "/" +
         std::to_string(fd.nZalacznikNr.value_or(0)) + (fd.cZalacznikDo ? "/" + *fd.cZalacznikDo : std::string());
}

// What the set holds as the user meets it: its value list as a save writes it (its composition,
// personal data, children, slips and every entry's content) and every entry's cap, which the
// file does not hold, each named by its form and place.
struct Stan {
  Tablica eksport;
  std::map<std::string, std::string> wpisy;  // "form position.sub" -> "content | cap"
};

Stan StanZestawu(const FormularzZestawienie& z) {
  Stan s{*z.Eksportuj(), {}};
  for (const auto& fd : z.aFormularzDane) {
    // A form the composition does not count (a spouse's form a change of the filing mode kept
    // aside) is a record the file keeps for a later change, not a form of the set.
    if (!z.WSkladzie(*fd)) continue;
    fd->DlaKazdegoPola([&](int p, int q, const FormularzDanePole& w) {
      if (w.cZawartosc.empty() && w.cOgraniczenie.empty()) return;
      s.wpisy[Nazwa(*fd) + " " + std::to_string(p) + "." + std::to_string(q)] = w.cZawartosc + " | " + w.cOgraniczenie;
    });
  }
  return s;
}

// The entries of one state that the other lacks or holds otherwise, at most `ile` of them.
std::string Roznice(const Stan& a, const Stan& b, std::size_t ile = 12) {
  std::string t;
  std::size_t n = 0;
  std::set<std::string> klucze;
  for (const auto& [k, v] : a.wpisy) klucze.insert(k);
  for (const auto& [k, v] : b.wpisy) klucze.insert(k);
  for (const std::string& k : klucze) {
    const auto ia = a.wpisy.find(k), ib = b.wpisy.find(k);
    const std::string va = ia == a.wpisy.end() ? "(brak)" : ia->second, vb = ib == b.wpisy.end() ? "(brak)" : ib->second;
    if (va == vb) continue;
    if (++n <= ile) t += "  " + k + ": " + va + "  ≠ od nowa: " + vb + "\n";
  }
  if (n > ile) t += "  … " + std::to_string(n - ile) + " więcej\n";
  if (!FormularzZestawienie::TaSamaZawartosc(Wartosc::tablica(a.eksport), Wartosc::tablica(b.eksport))) {
    std::size_t i = 0;
    while (i < a.eksport.size() && i < b.eksport.size() && a.eksport[i] == b.eksport[i]) ++i;
    const auto opis = [](const Tablica& e, std::size_t j) {
      if (j >= e.size()) return std::string("(koniec)");
      const Wartosc& w = e[j];
      return w.jestTekst() ? "\"" + w.tekst() + "\"" : w.jestLiczba() ? w.liczba().tekst() : w.jestLogiczna() ? std::string(w.logiczna() ? "T" : "F") : w.jestTablica() ? "[tablica " + std::to_string(w.elementy().size()) + "]" : std::string("?");
    };
    std::string przed;
    for (std::size_t j = i >= 6 ? i - 6 : 0; j < i; ++j) przed += opis(a.eksport, j) + " ";
    t += "  zapis zestawienia różny od wartości " + std::to_string(i) + " (po " + przed + "): " + opis(a.eksport, i) +
         " ≠ od nowa: " + opis(b.eksport, i) + "\n";
  }
  return t;
}

// A small generator of our own over the standard engine, whose sequence the standard fixes:
// the same seed, the same steps on every library.
struct Los {
  std::mt19937 silnik;
  explicit Los(std::uint32_t ziarno) : silnik(ziarno) {}
  std::size_t z(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(silnik() % n); }
  template <class T>
  const T& jeden(const std::vector<T>& v) {
    return v[z(v.size())];
  }
};

std::vector<fs::path> Przyklady() {
  std::vector<fs::path> w;
  for (const auto& e : fs::directory_iterator(QV_KATALOG_PRZYKLADOW))
    if (e.path().extension() == ".pit") w.push_back(e.path());
  std::sort(w.begin(), w.end());
  return w;
}

class SciezkiKrokow : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetujStanPubliczny();
    przyklady::ZarejestrujModulyBezOkien();
    UstawKomunikaty(std::make_shared<KomunikatyWsadowe>());
    EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
    USLUGI_ZESTAWIENIA().odswiezDrzewo = [] {};
  }
  void TearDown() override {
    ser.reset();
    STAN().UstawAktywneZestawienie(nullptr);
    UstawKomunikaty(nullptr);
    ResetujStanPubliczny();
  }

  FormularzZestawienie& z() { return *ser->zestawienie(); }

  OtoczenieKreatorow Otoczenie() {
    OtoczenieKreatorow o;
    o.aktywneZestawienie = [this] { return ser ? ser->zestawienie() : nullptr; };
    o.formularzNaEkranie = [] { return static_cast<FormularzDane*>(nullptr); };
    o.oddajFocus = [] {};
    o.stworzMenu = [] {};
    return o;
  }

  // The rule of the amount field that shows entry (p, q) of `fd`, as its page declares it.
  RegulaKwoty Regula(const FormularzDane& fd, int p, int q) {
    const ModulFormularza* m = RejestrModulow::Instancja().Znajdz(fd.cFormularz);
    const FormularzDanePole* e = fd.Wpis(p, q);
    const std::shared_ptr<const RegulyKwot> reguly = m && m->Kwoty ? m->Kwoty(z().nSklada()) : nullptr;
    const RegulaKwoty* r = reguly && e ? reguly->Znajdz(e->nStrona, e->nPole) : nullptr;
    return r ? *r : RegulaKwoty{};
  }

  // The entries of `fd` a user types an amount into: shown by a page field that its page
  // declares an amount field of two decimals the user types into.
  std::vector<std::pair<int, int>> Wpisywane(FormularzDane& fd) {
    std::vector<std::pair<int, int>> w;
    const ModulFormularza* m = RejestrModulow::Instancja().Znajdz(fd.cFormularz);
    if (!m || !m->Kwoty) return w;
    const std::shared_ptr<const RegulyKwot> reguly = m->Kwoty(z().nSklada());
    fd.DlaKazdegoPola([&](int p, int q, const FormularzDanePole& e) {
      if (e.nSumator != kPoleStrony) return;
      const RegulaKwoty* r = reguly ? reguly->Znajdz(e.nStrona, e.nPole) : nullptr;
      if (r && r->edytowalne && r->miejsc == 2 && !r->zOdstepami && !r->wKratkach) w.emplace_back(p, q);
    });
    return w;
  }

  // The form the window shows: opened, its figures computed; the one before closed, its last
  // figures computed with it.
  void Pokaz(FormularzDane* fd) {
    if (fd == naEkranie) return;
    if (naEkranie && std::any_of(z().aFormularzDane.begin(), z().aFormularzDane.end(),
                                 [this](const auto& f) { return f.get() == naEkranie; }))
      naEkranie->Oblicz();
    naEkranie = fd;
    if (fd) fd->Oblicz();
  }

  // An amount typed into entry (p, q) of `fd` and the field left, as the window applies it
  // (ZmianaWFormularzu): the same value is no edit; otherwise the set is changed, the field's
  // text goes into its entry and the form computes from it, the set told before and after.
  void Wpisz(FormularzDane& fd, int p, int q, const std::string& tekst) {
    Pokaz(&fd);
    FormularzDanePole& w = *fd.Wpis(p, q);
    if (w.cZawartosc == tekst) return;
    z().ZmienionoPoObliczeniu();
    fd.UstawEdytowanePole(FormularzDane::PoleNaEkranie{p, q, tekst, tekst, w.cZawartosc, w.cZawartosc, false, false});
    z().PrzedEdycja();
    fd.ZmienTekstWpisu(w, &FormularzDanePole::cZawartosc, tekst);
    fd.Oblicz(p, q);
    z().PoEdycji(fd.KtoSklada());
    fd.UstawEdytowanePole(std::nullopt);
  }

  // The children wizard run through with `n` children, each claimed for the whole year.
  void Dzieci(Los& los) {
    Pokaz(nullptr);
    KreatorDzieci k(Otoczenie());
    if (!k.otwarty()) return;
    const int n = static_cast<int>(los.z(4));
    static const char* const kImiona[] = {"Ala", "Jan", "Ola", "Piotr"};
    for (int krok = 0; krok < 8 && !k.zamkniety(); ++krok) {
      if (k.oKrok().id() == "LiczbaDzieci") k.liczba()->ustawDana(n);
      if (k.oKrok().id() == "DaneDzieci" && k.przegladarka())
        for (int i = 1; i <= n; ++i) {
          PrzegladarkaDzieci& g = *k.przegladarka();
          if (g.tekst(i, 2).empty()) g.wpisano(i, 2, kImiona[(i - 1) % 4]);
          if (g.tekst(i, 3).empty()) g.wpisano(i, 3, "Wójcik");
          if (g.tekst(i, 5) == "DD.MM.RRRR") g.wpisanoDate(i, 5, Data::utworz(2012 + static_cast<int>(los.z(12)), 3, 5));
        }
      if (!k.Dalej()) return;
    }
  }

  // The taxpayer's surname, or the spouse's, through the personal-data wizard.
  void Nazwisko(Los& los) {
    Pokaz(nullptr);
    KreatorDO k(Otoczenie());
    const int osoba = z().nSklada() == 1 ? 1 : 1 + static_cast<int>(los.z(2));
    static const std::vector<std::string> kNazwiska = {"Nowak", "Kowalska", "Wiśniewski"};
    for (int krok = 0; krok < 6 && !k.zamkniety(); ++krok) {
      if (KreatorDO::Strona* s = k.strona(osoba); s && s->nazwisko) s->nazwisko->zmieniono(los.jeden(kNazwiska));
      if (!k.Dalej()) return;
    }
  }

  // One step of the user's, drawn.
  std::string Krok(Los& los) {
    const std::size_t rodzaj = los.z(10);
    if (rodzaj < 6) {
      std::vector<FormularzDane*> formularze;
      // The forms the tree shows: those the composition counts.
      for (const auto& fd : z().aFormularzDane)
        if (z().WSkladzie(*fd)) formularze.push_back(fd.get());
      FormularzDane* fd = formularze.empty() ? nullptr : los.jeden(formularze);
      if (!fd) return "brak formularza";
      const auto wpisy = Wpisywane(*fd);
      if (wpisy.empty()) return Nazwa(*fd) + ": nic do wpisania";
      static const std::vector<std::string> kKwoty = {"",         "0.00",     "123.45",   "1500.00",
                                                     "52016.02", "70000.00", "250000.00"};
      const auto [p, q] = los.jeden(wpisy);
      const std::string kwota = los.jeden(kKwoty);
      // The field takes no amount its rule refuses (beyond its bound): nothing reaches the set.
      if (!kwota.empty() && SprawdzKwote(WartoscLiczbowa(kwota), Regula(*fd, p, q)) != OdrzucenieKwoty::Brak)
        return Nazwa(*fd) + " poz. " + std::to_string(p) + "." + std::to_string(q) + ": \"" + kwota + "\" odrzucone";
      Wpisz(*fd, p, q, kwota);
      return Nazwa(*fd) + " poz. " + std::to_string(p) + "." + std::to_string(q) + " := \"" + kwota + "\"";
    }
    if (rodzaj < 8) {
      const int tryb = 1 + static_cast<int>(los.z(4));
      Pokaz(nullptr);
      const bool zmieniono = ZmienSposobRozliczania(z(), tryb);
      return "sposób " + std::to_string(tryb) + (zmieniono ? "" : " (bez zmiany)");
    }
    if (rodzaj < 9) {
      Dzieci(los);
      return "kreator dzieci";
    }
    Nazwisko(los);
    return "kreator danych osobowych";
  }

  // The set saved as the program saves it, and the same file opened afresh: the two sets'
  // states.
  std::pair<Stan, Stan> ZapisanyIOdNowa(const fs::path& plik) {
    Pokaz(nullptr);
    // A new file each time: a save nobody is asked about over the last sequence's file, which
    // holds children or PIT-11 slips this set does not, is refused.
    fs::remove(plik);
    EXPECT_TRUE(ser->Zapisz(plik.string(), true));
    Stan po = StanZestawu(z());
    auto nowy = std::make_unique<Serializator>();
    EXPECT_TRUE(nowy->Otworz(plik.string()));
    Stan odNowa = nowy->zestawienie() ? StanZestawu(*nowy->zestawienie()) : Stan{};
    nowy.reset();
    // The set of the sequence is the engine's active one again.
    STAN().UstawAktywneZestawienie(ser->zestawienie());
    return {std::move(po), std::move(odNowa)};
  }

  TymczasowyKatalog tymczasowy;
  const fs::path katalog = tymczasowy.sciezka;
  std::unique_ptr<Serializator> ser;
  FormularzDane* naEkranie = nullptr;
};

// The seed of sequence `n` of a sample: from its file's name, so that a sample added to the folder
// leaves every other sample's sequences as they were.
std::uint32_t Ziarno(const fs::path& plik, int n) {
  std::uint32_t h = 2166136261u;
  for (const unsigned char c : plik.filename().string()) h = (h ^ c) * 16777619u;
  return h + static_cast<std::uint32_t>(n);
}

TEST_F(SciezkiKrokow, KazdaSciezkaDajeZestawOdNowa) {
  constexpr int kSekwencji = 40, kKrokow = 10;
  const std::vector<fs::path> przyklady = Przyklady();
  ASSERT_GE(przyklady.size(), 18u);
  for (const fs::path& przyklad : przyklady)
    for (int n = 0; n < kSekwencji; ++n) {
      const std::uint32_t ziarno = Ziarno(przyklad, n);
      Los los(ziarno);
      ser = std::make_unique<Serializator>();
      naEkranie = nullptr;
      ASSERT_TRUE(ser->Otworz(przyklad.string()));
      std::string kroki;
      for (int k = 0; k < kKrokow; ++k) kroki += "  " + Krok(los) + "\n";
      const auto [po, odNowa] = ZapisanyIOdNowa(katalog / "sekwencja.pit");
      const std::string r = Roznice(po, odNowa);
      EXPECT_TRUE(r.empty()) << przyklad.filename().string() << ", sekwencja " << n << " (ziarno " << ziarno
                             << "):\n" << kroki << "różnice:\n" << r;
      ser.reset();
    }
}

}  // namespace
}  // namespace qv
