#pragma once

#include <filesystem>
#include <string>

namespace Engine {

/// The key by which this installation's own back ends name it to the outside services: made at random the first time
/// and kept in `file` from then on.
std::string ReadInstallationKey(const std::filesystem::path& file);

} // namespace Engine
