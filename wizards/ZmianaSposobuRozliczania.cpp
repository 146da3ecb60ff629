#include "wizards/ZmianaSposobuRozliczania.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "edecl/EDeklaracjaWysylka.h"
#include "forms/attachments/pitd/oblicz/UmieszczeniePitD.h"
#include "forms/attachments/pito/oblicz/PozycjePitO.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/GranicaKwoty.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/dane/NazwyFormularzy.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "forms/engine/dane/ZeznanieZalacznika.h"
#include "forms/pit36/oblicz/PozycjePit36.h"
#include "forms/pit37/oblicz/PozycjePit37.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/OfertyModulow.h"
#include "lib/basics/PESEL.h"
#include "platform/core/Liczba.h"
#include "platform/core/Tekst.h"
#include "wizards/Kreator.h"
#include "wizards/KreatorDodajUsunMalzonka.h"
#include "wizards/KreatorPit11.h"
#include "wizards/RoznicaZestawow.h"

namespace qv {

namespace {

using Kolumny = std::vector<std::pair<int, int>>;

// A line whose two persons' values are two sub-values: the taxpayer's position and sub-value,
// and the spouse's (one position for both on a joint return; two positions where a PIT-37's
// box goes into a joint PIT-36).
struct Podpole {
  int pozPodatnika, subPodatnika, pozMalzonka, subMalzonka;
};

// One table of the two persons' values: pairs of positions, and pairs of sub-values. A column
// is read on one side of the pairs and written on the other: the spouse's column of a joint
// return read, her own return's taxpayer positions written, and back. Where a PIT-37 comes
// into a joint PIT-36 the pairs are the PIT-37 position and the PIT-36 position it goes to.
struct Tabela {
  Kolumny kolumny;
  std::vector<Podpole> podpola;
};

// The kind of main return the change moves figures on: its code, its table, the set's flag of
// the return and counter of its PIT/O copies, its 1.5 % request (the KRS number's position)
// and its refund account.
struct Glowne {
  std::string kod;
  Tabela tabela;
  NaOsobe<bool> FormularzZestawienie::*jest;
  NaOsobe<int> FormularzZestawienie::*pitO;
  int krs;
  PozycjeRachunkuZwrotu rachunek;
  int numerPitD;  // the PIT/D's "attached to": 2 PIT-36, 3 PIT-37
};

const Glowne& Pit37() {
  static const Glowne g{std::string(kKodPit37),
                        {KolumnyOsobPit37(), {{kKartaDuzejRodzinyPit37, 1, kKartaDuzejRodzinyPit37, 2}}},
                        &FormularzZestawienie::lPit37,
                        &FormularzZestawienie::nPit37PitO,
                        151,
                        kRachunekZwrotuPit37,
                        3};
  return g;
}
const Glowne& Pit36() {
  static const Glowne g{std::string(kKodPit36),
                        [] {
                          Tabela t{KolumnyOsobPit36(), {}};
                          for (const PodpoleOsob& p : kPodpolaOsobPit36)
                            t.podpola.push_back({p.pozycja, p.podatnika, p.pozycja, p.malzonka});
                          return t;
                        }(),
                        &FormularzZestawienie::lPit36,
                        &FormularzZestawienie::nPit36PitO,
                        510,
                        kRachunekZwrotuPit36,
                        2};
  return g;
}
const Tabela& TabelaPitO() {
  static const Tabela t{KolumnyOsobPitO(), {}};
  return t;
}
// A PIT-37's own figures (its taxpayer positions) into a joint PIT-36's spouse column.
const Tabela& TabelaPit37DoMalzonkaPit36() {
  static const Tabela t = [] {
    Tabela w;
    const Kolumny osoby = KolumnyOsobPit36();
    for (const auto& [p37, p36] : PozycjePit37WPit36()) {
      const auto para = std::find_if(osoby.begin(), osoby.end(), [p = p36](const auto& o) { return o.first == p; });
      if (para != osoby.end()) w.kolumny.emplace_back(p37, para->second);
    }
    for (const PodpoleOsob& p : kPodpolaOsobPit36)
      if (p.pozycja == 540) w.podpola.push_back({kKartaDuzejRodzinyPit37, 1, p.pozycja, p.malzonka});
    return w;
  }();
  return t;
}

// A taxpayer's own PIT-37 into the taxpayer's column of the joint PIT-36 that takes its place:
// the lines of the table, his 1.5 % request (151 to 154 as 510 to 513), his refund account (162
// to 165 as 536 to 539), the additions to the tax (135, 136 as 297, 298) and his card's box.
const Tabela& TabelaPit37DoPodatnikaPit36() {
  static const Tabela t = [] {
    Tabela w{PozycjePit37WPit36(), {{kKartaDuzejRodzinyPit37, 1, 540, 1}}};
    for (int i = 0; i < 4; ++i) w.kolumny.emplace_back(151 + i, 510 + i);
    for (int i = 0; i < 4; ++i) w.kolumny.emplace_back(kRachunekZwrotuPit37.osoby + i, kRachunekZwrotuPit36.osoby + i);
    for (auto [a, b] : {std::pair{135, 297}, {136, 298}}) w.kolumny.emplace_back(a, b);
    return w;
  }();
  return t;
}

// Every entry a form holds, to be written into another copy of the same form.
using Wpisy = std::vector<std::tuple<int, int, std::string>>;
Wpisy wszystkieWpisy(const FormularzDane& fd) {
  Wpisy w;
  fd.DlaKazdegoPola([&](int p, int s, const FormularzDanePole& e) {
    if (!Pusty(e.cZawartosc)) w.emplace_back(p, s, e.cZawartosc);
  });
  return w;
}

// One value of a person's column: the pair of the column table, its sub-value and its text.
struct Wartosc1 {
  std::size_t para;
  int sub;
  std::string tresc;
};

// A donee row of PIT/O part D as one person deducts it: its row, who (values 1 to 3) and how
// much.
struct Obdarowany {
  int wiersz;
  std::array<std::string, 3> kto;
  std::string kwota;
};

// What one form holds of one person's column.
struct Kolumna {
  // The form it was read from: its pages say what kind of value each position holds.
  const FormularzDane* zrodlo = nullptr;
  std::vector<Wartosc1> wartosci;
  // The sub-value pairs' values: the pair of the table and the text.
  std::vector<std::pair<std::size_t, std::string>> podpola;
  std::vector<Obdarowany> obdarowani;
};

bool zero(const std::string& t) { return Pusty(t) || WartoscLiczbowa(t).zero(); }
// A sub-value of a pair holds a box, a year or a text: an unticked box is empty too.
bool pustePodpole(const std::string& t) { return Pusty(t) || t == "0"; }

int pozycja(const Kolumny& k, std::size_t para, bool malzonka) { return malzonka ? k[para].second : k[para].first; }

int pozPodpola(const Podpole& p, bool malzonka) { return malzonka ? p.pozMalzonka : p.pozPodatnika; }
int subPodpola(const Podpole& p, bool malzonka) { return malzonka ? p.subMalzonka : p.subPodatnika; }

Kolumna czytaj(const FormularzDane& fd, const Tabela& t, bool malzonka) {
  const Kolumny& k = t.kolumny;
  Kolumna c;
  c.zrodlo = &fd;
  for (std::size_t i = 0; i < t.podpola.size(); ++i)
    if (std::string v = fd.Pole(pozPodpola(t.podpola[i], malzonka), subPodpola(t.podpola[i], malzonka)); !Pusty(v))
      c.podpola.emplace_back(i, std::move(v));
  for (std::size_t i = 0; i < k.size(); ++i) {
    const int p = pozycja(k, i, malzonka);
    for (int s = 1; s <= fd.PoleLiczbaSub(p); ++s)
      if (std::string t = fd.Pole(p, s); !Pusty(t)) c.wartosci.push_back({i, s, std::move(t)});
  }
  if (fd.cFormularz == kKodPitO) {
    const int sub = malzonka ? kKwotaObdarowanegoMalzonka : kKwotaObdarowanegoPodatnika;
    for (int r = kPierwszyObdarowany; r < kPierwszyObdarowany + kObdarowanychNaKopie; ++r)
      if (!zero(fd.Pole(r, sub))) c.obdarowani.push_back({r, {fd.Pole(r, 1), fd.Pole(r, 2), fd.Pole(r, 3)}, fd.Pole(r, sub)});
  }
  return c;
}

void wyczysc(FormularzDane& fd, const Tabela& t, bool malzonka) {
  const Kolumny& k = t.kolumny;
  for (const Podpole& p : t.podpola) fd.TSub(pozPodpola(p, malzonka), subPodpola(p, malzonka), std::string());
  for (std::size_t i = 0; i < k.size(); ++i) {
    const int p = pozycja(k, i, malzonka);
    for (int s = 1; s <= fd.PoleLiczbaSub(p); ++s) fd.TSub(p, s, std::string());
  }
  if (fd.cFormularz != kKodPitO) return;
  const int sub = malzonka ? kKwotaObdarowanegoMalzonka : kKwotaObdarowanegoPodatnika;
  const int inny = malzonka ? kKwotaObdarowanegoPodatnika : kKwotaObdarowanegoMalzonka;
  for (int r = kPierwszyObdarowany; r < kPierwszyObdarowany + kObdarowanychNaKopie; ++r) {
    fd.TSub(r, sub, std::string());
    // A donee nobody deducts for any more leaves the part.
    if (zero(fd.Pole(r, inny)))
      for (int s = 1; s <= fd.PoleLiczbaSub(r); ++s) fd.TSub(r, s, std::string());
  }
}

void wpisz(FormularzDane& fd, const Tabela& t, bool malzonka, const Kolumna& c) {
  const Kolumny& k = t.kolumny;
  for (const auto& [i, v] : c.podpola) {
    const Podpole& p = t.podpola[i];
    if (subPodpola(p, malzonka) <= fd.PoleLiczbaSub(pozPodpola(p, malzonka)))
      fd.TSub(pozPodpola(p, malzonka), subPodpola(p, malzonka), v);
  }
  for (const Wartosc1& w : c.wartosci) {
    const int p = pozycja(k, w.para, malzonka);
    if (w.sub <= fd.PoleLiczbaSub(p)) fd.TSub(p, w.sub, w.tresc);
  }
  if (fd.cFormularz != kKodPitO) return;
  const int sub = malzonka ? kKwotaObdarowanegoMalzonka : kKwotaObdarowanegoPodatnika;
  for (const Obdarowany& o : c.obdarowani) {
    // The donee's row when the return has one already, else the first empty row.
    int wiersz = 0;
    for (int r = kPierwszyObdarowany; r < kPierwszyObdarowany + kObdarowanychNaKopie && !wiersz; ++r)
      if (fd.Pole(r, 1) == o.kto[0] && fd.Pole(r, 2) == o.kto[1] && fd.Pole(r, 3) == o.kto[2]) wiersz = r;
    for (int r = kPierwszyObdarowany; r < kPierwszyObdarowany + kObdarowanychNaKopie && !wiersz; ++r) {
      bool pusty = true;
      for (int s = 1; s <= fd.PoleLiczbaSub(r); ++s) pusty = pusty && Pusty(fd.Pole(r, s));
      if (pusty) wiersz = r;
    }
    if (!wiersz) continue;
    for (int s = 1; s <= 3; ++s) fd.TSub(wiersz, s, o.kto[static_cast<std::size_t>(s - 1)]);
    fd.TSub(wiersz, sub, o.kwota);
  }
}

bool puste(const Kolumna& c) {
  return std::all_of(c.wartosci.begin(), c.wartosci.end(), [](const Wartosc1& w) { return zero(w.tresc); }) &&
         std::all_of(c.podpola.begin(), c.podpola.end(), [](const auto& p) { return pustePodpole(p.second); }) &&
         c.obdarowani.empty();
}

const RegulaKwoty* regulaKwoty(const FormularzDane& fd, int poz, int sub) { return RegulaKwotyPola(fd, poz, sub); }

// A person's first name and surname as the set holds them; empty when neither is typed.
std::string imieINazwisko(const FormularzZestawienie& z, int n) {
  return std::string(Obetnij(z.DaneOsobowe(n, DanaOsoby::Imie) + " " + z.DaneOsobowe(n, DanaOsoby::Nazwisko)));
}

std::string osoba(const FormularzZestawienie& z, int n) { return OsobaZestawu(z, n); }

// The possessive the page says of person `n`, by the sex the PESEL gives: "jej" of a woman, "jego"
// of a man, and "jego/jej" while no PESEL tells (a person filing with a NIP is as often a wife).
std::string zaimek(const FormularzZestawienie& z, int n) {
  const std::string plec = vivevodo::PESEL::plec(Obetnij(z.DaneOsobowe(n, DanaOsoby::PESEL)));
  return plec == "K" ? "jej" : plec == "M" ? "jego" : "jego/jej";
}

int skladaDlaTrybu(int tryb) { return tryb == 1 ? 1 : (tryb == 2 || tryb == 3) ? 2 : 3; }

const std::string kPitO(kKodPitO);
const std::string kPitD("PITD");
const std::string kOrdZu("ORDZU");

// The 1.5 % request of a return: KRS number, the amount asked for (as typed), the purpose and
// the consent; and its refund account: whose, the bank's country, the currency, the number and
// the BIC. What a return that goes hands over to the joint return when the joint return's own
// place is empty, and what the last page names otherwise.
struct Wniosek {
  std::string krs, kwota, cel, zgoda;
  bool jest() const { return !Pusty(krs); }
};
Wniosek czytajWniosek(const FormularzDane& fd, int krs) {
  return {std::string(Obetnij(fd.Pole(krs))), fd.Pole(krs + 1, 2), std::string(Obetnij(fd.Pole(krs + 2))), fd.Pole(krs + 3)};
}
void wpiszWniosek(FormularzDane& fd, int krs, const Wniosek& w) {
  fd.T(krs, w.krs);
  fd.TSub(krs + 1, 2, w.kwota);
  fd.T(krs + 2, w.cel);
  fd.T(krs + 3, w.zgoda);
}
std::vector<std::string> opisWniosku(const Wniosek& w) {
  std::vector<std::string> l{"    numer KRS: " + w.krs};
  if (!zero(w.kwota)) l.push_back("    wnioskowana kwota: " + KwotaDoOdczytu(WartoscLiczbowa(w.kwota)));
  if (!w.cel.empty()) l.push_back("    cel szczegółowy: " + w.cel);
  if (!pustePodpole(w.zgoda)) l.push_back("    zgoda na przekazanie organizacji danych: zaznaczone");
  return l;
}

struct Rachunek {
  std::string numer, bic, kraj, waluta;
  bool jest() const { return !Pusty(numer); }
};
Rachunek czytajRachunek(const FormularzDane& fd, const PozycjeRachunkuZwrotu& p) {
  return {std::string(Obetnij(fd.Pole(p.rachunek, 1))), std::string(Obetnij(fd.Pole(p.rachunek, 2))),
          std::string(Obetnij(fd.Pole(p.kraj))), std::string(Obetnij(fd.Pole(p.waluta)))};
}
// The account written as `kto`'s (1 taxpayer, 2 spouse) where the return names whose it is.
void wpiszRachunek(FormularzDane& fd, const PozycjeRachunkuZwrotu& p, const Rachunek& r, int kto) {
  fd.TSub(p.rachunek, 1, r.numer);
  fd.TSub(p.rachunek, 2, r.bic);
  fd.T(p.kraj, r.kraj);
  fd.T(p.waluta, r.waluta);
  if (p.osoby > 0) {
    fd.TSub(p.osoby, 1, kto == 1 ? "1" : "");
    fd.TSub(p.osoby, 2, kto == 2 ? "1" : "");
  }
}
void wyczyscRachunek(FormularzDane& fd, const PozycjeRachunkuZwrotu& p) { wpiszRachunek(fd, p, {}, 0); }
std::vector<std::string> opisRachunku(const Rachunek& r) {
  std::vector<std::string> l{"    numer rachunku: " + r.numer};
  if (!r.bic.empty()) l.push_back("    kod SWIFT: " + r.bic);
  if (!r.kraj.empty()) l.push_back("    kraj banku: " + r.kraj);
  if (!r.waluta.empty()) l.push_back("    waluta: " + r.waluta);
  return l;
}
// The joint return's account is the spouse's: her box ticked, not his.
bool rachunekMalzonka(const FormularzDane& fd, const PozycjeRachunkuZwrotu& p) {
  return p.osoby > 0 && !pustePodpole(fd.Pole(p.osoby, 2)) && pustePodpole(fd.Pole(p.osoby, 1));
}

std::string nazwaFormularza(const FormularzDane& fd) { return NazwaFormularzaZestawu(fd); }

// What of the spouse's column of a joint PIT-36 a PIT-37 cannot carry, as the last page names
// it: each position of hers holding a value she typed with no PIT-37 line of its own
// (PozycjePit37WPit36 read backwards), each value of a pair of sub-values of hers but her card's
// (the year of section C's exemption, the sources of her losses), and each PIT-36 attachment of
// hers but PIT/O (PIT/B, PIT/Z, PIT/BR, PIT/DS, PIT/M, PIT/IP, PIT/ZG, PIT/MIT). What the return
// computes from other figures does not count: it follows from what moves. Empty: her own return
// can be a PIT-37.
std::vector<std::string> tylkoWPit36(const FormularzZestawienie& z, const FormularzDane& wspolne) {
  std::vector<std::string> l;
  std::vector<int> naPit37;
  for (const auto& [p37, p36] : TabelaPit37DoMalzonkaPit36().kolumny) naPit37.push_back(p36);
  const auto wpisana = [&](int poz, int sub) {
    const std::string& v = wspolne.Pole(poz, sub);
    if (const RegulaKwoty* r = regulaKwoty(wspolne, poz, sub)) return r->edytowalne && !zero(v);
    return !pustePodpole(v);
  };
  // Her PIT/ZG copies the joint return takes are named as themselves: the return fills its
  // spouse's foreign income (294) and credit (300) from them.
  std::vector<const FormularzDane*> jejPitZG;
  for (const auto& fd : z.aFormularzDane)
    if (fd->nSklada == 2 && fd->cFormularz == "PITZG" && z.WSkladzie(*fd))
      if (const auto zz = ZeznanieDlaZalacznika(*fd, &z); zz && zz->kod == Pit36().kod) jejPitZG.push_back(fd.get());
  for (const auto& [podatnika, malzonka] : KolumnyOsobPit36()) {
    if (std::find(naPit37.begin(), naPit37.end(), malzonka) != naPit37.end()) continue;
    if (!jejPitZG.empty() && (malzonka == 294 || malzonka == 300)) continue;
    bool jest = false;
    for (int s = 1; s <= wspolne.PoleLiczbaSub(malzonka) && !jest; ++s) jest = wpisana(malzonka, s);
    if (jest) l.push_back("poz. " + std::to_string(malzonka));
  }
  for (const PodpoleOsob& p : kPodpolaOsobPit36)
    if (p.pozycja != 540 && !pustePodpole(wspolne.Pole(p.pozycja, p.malzonka)))
      l.push_back("poz. " + std::to_string(p.pozycja));
  for (const auto& fd : z.aFormularzDane)
    if (fd->nSklada == 2 && fd->cZalacznikDo == Pit36().kod && fd->cFormularz != kPitO) l.push_back(nazwaFormularza(*fd));
  for (const FormularzDane* fd : jejPitZG) l.push_back(nazwaFormularza(*fd));
  return l;
}

// Her forms of the composition that only a PIT-36 takes (every attachment of hers a PIT-36
// takes but PIT/O, her PIT/ZG copies given to PIT-36 included), by their names; the set's one
// PIT/D is the set's, not hers.
std::vector<std::string> jejZalacznikiPit36(const FormularzZestawienie& z) {
  std::vector<std::string> l;
  for (const auto& fd : z.aFormularzDane) {
    if (fd->nSklada != 2 || fd->cFormularz == kKodPitO || fd->cFormularz == "PITD" || !z.WSkladzie(*fd)) continue;
    if (const auto zz = ZeznanieDlaZalacznika(*fd, &z); zz && zz->kod == Pit36().kod) l.push_back(nazwaFormularza(*fd));
  }
  return l;
}

// What the set kept of hers while one person filed counts again once she files: each form of
// hers the composition holds is made, and takes its record back, as a form added again does (a
// set opened so holds her forms as records apart, no form data of hers made for them).
void przywrocJejFormularze(FormularzZestawienie& z) {
  for (const FormularzZestawienie::MiejsceWSkladzie& m : FormularzZestawienie::Sklad()) {
    if (!m.kod) continue;
    const std::string doF = m.zalacznikDo ? m.zalacznikDo : "";
    for (int n = 1; n <= z.IleWSkladzie(2, m.kod, doF); ++n) {
      const auto formy = z.WybierzWszystkie(2, std::string(m.kod));
      if (std::none_of(formy.begin(), formy.end(), [&](const FormularzDane* fd) {
            return fd->cZalacznikDo.value_or("") == doF && fd->nZalacznikNr.value_or(1) == n;
          }))
        z.StworzFormularz(2, m.kod, n, doF);
    }
  }
}

// Spouses filing separately where she holds no scale return of her own but her PIT-11 slips or a
// form of hers need one: she gets the one a joint return made separate gives her, a PIT-37, or a
// PIT-36 where a form of hers only a PIT-36 takes (her PIT/B, her PIT/ZG of PIT-36) needs it;
// her slips' sums written into it by the PIT-11 wizard's own writing. Where nothing of hers needs
// a return none is made, so that separate, individual and separate again leaves her flags as they
// were.
void jejZeznanieOsobno(FormularzZestawienie& z) {
  if (z.nSklada() != 3 || z.lPit36[2] || z.lPit37[2]) return;
  const std::vector<std::string> pit36 = jejZalacznikiPit36(z);
  bool potrzebne = !pit36.empty() || !z.aPit11[2].empty();
  // Her PIT/O or ORD-ZU of a scale return.
  for (const auto& fd : z.aFormularzDane)
    if (!potrzebne && fd->nSklada == 2 && z.WSkladzie(*fd))
      if (const auto zz = ZeznanieDlaZalacznika(*fd, &z); zz && (zz->kod == Pit36().kod || zz->kod == Pit37().kod))
        potrzebne = true;
  if (!potrzebne) return;
  z.DodajFormularz(2, pit36.empty() ? Pit37().kod : Pit36().kod);
  if (!z.aPit11[2].empty()) KreatorPit11::WpiszSumy(z, 2, z.aPit11[2]);
}

// Whether she holds a scale return of her own that the set kept while one person filed.
bool jejZachowaneZeznanie(const FormularzZestawienie& z) { return z.lPit36[2] || z.lPit37[2]; }

// What the change does with the returns: the forms read, the values moved.
struct Przebieg {
  int z = 0, na = 0;  // the set's nSklada before and after
  // The kind of main return (PIT-37 or PIT-36) whose figures move; null when none does. `cel`
  // is the kind of the return they move to: the same, or PIT-36 where a spouse's PIT-37 comes
  // into a joint PIT-36.
  const Glowne* g = nullptr;
  const Glowne* cel = nullptr;
  const Tabela* tabela = nullptr;
  // The main return and its PIT/O copies the values come from, and whose column.
  FormularzDane* zrodlo = nullptr;
  std::vector<FormularzDane*> zrodloPitO;
  Kolumna kolumna;
  std::vector<Kolumna> kolumnyPitO;
  // Her 1.5 % request and refund account moving with her return, where the new return has the
  // place free (separate to joint: the joint return's; joint to separate: her account, named
  // hers on the joint return); the joint return's account of hers going (joint to individual).
  std::optional<Wniosek> wniosek;
  std::optional<Rachunek> rachunek;
  bool usunRachunekMalzonki = false;
  // The ORD-ZU of her return that goes with it.
  bool ordZu = false;
  // The PIT/D goes to the joint return (it was hers, or on a return that goes).
  bool pitDDoWspolnego = false;
  // His own PIT-37 where the joint return is a PIT-36 because hers is: its figures go into the
  // new PIT-36's taxpayer column, its PIT/O copies become the PIT-36's, and it goes.
  FormularzDane* jegoPit37 = nullptr;
  Kolumna kolumnaJego;
  std::vector<Wpisy> pitOJego;
  bool ordZuJego = false;
  // One person's set made joint while she holds her own scale return kept from filing
  // separately: the change is the one from spouses filing separately, her return coming into the
  // joint return's spouse column, made once her kept forms count again.
  bool przezOsobno = false;
  PlanZmianySposobu plan;
};

// The other kind of main return than `g`.
const Glowne& inne(const Glowne& g) { return &g == &Pit36() ? Pit37() : Pit36(); }

// The PIT/D's amounts as the last page names them.
std::vector<std::string> kwotyPitD(const FormularzZestawienie& z, const std::vector<int>& pozycje) {
  std::vector<std::string> l;
  const FormularzDane* d = z.lPitD ? z.ZnajdzFormularz(std::nullopt, kPitD) : nullptr;
  if (!d) return l;
  for (int p : pozycje)
    if (!zero(d->Pole(p))) l.push_back("    poz. " + std::to_string(p) + ": " + KwotaDoOdczytu(d->W(p)));
  return l;
}
// The PIT/D's totals deducted in a PIT-36 or PIT-37 (interest, housing from income, from tax).
const std::vector<int> kPitDRazem{12, 22, 31};

// A person's name alone, for the PIT/D's columns.
std::string imie(const FormularzZestawienie& z, int n) {
  const std::string i = imieINazwisko(z, n);
  return i.empty() ? std::string(n == 1 ? "podatnik" : "małżonek") : i;
}

// Made separate: the set's one PIT/D stays one ("Małżonkowie, bez względu na sposób rozliczenia
// podatku (indywidualnie albo wspólnie), wypełniają jeden załącznik PIT/D"), and the spouses'
// request in it becomes active. Its carrier's return deducts each total whole until the other
// spouse's part is typed in the other spouse's column; the page names that column for each total
// there is, of the kinds of return both file after the change (PIT-36 or PIT-37: both, her new
// return being one; PIT-28: when each files one).
std::vector<std::string> pitDNaOsobno(const FormularzZestawienie& z, const std::string& zeznanie) {
  std::vector<std::string> l;
  const FormularzDane* d = z.lPitD ? z.ZnajdzFormularz(std::nullopt, kPitD) : nullptr;
  if (!d) return l;
  const int kogo = z.nPitDKogo().value_or(1);
  const std::string pitD = NazwaFormularza(kPitD);
  const std::string inny = kogo == 1 ? "małżonka" : "podatnika";
  l.push_back("Małżonkowie, bez względu na sposób rozliczenia, wypełniają jeden " + pitD + " z danymi obojga: " +
              "pozostanie on przy zeznaniu " + zeznanie + " " + osoba(z, kogo) + ", a do zeznania " + inny +
              " nie powstanie osobny " + pitD + ".");
  l.push_back("Małżonkowie rozliczający się osobno dzielą jego kwoty we wniosku małżonków: całą kwotę odliczy zeznanie " +
              zeznanie + " " + osoba(z, kogo) + ", dopóki w " + pitD + " nie wpiszesz części " + osoba(z, 3 - kogo) + " w " +
              zaimek(z, 3 - kogo) + " kolumnie:");
  const std::size_t naglowek = l.size();
  for (const KolumnyWnioskuPitD& k : kKolumnyWnioskuPitD) {
    if (k.rodzaj == 1 && !(z.lPit28[1] && z.lPit28[2])) continue;
    if (zero(d->Pole(k.razem))) continue;
    l.push_back("    poz. " + std::to_string(k.razem) + ": " + KwotaDoOdczytu(d->W(k.razem)) + "; część " + inny +
                " wpisz w poz. " + std::to_string(k.malzonek));
  }
  if (l.size() == naglowek) l.push_back("    " + pitD + " nie ma jeszcze kwot do odliczenia.");
  return l;
}

// Made joint: a joint return deducts the PIT/D's totals, and spouses filing jointly make no
// request, so the amounts of both of its columns go back into the totals they were split from;
// the page names each one, nothing is dropped unsaid.
std::vector<std::string> pitDNaWspolnie(const FormularzZestawienie& z, const std::string& zeznanie) {
  std::vector<std::string> l;
  const FormularzDane* d = z.lPitD ? z.ZnajdzFormularz(std::nullopt, kPitD) : nullptr;
  if (!d) return l;
  const int kogo = z.nPitDKogo().value_or(1);
  const std::string pitD = NazwaFormularza(kPitD);
  std::vector<std::string> kwoty;
  for (const KolumnyWnioskuPitD& k : kKolumnyWnioskuPitD) {
    std::string t;
    for (const auto& [poz, kto] : {std::pair{k.przekazujacy, kogo}, {k.malzonek, 3 - kogo}})
      if (!zero(d->Pole(poz)))
        t += std::string(t.empty() ? "" : " i ") + "poz. " + std::to_string(poz) + " (" + imie(z, kto) +
             "): " + KwotaDoOdczytu(d->W(poz));
    if (!t.empty())
      kwoty.push_back("    " + t + " \u2192 poz. " + std::to_string(k.razem) + ": " + KwotaDoOdczytu(d->W(k.razem)) +
                      (k.rodzaj == 1 ? " (w PIT-28)" : ""));
  }
  if (kwoty.empty()) return l;
  l.push_back("Wspólnie rozliczający się małżonkowie nie składają wniosku w " + pitD +
              ": kwoty obu jego kolumn wrócą do całych kwot, które odliczy wspólne zeznanie " + zeznanie + ":");
  l.insert(l.end(), kwoty.begin(), kwoty.end());
  return l;
}
// The return the PIT/D is attached to, by the head's number: 1 PIT-28, 2 PIT-36, 3 PIT-37.
std::string zeznaniePitD(const FormularzZestawienie& z) {
  const int g = z.nPitDGdzie().value_or(1);
  return NazwaFormularza(g == 2 ? Pit36().kod : g == 3 ? Pit37().kod : std::string("PIT28"));
}

// A return the change takes out of the set takes its e-declaration with it, unless that one
// is filed (sent, confirmed or sent elsewhere): nothing can make its signed document and
// receipt again, so the set keeps it as it is, beside the returns the change leaves.
bool wyslanaZostaje(const FormularzZestawienie& z, const FormularzDane& zeznanie) {
  const std::shared_ptr<EDeklaracjaZestawienia> e = z.ZnajdzEDeklaracje(zeznanie);
  return e && e->Wyslana();
}

// What the last page says of the e-declaration of a return the change takes out: that it goes,
// or, filed, what of it stays and how that return changes.
std::vector<std::string> opisEDeklaracjiUsuwanego(const FormularzZestawienie& z, const FormularzDane& zeznanie) {
  const std::shared_ptr<EDeklaracjaZestawienia> e = z.ZnajdzEDeklaracje(zeznanie);
  if (!e) return {};
  if (!e->Wyslana()) return {"Usunięta zostanie też jego e-deklaracja."};
  std::vector<std::string> l{"Jego e-deklaracja została wysłana i pozostanie w zestawieniu bez zmian, a z nią:"};
  const EDeklaracjaWysylka* r = e->oWysylka() ? e->oWysylka()->Rekord() : nullptr;
  const std::string zostaje = r ? UtraconeZWyslanej(*r, true) : std::string();
  for (std::size_t od = 0, n; od < zostaje.size(); od = n) {
    n = std::min(zostaje.find('\r', od + 1), zostaje.size());
    if (const std::string_view w = Obetnij(std::string_view(zostaje).substr(od, n - od)); !w.empty())
      l.push_back("    " + std::string(w));
  }
  l.push_back(ZmianaWyslanegoZeznania());
  return l;
}

Przebieg zaplanuj(const FormularzZestawienie& z, int tryb) {
  Przebieg p;
  p.z = z.nSklada();
  p.na = skladaDlaTrybu(tryb);
  auto& linie = p.plan.linie;
  const std::string pitO = NazwaFormularza(kPitO);
  const Tabela& kO = TabelaPitO();
  const auto ma = [&](const Glowne& g, int kto) { return (z.*g.jest)[kto]; };
  const auto dodaj = [&](std::vector<std::string> l) { linie.insert(linie.end(), l.begin(), l.end()); };
  // What the set keeps per person (her PIT-11 slips, the months ticked for her children) counts
  // on the joint return once the set is joint.
  const auto liczoneWeWspolnym = [&] {
    if (const std::size_t n = z.aPit11[2].size(); n > 0)
      linie.push_back("Informacje PIT-11 małżonka (" + std::to_string(n) + ") będą liczone we wspólnym zeznaniu.");
    for (const WierszDziecka& d : z.aDzieci)
      if (const int m = d.IleMiesiecy(2); m > 0)
        linie.push_back("Miesiące ulgi na dziecko " + std::string(Obetnij(d.imie)) + " zaznaczone małżonkowi (" +
                        std::to_string(m) + ") będą liczone we wspólnym zeznaniu.");
  };

  const auto czytajPitO = [&](int kto, bool malzonka) {
    for (int n = 1; n <= (z.*p.g->pitO)[kto]; ++n)
      if (FormularzDane* o = z.ZnajdzFormularz(kto, kPitO, n, p.g->kod)) {
        p.zrodloPitO.push_back(o);
        p.kolumnyPitO.push_back(czytaj(*o, kO, malzonka));
      }
  };
  // What the wizard does not do, said with its reason and the way out, one line each as the
  // page shows them: it never puts the figures of two scale returns of one person (or of the
  // couple's joint return) into one return, since one person files one of them for the year,
  // PIT-36 or PIT-37; nor a joint column into a spouse's own return of the other kind, since it
  // does not merge two returns. The way out is the forms tree's "Odłącz formularz" on the
  // return that should not be there, its figures typed first into the one that stays.
  const std::string p36 = NazwaFormularza(Pit36().kod), p37 = NazwaFormularza(Pit37().kod);
  const auto nieZmieniony = [&](const std::string& wstep, const std::string& powod, const std::string& wyjscie) {
    p.plan.przeszkoda = wstep + " " + powod + " więc sposób rozliczania nie zostanie zmieniony.\n" + wyjscie +
                        " i uruchom ten kreator ponownie.";
  };
  const auto dwaZeznania = [&](const std::string& wstep, const char* kto) {
    nieZmieniony(wstep, std::string("a ") + kto + " za rok jedno zeznanie według skali, " + p36 + " albo " + p37 + ",",
                 "Odłącz zbędne zeznanie przyciskiem „Odłącz formularz” (jego kwoty przepisz wcześniej "
                 "do zeznania, które zostaje)");
  };

  if (p.z == 2 && p.na != 2) {
    // The joint return's spouse column leaves it.
    if (ma(Pit36(), 1) && ma(Pit37(), 1)) {
      dwaZeznania("W zestawieniu są wspólne zeznania " + p36 + " i " + p37 + ",", "małżonkowie składają wspólnie");
      return p;
    }
    p.g = ma(Pit36(), 1) ? &Pit36() : ma(Pit37(), 1) ? &Pit37() : nullptr;
    if (!p.g) return p;
    const Glowne& g = *p.g;
    p.cel = p.g;
    p.tabela = &g.tabela;
    if (p.na == 3 && ma(inne(g), 2)) {
      const std::string jej = NazwaFormularza(inne(g).kod), wspolne = NazwaFormularza(g.kod);
      nieZmieniony("Małżonek ma w zestawieniu własne zeznanie " + jej + ".",
                   "Kwoty z " + zaimek(z, 2) + " kolumny wspólnego " + wspolne +
                       " musiałyby trafić do tego zeznania, a kreator nie łączy kwot dwóch zeznań,",
                   "Odłącz zeznanie " + jej + " małżonka przyciskiem „Odłącz formularz” (jego kwoty przepisz "
                   "wcześniej do kolumny małżonka wspólnego " + wspolne + ")");
      return p;
    }
    const std::string nazwa = NazwaFormularza(g.kod);
    p.zrodlo = z.ZnajdzFormularz(1, g.kod);
    if (!p.zrodlo) return p;
    // Made separate, a joint PIT-36 gives her a PIT-37 where her column holds only what a
    // PIT-37 carries (a return of her own she holds already stays hers).
    std::vector<std::string> tylko36;
    if (p.na == 3 && &g == &Pit36() && !ma(g, 2)) {
      tylko36 = tylkoWPit36(z, *p.zrodlo);
      if (tylko36.empty()) {
        p.cel = &Pit37();
        p.tabela = &TabelaPit37DoMalzonkaPit36();
      }
    }
    const Glowne& cel = *p.cel;
    const std::string nazwaCelu = NazwaFormularza(cel.kod);
    p.kolumna = czytaj(*p.zrodlo, *p.tabela, true);
    czytajPitO(1, true);
    const bool jejRachunek = rachunekMalzonka(*p.zrodlo, g.rachunek) && czytajRachunek(*p.zrodlo, g.rachunek).jest();
    if (p.na == 3) {
      linie.push_back("Wspólne zeznanie " + nazwa + " zostanie zeznaniem " + osoba(z, 1) + ".");
      if (ma(g, 2)) {
        linie.push_back("Zeznaniem " + nazwa + " " + osoba(z, 2) + " pozostanie " + zaimek(z, 2) + " własne zeznanie.");
      } else if (&cel != &g) {
        linie.push_back("Powstanie zeznanie " + nazwaCelu + " " + osoba(z, 2) + ", bo " + zaimek(z, 2) +
                        " dochody i odliczenia we wspólnym zeznaniu " + nazwa + " mieszczą się w zeznaniu " + nazwaCelu + ".");
      } else if (!tylko36.empty()) {
        std::string t;
        for (std::size_t i = 0; i < tylko36.size() && i < 3; ++i) t += (i ? ", " : "") + tylko36[i];
        if (tylko36.size() > 3) t += " i inne";
        linie.push_back("Powstanie zeznanie " + nazwa + " " + osoba(z, 2) + ", bo zeznanie " +
                        NazwaFormularza(Pit37().kod) + " nie mieści " + zaimek(z, 2) +
                        " pozycji i załączników ze wspólnego zeznania: " + t + ".");
      } else {
        linie.push_back("Powstanie zeznanie " + nazwa + " " + osoba(z, 2) + ".");
      }
      if (!puste(p.kolumna)) linie.push_back("Zostaną do niego przeniesione kwoty z kolumny małżonka.");
      if (jejRachunek) {
        const Rachunek r = czytajRachunek(*p.zrodlo, g.rachunek);
        const FormularzDane* jej = ma(g, 2) ? z.ZnajdzFormularz(2, g.kod) : nullptr;
        if (jej && czytajRachunek(*jej, g.rachunek).jest()) {
          // Her own return names an account already: that one stays.
          p.usunRachunekMalzonki = true;
          linie.push_back("Rachunek do zwrotu małżonka we wspólnym zeznaniu (poz. " + std::to_string(g.rachunek.rachunek) +
                          ") zostanie usunięty, bo " + zaimek(z, 2) + " zeznanie ma własny:");
        } else {
          p.rachunek = r;
          linie.push_back("Rachunek do zwrotu małżonka (poz. " + std::to_string(g.rachunek.rachunek) +
                          ") zostanie przeniesiony do " + zaimek(z, 2) + " zeznania:");
        }
        dodaj(opisRachunku(r));
      }
      dodaj(pitDNaOsobno(z, zeznaniePitD(z)));
    } else {
      const bool kwotyPitO = std::any_of(p.kolumnyPitO.begin(), p.kolumnyPitO.end(), [](const Kolumna& c) { return !puste(c); });
      if (puste(p.kolumna) && !kwotyPitO)
        linie.push_back("Kolumna małżonka zeznania " + nazwa + " jest pusta: nic nie zostanie usunięte.");
      else
        linie.push_back("Z zeznania " + nazwa + " zostaną usunięte kwoty " + osoba(z, 2) + ".");
      if (jejRachunek) {
        p.usunRachunekMalzonki = true;
        linie.push_back("Z zeznania " + nazwa + " zostanie usunięty rachunek do zwrotu małżonka (poz. " +
                        std::to_string(g.rachunek.rachunek) + "):");
        dodaj(opisRachunku(czytajRachunek(*p.zrodlo, g.rachunek)));
      }
      if (const std::size_t n = z.aPit11[2].size(); n > 0)
        linie.push_back("Nie będą liczone informacje PIT-11 małżonka: " + std::to_string(n) + ".");
      for (const WierszDziecka& d : z.aDzieci)
        if (const int m = d.IleMiesiecy(2); m > 0)
          linie.push_back("Nie będą liczone miesiące ulgi na dziecko " + std::string(Obetnij(d.imie)) +
                          " zaznaczone małżonkowi: " + std::to_string(m) + ".");
      if (z.lPitD) {
        // A joint return deducts the PIT/D's totals: no part of them is the spouse's alone.
        linie.push_back("Załącznik " + NazwaFormularza(kPitD) + " pozostanie przy zeznaniu " + zeznaniePitD(z) + " " +
                        osoba(z, 1) + " z kwotami do odliczenia:");
        dodaj(kwotyPitD(z, kPitDRazem));
      }
    }
    return p;
  }

  if (p.z == 1 && p.na == 2 && jejZachowaneZeznanie(z)) {
    // Planned on a copy of the set with her kept forms counting again (spouses filing
    // separately): the copy is what the change is made from.
    ZmianaNaKopii osobno(z, [](FormularzZestawienie& s) {
      s.UstawSklada(3);
      przywrocJejFormularze(s);
      return true;
    });
    p.przezOsobno = true;
    if (!osobno.po()) {
      p.plan.przeszkoda = "Zachowanych formularzy małżonka nie udało się przywrócić, więc sposób rozliczania nie "
                          "zostanie zmieniony.";
      return p;
    }
    Przebieg q = zaplanuj(*osobno.po(), tryb);
    // Her kept forms are not in the forms tree of one person's set: the way out says where they are.
    if (!q.plan.przeszkoda.empty())
      p.plan.przeszkoda = q.plan.przeszkoda + "\nZachowane formularze małżonka są w drzewie formularzy po zmianie "
                                              "sposobu rozliczania na „" +
                          KreatorDodajUsunMalzonka::typSposobuRozliczania(4) + "”.";
    linie.push_back("Zestawienie zachowało zeznanie " +
                    NazwaFormularza((z.lPit36[2] ? Pit36() : Pit37()).kod) + " " + osoba(z, 2) +
                    " z rozliczenia osobnego: wspólne zeznanie przejmie je jak przy zmianie z rozliczenia osobnego.");
    dodaj(std::move(q.plan.linie));
    return p;
  }

  if (p.z == 1 && p.na == 2) {
    // No figures move: the joint return's spouse column starts empty, and what the set kept of
    // hers while it was one person's counts again.
    liczoneWeWspolnym();
    return p;
  }

  if (p.z == 3 && p.na == 2) {
    // The spouse's own return comes into the joint return's spouse column: a return of the
    // same kind, or her PIT-37 into his PIT-36 (a joint return with business income taxed by
    // the scale is a PIT-36).
    if (ma(Pit36(), 2) && ma(Pit37(), 2)) {
      dwaZeznania("Małżonek ma w zestawieniu zeznania " + p36 + " i " + p37 + ",", "jedna osoba składa");
      return p;
    }
    p.g = ma(Pit36(), 2) ? &Pit36() : ma(Pit37(), 2) ? &Pit37() : nullptr;
    if (!p.g) return p;
    const Glowne& g = *p.g;
    p.cel = p.g;
    p.tabela = &g.tabela;
    if (ma(inne(g), 1)) {
      if (ma(g, 1)) {
        dwaZeznania("Podatnik ma w zestawieniu zeznania " + p36 + " i " + p37 + ",", "jedna osoba składa");
        return p;
      }
      if (&g == &Pit37()) {
        p.cel = &Pit36();
        p.tabela = &TabelaPit37DoMalzonkaPit36();
      } else {
        // His PIT-37 gives way to a joint PIT-36.
        p.jegoPit37 = z.ZnajdzFormularz(1, Pit37().kod);
        if (!p.jegoPit37) return p;
        p.kolumnaJego = czytaj(*p.jegoPit37, TabelaPit37DoPodatnikaPit36(), false);
        for (int n = 1; n <= z.nPit37PitO[1]; ++n)
          if (const FormularzDane* o = z.ZnajdzFormularz(1, kPitO, n, Pit37().kod)) p.pitOJego.push_back(wszystkieWpisy(*o));
        p.ordZuJego = z.ZnajdzFormularz(1, kOrdZu, std::nullopt, Pit37().kod) != nullptr;
      }
    }
    const Glowne& cel = *p.cel;
    const std::string nazwa = NazwaFormularza(g.kod);
    const std::string nazwaCelu = NazwaFormularza(cel.kod);
    p.zrodlo = z.ZnajdzFormularz(2, g.kod);
    if (!p.zrodlo) return p;
    p.kolumna = czytaj(*p.zrodlo, *p.tabela, false);
    czytajPitO(2, false);
    if (p.jegoPit37) {
      const std::string nazwa37 = NazwaFormularza(Pit37().kod);
      linie.push_back("Powstanie wspólne zeznanie " + nazwaCelu + " " + osoba(z, 1) + ".");
      linie.push_back("Wspólne zeznanie małżonków, z których jeden składa " + nazwaCelu + ", to " + nazwaCelu + ".");
      linie.push_back("Zeznanie " + nazwa37 + " " + osoba(z, 1) + " zostanie usunięte.");
      dodaj(opisEDeklaracjiUsuwanego(z, *p.jegoPit37));
      if (p.ordZuJego) linie.push_back("Usunięty zostanie też jego załącznik " + NazwaFormularza(kOrdZu) + ".");
      if (!puste(p.kolumnaJego))
        linie.push_back("Jego kwoty zostaną przeniesione do kolumny podatnika zeznania " + nazwaCelu + ".");
      if (!p.pitOJego.empty())
        linie.push_back("Załączniki " + pitO + " podatnika do " + nazwa37 + " zostaną załącznikami do " + nazwaCelu +
                        " z tymi samymi kwotami.");
    } else {
      linie.push_back(ma(cel, 1) ? "Zeznanie " + nazwaCelu + " " + osoba(z, 1) + " stanie się wspólne."
                                 : "Powstanie wspólne zeznanie " + nazwaCelu + " " + osoba(z, 1) + ".");
    }
    if (&cel != &g)
      linie.push_back("Wspólne zeznanie podatnika z działalnością opodatkowaną według skali to " + nazwaCelu + ".");
    linie.push_back("Zeznanie " + nazwa + " " + osoba(z, 2) + " zostanie usunięte.");
    dodaj(opisEDeklaracjiUsuwanego(z, *p.zrodlo));
    if (z.ZnajdzFormularz(2, kOrdZu, std::nullopt, g.kod)) {
      p.ordZu = true;
      linie.push_back("Usunięty zostanie też jego załącznik " + NazwaFormularza(kOrdZu) + ".");
    }
    if (!puste(p.kolumna))
      linie.push_back("Jego kwoty zostaną przeniesione do kolumny małżonka" +
                      (&cel != &g ? " zeznania " + nazwaCelu : std::string()) + ".");
    if (!p.zrodloPitO.empty()) {
      linie.push_back("Załącznik " + pitO + " małżonka zostanie usunięty.");
      if (std::any_of(p.kolumnyPitO.begin(), p.kolumnyPitO.end(), [](const Kolumna& c) { return !puste(c); }))
        linie.push_back("Jego kwoty zostaną przeniesione do kolumny małżonka w " + pitO + ".");
    }
    liczoneWeWspolnym();
    // Her 1.5 % request and her refund account: the joint return has one of each. Hers takes
    // the place while his is empty; otherwise the page names what goes, value by value.
    const FormularzDane* wspolne = ma(cel, 1) ? z.ZnajdzFormularz(1, cel.kod) : p.jegoPit37;
    const Glowne& jego = p.jegoPit37 ? Pit37() : cel;
    if (const Wniosek w = czytajWniosek(*p.zrodlo, g.krs); w.jest()) {
      if (!wspolne || !czytajWniosek(*wspolne, jego.krs).jest()) {
        p.wniosek = w;
        linie.push_back("Wniosek małżonka o przekazanie 1,5% podatku (poz. " + std::to_string(g.krs) +
                        ") zostanie przeniesiony do wspólnego zeznania (poz. " + std::to_string(cel.krs) + "):");
      } else {
        linie.push_back("Wspólne zeznanie ma jeden wniosek o przekazanie 1,5% podatku, podatnika (KRS " +
                        czytajWniosek(*wspolne, jego.krs).krs + "), więc wniosek małżonka (poz. " + std::to_string(g.krs) +
                        ") zostanie usunięty:");
      }
      dodaj(opisWniosku(w));
    }
    if (const Rachunek r = czytajRachunek(*p.zrodlo, g.rachunek); r.jest()) {
      if (!wspolne || !czytajRachunek(*wspolne, jego.rachunek).jest()) {
        p.rachunek = r;
        linie.push_back("Rachunek do zwrotu małżonka (poz. " + std::to_string(g.rachunek.rachunek) +
                        ") zostanie przeniesiony do wspólnego zeznania (poz. " + std::to_string(cel.rachunek.rachunek) +
                        (cel.rachunek.osoby > 0 ? ", jako rachunek małżonka" : "") + "):");
      } else {
        linie.push_back("Wspólne zeznanie ma jeden rachunek do zwrotu, podatnika (" +
                        czytajRachunek(*wspolne, jego.rachunek).numer + "), więc rachunek małżonka (poz. " +
                        std::to_string(g.rachunek.rachunek) + ") zostanie usunięty:");
      }
      dodaj(opisRachunku(r));
    }
    if (z.lPitD) {
      const int gdzie = z.nPitDGdzie().value_or(cel.numerPitD);
      const bool jej = z.nPitDKogo().value_or(1) == 2;
      p.pitDDoWspolnego = jej || gdzie != cel.numerPitD;
      if (p.pitDDoWspolnego)
        linie.push_back("Załącznik " + NazwaFormularza(kPitD) + " zostanie dołączony do wspólnego zeznania " + nazwaCelu +
                        ".");
      dodaj(pitDNaWspolnie(z, nazwaCelu));
    }
  }
  return p;
}

// Makes person `kto` hold at least `ile` PIT/O copies of the main return.
void kopiePitO(FormularzZestawienie& z, const Glowne& g, int kto, int ile) {
  while ((z.*g.pitO)[kto] < ile) z.DodajFormularz(kto, kPitO, g.kod);
}

}  // namespace

int SposobRozliczaniaZestawu(const FormularzZestawienie& z) {
  if (z.nSklada() == 1) return 1;
  if (z.nSklada() == 2) return (z.nOpcjaWspolnegoRozliczania <=> Liczba(1)) == 0 ? 2 : 3;
  return 4;
}


PlanZmianySposobu ZaplanujZmianeSposobu(const FormularzZestawienie& z, int tryb) {
  PlanZmianySposobu plan = zaplanuj(z, tryb).plan;
  if (!plan.przeszkoda.empty()) return plan;
  // The change made on a copy of the set and recomputed: the page names the figures the
  // returns will hold by their own calculation, and "Zakończ" keeps that result.
  plan.zmiana = std::make_shared<ZmianaNaKopii>(z, [tryb](FormularzZestawienie& s) { return ZmienSposobRozliczania(s, tryb); });
  const FormularzZestawienie* po = plan.zmiana->po();
  if (!po) {
    plan.przeszkoda = "Zmiana sposobu rozliczania nie powiodła się na kopii zestawienia, więc sposób rozliczania nie "
                      "zostanie zmieniony.";
    plan.zmiana.reset();
    return plan;
  }
  // The single parent's way, as the set's own rule reads it before and after (the set's answer
  // stays stored while spouses file): a change that ends it or brings it back says so first.
  const bool bylo = z.WychowujeSamotnieDzieci();
  const bool bedzie = po->WychowujeSamotnieDzieci();
  if (bylo != bedzie) {
    const std::vector<std::string> l =
        bylo ? std::vector<std::string>{"Zeznanie nie będzie rozliczone w sposób przewidziany dla osób samotnie "
                                        "wychowujących dzieci: małżonkowie nie rozliczają się w ten sposób.",
                                        "Zapisana odpowiedź, że samotnie wychowujesz dzieci, pozostanie w zestawieniu, a ten "
                                        "sposób wróci po zmianie na rozliczenie indywidualne."}
             : std::vector<std::string>{"Zeznanie znów będzie rozliczone w sposób przewidziany dla osób samotnie "
                                        "wychowujących dzieci: zestawienie zachowało odpowiedź, że samotnie "
                                        "wychowujesz dzieci."};
    plan.linie.insert(plan.linie.begin(), l.begin(), l.end());
  }
  // One person's set made separate: her own return, where the change makes one, is named with
  // why it is the kind it is and what fills it.
  if (z.nSklada() == 1 && po->nSklada() == 3)
    for (const Glowne* g : {&Pit37(), &Pit36()}) {
      if ((z.*g->jest)[2] || !(po->*g->jest)[2]) continue;
      const std::string nazwa = NazwaFormularza(g->kod);
      std::string l = "Powstanie zeznanie " + nazwa + " " + osoba(*po, 2);
      if (const std::vector<std::string> tylko36 = jejZalacznikiPit36(*po); g == &Pit36() && !tylko36.empty()) {
        std::string t;
        for (const std::string& n : tylko36) t += (t.empty() ? "" : ", ") + n;
        l += ", bo zeznanie " + NazwaFormularza(Pit37().kod) + " nie mieści " + zaimek(*po, 2) + " załączników: " + t;
      }
      plan.linie.push_back(l + ".");
      if (const std::size_t n = po->aPit11[2].size(); n > 0)
        plan.linie.push_back("Informacje PIT-11 małżonka (" + std::to_string(n) + ") zostaną wpisane do " +
                             zaimek(*po, 2) + " zeznania " + nazwa + ".");
    }
  const std::vector<std::string> roznica = plan.zmiana->LinieStrony();
  plan.linie.insert(plan.linie.end(), roznica.begin(), roznica.end());
  return plan;
}

bool ZmienSposobRozliczania(FormularzZestawienie& z, int tryb) {
  Przebieg p = zaplanuj(z, tryb);
  if (!p.plan.przeszkoda.empty()) return false;
  const Tabela& kO = TabelaPitO();

  // Out of the old returns first, in the old shape of their tables: a value left in a line the
  // new shape lacks would be kept aside and come back with a later change.
  if (p.zrodlo && p.z == 2) {
    // The whole column of the joint return's own kind, whatever table the figures move by.
    wyczysc(*p.zrodlo, p.g->tabela, true);
    for (FormularzDane* o : p.zrodloPitO) wyczysc(*o, kO, true);
    if (p.rachunek || p.usunRachunekMalzonki) wyczyscRachunek(*p.zrodlo, p.g->rachunek);
  }
  if (p.jegoPit37) {
    if (!wyslanaZostaje(z, *p.jegoPit37)) z.UsunEDeklaracje(*p.jegoPit37);
    for (int n = z.nPit37PitO[1]; n >= 1; --n) z.OdlaczFormularz(1, kPitO, n, Pit37().kod);
    if (p.ordZuJego) z.OdlaczFormularz(1, kOrdZu, std::nullopt, Pit37().kod);
    z.OdlaczFormularz(1, Pit37().kod);
    p.jegoPit37 = nullptr;
  }
  if (p.zrodlo && p.z == 3) {
    // Her return's e-declaration goes with it, a filed one excepted.
    if (!wyslanaZostaje(z, *p.zrodlo)) z.UsunEDeklaracje(*p.zrodlo);
    const int kopii = (z.*p.g->pitO)[2];
    for (int n = kopii; n >= 1; --n) z.OdlaczFormularz(2, kPitO, n, p.g->kod);
    if (p.ordZu) z.OdlaczFormularz(2, kOrdZu, std::nullopt, p.g->kod);
    z.OdlaczFormularz(2, p.g->kod);
    p.zrodloPitO.clear();
    p.zrodlo = nullptr;
  }

  if (p.przezOsobno) {
    // Her kept forms count again as they do for spouses filing separately, and the change is
    // made from there.
    z.UstawSklada(3);
    przywrocJejFormularze(z);
    return ZmienSposobRozliczania(z, tryb);
  }

  const Liczba opcja = z.nOpcjaWspolnegoRozliczania;
  z.UstawSklada(p.na);
  if (tryb == 2) z.nOpcjaWspolnegoRozliczania = Liczba(1);
  if (tryb == 3) z.nOpcjaWspolnegoRozliczania = Liczba(2);
  // The joint way changed alone (art. 6 ust. 2 and art. 6a ust. 1) is a change of the set as the
  // filing mode's is: its controller marks it unsaved and drops a name that told the other way.
  if (!(opcja == z.nOpcjaWspolnegoRozliczania) && z.poZmianie) z.poZmianie();
  if (p.z == 1) {
    przywrocJejFormularze(z);
    // Made joint, her column starts empty: the slips the set kept of hers give it their sums,
    // as the PIT-11 wizard writes them. Made separate, she gets her own return.
    if (p.na == 2 && !z.aPit11[2].empty()) KreatorPit11::WpiszSumy(z, 2, z.aPit11[2]);
    if (p.na == 3) jejZeznanieOsobno(z);
  }

  const auto kwoty = [&] {
    return std::any_of(p.kolumnyPitO.begin(), p.kolumnyPitO.end(), [](const Kolumna& c) { return !puste(c); });
  };
  if (p.g && p.z == 2 && p.na == 3) {
    const Glowne& g = *p.cel;
    if (!(z.*g.jest)[2]) z.DodajFormularz(2, g.kod);
    if (FormularzDane* jej = z.ZnajdzFormularz(2, g.kod)) {
      wpisz(*jej, *p.tabela, false, p.kolumna);
      if (p.rachunek) wpiszRachunek(*jej, g.rachunek, *p.rachunek, 1);
    }
    // Her PIT/O copies: as many as the joint return had, once any holds her figures or a
    // child is raised by her in some month (the relief is hers to deduct now).
    const bool dzieci = std::any_of(z.aDzieci.begin(), z.aDzieci.end(),
                                    [](const WierszDziecka& d) { return d.IleMiesiecy(2) > 0; });
    if (!p.kolumnyPitO.empty() && (kwoty() || dzieci)) {
      kopiePitO(z, g, 2, static_cast<int>(p.kolumnyPitO.size()));
      for (std::size_t n = 0; n < p.kolumnyPitO.size(); ++n)
        if (FormularzDane* o = z.ZnajdzFormularz(2, kPitO, static_cast<int>(n + 1), g.kod))
          wpisz(*o, kO, false, p.kolumnyPitO[n]);
    }
  }
  if (p.g && p.z == 3 && p.na == 2) {
    const Glowne& cel = *p.cel;
    if (!(z.*cel.jest)[1]) z.DodajFormularz(1, cel.kod);
    if (FormularzDane* jego = z.ZnajdzFormularz(1, cel.kod)) {
      wpisz(*jego, TabelaPit37DoPodatnikaPit36(), true, p.kolumnaJego);
      wpisz(*jego, *p.tabela, true, p.kolumna);
      if (p.wniosek) wpiszWniosek(*jego, cel.krs, *p.wniosek);
      if (p.rachunek) wpiszRachunek(*jego, cel.rachunek, *p.rachunek, 2);
    }
    kopiePitO(z, cel, 1, static_cast<int>(p.pitOJego.size()));
    for (std::size_t n = 0; n < p.pitOJego.size(); ++n)
      if (FormularzDane* o = z.ZnajdzFormularz(1, kPitO, static_cast<int>(n + 1), cel.kod))
        for (const auto& [poz, sub, t] : p.pitOJego[n]) o->TSub(poz, sub, t);
    if (kwoty()) {
      kopiePitO(z, cel, 1, static_cast<int>(p.kolumnyPitO.size()));
      for (std::size_t n = 0; n < p.kolumnyPitO.size(); ++n)
        if (FormularzDane* o = z.ZnajdzFormularz(1, kPitO, static_cast<int>(n + 1), cel.kod))
          wpisz(*o, kO, true, p.kolumnyPitO[n]);
    }
    if (p.pitDDoWspolnego) {
      z.UstawPitDKogo(1);
      z.UstawPitDGdzie(cel.numerPitD);
    }
  }
  z.ObliczWszystko();
  return true;
}

}  // namespace qv
