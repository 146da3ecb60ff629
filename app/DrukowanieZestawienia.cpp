#include "app/DrukowanieZestawienia.h"

#include "app/SerializatorAplikacji.h"
#include "app/StanProgramu.h"
#include "edecl/wysylka/PlanEDeklaracji.h"
#include "edecl/wysylka/WydrukWysylki.h"
#include "forms/edeklaracja/SerwisEDeklaracjiModelu.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/FormularzWydruk.h"
#include "platform/draw/DrukarkaQt.h"

namespace qv {

namespace {

// With `wynik` (the unattended print into a PDF file) the job records what it did, so that the
// start-up can tell its caller by the exit status.
class WydrukFormularzy : public WydrukZestawienia {
 public:
  WydrukFormularzy(Drukarka& d, WydrukDoPDF* wynik) : drukarka_(d), wydruk_(d), wynik_(wynik) {}
  bool Rozpocznij(bool pomijajDrukarke) override {
    const bool ok = wydruk_.Rozpocznij(pomijajDrukarke);
    if (wynik_) {
      wynik_->rozpoczety = ok;
      if (!ok) wynik_->blad = drukarka_.blad();
    }
    return ok;
  }
  bool NastepnaStrona() override { return wydruk_.NastepnaStrona(); }
  bool Zakoncz() override {
    if (wynik_) wynik_->stron = wydruk_.nStrona();
    const bool ok = wydruk_.Zakoncz();
    if (wynik_) {
      wynik_->zapisany = ok;
      if (!ok) wynik_->blad = drukarka_.blad();
    }
    return ok;
  }
  void DrukujFormularz() override { wydruk_.DrukujFormularz(); }
  void Przerwij() override { wydruk_.Przerwij(); }

 private:
  Drukarka& drukarka_;
  FormularzWydruk wydruk_;
  WydrukDoPDF* wynik_;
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
    return std::make_unique<WydrukFormularzy>(drukarka(), pdf_ ? &s_.wydrukPDF : nullptr);
  }

  std::string InnyNizWyslany(const EDeklaracjaZestawienia& e) override {
    const auto* w = dynamic_cast<const EDeklaracjaWZestawieniu*>(&e);
    return w && w->EDek() ? DokumentInnyNizZestaw(*w->EDek()) : std::string();
  }

  void DrukujUPO(const WysylkaEDeklaracji& w, const std::string& innyDokument,
                 const std::function<bool()>& nastepnaStrona) override {
    Drukarka& d = drukarka();
    // The receipt is judged as the sending's own printout judges it: by its signature, against
    // the trusted issuers of the settings, by what it says, and by its record (the test
    // environment, the number and the digest of the document sent).
    const std::filesystem::path wystawcy = WystawcyUPOProgramu(s_);
    OcenaWydrukuUPO ocena;
    ocena.wystawcy = wystawcy;
    const EDeklaracjaWysylka* r = w.Rekord();
    if (r) ocena = OcenaWydrukuDla(*r, wystawcy);
    ocena.innyDokument = innyDokument;
    const std::string upo = w.cPV_UPO();
    WidokUPO widok;
    WYDRUKUPOEDEKLARACJI(
        d.przestrzen(), upo,
        [&] {
          nastepnaStrona();
          const Drukarka::Pole pole = d.rozmiarPapieru();
          return pole[5] - pole[3];  // the printable height
        },
        ocena, &widok);
    // The unattended print judges the same records again at its end (EDeklaracjeNiezgodne-
    // ZeSchematem): the verdict just printed of the record's own receipt is the one it takes.
    if (pdf_ && r && upo == r->cUPO) s_.ocenyUPOWydruku[r] = {upo, PokazRekord(*r, std::move(widok))};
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
