// Selecting and leaving fields, the field's action, copy and paste, and the editing rules of
// the keys on the selected field's content. The caret counts characters, not bytes: texts are
// worked on as code points.
#include "forms/engine/okno/EdycjaPola.h"

#include <algorithm>

#include "forms/engine/dane/GranicaKwoty.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/okno/Klawiatura.h"
#include "forms/engine/okno/KodyKlawiszy.h"
#include "forms/engine/okno/Mysz.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/dane/StanSilnika.h"
#include "platform/core/Liczba.h"
#include "platform/core/Tekst.h"
#include "platform/core/Unikod.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {

bool Ekspert() { return STAN().TrybEksperta(); }

bool Nadpisywany(TypPola typ) {
  return typ == TypPola::Nip || typ == TypPola::DataDzienna || typ == TypPola::MiesiacRok;
}
// The kinds that take digits.
bool PrzyjmujeCyfry(TypPola typ) {
  return (typ >= TypPola::Calkowita && typ <= TypPola::Kwota7) || typ == TypPola::Udzial || Ograniczony(typ);
}
// The numbers the keyboard gives no sign: it drops a typed minus.
bool BezZnaku(TypPola typ) { return RodzajLiczbowy(typ) && typ != TypPola::Calkowita6 && typ != TypPola::Kwota7; }
bool Wybierany(TypPola typ) {
  return typ == TypPola::Wybor || typ == TypPola::Ptaszek || typ == TypPola::NiepotrzebneSkreslic;
}

std::u32string ObetnijSpacje(std::u32string t) {
  const auto a = t.find_first_not_of(U' ');
  if (a == std::u32string::npos) return {};
  const auto b = t.find_last_not_of(U' ');
  return t.substr(a, b - a + 1);
}

int Dlugosc(const CPole& p) { return static_cast<int>(LiczbaZnakow(p.tresc)); }

// The next line of a group after field n, or 0 when n is the last line of its walk.
int NastepnaLinia(const Formularz& f, int n) {
  const CPole* p = f.Pole(n);
  if (p == nullptr || p->nDzielDlaPolaGlownego <= 0 || n + 1 > f.ilPole()) return 0;
  const CPole* q = f.Pole(n + 1);
  return q != nullptr && q->nrPolaGlownego == p->nrPolaGlownego ? n + 1 : 0;
}

int PoleStartowe(const Formularz& f) {
  const CPole* p = f.Pole(f.aktPole);
  if (p == nullptr) return 0;
  return p->nrPolaGlownego != 0 ? p->nrPolaGlownego : f.aktPole;
}

void PrzewinDoPola(Formularz& f, const CPole& p, int n, int zz, bool rysuj) {
  auto& o = OKNO();
  if (!o.oScrH || !o.oScrV) return;
  const double s = SRODOWISKOFORMULARZY().SCROLLGRUBOSC;
  const double m = 2.0 + s;
  const double k = f.wX / f.pX;
  const Rozmiar R = o.RealSize();
  const double W = R.w, H = R.h;
  double lewy = p._pos.x * f.wX / f.pX;
  double dolny = p._pos.y * f.wY / f.pY;
  double prawy = (p._pos.x + p._size.x) * f.wX / f.pX;
  double gorny = (p._pos.y + p._size.y) * f.wY / f.pY;
  if (f.JestSum) {
    lewy += f.XX;
    prawy += f.XX;
    dolny += f.YY;
    gorny += f.YY;
  }
  const double x0 = o.oScrH->pozycja();
  const double y0 = std::max(0.0, f.wY - o.oScrV->pozycja() - o.oScrV->rozmiarSuwaka);
  if (!(dolny < y0 || gorny > y0 + H - m || lewy < x0 || prawy > x0 + W - m)) return;
  double X = x0, Y = y0;
  if (dolny < y0 + m * k) {
    Y = std::max(0.0, dolny - m * k - 3);
  } else if (gorny > y0 + H - m - m * k) {
    Y = gorny - H + m + m * k + 3;
  }
  if (lewy < x0) {
    X = lewy - 3;
  } else if (prawy > x0 + W - m) {
    X = prawy - lewy < W - m ? prawy - W + m + 3 : lewy - 3;
  }
  // A sheet keeps its own offsets at 0: the view belongs to its main page.
  if (!f.JestSum) {
    f.X = X;
    f.Y = Y;
  }
  o.oScrH->ustawPozycje(X);
  o.oScrV->ustawPozycje(std::max(0.0, f.wY - Y - o.oScrV->rozmiarSuwaka));
  if (rysuj) {
    pokaz(f, zz, false);
    pokazpole(f, zz, n, true);
  }
}

