/*
 * Keeps a pool of chat rows in step with one channel while refilling as few rows as it can. The
 * model's signals only note the lowest entry that changed; the work waits for the next Refresh,
 * which keeps the rows before that entry, refills those whose member now looks different, and
 * appends the rest. Row numbers and entry indexes differ, since entries without a member id get no
 * row, and _entryOfRow maps one to the other in ascending order.
 */
#include "game/ui/guild-chat/ChannelRows.h"

#include "base/containers/Lists.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/online/chat/ChatModel.h"

#include <algorithm>

namespace Halberd {

// Nothing here unbinds models followed earlier, so following others needs a Dispose first.
void ChannelRows::Follow(Handle<ChatModel> chat, Handle<LocalizationModel> localization, ChatCategory category)
{
    _chat = chat;
    _localization = localization;
    _category = category;
    _chat->chatMessageStored.Bind({this, &Self::OnChatMessageStored});
    _chat->chatMessagesCleared.Bind({this, &Self::OnChatMessagesCleared});
    _localization->localizationUpdated.Bind({this, &Self::OnLocalizationUpdated});
}

void ChannelRows::Dispose()
{
    if (_chat) {
        _chat->chatMessageStored.UnbindAll(this);
        _chat->chatMessagesCleared.UnbindAll(this);
    }
    if (_localization) {
        _localization->localizationUpdated.UnbindAll(this);
    }
}

void ChannelRows::OnChatMessageStored(ChatCategory category, int index)
{
    if (category == _category) {
        _firstChangedEntry = std::min(_firstChangedEntry, index);
    }
}

void ChannelRows::OnChatMessagesCleared()
{
    // Zero makes the next Refresh drop each kept row, and the emptied member record is filled
    // again as the rows are.
    _firstChangedEntry = 0;
    _shownMembers.Clear();
}

/// A row's rank and its dates are written in the language of its fill.
void ChannelRows::OnLocalizationUpdated(const CultureInfoEx&)
{
    OnChatMessagesCleared();
}

// The row map is left alone, so the next Refresh can show the same rows without filling them
// again.
void ChannelRows::Hide(ChatMessagePoolWidget& pool)
{
    _shownRows = 0;
    pool.EndOfRefresh(0);
}

std::vector<std::string> ChannelRows::TakeChangedMembers(FindMember findMember)
{
    // The guild's members are few beside a long channel's rows, which are walked only when one of them changed.
    std::vector<std::string> changed;
    for (auto& [id, shown] : _shownMembers) {
        PlayerPortraitMessageWidget::ShownMember now = PlayerPortraitMessageWidget::ShownMember::Of(findMember(id));
        if (now != shown) {
            changed.push_back(id);
            // Recording the new look at once means a change is reported a single time, so the
            // caller must refill the rows of each id returned.
            shown = std::move(now);
        }
    }
    return changed;
}

int ChannelRows::Refresh(ChatMessagePoolWidget& pool, const std::vector<Message>& entries, MemberIdOf memberIdOf,
                         FindMember findMember, FillRow fill)
{
    const auto fillRow = [&](int row, int index, const std::string& memberId) {
        const GuildMemberConfig* member = findMember(memberId);
        fill(pool.GetTile(row), row, entries[index], member);
        _shownMembers.Set(memberId, PlayerPortraitMessageWidget::ShownMember::Of(member));
    };

    // The rows of the entries before the first stored since the last refresh still show them.
    _entryOfRow.erase(std::ranges::lower_bound(_entryOfRow, _firstChangedEntry), _entryOfRow.end());
    _firstChangedEntry = static_cast<int>(std::ssize(entries));

    const std::vector<std::string> changed = TakeChangedMembers(findMember);
    for (int row = 0; !changed.empty() && row < std::ssize(_entryOfRow); ++row) {
        // The id is there to dereference, because a row is made only for an entry that has one.
        const std::string& memberId = *memberIdOf(entries[_entryOfRow[row]]);
        if (Contains(changed, memberId)) {
            fillRow(row, _entryOfRow[row], memberId);
        }
    }

    // Rows that a hiding left as they stand are shown again.
    for (int row = _shownRows; row < std::ssize(_entryOfRow); ++row) {
        pool.GetTile(row);
    }
    // Entries after the last row are walked again even if an earlier refresh skipped them for want
    // of a member id.
    const int firstNew = _entryOfRow.empty() ? 0 : _entryOfRow.back() + 1;
    for (int index = firstNew; index < std::ssize(entries); ++index) {
        if (const std::string* memberId = memberIdOf(entries[index])) {
            fillRow(static_cast<int>(std::ssize(_entryOfRow)), index, *memberId);
            _entryOfRow.push_back(index);
        }
    }
    _shownRows = static_cast<int>(std::ssize(_entryOfRow));
    pool.EndOfRefresh(_shownRows);
    return _shownRows;
}

} // namespace Halberd
