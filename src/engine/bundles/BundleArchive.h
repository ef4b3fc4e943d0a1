#pragma once

#include "base/containers/OrderedMap.h"
#include "engine/bundles/Hash128.h"

#include <future>
#include <memory>
#include <vector>

namespace Engine {

/// The kinds of compression that a pack description can name. All but None are levels of deflate here, and Lz4 is the
/// quickest.
enum class BundleCompression
{
    None,
    Lzma,
    Lz4,
    Lz4HC
};
ENUM_NAMES(BundleCompression, None, Lzma, Lz4, Lz4HC)

/// A bundle's name becomes that of a file or folder, so it must not be, or hold, a path.
bool IsValidBundleName(std::string_view name);

/// A bundle file as it lies in memory, still compressed. Opening it reads its header and its index and checks each
/// file's record; a file is inflated, and checked against its checksum, only when it is read, since a launch loads
/// every bundle that the start-up names and reads few of their files. One thread at a time may use it; what it reads
/// ahead is inflated beside it.
class BundleFile
{
public:
    /// Throws a FormatError when the bytes are no sound archive, claim more than a bundle may hold, or lack the header.
    explicit BundleFile(std::string bytes);
    ~BundleFile();
    BundleFile(BundleFile&&) noexcept;
    BundleFile& operator=(BundleFile&&) noexcept;

    const std::string& Name() const;
    BundleCompression Compression() const;

    /// By project path, with the extension, in the archive's order.
    std::vector<std::string> Paths() const;

    /// `path` is one of Paths(). Takes what was read ahead of it, if anything; what failed to be read ahead is read
    /// again here. Throws a FormatError when the file is damaged.
    std::string Read(std::string_view path);

    /// Starts inflating the file at `path` on a thread of its own, from the same packed bytes, so that the next Read
    /// of it finds it inflated or waits only for the rest. Nothing for a path that the bundle lacks; a damaged file is
    /// reported by that Read.
    void ReadAhead(std::string_view path);

    /// Takes the file at `path` as it is being inflated elsewhere, from another copy of the same packed bytes, in
    /// place of reading it ahead. Nothing for a path that the bundle lacks or has read ahead already.
    void TakeReadAhead(std::string_view path, std::future<std::string> inflation);

    /// Lets go of what was read ahead of `path`, if anything, once it is inflated.
    void Forget(std::string_view path);

    /// Reads every file, and throws a FormatError at the first that is damaged.
    void CheckFiles() const;

private:
    struct Archive;
    std::unique_ptr<Archive> _archive;
};

/// What a bundle file holds. The file is a ZIP archive, whose first entry gives the name and the compression. Any
/// thread may read and write one.
struct BundleArchive
{
    /// The project path of compiled content is this, followed by its own path.
    static constexpr std::string_view CONTENT_ROOT = "Assets/Res/";

    /// Inflates every file and checks it against its checksum. Throws when the bytes are no sound bundle.
    static BundleArchive Read(std::string_view bytes);

    /// Equal archives give equal bytes.
    std::string Write() const;
    Hash128 ContentHash() const;

    std::string name;
    BundleCompression compression = BundleCompression::Lz4;

    /// By project path, with the extension.
    OrderedMap<std::string, std::string> bytesByPath;
};

} // namespace Engine
