/*
 * Fills the widgets that the slot and the popup have in common. ShowPack writes the name, prices
 * and cover, rebuilds the tiles and ends with ShowState, which sets what depends on the purchase.
 * Callers use ShowState alone when only the outcome has changed. The handles must be bound by the
 * deriving class before either runs.
 */
#include "screens/store/PackView.h"

#include "data/time/TimeManager.h"
#include "online/purchases/PackOfferManager.h"
#include "online/purchases/Purchaser.h"
#include "screens/store/StarterPackCardUI.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

// A price of 4.99 gives 6.487, and so "6.99".
std::string PackView::CrossedOutPrice(float price) {
    return fmt::format("{}.99", SaturatingInt(price * 1.3f));
}

std::string PackView::TimeLeft(int seconds) {
    constexpr int day = TimeManager::DayToSeconds, hour = 3600;
    // With 190000 seconds left, that is 2 days and 17200 seconds, or 4 full hours; the started
    // hour counts too, giving "2d 5h". Exactly one day already uses the clock's text, and a
    // negative time counts as zero.
    return seconds > day ? fmt::format("{}d {}h", seconds / day, seconds % day / hour + 1)
                         : TimedJob::ClockText(std::max(seconds, 0));
}

// Neighbours in the list of offers stand side by side, so they take turns with the covers.
Sprite PackView::CoverOf(const ConsumableItem& product) {
    constexpr int covers = 4;
    // Types 1 to 4 take covers 1 to 4, and type 5 starts again at 1.
    return Sprite(fmt::format("store/pack_{}", (static_cast<int>(product.PackT) - 1) % covers + 1));
}

Node PackView::BuildOldPrice(float size) {
    return Stack(Caption("", size, Palette::Plain).Bind(OldPriceText),
                 Stack(Wash(Palette::Bad)).Height(3).Float(Align::Fill, Align::Center).Turn(14))
        .Pad(4, 0)
        .Bind(OldPrice);
}

Node PackView::BuildContents() {
    return Row().Gap(6).Bind(ContentParent);
}

void PackView::ShowPack(const ConsumableItem& product) {
    const PlayfabPack& pack = product.Pack.value();
    PackageNameText->SetText(pack.Name);
    PriceText->SetText(product.PriceStr);
    OldPriceText->SetText(CrossedOutPrice(product.Price));
    Cover->Picture = CoverOf(product);
    // The view is reused for other packs, so the last one's tiles have to go first.
    ContentParent->DestroyChildren();
    for (const auto& entry : pack.Items) {
        const Node tile = Stack().With<StarterPackCardUI>();
        Node(ContentParent).Add(tile);
        tile.Object()->Get<StarterPackCardUI>()->Init(*entry);
    }
    ShowState(product);
}

void PackView::ShowState(const ConsumableItem& product) {
    const PackState state = PackOfferManager::StateOf(product.PackT);
    PriceText->SetText(state == PackState::MayArrive ? "Pending" : product.PriceStr);
    BuyButton->SetInteractable(state == PackState::OnSale);
    // A price that can't be paid now has nothing to be cheaper than; it keeps its room, so the button stays put.
    OldPrice->GroupTint.A = state == PackState::OnSale ? 1 : 0;
}

void PackView::FlyContents() const {
    for (const StarterPackCardUI* tile : ContentParent->GetAllInChildren<StarterPackCardUI>()) tile->Fly();
}

}  // namespace VarnikTowerDefence
