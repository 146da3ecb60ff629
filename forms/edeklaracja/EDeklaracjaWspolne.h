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

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "edecl/EDeklaracja.h"
#include "edecl/EDeklaracjaInterfejs.h"
#include "edecl/EDeklaracjaNaglowek.h"
#include "forms/edeklaracja/PrzestrzenieNazw.h"
#include "forms/sections/dane/RachunekZwrotu.h"
#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

class FormularzDane;

// The header of a main return's document, filled from the return's form data as its
// description says; its class name is the description's, as the set file stores it.
class EDeklaracjaNaglowekZeznania : public EDeklaracjaNaglowek {
 public:
  EDeklaracjaNaglowekZeznania(const FormularzDane& fd, const OpisZeznania& opis) : oFD(&fd), opis_(&opis) {}
  std::string NazwaKlasy() const override { return opis_->klasaNaglowka; }
  EDeklaracjaNaglowek& Stworz() override;

  const FormularzDane* oFD;  // not owning

 private:
  const OpisZeznania* opis_;  // the return's, which lives as long as the program
};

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
  // The 1.5% request from position n: organisation number, amount, purpose, consent. A KRS
  // number that is not ten digits once normalised leaves the request out, with a remark.
  void DodajOPP(int n);
  // The refund account in the positions p, as RachunekZwrotuDoDeklaracji decides it: the
  // persons' boxes, for a bank abroad its country code and BIC, the currency, the number; its
  // remarks go to the document's. Nothing without a number, nothing of an account that fails.
  void DodajRachunekZwrotu(const PozycjeRachunkuZwrotu& p);
  // The kind of correction of a correction (purpose "2" in pozCelu): the number of the box
  // ticked in pozRodzaju (sub-fields 1 and 2); both ticked say nothing certain, a remark.
  void DodajRodzajKorekty(int pozCelu, int pozRodzaju);
  void DodajNIP(int pozycja, bool obowiazkowe = false);
  void DodajProcent(int pozycja, bool obowiazkowe = false);
  void DodajUdzial(int pozycja, bool obowiazkowe = false);
  void DodajTekst(int pozycja, bool obowiazkowe = false);
  void DodajTeksty(int od, std::optional<int> doPozycji = std::nullopt, bool obowiazkowe = false);

  // --- Attachments and remarks -----------------------------------------------------------------
  // Builds the attachment of another form's data and keeps it; false when there is no form
  // data, the form has no e-declaration or its build left it out (lNieDolaczac).
  bool DodajJakoZalacznik(const std::string& przedrostek, const std::string& element, FormularzDane* formularz,
                          std::optional<int> parametry = std::nullopt);
  // The set's PIT/D and, after it, the PIT-2K, when this return carries the PIT/D
  // (PitDNaZeznaniu); true when the PIT/D was attached.
  bool DodajZalacznikiPitD();
  // The set's PIT-2K, after the PIT/D this return attached; true when the statement went (its
  // build leaves out one the schema would refuse).
  bool DodajZalacznikPit2K();
  // The return's box of the PIT-2K attached (position `nazwa`): a place settled by
  // DodajZalacznikPit2K, "1" when the statement went and left out otherwise, so that the
  // return never names a statement its document does not carry.
  void DodajPozycjePit2K(const std::string& nazwa);
  // The filer's ORD-ZU of this return, when its justification holds any text (CZYCOSJESTORDZU);
  // true when it was attached.
  bool DodajZalacznikOrdZu();
  // --- What the main returns of the scale share ------------------------------------------------
  // The subjects of a main return of the scale as its schema writes them: the filer's
  // identity in the form's own namespace with its birth date at position `pozDatyPodatnika`,
  // the spouse's subject and identity without any prefix (birth date at `pozDatyMalzonka`),
  // only the address inside the spouse's residence element keeping its own.
  void PrzedrostkiPodmiotowZeznania(const std::string& pozDatyPodatnika, const std::string& pozDatyMalzonka);
  // The tax office the form names: a name that gives no office (none typed, a partial name, a
  // city of several offices) is a remark naming the form, the name and the offices it came
  // near, which stops the document; a name that is the dictionary's in other words (another
  // case, "w Krakowie" for "KRAKÓW") names in the remarks the office the document goes to.
  void UwagiOUrzedzie(const std::string& wpisanaNazwa);
  // Once per text, into the main e-declaration's list (and the trace).
  void DodajUwage(const std::string& uwaga);
  // A remark that also stops the document (aBlokady), once per text.
  void DodajBlokade(const std::string& uwaga);
  // The code of a country the form names (`gdzie` says where, for the remark): "PL" for none
  // or Poland; a name the look-up finds no code for gives "" (the position stays empty) and a
  // remark naming the form, the place, the name and the countries it came near, which stops
  // the document.
  std::string KodKrajuDoDokumentu(const std::string& nazwa, const std::string& gdzie);
  std::vector<std::string> Blokady() const override { return aBlokady; }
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

  // A schema error within an attachment's element names its form, copy and filer ("PIT/B nr 1,
  // Ewa Dąbrowska"), and its filer's identifier by the position that holds it: the main return
  // that carries it is not where the user mends it.
  std::string FormularzWBledzie() const override;
  std::optional<std::string> PozycjaElementu(std::string_view element) const override;
  // The position of the form's filer's identifier (NIP or PESEL), where the form's document
  // writes it as the attachment's subject; none for a form that shows none of its own.
  std::optional<int> pozycjaIdentyfikatora;

  FormularzDane* oFD;  // not owning; never changed
  // Set to the form's name by a form whose schema takes no negative amount: the amount rows
  // (DodajKwoty...) then write a negative amount as 0 (an optional one not at all) and say so
  // in a remark naming the form and the position.
  std::string cFormularzKwotNieujemnych;

 private:
  void DodajWiersz(int n, std::string_view wzor, std::initializer_list<int> obowiazkowe, bool wymus = false);
  void DodajKwote(char rodzaj, int pozycja, bool obowiazkowe);

  std::shared_ptr<EDeklaracjaPozycja> pozycjaPit2K_;  // DodajPozycjePit2K's, until settled
};

