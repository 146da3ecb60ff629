/*
 * The constructor binds a loopback port and starts one accepting thread, which hands each
 * connection to a thread of its own. That thread reads the request head, logs the path, looks up
 * the answer, waits out the delay and sends it. The answer table and the log are shared by the
 * test and the connection threads under mutex_, while stop_ ends the loops. A test calls ustaw
 * before the request that needs the answer, because a path not in the table gets a 404.
 */
#pragma once
// A stand-in for the rate services in the tests: a small HTTP server on 127.0.0.1 in the test
// process, answering GET requests from a table of addresses (path and query) with a status, a
// body and an optional delay. Every request is logged. It stops when the object goes; a
// delayed answer is cut short then.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vivevodo::test {

class SerwerKursow {
 public:
  struct Odpowiedz {
    int status = 200;
    std::string tresc;
    std::chrono::milliseconds opoznienie{0};
  };

  SerwerKursow() {
    gniazdo_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int tak = 1;
    ::setsockopt(gniazdo_, SOL_SOCKET, SO_REUSEADDR, &tak, sizeof tak);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, and getsockname below reads back which.
    a.sin_port = 0;
    // On failure no thread starts and port_ stays 0; the destructor still closes the socket.
    if (::bind(gniazdo_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(gniazdo_, 16) != 0) return;
    socklen_t d = sizeof a;
    ::getsockname(gniazdo_, reinterpret_cast<sockaddr*>(&a), &d);
    port_ = ntohs(a.sin_port);
    watek_ = std::thread([this] { petla(); });
  }
  ~SerwerKursow() {
    stop_ = true;
    // The accepting thread is joined first, so polaczenia_ can no longer grow while the loop below
    // joins its threads.
    if (watek_.joinable()) watek_.join();
    for (auto& p : polaczenia_) p.join();
    if (gniazdo_ >= 0) ::close(gniazdo_);
  }

  std::string adres() const { return "http://127.0.0.1:" + std::to_string(port_); }
  void ustaw(const std::string& sciezka, Odpowiedz o) {
    std::lock_guard l(mutex_);
    odpowiedzi_[sciezka] = std::move(o);
  }
  std::vector<std::string> zapytania() const {
    std::lock_guard l(mutex_);
    return zapytania_;
  }
  int ile(const std::string& sciezka) const {
    int n = 0;
    // Works on the copy from zapytania(). Locking mutex_ here as well would deadlock, since
    // std::mutex is not recursive.
    for (const auto& z : zapytania())
      if (z == sciezka) ++n;
    return n;
  }
  void wyczyscDziennik() {
    std::lock_guard l(mutex_);
    zapytania_.clear();
  }

 private:
  void petla() {
    while (!stop_) {
      pollfd p{gniazdo_, POLLIN, 0};
      // The 50 ms limit bounds how long a set stop_ goes unnoticed.
      if (::poll(&p, 1, 50) <= 0) continue;
      int k = ::accept(gniazdo_, nullptr, nullptr);
      if (k < 0) continue;
      polaczenia_.emplace_back([this, k] { obsluz(k); });
    }
  }

  void obsluz(int k) {
    std::string zadanie;
    char bufor[4096];
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (zadanie.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < koniec && !stop_) {
      pollfd p{k, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      ssize_t n = ::recv(k, bufor, sizeof bufor, 0);
      if (n <= 0) break;
      zadanie.append(bufor, static_cast<std::size_t>(n));
    }
    std::string sciezka;
    // "GET /a?b=1 HTTP/1.1" gives "/a?b=1". Another method leaves the path empty.
    if (zadanie.rfind("GET ", 0) == 0) sciezka = zadanie.substr(4, zadanie.find(' ', 4) - 4);
    Odpowiedz o{404, "404 NotFound - Not Found - Brak danych", {}};
    {
      std::lock_guard l(mutex_);
      // Logged before the delay, so a test can see a request whose answer is still pending.
      zapytania_.push_back(sciezka);
      if (auto it = odpowiedzi_.find(sciezka); it != odpowiedzi_.end()) o = it->second;
    }
    for (auto t = std::chrono::steady_clock::now() + o.opoznienie; std::chrono::steady_clock::now() < t && !stop_;)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!stop_) {
      std::string w = "HTTP/1.1 " + std::to_string(o.status) + " X\r\nContent-Length: " + std::to_string(o.tresc.size()) +
                      "\r\nConnection: close\r\n\r\n" + o.tresc;
      for (std::size_t wyslane = 0; wyslane < w.size();) {
        // send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a client that
        // has hung up into an error instead of a SIGPIPE that would end the test process.
        ssize_t n = ::send(k, w.data() + wyslane, w.size() - wyslane, MSG_NOSIGNAL);
        if (n <= 0) break;
        wyslane += static_cast<std::size_t>(n);
      }
    }
    ::close(k);
  }

  int gniazdo_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread watek_;
  std::vector<std::thread> polaczenia_;  // touched by the accepting thread only, joined at the end
  mutable std::mutex mutex_;
  std::map<std::string, Odpowiedz> odpowiedzi_;
  std::vector<std::string> zapytania_;
};

}  // namespace vivevodo::test
