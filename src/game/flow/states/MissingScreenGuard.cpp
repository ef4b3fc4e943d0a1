/*
 * Checks that a screen or popup can be shown before the player is sent to it, and answers with a
 * floating text when it cannot. State switches come through TryRefuse, which looks up the state
 * and its scenes. Popups opened by name come through TryOpenPopup, which looks up the class and
 * its template. Both log a warning on failure and end in ShowRefusal, whose text needs a transform
 * to point at; that anchor is shared through a global.
 */
#include "game/flow/states/MissingScreenGuard.h"

#include "base/types/TypeRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/popups/IPopup.h"
#include "framework/popups/PopupManager.h"
#include "framework/states/StateMachine.h"
#include "game/data/localization/Localization.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/states/ScreenState.h"

namespace Halberd {
namespace {

constexpr int ANCHOR_CANVAS_ORDER = 650;

/// A point in the middle of the screen that lasts for the whole run, for the notice to point at.
struct RefusalAnchor
{
    Handle<SceneObject> anchor;
};

SceneObject& AnchorOfRefusal()
{
    Handle<SceneObject>& anchor = Global<RefusalAnchor>().anchor;
    // Built at the first refusal and used again by later ones, so repeated refusals do not pile up
    // canvases.
    if (!anchor) {
        SceneObject& canvasObject = SceneObject::Create("MissingScreenNotice");
        // The persistent scene keeps the anchor alive while screens are loaded and unloaded around
        // it.
        canvasObject.MoveToScene(Global<Scenes>().Persistent());
        canvasObject.AddComponent<Canvas>().sortingOrder = ANCHOR_CANVAS_ORDER;
        SceneObject& point = SceneObject::Create("Anchor", &canvasObject);
        RectTransform& rect = RectTransform::Of(point);
        rect.SetAnchor(Anchor::CENTER);
        rect.SetSizeDelta({0, 0});
        anchor = &point;
    }
    return *anchor;
}

} // namespace

bool MissingScreenGuard::TryRefuse(const TypeInfo& toState)
{
    if (IsScreenThere(toState)) {
        return false;
    }
    LiveLogger::LogWarning(fmt::format("{} has no screen yet; the player stays where they are", toState.Name()));
    ShowRefusal();
    return true;
}

bool MissingScreenGuard::IsScreenThere(const TypeInfo& state)
{
    const BaseStateController* controller = GameAccessor::StateMachine().FindState(&state);
    if (!controller) {
        return false;
    }
    // A registered state that is not a ScreenState, such as HUBState or BattleState, offers no
    // scene list to check, so it counts as there.
    const auto* screen = dynamic_cast<const ScreenState*>(controller);
    if (!screen) {
        return true;
    }
    // One absent scene is enough to refuse: with two names and only the first existing, the second
    // makes this false. An empty list passes.
    for (const std::string& sceneName : screen->SceneNames()) {
        if (!Scenes::Exists(sceneName)) {
            return false;
        }
    }
    return true;
}

bool MissingScreenGuard::IsPopupThere(const TypeInfo* popupType)
{
    // The order matters: a failed lookup by name arrives here as null and must stop before IsA,
    // and the template path is asked for only when the type is a popup.
    return popupType && popupType->IsA(TypeOf<IPopup>()) &&
           Resources::Load<Template>(PopupManager::GetTemplatePath(*popupType)) != nullptr;
}

Handle<IPopup> MissingScreenGuard::TryOpenPopup(std::string_view popupName)
{
    const TypeInfo* popupType = Global<TypeRegistry>().Find(popupName);
    if (!IsPopupThere(popupType)) {
        LiveLogger::LogWarning(
            fmt::format("The popup {} is not there yet; the player stays where they are", popupName));
        ShowRefusal();
        return nullptr;
    }
    return &GameAccessor::Popup().Show(*popupType, [](IPopup&) {});
}

void MissingScreenGuard::ShowRefusal()
{
    GameAccessor::Dispatch(DisplayFloatingTextCommand{
        .transform = &AnchorOfRefusal(),
        .text = "FLOATING_SCREEN_NOT_AVAILABLE"_key.GetReadable(),
    });
}

} // namespace Halberd
