#pragma once

#include "base/containers/OrderedMap.h"
#include "base/object/FunctionRef.h"
#include "game/ui/guild-chat/ChatMessageWidgets.h"

namespace Halberd {

enum class ChatCategory;
class ChatModel;
class LocalizationModel;
struct CultureInfoEx;

/// The rows of a channel that shows the entries of its category in their order: row i shows the i-th entry that has a
/// row. A row is filled once, and again only when an entry is stored at or before its own or when what it shows of the
/// member that it names changes, so that an entry received costs as much in a long channel as in a short one.
class ChannelRows final : public Object
{
    DECLARE_TYPE(ChannelRows, Object);

public:
    /// The id of the member whose portrait, rank icon and rank the entry's row shows; null for an entry without a row.
    using MemberIdOf = FunctionRef<const std::string*(const Message&)>;
    /// The own guild's member of that id, null for anyone else.
    using FindMember = FunctionRef<const GuildMemberConfig*(const std::string&)>;
    using FillRow =
        FunctionRef<void(ChatMessageWidget& row, int index, const Message& entry, const GuildMemberConfig* member)>;

    /// Listens to the entries that the chat stores in the category, and to a change of language, after which every row
    /// is filled again in the new one.
    void Follow(Handle<ChatModel> chat, Handle<LocalizationModel> localization, ChatCategory category);
    /// Stops listening; it may run twice.
    void Dispose();

    /// Hides every row; the next refresh shows them again as they stand.
    void Hide(ChatMessagePoolWidget& pool);
    /// Fills the rows that do not show their entry as it stands, shows them all and hides the pool's others. Returns
    /// the rows in use.
    int Refresh(ChatMessagePoolWidget& pool, const std::vector<Message>& entries, MemberIdOf memberIdOf,
                FindMember findMember, FillRow fill);

private:
    void OnChatMessageStored(ChatCategory category, int index);
    void OnChatMessagesCleared();
    void OnLocalizationUpdated(const CultureInfoEx& culture);
    /// The members that the rows no longer show as they are, taken as they are now.
    std::vector<std::string> TakeChangedMembers(FindMember findMember);

    Handle<ChatModel> _chat;
    Handle<LocalizationModel> _localization;
    ChatCategory _category{};
    /// The entries from this one on may have moved, or been written again under their id, since the last refresh.
    int _firstChangedEntry = 0;
    /// The entry that each row shows.
    std::vector<int> _entryOfRow;
    /// The rows that the pool shows, from the first.
    int _shownRows = 0;
    /// What the rows show of each member that they name.
    OrderedMap<std::string, PlayerPortraitMessageWidget::ShownMember> _shownMembers;
};

} // namespace Halberd
