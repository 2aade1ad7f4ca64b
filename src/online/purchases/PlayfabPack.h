#pragma once

#include "data/Game.h"
#include "progression/cards/CardManager.h"
#include "progression/items/ItemManager.h"

namespace VarnikTowerDefence {

enum class PackItemType { Card, Item, Currency };

// One entry of a pack. Entries outlive the scene, so they name their card or item and look it up when asked.
struct PackItem {
    PackItemType ItemType;

protected:
    explicit PackItem(PackItemType type) : ItemType(type) {}
};

struct CardPackItem : PackItem {
    CardPackItem(std::string cardId, int amount)
        : PackItem(PackItemType::Card), CardId(std::move(cardId)), Amount(amount) {}
    CardInfo* Info() const { return CardManager::Instance->GetCardByID(CardId); }

    std::string CardId;
    int Amount;
};

struct ItemPackItem : PackItem {
    ItemPackItem(VarnikTowerDefence::ItemType kind, int amount)
        : PackItem(PackItemType::Item), Kind(kind), Amount(amount) {}
    ItemInfo* Info() const { return ItemManager::Instance->GetItem(Kind); }

    VarnikTowerDefence::ItemType Kind;
    int Amount;
};

// Only the amount of its own currency is set.
struct CurrencyPackItem : PackItem {
    CurrencyPackItem(CurrencyType type, int amount)
        : PackItem(PackItemType::Currency),
          CType(type),
          CopperAmount(type == CurrencyType::Copper ? amount : 0),
          GemAmount(type == CurrencyType::Gem ? amount : 0),
          GoldAmount(type == CurrencyType::Gold ? amount : 0) {}

    CurrencyType CType;
    int CopperAmount, GemAmount;
    double GoldAmount;
};

struct PlayfabPack {
    std::string Name;
    PackType PType = PackType::none;
    // Cards and items in the catalogue's order, then gems, then copper.
    std::vector<std::shared_ptr<const PackItem>> Items = {};
};

}  // namespace VarnikTowerDefence
