#include "forms/engine/strona/WymianaStron.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "forms/engine/dane/GranicaKwoty.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Liczba.h"
#include "platform/core/Tekst.h"
#include "platform/core/Unikod.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {

// Both directions write a text only where it differs: a hand-over or an update walks every
// field of the form and mostly finds the texts the same, so the comparison is the walk's whole
// work, made in place, and the copy a call of its own. A change of an entry is told to its form
// data before and after (FormularzDane::PrzedZmianaWpisu, ZmienionoWpisy).
[[gnu::noinline]] void Przepisz(std::string& cel, const std::string& zrodlo) { cel = zrodlo; }

[[gnu::always_inline]] inline void ZPola(FormularzDane& fd, FormularzDanePole& w, const CPole& pole, bool ekspert) {
  if (!ekspert && w.cOgraniczenie != pole.ograniczenie) {
    fd.PrzedZmianaWpisu(w);
    Przepisz(w.cOgraniczenie, pole.ograniczenie);
    fd.ZmienionoWpisy();
  }
  // The page shows the entry's own text, the usual case of every field a hand-over walks: no
  // number needs reading to know it is the same.
  if (pole.tresc == w.cZawartosc) return;
  if (!TaSamaLiczba(pole, w.cZawartosc)) {
    fd.PrzedZmianaWpisu(w);
    Przepisz(w.cZawartosc, pole.tresc);
    fd.ZmienionoWpisy();
  }
}

[[gnu::always_inline]] inline void DoPola(const FormularzDanePole& w, CPole& pole, bool ekspert) {
  if (!ekspert && pole.ograniczenie != w.cOgraniczenie) Przepisz(pole.ograniczenie, w.cOgraniczenie);
  if (pole.tresc != w.cZawartosc) Przepisz(pole.tresc, w.cZawartosc);
}

std::string N(long long n) { return STRTRIM(Liczba(n)); }

void Slad(const char* tekst) {
  if (DIAGNOSTYKA().wlaczona()) DIAGNOSTYKA().trace(tekst);
}

// What the calculations decided for the screen, applied to the fields of the open pages.
void ZastosujDecyzje(FormularzDane& fd) {
  using Rodzaj = FormularzDane::DecyzjaEkranu::Rodzaj;
  const StronyFormularza& strony = STRONY();
  for (const auto& d : fd.OdbierzDecyzjeEkranu()) {
    if (d.rodzaj == Rodzaj::ZablokujWszystkie) {
      fd.DlaKazdegoPola([](int, int, FormularzDanePole& w) {
        StronaPol* strona = STRONY().F(w.nStrona);
        if (CPole* pole = strona ? strona->Pole(w.nPole) : nullptr) pole->Zablokuj();
      });
      continue;
    }
    const FormularzDanePole* w = fd.Wpis(d.pozycja, d.sub);
    StronaPol* strona = w && w->nSumator == kPoleStrony ? strony.F(w->nStrona) : nullptr;
    CPole* pole = strona ? strona->Pole(w->nPole) : nullptr;
    if (!pole) continue;
    if (d.rodzaj == Rodzaj::Edytowalne) pole->editable = true;
    if (d.rodzaj == Rodzaj::TylkoDoOdczytu) pole->editable = false;
    if (d.rodzaj == Rodzaj::BlokujSumator) pole->blokujSumator = true;
    if (d.rodzaj == Rodzaj::OdblokujSumator) pole->blokujSumator = false;
  }
}

// The field just left, handed to the recomputation that the change cycle starts.
class EdycjaDlaObliczen {
 public:
  EdycjaDlaObliczen(FormularzDane& fd, int pozycja, int sub, const CPole* pole, bool wymuszone) : fd_(fd) {
    if (!pole || pozycja < 1 || sub < 1) return;
    fd_.UstawEdytowanePole(FormularzDane::PoleNaEkranie{pozycja, sub, pole->tresc, pole->trescwidoczna(),
                                                        pole->poptresc, pole->poptrescwpisana, pole->blokujSumator,
                                                        wymuszone});
  }
  ~EdycjaDlaObliczen() { fd_.UstawEdytowanePole(std::nullopt); }
  EdycjaDlaObliczen(const EdycjaDlaObliczen&) = delete;
  EdycjaDlaObliczen& operator=(const EdycjaDlaObliczen&) = delete;

 private:
  FormularzDane& fd_;
};

}  // namespace

