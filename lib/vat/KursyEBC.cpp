/*
 * Answers a day's rate from the European Central Bank, taking the next day with a rate when the
 * day has none. Pobierz looks in the class-wide cache first, then downloads through pobierzHTML,
 * whose worker calls Url, and searches the observations from the asked day forward. Found rates
 * are cached under the asked day; a day without one is not, and its answer depends on whether the
 * following week has passed.
 */
#include "lib/vat/KursyEBC.h"

#include "platform/core/Diagnostyka.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/xml/WyborWezlow.h"
#include "platform/xml/XmlDokument.h"

namespace vivevodo {

using qv::Data;
using qv::Liczba;

namespace {

struct WpisEBC {
  std::string kod;
  Data dzien;
  Liczba kurs;
};
// Shared by all KursyEBC objects, so a new source object still finds earlier rates. It grows until
// initClass empties it.
struct StanEBC {
  std::vector<WpisEBC> aCache;
};
StanEBC& stan() { return qv::StanPubliczny::Instancja().Czesc<StanEBC>(); }

void trace(const std::string& t) {
  if (qv::DIAGNOSTYKA().wlaczona()) qv::DIAGNOSTYKA().trace(t);
}

}  // namespace

KursyEBC::KursyEBC() { cNazwa = "EBC"; }

void KursyEBC::initClass() { stan().aCache.clear(); }
std::size_t KursyEBC::wpisowCacheKlasy() { return stan().aCache.size(); }

// Asks from the first of the month to seven days after the day, but not beyond today. For 8 March
// asked on 12 March the period is 1 to 12 March; asked in April it is 1 to 15 March.
std::string KursyEBC::adres(std::string_view kod, const Data& dzien) {
  const Data poczatek = qv::PIERWSZYDZIENMIESIACA(dzien);
  const Data dzis = Data::dzisiaj();
  const Data koniec = dzis > dzien.plusDni(7) ? dzien.plusDni(7) : dzis;
  return UstawieniaKursow::wczytaj().adresEBC + "data/EXR/D." + std::string(kod) + ".EUR.SP00.A?startPeriod=" +
         qv::FORMATUJDATE(poczatek, "RRRR-MM-DD") + "&endPeriod=" + qv::FORMATUJDATE(koniec, "RRRR-MM-DD");
}

std::optional<std::string> KursyEBC::Url(const std::string& kod, const Data& dzien, const std::string&) {
  const std::string a = adres(kod, dzien);
  trace(a);
  auto w = pobierzAdres(a);
  if (!w) trace("Nie można pobrać " + a);
  return w;
}

OdpowiedzZrodla KursyEBC::Pobierz(std::string_view kodArg, const Data& dzien, OknoPobierania* okno) {
  const std::string kod = qv::WielkieLitery(kodArg);
  for (const auto& w : stan().aCache)
    if (w.kod == kod && w.dzien == dzien) {
      trace("FROM CACHE");
      return {OdpowiedzZrodla::Rodzaj::Kurs, w.kurs, ""};
    }
  // The base class's cache is off: its key lacks the currency, and with an empty parameter two
  // currencies of one day would share an entry.
  const WynikPobrania w = pobierzHTML(kod, dzien, okno, "", false);
  switch (w.rodzaj) {
    case WynikPobrania::Rodzaj::Blad:
    case WynikPobrania::Rodzaj::CzasMinal: return {};
    case WynikPobrania::Rodzaj::Anulowano: return {OdpowiedzZrodla::Rodzaj::Anulowano, Liczba(), ""};
    case WynikPobrania::Rodzaj::Tekst: break;
  }
  // The week after the day has passed when its last day is before today: only then is a day
  // without any rate in it known to have none.
  const bool tydzienMinal = dzien.plusDni(7) < Data::dzisiaj();
  // For 1 March, "no rate" is certain from 9 March on; until then the answer is JeszczeNie, which
  // stops the look-up.
  const OdpowiedzZrodla nieMa{tydzienMinal ? OdpowiedzZrodla::Rodzaj::BrakKursu : OdpowiedzZrodla::Rodzaj::JeszczeNie,
                              Liczba(), ""};
  if (w.tekst.empty()) return nieMa;
  qv::XmlDokument dok;
  if (!dok.wczytajTekst(w.tekst)) return {OdpowiedzZrodla::Rodzaj::BrakKursu, Liczba(), ""};
  const auto obserwacje = qv::WybierzWezly(dok.GetRootElement(), "/GenericData/DataSet/Series/Obs", true);
  // Days are tried in order, whatever the order of observations. For Saturday 8 March 2025,
  // offsets 0 and 1 find nothing and offset 2 takes Monday's rate.
  for (int przesuniecie = 0; przesuniecie <= 7; ++przesuniecie) {
    const std::string klucz = qv::FORMATUJDATE(dzien.plusDni(przesuniecie), "RRRR-MM-DD");
    for (const auto& o : obserwacje) {
      qv::XmlElement wymiar = qv::WybierzWezel(o, "/ObsDimension", true);
      qv::XmlElement wartosc = qv::WybierzWezel(o, "/ObsValue", true);
      if (wymiar.pusty() || wartosc.pusty() || wymiar.GetAtribute("value") != klucz) continue;
      auto k = Liczba::parsuj(wartosc.GetAtribute("value"));
      if (!k) continue;
      stan().aCache.push_back({kod, dzien, *k});
      trace("TO CACHE");
      return {OdpowiedzZrodla::Rodzaj::Kurs, *k, ""};
    }
  }
  return nieMa;
}

}  // namespace vivevodo
