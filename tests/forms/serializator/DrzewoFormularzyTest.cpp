// The forms tree: what it holds for the set's composition (captions, images, keys and the
// launcher each item calls), how the description is laid onto the shown items, and that no
// form opens while the tree is inactive or being rebuilt.
#include "platform/core/Hak.h"
#include "forms/set/DrzewoFormularzy.h"
#include "tests/forms/serializator/SerializatorFixture.h"

namespace qv::test {
namespace {

// A headless tree view: items in memory, counting what the reconciliation does.
class ElementPamiec : public ElementDrzewa {
 public:
  // The counter is shared by the whole tree and is raised in wstawNa, not here, so the root made
  // by the view does not count.
  ElementPamiec(std::string podpis, std::string klucz, int* licznik)
      : p_(std::move(podpis)), k_(std::move(klucz)), licznik_(licznik) {}
  std::string podpis() const override { return p_; }
  std::string klucz() const override { return k_; }
  std::vector<ElementDrzewa*> dzieci() const override {
    std::vector<ElementDrzewa*> w;
    for (auto& d : d_) w.push_back(d.get());
    return w;
  }
  ElementDrzewa* dodaj(const WezelDrzewa& w, Akcja a) override { return wstawNa(d_.size(), w, std::move(a)); }
  // A null po inserts at the front, and a po that is not a direct child ends the loop at the size
  // and so appends. With three children and po the second, the match at 1 gives index 2.
  ElementDrzewa* wstaw(ElementDrzewa* po, const WezelDrzewa& w, Akcja a) override {
    std::size_t i = 0;
    for (; po && i < d_.size(); ++i)
      if (d_[i].get() == po) {
        // The break skips the loop's own increment, so without this step the new item would land
        // before po.
        ++i;
        break;
      }
    return wstawNa(i, w, std::move(a));
  }
  // Only direct children are searched, by address; an item that is not among them is ignored.
  void usun(ElementDrzewa* e) override {
    for (auto it = d_.begin(); it != d_.end(); ++it)
      if (it->get() == e) {
        // Nothing may be removed while it could still open a form.
        EXPECT_FALSE((*it)->a_) << (*it)->p_;
        // Erasing destroys the item with its whole subtree and invalidates the iterator, so the
        // loop has to be left at once.
        d_.erase(it);
        return;
      }
  }
  void ustawAkcje(Akcja a) override { a_ = std::move(a); }
  // Runs the action without asking the view's switch; an item with an empty action, such as a
  // folder, does nothing.
  void kliknij() const {
    if (a_) a_();
  }
  ElementPamiec& operator[](std::size_t i) const { return *d_.at(i); }
  std::size_t ile() const { return d_.size(); }

 private:
  // The caption must be set, as it is dereferenced. An index equal to the number of children
  // appends.
  ElementDrzewa* wstawNa(std::size_t i, const WezelDrzewa& w, Akcja a) {
    ++*licznik_;
    auto e = std::make_unique<ElementPamiec>(*w.podpis, w.klucz, licznik_);
    e->a_ = std::move(a);
    // The raw pointer is taken before the move, which leaves e null.
    auto* p = e.get();
    // Growing the vector moves the owning pointers, not the items, so item addresses stay valid
    // and tests can use them as identity.
    d_.insert(d_.begin() + static_cast<std::ptrdiff_t>(i), std::move(e));
    return p;
  }
  std::string p_, k_;
  int* licznik_;
  Akcja a_;
  std::vector<std::unique_ptr<ElementPamiec>> d_;
};

class WidokPamiec : public WidokDrzewa {
 public:
  ElementDrzewa& korzen() override { return korzen_; }
  void Wlacz(bool w) override { wlaczone = w; }
  void rozwin() override { ++rozwiniecia; }
  // Removes from the end until the root is empty. Each item goes through wylaczWszystkie first,
  // because the item's usun expects its action to be gone already.
  void usun() override {
    while (korzen_.ile()) {
      wylaczWszystkie(korzen_[korzen_.ile() - 1]);
      korzen_.usun(&korzen_[korzen_.ile() - 1]);
    }
  }
  void oznacz(ElementDrzewa* e) override { oznaczony = e; }
  // A click on an item: runs its action only while selection actions are on.
  void kliknij(const ElementPamiec& e) const {
    if (wlaczone) e.kliknij();
  }
  ElementPamiec& root() { return korzen_; }
  int utworzone = 0, rozwiniecia = 0;
  bool wlaczone = true;
  ElementDrzewa* oznaczony = nullptr;

