// The set's content: the value list of format version 26 that the set file carries, its
// export, its import with the version ladder and the hand-over of another year's set, and the
// reader of persons and children used by the import from another set.
//
// Reading walks the list by its structure (head, composition, form records, sections), so a
// text inside a form or a PIT-11 entry that happens to equal a marker is never taken for one.
#include <algorithm>
#include <cstdio>
#include <span>
#include <unordered_map>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/GranicaKwoty.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/UslugiZestawienia.h"
#include "lib/setfile/PlikZestawu.h"
#include "lib/setfile/QVBinEksport.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/RokPodatkowy.h"
#include "platform/core/Tekst.h"
#include "platform/core/Unikod.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

using vivevodo::QVBinEksport;

namespace {

constexpr const char* kWersja = "Wersja";
constexpr const char* kKoniecFD = "Koniec FD";
constexpr const char* kEDeklaracje = "E-Deklaracje";
constexpr const char* kKoniecEDeklaracji = "Koniec E-Deklaracji";
constexpr const char* kPit11Podatnika = "@ Pity-11 Podatnika";
constexpr const char* kPit11Malzonka = "@ Pity-11 Małżonka";
constexpr const char* kKoniecPit11 = "@ Koniec Pitów-11";
constexpr const char* kDzieci = "@ Dzieci";
constexpr const char* kDzieciUZ = "@ DzieciUZ";
constexpr const char* kOpisPit11 = "Formularz PIT-11";

// A stored counter never asks for more copies than any set can hold: a damaged or hostile
// list cannot make the set build millions of forms.
constexpr int kMaksKopii = 200;

// The platform's value serialisation: the set file's own encoding of one value.
std::string bajty(const Wartosc& w) { return vivevodo::PlikZestawu::koduj(w); }

Wartosc odtworz(const std::string& tekst) {
  std::string blad;
  auto w = vivevodo::PlikZestawu::dekoduj(tekst, &blad);
  if (!w) RAISEERROR("Uszkodzona wartość w zawartości zestawienia: " + blad);
  return *w;
}

int jakoInt(const Liczba& n, int od, int doWartosci, int inaczej) {
  if (n < Liczba(od) || n > Liczba(doWartosci)) return inaczej;
  return static_cast<int>(n.naInt64());
}

// A counter above the limit is refused by the reader (never cut: the copies beyond it would be
// lost with the next save).
int licznik(const Liczba& n) {
  if (n < Liczba(0)) return 0;
  return static_cast<int>(n.naInt64());
}

Wartosc opcjonalna(const std::optional<int>& n) { return n ? Wartosc(*n) : Wartosc(); }
Wartosc opcjonalna(const std::optional<std::string>& t) { return t ? Wartosc(*t) : Wartosc(); }

// A PIT-11 description that would end or switch the section when read back is written as
// the wizard's default description: the entry and everything after it stay readable.
std::string opisDoZapisu(const std::string& opis) {
  if (opis.empty() || opis == kPit11Malzonka || opis == kKoniecPit11) return kOpisPit11;
  return opis;
}

// Normalised folder: "/" as separator, no doubled separators, no trailing one.
std::string normalizujKatalog(std::string_view sciezka) {
  std::string w;
  for (char c : sciezka) {
    if (c == '\\') c = '/';
    if (c == '/' && !w.empty() && w.back() == '/') continue;
    w += c;
  }
  while (w.size() > 1 && w.back() == '/') w.pop_back();
  return w;
}

// A text with each character XML cannot hold shown by its picture ("1␀2500.00"), for a message.
std::string Widoczny(std::string_view t) {
  std::u32string w;
  for (std::size_t i = 0; i < t.size();) {
    const char32_t c = ZnakUtf8(t, i);
    w += ZnakXml(c) ? c : c < 0x20 ? char32_t(0x2400 + c) : char32_t(0xFFFD);
  }
  return ZZnakow(w);
}

// Texts read from a set reach the forms' fields and the e-declarations: a character XML cannot
// hold (a control character) is dropped on the way in, as a field drops it when it is typed or
// pasted; a malformed byte becomes U+FFFD, so that the damage stays in sight (an e-declaration
// names such a field in its remarks and before it is signed) rather than a letter going
// missing unseen.
//
// A content that would lose characters that way is not a text to repair: an amount "1\u00002500.00"
// would be read as 12 500.00, a code or a number would change into another. Such a content is
// damage, reported with the characters it held, and its entry stays empty; what the amount
// checks see is therefore always the text as written.
struct TekstyXml {
  struct Utrata {
    int pozycja, sub;
    std::string tekst;         // as written, its dropped characters shown (Widoczny)
    std::u32string pominiete;  // the characters the repair would drop
  };
  // `naprawione`: where the (position, sub-index) of every content that had to be repaired
  // goes: the two numbers read last are the triple's position and sub-index; `utracone`: every
  // content that would lose characters.
  TekstyXml(QVBinEksport& l, std::vector<std::pair<int, int>>* n, std::vector<Utrata>* u)
      : lista(l), naprawione(n), utracone(u) {}
  QVBinEksport& lista;
  std::vector<std::pair<int, int>>* naprawione;
  std::vector<Utrata>* utracone;
  Liczba liczby[2];
  Liczba CzytajN() {
    liczby[0] = liczby[1];
    liczby[1] = lista.CzytajN();
    return liczby[1];
  }
  std::string CzytajC() {
    std::string t = lista.CzytajC();
    // Nearly every text holds nothing to repair: it is taken as it is, scanned once.
    if (TekstXmlBezZmian(t)) return t;
    const int pozycja = detail::NumerZListy(liczby[0]), sub = detail::NumerZListy(liczby[1]);
    if (std::u32string pominiete = ZnakiPominiete(t); !pominiete.empty()) {
      utracone->push_back({pozycja, sub, Widoczny(t), std::move(pominiete)});
      return {};
    }
    naprawione->emplace_back(pozycja, sub);
    return TekstXml(t);
  }
};

// Whether a restored value holds a text that is no whole UTF-8 (TekstyXmlWartosci repairs it).
bool NiepoprawnyUtf8(const Wartosc& w) {
  if (w.jestTekst()) return !PoprawnyUtf8(w.tekst());
  if (w.jestTablica())
    for (const Wartosc& e : w.elementy())
      if (NiepoprawnyUtf8(e)) return true;
  return false;
}

void TekstyXmlWartosci(Wartosc& w) {
  if (w.jestTekst())
    w = Wartosc(TekstXml(w.tekst()));
  else if (w.jestTablica())
    for (Wartosc& e : w.elementy()) TekstyXmlWartosci(e);
}

// The walk over the sections after the composition, shared by both readers.
struct Sekcje {
  // Form records up to "Koniec FD" (or the end of the list). For each record the callback
  // gets the five head values and reads the form's triples itself.
  template <class F>
  static void rekordy(QVBinEksport& lista, F&& naRekord) {
    for (;;) {
      Wartosc osoba = lista.Czytaj();
      if (osoba.jestTekst() && osoba.tekst() == kKoniecFD) return;
      if (!osoba.jestLiczba()) osoba = Wartosc();
      Wartosc kod = lista.Czytaj();
      if (osoba.brak() && kod.brak()) return;  // the end of the list
      Wartosc nr = lista.Czytaj();
      Wartosc doF = lista.Czytaj();
      Wartosc info = lista.Czytaj();
      naRekord(osoba, kod, nr, doF, info);
    }
  }
  template <class F>
  static void edeklaracje(QVBinEksport& lista, F&& naTekst) {
    if (lista.CzytajC() != kEDeklaracje) return;
    for (;;) {
      std::string t = lista.CzytajC();
      if (t.empty() || t == kKoniecEDeklaracji) return;
      naTekst(t);
    }
  }
  // With `odtwarzaj` false the entries are passed over without restoring their byte texts.
  // `naprawione`: where each entry that held a text to repair goes.
  template <class F>
  static void pit11(QVBinEksport& lista, F&& naWpis, bool odtwarzaj = true,
                    std::vector<std::string>* naprawione = nullptr) {
    if (lista.CzytajC() != kPit11Podatnika) return;
    int osoba = 1;
    int wpis = 0;
    for (;;) {
      std::string t = lista.CzytajC();
      if (t == kPit11Malzonka) {
        osoba = 2;
        wpis = 0;
        continue;
      }
      if (t.empty() || t == kKoniecPit11) return;
      if (!odtwarzaj) {
        for (int i = 0; i < 3; ++i) lista.Czytaj();
        continue;
      }
      ++wpis;
      WpisPit11 w;
      bool naprawiony = !PoprawnyUtf8(t);
      w.cOpis = TekstXml(t);
      w.nRodzaj = lista.CzytajN();
      w.aDane3 = odtworz(lista.CzytajC());
      w.aDane4 = odtworz(lista.CzytajC());
      naprawiony = naprawiony || NiepoprawnyUtf8(w.aDane3) || NiepoprawnyUtf8(w.aDane4);
      TekstyXmlWartosci(w.aDane3);
      TekstyXmlWartosci(w.aDane4);
      if (naprawiony && naprawione)
        naprawione->push_back(std::string("sekcja \u201e") + (osoba == 1 ? kPit11Podatnika : kPit11Malzonka) +
                              "\u201d, wpis " + std::to_string(wpis));
      naWpis(osoba, std::move(w));
    }
  }
  // The rows after the "@ Dzieci" marker (already read): the count and the rows. The rows are
  // read up to the next section's marker (or the end of the list) whatever the count says, so
  // that a count that does not match them loses no row and brings in nothing else; the
  // mismatch goes to `uszkodzenia`. A row that is there but cannot be restored refuses the
  // set, naming the section.
  static WierszeDzieci dzieci(QVBinEksport& lista, std::vector<std::string>* uszkodzenia = nullptr,
                              std::vector<std::string>* naprawione = nullptr) {
    WierszeDzieci wiersze;
    const Liczba ile = lista.CzytajN();
    for (;;) {
      QVBinEksport dalej = lista;
      const Wartosc nastepna = dalej.Czytaj();
      if (!lista.CzyCosDoCzytania() || (nastepna.jestTekst() && nastepna.tekst() == kDzieciUZ)) break;
      std::string blad;
      std::optional<Wartosc> w =
          nastepna.jestTekst() ? vivevodo::PlikZestawu::dekoduj(nastepna.tekst(), &blad) : std::nullopt;
      // Past the count, only what is a row is one: anything else is left to the next section.
      if (Liczba(static_cast<long long>(wiersze.size())) >= ile && (!w || !w->jestTablica())) break;
      if (!w)
        RAISEERROR(std::string("uszkodzony wiersz ") + std::to_string(wiersze.size() + 1) + " w sekcji \u201e" +
                   kDzieci + "\u201d" + (blad.empty() ? std::string() : ": " + blad));
      lista = dalej;
      if (naprawione && NiepoprawnyUtf8(*w))
        naprawione->push_back(std::string("sekcja \u201e") + kDzieci + "\u201d, wiersz " +
                              std::to_string(wiersze.size() + 1));
      TekstyXmlWartosci(*w);
      WierszDziecka wiersz = WierszDziecka::Odczytaj(*w);
      if (DIAGNOSTYKA().wlaczona() && wiersz.Elementow() != WierszDziecka::kElementow)
        DIAGNOSTYKA().trace("assert: wiersz dzieci nie ma 14 elementów");
      wiersze.push_back(std::move(wiersz));
    }
    if (uszkodzenia && Liczba(static_cast<long long>(wiersze.size())) != ile)
      uszkodzenia->push_back(std::string("sekcja \u201e") + kDzieci + "\u201d: liczba dzieci (" + ile.tekst() +
                             ") nie zgadza się z zapisanymi wierszami (" + std::to_string(wiersze.size()) +
                             "); wczytano zapisane wiersze");
    return wiersze;
  }
};

// A text as the user reads it in a message: quoted, and cut when long.
std::string cytat(const std::string& t) {
  constexpr std::size_t kZnakow = 40;
  std::string w;
  std::size_t znakow = 0, i = 0;
  for (; i < t.size() && znakow < kZnakow; ++i) {
    w += t[i];
    if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) ++znakow;
  }
  while (i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) w += t[i++];
  return "\u201e" + w + (i < t.size() ? "\u2026" : "") + "\u201d";
}

