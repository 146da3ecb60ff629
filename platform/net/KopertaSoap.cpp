/*
 * Builds the gateway's request envelopes and turns its replies into either an OdpowiedzBramki or a
 * reason for refusing them. Both public builders go through Koperta. The reader descends from the
 * envelope to the body and its first element, which must be a fault or the response to the
 * operation that was asked. Failed checks return at once through Blad, so a filled odpowiedz means
 * that the checks for that operation passed. Nothing is kept between calls.
 */
#include "platform/net/KopertaSoap.h"

#include <charconv>
#include <limits>
#include <vector>

#include "platform/core/Tekst.h"
#include "platform/xml/XmlDokument.h"
#include "platform/xml/XmlElement.h"

namespace qv {

namespace {

// For requestUPO this gives "requestUPOResponse", the element name the reader insists on.
std::string NazwaOdpowiedzi(OperacjaBramki operacja) { return std::string(NazwaOperacji(operacja)) + "Response"; }

std::string Koperta(const char* operacja, std::initializer_list<std::pair<const char*, std::string_view>> pola) {
  XmlDokument dok;
  XmlElement korzen = dok.GetRootElement();
  XmlElement koperta = korzen.addChild(XmlElement::nowy(korzen, "soapenv:Envelope"));
  // The prefixes are written by hand into the element names below, so these two declarations must
  // match them exactly.
  koperta.setAtribute("xmlns:soapenv", kPrzestrzenSoap11);
  koperta.setAtribute("xmlns:xsd", kPrzestrzenBramki);
  koperta.addChild(XmlElement::nowy(koperta, "soapenv:Header"));
  XmlElement cialo = koperta.addChild(XmlElement::nowy(koperta, "soapenv:Body"));
  XmlElement op = cialo.addChild(XmlElement::nowy(cialo, std::string("xsd:") + operacja));
  for (const auto& [nazwa, wartosc] : pola) op.addChild(XmlElement::nowy(op, std::string("xsd:") + nazwa, wartosc));
  return dok.save();
}

// Compares the namespace, not the prefix: "soap:Envelope" and "S:Envelope" are equal here if both
// prefixes stand for the same namespace.
bool JestElementem(const XmlElement& e, std::string_view nazwa, std::string_view przestrzen) {
  return e.nazwaLokalna() == nazwa && e.przestrzenNazw() == przestrzen;
}

// The children of the response element are qualified in the gateway's namespace; an
// unqualified child is read as well.
std::optional<XmlElement> Dziecko(const XmlElement& rodzic, std::string_view nazwa) {
  for (const XmlElement& d : rodzic.GetChildList())
    if (d.nazwaLokalna() == nazwa && (d.przestrzenNazw() == kPrzestrzenBramki || d.przestrzenNazw().empty())) return d;
  return std::nullopt;
}

std::optional<int> LiczbaCalkowita(std::string_view t) {
  t = Obetnij(t);
  // from_chars does not accept a leading plus, so it is removed first: "+200" reads as 200.
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty()) return std::nullopt;
  long long w = 0;
  auto [koniec, blad] = std::from_chars(t.data(), t.data() + t.size(), w);
  // The number must use up the whole text; "200 OK" stops after 200 and is refused.
  if (blad != std::errc{} || koniec != t.data() + t.size()) return std::nullopt;
  // Parsing into a wider type lets 3000000000 be recognised as too large instead of being changed
  // by the cast.
  if (w < std::numeric_limits<int>::min() || w > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(w);
}

// Tests the element itself, then its descendants at any depth, by local name whatever the
// namespace.
bool ZawieraPotwierdzenie(const XmlElement& e) {
  if (e.nazwaLokalna() == "Potwierdzenie") return true;
  for (const XmlElement& d : e.GetChildList())
    if (ZawieraPotwierdzenie(d)) return true;
  return false;
}

// Leaves odpowiedz empty, which marks the failure; callers add usterkaSoap or bezUpo where they
// apply.
OdczytOdpowiedzi Blad(std::string opis) {
  OdczytOdpowiedzi o;
  o.blad = std::move(opis);
  return o;
}

}  // namespace

const char* NazwaOperacji(OperacjaBramki operacja) {
  switch (operacja) {
    case OperacjaBramki::sendDocument:
      return "sendDocument";
    case OperacjaBramki::sendUnsignDocument:
      return "sendUnsignDocument";
    case OperacjaBramki::requestUPO:
      return "requestUPO";
  }
  // Reached only for a value outside the enumerators. The result is never null, so callers can
  // build a std::string from it.
  return "";
}

std::string KopertaWyslania(OperacjaBramki operacja, std::string_view dokumentB64) {
  return Koperta(NazwaOperacji(operacja), {{"document", dokumentB64}});
}

std::string KopertaZadaniaUpo(std::string_view refId) { return Koperta("requestUPO", {{"refId", refId}}); }

OdczytOdpowiedzi OdczytajOdpowiedz(OperacjaBramki operacja, std::string_view tekst) {
  XmlDokument dok;
  if (Obetnij(tekst).empty()) return Blad("odpowiedź jest pusta");
  if (!dok.wczytajTekst(tekst)) return Blad("odpowiedź nie jest poprawnym dokumentem XML");
  XmlElement koperta = dok.elementGlowny();
  if (!koperta || !JestElementem(koperta, "Envelope", kPrzestrzenSoap11))
    return Blad("odpowiedź nie jest komunikatem SOAP");

  // Searched for by name because a Header may stand before it.
  std::optional<XmlElement> cialo;
  for (const XmlElement& d : koperta.GetChildList())
    if (JestElementem(d, "Body", kPrzestrzenSoap11)) cialo = d;
  if (!cialo) return Blad("komunikat SOAP nie ma treści (Body)");
  const std::vector<XmlElement> tresc = cialo->GetChildList();
  if (tresc.empty()) return Blad("komunikat SOAP ma pustą treść");

  // Refers into tresc, so that vector must outlive it. Later elements of the body are ignored.
  const XmlElement& wynik = tresc.front();
  // Tested before the response name; otherwise a fault would be reported as an answer to another
  // operation.
  if (JestElementem(wynik, "Fault", kPrzestrzenSoap11)) {
    std::string opis;
    for (const XmlElement& d : wynik.GetChildList())
      if (d.nazwaLokalna() == "faultstring") opis = std::string(Obetnij(d.GetValue()));
    OdczytOdpowiedzi o = Blad(opis.empty() ? "bramka zgłosiła błąd SOAP" : "bramka zgłosiła błąd SOAP: " + opis);
    o.usterkaSoap = true;
    return o;
  }
  if (!JestElementem(wynik, NazwaOdpowiedzi(operacja), kPrzestrzenBramki))
    return Blad("odpowiedź nie dotyczy operacji " + std::string(NazwaOperacji(operacja)));

  auto status = Dziecko(wynik, "status");
  if (!status) return Blad("odpowiedź nie zawiera statusu");
  auto kod = LiczbaCalkowita(status->GetValue());
  if (!kod) return Blad("status odpowiedzi nie jest liczbą całkowitą");

  OdpowiedzBramki odp;
  odp.status = *kod;
  if (auto opis = Dziecko(wynik, "statusOpis")) odp.statusOpis = std::string(Obetnij(opis->GetValue()));
  if (operacja == OperacjaBramki::requestUPO) {
    if (auto upo = Dziecko(wynik, "upo")) odp.upo = upo->GetValue();
    // Only these statuses promise a receipt. A 301 without one is still a readable answer, and
    // whatever upo holds then goes on unchecked.
    if (odp.status >= 200 && odp.status <= 299) {
      // The receipt is an XML document carried as text inside the answer, hence a second parse.
      // Its root is asked for only after that parse succeeds.
      XmlDokument potwierdzenie;
      std::optional<std::string> brak;
      if (Obetnij(odp.upo).empty())
        brak = "bramka nie przekazała UPO mimo statusu " + std::to_string(odp.status);
      else if (!potwierdzenie.wczytajTekst(odp.upo) || !potwierdzenie.elementGlowny() ||
               !ZawieraPotwierdzenie(potwierdzenie.elementGlowny()))
        brak = "przekazane UPO nie jest poprawnym dokumentem potwierdzenia";
      if (brak) {
        OdczytOdpowiedzi o = Blad(*brak);
        // The rejected text is dropped while status and description go on in bezUpo: a 200 with an
        // empty upo gives a reason in blad and bezUpo->status of 200.
        odp.upo.clear();
        o.bezUpo = std::move(odp);
        return o;
      }
    }
  } else if (auto ref = Dziecko(wynik, "refId")) {
    // A missing refId is no error at this point and leaves the field empty; CzyPrzyjetoDokument
    // weighs it together with the status.
    odp.refId = std::string(Obetnij(ref->GetValue()));
    // A number of exactly 240 passes, 241 is refused.
    if (LiczbaZnakow(odp.refId) > kMaksZnakowNumeruReferencyjnego)
      return Blad("numer referencyjny ma " + std::to_string(LiczbaZnakow(odp.refId)) + " znaków, a bramka nadaje numery najwyżej " +
                  std::to_string(kMaksZnakowNumeruReferencyjnego));
  }
  OdczytOdpowiedzi o;
  o.odpowiedz = std::move(odp);
  return o;
}

}  // namespace qv
