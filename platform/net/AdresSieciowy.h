#pragma once
// The address of a web service and the rule of which addresses may be used: HTTPS always,
// plain HTTP only to this machine's loopback address and only when the caller allows it.

#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct AdresSieciowy {
  std::string schemat;        // "https" or "http", in lower case
  std::string host;           // without brackets for IPv6
  bool petlaZwrotna = false;  // a literal loopback address: 127.0.0.0/8 or ::1
};

// The parts of an absolute http(s) address, or nullopt when the text is not one (also for
// user names or passwords inside the address, which a service address never carries). Throws
// std::runtime_error, with the reason, when the network library cannot be loaded.
std::optional<AdresSieciowy> RozbierzAdres(std::string_view url);

// Empty when the address may be used; otherwise the reason, as a sentence for the user.
std::string SprawdzAdresUslugi(std::string_view url, bool dopuscHttpNaPetliZwrotnej);

}  // namespace qv