// Every amount the file gave to the form's entries, checked as it is read against the rule of
// the form's own field (ModulFormularza::Kwoty): an entry shown by an amount field of a page
// by that field's rule, the lines of a position's summing sheet and the values it holds in
// the data only by the rule of the position's amount field on the page (without its bound,
// which holds for the position as a whole). An amount the field could not hold is not guessed at ("12,50" read as
// 12, "12.345" rounded, 23 digits taken as they are): its entry stays empty, and the user is
// told which it was.
void sprawdzKwoty(FormularzDane& fd, const RegulyKwot& reguly, std::vector<std::string>& uszkodzenia) {
  auto regula = [&](const FormularzDanePole& w) { return reguly.Znajdz(w.nStrona, w.nPole); };
  for (int p = 1; p <= fd.LiczbaPozycji(); ++p) {
    const int wpisow = fd.PoleLiczbaSub(p);
    // A position the file left empty holds nothing to check, and asks for no page's rules.
    bool pusta = true;
    for (int sub = 1; sub <= wpisow && pusta; ++sub) pusta = fd.Wpis(p, sub)->cZawartosc.empty();
    if (pusta) continue;
    std::optional<RegulaKwoty> pozaStrona;
    for (int sub = 1; sub <= wpisow && !pozaStrona; ++sub)
      if (const FormularzDanePole* w = fd.Wpis(p, sub); w->nSumator == kPoleStrony)
        if (const RegulaKwoty* r = regula(*w)) {
          pozaStrona = *r;
          pozaStrona->zakres.reset();
        }
    for (int sub = 1; sub <= wpisow; ++sub) {
      FormularzDanePole& w = *fd.Wpis(p, sub);
      if (w.cZawartosc.empty()) continue;
      const RegulaKwoty* r = w.nSumator == kPoleStrony ? regula(w) : pozaStrona ? &*pozaStrona : nullptr;
      if (!r) continue;
      // A box nobody types into may show a share the calculation writes there with its sign
      // ("19.64%"): the number before it is what is checked.
      std::string_view tekst = w.cZawartosc;
      if (w.nSumator == kPoleStrony && !r->edytowalne && tekst.size() > 1 && tekst.back() == '%') tekst.remove_suffix(1);
      const std::string powod = UszkodzonaKwotaZPliku(tekst, *r);
      if (powod.empty()) continue;
      uszkodzenia.push_back(fd.PobierzNazweDeklaracjiPrzyjazna() + ", pozycja " + std::to_string(p) +
                            (wpisow > 1 ? " (wiersz " + std::to_string(sub) + ")" : "") + ": " + cytat(w.cZawartosc) +
                            " " + powod + "; pole pozostawiono puste");
      w.WyczyscZPliku();
    }
  }
}

