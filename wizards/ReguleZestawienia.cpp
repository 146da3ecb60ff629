/*
 * Turns the state of a return set into the tree of rows the wizard offers, where a row that can be
 * clicked carries the action to run. The action already contains the next value, so rows are valid
 * only for the state they were built from and the tree is rebuilt from nothing. Building also
 * writes to the set: some choices with no return to carry them are reset, and the owner and
 * carrier of PIT/D are settled. UsunUkryteWybory uses the finished tree the other way round,
 * clearing the per-person choices that no row offers.
 */
#include "wizards/ReguleZestawienia.h"

#include <algorithm>

#include "forms/engine/dane/NazwyFormularzy.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

namespace {

constexpr const char* kUsun = "usuń";
constexpr const char* kDodaj = "dodaj";
constexpr const char* kZmien = "zmień";

bool wspolnieWgArt6(const FormularzZestawienie& z) { return (z.nOpcjaWspolnegoRozliczania <=> Liczba(1)) == 0; }

// The person files one of the returns that can carry the PIT/D.
bool maNosnikPitD(const FormularzZestawienie& z, int n) { return z.lPit28[n] || z.lPit36[n] || z.lPit37[n]; }

}  // namespace

// With a null parent the row goes to the top level. The reference points into the list the row was
// added to, so callers finish a row's children before they append its next sibling.
WierszPomocnikaKreatoraZestawienia& ReguleZestawienia::NowyWiersz(WierszPomocnikaKreatoraZestawienia* rodzic,
                                                                  std::string cID, std::string cTresc,
                                                                  std::string cTooltip, int nIkona,
                                                                  std::optional<AkcjaZestawienia> akcja) {
  auto& lista = rodzic ? rodzic->aDzieci : wiersze_;
  lista.push_back(WierszPomocnikaKreatoraZestawienia{std::move(cID), std::move(cTresc), std::move(cTooltip), nIkona,
                                                     std::move(akcja), {}});
  return lista.back();
}

// The action stores the opposite of the present state, fixed when the row is built; zeznanie only
// picks between the icons of a return and those of an attachment.
WierszPomocnikaKreatoraZestawienia& ReguleZestawienia::wierszFlagi(WierszPomocnikaKreatoraZestawienia* rodzic,
                                                                   const std::string& id, const std::string& tresc,
                                                                   const std::string& pole, int n, bool jest,
                                                                   bool zeznanie) {
  const int ikona = zeznanie ? (jest ? kIkonaZeznanie : kIkonaZeznanieBrak) : (jest ? kIkonaZalacznik : kIkonaZalacznikBrak);
  return NowyWiersz(rodzic, id, tresc, jest ? kUsun : kDodaj, ikona, AkcjaZestawienia::Flaga(pole, n, !jest));
}

// Removing sets the counter to 0 whatever it was: with 3 attachments one click drops all three.
// Adding sets it to 1.
WierszPomocnikaKreatoraZestawienia& ReguleZestawienia::wierszLicznika(WierszPomocnikaKreatoraZestawienia* rodzic,
                                                                      const std::string& id,
                                                                      const std::string& tresc,
                                                                      const std::string& pole, int n, int ile) {
  const bool jest = ile > 0;
  return NowyWiersz(rodzic, id, tresc, jest ? kUsun : kDodaj, jest ? kIkonaZalacznik : kIkonaZalacznikBrak,
                    AkcjaZestawienia::Liczba(pole, n, jest ? 0 : 1));
}

