/*
 * Checks how an official receipt (UPO) is read and when it counts as confirming a sent document.
 * PotwierdzenieUPO::Czytaj takes the fields out of the XML, and SprawdzUPO compares them with the
 * expected number and with the SkrotMD5 of the document. The small helpers for brackets and
 * digests are tested on their own first.
 */
#include <gtest/gtest.h>

#include "edecl/wysylka/PotwierdzenieUPO.h"
#include "platform/core/Base64.h"

namespace qv {
namespace {

// Builds a minimal receipt. SkrotDokumentu holds a bracketed decoy, so reading the digest from the
// wrong element would show. The arguments go in unescaped and must contain no markup.
std::string Upo(const std::string& numer, const std::string& skrot, const std::string& wersja = "6-0") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Potwierdzenie wersjaSchemy=\"" + wersja +
         "\"><NazwaPodmiotuPrzyjmujacego>Ministerstwo Finansów</NazwaPodmiotuPrzyjmujacego><NumerReferencyjny>" + numer +
         "</NumerReferencyjny><SkrotDokumentu>x [y]</SkrotDokumentu><SkrotZlozonejStruktury>" + skrot +
         "</SkrotZlozonejStruktury></Potwierdzenie>";
}

TEST(Upo, CzytaWartosciPrzezXPath) {
  // Blanks, another attribute first and a different version: nothing depends on offsets.
  const auto p = PotwierdzenieUPO::Czytaj(
      "<?xml version=\"1.0\"?><Potwierdzenie  xmlns:x=\"urn:x\" wersjaSchemy='7-1'>\n <NumerReferencyjny> ab12 "
      "</NumerReferencyjny><SkrotZlozonejStruktury>[ABC]</SkrotZlozonejStruktury>"
      "<x:SigningTime>2025-01-02T10:00:00Z</x:SigningTime></Potwierdzenie>");
  ASSERT_TRUE(p.czytelne());
  // The blanks around the number are trimmed, the digest loses its brackets, and version "7-1" is
  // cut to "7".
  EXPECT_EQ(p.NumerReferencyjny(), "ab12");
  EXPECT_EQ(p.SkrotZlozonejStruktury(), "ABC");
  EXPECT_EQ(p.WersjaSchemy(), "7");
  EXPECT_EQ(p.CzasPodpisu(), "2025-01-02T10:00:00Z");
}

TEST(Upo, NawiasySkrotu) {
  // Each bracket is removed on its own, so an unpaired one goes too.
  EXPECT_EQ(BezNawiasow("[abc]"), "abc");
  EXPECT_EQ(BezNawiasow("[abc"), "abc");
  EXPECT_EQ(BezNawiasow("abc]"), "abc");
  EXPECT_EQ(BezNawiasow(""), "");
}

TEST(Upo, NieczytelneIPuste) {
  EXPECT_FALSE(PotwierdzenieUPO::Czytaj("").czytelne());
  EXPECT_FALSE(PotwierdzenieUPO::Czytaj("<Inne/>").czytelne());
  EXPECT_FALSE(PotwierdzenieUPO::Czytaj("<Potwierdzenie>").czytelne());
  // A document type declaration is refused (no entity is ever expanded).
  EXPECT_FALSE(PotwierdzenieUPO::Czytaj("<!DOCTYPE Potwierdzenie [<!ENTITY a \"b\">]><Potwierdzenie>&a;</Potwierdzenie>").czytelne());
  // An unreadable receipt still reports a version, "6", so czytelne() is what tells whether there
  // was a receipt.
  EXPECT_EQ(PotwierdzenieUPO::Czytaj("").WersjaSchemy(), "6");
}

// The digest as the receipt quotes it: MD5 in upper-case hex, bytes taken as they are (the
// reference values of RFC 1321, an empty text and bytes past ASCII among them).
TEST(Upo, SkrotMD5WartosciWzorcowe) {
  // The texts are std::string so that a case can hold a zero byte: "a\0b" needs its length of 3,
  // or it would end after "a".
  const struct {
    std::string bajty, skrot;
  } przypadki[] = {
      {"", "D41D8CD98F00B204E9800998ECF8427E"},
      {"abc", "900150983CD24FB0D6963F7D28E17F72"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57EDF4A22BE3C955AC49DA2E2107B67A"},
      {std::string("a\0b", 3), "70350F6027BCE3713F6B76473084309B"},
      {"Zażółć", "F1607CD9ABC293D131AF748F41DC9556"},
  };
  for (const auto& p : przypadki) EXPECT_EQ(SkrotMD5(p.bajty), p.skrot) << p.bajty;
}

TEST(Upo, PotwierdzaTylkoWyslanyDokumentPodJegoNumerem) {
  const std::string dokument = "<Deklaracja>1</Deklaracja>";
  const std::string md5 = SkrotMD5(dokument);
  ASSERT_EQ(md5.size(), 32u);
  struct Przypadek {
    std::string upo, numer;
    ZgodnoscUPO wynik;
  };
  std::string surowy;
  // Turns each pair of hex digits into one byte, for example "9F" into 159, so 32 digits give the
  // 16 raw bytes that the Base64 case encodes.
  for (std::size_t i = 0; i < md5.size(); i += 2) surowy += static_cast<char>(std::stoi(md5.substr(i, 2), nullptr, 16));
  std::string male = md5;
  for (auto& c : male) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Letter case, brackets and blanks around the number don't matter, but the digest must match as
  // a whole: an extra "x" in front, or an empty digest, gives InnySkrot. A wrong number is
  // reported even when the digest is right.
  const Przypadek przypadki[] = {
      {Upo("R1", md5), "R1", ZgodnoscUPO::Zgodne},
      {Upo("R1", "[" + male + "]"), " R1 ", ZgodnoscUPO::Zgodne},
      {Upo("R2", md5), "R1", ZgodnoscUPO::InnyNumer},
      {Upo("R1", SkrotMD5("inny")), "R1", ZgodnoscUPO::InnySkrot},
      {Upo("R1", ""), "R1", ZgodnoscUPO::InnySkrot},
      {Upo("R1", "x" + md5), "R1", ZgodnoscUPO::InnySkrot},
      // One rule: hex only; the same MD5 in Base64 confirms nothing.
      {Upo("R1", KodujBase64(surowy)), "R1", ZgodnoscUPO::InnySkrot},
      {"<Potwierdzenie", "R1", ZgodnoscUPO::Nieczytelne},
  };
  // The document is the same in each case, so the result depends on the receipt and the number
  // alone.
  for (const auto& p : przypadki)
    EXPECT_EQ(SprawdzUPO(PotwierdzenieUPO::Czytaj(p.upo), p.numer, dokument), p.wynik) << p.upo;
}

}  // namespace
}  // namespace qv
