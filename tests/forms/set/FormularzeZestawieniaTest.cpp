// Building the forms of the composition, finding them, and attaching and detaching forms.
#include <algorithm>

#include "forms/engine/dane/ModulyFormularzy.h"
#include "tests/forms/set/ModulyTestowe.h"

namespace qv::test {
namespace {

using S = std::vector<std::string>;
using ZestawFormularze = ZestawienieTest;
// An empty question: as a person or copy number it matches every form. The named constant has the
// type std::optional<int>, which a bare std::nullopt lacks, so it can stand beside
// std::optional<int>(1) in the braced lists the loops below run over.
const std::optional<int> kBrak;
// Gives a filled optional, so K("") asks for an empty text and matches no form that names a
// return, while std::nullopt asks nothing.
std::optional<std::string> K(const char* t) { return std::string(t); }

// The same flags and counters go through the three filing modes. Mode 1 builds forms for person 1
// only. Mode 2 leaves out person 2's PIT37 with its PITO but keeps that person's PIT28 and PIT36L.
// Mode 3 builds both persons' returns.
TEST_F(ZestawFormularze, BudowanieWedlugSposobuRozliczenia) {
  struct Przypadek {
    int sklada;
    S oczekiwane;
  };
  // Every flag and counter is set for both persons; the filing mode decides what is built.
  for (const auto& [sklada, oczekiwane] : std::vector<Przypadek>{
           {1, {"PIT37 1", "PITO 1 zal.1 do PIT37", "PIT28 1", "PIT36L 1", "PITB 1 zal.1 do PIT36L"}},
           {2,
            {"PIT37 1", "PITO 1 zal.1 do PIT37", "PITO 2 zal.1 do PIT28", "PIT28 1", "PIT36L 1",
             "PITB 1 zal.1 do PIT36L", "PIT28 2", "PIT36L 2", "PITB 2 zal.1 do PIT36L"}},
           {3,
            {"PIT37 1", "PITO 1 zal.1 do PIT37", "PIT37 2", "PITO 2 zal.1 do PIT37", "PIT28 1", "PIT36L 1",
             "PITB 1 zal.1 do PIT36L", "PIT28 2", "PIT36L 2", "PITB 2 zal.1 do PIT36L"}},
       }) {
    FormularzZestawienie z;
    z.UstawSklada(sklada);
    // Persons are numbered from 1, so index 1 and 2 are used and never 0.
    for (int i = 1; i <= 2; ++i) {
      z.lPit37[i] = z.lPit28[i] = z.lPit36L[i] = true;
      z.nPit37PitO[i] = 1;
      z.nPit36LPitB[i] = 1;
    }
    // Only the spouse's PIT/O of PIT-28: in a joint set it is still built (PIT-28 is each
    // spouse's own return), so its stored data come back when the set is read.
    z.nPit28PitO[2] = 1;
    // The list expected in mode 3 holds no PITO 2 for PIT28, so the counter is cleared there. Mode
    // 1 keeps it at 1, which shows that nothing of person 2 is built in that mode.
    if (sklada == 3) z.nPit28PitO[2] = 0;
    // The first call reports that it built something. The second finds nothing to add, returns
    // false and must leave the list as it was, with no form doubled.
    EXPECT_TRUE(z.StworzFormularze());
    EXPECT_EQ(Lista(z), oczekiwane) << sklada;
    EXPECT_FALSE(z.StworzFormularze());
    EXPECT_EQ(Lista(z), oczekiwane);
  }
}

// Fixes the order of the list with one form of each kind for person 1. The order belongs to the
// set and not to the order in which the flags are raised: PITO copies, for example, stand before
// PIT28 although PIT28 is a main return.
TEST_F(ZestawFormularze, KolejnoscPelnegoSkladuOsoby) {
  FormularzZestawienie z;
  z.lPit2K = z.lPitD = true;
  z.lPit36[1] = z.lPit37[1] = z.lPit28[1] = z.lPit36L[1] = z.lPit38[1] = z.lPit39[1] = z.lPitM[1] = true;
  z.lDsf1[1] = z.lPit36PitIP[1] = z.lPit36LPitIP[1] = z.lPit36PitZ[1] = z.lPit36LPitZ[1] = true;
  z.lPit28OrdZU[1] = z.lPit36OrdZU[1] = z.lPit36LOrdZU[1] = z.lPit37OrdZU[1] = true;
  z.lPit38OrdZU[1] = z.lPit39OrdZU[1] = z.lDsf1OrdZU[1] = true;
  // The counters are reached through pointers to members. All of them must have the same array
  // type, or the braced list would not compile.
  for (auto c : {&FormularzZestawienie::nPit28PitO, &FormularzZestawienie::nPit36PitO,
                 &FormularzZestawienie::nPit36LPitO, &FormularzZestawienie::nPit37PitO,
                 &FormularzZestawienie::nPit28Pit28B, &FormularzZestawienie::nPit36LPitB,
                 &FormularzZestawienie::nPit36PitB, &FormularzZestawienie::nPit36LPitBR,
                 &FormularzZestawienie::nPit36PitBR, &FormularzZestawienie::nPit36LPitMIT,
                 &FormularzZestawienie::nPit36PitMIT, &FormularzZestawienie::nPit36LPitDS,
                 &FormularzZestawienie::nPit36PitDS, &FormularzZestawienie::nPitZG})
    (z.*c)[1] = 1;
  z.StworzFormularze();
  // The extra parentheses around S{...} are needed because the preprocessor does not treat braces
  // as grouping and would split the macro's arguments at the commas. PIT2K and PITD show no person
  // number because they belong to the whole set.
  EXPECT_EQ(Lista(z), (S{"PIT2K", "PITD", "PIT36 1", "PIT37 1", "PITO 1 zal.1 do PIT28", "PITO 1 zal.1 do PIT36",
                         "PITO 1 zal.1 do PIT36L", "PITO 1 zal.1 do PIT37", "ORDZU 1 do PIT36", "ORDZU 1 do PIT37",
                         "PIT28 1", "PIT28B 1 zal.1", "PIT36L 1", "PIT38 1", "PIT39 1", "PITB 1 zal.1 do PIT36L",
                         "PITB 1 zal.1 do PIT36", "PITBR 1 zal.1 do PIT36L", "PITBR 1 zal.1 do PIT36",
                         "PITIP 1 zal.1 do PIT36", "PITIP 1 zal.1 do PIT36L", "PITMIT 1 zal.1 do PIT36L",
                         "PITMIT 1 zal.1 do PIT36", "PITDS 1 zal.1 do PIT36L", "PITDS 1 zal.1 do PIT36", "PITM 1",
                         "PITZ 1 do PIT36", "PITZ 1 do PIT36L", "ORDZU 1 do PIT28", "ORDZU 1 do PIT36L",
                         "ORDZU 1 do PIT38", "ORDZU 1 do PIT39", "ORDZU 1 do DSF1", "PITZG 1 zal.1", "DSF1 1"}));
}

// In mode 2 the PIT36 flags of both persons give one form, held under person 1. Person 2's PITO
// counter and ORDZU flag for PIT37 give no form at all.
TEST_F(ZestawFormularze, WspolnyPit36JestJeden) {
  FormularzZestawienie z;
  z.UstawSklada(2);
  z.lPit36[1] = z.lPit36[2] = true;
  z.lPit37OrdZU[2] = true;
  z.nPit37PitO[2] = 2;
  z.StworzFormularze();
  EXPECT_EQ(Lista(z), S{"PIT36 1"});
}

// A question is matched field by field, and a field the form itself leaves empty agrees with
// whatever is asked. PITD has no person, so it is found for 1 and 2 alike; PIT37 has no copy
// number, so asking for copy 5 still finds it.
TEST_F(ZestawFormularze, ZnajdzFormularz) {
  FormularzZestawienie z;
  z.lPitD = true;
  z.lPit37[1] = true;
  z.nPit37PitO[1] = 2;
  z.nPit36PitO[1] = 1;  // PIT-36 itself is not filed
  z.StworzFormularze();
  FormularzDane* pitD = z.aFormularzDane[0].get();
  EXPECT_EQ(z.ZnajdzFormularz(2, K("PITD")), pitD);
  EXPECT_EQ(z.ZnajdzFormularz(1, K("PITD")), pitD);
  EXPECT_EQ(z.ZnajdzFormularz(1, K("PIT37"), 5)->cFormularz, "PIT37");
  EXPECT_EQ(*z.ZnajdzFormularz(1, K("PITO"), 2, K("PIT37"))->nZalacznikNr, 2);
  EXPECT_EQ(z.ZnajdzFormularz(1, K("PITO"), 1, K("PIT36")), nullptr);
  // An empty text is still a value here: no PITO is attached to "", so nothing is found.
  EXPECT_EQ(z.ZnajdzFormularz(1, K("PITO"), 1, K("")), nullptr);
  // With nothing asked, the first form in the list is the answer, here PITD. An empty set gives
  // null, as checked below.
  EXPECT_EQ(z.ZnajdzFormularz(kBrak, std::nullopt), pitD);
  EXPECT_EQ(z.ZnajdzFormularz(1, K("pit37")), nullptr);
  FormularzZestawienie pusty;
  EXPECT_EQ(pusty.ZnajdzFormularz(kBrak, std::nullopt), nullptr);

  // StworzFormularz appends a form directly, without its flag being raised first. PIT2K drops the
  // person it was given, while PITIP gets copy number 1.
  z.StworzFormularz(1, "PIT2K");
  z.StworzFormularz(2, "PITIP", 1, "PIT36");
  FormularzDane* ip = z.aFormularzDane.back().get();
  // PITIP is last in the list, so the PIT2K made just before it is the last but one.
  EXPECT_FALSE(z.aFormularzDane[z.aFormularzDane.size() - 2]->nSklada.has_value());
  EXPECT_EQ(ip->nZalacznikNr, 1);

  auto wszystkie = z.WybierzWszystkie(1, K("PITO"), kBrak, K("PIT37"));
  // The size is asserted, not just expected, because the next line indexes the result.
  ASSERT_EQ(wszystkie.size(), 2u);
  EXPECT_EQ(*wszystkie[0]->nZalacznikNr, 1);
  EXPECT_TRUE(z.WybierzWszystkie(1, K("PIT40")).empty());

  z.AktywizujFormularz(1, K("PIT37"));
  EXPECT_EQ(STAN().oAktywnyFormularzDane()->cFormularz, "PIT37");
  // No PIT39 is in the set. Activating it clears the active form and does not leave PIT37 active.
  z.AktywizujFormularz(1, K("PIT39"));
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), nullptr);
}

