/*
 * Shows a mission's objectives as icons that turn yellow when met; the larger widgets also colour
 * the names and add skulls for losses and a time difference. Init creates the icons and must come
 * before SetObjective, which reads a bit mask and either colours the icons at once or gathers
 * their unlock clips into one sequence. The bigger widget also shifts the right end of a name so
 * that it stops before the skulls or the time beside it. The PvP widget only fills in values.
 */
#include "game/ui/results/objectives/MissionObjectiveWidgets.h"

#include "base/containers/Lists.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "framework/core/GameAccessor.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/motion/MotionGroup.h"
#include "game/kit/motion/tweens/ColorTweens.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/presentation/communicator/CommunicatorCommands.h"

#include <algorithm>

#include <fmt/format.h>

namespace Halberd {
namespace {

/// Each unlock starts this many seconds before the previous one ends.
constexpr float UNLOCK_OVERLAP = -0.25f;

// Objectives are numbered from 0 and the time comes last, so OBJECTIVE_COUNT - 1 serves as its
// number further down.
constexpr int OBJECTIVE_COUNT = 3;
/// To win without losing a soldier, between the victory and the time.
constexpr int SURVIVE_OBJECTIVE = 1;

// Bit n stands for objective n. A mask of 5, binary 101, means that 0 and 2 are met and 1 is
// missed.
bool IsObjectiveMet(int mask, int objectiveNumber)
{
    return (mask & (1 << objectiveNumber)) != 0;
}

Color CompletionColor(bool isComplete)
{
    return isComplete ? CustomColorHelper::SUN_YELLOW : CustomColorHelper::LOCKED_BLUE_03;
}

} // namespace

// MissionObjectiveIconWidget

void MissionObjectiveIconWidget::Describe(TypeBuilder<MissionObjectiveIconWidget>& type)
{
    type.Field("icon", &Self::_icon).Required();
    type.Field("haloImage", &Self::_haloImage).Required();
    type.Field("iconTweenColor", &Self::_iconTweenColor).Required();
}

void MissionObjectiveIconWidget::Init(Ref<Sprite> icon)
{
    _icon->SetSprite(std::move(icon));
    _haloImage->SetColor(CustomColorHelper::SUN_YELLOW);
    // The same two colours as in CompletionColor, so an icon ends its unlock in the colour it
    // would get without animation.
    _iconTweenColor->from = CustomColorHelper::LOCKED_BLUE_03;
    _iconTweenColor->to = CustomColorHelper::SUN_YELLOW;
    unlockAnimation = &Owner().RequireComponent<MotionGroup>();
    unlockAnimation->InitClipCollection();
}

void MissionObjectiveIconWidget::SetColor(Color iconColor)
{
    _icon->SetColor(iconColor);
}

// MissionObjectiveWidget

void MissionObjectiveWidget::Describe(TypeBuilder<MissionObjectiveWidget>& type)
{
    type.Field("objectiveIconTemplate", &Self::_objectiveIconTemplate).Required();
    type.Field("objectiveIcons", &Self::_objectiveIcons).Required();
    type.Field("objectiveParents", &Self::_objectiveParents).Required();
}

void MissionObjectiveWidget::Init()
{
    _objectivesIconWidgets.clear();
    for (int index = 0; index < ObjectiveCount(); ++index) {
        RectTransform& parent = *At(_objectiveParents, index);
        SceneObject& iconObject = Instantiate(*_objectiveIconTemplate, &parent.Owner());
        MissionObjectiveIconWidget& icon = iconObject.RequireComponent<MissionObjectiveIconWidget>();
        icon.Init(At(_objectiveIcons, index));
        iconObject.SetSiblingIndex(0);
        iconObject.transform.SetLocalScale(Math::ONE);
        iconObject.transform.SetLocalPosition(Math::ZERO);
        RectTransform& rect = RectTransform::Of(iconObject);
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetOffsets({0, 0}, {0, 0});
        _objectivesIconWidgets.push_back(&icon);
    }
    _animationSequence = &Owner().RequireComponent<MotionSequence>();
    _animationSequence->InitClipCollection();
}

MissionObjectiveIconWidget& MissionObjectiveWidget::Icon(int objectiveNumber) const
{
    return *At(_objectivesIconWidgets, objectiveNumber);
}

// The first parameter is a mask, not a count: 3 means that objectives 0 and 1 are met, not that
// all three are.
void MissionObjectiveWidget::SetObjective(int objectifCount, bool setWithAnimation)
{
    if (!setWithAnimation) {
        for (int objective = 0; objective < OBJECTIVE_COUNT; ++objective) {
            SetCompletionFeedback(objective, IsObjectiveMet(objectifCount, objective));
        }
        return;
    }
    std::vector<MotionSequence::SequenceElt> sequenceElts;
    for (int objective = 0; objective < OBJECTIVE_COUNT; ++objective) {
        PlayObjectiveAnimation(objective, IsObjectiveMet(objectifCount, objective), sequenceElts);
    }
    _animationSequence->RebuildSequence(std::move(sequenceElts));
}

void MissionObjectiveWidget::SetCompletionFeedback(int objectiveNumber, bool isComplete)
{
    Icon(objectiveNumber).SetColor(CompletionColor(isComplete));
}

void MissionObjectiveWidget::PlayObjectiveAnimation(int objectiveNumber, bool isComplete,
                                                    std::vector<MotionSequence::SequenceElt>& sequenceElts)
{
    MissionObjectiveIconWidget& icon = Icon(objectiveNumber);
    // A missed objective has no clip to bring it to its final look, so its colour and scale are
    // set here at once.
    if (!isComplete) {
        SetCompletionFeedback(objectiveNumber, false);
        icon.Owner().transform.SetLocalScale(Math::ONE);
        return;
    }
    // The icon isn't coloured here, as that is left to its clip. The event below goes out while
    // the sequence is still being put together, not when the clip plays; for an owner named Panel,
    // objective 2 sends PanelEvtSetOjective2Complete.
    sequenceElts.push_back({.clip = icon.unlockAnimation, .delay = UNLOCK_OVERLAP});
    // The spelling is the one that the scenes listen to.
    GameAccessor::Dispatch(SendSingleEventCommand{
        .eventName = fmt::format("{}EvtSetOjective{}Complete", Owner().Name(), objectiveNumber),
        .isDelayed = false,
    });
}

// MissionObjectiveBigWidget

void MissionObjectiveBigWidget::Describe(TypeBuilder<MissionObjectiveBigWidget>& type)
{
    type.Field("objectiveNames", &Self::_objectiveNames).Required();
}

void MissionObjectiveBigWidget::SetCompletionFeedback(int objectiveNumber, bool isComplete)
{
    Super::SetCompletionFeedback(objectiveNumber, isComplete);
    ColorName(objectiveNumber, isComplete);
}

void MissionObjectiveBigWidget::PlayObjectiveAnimation(int objectiveNumber, bool isComplete,
                                                       std::vector<MotionSequence::SequenceElt>& sequenceElts)
{
    Super::PlayObjectiveAnimation(objectiveNumber, isComplete, sequenceElts);
    ColorName(objectiveNumber, isComplete);
}

void MissionObjectiveBigWidget::ColorName(int objectiveNumber, bool isComplete) const
{
    // There may be fewer names than objectives; one without a name only has its icon coloured.
    if (objectiveNumber < std::ssize(_objectiveNames)) {
        _objectiveNames[objectiveNumber]->SetColor(CompletionColor(isComplete));
    }
}

void MissionObjectiveBigWidget::SetTimeObjective(const std::string& timeObjective)
{
    At(_objectiveNames, OBJECTIVE_COUNT - 1)->SetText(timeObjective);
}

CustomText& MissionObjectiveBigWidget::Name(int objectiveNumber) const
{
    return *At(_objectiveNames, objectiveNumber);
}

// MissionObjectiveBiggerWidget

void MissionObjectiveBiggerWidget::Describe(TypeBuilder<MissionObjectiveBiggerWidget>& type)
{
    type.Field("timeDifference", &Self::_timeDifference).Required();
    type.Field("deadIconTemplate", &Self::_deadIconTemplate).Required();
    type.Field("surviveObjectiveDeath", &Self::_surviveObjectiveDeath).Required();
}

void MissionObjectiveBiggerWidget::SetDeadIcons(int numberDeath)
{
    SceneObject& holder = *_surviveObjectiveDeath;
    // A copy: destroying detaches the children.
    const std::vector<Ref<SceneObject>> children = holder.Children();
    for (const Ref<SceneObject>& child : children) {
        child->Destroy();
    }
    _deadIconsImage.clear();
    for (int death = 0; death < numberDeath; ++death) {
        SceneObject& iconObject = Instantiate(*_deadIconTemplate, &holder);
        Image& icon = iconObject.RequireComponent<Image>();
        icon.SetColor(CustomColorHelper::TILE_NORMAL);
        iconObject.transform.SetLocalScale(Math::ONE);
        Vector3 position = iconObject.transform.LocalPosition();
        position.z = 0;
        iconObject.transform.SetLocalPosition(position);
        _deadIconsImage.push_back(&icon);
    }
    // A battle without a loss leaves the whole row to the survival objective's name, which in Russian runs long.
    float skulls = 0;
    for (const Handle<Image>& icon : _deadIconsImage) {
        skulls += RectTransform::Of(icon->Owner()).SizeDelta().x;
    }
    // Gaps lie only between icons, so there is one fewer than there are skulls. Three skulls 20
    // wide with a spacing of 5 take 3 * 20 + 2 * 5 = 70.
    if (const auto* row = holder.GetComponent<HorizontalLayoutGroup>(); row && numberDeath > 1) {
        skulls += row->Spacing() * static_cast<float>(numberDeath - 1);
    }
    // OffsetMax().x is negative when the edge lies inside its right anchor, so the minus sign
    // turns it into a distance inwards.
    const float holderEnd = -RectTransform::Of(holder).OffsetMax().x;
    // Without losses the width is a plain 0, because the empty holder's own distance from the edge
    // needn't be kept free either.
    EndNameBefore(SURVIVE_OBJECTIVE, numberDeath > 0 ? holderEnd + skulls : 0);
}

void MissionObjectiveBiggerWidget::SetTimeDifference(const std::string& timeDifference)
{
    _timeDifference->Owner().SetActive(true);
    _timeDifference->SetText(timeDifference);
    _timeDifference->SetColor(CustomColorHelper::TILE_NORMAL);
    EndNameBefore(OBJECTIVE_COUNT - 1, -RectTransform::Of(_timeDifference->Owner()).OffsetMin().x);
}

void MissionObjectiveBiggerWidget::HideDifferenceTime()
{
    _timeDifference->Owner().SetActive(false);
    EndNameBefore(OBJECTIVE_COUNT - 1, 0);
}

// Ends a name besideWidth further in than the first objective's name, but no further in than its
// own layout had it. If the first name ends 10 from the right and 82 are taken beside, a name laid
// out to end at 120 gets min(92, 120) = 92; with 150 taken, min(160, 120) keeps it at 120.
void MissionObjectiveBiggerWidget::EndNameBefore(int objectiveNumber, float besideWidth)
{
    const float end = -RectTransform::Of(Name(0).Owner()).OffsetMax().x;
    RectTransform& name = RectTransform::Of(Name(objectiveNumber).Owner());
    // try_emplace stores the layout's own end on the first call and leaves it alone later. Reading
    // the end afresh would return what the last call set: after a battle without losses, that 10
    // would cap the next result too, and the name could run into the skulls.
    const float laidOut = _laidOutNameEnds.try_emplace(objectiveNumber, -name.OffsetMax().x).first->second;
    name.SetOffsetMax({-std::min(end + besideWidth, laidOut), name.OffsetMax().y});
}

// PvpObjectiveBiggerWidget

void PvpObjectiveBiggerWidget::Describe(TypeBuilder<PvpObjectiveBiggerWidget>& type)
{
    type.Field("objectiveValues", &Self::_objectiveValues).Required();
}

void PvpObjectiveBiggerWidget::SetObjectivesValues(const std::vector<int>& values)
{
    // The texts set the count, so values needs an entry for each of them, and extra entries are
    // ignored. The plus sign is part of the format: 25 becomes +25.
    for (int index = 0; index < std::ssize(_objectiveValues); ++index) {
        _objectiveValues[index]->SetText(fmt::format("+{}", At(values, index)));
    }
}

} // namespace Halberd
