#include "forms/pit36/edeklaracja/EDeklaracjaPit36.h"
#include "forms/edeklaracja/PrzestrzenieNazw.h"

#include <array>
#include <memory>

#include "edecl/EDeklaracjaInterfejs.h"
#include "edecl/EDeklaracjaPodmiot.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/pit36/oblicz/PozycjePit36.h"
#include "forms/pit36/oblicz/SumyPit36.h"
#include "forms/pit36/oblicz/ZalacznikiPit36.h"
#include "forms/sections/dane/UlgiDzialalnosci.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/OfertyModulow.h"
#include "lib/basics/NIP.h"
#include "lib/basics/PESEL.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

// Whether the document carries a PIT/B of any of its filers.
bool MaPitB(const FormularzZestawienie& z, const std::vector<int>& osoby) {
  for (int o : osoby)
    if (IlePitBPit36(z, o) > 0) return true;
  return false;
}

// The form's own namespace, declared as the default and as "tns".
constexpr const char* kWzor = "/wzor/2025/09/24/13871/";

constexpr std::array<PrzestrzenNazwDokumentu, 23> kPrzestrzenie{{
    {"xmlns", kWzor},
    {"xmlns:etd", kSciezkaDefinicjeTypy},
    {"xmlns:kk", kSciezkaKodyKrajow},
    {"xmlns:kusex", kSciezkaKodyUrzedow},
    {"xmlns:kw", kSciezkaKodyWalut},
    {"xmlns:ssr", "/xml/schematy/dziedzinowe/mf/2023/10/30/eD/SSER/"},
    {"xmlns:tns", kWzor},
    {"xmlns:zb36", kSciezkaPitB36},
    {"xmlns:zbr36", kSciezkaPitBR36},
    {"xmlns:zd", kSciezkaPitD},
    {"xmlns:zds36", kSciezkaPitDS36},
    {"xmlns:zg36", "/xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITZG36/"},
    {"xmlns:zip36", kSciezkaPitIP36},
    {"xmlns:zm", kSciezkaPitM},
    {"xmlns:zmt36", kSciezkaPitMIT36},
    {"xmlns:zo3x", kSciezkaPitO3X},
    {"xmlns:zpm36", "/xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITPM36/"},
    {"xmlns:zse36", "/xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITSE36/"},
    {"xmlns:zzi36", "/xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITNZI36/"},
    {"xmlns:zzu", kPrzestrzenOrdZu},
    {"xmlns:z2k", kSciezkaPit2K},
    {"xmlns:z36", kSciezkaPitZ36},
    {"xmlns:zwt", kSciezkaPitWOT},
}};

FormularzZestawienie* ZestawienieProgramu(const FormularzDane& fd) {
  return dynamic_cast<FormularzZestawienie*>(fd.Zestawienie());
}

bool Zaznaczone(const FormularzDane& fd, int p, int sub = 1) { return !fd.WSub(p, sub).zero(); }

// A NIP or PESEL that fails its check digit never goes to the tax office: the identifier is
// left empty and the remark says whose it was.
void NieprawidloweIdentyfikatory(EDeklaracjaWspolne& e, EDeklaracjaPodmiot* podmiot, const char* kogo) {
  auto* o = podmiot ? dynamic_cast<EDeklaracjaIdentyfikatorOsobyFizycznej*>(podmiot->oOsoba.get()) : nullptr;
  if (!o) return;
  if (!Pusty(o->cNIP) && !(EDeklaracja::SprawdzNIP(o->cNIP) && vivevodo::NIP::crc(o->cNIP))) {
    e.DodajUwage(std::string("Nieprawidłowy NIP ") + kogo + ": numeru nie wpisano do deklaracji.");
    o->cNIP.clear();
  }
  if (!Pusty(o->cPESEL) && !(EDeklaracja::SprawdzPESEL(o->cPESEL) && vivevodo::PESEL::crc(o->cPESEL))) {
    e.DodajUwage(std::string("Nieprawidłowy PESEL ") + kogo + ": numeru nie wpisano do deklaracji.");
    o->cPESEL.clear();
  }
}

}  // namespace

// The schema's Polish address has no post office.
// --- Description ----------------------------------------------------------------------------