// A number pasted into its field (an amount from a bank's page or a spreadsheet) is read whole as
// the person means it, or refused with the reason: a prefix read up to the first space or
// comma would be another amount, saved and sent as if the user had typed it.
bool WklejLiczbe(CPole& p, const std::string& tekst, TekstOczyszczony* oczyszczony, std::string* odmowa) {
  const TekstOczyszczony czysty = OczyscTekst(tekst, true);
  const std::optional<Liczba> liczba = LiczbaWpisana(czysty.tekst);
  const bool kwota = p.typ == TypPola::Kwota || p.typ == TypPola::Kwota7;
  const bool calkowita = p.typ == TypPola::Calkowita || p.typ == TypPola::Calkowita6;
  std::string powod;
  if (!liczba) {
    powod = std::string("nie jest ") + (kwota ? "kwotą" : calkowita ? "liczbą całkowitą" : "liczbą") +
            ": wklej same cyfry (w grupach po trzy można je oddzielić spacjami)" +
            (calkowita ? "" : ", a ułamek po przecinku");
  } else if (calkowita && !(*liczba - ZAOKRAGLIJ(*liczba, 0)).zero()) {
    powod = "nie jest liczbą całkowitą";
  } else if (const std::optional<RegulaKwoty> r = p.Regula()) {
    // The field's own rule, as typing and the set's reader hold it: no minus where the field
    // holds no sign, no more whole digits than the e-declaration carries, not above its bound.
    if (std::string z; SprawdzKwote(*liczba, *r, &z) != OdrzucenieKwoty::Brak) powod = "nie mieści się w polu: " + PowodWZdaniu(z);
  } else if (liczba->ujemna() && BezZnaku(p.typ)) {
    powod = "nie mieści się w polu: liczba nie może być ujemna";
  }
  if (!powod.empty()) {
    if (odmowa) *odmowa = OdmowaWpisu("Wklejony tekst " + CytatWidoczny(tekst) + " " + powod, "nie wklejono go", p.tresc);
    return false;
  }
  // The spaces that grouped the digits were the number's writing; what else the rule took out
  // (a tab, a zero-width space inside the digits) is named.
  if (oczyszczony) {
    *oczyszczony = czysty;
    std::erase_if(oczyszczony->usuniete, [](char32_t c) { return RodzajZnakuTekstu(c) == ZnakTekstu::InnaSpacja; });
  }
  // Written as typing would leave it: an amount with its grosze, more decimals kept for the
  // field's own rounding when it is left.
  if (calkowita)
    p.tresc = STRTRIM(*liczba);
  else if (kwota && (*liczba - ZAOKRAGLIJ(*liczba, p.ilMPprzecinku)).zero())
    p.tresc = liczba->tekst(p.ilMPprzecinku);
  else
    p.tresc = liczba->tekst();
  return true;
}

}  // namespace

bool ZnakowyKlawisz(int kod) {
  // The printable characters. Letters beyond one byte (ą, ę, ł...) are characters as well;
  // what the one rule of a set's texts removes (control characters, line separators, what XML
  // cannot hold, what nobody sees) is never typed in, nor the replacement character, which
  // stands for bytes that are no text; a space of another kind is typed as a plain one.
  if (kod < 0 || (kod >= 0xD800 && kod <= 0xDFFF) || kod >= klawisz::kNieZnak || kod == 0xFFFD) return false;
  const ZnakTekstu r = RodzajZnakuTekstu(static_cast<char32_t>(kod));
  return r == ZnakTekstu::Zwykly || r == ZnakTekstu::InnaSpacja;
}

