/*
 * Registers the framework's types and a small popup's parts, and turns the popup's own events into
 * Journal entries for a test to compare.
 */
#include "support/framework/TestPopups.h"

#include "framework/FrameworkTypes.h"
#include "support/framework/Journal.h"

namespace Testing {

void InstantUnderlayView::Show()
{
    Super::Show();
    onShown.Raise(*this);
}

void NoticePopup::OnCreate()
{
    Super::OnCreate();
    showStarted.Add({this, [this](IPopup&) { Note("show"); }});
    hideEnded.Add({this, [this](IPopup&) { Note("hide"); }});
    closed.Add({this, [this](IPopup&) { Note("closed"); }});
}

void NoticePopup::Initialize()
{
    Note("init");
}

void NoticePopup::Note(std::string_view what) const
{
    // A popup with the context "A" writes "A.show", and one without a context writes "?.show".
    Journal::Note((HasContext() ? Context() : "?") + "." + std::string(what));
}

void RegisterTestPopups(TypeRegistry& types)
{
    RegisterFrameworkTypes(types);
    types.Add<InstantUnderlayView, InstantUnderlay, FrameView, Frame, NoticePopup>();
}

} // namespace Testing
