/*
 * Checks the rules that turn the state of a filing set into the wizard's tree rows, and the
 * actions those rows carry. Most tests fill in a form, refresh the rows and compare them as flat
 * text, while others run a row's action and look at the form afterwards. A refresh is not a pure
 * read: it also corrects choices in the form that no longer fit together, so the order of
 * refreshing and checking matters. The last two tests call the assignment actions and the removal
 * of hidden choices directly, without building rows.
 */
#include "wizards/ReguleZestawienia.h"

#include <gtest/gtest.h>

#include <functional>

#include "forms/set/FormularzZestawienie.h"
#include "platform/core/BladWykonania.h"
#include "tests/wizards/Wiersze.h"

namespace qv {
namespace {

using test::splaszcz;
using Wiersze = std::vector<std::string>;

// Each row becomes one line, "id|label|picture number|action", indented two spaces per level, with
// "-" where a row has no action. The refresh may write to z, so a check of a corrected field
// belongs after this call.
Wiersze model(FormularzZestawienie& z) { return splaszcz(ReguleZestawienia(z).UaktualnijWiersze()); }

// The whole list is compared, so an extra row or a changed order fails too. Each action holds the
// state to move to, not the current one: with one person filing, the first row assigns 2. PIT/D
// and PIT/ZG have no rows yet, because no return that could carry them is chosen.
TEST(ReguleZestawienia, NowyZestawJednejOsobyOferujeKazdeZeznanie) {
  FormularzZestawienie z;
  EXPECT_EQ(model(z), (Wiersze{
                          "SKLADA|Zestawienie składane przez jedną osobę [zmień]|3|{|oZ| oZ:nSklada := 2}",
                          "SAMOTNIEDZIECI|Osoba niewychowująca samotnie dzieci [zmień]|10|{|oZ| oZ:lWychowujeSamotnieDzieci := .T.}",
                          "PIT28|PIT-28 [dodaj]|8|{|oZ| oZ:lPit28[1] := .T.}",
                          "PIT36|PIT-36 [dodaj]|8|{|oZ| oZ:lPit36[1] := .T.}",
                          "PIT37|PIT-37 [dodaj]|8|{|oZ| oZ:lPit37[1] := .T.}",
                          "PIT36L|PIT-36L [dodaj]|8|{|oZ| oZ:lPit36L[1] := .T.}",
                          "PIT38|PIT-38 [dodaj]|8|{|oZ| oZ:lPit38[1] := .T.}",
                          "PIT39|PIT-39 [dodaj]|8|{|oZ| oZ:lPit39[1] := .T.}",
                          "DSF1|DSF-1 [dodaj]|8|{|oZ| oZ:lDsf1[1] := .T.}",
                      }));
}

// Attachments are nested under their chosen return. A counter shows one row whatever its value:
// three PIT/O on PIT-28 still give a single "[usuń]" row that assigns 0. Removing PIT/B clears
// PIT/BR in the same action, since PIT/BR is offered only beneath a PIT/B. With PIT-36 chosen
// there is no PIT-37 row.
TEST(ReguleZestawienia, ZalacznikiWybranychZeznanWKolejnosci) {
  FormularzZestawienie z;
  z.lPit28[1] = true;
  z.nPit28PitO[1] = 3;
  z.lPit36[1] = true;
  z.nPit36PitB[1] = 2;
  z.lPit36L[1] = true;
  z.lPit38[1] = true;
  z.nPitZG[1] = 1;
  EXPECT_EQ(model(z), (Wiersze{
                          "SKLADA|Zestawienie składane przez jedną osobę [zmień]|3|{|oZ| oZ:nSklada := 2}",
                          "SAMOTNIEDZIECI|Osoba niewychowująca samotnie dzieci [zmień]|10|{|oZ| oZ:lWychowujeSamotnieDzieci := .T.}",
                          "PIT28|PIT-28 [usuń]|4|{|oZ| oZ:lPit28[1] := .F.}",
                          "  PIT28B|PIT-28/B [dodaj]|9|{|oZ| oZ:nPit28Pit28B[1] := 1}",
                          "  PITO|PIT/O [usuń]|5|{|oZ| oZ:nPit28PitO[1] := 0}",
                          "PIT36|PIT-36 [usuń]|4|{|oZ| oZ:lPit36[1] := .F.}",
                          "  PITB|PIT/B [usuń]|5|{|oZ| oZ:nPit36PitB[1] := 0, oZ:nPit36PitBR[1] := 0}",
                          "  PITBR|PIT/BR [dodaj]|9|{|oZ| oZ:nPit36PitBR[1] := 1}",
                          "  PITIP|PIT/IP [dodaj]|9|{|oZ| oZ:lPit36PitIP[1] := .T.}",
                          "  PITMIT|PIT/MIT [dodaj]|9|{|oZ| oZ:nPit36PitMIT[1] := 1}",
                          "  PITDS|PIT/DS [dodaj]|9|{|oZ| oZ:nPit36PitDS[1] := 1}",
                          "  PITZ|PIT/Z [dodaj]|9|{|oZ| oZ:lPit36PitZ[1] := .T.}",
                          "  PITM|PIT/M [dodaj]|9|{|oZ| oZ:lPitM[1] := .T.}",
                          "  PITO|PIT/O [dodaj]|9|{|oZ| oZ:nPit36PitO[1] := 1}",
                          "PIT36L|PIT-36L [usuń]|4|{|oZ| oZ:lPit36L[1] := .F.}",
                          "  PITB|PIT/B [dodaj]|9|{|oZ| oZ:nPit36LPitB[1] := 1}",
                          "  PITIP|PIT/IP [dodaj]|9|{|oZ| oZ:lPit36LPitIP[1] := .T.}",
                          "  PITMIT|PIT/MIT [dodaj]|9|{|oZ| oZ:nPit36LPitMIT[1] := 1}",
                          "  PITO|PIT/O [dodaj]|9|{|oZ| oZ:nPit36LPitO[1] := 1}",
                          "  PITDS|PIT/DS [dodaj]|9|{|oZ| oZ:nPit36LPitDS[1] := 1}",
                          "  PITZ|PIT/Z [dodaj]|9|{|oZ| oZ:lPit36LPitZ[1] := .T.}",
                          "PIT38|PIT-38 [usuń]|4|{|oZ| oZ:lPit38[1] := .F.}",
                          "PIT39|PIT-39 [dodaj]|8|{|oZ| oZ:lPit39[1] := .T.}",
                          "DSF1|DSF-1 [dodaj]|8|{|oZ| oZ:lDsf1[1] := .T.}",
                          "PITD|PIT/D [dodaj]|9|{|oZ| oZ:lPitD := .T.}",
                          "PITZG|PIT/ZG [usuń]|5|{|oZ| oZ:nPitZG[1] := 0}",
                          "  PITZGGDZIE|Preferuj dołączanie do PIT-36L [zmień]|10|{|oZ| oZ:nPitZGGdzie[1] := 1}",
                      }));
}

// In a joint PIT-36 the couple share one PIT/O, kept at index 1, while the other attachments are
// listed per person, index 1 for the taxpayer and 2 for the spouse. The ids PITB or PITIP
// therefore occur twice, and only the parent row and the index in the action tell them apart.
TEST(ReguleZestawienia, WspolnyPit36MaJedenPitOIZalacznikiObuOsob) {
  FormularzZestawienie z;
  z.UstawSklada(2);
  z.nOpcjaWspolnegoRozliczania = Liczba(2);
  z.lPit36[1] = true;
  z.lPit36L[1] = true;  // no PIT-36L row in a joint return
  EXPECT_EQ(model(z), (Wiersze{
                          "SKLADA|Zestawienie składane przez małżeństwo wspólnie [zmień]|3|{|oZ| oZ:nSklada := 3}",
                          "WSPOLNIEJAK|W sposób przewidziany dla wdów i wdowców [zmień]|10|{|oZ| oZ:nOpcjaWspolnegoRozliczania := 1}",
                          "PIT28|PIT-28 [dodaj]|8|{|oZ| oZ:lPit28[1] := .T.}",
                          "PIT36|PIT-36 [usuń]|4|{|oZ| oZ:lPit36[1] := .F.}",
                          "  PITO|PIT/O [dodaj]|9|{|oZ| oZ:nPit36PitO[1] := 1}",
                          "  PODATNIK|Podatnik|6|-",
                          "    PITB|PIT/B [dodaj]|9|{|oZ| oZ:nPit36PitB[1] := 1}",
                          "    PITIP|PIT/IP [dodaj]|9|{|oZ| oZ:lPit36PitIP[1] := .T.}",
                          "    PITMIT|PIT/MIT [dodaj]|9|{|oZ| oZ:nPit36PitMIT[1] := 1}",
                          "    PITDS|PIT/DS [dodaj]|9|{|oZ| oZ:nPit36PitDS[1] := 1}",
                          "    PITZ|PIT/Z [dodaj]|9|{|oZ| oZ:lPit36PitZ[1] := .T.}",
                          "    PITM|PIT/M [dodaj]|9|{|oZ| oZ:lPitM[1] := .T.}",
                          "  MALZONEK|Małżonek|7|-",
                          "    PITB|PIT/B [dodaj]|9|{|oZ| oZ:nPit36PitB[2] := 1}",
                          "    PITIP|PIT/IP [dodaj]|9|{|oZ| oZ:lPit36PitIP[2] := .T.}",
                          "    PITMIT|PIT/MIT [dodaj]|9|{|oZ| oZ:nPit36PitMIT[2] := 1}",
                          "    PITDS|PIT/DS [dodaj]|9|{|oZ| oZ:nPit36PitDS[2] := 1}",
                          "    PITZ|PIT/Z [dodaj]|9|{|oZ| oZ:lPit36PitZ[2] := .T.}",
                          "    PITM|PIT/M [dodaj]|9|{|oZ| oZ:lPitM[2] := .T.}",
                          "PODATNIK|Podatnik|6|-",
                          "  PIT38|PIT-38 [dodaj]|8|{|oZ| oZ:lPit38[1] := .T.}",
                          "  PIT39|PIT-39 [dodaj]|8|{|oZ| oZ:lPit39[1] := .T.}",
                          "  DSF1|DSF-1 [dodaj]|8|{|oZ| oZ:lDsf1[1] := .T.}",
                          "  PITZG|PIT/ZG [dodaj]|9|{|oZ| oZ:nPitZG[1] := 1}",
                          "MALZONEK|Małżonek|7|-",
                          "  PIT38|PIT-38 [dodaj]|8|{|oZ| oZ:lPit38[2] := .T.}",
                          "  PIT39|PIT-39 [dodaj]|8|{|oZ| oZ:lPit39[2] := .T.}",
                          "  DSF1|DSF-1 [dodaj]|8|{|oZ| oZ:lDsf1[2] := .T.}",
                          "  PITZG|PIT/ZG [dodaj]|9|{|oZ| oZ:nPitZG[2] := 1}",
                          "PITD|PIT/D [dodaj]|9|{|oZ| oZ:lPitD := .T.}",
                      }));
}

// A set state, the corrections the rules must make to it, and the rows that must (or must
// not) be there afterwards.
struct Korekta {
  // Shown with a failure, so that the case can be found among the others in the table.
  const char* nazwa;
  // Applied to a fresh form before the refresh; it may set combinations that the rules do not let
  // stand.
  std::function<void(FormularzZestawienie&)> stan;
  // Called after the refresh, so it sees the corrected values and not the ones set by stan.
  std::function<void(const FormularzZestawienie&)> sprawdz;
  // Fragments that must each occur in some line. Leading spaces are part of the match, so "  PITO"
  // needs a row that is nested at least one level deep.
  std::vector<std::string> sa;
  // Fragments that must occur in no line. A short one covers more than one id: "PITD" also rules
  // out PITDKOGO and PITDGDZIE, and "PITM" would also match PITMIT.
  std::vector<std::string> nieMa;
};

// Plain substring search in each line, so the caller decides how strict it is: ending the fragment
// with "|" closes the id, as "PITB|" does not match a PITBR row.
bool jest(const Wiersze& w, const std::string& fragment) {
  for (const auto& r : w)
    if (r.find(fragment) != std::string::npos) return true;
  return false;
}

// Covers the corrections made during a refresh, both in the form and in the resulting rows.
TEST(ReguleZestawienia, KorektyZestawienia) {
  // The PIT/D carrier is 1 for PIT-28, 2 for PIT-36 and 3 for PIT-37; its owner is 1 for the
  // taxpayer and 2 for the spouse. For example, with PIT-28 and PIT-37 chosen and carrier 2, there
  // is no PIT-36 to attach to, so the refresh moves the carrier to 3 and the row offers 1 next.
  const std::vector<Korekta> przypadki{
      {"PIT/M bez PIT-36 znika u obu osob wspolnego PIT-37",
       [](auto& z) { z.UstawSklada(2); z.lPit37[1] = true; z.lPitM[1] = true; z.lPitM[2] = true; },
       [](auto& z) { EXPECT_FALSE(z.lPitM[1]); EXPECT_FALSE(z.lPitM[2]); },
       {"  PITO|PIT/O [dodaj]|9|{|oZ| oZ:nPit37PitO[1] := 1}"}, {"PITM"}},
      {"bez zeznania niosacego PIT/D znika PIT/D i PIT-2K",
       [](auto& z) { z.lPit38[1] = true; z.lPitD = true; z.lPit2K = true; },
       [](auto& z) { EXPECT_FALSE(z.lPitD); EXPECT_FALSE(z.lPit2K); }, {}, {"PITD", "PIT2K"}},
      {"osobno, PIT-37 tylko malzonka: PIT/D malzonka bez wiersza wlasciciela",
       [](auto& z) { z.UstawSklada(3); z.lPit37[2] = true; z.lPitD = true; },
       [](auto& z) { EXPECT_EQ(z.nPitDKogo(), 2); EXPECT_EQ(z.nPitDGdzie(), 3); },
       {"PITD|PIT/D [usuń]|5|{|oZ| oZ:lPitD := .F.}", "  PIT2K|PIT/2K [dodaj]|9|{|oZ| oZ:lPit2K := .T.}"},
       {"PITDKOGO", "PITDGDZIE"}},
      {"osobno, oboje PIT-37: wiersz wlasciciela wskazuje podatnika",
       [](auto& z) { z.UstawSklada(3); z.lPit37[1] = true; z.lPit37[2] = true; z.lPitD = true; },
       [](auto& z) { EXPECT_EQ(z.nPitDKogo(), 1); },
       {"  PITDKOGO|Dołącz do zeznania podatnika [zmień]|10|{|oZ| oZ:nPitDKogo := 2}"}, {}},
      {"osobno, oboje PIT-37, wlascicielem malzonek",
       [](auto& z) { z.UstawSklada(3); z.lPit37[1] = true; z.lPit37[2] = true; z.lPitD = true; z.UstawPitDKogo(2); },
       [](auto& z) { EXPECT_EQ(z.nPitDKogo(), 2); },
       {"  PITDKOGO|Dołącz do zeznania małżonka [zmień]|10|{|oZ| oZ:nPitDKogo := 1}"}, {}},
      {"wspolnie wlascicielem zawsze podatnik",
       [](auto& z) { z.UstawSklada(2); z.lPit37[1] = true; z.lPitD = true; z.UstawPitDKogo(2); },
       [](auto& z) { EXPECT_EQ(z.nPitDKogo(), 1); }, {}, {"PITDKOGO"}},
      {"tylko PIT-36: nosnikiem PIT-36 bez wiersza",
       [](auto& z) { z.lPit36[1] = true; z.lPitD = true; },
       [](auto& z) { EXPECT_EQ(z.nPitDGdzie(), 2); }, {}, {"PITDGDZIE"}},
      {"PIT-28 i PIT-37 z nosnikiem 2 przechodzi na 3",
       [](auto& z) { z.lPit28[1] = true; z.lPit37[1] = true; z.lPitD = true; z.UstawPitDGdzie(2); },
       [](auto& z) { EXPECT_EQ(z.nPitDGdzie(), 3); },
       {"  PITDGDZIE|Dołączony do PIT-37 [zmień]|10|{|oZ| oZ:nPitDGdzie := 1}"}, {}},
      {"PIT/ZG bez zeznania, ktore je niesie, znika",
       [](auto& z) { z.lPit37[1] = true; z.nPitZG[1] = 2; },
       [](auto& z) { EXPECT_EQ(z.nPitZG[1], 0); }, {}, {"PITZG"}},
      {"PIT/ZG przy samym PIT-38 woli PIT-38",
       [](auto& z) { z.lPit38[1] = true; z.nPitZG[1] = 1; },
       [](auto& z) { EXPECT_EQ(z.nPitZGGdzie(1), 1); }, {"PITZG|PIT/ZG [usuń]|5|{|oZ| oZ:nPitZG[1] := 0}"},
       {"PITZGGDZIE"}},
      {"PIT/ZG przy samym PIT-39 zostawia preferencje",
       [](auto& z) { z.lPit39[1] = true; z.nPitZG[1] = 1; z.UstawPitZGGdzie(1, 2); },
       [](auto& z) { EXPECT_EQ(z.nPitZGGdzie(1), 2); }, {}, {"PITZGGDZIE"}},
      {"wspolnie malzonek dodaje PIT/ZG przy wspolnym PIT-36 bez wlasnego zeznania",
       [](auto& z) { z.UstawSklada(2); z.lPit36[1] = true; z.nPitZG[2] = 1; },
       [](auto& z) { EXPECT_EQ(z.nPitZG[2], 1); }, {"  PITZG|PIT/ZG [usuń]|5|{|oZ| oZ:nPitZG[2] := 0}"}, {}},
      {"PIT-2K zostaje nietkniety pod zdjetym PIT/D, gdy jest nosnik",
       [](auto& z) { z.lPit37[1] = true; z.lPit2K = true; },
       [](auto& z) { EXPECT_TRUE(z.lPit2K); }, {"PITD|PIT/D [dodaj]|9|{|oZ| oZ:lPitD := .T.}"}, {"PIT2K"}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    // A new form for each case keeps the corrections of one from reaching the next.
    FormularzZestawienie z;
    p.stan(z);
    // Must come before sprawdz, because this refresh is what makes the corrections being checked.
    const Wiersze w = model(z);
    p.sprawdz(z);
    for (const auto& r : p.sa) EXPECT_TRUE(jest(w, r)) << r;
    for (const auto& r : p.nieMa) EXPECT_FALSE(jest(w, r)) << r;
  }
}

// Runs the action of the first row whose line contains `fragment`.
void kliknij(FormularzZestawienie& z, const std::string& fragment) {
  // A std::function, as the lambda has to call itself for the child rows. The search goes depth
  // first in display order, so a parent is tried before its children and an id used under several
  // returns resolves to the topmost match.
  std::function<bool(const WierszeKreatora&)> szukaj = [&](const WierszeKreatora& w) {
    for (const auto& r : w) {
      std::vector<std::string> linia;
      test::splaszcz({r}, linia);
      // Flattening a row also yields its descendants, so only the front line, the row's own, is
      // compared. A matching row without an action is passed over and the search goes on below it.
      if (linia.front().find(fragment) != std::string::npos && r.bWykonaj) {
        (*r.bWykonaj)(z);
        // Stops the search at all levels, so one call runs one action.
        return true;
      }
      if (szukaj(r.aDzieci)) return true;
    }
    return false;
  };
  // The rows are built anew from the current form, so each click starts with the corrections of a
  // refresh, but none follows the action. A failed ASSERT leaves only this helper; the calling
  // test carries on.
  ASSERT_TRUE(szukaj(ReguleZestawienia(z).UaktualnijWiersze())) << fragment;
}

TEST(ReguleZestawienia, AkcjeWierszyZmieniajaZestaw) {
  FormularzZestawienie z;
  kliknij(z, "PIT36|PIT-36 [dodaj]");
  EXPECT_TRUE(z.lPit36[1]);
  EXPECT_FALSE(jest(model(z), "PIT37|"));
  kliknij(z, "PITB|PIT/B [dodaj]");
  EXPECT_EQ(z.nPit36PitB[1], 1);
  kliknij(z, "PITBR|PIT/BR [dodaj]");
  // A count above one shows that removal assigns 0 outright: 4 becomes 0, not 3.
  z.nPit36PitB[1] = 4;
  kliknij(z, "PITB|PIT/B [usuń]");
  EXPECT_EQ(z.nPit36PitB[1], 0);
  EXPECT_EQ(z.nPit36PitBR[1], 0);
  EXPECT_FALSE(jest(model(z), "PITBR"));

  // The PIT/D carrier: PIT-28 and PIT-37 filed, "zmień" on PIT-28 goes to 2, which the next
  // refresh moves on to 3 (there is no PIT-36).
  FormularzZestawienie d;
  d.lPit28[1] = true;
  d.lPit37[1] = true;
  d.lPitD = true;
  kliknij(d, "PITDGDZIE|Dołączony do PIT-28");
  // Read before the next refresh, while the value assigned by the action is still there; the model
  // call below changes it to 3.
  EXPECT_EQ(d.nPitDGdzie(), 2);
  EXPECT_TRUE(jest(model(d), "PITDGDZIE|Dołączony do PIT-37"));
  EXPECT_EQ(d.nPitDGdzie(), 3);

  // The filing-mode row cycles one person, joint return, separately.
  FormularzZestawienie m;
  // The fragment stops after the id, so it matches whatever label the current mode gives the row,
  // and the same call can step through 1, 2, 3 and back to 1.
  kliknij(m, "SKLADA|");
  EXPECT_EQ(m.nSklada(), 2);
  kliknij(m, "SKLADA|");
  EXPECT_EQ(m.nSklada(), 3);
  kliknij(m, "SKLADA|");
  EXPECT_EQ(m.nSklada(), 1);
}

// An action made of several assignments takes effect as a whole or not at all.
TEST(AkcjaZestawienia, BlednePrzypisanieNieZmieniaNiczego) {
  FormularzZestawienie z;
  AkcjaZestawienia a = AkcjaZestawienia::Flaga("lPit36", 1, true);
  // The valid assignment comes first on purpose: if names were checked only while writing,
  // lPit36[1] would already be set when the unknown field throws.
  a.oraz(AkcjaZestawienia::Liczba("nNieMaTakiego", 1, 1));
  EXPECT_THROW(a(z), BladWykonania);
  EXPECT_FALSE(z.lPit36[1]);
  // nSklada has no person index, hence the nullopt; 4 lies outside the modes 1 to 3. The next
  // check uses person 3, where only 1 and 2 exist.
  EXPECT_THROW(AkcjaZestawienia::Liczba("nSklada", std::nullopt, 4)(z), BladWykonania);
  EXPECT_THROW(AkcjaZestawienia::Flaga("lPit36", 3, true)(z), BladWykonania);
  EXPECT_EQ(z.nSklada(), 1);
  // ORD-ZU comes with its return's purpose of filing, never from a wizard's list; a flag is no
  // counter, nor the other way round.
  EXPECT_THROW(AkcjaZestawienia::Flaga("lPit36OrdZU", 1, true)(z), BladWykonania);
  EXPECT_THROW(AkcjaZestawienia::Liczba("lPit36PitZ", 1, 1)(z), BladWykonania);
  EXPECT_THROW(AkcjaZestawienia::Flaga("nPit36LPitMIT", 1, true)(z), BladWykonania);
  EXPECT_FALSE(z.lPit36OrdZU[1]);
  // The same field that was refused as a flag above is accepted as a counter, here for the second
  // person with a value above one.
  AkcjaZestawienia::Liczba("nPit36LPitMIT", 2, 3)(z);
  EXPECT_EQ(z.nPit36LPitMIT[2], 3);
}

// A choice whose row is no longer offered can still be stored in the form. UsunUkryteWybory clears
// such leftovers and has to keep those that are still visible, so both kinds are checked.
TEST(ReguleZestawienia, UkryteWyboryNieWracajaJakoFormularze) {
  FormularzZestawienie z;
  z.lPit28[1] = true;
  z.nPit28PitO[1] = 1;
  z.lPit28[1] = false;  // PIT-28 taken away in the tree: its PIT/O row went with it
  z.lPit37[2] = true;   // the spouse's choice from separate filing, now one person
  z.lPit38[1] = true;
  UsunUkryteWybory(z);
  EXPECT_EQ(z.nPit28PitO[1], 0);
  EXPECT_FALSE(z.lPit37[2]);
  EXPECT_TRUE(z.lPit38[1]);

  // A joint return offers no PIT-36L, so both that flag and the PIT/O count beneath it must go,
  // while the joint PIT-37 stays.
  FormularzZestawienie w;
  w.UstawSklada(2);
  w.lPit37[1] = true;
  w.lPit36L[1] = true;
  w.nPit36LPitO[1] = 1;
  UsunUkryteWybory(w);
  EXPECT_FALSE(w.lPit36L[1]);
  EXPECT_EQ(w.nPit36LPitO[1], 0);
  EXPECT_TRUE(w.lPit37[1]);
}

}  // namespace
}  // namespace qv
