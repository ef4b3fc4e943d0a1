#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Halberd {

/// A counter of one training material: its level and how many the player has. Hidden while there are none.
class TrainingMatWidget final : public Component
{
    DECLARE_TYPE(TrainingMatWidget, Component);

public:
    static void Describe(TypeBuilder<TrainingMatWidget>& type);

    /// `level` counts from 0 and shows from 1.
    void SetTrainingMat(int level, int amount);
    void UpdateAmount(int amount);

private:
    Handle<Text> _levelText;
    Handle<Text> _amountText;
};

} // namespace Halberd
