/*
 * Creates form pages, puts fields and boxes on them and refreshes them after an edit. The building
 * functions take their counter by reference and advance it, so the order of calls decides the slot
 * and position numbers. The lookups go through the global STRONY and STAN on each call, so they
 * act on whatever form is open at that moment, and a missing page or form gives a default answer
 * instead of an error.
 */
#include "forms/sections/PomocStron.h"

#include <array>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "platform/core/Liczba.h"
#include "platform/core/Tekst.h"

namespace qv::strony {

std::shared_ptr<Formularz> NowaStrona(int ilPole, std::optional<double> zakladki) {
  return std::make_shared<Formularz>(ilPole, 2100, 2950, 800, 1123, zakladki, "rys");
}

CPole& DodajPole(Formularz& strona, int& nPole, ParaFormy pos, ParaFormy size, ParaFormy pos_, ParaFormy size_,
                 TypPola typ, int dl, bool editable, int sumator, std::string tresc) {
  CPole& p = strona.UstawPole(
      nPole, std::make_unique<CPole>(pos, size, pos_, size_, std::move(tresc), typ, Liczba(dl), false, editable, sumator));
  ++nPole;
  return p;
}

CPole& DodajPoleKomorek(Formularz& strona, int& nPole, ParaFormy pos, ParaFormy size, ParaFormy pos_, ParaFormy size_,
                        TypPola typ, int dl, bool pola, bool editable, bool zerowpis) {
  CPole& p = strona.UstawPole(
      nPole, std::make_unique<CPole>(pos, size, pos_, size_, "", typ, Liczba(dl), pola, editable, 0, zerowpis));
  ++nPole;
  return p;
}

void DodajKwoteWRamce(Formularz& strona, int& nPole, double x, double w, double y, bool editable, bool zerowpis) {
  // Here y goes into both rectangles unchanged, whereas WRamce in the sections' helpers adds 5 to
  // the row's lower edge; the caller must include any such offset in y.
  DodajPoleKomorek(strona, nPole, {x + 20, y}, {w - 40, 50}, {x + 10, y}, {w - 20, 50}, TypPola::Kwota, -1, false,
                   editable, zerowpis);
}

KolorPola KolorCiemny() {
  KolorPola k;
  // Without a FormCiemny colour the result is a default-constructed KolorPola.
  if (const auto& c = SRODOWISKOFORMULARZY().FormCiemny) k.rgb = std::array<int, 3>{c->r(), c->g(), c->b()};
  return k;
}

std::string Etykieta(int nPoz, std::string_view podpis) { return std::to_string(nPoz) + "." + std::string(podpis); }

void Ramka(Formularz& strona, int& nPoz, double x, double dol, double szerokosc, double wysokosc,
           std::string_view podpis) {
  strona.FPole({x, dol}, {szerokosc, wysokosc}, Etykieta(nPoz, podpis));
  ++nPoz;
}

void RysujPolaUrzedu(Formularz& f, int& nPoz) {
  f.ProstR({1265, 2655}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormCiemny);
  // The label takes the number before the increment: starting at nPoz 1 this prints "1. Nr
  // dokumentu", then "2. Status", and leaves nPoz at 3.
  f.Tekst({1275, 2703}, 0, 36, Etykieta(nPoz++) + " Nr dokumentu");
  f.Tekst({1711, 2703}, 0, 36, Etykieta(nPoz++) + " Status");
  f.Linia({1701, 2655}, {1701, kGora});
}

void DodajPolaUrzedu(Formularz& f, int& nPole) {
  // The colour is set through the returned reference because DodajPole has no parameter for it. It
  // is read now and stored in the field, so a later change of FormCiemny does not reach it.
  DodajPole(f, nPole, {1275, kGora - 75}, {415, 50}, {0, 0}, {0, 0}, TypPola::Przygotowany, 100, false).kolorTla =
      KolorCiemny();
  DodajPole(f, nPole, {1710, kGora - 75}, {200, 50}, {0, 0}, {0, 0}, TypPola::Przygotowany, 100, false).kolorTla =
      KolorCiemny();
}

// The cast gives nullptr both when there is no page n and when the page is not a Formularz, so
// callers must test the result.
Formularz* Strona(int n) { return dynamic_cast<Formularz*>(STRONY().F(n)); }

bool PustePole(int strona, int pole) {
  const StronaPol* s = STRONY().F(strona);
  // A missing page or field counts as empty, and so does text made only of blanks, which Obetnij
  // trims away.
  const CPole* p = s ? s->Pole(pole) : nullptr;
  return !p || Obetnij(p->trescwidoczna()).empty();
}

bool ZmianaWDanych(int nrStrony, int nrPola, bool wymus) {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  // With no active form data the change is never attempted and the answer is false.
  return fd != nullptr && ZmianaWFormularzu(*fd, nrStrony, nrPola, wymus);
}

void PrzerysujStrone(int n, bool wymus, int nrPola) {
  if (Formularz* f = Strona(n)) f->PrzerysujPola(wymus, nrPola);
}

}  // namespace qv::strony
