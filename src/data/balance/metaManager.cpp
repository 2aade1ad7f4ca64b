/*
 * Brings the balance text into Preferences, parses it from there and starts the game. Cached,
 * downloaded and shipped texts pass through the same key and the same startGame, so ReadCache
 * checks them alike. A text that fails sends startGame to the shipped copy, and a fault in that
 * copy throws, which keeps the two methods from calling each other without end. HandOver comes
 * last, when the derived values are set.
 */
#include "data/balance/metaManager.h"

#include <charconv>

#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "battle/waves/waveGenerator.h"
#include "data/balance/GlobalMetaController.h"
#include "data/save/SaveLoadManager.h"
#include "engine/data/Content.h"
#include "online/AnalyticsManager.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "platform/Registry.h"
#include "platform/Resources.h"
#include "progression/cards/CardManager.h"

namespace VarnikTowerDefence {
namespace {

constexpr const char* ShippedPath = "MetaData/meta.json";
constexpr float DownloadTimeout = 5, FullBarSeconds = 1.5f;

Platform::Preferences& Store() {
    return Platform::Get<Platform::Preferences>();
}

const std::string& BalanceServer() {
    return Platform::Get<Platform::Device>().UserSettings().BalanceServer;
}

// The time in the query keeps proxies from answering out of their cache.
std::string DownloadUrl() {
    std::string_view server = BalanceServer();
    // Without this, a server setting that ends in a slash would give a double slash in the path.
    if (server.ends_with('/')) server.remove_suffix(1);
    const Time::Date now = Time::ToDate(Time::LocalNow());
    return fmt::format("{}/meta/Plomwick.php?t={:04}{:02}{:02}{:02}{:02}{:02}", server, now.Year, now.Month, now.Day,
                       now.Hour, now.Minute, now.Second);
}

void ShowProgress(float seconds) {
    if (CoreGameController::Instance) CoreGameController::Instance->UpdateLoadingProgress(seconds);
}

void Cache(const std::string& text) {
    Store().Set(metaManager::CacheKey, text);
    Store().Flush();
}

}  // namespace

void metaManager::OnStarted() {
    // At start a cached document wins over the server, which is asked again once the key is gone,
    // as after ClearMeta.
    if (!Store().Has(CacheKey)) return getNewMeta();
    Log::Info("metaManager: meta loaded from Preferences!");
    startGame();
}

void metaManager::getNewMeta() {
    if (BalanceServer().empty()) return loadOfflineMeta();
    if (isInternetAvailable()) return downloadMeta();
    Log::Info("metaManager: no internet!");
    loadOfflineMeta();
}

bool metaManager::isInternetAvailable() {
    return Platform::Get<Platform::Device>().Network() != Platform::Reachability::None;
}

void metaManager::downloadMeta() {
    StartRoutine(DownloadRoutine());
}

Routine metaManager::DownloadRoutine() {
    auto request = Platform::Get<Platform::Http>().Send({DownloadUrl()});
    if (CoreGameController::Instance) CoreGameController::Instance->CreateLoadingScreen(DownloadTimeout);

    float elapsed = 0;
    while (!request->Poll()) {
        if (elapsed > DownloadTimeout) {
            // Dropping the request also marks the timeout for the branches below.
            request.reset();
            break;
        }
        elapsed += Time::Delta();
        ShowProgress(elapsed);
        co_await NextFrame();
    }
    // Fills the bar even when the answer came early, then leaves it full for a moment before the
    // game starts.
    ShowProgress(DownloadTimeout);
    co_await GameSeconds(FullBarSeconds);

    // The timeout is tested first because there is no request left to ask for an error.
    if (!request) {
        Log::Info("metaManager: download timeout");
        loadOfflineMeta();
    } else if (const std::string error = request->Error(); !error.empty()) {
        Log::Error("metaManager: " + error);
        loadOfflineMeta();
    } else {
        Log::Info("metaManager: online meta downloaded! & added to Preferences");
        Cache(request->Body());
        startGame();
        // If startGame refused the download, loadOfflineMeta has already run and reported its own
        // version, so a second report is left out.
        if (!mUsesShippedCopy) ReportVersion();
    }
}

void metaManager::loadOfflineMeta() {
    Log::Info("metaManager: offline Meta Loaded! & added to Preferences");
    // Must be set before startGame, which reads it to choose between falling back and throwing.
    mUsesShippedCopy = true;
    Cache(LoadResourceTextfile(ShippedPath));
    startGame();
    ReportVersion();
}

std::string metaManager::LoadResourceTextfile(const std::string& path) {
    return Platform::Resources::ReadText(path).value_or("");
}

void metaManager::startGame() {
    // Clears the wave tables first, so that figures from an earlier document don't survive a
    // second start.
    initMobileDynamicProgramming();
    if (const std::string fault = ReadCache(); !fault.empty()) {
        if (mUsesShippedCopy) throw ContentError(fmt::format("{}: {}", ShippedPath, fault));
        Log::Error(fault);
        return loadOfflineMeta();
    }
    initValues();
    // Set before HandOver, because the setup there already reads balance values such as the
    // building caps.
    mIsReady = true;
    HandOver();
}

std::string metaManager::ReadCache() {
    std::string fault;
    if (auto root = Json::Parse(Store().Get(CacheKey), &fault)) {
        mDocument = BalanceDocument(std::move(*root));
        // The version is compared before the deeper check, so an old document is refused for its
        // age and not for what it lacks. Version 0.4.8 counts as 4008, below the 4009 of 0.4.9. By
        // now mDocument holds the refused text, which the fallback then replaces.
        if (parseVersionString(minMetaVersion) > parseVersionString(getMetaVersion()))
            return "minMetaVersion > currentMetaVersion downloading new meta!";
        fault = mDocument.FindFault();
        if (fault.empty()) return {};
    }
    return "metaManager: unusable meta: " + fault;
}

void metaManager::HandOver() {
    if (CoreGameController::Instance) return CoreGameController::Instance->StartCoreGame();
    if (!OnHeadlessGameReady.HasSubscribers()) return;
    // The save is loaded first because GlobalMetaController takes its records from it.
    SaveLoadManager::Instance->TryLoad();
    GlobalMetaController::Instance->Init();
    CardManager::Instance->Init();
    waveGenerator::current->Init();
    StageController::Instance->Init(1, 5, 5);
    OnHeadlessGameReady.Raise();
}

void metaManager::ReportVersion() const {
    if (AnalyticsManager::Current) AnalyticsManager::Current->onMetaVersion(getMetaVersion());
}

// Reads the parts as digits in base 1000: "1.2.3" gives 1, then 1002, then 1002003. Two results
// compare properly if both texts have the same number of parts and each part is below 1000.
int metaManager::parseVersionString(std::string_view text) {
    constexpr int partRange = 1000;
    int version = 0;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('.', start), text.size());
        int part = 0;
        // An empty part, one too large for an int or one with other characters, such as "4b",
        // counts as 0.
        if (std::from_chars(text.data() + start, text.data() + end, part).ptr != text.data() + end) part = 0;
        version = SaturatingAdd(SaturatingMultiply(version, partRange), part);
        start = end + 1;
    }
    return version;
}

std::string metaManager::getMetaVersion() const {
    return getMetaNode("metaVersion").Text();
}

void metaManager::initMobileDynamicProgramming() {
    mWaveHpsArray.assign(waveArrayLenght, 0);
    mWaveGoldArray.assign(waveArrayLenght, 0);
}

void metaManager::initValues() {
    mWavePerStage = getWaveCount();
    mLastStage = std::max(1, mDocument.LastStage());
}

void metaManager::ClearMeta() {
    // The document in memory stays in use; the deletion shows at the next start.
    Store().Delete(CacheKey);
}

void metaManager::EnemyInside(const Json& node) {
    for (const Json& child : node.Items())
        if (child.Size() > 0) Log::Info(child.Items().front().Dump());
}

}  // namespace VarnikTowerDefence
