#pragma once
// The document controller plugged into the program's seams: the main window's document
// commands (KontrolerDokumentu), the open set as the ribbon and menus see it (Zestawienie),
// the recent-files source of the open menu (OstatniePliki), and the controller's windows and
// form-window calls taken from the main window and the form engine.

#include <filesystem>
#include <memory>

#include "app/KontrolerDokumentu.h"
#include "app/OstatniePliki.h"
#include "app/Zestawienie.h"
#include "forms/set/Serializator.h"

namespace qv {

struct StanProgramu;

// The trusted issuers of the gateway's receipts as the program's settings name them ([Bramka]
// WystawcyUPO; empty: none named, or no settings).
std::filesystem::path WystawcyUPOProgramu(const StanProgramu& s);

class FormularzZestawienie;
class MenuFormularzy;
class Okno;
struct StanProgramu;

// The open return set behind the program's Zestawienie seam.
class ZestawienieAplikacji : public Zestawienie {
 public:
  explicit ZestawienieAplikacji(std::shared_ptr<FormularzZestawienie> z) : z_(std::move(z)) {}
  bool Zainicjalizowany() const override;
  bool JestNumerReferencyjny() const override;
  bool CzySaUPO() const override;
  bool lTrybEksperta() const override;
  bool lDodatkoweSumatory() const override;
  void DrukujWszystkieFormularze(bool zUPO, bool przeliczony = false) override;
  void WyczyscFormularze() override;
  void UsunNumeryReferencyjneEDeklaracji() override;
  void WyczyscEDeklaracje() override;
  void NadajKolejnyZQUID() override;
  void OznaczJakoKorekte() override;
  std::vector<std::string> NaprawioneTeksty() const override;
  std::vector<std::string> StratyOdczytu() const override;
  std::vector<std::string> BrakiWydruku() const override;
  std::vector<std::string> WyslaneInneNizWydruk() const override;
  std::vector<std::string> ZeznaniaNieDoZlozenia() const override;
  OcenaEDeklaracjiZestawu EDeklaracjeDoOceny() const override;
  FormularzZestawienie& zestaw() const { return *z_; }

 private:
  std::shared_ptr<FormularzZestawienie> z_;
};

class SerializatorAplikacji : public KontrolerDokumentu {
 public:
  explicit SerializatorAplikacji(std::shared_ptr<Serializator> s) : s_(std::move(s)) {}
  void nowy() override { s_->Nowy(); }
  bool otworz(const std::string& plik = {}) override { return s_->Otworz(plik); }
  void otworzFormularze() override { s_->otworzFormularze(); }
  bool zapisz() override { return s_->Zapisz(); }
  bool zapiszJako(const std::optional<std::string>& nazwa = std::nullopt, bool bezPowiadomienia = false) override {
    return s_->ZapiszJako(nazwa, bezPowiadomienia);
  }
  bool zapiszZQ() override { return s_->ZapiszZQ(); }
  bool stworzZQ(const std::string& zquid, const std::string& katalogFirmy, const std::string& imie,
                const std::string& nazwisko, const std::string& nip, const std::string& pesel) override {
    return s_->StworzZQ(zquid, katalogFirmy, imie, nazwisko, nip, pesel);
  }
  void uaktualnijKatalogZQ(const std::string& katalog) override { s_->uaktualnijKatalogZQ(katalog); }
  void katalogZQUruchomienia(const std::string& katalog) override { s_->UstawKatalogZQUruchomienia(katalog); }
  bool zamknij() override { return s_->Zamknij(); }
  void drukuj() override { s_->Drukuj(); }
  bool przeliczonyPoOtwarciu() const override { return s_->PrzeliczonyPoOtwarciu(); }
  std::string plik() const override { return s_->plik(); }
  bool czyTylkoZQ() const override { return s_->czyTylkoZQ(); }
  void przelaczPokazujInformacje() override;
  void przelaczTrybEksperta() override { s_->przelaczTrybEksperta(); }
  void przelaczDodatkoweSumatory() override { s_->przelaczDodatkoweSumatory(); }
  void kopiujDaneAdresowe() override { s_->kopiujDaneAdresowe(); }

  Serializator& serializator() const { return *s_; }

 private:
  std::shared_ptr<Serializator> s_;
};

class OstatniePlikiXbel : public OstatniePliki {
 public:
  std::vector<std::string> sciezki() const override;
};

// Makes the controller for the main window (already created and published as GOkno) and puts
// it, the recent-files source and the set's services in place. Returns the controller.
std::shared_ptr<Serializator> PodlaczSerializator(StanProgramu& s, Okno& okno);

}  // namespace qv
