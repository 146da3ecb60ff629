#pragma once
// Small stand-ins for the form modules, the e-declaration model and the printing library, so
// that the set's behaviour is tested without the real forms.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/ui/Komunikaty.h"

namespace qv::test {

// Registers (once) a module for each of the 20 form codes: every position is one entry with
// two decimals, page = (position - 1) / 50 + 1. The compute hook counts calls per form data;
// the extra-summing-sheets hook records its argument.
void ZarejestrujModulyTestowe();
void ZarejestrujModulTestowy(const std::string& kod);
// The main returns (PIT-36, PIT-37, PIT-36L, PIT-28) open through `uruchom` (code, filer) in
// place of a window; an empty function takes their launchers away again.
void UstawUruchamianieTestowe(std::function<bool(std::string_view kod, int kto)> uruchom);
// How many positions the stand-in of a code declares.
int LiczbaPozycjiTestowych(const std::string& kod);

struct Zapis {
  std::map<const FormularzDane*, int> obliczenia;
  std::vector<std::pair<const FormularzDane*, bool>> dodatkoweSumatory;
  void wyczysc() { *this = Zapis(); }
};
Zapis& ZAPIS();

// An e-declaration of the stand-in model: its XML text is the form code and the content of
// position 1, so a changed form gives a changed document.
class EDeklaracjaTestowa : public EDeklaracjaZestawienia {
 public:
  struct Wysylka : WysylkaEDeklaracji {
    int status = 0;
    std::string upo;
    std::string cPV_UPO() const override { return upo; }
    bool CzyWyslana() const override { return status == 2 || status == 4 || status == 5; }
    bool CzyWyslanaIPotwierdzona() const override { return status == 4 || status == 5; }
    bool PodpisNieZostanieZapisany() const override { return podpisDanymi && status == 1; }
    const EDeklaracjaWysylka* Rekord() const override { return nullptr; }
    bool podpisDanymi = false;
  };
  std::string id, xml;
  bool zmiana = false;
  std::shared_ptr<Wysylka> wysylka;
  int usunieteNumery = 0, uzupelnioneNumery = 0;

  std::string cNazwaID() const override { return id; }
  bool lWykrytoZmiane() const override { return zmiana; }
  void UstawWykrytoZmiane(bool z) override { zmiana = z; }
  std::string TekstXML() const override { return xml; }
  const WysylkaEDeklaracji* oWysylka() const override { return wysylka.get(); }
  void UsunNumerReferencyjny() override { ++usunieteNumery; }
  void UzupelnijNumerReferencyjny() override { ++uzupelnioneNumery; }
  std::string Serializuj() const override {
    return "<e id=\"" + id + "\" status=\"" + std::to_string(wysylka ? wysylka->status : -1) + "\" upo=\"" +
           (wysylka ? wysylka->upo : "") + "\">" + xml + "</e>";
  }
};

class SerwisTestowy : public SerwisEDeklaracji {
 public:
  std::shared_ptr<EDeklaracjaZestawienia> Stworz(FormularzDane& fd) override;
  std::shared_ptr<EDeklaracjaZestawienia> Deserializuj(const std::string& tekst) override;
  int zbudowane = 0;
};

// A fresh engine, fresh services and recorded messages for each test.
class ZestawienieTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
};

// The identifying fields of every form of the set, in list order ("PITO 1 zal.2 do PIT37").
std::vector<std::string> Lista(const FormularzZestawienie& z);

}  // namespace qv::test
