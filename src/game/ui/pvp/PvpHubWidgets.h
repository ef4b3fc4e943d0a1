#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class BasicHeaderWidget;
class CustomText;

/// One season objective of the PvP hub: its title, the progress "02/03" or a state text, the points multiplier and its
/// icon.
class PvpHubSeasonObjectiveProgressWidget final : public Component
{
    DECLARE_TYPE(PvpHubSeasonObjectiveProgressWidget, Component);

public:
    static void Describe(TypeBuilder<PvpHubSeasonObjectiveProgressWidget>& type);

    static constexpr const char* PROGRESS_IN_NUMBERS_TEMPLATE = "0{0}/0{1}";
    static constexpr const char* MULTIPLIER_TEMPLATE = "x{0}";

    PvpHubSeasonObjectiveProgressWidget();

    void Populate(const std::string& localizedTitle, const std::string& localizedDescription, int partsDone,
                  int partsCapacity, int multiplierValue, bool completed, Ref<Sprite> pointIcon);

private:
    const Color INACTIVE;
    const Color IN_PROGRESS;
    const Color ACTIVE;
    const Color COMPLETED;

    Handle<CustomText> _titleText;
    Handle<BasicHeaderWidget> _progressText;
    Handle<Image> _progressBar;
    Handle<SceneObject> _progressBarRoot;
    Handle<CustomText> _multiplier;
    Handle<Image> _pointsIconActive;
    Handle<Image> _pointsIconInactive;
};

/// One progress item of the hub's box, such as the daily bonus mission.
class PvpHubOrdinaryBoxItemProgressWidget final : public Component
{
    DECLARE_TYPE(PvpHubOrdinaryBoxItemProgressWidget, Component);

public:
    static void Describe(TypeBuilder<PvpHubOrdinaryBoxItemProgressWidget>& type);

    static constexpr const char* PROGRESS_NUMBERS_TEMPLATE = "{0}/{1}";
    static constexpr const char* MULTIPLIER_TEMPLATE = "x{0}";

    PvpHubOrdinaryBoxItemProgressWidget();

    /// An inactive item shows `progressTextIfInactive` in place of the numbers, and an empty bar.
    void Populate(Ref<Sprite> icon, const std::string& localizedDescription, const std::string& progressTextIfInactive,
                  int count, int capacity, int multiplier, bool active, Ref<Sprite> currencyIcon);
    void Show();
    void Hide();

private:
    void OnDestroy() override;

    const Color ACTIVE_COLOR;
    const Color INACTIVE_COLOR;

    Handle<SceneObject> _root;
    Handle<Image> _icon;
    Handle<BasicHeaderWidget> _description;
    Handle<CustomText> _progressNumbers;
    Handle<Image> _progressBar;
    Handle<CustomText> _multiplier;
    Handle<Image> _currencyIcon;
};

/// The hub's box of progress items.
class PvpHubOrdinaryBoxWidget final : public Component
{
    DECLARE_TYPE(PvpHubOrdinaryBoxWidget, Component);

public:
    static void Describe(TypeBuilder<PvpHubOrdinaryBoxWidget>& type);

    /// Throws for an index beyond the items.
    PvpHubOrdinaryBoxItemProgressWidget& Item(int index) const;

private:
    std::vector<Handle<PvpHubOrdinaryBoxItemProgressWidget>> _progressItems;
};

} // namespace Halberd
