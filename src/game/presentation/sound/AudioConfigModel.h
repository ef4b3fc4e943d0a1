#pragma once

#include "base/containers/OrderedMap.h"
#include "framework/data/ConfigModel.h"
#include "game/data/constants/ConstantMusicInfo.h"

namespace Halberd {

/// The names of the banks, and the sounds that code knows by id.
class AudioConfigModel final : public ConfigModel
{
    DECLARE_TYPE(AudioConfigModel, ConfigModel);

public:
    static constexpr char MASTER_BANK[] = "Master Bank";
    static constexpr char MASTER_BANK_STRINGS[] = "Master Bank.strings";
    static constexpr char START_BANK[] = "Start Bank";
    static constexpr char MAIN_BANK[] = "Main Bank";
    static constexpr char BANK_PATH[] = "AudioBanks/Mobile/{0}";
    static constexpr char EVENT_PREFIX[] = "event:/";

    void Reset() override { musicInfosById.Clear(); }

    OrderedMap<uint32_t, ConstantMusicInfo> musicInfosById;
};

} // namespace Halberd
