/*
 * Helpers that build canvases, rectangles and images at given pixels and check where they end up.
 * NewImage builds on NewRect, so both place things the same way.
 */
#pragma once

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"

#include <gtest/gtest.h>

namespace Testing {

using namespace Engine;

/// An overlay whose units are pixels.
inline SceneObject& NewCanvas()
{
    return SceneObject::Create("Canvas").AddComponent<Canvas>().Owner();
}

/// `place` is measured from the parent's bottom-left corner.
inline RectTransform& NewRect(SceneObject& parent, std::string name, Rect place)
{
    RectTransform& rect = SceneObject::Create(std::move(name), &parent).AddComponent<RectTransform>();
    // Both anchors go to the parent's corner at zero, so the offsets set next are plain distances
    // from it, whatever the parent's size.
    rect.SetAnchors({}, {});
    rect.SetOffsets(place.Min(), place.Max());
    return rect;
}

inline Image& NewImage(SceneObject& parent, std::string name, Rect place, Color color = Color::WHITE)
{
    Image& image = NewRect(parent, std::move(name), place).Owner().AddComponent<Image>();
    image.SetColor(color);
    return image;
}

/// Where a rectangle on an overlay is, in pixels.
inline testing::AssertionResult IsAt(const RectTransform& rect, Rect expected)
{
    const Rect actual = rect.ScreenBounds(nullptr);
    // Adds up how far the two opposite corners are off, so a wrong size fails as a wrong position
    // does, while rounding passes.
    if (Math::Distance(actual.Min(), expected.Min()) + Math::Distance(actual.Max(), expected.Max()) < 0.02f) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << rect.Owner().Name() << " is at " << actual.x << ", " << actual.y << ", "
                                       << actual.width << " by " << actual.height;
}

} // namespace Testing
