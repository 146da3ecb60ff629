// The PIT-38 calculation: the identification kept in step with the set's personal data, the
// purpose of filing and its ORD-ZU, the identifier checks, the PIT/ZG amounts, sections C to J
// and the number of PIT/ZG attachments.
#include <string>
#include <utility>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/pit38/oblicz/PozycjePit38.h"
#include "forms/sections/dane/DaneOsoboweZeznania.h"
#include "forms/sections/dane/OdliczeniePodatkuZagranicznego.h"
#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "forms/sections/dane/WniosekOPP.h"
#include "forms/sections/zagranica/dane/SumatoryZagraniczneDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/OfertyModulow.h"
#include "platform/core/BladWykonania.h"
#include "platform/ui/Komunikaty.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

// PIT-38 is one person's return: no spouse's positions. Its year only shows the set's.
constexpr UkladDanychOsobowych kUklad{1, 0, 4, 5, 8, 0, 78, false, true};

constexpr int kPozycjaDaty = 10;
constexpr std::string_view kObjasnienieStawki =
    "Stawka podatku wynosi 19%. Jeżeli ma zastosowanie umowa o unikaniu podwójnego opodatkowania, należy podać "
    "stawkę podatku wynikającą z tej umowy.";

bool ZmianaDanychOsobowych(int nPoz) { return nPoz == 1 || nPoz == 4 || nPoz == 5 || (nPoz >= 8 && nPoz <= 19) || nPoz == 78; }

bool PeselWybrany(const FormularzDane& fd) { return fd.WSub(1, 1) == Liczba(1); }

void SprawdzIdentyfikator(const FormularzDane& fd, int nPoz) {
  if (nPoz == 1 && fd.WSub(1, 1).zero()) FORMULARZDANESPRAWDZNIP(fd, 1, 2);
  if ((nPoz == 1 || nPoz == kPozycjaDaty) && PeselWybrany(fd)) FORMULARZDANESPRAWDZPESEL(fd, kPozycjaDaty, 1, 1, 3);
}

// The two taxes of art. 30b ust. 1 and 1a: their bases and rates.
constexpr std::pair<int, int> kPodstawyIStawki[] = {{31, 32}, {41, 42}};

std::string BrakStawki(int stawka) {
  return "Nie podano stawki podatku w poz. " + std::to_string(stawka) + ". " + std::string(kObjasnienieStawki);
}

// A rate typed above what the return allows is told at once.
void SprawdzStawke(const FormularzDane& fd, int nPoz) {
  if ((nPoz == 32 || nPoz == 42) && fd.NaEkranie() && fd.W(nPoz) > Liczba(kStawkaMaksPit38))
    POWIADOMIENIE("Stawka podatku w poz. " + std::to_string(nPoz) + " jest wyższa niż 19%.\r\n\r\n" +
                  std::string(kObjasnienieStawki));
}

// A rate the user emptied gives no tax on its base: told on screen where the user's change
// makes that tax, the rate's own change or one that changed the base (`przed`: the bases before).
void SprawdzBrakStawki(const FormularzDane& fd, int nPoz, const Liczba (&przed)[2]) {
  if (!fd.NaEkranie() || nPoz == 0) return;
  for (int i = 0; i < 2; ++i) {
    const auto [podstawa, stawka] = kPodstawyIStawki[i];
    if (!Pusty(fd.Pole(stawka)) || fd.W(podstawa).zero()) continue;
    if (nPoz == stawka || fd.W(podstawa) != przed[i]) POWIADOMIENIE(BrakStawki(stawka));
  }
}

Liczba Suma(const FormularzDane& fd, int pozycja, int od, int doSub) {
  Liczba s;
  for (int i = od; i <= doSub; ++i) s += fd.WSub(pozycja, i);
  return s;
}

