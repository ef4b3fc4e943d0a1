#pragma once

namespace ContentTool {

class Compilers;

/// Registers the compilers of trees, state machines and archetypes. They know the nodes, watchers and enumerations of
/// the catalogues that have been loaded when they run.
void RegisterAiCompilers(Compilers& compilers);

} // namespace ContentTool
