#include "forms/engine/dane/GranicaKwoty.h"

#include "platform/core/Tekst.h"

namespace qv {

OdrzucenieKwoty SprawdzKwote(const Liczba& wartosc, int miejsc, const std::optional<Liczba>& zakres, std::string* powod) {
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
  const std::optional<Liczba> w = LiczbaZZapisu(tekst);
  if (!w) return "nie jest kwotą zapisaną z kropką dziesiętną";
  const std::size_t kropka = tekst.find('.');
  if (kropka != std::string_view::npos && tekst.size() - kropka - 1 > static_cast<std::size_t>(r.miejsc))
    return r.miejsc == 0 ? "ma cyfry po kropce dziesiętnej, a pole przyjmuje tylko całe złote"
                         : "ma więcej cyfr po kropce dziesiętnej, niż pole przyjmuje (" + std::to_string(r.miejsc) + ")";
  std::string powod;
  if (SprawdzKwote(*w, r.miejsc, r.edytowalne ? r.zakres : std::nullopt, &powod) != OdrzucenieKwoty::Brak) {
    // "Kwota nie może…" as part of a sentence about the text.
    if (!powod.empty()) powod[0] = 'k';
    if (!powod.empty() && powod.back() == '.') powod.pop_back();
    return "nie mieści się w polu: " + powod;
  }
  return {};
}

}  // namespace qv
