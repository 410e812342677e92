/*
 * Checks that the first component to claim the shared instance keeps it, that a later claimant is
 * gone after a step, and that the instance clears once its holder's destruction takes effect.
 */
#include "game/core/singleton.h"

#include "support/engine_test.h"

namespace ember {
namespace {

struct Manager final : Component {
    void OnCreate() override { ClaimInstanceForRun(*this); }

    static inline Ref<Manager> instance;
};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, TheInstanceOutlivesItsDuplicateAndClearsWithItsOwnEnd) {
    Manager& first = scene.AddObject("first").Add<Manager>();
    // Held by Ref, which tests false once its component is gone; a plain reference would dangle
    // after the step.
    const Ref<Manager> duplicate = scene.AddObject("duplicate").Add<Manager>();
    Step();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Manager::instance, &first);

    first.Object().Destroy();
    EXPECT_TRUE(Manager::instance) << "until the end of the frame";
    Step();
    EXPECT_FALSE(Manager::instance);
}

}  // namespace
}  // namespace ember
