#pragma once
// The settings of the e-declaration gateway client: the production and the test address,
// the time-outs, and the one switch that lets tests talk plain HTTP to a gateway stand-in on
// this machine. They are kept in section [Bramka] of an INI file (the options file).

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/settings/PlikINI.h"

namespace qv {

struct UstawieniaBramki {
  // The gateway's published address; the test environment is another host with the same path.
  static constexpr const char* kAdresProdukcyjny = "https://bramka.e-deklaracje.mf.gov.pl/uslugi/dokumenty";
  static constexpr const char* kAdresTestowy = "https://test-bramka.edeklaracje.gov.pl/uslugi/dokumenty";

  std::string adresProdukcyjny = kAdresProdukcyjny;
  std::string adresTestowy = kAdresTestowy;
  // Where a sending goes: the test environment instead of the real gateway (the user's choice
  // in the options; with the diagnostics switch the program also asks at each sending).
  bool srodowiskoTestowe = false;

  // The address a sending goes to by the choice above.
  const std::string& adresWysylki() const { return srodowiskoTestowe ? adresTestowy : adresProdukcyjny; }

  // The trusted issuers of the gateway's receipts (UPO): a PEM file of their certificates,
  // which the certificate that signed a receipt must chain to. Empty (the default): no issuer
  // is judged, and a receipt is said to be intact with its issuer unchecked.
  std::filesystem::path wystawcyUpo;

  // Establishing the connection (TCP and TLS) and the whole exchange, upload included.
  std::chrono::milliseconds czasNawiazania{std::chrono::seconds(20)};
  std::chrono::milliseconds czasCalkowity{std::chrono::seconds(180)};

  // Plain http:// is accepted only with this switch on and only for a literal loopback
  // address (127.0.0.0/8, ::1). The real gateways are always reached over HTTPS with the
  // server's certificate and host name checked.
  bool dopuscHttpNaPetliZwrotnej = false;

  // Reads the section [Bramka] (keys Srodowisko = "produkcyjne" or "testowe", AdresProdukcyjny,
  // AdresTestowy, CzasNawiazaniaMs, CzasCalkowityMs, HttpNaPetliZwrotnej, WystawcyUPO); what is
  // missing or not a sensible value keeps the default.
  static UstawieniaBramki zINI(const PlikINI& ini);
  // Writes the choice and the two addresses into [Bramka]; an address equal to the published
  // one is removed from the file, so that the program's own stays in force. The other keys are
  // left as they are.
  void zapiszWINI(PlikINI& ini) const;
};

// The address is one of the gateway's test environment, whose sendings have no legal effect:
// only a test address holds the text "test".
inline bool AdresSrodowiskaTestowego(std::string_view adres) { return adres.find("test") != std::string_view::npos; }

}  // namespace qv