// Where a form's repaired content was, for the user.
std::string miejsceWFormularzu(const FormularzDane& fd, int pozycja, int sub) {
  return fd.PobierzNazweDeklaracjiPrzyjazna() + ", pozycja " + std::to_string(pozycja) +
         (fd.PoleLiczbaSub(pozycja) > 1 ? " (wiersz " + std::to_string(sub) + ")" : "");
}

}  // namespace

std::span<const FormularzZestawienie::MiejsceWSkladzie> FormularzZestawienie::Sklad() {
  using Z = FormularzZestawienie;
  static const std::array<MiejsceWSkladzie, 35> k{{
      {"lPit28", "PIT28", nullptr, &Z::lPit28},
      {"lPit36", "PIT36", nullptr, &Z::lPit36},
      {"lPit36L", "PIT36L", nullptr, &Z::lPit36L},
      {"lPit37", "PIT37", nullptr, &Z::lPit37},
      {"nPit36PitB", "PITB", "PIT36", nullptr, &Z::nPit36PitB},
      {"nPit36LPitB", "PITB", "PIT36L", nullptr, &Z::nPit36LPitB},
      {"nPit36PitBR", "PITBR", "PIT36", nullptr, &Z::nPit36PitBR},
      {"nPit36LPitBR", "PITBR", "PIT36L", nullptr, &Z::nPit36LPitBR},
      {"nPit36PitDS", "PITDS", "PIT36", nullptr, &Z::nPit36PitDS},
      {"nPit36LPitDS", "PITDS", "PIT36L", nullptr, &Z::nPit36LPitDS},
      {"nPit36PitMIT", "PITMIT", "PIT36", nullptr, &Z::nPit36PitMIT},
      {"nPit36LPitMIT", "PITMIT", "PIT36L", nullptr, &Z::nPit36LPitMIT},
      {"lPit36PitZ", "PITZ", "PIT36", &Z::lPit36PitZ},
      {"lPit36LPitZ", "PITZ", "PIT36L", &Z::lPit36LPitZ},
      {"nPit36PitO", "PITO", "PIT36", nullptr, &Z::nPit36PitO},
      {"nPit36LPitO", "PITO", "PIT36L", nullptr, &Z::nPit36LPitO},
      {"nPit37PitO", "PITO", "PIT37", nullptr, &Z::nPit37PitO},
      {"nPit28PitO", "PITO", "PIT28", nullptr, &Z::nPit28PitO},
      {"lPit36PitIP", "PITIP", "PIT36", &Z::lPit36PitIP},
      {"lPit36LPitIP", "PITIP", "PIT36L", &Z::lPit36LPitIP},
      {"lPitM", "PITM", nullptr, &Z::lPitM},
      {"nPit28Pit28B", "PIT28B", nullptr, nullptr, &Z::nPit28Pit28B},
      {"nPit36Opcja", nullptr, nullptr, nullptr, nullptr, &Z::nPit36Opcja},
      {"lPit38", "PIT38", nullptr, &Z::lPit38},
      {"lPit39", "PIT39", nullptr, &Z::lPit39},
      {"lDsf1", "DSF1", nullptr, &Z::lDsf1},
      {"nPitZG", "PITZG", nullptr, nullptr, &Z::nPitZG},
      {"nPitZGGdzie", nullptr, nullptr, nullptr, &Z::pitZGGdzie_},
      {"lPit28OrdZU", "ORDZU", "PIT28", &Z::lPit28OrdZU},
      {"lPit36OrdZU", "ORDZU", "PIT36", &Z::lPit36OrdZU},
      {"lPit36LOrdZU", "ORDZU", "PIT36L", &Z::lPit36LOrdZU},
      {"lPit37OrdZU", "ORDZU", "PIT37", &Z::lPit37OrdZU},
      {"lPit38OrdZU", "ORDZU", "PIT38", &Z::lPit38OrdZU},
      {"lPit39OrdZU", "ORDZU", "PIT39", &Z::lPit39OrdZU},
      {"lDsf1OrdZU", "ORDZU", "DSF1", &Z::lDsf1OrdZU},
  }};
  return k;
}

