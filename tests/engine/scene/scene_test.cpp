/*
 * Drives an app through whole frames and checks what its scenes do: the order of callbacks, the
 * life of objects across loads, routines, time scale and world poses. Witness components write
 * their callbacks into a shared journal of strings. A test empties it with Take and compares the
 * whole list, so a missing, extra or misplaced call fails alike. The last two tests need no app
 * and cover Euler angles and the order of entries in OrderedMap.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/ordered_map.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

/// Writes every call that it gets into a journal.
class Witness : public Component {
public:
    explicit Witness(Journal& journal) : journal_(journal) {}

    void OnCreate() override {
        Note("create");
        if (onCreate) onCreate();
    }
    void OnStart() override { Note("start"); }
    // A delta of zero is noted as "still", so the journal tells a frame in stopped time from a
    // running one.
    void OnFrame(float dt) override { Note(dt > 0 ? "frame" : "still"); }
    void OnAnimate(float) override { Note("animate"); }
    void OnTriggerEnter(SceneObject&) override { Note("trigger"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const std::string& what) { journal_.push_back(Object().name + " " + what); }

    // Runs after the create note is taken, so anything it causes stands later in the journal.
    std::function<void()> onCreate;

private:
    Journal& journal_;
};

class Sleeper : public Component {
public:
    // Has no end of its own, so only the engine can stop it. With hideOnWaking the object is
    // hidden before the count goes up, so a count of 1 proves that the body ran on to its next
    // co_await after hiding itself.
    Routine Sleep(float seconds, bool hideOnWaking = false) {
        for (;;) {
            co_await WaitSeconds(seconds);
            if (hideOnWaking) Object().SetActive(false);
            ++wakings;
        }
    }

    int wakings = 0;
};

// A base listed ahead of EngineTest, so the journal is built before the engine and outlives it.
// Witnesses hold a reference to it and may still write during teardown.
struct JournalHolder {
    Journal journal;
};

class SceneTest : protected JournalHolder, public EngineTest {
protected:
    Witness& AddWitness(const char* name) { return scene.AddObject(name).Add<Witness>(journal); }
    Journal Take() { return std::exchange(journal, {}); }
};

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
    Witness& a = AddWitness("a");
    a.Object().Add<CharacterController>();
    scene.AddObject("gate").Add<BoxCollider>(Vec3(0), Vec3(4)).isTrigger = true;
    // A delay of zero does not run the call here. It waits for its own phase, after OnFrame and
    // before OnAnimate.
    a.CallAfter(0, [&] { a.Note("delayed"); });
    // The thread is joined before the step, so the post is surely queued when the frame begins. It
    // runs ahead of even the create callbacks.
    std::thread([&] { app.Post([&] { a.Note("posted"); }); }).join();
    // The frame lasts one physics step, so the trigger shows up within this single frame.
    app.Step(PhysicsWorld::kStep);
    EXPECT_THAT(Take(),
                ElementsAre("a posted", "a create", "a start", "a trigger", "a frame", "a delayed", "a animate"));
}

TEST_F(SceneTest, AHiddenObjectIsCreatedWhenFirstShown) {
    SceneObject& parent = scene.AddObject("parent");
    parent.SetActive(false);
    parent.AddChild("child").Add<Witness>(journal);
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    parent.SetActive(true);
    // Showing the parent creates the child at once, with no frame in between, while its start
    // waits for the next step.
    EXPECT_THAT(Take(), ElementsAre("child create"));
    Step();
    parent.SetActive(false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("child start", "child frame", "child animate"));
}

TEST_F(SceneTest, ALoadWaitsForTheEndOfTheFrameAndSparesSurvivors) {
    Ref<SceneObject> survivorChild;
    app.AddScene([&](Scene&) {
        Witness& keeper = AddWitness("keeper");
        // Both loads run this same scene function. The second load therefore makes a second
        // keeper, which finds survivorChild set and destroys itself, leaving the first.
        keeper.onCreate = [&] {
            EXPECT_TRUE(scene.TryFind("local")) << "the scene is built whole first";
            if (survivorChild) return keeper.Object().Destroy();
            keeper.Object().SurviveSceneLoads();
            survivorChild = keeper.Object().AddChild("child");
        };
        AddWitness("local");
    });
    app.LoadScene(0);
    Step(2);
    const Ref<SceneObject> local = scene.TryFind("local");
    // This merely asks for the load. The old scene still gets one full frame, so local has to be
    // alive on the next line.
    app.LoadScene(0);
    EXPECT_TRUE(local);
    Take();
    Step(2);
    EXPECT_FALSE(local);
    EXPECT_TRUE(survivorChild);
    // The first step runs the old scene, destroys local and builds the new scene. That "keeper
    // create" and "keeper destroy" belong to the duplicate, which goes before it can start. The
    // keeper frames after it come from the survivor, which is why no "keeper start" appears.
    EXPECT_THAT(Take(), ElementsAre("keeper frame", "local frame", "keeper animate", "local animate", "local destroy",
                                    "keeper create", "local create", "keeper destroy", "local start", "keeper frame",
                                    "local frame", "keeper animate", "local animate"));
}

TEST_F(SceneTest, HidingEndsRoutinesButNotDelayedCalls) {
    Sleeper& sleeper = scene.AddObject("sleeper").Add<Sleeper>();
    int calls = 0;
    const Ref<Referable> routine = sleeper.StartRoutine(sleeper.Sleep(1, true));
    sleeper.CallAfter(2, [&] { ++calls; });
    sleeper.CallAfter(5, [&] { ++calls; });
    // At 1 s the routine wakes, hides its object and counts once. The call due at 2 s still fires
    // although the object is hidden, and the one due at 5 s is pending.
    Run(2.5f);
    EXPECT_EQ(calls, 1);
    sleeper.Object().SetActive(true);
    Run(2);
    EXPECT_EQ(sleeper.wakings, 1) << "it runs on to its next wait, and no further";
    EXPECT_FALSE(routine);
    // 4.5 s have passed, so the second call is half a second away. Destroying the object drops it,
    // and running on to 6.5 s leaves calls at 1.
    sleeper.Object().Destroy();
    Run(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneTest, TimeStandsStillAtScaleZeroAndNeverSkipsAhead) {
    Sleeper& everyFrame = scene.AddObject("fast").Add<Sleeper>();
    Sleeper& everySecond = scene.AddObject("slow").Add<Sleeper>();
    everyFrame.StartRoutine(everyFrame.Sleep(0));
    everySecond.StartRoutine(everySecond.Sleep(1));
    AddWitness("a");
    app.Time().SetTimeScale(0);
    Step(100);
    // A wait of zero ends on the next frame even when no game time passes, so 100 frames give 100
    // wakings.
    EXPECT_EQ(everyFrame.wakings, 100);
    EXPECT_EQ(std::ranges::count(journal, "a still"), 100);
    app.Time().SetTimeScale(1);
    // One step of 30 s, as after a long stall. Game time must move on by less than a second here,
    // or the slow routine would wake.
    app.Step(30);
    EXPECT_EQ(everySecond.wakings, 0);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    SceneObject& parent = scene.AddObject("parent");
    parent.SetPosition({1, 2, 3});
    parent.SetRotation(FromEuler({0, 90, 0}));
    parent.SetLocalScale(Vec3(2));
    SceneObject& child = scene.AddObject("child");
    child.SetPosition({-3, 2, 3});
    child.SetParent(&parent);
    EXPECT_LT(glm::distance(child.Position(), Vec3(-3, 2, 3)), 1e-5f);
    // The child lies 4 units along negative x from the parent. That is the parent's forward after
    // the quarter turn, and its scale of 2 halves the distance to 2.
    EXPECT_LT(glm::distance(child.LocalPosition(), 2.0f * kForward), 1e-5f);
    EXPECT_LT(glm::distance(child.Forward(), kForward), 1e-5f);
    EXPECT_EQ(child.WorldScale(), Vec3(1));
    parent.SetPosition({1, 0, 3});
    EXPECT_NEAR(child.Position().y, 0, 1e-5f);
}

TEST(Euler, AnglesSurviveARoundTripEvenAtAQuarterTurnOfX) {
    // At an x of 90 or -90 the y and z angles turn about the same axis, so only their combination
    // can be recovered. The last two cases put all of it in y with z at 0, and ToEuler must choose
    // that same split.
    for (const Vec3 angles : {Vec3(10, 20, 30), Vec3(-80, 170, -100), Vec3(-90, 45, 0), Vec3(90, -120, 0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01f) << angles.x;
    }
}

TEST(OrderedMap, ANewEntryRefillsTheMostRecentlyFreedPlace) {
    OrderedMap<int, int> map{{5, 0}, {3, 0}, {9, 0}, {1, 0}};
    // The places hold 5, 3, 9, 1. Removing 5 and then 9 frees place 0 and then place 2. Key 20
    // takes place 2, key 21 takes place 0, and key 22 finds none free and goes to the end.
    map.Remove(5);
    map.Remove(9);
    for (const int key : {20, 21, 22}) map[key] = 1;
    std::vector<int> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre(21, 3, 20, 1, 22));
}

}  // namespace
}  // namespace ember
