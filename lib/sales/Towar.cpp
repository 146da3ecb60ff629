/*
 * Looks goods up in TOWAR, passes a record's stock and gross prices to the host, and works out a
 * price per kilogram, metre or litre. The lookup runs its own queries, while the synchronising
 * methods read whatever record is current, so the caller must stand on the goods record first. The
 * unit price goes by the unit of measure and falls back on the quantity parsed from the name. The
 * self-tests pass every value in and read no record.
 */
#include "lib/sales/Towar.h"

#include <array>
#include <string_view>

#include "lib/sales/HostSprzedazy.h"
#include "lib/warehouse/DurazodMagazynu.h"
#include "lib/warehouse/ZmienneMagazynu.h"
#include "platform/core/Tekst.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/XQL.h"

namespace vivevodo {

using qv::Liczba;

namespace {

qv::Wartosc pole(const char* n) { return qv::POLE(n).value_or(qv::Wartosc()); }

// A factor of a quantity, a decimal comma read as a point.
Liczba wartosc(std::string_view t) { return qv::WartoscLiczbowa(qv::Zamien(t, ",", ".")); }

constexpr std::array<std::string_view, 6> kJednostki = {"G", "KG", "M", "CM", "ML", "L"};

}  // namespace

std::optional<TowarZnaleziony> Towar::znajdz(const std::string& ean13, const std::string& index,
                                             const std::string& nazwa) {
  const std::pair<const std::string*, const char*> kryteria[] = {{&ean13, "FROM TOWAR WHERE EAN13={1}"},
                                                                 {&index, "FROM TOWAR WHERE [INDEX]={1}"},
                                                                 {&nazwa, "FROM TOWAR WHERE NAZWA={1}"}};
  for (const auto& [wartosc, zapytanie] : kryteria) {
    // Values go in as the {1} parameter and never become part of the query text. The first
    // criterion that finds a record ends the search.
    if (qv::Pusty(*wartosc) || !qv::XQL(zapytanie, *wartosc)) continue;
    // The fields are read before XQLCLOSE, while the query still stands on the record found.
    TowarZnaleziony t{pole("MAGAZYN").jakoTekst(), pole("INDEX").jakoTekst()};
    qv::XQLCLOSE();
    return t;
  }
  return std::nullopt;
}

void Towar::synchronizujStan() {
  if (qv::Pusty(HostSprzed().KTISST)) return;
  if (!pole("SYNC_STAN").jakoLogiczna()) return;
  // Reserved goods are taken off: STAN 10 with REZERWA 3 is passed on as 7.
  HostSprzed().zmienStanAutomatycznie(pole("MAGAZYN").jakoTekst(), pole("INDEX").jakoTekst(),
                                      pole("EAN13").jakoTekst(), true,
                                      pole("STAN").jakoLiczba() - pole("REZERWA").jakoLiczba());
}

namespace {

// Serves both prices, which differ only in the switch field, the price field and the host hook
// handed in.
void przekazCene(const char* polePrzelacznika, const char* poleCeny,
                 const qv::Hak<void(const std::string&, const std::string&, const std::string&, bool, const Liczba&,
                                    int)>& zmien) {
  if (qv::Pusty(HostSprzed().KTISCN) || !pole(polePrzelacznika).jakoLogiczna()) return;
  const int stawka = static_cast<int>(pole("STAWKAVAT").jakoLiczba().naInt64());
  const Liczba cena = pole(poleCeny).jakoLiczba();
  // The hook gets a gross price either way: with CenyBrutto set, the stored price is already gross
  // and goes on unchanged.
  const Liczba brutto = HostMagazynu().CenyBrutto ? cena : DurazodMagazynu::cenaBrutto(cena, stawka);
  zmien(pole("MAGAZYN").jakoTekst(), pole("INDEX").jakoTekst(), pole("EAN13").jakoTekst(), true, brutto, stawka);
}

}  // namespace

void Towar::synchronizujCene() { przekazCene("SYNC_CENA", "CENA", HostSprzed().zmienCeneAutomatycznie); }

void Towar::synchronizujCene2() { przekazCene("SYNC_CENA2", "CENA2", HostSprzed().zmienCene2Automatycznie); }

// Treats each space as the possible start of a number and gathers digits, separators and a small x
// until another character shows where the unit stands. A word without a number or a unit is passed
// over: in "Lakier 050CS 100 ML", 050 is dropped because CS is no known unit, and 100 ML is
// returned.
std::optional<IloscJednostki> Towar::znajdzJednostekMiary(const std::string& nazwa) {
  // The added space lets a quantity at the very start of the name be found too.
  const std::string t = " " + nazwa;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] != ' ') continue;
    std::string liczba, jednostka;
    for (std::size_t j = 1; i + j < t.size(); ++j) {
      const char ch = t[i + j];
      if (std::string_view("0123456789,.x").find(ch) != std::string_view::npos) {
        liczba += ch;
        continue;
      }
      if (ch == ' ') {
        // Written apart from the number: the whole next word, whatever it says.
        std::size_t od = i + j + 1, koniec = t.find(' ', od);
        // The word is not checked against kJednostki, so "5 szt" gives SZT and ends the search;
        // the caller must decide whether the unit is usable.
        jednostka = qv::WielkieLitery(t.substr(od, koniec == std::string::npos ? std::string::npos : koniec - od));
      } else {
        // Written against the number: one of the six, ending the word.
        const std::string reszta = qv::WielkieLitery(t.substr(i + j));
        // Asking for a space or the end of the name after the unit keeps M from matching ML.
        for (std::string_view j6 : kJednostki)
          if (qv::STARTSWITH(reszta, std::string(j6) + " ") || reszta == j6) {
            jednostka = j6;
            break;
          }
      }
      break;
    }
    if (liczba.empty() || jednostka.empty()) continue;
    Liczba ilosc;
    // 4x85 is split at the x and multiplied to 340; 0,5 has no x and is read as 0.5.
    if (auto x = liczba.find('x'); x != std::string::npos)
      ilosc = wartosc(std::string_view(liczba).substr(0, x)) * wartosc(std::string_view(liczba).substr(x + 1));
    else
      ilosc = wartosc(liczba);
    return IloscJednostki{ilosc, jednostka};
  }
  return std::nullopt;
}

