/*
 * Drives an Animator frame by frame on a small prop with one moving arm. The tests read the arm's
 * X, the current state or the time handed to a clip written in code, and so cover looping,
 * transitions, fades, skinned clips and pausing.
 */
#include "engine/animation/animator.h"

#include "support/engine_test.h"

namespace ember {
namespace {

/// Slides the node "arm" along X in one second.
Clip Slide(float from, float to) {
    return {.name = "slide",
            .duration = 1,
            .tracks = {
                {.path = {"kitchen", "original", "arm"}, .times = {0, 1}, .values = {{from, 0, 0, 0}, {to, 0, 0, 0}}}}};
}

ClipPtr Shared(Clip clip) {
    return std::make_shared<Clip>(std::move(clip));
}

class AnimatorTest : public EngineTest {
protected:
    // Lies outside the range of every slide used here, so the rest pose can't be mistaken for a
    // pose from a clip.
    static constexpr float kRest = -1;

    // Placed before a test adds its Animator, so that this is the pose to return to.
    AnimatorTest() { arm.SetLocalPosition({kRest, 0, 0}); }
    float ArmX() const { return arm.LocalPosition().x; }

    SceneObject& prop = scene.AddObject("copy");
    SceneObject& arm = prop.AddChild("arm");
};

TEST_F(AnimatorTest, PlaysOnAnyCopyOfAPropOnlyWhileEnabled) {
    // The clip's path names "kitchen" and "original", yet the prop is called "copy": the arm has
    // to be found without them.
    auto& animator = prop.Add<Animator>(Shared(Slide(0, 10)));
    Run(1.25f);
    // 1.25 s into a clip of 1 s is 0.25 s into the second round, and 0.25 * 10 = 2.5.
    EXPECT_NEAR(ArmX(), 2.5f, 0.01f) << "it loops";

    arm.SetLocalScale(Vec3(2));
    animator.SetEnabled(false);
    Run(1);
    EXPECT_EQ(ArmX(), kRest);
    EXPECT_EQ(arm.LocalScale(), Vec3(2)) << "what no track moves is left to the game";

    animator.SetEnabled(true);
    Run(0.5f);
    EXPECT_NEAR(ArmX(), 5, 0.01f) << "it starts again from the beginning";
}

TEST_F(AnimatorTest, ParametersChooseTheStateAndATriggerWaitsToBeUsedOnce) {
    auto& animator = prop.Add<Animator>();
    for (const char* name : {"idle", "walk", "sit", "cheer", "moan"}) animator.AddState({name});
    animator.AddTransition({.to = "walk", .when = {Condition::Is("moving", true)}, .fade = 0});
    animator.AddTransition({"walk", "idle", {Condition::Is("moving", false)}, false, 0});
    animator.AddTransition({"idle", "sit", {Condition::Triggered("sit")}, false, 0});
    animator.AddTransition({"sit", "cheer", {Condition::Greater("happy", 0)}, false, 0});
    animator.AddTransition({"sit", "moan", {Condition::Less("happy", 0)}, false, 0});
    const auto settle = [&] {
        Step(5);
        return animator.CurrentState();
    };

    EXPECT_EQ(settle(), "idle");
    animator.SetBool("moving", true);
    EXPECT_EQ(settle(), "walk");
    animator.SetTrigger("sit");
    // No transition leads from walk to sit, so the trigger stays set.
    EXPECT_EQ(settle(), "walk");
    animator.SetBool("moving", false);
    // Passes through idle, where the waiting trigger is used. It then rests in sit, since an unset
    // "happy" is neither above nor below 0.
    EXPECT_EQ(settle(), "sit");
    animator.SetInteger("happy", -1);
    EXPECT_EQ(settle(), "moan");
    animator.Play("idle");
    // Had the trigger not been used up, idle would lead straight to sit again.
    EXPECT_EQ(settle(), "idle");
    EXPECT_THROW(animator.Play("dance"), std::invalid_argument);
}

TEST_F(AnimatorTest, CrossFadesToTheRestPoseOnceTheClipHasEnded) {
    auto& animator = prop.Add<Animator>(Shared(Slide(0, 9)), false);
    animator.AddState({"rest"});
    animator.AddTransition({.from = "slide", .to = "rest", .atEnd = true, .fade = 2});
    Run(0.9f);
    EXPECT_EQ(animator.CurrentState(), "slide");
    Run(1.1f);
    // The clip ends at 1 s with the arm at 9. At 2 s the fade of 2 s is half done, midway between
    // 9 and -1: 4.
    EXPECT_NEAR(ArmX(), (9 + kRest) / 2, 0.2f);
    Run(1.1f);
    EXPECT_EQ(ArmX(), kRest);
}

TEST_F(AnimatorTest, BonesArePosedOnlyOnRequest) {
    Clip clip = Slide(0, 10);
    clip.movesSkin = true;
    auto& animator = prop.Add<Animator>(Shared(clip));
    Run(0.5f);
    // The state plays on, but a clip marked as moving the skin leaves the nodes alone until
    // ApplyPose.
    EXPECT_EQ(ArmX(), kRest);
    animator.ApplyPose();
    EXPECT_NEAR(ArmX(), 5, 0.01f);
}

TEST_F(AnimatorTest, AClipInCodeEndsOnItsLastFrameAndMayIgnoreThePause) {
    float time = -1;
    auto& animator = prop.Add<Animator>();
    animator.AddState({"pop", MakeClip(0.5f, [&](float now) { time = now; }), false});
    Run(1);
    // Exactly the clip's length, though the run went on for twice as long.
    EXPECT_EQ(time, 0.5f);

    app.Time().SetTimeScale(0);
    animator.Play("pop");
    Run(0.25f);
    // Play starts over from 0, and a time scale of 0 holds it there.
    EXPECT_EQ(time, 0);
    animator.unscaledTime = true;
    Run(0.25f);
    EXPECT_NEAR(time, 0.25f, 0.001f);
}

}  // namespace
}  // namespace ember
