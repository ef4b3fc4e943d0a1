/*
 * Finds the files of an asset source by path and reads them on demand. The constructor builds an
 * index from normalized keys to files, FilesAt looks paths up in it, and the loading methods pass
 * what they find to Open. Open keeps a file's assets in `held` until an unload, and remembers them
 * in `known` so that survivors can be taken up again.
 */
#include "engine/assets/AssetCollection.h"

#include "base/log/Console.h"
#include "base/object/Global.h"
#include "base/object/ScopeExit.h"
#include "engine/assets/AssetFormats.h"

#include <algorithm>
#include <fmt/format.h>

namespace Engine {
namespace {

// Index and lookups must share this form: `Textures\Wood.PNG` becomes `textures/wood.png`. Only
// ASCII letters are lowered.
std::string ToKey(std::string_view path)
{
    std::string key(path);
    for (char& letter : key) {
        if (letter == '\\') {
            letter = '/';
        } else if (letter >= 'A' && letter <= 'Z') {
            letter += 'a' - 'A';
        }
    }
    return key;
}

std::string_view FileName(std::string_view path)
{
    // Without a slash, rfind gives npos, and adding 1 wraps to 0: the whole path.
    return path.substr(path.rfind('/') + 1);
}

// Looks at the file name only, so that the dot in `v1.2/readme` does not count.
std::string_view Extension(std::string_view path)
{
    const size_t dot = FileName(path).rfind('.');
    return dot == std::string_view::npos ? std::string_view() : FileName(path).substr(dot + 1);
}

std::string_view WithoutExtension(std::string_view path)
{
    return Extension(path).empty() ? path : path.substr(0, path.rfind('.'));
}

} // namespace

AssetCollection::AssetCollection(std::unique_ptr<AssetSource> source) : _source(std::move(source))
{
    std::vector<std::string> paths = _source->Paths();
    // Each file is found by its path and by its path without the extension.
    _filesByKey.Reserve(static_cast<int>(paths.size()) * 2);
    _files.reserve(paths.size());
    for (std::string& path : paths) {
        // Readers are chosen by extension, so a file without one is left out.
        if (Extension(path).empty()) {
            continue;
        }
        const int index = static_cast<int>(_files.size());
        _filesByKey.GetOrAdd(ToKey(path)).push_back(index);
        // Files that differ only in extension share this key: `wood.png` and `wood.mat` are both
        // listed under `wood`, in the source's order.
        _filesByKey.GetOrAdd(ToKey(WithoutExtension(path))).push_back(index);
        _files.push_back({std::move(path)});
    }
}

std::vector<std::string> AssetCollection::Paths() const
{
    std::vector<std::string> paths;
    for (const File& file : _files) {
        paths.push_back(file.path);
    }
    return paths;
}

bool AssetCollection::Contains(std::string_view path) const
{
    return !FilesAt(path).empty();
}

// Does not open anything, so it is false until a read has failed.
bool AssetCollection::IsDamaged(std::string_view path) const
{
    return std::ranges::any_of(FilesAt(path), [this](int index) { return _files[index].isDamaged; });
}

// A part after `#` picks an asset by its exact name, case included. Files sharing the key are
// opened in turn until one holds an asset that fits the type.
Ref<Asset> AssetCollection::Load(std::string_view path, const TypeInfo& type)
{
    const size_t mark = path.find('#');
    for (const int index : FilesAt(path)) {
        for (const Ref<Asset>& asset : Open(_files[index])) {
            const bool isNamed = mark == std::string_view::npos || asset->name == path.substr(mark + 1);
            if (isNamed && asset->GetType().IsA(type)) {
                return asset;
            }
        }
    }
    return nullptr;
}

AssetList AssetCollection::LoadAll(std::string_view path, const TypeInfo& type)
{
    std::vector<int> indices = FilesAt(path);
    if (indices.empty()) {
        // The closing slash keeps `ui` from matching `uikit/`. An empty path takes in every file,
        // and subfolders are included.
        const std::string folder = ToKey(path) + (path.empty() || path.ends_with('/') ? "" : "/");
        for (size_t index = 0; index < _files.size(); ++index) {
            if (ToKey(_files[index].path).starts_with(folder)) {
                indices.push_back(static_cast<int>(index));
            }
        }
    }

    AssetList assets;
    for (const int index : indices) {
        std::ranges::copy_if(Open(_files[index]), std::back_inserter(assets),
                             [&](const Ref<Asset>& asset) { return asset->GetType().IsA(type); });
    }
    return assets;
}

// Unlike the other lookups, this one minds case and needs the extension. The first matching file
// decides, even if it yields nothing.
Ref<Asset> AssetCollection::LoadByFileName(std::string_view fileName)
{
    // The slash keeps `wood.png` from matching `driftwood.png`.
    const std::string ending = fmt::format("/{}", fileName);
    for (File& file : _files) {
        if (file.path == fileName || file.path.ends_with(ending)) {
            const AssetList& assets = Open(file);
            return assets.empty() ? nullptr : assets.front();
        }
    }
    return nullptr;
}

// Lets go of everything from the asset's file, not of this asset alone. `known` stays, so Open can
// find what others still hold.
void AssetCollection::Unload(const Asset& asset)
{
    for (const int index : FilesAt(asset.path)) {
        _files[index].held.clear();
    }
}

void AssetCollection::UnloadAll()
{
    for (File& file : _files) {
        file.held.clear();
    }
}

const std::vector<int>& AssetCollection::FilesAt(std::string_view path) const
{
    static const std::vector<int> NONE;
    const std::vector<int>* indices = _filesByKey.Find(ToKey(path.substr(0, path.find('#'))));
    return indices ? *indices : NONE;
}

const AssetList& AssetCollection::Open(File& file)
{
    // A file that is being read looks empty, so it may refer to another of the same name but never to itself.
    if (!file.held.empty() || file.isDamaged || file.isBeingRead) {
        return file.held;
    }

    // The file is read again if even one of its assets is gone; if all are alive, they are
    // gathered from `known` without reading.
    if (file.known.empty() || !std::ranges::all_of(file.known, &HandleBase::GetObject)) {
        file.isBeingRead = true;
        const ScopeExit finish([&] { file.isBeingRead = false; });
        file.held = Read(file.path);
        // A file that yields nothing is not tried again, even after an unload.
        file.isDamaged = file.held.empty();
        file.known.resize(file.held.size());
    }

    // What has outlived an unload keeps its identity.
    file.held.resize(file.known.size());
    // If the second of two assets outlived the unload, a new read gives the new first and the old
    // second.
    for (size_t index = 0; index < file.known.size(); ++index) {
        if (file.known[index]) {
            file.held[index] = file.known[index].Lock();
        }
        file.known[index] = file.held[index];
    }
    return file.held;
}

AssetList AssetCollection::Read(const std::string& path) const
{
    const AssetFormats::Reader reader = Global<AssetFormats>().Find(Extension(path));
    // Without a reader the result is empty, so Open marks the file as damaged, though no error is
    // logged.
    if (!reader) {
        return {};
    }
    try {
        AssetList assets = reader({path, _source->Read(path)});
        for (const Ref<Asset>& asset : assets) {
            asset->path = path;
            // Unnamed assets all take the file's name, which a `#` lookup can then match.
            if (asset->name.empty()) {
                asset->name = WithoutExtension(FileName(path));
            }
        }
        return assets;
    } catch (const std::exception& exception) {
        Console::Error(fmt::format("The asset '{}' cannot be loaded: {}", path, exception.what()));
        return {};
    }
}

} // namespace Engine
