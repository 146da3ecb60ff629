#pragma once
// What the sending tests share: recorded message boxes, a return set over a plain list of
// e-declarations, a test form on the official PIT-38 schema, a CA with a signing
// certificate made with OpenSSL for the run, and a SoftHSM2 token holding that certificate.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "edecl/EDeklaracja.h"
#include "edecl/wysylka/ModulPodpisu.h"
#include "edecl/wysylka/PlanEDeklaracji.h"
#include "edecl/wysylka/PodpisXades.h"
#include "edecl/wysylka/ZestawienieEDeklaracji.h"
#include "platform/ui/Komunikaty.h"
#include "tests/edecl/ModulPit38.h"

namespace qv::test {

// The return set as the operations see it, over a list; a rebuild makes a fresh PIT-38.
class ZestawienieTestowe : public ZestawienieEDeklaracji {
 public:
  std::vector<std::shared_ptr<EDeklaracja>> lista;
  bool zmiana = false;
  int zapisow = 0;
  std::vector<std::string> kamienie;

  std::vector<std::shared_ptr<EDeklaracja>> aEDeklaracje() override { return lista; }
  void ObliczWszystko() override {}
  int SprawdzZmianyWEDeklaracjachIDodajBrakujace() override {
    for (auto& e : lista) e->lWykrytoZmiane = zmiana;
    return zmiana ? 1 : 0;
  }
  bool formularz = true;  // the set still holds the form of every e-declaration
  bool MaFormularzEDeklaracji(const std::string&) override { return formularz; }
  // What the set says before each signing.
  std::vector<std::string> uwagiPrzedPodpisem;
  std::vector<std::string> UwagiPrzedPodpisem(const std::string&) override { return uwagiPrzedPodpisem; }
  // The set was made by "Korekta".
  bool korekta = false;
  bool ZKorekty() override { return korekta; }
  // A rebuilt document says what the forms say: no change left to detect.
  void StworzEDeklaracje(const std::string& id) override {
    for (auto& e : lista)
      if (e->cNazwaID == id) e = NowyPit38();
    zmiana = false;
  }
  std::vector<std::string> usuniete;
  void UsunEDeklaracje(const std::string& id) override { usuniete.push_back(id); }
  // The set holds a PIT-38 with no e-declaration yet: building them all makes it.
  bool bezEDeklaracji = false;
  void StworzEDeklaracjeWszystkie() override {
    for (auto& e : lista) e = NowyPit38();
    if (lista.empty() && bezEDeklaracji) lista.push_back(NowyPit38());
  }
  void zapiszZQ(const std::string& kod, const std::string&) override { kamienie.push_back(kod); }
  bool czyTylkoZQ() override { return false; }
  bool Zapisz() override { return ++zapisow > 0; }

