/*
 * Registers the types of the guild chat so that they can be created by type.
 */
#include "game/ui/guild-chat/GuildChatTypes.h"

#include "game/ui/guild-chat/BottomChatPanelWidget.h"
#include "game/ui/guild-chat/ChatMessageWidgets.h"
#include "game/ui/guild-chat/DonationMessageWidget.h"
#include "game/ui/guild-chat/EditorGuildMessagePopup.h"
#include "game/ui/guild-chat/GuildChatChannelViews.h"
#include "game/ui/guild-chat/GuildChatView.h"
#include "game/ui/guild-chat/GuildRequestPopup.h"
#include "game/ui/guild-chat/GuildTokenRequestPopup.h"

namespace Halberd {

void RegisterGuildChatTypes(TypeRegistry& types)
{
    // Base types are added ahead of those derived from them: PlayerPortraitMessageWidget comes
    // before DonationMessageWidget, and GuildChatBaseView before its three channels. Keep that
    // order when adding a type.
    types.Add<ChatMessageWidget, PlayerPortraitMessageWidget, PlayerMessageWidget, SpecialMessageWidget>();
    types.Add<DonationMessageWidget, ChatMessagePoolWidget>();
    types.Add<GuildChatBaseView, GuildChatMessagesView, GuildChatTradingView, GuildChatLogsView, GuildChatView>();
    types.Add<BottomChatPanelWidget, EditorGuildMessagePopup>();
    types.Add<SoldierRequestTileWidget, RequestTilePoolWidget, GuildRequestPopup, GuildTokenRequestPopup>();
}

} // namespace Halberd
