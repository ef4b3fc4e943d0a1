/*
 * Gives scripts their `web` steps and conditions, which work on the latest ScriptedWebView. Act
 * performs a step through ShownView, which throws unless a page is visible and has loaded. Shows
 * answers a condition with a Finding, so there a missing page is a false answer with its reason
 * instead of an error.
 */
#include "platform/web/WebViewScriptWords.h"

#include "base/Error.h"
#include "base/object/Global.h"
#include "engine/automation/ScriptTarget.h"
#include "engine/automation/ScriptVocabulary.h"
#include "platform/web/ScriptedWebView.h"

#include <algorithm>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Engine {
namespace {

ScriptedWebView& ShownView()
{
    ScriptedWebView* view = ScriptedWebView::Latest();
    if (!view || !view->IsVisible()) {
        throw InvalidOperationError("No web page is shown");
    }
    if (view->IsLoading()) {
        throw InvalidOperationError("The web page is still loading");
    }
    return *view;
}

void Act(ScriptPlayer&, ScriptLine& line)
{
    line.Require("page");
    if (line.TryTake("fills")) {
        const std::string field = line.Take();
        line.Require("with");
        ShownView().Fill(field, line.Take());
    } else if (line.TryTake("types")) {
        // The text comes before the field here, the reverse of `fills`, so it is taken first and
        // handed on second.
        const std::string text = line.Take();
        line.Require("into");
        ShownView().Type(line.Take(), text);
    } else if (line.TryTake("submits")) {
        ShownView().Submit();
    } else {
        line.Require("follows");
        ShownView().Follow(line.Take());
    }
    line.RequireEnd();
}

Finding Shows(ScriptLine& line)
{
    line.Require("page");
    const ScriptedWebView* view = ScriptedWebView::Latest();
    if (line.TryTake("closed")) {
        // A hidden or loading page still counts as open; this holds only when there is no view at
        // all.
        return {view == nullptr, view ? "a page is open at " + view->CurrentUrl() : "no page is open"};
    }
    if (line.TryTake("sent")) {
        const std::string pattern = line.Take();
        if (!view) {
            return {false, "no page is open"};
        }
        const std::vector<std::string>& sent = view->Messages();
        // One fitting address is enough, and the page may be hidden or loading.
        const bool isSent =
            std::ranges::any_of(sent, [&](const std::string& url) { return FitsPattern(url, pattern); });
        return {isSent, fmt::format("the page sent {}", sent)};
    }
    line.Require("shows");
    const std::string text = line.Take();
    const bool isShown = view && view->IsVisible() && !view->IsLoading();
    if (!isShown) {
        return {false, view ? "the page is loading" : "no page is open"};
    }
    const std::string words = view->PageText();
    // The match is a case-sensitive substring: "Ticket created" is found in "Ticket created today"
    // but not in "ticket created".
    return {words.find(text) != std::string::npos, fmt::format("the page says \"{}\"", words)};
}

} // namespace

void AddWebViewScriptWords()
{
    Global<ScriptVocabulary>().steps.Add("web", Act);
    Global<ScriptVocabulary>().conditions.Add("web", Shows);
}

} // namespace Engine
