#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "game/helpers/soldiers/GatingHelper.h"

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Halberd {

/// A soldier's portrait tile: the picture with its level, power, role, faction and trait, and the buff mark of a
/// soldier who meets a soft gating rule. A could-fit soldier shows what it would take in place of its power, greyed.
class SoldierPortraitWidget final : public Component
{
    DECLARE_TYPE(SoldierPortraitWidget, Component);

public:
    static void Describe(TypeBuilder<SoldierPortraitWidget>& type);

    struct PortraitLook
    {
        Ref<Sprite> portrait;
        Ref<Sprite> roleIcon;
        Ref<Sprite> factionIcon;
        Ref<Sprite> traitIcon;
        Ref<Sprite> factionBonusIcon;
        std::string levelText;
        int rank = 0;
        /// All zero keeps the buff icon's own colour.
        Color buffColor;
        int power = 0;
        bool gotBuff = false;
    };

    void SetSoldierPortrait(const PortraitLook& look);
    void SetCouldFitPortrait(const std::string& upgradeText, int rank, bool isUnlocked, bool canUnlock,
                             GatingHelper::GatingResultType fitGatingResult);

    /// Where the hold ring is drawn.
    Handle<SceneObject> HoldFeedbackAnchor() const { return _holdFeedbackAnchor; }

private:
    void SetGreyed(bool isGreyed);

    Handle<Image> _portraitImage;
    Handle<Image> _roleIcon;
    Handle<Image> _factionIcon;
    Handle<Image> _traitIcon;
    Handle<Image> _buffIcon;
    Handle<Text> _levelText;
    Handle<Text> _powerText;
    Handle<SceneObject> _lockedGlow;
    Handle<SceneObject> _holdFeedbackAnchor;
    Color _buffIconColor;
};

} // namespace Halberd
