// Record locks between two processes: the accounting product and this program may run side
// by side on the same tables.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/tables/XQL.h"
#include "tests/platform/tables/FiksturyTabel.h"

namespace qv::testy {
namespace {

using namespace qv::literaly;
using BlokadyTest = FirmaTestowa;

// Runs `praca` in a child process that reports with one byte on a pipe and then waits for a
// byte from the parent before it ends.
class DrugiProces {
 public:
  template <class F>
  explicit DrugiProces(F praca) {
    if (::pipe(doRodzica_) != 0 || ::pipe(doDziecka_) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      char wynik = praca() ? '1' : '0';
      (void)!::write(doRodzica_[1], &wynik, 1);
      char c;
      (void)!::read(doDziecka_[0], &c, 1);
      ::_exit(0);
    }
  }
  char raport() {
    char c = 0;
    (void)!::read(doRodzica_[0], &c, 1);
    return c;
  }
  void zakoncz() {
    if (pid_ <= 0) return;
    (void)!::write(doDziecka_[1], "x", 1);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }
  ~DrugiProces() { zakoncz(); }

 private:
  int doRodzica_[2] = {-1, -1}, doDziecka_[2] = {-1, -1};
  pid_t pid_ = -1;
};

TEST_F(BlokadyTest, BlokadaRekorduTrzymaMiedzyProcesami) {
  ZbudujTabele(rok() / "KLIENT.dbf", {C("NAZWA_SKR", 10), N("SALDO", 10, 2)},
               {{Wartosc("ALFA"), Wartosc(1)}, {Wartosc("BETA"), Wartosc(2)}});
  DrugiProces inny([] { return XQL("FROM KLIENT WHERE NAZWA_SKR={1}", "ALFA") && RECLOCK() && ZAPISZPOLE("SALDO", Wartosc(50)); });
  ASSERT_EQ('1', inny.raport());
  OTWORZZBIOR("KLIENT");
  EXPECT_FALSE(RECLOCK());  // record 1 is held by the other process
  EXPECT_EQ(Wartosc(50), POLE("SALDO"));  // what it wrote is on the disk already
  DBSKIP();
  EXPECT_TRUE(RECLOCK());  // another record is free
  DBGOTOP();
  inny.zakoncz();
  EXPECT_TRUE(RECLOCK());  // the lock went with the process
  EXPECT_TRUE(ZAPISZPOLE("SALDO", Wartosc(60)));
  RECUNLOCK();
}

TEST_F(BlokadyTest, DopisywanieZDwochProcesowNieGubiRekordow) {
  ZbudujTabele(rok() / "KLIENT.dbf", {C("NAZWA_SKR", 10)}, {});
  DrugiProces inny([] {
    OTWORZZBIOR("KLIENT");
    for (int i = 0; i < 50; ++i)
      if (!RECAPPEND() || !ZAPISZPOLE("NAZWA_SKR", Wartosc("INNY"))) return false;
    return true;
  });
  OTWORZZBIOR("KLIENT");
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(RECAPPEND());
    ASSERT_TRUE(ZAPISZPOLE("NAZWA_SKR", Wartosc("MOJ")));
  }
  RECUNLOCK();
  ASSERT_EQ('1', inny.raport());
  inny.zakoncz();
  EXPECT_EQ(100, RECCOUNT());
  EXPECT_EQ(Wartosc(50), XQLWARTOSC("@SELECT COUNT(*) FROM KLIENT WHERE NAZWA_SKR={1}", "INNY"));
  EXPECT_EQ(Wartosc(50), XQLWARTOSC("@SELECT COUNT(*) FROM KLIENT WHERE NAZWA_SKR={1}", "MOJ"));
}

TEST_F(BlokadyTest, ZapytanieWidziZmianeInnegoProcesu) {
  ZbudujTabele(rok() / "KLIENT.dbf", {C("NAZWA_SKR", 10)}, {{Wartosc("ALFA")}});
  ASSERT_TRUE(XQLEXISTS("FROM KLIENT WHERE NAZWA_SKR={1}", "ALFA"));
  DrugiProces inny([] {
    OTWORZZBIOR("KLIENT");
    return RECLOCK() && ZAPISZPOLE("NAZWA_SKR", Wartosc("OMEGA"));
  });
  ASSERT_EQ('1', inny.raport());
  EXPECT_FALSE(XQLEXISTS("FROM KLIENT WHERE NAZWA_SKR={1}", "ALFA"));
  EXPECT_TRUE(XQLEXISTS("FROM KLIENT WHERE NAZWA_SKR={1}", "OMEGA"));
}

TEST_F(BlokadyTest, DwaObszaryTegoSamegoProcesuWykluczajaSie) {
  ZbudujTabele(rok() / "KLIENT.dbf", {C("NAZWA_SKR", 10)}, {{Wartosc("ALFA")}});
  int a = OTWORZZBIOR("KLIENT");
  ASSERT_TRUE(RECLOCK());
  int b = OTWORZZBIOR("KLIENT");
  EXPECT_FALSE(RECLOCK());
  WYBIERZOBSZAR(a);
  RECUNLOCK();
  WYBIERZOBSZAR(b);
  EXPECT_TRUE(RECLOCK());
}

}  // namespace
}  // namespace qv::testy
