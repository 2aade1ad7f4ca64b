#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class CardInfo;

// The owned cards of one kind, to choose one from.
class SlotPopupUI : public Component {
public:
    void Open(const std::vector<CardInfo*>& cardInfos, const std::function<void(CardInfo*)>& onCardSelected);
    void CleanupCards() { ContentParent->DestroyChildren(); }
    void StartClosing();
    void Close() { Object().Hide(); }

    void Build() override;

    Handle<GameObject> ContentParent;
    Template CardPrefab;

private:
    Handle<Animator> mAnimator;
};

}  // namespace VarnikTowerDefence