// PIT/BR is offered only while there is a PIT/B; the row that adds PIT/B leaves the PIT/BR counter
// alone.
void ReguleZestawienia::wierszePitB(WierszPomocnikaKreatoraZestawienia* rodzic, const std::string& polePitB,
                                    const std::string& polePitBR, int n, int ilePitB, int ilePitBR) {
  if (ilePitB > 0) {
    // Removing PIT/B takes its PIT/BR with it: the relief has nothing to stand on then.
    auto akcja = AkcjaZestawienia::Liczba(polePitB, n, 0);
    akcja.oraz(AkcjaZestawienia::Liczba(polePitBR, n, 0));
    NowyWiersz(rodzic, "PITB", NazwaFormularza("PITB"), kUsun, kIkonaZalacznik, akcja);
    wierszLicznika(rodzic, "PITBR", NazwaFormularza("PITBR"), polePitBR, n, ilePitBR);
  } else {
    NowyWiersz(rodzic, "PITB", NazwaFormularza("PITB"), kDodaj, kIkonaZalacznikBrak, AkcjaZestawienia::Liczba(polePitB, n, 1));
  }
}

WierszeKreatora ReguleZestawienia::UaktualnijWiersze() {
  wiersze_.clear();
  auto& z = z_;
  switch (z.nSklada()) {
    case 1:
      // The action steps through the ways of filing in a ring: 1 to 2, 2 to 3, 3 back to 1.
      NowyWiersz(nullptr, "SKLADA", "Zestawienie składane przez jedną osobę", kZmien, kIkonaSposob,
                 AkcjaZestawienia::Liczba("nSklada", std::nullopt, 2));
      NowyWiersz(nullptr, "SAMOTNIEDZIECI",
                 z.lWychowujeSamotnieDzieci ? "Osoba wychowująca samotnie dzieci" : "Osoba niewychowująca samotnie dzieci",
                 kZmien, kIkonaOpcja,
                 AkcjaZestawienia::Flaga("lWychowujeSamotnieDzieci", std::nullopt, !z.lWychowujeSamotnieDzieci));
      DodajPit28(1, nullptr);
      DodajPit3637(1, nullptr, false);
      DodajPit36L(1, nullptr);
      DodajPit38(1, nullptr);
      DodajPit39(1, nullptr);
      DodajDsf1(1, nullptr);
      DodajPitD();
      DodajPitZG(1, nullptr);
      break;
    // A joint return is kept under person 1, so PIT-28 and PIT-36 or PIT-37 are added once at the
    // top, while PIT-38, PIT-39, DSF-1 and PIT/ZG stay separate for each spouse. PIT-36L has no
    // row in this case.
    case 2: {
      NowyWiersz(nullptr, "SKLADA", "Zestawienie składane przez małżeństwo wspólnie", kZmien, kIkonaSposob,
                 AkcjaZestawienia::Liczba("nSklada", std::nullopt, 3));
      const bool art6 = wspolnieWgArt6(z);
      NowyWiersz(nullptr, "WSPOLNIEJAK",
                 art6 ? "Zgodnie z wnioskiem, o którym mowa w art. 6 ust. 2 ustawy" : "W sposób przewidziany dla wdów i wdowców",
                 kZmien, kIkonaOpcja, AkcjaZestawienia::Liczba("nOpcjaWspolnegoRozliczania", std::nullopt, art6 ? 2 : 1));
      DodajPit28(1, nullptr);
      DodajPit3637(1, nullptr, true);
      for (int n = 1; n <= 2; ++n) {
        auto& osoba = n == 1 ? NowyWiersz(nullptr, "PODATNIK", "Podatnik", {}, kIkonaPodatnik)
                             : NowyWiersz(nullptr, "MALZONEK", "Małżonek", {}, kIkonaMalzonek);
        DodajPit38(n, &osoba);
        DodajPit39(n, &osoba);
        DodajDsf1(n, &osoba);
        DodajPitZG(n, &osoba);
      }
      DodajPitD();
      break;
    }
    case 3:
      NowyWiersz(nullptr, "SKLADA", "Zestawienie składane przez małżeństwo indywidualnie", kZmien, kIkonaSposob,
                 AkcjaZestawienia::Liczba("nSklada", std::nullopt, 1));
      for (int n = 1; n <= 2; ++n) {
        auto& osoba = n == 1 ? NowyWiersz(nullptr, "PODATNIK", "Podatnik", {}, kIkonaPodatnik)
                             : NowyWiersz(nullptr, "MALZONEK", "Małżonek", {}, kIkonaMalzonek);
        DodajPit28(n, &osoba);
        DodajPit3637(n, &osoba, false);
        DodajPit36L(n, &osoba);
        DodajPit38(n, &osoba);
        DodajPit39(n, &osoba);
        DodajDsf1(n, &osoba);
        DodajPitZG(n, &osoba);
      }
      DodajPitD();
      break;
    default:
      // Any other value gives an empty tree, and UsunUkryteWybory then finds nothing offered and
      // clears every field it checks.
      break;
  }
  return wiersze_;
}

