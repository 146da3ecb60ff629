#pragma once
// One e-declaration: the model of one XML document of the tax authority's schema, for a
// main return (PIT-37, PIT-36 ...) or for an attachment written inside its main return's
// document (PIT/O, PIT/D ...). It holds a header, up to two subjects, the detailed positions,
// the statement and instruction texts, the attached e-declarations, the remarks gathered
// while it was built, the XML document made from all that, and its sending record.
//
// The model holds texts only: the document is made from it by StworzXML at any time, so
// two builds of the same model give the same text. Problems found while building never stop
// the build: they are failure notices, remarks (aUwagi) or trace lines.
//
// Every form has its own class derived (through the form-bound base) from this one.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "edecl/EDeklaracjaNaglowek.h"
#include "edecl/EDeklaracjaPodmiot.h"
#include "edecl/EDeklaracjaPozycja.h"
#include "edecl/EDeklaracjaSlownik.h"
#include "edecl/EDeklaracjaWysylka.h"
#include "platform/core/Data.h"
#include "platform/core/Liczba.h"
#include "platform/xml/XmlDokument.h"

namespace qv {

class EDeklaracjaInterfejs;

// The outcome of SprawdzSchemat. NieSprawdzona: checking is switched off in the options, or
// the form's schema is not installed; signing must warn about it, it is not a valid document.
// Przerwana: before signing, the form's schema is not installed and the user chose not to go
// on with a document nothing checked.
enum class WynikSchematu { Prawidlowa, Nieprawidlowa, NieSprawdzona, Przerwana };

// Who asks for the schema check, which decides what the user is told of its outcome.
enum class TrybSprawdzenia {
  NaZadanie,      // the user's "Sprawdź": every outcome
  PoUtworzeniu,   // right after the documents were made: every outcome but a schema not installed
  PrzedPodpisem,  // before signing: only a document that is not valid or was not checked; a form
                  // without an installed schema is asked about once, go on or stop
  Cicho,          // nothing
};

class EDeklaracja {
 public:
  EDeklaracja();
  virtual ~EDeklaracja();
  EDeklaracja(const EDeklaracja&) = delete;
  EDeklaracja& operator=(const EDeklaracja&) = delete;

  // The class name as the program knows it ("EDeklaracjaPit37"); kept in the set file.
  virtual std::string NazwaKlasy() const { return "EDeklaracja"; }
  // What a form's class sets in its own build beyond the model (texts its preview shows, say),
  // by name, so that the set file keeps them with the model: engaged values are kept, in this
  // order, empty ones are not.
  using PoleKlasy = std::pair<std::string, std::optional<std::string>*>;
  virtual std::vector<PoleKlasy> PolaKlasy() { return {}; }

  // How an attachment was last written (StworzXMLZalacznika): its element name and flags.
  struct UkladZalacznika {
    std::string element;
    bool zPodmiotami = false;
    bool zOsobami = false;
  };
  const std::optional<UkladZalacznika>& Uklad() const { return uklad_; }

  // --- Names and build --------------------------------------------------------------------
  // Default header and subject when missing. A form's class fills its parts first and calls
  // this at its end.
  virtual EDeklaracja& Stworz();
  // Stworz, StworzXML, a fresh sending record, then the names (the list name counts the
  // attachments by name: "PIT-36 + PIT/B (3)").
  EDeklaracja& StworzWszystko(const std::string& nazwa = {}, const std::string& nazwaID = {});
  EDeklaracja& UstalNazwe(const std::string& nazwa, std::optional<std::string> nazwaPelna = std::nullopt);
  EDeklaracja& UstalNazweID(const std::string& nazwaID);
  std::string PobierzTyp() const;
  std::string PobierzWariant() const;
  std::string PobierzKodNazwe() const;
  std::string PobierzNazweDoListy(bool zUwagami = true) const;
  // The same with the state given in words (the sending window's, which weighs the receipt).
  std::string PobierzNazweDoListy(const std::string& status, bool zUwagami) const;
  std::string PobierzNazweDoZapisu() const { return cNazwa; }
  std::string PobierzNazweDoWyswietlenia() const { return cNazwa; }
  // A main return writes the gateway's reference back into its form data; nothing here.
  virtual EDeklaracja& UzupelnijNumerReferencyjny() { return *this; }
  virtual EDeklaracja& UsunNumerReferencyjny() { return *this; }
  // Refreshes the form on screen after such a write. It never fails: without a form on
  // screen, or on any error, nothing happens.
  EDeklaracja& OdrysujBiezacyFormularz();
  // How the form on screen is refreshed (its first page's changed fields and field 2, then
  // the main window and the pending window events); the window layer installs it.
  static void UstawOdrysowanieFormularza(std::function<void()> odrysuj);

