/*
 * Shows one of three panels: the offer, a notice that there is none, or a notice that the pack was
 * purchased. Init falls back to the second and then switches to whichever fits the pack. A
 * purchase runs from OnBuyPackClicked to BuyCallback and, after the contents have flown, to
 * Purchased. While that delayed call is pending, changes of outcome leave the panels alone.
 */
#include "screens/store/PackSlot.h"

#include "online/purchases/PackOfferManager.h"
#include "online/purchases/Purchaser.h"
#include "screens/store/MiniOfferUI.h"
#include "screens/store/StoreParts.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {
// Time for the contents to fly off.
constexpr float PurchasedDelay = 2;
}  // namespace

void PackSlot::Build() {
    const auto notice = [](Sprite icon, const char* text, Color color) {
        return DarkInset().Height(110).FillX().Add(Row(Icon(icon, 56), Caption(text, 30, color)).Gap(14)).Hidden();
    };
    const Node offer = Row(OnRays(Bobs(Icon({}, 130).Bind(Cover), {0, 4}), 170, Palette::Plain),
                           Title("", 38).Bind(PackageNameText).Grow(),
                           Column(BuildOldPrice(30), ToneButton(Tone::Confirm, Caption("", 32).Bind(PriceText))
                                                         .Named(fmt::format("BuyPack{}", mNumber))
                                                         .Size(176, 84)
                                                         .Bind(BuyButton)));
    Add(Panel(mNumber == 1 ? Tone::Gold : Tone::Neutral)
            .Flowing(Flow::Column)
            .Gap(6)
            .FillX()
            .Bind(mOffer)
            .Add(offer.Gap(10).Pad(8, 0).FillX(), BuildContents().Gap(22)));
    Add(notice("icons/clock", "No offer right now", Palette::Muted).Bind(PackParentNoOffer));
    Add(notice("icons/check", "Purchased", Palette::Good).Bind(PackParentPurchased));
}

void PackSlot::OnCreated() {
    BuyButton->OnClick.Subscribe(this, &PackSlot::OnBuyPackClicked);
    Purchaser::OnOutcomesChanged.Subscribe(this, &PackSlot::OnOutcomesChanged);
}

void PackSlot::Init(const ConsumableItem* packItem) {
    mPackItem = packItem;
    // Clears what the previous pack left, so a null product can simply return with the notice
    // showing.
    ActivateNoOffer();
    if (!packItem) return;
    if (PackOfferManager::StateOf(packItem->PackT) == PackState::Bought) return Purchased();
    // Throws for a product without contents, so it runs before the panels are switched.
    ShowPack(*packItem);
    PackParentNoOffer->Hide();
    mOffer->Show();
}

void PackSlot::ActivateNoOffer() {
    // Without this, the delayed call of an earlier purchase would mark the next pack as purchased.
    CancelCalls("Purchased");
    mOffer->Hide();
    PackParentPurchased->Hide();
    PackParentNoOffer->Show();
}

void PackSlot::Purchased() {
    mOffer->Hide();
    PackParentNoOffer->Hide();
    PackParentPurchased->Show();
}

// A pack that has just been bought here shows its cover once its contents have flown.
void PackSlot::OnOutcomesChanged() {
    if (!mPackItem || !mOffer->IsShown() || HasCall("Purchased")) return;
    // Any other state only refreshes the price and button, for example to "Pending".
    PackOfferManager::StateOf(mPackItem->PackT) == PackState::Bought ? Purchased() : ShowState(*mPackItem);
}

void PackSlot::OnBuyPackClicked() {
    // Stays disabled until ShowState sets it from the pack's state, so one click starts one
    // purchase.
    BuyButton->SetInteractable(false);
    Purchaser::Instance->BuyConsumable(mPackItem->StoreId, std::bind_front(&PackSlot::BuyCallback, this));
}

void PackSlot::BuyCallback(bool result, const ConsumableItem* item, const std::string& info) {
    if (!result) {
        StoreParts::SayTransactionFailed(info);
        return ShowState(*mPackItem);
    }
    // The tiles give the starting points of the flight, so the offer panel stays up until the
    // delay has passed.
    FlyContents();
    // The small button may be showing the other slot's pack, and then it stays.
    MiniOfferUI::Instance->UpdatePurchased(item->PackT);
    CallLater("Purchased", PurchasedDelay, [this] { Purchased(); });
}

}  // namespace VarnikTowerDefence
