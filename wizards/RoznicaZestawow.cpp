#include "wizards/RoznicaZestawow.h"

#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/GranicaKwoty.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/NazwyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/engine/dane/ZeznanieZalacznika.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Wartosc.h"
#include "platform/ui/Komunikaty.h"
#include "platform/core/Tekst.h"
#include "wizards/Kreator.h"

namespace qv {

namespace {


// Which form of the other set a form is: its person, code, copy number and return.
using Klucz = std::tuple<std::optional<int>, std::string, int, std::string>;
Klucz klucz(const FormularzDane& fd) {
  return {fd.nSklada, fd.cFormularz, fd.nZalacznikNr.value_or(0), fd.cZalacznikDo.value_or("")};
}
// The forms of a set by their keys, each key's first form as the set lists them: a difference
// looks up every form of one set in the other, so the other's keys are made once, not once for
// each form looked up.
class Odpowiedniki {
 public:
  explicit Odpowiedniki(const FormularzZestawienie& z) {
    for (const auto& f : z.aFormularzDane) mapa_.emplace(klucz(*f), f.get());
  }
  const FormularzDane* operator()(const FormularzDane& fd) const {
    const auto it = mapa_.find(klucz(fd));
    return it == mapa_.end() ? nullptr : it->second;
  }

 private:
  std::map<Klucz, const FormularzDane*> mapa_;
};

// The copy of a set just read from the set's list takes the caps the set's forms hold, entry by
// entry where a form's table has the set's form's shape. A list gives no caps, so the copy's
// recompute would have its first pass give them all again, a change that takes a second pass;
// with them the copy stands as the set does, and its recompute after the step ends where the
// set's own would.
void ograniczeniaZestawu(const FormularzZestawienie& z, FormularzZestawienie& kopia) {
  const Odpowiedniki wZestawie(z);
  for (const auto& f : kopia.aFormularzDane) {
    const FormularzDane* zrodlo = wZestawie(*f);
    if (!zrodlo || zrodlo->LiczbaPozycji() != f->LiczbaPozycji()) continue;
    for (int p = 1; p <= f->LiczbaPozycji(); ++p) {
      if (zrodlo->PoleLiczbaSub(p) != f->PoleLiczbaSub(p)) continue;
      for (int s = 1; s <= f->PoleLiczbaSub(p); ++s)
        if (const std::string& c = zrodlo->Wpis(p, s)->cOgraniczenie; !c.empty())
          f->ZmienTekstWpisu(*f->Wpis(p, s), &FormularzDanePole::cOgraniczenie, c);
    }
  }
}

// The values a form shows on its pages, in the order of its table: what a difference compares,
// each taken where it stands (most of a large set's values are the same, or empty, and none is
// copied to be looked at).
void naStronach(const FormularzDane& fd, const std::function<void(int, int, const std::string&)>& f) {
  fd.DlaKazdegoPola([&](int p, int s, const FormularzDanePole& e) {
    if (e.nSumator == kPoleStrony) f(p, s, e.ZawartoscWidoczna());
  });
}

// A value is empty, and two values are the same, as the field reads them: an amount by its
// number (an empty amount is 0), any other value by its trimmed text (an unticked box is empty).
bool kwota(const FormularzDane& fd, int poz, int sub) { return RegulaKwotyPola(fd, poz, sub) != nullptr; }
std::string tekst(const std::string& t) {
  std::string o(Obetnij(t));
  return o == "0" ? std::string() : o;
}
bool pusta(const FormularzDane& fd, int poz, int sub, const std::string& t) {
  // A text that is empty, or "0", is empty in a field of either kind: the field's rule is looked
  // up only for another (most fields of a large set are empty).
  if (tekst(t).empty()) return true;
  return kwota(fd, poz, sub) && WartoscLiczbowa(t).zero();
}
bool takieSame(const FormularzDane& fd, int poz, int sub, const std::string& a, const std::string& b) {
  // The same text reads the same in any field: the field's rule is looked up only for two that
  // differ (most of a large set's values do not).
  if (a == b) return true;
  return kwota(fd, poz, sub) ? WartoscLiczbowa(a) == WartoscLiczbowa(b) : tekst(a) == tekst(b);
}

std::string nazwaPozycji(const FormularzDane& fd, int poz, int sub) {
  int naStronie = 0;
  for (int s = 1; s <= fd.PoleLiczbaSub(poz); ++s)
    if (fd.Wpis(poz, s)->nSumator == kPoleStrony) ++naStronie;
  return "poz. " + std::to_string(poz) + (naStronie > 1 ? " (pole " + std::to_string(sub) + ")" : "");
}

// The form named with its person where the set has forms of both persons of its own.
std::string nazwaZOsoba(const FormularzDane& fd, const FormularzZestawienie& przed, const FormularzZestawienie& po) {
  std::string n = NazwaFormularzaZestawu(fd);
  const int kto = fd.nSklada.value_or(0);
  if (kto == 2 || (kto == 1 && (przed.nSklada() == 3 || po.nSklada() == 3))) n += " " + OsobaZestawu(po, kto);
  return n;
}

// "    poz. 52: 46 200,00" for each value the form shows that is not empty.
std::vector<std::string> wartosci(const FormularzDane& fd) {
  std::vector<std::string> l;
  naStronach(fd, [&](int poz, int sub, const std::string& t) {
    if (!pusta(fd, poz, sub, t))
      l.push_back("    " + nazwaPozycji(fd, poz, sub) + ": " + TekstWartosciPola(&fd, poz, sub, t));
  });
  return l;
}

void dodaj(std::vector<std::string>& do_, std::vector<std::string> z) { do_.insert(do_.end(), z.begin(), z.end()); }

// The return that takes an attachment in a set (its code and whose it is, a joint return being
// the taxpayer's) and its words on the page: "wspólnego zeznania PIT-36", "zeznania PIT-36
// małżonka (Ewa Dąbrowska)". None for a form filed on its own, one whose return is not named
// yet, and the set's one PIT/D, whose return the step names itself with the amounts it deducts.
struct ZeznanieNaStronie {
  std::string kod;
  int osoba;
  std::string opis;
};
std::optional<ZeznanieNaStronie> zeznanieZalacznika(const FormularzZestawienie& z, const FormularzDane& fd) {
  const KodFormularza* k = ZnajdzKodFormularza(fd.cFormularz);
  if (!k || k->wyborZeznania == WyborZeznania::NaglowekZestawu) return std::nullopt;
  const std::optional<ZeznanieZalacznika> zz = ZeznanieDlaZalacznika(fd, &z);
  if (!zz || zz->kod.empty()) return std::nullopt;
  const std::string n = NazwaFormularza(zz->kod);
  return ZeznanieNaStronie{zz->kod, zz->osoba,
                           z.CzySkladanyWspolnie(zz->kod) ? "wspólnego zeznania " + n
                                                          : "zeznania " + n + " " + OsobaZestawu(z, zz->osoba)};
}

// "PIT-11 nr 1 podatnika (Piotr Wójcik): Kwoty przeniesione z PIT-37": a slip of a person's
// list, by its kind, its place in the list and its description.
std::string nazwaPit11(const FormularzZestawienie& z, int osoba, std::size_t nr, const WpisPit11& w) {
  const std::string opis(Obetnij(w.cOpis));
  return std::string(w.nRodzaj.naInt64() == 2 ? "PIT-40A/11A" : "PIT-11") + " nr " + std::to_string(nr + 1) + " " +
         OsobaZestawu(z, osoba) + (opis.empty() ? "" : ": " + opis);
}

// The information slips the set keeps for each person: those the step adds, changes or takes
// away, place by place in the person's list.
std::vector<std::string> liniePit11(const FormularzZestawienie& przed, const FormularzZestawienie& po) {
  std::vector<std::string> l;
  for (int o = 1; o <= 2; ++o) {
    const std::vector<WpisPit11>& a = przed.aPit11[o];
    const std::vector<WpisPit11>& b = po.aPit11[o];
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
      if (i >= a.size())
        l.push_back("Zapisany zostanie formularz " + nazwaPit11(po, o, i, b[i]) + ".");
      else if (i >= b.size())
        l.push_back("Usunięty zostanie formularz " + nazwaPit11(przed, o, i, a[i]) + ".");
      else if (!(a[i] == b[i]))
        l.push_back("Zmieni się formularz " + nazwaPit11(po, o, i, b[i]) + ".");
    }
  }
  return l;
}

}  // namespace