  // --- Value preparation and checks (class operations) -----------------------------------
  static std::string PrzygotujNIP(const std::string& nip);
  static std::string PrzygotujNIP(const Liczba& nip);
  static bool SprawdzNIP(const std::string& t);
  static bool SprawdzPESEL(const std::string& t);
  static bool SprawdzREGON(const std::string& t);
  // Day-month-year to "YYYY-MM-DD" and "YYYY-MM-DD" to "DD-MM-YYYY"; parts padded to full
  // width. A text that gives no valid date gives "".
  static std::string PrzygotujDate(const std::string& data);
  static bool SprawdzDate(const std::string& t);
  // The office or country a typed name designates: one code, or none with why and the
  // entries it came near (for the remarks). PrzygotujKodUrzedu gives "0" and
  // PrzygotujKodKraju "??" where these find none.
  static WynikNazwy RozpoznajUrzad(const std::string& nazwa);
  static WynikNazwy RozpoznajKraj(const std::string& nazwa);
  static std::string PrzygotujKodUrzedu(const std::string& nazwa);
  static std::string ZdekodujKodUrzedu(const std::string& kod);
  static bool SprawdzKodUrzedu(const std::string& kod);
  static std::string PrzygotujKodKraju(const std::string& nazwa);
  // The names a country is picked from: the dictionary's and the usual short ones that
  // PrzygotujKodKraju finds a code for, in alphabetical order.
  static std::vector<std::string> NazwyKrajow();
  static std::optional<std::string> ZdekodujKodKraju(const std::string& kod);
  static bool SprawdzKodKraju(const std::string& kod);
  // The currency code as the schema's dictionary of currencies holds it: the text trimmed and
  // upper-cased ("eur" -> "EUR"); "" when the dictionary does not know it. Without the
  // dictionary file any three letters pass (the schema check then reports it not checked).
  static std::string PrzygotujKodWaluty(const std::string& tekst);
  static std::string ZdekodujCelZlozenia(const std::string& cel);
  static bool SprawdzCelZlozenia(const std::string& cel);
  // Each dictionary is read the first time a name or code of it is asked for, the offices
  // apart from the countries; UpewnijSieZeSaSlowniki makes both.
  static void UpewnijSieZeSaSlowniki();
  static void UpewnijSieZeSaUrzedy();
  static void UpewnijSieZeSaKraje();

  // The folder of the schema and dictionary files ("EDeklaracje" in the data folder).
  static std::filesystem::path KatalogSchematow();
  static void UstawKatalogSchematow(std::filesystem::path folder);
  // The dictionaries shared by all e-declarations (null until made); for tests, reset.
  static std::shared_ptr<EDeklaracjaSlownik> oSlownikUrzedow;
  static std::shared_ptr<EDeklaracjaSlownik> oSlownikKrajow;
  static std::shared_ptr<EDeklaracjaSlownik> oSlownikWalut;
  static void ZapomnijSlowniki();

  // --- Positions and containers -----------------------------------------------------------
  EDeklaracja& PushPozycje(ListaPozycji& lista);
  EDeklaracja& PopPozycje();
  EDeklaracjaPozycjaZbiornik& DodajZbiornik(const std::string& nazwa, bool obowiazkowe = false);
  EDeklaracja& ZamknijZbiornik();
  // Links the attachment to the main e-declaration, builds it, makes its own XML and keeps it;
  // an attachment whose build found it cannot be filed (lNieDolaczac) is not kept.
  EDeklaracja& DodajZalacznik(std::shared_ptr<EDeklaracja> zalacznik);
  EDeklaracja& DodajPozycje(const std::string& nazwa = {}, const std::string& wartosc = {}, bool obowiazkowe = false);
  EDeklaracja& DodajPozycjeNaturalna(const std::string& nazwa = {}, const Liczba& wartosc = {}, bool obowiazkowe = false);
  EDeklaracja& DodajPozycjeRok(const std::string& nazwa = {}, const Liczba& wartosc = {}, bool obowiazkowe = false);
  EDeklaracja& DodajPozycjeKwoteC(const std::string& nazwa = {}, const Liczba& wartosc = {}, bool obowiazkowe = false);
  EDeklaracja& DodajPozycjeKwoteCNieujemna(const std::string& nazwa = {}, const Liczba& wartosc = {}, bool obowiazkowe = false);
  EDeklaracja& DodajPozycjeKwote2(const std::string& nazwa = {}, const Liczba& wartosc = {}, bool obowiazkowe = false);
  EDeklaracja& DodajPozycjeKwote2Nieujemna(const std::string& nazwa = {}, const Liczba& wartosc = {}, bool obowiazkowe = false);
  EDeklaracja& DodajPozycjeProcent(const std::string& nazwa = {}, const Liczba& wartosc = {}, bool obowiazkowe = false);
  EDeklaracja& DodajPozycjeUdzial(const std::string& nazwa = {}, const Liczba& wartosc = {}, bool obowiazkowe = false);
  EDeklaracja& DodajPozycjeWybor(const std::string& nazwa = {}, const Liczba& wartosc = {});
  EDeklaracja& DodajPozycjeWybor2(const std::string& nazwa = {}, const Liczba& wartosc = {});
  EDeklaracja& DodajPozycjeWybor3(const std::string& nazwa = {}, const Liczba& wartosc = {});
  EDeklaracja& DodajPozycjeWybor4(const std::string& nazwa = {}, const Liczba& wartosc = {});
  EDeklaracja& DodajPozycjeWyborTakNie(const std::string& nazwa = {}, const Liczba& wartosc = {}, bool obowiazkowe = false);
  // The list adders append to now: the own list, or that of the open container.
  ListaPozycji& BiezacePozycje() { return *biezace_; }

