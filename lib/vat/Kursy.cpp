/*
 * Converts amounts at an exchange rate and finds the rate of a currency for a day. pobierz walks
 * back from the asked day: a pass consults table KURS (not for KursyEBC), asks the source's
 * Pobierz if updating is on, and restores the caller's work area. Sources download through
 * pobierzHTML, which runs their Url on a worker thread and waits in short slices so that the
 * window can cancel. Table access and the reply cache stay on the calling thread; the worker hands
 * back only text, through a Pobieranie. A source must be owned by std::shared_ptr, because an
 * abandoned worker still uses it.
 */
#include "lib/vat/Kursy.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "lib/basics/Waluta.h"
#include "lib/basics/ZmienneHosta.h"
#include "lib/vat/KursyEBC.h"
#include "lib/vat/KursyNBP.h"
#include "lib/vat/OknoPobierania.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/net/KlientHttp.h"
#include "platform/settings/PlikINI.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/XQL.h"
#include "platform/ui/Komunikaty.h"

namespace vivevodo {

using qv::Data;
using qv::Liczba;
using qv::Wartosc;

namespace {

// Shared by kursLokalny and zapiszKurs, so a rate is read back from the same row it was stored in.
// The code passed in must already be in upper case.
constexpr const char* kZapytanieKursu = "FROM KURS WHERE WALUTA={1} AND DATA={2}";
// Length of one waiting slice in pobierzHTML, and so about the longest delay before a cancel is
// noticed.
constexpr std::chrono::milliseconds kPlaster{100};
// The wait for a worker ends this long after the transfer's own time-out would have.
constexpr std::chrono::milliseconds kZapasOczekiwania{std::chrono::seconds(1)};

struct StanKursow {
  std::shared_ptr<Kursy> oKursy;
};
StanKursow& stan() { return qv::StanPubliczny::Instancja().Czesc<StanKursow>(); }

// One download's own result and signal: a worker writes only into its own, so a worker that
// finishes after its download was cancelled or timed out disturbs no later download.
struct Pobieranie {
  std::mutex mutex;
  std::condition_variable cv;
  bool gotowe = false;
  std::optional<std::string> wynik;

  // The result is set before the flag and under the same mutex, so whoever sees gotowe also sees
  // the finished wynik. Call it once, as the worker's last step.
  void zakoncz(std::optional<std::string> w) {
    {
      std::lock_guard l(mutex);
      wynik = std::move(w);
      gotowe = true;
    }
    cv.notify_all();
  }
  // Answers whether the download has finished, waiting at most the given time. The predicate
  // covers a signal sent before the wait began as well as spurious wake-ups; a wait of 0 ms is a
  // plain poll.
  bool czekaj(std::chrono::milliseconds ile) {
    std::unique_lock l(mutex);
    return cv.wait_for(l, ile, [&] { return gotowe; });
  }
};

// The workers of the process. A worker that is left behind (its download cancelled) runs to
// the end of its transfer, whose time-out bounds it; the process joins every worker before it
// ends, so none outlives the objects it uses.
class Robotnicy {
 public:
  ~Robotnicy() {
    std::lock_guard l(mutex_);
    for (auto& r : robotnicy_)
      if (r.watek.joinable()) r.watek.join();
  }
  // Starts a worker after clearing away the finished ones, so the list grows only by downloads
  // still running.
  void uruchom(std::shared_ptr<Pobieranie> p, std::function<void()> praca) {
    std::lock_guard l(mutex_);
    std::erase_if(robotnicy_, [](Robotnik& r) {
      if (!r.pobieranie->czekaj(std::chrono::milliseconds(0))) return false;
      // The join must come before the removal: destroying or assigning over a joinable std::thread
      // ends the process. It is short, because gotowe is set at the very end of the worker's task.
      r.watek.join();
      return true;
    });
    robotnicy_.push_back({p, std::thread(std::move(praca))});
  }