// The forms of a code come from the set's index: the same forms, in list order, as a pass over
// the whole list gives, for every question and after the list has changed.
TEST_F(ZestawFormularze, WybierzWszystkieJakPrzegladListy) {
  FormularzZestawienie z;
  z.UstawSklada(2);
  z.lPit37[1] = true;
  z.lPit36L[2] = true;
  z.nPit36LPitB[2] = 1;
  z.nPitZG[1] = 3;
  z.nPit37PitO[1] = 3;
  z.nPit36PitO[1] = 1;
  z.StworzFormularze();
  // The plain pass over the list that the index is measured against. It must stay independent of
  // WybierzWszystkie, or the comparison would prove nothing.
  const auto przegladem = [&](std::optional<int> sklada, std::optional<std::string> kod, std::optional<int> nr,
                              std::optional<std::string> doF) {
    // Either side being empty counts as agreement. The form code is deliberately compared without
    // this rule below, since a form's own code is a plain string and only the question can be
    // empty.
    const auto zgodne = [](const auto& pytanie, const auto& wlasne) { return !pytanie || !wlasne || *pytanie == *wlasne; };
    std::vector<FormularzDane*> w;
    for (const auto& fd : z.aFormularzDane)
      if (zgodne(sklada, fd->nSklada) && (!kod || *kod == fd->cFormularz) && zgodne(nr, fd->nZalacznikNr) &&
          zgodne(doF, fd->cZalacznikDo))
        w.push_back(fd.get());
    return w;
  };
  // Asks 7 codes by 3 persons by 4 numbers by 5 returns, 420 questions in all. The results are
  // vectors of pointers, so equality means the very same forms in the same order. PIT40 and the
  // empty return cover questions that find little or nothing.
  const auto sprawdz = [&](const char* kiedy) {
    for (const auto& kod : {K("PITO"), K("PITZG"), K("PITB"), K("PIT37"), K("PITD"), K("PIT40"), std::optional<std::string>()})
      for (const std::optional<int> sklada : {kBrak, std::optional<int>(1), std::optional<int>(2)})
        for (const std::optional<int> nr : {kBrak, std::optional<int>(1), std::optional<int>(2), std::optional<int>(3)})
          for (const auto& doF : {std::optional<std::string>(), K("PIT37"), K("PIT36"), K("PIT36L"), K("")})
            EXPECT_EQ(z.WybierzWszystkie(sklada, kod, nr, doF), przegladem(sklada, kod, nr, doF))
                << kiedy << ": " << kod.value_or("-") << " " << sklada.value_or(0) << " " << nr.value_or(0) << " "
                << doF.value_or("-");
  };
  sprawdz("zbudowany");
  ASSERT_EQ(z.WybierzWszystkie(1, K("PITO"), kBrak, K("PIT37")).size(), 3u);
  // A copy taken out renumbers the rest; one added goes to the end of the list.
  z.OdlaczFormularz(1, K("PITZG"), 1);
  z.OdlaczFormularz(1, K("PITO"), 2, K("PIT37"));
  // After copy 2 is detached the remaining copies are 1 and 2, so the new one takes number 3. It
  // lands behind the forms of other codes, a place where an index kept only by building order
  // could differ from the list.
  z.StworzFormularz(1, "PITO", 3, "PIT37");
  sprawdz("po zmianach");
  // Three PITZG copies less the first become numbers 1 and 2, so number 2 matches exactly one
  // form.
  EXPECT_EQ(z.WybierzWszystkie(1, K("PITZG"), 2).size(), 1u);
}

