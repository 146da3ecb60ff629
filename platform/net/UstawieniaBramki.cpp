/*
 * Loads the gateway settings from an INI section and writes part of them back. Reading starts from
 * a default-built object and replaces a field only when its key passes the helper's checks, so one
 * bad key does not disturb the rest. Writing covers the environment and the two addresses alone.
 */
#include "platform/net/UstawieniaBramki.h"

#include <charconv>
#include <optional>

#include "platform/core/Tekst.h"

namespace qv {

namespace {

constexpr const char* kSekcja = "Bramka";

// A whole number of milliseconds from 1 ms to one hour; anything else is not taken.
std::optional<std::chrono::milliseconds> Milisekundy(const PlikINI& ini, const char* klucz) {
  auto tekst = ini.czytaj(kSekcja, klucz);
  if (!tekst) return std::nullopt;
  std::string_view t = Obetnij(*tekst);
  long long wartosc = 0;
  auto [koniec, blad] = std::from_chars(t.data(), t.data() + t.size(), wartosc);
  // The number must fill the whole trimmed text: "20000" is taken, "20000ms" and "2.5" are not. A
  // number too big for long long fails through `blad`.
  if (blad != std::errc{} || koniec != t.data() + t.size()) return std::nullopt;
  if (wartosc < 1 || wartosc > 3600LL * 1000) return std::nullopt;
  return std::chrono::milliseconds(wartosc);
}

std::optional<std::string> Adres(const PlikINI& ini, const char* klucz) {
  auto tekst = ini.czytaj(kSekcja, klucz);
  if (!tekst) return std::nullopt;
  std::string_view t = Obetnij(*tekst);
  if (t.empty()) return std::nullopt;
  return std::string(t);
}

}  // namespace

UstawieniaBramki UstawieniaBramki::zINI(const PlikINI& ini) {
  UstawieniaBramki u;
  if (auto a = Adres(ini, "AdresProdukcyjny")) u.adresProdukcyjny = *a;
  if (auto a = Adres(ini, "AdresTestowy")) u.adresTestowy = *a;
  if (auto c = Milisekundy(ini, "CzasNawiazaniaMs")) u.czasNawiazania = *c;
  if (auto c = Milisekundy(ini, "CzasCalkowityMs")) u.czasCalkowity = *c;
  u.dopuscHttpNaPetliZwrotnej = ini.czytajLogiczna(kSekcja, "HttpNaPetliZwrotnej", false);
  // Any value present other than "testowe" selects production, an empty or misspelt one included.
  if (auto t = ini.czytaj(kSekcja, "Srodowisko")) u.srodowiskoTestowe = Obetnij(*t) == "testowe";
  if (auto w = Adres(ini, "WystawcyUPO")) u.wystawcyUpo = *w;
  return u;
}

void UstawieniaBramki::zapiszWINI(PlikINI& ini) const {
  ini.ustaw(kSekcja, "Srodowisko", srodowiskoTestowe ? "testowe" : "produkcyjne");
  const auto adres = [&](const char* klucz, const std::string& wartosc, const char* wlasny) {
    const std::string_view a = Obetnij(wartosc);
    // An empty address is removed too, as Adres reads an empty value like a missing key.
    if (a.empty() || a == wlasny)
      ini.usun(kSekcja, klucz);
    else
      ini.ustaw(kSekcja, klucz, a);
  };
  adres("AdresProdukcyjny", adresProdukcyjny, kAdresProdukcyjny);
  adres("AdresTestowy", adresTestowy, kAdresTestowy);
}

}  // namespace qv
