/*
 * Keeps the id in step with the platform and turns a url template into an address. The platform
 * and category must be set before SetUrl runs, since later changes leave _url as it is.
 */
#include "game/data/bundles/VennicPackUrlModel.h"

#include "base/text/Strings.h"
#include "game/data/SyncMarks.h"
#include "game/helpers/network/RouteHelper.h"

namespace Halberd {

void VennicPackUrlModel::Describe(TypeBuilder<VennicPackUrlModel>& type)
{
    type.Mark(SyncModel{RouteHelper::VENNIC_ULR});
    type.Field("id", &VennicPackUrlModel::_id);
    type.Property("url", &VennicPackUrlModel::Url, &VennicPackUrlModel::SetUrl);
}

void VennicPackUrlModel::SetPlatform(RuntimePlatform platform)
{
    _platform = platform;
    UpdateIdentifier();
}

void VennicPackUrlModel::SetCategory(std::string category)
{
    _category = std::move(category);
    UpdateIdentifier();
}

void VennicPackUrlModel::SetUrl(const std::string& urlTemplate)
{
    // With category "maps" and platform Android, the template "{PLATFORM}/{CATEGORY}" ends as
    // "Android/maps".
    _url = Strings::Replace(urlTemplate, "{CATEGORY}", _category);
    _url = Strings::Replace(_url, "{PLATFORM}", EnumName(_platform));
}

void VennicPackUrlModel::UpdateIdentifier()
{
    _id = EnumName(_platform) + "/url";
}

} // namespace Halberd
