#pragma once
// The core library's waiting window: a small window over the main one with a text, shown while
// a long piece of work runs on the interface thread and gone when that work ends. It blocks
// no input of its own and runs no loop: it is drawn before the work goes on.

#include <atomic>
#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace qv {

// Shows the window with the text over `rodzic` (nullptr: the active window) and keeps it
// open while the returned object lives.
std::shared_ptr<void> PokazOknoOczekiwania(const std::string& tekst, QWidget* rodzic = nullptr);

// Runs work that waits on the outside (a gateway call) on a thread of its own while the
// interface thread keeps drawing under the waiting window, which shows the time elapsed: the
// windows stay alive, the user's input waits until the work ends. With `przerwij` the window
// has a "Przerwij" button, and its close button works too: either sets the flag, which the
// work reads to end early, and the window stays until the work has ended; the other windows
// take no input meanwhile. An exception of the work is raised here again. The work must not
// touch any window.
void WykonajZOknemOczekiwania(const std::string& tekst, const std::function<void()>& praca, QWidget* rodzic = nullptr,
                              std::atomic<bool>* przerwij = nullptr);

}  // namespace qv
