/*
 * Sets up a form field and derives from its state the rule for its number and the text it shows.
 * The constructor reads its one dl argument by kind: as a length, as a bound kept in zakres, or
 * not at all where the kind fixes the length. Regula passes zakres on for amounts, and
 * OdrzucenieWpisu checks entries against it. trescwidoczna caps what Pisz shows without changing
 * tresc.
 */
#include "forms/engine/strona/CPole.h"

#include <climits>

namespace qv {

namespace {

int NaInt(const Liczba& n) {
  if (n > Liczba(INT_MAX)) return INT_MAX;
  if (n < Liczba(INT_MIN)) return INT_MIN;
  return static_cast<int>(n.naInt64());
}

}  // namespace

std::optional<RegulaKwoty> CPole::Regula() const {
  // Calkowita6 and Kwota7 hold a sign (a correction); the other numbers none.
  if (typ == TypPola::Kwota || typ == TypPola::Kwota7)
    return RegulaKwoty{ilMPprzecinku, zakres, editable, false, pola, typ == TypPola::Kwota7};
  if (typ == TypPola::Calkowita || typ == TypPola::Calkowita6)
    return RegulaKwoty{ilMPprzecinku, std::nullopt, editable, true, pola, typ == TypPola::Calkowita6};
  return std::nullopt;
}

CPole::CPole(ParaFormy pos_arg, ParaFormy size_arg, ParaFormy pos_ramki, ParaFormy size_ramki, std::string tresc_arg,
             TypPola typ_arg, Liczba dl_arg, bool pola_arg, bool editable_arg, int sumator_arg, bool zerowpis_arg,
             std::optional<int> ilMP, bool zachowajPuste_arg, bool pozwalajWpisacPustePole_arg)
    : pos(pos_arg),
      size(size_arg),
      _pos(pos_ramki),
      _size(size_ramki),
      tresc(std::move(tresc_arg)),
      ilMPprzecinku(ilMP.value_or(2)),
      typ(typ_arg),
      zerowpis(zerowpis_arg),
      zachowajPuste(zachowajPuste_arg),
      pozwalajWpisacPustePole(pozwalajWpisacPustePole_arg),
      pola(pola_arg),
      editable(editable_arg),
      sumator(sumator_arg) {
  // A field built with a text is found changed by the first redraw of changed fields.
  poptresc = tresc.empty() ? tresc : std::string(".-.");
  poptrescwpisana = poptresc;

  dl = NaInt(dl_arg);
  switch (typ) {
    case TypPola::Nip: dl = 13; break;
    case TypPola::DataDzienna: dl = 8; break;
    case TypPola::MiesiacRok: dl = 6; break;
    case TypPola::Pesel: dl = 11; break;
    case TypPola::Wybor:
      if (dl < 2) dl = 2;
      break;
    default: break;
  }
  if (Ograniczony(typ) || typ == TypPola::Kwota || typ == TypPola::Kwota7) {
    zakres = dl_arg;
    // The length follows from the bound's digits: 31 gives 2. Sprawdz refuses a 0 in the
    // at-least-1 kinds only once the text has this many characters.
    dl = static_cast<int>(STRTRIM(dl_arg).size());
    if (dl_arg.ujemna())
      dl = 100;
    else if (dl_arg == Liczba(100))
      dl = 3 + 15;
  }
  // UdzialOgraniczony also passes through the block above, so this must follow it to replace the
  // digit count with 100.
  if (typ == TypPola::Udzial || typ == TypPola::UdzialOgraniczony) {
    zakres = dl_arg;
    dl = 100;
  }
}

std::string CPole::trescwidoczna() const {
  // With a limit of 500, a content of 800 shows as 500 and one of 300 as 300.
  if (!ograniczenie.empty() && WartoscLiczbowa(ograniczenie) < WartoscLiczbowa(tresc)) return ograniczenie;
  return tresc;
}

CPole& CPole::UstalPoleGlowne(int nr, std::optional<int> szerokosc) {
  nrPolaGlownego = nr;
  nDzielDlaPolaGlownego = szerokosc.value_or(100);
  return *this;
}

}  // namespace qv
