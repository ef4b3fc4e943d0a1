/*
 * Names the answer members that fill the inbox's entries, the content of an opened message and the
 * pattern it was made from. The entry and the content are separate models, joined by MailConfig's
 * `details`. That member is not registered here, so the list does not fill it, and
 * HasRewardsToClaim is false until it is set.
 */
#include "game/data/mail/MailConfig.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void MailConfiguration::Describe(TypeBuilder<MailConfiguration>& type)
{
    type.Mark(SyncProperty());
    type.Field("id", &MailConfiguration::id);
    type.Field("title", &MailConfiguration::title);
    // The two names differ because `template` is a keyword in C++.
    type.Field("template", &MailConfiguration::templateName);
}

void NetworkMailResponseModel::Describe(TypeBuilder<NetworkMailResponseModel>& type)
{
    type.Mark(SyncModel{"player/message", "messageId"});
    type.Field("messageId", &NetworkMailResponseModel::messageId);
    type.Field("gift", &NetworkMailResponseModel::gift);
    type.Field("gifted", &NetworkMailResponseModel::gifted);
    type.Field("body", &NetworkMailResponseModel::body);
    type.Field("banner", &NetworkMailResponseModel::banner);
    type.Field("collected", &NetworkMailResponseModel::collected);
    type.Field("configuration", &NetworkMailResponseModel::configuration);
}

void MailConfig::Describe(TypeBuilder<MailConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("id", &MailConfig::id);
    type.Field("from", &MailConfig::from);
    type.Field("title", &MailConfig::title);
    type.Field("subtitle", &MailConfig::subtitle);
    type.Field("read", &MailConfig::read);
    type.Field("important", &MailConfig::important);
    type.Field("icon", &MailConfig::icon);
    type.Field("date", &MailConfig::date);
    type.Field("expiry", &MailConfig::expiry);
}

} // namespace Halberd
