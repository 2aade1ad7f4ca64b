/*
 * Runs an AnalyticsManager in a loaded scene against a journal that writes to a temporary file,
 * and compares the lines that turn up there. The journal is installed before the scene is loaded,
 * and uninstalled before its file is removed. NewLines remembers how far it has read, so each
 * expectation covers just what was written since the call before.
 */
#include "online/AnalyticsManager.h"
#include "platform/Registry.h"
#include "platform/Replies.h"
#include "services/AnalyticsJournal.h"
#include "support/SceneTest.h"

namespace VarnikTowerDefence {
namespace {

using Lines = std::vector<std::string>;

class AnalyticsTest : public SceneTest {
protected:
    AnalyticsTest() {
        Platform::Install<Platform::Analytics>(std::make_unique<Services::AnalyticsJournal>(mFile));
        LoadScene([] { Scene::Add<AnalyticsManager>("Analytics"); });
    }
    ~AnalyticsTest() override {
        Platform::Uninstall<Platform::Analytics>();
        std::filesystem::remove(mFile);
    }

    void LetTheSocialNetworkAnswer() {
        Platform::Replies::Hold(false);
        Step();
    }

    // The journal's lines since the last call, each as its values without the time.
    Lines NewLines() {
        Lines lines;
        std::ifstream file(mFile);
        std::size_t number = 0;
        for (std::string line; std::getline(file, line);) {
            // The file is read from its start each time. With mRead at 3, the fourth line is the
            // first to be parsed.
            if (++number <= mRead) continue;
            const Json json = Json::Parse(line).value();
            std::string values;
            for (const Json& value : json.Items().subspan(1))
                values += " " + (value.IsObject() ? value.Dump() : value.Text());
            // Each value was added with a space before it, and the first space is cut off here. A
            // line must therefore hold at least one value besides its time, or substr throws.
            lines.push_back(values.substr(1));
        }
        mRead = number;
        return lines;
    }

    std::filesystem::path mFile =
        std::filesystem::temp_directory_path() / ("analytics-" + Platform::Files::NewSecret());
    std::size_t mRead = 0;
};

TEST_F(AnalyticsTest, AppEventsWaitForTheSocialNetworkAndAreSentOnce) {
    AnalyticsManager::Current->onTutorialStart(TutorialType::UpgradeTower1);
    LetTheSocialNetworkAnswer();
    EXPECT_EQ(NewLines(), (Lines{"design appStart", "design tutorial:start:4", "social activateApp"}));
    // The two social reports are expected only after this, in the order they were made and with no
    // second design line.
    Pass(55);
    EXPECT_EQ(NewLines(), (Lines{"social appStart {}", R"(social tutorial {"parameter1":"start","parameter2":"4"})"}));
}

TEST_F(AnalyticsTest, ReportsWithNumbersReachEachOfTheirChannels) {
    LetTheSocialNetworkAnswer();
    // Drops the start-up lines, so that the expectation below begins with the prestige.
    NewLines();
    AnalyticsManager::Current->onPrestigeStage(230, 4, 35);
    AnalyticsManager::Current->onMaxStage(12);
    AnalyticsManager::Current->onIAPEvent("gems_1", 1.5f, "EUR");
    EXPECT_EQ(NewLines(), (Lines{"design prestige:230:4:35", R"(social prestige {"wave":230,"number":4,"waveDiff":35})",
                                 R"(custom prestige {"wave":230,"number":4,"waveDiff":35})", "design maxStage 12.0",
                                 R"(social maxStage {"value":12.0})",
                                 R"(social purchase 1.5 EUR {"store_iap":"gems_1"})", "attribution plw3rv 1.5 EUR"}));
}

}  // namespace
}  // namespace VarnikTowerDefence