void ReguleZestawienia::DodajPit28(int n, WierszPomocnikaKreatoraZestawienia* rodzic) {
  auto& z = z_;
  auto& r = wierszFlagi(rodzic, "PIT28", NazwaFormularza("PIT28"), "lPit28", n, z.lPit28[n], true);
  // Attachments show only under a chosen return. Their counters aren't touched here, only left
  // without rows.
  if (!z.lPit28[n]) return;
  wierszLicznika(&r, "PIT28B", NazwaFormularza("PIT28B"), "nPit28Pit28B", n, z.nPit28Pit28B[n]);
  wierszLicznika(&r, "PITO", NazwaFormularza("PITO"), "nPit28PitO", n, z.nPit28PitO[n]);
}

// PIT-36 and PIT-37 exclude each other: with either chosen the other has no row, and PIT-36 wins
// when both flags are set. When neither is chosen, both are offered.
void ReguleZestawienia::DodajPit3637(int nKto, WierszPomocnikaKreatoraZestawienia* rodzic, bool lWspolnie) {
  auto& z = z_;
  const int osoby = lWspolnie ? 2 : 1;
  if (z.lPit36[nKto]) {
    auto& r36 = NowyWiersz(rodzic, "PIT36", NazwaFormularza("PIT36"), kUsun, kIkonaZeznanie, AkcjaZestawienia::Flaga("lPit36", nKto, false));
    // On a joint return PIT/O belongs to the return as a whole; otherwise it comes last among the
    // person's attachments below.
    if (lWspolnie) wierszLicznika(&r36, "PITO", NazwaFormularza("PITO"), "nPit36PitO", nKto, z.nPit36PitO[nKto]);
    for (int i = 1; i <= osoby; ++i) {
      // A joint return has nKto = 1, so k runs over 1 and 2; otherwise the single pass has k =
      // nKto.
      const int k = nKto + i - 1;
      WierszPomocnikaKreatoraZestawienia* p = &r36;
      if (lWspolnie)
        p = i == 1 ? &NowyWiersz(&r36, "PODATNIK", "Podatnik", {}, kIkonaPodatnik)
                   : &NowyWiersz(&r36, "MALZONEK", "Małżonek", {}, kIkonaMalzonek);
      wierszePitB(p, "nPit36PitB", "nPit36PitBR", k, z.nPit36PitB[k], z.nPit36PitBR[k]);
      wierszFlagi(p, "PITIP", NazwaFormularza("PITIP"), "lPit36PitIP", k, z.lPit36PitIP[k], false);
      wierszLicznika(p, "PITMIT", NazwaFormularza("PITMIT"), "nPit36PitMIT", k, z.nPit36PitMIT[k]);
      wierszLicznika(p, "PITDS", NazwaFormularza("PITDS"), "nPit36PitDS", k, z.nPit36PitDS[k]);
      wierszFlagi(p, "PITZ", NazwaFormularza("PITZ"), "lPit36PitZ", k, z.lPit36PitZ[k], false);
      wierszFlagi(p, "PITM", NazwaFormularza("PITM"), "lPitM", k, z.lPitM[k], false);
      if (!lWspolnie) wierszLicznika(p, "PITO", NazwaFormularza("PITO"), "nPit36PitO", k, z.nPit36PitO[k]);
    }
    return;
  }
  // PIT/M exists only beside PIT-36.
  for (int i = 1; i <= osoby; ++i) z.lPitM[nKto + i - 1] = false;
  if (z.lPit37[nKto]) {
    auto& r37 = NowyWiersz(rodzic, "PIT37", NazwaFormularza("PIT37"), kUsun, kIkonaZeznanie, AkcjaZestawienia::Flaga("lPit37", nKto, false));
    wierszLicznika(&r37, "PITO", NazwaFormularza("PITO"), "nPit37PitO", nKto, z.nPit37PitO[nKto]);
    return;
  }
  NowyWiersz(rodzic, "PIT36", NazwaFormularza("PIT36"), kDodaj, kIkonaZeznanieBrak, AkcjaZestawienia::Flaga("lPit36", nKto, true));
  NowyWiersz(rodzic, "PIT37", NazwaFormularza("PIT37"), kDodaj, kIkonaZeznanieBrak, AkcjaZestawienia::Flaga("lPit37", nKto, true));
}

