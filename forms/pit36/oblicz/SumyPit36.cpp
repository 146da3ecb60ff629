#include "forms/pit36/oblicz/SumyPit36.h"

#include <array>
#include <iterator>
#include <utility>
#include <vector>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/NazwyFormularzy.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "forms/pit36/oblicz/ObliczPit36.h"
#include "forms/pit36/oblicz/PozycjePit36.h"
#include "forms/sections/dane/OdliczeniePodatkuZagranicznego.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/OfertyModulow.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Liczba.h"
#include "platform/core/Tekst.h"

namespace qv {

int DochodOsobyKredytuPit36(int kolumna) { return 137 + kPrzesuniecieMalzonkaPit36 * (kolumna - 1); }

Liczba DochodLacznyKredytuPit36(const FormularzDane& fd) { return fd.W(137) + fd.W(199) + fd.W(201) + fd.W(202); }

Liczba LimitKredytuPit36(const FormularzDane& fd, const Liczba& dochodZagranica) {
  return LimitOdliczeniaPodatkuZagranicznego(POLICZPIT36PODATEK(fd), dochodZagranica, DochodLacznyKredytuPit36(fd));
}

std::string UwagaDochoduZagranicznegoPit36(int pozycja) {
  return "Dochód osiągnięty za granicą nie może przekroczyć kwoty dochodu wykazanej w pozycji " +
         std::to_string(pozycja) + ".";
}

int OsobaKredytuPit36(const FormularzDane& fd, int kolumna) {
  const int kto = fd.KtoSklada() == 2 ? 2 : 1;
  return kolumna == 1 ? kto : 3 - kto;
}

namespace {

// The sheet's lines: the income abroad, the tax paid abroad, the credit; what the user typed on
// them before the person had a copy is kept in sub-fields 5 to 7, 8 "1" while the copies' lines
// stand there.
constexpr LinieKredytu kLinieKredytu{.dochod = 2, .zaplacony = 3, .kwota = 4};
constexpr WpisaneKredytu kWpisaneKredytu{.dochod = 5, .zaplacony = 6, .kwota = 7, .zKopii = 8};

// The sources of PIT/ZG's section C.1 and the table's sources whose income, as a person's
// column declares it, each is held to (the taxpayer's positions, which the notice names; the
// spouse's lie kPrzesuniecieMalzonkaPit36 after): employment (row 1), business (row 3, both of
// its income cells), activity performed in person (row 5), authors' and related rights (row 6),
// and the other sources of rows 4 and 7 to 10 (row 2 holds only pensions paid in Poland).
struct ZrodloKredytuPit36 {
  const char* nazwa;
  std::vector<ZrodloPrzychodow> zrodla;  // the table's sources it sums (DochodZrodlaPit36)
  std::vector<int> pozycje;              // the filer's positions, for naming a source of one row
  const char* gdzie;  // where the table holds it, for a source of many rows; nullptr: its positions
};
const ZrodloKredytuPit36 kZrodlaKredytuPit36[] = {
    {"ze stosunku pracy", {ZrodloPrzychodow::Praca}, {79}, nullptr},
    {"z pozarolniczej działalności gospodarczej", {ZrodloPrzychodow::Dzialalnosc}, {89, 92}, nullptr},
    {"z działalności wykonywanej osobiście", {ZrodloPrzychodow::Osobiscie}, {100}, nullptr},
    {"z praw autorskich i innych praw (art. 18 ustawy)", {ZrodloPrzychodow::PrawaMajatkowe}, {107}, nullptr},
    {"z innych źródeł",
     {ZrodloPrzychodow::DzialySpecjalne, ZrodloPrzychodow::Zbycie, ZrodloPrzychodow::Nierejestrowana,
      ZrodloPrzychodow::Przetworzone, ZrodloPrzychodow::Inne},
     {},
     "wiersze 4 i 7–10 części E"},
};

struct KrajeKredytuPit36 {
  std::vector<KwotyPitZG> kraje;   // each copy, its income held to what the column declares
  std::vector<std::string> uwagi;  // each income of a copy the column does not carry whole
};

// The person's copies as the credit of column j takes them: art. 27 ust. 9 and 9a credit the
// tax paid abroad against "tej części podatku ..., która proporcjonalnie przypada na dochód
// uzyskany w obcym państwie", a part of the tax on the income the return holds. An income of a
// copy is held, source by source, to that source's income of the column left by the copies
// before it; what the column does not hold is named and credits nothing.
KrajeKredytuPit36 KrajeZPitZGPit36(const FormularzDane& fd, const FormularzZestawienie& z, int kolumna) {
  KrajeKredytuPit36 k;
  const std::vector<ZrodlaPitZG> kopie = ZrodlaPitZGPit36(z, OsobaKredytuPit36(fd, kolumna));
  if (kopie.empty()) return k;
  const int d = kPrzesuniecieMalzonkaPit36 * (kolumna - 1);
  constexpr std::size_t n = std::size(kZrodlaKredytuPit36);
  std::array<Liczba, n> wykazany{}, zostaje{};
  for (std::size_t i = 0; i < n; ++i) {
    for (ZrodloPrzychodow zr : kZrodlaKredytuPit36[i].zrodla)
      wykazany[i] += max(DochodZrodlaPit36(fd, kolumna - 1, zr), Liczba());
    zostaje[i] = wykazany[i];
  }
  const std::string kolumnaOsoby = WspolnePit36(fd) ? (kolumna == 2 ? " w kolumnie małżonka" : " w kolumnie podatnika") : "";
  for (const ZrodlaPitZG& kopia : kopie) {
    Liczba dochod;
    for (std::size_t i = 0; i < n; ++i) {
      const Liczba zg = max(kopia.dochod[i], Liczba());
      const Liczba ujety = min(zg, zostaje[i]);
      dochod += ujety;
      if (zg > ujety) {
        const ZrodloKredytuPit36& zr = kZrodlaKredytuPit36[i];
        std::string gdzie;
        if (zr.gdzie) {
          gdzie = zr.gdzie;
        } else {
          for (int p : zr.pozycje) gdzie += (gdzie.empty() ? "poz. " : " i ") + std::to_string(p + d);
        }
        const Liczba wczesniej = wykazany[i] - zostaje[i];
        k.uwagi.push_back(UwagaPodatkuBezDochodu(
            kopia.kopia ? z.OpisFormularza(*kopia.kopia) : std::string("PIT/ZG"),
            "dochód " + std::string(zr.nazwa) + " uzyskany za granicą (poz. " + std::to_string(kopia.pozycja[i]) + ") " +
                KwotaDoOdczytu(zg) + " zł przekracza dochód z tego źródła, który wykazuje zeznanie " +
                NazwaFormularza(std::string(kKodPit36)) + kolumnaOsoby + " (" + gdzie + ": " +
                KwotaDoOdczytu(wykazany[i]) + " zł" +
                (wczesniej > Liczba() ? ", z czego " + KwotaDoOdczytu(wczesniej) + " zł obejmują wcześniejsze PIT/ZG"
                                      : "") +
                ")",
            zg - ujety, "art. 27 ust. 9 i 9a ustawy", "Wpisz ten dochód w zeznaniu albo popraw PIT/ZG."));
      }
      zostaje[i] -= ujety;
    }
    k.kraje.push_back({dochod, Liczba(), kopia.podatek, kopia.panstwo});
  }
  return k;
}

// The credit of the person's copies alone.
std::optional<OdliczenieZagraniczne> KredytKopiiPit36(const FormularzDane& fd, int kolumna) {
  const auto* z = dynamic_cast<const FormularzZestawienie*>(fd.Zestawienie());
  if (!z || (kolumna == 2 && !WspolnePit36(fd))) return std::nullopt;
  const KrajeKredytuPit36 k = KrajeZPitZGPit36(fd, *z, kolumna);
  if (k.kraje.empty()) return std::nullopt;
  return OdliczenieKrajami(POLICZPIT36PODATEK(fd), k.kraje, DochodLacznyKredytuPit36(fd),
                           fd.W(DochodOsobyKredytuPit36(kolumna)));
}

// The credit of the copies `o` with the country the user typed before the copies came.
std::optional<OdliczenieZagraniczne> ZWpisanymKrajem(const FormularzDane& fd, int kolumna,
                                                     std::optional<OdliczenieZagraniczne> o) {
  const int p = 299 + kolumna - 1;
  if (o && fd.PoleLiczbaSub(p) >= kWpisaneKredytu.zKopii)
    if (const std::optional<KrajWpisany> kraj = KrajWpisanyKredytu(fd, p, kWpisaneKredytu))
      DodajKrajWpisany(*o, POLICZPIT36PODATEK(fd), *kraj, DochodLacznyKredytuPit36(fd),
                       fd.W(DochodOsobyKredytuPit36(kolumna)));
  return o;
}

}  // namespace

Liczba DochodZrodlaPit36(const FormularzDane& fd, int c, ZrodloPrzychodow zrodlo) {
  const int d = kPrzesuniecieMalzonkaPit36 * c;
  auto W = [&](int p) { return fd.W(p + d); };
  switch (zrodlo) {
    case ZrodloPrzychodow::Praca: return W(79);
    case ZrodloPrzychodow::Emerytury: return W(85);
    case ZrodloPrzychodow::Dzialalnosc: return W(89) + (fd.W(36 + c) == Liczba(1) ? Liczba() : W(92));
    case ZrodloPrzychodow::DzialySpecjalne: return W(95);
    case ZrodloPrzychodow::Osobiscie: return W(100);
    case ZrodloPrzychodow::PrawaMajatkowe: return W(107);
    case ZrodloPrzychodow::Zbycie: return W(114);
    case ZrodloPrzychodow::Nierejestrowana: return W(118);
    case ZrodloPrzychodow::Przetworzone: return W(122);
    case ZrodloPrzychodow::Inne: return W(126) + W(130) + W(132) + W(134);
  }
  return {};
}

std::optional<OdliczenieZagraniczne> KredytZPitZGPit36(const FormularzDane& fd, int kolumna) {
  return ZWpisanymKrajem(fd, kolumna, KredytKopiiPit36(fd, kolumna));
}

std::optional<KrajWpisany> KrajWpisanyPit36(const FormularzDane& fd, int kolumna) {
  const int p = 299 + kolumna - 1;
  if (fd.PoleLiczbaSub(p) < kWpisaneKredytu.zKopii) return std::nullopt;
  return KrajWpisanyKredytu(fd, p, kWpisaneKredytu);
}

void OgraniczKredytPit36(FormularzDane& fd, int kolumna, bool uwaga) {
  const int p = 299 + kolumna - 1;
  // The spouse's column of a return of one person has no sheet and no credit to hold.
  if (fd.PoleLiczbaSub(p) < kWpisaneKredytu.zKopii) return;
  const Liczba przed = fd.W(p);
  // The copies' credit is reckoned once a recompute: it reads every copy of the person.
  std::optional<OdliczenieZagraniczne> kopie = KredytKopiiPit36(fd, kolumna);
  ZachowajWpisane(fd, p, kLinieKredytu, kWpisaneKredytu, kopie.has_value());
  // The person's PIT/ZG copies are the sheet's lines, country by country, with the country the
  // user typed before them as one more (read once ZachowajWpisane has marked the lines as the
  // copies'); stale lines stored before the copies changed follow them.
  if (const std::optional<OdliczenieZagraniczne> zg = ZWpisanymKrajem(fd, kolumna, std::move(kopie))) {
    ZapiszKredytWLiniach(fd, p, kLinieKredytu, 2, DochodLacznyKredytuPit36(fd), *zg);
    if (uwaga) UwagaLimituOdliczenia(p, przed, *zg);
    return;
  }
  const int osoby = DochodOsobyKredytuPit36(kolumna);
  const Liczba dochod = max(fd.W(osoby), Liczba());
  // Read with the limit of the last run, the income abroad is above the person's income only
  // on the run whose change brought that income down.
  if (uwaga && fd.WSub(p, 2) > ZAOKRAGLIJ(dochod, 2)) fd.OgrInfoSub(p, 2, dochod, UwagaDochoduZagranicznegoPit36(osoby));
  fd.OgrSub(p, 2, dochod);
  // Without copies the lines are the user's: the tax paid abroad credited up to the limit, as
  // line 5 of the sheet is. A credit typed without the lines stays as typed, held to the tax
  // (no income abroad known), never wiped.
  const Liczba podatek = POLICZPIT36PODATEK(fd);
  if (Pusty(fd.Pole(p, 2)) && Pusty(fd.Pole(p, 3))) {
    fd.Ogr(p, OdliczenieWpisane(fd.WNOgrSub(p, 1), podatek));
    return;
  }
  if (!Pusty(fd.Pole(p, 3))) fd.P(p, fd.WSub(p, 3));
  const OdliczenieZagraniczne o =
      OdliczenieKrajami(podatek, {{fd.WSub(p, 2), Liczba(), fd.WNOgr(p)}}, DochodLacznyKredytuPit36(fd));
  fd.Ogr(p, o.kwota);
  if (uwaga) UwagaLimituOdliczenia(p, przed, o);
}

std::vector<std::string> UwagiKredytuPit36(const FormularzDane& fd) {
  const auto* z = dynamic_cast<const FormularzZestawienie*>(fd.Zestawienie());
  if (!z) return {};
  std::vector<std::string> uwagi;
  for (int kolumna : {1, 2}) {
    if (kolumna == 2 && !WspolnePit36(fd)) break;
    for (std::string& u : KrajeZPitZGPit36(fd, *z, kolumna).uwagi) uwagi.push_back(std::move(u));
  }
  return uwagi;
}

std::vector<std::string> UwagiKredytuPit36WZestawie(const FormularzZestawienie& z) {
  std::vector<std::string> uwagi;
  for (int osoba : {1, 2})
    if (z.lPit36[osoba] && !(osoba == 2 && z.nSklada() != 3))
      if (const FormularzDane* fd = z.ZnajdzFormularz(osoba, std::string(kKodPit36)))
        for (std::string& u : UwagiKredytuPit36(*fd)) uwagi.push_back(std::move(u));
  return uwagi;
}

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
