#pragma once

#include <string>
#include <string_view>

namespace Engine {
class SceneObject;
}

namespace Testing {

/// The object at a path of a loaded scene, or null.
Engine::SceneObject* Find(std::string_view scene, std::string_view path);

/// Whether it is there and active in its hierarchy.
bool IsShown(std::string_view scene, std::string_view path);

/// The text of its CustomText. Throws when there is none.
std::string TextOf(std::string_view scene, std::string_view path);

} // namespace Testing
