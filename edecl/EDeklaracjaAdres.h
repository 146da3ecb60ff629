#pragma once
// A person's residence address: the holder (EDeklaracjaAdres, element
// "AdresZamieszkaniaSiedziby" or the name its subject gives, with the attribute
// "rodzajAdresu") and inside it one concrete address, Polish ("AdresPol") or foreign
// ("AdresZagr"). Values are written as they are; emptiness only decides the optional ones.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/xml/XmlElement.h"

namespace qv {

class EDeklaracjaInterfejs;

class EDeklaracjaAdresKonkretny {
 public:
  virtual ~EDeklaracjaAdresKonkretny() = default;
  virtual std::string_view NazwaKlasy() const = 0;
  virtual EDeklaracjaAdresKonkretny& Stworz() { return *this; }
  virtual XmlElement StworzXML(const XmlElement& rodzic, std::optional<std::string_view> nazwa = std::nullopt) = 0;
  virtual void WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) const = 0;

  bool lDziedziczPrzedrostek = false;
  std::string cPrzedrostek;
  std::string cPrzedrostekDlaDzieci;
  std::string cKodKraju;
  std::string cUlica;
  std::string cNrDomu;
  std::string cNrLokalu;
  std::string cMiejscowosc;
  std::string cKodPocztowy;

 protected:
  XmlElement Element(const XmlElement& rodzic, std::string_view nazwa) const;
  void Tekst(const XmlElement& element, std::string_view nazwa, const std::string& tekst) const;
};

class EDeklaracjaAdresPolski : public EDeklaracjaAdresKonkretny {
 public:
  EDeklaracjaAdresPolski() { cKodKraju = "PL"; }
  std::string_view NazwaKlasy() const override { return "EDeklaracjaAdresPolski"; }
  // KodKraju, Wojewodztwo, Powiat, Gmina, [Ulica], NrDomu, [NrLokalu], Miejscowosc,
  // KodPocztowy, [Poczta].
  XmlElement StworzXML(const XmlElement& rodzic, std::optional<std::string_view> nazwa = std::nullopt) override;
  void WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) const override;

  std::string cWojewodztwo;
  std::string cPowiat;
  std::string cGmina;
  std::string cPoczta;
};

class EDeklaracjaAdresZagraniczny : public EDeklaracjaAdresKonkretny {
 public:
  std::string_view NazwaKlasy() const override { return "EDeklaracjaAdresZagraniczny"; }
  // KodKraju, [KodPocztowy], Miejscowosc, [Ulica], [NrDomu], [NrLokalu].
  XmlElement StworzXML(const XmlElement& rodzic, std::optional<std::string_view> nazwa = std::nullopt) override;
  void WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) const override;
};

class EDeklaracjaAdres {
 public:
  std::string_view NazwaKlasy() const { return "EDeklaracjaAdres"; }
  // Gives the holder an empty Polish address when it has none; returns the holder.
  EDeklaracjaAdres& Stworz();
  XmlElement StworzXML(const XmlElement& rodzic, std::optional<std::string_view> nazwa = std::nullopt);
  void WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) const;

  bool lDziedziczPrzedrostek = false;
  std::string cPrzedrostek;
  std::string cPrzedrostekDlaDzieci;
  std::string cRodzajAdresu;
  std::unique_ptr<EDeklaracjaAdresKonkretny> oAdres;
};

}  // namespace qv
