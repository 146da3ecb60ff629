// The text the page draws into a plain field.
#include <string>

#include "forms/engine/strona/CPole.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "platform/core/Tekst.h"

namespace qv {

std::string CPole::Pisz(int kursor) const {
  if (kursor > 0) {
    std::string c = tresc;
    if (typ == TypPola::Kwota || typ == TypPola::Kwota7) c = Zamien(c, ".", ",");
    // The cursor counts characters, not bytes: free text holds Polish letters.
    std::u32string znaki = NaZnaki(c);
    if (static_cast<std::size_t>(kursor) > znaki.size()) return c + "|";
    znaki.insert(static_cast<std::size_t>(kursor - 1), 1, U'|');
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
