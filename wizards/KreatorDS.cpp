/*
 * Runs a two-page wizard that fills one row of the form on screen: the constructor locates the
 * row, WyborDS gathers the choice and Koniec offers to write it. The choice travels in
 * nDzialWybrany_ and cIleWybrane_, which the list and the size box update through callbacks, so
 * they must be set before WyborDS runs. Koniec receives both as arguments, and Zmiany and
 * WpiszDaneDoFormularza work from those same values. The form itself is touched only in
 * WpiszDaneDoFormularza.
 */
#include "wizards/KreatorDS.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {

// Zero stands for "no branch": empty text or any character other than a digit gives 0, while "02"
// gives 2. Callers test for 0 rather than for an error.
int NumerDzialu(const std::string& t) {
  const std::string s(Obetnij(t));
  if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::atoi(s.c_str());
}

// The size as typed, a number in the plain form the data hold; "" when it is none.
std::string TekstRozmiaru(const std::string& t) {
  // Spaces go and commas become points before parsing, so "1 250,5" is parsed as "1250.5".
  std::string s;
  for (char c : t)
    if (c != ' ') s += c == ',' ? '.' : c;
  const auto l = Liczba::parsuj(s);
  return l ? l->tekst() : std::string();
}

}  // namespace

KreatorDS::KreatorDS(const OtoczenieKreatorow& o, int strona, int pole) : KreatorF(o) {
  FormularzDane* fd = o_.formularzNaEkranie ? o_.formularzNaEkranie() : nullptr;
  if (!moznaOtworzyc() || !fd || fd->cFormularz != "PITDS") return;
  nPoleDzialu_ = fd->ZnajdzNrPola(strona, pole);
  nSubPoleDzialu_ = fd->ZnajdzNrSubPola(strona, pole);
  // The size field is the one numbered right after the branch field, under the same subfield
  // number. Every early return leaves otwarty_ unset.
  if (nPoleDzialu_ == 0 || !fd->Wpis(nPoleDzialu_ + 1, nSubPoleDzialu_)) return;
  otwarty_ = true;
  oFD_ = fd;
  nDzial_ = NumerDzialu(fd->Pole(nPoleDzialu_, nSubPoleDzialu_));
  cIle_ = std::string(Obetnij(fd->Pole(nPoleDzialu_ + 1, nSubPoleDzialu_)));
  nDzialWybrany_ = nDzial_;
  cIleWybrane_ = cIle_;
  init("Kreator Działów Specjalnych Produkcji Rolnej", {545, 450}, "Działy Specjalne Produkcji Rolnej");
  WyborDS();
}

void KreatorDS::WyborDS() {
  auto& k = oKrok();
  k.ustawID("WyborDS");
  k.ustawObecny([this] { WyborDS(); });
  przegladarka_ = std::make_shared<QVProstaPrzegladarka>();
  const bool otwarta = przegladarka_->otworz(kTabela, {"NAZWA", "DZIAL", "JM"});
  if (!otwarta) POWIADOMIENIE(przegladarka_->blad());
  if (!otwarta || przegladarka_->ileWierszy() == 0) {
    // Nothing to choose from: the wizard ends here and writes nothing.
    przegladarka_.reset();
    k.ustawID("BrakDS");
    k.ustawKoniec();
    k.dodajLinie("Niestety, ale nie odnaleziono informacji o Działach Specjalnych Produkcji Rolnej.");
    k.utworz();
    k.ustawDalej([this](const OdpowiedzKroku&) { destroy(); });
    return;
  }
  k.dodajLinie("Proszę wskazać Dział Specjalny Produkcji Rolnej.");
  // The first showing starts from what the row held when the wizard was opened; back here from
  // the last page, from the branch and size the user chose.
  const int dzial = nDzialWybrany_;
  // Copied because the callbacks set below overwrite the members these come from.
  const std::string ile = cIleWybrane_;
  jednostka_ = std::make_shared<PoleOpisu>();
  rozmiar_ = std::make_shared<PoleTekstowe>("W rozmiarze", 20, "0123456789,. ");
  rozmiar_->ustawDana(ile);
  // The size reaches cIleWybrane_ when the box loses focus; "Dalej" passes on that member, not the
  // box's text.
  rozmiar_->killInputFocus = [this] { cIleWybrane_ = rozmiar_->pobierzDana(); };
  przegladarka_->ustawPoleSzukane("NAZWA");
  przegladarka_->InformacjaNaFocusie();
  // The buttons are refreshed because the "Dalej" condition below depends on the number just
  // stored.
  przegladarka_->itemMarked = [this] {
    nDzialWybrany_ = NumerDzialu(przegladarka_->pole("DZIAL"));
    jednostka_->tekst = "jednostka miary: " + std::string(Obetnij(przegladarka_->pole("JM")));
    odswiezPrzyciski();
  };
  przegladarka_->itemSelected = [this] {
    if (nDzialWybrany_ != 0) oKrok().dalej();
  };
  // The list starts on the row's branch, or on its first row.
  int start = 0;
  // The test against 0 matters: a row whose number does not parse also yields 0 and would
  // otherwise match an empty branch. Index 1 is DZIAL in the column list given to otworz.
  for (std::size_t i = 0; i < przegladarka_->widoczne().size(); ++i)
    if (NumerDzialu(przegladarka_->wartosc(przegladarka_->widoczne()[i], 1)) == dzial && dzial != 0) {
      start = static_cast<int>(i);
      break;
    }
  przegladarka_->idzDo(start);
  k.dodajWidok(przegladarka_);
  k.dodajWidok(rozmiar_);
  k.dodajWidok(jednostka_);
  k.ustawDalejDozwolone([this] { return przegladarka_ && przegladarka_->biezacy() && nDzialWybrany_ != 0; });
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku&) { Koniec(nDzialWybrany_, cIleWybrane_); });
}