  static std::shared_ptr<EDeklaracja> NowyPit38() {
    auto e = std::make_shared<Pit38>();
    e->StworzWszystko("Pit-38", "PIT38 1");
    return e;
  }
};

// The settings of a plan that sends to the gateway stand-in at `adres` (plain HTTP on
// 127.0.0.1), its sending log in `folder`.
inline UstawieniaPlanu UstawieniaDoBramki(const std::string& adres, const std::filesystem::path& folder) {
  UstawieniaPlanu u;
  u.bramka.adresProdukcyjny = adres;
  u.bramka.dopuscHttpNaPetliZwrotnej = true;
  u.katalogProgramu = folder;
  return u;
}
// Signs the plan's current e-declaration with its own data and an income amount, and sends it:
// yes to the sending, no to saving the set.
inline bool PodpiszDanymiIWyslij(PlanEDeklaracji& plan, KomunikatyNagrywane& komunikaty) {
  auto dane = plan.DanePoczatkowe();
  dane.nKwota = Liczba::z("5000");
  if (!plan.PodpiszDanymi(dane)) return false;
  komunikaty.odpowiadaj(true);
  komunikaty.odpowiadaj(false);
  plan.wyslij();
  return true;
}

// Whether the xmlsec1 command verifies the signed document against the CA (written into
// `folder` as `nazwa`), as the gateway's profile needs: the signed properties found by Id.
inline bool WeryfikujeXmlsec1(const std::string& dokument, const std::filesystem::path& ca,
                              const std::filesystem::path& folder, const std::string& nazwa) {
  const std::filesystem::path plik = folder / nazwa;
  std::ofstream(plik, std::ios::binary) << dokument;
  const std::string polecenie = "xmlsec1 --verify --trusted-pem '" + ca.string() +
                                "' --id-attr:Id 'http://uri.etsi.org/01903/v1.3.2#:SignedProperties' '" +
                                plik.string() + "' >/dev/null 2>&1";
  return std::system(polecenie.c_str()) == 0;
}
inline bool JestXmlsec1() { return std::system("command -v xmlsec1 >/dev/null 2>&1") == 0; }
// The signed document with one amount of the test form changed after signing.
inline std::string ZmienionyPoPodpisie(std::string t) {
  const std::size_t gdzie = t.find("<P_26>1000.00");
  if (gdzie == std::string::npos) throw std::logic_error("no amount to change in the signed document");
  return t.replace(gdzie, 13, "<P_26>1000.01");
}

// The signing module taken from another file while the object lives (the build's own after).
struct InnyModulPodpisu {
  explicit InnyModulPodpisu(std::filesystem::path plik) { UstawPlikModuluPodpisu(std::move(plik)); }
  ~InnyModulPodpisu() { UstawPlikModuluPodpisu(wlasciwy); }
  InnyModulPodpisu(const InnyModulPodpisu&) = delete;
  InnyModulPodpisu& operator=(const InnyModulPodpisu&) = delete;
  std::filesystem::path wlasciwy = PlikModuluPodpisu();
};

class WysylkaTestBaza : public ::testing::Test {
 protected:
  void SetUp() override {
    komunikaty_ = std::make_shared<KomunikatyNagrywane>();
    poprzednie_ = UstawKomunikaty(komunikaty_);
    EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
    folder_ = std::filesystem::temp_directory_path() /
              ("qv_wysylka_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    // The program's own record of received receipts goes to the test's folder (the unattended
    // print run with folder_/"program" as its home reads the same one).
    ::setenv("XDG_DATA_HOME", (folder_ / "program" / "data").c_str(), 1);
  }
  void TearDown() override {
    UstawKomunikaty(poprzednie_);
    std::filesystem::remove_all(folder_);
  }
  const std::vector<KomunikatyNagrywane::Wpis>& komunikaty() const { return komunikaty_->wpisy(); }
  std::string ostatni() const { return komunikaty().empty() ? std::string() : komunikaty().back().tekst; }
  std::string wszystkie() const {
    std::string t;
    for (const auto& w : komunikaty()) t += w.tekst + "\n---\n";
    return t;
  }

  std::shared_ptr<KomunikatyNagrywane> komunikaty_;
  std::shared_ptr<Komunikaty> poprzednie_;
  std::filesystem::path folder_;
};

// A CA and a signing certificate of its issue, in a PKCS#12 file with a password.
struct CertyfikatTestowy {
  std::filesystem::path folder, ca, p12, obcyCa;
  std::string haslo = "tajne-haslo";
  bool gotowy = false;

  // `kwalifikowany`: the signer's certificate carries the statement of a qualified
  // certificate (QCStatements with QcCompliance); `wygasly`: its validity ended in 2021.
  explicit CertyfikatTestowy(std::filesystem::path f, bool kwalifikowany = true, bool wygasly = false)
      : folder(std::move(f)) {
    std::filesystem::create_directories(folder);
    ca = folder / "ca.pem";
    p12 = folder / "podpis.p12";
    obcyCa = folder / "obcy.pem";
    std::ofstream(folder / "ext.cnf") << "keyUsage=critical,digitalSignature,nonRepudiation\n"
                                      << (kwalifikowany ? "1.3.6.1.5.5.7.1.3=DER:30:0a:30:08:06:06:04:00:8e:46:01:01\n" : "");
    const std::string d = "'" + folder.string() + "/";
    const std::string cisza = " >/dev/null 2>&1";
    // An expired certificate needs dates of its own, which only the CA command takes.
    std::ofstream(folder / "ca.cnf") << "[ca]\ndefault_ca=t\n[t]\ndir=" << folder.string()
                                     << "\ndatabase=$dir/index.txt\nserial=$dir/serial\nnew_certs_dir=$dir\n"
                                        "default_md=sha256\npolicy=p\nunique_subject=no\n[p]\ncommonName=supplied\n";
    std::ofstream(folder / "index.txt");
    std::ofstream(folder / "serial") << "1000\n";
    const std::string wystaw =
        wygasly ? "openssl ca -batch -notext -config " + d + "ca.cnf' -cert " + d + "ca.pem' -keyfile " + d +
                      "ca.key' -in " + d + "p.csr' -out " + d + "p.pem' -startdate 20200101000000Z -enddate 20210101000000Z "
                      "-extfile " + d + "ext.cnf'"
                : "openssl x509 -req -in " + d + "p.csr' -CA " + d + "ca.pem' -CAkey " + d + "ca.key' -CAcreateserial -out " +
                      d + "p.pem' -days 2 -extfile " + d + "ext.cnf'";
    gotowy =
        std::system(("openssl req -x509 -newkey rsa:2048 -nodes -keyout " + d + "ca.key' -out " + d +
                     "ca.pem' -days 2 -subj '/CN=Testowe CA' -addext basicConstraints=critical,CA:TRUE -addext "
                     "keyUsage=critical,keyCertSign,cRLSign" + cisza).c_str()) == 0 &&
        std::system(("openssl req -x509 -newkey rsa:2048 -nodes -keyout " + d + "obcy.key' -out " + d +
                     "obcy.pem' -days 2 -subj '/CN=Obce CA' -addext basicConstraints=critical,CA:TRUE" + cisza).c_str()) == 0 &&
        std::system(("openssl req -newkey rsa:2048 -nodes -keyout " + d + "p.key' -out " + d +
                     "p.csr' -subj '/C=PL/CN=Jan Testowy'" + cisza).c_str()) == 0 &&
        std::system((wystaw + cisza).c_str()) == 0 &&
        std::system(("openssl pkcs12 -export -inkey " + d + "p.key' -in " + d + "p.pem' -certfile " + d + "ca.pem' -out " + d +
                     "podpis.p12' -passout pass:" + haslo + cisza).c_str()) == 0;
  }
};

// A SoftHSM2 token of the test's own: its configuration and token folder in `folder`
// (SOFTHSM2_CONF points there while the object lives), the signing key and certificate of
// `cert` imported with pkcs11-tool under the label "podpis" and the id 01. `brakujace` names
// the packages that are not installed (then nothing is made).
struct TokenTestowy {
  std::filesystem::path folder, modul;
  std::string etykieta = "Karta testowa", pin = "1234";
  std::string brakujace;
  bool gotowy = false;