bool OdrzucWpisywanePole(FormularzDane& fd, Formularz& strona) {
  CPole* pole = strona.Pole(strona.aktPole);
  if (!pole || pole->zablokowany || pole->tresc == pole->poptresc || pole->Sprawdz(false)) return false;
  const int p = fd.ZnajdzNrPola(strona.nr, strona.aktPole);
  const int q = fd.ZnajdzNrSubPola(strona.nr, strona.aktPole);
  const FormularzDanePole* w = p > 0 && q > 0 ? fd.Wpis(p, q) : nullptr;
  const std::string wpisany = pole->tresc;
  pole->tresc = w ? w->cZawartosc : pole->poptresc;
  pole->poptresc = pole->tresc;
  const std::string powod = pole->powodOdrzucenia.empty() ? std::string("nie jest wartością, jaką to pole przyjmuje")
                                                          : "nie mieści się w polu: " + PowodWZdaniu(pole->powodOdrzucenia);
  POWIADOMIENIE(OdmowaWpisu("Wpisany tekst " + Cytat(wpisany) + " (" + fd.PobierzNazweDeklaracjiPrzyjazna() +
                                (p > 0 ? ", pozycja " + N(p) : std::string()) + ") " + powod,
                            "nie przyjęto go", pole->tresc) +
                ".");
  return true;
}

bool TaSamaLiczba(const CPole& pole, const std::string& dane) {
  // A choice is its number, as the page draws it: an entry holding none is the first option,
  // which the page's completion writes as "0" (the NIP chosen over the PESEL).
  if (pole.typ == TypPola::NiepotrzebneSkreslic) return WartoscLiczbowa(pole.tresc) == WartoscLiczbowa(dane);
  if (!RodzajLiczbowy(pole.typ) || Pusty(pole.tresc) || Pusty(dane)) return false;
  const auto naStronie = Liczba::parsuj(pole.tresc);
  const auto wDanych = Liczba::parsuj(dane);
  return naStronie && wDanych && *naStronie == *wDanych;
}

CPole* Kontrolka(const FormularzDanePole& w) {
  if (w.nSumator != kPoleStrony) return nullptr;
  StronaPol* strona = STRONY().F(w.nStrona);
  return strona ? strona->Pole(w.nPole) : nullptr;
}

FormularzDane& ZFormularza(FormularzDane& fd, int pozycja) {
  if (!fd.NaEkranie()) return fd;
  const bool ekspert = fd.TrybEksperta();
  const StronyFormularza& strony = STRONY();
  if (pozycja >= 1 && pozycja <= fd.LiczbaPozycji()) {
    for (int s = 1; s <= fd.PoleLiczbaSub(pozycja); ++s) {
      FormularzDanePole& w = *fd.Wpis(pozycja, s);
      if (w.nSumator != kPoleStrony) continue;
      // The edited position's page and field exist; an entry that names none keeps its value.
      const StronaPol* strona = strony.F(w.nStrona);
      const CPole* pole = strona ? strona->Pole(w.nPole) : nullptr;
      if (pole) ZPola(fd, w, *pole, ekspert);
    }
    return fd;
  }
  fd.DlaKazdegoPolaStrony([&](int, int, FormularzDanePole& w) {
    const StronaPol* strona = strony.F(w.nStrona);
    if (strona && w.nPole >= 1 && w.nPole <= strona->ilPole()) {
      if (const CPole* pole = strona->Pole(w.nPole))
        ZPola(fd, w, *pole, ekspert);
      else
        Slad("Pole nie mapowane?");
    } else {
      Slad("***!!!!! ERROR");
    }
  });
  return fd;
}

namespace {

// Why the entry (i, j) names no field of the open pages, said as a failure. Out of the walk that
// finds it: the walk passes every field of the form, and this is a fault of the form's module.
[[gnu::noinline]] void ZglosBrakPola(const StronyFormularza& strony, int i, int j, const FormularzDanePole& w) {
  const auto adres = [i, j] { return N(i) + "." + N(j) + ": "; };
  if (w.nStrona > strony.Filosc()) {
    NIEPOWODZENIE(adres() + N(w.nStrona) + " przekroczyło zakres F (" + N(strony.Filosc()) + ")");
    return;
  }
  const StronaPol* strona = strony.F(w.nStrona);
  if (w.nPole < 1) {
    NIEPOWODZENIE(adres() + N(w.nPole) + " jest mniejsze od 1?");
    return;
  }
  if (strona && w.nPole > strona->ilPole()) {
    NIEPOWODZENIE(adres() + N(w.nPole) + " przekroczyło zakres " + N(strona->ilPole()) + " dla pola " + N(w.nPole) +
                  " w F[" + N(w.nStrona) + "]");
    return;
  }
  NIEPOWODZENIE(adres() + "na stronie " + N(w.nStrona) + " pole " + N(w.nPole) + " nie istnieje?");
}

}  // namespace

