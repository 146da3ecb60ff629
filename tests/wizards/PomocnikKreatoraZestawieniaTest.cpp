#include "wizards/PomocnikKreatoraZestawienia.h"

#include <gtest/gtest.h>

#include "forms/set/FormularzZestawienie.h"
#include "tests/wizards/WidokPomocnikaTestowy.h"

namespace qv {
namespace {

using test::ElementTestowy;
using test::WidokTestowy;

constexpr int kTekst = 50;   // x of a click on an item's text
constexpr int kKrawedz = 20; // left edge of the marked item's text

struct Drzewo {
  FormularzZestawienie z;
  std::shared_ptr<WidokTestowy> widok = std::make_shared<WidokTestowy>();
  PomocnikKreatoraZestawienia p{z, widok};

  ElementTestowy* pod(const std::vector<std::string>& droga) {
    ElementTestowy* e = &widok->root();
    for (const auto& id : droga) {
      e = e->dziecko(id);
      if (!e) return nullptr;
    }
    return e;
  }
  // A single click as the tree view delivers it: mouse down, and marking when the item was
  // not marked yet.
  void kliknij(ElementTestowy* e, int x = kTekst, bool bylZaznaczony = false) {
    const PunktPomocnika pt{x, widok->pozycja(e)};
    p.LewyPrzycisk(pt);
    if (!bylZaznaczony) p.ZaznaczonoElement(e, kKrawedz);
  }
};

std::vector<std::string> podpisy(ElementTestowy& e) {
  std::vector<std::string> v;
  for (auto* d : e.dzieci()) v.push_back(static_cast<ElementTestowy*>(d)->podpis);
  return v;
}

TEST(PomocnikKreatoraZestawienia, ZmianaWierszaNaMiejscuIZwinieteZostajaZwiniete) {
  Drzewo d;
  d.z.UstawSklada(3);
  d.p.Uaktualnij();
  ElementTestowy* podatnik = d.pod({"PODATNIK"});
  ElementTestowy* pit38 = d.pod({"PODATNIK", "PIT38"});
  ElementTestowy* pit39 = d.pod({"PODATNIK", "PIT39"});
  ASSERT_TRUE(podatnik && pit38 && pit39);
  EXPECT_TRUE(podatnik->rozwiniety);
  podatnik->rozwiniety = false;  // the user collapses it
  const int przed = ElementTestowy::utworzone;

  d.kliknij(pit38);
  EXPECT_TRUE(d.z.lPit38[1]);
  EXPECT_EQ(d.pod({"PODATNIK", "PIT38"}), pit38);
  EXPECT_EQ(pit38->podpis, "PIT-38 [usuń]");
  EXPECT_EQ(pit38->obraz, 4);
  EXPECT_EQ(d.pod({"PODATNIK", "PIT39"}), pit39);
  EXPECT_FALSE(podatnik->rozwiniety);
  // PIT-38 allows a PIT/ZG: the one new item, nothing rebuilt.
  EXPECT_EQ(ElementTestowy::utworzone, przed + 1);
  EXPECT_NE(d.pod({"PODATNIK", "PITZG"}), nullptr);
}

TEST(PomocnikKreatoraZestawienia, SposobRozliczeniaPrzelaczaWierszeOsob) {
  Drzewo d;
  d.p.Uaktualnij();
  EXPECT_EQ(podpisy(d.widok->root()).at(1), "Osoba niewychowująca samotnie dzieci [zmień]");

  d.kliknij(d.pod({"SKLADA"}));
  EXPECT_EQ(d.z.nSklada(), 2);
  EXPECT_EQ(d.pod({"SKLADA"})->podpis, "Zestawienie składane przez małżeństwo wspólnie [zmień]");
  EXPECT_EQ(d.pod({"SAMOTNIEDZIECI"}), nullptr);
  EXPECT_NE(d.pod({"WSPOLNIEJAK"}), nullptr);
  EXPECT_EQ(d.pod({"PIT36L"}), nullptr);
  EXPECT_EQ(podpisy(*d.pod({"MALZONEK"})),
            (std::vector<std::string>{"PIT-38 [dodaj]", "PIT-39 [dodaj]", "DSF-1 [dodaj]"}));

  ElementTestowy* podatnik = d.pod({"PODATNIK"});
  ElementTestowy* pit38 = d.pod({"PODATNIK", "PIT38"});
  podatnik->rozwiniety = false;
  // The row stays marked after its action: a second click on its text runs it again.
  d.kliknij(d.pod({"SKLADA"}), kTekst, true);
  EXPECT_EQ(d.z.nSklada(), 3);
  EXPECT_EQ(d.pod({"PODATNIK"}), podatnik);
  EXPECT_FALSE(podatnik->rozwiniety);
  EXPECT_EQ(d.pod({"PODATNIK", "PIT38"}), pit38);
  EXPECT_EQ(podpisy(*podatnik), (std::vector<std::string>{"PIT-28 [dodaj]", "PIT-36 [dodaj]", "PIT-37 [dodaj]",
                                                           "PIT-36L [dodaj]", "PIT-38 [dodaj]", "PIT-39 [dodaj]",
                                                           "DSF-1 [dodaj]"}));
}

TEST(PomocnikKreatoraZestawienia, KlikniecieIKlawiszeUruchamiajaAkcjeRaz) {
  Drzewo d;
  d.p.Uaktualnij();
  ElementTestowy* pit38 = d.pod({"PIT38"});

  // Left of the text (expand button, indentation): nothing, also on the marked row.
  d.kliknij(pit38, kKrawedz - 5);
  EXPECT_FALSE(d.z.lPit38[1]);
  d.kliknij(pit38, kKrawedz - 5, true);
  EXPECT_FALSE(d.z.lPit38[1]);

  // Once on the text: one action, not two (mouse down on the marked row, no marking again).
  d.kliknij(pit38, kTekst, true);
  EXPECT_TRUE(d.z.lPit38[1]);

  // Arrow keys move the mark: no action; Space runs the marked row's action once.
  ElementTestowy* pit39 = d.pod({"PIT39"});
  d.p.Klawisz(0x28);
  d.p.ZaznaczonoElement(pit39, kKrawedz);
  EXPECT_FALSE(d.z.lPit39[1]);
  d.p.Klawisz(PomocnikKreatoraZestawienia::kSpacja);
  EXPECT_TRUE(d.z.lPit39[1]);

  // Rows without an action do nothing.
  d.z.UstawSklada(3);
  d.p.Uaktualnij();
  const int odm = d.widok->odmalowania;
  d.kliknij(d.pod({"PODATNIK"}));
  EXPECT_EQ(d.widok->odmalowania, odm);

  // Reactions during a refresh are ignored.
  d.p.wlacz(false);
  d.kliknij(d.pod({"PODATNIK", "DSF1"}));
  EXPECT_FALSE(d.z.lDsf1[1]);
}

}  // namespace
}  // namespace qv