 private:
  // Every item made below this root passes on the address of utworzone, so one number counts
  // creations at any depth.
  ElementPamiec korzen_{"", "", &utworzone};
};

// The description as indented lines: caption [image] key -> launcher(arguments).
void Opisz(const WezelDrzewa& w, int poziom, std::vector<std::string>& linie) {
  // A node without a caption gives no line and adds no level: its children are printed at its own
  // depth.
  if (w.podpis) {
    std::string l =
        std::string(static_cast<std::size_t>(poziom) * 2, ' ') + *w.podpis + " [" + std::to_string(w.obraz) + "]";
    if (!w.klucz.empty()) l += " " + w.klucz;
    // Nodes without a call, the folders, end after the caption and image. An empty argument list
    // still prints its brackets, as in PITD().
    if (w.wywolanie) {
      l += " -> " + w.wywolanie->kod + "(";
      for (std::size_t i = 0; i < w.wywolanie->argumenty.size(); ++i)
        l += (i ? "," : "") + std::to_string(w.wywolanie->argumenty[i]);
      l += ")";
    }
    linie.push_back(l);
  }
  // A parent's line precedes its children's, so the order of the lines checks the order of the
  // tree as well as its content.
  for (const auto& d : w.dzieci) Opisz(d, w.podpis ? poziom + 1 : poziom, linie);
}

std::vector<std::string> Opis(const FormularzZestawienie& z) {
  std::vector<std::string> w;
  Opisz(ZbudujDrzewoFormularzy(z), 0, w);
  return w;
}

class DrzewoTest : public SerializatorTest {
 protected:
  // Replaces the controller's set with a fresh one. The local pointer ends here, so the reference
  // holds only while the controller keeps that set.
  FormularzZestawienie& zestaw(int sklada) {
    auto z = std::make_shared<FormularzZestawienie>();
    z->UstawSklada(sklada);
    // Marks the set as composed; with the flag left true the description would come out empty.
    z->lInicjalizacja = false;
    ser->UstawZestawienie(z);
    return *z;
  }
};

using Linie = std::vector<std::string>;

// In the table index 1 is the taxpayer and 2 the spouse, while launchers count persons from 0:
// lPit28[2] gives PIT28(1).
TEST_F(DrzewoTest, TrescDrzewaDlaSkladow) {
  struct Przypadek {
    const char* opis;
    int sklada;
    std::function<void(FormularzZestawienie&)> ustaw;
    Linie oczekiwane;
  };
  const std::vector<Przypadek> przypadki = {
      {"jedna osoba, PIT-36", 1, [](auto& z) { z.lPit36[1] = true; }, {"Pit-36 [4] PIT360 -> PIT36(0)"}},
      {"jedna osoba, PIT-36 z dwiema kopiami PIT/B",
       1,
       [](auto& z) {
         z.lPit36[1] = true;
         // Two copies still give one Pit/B item, which opens copy 0. Any attachment shown turns
         // the return from a single item into a folder.
         z.nPit36PitB[1] = 2;
       },
       {"Pit-36 [3]", "  Pit-36 [4] PIT360 -> PIT36(0)", "  Pit/B [5] PITB000 -> PITB(0,0,0)"}},
      {"wspólnie, PIT/B tylko małżonka",
       2,
       [](auto& z) {
         z.lPit36[1] = true;
         // The joint return itself opens for person 0, while the spouse's attachment sits under
         // her own line with person 1 as its first argument.
         z.nPit36PitB[2] = 1;
       },
       {"Pit-36 [3]", "  Pit-36 [4] PIT360 -> PIT36(0)", "  Pit/B [3]",
        "    Małżonek [7] PITB100 -> PITB(1,0,0)"}},
      {"wspólnie, PIT/IP tylko małżonka",
       2,
       [](auto& z) {
         z.lPit36[1] = true;
         // The spouse's PIT/IP adds nothing to a joint return, so Pit-36 stays a single item.
         z.lPit36PitIP[2] = true;
       },
       {"Pit-36 [4] PIT360 -> PIT36(0)"}},
      {"PIT-36 i PIT-37 naraz",
       1,
       [](auto& z) {
         z.lPit36[1] = true;
         // With both flags set only PIT-36 is shown.
         z.lPit37[1] = true;
       },
       {"Pit-36 [4] PIT360 -> PIT36(0)"}},
      // Barred beside a joint return, and shown all the same, so that it opens as its filer's.
      {"wspólnie, PIT-36L podatnika",
       2,
       [](auto& z) { z.lPit36L[1] = true; },
       {"Pit-36L [3]", "  Podatnik [3]", "    Pit-36L [4] PIT36L0 -> PIT36L(0)"}},
      {"wspólnie, PIT-37 i PIT-28 małżonka z PIT/O",
       2,
       [](auto& z) {
         z.lPit37[1] = true;
         z.lPit28[2] = true;
         // The second argument of PITO follows the return it is attached to: across this table 1
         // for PIT-36, 2 for PIT-37, 3 for PIT-28 and 4 for PIT-36L.
         z.nPit28PitO[2] = 1;
       },
       {"Pit-37 [4] PIT370 -> PIT37(0)", "Pit-28 [3]", "  Małżonek [3]", "    Pit-28 [4] PIT281 -> PIT28(1)",
        "    Pit/O [5] PITO13 -> PITO(1,3)"}},
      {"osobno, małżonek bez formularzy",
       3,
       [](auto& z) { z.lPit37[1] = true; },
       {"Podatnik [3]", "  Pit-37 [4] PIT370 -> PIT37(0)", "Małżonek [3]"}},
      {"osobno, PIT-38 małżonka z ORD-ZU",
       3,
       [](auto& z) {
         // When filing separately the persons are the top level, and the taxpayer's folder is
         // shown even when empty.
         z.lPit38[2] = true;
         z.lPit38OrdZU[2] = true;
       },
       {"Podatnik [3]", "Małżonek [3]", "  Pit-38 [3]", "    Pit-38 [4] PIT381 -> PIT38(1)",
        "    Ord-ZU [5] ORDZU1_38 -> ORDZU(1,5)"}},
      {"DSF-1 z ORD-ZU, jedna osoba",
       1,
       [](auto& z) {
         z.lDsf1[1] = true;
         z.lDsf1OrdZU[1] = true;
       },
       {"Dsf-1 [3]", "  Dsf-1 [4] DSF10 -> DSF1(0)", "  Ord-ZU [5] ORDZU0_DSF1 -> ORDZU(0,7)"}},
      {"wspólnie, PIT-39 obojga, ORD-ZU małżonka",
       2,
       [](auto& z) {
         z.lPit39[1] = z.lPit39[2] = true;
         // One person's ORD-ZU is enough to make both persons' entries folders. In the next case
         // nobody has one, and the person lines open the forms directly.
         z.lPit39OrdZU[2] = true;
       },
       {"Pit-39 [3]", "  Podatnik [3]", "    Pit-39 [6] PIT390 -> PIT39(0)", "  Małżonek [3]",
        "    Pit-39 [7] PIT391 -> PIT39(1)", "    Ord-ZU [5] ORDZU1_39 -> ORDZU(1,6)"}},
      {"wspólnie, PIT-38 obojga bez ORD-ZU",
       2,
       [](auto& z) { z.lPit38[1] = z.lPit38[2] = true; },
       {"Pit-38 [3]", "  Podatnik [6] PIT380 -> PIT38(0)", "  Małżonek [7] PIT381 -> PIT38(1)"}},
      {"PIT-2K bez PIT/D", 1, [](auto& z) { z.lPit2K = true; }, {}},
      {"PIT/D i PIT-2K, PIT/ZG i PIT/M",
       1,
       [](auto& z) {
         // PIT-2K appears only beside PIT/D; the case above sets it alone and expects an empty
         // tree.
         z.lPitD = z.lPit2K = true;
         z.nPitZG[1] = 2;
         z.lPitM[1] = true;
       },
       {"Pit/D [4] PITD0 -> PITD()", "Pit-2K [4] PIT2K0 -> PIT2K()",
        "Pit/ZG [4] PITZG00 -> PITZG(0,0)", "Pit/M [4] PITM0 -> PITM(0)"}},
      {"wspólnie, PIT/ZG i PIT/M małżonka",
       2,
       [](auto& z) {
         z.nPitZG[2] = 1;
         z.lPitM[2] = true;
       },
       {"Pit/ZG [3]", "  Małżonek [7] PITZG10 -> PITZG(1,0)", "Pit/M [3]",
        "  Małżonek [7] PITM1 -> PITM(1)"}},
      {"PIT-36L z załącznikami w swoim porządku",
       1,
       [](auto& z) {
         // Here PIT/O comes before PIT/IP; under PIT-36 in a later case it is the other way round.
         // Keys need not repeat the arguments: PITO010 opens PITO(0,4,0).
         z.lPit36L[1] = true;
         z.nPit36LPitB[1] = 1;
         z.nPit36LPitO[1] = 1;
         z.lPit36LPitIP[1] = true;
         z.lPit36LOrdZU[1] = true;
       },
       {"Pit-36L [3]", "  Pit-36L [4] PIT36L0 -> PIT36L(0)", "  Pit/B [5] PITB010 -> PITB(0,1,0)",
        "  Pit/O [5] PITO010 -> PITO(0,4,0)", "  Pit/IP [5] PITIP010 -> PITIP(0,4)",
        "  Ord-ZU [5] ORDZU0_36L -> ORDZU(0,3)"}},
      {"PIT-28 z PIT-28/B, PIT/O i ORD-ZU",
       1,
       [](auto& z) {
         z.lPit28[1] = true;
         z.nPit28Pit28B[1] = 1;
         z.nPit28PitO[1] = 1;
         z.lPit28OrdZU[1] = true;
       },
       {"Pit-28 [3]", "  Pit-28 [4] PIT280 -> PIT28(0)", "  Pit-28/B [5] PIT28B00 -> PIT28B(0,0)",
        "  Pit/O [5] PITO03 -> PITO(0,3)", "  Ord-ZU [4] ORDZU0_28 -> ORDZU(0,1)"}},
      {"osobno, PIT-36 małżonka z PIT/IP, PIT/O i ORD-ZU; PIT/D małżonka",
       3,
       [](auto& z) {
         z.lPit36[2] = true;
         z.lPit36PitIP[2] = true;
         z.nPit36PitO[2] = 1;
         z.lPit36OrdZU[2] = true;
         z.lPitD = true;
         // Moves PIT/D under the spouse, where its key is PITD and not the PITD0 of a set for one
         // person.
         z.UstawPitDKogo(2);
         z.lPit37[1] = true;
         z.nPit37PitO[1] = 1;
       },
       {"Podatnik [3]", "  Pit-37 [3]", "    Pit-37 [4] PIT370 -> PIT37(0)",
        "    Pit/O [4] PITO02 -> PITO(0,2)", "Małżonek [3]", "  Pit-36 [3]",
        "    Pit-36 [4] PIT361 -> PIT36(1)", "    Pit/IP [4] PITIP100 -> PITIP(1,1)",
        "    Pit/O [4] PITO11 -> PITO(1,1)", "    Ord-ZU [5] ORDZU1_36 -> ORDZU(1,2)",
        "  Pit/D [4] PITD -> PITD()"}},
      {"osobno, PIT-36L bez PIT/O i PIT/IP",
       3,
       [](auto& z) {
         // Filed separately, PIT-36L shows neither of the two attachments set below and so stays a
         // single item.
         z.lPit36L[1] = true;
         z.nPit36LPitO[1] = 1;
         z.lPit36LPitIP[1] = true;
       },
       {"Podatnik [3]", "  Pit-36L [4] PIT36L0 -> PIT36L(0)", "Małżonek [3]"}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    auto& z = zestaw(p.sklada);
    p.ustaw(z);
    EXPECT_EQ(Opis(z), p.oczekiwane);
  }
  // A set not composed yet has an empty tree.
  auto& z = zestaw(1);
  // This flag alone gave a line in the first case, so the empty result can come only from
  // lInicjalizacja.
  z.lPit36[1] = true;
  z.lInicjalizacja = true;
  EXPECT_TRUE(Opis(z).empty());
}

class DrzewoWidokTest : public DrzewoTest {
 protected:
  // Replaces the fixture's controller, which has no tree view, with one that has it. PITB and PITO
  // get recording launchers here because the fixture gives them none; only their first argument is
  // recorded.
  void SetUp() override {
    DrzewoTest::SetUp();
    widok = std::make_shared<WidokPamiec>();
    auto o = otoczenie();
    o.widokDrzewa = widok;
    ser = std::make_unique<Serializator>(o);
    for (const char* n : {"PITB", "PITO"})
      ZUruchomieniem(n, [this, n](const std::vector<int>& a) {
        n_.uruchomione.push_back(std::string(n) + "(" + std::to_string(a.at(0)) + ")");
        return true;
      });
  }
  std::shared_ptr<WidokPamiec> widok;
};

// The refresh keeps every item that still matches at its position; the rest are removed and
// made again in the model's order.
TEST_F(DrzewoWidokTest, OdswiezenieZachowujePasujaceElementy) {
  auto& z = zestaw(1);
  z.lPit36[1] = true;
  z.nPit36PitB[1] = 1;
  z.lPit38[1] = true;
  z.lPitD = true;
  ser->stworzMenu();
  auto& r = widok->root();
  ASSERT_EQ(r.ile(), 3u);  // Pit-36 folder, Pit-38, Pit/D
  EXPECT_EQ(widok->rozwiniecia, 1);
  EXPECT_TRUE(widok->wlaczone);
  const int utworzone = widok->utworzone;
  ElementPamiec* folder = &r[0];
  ElementPamiec* pitD = &r[2];

  ser->stworzMenu();  // unchanged
  // The address checks alone could be fooled by a new item placed in freed memory; the unchanged
  // count shows that nothing was made again.
  EXPECT_EQ(widok->utworzone, utworzone);
  EXPECT_EQ(&r[0], folder);
  EXPECT_EQ(&r[2], pitD);

  // A node removed: its item goes; the later items, matching at their new positions, stay.
  z.lPit38[1] = false;
  ser->stworzMenu();
  ASSERT_EQ(r.ile(), 2u);
  EXPECT_EQ(&r[0], folder);
  // Pit/D moved from position 2 to 1 with no item created, so it is the old one.
  EXPECT_EQ(widok->utworzone, utworzone);
  EXPECT_EQ(r[1].klucz(), "PITD0");

  // A node inserted: the items before it stay, the later ones are made again.
  z.lPit39[1] = true;
  ser->stworzMenu();
  ASSERT_EQ(r.ile(), 3u);
  EXPECT_EQ(&r[0], folder);
  EXPECT_EQ(r[1].klucz(), "PIT390");
  EXPECT_EQ(r[2].klucz(), "PITD0");

  // A changed subtree: inside the kept folder only the new child is made.
  const int przed = widok->utworzone;
  z.nPit36PitO[1] = 1;
  ser->stworzMenu();
  EXPECT_EQ(&r[0], folder);
  ASSERT_EQ(r[0].ile(), 3u);
  EXPECT_EQ(r[0][2].klucz(), "PITO01");
  // Only PIT/O is new, so the count rises by exactly one and Pit-36 and Pit/B in the folder are
  // kept.
  EXPECT_EQ(widok->utworzone, przed + 1);

  // No form left: every item goes.
  z.lPit36[1] = z.lPit39[1] = z.lPitD = false;
  // The PIT/B and PIT/O counts are still 1, but attachments without their return give no items.
  ser->stworzMenu();
  EXPECT_EQ(r.ile(), 0u);
}

TEST_F(DrzewoWidokTest, AkcjeTylkoGdyDrzewoAktywne) {
  auto& z = zestaw(1);
  z.lPit36[1] = true;
  z.nPit36PitB[1] = 1;
  ser->stworzMenu();
  auto& r = widok->root();
  ASSERT_EQ(r.ile(), 1u);
  // A folder does nothing; the tree is not active until a set is ready.
  widok->kliknij(r[0]);
  // The view's own switch is on here, so it is the controller's inactive state that stops the
  // action.
  widok->kliknij(r[0][1]);
  EXPECT_TRUE(n_.uruchomione.empty());
  ser->wlacz(true);
  widok->kliknij(r[0][1]);
  widok->kliknij(r[0][0]);
  EXPECT_EQ(n_.uruchomione, (std::vector<std::string>{"PITB(0)", "PIT36(0)"}));
  // The view switched off runs nothing.
  widok->wlaczone = false;
  widok->kliknij(r[0][0]);
  EXPECT_EQ(n_.uruchomione.size(), 2u);
  widok->wlaczone = true;
  // A form whose window the wiring did not install is an internal fault.
  BezUruchomienia("PITB");
  // The item was built while the launcher existed, so the launcher is looked up at the click. The
  // view must be on again, or the click would return before reaching the action.
  EXPECT_THROW(widok->kliknij(r[0][1]), BladWewnetrzny);
}

// Actions evaluated while the tree is rebuilt (a selection moving as items come and go) open
// nothing; afterwards the tree is active again.
TEST_F(DrzewoWidokTest, PrzebudowaNieUruchamiaFormularzy) {
  auto& z = zestaw(1);
  z.lPit36[1] = true;
  // Activated before the rebuild, so that an inactive tree seen by the probe can only be the
  // rebuild's doing.
  ser->wlacz(true);
  ser->stworzMenu();
  // Kept across the rebuild; this relies on the refresh keeping the matching item at position 0,
  // with Pit-38 added after it.
  ElementPamiec* pit36 = &widok->root()[0];

  // Forwards to the in-memory view except for rozwin, which it uses as a hook into the middle of
  // stworzMenu. It holds plain references, so the view, item and controller must outlive its use.
  struct Sonda : WidokDrzewa {
    WidokPamiec& w;
    ElementPamiec* e;
    Serializator& ser;
    int wywolania = 0;
    Sonda(WidokPamiec& w_, ElementPamiec* e_, Serializator& s_) : w(w_), e(e_), ser(s_) {}
    ElementDrzewa& korzen() override { return w.korzen(); }
    void Wlacz(bool l) override { w.Wlacz(l); }
    void rozwin() override {
      ++wywolania;
      EXPECT_FALSE(ser.AktywneMenu());
      e->kliknij();  // the action itself, whatever the view's switch says
    }
    void usun() override { w.usun(); }
    void oznacz(ElementDrzewa* e) override { w.oznacz(e); }
  };
  auto sonda = std::make_shared<Sonda>(*widok, pit36, *ser);
  ser->otoczenie().widokDrzewa = sonda;
  z.lPit38[1] = true;
  ser->stworzMenu();
  // Without this the test could pass with the probe never called and its checks never run.
  EXPECT_EQ(sonda->wywolania, 1);
  EXPECT_TRUE(n_.uruchomione.empty());
  EXPECT_TRUE(ser->AktywneMenu());
  pit36->kliknij();
  EXPECT_EQ(n_.uruchomione, (std::vector<std::string>{"PIT36(0)"}));
  ser->otoczenie().widokDrzewa = widok;
}

TEST_F(DrzewoWidokTest, ZamkniecieOprozniaDrzewo) {
  auto& z = zestaw(3);
  z.lPit37[1] = true;
  ser->wlacz(true);
  ser->stworzMenu();
  ASSERT_EQ(widok->root().ile(), 2u);
  // The close asks one question about unsaved changes, answered No; a question without a scripted
  // answer would fail the test.
  n_.odpowiedzi = {OdpowiedzTNA::Nie};
  ASSERT_TRUE(ser->Zamknij());
  EXPECT_EQ(widok->root().ile(), 0u);
  // The view's switch and the controller's active state are separate: after closing the first is
  // on and the second off.
  EXPECT_TRUE(widok->wlaczone);
  EXPECT_FALSE(ser->AktywneMenu());
  // The value is optional, so this also fails if the panel buttons were never set.
  EXPECT_EQ(n_.przyciski, false);
}

}  // namespace
}  // namespace qv::test