FormularzDane& DoFormularza(FormularzDane& fd, int nrStrony) {
  const bool ekspert = fd.TrybEksperta();
  const StronyFormularza& strony = STRONY();
  if (nrStrony >= 1) {
    StronaPol* strona = strony.F(nrStrony);
    if (!strona) return fd;
    fd.DlaKazdegoPolaStrony([&](int, int, FormularzDanePole& w) {
      if (w.nStrona != nrStrony) return;
      if (CPole* pole = strona->Pole(w.nPole)) DoPola(w, *pole, ekspert);
    });
    ZastosujDecyzje(fd);
    return fd;
  }
  // Every entry, checked: a failed check is a form module whose data model does not match its
  // page builders. The entry cannot be written and is skipped; the others still are.
  fd.DlaKazdegoPolaStrony([&](int i, int j, FormularzDanePole& w) {
    if (StronaPol* strona = strony.F(w.nStrona))
      if (CPole* pole = strona->Pole(w.nPole)) [[likely]] {
        DoPola(w, *pole, ekspert);
        return;
      }
    ZglosBrakPola(strony, i, j, w);
  });
  ZastosujDecyzje(fd);
  return fd;
}

namespace {

// The form whose change cycle runs now (ZmianaWFormularzu, UaktualnijFormularz): from the
// recompute until its figures are written into the pages, the data are newer than the pages. A
// notice raised inside the cycle (the calculation's own, the set's after an edit) takes the
// focus from the page, and the page left so would hand its older figures back over the ones
// just computed: nothing is taken from the pages of such a form until the cycle ends.
const FormularzDane* wCyklu = nullptr;

struct CyklZmiany {
  const FormularzDane* przed;
  explicit CyklZmiany(const FormularzDane& fd) : przed(wCyklu) { wCyklu = &fd; }
  ~CyklZmiany() { wCyklu = przed; }
  CyklZmiany(const CyklZmiany&) = delete;
  CyklZmiany& operator=(const CyklZmiany&) = delete;
};

// True when the set is computed and unchanged (printed whole after its recompute): a recompute
// of the form would give the figures it holds, and its pages show them.
bool BezObliczenia(const FormularzDane& fd) {
  const ZestawienieFormularzy* z = fd.Zestawienie();
  return z && z->ObliczonyBezZmian();
}

}  // namespace

FormularzDane& UaktualnijFormularz(FormularzDane& fd) {
  const CyklZmiany cykl(fd);
  fd.lUaktualniany = true;
  try {
    // Opened from a set computed and unchanged (to print it): its data holds the figures
    // already, the pages only take them.
    if (!BezObliczenia(fd)) fd.Oblicz();
    DoFormularza(fd);
  } catch (...) {
    fd.lUaktualniany = false;
    throw;
  }
  fd.lUaktualniany = false;
  return fd;
}