// In a joint set, attachments of PIT36 and PIT37 are held under person 1, while those of PIT28 and
// PIT36L stay with the spouse who files them.
TEST_F(ZestawFormularze, ZalacznikiWZestawieWspolnym) {
  FormularzZestawienie z;
  z.UstawSklada(2);
  z.lPit37[1] = true;
  z.lPit36L[2] = true;
  z.nPit36LPitB[2] = 1;
  z.StworzFormularze();
  EXPECT_EQ(z.ZnajdzFormularz(2, K("PITO"), 1, K("PIT37")), nullptr);
  EXPECT_NE(z.ZnajdzFormularz(2, K("PITB"), 1, K("PIT36L")), nullptr);

  struct P {
    int sklada, osoba;
    const char* glowny;
    int wynik;
  };
  // Each row gives mode, person, main return and the person expected to hold the attachment.
  // Person 2 with PIT37 becomes 1 in mode 2 but stays 2 in mode 3; in mode 1 even PIT36L goes to
  // person 1.
  for (auto [sklada, osoba, glowny, wynik] :
       std::vector<P>{{2, 2, "PIT36L", 2}, {3, 2, "PIT36L", 2}, {1, 2, "PIT36L", 1}, {2, 2, "PIT28", 2},
                      {2, 2, "PIT37", 1}, {2, 2, "PIT36", 1}, {3, 2, "PIT37", 2}}) {
    FormularzZestawienie s;
    s.UstawSklada(sklada);
    EXPECT_EQ(s.UstalKtoSkladaDlaZalacznika(osoba, glowny), wynik) << sklada << glowny;
  }
}

