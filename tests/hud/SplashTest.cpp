/*
 * Loads the splash scene beside a stub scene named main, samples the bar's fill once a frame, and
 * checks that it never falls, starts below half, ends at 1 and leaves main current.
 */
#include "app/scenes/SplashScene.h"
#include "engine/ui/Image.h"
#include "support/SceneTest.h"

namespace {

using namespace Engine;
using Splash = SceneTest;

TEST_F(Splash, FillsItsBarAndGivesWayToTheMainScene) {
    Scene::Register("main", [] {}, {"ui", "field"});
    Scene::Register("splash", App::BuildSplashScene);
    Scene::Load("splash");
    Step();
    const Handle<Image> bar = Scene::Find("Splash")->Get<splashScreen>()->bar;
    EXPECT_TRUE(Shows("Plomwick"));

    std::vector<float> fills;
    // The loop ends when the bar's handle turns false.
    for (int frame = 0; frame < 20 && bar; ++frame, Step()) fills.push_back(bar->FillAmount);
    EXPECT_TRUE(std::ranges::is_sorted(fills));
    EXPECT_LT(fills.front(), 0.5f);
    EXPECT_EQ(fills.back(), 1);
    EXPECT_EQ(Scene::CurrentName(), "main");
    EXPECT_FALSE(Shows("Plomwick"));
}

}  // namespace
