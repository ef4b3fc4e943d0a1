#pragma once

#include "engine/assets/Asset.h"

namespace Engine {

class SceneObject;

/// A hierarchy that is kept outside every scene, to be copied with Instantiate.
class Template final : public Asset
{
    DECLARE_TYPE(Template, Asset);

public:
    static AssetList Read(AssetFile file);

    /// `document` is one object, as SceneReader reads it.
    explicit Template(Json document) : _document(std::move(document)) {}

    /// Built on first use, so templates may refer to each other and cost nothing until they are needed.
    SceneObject& Root() const;

private:
    mutable Json _document;
    mutable Ref<SceneObject> _root;
};

} // namespace Engine