// Section C. The exempt row 3 is already among the amounts of rows 1 and 2 (the PIT-8C's part
// D carries it), so the totals take it off them rather than add it a second time.
void SekcjaC(FormularzDane& fd, const FormularzZestawienie& z, int kto) {
  const KwotyPitZG zg = PrzychodIKosztyIPodatekZPitZG(z, kto, kKodPit38);
  fd.PSub(22, 3, zg.przychod);
  fd.PSub(23, 3, zg.koszty);
  fd.NZero(22, Suma(fd, 22, 2, 4));
  fd.NZero(23, Suma(fd, 23, 2, 4));
  fd.NZero(26, fd.W(20) + fd.W(22) - fd.W(24));
  fd.NZero(27, fd.W(21) + fd.W(23) - fd.W(25));
  const Liczba d = fd.W(26) - fd.W(27);
  fd.NZero(28, d);
  fd.NZero(29, -d);
}

// Part E's revenue and costs (36, 37) are the whole of them, the copies' virtual currencies
// abroad (PIT/ZG 31) among them, as part C's line from PIT/ZG holds the copies' shares: the
// copies' part follows them on every run, the rest is the user's (kept in .2). A whole typed
// or read from a file since the last run (.3 keeps the whole last written) leaves as the
// user's what the copies do not carry.
void SekcjaE(FormularzDane& fd, const FormularzZestawienie& z, int kto) {
  const KwotyPitZG zg = WalutyWirtualneZPitZG(z, kto);
  for (auto [p, zKopii] : {std::pair{36, zg.przychod}, std::pair{37, zg.koszty}}) {
    if (Pusty(fd.Pole(p)) && Pusty(fd.Pole(p, 2)) && zKopii.zero()) {
      fd.TSub(p, 3, "");
      continue;
    }
    if (fd.Pole(p) != fd.Pole(p, 3)) fd.PSub(p, 2, max(Liczba(), fd.WNOgr(p) - zKopii));
    fd.P(p, fd.WSub(p, 2) + zKopii);
    fd.TSub(p, 3, fd.Pole(p));
  }
  const Liczba d = fd.W(36) - (fd.W(37) + fd.W(38));
  fd.NZero(39, d);
  fd.NZero(40, -d);
}

// The tax paid abroad on virtual currencies (PIT/ZG 32) is the credit of position 44 when the
// user left 44 empty (44.2 marks the amount as taken from PIT/ZG, so that it follows PIT/ZG on
// every run). The credit is held to the part of the tax that falls on the income abroad.
void PodatekZagranicznyWalutWirtualnych(FormularzDane& fd, const FormularzZestawienie& z, int kto, int nPoz) {
  if (nPoz == 44) fd.TSub(44, 2, "");
  const bool zPitZG = Pusty(fd.Pole(44)) || fd.Pole(44, 2) == "1";
  if (!zPitZG) {
    if (FormularzDanePole* w = fd.Wpis(44)) fd.ZmienTekstWpisu(*w, &FormularzDanePole::cOgraniczenie, {});
    return;
  }
  const KwotyPitZG zg = WalutyWirtualneZPitZG(z, kto);
  if (zg.podatek.zero()) {
    fd.T(44, "");
    fd.TSub(44, 2, "");
    if (FormularzDanePole* w = fd.Wpis(44)) fd.ZmienTekstWpisu(*w, &FormularzDanePole::cOgraniczenie, {});
    return;
  }
  fd.P(44, zg.podatek);
  fd.TSub(44, 2, "1");
  fd.Ogr(44, LimitOdliczeniaPodatkuZagranicznego(fd.W(43), zg.przychod - zg.koszty, fd.W(39)));
}

void SekcjeDiF(FormularzDane& fd, const FormularzZestawienie& z, int kto, int nPoz, int nSub) {
  fd.Ogr(30, fd.W(28));
  fd.P(31, ZAOKRAGLIJ(fd.W(28) - fd.W(30), 0));
  fd.P(33, fd.W(31) * fd.W(32) / Liczba(100));
  ObliczKredytWLiniach(fd, z, kKredytPit38, kto, fd.W(33), fd.W(28), fd.NaEkranie() && fd.EdytowanePole(nPoz, nSub));
  fd.NZero(35, ZAOKRAGLIJ(fd.W(33) - fd.W(34), 0));

  SekcjaE(fd, z, kto);
  fd.P(41, ZAOKRAGLIJ(fd.W(39), 0));
  fd.P(43, fd.W(41) * fd.W(42) / Liczba(100));
  PodatekZagranicznyWalutWirtualnych(fd, z, kto, nPoz);
  fd.NZero(45, ZAOKRAGLIJ(fd.W(43) - fd.W(44), 0));
}

