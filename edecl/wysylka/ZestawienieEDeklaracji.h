#pragma once
// What the signing and sending operations need of the open return set and of the document
// controller: the set's e-declarations, recomputing and rebuilding them, and the saves. The
// program implements it over FormularzZestawienie and Serializator; tests over a list.

#include <memory>
#include <string>
#include <vector>

namespace qv {

class EDeklaracja;

class ZestawienieEDeklaracji {
 public:
  virtual ~ZestawienieEDeklaracji() = default;
  // oAktywneZestawienie:aEDeklaracje, in list order.
  virtual std::vector<std::shared_ptr<EDeklaracja>> aEDeklaracje() = 0;
  // ObliczWszystko.
  virtual void ObliczWszystko() = 0;
  // SprawdzZmianyWEDeklaracjachIDodajBrakujace: flags the kept e-declarations that differ
  // from a fresh build (lWykrytoZmiane), appends the missing ones; 0 nothing, 1 a change,
  // 2 new forms, 3 both.
  virtual int SprawdzZmianyWEDeklaracjachIDodajBrakujace() = 0;
  // ZnajdzFormularzEDeklaracji: the set still holds the form of this e-declaration.
  virtual bool MaFormularzEDeklaracji(const std::string& cNazwaID) = 0;
  // StworzEDeklaracje(form): the e-declaration built again in its list position, its record
  // in state 0 and its reference number removed from the form; a filed return's record
  // (sent, confirmed, sent outside the program) stays as it is.
  virtual void StworzEDeklaracje(const std::string& cNazwaID) = 0;
  virtual void UsunEDeklaracje(const std::string& cNazwaID) = 0;
  // StworzEDeklaracjeWszystkie: every e-declaration not filed built anew, its record in state
  // 0; the records of returns filed stay as they are. The records kept as stored
  // (ZapisyZachowane) go with the rebuilt ones.
  virtual void StworzEDeklaracjeWszystkie() = 0;
  // What the set's figures leave out that the document of `cNazwaID` does not show, for the
  // signing to say before it signs (the children's months the relief does not count); none
  // by default.
  virtual std::vector<std::string> UwagiPrzedPodpisem(const std::string& cNazwaID) {
    (void)cNazwaID;
    return {};
  }
  // The set was made by the program's "Korekta" (its file says so): a return of it that says it
  // is an original is asked about before it is signed.
  virtual bool ZKorekty() { return false; }
  // Why it cannot be told whether the set was made by "Korekta" (the program's record that would
  // say so for a linked set of an earlier version cannot be read), in the record's own words; ""
  // where it can.
  virtual std::string KorektaNieustalona() { return {}; }
  // The set's stored e-declaration records that the program could not read and keeps as they
  // were stored, so that a save writes them back (a filed return's signed document, reference
  // number and receipt among them) and that building the e-declarations anew would replace (a
  // kept record of a return filed stays): why each was not read. Not listed, nothing works on
  // them.
  virtual std::vector<std::string> ZapisyZachowane() { return {}; }
  // What the list says beside the e-declaration of what its stored record holds besides it
  // (another sending's record kept as it was); "" nothing.
  virtual std::string UwagaDoListy(const EDeklaracja& e) {
    (void)e;
    return {};
  }
  // Serializator:zapiszZQ, czyTylkoZQ, Zapisz.
  virtual void zapiszZQ(const std::string& kod, const std::string& opis) = 0;
  virtual bool czyTylkoZQ() = 0;
  virtual bool Zapisz() = 0;
};

}  // namespace qv
