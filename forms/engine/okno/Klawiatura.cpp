// The keyboard of a form page, in two stages: stage 1 moves the selection (and may end the
// call), stage 2 works on the content of whichever field is selected after stage 1.
#include "forms/engine/okno/Klawiatura.h"

#include "forms/engine/strona/CPole.h"
#include "forms/engine/okno/EdycjaPola.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/okno/KodyKlawiszy.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/Sumator.h"
#include "forms/engine/okno/SterownikSumatora.h"
#include "forms/engine/strona/WymianaStron.h"
#include "platform/core/Tekst.h"
#include "platform/core/Unikod.h"
#include "platform/ui/KlawiszeDlaListy.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {

using namespace klawisz;

bool Wybrane(const Formularz& f) { return f.aktPole >= 1 && f.aktPole <= f.ilPole() && f.Pole(f.aktPole) != nullptr; }
bool Wybieralne(const Formularz& f, int n) {
  const CPole* p = f.Pole(n);
  return p != nullptr && p->typ >= TypPola::Tekst;
}
bool Znak(int kod) { return ZnakowyKlawisz(kod); }

// Whether the key runs the field's action (a wizard, a pick list) instead of reaching the field.
// A field the user types into keeps every key, Enter too (it moves on): its wizard opens from
// its button or a double click, so that nothing typed lands in a wizard. A field only its
// wizard fills opens it with Enter or Space, as a button does; a field picked from a list opens
// the list on any key that would type or erase.
bool KlawiszOtwieraAkcje(const CPole& p, int kod, bool ekspert) {
  if (p.tylkoZListy) return kod == Enter || Znak(kod) || kod == Backspace || kod == Delete;
  if (p.MoznaEdytowac(ekspert)) return false;
  return kod == Enter || kod == Spacja;
}

void NaZmianePolaStrony(Formularz& f) {
  if (f.NaZmianePola) f.NaZmianePola(f.nr, 0, f.aktPoleP);
}

void NaPoprzedniaStrone(Formularz& f) {
  Formularz* P = OknoFormularza::Strona(f.nr - 1);
  if (P == nullptr) return;
  P->aktPole = P->aktPoleP = P->ilPole();
  for (int i = 1; i <= P->ilPole(); ++i)
    if (Wybieralne(*P, i)) P->aktPole = P->aktPoleP = i;
  NaZmianePolaStrony(f);
  if (auto& z = OKNO().ZFormularz) z->UstawAktywna(f.nr - 1);
}

void NaNastepnaStrone(Formularz& f) {
  Formularz* P = OknoFormularza::Strona(f.nr + 1);
  if (P == nullptr) return;
  P->aktPole = P->aktPoleP = 1;
  for (int i = 1; i <= P->ilPole(); ++i)
    if (Wybieralne(*P, i)) {
      P->aktPole = P->aktPoleP = i;
      break;
    }
  NaZmianePolaStrony(f);
  if (auto& z = OKNO().ZFormularz) z->UstawAktywna(f.nr + 1);
}

// Returns true when the call ends (a page change, a sheet closed).
bool Wstecz(Formularz& f, int kod, int zz) {
  bool flaga = true;
  if (Wybrane(f)) {
    CPole& p = *f.Pole(f.aktPole);
    if (kod == Gora && poleMultilini(f)) {
      const std::u32string t = NaZnaki(p.tresc);
      const auto cr = t.find(U'\r');
      if (cr != std::u32string::npos && static_cast<int>(cr) + 1 < f.PoleKursor) {
        --f.PoleKursor;
        while (f.PoleKursor > 0 && t[static_cast<std::size_t>(f.PoleKursor - 1)] != U'\r') --f.PoleKursor;
        pokazpole(f, zz, f.aktPole, true);
        flaga = false;
      }
    }
    if (flaga) {
      f.aktPoleP = f.aktPole;
      flaga = Odznacz(f, f.aktPole, zz);
    }
  }
  if (flaga && f.ilPole() > 0) {
    f.aktPole = f.aktPoleP;
    int kroki = 0;
    while (flaga) {
      if (f.aktPole >= 1 && f.aktPole <= f.ilPole()) {
        if (f.aktPole > 1) {
          --f.aktPole;
        } else if (f.nr > f.nrmin && f.nr > 0) {
          NaPoprzedniaStrone(f);
          return true;
        } else {
          f.aktPole = f.aktPoleP;
        }
      } else {
        f.aktPole = f.ilPole();
      }
      if (Wybieralne(f, f.aktPole)) flaga = false;
      // A page with no selectable field would never end the walk.
      if (++kroki > 2 * f.ilPole() + 2) break;
    }
    Zaznacz(f, f.aktPole, zz, false, std::nullopt, true);
  }
  return false;
}

