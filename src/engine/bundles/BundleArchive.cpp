#include "engine/bundles/BundleArchive.h"

#include "base/text/Crc32.h"

#include <algorithm>
#include <fmt/format.h>
#include <future>
#include <libdeflate.h>
#include <memory>
#include <utility>
#include <vector>
#include <zip.h>

namespace Engine {
namespace {

/// A damaged or hostile archive may claim any size.
constexpr uint64_t MAX_UNPACKED_BYTES = 1 << 30;

constexpr const char* HEADER_ENTRY = "bundle.json";

/// 1 January 1980, so that the time of packing leaves no trace.
constexpr zip_uint16_t DOS_DATE = 1 << 5 | 1;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using ZipEntry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

void Require(bool isWell, std::string_view problem)
{
    if (!isWell) {
        throw FormatError(fmt::format("The bundle {}", problem));
    }
}

Source SourceOf(std::string_view bytes)
{
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    Require(source != nullptr, "does not fit into memory");
    return source;
}

Zip Open(const Source& source, int flags)
{
    Zip zip(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    Require(zip != nullptr, "is not an archive");
    zip_source_keep(source.get());
    return zip;
}

/// A file of the archive, as its index records it.
struct Entry
{
    zip_uint64_t index = 0;
    /// Unpacked.
    uint64_t size = 0;
    /// As it lies in the archive.
    uint64_t packedSize = 0;
    zip_uint16_t method = ZIP_CM_STORE;
    uint32_t crc = 0;
};

/// A deflated stream cannot unpack to more than this many times its own size.
constexpr uint64_t MOST_DEFLATE_RATIO = 1032;

using Decompressor = std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>;

/// A deflated file is read packed and inflated whole, into room of its claimed size: a file that holds more or less
/// than its record claims, or whose checksum differs, is damaged. The claim is believed only as far as the packed bytes
/// could unpack, and the room is left uncleared, so that a damaged file that claims more than it holds costs only
/// address space. This inflates about half again as fast as libzip's own reading, most of all for the sound banks,
/// whose samples hardly pack.
std::string InflateEntry(zip_t* zip, const Entry& entry, const std::string& damaged)
{
    Require(entry.size / MOST_DEFLATE_RATIO <= entry.packedSize, damaged);
    const ZipEntry file(zip_fopen_index(zip, entry.index, ZIP_FL_COMPRESSED), zip_fclose);
    Require(file != nullptr, damaged);
    std::string packed(entry.packedSize, '\0');
    for (uint64_t filled = 0; filled < packed.size();) {
        const zip_int64_t count = zip_fread(file.get(), packed.data() + filled, packed.size() - filled);
        Require(count > 0, damaged);
        filled += static_cast<uint64_t>(count);
    }

    const Decompressor decompressor(libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    Require(decompressor != nullptr, "does not fit into memory");
    const std::unique_ptr<char[]> room = std::make_unique_for_overwrite<char[]>(entry.size);
    const libdeflate_result result = libdeflate_deflate_decompress(decompressor.get(), packed.data(), packed.size(),
                                                                   room.get(), entry.size, nullptr);
    Require(result == LIBDEFLATE_SUCCESS, damaged);
    std::string bytes(room.get(), entry.size);
    Require(Crc32::OfBytes(bytes) == entry.crc, damaged);
    return bytes;
}

std::string ReadEntry(zip_t* zip, std::string_view path, const Entry& entry)
{
    // Any other file is read straight into its text. The claimed size is believed only as far as the bytes come: a few
    // bytes may claim a gigabyte. Room for it is taken at once up to a bound, as room that nothing is written to
    // costs no memory, so that a file of megabytes is not copied again at each doubling; the text is cleared only a
    // step ahead of the bytes. A byte of room past the claim shows a file longer than its record, and reading on to
    // the end is what makes libzip compare the checksum.
    constexpr uint64_t STEP_BYTES = 64 * 1024;
    constexpr uint64_t MOST_ROOM_AHEAD = 64 * 1024 * 1024;
    const std::string damaged = fmt::format("has a damaged file '{}'", path);
    if (entry.method == ZIP_CM_DEFLATE) {
        return InflateEntry(zip, entry, damaged);
    }
    const ZipEntry file(zip_fopen_index(zip, entry.index, 0), zip_fclose);
    Require(file != nullptr, damaged);
    const uint64_t room = entry.size + 1;
    std::string bytes;
    bytes.reserve(std::min(room, MOST_ROOM_AHEAD));
    uint64_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            bytes.resize(std::min(room, filled + STEP_BYTES));
        }
        const zip_int64_t count = zip_fread(file.get(), bytes.data() + filled, bytes.size() - filled);
        Require(count >= 0 && filled + static_cast<uint64_t>(count) <= entry.size, damaged);
        if (count == 0) {
            break;
        }
        filled += static_cast<uint64_t>(count);
    }
    Require(filled == entry.size, damaged);
    bytes.resize(filled);
    return bytes;
}

void AddEntry(zip_t* zip, const std::string& path, std::string_view bytes, BundleCompression compression)
{
    constexpr int QUICKEST = 1;
    constexpr int SMALLEST = 9;

    Source source = SourceOf(bytes);
    const zip_int64_t index = zip_file_add(zip, path.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    Require(index >= 0, fmt::format("cannot take the file '{}'", path));
    static_cast<void>(source.release());

    zip_file_set_dostime(zip, index, 0, DOS_DATE, 0);
    if (compression == BundleCompression::None) {
        zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
    } else {
        zip_set_file_compression(zip, index, ZIP_CM_DEFLATE,
                                 compression == BundleCompression::Lz4 ? QUICKEST : SMALLEST);
    }
}

std::string ReadBack(const Source& source)
{
    zip_stat_t written;
    Require(zip_source_stat(source.get(), &written) == 0 && zip_source_open(source.get()) == 0, "cannot be written");
    std::string bytes(written.size, '\0');
    const zip_int64_t count = zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    Require(std::cmp_equal(count, bytes.size()), "cannot be written");
    return bytes;
}

std::string HeaderOf(const BundleArchive& archive)
{
    return Json(Json::Members{{"name", archive.name}, {"compression", EnumName(archive.compression)}}).ToText();
}

} // namespace

struct BundleFile::Archive
{
    explicit Archive(std::string packed)
        : bytes(std::make_shared<const std::string>(std::move(packed))),
          source(SourceOf(*bytes)),
          zip(Open(source, ZIP_RDONLY | ZIP_CHECKCONS))
    {
    }

