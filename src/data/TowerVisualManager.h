#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// A colour over a life from 0 to 1, as (time, value) keys.
struct Gradient {
    std::vector<std::pair<float, Color>> ColorKeys;
    std::vector<std::pair<float, float>> AlphaKeys;
};

// How an enemy's sprites are drawn.
struct SpriteMaterial {
    float Flash = 0;
};

struct ObjectiveSprite {
    void SetGradient();

    int EnemyId = 0;
    std::string EnemyName;
    Sprite EnemyIconSprite;
    Color ColorCode;
    Gradient GradientColor;
};

struct CurrencyVisual {
    CurrencyType CType;
    std::string Name;
    Sprite CurrencyIcon, QuestButtonIcon;
};

struct QuestButtonCardIcon {
    VarnikTowerDefence::CardType CardType;
    Sprite QuestIcon;
};

struct MapSprite {
    MapType MapType_;
    Sprite MapSprite_;
};

struct MapObjectSprite {
    MapObjectType MapObjectType_;
    Sprite MapObjectSprite_, MapObjectSpriteForUI_;
    std::string LongName, Description, ValueInfoText;
    Color TitleColor;
};

// The pictures, colours and templates that several screens need by kind. Each look-up takes the first match, and
// gives nothing without one.
class TowerVisualManager : public Component {
public:
    static inline Handle<TowerVisualManager> Instance;

    // A rank beyond the list gives the last icon.
    Sprite GetRankIcon(int level) const;
    SpriteMaterial GetEnemyDefaultMaterial() const { return DefaultSpriteMaterial; }
    SpriteMaterial GetEnemyFlashMaterial() const { return FlashSpriteMaterial; }
    Sprite GetObjectiveSprite(int enemyId) const;
    const ObjectiveSprite* GetObjective(int enemyId) const;
    const CurrencyVisual* GetCurrencyIcon(CurrencyType type) const;
    Sprite GetQuestButtonCardIcon(CardType type) const;
    Sprite GetMapSprite(MapType type) const;
    Sprite GetMapObjectSprite(MapObjectType type) const;
    const MapObjectSprite* GetMapObjectSpriteData(MapObjectType type) const;

    void Build() override;
    void OnCreated() override { Instance = this; }
    void OnStarted() override;

    std::vector<ObjectiveSprite> ObjectiveSprites;
    SpriteMaterial DefaultSpriteMaterial{0}, FlashSpriteMaterial{0.85f};
    // The heroes' rigs.
    std::vector<std::string> TowerHeroes;
    std::vector<Sprite> RankSprites;
    std::vector<CurrencyVisual> CurrencyVisuals;
    // The range circle is one unit across.
    Template TowerRangeObject, CoolDownBarObject;
    std::vector<QuestButtonCardIcon> QuestButtonCardIcons;
    std::vector<MapSprite> MapSprites;
    std::vector<MapObjectSprite> MapObjectSprites;
};

}  // namespace VarnikTowerDefence
