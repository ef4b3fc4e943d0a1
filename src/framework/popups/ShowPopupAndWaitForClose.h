#pragma once

#include "base/tasks/Waits.h"
#include "framework/popups/BasePopup.h"

namespace Vantor {

/// Opens the popup T, with its context if it takes one, and ends when that has closed or is gone.
template <class T, class... Context>
Task<> ShowPopupAndWaitForClose(Context... context)
{
    struct Watch final : Object
    {
        void OnClosed(IPopup&) { isClosed = true; }

        bool isClosed = false;
    };

    const auto watch = New<Watch>();
    const Handle<T> popup = T::Open(std::move(context)...);
    popup->closed.Add({watch.Get(), &Watch::OnClosed});
    co_await WaitUntil([&] { return watch->isClosed || !popup; });
}

} // namespace Vantor