const OpisZeznania& OpisZeznaniaPit36() {
  static constexpr OpisZeznania kOpis{
      .klasa = "EDeklaracjaPit36", .klasaNaglowka = "EDeklaracjaNaglowekPit36", .kod = "PIT-36",
      .wariant = kWariantPit36, .kodPodatku = "PIT", .wersjaSchemy = "1-0E", .pozycjaCelu = 10,
      .przestrzenie = kPrzestrzenie, .elementCelu = "P_10", .pozycjaRoku = 5, .pozycjaUrzedu = 9,
      .pozycjaNumeru = 3, .pozycjaStatusu = 4, .pozycjaKRS = 510};
  return kOpis;
}

EDeklaracjaPit36::EDeklaracjaPit36(FormularzDane& fd) : EDeklaracjaZeznania(fd, OpisZeznaniaPit36()) { lPoczta = false; }

EDeklaracja& EDeklaracjaPit36::Stworz() {
  const FormularzDane& fd = *oFD;
  const int kto = fd.nSklada.value_or(1);
  const bool wspolne = fd.Zestawienie() != nullptr && fd.Zestawienie()->nSklada() == 2;
  std::vector<int> osoby{kto};
  if (wspolne) osoby.push_back(3 - kto);

  if (!oNaglowek) {
    oNaglowek = NowyNaglowek(std::nullopt);
    oNaglowek->Stworz();
  }
  UwagiOUrzedzie(fd.Pole(9));
  // No PIT/WOT goes with the document: a WOT deduction stops it.
  for (int p : {224, 225})
    if (!fd.W(p).zero()) DodajBlokade(UwagaOBrakuPitWOT(std::to_string(p)));
  lNajpierwOswiadczeniePotemPouczenie = true;
  lNajpierwZalacznikiPotemPouczenie = false;
  cPouczenia = "1";
  cOswiadczenie = "1";

  StworzPodmioty();
  PrzedrostkiPodmiotowZeznania("P_14", "P_26");
  NieprawidloweIdentyfikatory(*this, oPodmiot.get(), "podatnika");
  NieprawidloweIdentyfikatory(*this, oPodmiot2.get(), "małżonka");

  Strona1IC();
  SekcjaD();
  DochodyIPodstawa();
  Zaliczki();
  Zobowiazanie();
  InformacjeOZalacznikach(osoby);
  DodajRachunekZwrotu(kRachunekZwrotuPit36);
  DodajPozycjeWybor("P_540_1", fd.WSub(540, 1));
  DodajPozycjeWybor("P_540_2", fd.WSub(540, 2));
  Zalaczniki(osoby);

  cWyliczonyPodatek = MAGICZNALICZBAWYSWIETLANIA(fd.W(301), 2);
  if (fd.W(434) > Liczba(0)) cKwotaPodatku = MAGICZNALICZBAWYSWIETLANIA(fd.W(434), 2);
  if (fd.W(436) > Liczba(0)) cNadwyzkaPodatku = MAGICZNALICZBAWYSWIETLANIA(fd.W(436), 2);
  return EDeklaracja::Stworz();
}

