#include "forms/pit36l/edeklaracja/EDeklaracjaPit36L.h"
#include "forms/edeklaracja/PrzestrzenieNazw.h"

#include <array>
#include <string>

#include "edecl/EDeklaracjaPodmiot.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/pit36l/oblicz/PozycjePit36L.h"
#include "forms/pit36l/oblicz/ZalacznikiPit36L.h"
#include "forms/sections/dane/UlgiDzialalnosci.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/set/OfertyModulow.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

// The PIT/ZG attachments go under the prefix the schema's root declares for them.
// The form's own namespace, declared as the default and as "tns".
constexpr const char* kWzor = "/wzor/2025/09/25/13874/";

constexpr std::array<PrzestrzenNazwDokumentu, 19> kPrzestrzenie{{
    {"xmlns", kWzor},
    {"xmlns:etd", kSciezkaDefinicjeTypy},
    {"xmlns:kk", kSciezkaKodyKrajow},
    {"xmlns:kw", kSciezkaKodyWalut},
    {"xmlns:kusex", kSciezkaKodyUrzedow},
    {"xmlns:tns", kWzor},
    {"xmlns:zb36x", kSciezkaPitB36X},
    {"xmlns:zbr36x", kSciezkaPitBR36X},
    {"xmlns:zds36l", kSciezkaPitDS36L},
    {"xmlns:zg36l", "/xml/schematy/dziedzinowe/mf/2023/11/20/eD/PITZG36LX/"},
    {"xmlns:zip36x", kSciezkaPitIP36X},
    {"xmlns:zmt36l", kSciezkaPitMIT36X},
    {"xmlns:zo36lx", "/xml/schematy/dziedzinowe/mf/2025/08/27/eD/PITO36LX/"},
    {"xmlns:zpm36l", "/xml/schematy/dziedzinowe/mf/2023/11/06/eD/PITPM36X/"},
    {"xmlns:zse36x", "/xml/schematy/dziedzinowe/mf/2023/11/06/eD/PITSE36X/"},
    {"xmlns:zzi36l", "/xml/schematy/dziedzinowe/mf/2023/11/06/eD/PITNZI36X/"},
    {"xmlns:zwt", kSciezkaPitWOT},
    {"xmlns:zzu", kPrzestrzenOrdZu},
    {"xmlns:z36lx", kSciezkaPitZ36LX},
}};

FormularzZestawienie* ZestawienieProgramu(const FormularzDane& fd) {
  return dynamic_cast<FormularzZestawienie*>(fd.Zestawienie());
}

bool Zaznaczone(const FormularzDane& fd, int p) { return !fd.W(p).zero(); }

// The PIT-36L attachments are built as belonging to PIT-36L (1 would be PIT-36).
constexpr int kDoPit36L = 2;

}  // namespace

// --- Description ----------------------------------------------------------------------------

const OpisZeznania& OpisZeznaniaPit36L() {
  static constexpr OpisZeznania kOpis{
      .klasa = "EDeklaracjaPit36L", .klasaNaglowka = "EDeklaracjaNaglowekPit36L", .kod = "PIT-36L",
      .wariant = kWariantPit36L, .kodPodatku = "PPL", .wersjaSchemy = "1-0E", .pozycjaCelu = 6,
      .przestrzenie = kPrzestrzenie, .kodSystemowy = "PIT36L", .pozycjaKRS = 172};
  return kOpis;
}

EDeklaracjaPit36L::EDeklaracjaPit36L(FormularzDane& fd) : EDeklaracjaZeznania(fd, OpisZeznaniaPit36L()) {}

EDeklaracja& EDeklaracjaPit36L::Stworz() {
  const FormularzDane& fd = *oFD;
  if (!oNaglowek) {
    oNaglowek = NowyNaglowek(std::nullopt);
    oNaglowek->Stworz();
  }
  UwagiOUrzedzie(fd.Pole(5));
  // No PIT/WOT goes with the document: a WOT deduction stops it.
  if (!fd.W(48).zero()) DodajBlokade(UwagaOBrakuPitWOT("48"));
  cPouczenia = "1";
  lNajpierwOswiadczeniePotemPouczenie = true;
  lNajpierwZalacznikiPotemPouczenie = true;

  // The person by NIP whatever the personal data prefer, with no address; the identity in the
  // root's own namespace, its birth date at position 10.
  StworzPodmiot({}, "NIP", false);
  if (oPodmiot && oPodmiot->oOsoba) {
    oPodmiot->oOsoba->cPrzedrostek.clear();
    oPodmiot->oOsoba->lDziedziczPrzedrostek = true;
    if (auto* o = dynamic_cast<EDeklaracjaIdentyfikatorOsobyFizycznej*>(oPodmiot->oOsoba.get()))
      o->cDataUrodzeniaPoz = "P_10";
  }

  CzesciACD();
  DochodyIPodstawa();
  Zobowiazanie();
  InformacjeOZalacznikach();
  DodajRachunekZwrotu(kRachunekZwrotuPit36L);
  DodajPozycjeWybor("P_193", fd.W(193));
  Zalaczniki();

  cWyliczonyPodatek = MAGICZNALICZBAWYSWIETLANIA(fd.W(78), 2);
  if (fd.W(145) > Liczba()) cKwotaPodatku = MAGICZNALICZBAWYSWIETLANIA(fd.W(145), 2);
  if (fd.W(146) > Liczba()) cNadwyzkaPodatku = MAGICZNALICZBAWYSWIETLANIA(fd.W(146), 2);
  return EDeklaracja::Stworz();
}