// PIT-36L keeps its attachments in fields of its own, so the same form, such as PIT/IP, is chosen
// for PIT-36 and PIT-36L independently.
void ReguleZestawienia::DodajPit36L(int n, WierszPomocnikaKreatoraZestawienia* rodzic) {
  auto& z = z_;
  auto& r = wierszFlagi(rodzic, "PIT36L", NazwaFormularza("PIT36L"), "lPit36L", n, z.lPit36L[n], true);
  if (!z.lPit36L[n]) return;
  wierszePitB(&r, "nPit36LPitB", "nPit36LPitBR", n, z.nPit36LPitB[n], z.nPit36LPitBR[n]);
  wierszFlagi(&r, "PITIP", NazwaFormularza("PITIP"), "lPit36LPitIP", n, z.lPit36LPitIP[n], false);
  wierszLicznika(&r, "PITMIT", NazwaFormularza("PITMIT"), "nPit36LPitMIT", n, z.nPit36LPitMIT[n]);
  wierszLicznika(&r, "PITO", NazwaFormularza("PITO"), "nPit36LPitO", n, z.nPit36LPitO[n]);
  wierszLicznika(&r, "PITDS", NazwaFormularza("PITDS"), "nPit36LPitDS", n, z.nPit36LPitDS[n]);
  wierszFlagi(&r, "PITZ", NazwaFormularza("PITZ"), "lPit36LPitZ", n, z.lPit36LPitZ[n], false);
}

void ReguleZestawienia::DodajPit38(int n, WierszPomocnikaKreatoraZestawienia* rodzic) {
  wierszFlagi(rodzic, "PIT38", NazwaFormularza("PIT38"), "lPit38", n, z_.lPit38[n], true);
}

void ReguleZestawienia::DodajPit39(int n, WierszPomocnikaKreatoraZestawienia* rodzic) {
  wierszFlagi(rodzic, "PIT39", NazwaFormularza("PIT39"), "lPit39", n, z_.lPit39[n], true);
}

void ReguleZestawienia::DodajDsf1(int n, WierszPomocnikaKreatoraZestawienia* rodzic) {
  wierszFlagi(rodzic, "DSF1", NazwaFormularza("DSF1"), "lDsf1", n, z_.lDsf1[n], true);
}

