#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>
#include <vector>

/// What a player could see and touch just now.
namespace Engine::ScreenSurvey {

/// The middle of an object, in pixels. Nothing when it is inactive, off screen, masked, faded out or on a disabled
/// canvas. What is merely covered still has one.
std::optional<Vector2> VisiblePoint(SceneObject& object);

/// The object's text without markup and on one line. Empty when it has none, or a transparent one.
std::string TextOf(const SceneObject& object);

/// Why a touch at this point would not reach the object, or nothing if it would.
std::optional<std::string> FindObstacle(SceneObject& object, Vector2 point);

struct Touchable
{
    SceneObject* object = nullptr;
    /// In pixels.
    Vector2 point;
};

/// What a touch would reach just now: the controls that take presses or drags, and the objects of the world that have
/// colliders, in the order of the hierarchy.
std::vector<Touchable> Touchables();

/// A line for each visible text and each visible thing that takes presses or drags.
std::string List();

} // namespace Engine::ScreenSurvey