  TokenTestowy(std::filesystem::path f, const CertyfikatTestowy& cert) : folder(std::move(f)) {
    namespace fs = std::filesystem;
    for (const char* m : {"/usr/lib/softhsm/libsofthsm2.so", "/usr/lib/x86_64-linux-gnu/softhsm/libsofthsm2.so"})
      if (fs::exists(m)) modul = m;
    if (modul.empty() || std::system("command -v softhsm2-util >/dev/null 2>&1") != 0) brakujace += " softhsm2";
    if (std::system("command -v pkcs11-tool >/dev/null 2>&1") != 0) brakujace += " opensc";
    if (!brakujace.empty()) return;
    fs::create_directories(folder / "tokeny");
    const fs::path konfiguracja = folder / "softhsm2.conf";
    std::ofstream(konfiguracja) << "directories.tokendir = " << (folder / "tokeny").string()
                                << "\nobjectstore.backend = file\nlog.level = ERROR\nslots.removable = false\n";
    const char* poprzednia = std::getenv("SOFTHSM2_CONF");
    if (poprzednia) poprzedniaKonfiguracja = poprzednia;
    ::setenv("SOFTHSM2_CONF", konfiguracja.c_str(), 1);
    const std::string cisza = " >/dev/null 2>&1";
    const std::string d = "'" + cert.folder.string() + "/";
    const std::string narzedzie = "pkcs11-tool --module '" + modul.string() + "' --token-label '" + etykieta +
                                  "' --login --pin " + pin + " --id 01 --label podpis --write-object ";
    gotowy = DodajToken(etykieta) &&
             std::system(("openssl pkcs8 -topk8 -nocrypt -in " + d + "p.key' -outform DER -out " + d + "p.key.der'" + cisza)
                             .c_str()) == 0 &&
             std::system(("openssl x509 -in " + d + "p.pem' -outform DER -out " + d + "p.der'" + cisza).c_str()) == 0 &&
             std::system((narzedzie + d + "p.key.der' --type privkey" + cisza).c_str()) == 0 &&
             std::system((narzedzie + d + "p.der' --type cert" + cisza).c_str()) == 0;
  }
  ~TokenTestowy() {
    if (!brakujace.empty()) return;
    if (poprzedniaKonfiguracja) ::setenv("SOFTHSM2_CONF", poprzedniaKonfiguracja->c_str(), 1);
    else ::unsetenv("SOFTHSM2_CONF");
  }
  TokenTestowy(const TokenTestowy&) = delete;
  TokenTestowy& operator=(const TokenTestowy&) = delete;

  KluczTokena Klucz() const { return {modul, etykieta, "podpis", "", pin}; }
  // Another, empty token beside the first.
  bool DodajToken(const std::string& e) const {
    return std::system(("softhsm2-util --init-token --free --label '" + e + "' --pin " + pin +
                        " --so-pin 87654321 >/dev/null 2>&1").c_str()) == 0;
  }

 private:
  std::optional<std::string> poprzedniaKonfiguracja;
};

}  // namespace qv::test
