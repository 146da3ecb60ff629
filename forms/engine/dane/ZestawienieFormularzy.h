#pragma once
// What the form data need of the return set that owns them. The return set
// (FormularzZestawienie) implements this; tests use a small fake.

#include <optional>
#include <string>
#include <string_view>

namespace qv {

class FormularzDane;

class ZestawienieFormularzy {
 public:
  virtual ~ZestawienieFormularzy() = default;

  // Whether the set is composed and ready for its forms to be opened (a set still being set
  // up counts as none).
  virtual bool Zainicjalizowany() const { return true; }
  // Expert mode: compute hooks impose no limits, limits are not exchanged with pages and sheets.
  virtual bool lTrybEksperta() const = 0;
  // 1 one person, 2 a couple filing jointly, 3 a couple filing separately.
  virtual int nSklada() const = 0;
  // The person (1 or 2) for whom PIT/D and PIT-2K are filed; none when not set.
  virtual std::optional<int> nPitDKogo() const = 0;
  // The main return of PIT/D and PIT-2K: 1 PIT-28, 2 PIT-36, 3 PIT-37; none when not set.
  virtual std::optional<int> nPitDGdzie() const = 0;
  // The main return of person `osoba`'s PIT/ZG: 0 PIT-36L, 1 PIT-38, 2 PIT-39; none when not set.
  virtual std::optional<int> nPitZGGdzie(int osoba) const = 0;

  // The first form data of the set, in the set's order, meeting every criterion; a criterion
  // is met when the argument is none, when the form's value is none, or when both are equal.
  virtual FormularzDane* ZnajdzFormularz(std::optional<int> sklada, std::optional<std::string> kod,
                                         std::optional<int> zalacznikNr = std::nullopt,
                                         std::optional<std::string> zalacznikDo = std::nullopt) const = 0;

  // The form data whose e-declaration has that name identifier; nullptr when none.
  virtual FormularzDane* ZnajdzFormularzEDeklaracji(const std::string& nazwaID) const {
    (void)nazwaID;
    return nullptr;
  }

  // Whether main return `zwrot` is held as sent by a stored record the set keeps as it was,
  // though it holds no reference number: its record's sending state could not be read
  // (EDeklaracjaZestawienia::ZeznanieJakoWyslane). Such a return is locked as a sent one is.
  virtual bool ZeznanieTrzymaneJakoWyslane(const FormularzDane& zwrot) const {
    (void)zwrot;
    return false;
  }

  // While the whole set is recomputed: the number of the form's turn (never 0, new for every
  // turn; a pass's turns share its number in the upper 32 bits) and the form whose turn it is;
  // {0, nullptr} at any other time. The form data read it to run a whole-form calculation asked
  // for by other forms in a bounded number of turns per pass (FormularzDane::Oblicz).
  struct PrzebiegObliczen {
    unsigned long long numer = 0;
    const FormularzDane* kolej = nullptr;
  };
  virtual PrzebiegObliczen BiezacyPrzebieg() const { return {}; }

  // True while the set is printed whole after its recompute and nothing has changed since:
  // opening a form to print it, and its pages handing back what they show, need no recompute
  // then (UaktualnijFormularz, ZmianaWFormularzu). An edit of a field is a change:
  // ZmienionoPoObliczeniu ends it, and every form recomputes again.
  virtual bool ObliczonyBezZmian() const { return false; }
  virtual void ZmienionoPoObliczeniu() {}
  // True while the pages of the form on screen hand their values to the set just before the
  // set recomputes as a whole: they give them, and the form's own recompute waits for it.
  virtual bool ObliczanyZaChwile() const { return false; }
  // While they do, the number of that hand-over (each gets the next one); 0 outside one.
  virtual unsigned long long PrzekazanieStron() const { return 0; }
  // Around the recompute of the user's edit of a form of `osoba` (0: the set's own data, such
  // as its children): what the edit changes in another person's return, which the user does
  // not see on screen, is said when it happens.
  virtual void PrzedEdycja() {}
  virtual void PoEdycji(int /*osoba*/) {}

  // True for the couple's joint return: PIT-36 and PIT-37 of a set filed jointly. Every other
  // return (PIT-28, PIT-36L, PIT-38, PIT-39, DSF-1) stays its filer's own whatever the other
  // returns do, and so does each attachment of it.
  bool ZeznanieWspolne(std::string_view kodZeznania) const {
    return nSklada() == 2 && (kodZeznania == "PIT36" || kodZeznania == "PIT37");
  }
  // The filer (1 or 2) under whom the set holds return `kodZeznania` of person `osoba`, and
  // with it the return's attachments: the taxpayer for the joint return and in a set of one
  // person, the person herself for any return of her own.
  int KtoSkladaZeznanie(int osoba, std::string_view kodZeznania) const {
    return nSklada() == 1 || ZeznanieWspolne(kodZeznania) ? 1 : osoba;
  }

  // Why return `fd` cannot be filed as the set holds it, "" when it can (a joint return that a
  // spouse's PIT-36L bars): its e-declaration is then not signed, written or sent, and its
  // printout carries `NapisNaWydruku`, the same in a line the page has room for, on the pages
  // of its attachments too.
  virtual std::string NieDoZlozenia(const FormularzDane& fd) const {
    (void)fd;
    return {};
  }
  virtual std::string NapisNaWydruku(const FormularzDane& fd) const {
    (void)fd;
    return {};
  }

  // True for the forms the couple files jointly: PIT-2K and PIT/D always; PIT-36, PIT-37 and
  // PIT/O when the set is filed jointly (a PIT/O copy asks ZeznanieWspolne of its own return).
  virtual bool CzySkladanyWspolnie(std::string_view kod) const {
    if (kod == "PIT2K" || kod == "PITD") return true;
    return nSklada() == 2 && (kod == "PIT36" || kod == "PIT37" || kod == "PITO");
  }
};

}  // namespace qv
