#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class CardInfo;

// One tab of the cards page. Its tiles are made when it first opens, and keep themselves up to date.
class TabUI : public Component {
public:
    explicit TabUI(CardType tab) : Tab(tab) {}

    void Open(const CardInfo* focusedCard);
    void Close() { Object().Hide(); }
    virtual void FillCardGrid();
    virtual void CleanupCards() { ContentParent->DestroyChildren(); }
    virtual void GoToFocusedCard(const CardInfo* /*c*/) {}

    void Build() override;

    CardType Tab;
    Handle<GameObject> ContentParent;
    Template CardTemplate;

protected:
    static Node Section(const Node& heading, Handle<GameObject>& grid);
    void AddTiles(const std::vector<CardInfo*>& cards, GameObject* parent);

    bool createdBefore = false;
};

}  // namespace VarnikTowerDefence
