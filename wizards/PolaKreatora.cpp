#include "wizards/PolaKreatora.h"

#include <algorithm>
#include <charconv>

#include "forms/engine/dane/GranicaKwoty.h"
#include "platform/core/Tekst.h"
#include "platform/core/Unikod.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

std::string OdmowaZnakowIDlugosci(std::u32string& z, const std::string& dozwolone, int dlugosc,
                                  const std::string& dotad) {
  // A text that came from elsewhere outside the rule (a surname longer than the field, read
  // from a set as it was) is no refusal of the user's edit of it: the edit is taken to the
  // rule, as the field always took it, so that it can be mended.
  const auto poza = [&](std::u32string t) {
    return !OdmowaZnakowIDlugosci(t, dozwolone, dlugosc, std::string()).empty();
  };
  if (!dotad.empty() && poza(NaZnaki(dotad))) {
    if (!dozwolone.empty()) {
      const std::u32string d = NaZnaki(dozwolone);
      std::erase_if(z, [&](char32_t c) { return d.find(c) == std::u32string::npos; });
    }
    if (dlugosc > 0 && z.size() > static_cast<std::size_t>(dlugosc)) z.resize(static_cast<std::size_t>(dlugosc));
    return {};
  }
  // Only its own characters are taken, as its keys are; what is left is held to its length.
  if (!dozwolone.empty()) {
    const std::u32string d = NaZnaki(dozwolone);
    std::erase_if(z, [&](char32_t c) { return d.find(c) == std::u32string::npos; });
  }
  if (dlugosc > 0 && z.size() > static_cast<std::size_t>(dlugosc))
    return "ma " + std::to_string(z.size()) + " znaków, a mieści się tu najwyżej " + std::to_string(dlugosc);
  return {};
}

std::optional<std::string> PoleTekstowe::przytnij(std::string t) {
  // A field of a wizard holds one line, which goes into the set as every text of it does.
  const TekstOczyszczony czysty = OczyscTekst(t);
  std::u32string z = NaZnaki(czysty.tekst);
  if (const std::string powod = OdmowaZnakowIDlugosci(z, dozwolone, dlugosc, tekst); !powod.empty()) {
    // Said beside the field, every time, leaving the keyboard to it, as a form's page says a
    // refused key.
    UWAGA(OdmowaWpisu("Tekst " + CytatWidoczny(t) + (podpis.empty() ? "" : " (" + podpis + ")") + " " + powod,
                      "nie wpisano go", tekst) +
          ".");
    return std::nullopt;
  }
  if (czysty.zmieniony()) usunieto = OpisOczyszczenia(podpis, t, czysty, "wklejono");
  return ZZnakow(z);
}

bool OdmowaBajtow(const std::string& miejsce, const std::string& t) {
  const auto odmowa = OdmowaBajtowNieTekstu(miejsce, t);
  if (odmowa) POWIADOMIENIE(*odmowa + ".");
  return odmowa.has_value();
}

void PoleTekstowe::wpisano(std::string t) {
  // Bytes that are no text, and a text the field's rule refuses, leave the field as it was,
  // and are said.
  if (t != tekst && !OdmowaBajtow(podpis, t))
    if (auto p = przytnij(std::move(t))) tekst = std::move(*p);
  if (killInputFocus) killInputFocus();
}

void PoleTekstowe::zmieniono(std::string t) {
  if (OdmowaBajtow(podpis, t)) return;
  auto p = przytnij(std::move(t));
  if (!p) return;
  tekst = std::move(*p);
  if (bZmiana) bZmiana();
}

void PoleZwijaneEdytowalne::wpisano(std::string t) {
  if (t == tekst || OdmowaBajtow(podpis, t)) return;
  // Held to its length as a text field is: a longer text is refused whole, and said.
  std::u32string z = NaZnaki(t);
  if (const std::string powod = OdmowaZnakowIDlugosci(z, std::string(), dlugosc, tekst); !powod.empty()) {
    UWAGA(OdmowaWpisu("Tekst " + CytatWidoczny(t) + (podpis.empty() ? "" : " (" + podpis + ")") + " " + powod,
                      "nie wpisano go", tekst) +
          ".");
    return;
  }
  tekst = std::move(t);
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
