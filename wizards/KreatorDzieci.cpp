#include "wizards/KreatorDzieci.h"

#include <algorithm>

#include "forms/attachments/pito/oblicz/PozycjePitO.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/NazwyFormularzy.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/sections/dane/ParametryRoku.h"
#include "forms/sections/dane/UlgaNaJednoDziecko.h"
#include "platform/core/RokPodatkowy.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"
#include "wizards/RoznicaZestawow.h"

namespace qv {

namespace {

// The wizard's surroundings turned to set `s` while its writing runs there: a copy of the set
// has no form on screen to refresh, no tree to rebuild and no mark of its own.
struct NaZestawie {
  OtoczenieKreatorow& o;
  const OtoczenieKreatorow byly;
  NaZestawie(OtoczenieKreatorow& otoczenie, FormularzZestawienie& s) : o(otoczenie), byly(otoczenie) {
    if (o.zestaw() == &s) return;
    o.aktywneZestawienie = [&s] { return &s; };
    o.formularzNaEkranie = nullptr;
    o.stworzMenu = nullptr;
    o.odswiezFormularz = nullptr;
    o.zmienionoZestaw = nullptr;
  }
  ~NaZestawie() { o = byly; }
};

}  // namespace

KreatorDzieci::KreatorDzieci(const OtoczenieKreatorow& o) : KreatorOdliczeniePitO(o) {
  if (!Inicjuj("Kreator wprowadzania danych dotyczących dzieci", {800, 450}, "Odliczenia dotyczące dzieci", true))
    return;
  Przeczytaj();
  Start();
}

DzieckoKreatora KreatorDzieci::SkopiujDziecko(const WierszDziecka& s) {
  DzieckoKreatora d;
  d.w = s;
  d.miesiaceWybrane = true;
  d.w.przydzielone = d.w.odliczone = NaOsobe<Liczba>();
  const std::string t(Obetnij(s.dataUrodzenia));
  // Shorter than eight characters: no date.
  d.dataUrodzenia = t.size() >= 8 ? Data::zDDMMRRRR(t.substr(0, 8)) : Data();
  d.w.dataUrodzenia.clear();
  return d;
}

void KreatorDzieci::Przeczytaj() {
  aDzieci_.clear();
  usunieto_.clear();
  if (const FormularzZestawienie* z = o_.zestaw())
    for (const WierszDziecka& s : z->aDzieci) aDzieci_.push_back(SkopiujDziecko(s));
}

void KreatorDzieci::Start() { PitODoKtoregoFormularza(); }

void KreatorDzieci::MoznaOdliczyc() { LiczbaDzieci(); }

std::vector<std::string> KreatorDzieci::UwagaBezOdliczenia(const FormularzDane& zwrot) const {
  if (zwrot.cFormularz != "PIT28" && zwrot.cFormularz != "PIT36L") return {};
  return {"Proszę pamiętać że dla " + NazwaFormularza(zwrot.cFormularz) + " nie można zastosować ulgi na dzieci",
          "Dane dzieci wprowadzamy jedynie w celu udzielenia informacji o dzieciach uprawnionych do ulgi dla "
          "rodzin 4+."};
}

void KreatorDzieci::LiczbaDzieci() {
  auto& k = oKrok();
  k.ustawID("LiczbaDzieci");
  k.ustawObecny([this] { LiczbaDzieci(); });
  k.dodajLinie("Proszę podać liczbę dzieci:");
  // The return the children go to cannot take the relief: said here, before the children are
  // typed, not only once they are.
  const FormularzZestawienie* z = o_.zestaw();
  for (int i = 1; i <= (z && z->nSklada() == 3 ? 2 : 1); ++i)
    if (const FormularzDane* r = WybranyFormularz(i))
      if (const std::vector<std::string> uwaga = UwagaBezOdliczenia(*r); !uwaga.empty()) {
        k.dodajLinie("");
        for (const std::string& l : uwaga) k.dodajLinie(l);
      }
  liczba_ = std::make_shared<PoleObrotowe>("Liczba dzieci");
  liczba_->ustaw(0, 99);
  liczba_->ustawDana(static_cast<int>(aDzieci_.size()));
  k.dodajWidok(liczba_);
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku&) { DaneDzieci(); });
}

