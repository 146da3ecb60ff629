/*
 * Builds a PIT-38 document with sample data that tests can validate, save or damage on purpose.
 * Pit38::Stworz fills the header, the taxpayer, the positions and the attachments, then hands over
 * to EDeklaracja::Stworz; StworzXML lets the base write the tree and adds the namespace
 * declarations to the element it returns. The public fields of Pit38 are switches: set them before
 * Stworz, or for wzor before StworzXML.
 */
#pragma once
// A test form module on the official PIT-38 (18) schema with its PIT/ZG attachments: header,
// the taxpayer with the residence address, positions, instructions. Shared by the tests and
// the benchmark.

#include <memory>
#include <string>

#include "edecl/EDeklaracja.h"

namespace qv::test {

inline std::unique_ptr<EDeklaracjaOsobaFizyczna> Osoba(const std::string& element, const std::string& rola,
                                                const std::string& nip, const std::string& imie) {
  auto p = std::make_unique<EDeklaracjaOsobaFizyczna>(element);
  p->cRola = rola;
  auto o = std::make_unique<EDeklaracjaIdentyfikatorOsobyFizycznej>();
  // 0 selects the NIP, which is then written even when it is empty.
  o->nWyborNIPPESEL = 0;
  o->cNIP = nip;
  o->cImiePierwsze = imie;
  o->cNazwisko = "Żółć-Kowalska";
  o->cDataUrodzenia = EDeklaracja::PrzygotujDate("1.2.1985");
  p->oOsoba = std::move(o);
  p->oAdres = std::make_unique<EDeklaracjaAdres>();
  p->oAdres->cRodzajAdresu = "RAD";
  auto a = std::make_unique<EDeklaracjaAdresPolski>();
  a->cWojewodztwo = "MAZOWIECKIE";
  a->cPowiat = "wołomiński";
  a->cGmina = "Ząbki";
  // The ampersand and the Polish letters make the sample data exercise XML escaping and UTF-8 as
  // well.
  a->cUlica = "Wojska Polskiego & Spółka";
  a->cNrDomu = "12";
  a->cMiejscowosc = "Ząbki";
  a->cKodPocztowy = "05-091";
  p->oAdres->oAdres = std::move(a);
  return p;
}

// PIT/ZG of PIT-38: header and one position, written under the prefix its main return gives.
class ZalacznikZG : public EDeklaracja {
 public:
  // This name ends up in the main return's full name, as in "Pit-38 + Pit/ZG".
  ZalacznikZG() { UstalNazwe("Pit/ZG"); }
  EDeklaracja& Stworz() override {
    oNaglowek = std::make_unique<EDeklaracjaNaglowek>();
    oNaglowek->oKodFormularza.emplace().Stworz("PIT/ZG", "PIT/ZG (8)", "", "", "1-0E");
    oNaglowek->cWariantFormularza = "8";
    DodajPozycje("P_7", EDeklaracja::PrzygotujKodKraju("Niemcy"), true);
    DodajPozycjeKwote2("P_29", Liczba::z("120.50"), true);
    DodajPozycjeKwote2("P_30", Liczba::z("22.90"), true);
    return EDeklaracja::Stworz();
  }
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override { return StworzXMLZalacznika(rodzic, "Zalacznik_PIT_ZG"); }
};

// A test form module on the official PIT-38 (18) schema.
class Pit38 : public EDeklaracja {
 public:
  // Moves P_7 from the front to behind P_27. The values stay the same, so the schema has just the
  // order of elements to complain about.
  bool zlaKolejnosc = false;
  int liczbaZalacznikow = 1;
  std::string imie = "Jan";
  // Used for both the default namespace and tns; a value other than the installed schema's makes
  // validation fail.
  std::string wzor = "/wzor/2025/10/09/13914/";
  EDeklaracja& Stworz() override {
    oNaglowek = std::make_unique<EDeklaracjaNaglowek>();
    oNaglowek->oKodFormularza.emplace().Stworz("PIT-38", "PIT-38 (18)", "PPW", "Z", "1-0E");
    oNaglowek->cWariantFormularza = "18";
    oNaglowek->lCelZlozeniaWymagany = true;
    oNaglowek->cCelZlozenia = "1";
    oNaglowek->cCelZlozeniaPoz = "P_6";
    oNaglowek->cRok = "2025";
    oNaglowek->cKodUrzedu = PrzygotujKodUrzedu("Pierwszy Urząd Skarbowy Warszawa-Śródmieście");
    oPodmiot = Osoba("Podmiot1", "Podatnik", "1234567890", imie);
    if (!zlaKolejnosc) DodajPozycjeWybor2("P_7", 1);
    // The figures agree with each other: 1000 - 400 = 600, and 19 percent of 600 is 114.
    DodajPozycjeKwote2("P_26", 1000, true);
    DodajPozycjeKwote2("P_27", 400, true);
    if (zlaKolejnosc) DodajPozycjeWybor2("P_7", 1);
    DodajPozycjeKwote2("P_28", 600, true);
    DodajPozycjeKwoteC("P_31", 600, true);
    DodajPozycjeProcent("P_32", 19, true);
    DodajPozycjeKwote2("P_33", 114, true);
    DodajPozycjeKwote2("P_51", 114, true);
    cPouczenia = "1";
    for (int i = 0; i < liczbaZalacznikow; ++i) {
      auto zg = std::make_shared<ZalacznikZG>();
      // Must match the xmlns:zg38 declaration made in StworzXML, or the attachment's elements
      // would carry an undeclared prefix.
      zg->cPrzedrostek = "zg38";
      DodajZalacznik(zg);
    }
    // The base part comes last, when the header, the subject, the positions and the attachments
    // are in place.
    return EDeklaracja::Stworz();
  }
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override {
    XmlElement d = EDeklaracja::StworzXML(rodzic);
    d.setAtribute("xmlns", PrzestrzenNazw(wzor));
    d.setAtribute("xmlns:etd", PrzestrzenNazw("/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"));
    d.setAtribute("xmlns:kusex", PrzestrzenNazw("/xml/schematy/dziedzinowe/mf/2021/12/23/eD/KodyUrzedowSkarbowychExWUS/"));
    d.setAtribute("xmlns:kk", PrzestrzenNazw("/xml/schematy/dziedzinowe/mf/2023/09/06/eD/KodyKrajow/"));
    d.setAtribute("xmlns:tns", PrzestrzenNazw(wzor));
    d.setAtribute("xmlns:zg38", PrzestrzenNazw("/xml/schematy/dziedzinowe/mf/2023/10/18/eD/PITZGZ38/"));
    return d;
  }
};

}  // namespace qv::test
