#include "tests/forms/set/ModulyTestowe.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "tests/pomocnicze/ModulyZastepcze.h"
#include "tests/pomocnicze/WierszZastepczy.h"

namespace qv::test {

// Codes not named here get 12 positions, so a test that uses a field of such a form must stay
// within 1 to 12.
int LiczbaPozycjiTestowych(const std::string& kod) {
  if (kod == "PIT36") return 420;
  if (kod == "PIT37") return 150;
  if (kod == "PIT28") return 230;
  if (kod == "PIT36L") return 80;
  if (kod == "PITO") return 52;
  return 12;
}

// One record is shared by all modules. It is keyed by form address, and a later form may reuse an
// address, so SetUp clears it before each test.
Zapis& ZAPIS() {
  static Zapis z;
  return z;
}

void ZarejestrujModulTestowy(const std::string& kod) {
      const int n = LiczbaPozycjiTestowych(kod);
      ModulFormularza m = qv::test::WierszZastepczy(kod, [n](FormularzDane& fd) {
        fd.UstalLiczbePol(n);
        // Integer division puts 50 positions on a page: position 50 gives 49 / 50 + 1 = 1 and
        // position 51 gives 50 / 50 + 1 = 2.
        for (int p = 1; p <= n; ++p) fd.DodajPole(p, (p - 1) / 50 + 1, p);
        fd.KorzystajZ([](FormularzDane& f, int, int, bool) { ++ZAPIS().obliczenia[&f]; }, {},
                      [](FormularzDane& f, bool w) { ZAPIS().dodatkoweSumatory.emplace_back(&f, w); });
      });
      // The turns the program's rows give (the returns after their attachments, PIT/B copy 1
      // after the other copies, PIT/BR and PIT/Z after it, ORD-ZU last).
      for (const char* r : {"PIT28", "PIT36", "PIT36L", "PIT37", "PIT38", "PIT39", "DSF1"})
        if (kod == r) m.kolej = 3;
      if (kod == "PITBR" || kod == "PITZ") m.kolej = 2;
      if (kod == "ORDZU") m.kolej = 4;
      if (kod == "PITB") m.kolejKopii1 = 1;
      // PIT/O's child relief as its copy holds it, the way the set reads it.
      if (kod == "PITO") m.oferta = OfertaPitOZastepcza();
      if (kod == "DSF1") m.oferta = OfertaDsf1Zastepcza();
      // PIT-36's notices on its credit for tax paid abroad: a stand-in has no credit to name.
      if (kod == "PIT36") m.oferta = OfertaPit36{[](const FormularzZestawienie&) { return std::vector<std::string>{}; }};
      // No window here: opening the form shows nothing and says it did not open.
      m.Uruchom = [](const std::vector<int>&) { return false; };
      RejestrModulow::Instancja().Zarejestruj(std::move(m));
}

void ZarejestrujModulyTestowe() {
  // The initializer of a local static runs once, so later calls from SetUp register nothing again.
  static const bool raz = [] {
    for (const char* kod : {"PIT28", "PIT28B", "PIT2K", "PIT36", "PIT36L", "PIT37", "PIT38", "PIT39", "PITB",
                            "PITBR", "PITMIT", "PITDS", "PITD", "PITM", "PITO", "PITIP", "PITZG", "PITZ", "ORDZU",
                            "DSF1"})
      ZarejestrujModulTestowy(kod);
    return true;
  }();
  (void)raz;
}

void UstawUruchamianieTestowe(std::function<bool(std::string_view kod, int kto)> uruchom) {
  for (const char* kod : {"PIT36", "PIT37", "PIT36L", "PIT28"}) {
    // Works on a copy, because the registered module is removed before the changed one takes its
    // place.
    ModulFormularza m = *RejestrModulow::Instancja().Znajdz(kod);
    m.Uruchom = [](const std::vector<int>&) { return false; };
    if (uruchom)
      m.Uruchom = [uruchom, kod](const std::vector<int>& a) { return uruchom(kod, a.empty() ? 0 : a[0]); };
    RejestrModulow::Instancja().Wyrejestruj(kod);
    RejestrModulow::Instancja().Zarejestruj(std::move(m));
  }
}

// The text is taken when the declaration is built, so later changes to the form do not reach it.
// The new sending record has status 0, which counts as not sent.
std::shared_ptr<EDeklaracjaZestawienia> SerwisTestowy::Stworz(FormularzDane& fd) {
  ++zbudowane;
  auto e = std::make_shared<EDeklaracjaTestowa>();
  e->id = fd.PobierzNazweIDEDeklaracji();
  e->xml = fd.cFormularz + ":" + fd.Pole(1);
  e->wysylka = std::make_shared<EDeklaracjaTestowa::Wysylka>();
  return e;
}

// Reads back what EDeklaracjaTestowa::Serializuj writes; text with another beginning gives null.
std::shared_ptr<EDeklaracjaZestawienia> SerwisTestowy::Deserializuj(const std::string& t) {
  // <e id="..." status="n" upo="...">xml</e>
  auto atrybut = [&](const std::string& nazwa) -> std::optional<std::string> {
    auto p = t.find(nazwa + "=\"");
    if (p == std::string::npos) return std::nullopt;
    p += nazwa.size() + 2;
    return t.substr(p, t.find('"', p) - p);
  };
  if (t.rfind("<e ", 0) != 0) return nullptr;
  auto e = std::make_shared<EDeklaracjaTestowa>();
  e->id = atrybut("id").value_or("");
  const int status = std::stoi(atrybut("status").value_or("-1"));
  // Status -1 stands for a declaration without a sending record, so none is made for it.
  if (status >= 0) {
    e->wysylka = std::make_shared<EDeklaracjaTestowa::Wysylka>();
    e->wysylka->status = status;
    e->wysylka->upo = atrybut("upo").value_or("");
  }
  auto a = t.find('>');
  // Drops everything through the first > and the four characters of the closing tag. In a text of
  // 34 characters with > at index 28, 34 - 28 - 1 - 4 leaves 1 character.
  e->xml = t.substr(a + 1, t.size() - a - 1 - 4);
  return e;
}

void ZestawienieTest::SetUp() {
  ZarejestrujModulyTestowe();
  ZAPIS().wyczysc();
  STAN().Resetuj();
  USLUGI_ZESTAWIENIA().Resetuj();
  UstawKomunikaty(komunikaty);
}

void ZestawienieTest::TearDown() {
  // The registry outlives the test, so a launcher left in place would still run in the next one.
  UstawUruchamianieTestowe(nullptr);
  UstawKomunikaty(nullptr);
  STAN().Resetuj();
  USLUGI_ZESTAWIENIA().Resetuj();
}

// A part is written only when the form has it, so a missing person or number shows up as a
// difference in the text.
std::vector<std::string> Lista(const FormularzZestawienie& z) {
  std::vector<std::string> w;
  for (const auto& fd : z.aFormularzDane) {
    std::string t = fd->cFormularz;
    if (fd->nSklada) t += " " + std::to_string(*fd->nSklada);
    if (fd->nZalacznikNr) t += " zal." + std::to_string(*fd->nZalacznikNr);
    if (fd->cZalacznikDo) t += " do " + *fd->cZalacznikDo;
    w.push_back(t);
  }
  return w;
}

}  // namespace qv::test
