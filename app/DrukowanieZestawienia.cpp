#include "app/DrukowanieZestawienia.h"

#include "app/StanProgramu.h"
#include "edecl/wysylka/WydrukWysylki.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/FormularzWydruk.h"
#include "platform/draw/DrukarkaQt.h"

namespace qv {

namespace {

class WydrukFormularzy : public WydrukZestawienia {
 public:
  explicit WydrukFormularzy(Drukarka& d) : wydruk_(d) {}
  bool Rozpocznij(bool pomijajDrukarke) override { return wydruk_.Rozpocznij(pomijajDrukarke); }
  bool NastepnaStrona() override { return wydruk_.NastepnaStrona(); }
  bool Zakoncz() override { return wydruk_.Zakoncz(); }
  void DrukujFormularz() override { wydruk_.DrukujFormularz(); }

 private:
  FormularzWydruk wydruk_;
};

class DrukowanieProgramu : public DrukowanieZestawienia {
 public:
  DrukowanieProgramu(StanProgramu& s, Drukarka& ekran) : s_(s), ekran_(ekran) {}

  void ProponujNazweWydruku(const std::string& nazwa) override { drukarka().proponowanaNazwa(nazwa); }

  bool WybierzDrukarke() override {
    if (auto plik = WymusWydrukDoPlikuPDF()) {
      // The unattended mode asks nothing: the job goes to the named file.
      pdf_ = DrukarkaQt::DoPdf(*plik);
      SRODOWISKOFORMULARZY().drukarka = pdf_.get();
      return true;
    }
    pdf_.reset();
    SRODOWISKOFORMULARZY().drukarka = &ekran_;
    return ekran_.wyborDrukarki();
  }

  std::optional<std::string> WymusWydrukDoPlikuPDF() const override {
    if (s_.WymusWydrukDoPlikuPDF.empty()) return std::nullopt;
    return s_.WymusWydrukDoPlikuPDF;
  }

  std::unique_ptr<WydrukZestawienia> NowyWydruk() override {
    return std::make_unique<WydrukFormularzy>(drukarka());
  }

  void DrukujUPO(const std::string& upo, const std::function<bool()>& nastepnaStrona) override {
    Drukarka& d = drukarka();
    WYDRUKUPOEDEKLARACJI(d.przestrzen(), upo, [&] {
      nastepnaStrona();
      const Drukarka::Pole pole = d.rozmiarPapieru();
      return pole[5] - pole[3];  // the printable height
    });
  }

 private:
  Drukarka& drukarka() { return pdf_ ? static_cast<Drukarka&>(*pdf_) : ekran_; }

  StanProgramu& s_;
  Drukarka& ekran_;
  std::unique_ptr<DrukarkaQt> pdf_;
};

}  // namespace

std::shared_ptr<DrukowanieZestawienia> NoweDrukowanieZestawienia(StanProgramu& s, Drukarka& ekran) {
  return std::make_shared<DrukowanieProgramu>(s, ekran);
}

}  // namespace qv
