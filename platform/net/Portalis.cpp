#include "platform/net/Portalis.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/core/Base64.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Tekst.h"
#include "platform/net/AdresSieciowy.h"
#include "platform/net/KlientHttp.h"
#include "platform/xml/XmlDokument.h"

namespace qv {

namespace {

constexpr int kMaksOczekiwanieMs = 10000;
constexpr const char* kPrzerwano = "Przerwano połączenie z bramką e-Deklaracji.";

// The gateway's statuses fall into the groups 100-199 (a message it could not process),
// 200-299 (processed), 300-399 (being processed) and 400-499 (rejected).
bool StatusBramki(int status) { return status >= 100 && status <= 499; }

std::string OpisStatusu(int status, const std::string& opis) {
  return "status " + std::to_string(status) + (opis.empty() ? std::string() : " – " + opis);
}

// The answer's body is a whole XML document: the gateway has said all it has to say, and a
// connection it then leaves open (no length given, or never closed) must not cost the
// reference number the answer carries. Parsed only once the text ends in a closing tag.
bool CalyDokumentXml(std::string_view tresc) {
  const std::size_t koniec = tresc.find_last_not_of(" \t\r\n");
  if (koniec == std::string_view::npos || tresc[koniec] != '>') return false;
  XmlDokument d;
  return d.wczytajTekst(tresc.substr(0, koniec + 1));
}

}  // namespace

Portalis::Portalis(UstawieniaBramki ustawienia) : ustawienia_(std::move(ustawienia)) {}

void Portalis::wyczysc() {
  wynikUrl_.clear();
  refId_.clear();
  status_ = 0;
  opis_.clear();
  upo_.clear();
  blad_.clear();
  rodzaj_ = RodzajBledu::Brak;
  zadanieDotarlo_ = false;
}

bool Portalis::porazka(RodzajBledu rodzaj, std::string opis) {
  const std::string zachowanyBlad = std::move(opis);
  const bool dotarlo = zadanieDotarlo_;
  wyczysc();
  zadanieDotarlo_ = dotarlo;
  rodzaj_ = rodzaj;
  blad_ = zachowanyBlad;
  DIAGNOSTYKA().trace("Portalis błąd", blad_);
  return false;
}

std::optional<OdpowiedzBramki> Portalis::wymien(OperacjaBramki operacja, const std::string& koperta) {
  const std::string url(Obetnij(url_));
  if (std::string powod = SprawdzAdresUslugi(url, ustawienia_.dopuscHttpNaPetliZwrotnej); !powod.empty()) {
    porazka(RodzajBledu::ZlyAdres, powod);
    return std::nullopt;
  }
  DIAGNOSTYKA().trace("Portalis", std::string(NazwaOperacji(operacja)) + " " + url);

  ZapytanieHttp z;
  z.url = url;
  z.naglowki = {"Content-Type: text/xml; charset=utf-8",
                std::string("SOAPAction: \"urn:") + NazwaOperacji(operacja) + "\"",
                // The whole body goes at once; no round trip for "100 Continue".
                "Expect:"};
  z.tresc = koperta;
  z.czasNawiazania = ustawienia_.czasNawiazania;
  z.czasCalkowity = ustawienia_.czasCalkowity;
  z.przerwij = przerwij_;
  z.trescKompletna = CalyDokumentXml;
  const OdpowiedzHttp http = WyslijPost(z);
  using W = OdpowiedzHttp::Wynik;
  // Kept through the failure below: with no answer, whether the gateway may have the request
  // all the same. An answer, whatever it says, tells what became of it.
  zadanieDotarlo_ = http.trescWyslana && http.wynik != W::Odebrana;

  // The HTTP library's own description is English and technical: the trace keeps it, the
  // user reads what happened in Polish.
  if (http.wynik != W::Odebrana) DIAGNOSTYKA().trace("Portalis połączenie", http.blad);
  switch (http.wynik) {
    case W::Odebrana:
      break;
    case W::ZlyAdres:
      porazka(RodzajBledu::ZlyAdres, "Adres bramki e-Deklaracji nie może zostać użyty: " + url);
      return std::nullopt;
    case W::CzasMinal:
      porazka(RodzajBledu::CzasMinal,
              "Bramka e-Deklaracji nie odpowiedziała w wyznaczonym czasie. Spróbuj ponownie później.");
      return std::nullopt;
    case W::Certyfikat:
      porazka(RodzajBledu::Certyfikat,
              "Nie udało się nawiązać bezpiecznego połączenia z bramką e-Deklaracji: certyfikat serwera nie został "
              "potwierdzony. Sprawdź datę i godzinę komputera; jeśli są dobre, połączenie może być przechwytywane.");
      return std::nullopt;
    case W::NieznanyHost:
      porazka(RodzajBledu::Polaczenie,
              "Nie udało się odnaleźć serwera bramki e-Deklaracji (nazwa serwera nie została rozpoznana). Sprawdź "
              "połączenie z internetem i spróbuj ponownie.");
      return std::nullopt;
    case W::Polaczenie:
      porazka(RodzajBledu::Polaczenie,
              "Nie udało się połączyć z bramką e-Deklaracji (serwer nie przyjmuje połączenia). Sprawdź połączenie z "
              "internetem i spróbuj ponownie.");
      return std::nullopt;
    case W::ZaDuza:
      porazka(RodzajBledu::Odpowiedz, "Odpowiedź bramki e-Deklaracji przekracza dopuszczalną wielkość.");
      return std::nullopt;
    case W::Przerwana:
      porazka(RodzajBledu::Polaczenie, "Połączenie z bramką e-Deklaracji zostało przerwane. Spróbuj ponownie.");
      return std::nullopt;
    case W::PrzerwanaPrzezUzytkownika:
      porazka(RodzajBledu::Przerwano, kPrzerwano);
      return std::nullopt;
  }

  OdczytOdpowiedzi odczyt = OdczytajOdpowiedz(operacja, http.tresc);
  if (http.kodHttp != 200) {
    std::string opis = "Bramka e-Deklaracji odpowiedziała błędem HTTP " + std::to_string(http.kodHttp);
    if (odczyt.usterkaSoap) opis += " (" + odczyt.blad + ")";
    porazka(RodzajBledu::Http, opis + ".");
    return std::nullopt;
  }
  if (odczyt.bezUpo) {
    porazka(RodzajBledu::BezUpo, "Bramka e-Deklaracji odpowiedziała (" +
                                     OpisStatusu(odczyt.bezUpo->status, odczyt.bezUpo->statusOpis) + "), ale " +
                                     odczyt.blad + ".");
    status_ = odczyt.bezUpo->status;
    opis_ = odczyt.bezUpo->statusOpis;
    return std::nullopt;
  }
  if (!odczyt.odpowiedz) {
    porazka(odczyt.usterkaSoap ? RodzajBledu::Http : RodzajBledu::Odpowiedz,
            "Nie można odczytać odpowiedzi bramki e-Deklaracji: " + odczyt.blad + ".");
    return std::nullopt;
  }
  if (!StatusBramki(odczyt.odpowiedz->status)) {
    porazka(RodzajBledu::NieznanyStatus, "Bramka e-Deklaracji zwróciła nieznany " +
                                             OpisStatusu(odczyt.odpowiedz->status, odczyt.odpowiedz->statusOpis) + ".");
    // Kept for the record, as every answer the gateway gave.
    refId_ = odczyt.odpowiedz->refId;
    status_ = odczyt.odpowiedz->status;
    opis_ = odczyt.odpowiedz->statusOpis;
    return std::nullopt;
  }
  DIAGNOSTYKA().trace("Portalis status", std::to_string(odczyt.odpowiedz->status));
  return std::move(odczyt.odpowiedz);
}

bool CzyPrzyjetoDokument(int status, std::string_view refId) {
  return status >= 301 && status <= 399 && !Obetnij(refId).empty();
}

// The arguments are taken before the results of the call before are cleared: the caller may
// pass this client's own RefID().
bool Portalis::SendDocument(std::string_view dokumentB64, bool daneAutoryzujace) {
  if (const auto bajty = DekodujBase64(dokumentB64); !bajty || bajty->empty())
    return porazka(RodzajBledu::BrakDanych, "Brak podpisanego dokumentu do wysłania (oczekiwano tekstu Base64).");
  const OperacjaBramki op = daneAutoryzujace ? OperacjaBramki::sendUnsignDocument : OperacjaBramki::sendDocument;
  const std::string koperta = KopertaWyslania(op, dokumentB64);
  wyczysc();
  auto odp = wymien(op, koperta);
  if (!odp) return false;
  if (!CzyPrzyjetoDokument(odp->status, odp->refId)) {
    // "Being processed" without a number: the gateway may hold the document, which cannot be
    // followed; the caller treats it as a document that may have arrived.
    const std::string powod =
        odp->status >= 301 && odp->status <= 399
            ? "Bramka e-Deklaracji przetwarza dokument (" + OpisStatusu(odp->status, odp->statusOpis) +
                  "), ale nie podała numeru referencyjnego, więc dokumentu nie można odnaleźć ani potwierdzić."
            : "Bramka e-Deklaracji nie przyjęła dokumentu: " + OpisStatusu(odp->status, odp->statusOpis) + ".";
    porazka(RodzajBledu::Nieprzyjety, powod);
    // What the gateway said stays readable: the record keeps the code and text of a refusal,
    // and a reference number given with it is not lost.
    refId_ = odp->refId;
    status_ = odp->status;
    opis_ = odp->statusOpis;
    return false;
  }
  wynikUrl_ = std::string(Obetnij(url_));
  refId_ = odp->refId;
  status_ = odp->status;
  opis_ = odp->statusOpis;
  DIAGNOSTYKA().trace("Portalis RefID", refId_);
  return true;
}

bool Portalis::RequestUpo(std::string_view refId, int oczekiwanieMs) {
  const std::string numer(Obetnij(refId));
  wyczysc();
  if (numer.empty()) return porazka(RodzajBledu::BrakDanych, "Brak numeru referencyjnego e-deklaracji.");
  // The pause right after a sending waits in steps, so that "Przerwij" ends it at once too.
  const auto koniec = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::min(oczekiwanieMs, kMaksOczekiwanieMs));
  while (std::chrono::steady_clock::now() < koniec) {
    if (przerwij_ && przerwij_->load()) return porazka(RodzajBledu::Przerwano, kPrzerwano);
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(std::chrono::milliseconds(50),
                                                                             koniec - std::chrono::steady_clock::now()));
  }
  auto odp = wymien(OperacjaBramki::requestUPO, KopertaZadaniaUpo(numer));
  if (!odp) return false;
  wynikUrl_ = std::string(Obetnij(url_));
  refId_ = numer;
  status_ = odp->status;
  opis_ = odp->statusOpis;
  upo_ = std::move(odp->upo);
  return true;
}

}  // namespace qv
