#include "SrodowiskoPitIP.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/OfertyModulow.h"
#include "tests/pomocnicze/WierszZastepczy.h"

namespace qv::test {

std::vector<int>& PitIPTest::ObliczeniaPit36L() {
  // One list for the whole process, because the captureless calculation lambda below has no
  // fixture to reach; hence the clearing in SetUp.
  static std::vector<int> o;
  return o;
}

void PitIPTest::SetUp() {
  PitBTest::SetUp();
  ObliczeniaPit36L().clear();
  RejestrModulow& r = RejestrModulow::Instancja();
  // PIT-36L's own module joins in its own branch: the real row is put aside and given back.
  if (const ModulFormularza* m = r.Znajdz("PIT36L")) {
    // Copied before the row is removed, so TearDown has it to register again.
    pit36L_ = *m;
    r.Wyrejestruj("PIT36L");
  }
  ModulFormularza l = qv::test::WierszZastepczy("PIT36L");
  l.Inicjalizuj = [](FormularzDane& fd) {
    fd.UstalLiczbePol(143);
    for (int p = 1; p <= 143; ++p) fd.DodajPole(p, 1, p);
  };
  l.Oblicz = [](FormularzDane& fd, int, int, bool) {
    ObliczeniaPit36L().push_back(fd.KtoSklada());
    auto* zest = dynamic_cast<FormularzZestawienie*>(fd.Zestawienie());
    fd.P(143, OFERTA<OfertaPitIP>("PITIP").Podatek(*zest, fd.KtoSklada(), "PIT36L"));
  };
  r.Zarejestruj(std::move(l));
}

void PitIPTest::TearDown() {
  RejestrModulow::Instancja().Wyrejestruj("PIT36L");
  if (pit36L_) RejestrModulow::Instancja().Zarejestruj(std::move(*pit36L_));
  PitBTest::TearDown();
}

void PitIPTest::ZestawIP(int sklada, bool ip36, bool ip36Malzonek, std::vector<int> pit36L, int pitB) {
  z->lPit36PitIP[1] = ip36;
  z->lPit36PitIP[2] = ip36Malzonek;
  for (int o : pit36L) z->lPit36L[o] = z->lPit36LPitIP[o] = true;
  // Person 1 alone decides: {1, 2} gives true, while {2} leaves the flag as it was.
  const bool pit36LPodatnika = z->lPit36L[1];
  Zestaw(sklada, pitB, 0, pit36LPodatnika);
}

}  // namespace qv::test
