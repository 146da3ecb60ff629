// The text the page draws into a plain field.
#include <algorithm>
#include <string>

#include "forms/engine/strona/CPole.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {
// A number being typed as the page shows numbers: "." before the decimals and the whole part
// in groups of three digits, the caret kept before the character it stood before. Text that
// is not a plain number ("-", "1 2", a pasted word) is shown as it is.
std::u32string Pogrupowane(const std::u32string& t, std::size_t& kursor) {
  const std::size_t od = !t.empty() && t[0] == U'-' ? 1 : 0;
  const std::size_t kropka = std::min(t.find(U'.'), t.size());
  for (std::size_t i = od; i < t.size(); ++i)
    if (i != kropka && (t[i] < U'0' || t[i] > U'9')) return t;
  std::u32string w;
  std::size_t nowyKursor = kursor;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (i > od && i < kropka && (kropka - i) % 3 == 0) {
      w.push_back(U' ');
      if (i <= kursor) ++nowyKursor;
    }
    w.push_back(t[i]);
  }
  kursor = nowyKursor;
  return w;
}
}  // namespace

std::string CPole::Pisz(int kursor) const {
  if (kursor > 0) {
    // The cursor counts characters, not bytes: free text holds Polish letters.
    std::u32string znaki = NaZnaki(tresc);
    std::size_t k = std::min(static_cast<std::size_t>(kursor - 1), znaki.size());
    if (RodzajLiczbowy(typ)) znaki = Pogrupowane(znaki, k);
    znaki.insert(k, 1, U'|');
    return ZZnakow(znaki);
  }

  std::string c = trescwidoczna();
  if (!zachowajPuste || !c.empty()) {
    const Liczba wartosc = WartoscLiczbowa(c);
    switch (typ) {
      case TypPola::Calkowita:
      case TypPola::Calkowita6: c = MAGICZNALICZBAWYSWIETLANIACALA(wartosc); break;
      case TypPola::Kwota:
      case TypPola::Kwota7: c = MAGICZNALICZBAWYSWIETLANIA(wartosc, ilMPprzecinku); break;
      case TypPola::Udzial: c = MAGICZNALICZBAWYSWIETLANIA(wartosc, 2); break;
      case TypPola::UdzialOgraniczony: c = MAGICZNALICZBAWYSWIETLANIA(wartosc, 6); break;
      default: break;
    }
    if (RodzajLiczbowy(typ) && !zerowpis && WartoscLiczbowa(UsunZnak(Zamien(c, ",", "."), ' ')).zero()) c.clear();
  }
  return c;
}

}  // namespace qv
