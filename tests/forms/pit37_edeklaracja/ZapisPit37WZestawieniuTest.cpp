// The PIT-37 e-declaration kept in a .pit file and read back by the program's own model: it
// comes back as the PIT-37 class with the same document, the file is the same after a second
// save, and a document signed with authorisation data never reaches the file.
#include <gtest/gtest.h>

#include <filesystem>

#include "SrodowiskoEDeklaracjiPit37.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/pit37/ModulPit37.h"
#include "forms/edeklaracja/SerwisEDeklaracjiModelu.h"
#include "platform/core/Base64.h"
#include "edecl/ZapisEDeklaracji.h"
#include "edecl/wysylka/DaneAutoryzujace.h"
#include "edecl/wysylka/PotwierdzenieUPO.h"
#include "forms/engine/dane/StanSilnika.h"
#include "platform/core/Diagnostyka.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

class Pit37WZestawieniu : public EDeklaracjaPit37WPliku {
 protected:
  void SetUp() override {
    EDeklaracjaPit37WPliku::SetUp();
    Zestaw(1);
    ASSERT_TRUE(z->StworzFormularze());
    Pit37().TSub(7, 1, "1");
    Pit37().T(5, "2025");
    Pit37().T(6, kUrzad);
    z->StworzEDeklaracjeWszystkie();
    ASSERT_EQ(z->aEDeklaracje.size(), 1u);
  }
  void TearDown() override {
    DIAGNOSTYKA().wlacz(false);
    DIAGNOSTYKA().ustawPlik({});
    EDeklaracjaPit37WPliku::TearDown();
  }
  // The document signed with authorisation data, as signing makes it, in Base64.
  std::string PodpisanyDanymi(EDeklaracja& e) {
    DaneAutoryzujace d;
    d.cNIP = "5260250274";
    d.cImiePierwsze = "Jan";
    d.cNazwisko = "Kowalski";
    d.cDataUrodzenia = "1980-03-15";
    d.nKwota = Liczba::z("98765.43");
    auto podpisany = DodajDaneAutoryzujace(e.TekstXML(), d);
    if (!podpisany || podpisany->find("<podp:Kwota>98765.43</podp:Kwota>") == std::string::npos)
      throw std::logic_error("brak danych autoryzujących w dokumencie");
    podpisany_ = *podpisany;
    return KodujBase64(*podpisany);
  }

  std::string podpisany_;
};

TEST_F(Pit37WZestawieniu, WracaJakoPit37ZTymSamymDokumentemIBajtami) {
  EDeklaracja& e = EDek(*z);
  e.oWysylka->nStatus = 2;
  e.oWysylka->cPV_RefID = "A1B2C3D4E5F6";
  e.oWysylka->nPV_Status = 300;
  e.UzupelnijNumerReferencyjny();  // as every change of the number does
  const std::string dokument = e.TekstXML();
  const std::string pierwszy = Zapisz(*z, "pierwszy.pit");

  FormularzZestawienie& w = Wczytaj("pierwszy.pit");
  EDeklaracja& o = EDek(w);
  ASSERT_NE(dynamic_cast<EDeklaracjaPit37*>(&o), nullptr) << o.NazwaKlasy();
  EXPECT_EQ(o.TekstXML(), dokument);
  EXPECT_EQ(o.oWysylka->oEDek, &o);
  // What the class set in its own build comes back with it.
  const auto& pit37 = dynamic_cast<EDeklaracjaPit37&>(e);
  ASSERT_TRUE(pit37.cWyliczonyPodatek);
  EXPECT_EQ(static_cast<EDeklaracjaPit37&>(o).cWyliczonyPodatek, pit37.cWyliczonyPodatek);
  EXPECT_EQ(static_cast<EDeklaracjaPit37&>(o).cKwotaPodatku, pit37.cKwotaPodatku);
  // Only the class knows where its reference number goes in the reopened set's form.
  FormularzDane* fd = w.ZnajdzFormularzEDeklaracji("PIT37 1");
  ASSERT_NE(fd, nullptr);
  fd->T(3, "");
  fd->T(4, "");
  o.UzupelnijNumerReferencyjny();
  EXPECT_EQ(fd->Pole(3), "A1B2C3D4E5F6");
  EXPECT_EQ(fd->Pole(4), "300");

  const std::string drugi = Zapisz(w, "drugi.pit");
  EXPECT_TRUE(drugi == pierwszy) << "drugi zapis różni się od pierwszego";
}

TEST_F(Pit37WZestawieniu, BezFormularzaLubKlasyWracaOgolnaZTymSamymTekstem) {
  const std::string dokument = EDek(*z).TekstXML();
  const std::string pierwszy = Zapisz(*z, "pierwszy.pit");
  // A program whose PIT-37 row names no e-declaration class reads the stored one as it is.
  ModulFormularza bezKlasy = ModulPit37();
  bezKlasy.eDeklaracje.clear();
  RejestrModulow::Instancja().Wyrejestruj("PIT37");
  RejestrModulow::Instancja().Zarejestruj(std::move(bezKlasy));
  FormularzZestawienie& w = Wczytaj("pierwszy.pit");
  RejestrModulow::Instancja().Wyrejestruj("PIT37");
  RejestrModulow::Instancja().Zarejestruj(ModulPit37());
  EDeklaracja& o = EDek(w);
  EXPECT_EQ(dynamic_cast<EDeklaracjaPit37*>(&o), nullptr);
  EXPECT_EQ(o.NazwaKlasy(), "EDeklaracjaPit37");
  EXPECT_EQ(o.TekstXML(), dokument);
  const std::string drugi = Zapisz(w, "drugi.pit");
  EXPECT_TRUE(drugi == pierwszy) << "drugi zapis różni się od pierwszego";
}

