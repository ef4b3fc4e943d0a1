/*
 * Declares one popup with its underlay and its background, for tests of the framework's popups.
 * Each component names the view type that goes with it, and RegisterTestPopups adds components,
 * views and popup to the registry.
 */
#pragma once

#include "base/types/TypeRegistry.h"
#include "framework/popups/BasePopup.h"
#include "framework/popups/PopupComponents.h"

// The least that a popup needs around it. The popup writes what happens to it in the Journal.
namespace Testing {

using namespace Vantor;

class InstantUnderlayView final : public BasePopupUnderlayView
{
    DECLARE_TYPE(InstantUnderlayView, BasePopupUnderlayView);

    // Raises onShown before it returns, so whoever waits for the underlay goes on within the same
    // call.
    void Show() override;
};

class InstantUnderlay final : public BasePopupUnderlayComponent
{
    DECLARE_TYPE(InstantUnderlay, BasePopupUnderlayComponent);

    const TypeInfo& PopupComponentViewType() const override { return TypeOf<InstantUnderlayView>(); }
};

class FrameView final : public BasePopupBackgroundView
{
    DECLARE_TYPE(FrameView, BasePopupBackgroundView);
};

class Frame final : public BasePopupBackgroundComponent
{
    DECLARE_TYPE(Frame, BasePopupBackgroundComponent);

    const TypeInfo& PopupComponentViewType() const override { return TypeOf<FrameView>(); }
};

class NoticePopup final : public BasePopup<NoticePopup, std::string>
{
    DECLARE_TYPE(NoticePopup, BasePopup);

    void OnCreate() override;
    void Initialize() override;
    // Puts the context in front, so entries of several popups can be told apart.
    void Note(std::string_view what) const;
};

void RegisterTestPopups(TypeRegistry& types);

} // namespace Testing
