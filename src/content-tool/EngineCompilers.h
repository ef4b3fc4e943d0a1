#pragma once

namespace ContentTool {

class Compilers;

/// Registers the compiler of every kind of source that needs no more than the engine.
void RegisterEngineCompilers(Compilers& compilers);

} // namespace ContentTool
