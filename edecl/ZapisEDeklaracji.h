#pragma once
// An e-declaration as the set file keeps it: the model (header, subjects, positions,
// attachments, remarks, names, texts, flags, the fields a form's class keeps (PolaKlasy) and
// the sending record with its status, signed document, digest and UPO) as one XML text, without the XML document, the back references and the
// form data. Reading it back is strict: a damaged or foreign text gives no e-declaration and
// a reason, never a partial one; only the model's own classes are made, by a closed list of
// names, never a class named by the text.
//
// Every e-declaration of the stored tree, main return and attachments, whose class the caller
// knows (the form's class, made for the form data its identifier names) comes back as an
// object of that class, its header as the header class that wrote it (one of the few the
// class itself makes), so that what the class does after the build (the reference number
// written into its form, its preview, its own document) works again. Such an object is taken
// only when the whole document comes out as the stored one; one that would write it
// otherwise is replaced by the generic one alone, the others keep their classes. The generic
// object (EDeklaracjaOdtworzona) keeps the name of the form's class and the way the form's
// class wrote its document (the namespaces of the main return, the element and flags of an
// attachment, the header's class name), so that PoDeserializacji makes the same document again
// and a later save writes the same text.
//
// A signed document that carries authorisation data (the taxpayer's income) is never written:
// the record keeps the document's digest and reference number instead. Such a record that was
// signed but not yet sent is written, and comes back, as not signed (no signing time), to be
// signed again. A sending date is written only for a sending the gateway took.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "edecl/EDeklaracja.h"

namespace qv {

// The header of the generic e-declaration: the stored class name kept as text, to be written
// back ("" for a text that named none).
class EDeklaracjaNaglowekOdtworzony : public EDeklaracjaNaglowek {
 public:
  explicit EDeklaracjaNaglowekOdtworzony(std::string klasa) : klasa_(std::move(klasa)) {}
  std::string NazwaKlasy() const override { return klasa_; }

 private:
  std::string klasa_;
};

class EDeklaracjaOdtworzona : public EDeklaracja {
 public:
  std::string NazwaKlasy() const override { return klasa_; }
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override;
  // The stored fields of the form's class, kept as read and written back unchanged.
  std::vector<PoleKlasy> PolaKlasy() override;
  // Any stored header: a plain one that keeps the stored class name.
  std::unique_ptr<EDeklaracjaNaglowek> NowyNaglowek(const std::optional<std::string>& klasa) override;

 private:
  friend class ZapisEDeklaracji;
  std::string klasa_ = "EDeklaracja";
  std::vector<std::pair<std::string, std::optional<std::string>>> polaKlasy_;
  std::vector<std::pair<std::string, std::string>> przestrzenie_;  // of a main return
};

class ZapisEDeklaracji {
 public:
  // An empty object of the class of that name for the e-declaration of that identifier (a
  // main return's or an attachment's), or nullptr when the class or its form data are not
  // there.
  using FabrykaKlasy = std::function<std::shared_ptr<EDeklaracja>(const std::string& klasa, const std::string& nazwaID)>;

  // The text of the e-declaration (written after StworzXML, which fixes its layout).
  static std::string Zapisz(const EDeklaracja& edeklaracja);
  // True when the record is signed, but the set file will keep it unsigned (its document
  // carries authorisation data): the user must sign again after reopening the set.
  static bool PodpisNieZostanieZapisany(const EDeklaracjaWysylka& wysylka);
  // The e-declaration of a text, its document made anew (PoDeserializacji); nullptr and the
  // reason in `blad` when the text is not one.
  static std::shared_ptr<EDeklaracja> Odtworz(const std::string& tekst, std::string* blad = nullptr,
                                              const FabrykaKlasy& fabryka = {});
  // The main return's identifier and sending record alone, from a text Odtworz refuses for
  // what its document holds (a namespace prefix that is no name, say): what a sent return's
  // lock needs. `wysylka` is none when the record holds no sending record (it was never signed
  // nor sent). `nieczytelny`: the text gives no sending state at all (it is no XML document,
  // no record of this version, or its sending record is damaged), so it may be the record of a
  // return signed or sent; `cNazwaID` is then the identifier its text still names, where it
  // can be found as written (`<T n="cNazwaID">...</T>`), else "". A record holding more than
  // one sending record (one may be another sending's) gives the one whose signed document is the
  // record's own document, the signature aside, where exactly one is; otherwise none. `powod` says
  // which was taken and names the others, or why none was.
  struct WysylkaZapisu {
    std::string cNazwaID;
    std::optional<EDeklaracjaWysylka> wysylka;
    bool nieczytelny = false;
    std::string powod;
    // Where one of several sending records was taken: the record's text with the others taken
    // out, which reads as the record of that one sending, and the others' texts as the record
    // holds them, in order, to be written back beside it. Empty otherwise.
    std::string tekstWlasnej;
    std::vector<std::string> inne;
    // The reference numbers of the others, in the same order.
    std::vector<std::string> inneNumery;
  };
  static WysylkaZapisu OdczytajWysylke(const std::string& tekst);
  // The record `zapis` (as Zapisz writes it) with the sending records `inne` (WysylkaZapisu::inne)
  // put back after its own, as the record they were read from held them.
  static std::string ZInnymiWysylkami(const std::string& zapis, const std::vector<std::string>& inne);
  // Whether a sending record's signed document is the given document, the signature aside; nullopt
  // where it cannot be told. The signing side, which reads signed documents, installs it; until
  // then no sending record is told from another by its document.
  using PorownaniePodpisanego = std::optional<bool> (*)(const EDeklaracjaWysylka&, std::string_view dokument);
  static void UstawPorownaniePodpisanego(PorownaniePodpisanego porownanie);

 private:
  // Of a record's several sending records, the one whose signed document is the record's own
  // document; nullopt where not exactly one is. `powod` then names the others.
  static std::optional<EDeklaracjaWysylka> WysylkaWlasnegoDokumentu(const std::string& tekst,
                                                                    const XmlElement& edeklaracja, std::string& powod,
                                                                    std::size_t& ktora, std::vector<std::string>& inneNumery);
  // An e-declaration of the stored tree by its attachment indexes from the main return (empty:
  // the main return), and the choice of those that are made of their class.
  using Sciezka = std::vector<std::size_t>;
  using KlasaDla = std::function<bool(const Sciezka&)>;

  static std::shared_ptr<EDeklaracja> CzytajEDeklaracje(const XmlElement& element, Sciezka& sciezka, const FabrykaKlasy* fabryka,
                                                        const KlasaDla* klasaDla, std::vector<std::string>* doPodpisu);
  static std::shared_ptr<EDeklaracja> OdtworzZElementu(const XmlElement& element, const FabrykaKlasy* fabryka,
                                                       const KlasaDla* klasaDla, std::vector<std::string>* doPodpisu);
  // The tree again with the classes of the caller where they give the generic tree's document.
  static std::shared_ptr<EDeklaracja> OdtworzZKlasami(const XmlElement& element, std::shared_ptr<EDeklaracja> ogolna,
                                                      const FabrykaKlasy& fabryka);
};

}  // namespace qv
