/*
 * Looks through the accounting product's tables before import code takes values from them, and
 * puts what it finds into Polish sentences. Damage comes back as an optional text, with nullopt
 * for none found, and the search stops at the first one. Missing fields come back as a list of
 * notices instead, since the import goes on with 0 for them. OtworzWspolnikow opens the partner
 * table, and UszkodzenieWspolnikow then takes that open table together with the partner's record.
 */
#include "import/SprawdzenieTabel.h"

#include <algorithm>

#include "import/DaneWspolnika.h"
#include "import/PolaTabeli.h"

namespace qv::import {

// Records count from 1, so 0 stands for damage to the file as a whole and drops the record part;
// an empty field name drops the field part. The full stop is added here, so `opis` comes without
// one.
std::string OpisUszkodzenia(const std::filesystem::path& plik, int rekord, const std::string& pole,
                            const std::string& opis) {
  std::string t = "Tabela " + plik.filename().string();
  if (rekord > 0) t += ", rekord " + std::to_string(rekord);
  if (!pole.empty()) t += ", pole " + pole;
  return t + ": " + opis + ".";
}

std::optional<std::string> UszkodzenieTabeli(TabelaDBF& t, const std::vector<std::string>& polaTekstowe) {
  // A count that does not match the file is never read as far as it goes: fewer records than
  // the file holds would leave the rest out of the import unseen.
  if (const auto n = t.niezgodnaLiczbaRekordow()) {
    const std::string liczby = "liczba rekordów w nagłówku (" + std::to_string(n->wNaglowku) +
                               ") nie zgadza się z wielkością pliku (" + std::to_string(n->wPliku) + " rekordów" +
                               (n->niecaly ? " i rekord niecały)" : ")");
    // A record cut short is named with the field the cut falls into.
    if (const auto o = n->niecaly ? t.obciecie() : std::nullopt) {
      const std::string pole = o->second >= 0 ? t.pola()[static_cast<std::size_t>(o->second)].nazwa : std::string();
      return OpisUszkodzenia(t.plik(), o->first, pole, "plik jest obcięty, rekord nie jest cały; " + liczby);
    }
    return OpisUszkodzenia(t.plik(), 0, {}, liczby);
  }
  // The loop can take this count as its bound because a mismatch with the file has already
  // returned above.
  const int rekordow = t.liczbaRekordow();
  for (int r = 1; r <= rekordow; ++r) {
    if (t.usuniety(r)) continue;
    for (int i = 0; i < static_cast<int>(t.pola().size()); ++i) {
      const OpisPola& op = t.pola()[static_cast<std::size_t>(i)];
      // Only text fields are filtered by name; fields of other types are checked in every record
      // not deleted. With the default empty list no text field is checked.
      if (op.typ == TypPolaDBF::Tekst &&
          std::find(polaTekstowe.begin(), polaTekstowe.end(), op.nazwa) == polaTekstowe.end())
        continue;
      if (const auto blad = t.bladWartosci(r, i)) return OpisUszkodzenia(t.plik(), r, op.nazwa, *blad);
    }
  }
  return std::nullopt;
}

std::optional<std::string> UszkodzenieTabeli(const std::filesystem::path& plik,
                                             const std::vector<std::string>& polaTekstowe) {
  std::string blad;
  auto t = TabelaDBF::otworz(plik, &blad);
  if (!t) return OpisUszkodzenia(plik, 0, {}, "nie można jej odczytać (" + blad + ")");
  return UszkodzenieTabeli(*t, polaTekstowe);
}

// A missing month field reads as 0 and so passes; 0 and 100 themselves are allowed.
std::optional<std::string> ZlyUdzial(TabelaDBF& t, int rekord) {
  for (int m = 1; m <= 12; ++m) {
    const std::string nazwa = "UDZIAL" + DwieCyfry(m);
    const Liczba u = LiczbaPola(t, rekord, nazwa);
    if (u < Liczba() || u > Liczba(100))
      return OpisUszkodzenia(t.plik(), rekord, nazwa, "udział " + u.tekst() + " % nie mieści się w granicach od 0 do 100 %");
  }
  return std::nullopt;
}

std::vector<std::string> BrakSkladek(TabelaDBF& t) {
  std::vector<std::string> uwagi;
  for (const auto& [prefiks, rodzaj] : {std::pair{"ZUS_SP", "społeczne"}, std::pair{"ZUS_ZD", "zdrowotne"}}) {
    std::vector<std::string> brak;
    for (int m = 1; m <= 12; ++m)
      if (t.indeksPola(prefiks + DwieCyfry(m)) < 0) brak.push_back(prefiks + DwieCyfry(m));
    if (brak.empty()) continue;
    // All twelve missing are written as a range, ZUS_SP01 … ZUS_SP12; fewer are listed one by one,
    // as in ZUS_SP03, ZUS_SP07.
    const std::string pola = brak.size() == 12 ? std::string(prefiks) + "01 … " + prefiks + "12" : [&] {
      std::string l;
      for (const auto& b : brak) l += (l.empty() ? "" : ", ") + b;
      return l;
    }();
    uwagi.push_back(std::string("Nie znaleziono składek na ubezpieczenie ") + rodzaj + " w tabeli " +
                    t.plik().filename().string() + " (brak pól " + pola + "); przyjęto 0 zł.");
  }
  return uwagi;
}

std::vector<std::string> BrakZlychDlugow(const std::filesystem::path& ksiega) {
  auto t = TabelaDBF::otworz(ksiega);
  // A book that cannot be opened gives no notice, because nothing is then known about its fields.
  if (!t || t->indeksPola("ZLY_DLUG") >= 0) return {};
  return {"Nie znaleziono danych ulgi na złe długi w tabeli " + ksiega.filename().string() +
          " (brak pola ZLY_DLUG); przyjęto 0 zł."};
}

std::unique_ptr<TabelaDBF> OtworzWspolnikow(const KontekstDanych& k, const std::filesystem::path& rok, std::string& blad) {
  const auto plik = k.znajdzTabele((rok / "WSPOLNIK").string());
  if (!plik) {
    blad = "Błąd otwierania pliku z danymi wspólników: brak tabeli WSPOLNIK w " + rok.string() + ".";
    return nullptr;
  }
  std::string powod;
  auto t = TabelaDBF::otworz(*plik, &powod);
  if (!t) blad = "Błąd otwierania pliku z danymi wspólników: " + powod + ".";
  return t;
}

std::optional<std::string> UszkodzenieWspolnikow(TabelaDBF& t, int rekord) {
  // The whole table goes first, so the shares are compared with their limits only after their
  // values have passed the damage check.
  if (auto b = UszkodzenieTabeli(t, PolaDanychWspolnika())) return b;
  return ZlyUdzial(t, rekord);
}

}  // namespace qv::import
