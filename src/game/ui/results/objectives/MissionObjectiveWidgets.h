#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/kit/motion/MotionSequence.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {
class Image;
class RectTransform;
class Sprite;
} // namespace Engine

namespace Halberd {

class ColorMotionTween;
class CustomText;
class MotionGroup;

/// One objective's icon, with its halo and the motion that lights it up.
class MissionObjectiveIconWidget final : public Component
{
    DECLARE_TYPE(MissionObjectiveIconWidget, Component);

public:
    static void Describe(TypeBuilder<MissionObjectiveIconWidget>& type);

    void Init(Ref<Sprite> icon);
    void SetColor(Color iconColor);

    Handle<MotionGroup> unlockAnimation;

private:
    Handle<Image> _icon;
    Handle<Image> _haloImage;
    Handle<ColorMotionTween> _iconTweenColor;
};

/// A mission's three objectives as three icons, lit or not, with or without the motion that lights them.
///
/// The mask's bit 0 is the first objective, bit 1 the second and bit 2 the third, the time objective.
class MissionObjectiveWidget : public Component
{
    DECLARE_TYPE(MissionObjectiveWidget, Component);

public:
    static void Describe(TypeBuilder<MissionObjectiveWidget>& type);

    virtual void Init();

    /// With animation the sequence is only built: the owner plays `AnimationSequence()` when the moment comes.
    void SetObjective(int objectifCount, bool setWithAnimation);

    virtual void SetCompletionFeedback(int objectiveNumber, bool isComplete);
    virtual void PlayObjectiveAnimation(int objectiveNumber, bool isComplete,
                                        std::vector<MotionSequence::SequenceElt>& sequenceElts);

    MotionSequence& AnimationSequence() const { return *_animationSequence; }
    int ObjectiveCount() const { return static_cast<int>(_objectiveIcons.size()); }

protected:
    MissionObjectiveIconWidget& Icon(int objectiveNumber) const;

private:
    Ref<Template> _objectiveIconTemplate;
    std::vector<Ref<Sprite>> _objectiveIcons;
    std::vector<Handle<RectTransform>> _objectiveParents;
    std::vector<Handle<MissionObjectiveIconWidget>> _objectivesIconWidgets;
    Handle<MotionSequence> _animationSequence;
};

/// The objectives with a name beside each icon, coloured like it; the third name is the time objective.
class MissionObjectiveBigWidget : public MissionObjectiveWidget
{
    DECLARE_TYPE(MissionObjectiveBigWidget, MissionObjectiveWidget);

public:
    static void Describe(TypeBuilder<MissionObjectiveBigWidget>& type);

    void SetCompletionFeedback(int objectiveNumber, bool isComplete) override;
    void PlayObjectiveAnimation(int objectiveNumber, bool isComplete,
                                std::vector<MotionSequence::SequenceElt>& sequenceElts) override;

    void SetTimeObjective(const std::string& timeObjective);

protected:
    CustomText& Name(int objectiveNumber) const;

private:
    void ColorName(int objectiveNumber, bool isComplete) const;

    std::vector<Handle<CustomText>> _objectiveNames;
};

/// The result screen's objectives: also by how much the battle overran its time, and a mark for each soldier lost.
class MissionObjectiveBiggerWidget final : public MissionObjectiveBigWidget
{
    DECLARE_TYPE(MissionObjectiveBiggerWidget, MissionObjectiveBigWidget);

public:
    static void Describe(TypeBuilder<MissionObjectiveBiggerWidget>& type);

    void SetDeadIcons(int numberDeath);
    void SetTimeDifference(const std::string& timeDifference);
    void HideDifferenceTime();

private:
    /// The objective's name runs as far as the first's, which has nothing beside it, less what stands at its right, and
    /// never less far than the row first laid it out.
    void EndNameBefore(int objectiveNumber, float besideWidth);

    Handle<CustomText> _timeDifference;
    Ref<Template> _deadIconTemplate;
    Handle<SceneObject> _surviveObjectiveDeath;
    std::vector<Handle<Image>> _deadIconsImage;
    /// How far from the row's end each name stopped as the row was laid out, by objective, once asked.
    std::map<int, float> _laidOutNameEnds;
};

/// The objectives of a PvP battle, each with the points that it brought.
class PvpObjectiveBiggerWidget final : public MissionObjectiveBigWidget
{
    DECLARE_TYPE(PvpObjectiveBiggerWidget, MissionObjectiveBigWidget);

public:
    static void Describe(TypeBuilder<PvpObjectiveBiggerWidget>& type);

    /// Holds at least one value for each value text.
    void SetObjectivesValues(const std::vector<int>& values);

private:
    std::vector<Handle<CustomText>> _objectiveValues;
};

} // namespace Halberd
