/*
 * Reads the partners and the stock-taking of the import year from a company folder and works out
 * which part falls to which share. A partner is picked either from the list offered for choice,
 * whose item text leads back to the record number, or directly by identity. Stock-taking runs in
 * two steps: the table INWENT is first turned into differences of stock value per month and day,
 * and these are then added up over stretches of days with an unchanged share. Record numbers count
 * from 1, so 0 means no partner.
 */
#include "import/WspolnicyZQ.h"

#include <map>
#include <memory>

#include "import/FirmaZQ.h"
#include "import/PolaTabeli.h"
#include "import/SprawdzenieTabel.h"
#include "lib/contractors/Wspolnik.h"
#include "platform/core/Tekst.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/TabelaDBF.h"

namespace qv::import {

namespace {

// Null covers both a table that is not there and one that does not open; callers that must give
// the reason use OtworzWspolnikow instead.
std::unique_ptr<TabelaDBF> OtworzTabeleRoku(const std::filesystem::path& katalogFirmy, const char* nazwa) {
  KontekstDanych k;
  k.katalogKorzenia = katalogFirmy;
  auto plik = k.znajdzTabele((k.katalogRoku(kRokImportu) / nazwa).string());
  return plik ? TabelaDBF::otworz(*plik) : nullptr;
}

// The pieces between the separators, empty pieces kept.
std::vector<std::string> Podziel(std::string_view t, char separator) {
  // The result has at least one piece: an empty text gives one empty piece, and "a;;b" gives "a",
  // "" and "b".
  std::vector<std::string> w;
  std::size_t od = 0;
  for (std::size_t p; (p = t.find(separator, od)) != std::string_view::npos; od = p + 1) w.emplace_back(t.substr(od, p - od));
  w.emplace_back(t.substr(od));
  return w;
}

// The month must be 1 to 12, as it indexes the array directly. Century years are leap years only
// when divisible by 400: 2000 has 29 days in February, 1900 has 28.
int DniMiesiaca(int rok, int m) {
  static const int dni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool przestepny = (rok % 4 == 0 && rok % 100 != 0) || rok % 400 == 0;
  return m == 2 && przestepny ? 29 : dni[m - 1];
}

}  // namespace

std::optional<std::vector<WspolnikNaLiscie>> WspolnicyDoWyboru(const std::filesystem::path& katalogFirmy,
                                                               std::string* blad) {
  KontekstDanych k;
  k.katalogKorzenia = katalogFirmy;
  std::string powod;
  auto t = OtworzWspolnikow(k, k.katalogRoku(kRokImportu), powod);
  if (!t) {
    if (blad) *blad = powod;
    return std::nullopt;
  }
  // PESEL and NIP are kept beside the item only until it is known whether its name occurs twice.
  struct Kandydat {
    WspolnikNaLiscie w;
    std::string pesel, nip;
  };
  std::vector<Kandydat> lista;
  for (int r = 1; r <= t->liczbaRekordow(); ++r) {
    if (t->usuniety(r)) continue;
    bool maUdzial = false;
    for (int m = 1; m <= 12 && !maUdzial; ++m)
      for (const char* f : {"UDZIAL", "NAUDZ"}) {
        // For March this looks at UDZIAL03, NAUDZ03 and NAUDZ03E; one value other than zero in one
        // month is enough, and a field the table lacks counts as zero.
        const std::string p = f + DwieCyfry(m);
        maUdzial = maUdzial || !LiczbaPola(*t, r, p).zero() || (std::string(f) == "NAUDZ" && !LiczbaPola(*t, r, p + "E").zero());
      }
    if (!maUdzial) continue;
    lista.push_back({{r, TekstPola(*t, r, "NAZWISKO") + " " + TekstPola(*t, r, "IMIE")}, TekstPola(*t, r, "PESEL"), TekstPola(*t, r, "NIP")});
  }
  // The names are counted before any text is changed, so every bearer of a shared name gets its
  // addition, the first one included.
  std::map<std::string, int> ile;
  for (const auto& k : lista) ++ile[k.w.tekst];
  std::vector<WspolnikNaLiscie> wynik;
  for (auto& k : lista) {
    if (ile[k.w.tekst] > 1) {
      if (!k.pesel.empty()) k.w.tekst += " (PESEL " + k.pesel + ")";
      else if (!k.nip.empty()) k.w.tekst += " (NIP " + k.nip + ")";
      else k.w.tekst += " (nr " + std::to_string(k.w.rekord) + ")";
    }
    wynik.push_back(k.w);
  }
  // Still alike (same name and same identifier): the record number tells them apart.
  std::map<std::string, int> nadal;
  for (const auto& w : wynik) ++nadal[w.tekst];
  for (auto& w : wynik)
    if (nadal[w.tekst] > 1) w.tekst += " nr " + std::to_string(w.rekord);
  return wynik;
}

// The text must be the complete item, with whatever was added in brackets or after it, since only
// an exact match counts.
int RekordWspolnika(const std::vector<WspolnikNaLiscie>& lista, std::string_view tekst) {
  for (const auto& w : lista)
    if (w.tekst == tekst) return w.rekord;
  return 0;
}

int znajdzWspolnika(const std::filesystem::path& katalogFirmy, std::string_view imie, std::string_view nazwisko,
                    std::string_view nip, std::string_view pesel) {
  auto t = OtworzTabeleRoku(katalogFirmy, "WSPOLNIK");
  if (!t) return 0;
  const std::string im(Obetnij(imie)), na(Obetnij(nazwisko)), ni(Obetnij(nip)), pe(Obetnij(pesel));
  auto szukaj = [&](auto pasuje) {
    for (int r = 1; r <= t->liczbaRekordow(); ++r)
      if (!t->usuniety(r) && pasuje(r)) return r;
    return 0;
  };
  // A PESEL or NIP that matches no record does not end the search; the next, weaker identity is
  // tried.
  int r = 0;
  if (!pe.empty()) r = szukaj([&](int i) { return TekstPola(*t, i, "PESEL") == pe; });
  if (r == 0 && !ni.empty()) r = szukaj([&](int i) { return TekstPola(*t, i, "NIP") == ni; });
  if (r == 0) r = szukaj([&](int i) { return TekstPola(*t, i, "IMIE") == im && TekstPola(*t, i, "NAZWISKO") == na; });
  return r;
}

Liczba udzialNaDzien(const Data& dzien, std::string_view zmiany, const Liczba& udzialPoczatkowy) {
  return vivevodo::Wspolnik::udzialNaDzien(dzien, zmiany, udzialPoczatkowy);
}

Liczba obliczKwoteWedlugUdzialu(const Liczba& kwota, const Liczba& udzial) {
  // A full share returns the amount untouched, without the division. Otherwise 200 at a share of
  // 25 gives 200 * 25 / 100 = 50.
  if (udzial == Liczba(100)) return kwota;
  return kwota * udzial / Liczba(100);
}

// Record 1 is the opening stock and record m + 1 belongs to month m. The table holds stock values,
// while the result holds the difference of each from the one before: an opening 1000, then 1300
// and 900 at the ends of January and February, give +300 and -400.
Inwentaryzacja przygotujInwentaryzacjaMiesiacDzien(const std::filesystem::path& tabela, int rok) {
  Inwentaryzacja w;
  KontekstDanych k;
  auto plik = k.znajdzTabele(tabela.string());
  auto t = plik ? TabelaDBF::otworz(*plik) : nullptr;
  if (!t || t->liczbaRekordow() < 1) return w;
  auto logiczne = [&](int r, const char* pole) {
    int i = t->indeksPola(pole);
    return i >= 0 && t->czytaj(r, i).jakoLogiczna();
  };
  if (!logiczne(1, "PODLEGA")) return w;
  const bool maZmiany = t->indeksPola("ZMIANA") >= 0;
  Liczba poprzednia = LiczbaPola(*t, 1, "WARTOSC");
  const auto od = LiczbaPola(*t, 1, "MIESIAC").naInt64();
  // A starting month below 1 counts as January; one above 12 leaves the loop without a pass and
  // the result without changes.
  for (int m = static_cast<int>(od < 1 ? 1 : od); m <= 12; ++m) {
    if (m + 1 > t->liczbaRekordow()) break;
    const std::string zmiana = maZmiany ? TekstPola(*t, m + 1, "ZMIANA") : std::string();
    // A month passed over leaves `poprzednia` as it was, so the next difference spans the gap.
    if (!logiczne(m + 1, "PODLEGA") && zmiana.empty()) continue;
    const int ostatni = DniMiesiaca(rok, m);
    if (zmiana.empty()) {
      const Liczba wartosc = LiczbaPola(*t, m + 1, "WARTOSC");
      w.miesiace[m - 1] = wartosc - poprzednia;
      poprzednia = wartosc;
      continue;
    }
    // ZMIANA holds day=value entries parted by semicolons. With 1000 before it, "15=1200;31=900"
    // in January puts +200 into the slot of day 15 and -300 into the month's end.
    std::vector<std::vector<std::string>> wpisy;
    for (const auto& wpis : Podziel(zmiana, ';')) {
      std::vector<std::string> czesci;
      for (const auto& c : Podziel(std::string(Obetnij(wpis)), '=')) czesci.emplace_back(Obetnij(c));
      wpisy.push_back(std::move(czesci));
    }
    auto dzien = [](const std::vector<std::string>& c) { return c.empty() ? Liczba() : WartoscLiczbowa(c[0]); };
    // Each difference is taken from the entry before it, so the entries must stand in order of
    // their days first.
    for (std::size_t j = 0; j + 1 < wpisy.size(); ++j)
      for (std::size_t i = j + 1; i < wpisy.size(); ++i)
        if (dzien(wpisy[i]) < dzien(wpisy[j])) std::swap(wpisy[i], wpisy[j]);
    for (const auto& c : wpisy) {
      // Whatever is not exactly day=value is passed over, such as the empty piece after a closing
      // semicolon.
      if (c.size() != 2) continue;
      const auto d = dzien(c).naInt64();
      const Liczba wartosc = WartoscLiczbowa(c[1]);
      const Liczba roznica = wartosc - poprzednia;
      poprzednia = wartosc;
      // A day outside the month's slots is not the stock of any day the distribution walks.
      if (d == ostatni) {
        w.miesiace[m - 1] = roznica;
      } else if (d >= 1 && d <= 31) {
        auto& dni = w.dni[m - 1];
        // The 31 slots are made only when a day needs one, so an empty list means a month without
        // changes on single days.
        if (dni.empty()) dni.resize(31);
        dni[d - 1] = roznica;
      }
    }
  }
  return w;
}

// The sum gathers differences until the share changes or the month ends, and is then written with
// the share held in `poprzedni`. Every month starts with an empty sum, so no entry mixes two
// months.
std::vector<InwentaryzacjaWgUdzialu> inwentaryzcjeWedlugUdzialow(int rok, const Inwentaryzacja& inw,
                                                                 const std::vector<std::string>& zmiany,
                                                                 const std::vector<Liczba>& udzialy) {
  std::vector<InwentaryzacjaWgUdzialu> wynik;
  Liczba suma;
  std::optional<Liczba> poprzedni;
  const bool bezUdzialow = zmiany.empty() && udzialy.empty();
  for (int m = 1; m <= 12; ++m) {
    const int ostatni = DniMiesiaca(rok, m);
    Liczba udzialDnia;
    for (int d = 1; d <= ostatni; ++d) {
      // Lists shorter than twelve are allowed: a month beyond their end has no changes and a
      // starting share of 0.
      const std::string zm = static_cast<int>(zmiany.size()) >= m ? zmiany[m - 1] : std::string();
      const Liczba start = static_cast<int>(udzialy.size()) >= m ? udzialy[m - 1] : Liczba();
      udzialDnia = bezUdzialow ? Liczba(100) : udzialNaDzien(Data::utworz(rok, m, d), zm, start);
      if (!poprzedni) poprzedni = udzialDnia;
      const auto& dni = inw.dni[m - 1];
      if (static_cast<int>(dni.size()) >= d && dni[d - 1]) suma += *dni[d - 1];
      if (udzialDnia != *poprzedni) {
        wynik.push_back({m, *poprzedni, ZAOKRAGLIJ(suma, 2)});
        suma = Liczba();
        poprzedni = udzialDnia;
      }
    }
    suma += inw.miesiace[m - 1];
    // A month's end with nothing gathered writes no entry. The share needs no update then, since
    // the day loop has already brought `poprzedni` up to the last day.
    if (!suma.zero()) {
      wynik.push_back({m, *poprzedni, ZAOKRAGLIJ(suma, 2)});
      suma = Liczba();
      poprzedni = udzialDnia;
    }
  }
  return wynik;
}

}  // namespace qv::import
