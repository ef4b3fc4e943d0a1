/*
 * Turns the tutorial file's five tables into chains that hold their own rows. Parse reads the
 * whole file, resets the model, registers the chains and then links infos, triggers, actions and
 * conditions to them by chain id. Chains must come first, because a row finds its chain through
 * the map that TryAddChain fills. Info rows pass through InfoRow and BuildInfo, since their input
 * name and flags have to be worked out from text columns; the other rows are stored as read.
 */
#include "game/data/tutorial/TutorialInfoParser.h"

#include "base/text/Numbers.h"
#include "engine/logging/LiveLogger.h"
#include "framework/data/ConvertingReader.h"
#include "game/data/DesignText.h"

namespace Halberd::TutorialInfoParser {
namespace {

constexpr char CONTINUE_BUTTON[] = "tutorial_continue";

struct InfoRow
{
    static void Describe(TypeBuilder<InfoRow>& type)
    {
        type.Field("Chain_Id", &InfoRow::chainReference);
        type.Field("Chain_Id_CRC", &InfoRow::chainId);
        type.Field("Order", &InfoRow::order);
        type.Field("Sprite", &InfoRow::sprite);
        type.Field("Condition", &InfoRow::condition);
        type.Field("ConditionRef", &InfoRow::conditionRef);
        type.Field("ConditionRef_CRC", &InfoRow::conditionRefId);
        type.Field("Pointer", &InfoRow::pointer);
        type.Field("Pointer_Scale", &InfoRow::pointerScale);
        type.Field("Mask", &InfoRow::mask);
        type.Field("Mask_Scale", &InfoRow::maskScale);
        type.Field("Dialogue_Key", &InfoRow::dialogueKey);
        type.Field("loc_dialogue_key", &InfoRow::localizedDialogueKey);
        type.Field("Horizontal_Anchor_CRC", &InfoRow::horizontalAnchor);
        type.Field("Vertical_Anchor_CRC", &InfoRow::verticalAnchor);
    }

    std::string chainReference;
    uint32_t chainId = 0;
    int order = 0;
    std::string sprite;
    std::string condition;
    std::string conditionRef;
    uint32_t conditionRefId = 0;
    std::string pointer;
    float pointerScale = 0;
    std::string mask;
    float maskScale = 0;
    std::string dialogueKey;
    std::string localizedDialogueKey;
    TutorialPosition horizontalAnchor{};
    TutorialPosition verticalAnchor{};
};

struct TutorialFile
{
    static void Describe(TypeBuilder<TutorialFile>& type)
    {
        type.Field("Tutorial_Define", &TutorialFile::chains);
        type.Field("Tutorial_Info", &TutorialFile::infos);
        type.Field("Trigger_Define", &TutorialFile::triggers);
        type.Field("Tutorial_Action", &TutorialFile::actions);
        type.Field("Tutorial_Condition", &TutorialFile::conditions);
    }

    std::vector<Ref<TutorialConfigV2>> chains;
    std::vector<InfoRow> infos;
    std::vector<TutorialTriggerConfigV2> triggers;
    std::vector<TutorialActionConfig> actions;
    std::vector<TutorialConditionConfig> conditions;
};

// Works out the name by which a step finds its screen element. A continue button uses its
// reference alone: "btn_ok" gives "btn_ok", and a blank one falls back to "tutorial_continue". Any
// other condition is joined to its numeric id: "soldier_ability" with 42 gives
// "soldier_ability_42", and with 0 stays "soldier_ability".
std::string GetInputName(const InfoRow& row)
{
    if (row.condition == CONTINUE_BUTTON) {
        return row.conditionRef.empty() ? row.condition : row.conditionRef;
    }
    return row.conditionRefId == 0 ? row.condition : row.condition + "_" + std::to_string(row.conditionRefId);
}

TutorialInfoConfig BuildInfo(const InfoRow& row)
{
    return {
        .chainId = row.chainId,
        .chainReference = row.chainReference,
        .order = row.order,
        .spritePath = row.sprite,
        .inputName = GetInputName(row),
        .isContinueButton = row.condition == CONTINUE_BUTTON,
        .pointer = Numbers::TryParse<bool>(row.pointer).value_or(false),
        .pointerScale = row.pointerScale,
        .mask = Numbers::TryParse<bool>(row.mask).value_or(false),
        .maskScale = row.maskScale,
        .dialogueKey = row.dialogueKey,
        .localizedDialogueKey = KeyOrDesignText(row.localizedDialogueKey, row.dialogueKey),
        .horizontalAnchorEnum = row.horizontalAnchor,
        .verticalAnchorEnum = row.verticalAnchor,
    };
}

/// False if the chain's id or reference is taken.
bool TryAddChain(TutorialsConfigModel& model, const Ref<TutorialConfigV2>& chain)
{
    // Both keys are tested before anything is written, so a refused chain leaves no trace in
    // either map. If chain 5 "intro" is followed by chain 7 "intro", 7 is refused and its rows
    // find no chain.
    if (model.tutorialsById.Contains(chain->chainId) || model.tutorialIdsByReference.Contains(chain->chainReference)) {
        return false;
    }
    model.tutorialsById.Add(chain->chainId, chain);
    model.tutorialIdsByReference.Add(chain->chainReference, chain->chainId);
    // Map and list share one object, so the rows that Parse links through the map appear in the
    // list too.
    model.tutorialConfigs.push_back(chain);
    return true;
}

} // namespace

void Parse(std::string_view data, TutorialsConfigModel& model, bool allowLogs)
{
    // Read before the reset, so if reading throws, the model still has its old chains.
    const auto file = ConvertingReader().Read<TutorialFile>(Json::Parse(data));

    model.Reset();
    for (const Ref<TutorialConfigV2>& chain : file.chains) {
        // The add has to stay left of `allowLogs`: with the operands swapped, && would skip it and
        // no chain would be added while logging is off.
        if (!TryAddChain(model, chain) && allowLogs) {
            LiveLogger::LogError("Tutorial chain " + chain->chainReference + " is defined twice");
        }
    }

    // `list` is a pointer to one of the chain's vectors, which lets one lambda serve four record
    // types. Rows are appended in file order, and those of a repeated chain id all go to the first
    // chain with that id.
    const auto link = [&](const auto& record, auto list, const std::string& kind) {
        if (const Ref<TutorialConfigV2>* chain = model.tutorialsById.Find(record.chainId)) {
            std::invoke(list, *chain).push_back(record);
        } else if (allowLogs) {
            LiveLogger::LogError("Tutorial " + kind + " tried to link to nonexistant chain " + record.chainReference);
        }
    };
    for (const InfoRow& row : file.infos) {
        link(BuildInfo(row), &TutorialConfigV2::infos, "info");
    }
    for (const TutorialTriggerConfigV2& trigger : file.triggers) {
        link(trigger, &TutorialConfigV2::triggers, "trigger");
    }
    for (const TutorialActionConfig& action : file.actions) {
        link(action, &TutorialConfigV2::actions, "action");
    }
    for (const TutorialConditionConfig& condition : file.conditions) {
        link(condition, &TutorialConfigV2::conditions, "condition");
    }
}

} // namespace Halberd::TutorialInfoParser
