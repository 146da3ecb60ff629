#pragma once
// What the sending tests share: recorded message boxes, a return set over a plain list of
// e-declarations, a test form on the official PIT-38 schema, and a CA with a signing
// certificate made with OpenSSL for the run.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "edecl/EDeklaracja.h"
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
  bool MaFormularzEDeklaracji(const std::string&) override { return true; }
  void StworzEDeklaracje(const std::string& id) override {
    for (auto& e : lista)
      if (e->cNazwaID == id) e = NowyPit38();
  }
  void UsunEDeklaracje(const std::string&) override {}
  void StworzEDeklaracjeWszystkie() override {
    for (auto& e : lista) e = NowyPit38();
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

  explicit CertyfikatTestowy(std::filesystem::path f) : folder(std::move(f)) {
    std::filesystem::create_directories(folder);
    ca = folder / "ca.pem";
    p12 = folder / "podpis.p12";
    obcyCa = folder / "obcy.pem";
    std::ofstream(folder / "ext.cnf") << "keyUsage=critical,digitalSignature,nonRepudiation\n";
    const std::string d = "'" + folder.string() + "/";
    const std::string cisza = " >/dev/null 2>&1";
    gotowy =
        std::system(("openssl req -x509 -newkey rsa:2048 -nodes -keyout " + d + "ca.key' -out " + d +
                     "ca.pem' -days 2 -subj '/CN=Testowe CA' -addext basicConstraints=critical,CA:TRUE -addext "
                     "keyUsage=critical,keyCertSign,cRLSign" + cisza).c_str()) == 0 &&
        std::system(("openssl req -x509 -newkey rsa:2048 -nodes -keyout " + d + "obcy.key' -out " + d +
                     "obcy.pem' -days 2 -subj '/CN=Obce CA' -addext basicConstraints=critical,CA:TRUE" + cisza).c_str()) == 0 &&
        std::system(("openssl req -newkey rsa:2048 -nodes -keyout " + d + "p.key' -out " + d +
                     "p.csr' -subj '/C=PL/CN=Jan Testowy'" + cisza).c_str()) == 0 &&
        std::system(("openssl x509 -req -in " + d + "p.csr' -CA " + d + "ca.pem' -CAkey " + d + "ca.key' -CAcreateserial -out " +
                     d + "p.pem' -days 2 -extfile " + d + "ext.cnf'" + cisza).c_str()) == 0 &&
        std::system(("openssl pkcs12 -export -inkey " + d + "p.key' -in " + d + "p.pem' -certfile " + d + "ca.pem' -out " + d +
                     "podpis.p12' -passout pass:" + haslo + cisza).c_str()) == 0;
  }
};

}  // namespace qv::test