void KreatorDzieci::DaneDzieci() {
  auto& k = oKrok();
  k.ustawID("DaneDzieci");
  k.ustawObecny([this] { DaneDzieci(); });
  const int n = liczba_ ? liczba_->pobierzDana() : 0;
  siatka_.reset();
  if (n == 0) {
    k.dodajLinie("Nie wybrano dzieci.");
  } else {
    k.dodajLinie("Wypełnij wszystkie dane:");
    siatka_ = std::make_shared<PrzegladarkaDzieci>(std::move(aDzieci_), o_.zestaw());
    siatka_->pokazOkno = o_.pokazOknoEdycji;
    siatka_->ustawIlosc(n);
    siatka_->usunieto = usunieto_;
    // Coming back here from the count page starts again from the children stored in the set.
    Przeczytaj();
    k.dodajWidok(siatka_);
  }
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku&) {
    // Back from the last page builds this page again: from the children as typed, not from
    // the set's.
    if (siatka_) {
      aDzieci_ = siatka_->wiersze();
      usunieto_ = siatka_->usunieto;
    }
    Koniec();
  });
}

void KreatorDzieci::Koniec() {
  auto& k = oKrok();
  k.ustawID("Koniec");
  k.ustawObecny([this] { Koniec(); });
  k.ustawKoniec();
  // The page says what "Zakończ" will write; the set changes only then, so "Anuluj" here
  // leaves it as it was.
  const std::vector<DzieckoKreatora> wiersze = siatka_ ? siatka_->wiersze() : std::vector<DzieckoKreatora>{};
  std::vector<FormularzDane*> zwroty;
  const bool mozna = o_.zestaw() && MoznaZapisac(wiersze, zwroty);
  if (!mozna) {
    k.dodajLinie("Nie udało się wprowadzić danych dzieci do zestawienia.");
    k.utworz();
    k.ustawDalej([this](const OdpowiedzKroku&) { destroy(); });
    return;
  }
  // Which returns cannot take the relief was said before the children were typed.
  const bool bezUlgi = std::any_of(zwroty.begin(), zwroty.end(),
                                   [this](const FormularzDane* r) { return !UwagaBezOdliczenia(*r).empty(); });
  if (wiersze.empty()) {
    k.dodajLinie("Po naciśnięciu przycisku „Zakończ” dane dzieci zostaną usunięte z zestawienia.");
  } else {
    // The count only: the children themselves were on the page before, and a long list would
    // not fit the window.
    k.dodajLinie("Po naciśnięciu przycisku „Zakończ” do zestawienia zostaną wpisane dane dzieci (liczba dzieci: " +
                 std::to_string(wiersze.size()) + ").");
    for (const FormularzDane* r : zwroty)
      k.dodajLinie("Dzieci zostaną wpisane do załącznika PIT/O formularza: " + NazwaFormularza(r->cFormularz) + ".");
  }
  if (wiersze.size() == 1 && !bezUlgi) {
    k.dodajLinie("");
    // The year and the limits the set applies, from their one place.
    const std::string rok(kRokPodatkowyTekst);
    const auto limit = [](int zl) { return "   " + ParametryRoku::Zlote(zl) + " zł w przypadku podatnika "; };
    // Each sentence whole on its line (the window wraps it), the limits listed under it.
    k.dodajLinie("Zwracamy uwagę, że w przypadku wychowywania jednego dziecka, prawo do ulgi za " + rok +
                 " r. przysługuje, jeżeli roczne dochody uzyskane w " + rok +
                 " r., pomniejszone o kwoty składek ZUS, nie przekraczają:");
    k.dodajLinie(limit(ParametryRoku::kLimitJednegoDzieckaMalzonkowie) +
                 "pozostającego przez cały rok podatkowy w związku małżeńskim (łączne dochody podatnika i jego "
                 "małżonka),");
    k.dodajLinie(limit(ParametryRoku::kLimitJednegoDzieckaSamotnyRodzic) +
                 "będącego osobą samotnie wychowującą dziecko,");
    k.dodajLinie(limit(ParametryRoku::kLimitJednegoDziecka) +
                 "niepozostającego w związku małżeńskim, w tym również przez część roku");
    k.dodajLinie("Prosimy o weryfikację, czy powyższe warunki zostały spełnione.");
    // The set applies the limit itself where it holds the income: the page names both.
    if (!wiersze.front().w.orzeczenie)
      if (const auto uwaga = UwagaODochodziePonadLimitJednegoDziecka(*o_.zestaw())) {
        // One sentence, one line: the window wraps it.
        k.dodajLinie("");
        k.dodajLinie(*uwaga);
      }
  }
  const bool niekompletne = std::any_of(wiersze.begin(), wiersze.end(), [](const DzieckoKreatora& d) {
    const bool data = d.dataUrodzenia && d.dataUrodzenia->DDMMRRRR().size() >= 8;
    return std::string(Obetnij(d.w.pesel)).empty() &&
           (std::string(Obetnij(d.w.imie)).empty() || std::string(Obetnij(d.w.nazwisko)).empty() || !data);
  });
  if (niekompletne) {
    k.dodajLinie("");
    k.dodajLinie("Dane dotyczące dzieci są niekompletne.");
    k.dodajLinie("Dla każdego dziecka konieczne jest wpisanie numeru PESEL lub imienia, nazwiska i daty urodzenia.");
    k.dodajLinie("W innym przypadku nie jest możliwe uzyskanie odliczenia.");
  }
  // What "Zakończ" changes of a child the set holds beyond what the grid shows at a glance: a
  // birth date, and the ticked months the birth date leaves out of the relief.
  if (const std::vector<std::string> zmiany = ZmianyDzieci(wiersze); !zmiany.empty()) {
    k.dodajLinie("");
    for (const std::string& l : zmiany) k.dodajLinie(l);
  }
  // What the rows typed or pasted lost by the one rule of a set's texts, as the other wizards'
  // last pages name it: the set takes the names as the grid shows them.
  if (siatka_ && !siatka_->usunieto.empty()) {
    k.dodajLinie("");
    for (const std::string& u : siatka_->usunieto) k.dodajLinie(u);
  }
  // Every value "Zakończ" changes on the returns and their PIT/O, read off the same writing made
  // on a copy of the set, which "Zakończ" then keeps.
  zmiana_ = std::make_shared<ZmianaNaKopii>(*o_.zestaw(), [this](FormularzZestawienie& s) {
    const NaZestawie na(o_, s);
    return Zapisz();
  });
  k.dodajLinie("");
  if (const std::vector<std::string> roznica = zmiana_->LinieStrony(); !roznica.empty())
    for (const std::string& l : roznica) k.dodajLinie(l);
  else
    k.dodajLinie("Żadna pozycja zeznań i załączników nie zmieni wartości.");
  k.ustawLiniePrzewijane();
  k.utworz();
  ZapisPrzyZakonczeniu(
      *this, [this, zmiana = zmiana_] { return o_.zestaw() && zmiana->Zachowaj(*o_.zestaw()); },
      "Pomyślnie wpisano dane dzieci do zestawienia.", "Nie udało się wprowadzić danych dzieci do zestawienia.",
      [zmiana = zmiana_] { return zmiana->Powod(); });
}