// The set has a single PIT/D, so its row is top-level and two things must be settled: whose return
// it joins (nPitDKogo) and which one (nPitDGdzie). The owner comes first, because the carrier is
// chosen among that person's returns.
void ReguleZestawienia::DodajPitD() {
  auto& z = z_;
  const bool osobno = z.nSklada() == 3;
  // Person 2 counts only when the spouses file separately; on a joint return the flags of person 1
  // stand for both. Without a carrier PIT/2K goes together with PIT/D, being offered only under
  // it.
  if (!maNosnikPitD(z, 1) && !(osobno && maNosnikPitD(z, 2))) {
    z.lPitD = false;
    z.lPit2K = false;
    return;
  }
  if (!z.lPitD) {
    NowyWiersz(nullptr, "PITD", NazwaFormularza("PITD"), kDodaj, kIkonaZalacznikBrak, AkcjaZestawienia::Flaga("lPitD", std::nullopt, true));
    return;
  }
  auto& rD = NowyWiersz(nullptr, "PITD", NazwaFormularza("PITD"), kUsun, kIkonaZalacznik, AkcjaZestawienia::Flaga("lPitD", std::nullopt, false));

  // Owner.
  if (osobno) {
    if (maNosnikPitD(z, 1) && maNosnikPitD(z, 2)) {
      if (z.nPitDKogo().value_or(1) == 2) {
        NowyWiersz(&rD, "PITDKOGO", "Dołącz do zeznania małżonka", kZmien, kIkonaOpcja,
                   AkcjaZestawienia::Liczba("nPitDKogo", std::nullopt, 1));
      } else {
        // Writes the default down when no owner was chosen yet, so the stored value agrees with
        // the row shown.
        z.UstawPitDKogo(1);
        NowyWiersz(&rD, "PITDKOGO", "Dołącz do zeznania podatnika", kZmien, kIkonaOpcja,
                   AkcjaZestawienia::Liczba("nPitDKogo", std::nullopt, 2));
      }
    } else {
      // Only one person can carry it here, so there is nothing to ask and an earlier choice is
      // overwritten.
      z.UstawPitDKogo(maNosnikPitD(z, 2) ? 2 : 1);
    }
  } else {
    z.UstawPitDKogo(1);
  }

  // Carrier.
  const int k = z.nPitDKogo().value_or(1);
  const int ile = int(z.lPit28[k]) + int(z.lPit36[k]) + int(z.lPit37[k]);
  if (ile > 1) {
    int gdzie = z.nPitDGdzie().value_or(1);
    // More than one return is present, so at most one of the three is missing and a single pass
    // settles on a present one. With PIT-28 and PIT-37, choice 2 becomes 3; with PIT-28 and
    // PIT-36, choice 3 becomes 1. The actions below may therefore propose the next number even
    // when that return is missing: the next build moves it on.
    if (!z.lPit28[k] && gdzie == 1) gdzie = 2;
    if (!z.lPit36[k] && gdzie == 2) gdzie = 3;
    if (!z.lPit37[k] && gdzie == 3) gdzie = z.lPit28[k] ? 1 : 2;
    z.UstawPitDGdzie(gdzie);
    if (gdzie == 1)
      NowyWiersz(&rD, "PITDGDZIE", "Dołączony do PIT-28", kZmien, kIkonaOpcja, AkcjaZestawienia::Liczba("nPitDGdzie", std::nullopt, 2));
    else if (gdzie == 2)
      NowyWiersz(&rD, "PITDGDZIE", "Dołączony do PIT-36", kZmien, kIkonaOpcja, AkcjaZestawienia::Liczba("nPitDGdzie", std::nullopt, 3));
    else
      NowyWiersz(&rD, "PITDGDZIE", "Dołączony do PIT-37", kZmien, kIkonaOpcja, AkcjaZestawienia::Liczba("nPitDGdzie", std::nullopt, 1));
  } else {
    // Exactly one flag is set here, as the owner was picked among people with a carrier, so just
    // one of these lines takes effect.
    if (z.lPit28[k]) z.UstawPitDGdzie(1);
    if (z.lPit36[k]) z.UstawPitDGdzie(2);
    if (z.lPit37[k]) z.UstawPitDGdzie(3);
  }

  NowyWiersz(&rD, "PIT2K", "PIT/2K", z.lPit2K ? kUsun : kDodaj, z.lPit2K ? kIkonaZalacznik : kIkonaZalacznikBrak,
             AkcjaZestawienia::Flaga("lPit2K", std::nullopt, !z.lPit2K));
}

