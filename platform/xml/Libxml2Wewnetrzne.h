#pragma once
// Shared inner pieces of the XML layer (not for use outside platform/xml).

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <string>
#include <string_view>
#include <vector>

namespace qv::xmlwewn {

// Collects libxml2's messages while it lives instead of letting them go to the error
// stream; restores the previous handler when it ends.
class ZbieraczBledow {
 public:
  ZbieraczBledow();
  ~ZbieraczBledow();
  ZbieraczBledow(const ZbieraczBledow&) = delete;
  ZbieraczBledow& operator=(const ZbieraczBledow&) = delete;

  std::vector<std::string> bledy;
  // The node each of bledy concerns (nullptr where libxml2 names none), in the same order.
  std::vector<void*> wezly;
  // Warnings too, kept apart: libxml2 reports a skipped import as a warning.
  std::vector<std::string> ostrzezenia;

 private:
  static void obsluz(void* kontekst, xmlErrorPtr blad);
  xmlStructuredErrorFunc poprzedniaFunkcja_;
  void* poprzedniKontekst_;
  xmlGenericErrorFunc poprzedniaOgolna_;
  void* poprzedniKontekstOgolny_;
};

// The one way this layer parses: no network, no outside DTD or entity, blanks between
// elements dropped, and a document with a document type declaration refused. `url` is the
// base for relative references (may be null). Null and `blad` on any failure.
xmlDocPtr CzytajBezpiecznie(std::string_view tekst, const char* url, std::string& blad);

std::string Polacz(const std::vector<std::string>& linie);

}  // namespace qv::xmlwewn