// DodajFormularz changes both the composition and the list, and a request that does not fit leaves
// both alone. A second request for a form that can exist only once is ignored as well.
TEST_F(ZestawFormularze, DolaczanieFormularzy) {
  FormularzZestawienie z;
  z.DodajFormularz(1, "PIT37");
  z.DodajFormularz(1, "PIT37");
  EXPECT_EQ(Lista(z), S{"PIT37 1"});

  // The new copy's number comes from the counter, not from the forms present: with 3 preset and no
  // PITB in the list, the added copy is number 4.
  z.nPit36PitB[2] = 3;
  z.DodajFormularz(2, "PITB", "PIT36");
  EXPECT_EQ(z.nPit36PitB[2], 4);
  EXPECT_EQ(Lista(z).back(), "PITB 2 zal.4 do PIT36");
  // PITB does not attach to PIT37, so the list keeps its two forms.
  z.DodajFormularz(2, "PITB", "PIT37");
  EXPECT_EQ(Lista(z).size(), 2u);

  // PIT2K is refused until PITD is in the set. The same request after PITD succeeds, even when
  // made for person 2.
  z.DodajFormularz(1, "PIT2K");
  EXPECT_FALSE(z.lPit2K);
  z.DodajFormularz(1, "PITD");
  z.DodajFormularz(2, "PIT2K");
  EXPECT_TRUE(z.lPit2K);
  EXPECT_EQ(Lista(z).back(), "PIT2K");

  // ORDZU needs its main return in the set first: it is refused before PIT38 is added and accepted
  // after. DSF1 follows the same rule below.
  z.DodajFormularz(1, "ORDZU", "PIT38");
  EXPECT_FALSE(z.lPit38OrdZU[1]);
  z.DodajFormularz(1, "PIT38");
  z.DodajFormularz(1, "ORDZU", "PIT38");
  z.DodajFormularz(1, "ORDZU", "PIT38");
  EXPECT_TRUE(z.lPit38OrdZU[1]);
  z.DodajFormularz(1, "ORDZU", "DSF1");
  EXPECT_FALSE(z.lDsf1OrdZU[1]);
  z.DodajFormularz(1, "DSF1");
  z.DodajFormularz(1, "ORDZU", "DSF1");
  EXPECT_TRUE(z.lDsf1OrdZU[1]);
  z.DodajFormularz(1, "PITIP", "PIT36");
  z.DodajFormularz(1, "PITIP", "PIT36");
  // An unknown code is ignored without failing.
  z.DodajFormularz(1, "PITX", "PIT36");
  EXPECT_EQ(Lista(z), (S{"PIT37 1", "PITB 2 zal.4 do PIT36", "PITD", "PIT2K", "PIT38 1", "ORDZU 1 do PIT38",
                         "DSF1 1", "ORDZU 1 do DSF1", "PITIP 1 zal.1 do PIT36"}));
}

