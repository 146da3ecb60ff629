/*
 * Moves seven printout texts between string members and an XML file, with one table of names and
 * member pointers driving both directions. Loading empties the members first and then fills them
 * from the elements found. A file that fails to parse sets a flag that makes every later save
 * refuse, until another load clears it.
 */
#include "lib/contractors/Szablony.h"

#include <array>
#include <system_error>

#include "platform/core/Tekst.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/ui/Komunikaty.h"
#include "platform/xml/WyborWezlow.h"
#include "platform/xml/XmlDokument.h"
#include "platform/xml/XmlElement.h"

namespace vivevodo {

namespace {

// Ties an element name to the member that holds its text; load and save both walk these pairs, so
// a new text needs one more row and a larger array size.
struct Tekst {
  const char* nazwa;
  std::string Szablony::*pole;
};

constexpr std::array<Tekst, 7> kTeksty = {{{"RWTytul", &Szablony::RWTytul},
                                           {"RWNaglowek", &Szablony::RWNaglowek},
                                           {"RWStopka", &Szablony::RWStopka},
                                           {"RNTytul", &Szablony::RNTytul},
                                           {"RNNaglowek", &Szablony::RNNaglowek},
                                           {"RNStopka", &Szablony::RNStopka},
                                           {"RPodpis", &Szablony::RPodpis}}};

}  // namespace

Szablony::Szablony(std::optional<std::filesystem::path> katalog)
    : cKatalog(katalog ? *katalog : qv::DaneHosta().katalogKorzenia) {}

bool Szablony::load() {
  // Texts of an earlier load must not survive when the file is missing, unreadable or lacks an
  // element.
  for (const Tekst& t : kTeksty) this->*t.pole = "";
  nieczytelny_ = false;
  std::error_code ec;
  if (!std::filesystem::exists(plik(), ec)) return true;
  qv::XmlDokument d;
  if (!d.load(plik())) {
    nieczytelny_ = true;
    qv::NIEPOWODZENIE("Nie można odczytać szablonów wydruków z pliku " + plik().string() + ": " + d.ostatniBlad());
    return false;
  }
  for (const Tekst& t : kTeksty) {
    qv::XmlElement w = qv::WybierzWezel(d.GetRootElement(), std::string("/Szablony/") + t.nazwa);
    // A missing element leaves its text empty and is not an error.
    if (w) this->*t.pole = w.GetValue();
  }
  return true;
}

bool Szablony::save() {
  if (nieczytelny_) {
    qv::NIEPOWODZENIE("Szablony wydruków nie zostały zapisane: plik " + plik().string() +
                      " nie dał się odczytać i zapis zastąpiłby jego treść.");
    return false;
  }
  qv::XmlDokument d;
  qv::XmlElement s = d.GetRootElement().addChild(qv::XmlElement::nowy(d.GetRootElement(), "Szablony"));
  // Only the written copy is trimmed; the member keeps its blanks until the next load.
  for (const Tekst& t : kTeksty) s.addChild(qv::XmlElement::nowy(s, t.nazwa, qv::Obetnij(this->*t.pole)));
  if (!d.save(plik())) {
    qv::NIEPOWODZENIE("Nie udało się zapisać szablonów wydruków do pliku " + plik().string() + ": " + d.ostatniBlad());
    return false;
  }
  return true;
}

}  // namespace vivevodo
