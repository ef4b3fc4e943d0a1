#pragma once

#include "base/Namespaces.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files in and out. Every failure is a FileError that names the file and the reason.
namespace Base::Files {

/// The exact bytes.
std::string Read(const std::filesystem::path& path);

/// Nothing if the file does not exist; a file that exists and cannot be read still throws.
std::optional<std::string> TryRead(const std::filesystem::path& path);

/// Without a byte-order mark.
std::string ReadText(const std::filesystem::path& path);

/// Every file beneath a folder, by its path from the folder with slashes between folders, in the order of their bytes.
/// A link counts as what it leads to, but no linked folder is gone into. A folder that does not exist holds none.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);

/// Who may read a file that a writer creates.
enum class Access
{
    /// Anyone the user's settings let.
    SHARED,

    /// The user alone, for what holds an identifier or a key.
    OWNER,
};

// The writers create the missing folders.

/// For what can be made again, such as compiled content: quick, but an interruption leaves a partial file. A file that
/// does not exist yet is created with the access given.
void Write(const std::filesystem::path& path, std::string_view bytes, Access access = Access::SHARED);

/// For saves: whenever the process or the machine stops, the file holds the old bytes or the new. The new file has the
/// access given from its first byte on.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes, Access access = Access::SHARED);

/// A file that does not exist yet is created with the access given.
void Append(const std::filesystem::path& path, std::string_view bytes, Access access = Access::SHARED);

/// A file that an older version wrote for anyone to read becomes the owner's alone, as it would be written now. Does
/// nothing to a file that does not exist.
void MakePrivate(const std::filesystem::path& file);

} // namespace Base::Files
