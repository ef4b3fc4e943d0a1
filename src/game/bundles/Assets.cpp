/*
 * Turns a path and an asset type into a loaded asset. The synchronous loads go through Resolve,
 * which asks the pack held by Bundles for the first spelling of the path that it knows, loads from
 * that bundle, and can fall back to the built-in resources. The asynchronous load first waits for
 * the manager and the bundle, and then runs the same synchronous load. Apart from a fixed table of
 * extensions, nothing is kept here between calls.
 */
#include "game/bundles/Assets.h"

#include "base/containers/Lists.h"
#include "base/text/Strings.h"
#include "engine/animation/animator/AnimatorGraph.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/materials/Shader.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/textures/Sprite.h"
#include "engine/render/textures/Texture2D.h"
#include "engine/scene/Template.h"
#include "engine/video/VideoClip.h"
#include "game/bundles/BundleSettings.h"
#include "game/bundles/Bundles.h"
#include "game/bundles/ResWrapper.h"
#include "game/bundles/WaitForBundle.h"

#include <fmt/format.h>

namespace Vantor {
namespace {

/// That of materials, override controllers and every other described asset.
constexpr std::string_view ASSET_EXTENSION = "asset";

// The order matters: the first root under which the pack knows the asset wins.
constexpr std::array PATH_ROOTS{ResWrapper::RESOURCES_ASSET_PATH, ResWrapper::BUNDLED_ASSET_PATH,
                                ResWrapper::ASSETS_PATH};

struct BundledAsset
{
    std::string bundleName;
    std::string validPath;
};

std::vector<std::string_view> ExtensionsOf(const TypeInfo& type)
{
    // The lookup is by the exact type, so a class derived from a listed one needs an entry of its
    // own, or it gets the fallback extension below.
    static const OrderedMap<const TypeInfo*, std::vector<std::string_view>> TYPE_EXTENSION{
        {&TypeOf<TextAsset>(), {"json", "bytes", "txt"}},
        {&TypeOf<Template>(), {"template"}},
        {&TypeOf<Texture>(), {"sprite"}},
        {&TypeOf<Texture2D>(), {"sprite"}},
        {&TypeOf<Sprite>(), {"sprite"}},
        {&TypeOf<VideoClip>(), {"mp4"}},
        {&TypeOf<AudioClip>(), {"wav"}},
        {&TypeOf<Mesh>(), {"mesh"}},
        {&TypeOf<Shader>(), {"shader"}},
        {&TypeOf<AnimationClip>(), {"clips"}},
        {&TypeOf<AnimatorGraph>(), {"animator"}},
        {&TypeOf<AnimatorController>(), {"animator", ASSET_EXTENSION}},
    };
    return TYPE_EXTENSION.GetOr(&type, {ASSET_EXTENSION});
}

std::optional<BundledAsset> TryGetBundleName(std::string_view path, const TypeInfo& type)
{
    // Until the manager is ready its pack may still be empty, and a disabled one has no bundles to
    // give, so both cases go straight to the resources.
    const Bundles& bundles = Bundles::Instance();
    if (!bundles.IsReady() || bundles.Disabled()) {
        return std::nullopt;
    }
    for (const std::string& variation : Assets::GetPathVariations(path, type)) {
        if (const std::optional<std::string> bundleName = bundles.Pack().TryGetFirstBundleName(variation)) {
            return BundledAsset{*bundleName, variation};
        }
    }
    return std::nullopt;
}

// The resources are addressed without an extension: "ui/icon.sprite" becomes "ui/icon". With no
// dot, rfind gives npos and substr keeps the whole path; a path whose last dot comes first is kept
// too, as it would otherwise become empty.
std::string_view GetResourcesPath(std::string_view path)
{
    const size_t dot = path.rfind('.');
    return dot == 0 ? path : path.substr(0, dot);
}

/// Tries the bundle that the pack names for the path, and then the resources.
Ref<Asset> Resolve(std::string_view path, const TypeInfo& type,
                   FunctionRef<Ref<Asset>(const AssetBundle&, const std::string& validPath)> loadBundled,
                   FunctionRef<Ref<Asset>(std::string_view resourcesPath)> loadBuiltIn)
{
    if (const std::optional<BundledAsset> bundled = TryGetBundleName(path, type)) {
        // The pack may name a bundle that is not loaded. Get then gives null, which is treated
        // like an asset that the bundle lacks: the resources are tried if the setting allows it,
        // and otherwise the caller gets null.
        const Ref<AssetBundle> bundle = Bundles::Instance().Get(bundled->bundleName);
        Ref<Asset> asset = bundle ? loadBundled(*bundle, bundled->validPath) : nullptr;
        if (asset || !Global<BundleSettings>().tryLoadingFromResourcesIfBundleFailed) {
            return asset;
        }
    }
    return loadBuiltIn(GetResourcesPath(path));
}

} // namespace

std::vector<std::string> Assets::GetPathVariations(std::string_view path, const TypeInfo& type)
{
    // A dot anywhere marks the path as complete, so it is looked up as it stands, without roots or
    // extensions.
    if (Strings::Contains(path, ".")) {
        return {std::string(path)};
    }
    std::vector<std::string> variations;
    // The extension is the outer loop, so one extension is tried under all the roots before the
    // next. A text asset has 3 extensions and 3 roots, thus 9 variations, the first three ending
    // in ".json".
    for (const std::string_view extension : ExtensionsOf(type)) {
        for (const std::string_view root : PATH_ROOTS) {
            variations.push_back(fmt::format("{}{}.{}", root, path, extension));
        }
    }
    return variations;
}

void Assets::Unload(Asset& asset)
{
    Global<AssetLibrary>().Unload(asset);
}

Ref<Asset> Assets::LoadAsset(std::string_view path, const TypeInfo& type)
{
    return Resolve(
        path, type,
        [&](const AssetBundle& bundle, const std::string& validPath) { return bundle.LoadAsset(validPath, type); },
        [&](std::string_view resourcesPath) { return ResWrapper::ResourcesLoad(resourcesPath, type); });
}

Task<Ref<Asset>> Assets::LoadAssetAsync(std::string path, const TypeInfo& type)
{
    // The path is taken by value because the coroutine outlives the call. The type is only
    // referenced and has to live until the task ends.
    co_await WaitUntil([] { return Bundles::Instance().IsReady(); }, "the bundle manager");
    if (const std::optional<BundledAsset> bundled = TryGetBundleName(path, type)) {
        // Its file is inflated beside the main thread from the moment that the bundle is loaded.
        AssetBundle::ReadAheadWhenLoaded(bundled->bundleName, bundled->validPath);
        co_await WaitForBundle(bundled->bundleName);
    }
    // Even an asset that needs no bundle waits here, so a caller sees the same delayed completion
    // in both cases. LoadAsset then resolves the path afresh, and falls back to the resources if
    // the bundle did not load.
    co_await NextFrame();
    co_return LoadAsset(path, type);
}

Ref<Asset> Assets::LoadSubasset(std::string_view path, int index, const TypeInfo& type)
{
    if (index < 0) {
        return nullptr;
    }
    // An index past the end gives null, which Resolve takes for a failed bundle load, so the
    // resources may still supply the subasset.
    const auto pick = [index](const AssetList& assets) { return HasIndex(assets, index) ? assets[index] : nullptr; };
    return Resolve(
        path, type,
        [&](const AssetBundle& bundle, const std::string& validPath) {
            return pick(bundle.LoadAssetWithSubAssets(validPath, type));
        },
        [&](std::string_view resourcesPath) { return pick(ResWrapper::ResourcesLoadAll(resourcesPath, type)); });
}

} // namespace Vantor
