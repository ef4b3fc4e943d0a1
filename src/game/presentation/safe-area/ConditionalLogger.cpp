/*
 * Formats rectangles, anchors and screen values as text and logs them under the notch detection
 * topic. Anchors are logged with the name of a view, which ViewName looks up once for each object
 * and then keeps in a static map.
 */
#include "game/presentation/safe-area/ConditionalLogger.h"

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/tessel/AbstractView.h"

namespace Halberd {

namespace {

// Used only while the switch is on.
[[maybe_unused]] std::string VectorText(Vector2 vector)
{
    // Two decimals: an anchor of 0.5 and 1 gives "(0.50, 1.00)".
    return fmt::format("({:.2f}, {:.2f})", vector.x, vector.y);
}

} // namespace

std::string SafeAreaText(const Rect& area)
{
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", area.x, area.y, area.width, area.height);
}

void ConditionalLogger::LogViewAnchors(const Engine::RectTransform& safeAreaViewTransform)
{
    LOG_TOPIC(LogNotchDetection, "{0} SafeArea anchors for {1} : BottomLeft {2}, TopRight {3}", PREFIX,
              ViewName(safeAreaViewTransform), VectorText(safeAreaViewTransform.AnchorMin()),
              VectorText(safeAreaViewTransform.AnchorMax()));
}

void ConditionalLogger::LogNewModelValue(const Rect& safeArea)
{
    LOG_TOPIC(LogNotchDetection, "{0} SafeAreaModel.currentSafeArea set to : {1}", PREFIX, SafeAreaText(safeArea));
}

void ConditionalLogger::LogSafeArea(const std::string& name, const Rect& safeArea)
{
    LOG_TOPIC(LogNotchDetection, "{0} {1} : {2}", PREFIX, name, SafeAreaText(safeArea));
}

void ConditionalLogger::LogCurrentScreenSize()
{
    const Engine::Screen& screen = Global<Engine::Screen>();
    LOG_TOPIC(LogNotchDetection, "{0} Current detected screen size : {1} x {2}", PREFIX, screen.Width(),
              screen.Height());
}

void ConditionalLogger::LogCurrentScreenOrientation()
{
    LOG_TOPIC(LogNotchDetection, "{0} Current detected screen orientation : {1}", PREFIX,
              static_cast<int>(Global<Engine::Screen>().Orientation()));
}

const std::string& ConditionalLogger::ViewName(const Engine::RectTransform& safeAreaViewTransform)
{
    Engine::SceneObject& owner = safeAreaViewTransform.Owner();
    // The entry is created empty and filled below. A later call for the same object skips the
    // search, so a new parent or a new name is not noticed.
    const auto [found, isNew] = parentViewNameBySafeAreaId.try_emplace(owner.InstanceId());
    if (isNew) {
        Engine::SceneObject* top = &owner;
        // Climbs to the root of the hierarchy; an object without a parent is its own root.
        while (top->Parent()) {
            top = top->Parent();
        }
        if (top->GetComponent<Tessel::AbstractView>()) {
            found->second = top->Name();
        } else if (const auto* view = owner.GetComponentInChildren<Tessel::AbstractView>()) {
            found->second = view->Owner().Name();
        }
    }
    // If no view was found, this is an empty string, and it stays so. The reference remains valid
    // when more names are added, as a std::map does not move its elements.
    return found->second;
}

} // namespace Halberd
