/*
 * Maps the columns of the tutorial file onto the chain, trigger, action and condition records.
 * Actions and conditions share the columns of TutorialLogicConfig and add a Type_CRC of their own.
 * The chain's four lists are not fields here: their rows come in separate tables, and
 * TutorialInfoParser::Parse attaches them by chain id.
 */
#include "game/data/tutorial/TutorialConfigV2.h"

namespace Halberd {

void TutorialTriggerConfigV2::Describe(TypeBuilder<TutorialTriggerConfigV2>& type)
{
    type.Field("Type_CRC", &TutorialTriggerConfigV2::type);
    type.Field("Item", &TutorialTriggerConfigV2::item);
    type.Field("Item_CRC", &TutorialTriggerConfigV2::itemCrc);
    type.Field("Condition_CRC", &TutorialTriggerConfigV2::condition);
    type.Field("Value", &TutorialTriggerConfigV2::value);
    type.Field("Chain_Id_CRC", &TutorialTriggerConfigV2::chainId);
    type.Field("Chain_Id", &TutorialTriggerConfigV2::chainReference);
}

void TutorialLogicConfig::Describe(TypeBuilder<TutorialLogicConfig>& type)
{
    // The readable type goes to `name`; the enum that code can switch on comes from Type_CRC in
    // the derived records.
    type.Field("Type", &TutorialLogicConfig::name);
    type.Field("Value_CRC", &TutorialLogicConfig::value);
    type.Field("Value", &TutorialLogicConfig::valueString);
    type.Field("Chain_Id_CRC", &TutorialLogicConfig::chainId);
    type.Field("Chain_Id", &TutorialLogicConfig::chainReference);
}

void TutorialActionConfig::Describe(TypeBuilder<TutorialActionConfig>& type)
{
    type.Field("Type_CRC", &TutorialActionConfig::type);
}

void TutorialConditionConfig::Describe(TypeBuilder<TutorialConditionConfig>& type)
{
    type.Field("Type_CRC", &TutorialConditionConfig::type);
}

void TutorialConfigV2::Describe(TypeBuilder<TutorialConfigV2>& type)
{
    // Rows are linked to the chain by this number; the parser uses Chain_Id to refuse repeated
    // chains and to name them in its logs.
    type.Field("Chain_Id_CRC", &TutorialConfigV2::chainId);
    type.Field("Chain_Id", &TutorialConfigV2::chainReference);
    type.Field("State_Id", &TutorialConfigV2::stateId);
    type.Field("Checkpoint", &TutorialConfigV2::checkpoint);
    type.Field("Repeatable", &TutorialConfigV2::repeatable);
    type.Field("Forced_Tuto", &TutorialConfigV2::forcedTuto);
    type.Field("Chain_End", &TutorialConfigV2::chainEnd);
    type.Field("Block_UI", &TutorialConfigV2::blockUI);
}

} // namespace Halberd
