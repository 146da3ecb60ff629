/*
 * Turns the computed positions of one PIT-28 into e-declaration positions, then attaches the forms
 * that travel with it. The return is written first and the attachments second, because positions
 * 259 and 262 may be ticked only after PIT/O and PIT-28/B have really been attached; two shared
 * pointers carry those positions from one step to the other. The PIT-28/B part is a single
 * document that gathers the partnerships of several copies. Both documents read positions as they
 * stand and recompute nothing, so the forms must be calculated beforehand.
 */
#include "forms/pit28/edeklaracja/EDeklaracjaPit28.h"
#include "forms/edeklaracja/PrzestrzenieNazw.h"

#include <array>
#include <memory>

#include "edecl/EDeklaracjaInterfejs.h"
#include "edecl/EDeklaracjaPodmiot.h"
#include "edecl/EDeklaracjaSlownik.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/pit28/oblicz/ObliczPit28.h"
#include "forms/pit28/oblicz/PozycjePit28.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

// The form's own namespace, declared as the default and as "tns".
constexpr const char* kWzor = "/wzor/2025/10/10/13916/";

// The prefixes zo28, zd and z28b are repeated in DodajZalaczniki, so a prefix changed here must be
// changed there too. The array size is fixed: a row removed without lowering it would leave an
// empty entry.
constexpr std::array<PrzestrzenNazwDokumentu, 11> kPrzestrzenie{{
    {"xmlns", kWzor},
    {"xmlns:etd", kSciezkaDefinicjeTypy},
    {"xmlns:kk", kSciezkaKodyKrajow},
    {"xmlns:kusex", kSciezkaKodyUrzedow},
    {"xmlns:kw", kSciezkaKodyWalut},
    {"xmlns:tns", kWzor},
    {"xmlns:zd", kSciezkaPitD},
    {"xmlns:zo28", "/xml/schematy/dziedzinowe/mf/2025/08/27/eD/PITO28/"},
    {"xmlns:zzu", kPrzestrzenOrdZu},
    {"xmlns:z2k", kSciezkaPit2K},
    {"xmlns:z28b", "/xml/schematy/dziedzinowe/mf/2023/10/27/eD/PIT28B/"},
}};

// Null when the form belongs to no set or to a set of another kind; callers test for it before
// use.
FormularzZestawienie* ZestawienieProgramu(const FormularzDane& fd) {
  return dynamic_cast<FormularzZestawienie*>(fd.Zestawienie());
}

// The filer's PIT-28/B copies in the set's order, whatever their numbers.
std::vector<FormularzDane*> KopiePit28B(const FormularzZestawienie& z, int kto) {
  return z.WybierzWszystkie(kto, std::string(kKodPit28B));
}

}  // namespace

// --- Description ----------------------------------------------------------------------------

const OpisZeznania& OpisZeznaniaPit28() {
  // Static, because callers keep its address or a reference to it. The position numbers here steer
  // shared code: 253, for example, is what DodajPozycjePit28 hands to DodajOPP.
  static constexpr OpisZeznania kOpis{
      .klasa = "EDeklaracjaPit28", .klasaNaglowka = "EDeklaracjaNaglowekPit28", .kod = "PIT-28",
      .wariant = kWariantPit28, .kodPodatku = "PPE", .wersjaSchemy = "1-1E", .pozycjaCelu = 6,
      .przestrzenie = kPrzestrzenie, .pozycjaKRS = 253};
  return kOpis;
}

// --- Document -------------------------------------------------------------------------------

EDeklaracjaPit28::EDeklaracjaPit28(FormularzDane& fd) : EDeklaracjaZeznania(fd, OpisZeznaniaPit28()) { lPoczta = false; }

