#pragma once
// What a step changes in the set, read off the result the step makes rather than reasoned
// apart from it: the step is made on a copy of the set (its content as its file holds it),
// the copy recomputed, and the last page names the difference between the set and that copy;
// "Zakończ" then makes the same step on the set and keeps the result only where it is the
// copy's, value for value, so that the page and the set cannot part.
//
// The difference names each information slip (PIT-11, PIT-40A/11A) a person's list gains, loses
// or holds otherwise; for every main return and attachment the set files before and after,
// each position whose value changes (both persons' columns, as the form holds them); and every
// form that joins or leaves what the set files ("Zapisany zostanie formularz PIT-11 nr 1
// podatnika: …", "Zmienią się pozycje formularza PIT-37:", "    poz. 52: 99,00 → 3 500,00").
//
// Headless: tested on the set and its forms.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv {

class FormularzDane;
class FormularzZestawienie;
class Wartosc;
struct RegulaKwoty;

// The lines naming what differs between `przed` and `po`; empty when nothing does. A form that
// leaves the set is named with what it held, or, `zWartosciamiUsunietych` false (the question
// before that form is detached), by its name alone.
std::vector<std::string> LinieRoznicyZestawow(const FormularzZestawienie& przed, const FormularzZestawienie& po,
                                              bool zWartosciamiUsunietych = true);

// "podatnika (Piotr Wójcik)", "małżonka (Magdalena Wójcik)": a person of the set as the last
// pages name them, the name left out while none is typed.
std::string OsobaZestawu(const FormularzZestawienie& z, int n);
// The name of a form of the set as the last pages list it: "PIT/B nr 1 (do PIT-36)".
std::string NazwaFormularzaZestawu(const FormularzDane& fd);
// The rule of the amount field that shows value `sub` of position `poz` on the form's page, as
// the form's module gives it for the set's filing mode (the rule the set's reader checks a
// file's amounts by); a value the data hold alone by its position's field on the page. Null
// for a field that holds no amount: a tick box, a code, a text.
const RegulaKwoty* RegulaKwotyPola(const FormularzDane& fd, int poz, int sub);
// A value as the last pages write it, by the kind of its field: an amount with its grosze
// ("46 200,00"), an amount in whole złoty such as an advance ("2 400"), a ticked box
// ("zaznaczone"); a count, a year or a code as it stands.
std::string TekstWartosciPola(const FormularzDane* fd, int poz, int sub, const std::string& t);

// A step made on a copy of the set. Made with the set as it is now; the copy holds the result
// the step makes (none where the step could not be made or failed on it).
class ZmianaNaKopii {
 public:
  using Krok = std::function<bool(FormularzZestawienie&)>;
  ZmianaNaKopii(const FormularzZestawienie& z, Krok krok);
  ~ZmianaNaKopii();
  ZmianaNaKopii(ZmianaNaKopii&&) noexcept;
  ZmianaNaKopii& operator=(ZmianaNaKopii&&) noexcept;

  // The set as the step leaves it; null where the step could not be made.
  const FormularzZestawienie* po() const { return po_.get(); }
  // The difference between `przed` (the set the copy was made of) and the result.
  std::vector<std::string> Linie(const FormularzZestawienie& przed, bool zWartosciamiUsunietych = true) const;
  // Linie(z) of the set `z` the copy was made of, as it was then: the lines the last page shows
  // right after the copy is made, taken once.
  const std::vector<std::string>& LinieStrony() const { return linie_; }
  // "Zakończ": the same step made on the set, true where it was made. Where the set is no longer
  // what the copy was made of (the page on screen handed over a value since), a fresh copy is
  // made of it, and the step is made only where that copy gives the lines the page named;
  // otherwise, and where the step failed, nothing is done, false, and Powod() says why in words
  // for the user. A result that parts from the copy's (a fault: the page named another) is
  // told, value by value.
  bool Zachowaj(FormularzZestawienie& z) const;
  // Why the last Zachowaj did nothing; empty after one that kept the step.
  const std::string& Powod() const { return powod_; }

 private:
  Krok krok_;
  // The set's content the copy was made of (Eksportuj), and the copy.
  std::unique_ptr<Wartosc> przed_;
  std::unique_ptr<FormularzZestawienie> po_;
  // The difference the last page is read off: the set the copy was made of against the copy.
  std::vector<std::string> linie_;
  mutable std::string powod_;
};

}  // namespace qv