std::vector<std::string> KreatorDzieci::ZmianyDzieci(const std::vector<DzieckoKreatora>& wiersze) const {
  std::vector<std::string> w;
  const FormularzZestawienie* z = o_.zestaw();
  if (!z) return w;
  const int osob = z->nSklada() != 1 ? 2 : 1;
  const auto data = [](const Data& d) { return d.pusta() ? std::string("(brak)") : d.tekst('.'); };
  for (std::size_t i = 0; i < wiersze.size(); ++i) {
    const WierszDziecka nowy = WierszZestawienia(wiersze[i]);
    const std::string nazwa = nowy.Nazwa(i + 1);
    // The same child as the set's row in its place: the same PESEL, or the same name (a PESEL
    // corrected with the birth date it gives is one child's two changes, each named).
    if (i < z->aDzieci.size()) {
      const WierszDziecka& byl = z->aDzieci[i];
      const auto pesel = [](const WierszDziecka& d) { return std::string(Obetnij(d.pesel)); };
      const bool tenSam = (!pesel(byl).empty() && pesel(byl) == pesel(nowy)) || byl.Nazwa(i + 1) == nazwa;
      if (tenSam && pesel(byl) != pesel(nowy))
        w.push_back(OpisZmiany("PESEL dziecka " + nazwa, pesel(byl), pesel(nowy), "(brak)"));
      if (tenSam && byl.DataUrodzeniaDziecka() != nowy.DataUrodzeniaDziecka())
        w.push_back("Data urodzenia dziecka " + nazwa + ": " + data(byl.DataUrodzeniaDziecka()) + " \u2192 " +
                    data(nowy.DataUrodzeniaDziecka()));
    }
    if (const std::string miesiace = nowy.OpisMiesiecyWykluczonych(osob); !miesiace.empty())
      w.push_back(nazwa + ": zaznaczone miesiące, których odliczenie nie obejmie: " + miesiace + ".");
  }
  return w;
}

bool KreatorDzieci::MoznaZapisac(const std::vector<DzieckoKreatora>& wiersze, std::vector<FormularzDane*>& zwroty) {
  const FormularzZestawienie& z = *o_.zestaw();
  const bool osobno = z.nSklada() == 3;
  NaOsobe<bool> miesiace;
  for (const DzieckoKreatora& d : wiersze)
    for (int o = 1; o <= 2; ++o)
      if (std::find(d.w.miesiace[o].begin(), d.w.miesiace[o].end(), true) != d.w.miesiace[o].end()) miesiace[o] = true;
  if (!osobno) miesiace[1] = miesiace[2] = true;
  for (int i = 1; i <= (osobno ? 2 : 1); ++i) {
    FormularzDane* r = WybranyFormularz(i);
    // Children whose relief this person claims need a return whose PIT/O they stand on.
    if (!r) {
      if (!wiersze.empty() && miesiace[i]) return false;
      continue;
    }
    if (!wiersze.empty() && miesiace[i]) zwroty.push_back(r);
  }
  return true;
}

