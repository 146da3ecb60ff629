/*
 * Works out the credit for tax paid abroad: for each state, the smaller of the tax paid there and
 * the part of the return's tax that falls on the income from there. ObliczKredytWLiniach runs one
 * credit position: it gets the states from the PIT/ZG copies, keeps or restores what the user
 * typed, adds a typed country that has no copy, and writes the lines. OdliczenieZagraniczne
 * carries the running sums; its limit also tells how much of the tax is already taken, which lets
 * DodajKrajWpisany continue after OdliczenieKrajami.
 */
#include "forms/sections/dane/OdliczeniePodatkuZagranicznego.h"

#include <map>
#include <string>
#include <string_view>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

Liczba LimitOdliczeniaPodatkuZagranicznego(const Liczba& podatek, const Liczba& dochodZagranica,
                                           const Liczba& dochodLacznie) {
  // Also keeps the division below from a zero or negative total income.
  if (!(dochodZagranica > Liczba()) || !(dochodLacznie > Liczba())) return Liczba();
  // Tax 1000 with 30 000 of 120 000 earned abroad gives 250. A loss at home can make the foreign
  // income larger than the total; the factor then stops at 1.
  return ZAOKRAGLIJ(podatek * min(Liczba(1), dochodZagranica / dochodLacznie), 2);
}

// Merges the copies of one state, in order of first appearance, so that the state gets one limit:
// tax paid on one copy can use the room of another, and a loss on one lowers the income of the
// other.
std::vector<KwotyPitZG> KrajePanstwami(const std::vector<KwotyPitZG>& kraje) {
  std::vector<KwotyPitZG> panstwa;
  panstwa.reserve(kraje.size());
  // The keys view the names held in kraje, which outlives the map.
  std::map<std::string_view, std::size_t> miejsca;  // of each state's entry
  for (const KwotyPitZG& k : kraje) {
    // Copies that name no state cannot be matched, so they stay separate entries.
    if (k.panstwo.empty()) {
      panstwa.push_back(k);
      continue;
    }
    // The size before push_back is the index the new entry is about to get.
    const auto [it, nowe] = miejsca.try_emplace(k.panstwo, panstwa.size());
    if (nowe) {
      panstwa.push_back(k);
      continue;
    }
    KwotyPitZG& p = panstwa[it->second];
    p.przychod += k.przychod;
    p.koszty += k.koszty;
    p.podatek += k.podatek;
  }
  return panstwa;
}

OdliczenieZagraniczne OdliczenieKrajami(const Liczba& podatek, const std::vector<KwotyPitZG>& kopie,
                                        const Liczba& dochodLacznie, std::optional<Liczba> dochodOsoby) {
  OdliczenieZagraniczne o;
  const std::vector<KwotyPitZG> kraje = KrajePanstwami(kopie);
  // What is left of the person's own income for the states still to come: with 50 000, states of
  // 40 000 and 30 000 count as 40 000 and 10 000.
  std::optional<Liczba> reszta = dochodOsoby ? std::optional(max(*dochodOsoby, Liczba())) : std::nullopt;
  const Liczba podatekNieUjemny = max(podatek, Liczba());
  // The order of the states matters once the tax runs out: with tax 1000, total income 10 000 and
  // states of 8000 and 6000, the limits are 800 and 200, not 800 and 600.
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
    // The minimum is taken per state, so tax above one limit cannot use another's room: paid 500
    // and 100 against limits 300 and 400 gives 400, not 600.
    o.kwota += min(zaplacony, limit);
  }
  return o;
}

std::optional<OdliczenieZagraniczne> OdliczenieZPitZG(const FormularzZestawienie& z, int osoba,
                                                      std::string_view kodZeznania, const Liczba& podatek,
                                                      const Liczba& dochodLacznie, std::optional<Liczba> dochodOsoby) {
  const std::vector<KwotyPitZG> kraje = KrajePitZG(z, osoba, kodZeznania);
  // No value means there are no copies, which ObliczKredytWLiniach treats differently from a
  // credit of 0.
  if (kraje.empty()) return std::nullopt;
  return OdliczenieKrajami(podatek, kraje, dochodLacznie, dochodOsoby);
}

Liczba OdliczenieWpisane(const Liczba& wpisane, const Liczba& podatek) {
  // No income comes with a typed amount, so the whole tax is its ceiling.
  return min(max(wpisane, Liczba()), max(podatek, Liczba()));
}