void KreatorDS::Koniec(int dzial, const std::string& ile) {
  auto& k = oKrok();
  k.ustawID("Koniec");
  k.ustawObecny([] {});
  k.ustawKoniec();
  // The page's list is built now, and the write captures the same branch and size by value, so
  // later changes to the members do not affect it.
  StronaZapisuNaKoniec(
      *this, {.mozna = oFD_ && nPoleDzialu_ != 0 && dzial > 0 && dzial <= 99,
              .zapowiedz = "Po naciśnięciu przycisku „Zakończ” dane o Dziale Specjalnym Produkcji Rolnej zostaną "
                           "wpisane do formularza podatkowego.",
              .szczegoly = LinieZmian("Zmieni się:", Zmiany(dzial, ile),
                                      "Dział Specjalny Produkcji Rolnej w formularzu nie zmieni się."),
              .zapis = [this, dzial, ile] { return WpiszDaneDoFormularza(dzial, ile); },
              .sukces = "Pomyślnie wpisano dane o Dziale Specjalnym Produkcji Rolnej do formularza podatkowego.",
              .porazka = "Nie udało się wprowadzić danych o Dziale Specjalnym Produkcji Rolnej do formularza "
                         "podatkowego."});
}

// Pads to two digits, 2 to "02" and 12 to "12"; callers admit only 1 to 99.
std::string KreatorDS::TekstDzialu(int dzial) { return (dzial < 10 ? "0" : "") + std::to_string(dzial); }

std::vector<std::string> KreatorDS::Zmiany(int dzial, const std::string& ile) const {
  std::vector<std::string> zmiany;
  if (!oFD_ || nPoleDzialu_ == 0 || dzial <= 0 || dzial > 99) return zmiany;
  const std::string dzialPrzed(Obetnij(oFD_->Pole(nPoleDzialu_, nSubPoleDzialu_)));
  const std::string dzialPo = TekstDzialu(dzial);
  // Compared as numbers, so a row holding "2" shows no change for branch 2, though the write
  // stores "02".
  if (NumerDzialu(dzialPrzed) != dzial) zmiany.push_back(OpisZmiany("Numer działu", dzialPrzed, dzialPo));
  const std::string rozmiarPrzed(Obetnij(oFD_->Pole(nPoleDzialu_ + 1, nSubPoleDzialu_)));
  const std::string rozmiarPo = TekstRozmiaru(ile);
  // Both sides are normalised first, so a different spelling of the same number is not listed.
  if (TekstRozmiaru(rozmiarPrzed) != rozmiarPo) zmiany.push_back(OpisZmiany("Rozmiar", rozmiarPrzed, rozmiarPo));
  return zmiany;
}

bool KreatorDS::WpiszDaneDoFormularza(int dzial, const std::string& ile) {
  if (!oFD_ || nPoleDzialu_ == 0 || dzial <= 0 || dzial > 99) return false;
  oFD_->TSub(nPoleDzialu_, nSubPoleDzialu_, TekstDzialu(dzial));
  // Text that does not parse is written as empty. Both fields are set before Oblicz, so the
  // recomputation sees the complete row, and the redraw comes last to show its results.
  oFD_->TSub(nPoleDzialu_ + 1, nSubPoleDzialu_, TekstRozmiaru(ile));
  oFD_->Oblicz();
  OdswiezFormularz();
  return true;
}

}  // namespace qv