    const Entry& EntryAt(std::string_view path) const
    {
        const Entry* entry = entries.Find(path);
        if (!entry) {
            throw FormatError(fmt::format("The bundle '{}' has no file '{}'", name, path));
        }
        return *entry;
    }

    /// Shared with the threads that read ahead.
    std::shared_ptr<const std::string> bytes;
    Source source;
    Zip zip;
    std::string name;
    BundleCompression compression = BundleCompression::Lz4;
    OrderedMap<std::string, Entry> entries;
    /// Until they are read. Last, so that letting go of them waits for their threads first.
    OrderedMap<std::string, std::future<std::string>> readAheads;
};

BundleFile::BundleFile(std::string bytes) : _archive(std::make_unique<Archive>(std::move(bytes)))
{
    zip_t* zip = _archive->zip.get();
    uint64_t room = MAX_UNPACKED_BYTES;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip, 0); ++index) {
        zip_stat_t entry;
        Require(zip_stat_index(zip, index, 0, &entry) == 0, "is damaged");
        Require(entry.size <= room, "is too large");
        Require(entry.comp_size <= _archive->bytes->size(), "is damaged");
        room -= entry.size;
        _archive->entries.Set(entry.name, {.index = entry.index,
                                           .size = entry.size,
                                           .packedSize = entry.comp_size,
                                           .method = entry.comp_method,
                                           .crc = entry.crc});
    }

