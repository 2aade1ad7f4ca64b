/*
 * Drives the scene layer through its public calls and compares what came of them with a list of
 * words, so that order counts as much as occurrence. Component hooks, routines, timed calls,
 * tweens and events push their words into one shared story. Heard hands that story over and
 * empties it, so an expectation sees what came since the last Heard. Step moves the game by frames
 * and Pass by seconds, at sixty frames a second.
 */
#include "engine/scene/Animator.h"
#include "engine/scene/Collider.h"
#include "platform/Replies.h"
#include "support/SceneTest.h"

using namespace Engine;

namespace {

using Story = std::vector<std::string>;

// Writes its hooks into a story.
class Witness : public Component {
public:
    explicit Witness(Story* story) : mStory(story) {}
    void OnCreated() override { Tell("created"); }
    void OnEnabled() override { Tell("enabled"); }
    void OnStarted() override { Tell("started"); }
    void OnDisabled() override { Tell("disabled"); }
    void OnDestroyed() override { Tell("destroyed"); }
    void OnAppPaused(bool paused) override { Tell(paused ? "paused" : "resumed"); }
    void OnQuitting() override { Tell("quitting"); }

private:
    // The name is read when the hook runs, so the owner must still be reachable even in
    // OnDestroyed.
    void Tell(const char* hook) { mStory->push_back(Object().Name + " " + hook); }
    Story* mStory;
};

// Has no end of its own: it runs until it is stopped or its owner ends it. The step is taken by
// value because a coroutine keeps its parameters in its frame; a reference would dangle after the
// first suspension.
Routine Repeat(std::function<void()> step) {
    while (true) {
        step();
        co_await NextFrame();
    }
}

Routine After(Wait wait, std::function<void()> step) {
    co_await wait;
    step();
}

// The second routine is awaited after the first has finished, so its wait is counted from that
// moment.
Routine InTurn(Routine first, Routine second) {
    co_await std::move(first);
    co_await std::move(second);
}

class SceneLayer : public SceneTest {
protected:
    // A destructor's body runs before the members go, so hooks that fire during the shutdown still
    // find mStory to write to.
    ~SceneLayer() override { Scene::Shutdown(); }
    Story Heard() { return std::exchange(mStory, {}); }
    // The word is copied into the returned function, which may run many frames after the call that
    // made it.
    auto Says(std::string word) {
        return [this, word] { mStory.push_back(word); };
    }

    Story mStory;
    Handle<Component> mActor = Scene::Add<Component>("Actor");
};

}  // namespace

TEST_F(SceneLayer, HooksRunInTheirOrderAcrossALifetime) {
    Handle<GameObject> hidden;
    LoadScene([&] {
        Scene::Add<Witness>("a", &mStory);
        hidden = &Scene::Add<Witness>("b", &mStory)->Object();
        // Hidden while the scene is still being built, b is created but neither enabled nor
        // disabled, because enabling waits until the whole scene stands.
        hidden->Hide();
        Scene::Add<Witness>("c", &mStory);
    });
    EXPECT_EQ(Heard(),
              (Story{"a created", "b created", "c created", "a enabled", "c enabled", "a started", "c started"}));

    // Quitting also reaches the hidden b, and goes through all three components before the first
    // of them hears of the pause.
    Scene::Quit();
    EXPECT_EQ(Heard(), (Story{"a quitting", "b quitting", "c quitting", "a paused", "b paused", "c paused"}));

    // Showing enables at once, while the start waits for the next step. Destroying needs no step:
    // both closing hooks have run and the handle is empty when the call returns.
    hidden->Show();
    EXPECT_EQ(Heard(), Story{"b enabled"});
    Step();
    hidden->Destroy();
    EXPECT_EQ(Heard(), (Story{"b started", "b disabled", "b destroyed"}));
    EXPECT_FALSE(hidden);
}

TEST_F(SceneLayer, AStaleHandleNeverMatchesANewerObject) {
    GameObject* parent = GameObject::Create("Parent");
    const Handle<GameObject> stale = parent->AddChild("Old");
    stale->Destroy();
    EXPECT_EQ(parent->ChildCount(), 0);
    Step();
    // Many creations give freed storage a chance to be used again. A handle that compared nothing
    // but the place would come back to life here.
    for (int made = 0; made < 50; ++made) parent->AddChild("New");
    EXPECT_FALSE(stale);
}