bool Naprzod(Formularz& f, int kod, int zz) {
  bool flaga = true;
  if (Wybrane(f)) {
    CPole& p = *f.Pole(f.aktPole);
    if (poleMultilini(f)) {
      if (kod == Enter) {
        flaga = false;
      } else if (kod == Dol) {
        const std::u32string t = NaZnaki(p.tresc);
        const auto od = static_cast<std::size_t>(std::max(0, f.PoleKursor - 1));
        const auto cr = od < t.size() ? t.find(U'\r', od) : std::u32string::npos;
        if (cr != std::u32string::npos) {
          f.PoleKursor = static_cast<int>(cr) + 2;
          flaga = false;
          pokazpole(f, zz, f.aktPole, true);
        }
      }
    }
    if (flaga) {
      f.aktPoleP = f.aktPole;
      if (p.sumator < 1 || p.blokujSumator || kod != Enter)
        flaga = Odznacz(f, f.aktPole, zz);
      else
        flaga = false;  // Enter on a field whose sheet opens: stage 2 opens it
    }
  }
  if (flaga && f.ilPole() > 0) {
    f.aktPole = f.aktPoleP;
    int kroki = 0;
    while (flaga) {
      if (f.aktPole > 0) {
        if (f.aktPole < f.ilPole()) {
          ++f.aktPole;
        } else if (f.JestSum) {
          ZamknijSumatorZWnetrza(static_cast<Sumator&>(f), zz);
          return true;
        } else if (f.nr < f.nrmax && f.nr > 0) {
          NaNastepnaStrone(f);
          return true;
        } else {
          f.aktPole = f.aktPoleP;
        }
      } else {
        f.aktPole = 1;
      }
      if (Wybieralne(f, f.aktPole)) flaga = false;
      if (++kroki > 2 * f.ilPole() + 2) break;
    }
    Zaznacz(f, f.aktPole, zz, false, std::nullopt, true);
  }
  return false;
}

void Wklejanie(Formularz& f, int zz) {
  auto& o = OKNO();
  const std::string tekst = o.SchowekCzytaj ? o.SchowekCzytaj() : std::string();
  if (tekst.empty()) return;
  // Bytes that are no text never become replacement characters in a field: the paste is
  // refused whole, and said.
  if (const auto odmowa = OdmowaBajtowNieTekstu("", tekst)) {
    POWIADOMIENIE(*odmowa + ".");
    return;
  }
  // Only where typing is allowed: a refused paste changes nothing and passes nothing on.
  TekstOczyszczony oczyszczony;
  std::string odmowa;
  const int linii = Wklej(f, tekst, &oczyszczony, &odmowa);
  if (linii == 0) {
    if (!odmowa.empty()) POWIADOMIENIE(odmowa + ".");
    return;
  }
  // A paste over several lines of a group hands the whole page to the data: passing the
  // active field alone would let the copy back from the data wipe the other lines.
  if (f.Zmiana) f.Zmiana(f.nr, linii > 1 ? 0 : f.aktPole, false);
  pokaz(f, zz, true);
  pokazpole(f, zz, f.aktPole, true);
  // The paste is in the data and computed: leaving the field hands it over no more than leaving
  // a field typed and computed would. Its redraw marked it drawn as the page shows it (a capped
  // amount shows its cap), which would read as an edit when it is left and compute it again,
  // with every notice that computation gives.
  if (CPole* p = f.Pole(f.aktPole); p && linii == 1 && !f.JestSum)
    if (const FormularzDane* fd = STAN().oAktywnyFormularzDane()) {
      const int poz = fd->ZnajdzNrPola(f.nr, f.aktPole), sub = fd->ZnajdzNrSubPola(f.nr, f.aktPole);
      if (const FormularzDanePole* w = poz > 0 && sub > 0 ? fd->Wpis(poz, sub) : nullptr;
          w && (w->cZawartosc == p->tresc || TaSamaLiczba(*p, w->cZawartosc)))
        p->poptresc = p->tresc;
    }
  if (oczyszczony.zmieniony())
    POWIADOMIENIE("Tekst wklejono ze " + ZnakiWedlugRodzaju(oczyszczony) +
                  ", których formularz ani wydruk nie pokazują tak, jak trafiłyby do urzędu: " +
                  CoZrobionoZeZnakami(oczyszczony) + ", w polu jest " + Cytat(Kopiuj(f)) + ".");
}

}  // namespace