EDeklaracja& EDeklaracjaPit28::Stworz() {
  const int kto = oFD->nSklada.value_or(1);

  // A header that is already there is kept as it is and not built again.
  if (!oNaglowek) {
    oNaglowek = NowyNaglowek(std::nullopt);
    oNaglowek->Stworz();
  }
  UwagiOUrzedzie(oFD->Pole(5));
  cPouczenia = "1";

  StworzPodmiot();
  PrzedrostkiPodmiotowZeznania("P_10", "");
  EDeklaracja::Stworz();

  DodajPozycjePit28();
  DodajZalaczniki(kto);
  // The document still owns both positions through aPozycje; only the handles used for ticking
  // them are dropped, so a later run cannot touch old ones.
  poz259_.reset();
  poz262_.reset();

  cWyliczonyPodatek = MAGICZNALICZBAWYSWIETLANIA(oFD->W(232), 2);
  // Cleared first, so that a second run after the data changed does not keep an amount that is no
  // longer above 0.
  cKwotaPodatku.reset();
  cNadwyzkaPodatku.reset();
  if (oFD->W(237) > Liczba(0)) cKwotaPodatku = MAGICZNALICZBAWYSWIETLANIA(oFD->W(237), 2);
  if (oFD->W(238) > Liczba(0)) cNadwyzkaPodatku = MAGICZNALICZBAWYSWIETLANIA(oFD->W(238), 2);

  return EDeklaracja::Stworz();
}

// With n = 26 and ile = 10 this writes 26 to 35, and 35, the row's total, is the one written even
// when it is 0. With `warunkowy`, as for 46 to 48, a single non-zero amount is enough to bring in
// the row.
void EDeklaracjaPit28::DodajWierszKwot(int n, int ile, bool warunkowy) {
  if (warunkowy) {
    bool jest = false;
    for (int k = 0; k < ile && !jest; ++k) jest = !oFD->W(n + k).zero();
    if (!jest) return;
  }
  for (int k = 0; k < ile; ++k) DodajPozycjeKwote2Nieujemna(Nazwa(n + k), oFD->W(n + k), k == ile - 1);
}

void EDeklaracjaPit28::DodajProcenty(int n, int ile) {
  for (int k = 0; k < ile; ++k) DodajPozycjeProcent(Nazwa(n + k), oFD->W(n + k));
}

// Twelve amounts from n, so 239 gives 239 to 250. A year of zeros writes nothing; otherwise the
// twelfth amount is written even when it is 0.
void EDeklaracjaPit28::DodajKwotyRoku(int n) {
  bool jest = false;
  for (int k = 0; k < 12 && !jest; ++k) jest = !oFD->W(n + k).zero();
  if (!jest) return;
  for (int k = 0; k < 12; ++k) DodajPozycjeKwoteCNieujemna(Nazwa(n + k), oFD->W(n + k), k == 11);
}

// Section C: each ticked relief with its exempt revenue. The schema takes a ticked relief only
// with an amount above 0, so a relief ticked without one is left out, with a remark.
void EDeklaracjaPit28::DodajUlgi() {
  const FormularzDane& fd = *oFD;
  // The tick is at p and its amount at p + 1. With 20 ticked and 21 at 0, neither P_20 nor P_21 is
  // written.
  for (int p : {20, 22, 24}) {
    if (fd.W(p).zero()) continue;
    if (fd.W(p + 1) <= Liczba(0)) {
      DodajUwage("Zaznaczono zwolnienie w poz. " + std::to_string(p) + ", ale nie podano kwoty przychodu zwolnionego w poz. " +
                 std::to_string(p + 1) + ": zwolnienie nie zostanie wykazane w e-deklaracji.");
      continue;
    }
    DodajPozycjeWybor(Nazwa(p), fd.W(p));
    DodajKwoty2(p + 1, p + 1, true);
  }
}

