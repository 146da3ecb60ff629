#include "forms/sections/dane/UlgaNaJednoDziecko.h"

#include <string>
#include <utility>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/sections/dane/DochodyOsoby.h"
#include "forms/sections/dane/ParametryRoku.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {

// The set's limit in whole zloty. Spouses have the couple's limit on both incomes however
// they file: jointly in one return, or separately in the two returns of the set.
std::optional<int> limitWZlotych(const FormularzZestawienie& z) {
  switch (z.nSklada()) {
    case 1:
      return z.WychowujeSamotnieDzieci() ? ParametryRoku::kLimitJednegoDzieckaSamotnyRodzic
                                         : ParametryRoku::kLimitJednegoDziecka;
    case 2:
    case 3: return ParametryRoku::kLimitJednegoDzieckaMalzonkowie;
    default: return std::nullopt;
  }
}

// "Twój dochód pomniejszony o składki …": what the income was lessened by, PIT-36L's health
// contribution named where a return of the set deducted one.
std::string czyjDochod(const FormularzZestawienie& z) {
  bool zdrowotne = false;
  for (int osoba = 1; osoba <= (z.nSklada() == 1 ? 1 : 2) && !zdrowotne; ++osoba)
    zdrowotne = !DochodyOsobyZZestawu(z, osoba).zdrowotneLiniowego.zero();
  return std::string(z.nSklada() == 1 ? "Twój dochód" : "Wasz łączny dochód") +
         " pomniejszony o składki na ubezpieczenia społeczne" +
         (zdrowotne ? " i składki na ubezpieczenie zdrowotne odliczone w zeznaniu PIT-36L" : "");
}

}  // namespace

std::optional<Liczba> LimitDochoduJednegoDziecka(const FormularzZestawienie& z) {
  const std::optional<int> limit = limitWZlotych(z);
  return limit ? std::optional<Liczba>(Liczba(*limit)) : std::nullopt;
}

Liczba DochodDlaUlgiNaJednoDziecko(const FormularzZestawienie& z) {
  // Art. 27f ust. 1 pkt 1 and ust. 2a: the income taxed under art. 27 (the scale: PIT-36,
  // PIT-37), art. 30b (PIT-38: shares, derivatives, virtual currencies) and art. 30c (PIT-36L),
  // less the contributions the statute names (PIT-36L's health contribution among them), of the
  // taxpayer and, for spouses, of both, from every return of the set: the sum the solidarity
  // levy counts in the same words. A lump-sum PIT-28 taxes revenue, not income: it is not
  // counted.
  Liczba dochod;
  for (int osoba = 1; osoba <= (z.nSklada() == 1 ? 1 : 2); ++osoba)
    dochod += DochodyPoSkladkach(DochodyOsobyZZestawu(z, osoba));
  return dochod;
}

bool DochodyMalzonkaPozaZestawem(const FormularzZestawienie& z) {
  if (z.nSklada() != 3) return false;
  for (const char* kod : {"PIT36", "PIT37", "PIT36L", "PIT38", "PIT28", "PIT39"})
    if (z.ZnajdzFormularz(2, std::string(kod))) return false;
  return true;
}

bool DochodPonadLimitJednegoDziecka(FormularzZestawienie& z) {
  const std::optional<Liczba> limit = LimitDochoduJednegoDziecka(z);
  if (!limit) return false;
  return DochodDlaUlgiNaJednoDziecko(z) > *limit;
}

namespace {

// "… dochód … wynosi X zł i przekracza Y zł, więc " where the income is above the limit.
std::optional<std::string> dochodPonadLimitem(FormularzZestawienie& z) {
  const std::optional<int> limit = limitWZlotych(z);
  if (!limit) return std::nullopt;
  const Liczba dochod = DochodDlaUlgiNaJednoDziecko(z);
  if (!(dochod > Liczba(*limit))) return std::nullopt;
  return czyjDochod(z) + " wynosi " + KwotaDoOdczytu(dochod) + " zł i przekracza " + ParametryRoku::Zlote(*limit) +
         " zł, więc ";
}

}  // namespace

std::optional<std::string> UwagaODochodziePonadLimitJednegoDziecka(FormularzZestawienie& z) {
  const std::optional<std::string> poczatek = dochodPonadLimitem(z);
  if (!poczatek) return std::nullopt;
  return *poczatek + "odliczenie z tytułu wychowywania jednego dziecka nie przysługuje i wynosi 0 zł.";
}

std::optional<std::string> UwagaOLimicieWdowy(const FormularzZestawienie& z) {
  if (z.nSklada() != 2 || (z.nOpcjaWspolnegoRozliczania <=> Liczba(1)) == 0) return std::nullopt;
  const Liczba wspolny = DochodDlaUlgiNaJednoDziecko(z);
  const Liczba wlasny = DochodyPoSkladkach(DochodyOsobyZZestawu(z, 1));
  const bool ponadWspolnym = wspolny > Liczba(ParametryRoku::kLimitJednegoDzieckaMalzonkowie);
  const bool ponadWlasnym = wlasny > Liczba(ParametryRoku::kLimitJednegoDziecka);
  if (ponadWspolnym == ponadWlasnym) return std::nullopt;
  const auto przysluguje = [](bool ponad) { return ponad ? "nie przysługuje" : "przysługuje"; };
  return "Limit dochodu odliczenia z tytułu wychowywania jednego dziecka przyjęto jak dla osoby pozostającej przez "
         "cały rok podatkowy w związku małżeńskim (art. 27f ust. 1 pkt 1 lit. a ustawy), czyli przy założeniu, że "
         "małżonek zmarł po upływie roku podatkowego: " +
         czyjDochod(z) + " wynosi " + KwotaDoOdczytu(wspolny) + " zł wobec limitu " +
         ParametryRoku::Zlote(ParametryRoku::kLimitJednegoDzieckaMalzonkowie) + " zł, więc odliczenie " +
         przysluguje(ponadWspolnym) +
         ". Zestawienie nie zawiera daty śmierci małżonka. Jeśli małżonek zmarł w trakcie roku podatkowego, "
         "stosuje się limit " +
         ParametryRoku::Zlote(ParametryRoku::kLimitJednegoDziecka) +
         " zł dochodu samego podatnika (art. 27f ust. 1 pkt 1 lit. b ustawy): wynosi on " + KwotaDoOdczytu(wlasny) +
         " zł, więc odliczenie " + przysluguje(ponadWlasnym) + ".";
}

std::optional<std::string> UwagaOOsobachPonadLimitJednegoDziecka(FormularzZestawienie& z) {
  const std::optional<std::string> poczatek = dochodPonadLimitem(z);
  if (!poczatek) return std::nullopt;
  return *poczatek + "odliczenie na dziecko bez orzeczenia nie przysługuje, gdy w żadnym miesiącu nie wychowywano "
                     "dwojga dzieci:";
}

void PowiadomOUtracieUlgiNaJednoDziecko(const FormularzZestawienie& z, bool ponadLimitemPrzed, bool zmianaUzytkownika) {
  if (ponadLimitemPrzed || !z.JednoDzieckoPonadLimitem() || !zmianaUzytkownika || !PokazujInformacje()) return;
  const std::optional<int> limit = limitWZlotych(z);
  if (!limit) return;
  POWIADOMIENIE(czyjDochod(z) + " przekracza " + ParametryRoku::Zlote(*limit) +
                " zł, więc odliczenie z tytułu wychowywania jednego dziecka nie przysługuje" +
                " i wynosi 0 zł." +
                "\r\n\r\nInformację tę możesz wyłączyć w menu Opcje.");
}

}  // namespace qv
