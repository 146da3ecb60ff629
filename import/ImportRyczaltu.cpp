#include "import/ImportRyczaltu.h"

#include <utility>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/UslugiZestawienia.h"
#include "import/DaneWspolnika.h"
#include "import/EwidencjaPrzychodowSumy.h"
#include "import/PolaTabeli.h"
#include "import/SprawdzenieTabel.h"
#include "lib/accounting/StawkiRyczaltu.h"
#include "platform/core/Tekst.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/TabelaDBF.h"

namespace qv::import {

namespace {


// The monthly health contribution: half (what is deductible) and the full amount.
struct SkladkaZdrowotna {
  const char* polowa;
  const char* calosc;
};
constexpr SkladkaZdrowotna kSkladkiZdrowotne[] = {
    {"167.97", "335.94"}, {"279.95", "559.89"}, {"503.91", "1007.81"}, {"188.08", "376.16"},
    {"313.47", "626.93"}, {"564.24", "1128.48"}, {"209.73", "419.46"}, {"349.56", "699.11"},
    {"629.20", "1258.39"}, {"230.83", "461.66"}, {"384.72", "769.43"}, {"692.49", "1384.97"},
};

// The full health contribution behind a deductible amount: k times a row's full amount where
// the amount is k times the row's half, searched k first; else twice the amount less a grosz.
Liczba PelnaSkladkaZdrowotna(const Liczba& odliczona) {
  for (int k = 1; k <= 10; ++k)
    for (const auto& w : kSkladkiZdrowotne)
      if (ZAOKRAGLIJ(odliczona, 2) == Liczba::z(w.polowa) * Liczba(k)) return Liczba::z(w.calosc) * Liczba(k);
  return Liczba(2) * odliczona - Liczba::z("0.01");
}

std::vector<OkresRyczaltu> Okresy(const std::array<bool, 4>& kw) {
  std::vector<OkresRyczaltu> okresy;
  for (int q = 1; q <= 4; ++q) {
    if (kw[q - 1])
      okresy.push_back({3 * q - 2, 3 * q});
    else
      for (int m = 3 * q - 2; m <= 3 * q; ++m) okresy.push_back({m, m});
  }
  return okresy;
}

// The previous year's company was not on lump sum: January's health contribution belongs to
// the year before. Unknown (no such table) counts as not the first year.
bool PierwszyRokRyczaltu(const std::filesystem::path& katalog) {
  KontekstDanych k;
  k.katalogKorzenia = katalog;
  auto plik = k.znajdzTabele((k.katalogRoku(kRokImportu - 1) / "FIRMA").string());
  if (!plik) return false;
  auto t = TabelaDBF::otworz(*plik);
  if (!t || t->liczbaRekordow() < 1) return false;
  int i = t->indeksPola("RYCZALT");
  return i >= 0 && !t->czytaj(1, i).jakoLogiczna();
}

// The sole trader's revenue by rate less the exemptions.
void WpiszPrzychodyWlasne(FormularzDane& pit, const EwidencjaPrzychodowSumy& ewidencja) {
  // Revenue by rate; the exemptions share one limit, less what positions this import does not
  // write already exempt, taken in the order of the codes.
  const Liczba stawkiPit[] = {Liczba(2), Liczba(3), Liczba::z("5.5"), Liczba::z("8.5"), Liczba(10),
                              Liczba(12), Liczba::z("12.5"), Liczba(14), Liczba(15), Liczba(17)};
  Liczba razem;
  for (const Liczba& s : stawkiPit) razem += ewidencja.razemPrzychodDoRozliczeniaRocznego(s);
  const std::array<std::array<int, 3>, 3> zwolnienia = {{{152, 20, 21}, {153, 22, 23}, {154, 24, 25}}};
  Liczba limit = Liczba::zMantysy(Liczba::Mantysa{kLimitZwolnien} * 100, 2);
  for (const auto& [kod, pole, kwota] : zwolnienia)
    if (ewidencja.zwolnieniaZPrzychodu(kod).zero()) limit -= pit.W(kwota);
  Liczba zwolnione;
  for (const auto& [kod, pole, kwota] : zwolnienia) {
    Liczba e = ewidencja.zwolnieniaZPrzychodu(kod);
    if (e.zero()) continue;
    Liczba pozostaly = razem - zwolnione;
    if (pozostaly.znak() < 0) pozostaly = Liczba();
    Liczba dostepny = limit.znak() < 0 ? Liczba() : limit;
    e = min(min(e, pozostaly), dostepny);
    zwolnione += e;
    limit -= e;
    if (!e.zero()) {
      pit.P(pole, Liczba(1));
      pit.P(kwota, e);
    }
  }
  zwolnione = pit.W(21) + pit.W(23) + pit.W(25);
  auto poZwolnieniu = [&](const Liczba& stawka, int pozycja) {
    const Liczba przychod = ewidencja.razemPrzychodDoRozliczeniaRocznego(stawka);
    const Liczba czesc = razem.zero() ? Liczba() : zwolnione * przychod / razem;
    pit.P(pozycja, ZAOKRAGLIJ(przychod - czesc, 2));
  };
  poZwolnieniu(Liczba(2), 49);
  poZwolnieniu(Liczba(3), 26);
  poZwolnieniu(Liczba::z("5.5"), 27);
  pit.P(46, ZAOKRAGLIJ(ewidencja.razemPrzychodDoRozliczeniaRocznego(Liczba::z("8.5"), true), 2));
  poZwolnieniu(Liczba::z("8.5"), 28);
  poZwolnieniu(Liczba(10), 29);
  poZwolnieniu(Liczba(12), 30);
  pit.P(47, ZAOKRAGLIJ(ewidencja.razemPrzychodDoRozliczeniaRocznego(Liczba::z("12.5"), true), 2));
  poZwolnieniu(Liczba::z("12.5"), 31);
  poZwolnieniu(Liczba(14), 32);
  poZwolnieniu(Liczba(15), 33);
  poZwolnieniu(Liczba(17), 34);

}

// The partnership's row of PIT-28/B for each share of the year: found by the partnership's
// name, tax number and share (or the first free row), a copy added when none is left; the
// year's revenue by rate of the partnership and of the partner in the row of the last period.
void WierszeSpolki(FormularzZestawienie& z, int osoba, const DaneFirmyZQ& firma, const std::vector<OkresRyczaltu>& okresy,
                   const std::array<Liczba, 12>& udzialy, const EwidencjaPrzychodowSumy& wspolnika,
                   const EwidencjaPrzychodowSumy& calej, std::vector<Liczba>& ryczaltOkresu, int* nrZalacznika) {
  static const Liczba stawki[] = {Liczba(3), Liczba::z("5.5"), Liczba::z("8.5"), Liczba(10), Liczba(12),
                                  Liczba::z("12.5"), Liczba(14), Liczba(15), Liczba(17)};
  const std::string nazwa(Obetnij(firma.nazwaPelna)), nip(Obetnij(firma.nip));
  auto znajdzWiersz = [&](const Liczba& udzial) -> std::pair<FormularzDane*, int> {
    const std::string tekst = STRTRIM(udzial, std::nullopt, 6);
    for (int j = 1; j <= z.nPit28Pit28B[osoba]; ++j) {
      FormularzDane* b = z.ZnajdzFormularz(osoba, std::string("PIT28B"), j);
      if (!b) continue;
      for (int r = 1; r <= 2; ++r) {
        const std::string n(Obetnij(b->Pole(7, r))), t(Obetnij(b->Pole(8, r))), u(Obetnij(b->Pole(9, r)));
        if ((n.empty() && t.empty() && u.empty()) || (n == nazwa && t == nip && u == tekst)) {
          if (nrZalacznika) *nrZalacznika = j;
          return {b, r};
        }
      }
    }
    z.DodajFormularz(osoba, "PIT28B");
    USLUGI_ZESTAWIENIA().odswiezDrzewo();
    if (nrZalacznika) *nrZalacznika = z.nPit28Pit28B[osoba];
    return {z.ZnajdzFormularz(osoba, std::string("PIT28B"), z.nPit28Pit28B[osoba]), 1};
  };
  auto opisz = [&](FormularzDane& b, int r, const Liczba& udzial) {
    b.TSub(7, r, nazwa);
    b.TSub(8, r, nip);
    b.TSub(9, r, STRTRIM(udzial, std::nullopt, 6));
  };
  auto udzialOkresu = [&](const OkresRyczaltu& o) { return udzialy[o.odMiesiaca - 1]; };
  for (const auto& o : okresy) {
    if (udzialOkresu(o).zero()) continue;
    auto [b, r] = znajdzWiersz(udzialOkresu(o));
    if (!b) continue;
    opisz(*b, r, udzialOkresu(o));
    for (int p = 11; p <= 19; ++p) b->PSub(p, r, Liczba());
  }
  std::array<Liczba, 9> spolki{}, partnera{};
  std::pair<FormularzDane*, int> ostatni{nullptr, 0};
  for (std::size_t k = 0; k < okresy.size(); ++k) {
    const Liczba udzial = udzialOkresu(okresy[k]);
    if (udzial.zero()) continue;
    ostatni = znajdzWiersz(udzial);
    if (!ostatni.first) continue;
    opisz(*ostatni.first, ostatni.second, udzial);
    const int okres = static_cast<int>(k) + 1;
    for (int i = 0; i < 9; ++i) {
      spolki[i] += calej.razemPrzychod(stawki[i], okres);
      partnera[i] += wspolnika.razemPrzychod(stawki[i], okres);
    }
    ryczaltOkresu[k] = wspolnika.razemRyczalt(okres);
  }
  if (auto [b, r] = ostatni; b)
    for (int i = 0; i < 9; ++i) {
      b->PSub(11 + i, r, spolki[i]);
      b->PSub(30 + i, r, partnera[i]);
    }
}

}  // namespace

void WpiszWgTrybu(FormularzDane& fd, int pozycja, const Liczba& kwota, const std::string& tryb, int sub) {
  if (tryb == kDodaj)
    fd.PSub(pozycja, sub, kwota + fd.WNOgrSub(pozycja, sub));
  else if (tryb == kNadpisz)
    fd.PSub(pozycja, sub, kwota);
}

int EWIDENCJAPRZYCHODOWSUMYOKRESKSIEGOWY(const std::array<bool, 4>& kw, int miesiac) {
  int okres = 1;
  for (int q = 1; q <= 4; ++q) {
    if (kw[q - 1]) {
      if (miesiac >= 3 * q - 2 && miesiac <= 3 * q) return okres;
    } else {
      if (miesiac == 3 * q - 2) return okres;
      ++okres;
      if (miesiac == 3 * q - 1) return okres;
      ++okres;
      if (miesiac == 3 * q) return okres;
    }
    ++okres;
  }
  return okres;
}

int POLEDLAMIESIACA(int miesiac, const std::vector<std::vector<int>>& przebiegi) {
  for (auto it = przebiegi.rbegin(); it != przebiegi.rend(); ++it) {
    const auto& p = *it;
    if (p.size() < 2 || p[0] > miesiac) continue;
    const int krok = p.size() > 2 ? p[2] : 1;
    return p[1] + (miesiac - p[0]) * krok;
  }
  return 0;
}

std::optional<std::string> importujRyczaltWg(FormularzZestawienie& z, const DaneFirmyZQ& firma,
                                             const ImportRyczaltu& a, int* nrZalacznika,
                                             std::vector<std::string>* uwagi) {
  const std::string trybZaliczek = a.trybZaliczek.value_or(kNadpisz);
  const std::string trybSkladek = a.trybSkladek.value_or(kNadpisz);
  const std::filesystem::path katalog(a.katalog);
  const bool pierwszyRok = PierwszyRokRyczaltu(katalog);

  // Everything that can fail is read before the set is touched, so a failed import leaves it
  // as it was and says why.
  KontekstDanych k;
  k.katalogKorzenia = katalog;
  // A damaged company or rates table is no company without rates: it says what is damaged.
  for (auto plik : {k.znajdzTabele((k.katalogRoku(kRokImportu) / "FIRMA").string()), DaneHosta().znajdzTabele("ROK")})
    if (plik)
      if (auto b = UszkodzenieTabeli(*plik)) return *b + " Nie zaimportowano żadnych danych.";
  vivevodo::ListaStawek stawki;
  if (vivevodo::POBIERZSTAWKI(stawki) == 0)
    return "Firma nie ma ustawionych stawek ryczałtu na rok " + std::to_string(kRokImportu) +
           ". Nie zaimportowano żadnych danych.";
  std::string bladWspolnikow;
  std::unique_ptr<TabelaDBF> wspolnik = OtworzWspolnikow(k, k.katalogRoku(kRokImportu), bladWspolnikow);
  if (!wspolnik) return bladWspolnikow + " Nie zaimportowano żadnych danych.";
  const int rekord = a.rekordWspolnika;
  if (rekord < 1 || rekord > wspolnik->liczbaRekordow() || wspolnik->usuniety(rekord))
    return "W danych wspólników nie ma wybranego wspólnika. Nie zaimportowano żadnych danych.";
  if (auto b = UszkodzenieWspolnikow(*wspolnik, rekord)) return *b + " Nie zaimportowano żadnych danych.";
  // A missing field reads as 0: the user is told which contributions were not found.
  std::vector<std::string> braki =
      !a.tylkoNajemPrywatny && trybSkladek != kPomin ? BrakSkladek(*wspolnik) : std::vector<std::string>{};
  for (auto& u : UwagiONumerachWspolnika(*wspolnik, rekord)) braki.push_back(std::move(u));
  for (const char* nazwa : {"DOKUMENT"})
    if (auto plik = k.znajdzTabele((k.katalogRoku(kRokImportu) / nazwa).string()))
      if (auto b = UszkodzenieTabeli(*plik)) return *b + " Nie zaimportowano żadnych danych.";
  const int osoba = a.kto + 1;
  // PIT-28 is each spouse's own, a joint set's too: the person's data goes into the person's
  // return, and a person without one (the spouse of a set of one person) gets none.
  FormularzDane* pit = z.ZnajdzFormularz(osoba, std::string("PIT28"));
  if (!pit) return "W zestawieniu nie ma zeznania PIT-28 tej osoby. Nie zaimportowano żadnych danych.";

  std::array<Liczba, 12> udzialy;
  for (int m = 1; m <= 12; ++m) udzialy[m - 1] = LiczbaPola(*wspolnik, rekord, "UDZIAL" + DwieCyfry(m));
  const auto okresy = Okresy(firma.ryczaltKW);
  EwidencjaPrzychodowSumy ewidencja(udzialy, okresy);
  std::string blad;
  if (!ewidencja.wczytaj(&blad)) return blad + " Nie zaimportowano żadnych danych.";
  // A partnership's partner: the whole firm's register too, for the partnership's revenue.
  const bool spolka = firma.formaPrawnaZnormalizowana != "F";
  std::array<Liczba, 12> calosc;
  calosc.fill(Liczba(100));
  EwidencjaPrzychodowSumy ewidencjaFirmy(calosc, okresy);
  if (spolka && !ewidencjaFirmy.wczytaj(&blad)) return blad + " Nie zaimportowano żadnych danych.";

  const Liczba strata = LiczbaPola(*wspolnik, rekord, "STRATA_LU");
  Liczba spoleczne, zdrowotne;
  if (!a.tylkoNajemPrywatny) {
    // The deductible contributions the payroll keeps for the partner, month by month.
    for (int m = 1; m <= 12; ++m) spoleczne += LiczbaPola(*wspolnik, rekord, "ZUS_SP" + DwieCyfry(m));
    for (int m = 1; m <= 12; ++m) {
      if (m == 1 && pierwszyRok) continue;
      const Liczba d = LiczbaPola(*wspolnik, rekord, "ZUS_ZD" + DwieCyfry(m));
      if (!d.zero()) zdrowotne += PelnaSkladkaZdrowotna(d);
    }
  }
  zdrowotne = ZAOKRAGLIJWDOL(zdrowotne / Liczba(2), 2);
  if (zdrowotne.znak() < 0) zdrowotne = Liczba();

  if (a.tylkoSprawdz) {
    if (uwagi) uwagi->insert(uwagi->end(), braki.begin(), braki.end());
    return std::nullopt;
  }

  if (std::optional<std::string> u = WpiszDaneWspolnika(z, osoba, *wspolnik, rekord); u && uwagi) uwagi->push_back(*u);
  wspolnik.reset();

  std::vector<Liczba> ryczaltOkresu(okresy.size());
  if (spolka) {
    WierszeSpolki(z, osoba, firma, okresy, udzialy, ewidencja, ewidencjaFirmy, ryczaltOkresu, nrZalacznika);
  } else {
    for (std::size_t k = 0; k < okresy.size(); ++k) ryczaltOkresu[k] = ewidencja.razemRyczalt(static_cast<int>(k) + 1);
    WpiszPrzychodyWlasne(*pit, ewidencja);
  }

  pit->P(97, strata);
  WpiszWgTrybu(*pit, 98, spoleczne, trybSkladek);
  WpiszWgTrybu(*pit, 105, zdrowotne, trybSkladek);
  int pozycja = 239, okres = 1;
  for (int q = 1; q <= 4; ++q) {
    if (firma.ryczaltKW[q - 1]) {
      pozycja += 2;
      WpiszWgTrybu(*pit, pozycja++, ryczaltOkresu[okres++ - 1], trybZaliczek);
    } else {
      for (int i = 0; i < 3; ++i) WpiszWgTrybu(*pit, pozycja++, ryczaltOkresu[okres++ - 1], trybZaliczek);
    }
  }
  // A partner's bad debts are the partnership's, not on this return.
  pit->P(145, spolka ? Liczba() : ewidencja.zleDlugiZwiekszajace());
  pit->P(158, spolka ? Liczba() : ewidencja.zleDlugiZmniejszajace());
  bool kwartalnie = false;
  for (bool b : firma.ryczaltKW) kwartalnie = kwartalnie || b;
  pit->PSub(267, 1, Liczba(kwartalnie ? 1 : 0));
  Liczba zaplacony;
  for (int p = 239; p <= 250; ++p) zaplacony += pit->W(p);
  pit->P(236, zaplacony);
  if (uwagi) uwagi->insert(uwagi->end(), braki.begin(), braki.end());
  return std::nullopt;
}

}  // namespace qv::import
