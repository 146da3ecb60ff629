#include "forms/engine/dane/GranicaKwoty.h"

#include <algorithm>

#include "platform/core/Tekst.h"
#include "platform/core/Unikod.h"

namespace qv {

OdrzucenieKwoty SprawdzKwote(const Liczba& wartosc, const RegulaKwoty& r, std::string* powod) {
  const int miejsc = r.miejsc;
  const std::optional<Liczba> zakres = r.edytowalne ? r.zakres : std::nullopt;
  if (r.edytowalne && !r.zeZnakiem && ZAOKRAGLIJ(wartosc, miejsc).ujemna()) {
    if (powod) *powod = r.zOdstepami ? "Liczba nie może być ujemna." : "Kwota nie może być ujemna.";
    return OdrzucenieKwoty::Ujemna;
  }
  if (zakres && !zakres->ujemna() && ZAOKRAGLIJ(wartosc, miejsc) > ZAOKRAGLIJ(*zakres, miejsc)) {
    if (powod) *powod = "Kwota nie może być większa niż " + STRTRIM(*zakres, std::nullopt, miejsc) + ".";
    return OdrzucenieKwoty::PonadZakres;
  }
  // An amount the e-declaration could not carry (more whole digits than the official amount
  // types allow) is refused even without a bound of its own.
  if (ZAOKRAGLIJ(wartosc, miejsc).abs() > NajwiekszaKwota(miejsc)) {
    if (powod) *powod = "Kwota może mieć najwyżej " + std::to_string(kCyfrCalosciKwoty) + " cyfr przed przecinkiem.";
    return OdrzucenieKwoty::ZaDuzoCyfr;
  }
  return OdrzucenieKwoty::Brak;
}

std::string UszkodzonaKwotaZPliku(std::string_view tekst, const RegulaKwoty& r) {
  if (r.zOdstepami) tekst = Obetnij(tekst);
  if (tekst.empty()) return {};
  // Nearly every amount of a set: the file's form, no more decimals than the field's and no more
  // whole digits than any amount's, in a field without a bound, with no minus where the user
  // enters none; such an amount is whole as it stands, found from its digits without making the
  // number.
  if (const std::optional<CyfryZapisu> cyfry = CyfryLiczbyZapisu(tekst);
      cyfry && cyfry->poKropce <= r.miejsc && cyfry->calych <= kCyfrCalosciKwoty &&
      !(r.edytowalne && r.zakres && !r.zakres->ujemna()) && (tekst.front() != '-' || r.zeZnakiem || !r.edytowalne))
    return {};
  const std::optional<Liczba> w = LiczbaZZapisu(tekst);
  if (!w) return "nie jest kwotą zapisaną z kropką dziesiętną";
  const std::size_t kropka = tekst.find('.');
  if (kropka != std::string_view::npos && tekst.size() - kropka - 1 > static_cast<std::size_t>(r.miejsc))
    return r.miejsc == 0 ? "ma cyfry po kropce dziesiętnej, a pole przyjmuje tylko całe złote"
                         : "ma więcej cyfr po kropce dziesiętnej, niż pole przyjmuje (" + std::to_string(r.miejsc) + ")";
  std::string powod;
  if (SprawdzKwote(*w, r, &powod) != OdrzucenieKwoty::Brak) return "nie mieści się w polu: " + PowodWZdaniu(powod);
  return {};
}

std::string OdmowaWpisu(const std::string& co, const std::string& czego, const std::string& wPolu) {
  return co + "; " + czego + ", " + (Pusty(wPolu) ? std::string("pole zostało puste") : "w polu zostało " + Cytat(wPolu));
}

std::string PowodWZdaniu(std::string powod) {
  // "Kwota nie może…", "Liczba może…": the rule's sentence within another one.
  if (powod.starts_with("K")) powod[0] = 'k';
  if (powod.starts_with("L")) powod[0] = 'l';
  if (!powod.empty() && powod.back() == '.') powod.pop_back();
  return powod;
}

RegulyKwot::RegulyKwot(int nStron, ZrobStrone zrob)
    : nStron_(std::max(nStron, 0)),
      zrob_(std::move(zrob)),
      zrobione_(std::make_unique<std::once_flag[]>(static_cast<std::size_t>(nStron_))),
      gotowe_(std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(nStron_))),
      strony_(std::make_unique<RegulyStrony[]>(static_cast<std::size_t>(nStron_))) {}

const RegulaKwoty* RegulyKwot::Znajdz(int strona, int pole) const {
  if (strona < 1 || strona > nStron_ || pole < 1) return nullptr;
  const auto s = static_cast<std::size_t>(strona - 1);
  // The page is made once; a reader of a set asks for every amount field of every form, so
  // once made it is found by a plain load, not by a pass through std::call_once.
  if (!gotowe_[s].load(std::memory_order_acquire)) {
    std::call_once(zrobione_[s], [&] { strony_[s] = zrob_(strona); });
    gotowe_[s].store(true, std::memory_order_release);
  }
  const RegulyStrony& r = strony_[s];
  const auto p = static_cast<std::size_t>(pole - 1);
  return p < r.size() && r[p] ? &*r[p] : nullptr;
}

}  // namespace qv
