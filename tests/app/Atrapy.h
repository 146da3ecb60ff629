/*
 * Commands append their name, and most of their arguments, as text to `wywolania`, so a test
 * compares the sequence of calls as strings. Queries are const and leave no entry; they answer
 * from public fields that a test sets beforehand. The two structs keep separate logs and share no
 * state, so the order between a controller call and a set call can't be read from them.
 */
#pragma once
// Stand-ins for the document controller and the return set that write down what they were
// asked, so the tests see the commands arriving.

#include <string>
#include <vector>

#include "app/KontrolerDokumentu.h"
#include "app/Zestawienie.h"

struct AtrapaSerializatora : qv::KontrolerDokumentu {
  std::vector<std::string> wywolania;
  // Returned by `zamknij` after the call is logged; set to false, it plays a document that refuses
  // to close.
  bool zamknijOdpowiedz = true;
  bool zapiszJakoOdpowiedz = true;
  bool tylkoZQ = false;
  std::string nazwaPliku = "Kowalski 2025.pit";

  void nowy() override { wywolania.push_back("nowy"); }
  // Reports failure for every path, so a caller takes the branch where nothing was opened. Without
  // an argument the entry is "otworz()".
  bool otworz(const std::string& p = {}) override {
    wywolania.push_back("otworz(" + p + ")");
    return false;
  }
  void otworzFormularze() override { wywolania.push_back("otworzFormularze"); }
  bool zapisz() override {
    wywolania.push_back("zapisz");
    return true;
  }
  // A missing name and an empty one log alike: no arguments give "zapiszJako(,F)", while "a.pit"
  // with true gives "zapiszJako(a.pit,T)". Called through the base type, the defaults come from
  // the base's declaration.
  bool zapiszJako(const std::optional<std::string>& n = std::nullopt, bool cicho = false) override {
    wywolania.push_back("zapiszJako(" + n.value_or("") + "," + (cicho ? "T" : "F") + ")");
    return zapiszJakoOdpowiedz;
  }
  bool zapiszZQ() override {
    wywolania.push_back("zapiszZQ");
    return true;
  }
  // The arguments are joined unescaped, so a comma inside one can't be told from a separator.
  bool stworzZQ(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                const std::string& e, const std::string& f) override {
    wywolania.push_back("stworzZQ(" + a + "," + b + "," + c + "," + d + "," + e + "," + f + ")");
    return true;
  }
  void uaktualnijKatalogZQ(const std::string& k) override { wywolania.push_back("uaktualnijKatalogZQ(" + k + ")"); }
  void katalogZQUruchomienia(const std::string& k) override { wywolania.push_back("katalogZQUruchomienia(" + k + ")"); }
  bool zamknij() override {
    wywolania.push_back("zamknij");
    return zamknijOdpowiedz;
  }
  void drukuj() override { wywolania.push_back("drukuj"); }
  std::string plik() const override { return nazwaPliku; }
  bool czyTylkoZQ() const override { return tylkoZQ; }
  void przelaczPokazujInformacje() override { wywolania.push_back("przelaczPokazujInformacje"); }
  void przelaczTrybEksperta() override { wywolania.push_back("przelaczTrybEksperta"); }
  void przelaczDodatkoweSumatory() override { wywolania.push_back("przelaczDodatkoweSumatory"); }
  void kopiujDaneAdresowe() override { wywolania.push_back("kopiujDaneAdresowe"); }
};

struct AtrapaZestawienia : qv::Zestawienie {
  bool zainicjalizowany = true;
  bool numerReferencyjny = false;
  bool upo = false;
  bool ekspert = false;
  bool sumatory = false;
  std::vector<std::string> wywolania;

  bool Zainicjalizowany() const override { return zainicjalizowany; }
  bool JestNumerReferencyjny() const override { return numerReferencyjny; }
  bool CzySaUPO() const override { return upo; }
  bool lTrybEksperta() const override { return ekspert; }
  bool lDodatkoweSumatory() const override { return sumatory; }
  // The second argument is not in the entry, so a test can't check it here.
  void DrukujWszystkieFormularze(bool zUPO, bool /*przeliczony*/ = false) override {
    // The explicit std::string is needed, as two character pointers can't be added.
    wywolania.push_back(std::string("DrukujWszystkieFormularze(") + (zUPO ? "T" : "F") + ")");
  }
  void WyczyscFormularze() override { wywolania.push_back("WyczyscFormularze"); }
  // The entry is shorter than the method's name; expectations must use the logged text.
  void UsunNumeryReferencyjneEDeklaracji() override {
    wywolania.push_back("UsunNumeryReferencyjne");
    // The one command here that changes an answer: `JestNumerReferencyjny` gives false afterwards.
    numerReferencyjny = false;
  }
  void WyczyscEDeklaracje() override { wywolania.push_back("WyczyscEDeklaracje"); }
  void NadajKolejnyZQUID() override { wywolania.push_back("NadajKolejnyZQUID"); }
  void OznaczJakoKorekte() override { wywolania.push_back("OznaczJakoKorekte"); }
  // Empty unless a test fills it, as are the other lists below; each is returned as a copy.
  std::vector<std::string> naprawione;
  std::vector<std::string> NaprawioneTeksty() const override { return naprawione; }
  std::vector<std::string> straty;
  std::vector<std::string> StratyOdczytu() const override { return straty; }
  std::vector<std::string> nieDoZlozenia;
  std::vector<std::string> ZeznaniaNieDoZlozenia() const override { return nieDoZlozenia; }
  qv::OcenaEDeklaracjiZestawu ocena;
  qv::OcenaEDeklaracjiZestawu EDeklaracjeDoOceny() const override { return ocena; }
  std::vector<std::string> braki;
  std::vector<std::string> BrakiWydruku() const override { return braki; }
  std::vector<std::string> wyslaneInne;
  std::vector<std::string> WyslaneInneNizWydruk() const override { return wyslaneInne; }
};
