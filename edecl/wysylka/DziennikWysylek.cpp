#include "edecl/wysylka/DziennikWysylek.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace qv {

DziennikWysylek::DziennikWysylek(std::filesystem::path katalogProgramu) : katalog_(std::move(katalogProgramu)) {}

std::filesystem::path DziennikWysylek::plik() const { return katalog_ / "Raporty" / "PortalisRef.log"; }

bool DziennikWysylek::Dopisz(const std::string& tekst) {
  std::error_code blad;
  std::filesystem::create_directories(plik().parent_path(), blad);
  // Never waited on and never written through: a named pipe put at the log's place would hold
  // the sending for as long as nobody reads it, a link would lead the lines elsewhere.
  const int fd = ::open(plik().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  // A log made earlier with wider rights is narrowed as well.
  ::fchmod(fd, 0600);
  std::size_t zapisano = 0;
  while (zapisano < tekst.size()) {
    const ssize_t n = ::write(fd, tekst.data() + zapisano, tekst.size() - zapisano);
    if (n <= 0) {
      ::close(fd);
      return false;
    }
    zapisano += static_cast<std::size_t>(n);
  }
  return ::close(fd) == 0;
}

}  // namespace qv
