/*
 * Builds the catalogue popup and the button that opens it, and fills the popup with an item for
 * each kind of enemy. Init makes the grid from the kinds and the ids already met; afterwards
 * UpdateItemUnlocked changes single items in place. Opening the popup stops the game, and closing
 * it lets the game go on.
 */
#include "battle/enemies/EnemyCatalogUI.h"

#include "battle/CoreGameController.h"
#include "data/TowerVisualManager.h"
#include "hud/InGameUI.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void EnemyUiItem::Build() {
    Add(Column(Icon({}, 92).Bind(EnemySprite), Paragraph({}, 18).Bind(mName).Height(46)).Gap(2));
}

void EnemyUiItem::Init(Sprite enemySprite, int enemyId, bool lockStatus) {
    // The id must be set before UpdateImage, which looks up the name by it.
    EnemyId = enemyId;
    UpdateImage(enemySprite, lockStatus);
}

void EnemyUiItem::UpdateImage(Sprite enemySprite, bool lockStatus) {
    EnemySprite->Picture = enemySprite;
    mName->SetText(lockStatus ? "???" : TowerVisualManager::Instance->GetObjective(EnemyId)->EnemyName);
}

void EnemyCatalogUI::Build() {
    Add(Popup(Ribbon("Enemies", Tone::Neutral), Grid(4).Gap(10).Bind(GridParent), &mCloseButton, 680)
            .Bind(CanvasParent)
            .Hidden());
}

void EnemyCatalogUI::OnStarted() {
    IconButton("icons/catalog")
        .Named("EnemyCatalog")
        .Bind(OpenButton)
        .Object()
        ->SetParent(InGameUI::Instance->EnemyCatalogParent);
    OpenButton->OnClick.Subscribe(this, &EnemyCatalogUI::Open);
    mCloseButton->OnClick.Subscribe(this, &EnemyCatalogUI::Close);
}

void EnemyCatalogUI::CreateGrid(const std::vector<ObjectiveSprite>& enemies, const std::vector<int>& unlockedEnemies) {
    // Old items leave both the scene and the list, so a second call makes no doubles.
    GridParent->DestroyChildren();
    enemyItemList.clear();
    for (const ObjectiveSprite& enemy : enemies) {
        // A reference to the slot in the list, so that Bind below fills the list's own handle.
        Handle<EnemyUiItem>& item = enemyItemList.emplace_back();
        Node(GridParent).Add(Inset().Pad(6, 10, 6, 6).Size(139, 160).With<EnemyUiItem>().Bind(item));
        const bool isMet = std::ranges::count(unlockedEnemies, enemy.EnemyId) > 0;
        item->Init(isMet ? enemy.EnemyIconSprite : LockedSprite, enemy.EnemyId, !isMet);
    }
}

void EnemyCatalogUI::UpdateItemUnlocked(int enemyId) {
    // Ends at the first item with this id, and changes nothing if there is none, as before the
    // grid is built.
    for (EnemyUiItem* item : enemyItemList)
        if (item->EnemyId == enemyId)
            return item->UpdateImage(TowerVisualManager::Instance->GetObjectiveSprite(enemyId), false);
}

void EnemyCatalogUI::Open() {
    CanvasParent->Show();
    CoreGameController::Instance->StopGame(false);
}

void EnemyCatalogUI::Close() {
    CanvasParent->Hide();
    CoreGameController::Instance->ContinueGame();
}

}  // namespace VarnikTowerDefence