void DodajKrajWpisany(OdliczenieZagraniczne& o, const Liczba& podatek, const KrajWpisany& kraj,
                      const Liczba& dochodLacznie, std::optional<Liczba> dochodOsoby) {
  const Liczba podatekNieUjemny = max(podatek, Liczba());
  // The limits already granted count as used, not the smaller credits: tax 1000 with o.limit 700
  // leaves 300.
  const Liczba zostaje = max(podatekNieUjemny - o.limit, Liczba());
  const Liczba zaplacony = max(kraj.zaplacony, Liczba());
  Liczba limit = zostaje;
  // Without an income no proportional limit can be worked out, and all the tax that is left serves
  // as the limit.
  if (kraj.dochod) {
    Liczba dochod = max(*kraj.dochod, Liczba());
    if (dochodOsoby) dochod = min(dochod, max(*dochodOsoby - o.dochod, Liczba()));
    o.dochod += dochod;
    limit = min(LimitOdliczeniaPodatkuZagranicznego(podatekNieUjemny, dochod, dochodLacznie), zostaje);
  }
  o.zaplacony += zaplacony;
  o.limit += limit;
  o.kwota += min(zaplacony, limit);
}

// The sub-field zKopii holds "1" while the visible lines show figures from copies. The typed
// figures then wait in the sub-fields of w, saved there by the earlier runs without copies.
void ZachowajWpisane(FormularzDane& fd, int pozycja, const LinieKredytu& l, const WpisaneKredytu& w, bool kopie) {
  // Written only where they differ: a run that changes nothing of them writes nothing.
  const auto ustaw = [&](int sub, const std::string& tresc) {
    if (fd.Pole(pozycja, sub) != tresc) fd.TSub(pozycja, sub, tresc);
  };
  if (kopie) {
    ustaw(w.zKopii, "1");
    return;
  }
  // Read before the mark is cleared: it tells that this is the first run after the copies went.
  const bool wroc = fd.Pole(pozycja, w.zKopii) == "1";
  ustaw(w.zKopii, "");
  const std::pair<int, int> pary[] = {{l.dochod, w.dochod}, {l.zaplacony, w.zaplacony}, {1, w.kwota}};
  for (auto [wpisany, zachowany] : pary) {
    if (wpisany == 0 || zachowany == 0) continue;
    // Restoring comes before saving; the other way round, the copies' figures would overwrite the
    // typed ones.
    if (wroc) ustaw(wpisany, fd.Pole(pozycja, zachowany));
    ustaw(zachowany, fd.Pole(pozycja, wpisany));
  }
}

std::optional<KrajWpisany> KrajWpisanyKredytu(const FormularzDane& fd, int pozycja, const WpisaneKredytu& w) {
  if (fd.Pole(pozycja, w.zKopii) != "1") return std::nullopt;
  const auto wpisane = [&](int sub) { return sub != 0 && !Pusty(fd.Pole(pozycja, sub)); };
  KrajWpisany kraj;
  // A typed income or tax paid goes before the bare amount, which is used alone and leaves the
  // income unset, so DodajKrajWpisany applies no proportional limit.
  if (wpisane(w.dochod) || wpisane(w.zaplacony)) {
    if (w.dochod != 0) kraj.dochod = fd.WNOgrSub(pozycja, w.dochod);
    if (w.zaplacony != 0) kraj.zaplacony = fd.WNOgrSub(pozycja, w.zaplacony);
  } else if (w.kwota != 0) {
    kraj.zaplacony = fd.WNOgrSub(pozycja, w.kwota);
  }
  if (!(kraj.zaplacony > Liczba())) return std::nullopt;
  return kraj;
}

std::string UwagaKrajuWpisanego(int pozycja, const KrajWpisany& kraj) {
  return "Odliczenie podatku zapłaconego za granicą (poz. " + std::to_string(pozycja) +
         ") obejmuje podatek zapłacony w państwie, dla którego nie dołączono PIT/ZG (" +
         STRTRIM(kraj.zaplacony, std::nullopt, 2) + " zł). Dla tego państwa należy dołączyć do zeznania PIT/ZG.";
}

