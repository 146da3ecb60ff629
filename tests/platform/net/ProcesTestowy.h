#pragma once
// A helper process of a test (the gateway stand-in, a TLS server): started with an argument
// list, its standard output read line by line with a bounded wait, and always stopped when
// the object goes.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace qv::test {

class ProcesTestowy {
 public:
  // With bezBledow the process's standard error goes to /dev/null (for chatty tools).
  explicit ProcesTestowy(std::vector<std::string> argumenty, bool bezBledow = false);
  ~ProcesTestowy();
  ProcesTestowy(const ProcesTestowy&) = delete;
  ProcesTestowy& operator=(const ProcesTestowy&) = delete;

  bool dziala() const { return pid_ > 0; }
  // The next line of the process's standard output, or nullopt when none came in time.
  std::optional<std::string> linia(std::chrono::milliseconds czas);
  // The exit code once the process has ended by itself, or nullopt when it has not in time.
  std::optional<int> zakonczenie(std::chrono::milliseconds czas);
  void zatrzymaj();

 private:
  pid_t pid_ = -1;
  int wyjscie_ = -1;
  std::string bufor_;
};

// The gateway stand-in on a free port of 127.0.0.1, with a request log of its own.
class FalszywaBramka {
 public:
  // Options as the program takes them ("--upo", "301,200", ...).
  explicit FalszywaBramka(std::vector<std::string> opcje = {});
  ~FalszywaBramka();

  int port() const { return port_; }
  bool uruchomiona() const { return port_ > 0; }
  std::string adres() const;
  // The log lines written so far.
  std::vector<std::string> dziennik() const;

 private:
  std::string plikDziennika_;
  std::optional<ProcesTestowy> proces_;
  int port_ = 0;
};

// A port of 127.0.0.1 on which nothing listens (taken free and closed again).
int WolnyPort();

}  // namespace qv::test
