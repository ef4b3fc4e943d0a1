/*
 * Packs compiled output by a plan that is read anew from the declaration and the output folder's
 * file list. Built-in files are copied one by one and bundles are archived, and only then are the
 * two indexes written, since packing the bundles is what fills them. Every write goes through one
 * method that notes the file's path. The last step deletes whatever in the packed folder was not
 * noted, so a file written any other way would be lost.
 */
#include "content-tool/game/bundles/BundlePacker.h"

#include "base/files/Files.h"
#include "base/text/Crc32.h"
#include "base/text/Encodings.h"
#include "base/types/JsonWriter.h"
#include "content-tool/game/bundles/BuiltInCheck.h"
#include "engine/assets/AssetSource.h"
#include "engine/bundles/PackedContent.h"
#include "game/bundles/pack/IncludedBundles.h"
#include "game/bundles/pack/PackContent.h"

namespace ContentTool {
namespace {

namespace fs = std::filesystem;
using namespace Vantor;

/// Brings the packed folder up to date. A running game may be reading it, so what would not change is left alone.
class PackWriter
{
public:
    explicit PackWriter(const fs::path& compiledFolder) : _compiled(compiledFolder), _packed(compiledFolder) {}

    void Write(const BundlePlan& plan)
    {
        for (const std::string& file : plan.builtInFiles) {
            WriteFile(_packed.builtInFolder / file, _compiled.Read(file));
        }
        for (const BundlePlan::Bundle& bundle : plan.bundles) {
            WriteBundle(bundle, plan.platform);
        }
        _pack->description = "Halberd for " + EnumName(plan.platform);
        WriteFile(_packed.packFolder / PackedContent::PACK_FILE_NAME, _pack->ToText());
        WriteFile(_packed.streamingAssetsFolder / IncludedBundles::INCLUDED_BUNDLES_FILE_NAME,
                  JsonWriter().Write(_included).ToText());
        RemoveLeftovers();
    }

private:
    void WriteBundle(const BundlePlan::Bundle& bundle, RuntimePlatform platform)
    {
        // The archive and its entry in the pack are given the same paths, so that the entry lists
        // what the archive holds.
        BundleArchive archive{.name = bundle.name, .compression = bundle.compression};
        BundleContent entry{.name = bundle.name, .compression = bundle.compression};
        for (const std::string& file : bundle.files) {
            const std::string projectPath = std::string(BundleArchive::CONTENT_ROOT) + file;
            archive.bytesByPath.Add(projectPath, _compiled.Read(file));
            entry.AddPath(projectPath);
        }
        // Must be set before the file name is asked for, because the name is made with it.
        entry.hash = archive.ContentHash();

        // The file's name holds the hash, so one that is there already needs no compressing again.
        const fs::path file = _packed.packFolder / entry.FileNameCopy();
        // The bytes are needed even when nothing is compressed: the copy for included bundles, the
        // checksum and the size all come from them.
        const std::string bytes = fs::exists(file) ? Files::Read(file) : archive.Write();
        WriteFile(file, bytes);
        // An included bundle is stored twice, in the pack folder and among the streaming assets.
        if (bundle.isIncluded) {
            WriteFile(_packed.streamingAssetsFolder / IncludedBundles::LocalPath(platform, bundle.name), bytes);
            _included.bundlesHashes.push_back({entry.name, entry.hash});
        }

        entry.crc = Crc32::OfBytes(bytes);
        entry.size = static_cast<uint32_t>(bytes.size());
        entry.url = PercentEncoding::Encode(entry.FileNameCopy());
        // The entry is moved away here, so this has to stay the last use of it.
        _pack->Add(std::move(entry));
    }

    void WriteFile(const fs::path& file, std::string_view bytes)
    {
        // Noted even if the content turns out to be the same, or else RemoveLeftovers would delete
        // an unchanged file.
        _written.Add(file.lexically_relative(_packed.folder).generic_string());
        if (Files::TryRead(file) != bytes) {
            Files::WriteAtomically(file, bytes);
        }
    }

    void RemoveLeftovers() const
    {
        for (const std::string& path : FolderSource(_packed.folder).Paths()) {
            if (!_written.Contains(path)) {
                fs::remove(_packed.folder / path);
            }
        }
    }

    FolderSource _compiled;
    PackedContent _packed;
    Ref<PackContent> _pack = New<PackContent>();
    IncludedBundles _included;
    OrderedSet<std::string> _written;
};

BundlePlan ReadPlan(SourceFile& source)
{
    return BundlePlan::Read(source.RawYaml(source.Path()), FolderSource(source.OutputFolder()).Paths());
}

} // namespace

void BundlePacker::CheckClasses(SourceFile& source) const
{
    CheckBuiltInNeedsNoBundle(ReadPlan(source), source);
}

void BundlePacker::Pack(SourceFile& source) const
{
    PackWriter(source.OutputFolder()).Write(ReadPlan(source));
}

} // namespace ContentTool