TEST_F(ZestawFormularze, OdlaczanieNumerujeKopiePonownie) {
  FormularzZestawienie z;
  z.lPit37[1] = true;
  z.StworzFormularze();
  for (int i = 0; i < 3; ++i) z.DodajFormularz(1, "PITO", "PIT37");
  // Mode 3 lets person 2 file a separate PIT37 with a PITO, which the detaching for person 1 must
  // not touch.
  z.UstawSklada(3);
  z.DodajFormularz(2, "PIT37");
  z.DodajFormularz(2, "PITO", "PIT37");
  z.ZnajdzFormularz(1, K("PITO"), 3, K("PIT37"))->T(1, "trzecia");
  z.OdlaczFormularz(1, K("PITO"), 2, K("PIT37"));
  EXPECT_EQ(z.nPit37PitO[1], 2);
  EXPECT_EQ(z.nPit37PitO[2], 1);
  // The former copy 3 now answers to number 2 and still has its own content. Renumbering changes
  // the number only and never shifts data between copies.
  EXPECT_EQ(z.ZnajdzFormularz(1, K("PITO"), 2, K("PIT37"))->Pole(1), "trzecia");
  EXPECT_EQ(Lista(z), (S{"PIT37 1", "PITO 1 zal.1 do PIT37", "PITO 1 zal.2 do PIT37", "PIT37 2",
                         "PITO 2 zal.1 do PIT37"}));
}

