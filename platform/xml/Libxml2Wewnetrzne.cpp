/*
 * Parses XML text with no outside sources and gathers libxml2's messages while it does so.
 * CzytajBezpiecznie first blocks outside sources, then puts a ZbieraczBledow in place, so that
 * what libxml2 reports during the parse lands in its lists and the first error can go into `blad`.
 * The collector swaps libxml2's handlers when it is built and puts the old ones back when it ends,
 * so nested collectors must end in the reverse order of their creation.
 */
#include "platform/xml/Libxml2Wewnetrzne.h"

#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include "platform/xml/ZrodlaZewnetrzne.h"

namespace qv::xmlwewn {

namespace {

std::string Opis(xmlErrorPtr b) {
  std::string opis = b->message ? b->message : "nieznany błąd";
  while (!opis.empty() && (opis.back() == '\n' || opis.back() == '\r' || opis.back() == ' ')) opis.pop_back();
  if (b->line > 0) opis = "wiersz " + std::to_string(b->line) + ": " + opis;
  return opis;
}

void CichaOgolna(void*, const char*, ...) {}

}  // namespace

ZbieraczBledow::ZbieraczBledow()
    : poprzedniaFunkcja_(xmlStructuredError),
      poprzedniKontekst_(xmlStructuredErrorContext),
      poprzedniaOgolna_(xmlGenericError),
      poprzedniKontekstOgolny_(xmlGenericErrorContext) {
  xmlSetStructuredErrorFunc(this, &ZbieraczBledow::obsluz);
  xmlSetGenericErrorFunc(nullptr, &CichaOgolna);
}

ZbieraczBledow::~ZbieraczBledow() {
  xmlSetStructuredErrorFunc(poprzedniKontekst_, poprzedniaFunkcja_);
  xmlSetGenericErrorFunc(poprzedniKontekstOgolny_, poprzedniaOgolna_);
}

void ZbieraczBledow::obsluz(void* kontekst, xmlErrorPtr blad) {
  if (kontekst == nullptr || blad == nullptr) return;
  auto* z = static_cast<ZbieraczBledow*>(kontekst);
  if (blad->level == XML_ERR_WARNING)
    z->ostrzezenia.push_back(Opis(blad));
  else {
    z->bledy.push_back(Opis(blad));
    z->wezly.push_back(blad->node);
  }
}

std::string Polacz(const std::vector<std::string>& linie) {
  std::string wynik;
  for (const auto& l : linie) {
    if (!wynik.empty()) wynik += "\n";
    wynik += l;
  }
  return wynik;
}

xmlDocPtr CzytajBezpiecznie(std::string_view tekst, const char* url, std::string& blad) {
  // Nothing from outside the text may be read while it is parsed.
  ZrodlaZewnetrzne::Blokada blokada(ZrodlaZewnetrzne::Zakres::Nic());
  ZbieraczBledow zbieracz;
  xmlParserCtxtPtr ctx = xmlNewParserCtxt();
  if (ctx == nullptr) {
    blad = "Brak pamięci do odczytu dokumentu XML";
    return nullptr;
  }
  const int opcje = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOCDATA;
  xmlDocPtr doc = xmlCtxtReadMemory(ctx, tekst.data(), static_cast<int>(tekst.size()), url, nullptr, opcje);
  // The flag lives in the context, so it is read before the context is freed; the tree outlives
  // the context and belongs to the caller once returned.
  bool poprawny = ctx->wellFormed != 0;
  xmlFreeParserCtxt(ctx);
  if (doc == nullptr || !poprawny) {
    if (doc != nullptr) xmlFreeDoc(doc);
    blad = "Dokument XML nie jest poprawny";
    if (!zbieracz.bledy.empty()) blad += ": " + zbieracz.bledy.front();
    return nullptr;
  }
  // A DOCTYPE shows itself as a subset of the finished tree, so the refusal comes after a
  // successful parse and has to free the tree.
  if (doc->intSubset != nullptr || doc->extSubset != nullptr) {
    xmlFreeDoc(doc);
    blad = "Dokument XML z deklaracją typu dokumentu (DOCTYPE) nie jest przyjmowany";
    return nullptr;
  }
  return doc;
}

}  // namespace qv::xmlwewn
