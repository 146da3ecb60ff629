#pragma once
// The seam to the document controller (Serializator), the single owner of the open set file.
// Until the program's wiring puts the real controller in, SerializatorNiepodlaczony stands
// in: a command that would touch a set is an internal fault, never a silent success.

#include <optional>
#include <string>

#include "platform/core/RokPodatkowy.h"

namespace qv {

class KontrolerDokumentu {
 public:
  virtual ~KontrolerDokumentu() = default;
  virtual void nowy() = 0;
  // Without a path (or with an empty one) asks for one in a file dialog.
  virtual bool otworz(const std::string& plik = {}) = 0;
  virtual void otworzFormularze() = 0;
  virtual bool zapisz() = 0;
  virtual bool zapiszJako(const std::optional<std::string>& nazwa = std::nullopt, bool bezPowiadomienia = false) = 0;
  virtual bool zapiszZQ() = 0;
  virtual bool stworzZQ(const std::string& zquid, const std::string& katalogFirmy, const std::string& imie,
                        const std::string& nazwisko, const std::string& nip, const std::string& pesel) = 0;
  virtual void uaktualnijKatalogZQ(const std::string& katalog) = 0;
  // The company data folder ("-f") the program was started with, told before the set it goes
  // with is opened; a controller with no linked sets ignores it.
  virtual void katalogZQUruchomienia(const std::string&) {}
  // False when the user cancelled closing; the set then stays open.
  virtual bool zamknij() = 0;
  virtual void drukuj() = 0;
  // The set the last opening read stands as the opening's whole recompute left it, changed by
  // nothing since (Serializator::PrzeliczonyPoOtwarciu).
  virtual bool przeliczonyPoOtwarciu() const { return false; }
  virtual std::string plik() const = 0;
  virtual bool czyTylkoZQ() const = 0;
  virtual void przelaczPokazujInformacje() = 0;
  virtual void przelaczTrybEksperta() = 0;
  virtual void przelaczDodatkoweSumatory() = 0;
  virtual void kopiujDaneAdresowe() = 0;
};

class SerializatorNiepodlaczony : public KontrolerDokumentu {
 public:
  void nowy() override;
  bool otworz(const std::string& plik = {}) override;
  void otworzFormularze() override {}
  bool zapisz() override;
  bool zapiszJako(const std::optional<std::string>& nazwa = std::nullopt, bool bezPowiadomienia = false) override;
  bool zapiszZQ() override { return false; }  // no set, so none linked
  bool stworzZQ(const std::string& zquid, const std::string& katalogFirmy, const std::string& imie,
                const std::string& nazwisko, const std::string& nip, const std::string& pesel) override;
  void uaktualnijKatalogZQ(const std::string&) override {}  // no set to hand it to
  bool zamknij() override { return true; }                  // nothing is open
  void drukuj() override;
  std::string plik() const override { return "Zestawienie roczne " QV_ROK_PODATKOWY; }
  bool czyTylkoZQ() const override { return false; }
  void przelaczPokazujInformacje() override;
  void przelaczTrybEksperta() override {}      // with no set it does nothing
  void przelaczDodatkoweSumatory() override {}  // with no set it does nothing
  void kopiujDaneAdresowe() override {}         // with no set it does nothing
};

// A command whose window the wiring did not install: an internal fault.
[[noreturn]] void FunkcjaNiepodlaczona(const std::string& funkcja);

}  // namespace qv