Formularz& Zaznacz(Formularz& f, int n, int zz, bool klik, std::optional<Punkt> punkt, bool rysuj) {
  if (n < 1 || n > f.ilPole()) return f;
  CPole* p = f.Pole(n);
  if (p == nullptr || p->typ < TypPola::Tekst) {
    if (rysuj) pokazpole(f, zz, n, false);
    f.aktPole = 0;
    return f;
  }
  if (f.NaZmianePola) f.NaZmianePola(f.nr, n, f.aktPoleP);
  p = f.Pole(n);  // the hook may have replaced the field
  if (p == nullptr) return f;
  f.PoleKursor = Dlugosc(*p) + 1;
  f.aktPole = n;
  f.calaTresc = false;
  if (klik && punkt) {
    MyszkaKlik(f, *punkt, p->typ != TypPola::Tekst, zz);
    p = f.Pole(n);
    if (p == nullptr || f.AktSum) return f;
  }
  if (RodzajLiczbowy(p->typ) && !p->zachowajPuste && WartoscLiczbowa(p->tresc).zero() && p->MoznaEdytowac(Ekspert()))
    p->tresc.clear();
  // An amount picked with the mouse is taken whole: what is typed next replaces it, never
  // lands beside it at the caret the click set. Digit cells keep the caret under the pointer,
  // but a whole number that fills its cells (a month count, "12") has no room for a digit
  // beside it: however it is entered, what is typed replaces it.
  const bool pelneKomorki = p->pola && p->typ == TypPola::Calkowita && p->dl > 0 && Dlugosc(*p) >= p->dl;
  if (((klik && punkt && RodzajLiczbowy(p->typ) && !p->pola) || pelneKomorki) && !p->tresc.empty() &&
      p->MoznaEdytowac(Ekspert())) {
    f.calaTresc = true;
    f.PoleKursor = Dlugosc(*p) + 1;
  }
  p->poptresc = p->tresc;
  p->poptrescwpisana = p->tresc;
  if (rysuj) pokazpole(f, zz, n, true);
  PrzewinDoPola(f, *p, n, zz, rysuj);
  return f;
}

bool Odznacz(Formularz& f, int n, int zz) {
  if (n < 1 || n > f.ilPole()) return true;
  CPole* p = f.Pole(n);
  if (p == nullptr) return true;
  if (!p->Sprawdz(false)) {
    f.aktPoleP = f.aktPole;
    NIEPOWODZENIE(p->powodOdrzucenia.empty() ? std::string("Wartość nieprawidłowa")
                                              : "Wartość nieprawidłowa.\r\n\r\n" + p->powodOdrzucenia);
    return false;
  }
  f.aktPole = 0;
  p->Sprawdz(true);
  f.przerysuj = false;
  if (f.Zmiana) f.Zmiana(f.nr, n, false);
  if (f.przerysuj)
    pokaz(f, zz, false);
  else
    pokazpole(f, zz, n, false);
  return true;
}

Formularz& NaZmianePolaPrzyUtracieFocusu(Formularz& f, int) {
  if (f.NaZmianePola) f.NaZmianePola(f.nr, 0, f.aktPole);
  return f;
}

void WykonajAktPole(Formularz& f, int zz) {
  const int n = f.aktPole;
  if (CPole* p = f.Pole(n); p != nullptr && p->bWykonaj) {
    auto akcja = p->bWykonaj;  // the action may rebuild the page's fields
    akcja(f.nr, 0, f.aktPoleP);
  }
  f.aktPole = n;
  f.aktPoleP = n;
  auto& o = OKNO();
  pokazpole(f, o.ZFormularz ? o.ZFormularz->wybrana() : zz, n, true);
  // The action may have opened the form again: select on the page that now stands here.
  Formularz* g = f.JestSum ? &f : OknoFormularza::Strona(f.nr);
  if (g != nullptr) Zaznacz(*g, n, zz, false, std::nullopt, true);
}