// Section G: the tax on interest and discount abroad to the grosz, the rest in whole złoty
// (the sheets' rule); section H as numbers.
void SekcjeGiH(FormularzDane& fd) {
  fd.P(46, PodatekPitX1(fd, 46));
  fd.Ogr(48, fd.W(47));
  fd.NZero(49, PodatekPoOdliczeniuPitX2(fd, 47, 1));
  const Liczba s = fd.W(35) + fd.W(45) + fd.W(46) + fd.W(49);
  fd.NZero(51, s - fd.W(50));
  fd.NZero(52, fd.W(50) - s);
  for (int p = 53; p <= 64; ++p) fd.P(p, fd.W(p));
}

}  // namespace

std::vector<std::string> BrakiStawekPit38(const FormularzDane& oFD) {
  std::vector<std::string> braki;
  for (auto [podstawa, stawka] : kPodstawyIStawki) {
    if (Pusty(oFD.Pole(stawka)) && !oFD.W(podstawa).zero())
      braki.push_back(BrakStawki(stawka));
    else if (oFD.W(stawka) > Liczba(kStawkaMaksPit38))
      braki.push_back("Stawka podatku w poz. " + std::to_string(stawka) + " (" + std::string(Obetnij(oFD.Pole(stawka))) +
                      "%) jest wyższa niż 19%. " + std::string(kObjasnienieStawki));
  }
  return braki;
}

void ObliczFormularzDanePIT38(FormularzDane& oFD, int nPoz, int nSub, bool lNieEkspert) {
  auto* z = dynamic_cast<FormularzZestawienie*>(oFD.Zestawienie());
  if (!z) RAISEERROR("PIT-38 poza zestawieniem formularzy");
  const int kto = oFD.KtoSklada();
  const int urzad = z->nSklada() == 2 ? 1 : kto;

  if (nPoz == kPozycjaCeluPit38) OFERTA<OfertaOrdZu>("ORDZU").Skladanie(oFD, kPozycjaCeluPit38, std::nullopt);
  oFD.UwzglednijNumerReferencyjny();

  // The birth date from a PESEL typed in, or from the one kept when PESEL is chosen again.
  if ((nPoz == 1 && nSub == 3) || (nPoz == 1 && PeselWybrany(oFD)))
    if (!Pusty(oFD.Pole(1, 3))) PRZEPISZDATEZPESELU(oFD, 1, 3, kPozycjaDaty);

  if (ZmianaDanychOsobowych(nPoz))
    DaneOsoboweDoZestawienia(oFD, *z, kUklad, kto, 0, urzad, nPoz);
  // The set's data come back into the form after every change, the year always among them.
  DaneOsoboweZZestawienia(oFD, *z, kUklad, kto, 0, urzad);

  if (oFD.Pole(kPozycjaCeluPit38) != "2") oFD.T(kPozycjaCeluPit38, "1");
  ZapamietajKwoteWnioskuOPP(oFD, nPoz, 66);

  if (!lNieEkspert) return;
  SprawdzIdentyfikator(oFD, nPoz);
  FORMULARZDANESPRAWDZRACHUNEK(oFD, kRachunekZwrotuPit38);
  SprawdzStawke(oFD, nPoz);
  const Liczba podstawy[2] = {oFD.W(31), oFD.W(41)};
  SekcjaC(oFD, *z, kto);
  SekcjeDiF(oFD, *z, kto, nPoz, nSub);
  SprawdzBrakStawki(oFD, nPoz, podstawy);
  SekcjeGiH(oFD);
  ObliczWniosekOPP(oFD, 66, oFD.W(35) + oFD.W(45));
  oFD.T(72, STRTRIM(Liczba(IlePitZG(*z, kto, 3))));
}

}  // namespace qv
