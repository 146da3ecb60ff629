#include "app/WierszPolecen.h"

#include <string_view>
#include <utility>

#include "platform/core/Diagnostyka.h"
#include "platform/core/Tekst.h"
#include "platform/core/Unikod.h"
#include "platform/settings/Katalogi.h"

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
  // The places the bare arguments took: a set file alone, or a folder with its set file.
  std::vector<std::string> gole;
  bool para = false;
  while (i < n) {
    if (a[i] == "-d" || a[i] == "--help" || a[i] == "-h") {
      if (a[i] != "-d") p.pomoc = true;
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
    // A mistyped option ("-PDF", "--pdf") taken for a set file would start the program another
    // way than was asked: the window instead of the print.
    if (a[i].starts_with('-')) {
      if (p.blad.empty()) p.blad = "nieznana opcja \u201e" + a[i] + "\u201d.";
      ++i;
      continue;
    }
    // A bare argument: with exactly one more after it, the pair is folder and set file.
    if (i + 2 == n) {
      p.katalogProgramu = a[i];
      p.cFile = a[i + 1];
      gole.push_back(a[i] + " " + a[i + 1]);
      para = true;
      i += 2;
    } else {
      p.cFile = a[i];
      gole.push_back(a[i]);
      ++i;
    }
  }
  // Of two set files only one would be opened, or printed, without a word of the other; the
  // unattended print takes its set file alone, as its callers give it.
  if (p.blad.empty() && (gole.size() > 1 || (p.pdfPodany && para))) {
    std::string lista;
    for (const std::string& g : gole) lista += (lista.empty() ? "" : " ") + g;
    p.blad = "za dużo argumentów (" + lista + "): " +
             (p.pdfPodany ? std::string("z -pdf podaje się jeden plik zestawu.")
                          : std::string("podaje się jeden plik zestawu, przed nim można podać folder programu."));
  }
  return p;
}

std::string ZlyWierszPolecen(const ParametryStartu& p) {
  if (!p.blad.empty()) return p.blad;
  // The program works in that folder: one it cannot change to is no place to start in (a set
  // file named first, say).
  if (p.katalogProgramu && !IstniejeKatalog(*p.katalogProgramu))
    return "folder programu \u201e" + *p.katalogProgramu + "\u201d nie istnieje lub nie jest folderem.";
  return {};
}

std::string UzycieWydrukuPDF() { return "qv2025 [-d] [-f folder-firmy] -pdf plik-pdf plik-zestawu"; }

namespace {
// The window's way, in the two parts --help breaks it into.
constexpr const char* kUzycieOkna1 =
    "qv2025 [-d] [-f folder-firmy] [-zquid uid [-zqwimie imię] [-zqwnazwisko nazwisko] [-zqwnip nip]";
constexpr const char* kUzycieOkna2 = "[-zqwpesel pesel]] [[folder] plik-zestawu]";
}  // namespace

std::string UzycieJednymWierszem(bool pdf) {
  return pdf ? UzycieWydrukuPDF() : std::string(kUzycieOkna1) + " " + kUzycieOkna2;
}

std::string TekstUzycia() {
  return std::string("Użycie: ") + kUzycieOkna1 + "\n"
         "              " + kUzycieOkna2 + "\n"
         "       " + UzycieWydrukuPDF() + "\n"
         "       qv2025 -h | --help\n"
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