    const Entry* header = _archive->entries.Find(HEADER_ENTRY);
    Require(header != nullptr, "has no header");
    const Json fields = Json::Parse(ReadEntry(zip, HEADER_ENTRY, *header));
    _archive->entries.Remove(HEADER_ENTRY);
    _archive->name = fields.At("name").AsText();
    _archive->compression = ParseEnum<BundleCompression>(fields.At("compression").AsText());
}

BundleFile::~BundleFile() = default;
BundleFile::BundleFile(BundleFile&&) noexcept = default;
BundleFile& BundleFile::operator=(BundleFile&&) noexcept = default;

const std::string& BundleFile::Name() const
{
    return _archive->name;
}

BundleCompression BundleFile::Compression() const
{
    return _archive->compression;
}

std::vector<std::string> BundleFile::Paths() const
{
    return _archive->entries.Keys();
}

std::string BundleFile::Read(std::string_view path)
{
    const Entry& entry = _archive->EntryAt(path);
    if (std::future<std::string>* readAhead = _archive->readAheads.Find(path)) {
        std::future<std::string> inflation = std::move(*readAhead);
        _archive->readAheads.Remove(path);
        try {
            return inflation.get();
        } catch (const Error&) {
            // A copy read elsewhere may have been changed or cut short as it was read: these bytes are the ones
            // that tell whether the file is damaged.
        }
    }
    return ReadEntry(_archive->zip.get(), path, entry);
}

void BundleFile::ReadAhead(std::string_view path)
{
    const Entry* entry = _archive->entries.Find(path);
    if (!entry || _archive->readAheads.Contains(path)) {
        return;
    }
    // One libzip archive may not be read by two threads, so the thread opens one of its own over the same bytes.
    auto inflate = [bytes = _archive->bytes, path = std::string(path), entry = *entry] {
        const Source source = SourceOf(*bytes);
        const Zip zip = Open(source, ZIP_RDONLY);
        return ReadEntry(zip.get(), path, entry);
    };
    _archive->readAheads.Set(std::string(path), std::async(std::launch::async, std::move(inflate)));
}

void BundleFile::TakeReadAhead(std::string_view path, std::future<std::string> inflation)
{
    if (_archive->entries.Contains(path) && !_archive->readAheads.Contains(path)) {
        _archive->readAheads.Set(std::string(path), std::move(inflation));
    }
}

void BundleFile::Forget(std::string_view path)
{
    _archive->readAheads.Remove(path);
}

void BundleFile::CheckFiles() const
{
    for (const auto& [path, entry] : _archive->entries) {
        static_cast<void>(ReadEntry(_archive->zip.get(), path, entry));
    }
}

bool IsValidBundleName(std::string_view name)
{
    using namespace std::string_view_literals;
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

BundleArchive BundleArchive::Read(std::string_view bytes)
{
    BundleFile file{std::string(bytes)};
    BundleArchive archive{.name = file.Name(), .compression = file.Compression()};
    for (const std::string& path : file.Paths()) {
        archive.bytesByPath.Set(path, file.Read(path));
    }
    return archive;
}

std::string BundleArchive::Write() const
{
    const std::string header = HeaderOf(*this);
    const Source output = SourceOf({});
    Zip zip = Open(output, ZIP_TRUNCATE);
    AddEntry(zip.get(), HEADER_ENTRY, header, BundleCompression::None);
    for (const auto& [path, bytes] : bytesByPath) {
        AddEntry(zip.get(), path, bytes, compression);
    }
    Require(zip_close(zip.get()) == 0, "cannot be written");
    static_cast<void>(zip.release());
    return ReadBack(output);
}

Hash128 BundleArchive::ContentHash() const
{
    std::string summary = HeaderOf(*this);
    for (const auto& [path, bytes] : bytesByPath) {
        summary += fmt::format("\n{} {}", Hash128::Of(bytes).ToText(), path);
    }
    return Hash128::Of(summary);
}

} // namespace Engine
