/*
 * Flies a package under balloons from one point to another and counts the hits on it. Init resets
 * a flight and Fly starts it, so Init must come first. It ends either in OnFrame, on arrival, or
 * after the last hit in TakeHit, once the fall has been shown. Both ways lead through EndFly,
 * which hides the object and tells FlyingRewardController whether the reward was won.
 */
#include "progression/balloon/FlyingReward.h"

#include "battle/CoreGameController.h"
#include "data/AudioManager.h"
#include "data/util/PoolManager.h"
#include "data/util/SelfDestroy.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Collider.h"
#include "progression/balloon/FlyingRewardController.h"
#include "theme/DrawOrder.h"
#include "towers/FieldLayer.h"

namespace VarnikTowerDefence {

namespace {

constexpr float ArrivalDistance = 0.1f, DropSeconds = 0.75f, PopSeconds = 0.4f;
constexpr int InTheSky = Theme::DrawOrder::FieldEffects + 1;

}  // namespace

void FlyingReward::Build() {
    auto* package = Object().AddChild("Package")->Add<Figure>("balloon/balloon");
    mPackage = package->Motion();
    for (const char* rig : {"balloon/red", "balloon/blue", "balloon/gold"}) {
        // The size grows with the loop, so the anchors used are balloon0, balloon1 and balloon2.
        const Vec3 place(package->Anchor(fmt::format("balloon{}", Balloons.size())), 1);
        Balloons.emplace_back(Object().AddChild("Bulb", place))->Add<Figure>(rig);
    }
    SetDrawOrder(Object(), InTheSky);
    Object().Layer = FieldLayer::Balloon;
    Object().Add<Collider>(Vec2{1.7f, 2.6f}, Vec2{0, 0.9f});
    BallonParticle = Template("BalloonPop", [](GameObject& pop) {
        pop.Add<Figure>("balloon/pop")->Order = InTheSky;
        pop.Add<SelfDestroy>(PopSeconds);
    });
}

void FlyingReward::Init(Vec2 endPosition, Vec2 startposition, CurrencyType) {
    StartPoisiton = startposition;
    EndPosition = endPosition;
    Object().MoveTo(StartPoisiton);
    direction = (EndPosition - StartPoisiton).Normalized();
    // Three balloons of 2 health make 6, and the first threshold is 4. TakeHit lowers it by 2 for
    // each pop, so balloons go at 4, 2 and 0, the last together with the package.
    CurrentHealth = BalloonHealth * static_cast<int>(Balloons.size());
    NextBoomHealth = CurrentHealth - BalloonHealth;
    NextBallonBoomedIndex = 0;
    for (GameObject* balloon : Balloons) balloon->Show();
    mIsDown = false;
}

void FlyingReward::Fly() {
    Object().MoveTo(StartPoisiton);
    IsFlying = true;
    Object().Show();
}

void FlyingReward::OnFrame() {
    if (!IsFlying || !CoreGameController::Instance->IsGamePlaying()) return;
    const Vec2 position = Object().Position().XY();
    // A falling package may still drift to its goal, but mIsDown keeps the arrival from ending the
    // flight as missed.
    if (Distance(position, EndPosition) > ArrivalDistance)
        Object().MoveTo(MoveTowards(position, EndPosition, Speed * Time::RealDelta()));
    else if (!mIsDown)
        EndFly(false);
}

void FlyingReward::TakeHit() {
    // Further hits during the fall are ignored, so the drop is scheduled only once.
    if (mIsDown || !CoreGameController::Instance->IsGamePlaying()) return;
    --CurrentHealth;
    if (NextBallonBoomedIndex < std::ssize(Balloons) && CurrentHealth <= NextBoomHealth) {
        GameObject* balloon = Balloons[NextBallonBoomedIndex++];
        balloon->Hide();
        PoolManagerExtensions::Create(BallonParticle)->MoveTo(balloon->Position().XY());
        AudioManager::Instance->PlayBalloonPopSfx(1);
        NextBoomHealth -= BalloonHealth;
    }
    mIsDown = CurrentHealth <= 0;
    mPackage->SetTrigger(mIsDown ? "dropT" : "hitT");
    // FlyingRewardController looks for this call by its name to tell that a package is falling, so
    // the two strings must match.
    if (mIsDown) CallLater("EndFlyWithDrop", DropSeconds, [this] { EndFlyWithDrop(); });
}

void FlyingReward::EndFly(bool isHit) {
    IsFlying = false;
    Object().Hide();
    FlyingRewardController::Instance->OnFlyEnd(isHit);
}

}  // namespace VarnikTowerDefence
