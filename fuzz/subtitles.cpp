// SubRip subtitle files, played through from start to end.

#include "FuzzSupport.h"
#include "engine/assets/TextAsset.h"
#include "game/helpers/parsing/SRTParser.h"

#include <cstdlib>

using namespace Base;
using namespace Engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto asset = New<TextAsset>(std::string(FuzzText(data, size)));
    Halberd::SRTParser subtitles(asset.Get());
    // A subtitle that is over never comes back.
    const Halberd::SubtitleBlock* last = nullptr;
    for (float time = 0; time < 600; time += 0.25f) {
        const Halberd::SubtitleBlock* shown = subtitles.GetForTime(time);
        if (!shown) {
            break;
        }
        if (shown != &Halberd::SubtitleBlock::Blank()) {
            if (last && shown < last) {
                std::abort();
            }
            last = shown;
        }
    }
    ForgetConsole();
    return 0;
}
