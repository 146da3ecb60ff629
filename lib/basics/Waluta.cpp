/*
 * Classifies currency codes and looks up or adds their rows in the table WALUTA. Most methods ask
 * krajowa first, so the złoty never reaches the table from przelicznik or musiIstniec. Those two
 * keep separate caches in the public state, guarded by one mutex that is held only around cache
 * access and not during table work. resetCache drops both, after which rows are looked up again.
 */
#include "lib/basics/Waluta.h"

#include <map>
#include <mutex>

#include "platform/core/BiezacyRekord.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/XQL.h"

namespace vivevodo {

using qv::Liczba;

namespace {

constexpr const char* kZapytanieWaluty = "FROM WALUTA WHERE WALUTA={1}";
constexpr std::string_view kPrzelicznik10000 = "VND|IDR";
constexpr std::string_view kPrzelicznik100 =
    "HUF|JPY|ISK|CLP|INR|KRW|AFN|MGA|VES|CRC|MKD|DZD|IQD|GYD|BIF|XOF|XAF|XPF|DJF|GNF|KMF|CDF|RWF|LBP|SSP|PYG|LAK|MWK|MMK|"
    "ALL|SLL|NGN|COP|IRR|YER|KHR|LKR|NPR|UZS|KES|SOS|TZS|UGX|BDT|KZT|MNT|VUV";

// The class's two caches, a part of the public state; absent until first needed.
struct Pamiec {
  // An absent map differs from an empty one: jestCache and jestMasterCache report whether the map
  // exists, not whether it holds entries.
  std::optional<std::map<std::string, Liczba>> przeliczniki;
  std::optional<std::map<std::string, std::string>> istniejace;
};
std::mutex& mutexPamieci() {
  static std::mutex m;
  return m;
}
// Callers take the mutex before they call this and hold it while they use the maps.
Pamiec& pamiec() { return qv::StanPubliczny::Instancja().Czesc<Pamiec>(); }

// Upper case of the ASCII letters only: "zł" becomes "Zł", which the list of national forms
// holds, so the złoty is known in every letter case.
std::string wielkieAscii(std::string_view t) {
  std::string w(t);
  for (char& c : w)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return w;
}

}  // namespace

bool Waluta::krajowa(std::optional<std::string_view> kod) {
  std::string k = kod ? std::string(*kod) : qv::PoleBiezacegoRekordu("WALUTA").value_or("");
  k = wielkieAscii(qv::Obetnij(k));
  return k.empty() || k == "PLN" || k == "ZŁ" || k == "Zł";
}

bool Waluta::obca(std::optional<std::string_view> kod) { return !krajowa(kod); }

std::optional<std::string> Waluta::faktycznaWaluta(std::optional<std::string_view> kod) {
  if (krajowa(kod)) return "PLN";
  // Only the presence of the argument counts here: when the code comes from the record and is
  // foreign, the result is absent.
  if (!kod) return std::nullopt;
  return std::string(*kod);
}

Liczba Waluta::przelicznik(std::string_view kod) {
  if (krajowa(kod)) return Liczba(1);
  std::string klucz(kod);
  {
    // The lock ends with this block, before the query. Two threads may therefore both query the
    // same code, and each then stores its result under that key.
    std::lock_guard l(mutexPamieci());
    auto& c = pamiec().przeliczniki;
    if (!c) c.emplace();
    auto it = c->find(klucz);
    if (it != c->end() && !it->second.zero()) return it->second;
  }
  Liczba p(1);
  if (qv::XQL(kZapytanieWaluty, klucz)) {
    // A stored 0 is raised to 1, so the result can be used as a divisor. A code without a row also
    // gets 1, and that too is remembered until resetCache.
    p = qv::max(qv::POLE("PRZELICZ").value_or(qv::Wartosc()).jakoLiczba(), Liczba(1));
    qv::XQLCLOSE();
  }
  std::lock_guard l(mutexPamieci());
  auto& c = pamiec().przeliczniki;
  if (!c) c.emplace();
  (*c)[klucz] = p;
  return p;
}

bool Waluta::taSama(std::string_view kod1, std::string_view kod2) {
  // "PLN" and "zł" are the same currency, but foreign codes are compared exactly, so "EUR" and
  // "eur" differ.
  if (krajowa(kod1) && krajowa(kod2)) return true;
  return kod1 == kod2;
}

void Waluta::resetCache() {
  std::lock_guard l(mutexPamieci());
  pamiec().przeliczniki.reset();
  pamiec().istniejace.reset();
}

bool Waluta::jestCache() {
  std::lock_guard l(mutexPamieci());
  return pamiec().przeliczniki.has_value();
}

bool Waluta::jestMasterCache() {
  std::lock_guard l(mutexPamieci());
  return pamiec().istniejace.has_value();
}

// Gives the PRZELICZ value that musiIstniec writes into a new row: 10000 for VND, 100 for JPY, 1
// for an unlisted code such as EUR.
Liczba Waluta::wymaganyPrzelicznik(std::string_view kod) {
  if (kPrzelicznik10000.find(kod) != std::string_view::npos) return Liczba(10000);
  if (kPrzelicznik100.find(kod) != std::string_view::npos) return Liczba(100);
  return Liczba(1);
}

void Waluta::musiIstniec(std::string_view kod) {
  if (krajowa(kod)) return;
  std::string klucz(kod);
  {
    std::lock_guard l(mutexPamieci());
    auto& c = pamiec().istniejace;
    if (!c) c.emplace();
    auto it = c->find(klucz);
    if (it != c->end() && !it->second.empty()) return;
  }
  bool jest = qv::XQL(kZapytanieWaluty, klucz);
  if (jest) {
    qv::XQLCLOSE();
  } else {
    // The caller's work area is noted before the table is opened and selected again below, whether
    // or not the opening or the append succeeded.
    int zapamietany = qv::WYBRANYOBSZAR();
    if (qv::OTWORZZBIOR("WALUTA") > 0) {
      // The chain stops at the first failing step, and the table is closed in either case.
      jest = qv::RECAPPEND() && qv::ZAPISZPOLE("WALUTA", qv::Wartosc(klucz)) &&
             qv::ZAPISZPOLE("PRZELICZ", qv::Wartosc(wymaganyPrzelicznik(kod)));
      qv::ZAMKNIJZBIOR();
    }
    qv::WYBIERZOBSZAR(zapamietany);
  }
  // Only a currency whose row is there is remembered, so a failed append is tried again.
  if (!jest) {
    qv::DIAGNOSTYKA().trace("Waluta: nie dopisano waluty", klucz);
    return;
  }
  std::lock_guard l(mutexPamieci());
  auto& c = pamiec().istniejace;
  if (!c) c.emplace();
  (*c)[klucz] = klucz;
}

void Waluta::ustawDomysleKontoWedlugWaluty(const std::function<void(const std::string&)>& ustawDana, std::string_view kod) {
  int zapamietany = qv::WYBRANYOBSZAR();
  if (qv::OTWORZZBIOR("KONTAB") > 0) {
    for (qv::DBGOTOP(); !qv::DBEOF(); qv::DBSKIP()) {
      bool domyslne = qv::POLE("DOMWALUTA").value_or(qv::Wartosc()).jakoLogiczna();
      // The callback runs while KONTAB is open and being walked, so it must leave the work area
      // and record position as they are. It is called for each match, and codes are compared
      // without trimming or case folding.
      if (domyslne && qv::POLE("WALUTA").value_or(qv::Wartosc()).jakoTekst() == kod)
        ustawDana(qv::POLE("KONTO").value_or(qv::Wartosc()).jakoTekst());
    }
    qv::ZAMKNIJZBIOR();
  }
  qv::WYBIERZOBSZAR(zapamietany);
}

}  // namespace vivevodo
