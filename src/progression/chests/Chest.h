#pragma once

#include <memory>
#include "data/Game.h"

namespace VarnikTowerDefence {

class CardInfo;
class ItemInfo;

// One thing in a chest. ContentType says which of the three kinds below it is.
struct ChestContent {
    ChestContentType ContentType;

protected:
    explicit ChestContent(ChestContentType type) : ContentType(type) {}
};

struct ChestCard : ChestContent {
    ChestCard(CardInfo* info, int amount) : ChestContent(ChestContentType::Card), Info(info), Amount(amount) {}

    CardInfo* Info;
    int Amount;
};

struct ChestItem : ChestContent {
    ChestItem(ItemInfo* info, int amount) : ChestContent(ChestContentType::Item), Info(info), Amount(amount) {}

    ItemInfo* Info;
    int Amount;
};

struct ChestCurrency : ChestContent {
    explicit ChestCurrency(CurrencyType currency) : ChestContent(ChestContentType::Currency), CurrencyT(currency) {}

    CurrencyType CurrencyT;
    // Only that of CurrencyT is filled.
    double GoldAmount = 0;
    int CopperAmount = 0, GemAmount = 0;
};

// Currencies, then cards, then items.
using ChestContents = std::vector<std::shared_ptr<ChestContent>>;

// A rolled chest, from metaManager::getChestContents until its opening screen closes. It is never saved.
struct Chest {
    static std::string GetChestName(ChestType ct);

    ChestType CType = ChestType::Wood;
    ChestContents Contents;
};

}  // namespace VarnikTowerDefence
