/*
 * Brings the game to a quiet battlefield and gives the tower tests their tools: exact gold, towers
 * on chosen spots, motionless enemies and screen points to tap. The helpers work on the managers
 * of the running game, so SetUp has to come first.
 */
#include "towers/FieldTest.h"
#include "battle/waves/WaveManager.h"
#include "data/CurrencyManager.h"
#include "data/util/PoolManager.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/ui/Widget.h"
#include "progression/cards/CardManager.h"
#include "towers/EntityManager.h"
#include "towers/projectiles/Projectile.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {

void FieldTest::SetUp() {
    StartOnboarded();
    Pass(3);
    WaveManager::Instance->SetEnabled(false);
    // The comparison relies on the golden types standing after the plain ones in TowerType.
    for (const CardInfo* card : CardManager::Instance->GetCards(CardType::Tower))
        if (card->BaseCard->AsTower()->SubClassType < TowerType::golden_arrow)
            CardManager::Instance->UnlockCard(card->BaseCard->ID);
    SetGold(0);
}

void FieldTest::SetGold(double gold) {
    // IncreaseGold adds to what is there, so the wallet is emptied first.
    CurrencyManager::Instance->ZeroGold();
    CurrencyManager::Instance->IncreaseGold(gold);
}

double FieldTest::Gold() {
    return CurrencyManager::Instance->Gold();
}

Vec2 FieldTest::SpotPlace(int id) {
    return MapManager::Instance->GetTowerPointPosition(id).XY();
}

TowerUnit& FieldTest::Build(TowerType type, int spot, int level) {
    // No gold is spent here; the spot is switched off by hand, as a purchase leaves it.
    MapManager::Instance->DisableTowerPoint(spot);
    EntityManager::Instance->CreateTower(spot, level, SpotPlace(spot), type);
    const auto towers = EntityManager::Instance->Towers();
    // Finds by type alone, so with two towers of one type the first in the list comes back.
    return **std::ranges::find(towers, type, &TowerUnit::CurrentTowerType);
}

Enemy& FieldTest::Dummy(Vec2 place, double health) {
    WaveManager& waves = *WaveManager::Instance;
    Enemy& enemy = *PoolManager::Create(waves.EnemyTemplates.front().Recipe)->Get<Enemy>();
    waves.TempEnemies.emplace_back(&enemy);
    enemy.Init(1, health);
    // Speed 0 keeps the enemy in place. Go is given the start of the road, so the move to the
    // wanted place follows it.
    enemy.Go(MapManager::Instance->GetStartWayPoint(RowPosition::Center), RowPosition::Center, 0);
    enemy.Object().MoveTo(place);
    return enemy;
}

int FieldTest::ShotCount() {
    return static_cast<int>(
        std::ranges::count_if(PoolManager::Instance->Object().GetAllInChildren<Projectile>(), &Projectile::IsRunning));
}

Vec2 FieldTest::OnScreen(Vec2 place) {
    return Camera::Main()->WorldToScreen(place);
}

void FieldTest::TapNamed(std::string_view name) {
    const GameObject* object = Scene::Find(name);
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(object) << name;
    Tap(object->AsWidget());
}

}  // namespace VarnikTowerDefence
