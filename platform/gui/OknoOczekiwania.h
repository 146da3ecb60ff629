#pragma once
// The core library's waiting window: a small window over the main one with a text, shown while
// a long piece of work runs on the interface thread and gone when that work ends. It blocks
// no input of its own and runs no loop: it is drawn before the work goes on.

#include <memory>
#include <string>

class QWidget;

namespace qv {

// Shows the window with the text over `rodzic` (nullptr: the active window) and keeps it
// open while the returned object lives.
std::shared_ptr<void> PokazOknoOczekiwania(const std::string& tekst, QWidget* rodzic = nullptr);

}  // namespace qv