std::string Kopiuj(const Formularz& f) {
  int n = PoleStartowe(f);
  std::string wynik;
  while (n > 0) {
    if (const CPole* p = f.Pole(n)) wynik += p->tresc;
    const int dalej = NastepnaLinia(f, n);
    if (dalej == 0) break;
    wynik += "\r ";
    n = dalej;
  }
  return wynik;
}

bool PoleNaWklejanie(const CPole& pole, bool trybEksperta) {
  if (pole.typ < TypPola::Tekst || pole.typ >= TypPola::Wybor || pole.tylkoZListy) return false;
  if (pole.sumator > 0 && !pole.blokujSumator) return false;  // typing opens its sheet
  return pole.MoznaEdytowac(trybEksperta);
}

int Wklej(Formularz& f, const std::string& tekst, TekstOczyszczony* oczyszczony, std::string* odmowa) {
  const int start = PoleStartowe(f);
  if (start == 0) return 0;
  const bool ekspert = Ekspert();
  for (int n = start; n > 0; n = NastepnaLinia(f, n))
    if (const CPole* p = f.Pole(n); p == nullptr || !PoleNaWklejanie(*p, ekspert)) {
      // A field its summing sheet fills takes what is typed only there: the paste says so, as a
      // key typed into it does, rather than come to nothing unseen.
      if (p != nullptr && odmowa && p->sumator > 0 && !p->blokujSumator && p->MoznaEdytowac(ekspert))
        *odmowa = OdmowaWpisu("Wklejony tekst " + CytatWidoczny(tekst) + " nie trafia do tego pola, bo " +
                                  PowodWZdaniu(std::string(kTekstArkusza)),
                              "nie wklejono go", p->tresc);
      return 0;
    }
  if (CPole& p = *f.Pole(start); RodzajLiczbowy(p.typ) && NastepnaLinia(f, start) == 0)
    return WklejLiczbe(p, tekst, oczyszczony, odmowa) ? 1 : 0;
  // Nor does a paste bring in the minus the keyboard would not take: a negative amount where
  // the form has none is refused whole, as a locked field refuses it.
  if (tekst.find('-') != std::string::npos)
    for (int n = start; n > 0; n = NastepnaLinia(f, n))
      if (BezZnaku(f.Pole(n)->typ)) return 0;

  // A text copied from a word processor or a spreadsheet may carry control characters (a tab,
  // DEL, NEL, a line separator) that the page would show otherwise than the e-declaration
  // sends them, or that no e-declaration can hold: they never enter a field. The line breaks
  // stay for the split over the group's lines below.
  const TekstOczyszczony czysty = OczyscTekst(tekst, true);
  if (oczyszczony) *oczyszczony = czysty;
  std::u32string t = NaZnaki(czysty.tekst);
  int n = start;
  int linii = 0;
  while (n > 0) {
    ++linii;
    CPole& p = *f.Pole(n);
    t = ObetnijSpacje(t);
    const int dalej = NastepnaLinia(f, n);
    if (dalej == 0) {
      std::u32string r;
      for (char32_t c : t) {
        if (c == U'\n') continue;
        r += (c == U'\r' && p.size.y <= 250) ? U' ' : c;
      }
      r = ObetnijSpacje(r);
      // A field of one line takes no more characters pasted than typed: a longer text is
      // refused whole, never kept past the field's length, nor cut to it unseen.
      if (n == start && p.dl > 0 && r.size() > static_cast<std::size_t>(p.dl)) {
        if (odmowa)
          *odmowa = OdmowaWpisu("Wklejony tekst " + CytatWidoczny(tekst) + " ma " + std::to_string(r.size()) +
                                    " znaków, a w tym polu mieści się najwyżej " + std::to_string(p.dl),
                                "nie wklejono go", p.tresc);
        return 0;
      }
      p.tresc = ZZnakow(r);
      break;
    }
    const auto d = static_cast<std::size_t>(p.nDzielDlaPolaGlownego);
    std::u32string l = t;
    if (t.size() > d) {
      l = t.substr(0, d);
      if (const auto sp = l.rfind(U' '); sp != std::u32string::npos) l = l.substr(0, sp + 1);
    }
    if (const auto cr = l.find(U'\r'); cr != std::u32string::npos) l = l.substr(0, cr + 1);
    t = l.size() < t.size() ? t.substr(l.size()) : std::u32string{};
    for (char32_t& c : l)
      if (c == U'\r' || c == U'\n') c = U' ';
    p.tresc = ZZnakow(ObetnijSpacje(l));
    n = dalej;
  }
  return linii;
}