// Positions are added in rising order of their numbers, and conditional groups keep their place in
// that order. A new position belongs at its number, not at the end.
void EDeklaracjaPit28::DodajPozycjePit28() {
  const FormularzDane& fd = *oFD;
  const FormularzZestawienie* z = ZestawienieProgramu(fd);

  DodajRodzajKorekty(6, 7);
  DodajUlgi();

  DodajWierszKwot(26, 10, false);
  DodajWierszKwot(36, 10, false);
  DodajWierszKwot(46, 3, true);
  DodajWierszKwot(49, 2, true);
  DodajWierszKwot(51, 13, false);
  DodajWierszKwot(64, 11, false);
  DodajProcenty(75, 12);
  DodajProcenty(87, 10);

  DodajKwoty2(97, 99);
  DodajKwoty2(100, 100, true);
  DodajKwoty2(101, 107);
  DodajKwoty2(108, 120);
  DodajKwoty2(121, 130);
  DodajKwoty2(131, 143);
  DodajKwoty2(144, 144, true);
  // Position 145 switches its whole block: when it is 0, 146 to 157 are left out whatever they
  // hold. In the same way 158 governs 159 to 170, 183 governs 184, and 225 governs 226.
  if (!fd.W(145).zero()) {
    DodajKwoty2(145, 145, true);
    DodajKwoty2(146, 156);
    DodajKwoty2(157, 157, true);
  }
  if (!fd.W(158).zero()) {
    DodajKwoty2(158, 158, true);
    DodajKwoty2(159, 169);
    DodajKwoty2(170, 170, true);
  }
  DodajKwoty2(171);
  DodajKwoty2(172, 182);
  if (!fd.W(183).zero()) {
    DodajKwoty2(183, 183, true);
    DodajKwoty2(184);
  }
  DodajKwoty2(185, 195);
  DodajKwotyC(196, 208);
  DodajKwoty2(209, 210);
  DodajKwoty2(211, 222);
  DodajKwoty2(223);
  DodajKwoty2(224, 224, true);
  if (!fd.W(225).zero()) {
    DodajKwoty2(225, 225, true);
    DodajKwoty2(226);
  }
  DodajKwoty2(227);
  DodajKwoty2(228, 228, true);
  DodajKwoty2(229);
  DodajKwoty2(230, 230, true);
  DodajKwoty2(231);
  DodajKwotyC(232, 232, true);
  // The year of the exemption and 20 % of that year's lump sum go together; the schema takes
  // only a year from 2020 on.
  if (!fd.W(233).zero() || !fd.W(234).zero()) {
    if (fd.W(233) >= Liczba(2020)) {
      DodajPozycjeRok("P_233", fd.W(233), true);
      DodajPozycjeKwoteCNieujemna("P_234", fd.W(234), true);
    } else {
      DodajUwage("W poz. 233 nie podano roku (2020 lub późniejszego), w którym korzystano ze zwolnienia: poz. 233 i 234 "
                 "nie zostaną wykazane w e-deklaracji.");
    }
  }
  DodajPozycjeWybor3("P_235", fd.W(235));
  if (fd.W(236) > Liczba(0)) DodajPozycjeKwoteCNieujemna("P_236", fd.W(236));
  DodajJednaKwoteCZ(237, 238);
  DodajKwotyRoku(239);
  DodajKwoty2(251, 252);
  DodajOPP(Opis().pozycjaKRS);
  DodajPozycje("P_257", fd.PoleWszystkie(257));
  DodajPozycje("P_258", fd.PoleWszystkie(258));

  // Added without a value to hold its place, since the attachments are not settled yet. The handle
  // has to be taken straight after the addition, while the position is still the last in the list;
  // 262 is treated the same way below.
  DodajPozycje("P_259");
  poz259_ = std::dynamic_pointer_cast<EDeklaracjaPozycja>(aPozycje.back());
  // The PIT/D either comes with this return (260, 261) or went elsewhere (263 to 265): the
  // schema takes one of the two groups.
  const int kto = fd.nSklada.value_or(1);
  // The PIT/D is looked up under person 1 even when the spouse files, and PitDZPit28 decides
  // whether it belongs to this filer's return. DodajZalaczniki applies the same test and lookup,
  // so change both together, or 260 could announce a PIT/D that is not attached. Without it, the
  // second group needs both 263 and 264; one alone writes nothing.
  if (z && PitDZPit28(*z, kto) && z->ZnajdzFormularz(1, std::string("PITD"))) {
    DodajPozycjeWybor("P_260", Liczba(1));
    DodajPozycjePit2K("P_261");
  } else if (!fd.W(263).zero() && !fd.W(264).zero()) {
    DodajPozycjeWybor2("P_263", fd.W(263));
    DodajPozycjeWybor3("P_264", fd.W(264));
    DodajTekst(265);
  }
  DodajPozycje("P_262");
  poz262_ = std::dynamic_pointer_cast<EDeklaracjaPozycja>(aPozycje.back());
  DodajPozycjeWybor("P_266", fd.W(266));
  DodajPozycjeWybor("P_267", fd.W(267));
  DodajPozycjeWybor("P_268", fd.W(268));
  DodajRachunekZwrotu(kRachunekZwrotuPit28);
}

