// libFuzzer target: the set's content as the program reads it, past the file's envelope: the
// composition, the forms with their position records (through every form module of the
// program), the e-declarations (through the program's e-declaration
// model), the PIT-11 entries and the children. Whatever the bytes, reading gives a set or a
// run-time error for the caller to report; a set read computes, exports and writes again,
// and every e-declaration it holds writes a well-formed XML document.

#include <libxml/parser.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "forms/ModulyProgramu.h"
#include "forms/edeklaracja/SerwisEDeklaracjiModelu.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/UslugiZestawienia.h"
#include "lib/setfile/PlikZestawu.h"
#include "platform/core/BladWykonania.h"
#include "platform/ui/Komunikaty.h"

namespace {

std::shared_ptr<qv::KomunikatyNagrywane> komunikaty;

bool Poprawny(const std::string& xml) {
  xmlDocPtr d = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  const bool dobry = d != nullptr;
  xmlFreeDoc(d);
  return dobry;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The program's headless connections of its form modules and e-declarations.
  qv::ZarejestrujModulyProgramu();
  qv::USLUGI_ZESTAWIENIA().edeklaracje = std::make_shared<qv::SerwisEDeklaracjiModelu>();
  // No one answers: every question gets "no", every notice is kept and dropped.
  komunikaty = std::make_shared<qv::KomunikatyNagrywane>();
  qv::UstawKomunikaty(komunikaty);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  const std::string_view bajty(reinterpret_cast<const char*>(dane), rozmiar);
  auto s = vivevodo::PlikZestawu::dekodujStrukture(bajty);
  if (!s) return 0;
  auto z = std::make_unique<qv::FormularzZestawienie>();
  qv::STAN().UstawAktywneZestawienie(z.get());
  try {
    if (z->Importuj(qv::Wartosc(s->zawartosc), "")) {
      z->ObliczWszystko(1);  // one pass: the computation on hostile data, not its convergence
      vivevodo::PlikZestawu::kodujStrukture(s->opis, z->Eksportuj());
      for (const auto& e : z->aEDeklaracje) {
        const std::string xml = e->TekstXML();
        if (!xml.empty() && !Poprawny(xml)) std::abort();
      }
    }
  } catch (const qv::BladWykonania&) {
    // A run-time error of a damaged list: the document controller reports it to the user.
  }
  qv::STAN().UstawAktywneZestawienie(nullptr);
  komunikaty->wyczysc();
  return 0;
}
