/*
 * Derives the attachable forms from the set's flags, counters and filing mode, and translates
 * identifiers into the arguments that attach and open them. FormularzeDoDodania only reads the set
 * and walks the form groups in a fixed order, which is the order of the wizard's list. The
 * identifiers it composes must match, letter for letter, the rows ZnajdzIdentyfikator builds, so a
 * form added on one side has to be added on the other. Persons count from 1 in the set and in
 * identifiers, but from 0 in launcher arguments.
 */
#include "wizards/FormularzeDoDolaczenia.h"

#include "forms/engine/dane/NazwyFormularzy.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

namespace {

enum class Znak { Brak, Podatnik, Malzonek };

// The marker and the carrier keep similar rows apart: one person's PIT/B to PIT-36 and to PIT-36L
// differ only in the last bracket. DolaczFormularz finds the identifier by this text, so two rows
// must not share it.
std::string podpis(const std::string& nazwa, Znak z, const std::string& doczego = {}) {
  std::string p = "Deklaracja " + nazwa;
  if (z == Znak::Podatnik) p += " (podatnik)";
  if (z == Znak::Malzonek) p += " (małżonek)";
  if (!doczego.empty()) p += " (dołączana do " + doczego + ")";
  return p;
}

struct Lista {
  std::vector<FormularzDoDolaczenia> v;
  void dodaj(std::string p, std::string id) { v.push_back({std::move(p), std::move(id)}); }
};

}  // namespace

