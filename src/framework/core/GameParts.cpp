/*
 * Looks for an asset at its main path and turns to the fallback path only when that gives nothing.
 * An empty main path ends either variant at once with an empty Ref, so the fallback is not tried
 * or checked then.
 */
#include "framework/core/GameParts.h"

#include <fmt/format.h>

namespace Vantor {
namespace {

constexpr std::string_view FALLBACK_EXCEPTION_MESSAGE = "fallback asset is not found";

Ref<Asset> RequireFallback(Ref<Asset> fallback, std::string_view fallbackPath)
{
    if (!fallback) {
        throw ArgumentError(fmt::format("{} (fallbackPath: '{}')", FALLBACK_EXCEPTION_MESSAGE, fallbackPath));
    }
    return fallback;
}

} // namespace

Ref<Asset> IAssets::LoadWithFallback(std::string_view path, std::string_view fallbackPath, const TypeInfo& type)
{
    if (path.empty()) {
        return nullptr;
    }
    Ref<Asset> asset = LoadAsset(path, type);
    return asset ? asset : RequireFallback(LoadAsset(fallbackPath, type), fallbackPath);
}

// The paths are taken by value because the coroutine still needs them after it has waited for a
// bundle.
Task<Ref<Asset>> IAssets::LoadWithFallbackAsync(std::string path, std::string fallbackPath, const TypeInfo& type)
{
    if (path.empty()) {
        co_return nullptr;
    }
    if (Ref<Asset> asset = co_await LoadAssetAsync(path, type)) {
        co_return asset;
    }
    co_return RequireFallback(co_await LoadAssetAsync(fallbackPath, type), fallbackPath);
}

} // namespace Vantor
