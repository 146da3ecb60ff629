#pragma once
// The forms tree: what the left panel holds for the open set, and how that description is
// laid onto the items already shown so that an unchanged rebuild touches nothing.
//
// The description is a tree of plain nodes built from the set's flags and counters (pure, so
// it is tested as a table). Each node that opens a form names the form's code and the
// launcher's arguments; the controller turns that into the item's action. The view is reached through ElementDrzewa and
// WidokDrzewa, which the window side implements over its tree widget.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qv {

class FormularzZestawienie;

// A form, by its code, and the arguments the tree passes to its module's launcher.
struct WywolanieFormularza {
  std::string kod;  // "PIT36"
  std::vector<int> argumenty;
  friend bool operator==(const WywolanieFormularza&, const WywolanieFormularza&) = default;
};

// The pictures of the items.
enum ObrazWezla : int {
  kObrazFolder = 3,     // a return with its attachments, a person, a kind held by both spouses
  kObrazFormularz = 4,  // a form sheet
  kObrazZalacznik = 5,  // a sheet with a paper clip
  kObrazPodatnik = 6,   // the taxpayer's copy under a folder
  kObrazMalzonek = 7,   // the spouse's copy under a folder
};

struct WezelDrzewa {
  // None: a grouping node that shows nothing itself (the root).
  std::optional<std::string> podpis;
  // None: a folder, whose selection does nothing.
  std::optional<WywolanieFormularza> wywolanie;
  int obraz = 0;
  // With the caption, tells whether a shown item still stands for this node; never shown.
  std::string klucz;
  std::vector<WezelDrzewa> dzieci;
  // The return whose group the node stands in (its attachments and ORD-ZU); empty outside one.
  // Tells apart the items of one attachment kind held for two returns of one person.
  std::string zeznanie;
};

// The description of the whole tree for the set; an empty root when the set is not composed
// yet (Zainicjalizowany false).
WezelDrzewa ZbudujDrzewoFormularzy(const FormularzZestawienie& z);

// One shown item (or the invisible root item) of the tree view.
class ElementDrzewa {
 public:
  using Akcja = std::function<void()>;
  virtual ~ElementDrzewa() = default;
  virtual std::string podpis() const = 0;
  virtual std::string klucz() const = 0;
  // The children in display order.
  virtual std::vector<ElementDrzewa*> dzieci() const = 0;
  // Appends a new child made from the node (caption, image, key) with the action.
  virtual ElementDrzewa* dodaj(const WezelDrzewa& w, Akcja akcja) = 0;
  // Inserts a new child after `po`, or first when `po` is null.
  virtual ElementDrzewa* wstaw(ElementDrzewa* po, const WezelDrzewa& w, Akcja akcja) = 0;
  // Removes the child with everything under it.
  virtual void usun(ElementDrzewa* dziecko) = 0;
  virtual void ustawAkcje(Akcja akcja) = 0;
};

// The tree view as the controller drives it.
class WidokDrzewa {
 public:
  virtual ~WidokDrzewa() = default;
  virtual ElementDrzewa& korzen() = 0;
  // Off: selecting an item runs nothing (while the tree is being changed).
  virtual void Wlacz(bool wlacz = true) = 0;
  // Expands every item.
  virtual void rozwin() = 0;
  // Removes every item (each one's action neutralised first) and repaints the form area.
  virtual void usun() = 0;
  // Makes the item current without running its action; none: no item is current.
  virtual void oznacz(ElementDrzewa* element) = 0;
};

// Makes the action of a node that opens a form.
using FabrykaAkcji = std::function<ElementDrzewa::Akcja(const WezelDrzewa&)>;

// Removes the children of `element` that do not match the nodes at their positions (and
// every child beyond them), recursing into those that match.
void odlaczZbedne(const std::vector<WezelDrzewa>& wezly, ElementDrzewa& element);
// Makes the items missing under `element` for the node at position `p` (1-based) and below.
void uzupelnijBrakujace(const WezelDrzewa& wezel, ElementDrzewa& element, const FabrykaAkcji& fabryka,
                        std::size_t p = 1);
// Neutralises the action of the item and of every item below it.
void wylaczWszystkie(ElementDrzewa& element);
// The whole refresh: selection off, detach, complete, expand, selection on.
void UzgodnijDrzewo(WidokDrzewa& widok, const WezelDrzewa& korzen, const FabrykaAkcji& fabryka);

// A form as the tree tells its items apart: its code, its filer (0 taxpayer, 1 spouse) and, for
// an attachment, the return it belongs to.
struct FormularzWDrzewie {
  std::string kod;
  int kto = 0;
  std::optional<std::string> zalacznikDo;
};
// The item laid from `korzen` (by UzgodnijDrzewo) that opens the form; null when none does.
ElementDrzewa* ElementFormularza(const WezelDrzewa& korzen, ElementDrzewa& element, const FormularzWDrzewie& f);

}  // namespace qv
