#pragma once
// The SOAP 1.1 messages of the e-declaration gateway (document/literal, the types in the
// namespace kPrzestrzenBramki): the requests are built as XML documents and the answers are
// read by parsing, element by element; nothing is cut out of the text.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

inline constexpr const char* kPrzestrzenSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr const char* kPrzestrzenBramki = "https://bramka.e-deklaracje.mf.gov.pl/xsd";

enum class OperacjaBramki { sendDocument, sendUnsignDocument, requestUPO };

// The operation's name, which is also its SOAPAction after "urn:".
const char* NazwaOperacji(OperacjaBramki operacja);

// The request envelopes. The document goes as the Base64 text it is given in.
std::string KopertaWyslania(OperacjaBramki operacja, std::string_view dokumentB64);
std::string KopertaZadaniaUpo(std::string_view refId);

// The longest reference number the gateway gives (its receipt's NumerReferencyjny: a token
// of 1 to 240 characters); an answer with a longer one is refused.
inline constexpr std::size_t kMaksZnakowNumeruReferencyjnego = 240;

// What an answer carries: refId for the sending operations, upo for requestUPO.
struct OdpowiedzBramki {
  std::string refId;
  int status = 0;
  std::string statusOpis;
  std::string upo;
};

struct OdczytOdpowiedzi {
  std::optional<OdpowiedzBramki> odpowiedz;
  // When there is no answer: why, in words for the user (a SOAP fault's own text included).
  std::string blad;
  bool usterkaSoap = false;  // the gateway answered with a SOAP fault
  // A requestUPO answer of 200 to 299 refused for its receipt (none, or not one): its status
  // and description, which say nothing wrong of the connection.
  std::optional<OdpowiedzBramki> bezUpo;
};

// Reads the answer to the given operation: a SOAP 1.1 envelope whose body holds the operation's
// response element with a whole-number status. A receipt that comes with a status from 200 to
// 299 must be well-formed XML holding a "Potwierdzenie" element, or the answer is refused.
OdczytOdpowiedzi OdczytajOdpowiedz(OperacjaBramki operacja, std::string_view tekst);

}  // namespace qv