// A main return's document: the shell every main return shares, read from the return's
// description (its header, its root's namespaces, its preview, where the gateway's answer goes
// back into the form), with what its preview shows of the tax: the tax computed, the amount to
// pay and the overpayment, as display texts set by the return's Stworz (none where the preview
// shows no row), kept with the set so that the preview of a reopened set shows them. A return
// keeps only what is its own: Stworz and its positions.
class EDeklaracjaZeznania : public EDeklaracjaWspolne {
 public:
  EDeklaracjaZeznania(FormularzDane& fd, const OpisZeznania& opis) : EDeklaracjaWspolne(fd), opis_(&opis) {}

  std::string NazwaKlasy() const override { return opis_->klasa; }
  std::vector<PoleKlasy> PolaKlasy() override {
    return {{"cWyliczonyPodatek", &cWyliczonyPodatek}, {"cKwotaPodatku", &cKwotaPodatku}, {"cNadwyzkaPodatku", &cNadwyzkaPodatku}};
  }
  // The return's header for a document being built (no class) or stored under the header's
  // class name; any other stored class as every document reads it.
  std::unique_ptr<EDeklaracjaNaglowek> NowyNaglowek(const std::optional<std::string>& klasa) override;
  // The document with the namespace declarations of the return's root.
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override;
  // Year and office (when the header is the return's own), the subjects, then the summary rows
  // the description names that hold a text.
  EDeklaracja& WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) override;
  // The gateway's reference number and status into the description's positions of the return
  // of the open set whose e-declaration this is; nothing when the set holds none.
  EDeklaracja& UzupelnijNumerReferencyjny() override;
  EDeklaracja& UsunNumerReferencyjny() override;

  const OpisZeznania& Opis() const { return *opis_; }

  std::optional<std::string> cWyliczonyPodatek;
  std::optional<std::string> cKwotaPodatku;
  std::optional<std::string> cNadwyzkaPodatku;

 private:
  const OpisZeznania* opis_;  // the return's, which lives as long as the program
};

}  // namespace qv

namespace qv {

// An attachment written as a document of its own (no parent element) declares on its element
// the namespace its main return's root declares for its prefix (the schema repository's path
// `sciezka`), and with `zTypami` the shared types' namespace of its subject.
void DeklarujPrzestrzenZalacznika(XmlElement& element, const std::string& przedrostek, const std::string& sciezka,
                                  bool zTypami);

}  // namespace qv
