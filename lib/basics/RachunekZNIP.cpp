/*
 * Builds a 26-digit account from fixed digits and a NIP, and decides between that account and a
 * stored one. Two constant RachunekZNIP objects hold what differs, the digits and the record
 * field, and the static classes MikroRachunek and NRS only forward to them. The XUnit classes
 * check one full account and one rejected NIP for each.
 */
#include "lib/basics/RachunekZNIP.h"

#include "lib/basics/IBAN.h"
#include "platform/core/BiezacyRekord.h"
#include "platform/core/Tekst.h"

namespace vivevodo {

namespace {
// The leading 00 holds the place of the two check digits: the self-tests expect 88 and 68 there.
constexpr RachunekZNIP kMikro{"00101000712222", "MIKRO_R"};
constexpr RachunekZNIP kNRS{"0060000002026001", "NRS"};
}  // namespace

std::string RachunekZNIP::generuj(std::string_view nip) const {
  std::string n = qv::UsunZnak(qv::UsunZnak(nip, '-'), ' ');
  // Hyphens and blanks are gone by now, so 123-456-32-18 passes, while nine digits give an empty
  // account.
  if (qv::LiczbaZnakow(n) != 10) return "";
  // For the micro-account 14 fixed digits and 10 of the NIP make 24, so two zeros are appended;
  // the 16 digits of NRS need none.
  std::string konto = std::string(staleCyfry_) + n;
  while (qv::LiczbaZnakow(konto) < 26) konto += '0';
  return IBAN::calculateCRC(konto);
}

std::string RachunekZNIP::rachunekLubPole(const std::optional<std::string>& rachunek) const {
  // An argument that is present but empty still counts as given, so the record is not read.
  if (rachunek) return *rachunek;
  return qv::PoleBiezacegoRekordu(poleRachunku_).value_or("");
}

std::string RachunekZNIP::nipLubPole(const std::optional<std::string>& nip) {
  if (nip) return *nip;
  return qv::PoleBiezacegoRekordu("NIP").value_or("");
}

std::string RachunekZNIP::pobierz(const std::optional<std::string>& rachunek, const std::optional<std::string>& nip) const {
  std::string r = rachunekLubPole(rachunek);
  if (!qv::Pusty(r)) return r;
  return generuj(nipLubPole(nip));
}

std::string RachunekZNIP::doZapisu(const std::optional<std::string>& rachunek, const std::optional<std::string>& nip) const {
  std::string r = rachunekLubPole(rachunek);
  // The comparison is exact. With an unusable NIP the generated text is empty, so a stored account
  // is kept.
  return r == generuj(nipLubPole(nip)) ? "" : r;
}

std::string MikroRachunek::generuj(std::string_view nip) { return kMikro.generuj(nip); }
std::string MikroRachunek::pobierz(std::optional<std::string> r, std::optional<std::string> nip) { return kMikro.pobierz(r, nip); }
std::string MikroRachunek::doZapisu(std::optional<std::string> r, std::optional<std::string> nip) { return kMikro.doZapisu(r, nip); }

std::string NRS::generuj(std::string_view nip) { return kNRS.generuj(nip); }
std::string NRS::pobierz(std::optional<std::string> r, std::optional<std::string> nip) { return kNRS.pobierz(r, nip); }
std::string NRS::doZapisu(std::optional<std::string> r, std::optional<std::string> nip) { return kNRS.doZapisu(r, nip); }

std::vector<qv::XUnit::Metoda> MikroRachunekXUnit::metody() {
  return {{"generuj", [this] { return generuj(); }}};
}

bool MikroRachunekXUnit::generuj() {
  return Assert(std::string("88101000712222123456321800"), MikroRachunek::generuj("1234563218")) &&
         Assert(std::string(""), MikroRachunek::generuj("123456321"));
}

std::vector<qv::XUnit::Metoda> NRSXUnit::metody() {
  return {{"generuj", [this] { return generuj(); }}};
}

bool NRSXUnit::generuj() {
  return Assert(std::string("68600000020260011234563218"), NRS::generuj("1234563218")) &&
         Assert(std::string(""), NRS::generuj("123456321"));
}

}  // namespace vivevodo
