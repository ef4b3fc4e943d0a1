/*
 * Makes wave files from single recipes, and sound banks from YAML that lists buses, ducks and
 * events. For a bank, the buses of neighbouring banks are gathered first and its own are added,
 * then ducks and events are checked against that set. AddEvent synthesizes the clips of each layer
 * into one list that the whole bank shares, and layers refer to clips by index. Names in the
 * sources lack the "bus:/" and "event:/" that the finished bank uses.
 */
#include "content-tool/sound/SoundCompilers.h"

#include "base/containers/OrderedSet.h"
#include "content-tool/sound/Synthesizer.h"
#include "engine/audio/SoundBank.h"

#include <fmt/format.h>

namespace ContentTool {
namespace {

// Inherits the recipe, so a layer can be passed to Synthesize as it is.
struct LayerSource : SoundRecipe
{
    using Super = SoundRecipe;

    static void Describe(TypeBuilder<LayerSource>& type)
    {
        type.Field("variants", &LayerSource::variants);
        type.Field("volume", &LayerSource::volume);
        type.Field("pitchSpread", &LayerSource::pitchSpread);
        type.Field("delaySpread", &LayerSource::delaySpread);
        type.Field("volumeBy", &LayerSource::volumeBy);
    }

    /// How many clips are made, each with other noise.
    int variants = 1;
    float volume = 1;
    float pitchSpread = 0;
    float delaySpread = 0;
    OrderedMap<std::string, Curve> volumeBy;
};

struct EventSource
{
    static void Describe(TypeBuilder<EventSource>& type)
    {
        type.Field("bus", &EventSource::bus);
        type.Field("fadeOut", &EventSource::fadeOut);
        type.Field("parameters", &EventSource::parameters);
        type.Field("layers", &EventSource::layers);
    }

    std::string bus;
    // Taken from the engine's SoundEvent, so that an event that leaves it out gets the same
    // default.
    float fadeOut = SoundEvent().fadeOut;
    OrderedMap<std::string, SoundParameter> parameters;
    std::vector<LayerSource> layers;
};

struct BankSource
{
    static void Describe(TypeBuilder<BankSource>& type)
    {
        type.Field("buses", &BankSource::buses);
        type.Field("levels", &BankSource::levels);
        type.Field("ducks", &BankSource::ducks);
        type.Field("parameters", &BankSource::parameters);
        type.Field("events", &BankSource::events);
        type.Field("include", &BankSource::include);
    }

    std::vector<std::string> buses;
    /// By bus, without "bus:/".
    OrderedMap<std::string, float> levels;
    /// By bus, each under a bus also without "bus:/".
    OrderedMap<std::string, SoundDuck> ducks;
    OrderedMap<std::string, SoundParameter> parameters;

    /// Read one by one, to give each mistake its line.
    Json events;

