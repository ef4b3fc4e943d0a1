#pragma once

#include "game/kit/toolkit/AbstractWidget.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class BattleModel;
class CustomText;
class GridsConfigModel;
class SoldiersConfigModel;

/// One slot of the miniature grid: whether a soldier stands on it and whether it gives cover.
class GridPositionSlotFeedbackWidget final : public AbstractWidget
{
    DECLARE_TYPE(GridPositionSlotFeedbackWidget, AbstractWidget);

public:
    static void Describe(TypeBuilder<GridPositionSlotFeedbackWidget>& type);

    void UpdateGridSlot(bool isUsed, bool hasCover);

private:
    Handle<Image> _usedImage;
    Handle<Image> _hasCoverImage;
    Handle<Image> _coverActiveImage;
    /// Left as authored.
    Handle<Image> _emptyImage;
};

/// The slot of a soldier on a miniature of its side's grid, with the slot's bonus.
class GripPositionFeedbackWidget final : public AbstractWidget
{
    DECLARE_TYPE(GripPositionFeedbackWidget, AbstractWidget);

public:
    static void Describe(TypeBuilder<GripPositionFeedbackWidget>& type);

    void InitModels(Handle<BattleModel> battleModel, Handle<GridsConfigModel> gridsConfigModel,
                    Handle<SoldiersConfigModel> soldiersConfigModel);
    /// "Red" shows the enemy's side.
    void EnableSlotElements(const std::string& teamName);
    void ResetSlots();
    void SetGridPosition(int index, bool hasBonus, bool hasCover, const std::string& bonusName,
                         const std::string& bonusValue, const std::string& bonusDescription, Ref<Sprite> bonusSprite);

    const std::string& TeamName() const { return _teamName; }
    bool IsEnemy() const { return _isEnemy; }

private:
    void OnCreate() override;
    const std::vector<Handle<GridPositionSlotFeedbackWidget>>& Slots() const;

    Handle<SceneObject> _bonusInfo;
    Handle<Image> _bonusIcon;
    Handle<CustomText> _bonusName;
    Handle<CustomText> _bonusType;
    Handle<CustomText> _bonusValue;
    Handle<CustomText> _bonusDescription;
    Handle<SceneObject> _noBonus;
    Handle<CustomText> _noBonusText;
    Handle<SceneObject> _gridSlotParent;
    std::vector<Handle<GridPositionSlotFeedbackWidget>> _gridSlotFeedbacks;
    Handle<SceneObject> _redGridSlotParent;
    std::vector<Handle<GridPositionSlotFeedbackWidget>> _redGridSlotFeedbacks;

    std::string _teamName = "Blue";
    bool _isEnemy = false;
    Handle<BattleModel> _battleModel;
    Handle<GridsConfigModel> _gridsConfigModel;
    Handle<SoldiersConfigModel> _soldiersConfigModel;
};

} // namespace Halberd