const FormularzZestawienie::MiejsceWSkladzie* FormularzZestawienie::MiejsceFormularza(std::string_view kod,
                                                                                     std::string_view zalacznikDo) {
  for (const MiejsceWSkladzie& m : Sklad())
    if (m.kod && m.kod == kod && (!m.zalacznikDo || m.zalacznikDo == zalacznikDo)) return &m;
  return nullptr;
}

const FormularzZestawienie::MiejsceWSkladzie* FormularzZestawienie::MiejsceNazwy(std::string_view nazwa) {
  for (const MiejsceWSkladzie& m : Sklad())
    if (m.nazwa == nazwa) return &m;
  return nullptr;
}

// The composition block of one person, in the order of the list.
class ZawartoscZestawienia {
 public:
  using Z = FormularzZestawienie;
  static void zapisz(const Z& z, QVBinEksport& lista, int p) {
    for (const auto& poz : Z::Sklad()) {
      if (poz.flaga)
        lista.Zapisz(Wartosc((z.*poz.flaga)[p]));
      else if (poz.licznik)
        lista.Zapisz(Wartosc((z.*poz.licznik)[p]));
      else
        lista.Zapisz(Wartosc((z.*poz.liczba)[p]));
    }
  }
  // The reason the composition cannot be taken ("" when it can): a copy count above what a set
  // holds.
  static std::string czytaj(Z& z, QVBinEksport& lista, int p) {
    std::string powod;
    std::size_t i = 0;
    for (const auto& poz : Z::Sklad()) {
      ++i;
      if (poz.flaga) {
        (z.*poz.flaga)[p] = lista.CzytajL();
      } else if (poz.licznik == &Z::pitZGGdzie_) {
        z.pitZGGdzie_[p] = jakoInt(lista.CzytajN(), 0, 2, 0);
      } else if (poz.licznik) {
        const Liczba n = lista.CzytajN();
        if (n > Liczba(kMaksKopii)) {
          if (powod.empty())
            powod = "Zestawienie nie zostało wczytane: zapisana liczba kopii " + std::string(poz.nazwa) +
                    (p == 1 ? " podatnika" : " małżonka") + " (pozycja " +
                    std::to_string(82 + Z::Sklad().size() * (p - 1) + i) + " zawartości) wynosi " + n.tekst() +
                    ", a zestawienie może mieć najwyżej " + std::to_string(kMaksKopii) +
                    " kopii jednego formularza. Plik jest uszkodzony.";
          continue;
        }
        (z.*poz.licznik)[p] = licznik(n);
      } else {
        (z.*poz.liczba)[p] = lista.CzytajN();
      }
    }
    return powod;
  }
  static const Tablica* zachowane(const Z& z, const FormularzDane* fd) {
    for (const auto& [f, t] : z.zachowaneTriady_)
      if (f == fd) return &t;
    return nullptr;
  }
  static void zachowaj(Z& z, const FormularzDane* fd, Tablica triady) {
    std::erase_if(z.zachowaneTriady_, [fd](const auto& e) { return e.first == fd; });
    z.zachowaneTriady_.emplace_back(fd, std::move(triady));
  }
};

