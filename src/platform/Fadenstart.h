#pragma once
// Helper threads of the program's own are started here. Where the system refuses a new thread (a
// limit on processes or on memory) std::thread throws std::system_error; every caller then does
// the work on its own thread, so that a refusal costs time and never the work.

#include <functional>
#include <thread>

// A thread running `arbeit`, as std::thread starts one: std::system_error when the system refuses.
std::thread FadenStarten(std::function<void()> arbeit);

// For tests: while set, every start is refused as a system at its limit refuses it.
void FadenstartVerweigern(bool verweigern);
