#pragma once
// What the e-declaration tests share: recorded message boxes, the schema folder of the
// build, and a bare e-declaration whose document can be read back as text.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "edecl/EDeklaracja.h"
#include "platform/core/Diagnostyka.h"
#include "platform/ui/Komunikaty.h"

namespace qv::test {

class EDeklaracjaTestBaza : public ::testing::Test {
 protected:
  void SetUp() override {
    komunikaty_ = std::make_shared<KomunikatyNagrywane>();
    poprzednie_ = UstawKomunikaty(komunikaty_);
    EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
  }
  void TearDown() override {
    UstawKomunikaty(poprzednie_);
    DIAGNOSTYKA().wlacz(false);
    UstawSprawdzajPoprawnoscDokumentowXml(true);
  }
  const std::vector<KomunikatyNagrywane::Wpis>& komunikaty() const { return komunikaty_->wpisy(); }

  // The detailed part of a document, one line per element ("<P_1>5</P_1>"), without indentation.
  static std::string Szczegoly(EDeklaracja& e) {
    e.StworzXML();
    std::string t = e.TekstXML();
    auto od = t.find("<PozycjeSzczegolowe");
    auto ko = t.find("</PozycjeSzczegolowe>");
    if (od == std::string::npos) return {};
    if (ko == std::string::npos) return {};  // <PozycjeSzczegolowe/>
    std::string srodek = t.substr(t.find('>', od) + 1, ko - t.find('>', od) - 1);
    std::string wynik;
    bool poczatek = true;
    for (char c : srodek) {
      if (c == '\n') {
        poczatek = true;
        continue;
      }
      if (poczatek && c == ' ') continue;
      poczatek = false;
      wynik += c;
    }
    return wynik;
  }

  std::shared_ptr<KomunikatyNagrywane> komunikaty_;
  std::shared_ptr<Komunikaty> poprzednie_;
};

}  // namespace qv::test
