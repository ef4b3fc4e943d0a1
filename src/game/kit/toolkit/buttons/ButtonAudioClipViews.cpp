#include "game/kit/toolkit/buttons/ButtonAudioClipViews.h"

namespace Halberd {

void AbstractButtonAudioClipView::OnClickHandler(int)
{
    // Plays nothing.
}

void AbstractButtonAudioClipView::OnBankLoaded(const std::string&)
{
    // Waits for nothing.
}

} // namespace Halberd
