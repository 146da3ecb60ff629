/*
 * Fetches average rates of the Polish central bank, either from its web API or from static XML
 * tables found through a yearly listing. Pobierz runs on the calling thread: it picks the table of
 * the currency, downloads through pobierzHTML and parses the reply. Url runs on the worker and
 * chooses the address by the same setting, so the two must agree on the form of the reply.
 * Listings are shared between workers under mutexDirs_. Each rate leaves here scaled to the
 * currency's multiplier, as the conversions in Kursy expect.
 */
#include "lib/vat/KursyNBP.h"

#include <ctime>

#include "lib/basics/Waluta.h"
#include "lib/basics/ZmienneHosta.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Json.h"
#include "platform/core/Tekst.h"
#include "platform/xml/WyborWezlow.h"
#include "platform/xml/XmlDokument.h"

namespace vivevodo {

using qv::Data;
using qv::Liczba;

namespace {

constexpr std::string_view kTabelaA =
    "THB|USD|AUD|HKD|CAD|NZD|SGD|EUR|HUF|CHF|GBP|UAH|JPY|CZK|DKK|ISK|NOK|SEK|HRK|RON|BGN|TRY|ILS|CLP|PHP|MXN|ZAR|BRL|MYR|"
    "IDR|INR|KRW|CNY|XDR|";
constexpr std::string_view kTabelaB =
    "AED|AFN|ALL|AMD|ANG|AOA|ARS|AWG|AZN|BAM|BBD|BDT|BHD|BIF|BND|BOB|BSD|BWP|BYN|BZD|CDF|COP|CRC|CUP|CVE|DJF|DOP|DZD|"
    "EGP|ERN|ETB|FJD|GEL|GHS|GIP|GMD|GNF|GTQ|GYD|HNL|HTG|IQD|IRR|JMD|JOD|KES|KGS|KHR|KMF|KWD|KZT|LAK|LBP|LKR|LRD|LSL|"
    "LYD|MAD|MDL|MGA|MKD|MMK|MNT|MOP|MRU|MUR|MVR|MWK|MZN|NAD|NGN|NIO|NPR|OMR|PAB|PEN|PGK|PKR|PYG|QAR|RSD|RUB|RWF|SAR|"
    "SBD|SCR|SDG|SLL|SOS|SRD|SSP|STN|SVC|SYP|SZL|TJS|TMT|TND|TOP|TTD|TWD|TZS|UGX|UYU|UZS|VES|VND|VUV|WST|XAF|XCD|XOF|"
    "XPF|YER|ZMW";

std::string maleLitery(std::string_view t) {
  std::string w(t);
  for (char& c : w)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return w;
}

// The leading zero matters because hours are compared as text: "09" sorts before "10", while "9"
// would not.
std::string dwieCyfry(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Called on worker threads, hence localtime_r with its own buffer instead of the shared one of
// localtime.
std::string godzinaTeraz() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return dwieCyfry(tm.tm_hour);
}

void trace(const std::string& t) {
  if (qv::DIAGNOSTYKA().wlaczona()) qv::DIAGNOSTYKA().trace(t);
}

// The number of a text as the bank writes it: "4,1234" in the static tables, "4.1234" elsewhere.
std::optional<Liczba> liczba(std::string_view t) { return Liczba::parsuj(qv::Zamien(qv::Obetnij(t), ",", ".")); }

OdpowiedzZrodla brak() { return {OdpowiedzZrodla::Rodzaj::BrakKursu, Liczba(), ""}; }
OdpowiedzZrodla kurs(const Liczba& k, std::string tabela) { return {OdpowiedzZrodla::Rodzaj::Kurs, k, std::move(tabela)}; }

}  // namespace

KursyNBP::KursyNBP() { cNazwa = "średnich NBP"; }

void KursyNBP::INITCLASS() { Kursy::initClass(); }

// The letter becomes part of the API address, the filter on listing lines and the cache key. A
// code in neither list is looked for in table A.
std::string KursyNBP::tabelaWaluty(std::string_view kod) {
  const std::string k = qv::WielkieLitery(kod);
  if (kTabelaA.find(k) != std::string_view::npos) return "A";
  if (kTabelaB.find(k) != std::string_view::npos) return "B";
  return "A";
}

// The host's choice counts only if it equals one of the three configured addresses exactly;
// anything else falls back to the web API.
std::string KursyNBP::baseUrl() const {
  const UstawieniaKursow u = UstawieniaKursow::wczytaj();
  const std::string& z = Host().opcje().AktualizacjaKursyZrodlo;
  if (z == u.adresNBPApi || z == u.adresNBPPliki || z == u.adresNBPStrona) return z;
  return u.adresNBPApi;
}

bool KursyNBP::webApi() const { return baseUrl() == UstawieniaKursow::wczytaj().adresNBPApi; }

// Takes the lock because a worker may be changing aDirs at the same moment.
std::size_t KursyNBP::listingow() const {
  std::lock_guard l(mutexDirs_);
  return aDirs.size();
}

std::optional<std::string> KursyNBP::Url(const std::string& kod, const Data& dzien, const std::string& tabela) {
  const std::string korzen = baseUrl();
  if (korzen == UstawieniaKursow::wczytaj().adresNBPApi) {
    const std::string adres = korzen + "/api/exchangerates/rates/" + maleLitery(tabela) + "/" + maleLitery(kod) + "/" +
                              dzien.formatuj("RRRR-MM-DD");
    auto w = pobierzAdres(adres);
    if (!w) {
      trace("Nie można pobrać " + adres);
      return std::nullopt;
    }
    trace(*w);
    // An empty reply passes through as "nothing for the day", which Pobierz turns into BrakKursu,
    // so the look-up steps back.
    return w;
  }

  const int rok = dzien.rok();
  // Year, month and day in two digits each, as in the listing's names: 2 January 2025 is "250102".
  // In this form text order is date order within a year.
  const std::string klucz = dzien.formatuj("RRMMDD");
  std::vector<std::string> linie;
  {
    // The lock covers only the search and is released before any transfer, so others do not wait
    // on the network.
    std::lock_guard l(mutexDirs_);
    for (auto it = aDirs.begin(); it != aDirs.end(); ++it) {
      if (it->rok != rok || it->tabela != tabela) continue;
      // A listing is outdated only for a day after its last entry, and then only from the next
      // clock hour or day. One fetched at 09:40 that ends at 250102 is reused for 250103 until
      // 10:00.
      const bool stary = klucz > it->ostatniDzien && (Data::dzisiaj() > it->pobranoDnia || godzinaTeraz() > it->pobranoGodzina);
      if (stary) {
        trace("Odrzuca plik cache");
        // The iterator is invalid after the erase, so the loop must be left at once, as the break
        // below does.
        aDirs.erase(it);
      } else {
        linie = it->linie;
      }
      break;
    }
  }
  if (linie.empty()) {
    // The current year's listing has no year in its name; for 2024, asked in a later year, it is
    // dir2024.txt.
    const std::string adres = korzen + (rok == Data::dzisiaj().rok() ? std::string("/dane/kursy/xml/dir.txt")
                                                                      : "/dane/kursy/xml/dir" + std::to_string(rok) + ".txt");
    auto w = pobierzAdres(adres);
    // Unlike a missing rate in the API, a missing listing is a failure: without it nothing is
    // known about the day.
    if (!w || w->empty()) {
      trace("Nie można pobrać " + adres);
      return std::nullopt;
    }
    std::string tekst = qv::UsunZnak(*w, '\r');
    std::size_t p = 0;
    while (p <= tekst.size()) {
      std::size_t k = tekst.find('\n', p);
      if (k == std::string::npos) k = tekst.size();
      linie.push_back(tekst.substr(p, k - p));
      p = k + 1;
    }
    // A listing ends with a line end: its last line is the last one that holds a name.
    while (!linie.empty() && linie.back().empty()) linie.pop_back();
    if (!linie.empty()) {
      // Characters 5 to 10 of the last name give the newest listed day, whichever table it belongs
      // to. A shorter line gives an empty text, which sorts before any day.
      std::string ostatni = linie.back().size() >= 11 ? linie.back().substr(5, 6) : std::string();
      std::lock_guard l(mutexDirs_);
      aDirs.push_back({rok, tabela, ostatni, Data::dzisiaj(), godzinaTeraz(), linie});
    }
  }
  const std::string litera = maleLitery(tabela);
  for (const auto& linia : linie) {
    // A name such as a001z250102 matches table A on 2 January 2025: the first character is the
    // table, the last six the day.
    if (linia.size() == 11 && linia.substr(0, 1) == litera && linia.substr(5, 6) == klucz) {
      const std::string adres = korzen + "/dane/kursy/xml/" + linia + ".xml";
      auto w = pobierzAdres(adres);
      if (!w || w->empty()) {
        trace("Nie można pobrać " + adres);
        return std::nullopt;
      }
      return w;
    }
  }
  trace("Nie odnaleziono kursu dla daty " + klucz);
  return std::string();
}

OdpowiedzZrodla KursyNBP::Pobierz(std::string_view kodArg, const Data& dzien, OknoPobierania* okno) {
  const bool api = webApi();
  const std::string kod = qv::WielkieLitery(kodArg);
  // A static table holds many currencies, so its reply is cached: USD and EUR of one day, both in
  // table A, need one download. An API reply holds one currency and must not be cached under that
  // key.
  const WynikPobrania w = pobierzHTML(kod, dzien, okno, tabelaWaluty(kod), !api);
  switch (w.rodzaj) {
    case WynikPobrania::Rodzaj::Blad:
    case WynikPobrania::Rodzaj::CzasMinal: return {};
    case WynikPobrania::Rodzaj::Anulowano: return {OdpowiedzZrodla::Rodzaj::Anulowano, Liczba(), ""};
    case WynikPobrania::Rodzaj::Tekst: break;
  }
  if (w.tekst.empty()) return brak();
  // Kursy divides by this multiplier when converting, so each rate is multiplied by it here. With
  // a multiplier of 100, an API rate of 0.0270 is returned as 2.70.
  const Liczba mnoznik = Waluta::przelicznik(kod);

  if (api) {
    // The form of the reply is recognised by its first character; whatever does not begin with a
    // brace is read as XML.
    if (qv::STARTSWITH(w.tekst, "{")) {
      auto dok = qv::CzytajJson(w.tekst);
      if (!dok) return brak();
      const qv::WezelJson* kursy = dok->wybierz("/rates");
      if (!kursy || kursy->dzieci().empty()) return brak();
      const qv::WezelJson& r = kursy->dzieci().front();
      if (!r.jestObiekt()) return brak();
      const qv::WezelJson* no = r.pole("no");
      const qv::WezelJson* mid = r.pole("mid");
      auto k = mid ? liczba(mid->tekst()) : std::nullopt;
      if (!k || !no) return brak();
      return kurs(*k * mnoznik, no->tekst());
    }
    qv::XmlDokument dok;
    if (!dok.wczytajTekst(w.tekst)) return brak();
    qv::XmlElement r = qv::WybierzWezel(dok.GetRootElement(), "/ExchangeRatesSeries/Rates/Rate");
    if (r.pusty()) return brak();
    auto k = liczba(qv::WartoscWezla(r, "/Mid"));
    if (!k) return brak();
    // The web API quotes one unit in XML as in JSON: both are brought to the multiplier.
    return kurs(*k * mnoznik, qv::WartoscWezla(r, "/No"));
  }

  qv::XmlDokument dok;
  if (!dok.wczytajTekst(w.tekst)) return brak();
  const qv::XmlElement korzen = dok.GetRootElement();
  qv::XmlElement numer = qv::WybierzWezel(korzen, "/tabela_kursow/numer_tabeli");
  const std::string tabela = numer.pusty() ? std::string() : std::string(qv::Obetnij(numer.GetValue()));
  for (const qv::XmlElement& poz : qv::WybierzWezly(korzen, "/tabela_kursow/pozycja")) {
    qv::XmlElement kodW = qv::WybierzWezel(poz, "/kod_waluty");
    qv::XmlElement kursW = qv::WybierzWezel(poz, "/kurs_sredni");
    // The first entry with the currency decides: if its rate cannot be read, the answer is "no
    // rate" and no further entry is tried.
    if (kodW.pusty() || kursW.pusty() || qv::WielkieLitery(qv::Obetnij(kodW.GetValue())) != kod) continue;
    auto k = liczba(kursW.GetValue());
    if (!k) return brak();
    // A table quotes the rate for its own count of units.
    Liczba jednostek(1);
    // A missing, unreadable or non-positive count leaves 1, so the division below never meets
    // zero. A rate of 2.70 quoted for 100 units, with a multiplier of 100, gives 2.70 * 100 / 100
    // = 2.70.
    if (auto p = liczba(qv::WartoscWezla(poz, "/przelicznik")); p && *p > Liczba(0)) jednostek = *p;
    Liczba wynik = *k * mnoznik / jednostek;
    return kurs(wynik, tabela);
  }
  return brak();
}

}  // namespace vivevodo