TEST_F(SceneLayer, ARoutineMayStopItselfRestartItsJobOrDestroyItsOwner) {
    RoutineHandle job;
    job = mActor->StartRoutine(Repeat([&] {
        mStory.emplace_back("old");
        if (mStory.size() < 2) return;
        // The routine stops itself from inside its own step. The lambda lives in that routine and
        // goes on to use its captures, so stopping must not free it before the step returns.
        job.Stop();
        job = mActor->StartRoutine(Repeat([&] {
            mStory.emplace_back("new");
            // The size counts the two old words as well, so 4 is reached on the second "new". The
            // spare frames of Step(6) would show a routine that went on after that.
            if (mStory.size() == 4) mActor->Object().Destroy();
        }));
    }));
    Step(6);
    EXPECT_EQ(Heard(), (Story{"old", "old", "new", "new"}));
    EXPECT_FALSE(job);
}

TEST_F(SceneLayer, HidingEndsRoutinesButNotTimedCalls) {
    mActor->StartRoutine(After(GameSeconds(1), Says("routine")));
    mActor->CallLater("Twin", 1, Says("second"));
    // Two calls may share a name without replacing each other, and they run by their delay, not by
    // the order in which they were made.
    mActor->CallLater("Twin", 0, Says("first"));
    mActor->CallLater("Other", 1, Says("cancelled"));
    mActor->CancelCalls("Other");
    mActor->Object().Hide();
    mActor->StartRoutine(Repeat(Says("started while hidden")));
    // Even a delay of 0 doesn't run inside CallLater.
    EXPECT_EQ(Heard(), Story{});
    Pass(2);
    mActor->Object().Show();
    // Ticks fall at 0.5 and 1 second. The owner's end cancels those that would follow.
    mActor->CallEvery("Dies", 0.5f, 0.5f, Says("tick"));
    Pass(1);
    mActor->Object().Destroy();
    Pass(1);
    EXPECT_EQ(Heard(), (Story{"first", "second", "tick", "tick"}));
}

TEST_F(SceneLayer, WaitsFollowTheirOwnClocks) {
    Time::SetScale(4);
    mActor->StartRoutine(InTurn(After(GameSeconds(2), Says("game")), After(RealSeconds(1), Says("real"))));
    mActor->StartRoutine(After(EndOfFrame(), Says("end")));
    mActor->StartRoutine(After(NextFrame(), Says("next")));
    // At scale 4 two game seconds last half a real one, which is 30 frames, so frame 29 is just
    // too early. The real second then starts and ends 60 frames later, at frame 90: 29 + 60 is one
    // short of it.
    Step(29);
    EXPECT_EQ(Heard(), (Story{"next", "end"}));
    Step(60);
    EXPECT_EQ(Heard(), Story{"game"});
    Step();
    EXPECT_EQ(Heard(), Story{"real"});

    // A gap of thirty seconds is cut to a tenth of a second before scaling, and 0.1 times 4 gives
    // 0.4.
    mPlatform.Time.Advance(30);
    Step();
    EXPECT_FLOAT_EQ(Time::Delta(), 0.4f);
}

TEST_F(SceneLayer, AReloadFromARoutineWaitsForTheFramesEndAndHoldsReplies) {
    Scene::KeepAcrossLoads(mActor->Object());
    Handle<Witness> witness;
    LoadScene([&] { witness = Scene::Add<Witness>("w", &mStory); });
    // Replies are let through before the reload, so it is the reload that holds the later one
    // back. Heard then drops the words of the first load.
    Platform::Replies::Hold(false);
    Heard();
    witness->StartRoutine(After(NextFrame(), [&] {
        // The reload is only noted here. The rest of the step still runs on the old witness, which
        // is why "still here" comes before its end.
        Scene::Reload();
        Platform::Replies::Post(Says("reply"));
        mStory.emplace_back("still here");
    }));
    Step(3);
    EXPECT_EQ(Heard(), (Story{"still here", "w disabled", "w destroyed", "w created", "w enabled", "w started"}));
    EXPECT_TRUE(mActor);
    Platform::Replies::Hold(false);
    Step();
    EXPECT_EQ(Heard(), Story{"reply"});
}

