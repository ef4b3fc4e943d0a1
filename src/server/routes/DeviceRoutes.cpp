#include "server/routes/DeviceRoutes.h"

#include "base/containers/Lists.h"

namespace GameServer {
namespace {

/// The scores at which medium and high quality begin.
constexpr std::array SCORE_CATEGORIES = {1000, 2000};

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
}

Json DeviceRoutes::Connect()
{
    const int score = _form.Contains("forcedScore") ? _form.Get<int>("forcedScore") : SCORE_CATEGORIES.back();
    const auto quality = std::ranges::count_if(SCORE_CATEGORIES, [&](int threshold) { return score >= threshold; });

    Json values;
    Json types;
    for (const Parameter& parameter : PARAMETERS) {
        values.Set(parameter.name, At(parameter.valueByQuality, quality));
        types.Add(parameter.type);
    }
    return Json::Members{{"parameters", values},
                         {"types", types},
                         {"doBench", false},
                         {"ruleCategories", Json::Array(SCORE_CATEGORIES.begin(), SCORE_CATEGORIES.end())},
                         {"deviceScore", score}};
}

} // namespace GameServer