    /// A folder whose files hold further events.
    std::string include;
};

constexpr std::string_view BANK_SUFFIX = ".bank.yaml";

/// The path of a bus that the sources name without "bus:/".
std::string BusPath(const std::string& bus)
{
    // An empty name gives the path of the master bus itself.
    return std::string(SoundBus::MASTER_PATH) + bus;
}

/// The buses that the other banks beside this one declare. Each bus is declared once, by one bank of the folder, and
/// the banks loaded after it play through it.
OrderedSet<std::string> BusesOfOtherBanks(SourceFile& source)
{
    OrderedSet<std::string> buses;
    const size_t slash = source.Path().rfind('/');
    // A bank whose path has no folder is taken to have no neighbours.
    if (slash == std::string::npos) {
        return buses;
    }
    for (const std::string& path : source.List(source.Path().substr(0, slash))) {
        // The listing can reach into subfolders, but only banks in this very folder count. For
        // "Sound/Main.bank.yaml", "Sound/Ui.bank.yaml" is beside it and "Sound/Old/Ui.bank.yaml"
        // is not.
        const bool isBeside = path.find('/', slash + 1) == std::string::npos;
        if (path == source.Path() || !isBeside || !path.ends_with(BANK_SUFFIX)) {
            continue;
        }
        const YamlNode bank = source.Yaml(path);
        if (const YamlNode* declared = bank.Find("buses")) {
            for (const YamlNode& bus : declared->Items()) {
                buses.Add(bus.Text());
            }
        }
    }
    return buses;
}

void AddEvent(SoundBank& bank, const YamlNode& node, const OrderedSet<std::string>& buses)
{
    const auto source = SourceFile::Read<EventSource>(node);
    // No bus at all is allowed and means the master. A named one is looked up before BusPath adds
    // the prefix, because the set holds bare names.
    if (!source.bus.empty() && !buses.Contains(source.bus)) {
        node.At("bus").Fail(fmt::format("No bank declares the bus '{}'", source.bus));
    }
    SoundEvent& event = *bank.events.Add("event:/" + node.key, New<SoundEvent>());
    event.bus = BusPath(source.bus);
    event.fadeOut = source.fadeOut;
    event.parameters = source.parameters;

    for (const LayerSource& layerSource : source.layers) {
        // One looping layer is enough to make the whole event loop.
        event.isLooping |= layerSource.loop;
        SoundLayer& layer = event.layers.emplace_back();
        layer.volume = layerSource.volume;
        layer.pitchSpread = layerSource.pitchSpread;
        layer.delaySpread = layerSource.delaySpread;
        layer.volumeBy = layerSource.volumeBy;
        for (int variant = 0; variant < layerSource.variants; ++variant) {
            // The index is taken before the clip is added. If the bank holds 5 clips, a layer with
            // three variants gets 5, 6 and 7.
            layer.clips.push_back(static_cast<int>(bank.clips.size()));
            bank.clips.push_back(Synthesize(layerSource, variant));
        }
    }
}

void AddEvents(SoundBank& bank, const YamlNode& events, const OrderedSet<std::string>& buses)
{
    for (const YamlNode& event : events.Members()) {
        // ReadWith is given the event's node so that an error thrown within gets its line.
        // AddEvent reads from the node itself, so the Json is ignored.
        SourceFile::ReadWith(event, [&](const Json&) { AddEvent(bank, event, buses); });
    }
}

} // namespace

void SoundCompiler::Compile(SourceFile& source) const
{
    source.Write("wav", Synthesize(SourceFile::Read<SoundRecipe>(source.Yaml()))->ToWave());
}

void SoundBankCompiler::Compile(SourceFile& source) const
{
    const YamlNode yaml = source.Yaml();
    const auto bankSource = SourceFile::Read<BankSource>(yaml);

    // Starts with the neighbours' buses, so that adding one of this bank's own shows whether it is
    // taken. The set has to be complete before the ducks and events below are checked against it.
    OrderedSet<std::string> buses = BusesOfOtherBanks(source);
    SoundBank bank;
    bank.parameters = bankSource.parameters;
    for (const std::string& bus : bankSource.buses) {
        if (!buses.Add(bus)) {
            yaml.At("buses").Fail(fmt::format("Another bank declares the bus '{}' already", bus));
        }
        bank.buses.push_back(BusPath(bus));
    }
    for (const auto& [bus, level] : bankSource.levels) {
        bank.levels.Add(BusPath(bus), level);
    }
    // Each duck is copied, since its "under" is rewritten from a bare name to a path. The check
    // has to come before that.
    for (auto [bus, duck] : bankSource.ducks) {
        if (!buses.Contains(duck.under)) {
            yaml.At("ducks").At(bus).At("under").Fail(fmt::format("No bank declares the bus '{}'", duck.under));
        }
        duck.under = BusPath(duck.under);
        bank.ducks.Add(BusPath(bus), duck);
    }
    // Taken from the YAML and not from bankSource, whose Json has no lines to report.
    if (const YamlNode* events = yaml.Find("events")) {
        AddEvents(bank, *events, buses);
    }
    if (!bankSource.include.empty()) {
        // Included files hold events at their top level, without an "events" key, and may play
        // through the same buses as the bank's own.
        for (const std::string& path : source.List(bankSource.include)) {
            AddEvents(bank, source.Yaml(path), buses);
        }
    }
    source.Write("bytes", bank.ToBytes());
}

} // namespace ContentTool
