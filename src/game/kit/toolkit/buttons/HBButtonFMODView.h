#pragma once

#include "game/net/bridge/VantorComplientView.h"
#include "game/presentation/sound/AudioConfigModel.h"

namespace Halberd {

class AbstractButton;

/// Gives the button of its object its click sounds: one event path for each state id, played once the bank is loaded.
class HBButtonFMODView : public VantorComplientView
{
    DECLARE_TYPE(HBButtonFMODView, VantorComplientView);

public:
    static void Describe(TypeBuilder<HBButtonFMODView>& type);

    /// The bank that the sounds are in.
    std::string bank = AudioConfigModel::MAIN_BANK;
    /// Entry i, without "event:/", plays for state id i; a button without states plays entry 0.
    std::vector<std::string> fmodPaths;

protected:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    virtual void OnClickHandler(int state);

private:
    void FMODBankLoaded(const std::string& loadedBank);
    void FollowButton(bool follows);

    Handle<AbstractButton> _button;
    bool _isListening = false;
};

} // namespace Halberd
