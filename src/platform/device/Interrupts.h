#pragma once

/// Turns the first Ctrl+C or termination signal into a request to quit in good order. A second one ends the process.
namespace Engine::Interrupts {

void Catch();
bool WasCaught();

} // namespace Engine::Interrupts
