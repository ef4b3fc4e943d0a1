#include "base/files/Files.h"

#include "base/Error.h"
#include "base/text/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace Base::Files {
namespace {

using Path = std::filesystem::path;
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void Fail(std::string_view action, const Path& path, int error = errno)
{
    throw FileError(fmt::format("Cannot {} '{}': {}", action, path.string(), std::generic_category().message(error)));
}

enum class Opening
{
    REPLACE,
    APPEND,
};

File WriteAndKeepOpen(const Path& path, Opening opening, std::string_view bytes, Access access = Access::SHARED)
{
    // A folder that cannot be made shows, with a better reason, when the file is opened.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);

    // The access is the file's own from its creation: set afterwards, another user could open it in between.
    const mode_t permissions = access == Access::OWNER ? S_IRUSR | S_IWUSR : 0666;
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (opening == Opening::APPEND ? O_APPEND : O_TRUNC);
    const int descriptor = ::open(path.c_str(), flags, permissions);
    if (descriptor < 0) {
        Fail("write", path);
    }
    File file(fdopen(descriptor, opening == Opening::APPEND ? "ab" : "wb"), std::fclose);
    if (!file) {
        const int error = errno;
        close(descriptor);
        Fail("write", path, error);
    }
    const bool isWritten = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
    if (!isWritten || std::fflush(file.get()) != 0) {
        Fail("write", path);
    }
    return file;
}

using FolderStream = std::unique_ptr<DIR, int (*)(DIR*)>;

bool IsFolder(int folder, const dirent& entry)
{
    if (entry.d_type != DT_UNKNOWN) {
        return entry.d_type == DT_DIR;
    }
    // Some file systems leave the kind out of the listing.
    struct stat status{};
    return fstatat(folder, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode);
}

bool IsFile(int folder, const dirent& entry)
{
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) {
        return entry.d_type == DT_REG;
    }
    struct stat status{};
    return fstatat(folder, entry.d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
}

/// Takes the descriptor of the folder at `prefix` beneath `root`. Walking by descriptor, the system looks no path up
/// from the root again, and no path object is made for each entry.
void AddFiles(int descriptor, const Path& root, const std::string& prefix, std::vector<std::string>& files)
{
    const FolderStream folder(fdopendir(descriptor), closedir);
    if (!folder) {
        const int error = errno;
        close(descriptor);
        Fail("list", root / prefix, error);
    }

    const int folderDescriptor = dirfd(folder.get());
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(folder.get());
        if (!entry) {
            break;
        }
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        if (IsFolder(folderDescriptor, *entry)) {
            const std::string path = prefix + std::string(name);
            const int inner = openat(folderDescriptor, entry->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (inner < 0) {
                Fail("list", root / path);
            }
            AddFiles(inner, root, path + '/', files);
        } else if (IsFile(folderDescriptor, *entry)) {
            files.push_back(prefix + std::string(name));
        }
    }
    if (errno != 0) {
        Fail("list", root / prefix);
    }
}

} // namespace

std::string Read(const Path& path)
{
    std::optional<std::string> bytes = TryRead(path);
    if (!bytes) {
        Fail("read", path, ENOENT);
    }
    return std::move(*bytes);
}

std::optional<std::string> TryRead(const Path& path)
{
    const File file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;
        }
        Fail("read", path);
    }

    std::string bytes;
    // Grown block by block, the text of a file of megabytes would be moved at each doubling.
    if (struct stat status{}; fstat(fileno(file.get()), &status) == 0 && S_ISREG(status.st_mode)) {
        bytes.reserve(static_cast<std::size_t>(status.st_size));
    }
    char block[1 << 16];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) {
        bytes.append(block, count);
    }
    if (std::ferror(file.get())) {
        Fail("read", path);
    }
    return bytes;
}

std::string ReadText(const Path& path)
{
    return std::string(Utf8::SkipByteOrderMark(Read(path)));
}

std::vector<std::string> ListFiles(const Path& folder)
{
    std::vector<std::string> files;
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return files;
        }
        Fail("list", folder);
    }
    AddFiles(descriptor, folder, "", files);
    std::ranges::sort(files);
    return files;
}

void Write(const Path& path, std::string_view bytes, Access access)
{
    WriteAndKeepOpen(path, Opening::REPLACE, bytes, access);
}

void WriteAtomically(const Path& path, std::string_view bytes, Access access)
{
    // Named after the thread, so that two writers never fill the same draft.
    const Path draft = fmt::format("{}.{}.tmp", path.string(), gettid());
    try {
        // A draft of an earlier run, left behind with other permissions, goes first.
        std::remove(draft.c_str());
        const File file = WriteAndKeepOpen(draft, Opening::REPLACE, bytes, access);
        if (fsync(fileno(file.get())) != 0 || std::rename(draft.c_str(), path.c_str()) != 0) {
            Fail("write", path);
        }
    } catch (const FileError&) {
        std::remove(draft.c_str());
        throw;
    }
}

void Append(const Path& path, std::string_view bytes, Access access)
{
    WriteAndKeepOpen(path, Opening::APPEND, bytes, access);
}

void MakePrivate(const Path& file)
{
    using std::filesystem::perms;
    std::error_code error;
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        Fail("protect", file, error.value());
    }
}

} // namespace Base::Files