TEST_F(Pit37WZestawieniu, PoleNieznaneKlasieZostajeWOgolnejBezZmian) {
  SerwisEDeklaracjiModelu serwis;
  auto znajdz = [this](const std::string& id) { return z->ZnajdzFormularzEDeklaracji(id); };
  const std::string zapis = z->aEDeklaracje.at(0)->Serializuj();
  const std::string pole = "n=\"cWyliczonyPodatek\"";
  const std::size_t gdzie = zapis.find(pole);
  ASSERT_NE(gdzie, std::string::npos);
  // As a later version of the class might have written it.
  const std::string inny = zapis.substr(0, gdzie) + "n=\"cPodatekPoZmianie\"" + zapis.substr(gdzie + pole.size());
  auto wlasna = std::dynamic_pointer_cast<EDeklaracjaWZestawieniu>(serwis.DeserializujDlaFormularzy(zapis, znajdz));
  ASSERT_TRUE(wlasna);
  EXPECT_NE(dynamic_cast<EDeklaracjaPit37*>(wlasna->EDek().get()), nullptr);
  auto ogolna = std::dynamic_pointer_cast<EDeklaracjaWZestawieniu>(serwis.DeserializujDlaFormularzy(inny, znajdz));
  ASSERT_TRUE(ogolna);
  EXPECT_EQ(dynamic_cast<EDeklaracjaPit37*>(ogolna->EDek().get()), nullptr);
  EXPECT_EQ(ogolna->TekstXML(), wlasna->TekstXML());
  EXPECT_TRUE(ogolna->Serializuj() == inny);
}

TEST_F(Pit37WZestawieniu, WyslanaPodpisanaDanymiBezKwotyWPlikuPotwierdzaSieSkrotem) {
  EDeklaracja& e = EDek(*z);
  e.oWysylka->cDokumentPodpisany = PodpisanyDanymi(e);
  e.oWysylka->nRodzajPodpisu = 2;
  e.oWysylka->nStatus = 2;
  e.oWysylka->cPV_RefID = "REF-42";
  const std::string bajty = Zapisz(*z, "wyslana.pit");
  for (const std::string& zakazany : {std::string("98765"), std::string("DaneAutoryzujace"),
                                     e.oWysylka->cDokumentPodpisany.substr(0, 40)})
    EXPECT_EQ(bajty.find(zakazany), std::string::npos) << zakazany;

  EDeklaracja& o = EDek(Wczytaj("wyslana.pit"));
  EXPECT_EQ(o.oWysylka->nStatus, 2);
  EXPECT_TRUE(o.oWysylka->cDokumentPodpisany.empty());
  EXPECT_EQ(o.oWysylka->cSkrotDokumentu, SkrotMD5(podpisany_));
  // A receipt of the document as it was sent still confirms it; one of another does not.
  const auto upo = PotwierdzenieUPO::Czytaj("<Potwierdzenie><NumerReferencyjny>REF-42</NumerReferencyjny>"
                                            "<SkrotZlozonejStruktury>[" + SkrotMD5(podpisany_) +
                                            "]</SkrotZlozonejStruktury></Potwierdzenie>");
  EXPECT_EQ(SprawdzUPOSkrotem(upo, o.oWysylka->cPV_RefID, o.oWysylka->cSkrotDokumentu), ZgodnoscUPO::Zgodne);
  EXPECT_EQ(SprawdzUPOSkrotem(upo, o.oWysylka->cPV_RefID, SkrotMD5(e.TekstXML())), ZgodnoscUPO::InnySkrot);
}

// The signed document with the income amount is never kept: the file itself says "not signed"
// (no signing time, no sending date), as the reopened set shows it, so the record says the
// same everywhere.
TEST_F(Pit37WZestawieniu, PodpisanaDanymiNiewyslanaWracaNiepodpisana) {
  EDeklaracja& e = EDek(*z);
  e.oWysylka->cDokumentPodpisany = PodpisanyDanymi(e);
  e.oWysylka->nRodzajPodpisu = 2;
  e.oWysylka->nStatus = 1;
  e.oWysylka->dDataPodpisu = Data::utworz(2026, 4, 20);
  e.oWysylka->cCzasPodpisu = "10:11:12";
  EXPECT_TRUE(ZapisEDeklaracji::PodpisNieZostanieZapisany(*e.oWysylka));
  const std::string bajty = Zapisz(*z, "podpisana.pit");
  EXPECT_EQ(bajty.find("98765"), std::string::npos);
  EXPECT_EQ(bajty.find("10:11:12"), std::string::npos);
  EXPECT_EQ(bajty.find("20260420"), std::string::npos);
  EXPECT_EQ(bajty.find(R"(<N n=\"nStatus\">1</N>)"), std::string::npos);
  EXPECT_NE(bajty.find(R"(<N n=\"nStatus\">0</N>)"), std::string::npos);

  EDeklaracja& o = EDek(Wczytaj("podpisana.pit"));
  EXPECT_EQ(o.oWysylka->nStatus, 0);
  EXPECT_EQ(o.oWysylka->nRodzajPodpisu, 0);
  EXPECT_TRUE(o.oWysylka->cDokumentPodpisany.empty());
  EXPECT_TRUE(o.oWysylka->cCzasPodpisu.empty());
  EXPECT_EQ(o.oWysylka->dDataPodpisu, Data{});
  EXPECT_EQ(o.oWysylka->dDataWyslania, Data{});
  EXPECT_EQ(o.oWysylka->PobierzStatusDoListy(), "");
  EXPECT_FALSE(ZapisEDeklaracji::PodpisNieZostanieZapisany(*o.oWysylka));
}

}  // namespace
}  // namespace qv::test
