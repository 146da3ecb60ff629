#pragma once
// The form-bound base of every per-form e-declaration class: it ties an EDeklaracja to the
// data of one form of the return set and gives the per-form classes their building blocks:
// the subjects filled from the set's personal data, positions read straight from form
// positions (amount rows, the 1.5% request, NIP, per cent, share, texts), attachments built
// from other forms' data, and the remarks of the whole document.
//
// A form's class derives from it, registers its factory (RejestrEDeklaracji) and writes its
// Stworz in the order: header, the office-code check, the order flags, subjects, positions
// in the schema's order, attachments, summary values, then EDeklaracja::Stworz.

#include <optional>
#include <string>

#include "edecl/EDeklaracja.h"
#include "forms/engine/dane/EDeklaracjaFormularza.h"

namespace qv {

class FormularzDane;

class EDeklaracjaWspolne : public EDeklaracja, public EDeklaracjaFormularza {
 public:
  explicit EDeklaracjaWspolne(FormularzDane& formularz);

  // What the form data ask of an e-declaration.
  void StworzWszystko(const std::string& nazwaPrzyjazna, const std::string& nazwaID) override;
  void UstalNazwe(const std::string& nazwaKrotka) override;

  // --- Subjects -----------------------------------------------------------------------------
  EDeklaracjaWspolne& StworzPodmiot(const std::string& poz = {}, const std::string& identyfikator = {},
                                    bool zAdresem = true);
  EDeklaracjaWspolne& StworzPodmioty(const std::string& pozPodatnika = {}, const std::string& pozMalzonka = {},
                                     bool malzonekWeWspolnym = true, const std::string& identyfikatorPodatnika = {},
                                     const std::string& identyfikatorMalzonka = {}, bool malzonekZawsze = false,
                                     bool zAdresami = true);
  EDeklaracjaWspolne& StworzPodmiotMalzonek(const std::string& poz = {}, const std::string& identyfikator = {},
                                            bool zAdresem = true);

  // --- Positions from the form data -----------------------------------------------------------
  static std::string Nazwa(int pozycja) { return "P_" + std::to_string(pozycja); }
  bool CzyJestJakasKwota(int od, std::optional<int> doPozycji = std::nullopt) const;
  // Fixed rows: the characters after DodajKwoty are the columns of positions n, n+1, ...;
  // "2" with grosze, "C" whole złoty. Nothing for a row of zeros; else the whole row, its
  // mandatory columns written even when 0.
  void DodajKwoty2222C222222(int n);
  void DodajKwoty2222C2222(int n);
  void DodajKwoty2222C222(int n);
  void DodajKwoty2222C22(int n);
  void DodajKwoty2222C2(int n);
  void DodajKwoty2222C(int n);
  void DodajKwoty2222(int n);
  void DodajKwoty222C(int n, bool wymus = false);
  void DodajKwoty22C(int n);
  void DodajKwoty2C(int n);
  void DodajKwotySkladki(int p, std::optional<int> q = std::nullopt);
  void DodajKwoty2(int od, std::optional<int> doPozycji = std::nullopt, bool obowiazkowe = false, bool wszystkoAlboNic = false);
  void DodajKwotyC(int od, std::optional<int> doPozycji = std::nullopt, bool obowiazkowe = false);
  void DodajKwoty2Wszystkie(int od, std::optional<int> doPozycji = std::nullopt, bool obowiazkowe = true, bool wymus = false);
  void DodajKwotyCWszystkie(int od, std::optional<int> doPozycji = std::nullopt, bool obowiazkowe = true, bool wymus = false);
  // One of two alternatives, always written: q when it holds an amount, else p.
  void DodajJednaKwote2Z(int p, std::optional<int> q = std::nullopt);
  void DodajJednaKwoteCZ(int p, std::optional<int> q = std::nullopt);
  // The 1.5% request from position n: organisation number, amount, purpose, consent.
  void DodajOPP(int n);
  void DodajNIP(int pozycja, bool obowiazkowe = false);
  void DodajProcent(int pozycja, bool obowiazkowe = false);
  void DodajUdzial(int pozycja, bool obowiazkowe = false);
  void DodajTekst(int pozycja, bool obowiazkowe = false);
  void DodajTeksty(int od, std::optional<int> doPozycji = std::nullopt, bool obowiazkowe = false);

  // --- Attachments and remarks -----------------------------------------------------------------
  // Builds the attachment of another form's data and keeps it; false when there is no form
  // data or the form has no e-declaration.
  bool DodajJakoZalacznik(const std::string& przedrostek, const std::string& element, FormularzDane* formularz,
                          std::optional<int> parametry = std::nullopt);
  // The tax office of the header's code: none recognised is a remark; a name typed that is not
  // the dictionary's own (the dictionary found the nearest office) names in the remarks the
  // office the document goes to, so the user sees it before signing.
  void UwagiOUrzedzie(const std::string& wpisanaNazwa);
  // Once per text, into the main e-declaration's list (and the trace).
  void DodajUwage(const std::string& uwaga);
  void WymaganaTresc(int pozycja, const std::string& uwaga);
  void WymaganaTresc(const std::string& tekst, const std::string& uwaga);
  // Appended every time the value is 0 (no look for an equal remark, no trace).
  void WymaganaWartoscNiezerowa(int pozycja, const std::string& uwaga);
  void WymaganaWartoscNiezerowa(const std::string& tekst, const std::string& uwaga);

  // --- The gateway's reference number in the form --------------------------------------------
  // The sending record's reference number and status (a whole number right-aligned in three
  // characters, empty while the gateway has not answered), or two empty texts with `usun`,
  // written into positions `pozNumeru` and `pozStatusu` of the form data of the open set whose
  // e-declaration this is; then the form on screen is refreshed. Nothing when the set holds none.
  void WpiszNumerReferencyjnyDoFormularza(int pozNumeru, int pozStatusu, bool usun = false);

  FormularzDane* oFD;  // not owning; never changed

 private:
  void DodajWiersz(int n, std::string_view wzor, std::initializer_list<int> obowiazkowe, bool wymus = false);
  void DodajKwote(char rodzaj, int pozycja, bool obowiazkowe);
};

}  // namespace qv
