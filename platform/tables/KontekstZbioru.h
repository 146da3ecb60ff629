#pragma once
// The table context: the tables one piece of work opened, closed together when it ends.

#include <string_view>
#include <vector>

namespace qv {

class KontekstZbioru {
 public:
  KontekstZbioru() = default;
  KontekstZbioru(const KontekstZbioru&) = delete;
  KontekstZbioru& operator=(const KontekstZbioru&) = delete;
  // Closes whatever is still open.
  ~KontekstZbioru() { zamknijWszystkie(); }

  // Opens and selects the table; false (nothing opened) when it cannot.
  bool otworz(std::string_view tabela);
  // Closes the table this context opened last and selects again what was selected before it.
  void zamknij();
  // Closes every table this context still holds; the selection goes back to what it was
  // before the first of them was opened.
  void zamknijWszystkie();

 private:
  struct Otwarty {
    int obszar;
    unsigned long long id;
    int wybranyPrzed;
  };
  std::vector<Otwarty> otwarte_;
};

// The table context of the caller: the thread's own, which closes every table of the thread.
class KontekstWatku {
 public:
  void zamknijWszystkie();
};
KontekstWatku KONTEKSTZBIORU();

}  // namespace qv
