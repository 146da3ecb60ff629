#include "wizards/PolaKreatora.h"

#include <algorithm>
#include <charconv>

#include "platform/core/Tekst.h"
#include "platform/core/Unikod.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

std::string PoleTekstowe::przytnij(std::string t) {
  // A field of a wizard holds one line, which goes into the set as every text of it does.
  const TekstOczyszczony czysty = OczyscTekst(t);
  if (czysty.zmieniony()) usunieto = OpisOczyszczenia(podpis, t, czysty, "wklejono");
  std::u32string z = NaZnaki(czysty.tekst);
  if (!dozwolone.empty()) {
    const std::u32string d = NaZnaki(dozwolone);
    std::erase_if(z, [&](char32_t c) { return d.find(c) == std::u32string::npos; });
  }
  if (dlugosc > 0 && z.size() > static_cast<std::size_t>(dlugosc)) z.resize(static_cast<std::size_t>(dlugosc));
  return ZZnakow(z);
}

bool OdmowaBajtow(const std::string& miejsce, const std::string& t) {
  const auto odmowa = OdmowaBajtowNieTekstu(miejsce, t);
  if (odmowa) POWIADOMIENIE(*odmowa + ".");
  return odmowa.has_value();
}

void PoleTekstowe::wpisano(std::string t) {
  // Bytes that are no text leave the field as it was, and are said.
  if (!OdmowaBajtow(podpis, t)) tekst = przytnij(std::move(t));
  if (killInputFocus) killInputFocus();
}

void PoleTekstowe::zmieniono(std::string t) {
  if (OdmowaBajtow(podpis, t)) return;
  tekst = przytnij(std::move(t));
  if (bZmiana) bZmiana();
}

void PoleZwijaneEdytowalne::wpisano(std::string t) {
  if (!OdmowaBajtow(podpis, t)) tekst = std::move(t);
}

void PoleObrotowe::ustaw(int najmniej, int najwiecej) {
  od = najmniej;
  doWartosci = std::max(najmniej, najwiecej);
  wartosc = od;
}

void PoleObrotowe::ustawDana(int n) { wartosc = std::clamp(n, od, doWartosci); }

void PoleObrotowe::setData(const OdpowiedzKroku& v) {
  if (const auto n = LiczbaZOdpowiedzi(v)) ustawDana(*n);
}

std::optional<int> LiczbaZOdpowiedzi(const OdpowiedzKroku& v) {
  const auto* t = std::get_if<std::string>(&v);
  if (!t || t->empty()) return std::nullopt;
  int n = 0;
  const auto [p, e] = std::from_chars(t->data(), t->data() + t->size(), n);
  if (e != std::errc{} || p != t->data() + t->size()) return std::nullopt;
  return n;
}

}  // namespace qv
