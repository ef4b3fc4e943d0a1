#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "game/helpers/soldiers/GatingHelper.h"

namespace Engine {
class Image;
class Sprite;
class Template;
class Text;
} // namespace Engine

namespace Halberd {

class SoldierRankWidget;

/// A soldier's portrait tile: the picture with its level, power, rank, role and faction, the team bonuses it brings,
/// and the buff mark of a soldier who meets a soft gating rule. A could-fit soldier shows what it would take in place
/// of its power, in the locked colours, with its bonuses locked.
class SoldierPortraitWidget final : public Component
{
    DECLARE_TYPE(SoldierPortraitWidget, Component);

public:
    static void Describe(TypeBuilder<SoldierPortraitWidget>& type);

    void OnCreate() override;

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

    /// After SetSoldierPortrait, which makes the rank stars. The gating result changes nothing that is shown.
    void SetCouldFitPortrait(const std::string& upgradeText, int rank, bool isUnlocked, bool canUnlock,
                             GatingHelper::GatingResultType fitGatingResult);

    /// Where the hold ring is drawn.
    Handle<SceneObject> HoldFeedbackAnchor() const { return _holdFeedbackAnchor; }

private:
    void SetRank(bool isUnlocked, int rank);

    /// The locked look hides the bonuses that the soldier would bring and shows their lock in their place.
    void SetLocked(bool isLocked, Color background);

    Handle<Image> _portraitImage;
    Handle<Image> _background;
    Handle<Image> _roleIcon;
    Handle<Image> _factionIcon;
    Handle<Image> _factionBonusIcon;
    Handle<Image> _traitIcon;
    Handle<Image> _buffIcon;
    Handle<Text> _levelText;
    Handle<Text> _powerText;
    Handle<SceneObject> _teamBonusesPanel;
    Handle<SceneObject> _teamBonusesPanelLocked;
    Handle<SceneObject> _lockedGlow;
    Handle<SceneObject> _rankParent;
    Ref<Template> _rankWidgetTemplate;
    Handle<SceneObject> _holdFeedbackAnchor;
    Handle<SoldierRankWidget> _rankWidget;
    Color _buffIconColor;
};

} // namespace Halberd
