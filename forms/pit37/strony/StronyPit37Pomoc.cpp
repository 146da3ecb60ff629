#include "forms/pit37/strony/StronyPit37Pomoc.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/pit37/strony/StronyPit37.h"
#include "platform/core/Liczba.h"

namespace qv::pit37 {

std::shared_ptr<Formularz> NowaStrona(int ilPole, SzerokoscZakladek zakladki) {
  return std::make_shared<Formularz>(ilPole, 2100, 2950, 800, 1123, zakladki, "rys");
}

CPole& DodajPole(Formularz& strona, int& nPole, ParaFormy pos, ParaFormy size, ParaFormy pos_, ParaFormy size_,
                 TypPola typ, int dl, bool editable, int sumator, std::string tresc) {
  CPole& p = strona.UstawPole(nPole, std::make_unique<CPole>(pos, size, pos_, size_, std::move(tresc), typ, Liczba(dl), false,
                                                             editable, sumator));
  ++nPole;
  return p;
}

std::string Etykieta(int nPoz, std::string_view podpis) { return std::to_string(nPoz) + "." + std::string(podpis); }

void Ramka(Formularz& strona, int& nPoz, double x, double dol, double szerokosc, double wysokosc,
           std::string_view podpis) {
  strona.FPole({x, dol}, {szerokosc, wysokosc}, Etykieta(nPoz, podpis));
  ++nPoz;
}

void OpisWiersza(Formularz& strona, double gora, double wysokosc, std::initializer_list<std::string_view> linie) {
  strona.Prost({kLewa, gora - wysokosc}, {1430, gora});
  LinieOpisu(strona, 175, gora - 30, 1245, linie);
}


void NaglowkiKolumn(Formularz& strona, double gora, double wysokosc) {
  const double dol = gora - wysokosc;
  strona.Prost({1430, dol}, {1680, gora});
  strona.Prost({1680, dol}, {kPrawa, gora});
  strona.Tekst({1430, gora - 55}, 250, 36, "podatnik", false, true);
  strona.Tekst({1680, gora - 55}, 250, 36, "małżonek", false, true);
  strona.Tekst({1430, dol}, 230, kTekstDrobny, "zł,  gr", true);
  strona.Tekst({1680, dol}, 230, kTekstDrobny, "zł,  gr", true);
}

Formularz* Strona(int n) { return dynamic_cast<Formularz*>(STRONY().F(n)); }

bool ZmianaWDanych(int nrStrony, int nrPola, bool wymus) {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  return fd != nullptr && ZmianaWFormularzu(*fd, nrStrony, nrPola, wymus);
}

void PrzerysujStrone(int n, bool wymus, int nrPola) {
  if (Formularz* f = Strona(n)) f->PrzerysujPola(wymus, nrPola);
}

}  // namespace qv::pit37

namespace qv {

std::shared_ptr<Formularz> ZrobStronePit37(int nrStrony, bool wspolne, SzerokoscZakladek zakladki) {
  switch (nrStrony) {
    case 1: return ZrobPit37(wspolne, zakladki);
    case 2: return ZrobPit37_2(wspolne, zakladki);
    case 3: return ZrobPit37_3(wspolne, zakladki);
    case 4: return ZrobPit37_4(wspolne, zakladki);
    case 5: return ZrobPit37_5(wspolne, zakladki);
    default: return nullptr;
  }
}

}  // namespace qv
