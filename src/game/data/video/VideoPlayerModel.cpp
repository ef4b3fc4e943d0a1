/*
 * Tracks whether a video is playing, signals its start and end, and answers whether the intro is
 * forced.
 */
#include "game/data/video/VideoPlayerModel.h"

#include "base/object/Global.h"
#include "engine/device/Preferences.h"
#include "game/helpers/device/PrefHelper.h"

namespace Halberd {
namespace {

struct IntroVideoSetting
{
    // Runs when Global first creates the struct, which the model's constructor brings about. Only
    // a stored 1 forces the intro.
    bool isForced = Global<Preferences>().GetInt(PrefHelper::FORCE_INTRO_VIDEO) == 1;
};

} // namespace

VideoPlayerModel::VideoPlayerModel()
{
    // Reads the preference before anything in this run can change it.
    Global<IntroVideoSetting>();
}

bool VideoPlayerModel::IsForceIntroVideo()
{
    return Global<IntroVideoSetting>().isForced;
}

void VideoPlayerModel::InvokeVideoStartPlaying()
{
    videoStartPlaying.Execute();
    _isPlaying = true;
}

void VideoPlayerModel::InvokeVideoEndPlaying(bool skipped)
{
    // Cleared before the signal, so a listener can start the next video without this call wiping
    // its flag afterwards.
    _isPlaying = false;
    videoEndPlaying.Execute(skipped);
}

} // namespace Halberd
