/*
 * Builds SOAP requests for a gateway, parses them back as XML, and feeds handwritten replies to
 * the reader. Three outcomes are kept apart: a filled answer, a refusal with an error text, and a
 * SOAP fault, which has the error text and a flag as well. The reply texts come from two nested
 * helpers, one for the envelope and one for the response element inside it, so a case can spoil
 * one layer and leave the other intact. The tests share only constants and can run in any order.
 */
#include <gtest/gtest.h>

#include "platform/net/KopertaSoap.h"
#include "platform/xml/XmlDokument.h"
#include "platform/xml/XmlElement.h"

namespace qv {
namespace {

const std::string kSoap = kPrzestrzenSoap11;
const std::string kNs = kPrzestrzenBramki;

// The body is pasted in as raw markup, so callers must escape text themselves. There is no Header
// element, so the accepted replies also show that the reader does not require one.
std::string Koperta(const std::string& cialo) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope xmlns:soapenv=\"" + kSoap + "\"><soapenv:Body>" +
         cialo + "</soapenv:Body></soapenv:Envelope>";
}
// The element name is the operation plus "Response": "requestUPO" gives ns:requestUPOResponse. The
// ns prefix is declared on that element, so children may use it, while a child without a prefix is
// in no namespace.
std::string Odpowiedz(const std::string& operacja, const std::string& dzieci) {
  return Koperta("<ns:" + operacja + "Response xmlns:ns=\"" + kNs + "\">" + dzieci + "</ns:" + operacja + "Response>");
}
// This text has its own XML declaration, which is not allowed in the middle of a document, so it
// can be embedded only as character data.
const std::string kUpo =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Potwierdzenie wersjaSchemy=\"6-0\">"
    "<NumerReferencyjny>abc</NumerReferencyjny><SkrotZlozonejStruktury>0A1B</SkrotZlozonejStruktury></Potwierdzenie>";

TEST(KopertaSoap, RequestsAreGatewayMessagesWithTheValuesEscaped) {
  struct Przypadek {
    std::string koperta;
    const char* operacja;
    const char* pole;
    const char* wartosc;
  };
  const Przypadek przypadki[] = {
      {KopertaWyslania(OperacjaBramki::sendDocument, "PD94bWw+"), "sendDocument", "document", "PD94bWw+"},
      {KopertaWyslania(OperacjaBramki::sendUnsignDocument, "QUJD"), "sendUnsignDocument", "document", "QUJD"},
      {KopertaZadaniaUpo("ab<&>\"cd"), "requestUPO", "refId", "ab<&>\"cd"},
  };
  for (const auto& p : przypadki) {
    XmlDokument dok;
    // The fatal assertions stop the whole test, because the indexing below needs a parsed document
    // and lists of the expected size.
    ASSERT_TRUE(dok.wczytajTekst(p.koperta)) << p.koperta;
    XmlElement env = dok.elementGlowny();
    EXPECT_EQ(env.nazwaLokalna(), "Envelope");
    EXPECT_EQ(env.przestrzenNazw(), kSoap);
    auto czesci = env.GetChildList();
    // A request must carry a Header before its Body, unlike the replies built above.
    ASSERT_EQ(czesci.size(), 2u);
    EXPECT_EQ(czesci[0].nazwaLokalna(), "Header");
    EXPECT_EQ(czesci[1].nazwaLokalna(), "Body");
    auto op = czesci[1].GetChildList();
    ASSERT_EQ(op.size(), 1u);
    EXPECT_EQ(op[0].nazwaLokalna(), p.operacja);
    EXPECT_EQ(op[0].przestrzenNazw(), kNs);
    auto pola = op[0].GetChildList();
    ASSERT_EQ(pola.size(), 1u);
    EXPECT_EQ(pola[0].nazwaLokalna(), p.pole);
    EXPECT_EQ(pola[0].przestrzenNazw(), kNs);
    // Parsing undoes the escaping, so ab<&>"cd must come back unchanged; a raw < or & would
    // already have failed the parse.
    EXPECT_EQ(pola[0].GetValue(), p.wartosc);
  }
}

TEST(KopertaSoap, ReadsTheGatewaysAnswers) {
  auto wyslanie =
      OdczytajOdpowiedz(OperacjaBramki::sendUnsignDocument,
                        Odpowiedz("sendUnsignDocument",
                                  "<ns:refId> 40cf32ef75d875aed13300041abe21e2 </ns:refId><ns:status>301</ns:status>"
                                  "<ns:statusOpis>Dokument w trakcie przetwarzania</ns:statusOpis>"));
  // Must stay fatal, since the lines below dereference the answer. The spaces around refId in the
  // reply are expected to be trimmed.
  ASSERT_TRUE(wyslanie.odpowiedz) << wyslanie.blad;
  EXPECT_EQ(wyslanie.odpowiedz->refId, "40cf32ef75d875aed13300041abe21e2");
  EXPECT_EQ(wyslanie.odpowiedz->status, 301);
  EXPECT_EQ(wyslanie.odpowiedz->statusOpis, "Dokument w trakcie przetwarzania");

  // The receipt as the gateway sends it (in a CDATA section) and as escaped text; the
  // children unqualified as well.
  for (const std::string& upo :
       {"<![CDATA[" + kUpo + "]]>", std::string("&lt;Potwierdzenie&gt;&lt;/Potwierdzenie&gt;")}) {
    // Here status and statusOpis have no namespace while upo has one, and " 200 " must still be
    // read as 200.
    auto o =
        OdczytajOdpowiedz(OperacjaBramki::requestUPO,
                          Odpowiedz("requestUPO", "<ns:upo>" + upo + "</ns:upo><status> 200 </status><statusOpis/>"));
    ASSERT_TRUE(o.odpowiedz) << o.blad;
    EXPECT_EQ(o.odpowiedz->status, 200);
    // The search text leaves out the closing bracket because the first receipt has an attribute
    // after the element name. In the second, finding a real < shows that the escaped text was
    // decoded.
    EXPECT_NE(o.odpowiedz->upo.find("<Potwierdzenie"), std::string::npos);
  }
  // A negative status is a valid answer, not an error, and a missing upo is then left empty. With
  // status 200 the same gap is refused, as the next test shows.
  auto wToku = OdczytajOdpowiedz(OperacjaBramki::requestUPO, Odpowiedz("requestUPO", "<ns:status>-7</ns:status>"));
  ASSERT_TRUE(wToku.odpowiedz);
  EXPECT_EQ(wToku.odpowiedz->status, -7);
  EXPECT_TRUE(wToku.odpowiedz->upo.empty());
}

TEST(KopertaSoap, RefusesEverythingThatIsNotTheAnswerAsked) {
  // Complete fields, so that rows using them fail because of what surrounds the fields.
  const std::string ok = "<ns:refId>r</ns:refId><ns:status>301</ns:status><ns:statusOpis>x</ns:statusOpis>";
  struct Przypadek {
    const char* opis;
    OperacjaBramki operacja;
    std::string tekst;
  };
  // Each row breaks one thing. The cut at 150 characters falls before the closing tags. A lenient
  // number parser would read "30x" as 30 and "301.5" as 301, and 99999999999 exceeds a 32-bit int,
  // whose maximum is 2147483647. The row with status 250 shows that a receipt which is present
  // gets checked at statuses other than 200 too. In the last row, substr(38) drops the
  // 38-character XML declaration added by the helper; left after the DOCTYPE, it would make the
  // text malformed and hide whether the entity declaration is what gets refused.
  const Przypadek przypadki[] = {
      {"empty", OperacjaBramki::sendDocument, ""},
      {"blank", OperacjaBramki::sendDocument, " \r\n"},
      {"text", OperacjaBramki::sendDocument, "Service Unavailable"},
      {"html page", OperacjaBramki::sendDocument, "<html><body>502 Bad Gateway</body></html>"},
      {"truncated", OperacjaBramki::sendDocument, Odpowiedz("sendDocument", ok).substr(0, 150)},
      {"SOAP 1.2", OperacjaBramki::sendDocument,
       "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body><ns:sendDocumentResponse xmlns:ns=\"" +
           kNs + "\">" + ok + "</ns:sendDocumentResponse></e:Body></e:Envelope>"},
      {"no body", OperacjaBramki::sendDocument,
       "<soapenv:Envelope xmlns:soapenv=\"" + kSoap + "\"><soapenv:Header/></soapenv:Envelope>"},
      {"empty body", OperacjaBramki::sendDocument, Koperta("")},
      {"other operation", OperacjaBramki::sendDocument, Odpowiedz("sendUnsignDocument", ok)},
      {"other namespace", OperacjaBramki::sendDocument,
       Koperta("<ns:sendDocumentResponse xmlns:ns=\"urn:inna\">" + ok + "</ns:sendDocumentResponse>")},
      {"no status", OperacjaBramki::sendDocument, Odpowiedz("sendDocument", "<ns:refId>r</ns:refId>")},
      {"status not a number", OperacjaBramki::sendDocument, Odpowiedz("sendDocument", "<ns:status>OK</ns:status>")},
      {"status with junk", OperacjaBramki::sendDocument, Odpowiedz("sendDocument", "<ns:status>30x</ns:status>")},
      {"status a fraction", OperacjaBramki::sendDocument, Odpowiedz("sendDocument", "<ns:status>301.5</ns:status>")},
      {"status too big", OperacjaBramki::sendDocument, Odpowiedz("sendDocument", "<ns:status>99999999999</ns:status>")},
      {"200 without receipt", OperacjaBramki::requestUPO, Odpowiedz("requestUPO", "<ns:status>200</ns:status>")},
      {"receipt not XML", OperacjaBramki::requestUPO,
       Odpowiedz("requestUPO", "<ns:upo>UPO niedostepne</ns:upo><ns:status>200</ns:status>")},
      {"receipt without Potwierdzenie", OperacjaBramki::requestUPO,
       Odpowiedz("requestUPO", "<ns:upo><![CDATA[<Blad>x</Blad>]]></ns:upo><ns:status>250</ns:status>")},
      {"entity declaration", OperacjaBramki::sendDocument,
       "<?xml version=\"1.0\"?><!DOCTYPE e [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" +
           Odpowiedz("sendDocument", "<ns:refId>&x;</ns:refId><ns:status>301</ns:status>").substr(38)},
  };
  // Non-fatal checks let every row run, and opis names the one that failed. The fault flag must
  // stay false, since none of these replies contains a Fault element.
  for (const auto& p : przypadki) {
    auto o = OdczytajOdpowiedz(p.operacja, p.tekst);
    EXPECT_FALSE(o.odpowiedz) << p.opis;
    EXPECT_FALSE(o.blad.empty()) << p.opis;
    EXPECT_FALSE(o.usterkaSoap) << p.opis;
  }
}

// A fault gives no answer but sets the flag, which separates it from the refusals above. The
// children of Fault are unprefixed, as SOAP 1.1 has them.
TEST(KopertaSoap, SoapFaultCarriesItsText) {
  auto o = OdczytajOdpowiedz(OperacjaBramki::requestUPO,
                             Koperta("<soapenv:Fault><faultcode>soapenv:Server</faultcode>"
                                     "<faultstring>Usługa chwilowo niedostępna</faultstring></soapenv:Fault>"));
  EXPECT_FALSE(o.odpowiedz);
  EXPECT_TRUE(o.usterkaSoap);
  // A substring search leaves room for other text around the fault string, whose non-ASCII letters
  // must survive unchanged.
  EXPECT_NE(o.blad.find("Usługa chwilowo niedostępna"), std::string::npos) << o.blad;
}

}  // namespace
}  // namespace qv
