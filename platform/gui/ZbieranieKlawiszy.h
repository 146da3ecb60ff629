#pragma once
// The window side of the keys typed ahead of a list (platform/ui/KlawiszeDlaListy.h): just
// before a list's modal window shows, the keys the user typed meanwhile that still wait in the
// queue for the window below are collected, in order, instead of being left to a window the
// modal one is about to block.

#include <vector>

namespace qv {

// The keys typed ahead of the list about to show, in the order typed; nothing (and nothing
// done) when no field opened it from a key. The input that waited for the windows below
// besides the keys (clicks, the wheel) is dropped, as the modal window would drop it.
std::vector<int> ZbierzKlawiszeDlaListy();

}  // namespace qv
