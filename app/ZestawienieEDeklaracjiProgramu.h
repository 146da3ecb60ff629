#pragma once
// The e-declaration window's view of the program: the open return set and the document
// controller behind ZestawienieEDeklaracji, and the window's settings taken from the program's
// options and folders. Headless.
//
// The window is served by the event loop while the user may close or open a set in the main
// window: the view answers for the set it was made for only while that set is the open one;
// otherwise its list is empty and every operation does nothing.

#include <memory>
#include <string>
#include <vector>

#include "edecl/wysylka/PlanEDeklaracji.h"
#include "edecl/wysylka/ZestawienieEDeklaracji.h"

namespace qv {

class FormularzZestawienie;
class Serializator;
struct StanProgramu;

class ZestawienieEDeklaracjiProgramu : public ZestawienieEDeklaracji {
 public:
  ZestawienieEDeklaracjiProgramu(std::shared_ptr<Serializator> serializator, std::weak_ptr<FormularzZestawienie> zestaw)
      : ser_(std::move(serializator)), zestaw_(std::move(zestaw)) {}

  // The set's e-declarations made by the program's model, in list order. A stored text that
  // gave no e-declaration (kept only to be written back) has nothing the window can work on
  // and is not listed.
  std::vector<std::shared_ptr<EDeklaracja>> aEDeklaracje() override;
  void ObliczWszystko() override;
  int SprawdzZmianyWEDeklaracjachIDodajBrakujace() override;
  bool MaFormularzEDeklaracji(const std::string& cNazwaID) override;
  // The e-declaration of a return carrying the child relief: the children's months their
  // birth dates rule out.
  std::vector<std::string> UwagiPrzedPodpisem(const std::string& cNazwaID) override;
  void StworzEDeklaracje(const std::string& cNazwaID) override;
  void UsunEDeklaracje(const std::string& cNazwaID) override;
  void StworzEDeklaracjeWszystkie() override;
  std::vector<std::string> ZapisyZachowane() override;
  std::string UwagaDoListy(const EDeklaracja& e) override;
  bool ZKorekty() override;
  std::string KorektaNieustalona() override;
  void zapiszZQ(const std::string& kod, const std::string& opis) override;
  bool czyTylkoZQ() override;
  bool Zapisz() override;

 private:
  FormularzZestawienie* zestaw() const;

  std::shared_ptr<Serializator> ser_;
  std::weak_ptr<FormularzZestawienie> zestaw_;
};

// The window's settings from the program's state: the gateway's addresses and time-outs from
// the options file's section [Bramka], the sending log in the folder where the start-up made
// "Raporty", and the income amount of authorisation data looked up in the accounting
// product's tables under the program's data folders.
UstawieniaPlanu UstawieniaPlanuProgramu(const StanProgramu& s);

}  // namespace qv