void EDeklaracjaPit28::DodajZalaczniki(int kto) {
  FormularzZestawienie* z = ZestawienieProgramu(*oFD);
  // Without the program's set there is nowhere to look for attachments, and `kto` indexes
  // nPit28PitO below, so other values stop here. Positions 259 and 262 then stay unticked.
  if (z == nullptr || (kto != 1 && kto != 2)) return;
  // 259 and 262 tell the office that the attachment comes with the return: only when it does.
  auto zaznacz = [](const std::shared_ptr<EDeklaracjaPozycja>& poz) {
    // The handle is null if the cast in DodajPozycjePit28 failed. Otherwise it shares the object
    // held in aPozycje, so the change shows in the document itself.
    if (!poz) return;
    poz->cWartosc = "1";
    poz->lObowiazkowe = true;
  };
  if (z->nPit28PitO[kto] > 0 &&
      DodajJakoZalacznik("zo28", "", z->ZnajdzFormularz(kto, std::string("PITO"), 1, std::string(kKodPit28))))
    zaznacz(poz259_);
  // PIT-2K follows only when the PIT/D was really attached.
  if (PitDZPit28(*z, kto) && DodajJakoZalacznik("zd", "", z->ZnajdzFormularz(1, std::string("PITD"))))
    DodajZalacznikPit2K();
  // One PIT-28/B part carries every copy: it is built from the first copy the set holds.
  const std::vector<FormularzDane*> kopie = KopiePit28B(*z, kto);
  if (!kopie.empty() && DodajJakoZalacznik("z28b", "", kopie.front())) zaznacz(poz262_);
  DodajZalacznikOrdZu();
}

// --- PIT-28/B ---------------------------------------------------------------------------------

