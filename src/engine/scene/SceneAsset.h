#pragma once

#include "engine/assets/Asset.h"

namespace Engine {

/// The stored form of a scene, as SceneReader reads it.
class SceneAsset final : public Asset
{
    DECLARE_TYPE(SceneAsset, Asset);

public:
    static AssetList Read(AssetFile file) { return {New<SceneAsset>(Json::Parse(file.bytes))}; }

    explicit SceneAsset(Json sceneDocument) : document(std::move(sceneDocument)) {}

    const Json document;
};

} // namespace Engine
