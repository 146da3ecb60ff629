/*
 * Appends the taxpayer's identifying data and income amount to a copy of a declaration. The text
 * is parsed into a tree of its own, extended under the root and serialised again, so the caller's
 * document is untouched. The namespace address is process-wide state, read at each call, so a
 * change affects only later documents.
 */
#include "edecl/wysylka/DaneAutoryzujace.h"

#include <libxml/tree.h>

#include <cstring>

#include "edecl/wysylka/DokumentXml.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {
std::string& AdresPodpisu() {
  static std::string adres = "http://e-deklaracje.mf.gov.pl/Repozytorium/Definicje/Podpis/";
  return adres;
}
const xmlChar* X(const std::string& t) { return reinterpret_cast<const xmlChar*>(t.c_str()); }
}  // namespace

std::string AdresDefinicjiPodpisu() { return AdresPodpisu(); }
void UstawAdresDefinicjiPodpisu(std::string adres) { AdresPodpisu() = std::move(adres); }

std::optional<std::string> DodajDaneAutoryzujace(std::string_view dokument, const DaneAutoryzujace& dane) {
  if (!dane.nKwota) return std::nullopt;
  auto d = DokumentXml::Czytaj(dokument);
  if (!d) return std::nullopt;
  xmlNodePtr korzen = d->korzen();
  // libxml2 keeps the prefix out of the name, so a root written with a namespace prefix passes
  // too.
  if (std::strcmp(reinterpret_cast<const char*>(korzen->name), "Deklaracja") != 0) return std::nullopt;

  xmlNodePtr element = xmlNewDocNode(d->doc(), nullptr, X("DaneAutoryzujace"), nullptr);
  // The declaration sits on the new element itself, so its prefix resolves whatever the root
  // declares; the children below reuse the same namespace.
  xmlNsPtr ns = xmlNewNs(element, X(AdresPodpisu()), X("podp"));
  xmlSetNs(element, ns);
  xmlAddChild(korzen, element);
  auto dziecko = [&](const char* nazwa, std::string_view tekst) {
    // Typed by the user: what XML cannot hold would make the signed document unreadable.
    const std::string wartosc = TekstXml(tekst);
    xmlNodePtr c = xmlNewDocNode(d->doc(), ns, X(nazwa), nullptr);
    // Content is added as raw text, so an "&" in a name is escaped on output instead of being read
    // as an entity.
    xmlNodeAddContentLen(c, reinterpret_cast<const xmlChar*>(wartosc.data()), static_cast<int>(wartosc.size()));
    xmlAddChild(element, c);
  };
  // Exactly one identifier is written; the other field is ignored even when filled.
  if (dane.lNIP)
    dziecko("NIP", Obetnij(dane.cNIP));
  else
    dziecko("PESEL", Obetnij(dane.cPESEL));
  dziecko("ImiePierwsze", Obetnij(dane.cImiePierwsze));
  dziecko("Nazwisko", Obetnij(dane.cNazwisko));
  dziecko("DataUrodzenia", Obetnij(dane.cDataUrodzenia));
  dziecko("Kwota", STRTRIM(*dane.nKwota, std::nullopt, 2));
  return d->Tekst();
}

}  // namespace qv
