#pragma once

#include "base/containers/OrderedMap.h"

#include <filesystem>
#include <string>

/// Reads the environment file: lines of "name=value", beside a detached signature.
namespace Halberd::EnvFileLoader {

using Variables = OrderedMap<std::string, std::string>;

/// The deployment's file, or else "network.env" in the streaming assets. A deployment's file that is still to be
/// signed is signed first.
std::filesystem::path DefaultPath();

/// Outside the editor and development builds, throws unless the signature holds. The variables are only returned:
/// they never reach the process's environment, where they could steer libraries and child processes.
Variables Load(const std::filesystem::path& path);

void VerifySignature(const std::filesystem::path& path, std::string_view content);

} // namespace Halberd::EnvFileLoader
