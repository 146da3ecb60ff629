/*
 * Converts one child's row between its stored array and typed fields, and works out which months
 * of the tax year can count for the child. Odczytaj keeps the stored array and a snapshot of each
 * item as read; Zapisz compares with both, so items nobody changed go back exactly as they were
 * stored. The month methods all start from MiesiaceMozliwe, which depends on the birth date and
 * orzeczenie, and combine it with the months ticked for each person.
 */
#include "forms/set/WierszDziecka.h"

#include <algorithm>
#include <tuple>

#include "lib/basics/PESEL.h"
#include "platform/core/Data.h"
#include "platform/core/RokPodatkowy.h"

namespace qv {

namespace {

// Item i (1-based) of a stored value; no value outside an array or beyond its end.
Wartosc element(const Wartosc& w, std::size_t i) {
  // Indexes are unsigned, so 0 must be refused before the subtraction below wraps round.
  if (!w.jestTablica() || i < 1 || i > w.elementy().size()) return Wartosc();
  return w.elementy()[i - 1];
}

std::string tekst(const Wartosc& w) { return w.jestData() ? w.data().DDMMRRRR() : w.jakoTekst(); }

WierszDziecka::Miesiace miesiace(const Wartosc& w) {
  WierszDziecka::Miesiace m{};
  for (std::size_t i = 0; i < m.size(); ++i) m[i] = element(w, i + 1).jakoLogiczna();
  return m;
}

// The second item counts as entered only when it is a number, which keeps an entered 0 apart from
// no entry.
LimitDziecka limit(const Wartosc& w) {
  const Wartosc wpisany = element(w, 2);
  return {element(w, 1).jakoLiczba(), wpisany.jestLiczba() ? std::optional<Liczba>(wpisany.liczba()) : std::nullopt};
}

Wartosc zapisz(const WierszDziecka::Miesiace& m) {
  Tablica t;
  for (bool b : m) t.emplace_back(b);
  return Wartosc::tablica(std::move(t));
}

Wartosc zapisz(const LimitDziecka& l) {
  return Wartosc::tablica({Wartosc(l.proponowany), l.faktyczny ? Wartosc(*l.faktyczny) : Wartosc()});
}

}  // namespace

// A new row starts with all twelve months ticked for both persons and zero amounts.
WierszDziecka::WierszDziecka()
    : miesiace([] {
        Miesiace m;
        m.fill(true);
        return NaOsobe<Miesiace>(m, m);
      }()),
      przydzielone(Liczba(0), Liczba(0)),
      odliczone(Liczba(0), Liczba(0)) {}

// Counts the ticks as they stand, including months the birth date rules out; IleMiesiecyLiczonych
// leaves those out.
int WierszDziecka::IleMiesiecy(int osoba) const {
  return static_cast<int>(std::count(miesiace[osoba].begin(), miesiace[osoba].end(), true));
}

// The entered date wins; the PESEL is decoded only when that date is empty. The result is cached
// with the two texts it came from, so changing either one makes the next call work it out again.
// The cache is written even in this const method.
Data WierszDziecka::DataUrodzeniaDziecka() const {
  OdczytanaData& o = odczytanaData_;
  if (o.odczytana && o.dataUrodzenia == dataUrodzenia && o.pesel == pesel) return o.data;
  const Data ur = Data::zDDMMRRRR(dataUrodzenia);
  o = {dataUrodzenia, pesel, ur.pusta() && !pesel.empty() ? vivevodo::PESEL::data(pesel) : ur, true};
  return o.data;
}

WierszDziecka::Miesiace WierszDziecka::MiesiaceMozliwe() const {
  Miesiace m;
  m.fill(true);
  const Data ur = DataUrodzeniaDziecka();
  // With no known birth date nothing is ruled out.
  if (ur.pusta()) return m;
  // Months counted as year * 12 + month: the month of birth and the month of the 25th
  // birthday both count.
  const int od = ur.rok() * 12 + ur.miesiac();
  // For tax year 2025 and a birth in March 2000, od is 24003 and the upper bound 24303, which is
  // March 2025: January to March count. With orzeczenie the bound lies 1200 years on, so only the
  // month of birth limits.
  const int doMiesiaca = orzeczenie ? od + 1200 * 12 : od + 25 * 12;
  for (int i = 0; i < 12; ++i) {
    const int biezacy = kRokPodatkowy * 12 + i + 1;
    m[static_cast<std::size_t>(i)] = biezacy >= od && biezacy <= doMiesiaca;
  }
  return m;
}

WierszDziecka::Miesiace WierszDziecka::MiesiaceLiczone(int osoba) const {
  Miesiace m = MiesiaceMozliwe();
  for (std::size_t i = 0; i < m.size(); ++i) m[i] = m[i] && miesiace[osoba][i];
  return m;
}

int WierszDziecka::IleMiesiecyLiczonych(int osoba) const {
  const Miesiace m = MiesiaceLiczone(osoba);
  return static_cast<int>(std::count(m.begin(), m.end(), true));
}

// Gives the months that are ticked yet cannot count. Person 2's ticks are looked at only when osob
// is 2.
WierszDziecka::Miesiace WierszDziecka::MiesiaceWykluczone(int osob) const {
  Miesiace m = MiesiaceMozliwe();
  for (std::size_t i = 0; i < m.size(); ++i) m[i] = !m[i] && (miesiace[1][i] || (osob == 2 && miesiace[2][i]));
  return m;
}

std::string WierszDziecka::NazwyMiesiecyWykluczonych(int osob) const {
  const Miesiace wykluczone = MiesiaceWykluczone(osob);
  std::string nazwy;
  for (std::size_t m = 0; m < 12; ++m)
    if (wykluczone[m]) nazwy += std::string(nazwy.empty() ? "" : ", ") + kNazwyMiesiecy[m];
  return nazwy;
}

std::string WierszDziecka::PowodWykluczenia() const {
  // A year holds months before the birth or months past the 25th birthday, never both: a
  // child born after its January is before the birth in it.
  const Data ur = DataUrodzeniaDziecka();
  // The right side is January of the tax year: a birth in June 2025 gives 24306 against 24301, so
  // the first text. The answer means something only when a month is excluded, which
  // OpisMiesiecyWykluczonych checks first.
  return ur.rok() * 12 + ur.miesiac() > kRokPodatkowy * 12 + 1
             ? "przed urodzeniem"
             : "po miesiącu ukończenia 25 lat, bez orzeczenia o niepełnosprawności";
}

std::string WierszDziecka::OpisMiesiecyWykluczonych(int osob) const {
  const std::string nazwy = NazwyMiesiecyWykluczonych(osob);
  return nazwy.empty() ? nazwy : nazwy + " (" + PowodWykluczenia() + ")";
}

std::string WierszDziecka::Nazwa(std::size_t nr) const { return Nazwa(imie, nazwisko, nr); }

std::string WierszDziecka::Nazwa(const std::string& imie, const std::string& nazwisko, std::size_t nr) {
  std::string t = imie;
  if (!nazwisko.empty()) t += (t.empty() ? "" : " ") + nazwisko;
  return t.empty() ? "dziecko nr " + std::to_string(nr) : t;
}

std::pair<std::string, std::string> WierszDziecka::ImieINazwiskoZapisanego(const Wartosc& zapisany) {
  // The qualified name is needed, as the member element would hide the helper.
  return {tekst(qv::element(zapisany, 1)), tekst(qv::element(zapisany, 2))};
}

// The item numbers are the stored layout and must match the positions Odczytaj reads; the default
// branch serves item 14.
Wartosc WierszDziecka::element(std::size_t i) const {
  switch (i) {
    case 1: return Wartosc(imie);
    case 2: return Wartosc(nazwisko);
    case 3: return Wartosc(pesel);
    case 4: return Wartosc(dataUrodzenia);
    case 5: return zapisz(miesiace[1]);
    case 6: return zapisz(miesiace[2]);
    case 7: return zapisz(limit);
    case 8: return zapisz(limitOsoby[1]);
    case 9: return zapisz(limitOsoby[2]);
    case 10: return Wartosc(przydzielone[1]);
    case 11: return Wartosc(przydzielone[2]);
    case 12: return Wartosc(odliczone[1]);
    case 13: return Wartosc(odliczone[2]);
    default: return Wartosc(orzeczenie);
  }
}

WierszDziecka WierszDziecka::Odczytaj(const Wartosc& zapisany) {
  WierszDziecka w;
  Wartosc z = zapisany;
  if (z.jestTablica()) {
    Tablica t = z.elementy();
    // A row one item short gets false as its last item, and is kept in that longer form.
    if (t.size() == kElementow - 1) t.emplace_back(false);
    z = Wartosc::tablica(std::move(t));
  }
  std::tie(w.imie, w.nazwisko) = ImieINazwiskoZapisanego(z);
  w.pesel = tekst(qv::element(z, 3));
  w.dataUrodzenia = tekst(qv::element(z, 4));
  for (int p = 1; p <= 2; ++p) {
    const auto o = static_cast<std::size_t>(p);
    // The offsets step by person: person 2 reads items 6, 9, 11 and 13.
    w.miesiace[p] = qv::miesiace(qv::element(z, 4 + o));
    w.limitOsoby[p] = qv::limit(qv::element(z, 7 + o));
    w.przydzielone[p] = qv::element(z, 9 + o).jakoLiczba();
    w.odliczone[p] = qv::element(z, 11 + o).jakoLiczba();
  }
  w.limit = qv::limit(qv::element(z, 7));
  w.orzeczenie = qv::element(z, 14).jakoLogiczna();
  // The snapshot is taken through element, in the form Zapisz compares with, so a conversion made
  // in reading does not look like a change.
  for (std::size_t i = 1; i <= kElementow; ++i) w.odczytane_[i - 1] = w.element(i);
  w.zapisany_ = z;
  return w;
}

Wartosc WierszDziecka::Zapisz() const {
  Tablica t;
  if (!zapisany_) {
    for (std::size_t i = 1; i <= kElementow; ++i) t.push_back(element(i));
    return Wartosc::tablica(std::move(t));
  }
  // Nothing of a stored value that is no array could be read, nor written.
  if (!zapisany_->jestTablica()) return *zapisany_;
  t = zapisany_->elementy();
  for (std::size_t i = 1; i <= kElementow; ++i) {
    Wartosc w = element(i);
    // A birth date stored as a date is read as text; while that text is unchanged, the stored date
    // stays. Items marked in obliczone_ are written even when equal.
    if (!obliczone_[i - 1] && w == odczytane_[i - 1]) continue;
    // A row too short for the item grows to it; the items between have no value.
    if (t.size() < i) t.resize(i);
    t[i - 1] = std::move(w);
  }
  return Wartosc::tablica(std::move(t));
}

std::size_t WierszDziecka::Elementow() const {
  if (!zapisany_) return kElementow;
  if (!zapisany_->jestTablica()) return 0;
  return Zapisz().elementy().size();
}

// Marks the calculated items so that Zapisz writes them whatever was read; items 9 and 13 join
// only when osob is 2. Marks are added here, not cleared.
void WierszDziecka::ZapisanoObliczenie(int osob) {
  for (std::size_t i : {7, 8, 10, 11, 12}) obliczone_.set(i - 1);
  if (osob == 2)
    for (std::size_t i : {9, 13}) obliczone_.set(i - 1);
}

}  // namespace qv