// PITBR depends on PITB. Detaching one of two PITB copies leaves PITBR in place, but detaching the
// last one also sets the PITBR counter to 0.
TEST_F(ZestawFormularze, OdlaczenieOstatniegoPitBZerujeLicznikPitBR) {
  FormularzZestawienie z;
  z.lPit36L[1] = true;
  z.nPit36LPitB[1] = 2;
  z.nPit36LPitBR[1] = 1;
  z.StworzFormularze();
  z.OdlaczFormularz(1, K("PITB"), 1, K("PIT36L"));
  EXPECT_EQ(z.nPit36LPitB[1], 1);
  // Copy 2 has become copy 1. The question leaves the number empty, so it finds whichever copy is
  // left.
  EXPECT_EQ(*z.ZnajdzFormularz(1, K("PITB"), kBrak, K("PIT36L"))->nZalacznikNr, 1);
  z.OdlaczFormularzWskazany(*z.ZnajdzFormularz(1, K("PITB"), kBrak, K("PIT36L")));
  EXPECT_EQ(z.nPit36LPitB[1], 0);
  EXPECT_EQ(z.nPit36LPitBR[1], 0);
  // The PIT/BR copies go with it: none is left to shadow a PIT/BR added later.
  EXPECT_EQ(z.ZnajdzFormularz(1, K("PITBR"), kBrak, K("PIT36L")), nullptr);
  z.DodajFormularz(1, "PITB", "PIT36L");
  z.DodajFormularz(1, "PITBR", "PIT36L");
  z.ZnajdzFormularz(1, K("PITBR"), 1, K("PIT36L"))->T(9, "1");
  EXPECT_EQ(z.WybierzWszystkie(1, K("PITBR")).size(), 1u);
  EXPECT_EQ(z.ZnajdzFormularz(1, K("PITBR"), 1, K("PIT36L"))->Pole(9), "1");
}

TEST_F(ZestawFormularze, OdlaczaniePozostalychRodzajow) {
  FormularzZestawienie z;
  z.lPitD = z.lPit2K = true;
  z.lPit36[1] = true;
  z.lPit36PitIP[1] = z.lDsf1[1] = true;
  z.nPitZG[1] = 3;
  z.nPit36PitO[1] = 1;
  z.StworzFormularze();
  // Detaching PITD takes PIT2K with it, flag and form, in keeping with the rule that PIT2K cannot
  // be added without PITD.
  z.OdlaczFormularz(kBrak, K("PITD"));
  EXPECT_FALSE(z.lPitD);
  EXPECT_FALSE(z.lPit2K);
  EXPECT_EQ(z.ZnajdzFormularz(kBrak, K("PIT2K")), nullptr);
  z.OdlaczFormularz(1, K("PITIP"), kBrak, K("PIT36"));
  z.OdlaczFormularz(1, K("DSF1"));
  EXPECT_FALSE(z.lPit36PitIP[1]);
  EXPECT_FALSE(z.lDsf1[1]);
  z.OdlaczFormularz(1, K("PITZG"), 1);
  EXPECT_EQ(z.nPitZG[1], 2);
  // The three copies are now two, so index 1 is the second copy and must carry number 2.
  EXPECT_EQ(z.WybierzWszystkie(1, K("PITZG"))[1]->nZalacznikNr, 2);

  // A main return goes alone; its attachments come back with it.
  z.ZnajdzFormularz(1, K("PITO"), 1, K("PIT36"))->T(2, "zostaje");
  z.OdlaczFormularz(1, K("PIT36"));
  EXPECT_EQ(z.ZnajdzFormularz(1, K("PITO"), 1, K("PIT36")), nullptr);
  // With PIT36 detached its PITO is not in the list, so this request finds nothing and the counter
  // stays at 1. That counter is what lets the attachment return with PIT36.
  z.OdlaczFormularz(1, K("PITO"), 1, K("PIT36"));
  EXPECT_EQ(z.nPit36PitO[1], 1);
  z.DodajFormularz(1, "PIT36");
  EXPECT_EQ(z.ZnajdzFormularz(1, K("PITO"), 1, K("PIT36"))->Pole(2), "zostaje");
}