TablicaPtr FormularzZestawienie::Eksportuj() const {
  QVBinEksport lista;
  lista.Zapisz(kWersja);
  lista.Zapisz(Wartosc(kWersjaZawartosci));
  for (const std::string* t : {&cRok, &cZQUID, &cZQKodInformacji, &cZQOpis, &cZQInformacjaSzczegolowa,
                               &cZQKatalogDanych, &cZQWspolnikImie, &cZQWspolnikNazwisko, &cZQWspolnikNIP,
                               &cZQWspolnikPESEL})
    lista.Zapisz(*t);
  lista.Zapisz(trybEksperta_);
  lista.Zapisz(lDodatkoweSumatory);
  lista.Zapisz(false);
  for (int p = 1; p <= 2; ++p)
    for (const std::string& item : aDaneOsobowe[p]) lista.Zapisz(item);
  lista.Zapisz(Wartosc(sklada_));
  lista.Zapisz(nOpcjaWspolnegoRozliczania);
  lista.Zapisz(lWychowujeSamotnieDzieci);
  lista.Zapisz(lPitD);
  lista.Zapisz(Wartosc(pitDKogo_));
  lista.Zapisz(Wartosc(pitDGdzie_));
  lista.Zapisz(lPit2K);
  ZawartoscZestawienia::zapisz(*this, lista, 1);
  ZawartoscZestawienia::zapisz(*this, lista, 2);

  for (const auto& fd : aFormularzDane) {
    lista.Zapisz(opcjonalna(fd->nSklada));
    lista.Zapisz(fd->cFormularz);
    lista.Zapisz(opcjonalna(fd->nZalacznikNr));
    lista.Zapisz(opcjonalna(fd->cZalacznikDo));
    lista.Zapisz(fd->cInfo);
    const Tablica* zachowane = fd->LiczbaPozycji() == 0 ? ZawartoscZestawienia::zachowane(*this, fd.get()) : nullptr;
    if (zachowane) {
      for (const Wartosc& w : *zachowane) lista.Zapisz(w);
      lista.Zapisz(Wartosc(0));
    } else {
      fd->EksportujDo(lista);
    }
  }
  lista.Zapisz(kKoniecFD);

  lista.Zapisz(kEDeklaracje);
  for (const auto& e : aEDeklaracje) lista.Zapisz(e->Serializuj());
  lista.Zapisz(kKoniecEDeklaracji);

  for (int p = 1; p <= 2; ++p) {
    lista.Zapisz(p == 1 ? kPit11Podatnika : kPit11Malzonka);
    for (const WpisPit11& w : aPit11[p]) {
      lista.Zapisz(opisDoZapisu(w.cOpis));
      lista.Zapisz(w.nRodzaj);
      lista.Zapisz(bajty(w.aDane3));
      lista.Zapisz(bajty(w.aDane4));
    }
  }
  lista.Zapisz(kKoniecPit11);

  lista.Zapisz(kDzieci);
  lista.Zapisz(Wartosc(static_cast<long long>(aDzieci.size())));
  for (const WierszDziecka& wiersz : aDzieci) lista.Zapisz(bajty(wiersz.Zapisz()));
  lista.Zapisz(kDzieciUZ);
  lista.Zapisz(bajty(aDzieciUZ));
  return lista.Dane();
}

void FormularzZestawienie::CzytajDaneOsobowe(QVBinEksport& lista, const Liczba& /*wersja*/,
                                             NaOsobe<DaneOsoby>& osoby, std::vector<std::string>* naprawione) {
  for (int p = 1; p <= 2; ++p) {
    int nr = 0;
    for (std::string& item : osoby[p]) {
      ++nr;
      const std::string t = lista.CzytajC();
      if (naprawione && !PoprawnyUtf8(t))
        naprawione->push_back(std::string("dane osobowe ") + (p == 1 ? "podatnika" : "małżonka") + ", pozycja " +
                              std::to_string(nr));
      item = TekstXml(t);
    }
  }
}

bool FormularzZestawienie::Importuj(const Wartosc& wartosc, const std::string& plik) {
  QVBinEksport lista(wartosc);
  cInfoImportowania = "Nieznany błąd w trakcie importowania.";
  if (!wartosc.jestTablica() || lista.CzytajC() != kWersja) {
    cInfoImportowania = "Nieobsługiwany format.";
    return false;
  }
  return czytajZawartosc(lista, plik);
}

