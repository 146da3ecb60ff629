/*
 * Builds the tree of forms for a set of returns, brings the tree on screen into line with it, and
 * finds the item that opens a given form. The composition's flags and counts first become plain
 * WezelDrzewa nodes, laid out one way for a single or joint return and another way for two people
 * filing separately. UzgodnijDrzewo then makes two passes over the widget, first removing items
 * that do not fit and then creating the missing ones, so items that still fit are kept. Items and
 * nodes are paired by place, caption and key, which makes the keys part of the contract. The
 * composition numbers people 1 and 2, while form arguments and keys use 0 and 1.
 */
#include "forms/set/DrzewoFormularzy.h"

#include "forms/engine/dane/NazwyFormularzy.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

namespace {

using W = WezelDrzewa;

// A folder has no call and an empty key: it gets no action, and pasuje tells it from its siblings
// by caption alone.
W folder(std::string podpis) { return W{std::move(podpis), std::nullopt, kObrazFolder, {}, {}, {}}; }

W folderFormularza(std::string_view kod) { return folder(PodpisWDrzewie(kod)); }

// The folder of a return with its attachments: what is added under it belongs to that return.
W folderZeznania(std::string_view kod) {
  W w = folderFormularza(kod);
  w.zeznanie = std::string(kod);
  return w;
}

W forma(std::string podpis, int obraz, std::string kod, std::vector<int> arg, std::string klucz) {
  return W{std::move(podpis), WywolanieFormularza{std::move(kod), std::move(arg)}, obraz, std::move(klucz), {}, {}};
}

// A form's node under the form's own caption.
W formularz(int obraz, std::string kod, std::vector<int> arg, std::string klucz) {
  // The caption is taken before kod is moved from. Inside the call below, the order in which the
  // arguments are evaluated would not be guaranteed.
  std::string podpis = PodpisWDrzewie(kod);
  return forma(std::move(podpis), obraz, std::move(kod), std::move(arg), std::move(klucz));
}

// The return's code is handed down at the moment of adding, and to the added node alone, so a tree
// must be built from the top down. The reference returned points into the parent's vector: adding
// a sibling may move the elements and leave it dangling, so finish one child's branch before
// adding the next to the same parent.
W& dodaj(W& rodzic, W dziecko) {
  if (dziecko.zeznanie.empty()) dziecko.zeznanie = rodzic.zeznanie;
  rodzic.dzieci.push_back(std::move(dziecko));
  return rodzic.dzieci.back();
}

std::string cyfra(int d) { return std::to_string(d); }

// The returns that share one pattern: a return with at most its ORD-ZU.
struct ZwrotZOrdZU {
  const char* kod;  // also the key's stem: the key is stem + person digit
  // Second argument of the ORD-ZU call, telling which return it belongs to. The calls written out
  // below use 1 for PIT-28, 2 for PIT-36, 3 for PIT-36L and 4 for PIT-37, so a new row needs a
  // number of its own.
  int kodOrdZU;
  // Ends the ORD-ZU key, as in "ORDZU0_38", so that one person's ORD-ZUs to several returns keep
  // different keys.
  const char* sufiksOrdZU;
};

constexpr ZwrotZOrdZU kZwrotyZOrdZU[] = {
    {"PIT38", 5, "_38"},
    {"PIT39", 6, "_39"},
    {"DSF1", 7, "_DSF1"},
};

// The attachments of PIT-36 that a joint return shows per spouse, in display order; the code is
// also the stem of the node's key.
struct ZalacznikPit36 {
  const char* kod;
  bool trzyArgumenty;  // (person, return, copy) or (person, return)
};

// Read by drzewoA, for a single return as well as a joint one. drzewoB spells out the same
// attachments itself, so an addition here must be made there too.
constexpr ZalacznikPit36 kZalacznikiPit36[] = {
    {"PITB", true}, {"PITBR", true}, {"PITIP", false}, {"PITMIT", true}, {"PITDS", true}, {"PITZ", false},
};

// n is 1 or 2 here, while zalacznik36 takes the person as 0 or 1.
bool maZalacznik36(const FormularzZestawienie& z, const ZalacznikPit36& a, int n) {
  return z.IleWSkladzie(n, a.kod, "PIT36") > 0;
}

W zalacznik36(const ZalacznikPit36& a, const std::string& podpis, int obraz, int d) {
  // key: stem + digit + "00" (or + "0" for PIT/Z)
  const std::string s = std::string_view(a.kod) == "PITZ" ? "0" : "00";
  // The taxpayer's PIT/B gets {0, 0, 0} and the key "PITB000"; the spouse's PIT/Z gets {1, 0} and
  // "PITZ10".
  std::vector<int> arg = a.trzyArgumenty ? std::vector<int>{d, 0, 0} : std::vector<int>{d, 0};
  return forma(podpis, obraz, a.kod, std::move(arg), a.kod + cyfra(d) + s);
}

// Person n's own PIT-36L with its attachments (PIT-36L shows neither PIT/O nor PIT/IP here),
// under a folder of the return when it has attachments, or straight in `osoba` when that is the
// return's folder already.
void pit36LOsoby(const FormularzZestawienie& z, int n, W& osoba, bool wlasnyFolder) {
  if (!z.lPit36L[n]) return;
  const int d = n - 1;
  const std::string c = cyfra(d);
  // Has to name the same attachments as the lines that add them below. One missing here would not
  // be shown when it is the only one, because the function returns early with the bare form.
  const bool f = z.nPit36LPitB[n] > 0 || z.nPit36LPitBR[n] > 0 || z.nPit36LPitMIT[n] > 0 || z.nPit36LPitDS[n] > 0 ||
                 z.lPit36LPitZ[n] || z.lPit36LOrdZU[n];
  if (!f) {
    // Straight under a person's plain folder the node's zeznanie stays empty, which otwiera
    // accepts for any return.
    dodaj(osoba, formularz(kObrazFormularz, "PIT36L", {d}, "PIT36L" + c));
    return;
  }
  // Without a folder of its own the branch goes into osoba, which then already carries the
  // return's code from obuMalzonkow, so the attachments inherit it either way.
  W& fo = wlasnyFolder ? dodaj(osoba, folderZeznania("PIT36L")) : osoba;
  dodaj(fo, formularz(kObrazFormularz, "PIT36L", {d}, "PIT36L" + c));
  // The 1 after the person marks the PIT-36L, where PIT-36 has 0. It is in the key too: "PITB010"
  // here against "PITB000" there.
  if (z.nPit36LPitB[n] > 0) dodaj(fo, formularz(kObrazZalacznik, "PITB", {d, 1, 0}, "PITB" + c + "10"));
  if (z.nPit36LPitBR[n] > 0) dodaj(fo, formularz(kObrazZalacznik, "PITBR", {d, 1, 0}, "PITBR" + c + "10"));
  if (z.nPit36LPitMIT[n] > 0) dodaj(fo, formularz(kObrazZalacznik, "PITMIT", {d, 1, 0}, "PITMIT" + c + "10"));
  if (z.nPit36LPitDS[n] > 0) dodaj(fo, formularz(kObrazZalacznik, "PITDS", {d, 1, 0}, "PITDS" + c + "10"));
  if (z.lPit36LPitZ[n]) dodaj(fo, formularz(kObrazZalacznik, "PITZ", {d, 1}, "PITZ" + c + "1"));
  if (z.lPit36LOrdZU[n]) dodaj(fo, formularz(kObrazZalacznik, "ORDZU", {d, 3}, "ORDZU" + c + "_36L"));
}

// Person n's own PIT-28 with its attachments, placed as PIT-36L's are.
void pit28Osoby(const FormularzZestawienie& z, int n, W& osoba, bool wlasnyFolder) {
  if (!z.lPit28[n]) return;
  const int d = n - 1;
  const std::string c = cyfra(d);
  // The three conditions match the three attachments added below; with none of them the form
  // stands alone without a folder.
  if (!(z.nPit28Pit28B[n] > 0 || z.nPit28PitO[n] > 0 || z.lPit28OrdZU[n])) {
    dodaj(osoba, formularz(kObrazFormularz, "PIT28", {d}, "PIT28" + c));
    return;
  }
  W& fo = wlasnyFolder ? dodaj(osoba, folderZeznania("PIT28")) : osoba;
  dodaj(fo, formularz(kObrazFormularz, "PIT28", {d}, "PIT28" + c));
  if (z.nPit28Pit28B[n] > 0) dodaj(fo, formularz(kObrazZalacznik, "PIT28B", {d, 0}, "PIT28B" + c + "0"));
  // The second PIT/O argument tells the return apart: 1 for PIT-36, 2 for PIT-37 and 3 for PIT-28.
  if (z.nPit28PitO[n] > 0) dodaj(fo, formularz(kObrazZalacznik, "PITO", {d, 3}, "PITO" + c + "3"));
  if (z.lPit28OrdZU[n]) dodaj(fo, formularz(kObrazZalacznik, "ORDZU", {d, 1}, "ORDZU" + c + "_28"));
}

// Beside a joint return, each spouse's own return of one kind, under a folder of the return
// with a folder per spouse who files it.
void obuMalzonkow(const FormularzZestawienie& z, std::string_view kod, bool (*sklada)(const FormularzZestawienie&, int),
                  void (*galaz)(const FormularzZestawienie&, int, W&, bool), W& korzen) {
  // The folder is made before anyone is checked, so callers must make sure that at least one
  // spouse files this return. The branches get false as their last argument because this folder
  // already is the return's.
  W& fo = dodaj(korzen, folderZeznania(kod));
  if (sklada(z, 1)) galaz(z, 1, dodaj(fo, folder("Podatnik")), false);
  if (sklada(z, 2)) galaz(z, 2, dodaj(fo, folder("Małżonek")), false);
}

// Tree A: one person's return (1) or a joint return (2).
void drzewoA(const FormularzZestawienie& z, W& korzen) {
  const int n = z.nSklada();

  // A joint PIT-36 is looked up under person 1 alone, and its form is opened with person 0 in both
  // cases.
  if (z.lPit36[1]) {
    auto dowolny = [&](int o) {
      return z.nPit36PitB[o] > 0 || z.nPit36PitBR[o] > 0 || z.nPit36PitMIT[o] > 0 || z.nPit36PitDS[o] > 0 ||
             z.lPit36PitZ[o];
    };
    // The spouse counts for the business attachments only; PIT/IP, PIT/O and ORD-ZU are the
    // taxpayer's alone here.
    const bool f = (n == 1 && dowolny(1)) || (n == 2 && (dowolny(1) || dowolny(2))) || z.nPit36PitO[1] > 0 ||
                   z.lPit36PitIP[1] || z.lPit36OrdZU[1];
    if (f) {
      W& fo = dodaj(korzen, folderZeznania("PIT36"));
      dodaj(fo, formularz(kObrazFormularz, "PIT36", {0}, "PIT360"));
      for (const ZalacznikPit36& a : kZalacznikiPit36) {
        if (n == 1) {
          if (maZalacznik36(z, a, 1)) dodaj(fo, zalacznik36(a, PodpisWDrzewie(a.kod), kObrazZalacznik, 0));
        } else if (n == 2 && (maZalacznik36(z, a, 1) || maZalacznik36(z, a, 2))) {
          // In a joint return each kind of attachment gets a folder, and the items in it are named
          // after the spouse instead of the form. The folder takes the code PIT36 from fo and
          // passes it on, so ElementFormularza can still tell these items from those of a PIT-36L.
          W& rodzaj = dodaj(fo, folderFormularza(a.kod));
          if (maZalacznik36(z, a, 1)) dodaj(rodzaj, zalacznik36(a, "Podatnik", kObrazPodatnik, 0));
          if (maZalacznik36(z, a, 2)) dodaj(rodzaj, zalacznik36(a, "Małżonek", kObrazMalzonek, 1));
        }
      }
      if (z.nPit36PitO[1] > 0) dodaj(fo, formularz(kObrazZalacznik, "PITO", {0, 1}, "PITO01"));
      if (z.lPit36OrdZU[1]) dodaj(fo, formularz(kObrazZalacznik, "ORDZU", {0, 2}, "ORDZU0_36"));
    } else {
      dodaj(korzen, formularz(kObrazFormularz, "PIT36", {0}, "PIT360"));
    }
  }

  // PIT-36 takes precedence: when the composition holds both, the PIT-37 is not shown.
  if (z.lPit37[1] && !z.lPit36[1]) {
    if (z.nPit37PitO[1] > 0 || z.lPit37OrdZU[1]) {
      W& fo = dodaj(korzen, folderZeznania("PIT37"));
      dodaj(fo, formularz(kObrazFormularz, "PIT37", {0}, "PIT370"));
      if (z.nPit37PitO[1] > 0) dodaj(fo, formularz(kObrazZalacznik, "PITO", {0, 2}, "PITO02"));
      if (z.lPit37OrdZU[1]) dodaj(fo, formularz(kObrazZalacznik, "ORDZU", {0, 4}, "ORDZU0_37"));
    } else {
      dodaj(korzen, formularz(kObrazFormularz, "PIT37", {0}, "PIT370"));
    }
  }

  for (const auto& r : kZwrotyZOrdZU) {
    // The return and its ORD-ZU, per person, as the composition holds them.
    const auto flaga = [&](int o) { return z.IleWSkladzie(o, r.kod) > 0; };
    const auto ord = [&](int o) { return z.IleWSkladzie(o, "ORDZU", r.kod) > 0; };
    auto glowny = [&](const std::string& podpis, int obraz, int d) {
      return forma(podpis, obraz, r.kod, {d}, r.kod + cyfra(d));
    };
    auto ordzu = [&](int d) {
      return formularz(kObrazZalacznik, "ORDZU", {d, r.kodOrdZU}, "ORDZU" + cyfra(d) + r.sufiksOrdZU);
    };
    // A single return gets a folder just when there is an ORD-ZU to put beside it.
    if (n == 1) {
      if (!flaga(1)) continue;
      if (ord(1)) {
        W& fo = dodaj(korzen, folderZeznania(r.kod));
        dodaj(fo, glowny(PodpisWDrzewie(r.kod), kObrazFormularz, 0));
        dodaj(fo, ordzu(0));
      } else {
        dodaj(korzen, glowny(PodpisWDrzewie(r.kod), kObrazFormularz, 0));
      }
    } else if (n == 2) {
      if (!flaga(1) && !flaga(2)) continue;
      W& fo = dodaj(korzen, folderZeznania(r.kod));
      // One spouse's ORD-ZU is enough to give each filing spouse a folder. If both file a PIT-38
      // and just the spouse has an ORD-ZU, "Podatnik" holds one form and "Małżonek" holds the form
      // and its ORD-ZU. Without any ORD-ZU the two forms lie directly in the return's folder,
      // captioned with the person.
      if (ord(1) || ord(2)) {
        if (flaga(1)) {
          W& p = dodaj(fo, folder("Podatnik"));
          dodaj(p, glowny(PodpisWDrzewie(r.kod), kObrazPodatnik, 0));
          if (ord(1)) dodaj(p, ordzu(0));
        }
        if (flaga(2)) {
          W& m = dodaj(fo, folder("Małżonek"));
          dodaj(m, glowny(PodpisWDrzewie(r.kod), kObrazMalzonek, 1));
          if (ord(2)) dodaj(m, ordzu(1));
        }
      } else {
        if (flaga(1)) dodaj(fo, glowny("Podatnik", kObrazPodatnik, 0));
        if (flaga(2)) dodaj(fo, glowny("Małżonek", kObrazMalzonek, 1));
      }
    }
  }

  // A joint return has no PIT-36L; one held beside it all the same (the filing mode must
  // change) is shown with its spouse, so that it opens and prints as hers.
  if (n == 2 && (z.lPit36L[1] || z.lPit36L[2]))
    obuMalzonkow(z, "PIT36L", [](const FormularzZestawienie& s, int o) { return bool(s.lPit36L[o]); }, pit36LOsoby,
                 korzen);
  if (n == 1 && z.lPit36L[1]) {
    // Wider than the test in pit36LOsoby: a single return also shows PIT/O and PIT/IP, and either
    // of them is enough for a folder.
    const bool f = z.nPit36LPitB[1] > 0 || z.nPit36LPitBR[1] > 0 || z.nPit36LPitMIT[1] > 0 || z.nPit36LPitO[1] > 0 ||
                   z.lPit36LPitIP[1] || z.nPit36LPitDS[1] > 0 || z.lPit36LPitZ[1] || z.lPit36LOrdZU[1];
    if (f) {
      W& fo = dodaj(korzen, folderZeznania("PIT36L"));
      dodaj(fo, formularz(kObrazFormularz, "PIT36L", {0}, "PIT36L0"));
      if (z.nPit36LPitB[1] > 0) dodaj(fo, formularz(kObrazZalacznik, "PITB", {0, 1, 0}, "PITB010"));
      if (z.nPit36LPitO[1] > 0) dodaj(fo, formularz(kObrazZalacznik, "PITO", {0, 4, 0}, "PITO010"));
      if (z.nPit36LPitBR[1] > 0) dodaj(fo, formularz(kObrazZalacznik, "PITBR", {0, 1, 0}, "PITBR010"));
      // The launcher takes two arguments; the third the tree passed is dropped.
      if (z.lPit36LPitIP[1]) dodaj(fo, formularz(kObrazZalacznik, "PITIP", {0, 4}, "PITIP010"));
      if (z.nPit36LPitMIT[1] > 0) dodaj(fo, formularz(kObrazZalacznik, "PITMIT", {0, 1, 0}, "PITMIT010"));
      if (z.nPit36LPitDS[1] > 0) dodaj(fo, formularz(kObrazZalacznik, "PITDS", {0, 1, 0}, "PITDS010"));
      if (z.lPit36LPitZ[1]) dodaj(fo, formularz(kObrazZalacznik, "PITZ", {0, 1}, "PITZ01"));
      if (z.lPit36LOrdZU[1]) dodaj(fo, formularz(kObrazZalacznik, "ORDZU", {0, 3}, "ORDZU0_36L"));
    } else {
      dodaj(korzen, formularz(kObrazFormularz, "PIT36L", {0}, "PIT36L0"));
    }
  }

  // The spouse's own PIT-28 beside a joint return: each spouse's under a folder of his own.
  if (n == 2 && z.lPit28[2]) {
    obuMalzonkow(z, "PIT28", [](const FormularzZestawienie& s, int o) { return bool(s.lPit28[o]); }, pit28Osoby, korzen);
  } else if (z.lPit28[1]) {
    // A joint return comes here too when the taxpayer alone has a PIT-28; it is then laid out as
    // for a single person, without folders per spouse.
    if (z.nPit28Pit28B[1] > 0 || z.nPit28PitO[1] > 0 || z.lPit28OrdZU[1]) {
      W& fo = dodaj(korzen, folderZeznania("PIT28"));
      dodaj(fo, formularz(kObrazFormularz, "PIT28", {0}, "PIT280"));
      if (z.nPit28Pit28B[1] > 0) dodaj(fo, formularz(kObrazZalacznik, "PIT28B", {0, 0}, "PIT28B00"));
      if (z.nPit28PitO[1] > 0) dodaj(fo, formularz(kObrazZalacznik, "PITO", {0, 3}, "PITO03"));
      if (z.lPit28OrdZU[1]) dodaj(fo, formularz(kObrazFormularz, "ORDZU", {0, 1}, "ORDZU0_28"));
    } else {
      dodaj(korzen, formularz(kObrazFormularz, "PIT28", {0}, "PIT280"));
    }
  }

  // The PIT/D launcher takes no argument.
  if (z.lPitD) dodaj(korzen, formularz(kObrazFormularz, "PITD", {}, "PITD0"));
  // PIT-2K is shown only together with PIT/D; its own flag is not enough.
  if (z.lPitD && z.lPit2K) dodaj(korzen, formularz(kObrazFormularz, "PIT2K", {}, "PIT2K0"));

  // One item stands for all of a person's PIT/ZGs, whatever their count. The folder of a joint
  // return is a plain one, so these items carry no return's code and otwiera does not compare one.
  const int zg1 = z.nPitZG[1], zg2 = z.nPitZG[2];
  if (n == 1 && zg1 > 0) dodaj(korzen, formularz(kObrazFormularz, "PITZG", {0, 0}, "PITZG00"));
  if (n == 2 && (zg1 > 0 || zg2 > 0)) {
    W& fo = dodaj(korzen, folderFormularza("PITZG"));
    if (zg1 > 0) dodaj(fo, forma("Podatnik", kObrazPodatnik, "PITZG", {0, 0}, "PITZG00"));
    if (zg2 > 0) dodaj(fo, forma("Małżonek", kObrazMalzonek, "PITZG", {1, 0}, "PITZG10"));
  }
  if (n == 1 && z.lPitM[1]) dodaj(korzen, formularz(kObrazFormularz, "PITM", {0}, "PITM0"));
  if (n == 2 && (z.lPitM[1] || z.lPitM[2])) {
    W& fo = dodaj(korzen, folderFormularza("PITM"));
    if (z.lPitM[1]) dodaj(fo, forma("Podatnik", kObrazPodatnik, "PITM", {0}, "PITM0"));
    if (z.lPitM[2]) dodaj(fo, forma("Małżonek", kObrazMalzonek, "PITM", {1}, "PITM1"));
  }
}

// Tree B: the forms of person n (1 taxpayer, 2 spouse) filing separately.
void drzewoB(const FormularzZestawienie& z, int n, W& osoba) {
  const int d = n - 1;
  const std::string c = cyfra(d);

  if (z.lPit36[n]) {
    // Must cover every attachment added in the branch below; one left out would vanish when it is
    // the only one, since the other branch adds the form alone.
    const bool f = z.nPit36PitB[n] > 0 || z.nPit36PitBR[n] > 0 || z.nPit36PitMIT[n] > 0 || z.nPit36PitDS[n] > 0 ||
                   z.lPit36PitZ[n] || z.nPit36PitO[n] > 0 || z.lPit36OrdZU[n] || z.lPit36PitIP[n];
    if (f) {
      W& fo = dodaj(osoba, folderZeznania("PIT36"));
      dodaj(fo, formularz(kObrazFormularz, "PIT36", {d}, "PIT36" + c));
      if (z.nPit36PitB[n] > 0) dodaj(fo, formularz(kObrazZalacznik, "PITB", {d, 0, 0}, "PITB" + c + "00"));
      if (z.nPit36PitBR[n] > 0) dodaj(fo, formularz(kObrazZalacznik, "PITBR", {d, 0, 0}, "PITBR" + c + "00"));
      if (z.lPit36PitIP[n]) dodaj(fo, formularz(kObrazFormularz, "PITIP", {d, 1}, "PITIP" + c + "00"));
      if (z.nPit36PitMIT[n] > 0) dodaj(fo, formularz(kObrazZalacznik, "PITMIT", {d, 0, 0}, "PITMIT" + c + "00"));
      if (z.nPit36PitDS[n] > 0) dodaj(fo, formularz(kObrazZalacznik, "PITDS", {d, 0, 0}, "PITDS" + c + "00"));
      if (z.lPit36PitZ[n]) dodaj(fo, formularz(kObrazZalacznik, "PITZ", {d, 0}, "PITZ" + c + "0"));
      if (z.nPit36PitO[n] > 0) dodaj(fo, formularz(kObrazFormularz, "PITO", {d, 1}, "PITO" + c + "1"));
      if (z.lPit36OrdZU[n]) dodaj(fo, formularz(kObrazZalacznik, "ORDZU", {d, 2}, "ORDZU" + c + "_36"));
    } else {
      dodaj(osoba, formularz(kObrazFormularz, "PIT36", {d}, "PIT36" + c));
    }
  }

  // The same precedence as in drzewoA, but decided for each person: one may have a PIT-36 and the
  // other a PIT-37.
  if (z.lPit37[n] && !z.lPit36[n]) {
    if (z.nPit37PitO[n] > 0 || z.lPit37OrdZU[n]) {
      W& fo = dodaj(osoba, folderZeznania("PIT37"));
      dodaj(fo, formularz(kObrazFormularz, "PIT37", {d}, "PIT37" + c));
      if (z.nPit37PitO[n] > 0) dodaj(fo, formularz(kObrazFormularz, "PITO", {d, 2}, "PITO" + c + "2"));
      if (z.lPit37OrdZU[n]) dodaj(fo, formularz(kObrazZalacznik, "ORDZU", {d, 4}, "ORDZU" + c + "_37"));
    } else {
      dodaj(osoba, formularz(kObrazFormularz, "PIT37", {d}, "PIT37" + c));
    }
  }

  for (const auto& r : kZwrotyZOrdZU) {
    // Asks for the return itself first, so an ORD-ZU without its return adds nothing.
    if (z.IleWSkladzie(n, r.kod) == 0) continue;
    W glowny = formularz(kObrazFormularz, r.kod, {d}, r.kod + c);
    if (z.IleWSkladzie(n, "ORDZU", r.kod) > 0) {
      W& fo = dodaj(osoba, folderZeznania(r.kod));
      dodaj(fo, std::move(glowny));
      dodaj(fo, formularz(kObrazZalacznik, "ORDZU", {d, r.kodOrdZU}, "ORDZU" + c + r.sufiksOrdZU));
    } else {
      dodaj(osoba, std::move(glowny));
    }
  }

  // osoba is the person's folder, shared by all of that person's returns, so a return with
  // attachments needs a folder of its own inside it.
  pit36LOsoby(z, n, osoba, true);
  pit28Osoby(z, n, osoba, true);

  // Filing separately, PIT/D is shown under the one person nPitDKogo names, and PIT-2K goes with
  // it.
  const bool pitD = z.lPitD && z.nPitDKogo() == n;
  if (pitD) dodaj(osoba, formularz(kObrazFormularz, "PITD", {}, "PITD"));
  if (pitD && z.lPit2K) dodaj(osoba, formularz(kObrazFormularz, "PIT2K", {}, "PIT2K"));
  if (z.nPitZG[n] > 0) dodaj(osoba, formularz(kObrazFormularz, "PITZG", {d, 0}, "PITZG" + c + "0"));
  if (z.lPitM[n]) dodaj(osoba, formularz(kObrazFormularz, "PITM", {d}, "PITM" + c));
}

// The key is needed because captions such as "Podatnik" recur, and the caption because folders
// have no key. Arguments and zeznanie are not compared, so a kept item keeps the action it was
// created with: a node whose call changes needs a different key.
bool pasuje(const ElementDrzewa& e, const WezelDrzewa& w) {
  return w.podpis && e.podpis() == *w.podpis && e.klucz() == w.klucz;
}

// An empty action results for a folder, and for every node when no factory is given.
ElementDrzewa::Akcja akcjaDla(const WezelDrzewa& w, const FabrykaAkcji& fabryka) {
  return w.wywolanie && fabryka ? fabryka(w) : ElementDrzewa::Akcja{};
}

}  // namespace

