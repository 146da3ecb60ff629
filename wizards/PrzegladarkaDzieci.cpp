#include "wizards/PrzegladarkaDzieci.h"

#include <string>
#include <string_view>

#include "forms/sections/dane/UlgaNaJednoDziecko.h"
#include "forms/set/FormularzZestawienie.h"
#include "lib/basics/PESEL.h"
#include "platform/core/Tekst.h"

namespace qv {

WierszDziecka WierszZestawienia(const DzieckoKreatora& d) {
  WierszDziecka w = d.w;
  w.dataUrodzenia = d.dataUrodzenia ? d.dataUrodzenia->DDMMRRRR() : std::string();
  return w;
}

namespace {

const auto& kMiesiace = WierszDziecka::kNazwyMiesiecy;

// A new row's months as its birth date (and its certificate) leave them to the relief.
void MiesiaceWedlugDaty(DzieckoKreatora& d) {
  if (d.miesiaceWybrane) return;
  const WierszDziecka::Miesiace m = WierszZestawienia(d).MiesiaceMozliwe();
  d.w.miesiace[1] = d.w.miesiace[2] = m;
}

std::string Podpis(const FormularzZestawienie* z, int osoba, const char* domyslny) {
  if (!z) return domyslny;
  const std::string t(Obetnij(std::string(Obetnij(z->DaneOsobowe(osoba, DanaOsoby::Imie))) + " " +
                              std::string(Obetnij(z->DaneOsobowe(osoba, DanaOsoby::Nazwisko)))));
  return t.empty() ? domyslny : t;
}

// The window's working copies and its fields, kept alive by the fields' rules.
struct StanOdliczen {
  std::vector<WierszDziecka> kopie;
  std::size_t nr = 0;
  int osob = 1;
  FormularzZestawienie* z = nullptr;
  OknoEdycjiKreatora* okno = nullptr;
  std::array<std::array<OknoEdycjiKreatora::Element*, 12>, 2> miesiace{};
  std::array<std::array<OknoEdycjiKreatora::Element*, 2>, 3> kwoty{};
  // The note on the months the income limit takes away, in three lines; empty when none.
  std::array<OknoEdycjiKreatora::Element*, 3> uwaga{};
  // The note on the ticked months the child's birth date rules out, in two lines; empty when
  // none.
  std::array<OknoEdycjiKreatora::Element*, 2> urodzenie{};