const RegulaKwoty* RegulaKwotyPola(const FormularzDane& fd, int poz, int sub) {
  const ModulFormularza* m = RejestrModulow::Instancja().Znajdz(fd.cFormularz);
  const ZestawienieFormularzy* z = fd.Zestawienie();
  if (!m || !m->Kwoty || !z) return nullptr;
  const std::shared_ptr<const RegulyKwot> reguly = m->Kwoty(z->nSklada());
  if (!reguly) return nullptr;
  const FormularzDanePole* w = sub <= fd.PoleLiczbaSub(poz) ? fd.Wpis(poz, sub) : nullptr;
  if (w && w->nSumator == kPoleStrony) return reguly->Znajdz(w->nStrona, w->nPole);
  for (int s = 1; s <= fd.PoleLiczbaSub(poz); ++s)
    if (const FormularzDanePole* e = fd.Wpis(poz, s); e->nSumator == kPoleStrony) return reguly->Znajdz(e->nStrona, e->nPole);
  return nullptr;
}

std::string OsobaZestawu(const FormularzZestawienie& z, int n) {
  const std::string imie(Obetnij(z.DaneOsobowe(n, DanaOsoby::Imie) + " " + z.DaneOsobowe(n, DanaOsoby::Nazwisko)));
  return std::string(n == 1 ? "podatnika" : "małżonka") + (imie.empty() ? "" : " (" + imie + ")");
}

