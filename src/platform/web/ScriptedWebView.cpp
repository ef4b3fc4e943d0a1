/*
 * Keeps the living views in one list, which constructors append to and destructors erase from, so
 * its last entry is the latest.
 */
#include "platform/web/ScriptedWebView.h"

#include <algorithm>

namespace Engine {
namespace {

/// In the order made.
std::vector<ScriptedWebView*> liveViews;

} // namespace

ScriptedWebView::ScriptedWebView()
{
    liveViews.push_back(this);
}

ScriptedWebView::~ScriptedWebView()
{
    std::erase(liveViews, this);
}

ScriptedWebView* ScriptedWebView::Latest()
{
    return liveViews.empty() ? nullptr : liveViews.back();
}

} // namespace Engine
