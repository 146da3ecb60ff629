#pragma once
// The firm's registers (ewidencje, table EWID): every document belongs to one, named by a
// number. A register value is a number, 0 for no register, or no value (nullopt) for all
// registers. The class holds the register the user works in and the one shown, process-wide,
// in the library's public state.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lib/Eksport.h"

namespace vivevodo {

using WartoscEwidencji = std::optional<int>;

// One entry of the register list: working number, shown number, default flag, description.
struct VIVEVODO_API WpisEwidencji {
  int numer = 0;
  WartoscEwidencji pokazNumer;
  bool domyslna = false;
  std::string opis;
  friend bool operator==(const WpisEwidencji&, const WpisEwidencji&) = default;
};

// The class variables: written by the register dialog and by the host (EwidencjeAktywne).
struct VIVEVODO_API StanEwidencji {
  bool EwidencjeAktywne = true;
  int NumerEwidencji = 0;
  WartoscEwidencji PokazNumerEwidencji;
  std::string OpisEwidencji = "<Wszystkie ewidencje>";
};

class VIVEVODO_API Ewidencje {
 public:
  static StanEwidencji& stan();

  static std::vector<WpisEwidencji> OdczytajEwidencje(bool zBrakiem = false, bool zWszystkimi = false);
  static int FaktycznyNumerEwidencji(std::optional<WartoscEwidencji> v = std::nullopt);
  static bool CzyPowinienPokazacNumer(WartoscEwidencji v);
  static std::string PelenNumer(WartoscEwidencji v);
  static std::string KrotkiNumer(WartoscEwidencji v);
  // The register dialog (a window of its own); with registers switched off, the question that
  // offers to switch them on instead.
  static void Zmien(bool pokazywana = false);
  static void ZmienPokazywana() { Zmien(true); }
  using Wykonaj = std::function<void(int numer, WartoscEwidencji pokazNumer, const std::string& opis)>;
  static void Wybierz(WartoscEwidencji wartosc, bool pokazywana, const Wykonaj& wykonaj);
  static int BrakEwidencji() { return 0; }
  static WartoscEwidencji WszystkieEwidencje() { return std::nullopt; }
  static int DomyslnaEwidencja();
  static bool CzyEwidencja(WartoscEwidencji v) { return v && *v != 0; }
  static bool CzyBrakEwidencji(WartoscEwidencji v) { return v && *v == 0; }
  static bool CzyWszystkieEwidencje(WartoscEwidencji v) { return !v; }
  static bool CzyZgadzaSieEwidencja(WartoscEwidencji wybrana, WartoscEwidencji dokumentu);

 private:
  static void AktywujEwidencje();
};

}  // namespace vivevodo
