#pragma once
// A strict reader of JSON text (RFC 8259) for the answers of outside services. Numbers are
// kept as the text they were written in, so an amount or a rate reaches qv::Liczba exactly and
// never passes through a binary fraction. Nesting is limited, and anything that is not one
// whole JSON value (trailing text, a bad escape, a control character in a string, invalid
// UTF-8) is refused.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// What the escapes of JSON text stand for, shared by every reader of it: the character of a
// one-letter escape ("\n" -> '\n'); none for a letter that is no escape or for 'u'.
std::optional<char> ZnakUcieczkiJson(char litera);
// The code point of a "\uXXXX" escape whose four digits gave `kod`: a high surrogate takes the
// low one that `nastepna` reads (the next "\uXXXX", none when there is none); none for a lone
// or unpaired surrogate.
template <class Nastepna>
std::optional<char32_t> KodUcieczkiJson(char32_t kod, Nastepna nastepna) {
  if (kod >= 0xDC00 && kod <= 0xDFFF) return std::nullopt;
  if (kod < 0xD800 || kod > 0xDBFF) return kod;
  const std::optional<char32_t> niski = nastepna();
  if (!niski || *niski < 0xDC00 || *niski > 0xDFFF) return std::nullopt;
  return 0x10000 + ((kod - 0xD800) << 10) + (*niski - 0xDC00);
}

class WezelJson {
 public:
  enum class Rodzaj { Null, Logiczna, Liczba, Tekst, Tablica, Obiekt };

  Rodzaj rodzaj() const { return rodzaj_; }
  bool jestObiekt() const { return rodzaj_ == Rodzaj::Obiekt; }
  bool jestTablica() const { return rodzaj_ == Rodzaj::Tablica; }

  // The text of a string, the number as written, "true"/"false", "" for null and containers.
  const std::string& tekst() const { return tekst_; }
  bool logiczna() const { return rodzaj_ == Rodzaj::Logiczna && tekst_ == "true"; }

  // The elements of an array, or the members' values of an object in their order.
  const std::vector<WezelJson>& dzieci() const { return dzieci_; }
  // The member of an object (the first of that name), or nullptr.
  const WezelJson* pole(std::string_view nazwa) const;
  // The node at a path of member names from here, "/rates" or "/a/b"; nullptr when a step
  // finds no member.
  const WezelJson* wybierz(std::string_view sciezka) const;

 private:
  friend class CzytnikJson;
  Rodzaj rodzaj_ = Rodzaj::Null;
  std::string tekst_;
  std::vector<std::string> nazwy_;  // objects: the member names, parallel to dzieci_
  std::vector<WezelJson> dzieci_;
};

// The value of the text, or nullopt (with the reason) when it is not one whole JSON value.
std::optional<WezelJson> CzytajJson(std::string_view tekst, std::string* blad = nullptr);

}  // namespace qv
