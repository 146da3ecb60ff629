#include "edecl/EDeklaracjaWysylka.h"

#include <QtCore/QByteArray>
#include <QtCore/QCryptographicHash>

#include <optional>

#include "platform/core/Base64.h"
#include "platform/core/Tekst.h"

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
  oOcenaUPO = {};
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

namespace {

// The element's name in every encoding a signed document may be imported in: those that write
// ASCII as ASCII, and UTF-16 of either byte order.
bool ZawieraNazwe(std::string_view bajty) {
  if (bajty.find(kDaneAutoryzujace) != std::string_view::npos) return true;
  for (const bool odKonca : {false, true}) {
    std::string wzor;
    for (const char c : kDaneAutoryzujace) wzor += odKonca ? std::string{'\0', c} : std::string{c, '\0'};
    if (bajty.find(wzor) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

bool ZawieraDaneAutoryzujace(const std::string& dokumentPodpisany) {
  // Looked for by the element's local name, whatever its prefix and encoding, in the text as
  // stored and in its decoded bytes: a false alarm only costs a new signature, a miss would
  // leak the taxpayer's income.
  if (ZawieraNazwe(dokumentPodpisany)) return true;
  const auto bajty = ZBase64(dokumentPodpisany);
  return bajty && ZawieraNazwe(*bajty);
}

// Qt Core's digest, not OpenSSL's: libcrypto is the signing module's, loaded only to sign.
std::string SkrotDokumentuMD5(std::string_view bajty) {
  const QByteArray skrot = QCryptographicHash::hash(
      QByteArray::fromRawData(bajty.data(), static_cast<qsizetype>(bajty.size())), QCryptographicHash::Md5);
  return skrot.toHex().toUpper().toStdString();
}

std::string UszkodzenieOceny(const OcenaUPOZachowana& o) {
  if (o.nStan == 0) return {};
  std::string t;
  const auto dodaj = [&t](const std::string& x) { t += (t.empty() ? "" : "; ") + x; };
  if (o.nStan != 2 && o.nStan != 3 && o.nStan != 4) dodaj("nUPO_Ocena " + std::to_string(o.nStan) + " poza zakresem (2, 3 albo 4)");
  if (o.nPodpis < 0 || o.nPodpis > 2) dodaj("nUPO_Podpis " + std::to_string(o.nPodpis) + " poza zakresem (0, 1 albo 2)");
  if (!t.empty()) return t;
  if (o.nStan != 2 && o.nPodpis == 0)
    dodaj("nUPO_Ocena " + std::to_string(o.nStan) + " przy podpisie UPO, który nie jest ważny (nUPO_Podpis 0)");
  if (o.nStan != 4 && Obetnij(o.cPowod).empty()) dodaj("nUPO_Ocena " + std::to_string(o.nStan) + " bez powodu (cUPO_Powod)");
  return t;
}

bool OcenaDotyczy(const OcenaUPOZachowana& ocena, std::string_view upo) {
  return ocena.nStan != 0 && UszkodzenieOceny(ocena).empty() && ocena.cSkrotUPO == SkrotDokumentuMD5(upo);
}

bool UpoNieRozstrzyga(const EDeklaracjaWysylka& w) {
  return !w.cUPO.empty() && w.oOcenaUPO.nStan == 2 && OcenaDotyczy(w.oOcenaUPO, w.cUPO);
}

std::string SkrotDokumentuPodpisanego(const std::string& dokumentPodpisany) {
  if (dokumentPodpisany.empty()) return {};
  const auto bajty = ZBase64(dokumentPodpisany);
  return bajty ? SkrotDokumentuMD5(*bajty) : std::string();
}

std::string UtraconeZWyslanej(const EDeklaracjaWysylka& r, bool zDokumentem) {
  const auto jest = [](const std::string& t) { return !Obetnij(t).empty(); };
  const auto tekst = [](const std::string& t) { return std::string(Obetnij(t)); };
  const std::string CR = "\r";
  std::string traci;
  if (zDokumentem && jest(r.cDokumentPodpisany)) traci += CR + "- podpisany dokument,";
  if (jest(r.cUPO)) traci += CR + "- urzędowe poświadczenie odbioru (UPO) zapisane w zestawieniu,";
  if (jest(r.cPV_RefID)) traci += CR + "- numer referencyjny " + tekst(r.cPV_RefID) + ",";
  if (jest(r.cAdresBramki)) traci += CR + "- adres bramki, na który ją wysłano (" + tekst(r.cAdresBramki) + "),";
  traci += CR + "- ostatnia odpowiedź bramki i data wysyłki.";
  return traci;
}

std::string ZmianaWyslanegoZeznania() {
  return "Zmiany wysłanego zeznania składa się korektą (przycisk \u201eKorekta\u201d w oknie programu).";
}

}  // namespace qv
