#include "platform/Fadenstart.h"

#include <atomic>
#include <cerrno>
#include <system_error>

namespace {

std::atomic<bool> verweigert{false};

} // namespace

std::thread FadenStarten(std::function<void()> arbeit) {
    // EAGAIN is what pthread_create reports at a process or memory limit.
    if (verweigert) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    return std::thread(std::move(arbeit));
}

void FadenstartVerweigern(bool verweigern) {
    verweigert = verweigern;
}
