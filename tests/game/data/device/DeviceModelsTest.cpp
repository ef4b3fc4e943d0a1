/*
 * Checks how graphics settings are filled from remote parameters or overridden by global switches,
 * and how frame rate stability is measured. Both models are plain data holders that the tests
 * drive directly.
 */
#include "engine/logging/SharedSymbols.h"
#include "game/data/device/DeviceParamsProviderModel.h"
#include "game/data/device/PerformanceModel.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

using Testing::EngineTest;

using DeviceModelsTest = EngineTest;

TEST_F(DeviceModelsTest, AbsentAndMistypedParametersGiveTheirDefaults)
{
    const auto quality = New<DeviceParamsProviderModel>();
    // Fog arrives as a string, so it keeps its default of true and the mismatch is logged once.
    // The absent fxEnvironment silently stays false.
    quality->FillParams({{"AmbientOcclusion", true}, {"Bloom", false}, {"Fog", std::string("no")}, {"ShaderLOD", 400}});

    EXPECT_TRUE(quality->ambiantOcclusion);
    EXPECT_FALSE(quality->bloom);
    EXPECT_TRUE(quality->fog);
    EXPECT_FALSE(quality->fxEnvironment);
    EXPECT_EQ(quality->shaderLOD, 400);
    EXPECT_EQ(quality->State(), Tessel::ModelState::READY);
    EXPECT_EQ(console.Take("Fog is of the wrong type"), 1);
}

TEST_F(DeviceModelsTest, TheLowestForcedQualityWins)
{
    const auto quality = New<DeviceParamsProviderModel>();
    const auto force = [&](bool& symbol) {
        // The switches are never turned off between calls, so the second call sees high and medium
        // together and the third sees all three. Each result is that of the lowest one set.
        symbol = true;
        quality->ForceParams();
        return std::tuple(quality->shaderLOD, quality->qualityPreset, quality->hdr, quality->grain,
                          quality->motionBlur);
    };

    SharedSymbols& symbols = Global<SharedSymbols>();
    EXPECT_EQ(force(symbols.IS_HIGH_QUALITY_FORCED), std::tuple(1000, 5, true, true, true));
    EXPECT_EQ(force(symbols.IS_MEDIUM_QUALITY_FORCED), std::tuple(300, 2, true, true, false));
    EXPECT_EQ(force(symbols.IS_LOW_QUALITY_FORCED), std::tuple(200, 0, true, false, false));
}

TEST_F(DeviceModelsTest, AFrameIsStableWithinOneOfTheAverage)
{
    PerformanceModel::StabilityData data;
    EXPECT_EQ(data.StabilityPercentage(), 100);

    // Against the average of 30, the values 32, 25 and 28 are more than one frame away. The other
    // seven of ten are stable, which gives 70 percent.
    for (const int fps : {30, 31, 29, 32, 25, 30, 30, 30, 30, 28}) {
        data.Update(fps, 30);
    }
    EXPECT_EQ(data.StabilityPercentage(), 70);
    EXPECT_EQ(data.maxNegDelta, -5);
    EXPECT_EQ(data.maxPosDelta, 2);
}

} // namespace
} // namespace Halberd
