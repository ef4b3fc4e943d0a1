#pragma once

#include <string>
#include <vector>

namespace Engine {

/// A web view of the desktop as a scripted play stands in for the player in front of it: the play reads the shown
/// page, fills and sends its form, types into its fields and follows its links, and hears what the page told the
/// game. The play drives the view made last.
class ScriptedWebView
{
public:
    ScriptedWebView();
    ScriptedWebView(const ScriptedWebView&) = delete;
    ScriptedWebView& operator=(const ScriptedWebView&) = delete;
    virtual ~ScriptedWebView();

    /// The view that was made last and still lives, or null.
    static ScriptedWebView* Latest();

    virtual bool IsVisible() const = 0;
    virtual bool IsLoading() const = 0;
    virtual std::string CurrentUrl() const = 0;
    /// The shown page's words, without its markup.
    virtual std::string PageText() const = 0;

    // What the player would do. Each throws an InvalidOperationError when the page offers no such thing.

    virtual void Fill(const std::string& field, const std::string& value) = 0;
    virtual void Submit() = 0;
    virtual void Follow(const std::string& href) = 0;
    /// Into the field, with the keyboard, as a player who taps the field first.
    virtual void Type(const std::string& field, const std::string& text) = 0;

    /// The addresses of registered schemes that the page handed to the game, in order.
    const std::vector<std::string>& Messages() const { return _messages; }

protected:
    void NoteMessage(const std::string& url) { _messages.push_back(url); }

private:
    std::vector<std::string> _messages;
};

} // namespace Engine
