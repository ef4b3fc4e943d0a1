#pragma once

#include "ai/runtime/state-machines/FSMGraph.h"

/// Reads state-machine files into Provider<FSMGraph>, where each stands under its path and under its name. A file that
/// cannot be read throws and registers nothing.
namespace Quillon::FSMParser {

/// Takes the text from the resources, and not from the game's asset library.
Ref<FSMGraph> Parse(const std::string& path);
Ref<FSMGraph> Parse(const std::string& path, std::string_view text);

/// Registers nothing.
Ref<FSMGraph> ParseFSM(const Json& document);

} // namespace Quillon::FSMParser
