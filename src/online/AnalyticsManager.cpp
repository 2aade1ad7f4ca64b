/*
 * Turns moments of play into event strings with colons between the pieces and sends each to the
 * installed analytics service, both as a design event and as an app event for the social network.
 * Reports reach the service through Service(), which initialises it on demand and gives null where
 * none is installed. App events that come before the social network is ready are kept in
 * mStoredFBEvents, and a timed call set in OnStarted replays them. Purchases and rewarded videos
 * are also tracked with events whose tokens OnStarted fills in.
 */
#include "online/AnalyticsManager.h"

#include <ranges>

#include "platform/Registry.h"

namespace VarnikTowerDefence {

using Platform::Analytics;

namespace {

constexpr const char* RewardedVideoToken = "plw7vd";
constexpr const char* RevenueToken = "plw3rv";
constexpr float FirstSendDelay = 20, SendPeriod = 30, SendGap = 0.2f;

// Join("cardUpgraded", "Elf", 3) gives "cardUpgraded:Elf:3". NewDesignEvent splits at the same
// colons, so a piece that holds a colon itself becomes two parameters.
template <class... Pieces>
std::string Join(std::string text, const Pieces&... pieces) {
    ((text += fmt::format(":{}", pieces)), ...);
    return text;
}

}  // namespace

void AnalyticsManager::OnCreated() {
    Current = this;
    Init();
}

void AnalyticsManager::OnStarted() {
    // Earlier timed calls go first, so that starting again doesn't leave two senders running.
    CancelCalls();
    CallEvery("FBEventLogAutoSender", FirstSendDelay, SendPeriod, [this] { FBEventLogAutoSender(); });
    mAdjustRewardedEvent = {RewardedVideoToken};
    mAdjustRevenueEvent = {RevenueToken};
    onAppStart();
}

// Once in a run: the service outlives the scenes.
void AnalyticsManager::Init() {
    if (!Platform::Has<Analytics>()) return;
    Analytics& service = Platform::Get<Analytics>();
    if (service.IsInitialised()) return;
    // ActivateApp has to follow the social network's initialisation: at once if that is done,
    // otherwise from its callback. The callback keeps a reference to the service, not to this
    // component, so it doesn't matter if the scene has gone by then.
    if (service.IsSocialInitialised())
        service.ActivateApp();
    else
        service.InitialiseSocial([&service] { service.ActivateApp(); });
    service.Initialise();
}

// Init returns early once the service is initialised, so calling it for each report costs little,
// and a service installed after OnCreated is still initialised by the first report that needs it.
Analytics* AnalyticsManager::Service() {
    Init();
    return Platform::Has<Analytics>() ? &Platform::Get<Analytics>() : nullptr;
}

void AnalyticsManager::NewDesignEvent(const std::string& eventString) {
    Analytics* service = Service();
    if (!service) return;
    service->DesignEvent(eventString, std::nullopt);

    std::string name;
    Parameters parameters;
    int position = 0;
    // "build:tower:Ice:3" becomes the name "build" with parameter1 = "tower", parameter2 = "Ice"
    // and parameter3 = "3". A string without a colon, such as "appStart", is all name and has no
    // parameters.
    for (const auto letters : std::views::split(eventString, ':')) {
        std::string piece(letters.begin(), letters.end());
        if (position == 0)
            name = std::move(piece);
        else
            parameters.emplace_back(fmt::format("parameter{}", position), std::move(piece));
        ++position;
    }
    SendFacebookEvent(name, parameters);
}

// Here the string isn't split: the app event keeps it whole as its name, with the number as its
// one parameter, "value".
void AnalyticsManager::NewDesignEvent(const std::string& eventString, float value) {
    if (Analytics* service = Service()) service->DesignEvent(eventString, value);
    SendFacebookEvent(eventString, {{"value", value}});
}

// Goes to SendFacebookEvent directly, because NewDesignEvent would name the numbers parameter1 to
// parameter3. With 120, 3 and 15, "prestige" becomes the design event "prestige:120:3:15", while
// the other two events keep the plain name and get the numbers as wave, number and waveDiff.
void AnalyticsManager::PrestigeDesignEvent(const std::string& eventString, int val0, int val1, int val2) {
    Analytics* service = Service();
    if (!service) return;
    const Parameters parameters = {{"wave", val0}, {"number", val1}, {"waveDiff", val2}};
    service->DesignEvent(Join(eventString, val0, val1, val2), std::nullopt);
    SendFacebookEvent(eventString, parameters);
    service->CustomEvent(eventString, parameters);
}

void AnalyticsManager::SendFacebookEvent(const std::string& eventName, const Parameters& parameters) {
    Analytics* service = Service();
    if (!service) return;
    if (service->IsSocialInitialised())
        service->AppEvent(eventName, parameters);
    else
        mStoredFBEvents.push_back({eventName, parameters});
}

void AnalyticsManager::FBEventLogAutoSender() {
    // Ends a pass that is still pausing between events, so that two never walk the list at once.
    StopAllRoutines();
    StartRoutine(SendStoredFBEvents());
}

Routine AnalyticsManager::SendStoredFBEvents() {
    // An event is stored only after a service was found, so testing for an empty list first keeps
    // this from dereferencing null where none is installed.
    if (mStoredFBEvents.empty() || !Service()->IsSocialInitialised()) co_return;
    // Walks a copy, since other code runs during the pauses and an addition to the member could
    // invalidate the loop's iterators.
    const std::vector<FBEventLog> waiting = mStoredFBEvents;
    for (const FBEventLog& event : waiting) {
        SendFacebookEvent(event.EventName, event.Parameters);
        co_await RealSeconds(SendGap);
    }
    // With the social network ready, SendFacebookEvent sends instead of storing, so the replay
    // doesn't refill the list that is emptied here.
    mStoredFBEvents.clear();
}

void AnalyticsManager::onIAPEvent(const std::string& packageName, float priceAmount, const std::string& priceCurrency) {
    Analytics* service = Service();
    if (!service) return;
    service->Purchase(priceAmount, priceCurrency, {{"store_iap", packageName}});
    // The event is a member used again for each purchase: its token stays from OnStarted, and the
    // amount and currency are overwritten before each Track.
    mAdjustRevenueEvent.Revenue = priceAmount;
    mAdjustRevenueEvent.Currency = priceCurrency;
    service->Track(mAdjustRevenueEvent);
}

void AnalyticsManager::onRewaredVideo(RewardedVideoType rt) {
    NewDesignEvent(Join("rewardedVideoSucces", NameOf(rt)));
    if (Analytics* service = Service()) service->Track(mAdjustRewardedEvent);
}

void AnalyticsManager::onAppStart() {
    NewDesignEvent("appStart");
}

void AnalyticsManager::onPhaseChanged(GamePhase gamePhase) {
    NewDesignEvent(Join("gamePhase", NameOf(gamePhase)));
}

void AnalyticsManager::onClassUpgraded(TowerClassType classType) {
    NewDesignEvent(Join("towerClassUpgraded", NameOf(classType)));
}

void AnalyticsManager::onCardUpgrade(const std::string& cardName, int level) {
    NewDesignEvent(Join("cardUpgraded", cardName, level));
}

// The prefix already holds a colon, so store and in-game chests share the app event name
// "chestOpened", with the place as parameter1 and the kind of chest as parameter2.
void AnalyticsManager::onStoreChestOpened(ChestType chestType) {
    NewDesignEvent(Join("chestOpened:store", NameOf(chestType)));
}

void AnalyticsManager::onIngameChestOpened(ChestType chestType) {
    NewDesignEvent(Join("chestOpened:inGame", NameOf(chestType)));
}

void AnalyticsManager::onPrestigeStage(int wave, int index, int waveDiff) {
    PrestigeDesignEvent("prestige", wave, index, waveDiff);
}

void AnalyticsManager::onFlyingPackageEarned(std::string_view reward, bool isDouble) {
    NewDesignEvent(Join(isDouble ? "flyingPackageEarnedDouble" : "flyingPackageEarned", reward));
}

void AnalyticsManager::onMaxStage(int stage) {
    NewDesignEvent("maxStage", static_cast<float>(stage));
}

void AnalyticsManager::onTowerBuild(TowerType tType, int slot) {
    NewDesignEvent(Join("build:tower", NameOf(tType), slot));
}

// Sent as the enumerator's number, so reordering TutorialType would change what the reported
// values mean.
void AnalyticsManager::onTutorialStart(TutorialType tType) {
    NewDesignEvent(Join("tutorial:start", static_cast<int>(tType)));
}

void AnalyticsManager::onTutorialEnd(TutorialType tType) {
    NewDesignEvent(Join("tutorial:end", static_cast<int>(tType)));
}

void AnalyticsManager::onMetaVersion(const std::string& version) {
    NewDesignEvent(Join("meta", version));
}

void AnalyticsManager::onDailyDealPurchased(const std::string& cardName) {
    NewDesignEvent(Join("dailyDealPurchased", cardName));
}

// A float holds whole numbers exactly only up to 16,777,216; larger amounts are rounded in the
// report.
void AnalyticsManager::onCopperPurchased(int copperAmount) {
    NewDesignEvent("copperPurchased", static_cast<float>(copperAmount));
}

void AnalyticsManager::onCopperMineUpgrade(int level) {
    NewDesignEvent("copperMineUpgrade", static_cast<float>(level));
}

void AnalyticsManager::onItemProductUpgrade(int level) {
    NewDesignEvent("itemProductUpgrade", static_cast<float>(level));
}

void AnalyticsManager::onItemProductInstantCollect(ItemType itemType) {
    NewDesignEvent(Join("itemProductInstantCollect", NameOf(itemType)));
}

void AnalyticsManager::onIAPPurchased(const std::string& storeId) {
    NewDesignEvent(Join("iapPurchased", storeId));
}

void AnalyticsManager::onItemUsed(ItemType itemType) {
    NewDesignEvent(Join("itemUsed", NameOf(itemType)));
}

}  // namespace VarnikTowerDefence
