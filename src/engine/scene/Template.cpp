/*
 * Parses the JSON once on reading, and builds the object tree from it on the first call of Root,
 * which then drops the JSON.
 */
#include "engine/scene/Template.h"

#include "engine/scene/SceneReader.h"

namespace Engine {

AssetList Template::Read(AssetFile file)
{
    return {New<Template>(Json::Parse(file.bytes))};
}

SceneObject& Template::Root() const
{
    if (!_root) {
        SceneReader reader;
        _root = reader.ReadTemplate(_document);
        reader.LogProblems(path);
        _document = nullptr;
    }
    return *_root;
}

} // namespace Engine
