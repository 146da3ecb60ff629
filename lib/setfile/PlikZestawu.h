#pragma once
// The bytes of a return-set file: one serialised value, the array {descriptor, content}, as
// canonical JSON in UTF-8 (the layout is written down in docs/plik-zestawu.md). Writing is
// deterministic: the same value always gives the same bytes. Reading is strict: anything but
// the closed list of kinds, any damage and any file above the size limit is refused with a
// reason, and nothing is created from names in the file beyond that list.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "lib/Eksport.h"
#include "lib/setfile/QVZestawFormularzy.h"
#include "platform/core/Wartosc.h"

namespace vivevodo {

struct StrukturaZestawu {
  QVZestawFormularzy opis;
  qv::TablicaPtr zawartosc;
};

class VIVEVODO_API PlikZestawu {
 public:
  static constexpr std::string_view kFormat = "Yearender/zestaw-formularzy";
  static constexpr int kKodowanie = 1;
  // What a real set can hold, with a wide margin: a set of twenty forms with their
  // e-declarations and receipts is well under a megabyte and some 30 000 values. A file beyond
  // either bound is refused before it can take memory: every value read costs some 100 bytes,
  // so the count bounds the memory a hostile file of tiny values could ask for.
  static constexpr std::size_t kMaksBajtow = 16u << 20;
  static constexpr std::size_t kMaksWartosci = 250000;
  static constexpr int kMaksZagniezdzenie = 64;

  // The whole file for any value of the closed kinds (objects: the descriptor's class only).
  // Throws std::logic_error for a value that no file may hold.
  static std::string koduj(const qv::Wartosc& wartosc);
  static std::optional<qv::Wartosc> dekoduj(std::string_view bajty, std::string* blad = nullptr);

  // The set file proper: the descriptor and the content's value list.
  static std::string kodujStrukture(const QVZestawFormularzy& opis, const qv::TablicaPtr& zawartosc);
  static std::optional<StrukturaZestawu> dekodujStrukture(std::string_view bajty, std::string* blad = nullptr);

  // `zastapTylkoDoOdczytu`: the user agreed to replace a read-only file of the user's own.
  static bool zapisz(const std::filesystem::path& plik, const QVZestawFormularzy& opis,
                     const qv::TablicaPtr& zawartosc, std::string* blad = nullptr, bool zastapTylkoDoOdczytu = false);
  // The same, and with `prywatny` the file is readable by the user alone (0600), whatever the
  // umask and whatever the file replaced allowed. An overload of its own, so that programs built
  // against the library before it keep the function they call.
  static bool zapisz(const std::filesystem::path& plik, const QVZestawFormularzy& opis,
                     const qv::TablicaPtr& zawartosc, std::string* blad, bool zastapTylkoDoOdczytu, bool prywatny);
  static std::optional<StrukturaZestawu> czytaj(const std::filesystem::path& plik, std::string* blad = nullptr);
};

}  // namespace vivevodo
