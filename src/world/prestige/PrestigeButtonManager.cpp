/*
 * Draws the prestige button in the world out of tinted slabs, a caption and two orbs, and answers
 * taps on it. Whether a prestige is offered depends on the current stage and the minimum from
 * metaManager. UpdateButtonState applies that to the look, while ClickObject asks again at the
 * tap, so a look that is out of date can't open the offer.
 */
#include "world/prestige/PrestigeButtonManager.h"
#include "battle/StageController.h"
#include "data/AudioManager.h"
#include "data/balance/metaManager.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Collider.h"
#include "hud/InGameUI.h"
#include "hud/dialogs/PrintScreenUI.h"
#include "theme/Theme.h"
#include "towers/field/FingerObjectSystem.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {

constexpr Vec2 FaceSize = {2.7f, 0.86f}, FacePlace = {0, -0.42f}, TapSize = {2.8f, 2.1f};
constexpr float Lip = 0.11f, Outline = 0.045f;

bool IsOffered() {
    // The minimum itself counts: with a minimum of 20, stage 20 is offered and stage 19 is not.
    return StageController::Instance->StageIndex() >= metaManager::current->getMinimumPrestigeStage();
}

}  // namespace

void PrestigeButtonManager::Build() {
    Object().Layer = MapManager::VillageTapLayer;
    Object().Add<Collider>(TapSize, Vec2{});
    activeBgColor = Palette::OfRarity(3);
    activeBgDimColor = activeBgColor * Palette::Muted * Palette::Magic;
    deactiveBgColor = Palette::Muted;
    deactiveBgDimColor = Palette::Dimmed;

    const auto slab = [this](Vec2 size, float rise, Color tint = {}) {
        // Slabs are placed by their top left corner, centred on FacePlace and then moved up by
        // rise. The face, 2.7 by 0.86 around -0.42, gets its corner at (-1.35, 0.01).
        const Vec2 corner = FacePlace + Vec2{-size.X / 2, size.Y / 2 + rise};
        auto* sprite = Object().AddChild("Slab", corner)->Add<SpriteRenderer>("ui/rounded", tint);
        sprite->Size = size;
        sprite->Order = DrawOrder::Field + 1;
        return sprite;
    };
    // The slabs share one draw order and are added from back to front. This one frames face and
    // lip together: it reaches from 0.055 down to -1.005, which is 0.045 beyond the face's top at
    // 0.01 and the lip's bottom at -0.96.
    slab(FaceSize + Vec2{2 * Outline, Lip + 2 * Outline}, -Lip / 2, Palette::Ink);
    BgDim = slab(FaceSize, -Lip);
    Bg = slab(FaceSize, 0);
    slab({FaceSize.X - 0.2f, 0.3f}, 0.21f, Palette::Plain.WithAlpha(0.3f));

    const auto sign = [this](Vec2 at, int order, const Node& content) {
        Node(&Object().AddChild("Sign", at)->Add<Canvas>(order, Canvas::Space::World)->Object()).Add(content);
    };
    // Both orbs lie in the same place; ChangeStatus shows exactly one of them.
    sign({0, 0.68f}, DrawOrder::Field,
         Stack(OnRays(Bobs(Icon("icons/prestige", 128), {0, 4}), 280).Bind(mLitOrb),
               Icon("icons/prestige", 128).Tint(Palette::Dimmed).Bind(mDullOrb)));
    sign(FacePlace, DrawOrder::Field + 2, Caption("PRESTIGE", 38));
    Finger = Object().AddChild("Finger", {0.9f, -0.6f})->Add<FingerObjectSystem>();
    FingerHide();
    // Must follow the slabs and the orbs, since it uses their handles. The button looks dull until
    // UpdateButtonState is called.
    ChangeStatus(false);
}

void PrestigeButtonManager::ClickObject() {
    AudioManager::Instance->PlayButtonClickSfx(1);
    if (IsOffered()) return InGameUI::Instance->OpenPrestigeOfferPopup();
    PrintScreenUI::Instance->Print(
        fmt::format("You should pass the stage {} to make prestige.", metaManager::current->getMinimumPrestigeStage()));
}

void PrestigeButtonManager::UpdateButtonState() {
    ChangeStatus(IsOffered());
}

void PrestigeButtonManager::ChangeStatus(bool active) {
    Bg->Tint = active ? activeBgColor : deactiveBgColor;
    BgDim->Tint = active ? activeBgDimColor : deactiveBgDimColor;
    mLitOrb->SetActive(active);
    mDullOrb->SetActive(!active);
}

void PrestigeButtonManager::FingerShow() {
    Finger->Show();
}

void PrestigeButtonManager::FingerHide() {
    Finger->HideFinger();
}

}  // namespace VarnikTowerDefence