EDeklaracjaNaglowek& EDeklaracjaNaglowekPit28B::Stworz() {
  // The variant comes first because the form code on the next line contains it.
  cWariantFormularza = std::to_string(kWariantPit28B);
  oKodFormularza.emplace().Stworz("PIT-28/B", "PIT28B (" + cWariantFormularza + ")", {}, {}, "1-0E");
  lCelZlozeniaWymagany = false;
  return EDeklaracjaNaglowek::Stworz();
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPit28B::NowyNaglowek(const std::optional<std::string>& klasa) {
  // Stworz asks without a class name and gets the PIT-28/B header; a name other than this header's
  // own is left to the base class.
  if (!klasa || *klasa == "EDeklaracjaNaglowekPit28B") return std::make_unique<EDeklaracjaNaglowekPit28B>();
  return EDeklaracjaWspolne::NowyNaglowek(klasa);
}

EDeklaracja& EDeklaracjaPit28B::Stworz() {
  if (!oNaglowek) {
    oNaglowek = NowyNaglowek(std::nullopt);
    oNaglowek->Stworz();
  }
  DodajPozycjeWybor("P_6", oFD->W(6));
  // Copies count only if they share this copy's filer and the return it is attached to. Outside
  // the program's set the list stays empty, and the document then holds just P_6 and this form's
  // own part E.
  std::vector<FormularzDane*> kopie;
  if (const auto* z = ZestawienieProgramu(*oFD))
    kopie = z->WybierzWszystkie(oFD->nSklada, std::string(kKodPit28B), std::nullopt, oFD->cZalacznikDo);
  std::string informacje;
  for (FormularzDane* kopia : kopie) {
    const FormularzDane& k = *kopia;
    // A copy has room for two partnerships, stored as sub-positions 1 and 2. A slot is skipped
    // only when both name and NIP are empty; with just one of them it is written, the other being
    // an empty required position.
    for (int s = 1; s <= 2; ++s) {
      const std::string nip = PrzygotujNIP(k.Pole(8, s));
      if (Pusty(k.Pole(7, s)) && nip.empty()) continue;
      DodajZbiornik("P_C").DodajAtrybut("typ", "G");
      DodajPozycje("P_C7", k.Pole(7, s), true);
      DodajPozycje("P_C8", nip, true);
      // The schema's share: above 0, below 100, two decimals.
      const Liczba udzial = k.WSub(9, s);
      // A share outside the limits adds a remark but does not stop the document: the partnership
      // is still written with the share as entered. Both 0 and 100 are out of range.
      if (udzial <= Liczba(0) || udzial >= Liczba(100))
        DodajUwage("Udział w przychodach spółki „" + std::string(Obetnij(k.Pole(7, s))) +
                   "” (poz. 9 PIT-28/B) musi być większy od 0% i mniejszy od 100%.");
      DodajPozycjeProcent("P_C9", udzial, true);
      DodajPozycjeKwote2Nieujemna("P_C10", k.WSub(10, s), true);
      // Positions 11 to 28 pair with 30 to 47, 19 apart: 11 with 30, 28 with 47. If either of a
      // pair is not 0, the other is written even when it is 0, so with P_C11 at 0 and P_C30 at 500
      // both appear. The loop from 30 to 47 applies the same rule from the other side.
      for (int p = 11; p <= 28; ++p)
        DodajPozycjeKwote2Nieujemna("P_C" + std::to_string(p), k.WSub(p, s), !k.WSub(p + 19, s).zero());
      DodajPozycjeKwote2Nieujemna("P_C29", k.WSub(29, s), true);
      for (int p = 30; p <= 47; ++p)
        DodajPozycjeKwote2Nieujemna("P_C" + std::to_string(p), k.WSub(p, s), !k.WSub(p - 19, s).zero());
      ZamknijZbiornik();
    }
    // Part E of every copy: each copy holds its own.
    const std::string e = k.PoleWszystkie(66);
    // Blank texts add no separator: "a", blank and "b" give "a; b".
    if (!Pusty(e)) informacje += (informacje.empty() ? "" : "; ") + std::string(Obetnij(e));
  }
  // The check also protects back(), which must not be called on an empty list.
  if (!kopie.empty())
    for (int p = 48; p <= 65; ++p) DodajPozycjeKwote2Nieujemna(Nazwa(p), kopie.back()->W(p));
  if (kopie.empty()) informacje = std::string(Obetnij(oFD->PoleWszystkie(66)));
  DodajPozycje("P_66", informacje);
  return EDeklaracja::Stworz();
}

XmlElement EDeklaracjaPit28B::StworzXML(const XmlElement& rodzic) {
  return StworzXMLZalacznika(rodzic, "Zalacznik_PIT-28_B");
}

// The attachment adds no rows of its own to the e-declaration window, so this override
// deliberately leaves the window untouched.
EDeklaracja& EDeklaracjaPit28B::WypelnijWierszeInterfejsu(EDeklaracjaInterfejs&) { return *this; }

}  // namespace qv