// Every form with a place in a person's composition is attached and detached through it: its
// flag or counter goes up with its form made for its main return, and back down with the form
// gone.
TEST_F(ZestawFormularze, KazdeMiejsceSkladuDolaczaIOdlacza) {
  // Runs over the rows of Sklad() itself, so a form given a new row is tested here without a
  // change to this test.
  for (const FormularzZestawienie::MiejsceWSkladzie& m : FormularzZestawienie::Sklad()) {
    if (!m.kod) continue;
    SCOPED_TRACE(m.nazwa);
    FormularzZestawienie z;
    z.StworzFormularze();
    // The row's text may be a null pointer, from which a std::string must not be built.
    const std::string zalacznikDo = m.zalacznikDo ? m.zalacznikDo : "";
    // The main return goes in first, since an attachment such as ORDZU is refused without it.
    if (m.zalacznikDo) z.DodajFormularz(1, m.zalacznikDo);
    z.DodajFormularz(1, m.kod, zalacznikDo);
    // A row points to either a flag or a counter. The flag is turned into an int so that both
    // branches have one type, and the value is read afresh on each call.
    const auto stan = [&] { return m.flaga ? int{(z.*m.flaga)[1]} : (z.*m.licznik)[1]; };
    EXPECT_EQ(stan(), 1);
    EXPECT_EQ(z.IleWSkladzie(1, m.kod, zalacznikDo), 1);
    const std::optional<std::string> doF = m.zalacznikDo ? K(m.zalacznikDo) : std::nullopt;
    FormularzDane* fd = z.ZnajdzFormularz(1, std::string(m.kod), std::nullopt, doF);
    ASSERT_NE(fd, nullptr);
    // Some forms do not record their main return. They are still found, because an empty field
    // agrees with the question.
    if (fd->cZalacznikDo) {
      EXPECT_EQ(fd->cZalacznikDo, doF);
    }
    // From here on fd is not used again: its form has just left the list, so the checks ask by
    // code.
    z.OdlaczFormularzWskazany(*fd);
    EXPECT_EQ(stan(), 0);
    EXPECT_EQ(z.IleWSkladzie(1, m.kod, zalacznikDo), 0);
    EXPECT_EQ(z.ZnajdzFormularz(1, std::string(m.kod), std::nullopt, doF), nullptr);
  }
}

// StworzFormularze builds a PIT36L for each person in mode 2 as well as in mode 3.
// UsunNiemozliweFormularze then clears both flags in mode 2 and neither in mode 3. The PITB form
// stays in the list either way.
TEST_F(ZestawFormularze, UsunNiemozliweFormularze) {
  for (int sklada : {3, 2}) {
    FormularzZestawienie z;
    z.UstawSklada(sklada);
    z.lPit36L[1] = z.lPit36L[2] = true;
    z.nPit36LPitB[1] = 1;
    z.StworzFormularze();
    z.UsunNiemozliweFormularze();
    EXPECT_EQ(z.lPit36L[1], sklada == 3);
    EXPECT_EQ(z.lPit36L[2], sklada == 3);
    EXPECT_EQ(z.WybierzWszystkie(kBrak, K("PITB")).size(), 1u);
  }
}

