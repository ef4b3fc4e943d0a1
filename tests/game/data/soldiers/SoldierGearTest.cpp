#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/core/GameAccessor.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/soldiers/SoldierLayerHelper.h"
#include "support/game/GameTest.h"

namespace Halberd {
namespace {

constexpr const char* GEAR = "Rig/_root/Bip/Bip Spine1/Gear";

/// The gear that each sub-role's soldiers wear, by the name of its object.
const OrderedMap<uint32_t, std::string> GEAR_BY_SUB_ROLE = {
    {SoldierLayerHelper::SUBROLE_GUARDIAN, "Guardian"}, {SoldierLayerHelper::SUBROLE_ENFORCER, "Enforcer"},
    {SoldierLayerHelper::SUBROLE_POINTMAN, "Pointman"}, {SoldierLayerHelper::SUBROLE_STRIKER, "Striker"},
    {SoldierLayerHelper::SUBROLE_SUPPORT, "Support"},   {SoldierLayerHelper::SUBROLE_TECHNICIAN, "Technician"},
};

using SoldierGearTest = Testing::GameTest;

/// Roles are told apart on the field by their silhouettes alone, so a soldier who wore another role's gear would be
/// taken for that role.
TEST_F(SoldierGearTest, EverySoldierOfTheSampleGameWearsTheGearOfItsSubRole)
{
    ASSERT_TRUE(LoadConfiguration());
    int checked = 0;
    for (const auto& [soldierId, soldier] : Get<SoldiersConfigModel>().soldiersById) {
        if (soldier->templatePath.empty()) {
            continue;
        }
        const Ref<Template> model = GameAccessor::Assets().Load<Template>(soldier->templatePath);
        ASSERT_TRUE(model) << soldier->templatePath;
        SceneObject& body = Instantiate(*model);
        const SceneObject* gear = body.Find(GEAR);
        ASSERT_TRUE(gear) << soldier->templatePath << " has no " << GEAR;
        ASSERT_EQ(gear->Children().size(), 1u) << soldier->templatePath << " wears one role's gear";
        EXPECT_EQ(gear->Children().front()->Name(), GEAR_BY_SUB_ROLE.At(soldier->subRoleId)) << soldier->templatePath;
        ++checked;
    }
    EXPECT_EQ(checked, 18) << "every soldier of the sample game";
}

} // namespace
} // namespace Halberd
