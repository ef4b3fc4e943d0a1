/*
 * Sends one tracking event for each URL that ApplicationModel announces; Dispose unbinds the same
 * object and method pair that the constructor bound.
 */
#include "game/tracking/events/UrlOpenTracker.h"

#include "game/data/application/ApplicationModel.h"

namespace Halberd {

UrlOpenTracker::UrlOpenTracker()
{
    ApplicationModel::UrlOpened().Bind({this, &UrlOpenTracker::OnUrlOpened});
}

void UrlOpenTracker::Dispose()
{
    ApplicationModel::UrlOpened().Unbind({this, &UrlOpenTracker::OnUrlOpened});
}

void UrlOpenTracker::OnUrlOpened(const std::string& url)
{
    SetAttributes(Json::Members{{"url", url}});
    Send();
}

} // namespace Halberd
