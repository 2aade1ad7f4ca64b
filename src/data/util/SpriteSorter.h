#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Something on the field whose depth follows its height, so that what is lower covers what is higher.
class ISpriteSorter {
public:
    virtual ~ISpriteSorter() = default;
    virtual bool IsDynamic() const = 0;
    // Added to the depth; less is further in front.
    virtual float ShiftAmount() const = 0;
    virtual GameObject* TargetTransform() const = 0;
    virtual void RegisterToManager() = 0;
    virtual void RemoveFromManager() = 0;
};

class SpriteSorter : public Component, public ISpriteSorter {
public:
    explicit SpriteSorter(bool dynamicOrder = false, float shift = 0)
        : DynamicOrder(dynamicOrder), shiftAmount(shift) {}

    bool IsDynamic() const override { return DynamicOrder; }
    float ShiftAmount() const override { return shiftAmount; }
    GameObject* TargetTransform() const override { return &Object(); }
    void RegisterToManager() override;
    void RemoveFromManager() override;
    void SetDynamicOrder(bool dynamicOrder) { DynamicOrder = dynamicOrder; }
    void SetShiftAmount(float shift) { shiftAmount = shift; }

    void OnStarted() override { RegisterToManager(); }
    void OnDestroyed() override { RemoveFromManager(); }

    bool DynamicOrder;
    float shiftAmount;
};

// Sorts what stands still once, and what moves twenty times a second.
class SpriteSotingManager : public Component {
public:
    static inline Handle<SpriteSotingManager> Instance;

    void RegisterSpriteSorter(ISpriteSorter* target);
    void Remove(const ISpriteSorter* target);
    static void Sort(const ISpriteSorter* target);
    void OnSorting() { SortDynamics(); }
    void SortDynamics();

    void OnCreated() override { Instance = this; }
    void OnStarted() override;

    // A sorter, which is only there while its object is.
    struct Entry {
        Handle<GameObject> Target;
        ISpriteSorter* Sorter;
    };
    bool EnableSorting = true;
    std::vector<Entry> Statics, Dynamics;
};

}  // namespace VarnikTowerDefence