// For a composition not yet initialised the root comes back without children, and UzgodnijDrzewo
// then empties the tree on screen.
WezelDrzewa ZbudujDrzewoFormularzy(const FormularzZestawienie& z) {
  W korzen;
  if (!z.Zainicjalizowany()) return korzen;
  if (z.nSklada() == 1 || z.nSklada() == 2) {
    drzewoA(z, korzen);
  } else {
    // Both person folders are added even when one of them stays empty.
    for (int n = 1; n <= 2; ++n) drzewoB(z, n, dodaj(korzen, folder(n == 1 ? "Podatnik" : "Małżonek")));
  }
  return korzen;
}

void wylaczWszystkie(ElementDrzewa& element) {
  element.ustawAkcje({});
  for (ElementDrzewa* d : element.dzieci()) wylaczWszystkie(*d);
}

// Leaves in element just the items that match the start of wezly, place by place. With A, B, C on
// screen and A, C, D wanted, B goes, C moves up to place 1 and matches, and D is left for
// uzupelnijBrakujace. With A, B on screen and A, X, B wanted, B meets X, is removed, and is
// created again later.
void odlaczZbedne(const std::vector<WezelDrzewa>& wezly, ElementDrzewa& element) {
  std::size_t i = 0;
  while (true) {
    // The list is read again on each pass because usun changes it. After a removal i stays where
    // it is, since the next sibling now has that place.
    const auto dzieci = element.dzieci();
    if (i >= dzieci.size()) break;
    ElementDrzewa* d = dzieci[i];
    if (i < wezly.size() && pasuje(*d, wezly[i])) {
      odlaczZbedne(wezly[i].dzieci, *d);
      ++i;
      continue;
    }
    // No click may reach an item on its way out.
    wylaczWszystkie(*d);
    element.usun(d);
  }
}

