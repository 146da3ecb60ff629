/*
 * Answers questions about one contractor in display form, reading either the caller's current
 * record or the table KLIENT. Getters such as nazwa and kod hand their field names and a reader to
 * one shared walk, which picks the source and opens and closes the KLIENT query around the read.
 * The loaded short name and its open query sit in the public state, so a run of reads for the same
 * contractor can share one query. Field reads depend on the selected work area, so the code notes
 * the area and returns to it. The contractor data record travels as an array whose positions have
 * fixed meanings.
 */
#include "lib/contractors/Kontrahent.h"

#include <functional>

#include "lib/basics/ZmienneHosta.h"
#include "lib/vat/KodKraju.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/core/Wartosc.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/XQL.h"

namespace vivevodo {

using qv::Wartosc;

namespace {

// The class's query cache: the loaded contractor, the area of its open KLIENT query, and the
// area that was current when the query was opened. One part of the public state.
struct PamiecKontrahenta {
  std::string cNazwaSkr;
  // Zero means that no query is being kept open; zakoncz and XqlOpen both decide by this.
  int nXql = 0;
  int nWorkSpace = 0;
};
PamiecKontrahenta& pamiec() { return qv::StanPubliczny::Instancja().Czesc<PamiecKontrahenta>(); }

std::string pole(const char* n) { return qv::POLE(n).value_or(Wartosc()).jakoTekst(); }
std::string obetnij(std::string_view t) { return std::string(qv::Obetnij(t)); }
std::string przyciete(const char* n) { return obetnij(pole(n)); }

// Emptiness depends on the kind of value: a zero number and a false logical count as empty, and so
// does a value of a kind not listed. A flag field holding false therefore reads as not set.
bool pusta(const Wartosc& w) {
  switch (w.rodzaj()) {
    case Wartosc::Rodzaj::Tekst: return qv::Pusty(w.tekst());
    case Wartosc::Rodzaj::Liczba: return w.liczba().zero();
    case Wartosc::Rodzaj::Data: return w.data().pusta();
    case Wartosc::Rodzaj::Logiczna: return !w.logiczna();
    default: return true;
  }
}

// Parts joined with one blank, the outer blanks cut.
std::string polacz(std::initializer_list<std::string> czesci) {
  std::string t;
  bool pierwsza = true;
  for (const std::string& c : czesci) {
    if (!pierwsza) t += " ";
    t += c;
    pierwsza = false;
  }
  // An empty first or last part leaves a blank at the edge, which this cut removes: a prefix ""
  // and a number "123" give " 123" and then "123".
  return obetnij(t);
}

std::string pobierzNazwePelna(bool zeZnakami) {
  std::string n = przyciete("NAZWA_PEL");
  return zeZnakami ? n : Kontrahent::usunHashe(n);
}
// The short name stands in when the full name is empty, and the test comes after the "#" marks are
// handled, so a name made only of such marks also falls back.
std::string pobierzNazwe(bool zeZnakami) {
  std::string n = pobierzNazwePelna(zeZnakami);
  return n.empty() ? przyciete("NAZWA_SKR") : n;
}
std::string pobierzKodIMiejscowosc() { return polacz({przyciete("KOD"), przyciete("MIASTO")}); }

// A special name that the host leaves blank matches nothing; without that test a record with a
// blank short name would count as special. Both sides are trimmed, so padding does not matter.
bool specjalny(const std::string& zmienna, std::string_view nazwaSkr) {
  return !qv::Pusty(zmienna) && qv::Obetnij(zmienna) == qv::Obetnij(nazwaSkr);
}

// A name passed in wins even when it is empty; only a missing one falls to the loaded contractor
// and then to the current record.
std::string skrot(const Kontrahent::Skr& s) {
  if (s) return *s;
  if (!pamiec().cNazwaSkr.empty()) return pamiec().cNazwaSkr;
  return pole("NAZWA_SKR");
}

// Filled by position in the getters, so the order of the members matters. The list in pola refers
// to an array that lives no longer than the calling expression, so an Opis is built in the
// argument and not kept.
struct Opis {
  bool brakPusty = true;                        // the no-contractor record gives ""
  std::initializer_list<const char*> pola = {}; // empty: always KLIENT
  std::function<std::string()> zRekordu{};
  bool pustyDalej = false;                      // an empty value of the record reads KLIENT
  std::function<std::string()> zKlienta{};      // none: the same reader
};

}  // namespace

// The getter's walk: the no-contractor record, the caller's own record, KLIENT.
class KontrahentOdczyt {
 public:
  static std::string pobierz(const Kontrahent::Skr& s, bool zTabeli, const Opis& o, const std::string& brak = "") {
    std::string skr = skrot(s);
    if (o.brakPusty && Kontrahent::czyBrak(skr)) return "";
    // The record may answer only when its own NAZWA_SKR is the contractor asked for; otherwise the
    // fields would describe somebody else. The comparison is exact, without trimming.
    if (!zTabeli && o.pola.size() > 0 && Kontrahent::mozePobrac(o.pola) && pole("NAZWA_SKR") == skr) {
      std::string v = o.zRekordu();
      if (!(o.pustyDalej && v.empty())) return v;
    }
    if (Kontrahent::XqlOpen(skr)) {
      // The value is taken before XqlClose, because closing leaves the KLIENT area that the reader
      // depends on.
      std::string v = o.zKlienta ? o.zKlienta() : o.zRekordu();
      Kontrahent::XqlClose();
      return v;
    }
    return brak;
  }
};

bool Kontrahent::czyIncydentalny(std::string_view s) { return specjalny(Host().cKontrahentIncydentalny, s); }
bool Kontrahent::czyAnonimowy(std::string_view s) { return specjalny(Host().cKontrahentAnonimowy, s); }
bool Kontrahent::czyBrak(std::string_view s) { return specjalny(Host().cKontrahentBrak, s); }

DaneKontrahenta Kontrahent::pusteDane() { return {}; }

DaneKontrahenta Kontrahent::kopiuj(ObiektDanychKontrahenta* zrodlo) {
  if (zrodlo) return zrodlo->pobierzDaneKontrahenta();
  // The positions here must agree with the field list in wklej: 0 is NAZWA_PEL, 5 is NIP, 7 is
  // ID_WEW. A record without ID_WEW gives an empty last entry, and wklej skips that entry when the
  // target lacks the field.
  return {pole("NAZWA_PEL"), pole("ADRES"), pole("KOD"), pole("MIASTO"), pole("NIP_KOD"), pole("NIP"), pole("KRAJ"),
          qv::ISFIELDVAR("ID_WEW") ? pole("ID_WEW") : std::string()};
}

void Kontrahent::wklej(const DaneKontrahenta& d, ObiektDanychKontrahenta* cel) {
  if (cel) {
    cel->ustawDaneKontrahenta(d);
    return;
  }
  const char* pola[] = {"NAZWA_PEL", "ADRES", "KOD", "MIASTO", "NIP_KOD", "NIP", "KRAJ"};
  for (int i = 0; i < 7; ++i) qv::ZAPISZPOLE(pola[i], Wartosc(d[i]));
  if (qv::ISFIELDVAR("ID_WEW")) qv::ZAPISZPOLE("ID_WEW", Wartosc(d[7]));
}

DaneKontrahenta Kontrahent::kopiujZKartoteki(std::string_view s) {
  int przed = qv::WYBRANYOBSZAR();
  DaneKontrahenta d = pusteDane();
  if (XqlOpen(s)) {
    // XqlOpen has made the KLIENT row current, so kopiuj without an object reads from it.
    d = kopiuj();
    XqlClose();
  }
  qv::WYBIERZOBSZAR(przed);
  return d;
}

bool Kontrahent::wstawDane(Skr s, std::optional<bool> kopiujNip) {
  int przed = qv::WYBRANYOBSZAR();
  std::string skr = s ? *s : pole("NAZWA_SKR");
  // Evaluated before anything is written, while the short name is still that of the caller's
  // record.
  bool zNipem = kopiujNip.value_or(czyIncydentalny(skr));
  // A contractor that KLIENT does not hold leaves the document's stored data as they are.
  bool jest = !qv::Pusty(skr) && qv::XQLEXISTS("FROM KLIENT WHERE NAZWA_SKR={1}", skr);
  if (!jest) return false;
  wczytaj(skr);
  // The value is computed by a getter, which may switch areas, before this body runs; selecting
  // the target area here makes the write land in the caller's record.
  auto zapisz = [przed](const char* p, const std::string& v) {
    qv::WYBIERZOBSZAR(przed);
    qv::ZAPISZPOLE(p, Wartosc(v));
  };
  // The last argument keeps the "#" marks, so the document stores the name as KLIENT holds it and
  // not its display form.
  zapisz("NAZWA_PEL", nazwa(std::nullopt, true, true));
  zapisz("ADRES", ulica(std::nullopt, true));
  zapisz("KOD", kod(std::nullopt, true));
  zapisz("MIASTO", miejscowosc(std::nullopt, true));
  zapisz("KRAJ", kraj(std::nullopt, true));
  // The field test looks at the selected area, so the caller's record has to be current first.
  qv::WYBIERZOBSZAR(przed);
  if (qv::ISFIELDVAR("ID_WEW")) zapisz("ID_WEW", identyfikatorWewnetrzny(std::nullopt, true));
  if (zNipem) {
    zapisz("NIP_KOD", nipKod(std::nullopt, true));
    zapisz("NIP", nipBezKodu(std::nullopt, true));
  }
  // Ends the loading begun above, so later getters without a name go back to the current record.
  zakoncz();
  qv::WYBIERZOBSZAR(przed);
  return true;
}

std::string Kontrahent::NIPnazwaIAdres(Skr s, bool t, bool z) { return polacz({nip(s, t), nazwaIAdres(s, t, z)}); }

// When nothing can be read, a short name given by the caller comes back instead of an empty text.
std::string Kontrahent::nazwaIAdres(Skr s, bool t, bool z) {
  auto czytaj = [z] { return polacz({pobierzNazwe(z), przyciete("ADRES"), pobierzKodIMiejscowosc()}); };
  return KontrahentOdczyt::pobierz(s, t, {true, {"NAZWA_PEL", "ADRES", "KOD", "MIASTO"}, czytaj}, s.value_or(""));
}
std::string Kontrahent::nazwa(Skr s, bool t, bool z) {
  return KontrahentOdczyt::pobierz(s, t, {true, {"NAZWA_PEL"}, [z] { return pobierzNazwe(z); }});
}
std::string Kontrahent::iln(Skr s) { return KontrahentOdczyt::pobierz(s, true, {true, {}, [] { return przyciete("ILN"); }}); }
std::string Kontrahent::dln(Skr s) {
  return KontrahentOdczyt::pobierz(s, true, {true, {}, [] {
                                    std::string d = przyciete("DLN");
                                    return d.empty() ? przyciete("ILN") : d;
                                  }});
}
std::string Kontrahent::nazwaSkrocona(Skr s) {
  std::string skr = skrot(s);
  // The JST mark is tested first, so a record with both marks set shows only " [JST]".
  if (qv::ISFIELDVAR("JST") && !pusta(qv::POLE("JST").value_or(Wartosc()))) return obetnij(skr) + " [JST]";
  if (qv::ISFIELDVAR("GV") && !pusta(qv::POLE("GV").value_or(Wartosc()))) return obetnij(skr) + " [GRUPA VAT]";
  return skr;
}
std::string Kontrahent::nazwaPelna(Skr s, bool t, bool z) {
  return KontrahentOdczyt::pobierz(s, t, {true, {"NAZWA_PEL"}, [z] { return pobierzNazwePelna(z); }});
}
// Only the incidental contractor is shown by its name; any other gives its short name without a
// query.
std::string Kontrahent::nazwaMozliwieKrotka(Skr s, bool t, bool z) {
  std::string skr = skrot(s);
  return czyIncydentalny(skr) ? nazwa(skr, t, z) : skr;
}
std::string Kontrahent::adres(Skr s, bool t) {
  auto czytaj = [] {
    std::string k = przyciete("KRAJ");
    // The country is left out when it stands for Poland, so a domestic address ends with the town.
    if (KodKraju::toPolska(k)) k.clear();
    return polacz({przyciete("ADRES"), pobierzKodIMiejscowosc(), k});
  };
  return KontrahentOdczyt::pobierz(s, t, {true, {"ADRES", "KOD", "MIASTO", "KRAJ"}, czytaj});
}
// The final true sends an empty ADRES in the caller's record on to KLIENT; kod, miejscowosc and
// kraj do the same.
std::string Kontrahent::ulica(Skr s, bool t) {
  return KontrahentOdczyt::pobierz(s, t, {true, {"ADRES"}, [] { return przyciete("ADRES"); }, true});
}
std::string Kontrahent::kodIMiejscowosc(Skr s, bool t) {
  return KontrahentOdczyt::pobierz(s, t, {true, {"KOD", "MIASTO"}, pobierzKodIMiejscowosc});
}
std::string Kontrahent::kod(Skr s, bool t) {
  return KontrahentOdczyt::pobierz(s, t, {true, {"KOD"}, [] { return przyciete("KOD"); }, true});
}
std::string Kontrahent::miejscowosc(Skr s, bool t) {
  return KontrahentOdczyt::pobierz(s, t, {true, {"MIASTO"}, [] { return przyciete("MIASTO"); }, true});
}
// The leading false means that the no-contractor record is read like any other here, unlike in the
// name and address getters.
std::string Kontrahent::kraj(Skr s, bool t) {
  return KontrahentOdczyt::pobierz(s, t, {false, {"KRAJ"}, [] { return przyciete("KRAJ"); }, true});
}
std::string Kontrahent::identyfikatorWewnetrzny(Skr s, bool t) {
  return KontrahentOdczyt::pobierz(s, t, {false, {"ID_WEW"}, [] { return przyciete("ID_WEW"); }});
}
std::string Kontrahent::nip(Skr s, bool t) {
  return KontrahentOdczyt::pobierz(s, t, {false, {"NIP"}, [] { return polacz({pole("NIP_KOD"), pole("NIP")}); }});
}
// The caller's record gives its value as stored, while the value from KLIENT is trimmed; nipKod,
// pesel, telefon and email make the same split.
std::string Kontrahent::nipBezKodu(Skr s, bool t) {
  return KontrahentOdczyt::pobierz(s, t, {false, {"NIP"}, [] { return pole("NIP"); }, false, [] { return przyciete("NIP"); }});
}
std::string Kontrahent::nipKod(Skr s, bool t) {
  // A current record without NIP_KOD gives no prefix.
  return KontrahentOdczyt::pobierz(
      s, t, {false, {"NIP"}, [] { return qv::ISFIELDVAR("NIP_KOD") ? pole("NIP_KOD") : std::string(); }, false,
             [] { return przyciete("NIP_KOD"); }});
}
std::string Kontrahent::pesel(Skr s, bool t) {
  return KontrahentOdczyt::pobierz(s, t, {false, {"PESEL"}, [] { return pole("PESEL"); }, false, [] { return przyciete("PESEL"); }});
}
std::string Kontrahent::telefon(Skr s, bool t) {
  return KontrahentOdczyt::pobierz(s, t,
                                   {false, {"TELEFON"}, [] { return pole("TELEFON"); }, false, [] { return przyciete("TELEFON"); }});
}
std::string Kontrahent::email(Skr s, bool t) {
  return KontrahentOdczyt::pobierz(s, t, {false, {"EMAIL"}, [] { return pole("EMAIL"); }, false, [] { return przyciete("EMAIL"); }});
}

bool Kontrahent::powiazany(Skr s) {
  std::string skr = skrot(s);
  bool w = false;
  if (XqlOpen(skr)) {
    w = qv::POLE("TP").value_or(Wartosc()).jakoLogiczna();
    XqlClose();
  }
  return w;
}

void Kontrahent::wczytaj(std::string_view s) { pamiec().cNazwaSkr = std::string(s); }

void Kontrahent::zakoncz() {
  auto& p = pamiec();
  p.cNazwaSkr.clear();
  if (p.nXql != 0) {
    // XQLCLOSE acts on the selected area, so the query's area is selected before closing and the
    // remembered one afterwards.
    qv::WYBIERZOBSZAR(p.nXql);
    qv::XQLCLOSE();
    qv::WYBIERZOBSZAR(p.nWorkSpace);
    p.nXql = p.nWorkSpace = 0;
  }
}

// Asking for a name other than the loaded one drops the cache first, even when the name asked for
// is blank. For the loaded name an open query is simply selected again. After true the KLIENT row
// is current and XqlClose must follow.
bool Kontrahent::XqlOpen(std::string_view s) {
  auto& p = pamiec();
  if (s != p.cNazwaSkr) zakoncz();
  if (qv::Pusty(s)) return false;
  if (p.nXql == 0) {
    p.nWorkSpace = qv::WYBRANYOBSZAR();
    bool ok = qv::XQL("FROM KLIENT WHERE NAZWA_SKR={1}", std::string(s));
    if (ok) p.nXql = qv::WYBRANYOBSZAR();
    return ok;
  }
  qv::WYBIERZOBSZAR(p.nXql);
  return true;
}

// An empty loaded name means that XqlOpen served a one-off read, so the query is really closed.
// With a loaded contractor the query stays open for the next read and only the area changes back.
void Kontrahent::XqlClose() {
  auto& p = pamiec();
  if (p.cNazwaSkr.empty()) {
    p.nXql = p.nWorkSpace = 0;
    qv::XQLCLOSE();
    return;
  }
  qv::WYBIERZOBSZAR(p.nWorkSpace);
}

// Fields must exist in the record to be used. When the company setting is filled, at least one of
// them must also hold a value: KOD empty and MIASTO "Opole" qualifies, both empty does not. When
// the setting is blank, existing fields are enough.
bool Kontrahent::mozePobrac(std::initializer_list<const char*> pola) {
  if (!qv::ISFIELDVAR("NAZWA_SKR")) return false;
  const auto& u = Host().oUstawieniaFirmy;
  bool wymagaWartosci = u && !qv::Pusty(u->PNIDAKJN);
  bool wszystkiePuste = true;
  for (const char* n : pola) {
    if (!qv::ISFIELDVAR(n)) return false;
    if (!wymagaWartosci || !pusta(qv::POLE(n).value_or(Wartosc()))) wszystkiePuste = false;
  }
  return !wszystkiePuste;
}

bool Kontrahent::jestPole(std::initializer_list<const char*> pola) {
  if (!qv::ISFIELDVAR("NAZWA_SKR")) return false;
  for (const char* n : pola)
    if (!qv::ISFIELDVAR(n)) return false;
  return true;
}

std::string Kontrahent::usunHashe(std::string_view n) {
  if (n.empty()) return std::string(n);
  // Numeric entities are hidden first so that their "#" survives the blanking, and they are
  // restored before "&hash;" is turned into "#". Thus "A#B&#38;C&hash;D" ends as "A B&#38;C#D".
  std::string t = qv::Zamien(n, "&#", "&amp;&hash;");
  t = obetnij(qv::Zamien(t, "#", " "));
  t = qv::Zamien(t, "&amp;&hash;", "&#");
  return qv::Zamien(t, "&hash;", "#");
}

std::vector<std::string> Kontrahent::tabele() {
  return {"ABON", "ABONH", "CENNIK", "EKSPORT", "BANK",  "KASA", "DZIENNIK", "WPISY",
          "OBROTYD", "OBROTYP", "ZAMOWD", "KLIENTS", "ZAPLATK", "OFERTAD", "SRODKI", "KLIENTP"};
}
// Together with tabeleNieTylkoNazwaSkr this splits tabele into two halves without overlap.
// zmienNaSpecjalnego reads tabele and this list, so a table missing here is treated as one that
// also holds copies of the name and address.
std::vector<std::string> Kontrahent::tabeleTylkoNazwaSkr() {
  return {"ABON", "ABONH", "CENNIK", "BANK", "ZAPLATK", "KASA", "KLIENTS", "SRODKI"};
}
std::vector<std::string> Kontrahent::tabeleNieTylkoNazwaSkr() {
  return {"EKSPORT", "DZIENNIK", "WPISY", "OBROTYD", "OBROTYP", "ZAMOWD", "OFERTAD", "KLIENTP"};
}

}  // namespace vivevodo
