#pragma once

#include "base/math/Color.h"
#include "base/signals/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/text/TextReadings.h"

namespace Engine {
class Image;
class RectTransform;
class Template;
} // namespace Engine

namespace Halberd {

class CustomText;
class HB_TitlePriceButton;
class ItemPoolWidget;
class MissionObjectiveWidget;

/// A campaign mission on the find-item screen: campaign and mission names, objective stars, rewards, a fight button
/// and an instant-clear button, open or locked. The screen fills the buttons and the rewards itself; the tile only
/// tells it which button was tapped in which state.
class FindItemPVETileWidget final : public Component
{
    DECLARE_TYPE(FindItemPVETileWidget, Component);

public:
    static void Describe(TypeBuilder<FindItemPVETileWidget>& type);

    /// Makes the objectives and both buttons, once. The buttons are named after the part of the tile's name that
    /// follows its "_", so that the tutorial can point at them.
    void Init(const std::string& autoWinButtonText);

    void SetPVEFindItemTile(uint32_t missionId, const std::string& campaignName, const std::string& missionName,
                            bool isMissionHard, int objectives, const std::string& fightButtonTitle);
    void SetStateLocked(const ReadableText& requirementText);
    void SetStateUnlocked();

    uint32_t MissionId() const { return _missionId; }
    HB_TitlePriceButton& fightButton() const;
    HB_TitlePriceButton& clearButton() const;
    ItemPoolWidget& rewardPool() const;

    /// With the mission's id.
    Signal<uint32_t> onFightButtonClicked;
    Signal<uint32_t> onClearButtonClicked;

    /// With the tapped button's object, for a floating explanation, and the mission's id.
    Signal<Handle<SceneObject>, uint32_t> onLockedFightButtonClicked;
    Signal<Handle<SceneObject>, uint32_t> onLockedClearButtonClicked;

private:
    static constexpr Color LOCKED_MISSION_NAME_COLOR = Color::FromBytes(85, 145, 195);

    void OnDestroy() override;
    HB_TitlePriceButton& MakeButton(const std::string& name, RectTransform& parent) const;

    void OnFightButtonClick(int);
    void OnLockedFightButtonClick(int);
    void OnClearButtonClick(int);
    void OnLockedClearButtonClick(int);

    Ref<Template> _priceButtonTemplate;
    Ref<Template> _missionObjectiveTemplate;
    Handle<Image> _availableBackground;
    Handle<Image> _lockedBackground;
    Handle<CustomText> _campaignName;
    Handle<CustomText> _missionName;
    Handle<CustomText> _unlockRequirementText;
    Handle<RectTransform> _missionObjectiveParent;
    Handle<RectTransform> _clearButtonParent;
    Handle<RectTransform> _fightButtonParent;
    Handle<SceneObject> _buttonPanel;
    Handle<SceneObject> _lockedGlitch;
    Handle<SceneObject> _lockedIcon;
    Handle<SceneObject> _unlockRequirementBackground;
    Handle<ItemPoolWidget> _rewardPool;

    uint32_t _missionId = 0;
    Handle<MissionObjectiveWidget> _missionObjectives;
    Handle<HB_TitlePriceButton> _fightButton;
    Handle<HB_TitlePriceButton> _clearButton;
};

} // namespace Halberd
