#pragma once

#include <filesystem>
#include <string>

namespace Engine {

/// The key by which this installation's own back ends name and prove it to the outside services: made at random the
/// first time and kept in `file` from then on, which its owner alone may read. It is never logged.
std::string ReadInstallationKey(const std::filesystem::path& file);

} // namespace Engine
