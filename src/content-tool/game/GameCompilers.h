#pragma once

namespace ContentTool {

class Compilers;

/// The compilers of the game's own kinds of source, and the checks of the game's values.
void RegisterGameCompilers(Compilers& compilers);

} // namespace ContentTool
