// Chests and packs from the store, and the settings' switches.
#include "data/save/SaveLoadManager.h"
#include "engine/ui/Node.h"
#include "hud/dialogs/InfoPopup.h"
#include "playtest/Command.h"

namespace Playtest {
namespace {

using namespace VarnikTowerDefence;

int CopiesAndItemsHeld() {
    const SaveData& save = *SaveLoadManager::Instance->SaveData();
    int count = 0;
    for (const CardData& card : save.Cards) count += card.Amount;
    for (const ItemData& item : save.Items) count += item.Amount + item.PreAmount;
    return count;
}

// chest T: reads the help beside that chest's button, opens the chest, collects it, and finds what the help promised.
const Command Chest("chest", [](Driver& driver, const Words& words) {
    driver.Tap(driver.Find(words.Raw(0) + "Help"));
    const std::string promise = InfoPopup::Instance->InfoText->Text();
    driver.Wait(0.5);
    driver.Tap(Driver::Reach(&InfoPopup::Instance->CloseButton->Object()).value_or(Vec2{}));
    const int before = CopiesAndItemsHeld();
    driver.Tap(driver.Find(words.Raw(0)));
    const int gained = CopiesAndItemsHeld() - before;
    if (promise != fmt::format("Contains {} cards.", gained))
        throw Failure(fmt::format("{} It gave {}.", promise, gained));
    for (int taps = 0; !Driver::Locate("@CollectChest"); ++taps) {
        if (taps > 60) throw Failure("the chest can't be collected");
        driver.Tap(driver.Find("0.5,0.5"));
        driver.Wait(0.5);
    }
    driver.Tap(driver.Find("@CollectChest"));
    driver.Wait(3);
});

// held N: the copies of cards and the units of items held add up to N.
const Command Held("held", [](Driver&, const Words& words) {
    if (const int held = CopiesAndItemsHeld(); held != words.Number(0)) throw Failure(fmt::format("they are {}", held));
});

// switch @ObjectName on|off: it stands that way.
const Command Switch("switch", [](Driver&, const Words& words) {
    const GameObject* object = Scene::Find(words.Raw(0).substr(1));
    if (!object || object->Get<Toggle>()->IsOn() != (words.Raw(1) == "on")) throw Failure("it doesn't");
});

}  // namespace
}  // namespace Playtest
