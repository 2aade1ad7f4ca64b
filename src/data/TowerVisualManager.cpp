/*
 * Fills tables that lead from an id or an enum member to pictures and texts, and looks things up
 * in them. Build loads them from two content documents, the names of MapType and fixed lists;
 * OnStarted then makes the objectives' gradients, which need the colours that Build has read. Most
 * getters search a table by key and answer a missing key with null or an empty Sprite, while ranks
 * go by a clamped index.
 */
#include "data/TowerVisualManager.h"

#include "battle/CoolDownManager.h"
#include "engine/data/Content.h"
#include "engine/draw/Renderer.h"
#include "theme/DrawOrder.h"

namespace VarnikTowerDefence {

namespace {

// The icons are numbered from 0, so pictures rank_0 to rank_11 are expected.
constexpr int RankCount = 12;

// The member pointer says which field to compare, so one search serves every keyed table. The
// first match wins. The result points into the vector and lasts only until that vector changes.
template <class Record, class Key>
const Record* FindBy(const std::vector<Record>& records, Key Record::*field, Key key) {
    const auto found = std::ranges::find(records, key, field);
    return found == records.end() ? nullptr : &*found;
}

template <class Record>
Sprite SpriteOf(const Record* record, Sprite Record::*field) {
    // Turns a missing record into an empty Sprite, which spares the picture getters a null test
    // each.
    return record ? record->*field : Sprite{};
}

}  // namespace

void ObjectiveSprite::SetGradient() {
    // Both colour keys hold ColorCode, so the hue is the same from end to end.
    GradientColor = {{{0, ColorCode}, {1, ColorCode}}, {{0, 180.f / 255}, {0, 0.55f}}};
}

void TowerVisualManager::Build() {
    // The chest carrier is never an objective and never announced, so its place in the catalogue would stay locked.
    for (const Content& enemy : Content::Load("content/enemies.json").List())
        if (enemy["Class"].Text() != "Chester")
            ObjectiveSprites.push_back(
                {enemy["Id"].Int(), enemy["Name"].Text(), enemy["Icon"].Text(), enemy["Color"].Colour()});
    for (const Content& building : Content::Load("content/buildings.json").List()) {
        // Type serves as file name and as key: GemMine gives buildings/GemMine and must also be a
        // member of MapObjectType.
        const Sprite picture = "buildings/" + building["Type"].Text();
        MapObjectSprites.push_back({building["Type"].Enum<MapObjectType>(), picture, picture,
                                    building["LongName"].Text(), building["Description"].Text(),
                                    building["ValueInfoText"].Text(), building["TitleColor"].Colour()});
    }
    // A new land enters the table by itself but needs its picture, as GreenLand has
    // lands/icon_GreenLand. None has no record, so GetMapSprite gives an empty Sprite for it.
    for (const MapType land : MembersOf<MapType>())
        if (land != MapType::None) MapSprites.push_back({land, "lands/icon_" + NameOf(land)});
    for (int rank = 0; rank < RankCount; ++rank) RankSprites.emplace_back(fmt::format("icons/rank_{}", rank));
    TowerHeroes = {"heroes/arrow", "heroes/elf", "heroes/musketeer"};
    CurrencyVisuals = {{CurrencyType::Gold, "Gold", "icons/gold", "icons/gold"},
                       {CurrencyType::Prestige, "Orb", "icons/orb", "icons/orb"},
                       {CurrencyType::Gem, "Gem", "icons/gem", "icons/gem"},
                       {CurrencyType::Copper, "Copper", "icons/copper", "icons/copper"}};
    QuestButtonCardIcons = {{CardType::Tower, "icons/card_tower"},
                            {CardType::Dragon, "icons/card_dragon"},
                            {CardType::Slasher, "icons/card_slasher"}};
    CoolDownBarObject = Template::Of<CoolDownManager>("CoolDownBar");
    TowerRangeObject = Template("Range", [](GameObject& object) {
        auto* circle = object.Add<SpriteRenderer>("fx/range");
        circle->Size = {1, 1};
        circle->Order = Theme::DrawOrder::Field - 1;
    });
}

void TowerVisualManager::OnStarted() {
    for (ObjectiveSprite& objective : ObjectiveSprites) objective.SetGradient();
}

Sprite TowerVisualManager::GetRankIcon(int level) const {
    // Level 15 gets the last icon and -1 the first. Build must have run: an empty table would put
    // the upper bound at -1, below the lower one, which std::clamp forbids.
    return RankSprites[std::clamp(level, 0, static_cast<int>(RankSprites.size()) - 1)];
}

Sprite TowerVisualManager::GetObjectiveSprite(int enemyId) const {
    return SpriteOf(GetObjective(enemyId), &ObjectiveSprite::EnemyIconSprite);
}

// Null for an unknown id, and for the chest carrier's, which Build leaves out.
const ObjectiveSprite* TowerVisualManager::GetObjective(int enemyId) const {
    return FindBy(ObjectiveSprites, &ObjectiveSprite::EnemyId, enemyId);
}

const CurrencyVisual* TowerVisualManager::GetCurrencyIcon(CurrencyType type) const {
    return FindBy(CurrencyVisuals, &CurrencyVisual::CType, type);
}

Sprite TowerVisualManager::GetQuestButtonCardIcon(CardType type) const {
    return SpriteOf(FindBy(QuestButtonCardIcons, &QuestButtonCardIcon::CardType, type),
                    &QuestButtonCardIcon::QuestIcon);
}

Sprite TowerVisualManager::GetMapSprite(MapType type) const {
    return SpriteOf(FindBy(MapSprites, &MapSprite::MapType_, type), &MapSprite::MapSprite_);
}

Sprite TowerVisualManager::GetMapObjectSprite(MapObjectType type) const {
    return SpriteOf(GetMapObjectSpriteData(type), &MapObjectSprite::MapObjectSprite_);
}

const MapObjectSprite* TowerVisualManager::GetMapObjectSpriteData(MapObjectType type) const {
    return FindBy(MapObjectSprites, &MapObjectSprite::MapObjectType_, type);
}

}  // namespace VarnikTowerDefence