TEST_F(SceneLayer, SubscribersAndEventsMayDieDuringARaise) {
    auto event = std::make_unique<Event<>>();
    auto second = std::make_unique<Trackable>();
    event->Subscribe(mActor, [&] {
        // The next subscriber's owner dies before its turn, so "second" is left out. The
        // subscription added on the line below doesn't join the raise under way.
        second.reset();
        event->Subscribe(mActor, Says("late"));
    });
    event->Subscribe(second.get(), Says("second"));
    event->Subscribe(mActor, Says("third"));
    // The event is destroyed inside its own Raise, which must then stop without touching it again.
    event->Subscribe(mActor, [&] { event.reset(); });
    event->Subscribe(mActor, Says("after the end"));
    event->Raise();
    EXPECT_EQ(Heard(), Story{"third"});
}

TEST_F(SceneLayer, ATweenReplacesOneOfItsKeyAndEndsExactly) {
    float value = 0;
    const auto write = [&](float step) { value = step; };
    // Its key is taken over by the next tween, so it neither writes again nor tells that it is
    // done.
    mActor->Tween("Key", 0, -5, 1, Ease::Linear, write, Says("replaced"));
    mActor->Tween("Key", 0, 8, 0.5f, Ease::OutCubic, write, Says("done"));
    Step(15);
    // Fifteen frames are 0.25 seconds, half of the tween. OutCubic gives 1 - 0.5³ = 0.875 there,
    // and 0.875 times 8 is 7.
    EXPECT_NEAR(value, 7, 1e-3);
    Pass(1);
    // Compared exactly, because the last write has to be the target itself and not a sum of steps.
    EXPECT_EQ(value, 8);
    EXPECT_EQ(Heard(), Story{"done"});
}

TEST_F(SceneLayer, AnAnimatorFollowsTriggersAndBoolsAndForgetsThemWhenShownAgain) {
    Animator* animator = mActor->Object().Add<Animator>();
    // The event sits at the very end of its clip, at 0.5 of 0.5 seconds, and must still fire
    // before the clip is left. The trigger is used up by one play, while the bool keeps "run"
    // going afterwards.
    animator->AddClip({.Name = "walk", .Loop = true})
        .AddClip({.Name = "hit", .Length = 0.5f, .Trigger = "hitT", .Events = {{0.5f, "strike"}}})
        .AddClip({.Name = "run", .Loop = true, .While = "runT"});
    animator->OnClipEvent.Subscribe(mActor, [&](const std::string& name) { mStory.push_back(name); });
    animator->SetBool("runT", true);
    animator->SetTrigger("hitT");
    Pass(2);
    EXPECT_EQ(Heard(), Story{"strike"});
    EXPECT_TRUE(animator->IsPlaying("run"));
    mActor->Object().Hide();
    mActor->Object().Show();
    EXPECT_TRUE(animator->IsPlaying("walk"));
    EXPECT_FALSE(animator->GetBool("runT"));
}

TEST_F(SceneLayer, OverlapsRespectShapeScaleLayerAndDepth) {
    mActor->Object().SetScale(2);
    GameObject* body = mActor->Object().AddChild("Body", {1, 0, 5});
    body->Layer = 9;
    Collider* circle = body->Add<Collider>(0.5f);
    Collider* box = GameObject::Create("Box")->Add<Collider>(Vec2{6, 1}, Vec2{});
    box->OwnLayer = 12;

    using Found = std::vector<Handle<Collider>>;
    // The parent's scale of 2 puts the circle at x = 2 with radius 1. The box reaches from -3 to 3
    // and is found first for its smaller depth, though it was made later.
    EXPECT_EQ(Overlap::Point({2, 0}), (Found{box, circle}));
    // The centres are 1.4 apart and the radii add up to 1.5, so the circle is hit. The probe
    // reaches down to 0.9, above the box's top at 0.5.
    EXPECT_EQ(Overlap::Circle({2, 1.4f}, 0.5f), Found{circle});
    EXPECT_EQ(Overlap::Circle({2, 0}, 1, Overlap::Mask(12)), Found{box});
    // The path runs 0.05 above the circle, within its own radius of 0.1, and well clear of the
    // box.
    EXPECT_EQ(Overlap::Sweep({-5, 1.05f}, {5, 1.05f}, 0.1f), Found{circle});
    body->Hide();
    EXPECT_EQ(Overlap::Point({2, 0}), Found{box});
}