void KreatorDzieci::WyczyscPitO(FormularzDane& kopia, int wiersz) {
  for (int r = wiersz + 1; r <= kDzieciNaKopie; ++r) {
    const int p = kPierwszeDziecko + r - 1;
    for (int j = 1; j <= kopia.PoleLiczbaSub(p); ++j) kopia.TSub(p, j, std::string{});
  }
}

bool KreatorDzieci::Zapisz() {
  FormularzZestawienie& z = *o_.zestaw();
  // What the set held, put back if the children cannot be placed on a PIT/O.
  const WierszeDzieci przed = z.aDzieci;
  // The children are both persons' data: a return whose refund they move is named.
  z.PrzedEdycja();
  std::vector<FormularzDane*> uzyte;
  aDzieci_ = siatka_ ? siatka_->wiersze() : std::vector<DzieckoKreatora>{};
  const int n = static_cast<int>(aDzieci_.size());
  z.UstalLiczbeDzieci(n);
  z.ObliczOdliczeniaDzieci();
  NaOsobe<bool> miesiace;
  for (std::size_t i = 0; i < aDzieci_.size(); ++i) {
    WierszDziecka& s = z.aDzieci[i];
    const DzieckoKreatora& w = aDzieci_[i];
    s.imie = std::string(Obetnij(w.w.imie));
    s.nazwisko = std::string(Obetnij(w.w.nazwisko));
    s.pesel = std::string(Obetnij(w.w.pesel));
    const std::string data = w.dataUrodzenia ? w.dataUrodzenia->DDMMRRRR() : std::string();
    s.dataUrodzenia = data.size() < 8 ? std::string() : data;
    s.limit = w.w.limit;
    for (int o = 1; o <= 2; ++o) {
      s.miesiace[o] = w.w.miesiace[o];
      if (std::find(s.miesiace[o].begin(), s.miesiace[o].end(), true) != s.miesiace[o].end()) miesiace[o] = true;
      s.limitOsoby[o] = w.w.limitOsoby[o];
    }
    s.orzeczenie = w.w.orzeczenie;
  }
  const bool osobno = z.nSklada() == 3;
  if (!osobno) miesiace[1] = miesiace[2] = true;
  bool sukces = true;
  for (int i = 1; i <= (osobno ? 2 : 1); ++i) {
    // No children: no empty PIT/O is added, an existing one is emptied.
    FormularzDane* p = WybierzPitO(miesiace[i] && n > 0, i, 1);
    if (!p) {
      // Children whose relief this person claims need a PIT/O to stand on.
      if (n > 0 && miesiace[i]) sukces = false;
      continue;
    }
    const std::string glowny = p->cZalacznikDo.value_or(std::string());
    std::vector<FormularzDane*> kopie = z.WybierzWszystkie(i, std::string("PITO"), std::nullopt, glowny);
    const std::size_t potrzeba = static_cast<std::size_t>(std::max(1, 1 + (n - 1) / kDzieciNaKopie));
    bool dodano = false;
    while (kopie.size() < potrzeba) {
      const std::size_t bylo = kopie.size();
      z.DodajFormularz(i, "PITO", glowny);
      kopie = z.WybierzWszystkie(i, std::string("PITO"), std::nullopt, glowny);
      if (kopie.size() <= bylo) {
        sukces = false;
        break;
      }
      dodano = true;
    }
    if (dodano && o_.stworzMenu) o_.stworzMenu();
    uzyte.push_back(p);
    WyczyscPitO(*p, 0);
    for (FormularzDane* c : kopie)
      if (std::find(uzyte.begin(), uzyte.end(), c) == uzyte.end()) WyczyscPitO(*c, 1);
  }
  if (!sukces) {
    z.aDzieci = przed;
    z.ObliczOdliczeniaDzieci();
    return false;
  }
  z.PoEdycji(0);
  // The copies and their returns computed once, as a whole (copy by copy, each copy's computation
  // computed its return, which reads every copy: on a set of many copies the square of them),
  // before the mark compares the set with what the wizard found and the page is drawn again.
  z.ObliczWszystko();
  OdswiezFormularz();
  return true;
}

}  // namespace qv