std::optional<IloscJednostki> Towar::cenaZaJednostkeGlowna(const std::optional<Liczba>& cenaWe,
                                                           const std::optional<std::string>& jmWe,
                                                           const std::optional<std::string>& nazwaWe) {
  const Liczba cena = cenaWe ? *cenaWe : pole("CENA").jakoLiczba();
  const std::string jm = qv::WielkieLitery(qv::Obetnij(jmWe ? *jmWe : pole("JM").jakoTekst()));
  // {unit, main unit, units in one main unit}
  struct Przelicznik {
    std::string_view jednostka, glowna;
    int wGlownej;
  };
  // One factor serves both ways: a price per G is multiplied by 1000, a quantity in G is divided
  // by 1000.
  static constexpr Przelicznik kPrzeliczniki[] = {{"KG", "kg", 1}, {"G", "kg", 1000}, {"M", "m", 1},
                                                  {"CM", "m", 100}, {"L", "l", 1},    {"ML", "l", 1000}};
  // A unit found here settles the result without parsing the name: 0.01 per g times 1000 is 10 per
  // kg.
  for (const Przelicznik& p : kPrzeliczniki)
    if (jm == p.jednostka) return IloscJednostki{cena * Liczba(p.wGlownej), std::string(p.glowna)};
  auto wNazwie = znajdzJednostekMiary(nazwaWe ? *nazwaWe : pole("NAZWA").jakoTekst());
  if (!wNazwie || wNazwie->ilosc.zero()) return std::nullopt;
  // The quantity is first turned into main units: 100 for 100 ML is 100 / (100 / 1000) = 1000 per
  // l. A word such as SZT matches no row and gives none.
  for (const Przelicznik& p : kPrzeliczniki)
    if (wNazwie->jednostka == p.jednostka)
      return IloscJednostki{cena / (wNazwie->ilosc / Liczba(p.wGlownej)), std::string(p.glowna)};
  return std::nullopt;
}

// The lambdas hold this, so the list must not be used after the test object is gone.
std::vector<qv::XUnit::Metoda> TowarXUnit::metody() {
  return {{"znajdzJednostekMiary", [this] { return znajdzJednostekMiary(); }},
          {"cenaZaJednostkeGlowna", [this] { return cenaZaJednostkeGlowna(); }}};
}

// The && chain stops at the first failed Assert, so the samples after it are not run.
bool TowarXUnit::znajdzJednostekMiary() {
  using J = std::optional<IloscJednostki>;
  return Assert(J(IloscJednostki{100, "ML"}), Towar::znajdzJednostekMiary("Szampon 100 ML do włosów")) &&
         Assert(J(IloscJednostki{Liczba::zMantysy(5, 1), "KG"}), Towar::znajdzJednostekMiary("Cukier 0,5 kg")) &&
         Assert(J(IloscJednostki{340, "G"}), Towar::znajdzJednostekMiary("Pasztet 4x85g")) &&
         Assert(J(IloscJednostki{100, "ML"}), Towar::znajdzJednostekMiary("Lakier 050CS 100 ML")) &&
         Assert(J(), Towar::znajdzJednostekMiary("Wkręty"));
}

bool TowarXUnit::cenaZaJednostkeGlowna() {
  using J = std::optional<IloscJednostki>;
  return Assert(J(IloscJednostki{1000, "l"}), Towar::cenaZaJednostkeGlowna(100, "SZT.", "Szampon 100 ML")) &&
         Assert(J(IloscJednostki{10, "kg"}), Towar::cenaZaJednostkeGlowna(Liczba::zMantysy(1, 2), "g", "")) &&
         Assert(J(), Towar::cenaZaJednostkeGlowna(5, "SZT.", "Baton 5 szt"));
}

namespace {

// Initialising this constant registers the test; only a factory is handed over, so no test object
// is made here.
const bool kZarejestrowane = [] {
  qv::ZarejestrujXUnit("TowarXUnit", [] { return std::make_unique<TowarXUnit>(); });
  return true;
}();

}  // namespace

}  // namespace vivevodo