// Page 1 and section C. The schema holds only one box of each pair that excludes the other
// (the method of exchange differences chosen or given up, the quarterly or the simplified
// advances), and a year of at least 2020 with the boxes of 38 and 39: a value it would reject
// is left out with a remark.
void EDeklaracjaPit36::Strona1IC() {
  const FormularzDane& fd = *oFD;
  DodajPozycjeWybor4("P_6", fd.W(6));
  DodajPozycjeWybor("P_7", fd.W(7));
  DodajPozycjeWybor("P_8", fd.W(8));
  // The kind of correction is the number of its box.
  if (Zaznaczone(fd, 11, 1))
    DodajPozycjeWybor2("P_11", Liczba(1));
  else if (Zaznaczone(fd, 11, 2))
    DodajPozycjeWybor2("P_11", Liczba(2));

  DodajPozycjeWybor("P_36", fd.W(36));
  DodajPozycjeWybor("P_37", fd.W(37));
  for (int s : {1, 2}) {
    const int box = 37 + s;
    if (!Zaznaczone(fd, box)) continue;
    const Liczba rok = fd.WSub(58, s);
    if (!rok.calkowita() || rok < Liczba(2020) || rok > Liczba(2090)) {
      DodajUwage("Zaznaczono kwadrat w poz. " + std::to_string(box) + " bez roku zwolnienia w poz. 58 (od 2020 r.): " +
                 "kwadratu nie wpisano do deklaracji.");
      continue;
    }
    DodajPozycjeWybor(Nazwa(box), fd.W(box));
    DodajPozycjeRok("P_58_" + std::to_string(s), rok, true);
  }
  for (int p = 40; p <= 45; ++p) DodajPozycjeWybor(Nazwa(p), fd.W(p));
  auto jednoZ = [&](int a, int b) {
    if (Zaznaczone(fd, a) && Zaznaczone(fd, b))
      DodajUwage("Zaznaczono oba kwadraty w poz. " + std::to_string(a) + " i " + std::to_string(b) +
                 ", które się wykluczają: do deklaracji wpisano tylko poz. " + std::to_string(a) + ".");
    DodajPozycjeWybor(Nazwa(a), fd.W(a));
    if (!Zaznaczone(fd, a)) DodajPozycjeWybor(Nazwa(b), fd.W(b));
  };
  jednoZ(46, 48);
  jednoZ(47, 49);
  DodajPozycjeWybor("P_50", fd.W(50));
  DodajPozycjeWybor("P_51", fd.W(51));
  jednoZ(52, 54);
  jednoZ(53, 55);
  DodajPozycjeWybor("P_56", fd.W(56));
  DodajPozycjeWybor("P_57", fd.W(57));
}

// Section D, the taxpayer's group and the spouse's: the relief's box with its amount, or the
// other box that excludes it.
void EDeklaracjaPit36::SekcjaD() {
  const FormularzDane& fd = *oFD;
  for (int c : {0, 1}) {
    const int p59 = 59 + c, p71 = 71 + c, p65 = 65 + c;
    if (Zaznaczone(fd, p59)) {
      DodajPozycjeWybor(Nazwa(p59), fd.W(p59));
      DodajKwoty2(p71);
      if (Zaznaczone(fd, p65))
        DodajUwage("Zaznaczono oba kwadraty w poz. " + std::to_string(p59) + " i " + std::to_string(p65) +
                   ", które się wykluczają: do deklaracji wpisano tylko poz. " + std::to_string(p59) + ".");
    } else {
      if (!fd.W(p71).zero())
        DodajUwage("Kwota w poz. " + std::to_string(p71) + " bez zaznaczenia kwadratu w poz. " + std::to_string(p59) +
                   ": kwoty nie wpisano do deklaracji.");
      DodajPozycjeWybor(Nazwa(p65), fd.W(p65));
    }
    DodajPozycjeWybor(Nazwa(61 + c), fd.W(61 + c));
    DodajPozycjeWybor(Nazwa(63 + c), fd.W(63 + c));
    for (int p : {67, 69, 73, 75}) DodajKwoty2(p + c);
  }
}

void EDeklaracjaPit36::DochodyIPodstawa() {
  const FormularzDane& fd = *oFD;
  for (int d : {0, kPrzesuniecieMalzonkaPit36}) {
    DodajKwoty2222C22(77 + d);
    DodajKwoty22C(84 + d);
    DodajKwoty2222C2(87 + d);
    DodajKwoty2222C(93 + d);
    DodajKwoty2222C22(98 + d);
    DodajKwoty2222C22(105 + d);
    DodajKwoty2222(112 + d);
    DodajKwoty2222(116 + d);
    DodajKwoty2222(120 + d);
    DodajKwoty2222C222222(124 + d);
    DodajKwoty222C(135 + d);
  }
  for (int c : {0, 1})
    if (CzyJestJakasKwota(201 + c) || CzyJestJakasKwota(203 + c)) {
      DodajKwoty2(201 + c, 201 + c, true);
      DodajKwoty2(203 + c, 203 + c, true);
    }
  // A loss goes with the sources it comes from. An amount whose source line is empty is still
  // written, as the totals count it, beside the source element left empty: the remark asks for
  // the source and the schema check shows the gap, so the document never disagrees with itself.
  for (int c : {0, 1})
    if (!fd.W(206 + c).zero() || !Pusty(fd.Pole(205, 2 + c))) {
      DodajPozycje("P_205_" + std::to_string(1 + c), fd.Pole(205, 2 + c), true);
      DodajKwoty2(206 + c, 206 + c, true);
    }
  DodajKwoty2(208, 211);
  DodajKwoty2(212, 237);
  for (int c : {0, 1})
    if (CzyJestJakasKwota(238 + c) || CzyJestJakasKwota(240 + c) || CzyJestJakasKwota(242 + c) ||
        CzyJestJakasKwota(244 + c)) {
      DodajKwoty2(238 + c, 238 + c, true);
      for (int p : {240, 242, 244}) DodajKwoty2(p + c);
    }
  DodajKwoty2(246, 291);

  DodajKwoty2(292, 292, true);
  DodajKwoty2(293, 294);
  DodajKwotyC(295, 295, true);
  DodajKwoty2(296, 296, true);
  if (!fd.W(298).zero()) {
    if (Pusty(fd.Pole(297))) {
      DodajUwage("Doliczenia do podatku w poz. 298 bez ich tytułu w poz. 297: kwoty nie wpisano do deklaracji.");
    } else {
      DodajPozycje("P_297", fd.Pole(297));
      DodajKwoty2(298);
    }
  }
  DodajKwoty2(299, 300);
  DodajKwoty2(301, 301, true);
  DodajKwoty2(302, 303);
  DodajKwoty2(304, 304, true);
  DodajKwoty2(305);
  DodajKwotyC(306, 306, true);
  DodajKwoty2(307);
  DodajJednaKwote2Z(308, 309);
}