  // --- The XML document -------------------------------------------------------------------
  // A main return: a new document with "Deklaracja" and everything below it; returns
  // "Deklaracja". A main return's class sets its namespace attributes on the result; an
  // attachment's class writes itself with StworzXMLZalacznika instead. An override repeats
  // the default argument, so that a main return is written with StworzXML().
  virtual XmlElement StworzXML(const XmlElement& rodzic = XmlElement());
  virtual void StworzPoPodmiocieXML(const XmlElement& element);
  XmlElement DodajPozycjeXML(const XmlElement& element);
  XmlElement DodajZalacznikiXML(const XmlElement& element);
  void DodajOswiadczeniaIPouczeniaXML();
  void DodajOswiadczenie();
  void DodajPouczenie();
  // An attachment's element: under the parent (in its document), or as the top element of a
  // document of its own when there is no parent.
  XmlElement StworzXMLZalacznika(const XmlElement& rodzic, const std::string& nazwa, bool zPodmiotami = false,
                                 bool zOsobami = false);
  // The document as text (empty before the first StworzXML).
  std::string TekstXML() const;
  // The fields of the document (their element names, each once, in document order) whose text
  // holds the replacement character U+FFFD: where the set file held a malformed character, the
  // text carries that mark instead, and such a field must not be signed unnoticed.
  std::vector<std::string> PolaZeZnakiemZastepczym() const;
  // The remark that names such a field.
  static std::string UwagaZnakuZastepczego(const std::string& pole);
  // The fields of the document (each once, in document order) whose text holds characters
  // nobody sees in the form or on paper (a right-to-left override, a zero-width space, a
  // byte-order mark, a combining mark on no letter), with those characters: pasted into a
  // surname, they would go to the tax office unseen.
  std::vector<std::pair<std::string, std::u32string>> PolaZeZnakamiNiewidocznymi() const;
  // The remark that names such a field and its characters.
  static std::string UwagaZnakowNiewidocznych(const std::string& pole, const std::u32string& znaki);
  // The fields of a person's data longer than the tax authority's schema takes (a surname
  // over 81 characters), each once: its name, its length and the most it may hold.
  struct PoleZaDlugie {
    std::string pole;
    std::size_t znakow;
    int najwyzej;
  };
  std::vector<PoleZaDlugie> PolaZaDlugie() const;
  static std::string UwagaPolaZaDlugiego(const PoleZaDlugie& p);
  // A namespace name: the schema repository's address followed by the path.
  static std::string PrzestrzenNazw(const std::string& sciezka);