std::string NazwaFormularzaZestawu(const FormularzDane& fd) {
  return NazwaFormularza(fd.cFormularz, fd.nZalacznikNr, fd.cZalacznikDo);
}

std::string TekstWartosciPola(const FormularzDane* fd, int poz, int sub, const std::string& t) {
  if (const RegulaKwoty* r = fd ? RegulaKwotyPola(*fd, poz, sub) : nullptr) {
    // As the page draws the field: a boxed one character to a box, as the data hold it
    // (FormularzRysowanie's TekstPola); any other number as CPole::Pisz writes it.
    if (r->wKratkach) return tekst(t);
    return r->zOdstepami ? MAGICZNALICZBAWYSWIETLANIACALA(WartoscLiczbowa(t)) : KwotaDoOdczytu(WartoscLiczbowa(t));
  }
  const std::string o = tekst(t);
  // A ticked box of a row of boxes (a position of several fields); a code of one field as it
  // stands ("1" individually, "2" jointly).
  int pol = 0;
  for (int s = 1; fd && s <= fd->PoleLiczbaSub(poz); ++s) pol += fd->Wpis(poz, s)->nSumator == kPoleStrony ? 1 : 0;
  return o == "1" && pol > 1 ? "zaznaczone" : o;
}

std::vector<std::string> LinieRoznicyZestawow(const FormularzZestawienie& przed, const FormularzZestawienie& po,
                                              bool zWartosciamiUsunietych) {
  // The slips the returns' figures are summed from, then what the set files after the step, in
  // its order: each form that stays with the values that change, each that joins with what it
  // holds.
  std::vector<std::string> l = liniePit11(przed, po);
  const Odpowiedniki wPrzed(przed);
  for (const auto& f : po.aFormularzDane) {
    if (!po.WSkladzie(*f)) continue;
    const FormularzDane* byl = wPrzed(*f);
    const std::string nazwa = nazwaZOsoba(*f, przed, po);
    // A form of hers the set of one person kept by its composition is one kept, whether the set
    // holds its data (since the change) or its record (since it was opened).
    const bool zachowany = byl ? !przed.WSkladzie(*byl)
                               : przed.nSklada() == 1 && f->nSklada == 2 &&
                                     f->nZalacznikNr.value_or(1) <=
                                         przed.IleWSkladzie(2, f->cFormularz, f->cZalacznikDo.value_or(""));
    if (!byl && !zachowany) {
      l.push_back("Dołączony zostanie formularz " + nazwa + ":");
      dodaj(l, wartosci(*f));
      continue;
    }
    if (zachowany) {
      l.push_back("Formularz " + nazwa + ", zachowany w zestawieniu, znów będzie drukowany i składany:");
      dodaj(l, wartosci(*f));
      continue;
    }
    // An attachment that goes over to another return (hers made joint, or back) joins that
    // return with what it holds there.
    // (A joint return made his own, or his made joint, is the same return: his forms stay on it.)
    if (const auto teraz = zeznanieZalacznika(po, *f), dotad = zeznanieZalacznika(przed, *byl);
        teraz && dotad && (teraz->kod != dotad->kod || teraz->osoba != dotad->osoba)) {
      l.push_back("Dołączony zostanie formularz " + nazwa + " do " + teraz->opis + " (dotąd do " + dotad->opis + "):");
      dodaj(l, wartosci(*f));
      continue;
    }
    std::vector<std::string> zmiany;
    static const std::string pusty;
    naStronach(*f, [&](int poz, int sub, const std::string& jest) {
      const FormularzDanePole* b = byl->Wpis(poz, sub);
      const std::string& bylo = b ? b->ZawartoscWidoczna() : pusty;
      if (takieSame(*f, poz, sub, bylo, jest)) return;
      zmiany.push_back(OpisZmiany(nazwaPozycji(*f, poz, sub), TekstWartosciPola(byl, poz, sub, bylo),
                                  TekstWartosciPola(f.get(), poz, sub, jest)));
    });
    if (!zmiany.empty()) dodaj(l, LinieZmian("Zmienią się pozycje formularza " + nazwa + ":", zmiany, {}));
  }
  // What it filed before and files no more: a form that goes with what it held, or one the set
  // keeps without filing it.
  const Odpowiedniki wPo(po);
  for (const auto& f : przed.aFormularzDane) {
    if (!przed.WSkladzie(*f)) continue;
    const FormularzDane* bedzie = wPo(*f);
    if (bedzie && po.WSkladzie(*bedzie)) continue;
    const std::string nazwa = nazwaZOsoba(*f, przed, po);
    if (bedzie) {
      l.push_back("Formularz " + nazwa + " pozostanie zapisany w zestawieniu, ale nie będzie drukowany ani składany.");
    } else if (zWartosciamiUsunietych) {
      l.push_back("Usunięty zostanie formularz " + nazwa + ":");
      dodaj(l, wartosci(*f));
    } else {
      l.push_back("Usunięty zostanie formularz " + nazwa + ".");
    }
  }
  return l;
}