// Parts A, C and D. The schema takes the exemption's box only with its year (from 2020), one of
// each pair of boxes that exclude each other (14 and 15, 17 and 18), and a relief's amount only
// with its box: what it would reject is left out with a remark.
void EDeklaracjaPit36L::CzesciACD() {
  const FormularzDane& fd = *oFD;
  DodajRodzajKorekty(6, 7);
  if (Zaznaczone(fd, 11)) {
    const Liczba rok = fd.W(21);
    if (Pusty(fd.Pole(21)) || !rok.calkowita() || rok < Liczba(2020) || rok > Liczba(2090))
      DodajUwage("Zaznaczono kwadrat w poz. 11 bez roku zwolnienia w poz. 21 (od 2020 r.): kwadratu nie wpisano do "
                 "deklaracji.");
    else {
      DodajPozycjeWybor("P_11", fd.W(11));
      DodajPozycjeRok("P_21", rok, true);
    }
  }
  auto jednoZ = [&](int a, int b) {
    if (Zaznaczone(fd, a) && Zaznaczone(fd, b))
      DodajUwage("Zaznaczono oba kwadraty w poz. " + std::to_string(a) + " i " + std::to_string(b) +
                 ", które się wykluczają: do deklaracji wpisano tylko poz. " + std::to_string(a) + ".");
    DodajPozycjeWybor(Nazwa(a), fd.W(a));
    if (!Zaznaczone(fd, a)) DodajPozycjeWybor(Nazwa(b), fd.W(b));
  };
  DodajPozycjeWybor("P_12", fd.W(12));
  DodajPozycjeWybor("P_13", fd.W(13));
  jednoZ(14, 15);
  DodajPozycjeWybor("P_16", fd.W(16));
  jednoZ(17, 18);
  DodajPozycjeWybor("P_19", fd.W(19));
  DodajPozycjeWybor("P_20", fd.W(20));
  for (int p : {22, 24, 26})
    if (Zaznaczone(fd, p)) {
      DodajPozycjeWybor(Nazwa(p), fd.W(p));
      DodajKwoty2(p + 1);
    }
}

void EDeklaracjaPit36L::WierszDzialalnosci(int n) {
  const FormularzDane& fd = *oFD;
  if (!CzyJestJakasKwota(n, n + 4)) return;
  DodajPozycjeKwote2Nieujemna(Nazwa(n), fd.W(n), true);
  DodajPozycjeKwote2Nieujemna(Nazwa(n + 1), fd.W(n + 1), false);
  DodajPozycjeKwote2Nieujemna(Nazwa(n + 2), fd.W(n + 2), true);
  DodajPozycjeKwote2Nieujemna(Nazwa(n + 3), fd.W(n + 3), false);
  DodajPozycjeKwoteCNieujemna(Nazwa(n + 4), fd.W(n + 4), true);
}

void EDeklaracjaPit36L::DochodyIPodstawa() {
  const FormularzDane& fd = *oFD;
  WierszDzialalnosci(28);
  WierszDzialalnosci(33);
  // A loss goes with the sources it comes from. Without them the amount the totals count is
  // still written, beside the source element left empty: the remark asks for the source and
  // the schema check shows the gap, so the document never disagrees with itself.
  if (!fd.W(39).zero() || !Pusty(fd.Pole(38))) {
    DodajPozycje("P_38", fd.Pole(38), true);
    DodajKwoty2(39, std::nullopt, true);
  }
  DodajKwoty2(40, 50);
  if (!fd.W(51).zero() || !fd.W(52).zero()) {
    DodajKwoty2(51, std::nullopt, true);
    DodajKwoty2(52);
  }
  DodajKwoty2(53, 66);
  DodajKwoty2(67, std::nullopt, true);
  DodajKwoty2(68, 69);
  DodajKwoty2(70, std::nullopt, true);
  DodajKwoty2(71);
  DodajKwoty2(72, std::nullopt, true);
  DodajKwotyC(73, std::nullopt, true);
  DodajKwoty2(74, std::nullopt, true);
  if (!fd.W(76).zero()) {
    if (Pusty(fd.Pole(75))) {
      DodajUwage("Doliczenia do podatku w poz. 76 bez ich tytułu w poz. 75: kwoty nie wpisano do deklaracji.");
    } else {
      DodajPozycje("P_75", fd.Pole(75), true);
      DodajKwoty2(76, std::nullopt, true);
    }
  }
  DodajKwoty2(77);
  DodajKwoty2(78, std::nullopt, true);
  DodajKwoty2(79);
  DodajKwoty2(80, std::nullopt, true);
  DodajKwotyC(81, std::nullopt, true);
  DodajKwotyC(82);
  DodajJednaKwoteCZ(83, 84);
}