  LimitDziecka& limit(WierszDziecka& w, std::size_t r) { return r == 2 ? w.limit : w.limitOsoby[static_cast<int>(r + 1)]; }
  // The fields into the working copy, the relief over all copies, the copy back into the fields.
  void pobierzObliczIUaktualnij() {
    WierszDziecka& w = kopie[nr];
    for (int n = 1; n <= osob; ++n) {
      for (std::size_t m = 0; m < 12; ++m) w.miesiace[n][m] = miesiace[static_cast<std::size_t>(n - 1)][m]->zaznaczone;
    }
    for (std::size_t r = 0; r < (osob == 2 ? 3u : 1u); ++r) {
      if (kwoty[r][0]->kwota) limit(w, r).proponowany = *kwoty[r][0]->kwota;
      limit(w, r).faktyczny = kwoty[r][1]->kwota;
    }
    obliczIUaktualnij();
  }
  void obliczIUaktualnij() {
    if (!z) return;
    WierszeDzieci dzieci(kopie.begin(), kopie.end());
    z->ObliczOdliczeniaDzieci(dzieci);
    kopie.assign(dzieci.begin(), dzieci.end());
    WierszDziecka& w = kopie[nr];
    for (int n = 1; n <= osob; ++n)
      for (std::size_t m = 0; m < 12; ++m) miesiace[static_cast<std::size_t>(n - 1)][m]->zaznaczone = w.miesiace[n][m];
    for (std::size_t r = 0; r < (osob == 2 ? 3u : 1u); ++r) {
      kwoty[r][0]->kwota = limit(w, r).proponowany;
      kwoty[r][1]->kwota = limit(w, r).faktyczny;
    }
    // Above the income limit a person who raised two children in no month has no relief for
    // a child without a disability certificate: the window says so and names the persons of a
    // couple, since their proposed limits lack it.
    const NaOsobe<bool> ponadLimitem = z->OsobyJednegoDzieckaPonadLimitem(dzieci);
    std::string kogo;
    if (osob == 2 && (ponadLimitem[1] || ponadLimitem[2]))
      kogo = ponadLimitem[1] && ponadLimitem[2] ? "Dotyczy podatnika i małżonka."
                                                : ponadLimitem[1] ? "Dotyczy podatnika." : "Dotyczy małżonka.";
    // The limit held against the incomes the set holds, where it lacks the spouse's return (the
    // set's notice in short, to fit the line).
    if (z->UwagaODochodachPozaZestawem())
      kogo += std::string(kogo.empty() ? "" : " ") + "Limit porównano z dochodami zeznań zestawienia, bez zeznania małżonka.";
    const std::optional<std::string> tekst =
        ponadLimitem[1] || ponadLimitem[2] ? UwagaOOsobachPonadLimitJednegoDziecka(*z) : std::nullopt;
    // In three lines (the income, the rule, the persons), as the wizard's pages put such notes,
    // to fit the window.
    constexpr std::string_view kWiec = " więc ";
    const std::size_t podzial = tekst ? tekst->find(kWiec) : std::string::npos;
    const bool dwie = podzial != std::string::npos;
    uwaga[0]->tekst = tekst ? tekst->substr(0, dwie ? podzial + kWiec.size() - 1 : tekst->size()) : "";
    uwaga[1]->tekst = tekst && dwie ? tekst->substr(podzial + kWiec.size()) : "";
    uwaga[2]->tekst = tekst ? kogo : "";
    // The ticked months the birth date rules out, in two lines (why, the months).
    const std::string wykluczone = w.NazwyMiesiecyWykluczonych(osob);
    urodzenie[0]->tekst = wykluczone.empty() ? ""
                                             : "Data urodzenia wyklucza zaznaczone miesiące (" + w.PowodWykluczenia() +
                                                   "), które nie są liczone:";
    urodzenie[1]->tekst = wykluczone.empty() ? "" : wykluczone + ".";
  }
};

}  // namespace

std::unique_ptr<OknoEdycjiKreatora> PrzegladarkaDzieciOdliczenia(std::vector<DzieckoKreatora>& wiersze, int nr,
                                                                 FormularzZestawienie* z) {
  auto okno = std::make_unique<OknoEdycjiKreatora>("Odliczenia na dziecko");
  if (nr < 1 || static_cast<std::size_t>(nr) > wiersze.size()) return okno;
  auto st = std::make_shared<StanOdliczen>();
  st->z = z;
  st->nr = static_cast<std::size_t>(nr - 1);
  st->osob = z && z->nSklada() != 1 ? 2 : 1;
  st->okno = okno.get();
  for (const DzieckoKreatora& d : wiersze) st->kopie.push_back(WierszZestawienia(d));
  // The new figures of the computation are the window's, not the set's.
  for (auto& w : st->kopie) w.przydzielone = w.odliczone = NaOsobe<Liczba>();
  DzieckoKreatora* wiersz = &wiersze[st->nr];
  OknoEdycjiKreatora& o = *okno;
  o.dodajNapis(0, 0, "Proszę zaznaczyć, w których miesiącach następują odliczenia", 6);
  o.dodajNapis(0, 7, "Limit proponowany przez program");
  o.dodajNapis(0, 8, "Faktyczny limit (proszę uzupełnić, jeśli inny od proponowanego)");
  const auto zmiana = [st] { st->pobierzObliczIUaktualnij(); };
  int linia = 1;
  for (int n = 1; n <= st->osob; ++n) {
    o.dodajNapis(linia, 0, Podpis(z, n, n == 1 ? "Podatnik" : "Małżonek"), 6);
    for (int m = 1; m <= 12; ++m) {
      const int l = linia + 1 + (m > 6 ? 1 : 0);
      auto& e = o.dodajZaznaczenie(l, (m - 1) % 6, std::to_string(n) + "/" + std::to_string(m), kMiesiace[m - 1],
                                   wiersz->w.miesiace[n][static_cast<std::size_t>(m - 1)],
                                   [wiersz, n, m](const OknoEdycjiKreatora::Element& e) {
                                     wiersz->w.miesiace[n][static_cast<std::size_t>(m - 1)] = e.zaznaczone;
                                     wiersz->miesiaceWybrane = true;
                                   });
      e.zmiana = zmiana;
      st->miesiace[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(m - 1)] = &e;
    }
    for (int k = 1; k <= 2; ++k) {
      const LimitDziecka& lim = wiersz->w.limitOsoby[n];
      // The proposed limit shows only once the window has computed it.
      auto& e = o.dodajKwote(linia + 1, 6 + k, "P" + std::to_string(n) + "." + std::to_string(k),
                             k == 1 ? std::nullopt : lim.faktyczny,
                             [wiersz, n, k](const OknoEdycjiKreatora::Element& e) {
                               LimitDziecka& l = wiersz->w.limitOsoby[n];
                               if (k == 2)
                                 l.faktyczny = e.kwota;
                               else if (e.kwota)
                                 l.proponowany = *e.kwota;
                             });
      e.zmiana = zmiana;
      e.aktywne = k == 2;
      st->kwoty[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k - 1)] = &e;
    }
    linia += 3;
  }
  if (st->osob == 2) {
    o.dodajNapis(linia, 0, "Łączny limit na dziecko", 6);
    o.dodajNapis(linia + 1, 0,
                 "Proponowane limity dla podatnika i małżonka zostaną automatycznie ograniczone do łącznego limitu.", 9);
    for (int k = 1; k <= 2; ++k) {
      auto& e = o.dodajKwote(linia, 6 + k, "P3." + std::to_string(k),
                             k == 1 ? std::nullopt : wiersz->w.limit.faktyczny,
                             [wiersz, k](const OknoEdycjiKreatora::Element& e) {
                               if (k == 2)
                                 wiersz->w.limit.faktyczny = e.kwota;
                               else if (e.kwota)
                                 wiersz->w.limit.proponowany = *e.kwota;
                             });
      e.zmiana = zmiana;
      e.aktywne = k == 2;
      st->kwoty[2][static_cast<std::size_t>(k - 1)] = &e;
    }
    linia += 2;
  }
  for (int i = 0; i < 3; ++i) st->uwaga[static_cast<std::size_t>(i)] = &o.dodajNapis(linia + i, 0, "", 9);
  for (int i = 0; i < 2; ++i) st->urodzenie[static_cast<std::size_t>(i)] = &o.dodajNapis(linia + 3 + i, 0, "", 9);
  st->obliczIUaktualnij();
  return okno;
}

