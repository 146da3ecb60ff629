#include "edecl/EDeklaracjaWysylka.h"

#include <QtCore/QByteArray>
#include <QtCore/QCryptographicHash>

#include <optional>

#include "platform/core/Base64.h"

namespace qv {

EDeklaracjaWysylka& EDeklaracjaWysylka::StworzWOparciuOEDeklaracje() {
  cDokument.clear();
  cDokumentPodpisany.clear();
  nStatus = 0;
  nRodzajPodpisu = 0;
  dDataPodpisu = Data::dzisiaj();
  cCzasPodpisu.clear();
  dDataWyslania = Data{};
  cCzasWyslania.clear();
  cAdresBramki.clear();
  cPV_RefID.clear();
  cPV_Opis.clear();
  cUPO.clear();
  nPV_Status = 0;
  cSkrotDokumentu.clear();
  return *this;
}

std::string EDeklaracjaWysylka::PobierzStatusDoListy() const {
  switch (nStatus) {
    case 1: return lMoglaDotrzec ? "podpisana, wysyłanie przerwane (mogła dotrzeć do bramki)" : "podpisana";
    case 2: return "wysłana, jeszcze nie zatwierdzona";
    case 3: return "błąd w przetwarzaniu";
    case 4: return "zatwierdzona";
    case 5: return "wysłana zewnętrznie";
    default: return lMoglaDotrzec ? "wysyłanie przerwane (mogła dotrzeć do bramki)" : "";
  }
}

namespace {

// The decoded bytes of a signed document; nothing for a text that is not Base64 or holds no
// byte (blanks only).
std::optional<std::string> ZBase64(std::string_view tekst) {
  auto bajty = DekodujBase64(tekst);
  if (bajty && bajty->empty()) return std::nullopt;
  return bajty;
}

constexpr std::string_view kDaneAutoryzujace = "DaneAutoryzujace";

}  // namespace

bool ZawieraDaneAutoryzujace(const std::string& dokumentPodpisany) {
  // Looked for by the element's local name, whatever its prefix, in the text as stored and
  // in its decoded bytes: a false alarm only costs a new signature, a miss would leak the
  // taxpayer's income.
  if (dokumentPodpisany.find(kDaneAutoryzujace) != std::string::npos) return true;
  const auto bajty = ZBase64(dokumentPodpisany);
  return bajty && bajty->find(kDaneAutoryzujace) != std::string::npos;
}

// Qt Core's digest, not OpenSSL's: libcrypto is the signing module's, loaded only to sign.
std::string SkrotDokumentuMD5(std::string_view bajty) {
  const QByteArray skrot = QCryptographicHash::hash(
      QByteArray::fromRawData(bajty.data(), static_cast<qsizetype>(bajty.size())), QCryptographicHash::Md5);
  return skrot.toHex().toUpper().toStdString();
}

std::string SkrotDokumentuPodpisanego(const std::string& dokumentPodpisany) {
  if (dokumentPodpisany.empty()) return {};
  const auto bajty = ZBase64(dokumentPodpisany);
  return bajty ? SkrotDokumentuMD5(*bajty) : std::string();
}

}  // namespace qv
