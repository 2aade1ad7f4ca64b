/*
 * Sets up the slashers, puts the one of the selected card in the player's hand and passes its
 * progress on to listeners. Build has to give the slashers their types before Init, which finds
 * one by the type on the card. Later card changes refresh the slasher's numbers without choosing
 * another.
 */
#include "towers/support/SupportSystemManager.h"
#include "engine/draw/Particles.h"
#include "hud/InGameUI.h"
#include "progression/cards/CardManager.h"
#include "theme/Theme.h"
#include "towers/field/CollectableGoldManager.h"
#include "towers/support/GlobalSkillHelper.h"

namespace VarnikTowerDefence {

void SupportSystemManager::Build() {
    // Until this runs the slashers all have the default type dagger, and a search for another type
    // would find nothing.
    const auto forge = [](Slasher& slasher, SlasherType type, SupportType attribute, Color trail) {
        slasher._SlasherType = type;
        slasher.SlasherSupportType = attribute;
        slasher.SlasherIcon = "slashers/" + NameOf(type);
        slasher.TrailColor = trail;
    };
    forge(_DefaultSlasher, SlasherType::dagger, SupportType::None, Theme::Palette::Plain.WithAlpha(0.6f));
    forge(_PoisonSlasher, SlasherType::poison, SupportType::Poison, Color::Hex(0xb4f02c));
    forge(_IceSlasher, SlasherType::freeze, SupportType::Freeze, Color::Hex(0x58c8ff));
    forge(_GoldenSlasher, SlasherType::merchant, SupportType::Gold, Color::Hex(0xffc53d));
}

void SupportSystemManager::OnStarted() {
    CardManager::Instance->OnCardStateChanged.Subscribe(this, &SupportSystemManager::Instance_OnCardStateChanged);
}

void SupportSystemManager::Init() {
    SetCurrentSlasher(CardManager::Instance->GetSelectedSlasherCard()->BaseCard->AsSlasher()->SlasherType);
}

void SupportSystemManager::SetCurrentSlasher(SlasherType sType) {
    const auto found = std::ranges::find(Slashers, sType, &Slasher::_SlasherType);
    // On an unknown type the previous slasher stays in hand.
    if (found == Slashers.end()) return Log::Error("Current Slasher Is NULL!!!");
    // Switched before InitializeSlasher, which raises SlasherEvent, so listeners already find the
    // new slasher here.
    CurrentSlasher = *found;
    InGameUI::Instance->SetSlasherImageSprite(CurrentSlasher->SlasherIcon);
    CurrentSlasher->InitializeSlasher();
    CollectableGoldManager::Instance->TrailObject->Tint = CurrentSlasher->TrailColor;
}

// The ratio travels separately because a filled bar arrives with its count already back at 0.
void SupportSystemManager::UpdateSlasherHitCount(int slasherHitCount, int maxHitCount, float ratio, bool) {
    SlasherEvent.Raise(slasherHitCount, maxHitCount, ratio);
}

void SupportSystemManager::Instance_OnCardStateChanged(CardEventType, CardInfo* cardInfo) {
    // A change to a slasher card other than the selected one counts too, as the damage bonus is
    // asked for the whole class.
    if (cardInfo->BaseCard->CType == CardType::Slasher) UpdateCurrentSlasher();
}

GameObject* SupportSystemManager::GetProjectileStartPosition() const {
    return GlobalSkillHelper::Instance->GetRandomAttckTransform();
}

}  // namespace VarnikTowerDefence