std::vector<FormularzDoDolaczenia> FormularzeDoDodania(const FormularzZestawienie& z) {
  Lista l;
  const int tryb = z.nSklada();
  // Indexed directly by person 1 or 2; entry 0 is a filler.
  const std::string d[3] = {"", "1", "2"};
  // Which persons a group offers, with their caption markers.
  auto osoby = [&](bool dlaMalzonkaWeWspolnym) {
    // In mode 2, the joint one, the argument decides: true gives both spouses a marked row, false
    // a single unmarked row for person 1. The other modes ignore it.
    std::vector<std::pair<int, Znak>> o;
    if (tryb == 1)
      o = {{1, Znak::Brak}};
    else if (tryb == 2)
      o = dlaMalzonkaWeWspolnym ? std::vector<std::pair<int, Znak>>{{1, Znak::Podatnik}, {2, Znak::Malzonek}}
                                : std::vector<std::pair<int, Znak>>{{1, Znak::Brak}};
    else
      o = {{1, Znak::Podatnik}, {2, Znak::Malzonek}};
    return o;
  };
  // For forms whose caption names no carrier. The identifier is the code and the person's digit,
  // so the spouse's PIT38 is PIT382; warunek gets the person's number and tells whether the form
  // may still be offered.
  auto prosta = [&](const std::string& kod, bool wspolnieObie, auto warunek) {
    for (auto [i, m] : osoby(wspolnieObie))
      if (warunek(i)) l.dodaj(podpis(NazwaFormularza(kod), m), kod + d[i]);
  };

  // 1 to 8: the returns and DSF-1.
  if (tryb != 2) prosta("PIT28", false, [&](int i) { return !z.lPit28[i]; });
  prosta("PIT28B", false,
         [&](int i) { return z.lPit28[i] && z.nPit28Pit28B[i] == 0 && !z.WychowujeSamotnieDzieci(); });
  // PIT-36 and PIT-37 exclude each other: either one held by a person hides both, here and in the
  // PIT37 row below.
  prosta("PIT36", false, [&](int i) { return !z.lPit36[i] && !z.lPit37[i]; });
  // PIT-36L bars a joint filing (art. 6 ust. 8 of the act): a joint set is offered none, as the
  // new-set wizard offers none there.
  if (tryb != 2) prosta("PIT36L", false, [&](int i) { return !z.lPit36L[i]; });
  prosta("PIT37", false, [&](int i) { return !z.lPit36[i] && !z.lPit37[i]; });
  prosta("PIT38", true, [&](int i) { return !z.lPit38[i]; });
  prosta("PIT39", true, [&](int i) { return !z.lPit39[i]; });
  prosta("DSF1", true, [&](int i) { return !z.lDsf1[i]; });

  // 9: PIT/D, the one of the set.
  if (!z.lPitD) {
    // The one PIT/D may get several rows, one for each return that could carry it. With separate
    // filing and a spouse who has PIT-37, the row is PITD237; in a joint set only person 1's
    // returns are looked at.
    const std::pair<const char*, std::pair<const char*, const NaOsobe<bool>*>> nosniki[] = {
        {"28", {"PIT28", &z.lPit28}}, {"36", {"PIT36", &z.lPit36}}, {"37", {"PIT37", &z.lPit37}}};
    for (int i = 1; i <= (tryb == 3 ? 2 : 1); ++i)
      for (const auto& [kod, n] : nosniki)
        if ((*n.second)[i]) {
          std::string doczego = NazwaFormularza(n.first);
          if (tryb == 3) doczego += i == 1 ? " podatnika" : " małżonka";
          l.dodaj(podpis(NazwaFormularza("PITD"), Znak::Brak, doczego), "PITD" + d[i] + kod);
        }
  }

  // 10: PIT/O to each return the person files.
  for (auto [i, m] : osoby(false)) {
    // A count of zero means this return has no PIT/O yet. Each return is tested apart, so a person
    // with PIT-28 and PIT-36L can be offered PITO128 and PITO136L together.
    const struct {
      const char* kod;
      const char* zeznanie;
      bool jest;
      int ile;
    } pito[] = {{"28", "PIT28", z.lPit28[i], z.nPit28PitO[i]},
                {"36", "PIT36", z.lPit36[i], z.nPit36PitO[i]},
                {"36L", "PIT36L", z.lPit36L[i], z.nPit36LPitO[i]},
                {"37", "PIT37", z.lPit37[i], z.nPit37PitO[i]}};
    for (const auto& p : pito)
      if (p.jest && p.ile == 0) l.dodaj(podpis(NazwaFormularza("PITO"), m, NazwaFormularza(p.zeznanie)), "PITO" + d[i] + p.kod);
  }

  // 11: PIT/M; in a joint set both persons' hang on the joint PIT-36.
  auto maPit36 = [&](int i) { return tryb == 2 ? z.lPit36[1] : z.lPit36[i]; };
  prosta("PITM", true, [&](int i) { return maPit36(i) && !z.lPitM[i]; });

  // 12: PIT-2K.
  if (z.lPitD && !z.lPit2K) l.dodaj(podpis(NazwaFormularza("PIT2K"), Znak::Brak), "PIT2K");

  // 13: the business attachments of PIT-36 (not beside a PIT-36L of the same person).
  {
    // In a joint set both spouses' attachments depend on person 1's flags, while the wolny tests
    // below still look at each spouse's own counters.
    auto glowny = [&](int i) { return tryb == 2 ? (z.lPit36[1] && !z.lPit36L[1]) : (z.lPit36[i] && !z.lPit36L[i]); };
    const struct {
      const char* formularz;
      const char* kod;
      std::function<bool(int)> wolny;
    } rodzaje[] = {{"PITB", "PITB", [&](int i) { return z.nPit36PitB[i] == 0; }},
                   {"PITBR", "PITBR", [&](int i) { return z.nPit36PitBR[i] == 0; }},
                   {"PITIP", "PITIP", [&](int i) { return !z.lPit36PitIP[i]; }},
                   {"PITMIT", "PITMIT", [&](int i) { return z.nPit36PitMIT[i] == 0; }},
                   {"PITDS", "PITDS", [&](int i) { return z.nPit36PitDS[i] == 0; }}};
    if (tryb == 2) {
      // Kind by kind, the taxpayer's and then the spouse's.
      for (const auto& r : rodzaje)
        for (auto [i, m] : osoby(true))
          if (glowny(i) && r.wolny(i)) l.dodaj(podpis(NazwaFormularza(r.formularz), m, NazwaFormularza("PIT36")), std::string(r.kod) + d[i]);
    } else {
      for (auto [i, m] : osoby(false))
        for (const auto& r : rodzaje)
          if (glowny(i) && r.wolny(i)) l.dodaj(podpis(NazwaFormularza(r.formularz), m, NazwaFormularza("PIT36")), std::string(r.kod) + d[i]);
    }
  }

  // 14: PIT/Z to PIT-36.
  for (auto [i, m] : osoby(true))
    if (maPit36(i) && !z.lPit36PitZ[i]) l.dodaj(podpis(NazwaFormularza("PITZ"), m, NazwaFormularza("PIT36")), "PITZ" + d[i]);

  // 15: PIT/ZG; in a joint set the taxpayer's returns carry both persons'.
  auto niesieZG = [&](int i) { return z.lPit36[i] || z.lPit36L[i] || z.lPit38[i] || z.lPit39[i]; };
  // nPitZG is one counter per person, not one per carrier, so a person with both PIT-36 and PIT-38
  // gets a single row.
  prosta("PITZG", true, [&](int i) { return (tryb == 2 ? niesieZG(1) : niesieZG(i)) && z.nPitZG[i] == 0; });

  // 16 and 17: the attachments of PIT-36L.
  {
    // Unlike the PIT-36 groups above, the tests below use each person's own PIT-36L flag, in a
    // joint set too.
    const std::vector<std::pair<int, Znak>> osobyL =
        tryb == 1 ? std::vector<std::pair<int, Znak>>{{1, Znak::Brak}}
                  : std::vector<std::pair<int, Znak>>{{1, Znak::Podatnik}, {2, Znak::Malzonek}};
    // formularz names the form for the caption, kod starts the identifier. The added L tells
    // PITBL1 from PITB1, the same form under PIT-36.
    const struct {
      const char* formularz;
      const char* kod;
      std::function<bool(int)> wolny;
    } rodzaje[] = {{"PITB", "PITBL", [&](int i) { return z.nPit36LPitB[i] == 0; }},
                   {"PITBR", "PITBRL", [&](int i) { return z.nPit36LPitBR[i] == 0; }},
                   {"PITIP", "PITIPL", [&](int i) { return !z.lPit36LPitIP[i]; }},
                   {"PITMIT", "PITMITL", [&](int i) { return z.nPit36LPitMIT[i] == 0; }},
                   {"PITDS", "PITDSL", [&](int i) { return z.nPit36LPitDS[i] == 0; }}};
    for (auto [i, m] : osobyL)
      for (const auto& r : rodzaje)
        if (z.lPit36L[i] && r.wolny(i)) l.dodaj(podpis(NazwaFormularza(r.formularz), m, NazwaFormularza("PIT36L")), std::string(r.kod) + d[i]);
    for (auto [i, m] : osobyL)
      if (z.lPit36L[i] && !z.lPit36LPitZ[i]) l.dodaj(podpis(NazwaFormularza("PITZ"), m, NazwaFormularza("PIT36L")), "PITZL" + d[i]);
  }

  // The returned list is never empty, so the page has at least one item to select.
  if (l.v.empty()) l.dodaj(kBrakFormularzy, "");
  return l.v;
}