ZmianaNaKopii::ZmianaNaKopii(const FormularzZestawienie& z, Krok krok) : krok_(std::move(krok)) {
  auto kopia = std::make_unique<FormularzZestawienie>();
  // The engine's active set is the copy only meanwhile, and no hint is shown for its recompute.
  StanSilnika& stan = STAN();
  ZestawienieFormularzy* aktywne = stan.oAktywneZestawienie();
  FormularzDane* naEkranie = stan.oAktywnyFormularzDane();
  const bool informacje = stan.POKAZUJ_INFORMACJE();
  stan.UstawAktywneZestawienie(kopia.get());
  stan.UstawAktywnyFormularzDane(nullptr);
  stan.UstawPOKAZUJ_INFORMACJE(false);
  // Nothing the step says on the copy reaches the user: the step says it again on the set.
  const std::shared_ptr<Komunikaty> komunikaty = UstawKomunikaty(std::make_shared<KomunikatyNagrywane>());
  bool zmieniony = false;
  try {
    // Kept as the set wrote it: "Zakończ" compares the set with it value by value as the set
    // writes them, building nothing, where the set has not changed since.
    przed_ = std::make_unique<Wartosc>(z.Eksportuj());
    zmieniony = kopia->Importuj(*przed_, "");
    if (zmieniony) ograniczeniaZestawu(z, *kopia);
    zmieniony = zmieniony && krok_ && krok_(*kopia);
    // The result as a save would write it: every return recomputed from what the step wrote.
    if (zmieniony) kopia->ObliczWszystko();
  } catch (const std::exception& e) {
    DIAGNOSTYKA().trace("zmiana na kopii zestawienia", e.what());
    zmieniony = false;
  }
  UstawKomunikaty(komunikaty);
  stan.UstawAktywneZestawienie(aktywne);
  stan.UstawAktywnyFormularzDane(naEkranie);
  stan.UstawPOKAZUJ_INFORMACJE(informacje);
  if (!zmieniony) return;
  po_ = std::move(kopia);
  // What the last page is read off, kept to be compared with a fresh copy at "Zakończ".
  linie_ = LinieRoznicyZestawow(z, *po_);
}

