#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class TimedJob;
struct ConsumableItem;

struct PackOfferData {
    PackType PType;
    int MinStage;
};

struct PackOffers {
    std::vector<PackOfferData> OfferList;
};

// A pack is bought once it is granted. Until then a purchase of it may still be on its way, and while it may, the pack
// is sold nowhere.
enum class PackState { OnSale, MayArrive, Bought };

// Keeps two packs on offer for some hours and then none for some more, and shows the player the first of them.
class PackOfferManager : public Component {
public:
    static inline Handle<PackOfferManager> Instance;

    // The products in the two slots, which are filled if they are empty. False when there is none.
    bool RequestOffer(const ConsumableItem*& packItem1, const ConsumableItem*& packItem2);
    void TryShowOffer();
    static bool IsAlreadyPurchased(PackType packT);
    // What every buy button and offer of the pack follows; Purchaser::OnOutcomesChanged tells of a change.
    static PackState StateOf(PackType pack);
    static bool IsNoOfferTimePeriod();
    // The latest that the player has reached.
    PackType FindBestPack(PackType excludeType, bool includePurchased) const;

    void Build() override;
    void OnCreated() override;

    PackOffers POffers;

private:
    void AutoInit();
    void InitTimedJobs();
    const ConsumableItem* TryToGetNewOffer(PackType excludeType) const;
    void TryShowOfferPopup(const ConsumableItem* packOffer);
    static void TryShowMiniOfferUI(const ConsumableItem* packOffer, bool isVisible);
    void OnWavePassed(int stage, int totalLevel);
    static void OnPackTimerCompleted();
    static void RestartPackSleepTimer();

    PackType mLastPackOfferType = PackType::none;
    Handle<TimedJob> mPackOfferTimedJob;
};

}  // namespace VarnikTowerDefence