// Section L: per person 13 rows of four columns in whole złoty, a row written when any of its
// cells holds an amount, its first cell then always.
void EDeklaracjaPit36::Zaliczki() {
  const FormularzDane& fd = *oFD;
  for (int d : {0, 52}) {
    for (int r = 1; r <= 13; ++r) {
      const std::array<int, 4> k = r <= 6 ? std::array<int, 4>{309 + r, 315 + r, 321 + r, 327 + r}
                                           : std::array<int, 4>{327 + r, 334 + r, 341 + r, 348 + r};
      bool jest = false;
      for (int p : k) jest = jest || !fd.W(p + d).zero();
      if (!jest) continue;
      DodajKwotyC(k[0] + d, k[0] + d, true);
      for (std::size_t j = 1; j < 4; ++j) DodajKwotyC(k[j] + d);
    }
  }
}

void EDeklaracjaPit36::Zobowiazanie() {
  const FormularzDane& fd = *oFD;
  if (CzyJestJakasKwota(414, 418)) {
    DodajKwoty2(414, 417);
    DodajKwoty2(418, 418, true);
  }
  DodajKwotyC(419, 419, true);
  DodajKwotyC(420);
  DodajKwoty2(421, 428);
  DodajKwotyC(429, 432);
  DodajJednaKwote2Z(433, 435);
  DodajKwoty2(434);
  DodajKwoty2(436);
  DodajKwotyC(437, 508);
  DodajKwoty2(509);
  DodajOPP(Opis().pozycjaKRS);
  DodajPozycje("P_514", fd.PoleWszystkie(514));
  DodajPozycje("P_515", fd.PoleWszystkie(515));
}