// p is the node's place among its siblings, counted from 1. The root has no caption: it stands for
// element itself, p is not used, and only its children are handled.
void uzupelnijBrakujace(const WezelDrzewa& wezel, ElementDrzewa& element, const FabrykaAkcji& fabryka, std::size_t p) {
  ElementDrzewa* rodzic = &element;
  if (wezel.podpis) {
    const auto dzieci = element.dzieci();
    // The caller goes through the siblings in order, so places 1 to p - 1 are already filled and
    // dzieci[p - 2] exists whenever p is above 1.
    if (dzieci.size() >= p) {
      ElementDrzewa* d = dzieci[p - 1];
      if (pasuje(*d, wezel))
        rodzic = d;
      else
        rodzic = element.wstaw(p == 1 ? nullptr : dzieci[p - 2], wezel, akcjaDla(wezel, fabryka));
    } else {
      // Reached when element has exactly p - 1 children, so adding at the end gives the new item
      // place p.
      rodzic = element.dodaj(wezel, akcjaDla(wezel, fabryka));
    }
  }
  // Children go under the item just matched or created, so a new folder is filled in the same
  // pass.
  for (std::size_t i = 0; i < wezel.dzieci.size(); ++i) uzupelnijBrakujace(wezel.dzieci[i], *rodzic, fabryka, i + 1);
}

