#pragma once

#include "base/Namespaces.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files in and out. Every failure is a FileError that names the file and the reason.
namespace Base::Files {

/// The exact bytes.
std::string Read(const std::filesystem::path& path);

/// Nothing if the file does not exist; a file that exists and cannot be read still throws.
std::optional<std::string> TryRead(const std::filesystem::path& path);

/// Without a byte-order mark.
std::string ReadText(const std::filesystem::path& path);

// The writers create the missing folders.

/// For what can be made again, such as compiled content: quick, but an interruption leaves a partial file.
void Write(const std::filesystem::path& path, std::string_view bytes);

/// For saves: whenever the process or the machine stops, the file holds the old bytes or the new.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

void Append(const std::filesystem::path& path, std::string_view bytes);

} // namespace Base::Files