bool Klawiatura(Formularz& f, int kod, int zz) {
  if (f.ilPole() < 1 || !OKNO().CzyWybrana(zz)) return false;
  if (f.AktSum && f.FormSum != nullptr) {
    Klawiatura(*f.FormSum, kod, zz);
    return false;
  }
  if (kod == ShiftTabPetli) kod = ShiftTab;
  const bool ekspert = STAN().TrybEksperta();
  // The whole text taken by Ctrl+A lasts one key (a copy keeps it).
  const bool calaTresc = f.calaTresc;
  f.calaTresc = false;
  if (calaTresc && kod == CtrlC) f.calaTresc = true;

  // Stage 1.
  const int bezpieczne = f.aktPole < 1 ? 1 : f.aktPole;
  const CPole* wzor = f.Pole(bezpieczne);
  if (kod == Esc) {
    if (f.JestSum) ZamknijSumatorZWnetrza(static_cast<Sumator&>(f), zz);
    if (f.JestSum) return true;  // the sheet is closed: nothing of it is left to edit
  } else if (kod == CtrlEnter) {
    if (Wybrane(f)) {
      const int n = f.aktPole;
      Odznacz(f, n, zz);
      Zaznacz(f, n, zz, false, std::nullopt, true);
    }
  } else if (kod == Gora || kod == ShiftTab) {
    if (Wstecz(f, kod, zz)) return true;
  } else if (Wybrane(f) && f.Pole(f.aktPole)->bWykonaj && KlawiszOtwieraAkcje(*f.Pole(f.aktPole), kod, ekspert)) {
    // A field picked from a list: the key that opens the list, and those typed while it
    // opens, are its search; what the list does not take is not kept past the action.
    struct PrzekazDoListy {
      explicit PrzekazDoListy(bool lista, int kod) : lista_(lista) {
        if (lista_) KLAWISZEDLALISTY().rozpocznij(kod);
      }
      ~PrzekazDoListy() {
        if (lista_) KLAWISZEDLALISTY().zakoncz();
      }
      bool lista_;
    } przekaz(f.Pole(f.aktPole)->tylkoZListy, kod);
    WykonajAktPole(f, zz);
    return true;
  } else if (kod == Dol || kod == Tab || kod == Enter ||
             ((kod == '.' || kod == ',') && Wybrane(f) && wzor != nullptr && wzor->typ == TypPola::Calkowita &&
              wzor->pola)) {
    if (Naprzod(f, kod, zz)) return true;
  }

  // Stage 2.
  if (!Wybrane(f)) return true;
  CPole& p = *f.Pole(f.aktPole);
  if (kod == ShiftInsert || kod == CtrlV) {
    Wklejanie(f, zz);
  } else if (kod == NowaLinia || (kod == Enter && poleMultilini(f))) {
    EdycjaLamanieLinii(f, zz);
  } else if (kod == CtrlC) {
    if (auto& zapis = OKNO().SchowekPisz) zapis(Kopiuj(f));
  } else if (p.sumator > 0 && !p.blokujSumator) {
    // The sheet opens when asked for: a key typed for the field would open it over the rows
    // below and put the keys after it into a sheet the user never opened.
    if (kod == Enter && p.MoznaEdytowac(ekspert))
      OtworzSumator(f, zz);
    else if ((Znak(kod) || kod == Backspace || kod == Delete) && p.MoznaEdytowac(ekspert))
      UWAGA(std::string(kTekstArkusza));
  } else if (kod == CtrlA) {
    if (p.MoznaEdytowac(ekspert) && p.typ < TypPola::Wybor) {
      f.calaTresc = true;
      f.PoleKursor = static_cast<int>(NaZnaki(p.tresc).size()) + 1;
      pokazpole(f, zz, f.aktPole, true);
    }
  } else if (p.MoznaEdytowac(ekspert)) {
    if (calaTresc && p.typ < TypPola::Wybor && (Znak(kod) || kod == Backspace || kod == Delete)) {
      p.tresc.clear();
      f.PoleKursor = 1;
      if (!Znak(kod)) {
        pokazpole(f, zz, f.aktPole, true);
        return true;
      }
    }
    EdycjaKlawiszem(f, kod, zz);
    // The highlight of the whole text goes with the key that let it go.
    if (calaTresc && !f.calaTresc) pokazpole(f, zz, f.aktPole, true);
  }
  return true;
}

}  // namespace qv
