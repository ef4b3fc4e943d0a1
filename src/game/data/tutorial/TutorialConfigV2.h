#pragma once

#include "base/types/Type.h"
#include "game/data/tutorial/TutorialEnums.h"

namespace Halberd {

/// One step of a chain, which points the player at one element of the screen.
struct TutorialInfoConfig
{
    uint32_t chainId = 0;
    std::string chainReference;

    /// Steps run in the order of the file, whatever this says.
    int order = 0;
    std::string spritePath;

    /// The name under which the element has registered with the tutorial.
    std::string inputName;
    bool isContinueButton = false;

    bool pointer = false;
    float pointerScale = 1;

    /// Darkens the screen but for a cut-out around the element.
    bool mask = false;
    float maskScale = 0;

    std::string dialogueKey;
    std::string localizedDialogueKey;
    TutorialPosition horizontalAnchorEnum{};
    TutorialPosition verticalAnchorEnum{};
};

/// Something that must hold for a chain to start. What `item` and `value` mean depends on the type.
struct TutorialTriggerConfigV2
{
    static void Describe(TypeBuilder<TutorialTriggerConfigV2>& type);

    TutorialTriggerType type{};
    std::string item;
    uint32_t itemCrc = 0;
    TutorialTriggerCondition condition{};
    std::string value;
    uint32_t chainId = 0;
    std::string chainReference;
};

/// What actions and conditions have in common: a readable type, and one parameter both as an id and as a text.
struct TutorialLogicConfig
{
    static void Describe(TypeBuilder<TutorialLogicConfig>& type);

    std::string name;
    uint32_t value = 0;
    std::string valueString;
    uint32_t chainId = 0;
    std::string chainReference;
};

/// Something that a chain does to the game.
struct TutorialActionConfig : TutorialLogicConfig
{
    using Super = TutorialLogicConfig;
    static void Describe(TypeBuilder<TutorialActionConfig>& type);

    TutorialActionType type{};
};

/// Something that a chain checks.
struct TutorialConditionConfig : TutorialLogicConfig
{
    using Super = TutorialLogicConfig;
    static void Describe(TypeBuilder<TutorialConditionConfig>& type);

    TutorialConditionType type{};
};

/// A chain: one lesson of the tutorial.
class TutorialConfigV2 final : public Object
{
    DECLARE_TYPE(TutorialConfigV2, Object);

public:
    static void Describe(TypeBuilder<TutorialConfigV2>& type);

    bool IsForcedTutoEnd() const { return forcedTuto && chainEnd; }

    uint32_t chainId = 0;
    std::string chainReference;
    std::string stateId;

    /// Starting it saves the tutorial's progress, with the application state.
    bool checkpoint = false;

    /// Once complete, it waits for its triggers again.
    bool repeatable = false;

    /// It belongs to the tutorial that a new player cannot leave.
    bool forcedTuto = false;

    /// Completing it saves the tutorial's progress.
    bool chainEnd = false;
    bool blockUI = false;

    std::vector<TutorialTriggerConfigV2> triggers;
    std::vector<TutorialInfoConfig> infos;
    std::vector<TutorialActionConfig> actions;
    std::vector<TutorialConditionConfig> conditions;
};

} // namespace Halberd