namespace {

// An amount the recompute has just changed that lies beyond what an e-declaration takes (14
// whole digits): its position and sub-entry, the page it stands on and its text.
struct KwotaPozaGranica {
  int pozycja, sub, strona;
  std::string tresc;
};

// Only an amount of 14 whole digits or more can lie beyond the bound; what has fewer is told by
// its text alone, without making the number.
bool MozePrzekroczyc(const std::string& tresc) {
  const auto cyfry = CyfryLiczbyZapisu(tresc);
  return cyfry && cyfry->calych >= kCyfrCalosciKwoty;
}

// Called after the recompute and before its results go to the pages: a field whose page text
// differs from its entry is one the recompute changed (the edited field was taken into its
// entry before). An amount left as it was has been said when it was made.
std::vector<KwotaPozaGranica> ZmienioneKwotyPozaGranica(FormularzDane& fd) {
  std::vector<KwotaPozaGranica> poza;
  const StronyFormularza& strony = STRONY();
  fd.DlaKazdegoPolaStrony([&](int p, int q, FormularzDanePole& w) {
    const StronaPol* strona = strony.F(w.nStrona);
    const CPole* pole = strona ? strona->Pole(w.nPole) : nullptr;
    if (!pole || (pole->typ != TypPola::Kwota && pole->typ != TypPola::Kwota7)) return;
    if (pole->tresc == w.cZawartosc || !MozePrzekroczyc(w.cZawartosc)) return;
    if (w.WartoscZawartosci().abs() > NajwiekszaKwota(2)) poza.push_back({p, q, w.nStrona, w.cZawartosc});
  });
  return poza;
}

// A recompute that makes amounts too large for the e-declaration says so at once, naming every
// position in one notice (a notice replaces the one before it), those of the page in view
// first: the schema check would find them only when the documents are built.
void ZglosKwotyPozaGranica(std::vector<KwotaPozaGranica> poza, int stronaWWidoku) {
  if (poza.empty()) return;
  std::stable_partition(poza.begin(), poza.end(),
                        [&](const KwotaPozaGranica& k) { return k.strona == stronaWWidoku; });
  std::string pozycje;
  for (const KwotaPozaGranica& k : poza) {
    if (!pozycje.empty()) pozycje += ", ";
    pozycje += N(k.pozycja) + " (" + KwotaDoOdczytu(WartoscLiczbowa(k.tresc)) + ")";
  }
  const bool jedna = poza.size() == 1;
  UWAGA(std::string(jedna ? "Kwota w poz. " : "Kwoty w poz. ") + pozycje +
        (jedna ? " przekracza" : " przekraczają") + " największą kwotę, jaką przyjmuje e-deklaracja (" +
        KwotaDoOdczytu(NajwiekszaKwota(2)) + ").");
}

}  // namespace

bool ZmianaWFormularzu(FormularzDane& fd, int s, int f, bool wymus) {
  if (wCyklu == &fd || fd.Obliczany()) return false;
  const CyklZmiany cykl(fd);
  StronaPol* strona = STRONY().F(s);
  if (s >= 1 && f >= 1 && strona && f <= strona->ilPole()) {
    const int p = fd.ZnajdzNrPola(s, f);
    const int q = fd.ZnajdzNrSubPola(s, f);
    CPole* pole = strona->Pole(f);
    if (!wymus) {
      strona->przerysuj = false;
      if (!pole) return false;  // an empty slot cannot have been edited
      if (pole->tresc == pole->poptresc && p > 0 && q > 0 &&
          (pole->tresc == fd.Wpis(p, q)->cZawartosc || TaSamaLiczba(*pole, fd.Wpis(p, q)->cZawartosc)))
        return false;
      // A field of a sent return never passes an edit into the data, whatever let it change.
      if (pole->zablokowany) return false;
      // An invalid value is not taken into the data and nothing is recomputed.
      if (!pole->Sprawdz(false)) return false;
    }
    // A change asked for without an edit, on a set computed and unchanged, has nothing to
    // recompute; an edit is a change of the set.
    if (wymus && BezObliczenia(fd)) return false;
    if (ZestawienieFormularzy* z = fd.Zestawienie(); z && !wymus) z->ZmienionoPoObliczeniu();
    const EdycjaDlaObliczen edycja(fd, p, q, pole, wymus);
    ZestawienieFormularzy* z = wymus ? nullptr : fd.Zestawienie();
    if (z) z->PrzedEdycja();
    ZFormularza(fd, p);
    fd.Oblicz(p, q);
    if (z) z->PoEdycji(fd.KtoSklada());
  } else {
    // The pages handing back what they show (leaving the form, printing it): nothing to take
    // from a set computed and unchanged; before a whole recompute of the set they only give
    // their values to it.
    if (BezObliczenia(fd)) return false;
    // Before a whole recompute every page hands itself over in turn, and the first of them takes
    // what all the pages show: the pages after it find nothing left to take.
    const ZestawienieFormularzy* z = fd.Zestawienie();
    const unsigned long long przekazanie = z ? z->PrzekazanieStron() : 0;
    if (przekazanie == 0 || fd.nStronyPrzekazane != przekazanie) ZFormularza(fd);
    if (z && z->ObliczanyZaChwile()) {
      fd.nStronyPrzekazane = przekazanie;
      return false;
    }
    fd.Oblicz();
  }
  auto poza = ZmienioneKwotyPozaGranica(fd);
  DoFormularza(fd);
  ZglosKwotyPozaGranica(std::move(poza), s);
  return true;
}

}  // namespace qv
