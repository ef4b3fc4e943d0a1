#pragma once

#include "framework/tessel/AbstractView.h"

#include <string>

namespace Halberd {

/// The base of a view that would sound a plain button's clicks once its bank has loaded. It follows no button and no
/// bank, and its hooks play nothing: a button's sounds are `HBButtonFMODView`'s.
class AbstractButtonAudioClipView : public Tessel::AbstractView
{
    DECLARE_TYPE(AbstractButtonAudioClipView, Tessel::AbstractView);

public:
    /// A click, with the state that the button reports (-1 for a button without states).
    virtual void OnClickHandler(int state);

    /// The bank that the view would wait for has loaded.
    virtual void OnBankLoaded(const std::string& bank);
};

/// The same for a state button.
class AbstractStateButtonAudioClipView : public AbstractButtonAudioClipView
{
    DECLARE_TYPE(AbstractStateButtonAudioClipView, AbstractButtonAudioClipView);
};

} // namespace Halberd
