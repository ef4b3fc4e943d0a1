#include "server/routes/DeviceRoutes.h"

#include "base/containers/Lists.h"
#include "base/text/Strings.h"

namespace GameServer {
namespace {

/// The scores at which medium and high quality begin.
constexpr std::array SCORE_CATEGORIES = {1000, 2000};

/// Graphics devices whose score is known without a benchmark, by a part of their name: the software renderers on
/// which the game's own machines draw, headless too, count as good ones.
constexpr std::pair<const char*, int> RATED_GPUS[] = {{"llvmpipe", 2000}, {"softpipe", 2000}};

/// The benchmark's frames a second at which medium and high quality begin, and the score below, at and above them.
constexpr std::array BENCH_FRAME_RATES = {30.0, 50.0};
constexpr std::array BENCH_SCORES = {500, SCORE_CATEGORIES[0], SCORE_CATEGORIES[1]};

/// A benchmark's result that no run of it gives: the test lasts some seconds at up to a few hundred frames a second.
constexpr int MOST_BENCH_FRAMES = 1'000'000;
constexpr double MOST_BENCH_SECONDS = 3600;

std::optional<int> RatedScore(const std::string& gpu)
{
    for (const auto& [name, score] : RATED_GPUS) {
        if (Strings::Contains(gpu, name)) {
            return score;
        }
    }
    return std::nullopt;
}

struct Parameter
{
    const char* name;
    const char* type;

    /// Low, medium and high.
    std::array<const char*, SCORE_CATEGORIES.size() + 1> valueByQuality;
};

constexpr Parameter PARAMETERS[] = {
    {"QualityPreset", "integer", {"0", "2", "5"}},           {"ShaderLOD", "integer", {"200", "300", "1000"}},
    {"MinResolutionScale", "float", {"0.5", "0.6", "0.75"}}, {"MaxResolutionScale", "float", {"0.75", "0.9", "1"}},
    {"Bloom", "boolean", {"false", "true", "true"}},         {"Antialiasing", "boolean", {"false", "true", "true"}},
    {"MD_Soldier", "boolean", {"false", "true", "true"}},    {"FX_Environment", "boolean", {"false", "false", "true"}},
};

} // namespace

void DeviceRoutes::Register(RouteTable& table)
{
    table.Activity("deviceparams.connect", &DeviceRoutes::Connect);
    table.Activity("deviceparams.bench", &DeviceRoutes::Bench);
}

Json DeviceRoutes::Connect()
{
    if (_form.Contains("forcedScore")) {
        return Parameters(_form.Get<int>("forcedScore"), false);
    }
    const std::string& gpu = _form.Contains("gpu") ? _form.Line("gpu") : std::string();
    if (const std::optional<int> rated = RatedScore(gpu)) {
        return Parameters(*rated, false);
    }
    if (_record.benchScore >= 0) {
        return Parameters(_record.benchScore, false);
    }
    // A device that cannot name its graphics device is taken as a good one, as a benchmark would tell nothing more.
    return Parameters(SCORE_CATEGORIES.back(), !gpu.empty());
}

Json DeviceRoutes::Bench()
{
    const int frames = _form.Get<int>("frameCount", 1, MOST_BENCH_FRAMES);
    const double seconds = _form.Get<double>("duration");
    Require(seconds > 0 && seconds <= MOST_BENCH_SECONDS, RuleCode::INVALID_CHOICE,
            "The benchmark's duration is out of range");
    const double frameRate = frames / seconds;
    const auto reached = std::ranges::count_if(BENCH_FRAME_RATES, [&](double least) { return frameRate >= least; });
    _record.benchScore = At(BENCH_SCORES, reached);
    return Parameters(_record.benchScore, false);
}

Json DeviceRoutes::Parameters(int score, bool asksForBench)
{
    const auto quality = std::ranges::count_if(SCORE_CATEGORIES, [&](int threshold) { return score >= threshold; });

    Json values;
    Json types;
    for (const Parameter& parameter : PARAMETERS) {
        values.Set(parameter.name, At(parameter.valueByQuality, quality));
        types.Add(parameter.type);
    }
    return Json::Members{{"parameters", values},
                         {"types", types},
                         {"doBench", asksForBench},
                         {"ruleCategories", Json::Array(SCORE_CATEGORIES.begin(), SCORE_CATEGORIES.end())},
                         {"deviceScore", score}};
}

} // namespace GameServer
