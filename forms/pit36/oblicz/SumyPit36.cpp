#include "forms/pit36/oblicz/SumyPit36.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "forms/pit36/oblicz/PozycjePit36.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Liczba.h"

namespace qv {

bool WspolnePit36(const FormularzDane& fd) { return fd.Zestawienie() && fd.Zestawienie()->nSklada() == 2; }

bool DodatkoweSumatoryPit36(const FormularzDane& fd) {
  const auto* z = dynamic_cast<const FormularzZestawienie*>(fd.Zestawienie());
  return z && z->lDodatkoweSumatory;
}

std::optional<SumatorPit36> RozpoznajSumatorPit36(int typ, bool wspolne) {
  if (typ == kSumatorSkladekPit36) return SumatorPit36{typ, 208, wspolne ? 2 : 1, -1, 1};
  int wiersz = -1, osoba = 1;
  if (typ >= 10 && typ < 10 + static_cast<int>(kWierszeSumatorowPit36.size())) wiersz = typ - 10;
  if (typ >= 50 && typ < 50 + static_cast<int>(kWierszeSumatorowPit36.size())) {
    wiersz = typ - 50;
    osoba = 2;
  }
  if (wiersz < 0) return std::nullopt;
  const WierszSumatoraPit36 w = kWierszeSumatorowPit36[static_cast<std::size_t>(wiersz)];
  return SumatorPit36{typ, w.pierwsza + kPrzesuniecieMalzonkaPit36 * (osoba - 1), w.kolumn, wiersz, osoba};
}

int LiniiSkladekPit36(bool dodatkoweSumatory) { return dodatkoweSumatory ? kLiniiSumatoraPit36 : 3; }

void PodsumujSumatorPit36(FormularzDane& fd, int typ, std::optional<bool> tryb, bool flaga) {
  const auto s = RozpoznajSumatorPit36(typ, WspolnePit36(fd));
  if (!s) return;
  if (s->wiersz >= 0 && DIAGNOSTYKA().wlaczona()) DIAGNOSTYKA().trace("PodsumujSumatorPit36", std::to_string(s->wiersz));
  for (int j = 1; j <= s->kolumn; ++j) {
    const int n = s->pierwsza + j - 1;
    const int ostatni = fd.PoleLiczbaSub(n);
    Liczba suma;
    for (int m = 2; m <= ostatni; ++m) suma += fd.WSub(n, m);
    const bool doLinii1 = flaga && (tryb ? fd.WSub(n, 1) != suma : fd.WSub(n, 1).zero());
    if (doLinii1 && ostatni >= 2) {
      for (int m = 3; m <= ostatni; ++m) fd.PSub(n, m, Liczba());
      fd.PSub(n, 2, fd.WSub(n, 1));
    } else {
      fd.PSub(n, 1, suma);
    }
  }
  if (!flaga) fd.ObliczZ(79, 1, true);
}

void ZmienionoDodatkoweSumatoryPit36(FormularzDane& fd, bool nowyStan) {
  PodsumujSumatorPit36(fd, kSumatorSkladekPit36, nowyStan, true);
  for (int typ : kTypySumatorowDochodowPit36) PodsumujSumatorPit36(fd, typ, nowyStan, true);
}

}  // namespace qv