  // --- Saving, schema check, set file -----------------------------------------------------
  // Lets the user save the document as an XML file.
  EDeklaracja& ZapiszDoPliku();
  // True (and the user told why, in the words of aBlokady) when the document may not be
  // `czynnosc` ("podpisać", "zapisać", "wysłać"); and when its made document fails its form's
  // official schema and the user, told the schema's errors, does not go on (nobody answering,
  // it does not). Every signing, writing and sending asks it first.
  bool Zablokowana(const std::string& czynnosc) const;
  // The schema file for a document type ("PIT/O (30)" -> PIT_O(30)*.xsd), the last one in
  // name order when several match; "" when none.
  static std::filesystem::path ZnajdzSchemat(const std::string& typ, const std::filesystem::path& folder);
  // The document checked against a form's schema file. A schema that fixes another form code
  // than the one the document's header carries (each compared as written) cannot check it:
  // NieMoznaSprawdzic, naming whose schema it is; any other refusal is the document's own.
  static WynikWalidacji SprawdzZeSchematemFormularza(XmlDokument& dokument, const std::filesystem::path& schemat);
  // Checks the document against its schema and tells the user the outcome (nothing when
  // lCicho).
  WynikSchematu SprawdzSchemat(bool lCicho = false) {
    return SprawdzSchemat(lCicho ? TrybSprawdzenia::Cicho : TrybSprawdzenia::NaZadanie);
  }
  WynikSchematu SprawdzSchemat(TrybSprawdzenia tryb);
  // How a schema error within this document's own element names where it lies: the form
  // (PobierzTyp(); an attachment of a set names its copy and filer) and, for an element the
  // form shows in a position of its own, that position ("poz. 1"; by default the element's
  // name).
  virtual std::string FormularzWBledzie() const { return PobierzTyp(); }
  virtual std::optional<std::string> PozycjaElementu(std::string_view element) const {
    (void)element;
    return std::nullopt;
  }
  // The errors of a check of this document in Polish, each named by the innermost document
  // (this one or an attachment, at any depth) whose element holds it.
  std::vector<std::string> OpisyBledow(const WynikWalidacji& wynik) const;
  // Whether the schema folder holds any official schema at all (a build made without them
  // checks nothing, which every document's remarks say).
  static bool SaSchematy();
  // Whether this document's form has its schema installed.
  bool MaSchemat() const;
  // Whether the form's schema is one the program installs (the build's list of the schemas
  // it copies) but no file of it is in the schema folder (gone, or a folder in its place):
  // nothing can check the document, which is a fault of the installation, not a form without
  // a published schema.
  bool SchematUsuniety() const;
  // Whether the last SprawdzSchemat found the schema file but could not read or compile it
  // (its message says why): the document was not checked, rather than found faulty.
  bool SchematNieczytelny() const { return schematNieczytelny_; }
  // After the model was restored from the set file: the document is made anew and the back
  // references are set again.
  EDeklaracja& PoDeserializacji();
  // An empty header for one read back from the set file: of the class named when it is one
  // this class's own build makes; with no name (a text kept before header classes were
  // named), of the class its build makes. nullptr for any other name. Made from the class's
  // own short list, never by the name.
  virtual std::unique_ptr<EDeklaracjaNaglowek> NowyNaglowek(const std::optional<std::string>& klasa);

  // --- Preview ----------------------------------------------------------------------------
  EDeklaracja& Podglad();
  EDeklaracja& Uwagi();
  virtual EDeklaracja& WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno);

  // --- State ------------------------------------------------------------------------------
  EDeklaracja* oGlownaEDeklaracja;  // itself for a main return; not owning
  std::string cNazwaID;
  std::string cNazwa;
  std::string cNazwaPelna;
  std::string cZalacznik;
  std::string cPrzedrostek;
  std::optional<int> xParametryTworzenia;
  bool lWykrytoZmiane = false;
  Data dDataUtworzenia;
  std::string cCzasUtworzenia;
  std::unique_ptr<EDeklaracjaNaglowek> oNaglowek;
  std::unique_ptr<EDeklaracjaPodmiot> oPodmiot;
  std::unique_ptr<EDeklaracjaPodmiot> oPodmiot2;
  ListaPozycji aPozycje;
  std::string cPouczenia;
  std::string cPouczenie;
  std::string cOswiadczenie;
  bool lNajpierwOswiadczeniePotemPouczenie = false;
  bool lNajpierwZalacznikiPotemPouczenie = false;
  std::vector<std::shared_ptr<EDeklaracja>> aZalaczniki;
  // Set by an optional attachment's Stworz when it lacks what its schema requires: the remarks
  // say what, and the main document goes without it rather than be refused whole.
  bool lNieDolaczac = false;
  bool lMoznaPodpisacDanymi = false;
  bool lMoznaPodpisacEPUAP = false;
  std::vector<ListaPozycji*> aStosPozycji;
  std::vector<std::string> aUwagi;
  // The remarks (each among aUwagi too) that stop the document from being signed, written and
  // sent: a position the schema requires that the set's data cannot fill, such as a country
  // named without a code. The user mends the set and makes the document again.
  std::vector<std::string> aBlokady;
  bool lPoczta = true;
  std::shared_ptr<XmlDokument> oXMLDocument;
  XmlElement oXMLDeklaracja;
  std::unique_ptr<EDeklaracjaWysylka> oWysylka;

 private:
  static void DodajNazwyKrajow(EDeklaracjaSlownik& slownik);
  EDeklaracja& DodajLiczbe(const std::string& nazwa, const Liczba& wartosc, bool obowiazkowe, int miejsc);
  ListaPozycji* biezace_;
  // For an attachment: the main return's document, which holds oXMLDeklaracja.
  std::shared_ptr<XmlDokument> dokumentElementu_;
  std::optional<UkladZalacznika> uklad_;
  bool schematNieczytelny_ = false;
  friend class EDeklaracjaOdtworzona;
  friend class ZapisEDeklaracji;
};

// Where the tax authority's schema repository is: the host part of every namespace of the
// documents ("http://crd.gov.pl" unless set otherwise).
std::string AdresRepozytoriumSchematow();
void UstawAdresRepozytoriumSchematow(std::string adres);

}  // namespace qv