PrzegladarkaDzieci::PrzegladarkaDzieci(std::vector<DzieckoKreatora> wiersze, FormularzZestawienie* z)
    : wiersze_(std::move(wiersze)), z_(z) {
  dodajKolumne("Lp", 2, RodzajKolumny::Lp);
  dodajKolumne("Imię", 9, RodzajKolumny::Tekst, {}, 100);
  dodajKolumne("Nazwisko", 13, RodzajKolumny::Tekst, {}, 100);
  dodajKolumne("PESEL", 7, RodzajKolumny::Tekst, {}, 11, "0123456789");
  dodajKolumne("Data urodzenia", 6, RodzajKolumny::Data);
  dodajKolumne("Orz. o niepełnosprawn.", 6, RodzajKolumny::Zaznaczenie);
  dodajKolumne("Odliczenia", 5, RodzajKolumny::Przycisk);
}

void PrzegladarkaDzieci::ustawIlosc(int n) {
  if (n < 0) n = 0;
  wiersze_.resize(static_cast<std::size_t>(n), pustyWiersz());
  odswiez();
}

std::string PrzegladarkaDzieci::tekst(int wiersz, int kolumna) const {
  if (wiersz < 1 || wiersz > ileWierszy()) return {};
  const DzieckoKreatora& d = wiersze_[static_cast<std::size_t>(wiersz - 1)];
  switch (kolumna) {
    case 1:
      return std::to_string(wiersz);
    case 2:
      return std::string(Obetnij(d.w.imie));
    case 3:
      return std::string(Obetnij(d.w.nazwisko));
    case 4:
      return std::string(Obetnij(d.w.pesel));
    case 5:
      // A new row shows the picture of a date; an empty date nothing.
      return d.dataUrodzenia ? d.dataUrodzenia->tekst('.') : std::string("DD.MM.RRRR");
  }
  return {};
}

bool PrzegladarkaDzieci::zaznaczone(int wiersz, int kolumna) const {
  return kolumna == 6 && wiersz >= 1 && wiersz <= ileWierszy() && wiersze_[static_cast<std::size_t>(wiersz - 1)].w.orzeczenie;
}

Data PrzegladarkaDzieci::data(int wiersz, int kolumna) const {
  if (kolumna != 5 || wiersz < 1 || wiersz > ileWierszy()) return {};
  return wiersze_[static_cast<std::size_t>(wiersz - 1)].dataUrodzenia.value_or(Data());
}

void PrzegladarkaDzieci::ustawTekst(int wiersz, int kolumna, std::string t) {
  DzieckoKreatora& d = wiersze_[static_cast<std::size_t>(wiersz - 1)];
  if (kolumna == 2) d.w.imie = std::move(t);
  if (kolumna == 3) d.w.nazwisko = std::move(t);
  if (kolumna == 4) {
    // The birth date follows the PESEL as it changes.
    d.dataUrodzenia = vivevodo::PESEL::data(t);
    d.w.pesel = std::move(t);
    MiesiaceWedlugDaty(d);
  }
}

void PrzegladarkaDzieci::zaznaczono(int wiersz, int kolumna, bool z) {
  if (kolumna == 6 && wiersz >= 1 && wiersz <= ileWierszy()) {
    DzieckoKreatora& d = wiersze_[static_cast<std::size_t>(wiersz - 1)];
    d.w.orzeczenie = z;
    MiesiaceWedlugDaty(d);
  }
  odswiez();
}

void PrzegladarkaDzieci::wpisanoDate(int wiersz, int kolumna, const Data& d) {
  if (kolumna == 5 && wiersz >= 1 && wiersz <= ileWierszy()) {
    DzieckoKreatora& w = wiersze_[static_cast<std::size_t>(wiersz - 1)];
    w.dataUrodzenia = d;
    MiesiaceWedlugDaty(w);
  }
  odswiez();
}

void PrzegladarkaDzieci::itemSelected(int wiersz, int kolumna) {
  if (kolumna != 7 || wiersz < 1 || wiersz > ileWierszy()) return;
  std::unique_ptr<OknoEdycjiKreatora> okno = PrzegladarkaDzieciOdliczenia(wiersze_, wiersz, z_);
  pokaz(*okno);
}

}  // namespace qv