void ZapiszKredytWLiniach(FormularzDane& fd, int pozycja, const LinieKredytu& l, int miejsc,
                          const Liczba& dochodLacznie, const OdliczenieZagraniczne& o) {
  const std::pair<int, Liczba> linie[] = {
      {l.dochod, o.dochod}, {l.lacznie, dochodLacznie}, {l.zaplacony, o.zaplacony}, {l.limit, o.limit}, {l.kwota, o.kwota}};
  for (const auto& [sub, kwota] : linie)
    if (sub != 0) fd.PSub(pozycja, sub, kwota);
  // The lines above take the figures as they are; the position itself is rounded to miejsc places.
  fd.P(pozycja, ZAOKRAGLIJ(o.kwota, miejsc));
  fd.Ogr(pozycja, ZAOKRAGLIJ(o.kwota, miejsc));
}

OdliczenieZagraniczne ObliczKredytWLiniach(FormularzDane& fd, const FormularzZestawienie& z, const KredytWLiniach& k,
                                           int osoba, const Liczba& podatek, const Liczba& dochodLacznie, bool zmiana) {
  const int p = k.pozycja;
  // Taken before anything below writes the position, since the notice compares the credit with
  // this earlier amount.
  const Liczba przed = fd.W(p);
  const std::optional<OdliczenieZagraniczne> zg = OdliczenieZPitZG(z, osoba, k.kod, podatek, dochodLacznie);
  if (k.wpisane) {
    if (fd.NaEkranie()) fd.UstawEdycje(p, 1, !zg);
    ZachowajWpisane(fd, p, k.linie, *k.wpisane, zg.has_value());
    // Without copies the typed amount stands, held between 0 and the tax, and the return here
    // leaves the other lines as typed.
    if (!zg) {
      fd.Ogr(p, ZAOKRAGLIJ(OdliczenieWpisane(fd.WNOgr(p), podatek), k.miejsc));
      return {Liczba(), Liczba(), Liczba(), fd.W(p)};
    }
  }
  OdliczenieZagraniczne o = zg.value_or(OdliczenieZagraniczne{});
  if (zg && k.wpisane)
    if (const std::optional<KrajWpisany> kraj = KrajWpisanyKredytu(fd, p, *k.wpisane))
      DodajKrajWpisany(o, podatek, *kraj, dochodLacznie);
  ZapiszKredytWLiniach(fd, p, k.linie, k.miejsc, dochodLacznie, o);
  if (zmiana) UwagaLimituOdliczenia(p, przed, o);
  return o;
}

std::optional<std::string> UwagaKredytuWLiniach(const FormularzDane& fd, const KredytWLiniach& k) {
  if (!k.wpisane) return std::nullopt;
  const std::optional<KrajWpisany> kraj = KrajWpisanyKredytu(fd, k.pozycja, *k.wpisane);
  if (!kraj) return std::nullopt;
  return UwagaKrajuWpisanego(k.pozycja, *kraj);
}

// Both variants of the middle part end in "nie", so the shared rest of the sentence fits either.
std::string UwagaPodatkuBezDochodu(std::string_view kopia, std::string_view stan, std::optional<Liczba> bez,
                                   std::string_view przepis, std::string_view rada) {
  return std::string(kopia) + ": " + std::string(stan) + ". " +
         (bez ? "Od " + KwotaDoOdczytu(*bez) + " zł, których zeznanie nie obejmuje, nie"
              : std::string("Bez dochodu, na który przypada, nie")) +
         " odlicza się podatku zapłaconego za granicą (" + std::string(przepis) + "). " + std::string(rada);
}

void UwagaLimituOdliczenia(int pozycja, const Liczba& przed, const OdliczenieZagraniczne& o) {
  // Shown when the credit fell and the limit is the cause: 500 before, 500 paid and a limit of 300
  // notify once; the next run starts from 300 and stays silent.
  if (!PokazujInformacje() || !(przed > o.kwota) || !(o.zaplacony > o.limit)) return;
  POWIADOMIENIE("Odliczenie podatku zapłaconego za granicą (poz. " + std::to_string(pozycja) +
                ") nie może przekroczyć części podatku przypadającej na dochód uzyskany za granicą: limit " +
                STRTRIM(o.limit, std::nullopt, 2) + " zł, odliczenie " + STRTRIM(o.kwota, std::nullopt, 2) +
                " zł.\r\n\r\nInformację tę możesz wyłączyć w menu Opcje.");
}

}  // namespace qv