void EDeklaracjaPit36::InformacjeOZalacznikach(const std::vector<int>& osoby) {
  const FormularzDane& fd = *oFD;
  const FormularzZestawienie* z = ZestawienieProgramu(fd);
  if (!z) return;
  auto osob = [&](auto ma) {
    int n = 0;
    for (int o : osoby) n += ma(o) ? 1 : 0;
    return Liczba(n);
  };
  // The business attachments and their counts stand in the schema only after the PIT/B's.
  if (MaPitB(*z, osoby)) {
    DodajPozycjeWybor2("P_516", osob([&](int o) { return IlePitBPit36(*z, o) > 0; }));
    DodajPozycjeWybor2("P_517", osob([&](int o) { return IlePitBRPit36(*z, o) > 0; }));
    DodajPozycjeWybor2("P_519", fd.W(519));
    DodajPozycjeWybor2("P_521", fd.W(521));
    // The PIT/Z attached: the schema takes one only beside a PIT/B.
    DodajPozycjeWybor("P_527", osob([&](int o) { return JestPitZPit36(*z, o) && IlePitBPit36(*z, o) > 0; }));
    for (int p : {528, 529, 530}) DodajPozycjeWybor(Nazwa(p), fd.W(p));
    DodajPozycjeNaturalna("P_531", fd.W(531));
  } else {
    bool cos = false;
    for (int p : {517, 519, 521, 528, 529, 530, 531}) cos = cos || !fd.W(p).zero();
    if (cos)
      DodajUwage("Załączniki PIT/BR, PIT/IP i PIT/MIT składa się wraz z załącznikiem PIT/B: informacji o nich "
                 "(poz. 517-531) nie wpisano do deklaracji, a załączników nie dołączono.");
  }
  // The document carries one PIT/DS part per filer, whatever number of copies it gathers.
  DodajPozycjeWybor2("P_518", osob([&](int o) { return IlePitDSPit36(*z, o) > 0; }));
  DodajPozycjeWybor("P_520", fd.W(520));
  DodajPozycjeWybor("P_522", fd.W(522));
  DodajPozycjePit2K("P_523");
  DodajPozycjeWybor2("P_533", fd.W(533));
  DodajPozycjeWybor3("P_534", fd.W(534));
  DodajPozycje("P_535", fd.PoleWszystkie(535));
  DodajPozycjeWybor2("P_524", fd.W(524));
  DodajPozycjeWybor("P_525", fd.W(525));
  // The number of PIT/ZG attachments the document carries, one per copy.
  DodajPozycjeNaturalna("P_526", fd.W(526));
  DodajPozycjeNaturalna("P_532", fd.W(532));
}

// The attachments in the schema's sequence: PIT/B, PIT/BR, PIT/IP, PIT/Z, PIT/MIT, PIT/DS,
// PIT/D with PIT-2K, PIT/M, PIT/O, PIT/ZG, ORD-ZU; each kind for the filer, then the spouse.
void EDeklaracjaPit36::Zalaczniki(const std::vector<int>& osoby) {
  FormularzZestawienie* z = ZestawienieProgramu(*oFD);
  if (!z) return;
  const std::string do36(kKodPit36);
  auto kopia1 = [&](const char* kod, const char* prefiks, const char* element, auto ma) {
    for (int o : osoby)
      if (ma(o)) DodajJakoZalacznik(prefiks, element, z->ZnajdzFormularz(o, std::string(kod), 1, do36), 1);
  };
  kopia1("PITB", "zb36", "Zalacznik_PIT_B", [&](int o) { return IlePitBPit36(*z, o) > 0; });
  const bool pitB = MaPitB(*z, osoby);
  kopia1("PITBR", "zbr36", "Zalacznik_PIT_BR", [&](int o) { return pitB && IlePitBRPit36(*z, o) > 0; });
  kopia1("PITIP", "zip36", "Zalacznik_PIT_IP", [&](int o) { return pitB && JestPitIPPit36(*z, o); });
  for (int o : osoby)
    if (JestPitZPit36(*z, o))
      OFERTA<OfertaPitZ>("PITZ").DodajDoEDeklaracji(*this, o, kKodPit36);
  kopia1("PITMIT", "zmt36", "Zalacznik_PIT_MIT", [&](int o) { return pitB && IlePitMITPit36(*z, o) > 0; });
  kopia1("PITDS", "zds36", "Zalacznik_PIT_DS", [&](int o) { return IlePitDSPit36(*z, o) > 0; });
  DodajZalacznikiPitD();
  for (int o : osoby)
    if (JestPitMPit36(*z, o)) DodajJakoZalacznik("zm", "Zalacznik_PIT_M", z->ZnajdzFormularz(o, std::string("PITM")));
  const int kto = osoby.front();
  if (IlePitOPit36(*z, kto) > 0) DodajJakoZalacznik("zo3x", "", z->ZnajdzFormularz(kto, std::string("PITO"), 1, do36));
  for (int o : osoby) {
    for (const std::string& brak : BrakiEDeklaracjiPitZG(*z, o, 1)) DodajUwage(brak);
    DodajPitZGDoEDeklaracji(*this, o, 1, "zg36");
  }
  for (int kolumna : {1, 2})
    if (const std::optional<KrajWpisany> kraj = KrajWpisanyPit36(*oFD, kolumna))
      DodajUwage(UwagaKrajuWpisanego(299 + kolumna - 1, *kraj));
  for (const std::string& u : UwagiKredytuPit36(*oFD)) DodajUwage(u);
  DodajZalacznikOrdZu();
}

}  // namespace qv