 private:
  struct Robotnik {
    std::shared_ptr<Pobieranie> pobieranie;
    std::thread watek;
  };
  std::mutex mutex_;
  std::vector<Robotnik> robotnicy_;
};
Robotnicy& robotnicy() {
  static Robotnicy r;
  return r;
}

// A usable rate: present, not 0 and not -1. Both numbers count as "no rate", whether they come
// from KURS or from a source.
bool jestKurs(const std::optional<Liczba>& k) { return k && !k->zero() && *k != Liczba(-1); }

std::string wielkie(std::string_view t) { return qv::WielkieLitery(t); }

std::string tekstDaty(const Data& d) {
  const std::string& s = Host().opcje().separatorDaty;
  return d.tekst(s.empty() ? '.' : s[0]);
}

// The rate of table KURS for the currency and day: {rate, table number}.
std::pair<std::optional<Liczba>, std::string> kursLokalny(const std::string& kod, const Data& d) {
  std::pair<std::optional<Liczba>, std::string> w;
  // The query is closed only when it found a row; otherwise the pair stays empty, without a rate
  // or a table number.
  if (qv::XQL(kZapytanieKursu, kod, d)) {
    w.first = qv::POLE("KURS").value_or(Wartosc()).jakoLiczba();
    w.second = std::string(qv::Obetnij(qv::POLE("TABELA").value_or(Wartosc()).jakoTekst()));
    qv::XQLCLOSE();
  }
  return w;
}

// Writes the fields of the current, locked record; on a failed write puts back what was there
// and answers false, so the row is never left half-written.
bool zapiszPola(const std::vector<std::pair<const char*, Wartosc>>& pola) {
  std::vector<std::pair<const char*, Wartosc>> poprzednie;
  for (const auto& [nazwa, wartosc] : pola) {
    Wartosc stara = qv::POLE(nazwa).value_or(Wartosc());
    if (!qv::ZAPISZPOLE(nazwa, wartosc)) {
      // Undone in reverse order. The field that failed is not in the list, since a field is added
      // only after its write succeeded.
      for (auto it = poprzednie.rbegin(); it != poprzednie.rend(); ++it) qv::ZAPISZPOLE(it->first, it->second);
      qv::DIAGNOSTYKA().trace("Kursy: nie zapisano pola tabeli KURS", nazwa);
      return false;
    }
    poprzednie.emplace_back(nazwa, std::move(stara));
  }
  return true;
}

// Stores a downloaded rate: one row per currency (upper case) and day.
void zapiszKurs(const std::string& kod, const Data& d, const Liczba& kurs, const std::string& tabela) {
  // An existing row is updated in place, which keeps one row per currency and day. If another user
  // holds the row, the new rate is only traced as not stored; the look-up still returns it.
  if (qv::XQL(kZapytanieKursu, kod, d)) {
    if (qv::RECLOCK()) {
      zapiszPola({{"TABELA", Wartosc(tabela)}, {"KURS", Wartosc(kurs)}});
      qv::RECUNLOCK();
    } else {
      qv::DIAGNOSTYKA().trace("Kursy: wiersz tabeli KURS zajęty", kod);
    }
    qv::XQLCLOSE();
    return;
  }
  if (qv::OTWORZZBIOR("KURS") <= 0) {
    qv::DIAGNOSTYKA().trace("Kursy: nie można otworzyć tabeli KURS");
    return;
  }
  if (qv::RECAPPEND()) {
    // A new row that cannot be filled is deleted, so no record without its currency, day or rate
    // stays in KURS. The unlock follows in both cases.
    if (!zapiszPola({{"WALUTA", Wartosc(kod)}, {"DATA", Wartosc(d)}, {"TABELA", Wartosc(tabela)}, {"KURS", Wartosc(kurs)}}))
      qv::USUNREKORD();
    qv::RECUNLOCK();
  } else {
    qv::DIAGNOSTYKA().trace("Kursy: nie dopisano wiersza tabeli KURS", kod);
  }
  qv::ZAMKNIJZBIOR();
}

// Reads a time-out given in seconds, so "15" becomes 15000 ms. A missing key, zero or a negative
// number gives the default, so a time-out never becomes 0 through the settings.
std::chrono::milliseconds sekundy(const qv::PlikINI& ini, const char* klucz, std::chrono::milliseconds domyslne) {
  auto t = ini.czytaj("Kursy", klucz);
  if (!t) return domyslne;
  Liczba s = qv::WartoscLiczbowa(*t);
  if (s <= Liczba(0)) return domyslne;
  return std::chrono::milliseconds((s * Liczba(1000)).naInt64());
}

}  // namespace

// Reads the settings anew on each call and keeps nothing between calls. The member initialisers of
// the structure serve as defaults for missing keys. It also runs on worker threads, through
// pobierzAdres and the sources' Url.
UstawieniaKursow UstawieniaKursow::wczytaj() {
  UstawieniaKursow u;
  qv::PlikINI ini(Host().ustawienia());
  ini.wczytaj();
  u.adresNBPApi = ini.czytaj("Kursy", "AdresNBPApi", u.adresNBPApi);
  u.adresNBPPliki = ini.czytaj("Kursy", "AdresNBPPliki", u.adresNBPPliki);
  u.adresNBPStrona = ini.czytaj("Kursy", "AdresNBPStrona", u.adresNBPStrona);
  u.adresEBC = ini.czytaj("Kursy", "AdresEBC", u.adresEBC);
  u.czasPolaczenia = sekundy(ini, "CzasPolaczenia", u.czasPolaczenia);
  u.czasPobierania = sekundy(ini, "CzasPobierania", u.czasPobierania);
  // A missing key counts as on; only "Nie" switches updating off.
  u.aktualizuj = ini.czytaj("Aktualizacja", "Kursy", "") != "Nie";
  return u;
}

Kursy::~Kursy() = default;

// The rate is for as many units as the currency's multiplier says, hence the division. With a
// multiplier of 100 and a rate of 2.70, an amount of 5000 gives 5000 * 2.70 / 100 = 135. The
// domestic currency is tested first, so it needs no rate.
std::optional<Liczba> Kursy::przeliczBezZaokraglenia(const Liczba& kwota, const Liczba& kurs, std::string_view kod) {
  if (Waluta::krajowa(kod)) return kwota;
  if (kurs.zero()) return std::nullopt;
  return kwota * kurs / Waluta::przelicznik(kod);
}

// The way back from złoty: with a multiplier of 100 and a rate of 2.70, 135 gives 135 / 2.70 * 100
// = 5000. A zero rate is caught before the division.
std::optional<Liczba> Kursy::przeliczOdwrotnieBezZaokraglenia(const Liczba& kwota, const Liczba& kurs,
                                                              std::string_view kod) {
  if (kurs.zero()) {
    if (Waluta::krajowa(kod)) return kwota;
    return std::nullopt;
  }
  return kwota / kurs * Waluta::przelicznik(kod);
}

namespace {
// Passes "no value" through untouched, so a missing rate does not turn into an amount of 0.
// Amounts are rounded to 2 places, prices to the host's MagazynIMPP places.
std::optional<Liczba> zaokraglij(std::optional<Liczba> w, int miejsc) {
  if (w) w = qv::ZAOKRAGLIJ(*w, miejsc);
  return w;
}
}  // namespace

std::optional<Liczba> Kursy::przelicz(const Liczba& kwota, const Liczba& kurs, std::string_view kod) {
  return zaokraglij(przeliczBezZaokraglenia(kwota, kurs, kod), 2);
}
std::optional<Liczba> Kursy::przeliczCene(const Liczba& kwota, const Liczba& kurs, std::string_view kod) {
  return zaokraglij(przeliczBezZaokraglenia(kwota, kurs, kod), Host().MagazynIMPP);
}
std::optional<Liczba> Kursy::przeliczOdwrotnie(const Liczba& kwota, const Liczba& kurs, std::string_view kod) {
  return zaokraglij(przeliczOdwrotnieBezZaokraglenia(kwota, kurs, kod), 2);
}
std::optional<Liczba> Kursy::przeliczOdwrotnieCene(const Liczba& kwota, const Liczba& kurs, std::string_view kod) {
  return zaokraglij(przeliczOdwrotnieBezZaokraglenia(kwota, kurs, kod), Host().MagazynIMPP);
}

std::string Kursy::zastosowanoKurs(const Liczba& kurs, std::string_view kod, std::string_view tabela, const Data& dzien) {
  std::string t = "Zastosowano kurs " + Waluta::przelicznik(kod).tekst() + " " + std::string(qv::Obetnij(kod)) + " = " +
                  qv::STRTRIM(kurs, std::nullopt, 4) + " PLN";
  if (!qv::Pusty(tabela)) t += " (Tabela " + std::string(qv::Obetnij(tabela)) + " z dnia " + tekstDaty(dzien) + ")";
  return t;
}

bool Kursy::AktualizujZInternetu() { return UstawieniaKursow::wczytaj().aktualizuj; }

// The caller shares ownership, so a look-up under way keeps its source even if initClass replaces
// it. A fresh source also starts with an empty reply cache.
std::shared_ptr<Kursy> Kursy::oKursy() {
  auto& k = stan().oKursy;
  if (!k) k = std::make_shared<KursyNBP>();
  return k;
}

void Kursy::initClass() { stan().oKursy = std::make_shared<KursyNBP>(); }

WynikKursu Kursy::pobierz(std::string_view kodArg, Data dzien, OknoPobierania* okno, int proby,
                          std::shared_ptr<Kursy> zrodlo) {
  // Table work below can change the selected work area, so the caller's one is remembered here and
  // selected again in each pass.
  const int zapamietany = qv::WYBRANYOBSZAR();
  if (!zrodlo) zrodlo = oKursy();
  const bool nbp = dynamic_cast<KursyNBP*>(zrodlo.get()) != nullptr;
  const bool ebc = dynamic_cast<KursyEBC*>(zrodlo.get()) != nullptr;
  // Any source but KursyEBC reads and writes KURS. Euro-based rates must stay out of it, because
  // its rows do not say which source they came from.
  const bool lokalny = !ebc;
  if (dzien.pusta()) dzien = Data::dzisiaj();
  const Data zadany = dzien;
  // The rate table holds one row per currency and day under the code in upper case.
  std::string kod = wielkie(qv::Obetnij(kodArg));

  if (proby <= 0) return {std::nullopt, "", dzien};
  // The base currency of a source needs no download: 1 for the domestic currency with KursyNBP and
  // 1 for EUR with KursyEBC. KursyEBC is asked for złoty under the code PLN.
  if (nbp) {
    if (kod.empty()) return {std::nullopt, "", dzien};
    if (Waluta::krajowa(kod)) return {Liczba(1), "", dzien};
  } else if (ebc) {
    if (kod == "EUR") return {Liczba(1), "", dzien};
    if (Waluta::krajowa(kod)) kod = "PLN";
  }

  std::unique_ptr<OknoPobierania> wlasne;
  const bool aktualizuj = AktualizujZInternetu();
  Data proba = zadany;
  for (int zostalo = proby;; --zostalo, proba = proba.plusDni(-1)) {
    // Two limits apply, the number of tries and seven days back. Asked for 10 March with the
    // default 30 tries, the loop looks at 10 March down to 3 March, eight days, and then gives up.
    if (zostalo <= 0 || zadany.dniOd(proba) > 7) return {std::nullopt, "", proba};

    auto [lokalnyKurs, lokalnaTabela] = lokalny ? kursLokalny(kod, proba) : std::pair<std::optional<Liczba>, std::string>{};
    std::optional<Liczba> kurs = lokalnyKurs;
    std::string tabela;
    bool koniec = false;

    // A future day is never asked of the source, but a rate already in KURS for it still counts.
    if (proba > Data::dzisiaj()) {
      if (qv::DIAGNOSTYKA().wlaczona()) qv::DIAGNOSTYKA().trace("Nie można pobrać kursu z przyszłości " + tekstDaty(proba));
    } else if (aktualizuj) {
      // Made only when a download is really due, and kept for the later passes of the same
      // look-up.
      if (!okno && !wlasne) wlasne = NoweOknoPobierania("");
      OdpowiedzZrodla o = zrodlo->Pobierz(kod, proba, okno ? okno : wlasne.get());
      switch (o.rodzaj) {
        case OdpowiedzZrodla::Rodzaj::Blad:
          // The waiting window goes and the work area is restored before the message is shown. The
          // message uses the code as the caller gave it, not the converted one.
          wlasne.reset();
          qv::WYBIERZOBSZAR(zapamietany);
          qv::NIEPOWODZENIE("Nie można pobrać kursu walut " + std::string(qv::Obetnij(kodArg)) + " z dnia " +
                            tekstDaty(proba));
          return {std::nullopt, "", proba};
        case OdpowiedzZrodla::Rodzaj::Kurs:
          kurs = o.kurs;
          tabela = o.tabela;
          break;
        case OdpowiedzZrodla::Rodzaj::BrakKursu:
          kurs.reset();
          break;
        case OdpowiedzZrodla::Rodzaj::Anulowano:
        case OdpowiedzZrodla::Rodzaj::JeszczeNie:
          // The user stopped the look-up, or the day has no rate yet: no earlier day is taken.
          kurs.reset();
          koniec = true;
          break;
      }
      if (lokalny) {
        // A downloaded rate replaces the stored one. When the source gave none, even after a
        // cancel, the rate stored for this same day is used before any earlier day is tried.
        if (jestKurs(kurs)) {
          zapiszKurs(kod, proba, *kurs, tabela);
        } else if (jestKurs(lokalnyKurs)) {
          kurs = lokalnyKurs;
          tabela = lokalnaTabela;
        }
      }
    }
    qv::WYBIERZOBSZAR(zapamietany);
    if (jestKurs(kurs)) return {kurs, tabela, proba};
    if (koniec) return {std::nullopt, "", proba};
  }
}

// An empty text stands for 404 alone: a 2xx answer with an empty body counts as a failure, so
// callers can tell "nothing for this day" from a broken reply. Replies are limited to 8 MiB.
std::optional<std::string> Kursy::pobierzAdres(const std::string& adres) {
  const UstawieniaKursow u = UstawieniaKursow::wczytaj();
  qv::ZapytanieHttp z;
  z.url = adres;
  z.czasNawiazania = u.czasPolaczenia;
  z.czasCalkowity = u.czasPobierania;
  z.maksOdpowiedzi = 8u << 20;
  qv::OdpowiedzHttp o = qv::WyslijGet(z);
  if (!o.odebrana()) {
    qv::DIAGNOSTYKA().trace("Kursy: " + adres, o.blad);
    return std::nullopt;
  }
  if (o.kodHttp == 404) return std::string();
  if (o.kodHttp < 200 || o.kodHttp > 299 || o.tresc.empty()) return std::nullopt;
  return o.tresc;
}

// The cache key is the day and xParam, without the currency. A source may therefore pass cache =
// true only if one reply serves all currencies that share the xParam.
WynikPobrania Kursy::pobierzHTML(std::string_view kod, const Data& dzien, OknoPobierania* okno, const std::string& xParam,
                                 bool cache) {
  if (cache)
    for (const auto& w : aCache)
      if (w.dzien == dzien && w.parametr == xParam) return {WynikPobrania::Rodzaj::Tekst, w.tekst};

  const std::string opis = "Trwa pobieranie tabeli kursów " + cNazwa + " na dzień " + tekstDaty(dzien);
  std::unique_ptr<OknoPobierania> wlasne;
  if (okno) {
    okno->ustawOpis(opis);
  } else {
    wlasne = NoweOknoPobierania(opis);
    okno = wlasne.get();
  }

  // The worker keeps the source alive for as long as it runs.
  std::shared_ptr<Kursy> ja = weak_from_this().lock();
  // An object not owned by a std::shared_ptr gives null here and is refused before a worker
  // starts.
  if (!ja) qv::RAISEERROR("Kursy: źródło kursów bez std::shared_ptr");
  auto p = std::make_shared<Pobieranie>();
  // Everything is captured by value, because the caller may return on a cancel or time-out while
  // the worker still runs.
  robotnicy().uruchom(p, [zrodlo = std::move(ja), p, k = std::string(kod), dzien, xParam] {
    std::optional<std::string> w;
    // An exception leaving a thread function would end the process, so both handlers turn it into
    // "no value" and zakoncz is still reached.
    try {
      w = zrodlo->Url(k, dzien, xParam);
    } catch (const std::exception& e) {
      // A worker that fails still ends the wait, as a failed download.
      qv::DIAGNOSTYKA().trace("Kursy: błąd pobierania", e.what());
      w.reset();
    } catch (...) {
      w.reset();
    }
    p->zakoncz(std::move(w));
  });

  const UstawieniaKursow u = UstawieniaKursow::wczytaj();
  // One deadline covers the whole of Url, however many transfers it makes. With the default
  // settings it is 10 + 30 + 1 = 41 seconds.
  const auto termin = std::chrono::steady_clock::now() + u.czasPolaczenia + u.czasPobierania + kZapasOczekiwania;
  for (;;) {
    // Completion is checked before the cancel and the deadline, so a reply that has arrived is
    // still used.
    if (p->czekaj(kPlaster)) break;
    if (okno->anulowano()) return {WynikPobrania::Rodzaj::Anulowano, ""};
    if (std::chrono::steady_clock::now() >= termin) {
      qv::DIAGNOSTYKA().trace("Kursy: czas pobierania minął", opis);
      return {WynikPobrania::Rodzaj::CzasMinal, ""};
    }
  }
  std::optional<std::string> wynik;
  {
    std::lock_guard l(p->mutex);
    wynik = p->wynik;
  }
  if (!wynik) return {WynikPobrania::Rodzaj::Blad, ""};
  // Empty replies are not kept, so a day whose rates appear later is asked for again. At ten
  // entries the whole cache is emptied before the new one is added, so it never holds more than
  // ten.
  if (!wynik->empty() && cache) {
    if (aCache.size() >= 10) aCache.clear();
    aCache.push_back({dzien, xParam, *wynik});
  }
  return {WynikPobrania::Rodzaj::Tekst, *wynik};
}

}  // namespace vivevodo
