/*
 * Keeps one process-wide switch, atomic so that threads may set and read it concurrently.
 */
#include "platform/core/ZapisyUzytkownika.h"

#include <atomic>

namespace qv {

namespace {
std::atomic<bool> gBezZapisow{false};
}  // namespace

void UstawBezZapisowWFolderachUzytkownika(bool bez) { gBezZapisow.store(bez); }
bool BezZapisowWFolderachUzytkownika() { return gBezZapisow.load(); }

}  // namespace qv
