#include "wizards/OdlaczFormularz.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/NazwyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"
#include "wizards/RoznicaZestawow.h"

namespace qv {

namespace {

// The main returns, as the set flags them, with their launchers and completion functions.
struct Glowny {
  int typ;
  NaOsobe<bool> FormularzZestawienie::*flaga;
  const char* kod;
};

const Glowny kGlowne[] = {
    {1, &FormularzZestawienie::lPit36, "PIT36"},
    {2, &FormularzZestawienie::lPit37, "PIT37"},
    {8, &FormularzZestawienie::lPit28, "PIT28"},
    {12, &FormularzZestawienie::lPit36L, "PIT36L"},
    {13, &FormularzZestawienie::lPit38, "PIT38"},
    {18, &FormularzZestawienie::lPit39, "PIT39"},
};

const Glowny& glowny(int typ) {
  for (const auto& g : kGlowne)
    if (g.typ == typ) return g;
  return kGlowne[0];
}

// The replacement order when a main return is detached.
std::vector<int> kolejnoscZastepstwa(int typ) {
  switch (typ) {
    case 1: return {12, 2, 8, 13, 18};
    case 2: return {12, 1, 8, 13, 18};
    case 8: return {12, 2, 1, 13, 18};
    case 12: return {1, 2, 8, 13, 18};
    case 13: return {1, 12, 2, 8, 18};
    default: return {1, 12, 2, 8, 13};  // 18
  }
}

// The attachment of a type number as the user knows it; empty for a type with no form.
std::string nazwaAttachmentu(int typ) {
  const KodFormularza* k = ZnajdzTypFormularza(typ);
  return k ? k->nazwa : std::string();
}

// The question before a form is detached: which form and whose, the person by name (a couple's
// joint return as the couple's), asked in words that fit a man and a woman alike.
std::string PytanieOOdlaczenie(const FormularzZestawienie& z, const FormularzDane& d, const std::string& nazwa) {
  std::string czyj;
  if (z.nSklada() == 2 && d.CzySkladanyWspolnie()) {
    czyj = "wspólne zeznanie małżonków";
  } else {
    const int osoba = d.KtoSklada() == 2 ? 2 : 1;
    const std::string imie(Obetnij(z.DaneOsobowe(osoba, DanaOsoby::Imie)));
    const std::string nazwisko(Obetnij(z.DaneOsobowe(osoba, DanaOsoby::Nazwisko)));
    czyj = imie + (imie.empty() || nazwisko.empty() ? "" : " ") + nazwisko;
    if (czyj.empty() && z.nSklada() != 1) czyj = osoba == 1 ? "Podatnik" : "Małżonek";
  }
  return "Czy na pewno chcesz odłączyć " + nazwa + (czyj.empty() ? "" : " (" + czyj + ")") + "?";
}

// The detaching of form `d` (every PIT/D with `pitD`), as a step on a set: the same form found by
// its person, code, copy number and return.
ZmianaNaKopii::Krok KrokOdlaczenia(const FormularzDane& d, bool pitD) {
  const auto klucz = [](const FormularzDane& f) { return std::tuple{f.nSklada, f.cFormularz, f.nZalacznikNr, f.cZalacznikDo}; };
  return [pitD, k = klucz(d), klucz](FormularzZestawienie& s) {
    if (pitD) {
      s.OdlaczFormularz(std::nullopt, std::string("PITD"));
      return true;
    }
    for (const auto& f : s.aFormularzDane)
      if (klucz(*f) == k) {
        s.OdlaczFormularzWskazany(*f);
        return true;
      }
    return false;
  };
}

// The detaching made on a copy of the set and recomputed: the question names what it changes on
// the forms that stay (the child relief that goes with a PIT/O, the refund it gave), value by
// value, and "Tak" keeps that same result. What the user typed into the form on screen goes into
// the set first and the set is recomputed, as ending the form before the detaching does: the
// copy is made of the figures the set then holds, and the values "before" are those the pages
// show.
ZmianaNaKopii OdlaczenieNaKopii(FormularzZestawienie& z, const FormularzDane& d, bool pitD) {
  // (The page side installs the hand-over; a set handled with no pages has nothing typed.)
  if (STAN().PrzekazFormularzNaEkranie && STAN().UaktualnijFormularzNaEkranie)
    z.ObliczWszystkoZEkranem();
  else
    z.ObliczWszystko();
  return ZmianaNaKopii(z, KrokOdlaczenia(d, pitD));
}

// The lines the question adds to its first one: what goes with the form asked about.
std::vector<std::string> LiniePytania(const FormularzZestawienie& z, const FormularzDane& d, const ZmianaNaKopii& zmiana) {
  // The form asked about is named by the question itself; what goes with it is named below.
  const std::string sam = "Usunięty zostanie formularz " + NazwaFormularzaZestawu(d);
  std::vector<std::string> w;
  for (const std::string& l : zmiana.Linie(z, false))
    if (l.rfind(sam, 0) != 0 || (l.size() > sam.size() && l[sam.size()] != ' ' && l[sam.size()] != '.')) w.push_back(l);
  return w;
}

std::string PytanieZeZmianami(const std::string& pytanie, const std::vector<std::string>& linie) {
  std::string t = pytanie;
  for (const std::string& l : linie) t += "\r" + l;
  return t;
}

// "Tak": the detaching the question named, kept as the copy holds it. Ending the form on screen,
// which comes first, may write the set anew (its own recompute); the detaching is then made on a
// fresh copy and kept only where that copy's difference is the one the question named. Otherwise
// nothing is detached, and the user hears so.
bool Odlacz(FormularzZestawienie& z, const ZmianaNaKopii& zmiana, const FormularzDane& d, bool pitD,
            const std::vector<std::string>& nazwane, const std::string& nazwa) {
  if (zmiana.Zachowaj(z)) return true;
  const ZmianaNaKopii ponownie(z, KrokOdlaczenia(d, pitD));
  if (ponownie.po() && LiniePytania(z, d, ponownie) == nazwane && ponownie.Zachowaj(z)) return true;
  NIEPOWODZENIE("Nie odłączono formularza " + nazwa +
                ": zestawienie zmieniło się od zadania pytania. Spróbuj odłączyć go ponownie.");
  return false;
}

}  // namespace

std::optional<bool> OdlaczFormularz(const OtoczenieKreatorow& o) {
  FormularzDane* D = o.formularzNaEkranie ? o.formularzNaEkranie() : nullptr;
  FormularzZestawienie* z = o.zestaw();
  if (!D || !D->Zestawienie() || !z) return std::nullopt;
  const std::optional<int> typ = o.typFormularza ? o.typFormularza() : std::nullopt;
  if (!typ) return std::nullopt;
  const int kto = o.ktoSklada ? o.ktoSklada() : 0;
  const int n = kto + 1;
  const int sklada = z->nSklada();
  auto uruchom = [&o](const std::string& nazwa, std::vector<int> arg) { o.uruchomFormularz({nazwa, std::move(arg)}); };
  auto uzupelnij = [&o](const std::string& kod) { o.uzupelnijFormularz(kod); };
  auto ustawKto = [&o](int k) { if (o.ustawKtoSklada) o.ustawKtoSklada(k); };
  auto biezacyKto = [&o] { return o.ktoSklada ? o.ktoSklada() : 0; };
  const std::string zalacznikDo = D->cZalacznikDo.value_or("");

  const bool jestGlowny = *typ == 1 || *typ == 2 || *typ == 8 || *typ == 12 || *typ == 13 || *typ == 18;
  if (*typ == 19) {
    NIEPOWODZENIE("Nie można odłączyć formularza ORD-ZU. Określ cel złożenia zeznania na pierwszej stronie formularza.");
    return false;
  }
  if (jestGlowny) {
    const Glowny& g = glowny(*typ);
    const int osoba = sklada == 2 ? 1 : n;
    bool inny = false;
    for (int t : kolejnoscZastepstwa(*typ)) inny = inny || (z->*glowny(t).flaga)[osoba];
    if (!inny) {
      // The reason (a person of the set files at least one return) and the ways out: another
      // return attached first, or, for the spouse's, the filing mode changed.
      const std::string nazwa = NazwaFormularza(g.kod);
      const char* czyje = sklada == 2 ? "wspólne zeznanie małżonków" : osoba == 2 ? "zeznanie małżonka" : "zeznanie podatnika";
      std::string t = "Nie można odłączyć formularza " + nazwa + ": to jedyne " + czyje +
                      " w zestawieniu, a każda osoba zestawienia składa co najmniej jedno zeznanie. Aby złożyć "
                      "zamiast niego inne zeznanie, dołącz je najpierw przyciskiem „Dołącz formularz”, a potem odłącz " +
                      nazwa + ".";
      if (sklada != 1)
        t += std::string(" Aby ") + (sklada == 2 ? "rozliczyć się bez małżonka" : "usunąć małżonka z zestawienia") +
             ", zmień sposób rozliczenia (menu Opcje, „Zmiana typu rozliczenia (dodaj/usuń małżonka)”).";
      NIEPOWODZENIE(t);
      return false;
    }
    const ZmianaNaKopii zmiana = OdlaczenieNaKopii(*z, *D, false);
    const std::vector<std::string> nazwane = LiniePytania(*z, *D, zmiana);
    if (!PYTANIE(PytanieZeZmianami(PytanieOOdlaczenie(*z, *D, NazwaFormularza(g.kod)), nazwane))) {
      if (o.stworzMenu) o.stworzMenu();
      return true;
    }
    if (sklada == 2) ustawKto(0);
    const int k = biezacyKto();
    for (int t : kolejnoscZastepstwa(*typ))
      if ((z->*glowny(t).flaga)[k + 1]) {
        uruchom(glowny(t).kod, {k});
        break;
      }
    Odlacz(*z, zmiana, *D, false, nazwane, NazwaFormularza(g.kod));
    if (o.stworzMenu) o.stworzMenu();
    return true;
  }

  const std::string nazwa = nazwaAttachmentu(*typ);
  if (nazwa.empty()) return std::nullopt;
  const ZmianaNaKopii zmiana = OdlaczenieNaKopii(*z, *D, *typ == 3);
  const std::vector<std::string> nazwane = LiniePytania(*z, *D, zmiana);
  if (!PYTANIE(PytanieZeZmianami(PytanieOOdlaczenie(*z, *D, nazwa), nazwane))) {
    if (o.stworzMenu) o.stworzMenu();
    return true;
  }

  // The first return of a list that the taxpayer holds (the joint one in a joint set).
  auto pierwszyPodatnika = [&](std::vector<int> typy) -> const Glowny* {
    for (int t : typy) {
      if (t == 12 && sklada == 2) continue;
      if ((z->*glowny(t).flaga)[1]) return &glowny(t);
    }
    return nullptr;
  };
  auto doKtorego = [&o](const char* kod) { return o.doKtoregoSklada ? o.doKtoregoSklada(kod) : 0; };
  // The return an attachment feeds, by its main-return code.
  auto wedlugKodu = [&](const std::string& kod) -> const Glowny* {
    if (kod == "PIT36L") return &glowny(12);
    if (kod == "PIT36") return &glowny(1);
    if (kod == "PIT37") return &glowny(2);
    return &glowny(8);
  };

  const Glowny* otwarty = nullptr;
  switch (*typ) {
    case 23:  // DSF-1 feeds nothing; the form area stays empty
      break;
    case 3:
      otwarty = pierwszyPodatnika({1, 2, 8, 13, 18});
      break;
    case 7:
      otwarty = pierwszyPodatnika({1, 2, 8});
      break;
    case 16:
      otwarty = pierwszyPodatnika({1, 2, 12, 8});
      break;
    case 4:
      otwarty = wedlugKodu(zalacznikDo);
      break;
    case 24:
      otwarty = zalacznikDo == "PIT36L" ? &glowny(12) : zalacznikDo == "PIT36" ? &glowny(1) : nullptr;
      break;
    case 5:
      if (sklada == 2) ustawKto(0);
      otwarty = &glowny(1);
      break;
    case 10:
      otwarty = &glowny(8);
      break;
    default:
      // Every other attachment goes with PIT-36 or PIT-36L: the one the window shows it for.
      if (const KodFormularza* k = ZnajdzTypFormularza(*typ); k && k->maZalacznikDo)
        otwarty = doKtorego(k->kod.c_str()) == 0 ? &glowny(1) : &glowny(12);
      break;
  }
  const bool zestawuPodatnika = *typ == 3 || *typ == 7 || *typ == 16;
  // The PIT/B copy on screen, kept before another form replaces the selectors.
  const int ktoB = biezacyKto();
  const int dokadB = doKtorego("PITB");
  const int nrB = o.ktorySkladaB ? o.ktorySkladaB(ktoB) : 0;

  if (otwarty)
    uruchom(otwarty->kod, {zestawuPodatnika ? 0 : biezacyKto()});
  else
    // Nothing replaces the form: it is ended (its edits stored) before its data go, so the
    // form area never shows data that no longer belong to the set.
    o.zakonczFormularzJesliOtwarty();

  Odlacz(*z, zmiana, *D, *typ == 3, nazwane, nazwa);

  // Every attachment's return is recomputed without it.
  if (otwarty) uzupelnij(otwarty->kod);
  if (*typ == 6) {
    const int zostalo = dokadB == 0 ? z->nPit36PitB[ktoB + 1] : z->nPit36LPitB[ktoB + 1];
    // The copy that took the detached one's number, or the last one when the detached copy
    // was the last: a number past the end would attach a new empty copy.
    if (zostalo > 0) uruchom("PITB", {ktoB, dokadB, std::min(nrB, zostalo - 1)});
  }
  if (o.stworzMenu) o.stworzMenu();
  return true;
}

}  // namespace qv
