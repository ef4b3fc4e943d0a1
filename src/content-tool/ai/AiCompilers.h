#pragma once

#include <memory>

namespace ContentTool {

class Compilers;
struct AiCatalogue;

/// Registers the compilers of trees, state machines and archetypes. They know the nodes, watchers and enumerations
/// that the registries of this process hold when they run.
void RegisterAiCompilers(Compilers& compilers);

/// As above, but they know those of a catalogue that a program of the whole game has written.
void RegisterAiCompilers(Compilers& compilers, std::shared_ptr<const AiCatalogue> catalogue);

} // namespace ContentTool