bool FormularzZestawienie::przekazDoInnegoRoku(const std::string& plik) {
  // Only a four-digit year names a program; anything else in the file is no program name.
  if (cRok.size() != 4 || !std::all_of(cRok.begin(), cRok.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  UslugiZestawienia& u = USLUGI_ZESTAWIENIA();
  if (u.katalogProgramu.empty()) return false;
  const std::filesystem::path program = u.katalogProgramu / ("qv" + cRok);
  std::error_code blad;
  if (!std::filesystem::is_regular_file(program, blad)) return false;

  POWIADOMIENIE("Zestawienie pochodzi z roku " + cRok + " i zostanie otwarte w programie za rok " + cRok +
                ". Ten program zostanie teraz zamknięty.");
  const bool uruchomiony = u.uruchomProgram && u.uruchomProgram(program, {u.katalogProgramu.string(), plik});
  if (!uruchomiony) {
    NIEPOWODZENIE("Nie udało się uruchomić programu za rok " + cRok + ". Zestawienie zostanie wczytane w tym programie.");
    return false;
  }
  DIAGNOSTYKA().trace("przekazano zestawienie programowi", program.string());
  przekazano_ = true;
  u.zakonczProgram();
  return true;
}

bool FormularzZestawienie::czytajZawartosc(QVBinEksport& lista, const std::string& plik) {
  aUszkodzeniaImportu.clear();
  aNaprawioneTeksty.clear();
  const Liczba wersja = lista.CzytajN();
  cRok = lista.CzytajC();
  const int generacja = vivevodo::QVWERSJANADUZA(wersja);
  const int generacjaBiezaca = vivevodo::QVWERSJANADUZA(Liczba(kWersjaZawartosci));
  lWczytanyZStarszychLat = generacja < generacjaBiezaca || WartoscLiczbowa(cRok) < Liczba(kRokPodatkowy);

  if (!plik.empty() && cRok != kRokPodatkowyTekst && przekazDoInnegoRoku(plik)) return false;

  if (wersja > Liczba(kWersjaZawartosci)) {
    cInfoImportowania = "Próba wczytania zestawienia z nowszej wersji programu.";
    return false;
  }
  if (wersja >= Liczba(25))
    for (std::string* t : {&cZQUID, &cZQKodInformacji, &cZQOpis, &cZQInformacjaSzczegolowa, &cZQKatalogDanych,
                           &cZQWspolnikImie, &cZQWspolnikNazwisko, &cZQWspolnikNIP, &cZQWspolnikPESEL})
      *t = lista.CzytajC();

  // A linked set lying in its standard place (data folder, year, subfolder) follows the
  // accounting data when they move.
  if (!cZQKatalogDanych.empty()) {
    if (DIAGNOSTYKA().wlaczona()) DIAGNOSTYKA().trace("przeczytany katalog danych " + cZQKatalogDanych);
    const std::string sciezka = normalizujKatalog(plik) + "/";
    const std::string szukany = "/" + cRok + "/" + std::string(kPodkatalogYearender) + "/";
    if (auto p = sciezka.find(szukany); !plik.empty() && p != std::string::npos) {
      cZQKatalogDanych = normalizujKatalog(p == 0 ? std::string_view("/") : std::string_view(sciezka).substr(0, p));
      if (DIAGNOSTYKA().wlaczona()) DIAGNOSTYKA().trace("ustalony katalog danych na " + cZQKatalogDanych);
    }
  }

  trybEksperta_ = lista.CzytajL();
  lDodatkoweSumatory = lista.CzytajL();
  lista.CzytajL();
  CzytajDaneOsobowe(lista, wersja, aDaneOsobowe, &aNaprawioneTeksty);
  sklada_ = jakoInt(lista.CzytajN(), 1, 3, 1);
  nOpcjaWspolnegoRozliczania = lista.CzytajN();
  lWychowujeSamotnieDzieci = lista.CzytajL();
  lPitD = lista.CzytajL();
  pitDKogo_ = jakoInt(lista.CzytajN(), 1, 2, 1);
  pitDGdzie_ = jakoInt(lista.CzytajN(), 1, 3, 1);
  lPit2K = lista.CzytajL();
  for (int p = 1; p <= 2; ++p)
    if (std::string powod = ZawartoscZestawienia::czytaj(*this, lista, p); !powod.empty()) {
      cInfoImportowania = std::move(powod);
      return false;
    }
  cRok = QV_ROK_PODATKOWY;

  // The composition alone decides which forms the set holds; the records only fill them.
  StworzFormularze();
  std::unordered_map<const FormularzDane*, std::size_t> kolejnosc;
  Sekcje::rekordy(lista, [&](const Wartosc& osoba, const Wartosc& kod, const Wartosc& nr, const Wartosc& doF,
                             const Wartosc& info) {
    FormularzDane* fd = nullptr;
    // A record without a code names no form.
    const bool typyZgodne = kod.jestTekst() && (nr.brak() || nr.jestLiczba()) &&
                            (doF.brak() || doF.jestTekst());
    // A filer or copy number that is no whole number names no form.
    auto calkowita = [](const Wartosc& w, std::optional<int>& wynik) {
      if (w.brak()) return true;
      if (!w.jestLiczba()) return false;
      const Liczba& n = w.liczba();
      if (!n.calkowita() || n < Liczba(-1000000) || n > Liczba(1000000)) return false;
      wynik = static_cast<int>(n.naInt64());
      return true;
    };
    std::optional<int> o, n;
    // The record goes to its form whether or not the form's main return is filed now: an
    // attachment kept while its return is detached keeps its data through a save.
    if (typyZgodne && calkowita(osoba, o) && calkowita(nr, n)) {
      auto pasujace =
          WybierzWszystkie(o, kod.tekst(), n, doF.brak() ? std::nullopt : std::optional<std::string>(doF.tekst()));
      if (!pasujace.empty()) fd = pasujace.front();
    }
    if (!fd) {
      FormularzDane::PustyImportZ(lista);
      return;
    }
    fd->cInfo = info.jakoTekst();
    if (fd->LiczbaPozycji() == 0) {
      // No module declares this form's positions yet: keep what was stored, as it was.
      Tablica triady;
      for (;;) {
        Wartosc s = lista.Czytaj();
        if (!s.jestLiczba() || s.liczba() < Liczba(1)) break;
        triady.push_back(s);
        triady.push_back(lista.Czytaj());
        triady.push_back(lista.Czytaj());
      }
      if (generacja == generacjaBiezaca) ZawartoscZestawienia::zachowaj(*this, fd, std::move(triady));
    } else {
      std::vector<std::pair<int, int>> naprawione;
      std::vector<TekstyXml::Utrata> utracone;
      std::vector<std::pair<Liczba, Liczba>> bezPola;
      TekstyXml teksty{lista, &naprawione, &utracone};
      fd->ImportujZ(teksty, &bezPola);
      if (generacja != generacjaBiezaca) {
        fd->Wyczysc();
      } else {
        for (const auto& [pozycja, sub] : naprawione)
          if (fd->Wpis(pozycja, sub)) aNaprawioneTeksty.push_back(miejsceWFormularzu(*fd, pozycja, sub));
        for (const auto& u : utracone)
          if (fd->Wpis(u.pozycja, u.sub))
            aUszkodzeniaImportu.push_back(miejsceWFormularzu(*fd, u.pozycja, u.sub) + ": " + cytat(u.tekst) +
                                          " zapisano ze znakami sterującymi (" + KodyZnakow(u.pominiete) +
                                          "); pole pozostawiono puste");
        // An entry the form has no field for is reported, never dropped unseen.
        for (const auto& [pozycja, sub] : bezPola)
          aUszkodzeniaImportu.push_back(fd->PobierzNazweDeklaracjiPrzyjazna() + ": wpis z pozycją " +
                                        cytat(pozycja.tekst()) + " i wierszem " + cytat(sub.tekst()) +
                                        " nie odpowiada żadnemu polu formularza; pominięto go");
        const ModulFormularza* modul = RejestrModulow::Instancja().Znajdz(fd->cFormularz);
        if (const auto reguly = modul && modul->Kwoty ? modul->Kwoty(sklada_) : nullptr)
          sprawdzKwoty(*fd, *reguly, aUszkodzeniaImportu);
      }
    }
    kolejnosc.try_emplace(fd, kolejnosc.size());
  });
  // The list keeps the order in which the set was saved (building order, then the forms
  // attached later), so that the set exports again exactly as stored; forms without a record
  // follow in building order.
  auto miejsce = [&](const std::unique_ptr<FormularzDane>& fd) {
    auto it = kolejnosc.find(fd.get());
    return it == kolejnosc.end() ? kolejnosc.size() : it->second;
  };
  std::stable_sort(aFormularzDane.begin(), aFormularzDane.end(),
                   [&](const auto& a, const auto& b) { return miejsce(a) < miejsce(b); });
  zmienionoListe();

  aEDeklaracje.clear();
  Sekcje::edeklaracje(lista, [&](const std::string& tekst) {
    auto& serwis = USLUGI_ZESTAWIENIA().edeklaracje;
    std::shared_ptr<EDeklaracjaZestawienia> e =
        serwis ? serwis->DeserializujDlaFormularzy(tekst, [this](const std::string& id) { return ZnajdzFormularzEDeklaracji(id); })
               : std::make_shared<EDeklaracjaZachowana>(tekst);
    // A record the model refused is kept as it was, so that no save drops it; the user hears
    // which one it was and why.
    if (const auto* z = dynamic_cast<const EDeklaracjaZachowana*>(e.get()); z && !z->Powod().empty())
      aUszkodzeniaImportu.push_back(z->Powod() + "; zapis zachowano bez zmian, e-deklarację należy utworzyć ponownie");
    if (e) aEDeklaracje.push_back(std::move(e));
  });
  Sekcje::pit11(lista, [&](int osoba, WpisPit11 w) { aPit11[osoba].push_back(std::move(w)); }, true,
                &aNaprawioneTeksty);
  if (lista.CzytajC() == kDzieci) aDzieci = Sekcje::dzieci(lista, &aUszkodzeniaImportu, &aNaprawioneTeksty);
  if (lista.CzytajC() == kDzieciUZ) aDzieciUZ = odtworz(lista.CzytajC());

  if (!lWczytanyZStarszychLat)
    for (auto& e : aEDeklaracje) e->UzupelnijNumerReferencyjny();
  // The notice says what was really taken: an earlier generation's forms come back empty, but a
  // set of this generation from an earlier year keeps its forms' amounts, which then print.
  if (!lWczytanyZStarszychLat)
    cInfoImportowania = "Wczytano zestawienie.";
  else if (generacja == generacjaBiezaca)
    cInfoImportowania =
        "Wczytano zestawienie z wcześniejszych lat: wczytano dane osobowe oraz kwoty formularzy, które należy "
        "sprawdzić, bo dotyczą innego roku podatkowego.";
  else
    cInfoImportowania = "Wczytano zestawienie z wcześniejszych lat, zostały wczytane jedynie dane osobowe.";
  UsunNiemozliweFormularze();
  return true;
}

Wartosc FormularzZestawienie::ZawartoscBezEDeklaracjiZFormularzy(const Wartosc& zawartosc) {
  if (!zawartosc.jestTablica()) return zawartosc;
  const Tablica& t = zawartosc.elementy();
  SerwisEDeklaracji* serwis = USLUGI_ZESTAWIENIA().edeklaracje.get();
  Tablica wynik;
  wynik.reserve(t.size());
  bool wSekcji = false;
  auto tekst = [](const Wartosc& w, const char* jaki) { return w.jestTekst() && w.tekst() == jaki; };
  for (std::size_t i = 0; i < t.size(); ++i) {
    const Wartosc& w = t[i];
    if (!wSekcji && i > 0 && tekst(w, kEDeklaracje) && tekst(t[i - 1], kKoniecFD)) {
      wSekcji = true;
    } else if (wSekcji && tekst(w, kKoniecEDeklaracji)) {
      wSekcji = false;
    } else if (wSekcji && w.jestTekst() && serwis) {
      const std::shared_ptr<EDeklaracjaZestawienia> e = serwis->Deserializuj(w.tekst());
      if (e && e->TylkoZFormularza()) continue;
    }
    wynik.push_back(w);
  }
  return Wartosc::tablica(std::move(wynik));
}

FormularzZestawienie::OsobyIDzieci FormularzZestawienie::ImportujDaneOsobowe(const Wartosc& wartosc) {
  OsobyIDzieci wynik;
  QVBinEksport lista(wartosc);
  const Tablica pusta;
  const Tablica& t = wartosc.jestTablica() ? wartosc.elementy() : pusta;
  if (t.empty() || !t[0].jestTekst() || t[0].tekst() != kWersja) {
    // The unmarked layout of the first program generations, read by position.
    auto na = [&](std::size_t pozycja) -> std::string {
      if (pozycja > t.size()) RAISEERROR("Zestawienie w nieznanym układzie: brak pozycji " + std::to_string(pozycja));
      return t[pozycja - 1].jakoTekst();
    };
    const int ile = std::string(Obetnij(na(2))) == "1" ? 1 : 2;
    for (int p = 1; p <= ile; ++p) {
      DaneOsoby o{};
      const std::size_t b = 50 + 20 * static_cast<std::size_t>(p - 1);
      Dana(o, DanaOsoby::NIP) = na(b);
      Dana(o, DanaOsoby::UrzadSkarbowy) = na(99);
      Dana(o, DanaOsoby::Nazwisko) = na(b + 1);
      Dana(o, DanaOsoby::Imie) = na(b + 2);
      Dana(o, DanaOsoby::DataUrodzenia) = na(b + 3);
      // Then the address from the voivodeship to the country.
      std::size_t i = b + 4;
      for (DanaOsoby d : std::span(kAdresOsoby).first(10)) Dana(o, d) = na(i++);
      wynik.osoby.push_back(o);
    }
    return wynik;
  }
  lista.Czytaj();
  const Liczba wersja = lista.CzytajN();
  if (wersja > Liczba(kWersjaZawartosci)) return wynik;
  lista.Czytaj();  // the year
  if (wersja >= Liczba(25))
    for (int i = 0; i < 9; ++i) lista.Czytaj();
  for (int i = 0; i < 3; ++i) lista.Czytaj();
  NaOsobe<DaneOsoby> osoby;
  CzytajDaneOsobowe(lista, wersja, osoby);
  const Liczba sklada = lista.CzytajN();
  wynik.osoby.push_back(osoby[1]);
  if (sklada != Liczba(1)) wynik.osoby.push_back(osoby[2]);

  // Walk the structure to the children's section: positions 77 to 82, the composition of
  // both persons, the form records, the e-declarations and the PIT-11 entries.
  auto poczatek = lista;  // for the fallback below
  for (int i = 0; i < 6 + 70; ++i) lista.Czytaj();
  Sekcje::rekordy(lista, [&](const Wartosc&, const Wartosc&, const Wartosc&, const Wartosc&, const Wartosc&) {
    FormularzDane::PustyImportZ(lista);
  });
  Sekcje::edeklaracje(lista, [](const std::string&) {});
  Sekcje::pit11(lista, [](int, WpisPit11) {}, false);
  if (lista.CzytajC() == kDzieci) {
    wynik.dzieci = Sekcje::dzieci(lista);
    return wynik;
  }
  // A list whose sections do not follow this layout (another program generation): the
  // first value after the filing mode that is exactly the marker opens the children.
  lista = poczatek;
  while (lista.CzyCosDoCzytania()) {
    Wartosc w = lista.Czytaj();
    if (w.jestTekst() && w.tekst() == kDzieci) {
      wynik.dzieci = Sekcje::dzieci(lista);
      break;
    }
  }
  return wynik;
}

}  // namespace qv
