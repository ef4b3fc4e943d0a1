/*
 * Provides the standard set of looks, the badge and the decorations of a button. InitStates pairs
 * each state with a background and a tint, and InitializeAnimations fills the three layer parents
 * from their templates.
 */
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "framework/extensions/TransformExtension.h"
#include "game/data/ui/ButtonStateEnum.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/widgets/BadgeNotificationWidget.h"

namespace Halberd {

using namespace CustomColorHelper;

void HB_StandardButton::Describe(TypeBuilder<HB_StandardButton>& type)
{
    type.Field("lockBackground", &Self::_lockBackground);
    type.Field("disabledBackground", &Self::_disabledBackground);
    type.Field("ctaBackground", &Self::_ctaBackground);
    type.Field("badActionBackground", &Self::_badActionBackground);
    type.Field("badgeNotification", &Self::_badgeNotification);
    type.Field("backParent", &Self::_backParent);
    type.Field("midParent", &Self::_midParent);
    type.Field("frontParent", &Self::_frontParent);
    type.Field("backAnimTemplate", &Self::_backAnimTemplate);
    type.Field("midAnimTemplate", &Self::_midAnimTemplate);
    type.Field("frontAnimTemplate", &Self::_frontAnimTemplate);
}

// Creates the widget on first use and keeps it, so later calls return the same one.
BadgeNotificationWidget& HB_StandardButton::BadgeNotification()
{
    if (!_badgeNotification) {
        _badgeNotification = &Owner().AddComponent<BadgeNotificationWidget>();
    }
    return *_badgeNotification;
}

void HB_StandardButton::InitStates()
{
    using enum ButtonStateEnum;
    AddLook(NORMAL, {_background, PUR_WHITE});
    // Several states share one look, such as LOCK, LOCK_NOT_ENOUGH and NOT_ENOUGH; they differ
    // only by the state id, which the click's handling can still tell apart.
    AddLook(LOCK, {_lockBackground, SEMI_TRANSPARENT});
    AddLook(LOCK_NOT_ENOUGH, {_lockBackground, SEMI_TRANSPARENT});
    AddLook(CALL_TO_ACTION, {_ctaBackground, PUR_WHITE});
    AddLook(HIGHLIGHT, {_ctaBackground, PUR_WHITE});
    AddLook(BAD_ACTION, {_badActionBackground, PUR_WHITE});
    AddLook(NOT_ENOUGH, {_lockBackground, SEMI_TRANSPARENT});
    AddLook(DISABLED, {_disabledBackground, SEMI_TRANSPARENT});
}

void HB_StandardButton::InitializeAnimations()
{
    const std::array layers = {
        std::pair(_backParent, _backAnimTemplate),
        std::pair(_midParent, _midAnimTemplate),
        std::pair(_frontParent, _frontAnimTemplate),
    };
    // All parents are cleared before any template is instantiated. In a single pass, two layers
    // sharing one parent would lose the first decoration when the second layer was cleared. Layers
    // without a template are emptied as well.
    for (const auto& [parent, decoration] : layers) {
        ClearChildren(parent.Get());
    }
    for (const auto& [parent, decoration] : layers) {
        if (parent && decoration) {
            Instantiate(*decoration, parent.Get());
        }
    }
}

} // namespace Halberd