bool poleMultilini(const Formularz& f) {
  const CPole* p = f.Pole(f.aktPole);
  return p != nullptr && p->size.y > 250 && p->typ == TypPola::Tekst;
}

SkutekKlawisza EdytujKlawiszem(CPole& pole, int& kursor, int kod) {
  SkutekKlawisza s;
  const TypPola typ = pole.typ;
  std::u32string t = NaZnaki(pole.tresc);
  const int dl = pole.dl;
  auto len = [&] { return static_cast<int>(t.size()); };
  kursor = std::clamp(kursor, 1, len() + 1);
  auto zapisz = [&] { pole.tresc = ZZnakow(t); };
  auto przelacz = [&] { pole.tresc = WartoscLiczbowa(pole.tresc).zero() ? "1" : "0"; };
  auto krok = [&](int o) {
    Liczba v = WartoscLiczbowa(pole.tresc) + Liczba(o);
    if (o < 0 && v < Liczba(1)) v = Liczba(dl);
    if (o > 0 && v > Liczba(dl)) v = Liczba(1);
    pole.tresc = STRTRIM(v);
  };

  const bool znak = ZnakowyKlawisz(kod);
  if (kod == klawisz::Spacja && (typ == TypPola::Ptaszek || typ == TypPola::NiepotrzebneSkreslic)) {
    przelacz();
    s.zmiana = s.przerysujPole = true;
  } else if (kod == klawisz::Spacja && typ == TypPola::Wybor) {
    pole.tresc = "-1";
    s.zmiana = s.przerysujPole = true;
  } else if (znak && typ == TypPola::WyborTekst) {
    pole.poptresc = "a";
    pole.poptrescwpisana = "a";
    s.zmiana = s.przerysujPole = true;
  } else if (znak && typ < TypPola::Wybor) {
    if (!(len() < dl || dl < 1 || Nadpisywany(typ))) return s;
    char32_t c = static_cast<char32_t>(kod);
    if (RodzajZnakuTekstu(c) == ZnakTekstu::InnaSpacja) c = U' ';
    bool przyjety = true;
    if (PrzyjmujeCyfry(typ)) {
      const bool kwota = typ == TypPola::Kwota || typ == TypPola::Kwota7;
      if (c < U'0' || c > U'9') przyjety = false;
      if (c == U'-') {
        if (typ == TypPola::Nip) {
          przyjety = true;
        } else if (typ == TypPola::Calkowita6 || typ == TypPola::Kwota7) {
          t.assign(1, U'-');
          kursor = 2;
          zapisz();
        } else if (BezZnaku(typ)) {
          // The field's own rule says why, as it does for a paste or a file.
          RegulaKwoty r = pole.Regula().value_or(RegulaKwoty{2, std::nullopt, true, !kwota});
          r.edytowalne = true;  // typed in expert mode as well
          SprawdzKwote(Liczba(-1), r, &s.odrzucony);
        }
      }
      const bool ulamek = kwota || typ == TypPola::Udzial || typ == TypPola::UdzialOgraniczony;
      if (ulamek && (c == U'.' || c == U',')) {
        c = U'.';
        przyjety = t.find(U'.') == std::u32string::npos;
      } else if (!przyjety && c != U'-' && RodzajLiczbowy(typ)) {
        s.odrzucony = ulamek ? "W tym polu można wpisać tylko cyfry i przecinek." : "W tym polu można wpisać tylko cyfry.";
      }
      if (RodzajLiczbowy(typ) && c >= U'0' && c <= U'9' && len() >= 50) przyjety = false;
    }
    if (przyjety) {
      if (Nadpisywany(typ)) {
        if (kursor > len())
          t.push_back(c);
        else
          t[static_cast<std::size_t>(kursor - 1)] = c;
        ++kursor;
        if (dl >= 1 && len() > dl) t.resize(static_cast<std::size_t>(dl));
        if (kursor > len() + 1) kursor = len() + 1;
      } else {
        t.insert(static_cast<std::size_t>(kursor - 1), 1, c);
        ++kursor;
      }
      zapisz();
    }
    s.przerysujPole = true;
  } else if (kod == klawisz::Lewo || kod == klawisz::Prawo) {
    const bool wPrawo = kod == klawisz::Prawo;
    if (!Wybierany(typ)) {
      kursor = wPrawo ? std::min(kursor + 1, len() + 1) : std::max(kursor - 1, 1);
    } else {
      if (typ == TypPola::Wybor)
        krok(wPrawo ? 1 : -1);
      else
        przelacz();
      s.zmiana = true;
    }
    s.przerysujPole = true;
  } else if ((kod == klawisz::Home || kod == klawisz::End) && !Wybierany(typ)) {
    kursor = kod == klawisz::Home ? 1 : len() + 1;
    s.przerysujPole = true;
  } else if (kod == klawisz::Backspace && !Wybierany(typ)) {
    if (kursor > 1) {
      if (Nadpisywany(typ) && kursor <= len())
        t[static_cast<std::size_t>(kursor - 2)] = U' ';
      else if (Nadpisywany(typ))
        t.pop_back();
      else
        t.erase(static_cast<std::size_t>(kursor - 2), 1);
      --kursor;
      zapisz();
      s.przerysujPole = true;
    }
  } else if (kod == klawisz::Delete && !Wybierany(typ)) {
    if (Nadpisywany(typ)) {
      if (kursor > 1) {
        if (kursor >= len())
          t.resize(static_cast<std::size_t>(kursor - 1));
        else
          t[static_cast<std::size_t>(kursor - 1)] = U' ';
        zapisz();
        s.przerysujPole = true;
      }
    } else if (kursor <= len()) {
      t.erase(static_cast<std::size_t>(kursor - 1), 1);
      zapisz();
      s.przerysujPole = true;
    }
  }
  return s;
}