void EDeklaracjaPit36L::Zobowiazanie() {
  const FormularzDane& fd = *oFD;
  // Part K month by month: the four rows of each month together.
  for (int m = 0; m < 6; ++m)
    for (int r = 0; r < 4; ++r) DodajKwotyC(85 + 6 * r + m);
  for (int c = 0; c < 7; ++c)
    for (int r = 0; r < 4; ++r) DodajKwotyC(109 + 7 * r + c);
  DodajKwotyC(137, 138);
  DodajKwoty2(139, 142);
  DodajKwotyC(143, 144);
  DodajJednaKwote2Z(145, 146);
  DodajKwotyCWszystkie(147, 158);
  DodajKwotyCWszystkie(159, 170);
  DodajKwoty2(171);
  DodajOPP(Opis().pozycjaKRS);
  DodajPozycje("P_176", fd.PoleWszystkie(176));
  DodajPozycje("P_177", fd.PoleWszystkie(177));
}

// Part R. PIT/BR, PIT/Z and PIT/SE stand in the schema only beside a PIT/B: without one their
// boxes are left out with a remark.
void EDeklaracjaPit36L::InformacjeOZalacznikach() {
  const FormularzDane& fd = *oFD;
  if (fd.W(178) > Liczba()) {
    DodajPozycjeWybor("P_178", Liczba(1));
    DodajPozycjeWybor("P_181", fd.W(181));
    DodajPozycjeWybor("P_183", fd.W(183));
    DodajPozycjeWybor("P_188", fd.W(188));
  } else {
    for (int p : {181, 183, 188})
      if (Zaznaczone(fd, p))
        DodajUwage("Poz. " + std::to_string(p) + " bez załącznika PIT/B (poz. 178): informacji nie wpisano do "
                   "deklaracji.");
  }
  DodajPozycjeWybor("P_179", fd.W(179));
  DodajPozycjeNaturalna("P_180", fd.W(180));
  DodajPozycjeWybor("P_182", fd.W(182));
  DodajPozycjeWybor("P_184", fd.W(184));
  DodajPozycjeWybor("P_185", fd.W(185));
  DodajPozycjeNaturalna("P_186", fd.W(186));
  DodajPozycjeWybor("P_187", fd.W(187));
  DodajPozycjeWybor("P_189", fd.W(189));
}

// The attachments in the schema's sequence: PIT/B, PIT/BR, PIT/Z, PIT/IP, PIT/ZG (one per
// copy), PIT/DS, PIT/O, PIT/MIT, ORD-ZU. PIT/BR and PIT/Z stand only after a PIT/B.
void EDeklaracjaPit36L::Zalaczniki() {
  FormularzZestawienie* z = ZestawienieProgramu(*oFD);
  if (!z) return;
  const int kto = oFD->nSklada.value_or(1);
  const std::string do36L(kKodPit36L);
  auto kopia1 = [&](const char* kod, const char* prefiks, bool ma, std::optional<int> parametr = kDoPit36L) {
    if (ma) DodajJakoZalacznik(prefiks, "", z->ZnajdzFormularz(kto, std::string(kod), 1, do36L), parametr);
  };
  bool pitB = false;
  if (IlePitBPit36L(*z, kto) > 0)
    pitB = DodajJakoZalacznik("zb36x", "", z->ZnajdzFormularz(kto, std::string("PITB"), 1, do36L), kDoPit36L);
  if (pitB) kopia1("PITBR", "zbr36x", IlePitBRPit36L(*z, kto) > 0);
  // PIT/Z's own rule: attached only beside a PIT/B, else a remark says why it is not.
  if (JestPitZPit36L(*z, kto)) OFERTA<OfertaPitZ>("PITZ").DodajDoEDeklaracji(*this, kto, do36L);
  kopia1("PITIP", "zip36x", JestPitIPPit36L(*z, kto));
  for (const std::string& brak : BrakiEDeklaracjiPitZG(*z, kto, kWyborPitZGPit36L)) DodajUwage(brak);
  DodajPitZGDoEDeklaracji(*this, kto, kWyborPitZGPit36L, "zg36l");
  kopia1("PITDS", "zds36l", IlePitDSPit36L(*z, kto) > 0);
  kopia1("PITO", "zo36lx", IlePitOPit36L(*z, kto) > 0, std::nullopt);
  kopia1("PITMIT", "zmt36l", IlePitMITPit36L(*z, kto) > 0);
  DodajZalacznikOrdZu();
}

}  // namespace qv
