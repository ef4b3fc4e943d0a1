#include "platform/device/Interrupts.h"

#include <atomic>
#include <csignal>

namespace Engine::Interrupts {
namespace {

/// A signal handler can reach nothing but a static.
std::atomic<bool> wasCaught = false;

} // namespace

void Catch()
{
    struct sigaction action = {};
    action.sa_handler = [](int) { wasCaught = true; };
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool WasCaught()
{
    return wasCaught;
}

} // namespace Engine::Interrupts