bool LamanieLinii(CPole& pole, int& kursor) {
  std::u32string t = NaZnaki(pole.tresc);
  const int len = static_cast<int>(t.size());
  if (!(len + 2 < pole.dl)) return false;
  kursor = std::clamp(kursor, 1, len + 1);
  t.insert(static_cast<std::size_t>(kursor - 1), 1, U'\r');
  ++kursor;
  if (static_cast<int>(t.size()) > pole.dl) t.resize(static_cast<std::size_t>(pole.dl));
  if (kursor > static_cast<int>(t.size()) + 1) kursor = static_cast<int>(t.size()) + 1;
  pole.tresc = ZZnakow(t);
  return true;
}

void EdycjaKlawiszem(Formularz& f, int kod, int zz) {
  CPole* p = f.Pole(f.aktPole);
  if (p == nullptr) return;
  const SkutekKlawisza s = EdytujKlawiszem(*p, f.PoleKursor, kod);
  // A refused character is said every time, in a word that leaves the keyboard to the page:
  // a message box would take the keys typed after it, and what the rule allows would be lost.
  if (!s.odrzucony.empty()) UWAGA(s.odrzucony);
  if (s.zmiana) {
    f.przerysuj = false;
    if (f.Zmiana) f.Zmiana(f.nr, f.aktPole, false);
    if (f.przerysuj) pokaz(f, zz, false);
  }
  if (s.przerysujPole) pokazpole(f, zz, f.aktPole, true);
}

void EdycjaLamanieLinii(Formularz& f, int zz) {
  if (!poleMultilini(f)) return;
  CPole* p = f.Pole(f.aktPole);
  // A line break is typing: it goes only where characters may be typed.
  if (p->MoznaEdytowac(Ekspert())) LamanieLinii(*p, f.PoleKursor);
  pokazpole(f, zz, f.aktPole, true);
}

}  // namespace qv
