#include "platform/web/WebViewScriptWords.h"

#include "base/Error.h"
#include "base/object/Global.h"
#include "engine/automation/ScriptVocabulary.h"
#include "platform/web/RecordingWebView.h"

#include <fmt/format.h>

namespace Engine {
namespace {

RecordingWebView& ShownView()
{
    RecordingWebView* view = RecordingWebView::Latest();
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
    const RecordingWebView* view = RecordingWebView::Latest();
    const bool isShown = view && view->IsVisible() && !view->IsLoading();
    if (line.TryTake("closed")) {
        return {view == nullptr, view ? "a page is open at " + view->CurrentUrl() : "no page is open"};
    }
    line.Require("shows");
    const std::string text = line.Take();
    if (!isShown) {
        return {false, view ? "the page is loading" : "no page is open"};
    }
    const std::string words = view->PageText();
    return {words.find(text) != std::string::npos, fmt::format("the page says \"{}\"", words)};
}

} // namespace

void AddWebViewScriptWords()
{
    Global<ScriptVocabulary>().steps.Add("web", Act);
    Global<ScriptVocabulary>().conditions.Add("web", Shows);
}

} // namespace Engine
