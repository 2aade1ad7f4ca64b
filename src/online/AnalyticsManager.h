#pragma once

#include "data/Game.h"
#include "platform/Analytics.h"

namespace VarnikTowerDefence {

// Every report about play goes through here, one operation for each moment. With no Platform::Analytics installed
// they do nothing.
class AnalyticsManager : public Component {
public:
    using Parameters = Platform::Analytics::Parameters;

    static inline Handle<AnalyticsManager> Current;

    void onAppStart();
    void onPhaseChanged(GamePhase gamePhase);
    void onClassUpgraded(TowerClassType classType);
    void onRewaredVideo(RewardedVideoType rt);
    void onCardUpgrade(const std::string& cardName, int level);
    void onStoreChestOpened(ChestType chestType);
    void onIngameChestOpened(ChestType chestType);
    void onPrestigeStage(int wave, int index, int waveDiff);
    void onFlyingPackageEarned(std::string_view reward, bool isDouble);
    void onMaxStage(int stage);
    void onTowerBuild(TowerType tType, int slot);
    void onTutorialStart(TutorialType tType);
    void onTutorialEnd(TutorialType tType);
    void onMetaVersion(const std::string& version);
    void onDailyDealPurchased(const std::string& cardName);
    void onCopperPurchased(int copperAmount);
    void onCopperMineUpgrade(int level);
    void onItemProductUpgrade(int level);
    void onItemProductInstantCollect(ItemType itemType);
    void onIAPPurchased(const std::string& storeId);
    void onItemUsed(ItemType itemType);
    void onIAPEvent(const std::string& packageName, float priceAmount, const std::string& priceCurrency);

    // These moments are too frequent to be worth a report.
    void onDetailedCardView(const std::string& /*cardName*/) {}
    void onPageOpened(const std::string& /*pageName*/) {}
    void onOfflineGoldEarned(double /*amount*/, bool /*isDouble*/) {}
    void onStageStart(int /*stage*/) {}
    void onStageEnd(int /*stage*/) {}
    void onWaveEnd(int /*wave*/) {}
    void onMaxWave(int /*wave*/) {}
    void onTowerLevelUpgrade(TowerType /*tType*/, int /*level*/) {}

    static void Init();
    // As an app event, the pieces between its colons become a name and numbered parameters.
    void NewDesignEvent(const std::string& eventString);
    void NewDesignEvent(const std::string& eventString, float value);
    void PrestigeDesignEvent(const std::string& eventString, int val0, int val1, int val2);
    // Waits for FBEventLogAutoSender if the social network isn't ready.
    void SendFacebookEvent(const std::string& eventName, const Parameters& parameters);
    void FBEventLogAutoSender();

    void OnCreated() override;
    void OnStarted() override;

private:
    struct FBEventLog {
        std::string EventName;
        AnalyticsManager::Parameters Parameters;
    };

    // The installed service, initialised, or none.
    static Platform::Analytics* Service();
    Routine SendStoredFBEvents();

    std::vector<FBEventLog> mStoredFBEvents;
    Platform::Analytics::AttributionEvent mAdjustRewardedEvent, mAdjustRevenueEvent;
};

}  // namespace VarnikTowerDefence
