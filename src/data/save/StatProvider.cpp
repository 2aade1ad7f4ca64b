/*
 * Turns the statistics in the device's save into a plain text report: a header, session averages,
 * pack timers, a legend, and then lines for the recorded events in their stored order. Nothing is
 * cached, so each call reads the current list through Statistics(). LineOf formats one event and
 * hands a prestige back to StatProvider, which searches the whole list again for the chests and
 * the prestige before it. The save, time and balance managers must exist before a report is made.
 */
#include "data/save/StatProvider.h"

#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "data/time/TimeManager.h"
#include "platform/Device.h"
#include "platform/Registry.h"

namespace VarnikTowerDefence {

namespace {

// The columns have to be kept in step by hand with LineOf and GeneratePrestigeReportLine. In a
// prestige line, in, fr and bo count the in-game, free and boss chests opened.
constexpr const char* Legend =
    "Legend\n"
    "prestige: prestige / day / wave / waveDifference / in / fr / bo\n"
    "tower   : type     / prestige   / day / wave\n"
    "chest   : type     / prestige   / day / wave\n"
    "daily   : cardName / prestige   / day / wave\n"
    "copper  : amount   / prestige   / day / wave\n"
    "item    : type     / prestige   / day / wave\n";

const StatisticsData& Statistics() {
    return SaveLoadManager::Instance->OfflineSaveData()->StatData;
}

// To a tenth, which is left out when it is 0.
std::string MinutesLeft(TimedJobType job) {
    // Six seconds are a tenth of a minute, so 95 seconds give 15.8, rounded to 16 and shown as
    // 1.6, while 120 seconds show as 2.
    const long tenths = std::lround(TimeManager::Instance->GetTimedJob(job)->GetRemainingSeconds() / 6.);
    return tenths % 10 ? fmt::format("{}.{}", tenths / 10, tenths % 10) : std::to_string(tenths / 10);
}

std::string LineOf(const StatEventData& event) {
    const auto line = [&event](const char* kind, const std::string& what) {
        // Pads the kind to eight characters so that the colons line up with those of the legend.
        return fmt::format("{:8}: {} / p{} / d{} / w{}\n", kind, what, event.Prestige, event.Day, event.Wave);
    };
    switch (event.EventType) {
        case StatEventType::ChestOpen: {
            // Chests of the other types get no line of their own. The in-game, free and boss ones
            // appear as counts in the prestige line.
            const bool bought =
                event.ChestT == ChestType::Wood || event.ChestT == ChestType::Iron || event.ChestT == ChestType::Gold;
            return bought ? line("chest", NameOf(event.ChestT)) : "";
        }
        case StatEventType::TowerUnlock: return line("tower", NameOf(event.TowerT));
        case StatEventType::Prestige: return StatProvider::Instance.GeneratePrestigeReportLine(event) + "\n";
        case StatEventType::DailyDeal: return line("daily", event.Info);
        case StatEventType::Copper: return line("copper", event.Info);
        case StatEventType::ItemUsed: return line("item", event.Info);
        // Session events end up here, as they go into the averages at the top instead.
        default: return "";
    }
}

}  // namespace

const StatProvider StatProvider::Instance{};

int StatProvider::GetPrestigeCount() const {
    return Statistics().PrestigeCount;
}

int StatProvider::GetLastPrestigeDiff() const {
    return Statistics().LastPrestigeWaveDiff;
}

std::string StatProvider::GenerateStringReport() const {
    // The install time is kept in seconds, so it is turned into ticks before the epoch's own ticks
    // are added.
    const Time::Date installed =
        Time::ToDate(SaveLoadManager::EpochConstantDate + Statistics().FirstInstallEpochTime * Time::TicksPerSecond);
    std::string sessionTime, sessionCount;
    CalculateSessionMetrics(sessionTime, sessionCount);

    std::string report =
        fmt::format("Report v1.0\n{:02}-{:02}-{:02} {:02}:{:02}:{:02}\n", installed.Day, installed.Month,
                    installed.Year, installed.Hour, installed.Minute, installed.Second);
    report +=
        fmt::format("{} / {}\nPlayfab ID: {}\n\n", Platform::Get<Platform::Device>().AppVersion(),
                    metaManager::current->getMetaVersion(), SaveLoadManager::Instance->SaveData()->Player.PlayfabId);
    report += fmt::format("Avg Session Time : {}\nAvg Session Count: {}\n", sessionTime, sessionCount);
    report += fmt::format("Pack Offer Minutes: {}\nPack No Offer Minutes: {}\n\n{}\n",
                          MinutesLeft(TimedJobType::PackOffer), MinutesLeft(TimedJobType::PackSleep), Legend);
    for (const StatEventData& event : Statistics().Events) report += LineOf(event);
    return report;
}

// Fills both strings, with dashes if no session was recorded. The second average is taken over
// days that had a session, so days without play don't lower it.
void StatProvider::CalculateSessionMetrics(std::string& avgSessionTimeStr, std::string& avgSessionCountStr) const {
    std::int64_t seconds = 0, sessions = 0;
    std::set<int> days;
    for (const StatEventData& event : Statistics().Events) {
        if (event.EventType != StatEventType::Session) continue;
        seconds += event.SessionSeconds;
        ++sessions;
        days.insert(event.Day);
    }
    // Whole minutes, rounded down twice: 1000 seconds in 3 sessions make 16 minutes, then 5 each.
    avgSessionTimeStr = sessions ? fmt::format("{} minutes", seconds / 60 / sessions) : " --";
    // Seven sessions on 3 different days give 2. Any session also adds its day, so the divisor
    // can't be 0 here.
    avgSessionCountStr = sessions ? std::to_string(sessions / std::ssize(days)) : " --";
}

std::string StatProvider::GeneratePrestigeReportLine(const StatEventData& prestige) const {
    const std::vector<StatEventData>& events = Statistics().Events;
    // Searches by prestige number, because other events lie between two prestiges.
    const auto previous = std::ranges::find_if(events, [&](const StatEventData& event) {
        return event.EventType == StatEventType::Prestige && event.Prestige == SaturatingSubtract(prestige.Prestige, 1);
    });
    // Wave 120 after 100 gives 20. A lower wave than last time gives 0, and so does a prestige
    // with no earlier one on record.
    const int gain = previous == events.end() ? 0 : std::max(SaturatingSubtract(prestige.Wave, previous->Wave), 0);
    // Counts chests by the prestige number stored with each opening, wherever it stands in the
    // list.
    const auto opened = [&](ChestType chest) {
        return std::ranges::count_if(events, [&](const StatEventData& event) {
            return event.EventType == StatEventType::ChestOpen && event.Prestige == prestige.Prestige &&
                   event.ChestT == chest;
        });
    };
    return fmt::format("prestige: {} / d{} / w{} / wd{} / in{} / fr{} / bo{}", prestige.Prestige, prestige.Day,
                       prestige.Wave, gain, opened(ChestType::InGame), opened(ChestType::Free),
                       opened(ChestType::Boss));
}

}  // namespace VarnikTowerDefence
