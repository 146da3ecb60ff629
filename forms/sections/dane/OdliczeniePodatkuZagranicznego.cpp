#include "forms/sections/dane/OdliczeniePodatkuZagranicznego.h"

#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

Liczba LimitOdliczeniaPodatkuZagranicznego(const Liczba& podatek, const Liczba& dochodZagranica,
                                           const Liczba& dochodLacznie) {
  if (!(dochodZagranica > Liczba()) || !(dochodLacznie > Liczba())) return Liczba();
  return ZAOKRAGLIJ(podatek * min(Liczba(1), dochodZagranica / dochodLacznie), 2);
}

OdliczenieZagraniczne OdliczenieKrajami(const Liczba& podatek, const std::vector<KwotyPitZG>& kraje,
                                        const Liczba& dochodLacznie, std::optional<Liczba> dochodOsoby) {
  OdliczenieZagraniczne o;
  std::optional<Liczba> reszta = dochodOsoby ? std::optional(max(*dochodOsoby, Liczba())) : std::nullopt;
  const Liczba podatekNieUjemny = max(podatek, Liczba());
  for (const KwotyPitZG& k : kraje) {
    Liczba dochod = max(k.przychod - k.koszty, Liczba());
    if (reszta) {
      dochod = min(dochod, *reszta);
      *reszta -= dochod;
    }
    const Liczba zaplacony = max(k.podatek, Liczba());
    // The tax left for this country: the countries before it may have taken the whole tax
    // when the income abroad is more than the whole income (a loss at home).
    const Liczba limit = min(LimitOdliczeniaPodatkuZagranicznego(podatekNieUjemny, dochod, dochodLacznie),
                             podatekNieUjemny - o.limit);
    o.dochod += dochod;
    o.zaplacony += zaplacony;
    o.limit += limit;
    o.kwota += min(zaplacony, limit);
  }
  return o;
}

std::optional<OdliczenieZagraniczne> OdliczenieZPitZG(const FormularzZestawienie& z, int osoba, int wybor,
                                                      const Liczba& podatek, const Liczba& dochodLacznie,
                                                      std::optional<Liczba> dochodOsoby) {
  const std::vector<KwotyPitZG> kraje = KrajePitZG(z, osoba, wybor);
  if (kraje.empty()) return std::nullopt;
  return OdliczenieKrajami(podatek, kraje, dochodLacznie, dochodOsoby);
}

Liczba OdliczenieWpisane(const Liczba& wpisane, const Liczba& podatek) {
  return min(max(wpisane, Liczba()), max(podatek, Liczba()));
}

OdliczenieZagraniczne ObliczKredytWLiniach(FormularzDane& fd, const FormularzZestawienie& z, const KredytWLiniach& k,
                                           int osoba, const Liczba& podatek, const Liczba& dochodLacznie, bool zmiana) {
  const int p = k.pozycja;
  const Liczba przed = fd.W(p);
  const std::optional<OdliczenieZagraniczne> zg = OdliczenieZPitZG(z, osoba, k.wybor, podatek, dochodLacznie);
  if (k.wpisywane && fd.NaEkranie()) fd.UstawEdycje(p, 1, !zg);
  if (!zg && k.wpisywane) {
    fd.Ogr(p, ZAOKRAGLIJ(OdliczenieWpisane(fd.WNOgr(p), podatek), k.miejsc));
    return {Liczba(), Liczba(), Liczba(), fd.W(p)};
  }
  const OdliczenieZagraniczne o = zg.value_or(OdliczenieZagraniczne{});
  fd.PSub(p, 2, o.dochod);
  fd.PSub(p, 3, dochodLacznie);
  fd.PSub(p, 4, o.zaplacony);
  fd.PSub(p, 5, o.limit);
  fd.PSub(p, 6, o.kwota);
  fd.P(p, ZAOKRAGLIJ(o.kwota, k.miejsc));
  fd.Ogr(p, ZAOKRAGLIJ(o.kwota, k.miejsc));
  if (zmiana) UwagaLimituOdliczenia(p, przed, o);
  return o;
}

void UwagaLimituOdliczenia(int pozycja, const Liczba& przed, const OdliczenieZagraniczne& o) {
  if (!PokazujInformacje() || !(przed > o.kwota) || !(o.zaplacony > o.limit)) return;
  POWIADOMIENIE("Odliczenie podatku zapłaconego za granicą (poz. " + std::to_string(pozycja) +
                ") nie może przekroczyć części podatku przypadającej na dochód uzyskany za granicą: limit " +
                STRTRIM(o.limit, std::nullopt, 2) + " zł, odliczenie " + STRTRIM(o.kwota, std::nullopt, 2) +
                " zł.\r\n\r\nInformację tę możesz wyłączyć w menu Opcje.");
}

}  // namespace qv