// Which return takes an attachment is one rule, stated by each form's row: every place of the
// composition that names a main return is one of its form's returns, chosen by that name, and
// every attachment held without one has its returns all the same.
TEST_F(ZestawFormularze, MiejscaSkladuZgodneZZeznaniamiZalacznikow) {
  for (const FormularzZestawienie::MiejsceWSkladzie& m : FormularzZestawienie::Sklad()) {
    if (!m.kod) continue;
    SCOPED_TRACE(m.nazwa);
    const KodFormularza* k = ZnajdzKodFormularza(m.kod);
    // Asserted because k is dereferenced in both branches below.
    ASSERT_NE(k, nullptr);
    if (m.zalacznikDo) {
      EXPECT_EQ(k->wyborZeznania, WyborZeznania::ZalacznikDo);
      // The list holds std::string, so the row's name is compared by its text and not by its
      // address.
      EXPECT_NE(std::find(k->zeznania.begin(), k->zeznania.end(), m.zalacznikDo), k->zeznania.end());
    } else {
      EXPECT_NE(k->wyborZeznania, WyborZeznania::ZalacznikDo);
    }
  }
  // PITM is held without a named return, and its own row still says that it goes with PIT36.
  EXPECT_EQ(ZnajdzKodFormularza("PITM")->zeznania, std::vector<std::string>{"PIT36"});
}

// The set's one choice per person of the return of PIT/ZG beside each copy's own filled
// section: where the person files the return chosen and a copy's section gives it to another,
// the set names the copy; an empty copy, a copy of the chosen return, and a choice of a return
// the person does not file are not named.
TEST_F(ZestawFormularze, WyborZwrotuPitZGSprzecznyZKopiaNazwany) {
  // Builds the whole expected notice from the copy number, the return filled in that copy and the
  // return chosen for the person. The text must match the set's wording to the letter.
  const auto sprzeczna = [](const char* nr, const char* kopii, const char* wybrane) {
    return std::string("PIT/ZG nr ") + nr + " podatnika wypełniono dla " + kopii + ", więc uwzględnia go " + kopii +
           ", choć w zestawieniu jako zeznanie, do którego dołącza się PIT/ZG podatnika, wybrano " + wybrane +
           ". O zeznaniu decyduje część, którą wypełniono w kopii: jeśli ma ją uwzględnić " + wybrane +
           ", wpisz kwoty w części dla " + wybrane + ".";
  };
  struct P {
    bool pit36L;
    int wybor;
    std::vector<std::string> uwagi;
  };
  // Choice 0 means PIT-36L and choice 1 means PIT-38. Copy 1 is filled for PIT-36L and copy 2 for
  // PIT-38, so choice 0 names copy 2 and choice 1 names copy 1. In the last row PIT-36L is not
  // filed, so choice 0 raises no notice.
  for (const auto& [pit36L, wybor, uwagi] :
       std::vector<P>{{true, 0, {sprzeczna("2", "PIT-38", "PIT-36L")}},
                      {true, 1, {sprzeczna("1", "PIT-36L", "PIT-38")}},
                      {false, 0, {}}}) {
    SCOPED_TRACE(std::to_string(wybor) + (pit36L ? " z PIT-36L" : " bez PIT-36L"));
    FormularzZestawienie z;
    z.UstawSklada(3);
    z.lPit36L[1] = pit36L;
    z.lPit38[1] = true;
    // Only copies 1 and 2 are filled below. Copy 3 stays empty and must never be named.
    z.nPitZG[1] = 3;
    z.lPit37[2] = true;
    z.UstawPitZGGdzie(1, wybor);
    z.StworzFormularze();
    // Without PIT-36L in the set, copy 1 is given to PIT38, so no copy points to a return that is
    // not filed.
    z.ZnajdzFormularz(1, K("PITZG"), 1)->cInfo = pit36L ? "PIT36L" : "PIT38";
    z.ZnajdzFormularz(1, K("PITZG"), 2)->cInfo = "PIT38";
    EXPECT_EQ(z.UwagiOSkladzie(), uwagi);
  }
}

}  // namespace
}  // namespace qv::test