void ReguleZestawienia::DodajPitZG(int n, WierszPomocnikaKreatoraZestawienia* rodzic) {
  auto& z = z_;
  // On a joint PIT-36 the flag lies with person 1, so the last condition opens PIT/ZG to person 2
  // as well. PIT-28 or PIT-37 alone doesn't allow it.
  const bool mozliwy = z.lPit36[n] || z.lPit36L[n] || z.lPit38[n] || z.lPit39[n] || (z.nSklada() == 2 && z.lPit36[1]);
  if (!mozliwy) {
    // Without the reset the old count would come back as soon as a suitable return is chosen
    // again.
    z.nPitZG[n] = 0;
    return;
  }
  if (z.nPitZG[n] == 0) {
    NowyWiersz(rodzic, "PITZG", NazwaFormularza("PITZG"), kDodaj, kIkonaZalacznikBrak, AkcjaZestawienia::Liczba("nPitZG", n, 1));
    return;
  }
  auto& rZG = NowyWiersz(rodzic, "PITZG", NazwaFormularza("PITZG"), kUsun, kIkonaZalacznik, AkcjaZestawienia::Liczba("nPitZG", n, 0));
  // The user is asked only when both returns are present: 0 prefers PIT-36L, 1 prefers PIT-38, and
  // an unset preference is stored as 0.
  if (z.lPit36L[n] && z.lPit38[n]) {
    if (z.nPitZGGdzie(n).value_or(0) == 1) {
      NowyWiersz(&rZG, "PITZGGDZIE", "Preferuj dołączanie do PIT-38", kZmien, kIkonaOpcja,
                 AkcjaZestawienia::Liczba("nPitZGGdzie", n, 0));
    } else {
      z.UstawPitZGGdzie(n, 0);
      NowyWiersz(&rZG, "PITZGGDZIE", "Preferuj dołączanie do PIT-36L", kZmien, kIkonaOpcja,
                 AkcjaZestawienia::Liczba("nPitZGGdzie", n, 1));
    }
  } else if (z.lPit36L[n] || z.lPit38[n]) {
    // With just one of the two, the preference follows it and no row is shown. With neither, the
    // earlier preference stays.
    z.UstawPitZGGdzie(n, z.lPit36L[n] ? 0 : 1);
  }
}

}  // namespace qv

namespace qv {

namespace {

// Collects field and person from the assignments of the whole tree, children included; a compound
// action, such as removing PIT/B, gives several pairs. Assignments without a person, such as
// nSklada or lPitD, concern the whole set and are left out.
void zbierzPola(const WierszeKreatora& w, std::vector<std::pair<std::string, int>>& widoczne) {
  for (const auto& r : w) {
    if (r.bWykonaj)
      for (const auto& p : r.bWykonaj->przypisania())
        if (p.osoba) widoczne.emplace_back(p.pole, *p.osoba);
    zbierzPola(r.aDzieci, widoczne);
  }
}

}  // namespace

// Switches off the per-person choices that can't be reached from the rows. In a set filed by one
// person no row names person 2, so every field PolaSkladuOsob lists is cleared for that person.
void UsunUkryteWybory(FormularzZestawienie& z) {
  const WierszeKreatora wiersze = ReguleZestawienia(z).UaktualnijWiersze();
  std::vector<std::pair<std::string, int>> widoczne;
  zbierzPola(wiersze, widoczne);
  for (const auto& pole : PolaSkladuOsob())
    for (int o = 1; o <= 2; ++o) {
      // Name and person must both match. A row that offers to add counts as well, so a field is
      // cleared only when it has no row at all.
      if (std::find(widoczne.begin(), widoczne.end(), std::pair{pole, o}) != widoczne.end()) continue;
      if (JestFlagaSkladu(pole))
        AkcjaZestawienia::Flaga(pole, o, false)(z);
      else
        AkcjaZestawienia::Liczba(pole, o, 0)(z);
    }
}

}  // namespace qv