// Removal must come first: it leaves a matching leading run, which the second pass can complete in
// order. The widget is switched off while its items change and switched on again at the end.
void UzgodnijDrzewo(WidokDrzewa& widok, const WezelDrzewa& korzen, const FabrykaAkcji& fabryka) {
  widok.Wlacz(false);
  odlaczZbedne(korzen.dzieci, widok.korzen());
  uzupelnijBrakujace(korzen, widok.korzen(), fabryka);
  widok.rozwin();
  widok.Wlacz(true);
}

namespace {

bool otwiera(const WezelDrzewa& w, const FormularzWDrzewie& f) {
  if (!w.wywolanie || w.wywolanie->kod != f.kod) return false;
  const auto& a = w.wywolanie->argumenty;
  // The first argument is the person, 0 or 1. Forms called without arguments, PIT/D and PIT-2K,
  // fit whoever is asked for.
  if (!a.empty() && a.front() != f.kto) return false;
  // The return is compared only when both sides name one. A PIT/B sought for "PIT36L" thus passes
  // over the one in the PIT-36 folder, while a search that names no return accepts either.
  return w.zeznanie.empty() || !f.zalacznikDo || *f.zalacznikDo == w.zeznanie;
}

}  // namespace

// Walks nodes and items side by side, so the widget should have been reconciled with the same
// korzen. A pair that does not match is skipped with everything below it. The search goes depth
// first in display order and the first fit wins; nullptr means the tree has no such form.
ElementDrzewa* ElementFormularza(const WezelDrzewa& korzen, ElementDrzewa& element, const FormularzWDrzewie& f) {
  const auto dzieci = element.dzieci();
  for (std::size_t i = 0; i < korzen.dzieci.size() && i < dzieci.size(); ++i) {
    const WezelDrzewa& w = korzen.dzieci[i];
    if (!pasuje(*dzieci[i], w)) continue;
    if (otwiera(w, f)) return dzieci[i];
    if (ElementDrzewa* e = ElementFormularza(w, *dzieci[i], f)) return e;
  }
  return nullptr;
}

}  // namespace qv
