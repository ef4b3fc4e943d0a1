#pragma once

#include "framework/popups/BasePopup.h"
#include "game/kit/toolkit/AbstractWidget.h"
#include "game/kit/toolkit/buttons/ButtonStateContext.h"

namespace Engine {
class Animator;
class Canvas;
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class BattleTechConfig;
class CustomText;
class HB_BaseButton;

/// Loads a tech's icon, or the generic ability icon when it has none.
Ref<Sprite> LoadBattleTechIcon(const BattleTechConfig& tech);

/// The icons of a battle's visible techs, with a button that explains them.
class BattleTechWidget final : public AbstractWidget
{
    DECLARE_TYPE(BattleTechWidget, AbstractWidget);

public:
    static void Describe(TypeBuilder<BattleTechWidget>& type);

    /// Hidden without a visible tech; a tech that is not visible leaves its slot empty.
    void Populate(const std::vector<Ref<BattleTechConfig>>& techs);
    void SetVisibility(bool isVisible);
    void InitButton(ButtonCallback callback);

private:
    void OnDestroy() override;

    std::vector<Handle<Image>> _iconImages;
    Handle<HB_BaseButton> _infoButton;
    Handle<Animator> _animator;
    Handle<Canvas> _canvas;
};

/// One tech of the battle tech popup. The tiles of a list appear one after the other.
class BattleTechTileWidget final : public AbstractWidget
{
    DECLARE_TYPE(BattleTechTileWidget, AbstractWidget);

public:
    /// Seconds between the appearances of two neighbours.
    static constexpr float DELAY_DURATION = 0.15f;

    static void Describe(TypeBuilder<BattleTechTileWidget>& type);

    void Refresh(const std::string& name, const std::string& description, Ref<Sprite> icon);

private:
    void OnEnable() override;
    Task<> Appear();

    Handle<Image> _icon;
    Handle<CustomText> _name;
    Handle<CustomText> _description;
    Handle<Animator> _animator;
    int _siblingIndex = -1;
};

/// The techs of a battle, each with its icon, name and description, on one tile for each of the battle's tech slots.
class BattleTechInfoPopup final : public BasePopup<BattleTechInfoPopup>
{
    DECLARE_TYPE(BattleTechInfoPopup, BasePopup);

public:
    static void Describe(TypeBuilder<BattleTechInfoPopup>& type);

    /// Right after the popup is opened. Tile i shows tech i, and a tech that is not visible leaves its tile hidden.
    void Populate(const std::vector<Ref<BattleTechConfig>>& techs);

private:
    std::vector<Handle<BattleTechTileWidget>> _tiles;
};

} // namespace Halberd
