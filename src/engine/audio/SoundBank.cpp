/*
 * Turns a bank into bytes and back, and checks that its parts agree. The bytes are a JSON header
 * up to the first newline, then the wave files end to end, which only the sizes in the header tell
 * apart. The clips are not among the described fields, so FromFile and ToBytes carry them
 * separately. Both run Validate, so a bank that breaks its rules is neither loaded nor written.
 */
#include "engine/audio/SoundBank.h"

#include "base/containers/Lists.h"
#include "base/types/JsonReader.h"
#include "base/types/JsonWriter.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr const char* CLIP_SIZES = "clipSizes";

} // namespace

void SoundParameter::Describe(TypeBuilder<SoundParameter>& type)
{
    type.Field("minimum", &SoundParameter::minimum);
    type.Field("maximum", &SoundParameter::maximum);
    type.Field("initial", &SoundParameter::initial);
    type.Field("seekSpeed", &SoundParameter::seekSpeed);
}

void SoundLayer::Describe(TypeBuilder<SoundLayer>& type)
{
    type.Field("clips", &SoundLayer::clips);
    type.Field("volume", &SoundLayer::volume);
    type.Field("pitchSpread", &SoundLayer::pitchSpread);
    type.Field("delaySpread", &SoundLayer::delaySpread);
    type.Field("volumeBy", &SoundLayer::volumeBy);
}

void SoundEvent::Describe(TypeBuilder<SoundEvent>& type)
{
    // The described name differs from the member's.
    type.Field("bus", &SoundEvent::bus);
    type.Field("loop", &SoundEvent::isLooping);
    type.Field("fadeOut", &SoundEvent::fadeOut);
    type.Field("parameters", &SoundEvent::parameters);
    type.Field("layers", &SoundEvent::layers);
}

void SoundBank::Describe(TypeBuilder<SoundBank>& type)
{
    type.Field("buses", &SoundBank::buses);
    type.Field("levels", &SoundBank::levels);
    type.Field("ducks", &SoundBank::ducks);
    type.Field("parameters", &SoundBank::parameters);
    type.Field("events", &SoundBank::events);
}

Ref<SoundBank> SoundBank::FromFile(const Ref<const TextAsset>& file)
{
    std::string_view bytes = file->Bytes();
    // Only the first newline divides the two parts, so the header must stay on one line, while the
    // waves may hold any bytes.
    const size_t headerEnd = bytes.find('\n');
    if (headerEnd == std::string_view::npos) {
        throw FormatError("The sound bank has no header");
    }
    const Json header = Json::Parse(bytes.substr(0, headerEnd));
    bytes.remove_prefix(headerEnd + 1);

    const Ref<SoundBank> bank = JsonReader().Read<Ref<SoundBank>>(header);
    // Each wave is cut from the front of what is left: sizes of 100 and 50 take bytes 0 to 99 and
    // then 100 to 149.
    for (const size_t size : JsonReader().Read<std::vector<size_t>>(header.At(CLIP_SIZES))) {
        bank->clips.push_back(AudioClip::FromWave(file, bytes.substr(0, size)));
        // substr shortens a size that runs past the end by itself, but remove_prefix must not be
        // given more than there is.
        bytes.remove_prefix(std::min(size, bytes.size()));
    }
    // This has to follow the clips, since the layers' indices are checked against them.
    bank->Validate();
    return bank;
}

std::string SoundBank::ToBytes() const
{
    Validate();
    std::string waves;
    Json::Array sizes;
    for (const Ref<AudioClip>& clip : clips) {
        const std::string wave = clip->ToWave();
        // Sizes and waves grow in the same order as the clips, which keeps the layers' indices
        // valid after a reload.
        sizes.emplace_back(wave.size());
        waves += wave;
    }
    Json header = JsonWriter().Write(*this);
    header.Set(CLIP_SIZES, sizes);
    return header.ToText() + '\n' + waves;
}

void SoundBank::Validate() const
{
    for (const auto& [bus, level] : levels) {
        if (!Contains(buses, bus)) {
            throw FormatError("The bank sets the level of '" + bus + "', which is not one of its buses");
        }
        // Written as a negated test so that NaN, for which both comparisons are false, is refused
        // too.
        if (!(level >= 0 && level <= 1)) {
            throw FormatError("The level of '" + bus + "' is not from 0 to 1");
        }
    }
    for (const auto& [bus, duck] : ducks) {
        if (!Contains(buses, bus)) {
            throw FormatError("The bank ducks '" + bus + "', which is not one of its buses");
        }
        // The key need not be in the bank's own list, only be a bus path other than the ducked bus
        // itself.
        if (duck.under == bus || !duck.under.starts_with(SoundBus::MASTER_PATH)) {
            throw FormatError("'" + bus + "' ducks under '" + duck.under + "', which is not another bus");
        }
        if (!(duck.decibels >= 0 && duck.attack >= 0 && duck.release >= 0)) {
            throw FormatError("The duck of '" + bus + "' has a depth, an attack or a release below 0");
        }
    }
    // An empty layer is refused because SoundInstance::Start picks one clip from each layer. An
    // event with no layers at all passes.
    const auto isPlayable = [this](const SoundLayer& layer) {
        return !layer.clips.empty() &&
               std::ranges::all_of(layer.clips, [&](int clip) { return HasIndex(clips, clip); });
    };
    for (const auto& [path, event] : events) {
        if (!event || !std::ranges::all_of(event->layers, isPlayable)) {
            throw FormatError("The sound event '" + path + "' lacks a clip");
        }
    }
}

} // namespace Engine
