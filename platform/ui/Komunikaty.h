#pragma once
// The suite's message boxes behind one interface. The program installs the window
// implementation at start-up; tests install the recording one; batch runs (the unattended
// PDF print) use the non-interactive one, which never waits for anybody.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

class Komunikaty {
 public:
  virtual ~Komunikaty() = default;
  // A failure notice under its title (empty: the program's own); returns when it has been
  // acknowledged.
  virtual void niepowodzenie(std::string_view tekst, std::string_view tytul) = 0;
  // A notice; lines are separated by "\r\n".
  virtual void powiadomienie(std::string_view tekst) = 0;
  // A yes/no question; true for yes.
  virtual bool pytanie(std::string_view tekst) = 0;
  // A notice with the choice not to show it again; true when the user made that choice.
  // Remembering the choice is POWIADOMIENIEZMOZLIWOSCIAUKRYCIA's, not the box's.
  virtual bool powiadomienieZMozliwosciaUkrycia(std::string_view tekst) = 0;
  // A short word on what the user just did (a key a field refused), shown while the user goes
  // on typing: it takes neither the keyboard nor an answer, and comes every time.
  virtual void uwaga(std::string_view tekst) = 0;
};

// The implementation in force; the non-interactive one until another is installed.
Komunikaty& AktywneKomunikaty();
// Installs an implementation and gives back the previous one (nullptr: back to the default).
std::shared_ptr<Komunikaty> UstawKomunikaty(std::shared_ptr<Komunikaty> k);

// Where the texts the user asked not to see again are kept from one run to the next. The
// program installs its own (in its settings) at start-up; without one the choice lasts for
// the run only. A store that cannot be read or written may say so by throwing: the notice is
// then shown, and the choice kept for the run.
class PamiecUkrytychPowiadomien {
 public:
  virtual ~PamiecUkrytychPowiadomien() = default;
  // True when the user asked, in this run or an earlier one, not to see the text again.
  virtual bool czyUkryte(std::string_view tekst) = 0;
  // Keeps the user's choice for the runs to come.
  virtual void ukryj(std::string_view tekst) = 0;
};

// Installs the store and gives back the previous one (nullptr: none).
std::shared_ptr<PamiecUkrytychPowiadomien> UstawPamiecUkrytychPowiadomien(std::shared_ptr<PamiecUkrytychPowiadomien> p);

void NIEPOWODZENIE(std::string_view tekst, std::string_view tytul = {});
void POWIADOMIENIE(std::string_view tekst);
bool PYTANIE(std::string_view tekst);
void UWAGA(std::string_view tekst);
// A notice the user may ask not to see again: once asked, the same text is not shown again,
// whichever implementation is installed: for as long as the program runs, and in later runs
// through the installed store.
void POWIADOMIENIEZMOZLIWOSCIAUKRYCIA(std::string_view tekst);
// Every notice hidden in this run shown again (a test, or a new run in one process); what the
// installed store keeps stays hidden.
void PokazujUkrytePowiadomienia();

// For tests: keeps every message in order and answers questions from a script.
class KomunikatyNagrywane : public Komunikaty {
 public:
  enum class Rodzaj { Niepowodzenie, Powiadomienie, Pytanie, PowiadomienieZUkryciem, Uwaga };
  struct Wpis {
    Rodzaj rodzaj;
    std::string tekst;
    bool odpowiedz = false;  // questions, and for a notice that may be hidden: hide it
    std::string tytul;       // a failure notice's own title; empty for the program's
  };

  void niepowodzenie(std::string_view tekst, std::string_view tytul) override;
  void powiadomienie(std::string_view tekst) override;
  // Answers with the next scripted answer; with none left it answers no and counts the
  // question as unanswered, so a test sees a question it did not expect.
  bool pytanie(std::string_view tekst) override;
  // Answers with the next scripted choice; with none left the notice is not hidden.
  bool powiadomienieZMozliwosciaUkrycia(std::string_view tekst) override;
  void uwaga(std::string_view tekst) override;

  void odpowiadaj(bool odpowiedz) { odpowiedzi_.push_back(odpowiedz); }
  void ukrywaj(bool ukryj) { ukrycia_.push_back(ukryj); }
  const std::vector<Wpis>& wpisy() const { return wpisy_; }
  int bezOdpowiedzi() const { return bezOdpowiedzi_; }
  void wyczysc();

 private:
  std::vector<Wpis> wpisy_;
  std::deque<bool> odpowiedzi_;
  std::deque<bool> ukrycia_;
  int bezOdpowiedzi_ = 0;
};

// For batch runs: writes every message to the diagnostic trace and to the error stream,
// and answers every question with the fixed answer given (no by default).
class KomunikatyWsadowe : public Komunikaty {
 public:
  // jedenWiersz (the unattended print): every message is one line, and a failure is held back
  // (ZabierzOdlozone) so that the line saying why the print stopped carries it once.
  explicit KomunikatyWsadowe(bool odpowiedzNaPytania = false, bool jedenWiersz = false)
      : odpowiedz_(odpowiedzNaPytania), jedenWiersz_(jedenWiersz) {}
  // The failures held back, each as one line, in order; the list is emptied.
  std::vector<std::string> ZabierzOdlozone();
  bool MaOdlozone() const { return !odlozone_.empty(); }
  // Sets the answer every question gets from now on; gives back the one before.
  bool odpowiadaj(bool odpowiedz) { return std::exchange(odpowiedz_, odpowiedz); }
  // Its own title, when it has one, in brackets after the kind.
  void niepowodzenie(std::string_view tekst, std::string_view tytul) override;
  void powiadomienie(std::string_view tekst) override;
  bool pytanie(std::string_view tekst) override;
  // Written as a notice; nobody is there to choose, so it is never hidden.
  bool powiadomienieZMozliwosciaUkrycia(std::string_view tekst) override;
  void uwaga(std::string_view tekst) override;

 private:
  void zapisz(std::string_view rodzaj, std::string_view tekst);
  bool odpowiedz_;
  bool jedenWiersz_;
  std::vector<std::string> odlozone_;
};

// A message's lines joined into one: each line trimmed, empty ones dropped, a full stop put
// between lines where the earlier one ends without a mark.
std::string JedenWiersz(std::string_view tekst);

}  // namespace qv