// Builds the table on each call and compares whole strings, so PITO136 does not find the PITO136L
// row. Rows exist for both persons whatever the set holds; whether a form may still be added is
// not checked here.
std::optional<IdentyfikatorFormularza> ZnajdzIdentyfikator(const std::string& id) {
  std::vector<IdentyfikatorFormularza> t;
  auto w = [&](std::string ident, std::optional<int> osoba, std::string kod, std::string doczego,
               WywolanieFormularza u, std::optional<int> kogo = std::nullopt, std::optional<int> gdzie = std::nullopt) {
    t.push_back({std::move(ident), osoba, std::move(kod), std::move(doczego), kogo, gdzie, std::move(u)});
  };
  for (int i = 1; i <= 2; ++i) {
    const std::string c = std::to_string(i);
    const int p = i - 1;
    w("PIT28" + c, i, "PIT28", "", {"PIT28", {p}});
    w("PIT28B" + c, i, "PIT28B", "", {"PIT28B", {p, 0}});
    w("PIT36" + c, i, "PIT36", "", {"PIT36", {p}});
    w("PIT36L" + c, i, "PIT36L", "", {"PIT36L", {p}});
    w("PIT37" + c, i, "PIT37", "", {"PIT37", {p}});
    w("PIT38" + c, i, "PIT38", "", {"PIT38", {p}});
    w("PIT39" + c, i, "PIT39", "", {"PIT39", {p}});
    w("DSF1" + c, i, "DSF1", "", {"DSF1", {p}});
    // PIT/D has an owner and a carrier instead of a filer: PITD237 gives pitDKogo 2 and pitDGdzie
    // 3.
    w("PITD" + c + "28", std::nullopt, "PITD", "", {"PITD", {}}, i, 1);
    w("PITD" + c + "36", std::nullopt, "PITD", "", {"PITD", {}}, i, 2);
    w("PITD" + c + "37", std::nullopt, "PITD", "", {"PITD", {}}, i, 3);
    // The second launcher argument follows the carrier, but its numbering depends on the form:
    // PIT-36L is 4 for PITO and PITIP, and 1 for PITB, PITBR, PITMIT, PITDS and PITZ. PIT/D's
    // carrier numbers above differ again, so values cannot be copied from row to row.
    w("PITO" + c + "28", i, "PITO", "PIT28", {"PITO", {p, 3}});
    w("PITO" + c + "36", i, "PITO", "PIT36", {"PITO", {p, 1}});
    w("PITO" + c + "36L", i, "PITO", "PIT36L", {"PITO", {p, 4}});
    w("PITO" + c + "37", i, "PITO", "PIT37", {"PITO", {p, 2}});
    w("PITM" + c, i, "PITM", "", {"PITM", {p}});
    w("PITB" + c, i, "PITB", "PIT36", {"PITB", {p, 0}});
    // kod is PITB under either return, so the NIP test in DolaczFormularz covers PITB and PITBL
    // alike.
    w("PITBL" + c, i, "PITB", "PIT36L", {"PITB", {p, 1}});
    w("PITBR" + c, i, "PITBR", "PIT36", {"PITBR", {p, 0}});
    w("PITBRL" + c, i, "PITBR", "PIT36L", {"PITBR", {p, 1}});
    w("PITIP" + c, i, "PITIP", "PIT36", {"PITIP", {p, 1}});
    w("PITIPL" + c, i, "PITIP", "PIT36L", {"PITIP", {p, 4}});
    w("PITMIT" + c, i, "PITMIT", "PIT36", {"PITMIT", {p, 0}});
    w("PITMITL" + c, i, "PITMIT", "PIT36L", {"PITMIT", {p, 1}});
    w("PITDS" + c, i, "PITDS", "PIT36", {"PITDS", {p, 0}});
    w("PITDSL" + c, i, "PITDS", "PIT36L", {"PITDS", {p, 1}});
    w("PITZ" + c, i, "PITZ", "PIT36", {"PITZ", {p, 0}});
    w("PITZL" + c, i, "PITZ", "PIT36L", {"PITZ", {p, 1}});
    w("PITZG" + c, i, "PITZG", "", {"PITZG", {p, 0}});
  }
  w("PIT2K", std::nullopt, "PIT2K", "", {"PIT2K", {}});
  for (auto& r : t)
    if (r.id == id) return r;
  return std::nullopt;
}

std::string TekstBlednegoIdentyfikatora(const std::string& id) {
  return "Nieprawidłowy identyfikator formularza podatkowego (" + id + ").";
}

}  // namespace qv
