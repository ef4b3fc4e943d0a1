#pragma once

#include "framework/popups/IPopup.h"
#include "framework/popups/PopupManager.h"

namespace Vantor {

/// The base of a popup T, whose template lies in PopupManager::POPUP_PATH under T's name. The context is any value:
///
///     class YesPopup final : public BasePopup<YesPopup, YesPopupContext>
///     {
///         DECLARE_TYPE(YesPopup, BasePopup);
///
///         void Initialize() override { _title->SetText(Context().title); }
///     };
///
///     YesPopup::Open({.title = title})->closed.Add({this, &Shop::OnConfirmed});
template <class T, class TContext = void>
class BasePopup : public IPopup
{
    DECLARE_TYPE(BasePopup, IPopup);

public:
    static Handle<T> Open(TContext context)
    {
        const auto storeContext = [&](IPopup& popup) { static_cast<BasePopup&>(popup)._context = std::move(context); };
        return &static_cast<T&>(Popup().Show(TypeOf<T>(), storeContext));
    }

    /// False until just before Initialize, and so when a popup that goes straight to the front is shown.
    bool HasContext() const { return _context.has_value(); }

    /// Throws while there is none.
    TContext& Context() { return const_cast<TContext&>(std::as_const(*this).Context()); }

    const TContext& Context() const
    {
        if (!_context) {
            throw NullError(TypeName() + " has no context yet");
        }
        return *_context;
    }

private:
    std::optional<TContext> _context;
};

/// The base of a popup that takes no context.
template <class T>
class BasePopup<T, void> : public IPopup
{
    DECLARE_TYPE(BasePopup, IPopup);

public:
    static Handle<T> Open()
    {
        return &static_cast<T&>(Popup().Show(TypeOf<T>(), [](IPopup&) {}));
    }
};

} // namespace Vantor
