#pragma once

#include "base/containers/OrderedSet.h"
#include "base/object/FunctionRef.h"
#include "framework/tessel/AbstractStateModel.h"
#include "game/data/motd/MOTDItemConfig.h"

namespace Halberd {

/// Where the player came to a message from, as analytics name it.
namespace MessageAttributionsData {
inline constexpr char HUB[] = "HUB";
inline constexpr char MESSAGE_CONTENT[] = "MESSAGE_CONTENT";
} // namespace MessageAttributionsData

/// How the player left a message, as analytics name it.
namespace MessageExitReasonsData {
inline constexpr char EXIT[] = "exit";
inline constexpr char MESSAGE_CHANGED[] = "change_tab";
inline constexpr char CLICK_BUTTON[] = "click_button";
} // namespace MessageExitReasonsData

/// What the popup was showing as it closed.
struct MOTDClosure
{
    /// 0 when the message sells nothing.
    uint32_t offerReference = 0;
    std::optional<std::string> eventId;
    std::string attribution;
    std::string exitReason;
};

/// The news that the server publishes, and what the player has looked at.
class MOTDModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(MOTDModel, AbstractStateModel);

public:
    static void Describe(TypeBuilder<MOTDModel>& type);

    static constexpr int MAX_DISPLAYED_MESSAGES = 6;

    /// Gives each message its type. To be called after every answer.
    void LinkItemsAndConfigs();

    /// Chooses `messagesDisplayed` as the popup opens, and forgets the last visit.
    void ListMessages(FunctionRef<bool(const MOTDItemConfig&)> isViewable, DateTime globalNow, DateTime localNow);

    std::vector<Ref<MOTDItemConfig>> messages;
    std::vector<Ref<MOTDTypeConfig>> types;

    std::vector<Ref<MOTDItemConfig>> messagesDisplayed;
    OrderedSet<Ref<MOTDItemConfig>> messagesVisited;

    /// The message through which the popup was opened, if any.
    Ref<MOTDItemConfig> messageTriggered;

    Signal<const MOTDClosure&> motdClosed;
};

} // namespace Halberd
