#include "app/WierszPolecen.h"

#include <string_view>
#include <utility>

#include "platform/core/Diagnostyka.h"
#include "platform/core/Tekst.h"
#include "platform/core/Unikod.h"

namespace qv {

ParametryStartu CzytajWierszPolecen(const std::vector<std::string>& a) {
  ParametryStartu p;
  const std::pair<std::string_view, std::string ParametryStartu::*> wartosciowe[] = {
      {"-f", &ParametryStartu::cKatalogZDanymiFirmy},   {"-zquid", &ParametryStartu::cZQUID},
      {"-zqwimie", &ParametryStartu::cZQWspolnikImie},  {"-zqwnazwisko", &ParametryStartu::cZQWspolnikNazwisko},
      {"-zqwnip", &ParametryStartu::cZQWspolnikNIP},    {"-zqwpesel", &ParametryStartu::cZQWspolnikPESEL},
      {"-pdf", &ParametryStartu::cWydrukDoPDF},
  };
  const char* etykiety[] = {"cKatalogZDanymiFirmy", "cZQUID", "cZQWspolnikImie", "cZQWspolnikNazwisko",
                            "cZQWspolnikNIP", "cZQWspolnikPESEL", "cWydrukDoPDF"};
  for (const auto& x : a)
    if (x == "-d") p.diagnostyka = true;

  const std::size_t n = a.size();
  std::size_t i = 0;
  while (i < n) {
    if (a[i] == "-d" || a[i] == "--help") {
      if (a[i] == "--help") p.pomoc = true;
      ++i;
      continue;
    }
    bool opcja = false;
    for (std::size_t k = 0; k < std::size(wartosciowe); ++k) {
      if (a[i] != wartosciowe[k].first) continue;
      opcja = true;
      if (wartosciowe[k].second == &ParametryStartu::cZQUID) p.zquidPodany = true;
      if (wartosciowe[k].second == &ParametryStartu::cWydrukDoPDF) p.pdfPodany = true;
      if (i + 1 < n) {
        p.*wartosciowe[k].second = a[i + 1];
        DIAGNOSTYKA().trace(etykiety[k], a[i + 1]);
      }
      i += 2;
      break;
    }
    if (opcja) continue;
    // A bare argument: with exactly one more after it, the pair is folder and set file.
    if (i + 2 == n) {
      p.katalogProgramu = a[i];
      p.cFile = a[i + 1];
      i += 2;
    } else {
      p.cFile = a[i];
      ++i;
    }
  }
  return p;
}

std::string UzycieWydrukuPDF() { return "qv2025 [-d] -pdf plik-pdf plik-zestawu"; }

std::string TekstUzycia() {
  return "Użycie: qv2025 [-d] [-f folder-firmy] [-zquid uid [-zqwimie imię] [-zqwnazwisko nazwisko] [-zqwnip nip]\n"
         "              [-zqwpesel pesel]] [[folder] plik-zestawu]\n"
         "       " + UzycieWydrukuPDF() + "\n"
         "       qv2025 --help\n"
         "Bez pliku zestawu program otwiera okno bez zestawu; z -pdf drukuje zestaw do pliku PDF bez okna.\n"
         "Opcje i statusy zakończenia opisuje strona podręcznika: man qv2025\n";
}

std::string ZleParametryZQ(const ParametryStartu& p) {
  struct Opcja {
    const char* nazwa;
    const std::string& wartosc;
    std::size_t najwiecej;  // characters; 0 for no limit of its own
  };
  const Opcja opcje[] = {{"-zquid", p.cZQUID, 0},           {"-f", p.cKatalogZDanymiFirmy, 0},
                         {"-zqwimie", p.cZQWspolnikImie, 30}, {"-zqwnazwisko", p.cZQWspolnikNazwisko, 81},
                         {"-zqwnip", p.cZQWspolnikNIP, 13},   {"-zqwpesel", p.cZQWspolnikPESEL, 11}};
  // The link's identifier names the set in the accounting product: without one (or of blanks
  // only) the set would be no linked set at all.
  if (Pusty(p.cZQUID)) return "Nie podano wartości opcji -zquid (identyfikatora powiązania).";
  for (const Opcja& o : opcje) {
    if (!PoprawnyUtf8(o.wartosc)) return std::string("Wartość opcji ") + o.nazwa + " nie jest poprawnym tekstem UTF-8.";
    const std::u32string znaki = NaZnaki(o.wartosc);
    for (char32_t c : znaki)
      if (c < 0x20 || (c >= 0x7f && c < 0xa0))
        return std::string("Wartość opcji ") + o.nazwa + " zawiera znak sterujący.";
    // What nobody sees in a name would go with it into the set and the e-declarations.
    std::u32string niewidoczne = ZnakiUsuwane(o.wartosc);
    std::erase_if(niewidoczne, [](char32_t c) { return RodzajZnakuTekstu(c) == ZnakTekstu::InnaSpacja; });
    if (!niewidoczne.empty())
      return std::string("Wartość opcji ") + o.nazwa + " zawiera znaki niewidoczne (" + KodyZnakow(niewidoczne) + ").";
    // Nor a space of another kind (a no-break space), which the one rule of a set's texts would
    // make a plain one: the name would no longer be the one the accounting product holds.
    std::u32string spacje;
    for (char32_t c : znaki)
      if (RodzajZnakuTekstu(c) == ZnakTekstu::InnaSpacja) spacje += c;
    if (!spacje.empty())
      return std::string("Wartość opcji ") + o.nazwa + " zawiera spacje inne niż zwykła (" + KodyZnakow(spacje) + ").";
    if (o.najwiecej && znaki.size() > o.najwiecej)
      return std::string("Wartość opcji ") + o.nazwa + " jest dłuższa niż " + std::to_string(o.najwiecej) + " znaków.";
  }
  return {};
}

}  // namespace qv
