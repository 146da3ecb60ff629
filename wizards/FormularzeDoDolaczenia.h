#pragma once
// The forms an open set may still take, as the attach wizard lists them (caption, identifier),
// and what attaching and opening each identifier means: the set's DodajFormularz arguments,
// the PIT/D owner and carrier, and the launcher with its arguments. Pure: tested as tables.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/set/DrzewoFormularzy.h"

namespace qv {

class FormularzZestawienie;

struct FormularzDoDolaczenia {
  std::string podpis;
  std::string id;  // empty: the placeholder of an empty list
  friend bool operator==(const FormularzDoDolaczenia&, const FormularzDoDolaczenia&) = default;
};

inline constexpr const char* kBrakFormularzy = "Brak możliwości dodania formularza";

std::vector<FormularzDoDolaczenia> FormularzeDoDodania(const FormularzZestawienie& z);

// One identifier of the attach wizard.
struct IdentyfikatorFormularza {
  std::string id;
  std::optional<int> osoba;  // DodajFormularz's filer (none for PIT/D and PIT-2K)
  std::string kod;
  std::string zalacznikDo;
  std::optional<int> pitDKogo, pitDGdzie;
  WywolanieFormularza uruchom;
};

// The identifier's row, or none for an identifier the wizard does not know.
std::optional<IdentyfikatorFormularza> ZnajdzIdentyfikator(const std::string& id);
std::string TekstBlednegoIdentyfikatora(const std::string& id);

}  // namespace qv