ZmianaNaKopii::~ZmianaNaKopii() = default;
ZmianaNaKopii::ZmianaNaKopii(ZmianaNaKopii&&) noexcept = default;
ZmianaNaKopii& ZmianaNaKopii::operator=(ZmianaNaKopii&&) noexcept = default;

std::vector<std::string> ZmianaNaKopii::Linie(const FormularzZestawienie& przed, bool zWartosciamiUsunietych) const {
  return po_ ? LinieRoznicyZestawow(przed, *po_, zWartosciamiUsunietych) : std::vector<std::string>{};
}

bool ZmianaNaKopii::Zachowaj(FormularzZestawienie& z) const {
  powod_.clear();
  if (!po_ || !krok_) {
    powod_ = "Zmiany nie udało się wykonać na kopii zestawienia.";
    return false;
  }
  // The result the set must come to: the copy's, or, where the set has changed since the copy
  // was made (the form on screen handed over what it held), a fresh copy's made now, kept only
  // where its difference is the one the page named. Otherwise nothing is done, and the user
  // hears why. Each comparison is TaSamaZawartoscCo's: the set's values against a list as they
  // are written, the e-declarations that hold only what their forms give left aside; the set is
  // exported as a list once, after the step.
  const FormularzZestawienie* wynik = po_.get();
  std::optional<ZmianaNaKopii> swieza;
  const bool jakPrzyKopii = z.TaSamaZawartoscCo(*przed_);
  // A step whose result holds just what the set holds (a wizard passed through without a
  // change) has nothing to write: it is not made again on the set, nor the set recomputed.
  if (jakPrzyKopii && po_->TaSamaZawartoscCo(*przed_)) return true;
  if (!jakPrzyKopii) {
    DIAGNOSTYKA().trace("zmiana zestawienia", "zestawienie zmieniło się od sporządzenia kopii");
    swieza.emplace(z, krok_);
    if (!swieza->po() || swieza->linie_ != linie_) {
      powod_ = "Zestawienie zmieniło się od chwili, w której kreator opisał zmianę, i zmiana dałaby teraz inny "
               "wynik niż opisany na ostatniej stronie. Zestawienie nie zostało zmienione; uruchom kreator "
               "ponownie, aby zobaczyć zmianę opisaną na nowo.";
      return false;
    }
    wynik = swieza->po();
  }
  if (!krok_(z)) {
    powod_ = "Zmiany nie udało się wykonać w zestawieniu.";
    return false;
  }
  z.ObliczWszystko();
  if (wynik->TaSamaZawartoscCo(Wartosc(z.Eksportuj()))) return true;
  // Made, but otherwise than the page said (a fault of the program's own): the user hears of
  // each value the set holds otherwise than the page named, not nothing.
  DIAGNOSTYKA().trace("zmiana zestawienia", "wynik różni się od kopii opisanej na ostatniej stronie");
  std::string t = "Zmiana dała inny wynik niż opisany na ostatniej stronie kreatora. Sprawdź zeznania:";
  for (const std::string& l : LinieRoznicyZestawow(*wynik, z)) t += "\r" + l;
  POWIADOMIENIE(t);
  return true;
}

}  // namespace qv
