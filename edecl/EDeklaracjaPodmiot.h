#pragma once
// The subjects of an e-declaration ("Podmiot1", "Podmiot2") and the identities inside them.
//
// Prefixes are texts: cPrzedrostek goes before the object's own element name,
// cPrzedrostekDlaDzieci before the names of the text elements inside it. A child whose
// lDziedziczPrzedrostek is true takes its parent's cPrzedrostekDlaDzieci as both prefixes
// just before it is written (and keeps them).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "edecl/EDeklaracjaAdres.h"
#include "platform/xml/XmlElement.h"

namespace qv {

class EDeklaracjaInterfejs;

class EDeklaracjaIdentyfikator {
 public:
  virtual ~EDeklaracjaIdentyfikator() = default;
  virtual std::string_view NazwaKlasy() const = 0;
  virtual EDeklaracjaIdentyfikator& Stworz() { return *this; }
  virtual XmlElement StworzXML(const XmlElement& rodzic, std::optional<std::string_view> nazwa = std::nullopt) = 0;
  virtual void WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) const = 0;

  bool lDziedziczPrzedrostek = false;
  std::string cPrzedrostek;
  std::string cPrzedrostekDlaDzieci = "etd:";
  std::string cNIP;

 protected:
  // A text element under `element`, named cPrzedrostekDlaDzieci + name.
  XmlElement Tekst(const XmlElement& element, std::string_view nazwa, const std::string& tekst) const;
};

// A natural person: NIP or PESEL, first name, surname, birth date.
class EDeklaracjaIdentyfikatorOsobyFizycznej : public EDeklaracjaIdentyfikator {
 public:
  std::string_view NazwaKlasy() const override { return "EDeklaracjaIdentyfikatorOsobyFizycznej"; }
  XmlElement StworzXML(const XmlElement& rodzic, std::optional<std::string_view> nazwa = std::nullopt) override;
  void WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) const override;

  std::string cImiePierwsze;
  std::string cNazwisko;
  std::string cDataUrodzenia;
  std::string cDataUrodzeniaPoz;
  std::string cPESEL;
  // Which identifier identifies the person: none = each one that is filled; 0 = NIP; any
  // other number = PESEL.
  std::optional<int> nWyborNIPPESEL;
};

// A subject that is not a natural person: NIP, full name, REGON.
class EDeklaracjaIdentyfikatorOsobyNiefizycznej : public EDeklaracjaIdentyfikator {
 public:
  EDeklaracjaIdentyfikatorOsobyNiefizycznej() { lDziedziczPrzedrostek = true; }
  std::string_view NazwaKlasy() const override { return "EDeklaracjaIdentyfikatorOsobyNiefizycznej"; }
  XmlElement StworzXML(const XmlElement& rodzic, std::optional<std::string_view> nazwa = std::nullopt) override;
  void WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) const override;

  std::string cPelnaNazwa;
  std::string cREGON;
};

// What every subject has: its element name, role, prefixes and identity.
class EDeklaracjaPodmiot {
 public:
  explicit EDeklaracjaPodmiot(std::string podmiotXML) : cPodmiotXML(std::move(podmiotXML)) {}
  virtual ~EDeklaracjaPodmiot() = default;
  virtual std::string_view NazwaKlasy() const = 0;
  // Gives the subject a natural-person identity when it has none; returns the subject.
  virtual EDeklaracjaPodmiot& Stworz();
  virtual XmlElement StworzXML(const XmlElement& rodzic, std::optional<std::string_view> nazwa = std::nullopt) = 0;
  virtual void WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) const = 0;

  std::string cPrzedrostek;
  std::string cPrzedrostekDlaDzieci;
  std::string cPodmiotXML;
  std::string cRola;
  std::unique_ptr<EDeklaracjaIdentyfikator> oOsoba;

 protected:
  XmlElement Element(const XmlElement& rodzic, std::optional<std::string_view> nazwa) const;
  void PrzekazPrzedrostek(EDeklaracjaIdentyfikator& dziecko) const;
  void PrzekazPrzedrostek(EDeklaracjaAdres& dziecko) const;
};

// A generic subject with its identity only.
class EDeklaracjaPodmiotDowolnyBezAdresu : public EDeklaracjaPodmiot {
 public:
  explicit EDeklaracjaPodmiotDowolnyBezAdresu(std::string podmiotXML = "Podmiot1");
  std::string_view NazwaKlasy() const override { return "EDeklaracjaPodmiotDowolnyBezAdresu"; }
  XmlElement StworzXML(const XmlElement& rodzic, std::optional<std::string_view> nazwa = std::nullopt) override;
  void WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) const override;
};

// A generic subject with identity and address ("AdresZamieszkaniaSiedziby").
class EDeklaracjaPodmiotDowolny : public EDeklaracjaPodmiotDowolnyBezAdresu {
 public:
  explicit EDeklaracjaPodmiotDowolny(std::string podmiotXML = "Podmiot1") : EDeklaracjaPodmiotDowolnyBezAdresu(std::move(podmiotXML)) {}
  std::string_view NazwaKlasy() const override { return "EDeklaracjaPodmiotDowolny"; }
  EDeklaracjaPodmiot& Stworz() override;
  XmlElement StworzXML(const XmlElement& rodzic, std::optional<std::string_view> nazwa = std::nullopt) override;
  void WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) const override;

  std::unique_ptr<EDeklaracjaAdres> oAdres;
};

// The natural-person subject of the forms: role, position attribute, identity and
// residence address ("AdresZamieszkania").
class EDeklaracjaOsobaFizyczna : public EDeklaracjaPodmiot {
 public:
  explicit EDeklaracjaOsobaFizyczna(std::string podmiotXML = "Podmiot1") : EDeklaracjaPodmiot(std::move(podmiotXML)) {}
  std::string_view NazwaKlasy() const override { return "EDeklaracjaOsobaFizyczna"; }
  XmlElement StworzXML(const XmlElement& rodzic, std::optional<std::string_view> nazwa = std::nullopt) override;
  void WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) const override;

  std::string cPoz;
  std::unique_ptr<EDeklaracjaAdres> oAdres;
};

}  // namespace qv
