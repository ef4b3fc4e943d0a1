/*
 * Keeps one list of objects for each name, and in each object its place in that list, so that
 * Add() and Remove() need no search among namesakes.
 */
#include "engine/scene/SceneObjectNames.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

const std::vector<SceneObject*>& SceneObjectNames::Named(std::string_view name) const
{
    static const std::vector<SceneObject*> NONE;
    const auto found = _byName.find(name);
    return found == _byName.end() ? NONE : found->second;
}

void SceneObjectNames::Add(SceneObject& object)
{
    std::vector<SceneObject*>& namesakes = _byName[object.Name()];
    object._placeAmongNamesakes = static_cast<int>(namesakes.size());
    namesakes.push_back(&object);
}

void SceneObjectNames::Remove(SceneObject& object)
{
    // The object must still bear the name it was added under, so a rename has to call this first.
    const auto found = _byName.find(object.Name());
    const int place = object._placeAmongNamesakes;
    // An object that outlived the index that it joined is not in this one.
    if (found == _byName.end() || place >= static_cast<int>(found->second.size()) || found->second[place] != &object) {
        return;
    }
    std::vector<SceneObject*>& namesakes = found->second;
    // The last one fills the gap: removing A from A, B, C leaves C, B, with C's place now 0.
    namesakes[place] = namesakes.back();
    namesakes[place]->_placeAmongNamesakes = place;
    namesakes.pop_back();
    if (namesakes.empty()) {
        _byName.erase(found);
    }
}

} // namespace Engine
