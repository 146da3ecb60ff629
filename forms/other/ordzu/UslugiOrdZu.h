#pragma once
// What the ORD-ZU module needs of the form window and the document controller, in one
// object the program fills at start-up and tests replace (USLUGI_ORDZU(), Resetuj()). A
// member not installed gives what the set would do without that side: no forms tree to
// rebuild, no window to show the ORD-ZU in.
//
// Besides the seams it keeps the selector that the form window re-opens an ORD-ZU by
// (DoKtoregoSkladaOrdZU: 1..7, the main return of the ORD-ZU opened last).

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qv {

// The window side of UruchomOrdZU: the tab bar of the form area and the form window's
// lifecycle, as the form window (OknoFormularza) provides them.
class OknoOrdZu {
 public:
  virtual ~OknoOrdZu() = default;
  // The form now on screen is ended (ZakonczenieFormularza) and its tabs removed
  // (ZFormularz:usunWszystkie).
  virtual void ZakonczPoprzedni() = 0;
  // InicjalizacjaFormularza: false when the form window cannot be set up.
  virtual bool Inicjalizuj() = 0;
  // TWORZGRUPEZAKLADEK and ZFormularz:formularz (title, page count): a new tab bar, one tab
  // per page, F sized to the pages.
  virtual void UtworzZakladki(const std::string& tytul, int stron) = 0;
  // The width of the tab bar the page is shown in (its realSize); absent: wide enough.
  virtual std::optional<double> SzerokoscZakladek() const { return std::nullopt; }
  // ZFormularz:utworzono and ZFormularz:dostosuj, once the pages are in F.
  virtual void Utworzono() = 0;
  // F[1]:aktywuj on tab 1: the page shown with its active field.
  virtual void Pokaz() = 0;
};

struct UslugiOrdZu {
  // Serializator:stworzMenu, the forms tree rebuilt after an ORD-ZU joined or left the set.
  std::function<void()> odswiezDrzewo;
  // The window side of UruchomOrdZU. Not installed: the ORD-ZU cannot be shown.
  std::shared_ptr<OknoOrdZu> okno;
  // DoKtoregoSkladaOrdZU.
  std::optional<int> doKtoregoSklada;

  void Resetuj();
};

UslugiOrdZu& USLUGI_ORDZU();

}  // namespace qv
