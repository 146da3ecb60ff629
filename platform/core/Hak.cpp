#include "platform/core/Hak.h"

#include <algorithm>
#include <mutex>

#include "platform/core/Diagnostyka.h"

namespace qv {

namespace {

struct Lista {
  std::mutex m;
  std::vector<const HakBaza*> haki;
};
// Never destroyed: hooks held by objects that outlive it at exit still take themselves off.
Lista& Haki() {
  static auto* l = new Lista;
  return *l;
}

void Dodaj(const HakBaza* h) {
  std::lock_guard blokada(Haki().m);
  Haki().haki.push_back(h);
}

}  // namespace

HakBaza::HakBaza(std::string_view nazwa) : nazwa_(nazwa) { Dodaj(this); }

HakBaza::HakBaza(const HakBaza& h) : nazwa_(h.nazwa_) { Dodaj(this); }

HakBaza::~HakBaza() {
  std::lock_guard blokada(Haki().m);
  auto& v = Haki().haki;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void BrakPodlaczenia(std::string_view co) {
  const std::string opis = "Nie zainstalowano: " + std::string(co);
  DIAGNOSTYKA().trace("Błąd wewnętrzny", opis);
  throw BladWewnetrzny(opis);
}

void HakBaza::BrakHaka() const { BrakPodlaczenia(nazwa_); }

std::vector<std::string> HakiNiezainstalowane() {
  std::vector<std::string> wynik;
  {
    std::lock_guard blokada(Haki().m);
    for (const HakBaza* h : Haki().haki)
      if (!h->Zainstalowany()) wynik.push_back(h->Nazwa());
  }
  std::sort(wynik.begin(), wynik.end());
  return wynik;
}

std::vector<std::string> WszystkieHaki() {
  std::vector<std::string> wynik;
  {
    std::lock_guard blokada(Haki().m);
    for (const HakBaza* h : Haki().haki) wynik.push_back(h->Nazwa());
  }
  std::sort(wynik.begin(), wynik.end());
  return wynik;
}

}  // namespace qv
