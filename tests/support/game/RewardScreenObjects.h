#pragma once

#include "engine/scene/SceneObject.h"
#include "game/kit/toolkit/text/CustomText.h"

#include <string_view>

namespace Testing {

/// Finds the objects of the battle result's screen, "RewardScreen_2D", by their path under its root.
namespace RewardScreenObjects {

Engine::SceneObject& Object(std::string_view path);
bool IsShown(std::string_view path);
Halberd::CustomText& Text(std::string_view path);

} // namespace RewardScreenObjects
} // namespace Testing
