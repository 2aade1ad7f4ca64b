/*
 * Builds a bar of four currencies along the top and keeps its amounts in step with the wallet.
 * Build fills the handles that the other methods use; OnCreated connects the buttons and the
 * refresh after loading; OnStarted writes the balances once and then has each change counted up
 * through FlyingManager. In each frame it checks whether the account is still awaited, and
 * meanwhile shows hourglasses in place of the gem and copper amounts.
 */
#include "hud/GlobalCurrencyUIManager.h"

#include "battle/CoreGameController.h"
#include "data/CurrencyManager.h"
#include "data/util/Extensions.h"
#include "hud/dialogs/PrintScreenUI.h"
#include "hud/flights/FlyingManager.h"
#include "hud/menu/BottomMenuUI.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {

// The hourglass turns over now and then.
Node Hourglass(const char* name, Handle<GameObject>& bound) {
    const Node glass = Icon("icons/hourglass", 40).Named(name).AtX(Align::End).Margin(0, 0, 6, 0).Hidden().Bind(bound);
    GameObject* object = glass.Object();
    object->Add<Animator>()->AddClip({.Length = 1.8f, .Loop = true, .Apply = [object](float share) {
                                          // The clamp holds the angle for the first five sixths of
                                          // the loop, 1.5 seconds, and leaves the last 0.3 for
                                          // half a turn.
                                          object->LocalAngle = -180 * Eased(Ease::InOutCubic, Clamp01(share * 6 - 5));
                                      }});
    return glass;
}

}  // namespace

void GlobalCurrencyUIManager::Build() {
    const auto field = [](const char* name, Sprite picture, Handle<Label>& amount, Handle<GameObject>& icon) {
        const Node pill = CurrencyPill(picture, amount, 44).FillX();
        // Relies on the pill having a child named Icon.
        icon = Pulses(Node(pill.Object()->Find("Icon")), "Scale").Object();
        return Tappable(pill).Named(name).Height(64).Grow();
    };
    // These two are built ahead of the row, because the hourglasses go beside their amount labels,
    // whose handles must be bound by then.
    const Node gems = field("Gems", "icons/gem", GemAmount, GemIcon);
    const Node copper = field("Copper", "icons/copper", CopperAmount, CoppperIcon);
    Node(GemAmount->Object().Parent()).Add(Hourglass("GemsAwaited", GemsAwaited));
    Node(CopperAmount->Object().Parent()).Add(Hourglass("CopperAwaited", CopperAwaited));
    // One node fills both the parent and the button handle of its currency. The fields grow, so
    // they split what the fixed corner and the gaps leave.
    Add(Row(gems.Bind(GemParent).Bind(GemButton),
            field("Orbs", "icons/orb", OrbAmount, OrbIcon).Bind(OrbParent).Bind(OrbButton),
            copper.Bind(CopperParent).Bind(CopperButton),
            field("BarGold", "icons/gold", GoldAmount, GoldIcon).Bind(GoldParent).Bind(GoldButton),
            Stack().Size(72).Bind(Corner))
            .Gap(14)
            .Pad(16, 6, 12, 6)
            .At(Align::Fill, Align::Start));
}

void GlobalCurrencyUIManager::OnCreated() {
    // The menu is looked up at the click, so it needn't exist yet when this runs.
    GemButton->OnClick.Subscribe(this, [] { BottomMenuUI::Instance->OpenStorePage(StoreScrollType::BuyGem); });
    CopperButton->OnClick.Subscribe(this, [] { BottomMenuUI::Instance->OpenStorePage(StoreScrollType::BuyCopper); });
    OrbButton->OnClick.Subscribe(this,
                                 [] { PrintScreenUI::Instance->Print("You should make prestige to get Orb !!"); });
    GoldButton->OnClick.Subscribe(this, [] { PrintScreenUI::Instance->Print("Just Play! Can't Buy Gold!"); });
    // The wallet takes the saved balances without an event.
    CoreGameController::Instance->OnCoreGameAfterLoadInit.Subscribe(this,
                                                                    &GlobalCurrencyUIManager::InstatUpdateCurrencyUIs);
}

void GlobalCurrencyUIManager::OnStarted() {
    ShowGold(false);
    // Sets the texts directly, so the first figures appear without counting up.
    InstatUpdateCurrencyUIs();
    const auto countUp = [](const char* key, Label* label, float delay, float seconds) {
        // The handler outlives this call and so copies what it needs. It keeps a plain pointer to
        // the label, which must therefore stay the same object while subscribed.
        return [=](auto change, auto balance, const std::string&) {
            FlyingManager::Instance->CoinValueAnimation(key, change, balance, label, delay, seconds);
        };
    };
    CurrencyManager& wallet = *CurrencyManager::Instance;
    wallet.OnGemChanged.Subscribe(this, countUp("GlobalCurrencyGem", GemAmount, 1.5f, 2));
    wallet.OnOrbChanged.Subscribe(this, countUp("GlobalCurrencyOrb", OrbAmount, 1, 1));
    wallet.OnCopperChanged.Subscribe(this, countUp("GlobalCurrencyCopper", CopperAmount, 1.5f, 2));
    wallet.OnGoldChanged.Subscribe(this, countUp("GlobalCurrencyGold", GoldAmount, 1, 1));
}

void GlobalCurrencyUIManager::OnFrame() {
    const bool awaiting = CurrencyManager::AwaitsAccount();
    // Acts only on a change, so the objects aren't switched in every frame.
    if (mAwaiting != awaiting) ShowAwaiting(awaiting);
}

// Rather than a balance of nothing, which the account may well not have.
void GlobalCurrencyUIManager::ShowAwaiting(bool awaiting) {
    mAwaiting = awaiting;
    GemsAwaited->SetActive(awaiting);
    CopperAwaited->SetActive(awaiting);
    // Only the label is hidden, not its pill, so the icon and the button stay. Texts set meanwhile
    // still reach the label.
    GemAmount->Object().SetActive(!awaiting);
    CopperAmount->Object().SetActive(!awaiting);
}

void GlobalCurrencyUIManager::InstatUpdateCurrencyUIs() {
    const CurrencyManager& wallet = *CurrencyManager::Instance;
    GemAmount->SetText(Extensions::ToStringNotation(wallet.Gem()));
    OrbAmount->SetText(Extensions::ToStringNotation(wallet.Orb()));
    CopperAmount->SetText(Extensions::ToStringNotation(wallet.Copper()));
    GoldAmount->SetText(Extensions::ToStringNotation(wallet.Gold()));
}

}  // namespace VarnikTowerDefence
