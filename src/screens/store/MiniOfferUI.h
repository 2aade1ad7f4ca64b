/*
 * Declares the one offer button that the store and the popup reach through Instance.
 */
#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class TimedJob;
struct ConsumableItem;

// The button beside the battle that counts an offer down and brings its popup back.
class MiniOfferUI : public Component {
public:
    static inline Handle<MiniOfferUI> Instance;

    // Keeps the pointer and not a copy, so the product must outlive its showing.
    void SetVisible(const ConsumableItem* packOffer, bool visible);
    // Hides the button only if it shows this pack.
    void UpdatePurchased(PackType pType);
    Vec3 FlyPos() const;
    void BoggleAnim() { StartRoutine(Boggle()); }
    void OnBuyClicked();

    void Build() override;
    void OnCreated() override;

    Handle<Label> PackNameText, PackNameTimerText;
    Handle<Button> OfferButton;
    Handle<GameObject> CanvasParent;

private:
    void InitTimedJob();
    void OnTimerCompleted() { SetVisible(nullptr, false); }
    void OnClockTick(int secondsLeft);
    Routine Boggle();

    // Null while there is nothing to offer.
    const ConsumableItem* mPackOffer = nullptr;
    // Fetched when the button is first shown.
    Handle<TimedJob> mTimedJob;
    Handle<Image> mCover;
};

}  // namespace VarnikTowerDefence
