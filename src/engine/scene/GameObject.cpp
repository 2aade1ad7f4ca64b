/*
 * Keeps the tree of objects, their active state and their place in the world. A parent owns its
 * children, and mParent is a plain pointer back that must change along with that. SetActive and
 * SetParent end in RefreshActive, which settles the state of the subtree and then passes the
 * affected components to Lifecycle. World positions aren't stored: they are composed up the
 * parents at each call, as far as the root or the nearest canvas.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Lifecycle.h"
#include "engine/ui/Canvas.h"

namespace Engine {

GameObject::GameObject(std::string name) : Name(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return (parent ? *parent : Lifecycle::Root()).AddChild(std::move(name));
}

GameObject* GameObject::AddChild(std::string name, Vec3 localPosition) {
    GameObject* child = mChildren.emplace_back(std::make_unique<GameObject>(std::move(name))).get();
    child->mParent = this;
    child->mActive = mActive;
    child->LocalPosition = localPosition;
    return child;
}

void GameObject::Destroy() {
    if (!mDying) Lifecycle::Destroy(std::array{this});
}

void GameObject::DestroyChildren() {
    // Walks a copy of the list, so the loop doesn't depend on mChildren staying as it is.
    for (GameObject* child : Children()) child->Destroy();
}

void GameObject::Attach(std::unique_ptr<Component> component, bool stepsFrames) {
    // Refers to the component itself and not to its slot, so it stays good if Build adds more
    // components and the vector grows.
    Component& added = *mComponents.emplace_back(std::move(component));
    added.mObject = this;
    added.mStepsFrames = stepsFrames;
    if (auto* widget = dynamic_cast<Widget*>(&added)) {
        // Set before the layout is noted, since NoteLayoutChange finds the canvas through mWidget.
        mWidget = widget;
        NoteLayoutChange();
    }
    Lifecycle::Building([&added] {
        Lifecycle::AwaitCreation(added);
        added.Build();
    });
}

// Objects mostly leave soon after they came, so the search runs from the back.
std::unique_ptr<GameObject> GameObject::Detach() {
    // Noted while the object still has its old parent; SetParent notes it again under the new one.
    // The object must have a parent.
    NoteLayoutChange();
    auto& siblings = mParent->mChildren;
    const auto place = std::find_if(siblings.rbegin(), siblings.rend(), [this](auto& s) { return s.get() == this; });
    auto self = std::move(*place);
    // A reverse iterator's base() is one element further on, so next() is needed to erase the slot
    // just emptied.
    siblings.erase(std::next(place).base());
    mParent = nullptr;
    return self;
}

void GameObject::SetActive(bool active) {
    // mShown is the object's own switch, mActive whether it and everything above it are on. Hiding
    // a parent leaves the child's mShown alone, so the child returns with it.
    if (mShown == active) return;
    mShown = active;
    NoteLayoutChange();
    RefreshActive();
}

// The whole subtree has its new state before the first hook runs.
void GameObject::RefreshActive() {
    std::vector<Component*> affected;
    const auto refresh = [&affected](auto& self, GameObject& object) -> void {
        // The parent's state is already new here, as the walk goes from the top down.
        const bool active = object.mShown && !object.mDying && object.mParent->mActive;
        // With no change here nothing below changes either, so a child that is itself hidden ends
        // the walk.
        if (active == object.mActive) return;
        object.mActive = active;
        for (const auto& component : object.mComponents) {
            if (!active) component->StopAllRoutines();
            affected.push_back(component.get());
        }
        for (const auto& child : object.mChildren) self(self, *child);
    };
    refresh(refresh, *this);
    for (Component* component : affected) Lifecycle::Sync(*component);
}

void GameObject::NoteLayoutChange() const {
    if (Canvas* canvas = mWidget ? mWidget->OwnCanvas() : nullptr) canvas->mStale = true;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    if (mDying) return;
    // Must be read before Detach, while the old parents still count.
    const Vec3 position = keepWorldPosition ? Position() : Vec3{};
    GameObject& home = parent ? *parent : Lifecycle::Root();
    auto self = Detach();
    home.mChildren.push_back(std::move(self));
    mParent = &home;
    // This offset came from the old place. It goes before SetPosition, which subtracts it.
    mLayoutPosition = {};
    NoteLayoutChange();
    if (keepWorldPosition) SetPosition(position);
    // Comes last, so hooks already see the new parent and position.
    RefreshActive();
}

void GameObject::SetSiblingIndex(int index) {
    if (mDying) return;
    GameObject* parent = mParent;
    auto self = Detach();
    // The count no longer includes this object: among three siblings the index is held to 0 to 2,
    // and 5 puts it last.
    parent->mChildren.insert(parent->mChildren.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
    mParent = parent;
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> children;
    children.reserve(mChildren.size());
    for (const auto& child : mChildren) children.push_back(child.get());
    return children;
}

std::vector<GameObject*> GameObject::Subtree() {
    std::vector<GameObject*> all;
    const auto collect = [&all](auto& self, GameObject& object) -> void {
        all.push_back(&object);
        for (const auto& child : object.mChildren) self(self, *child);
    };
    collect(collect, *this);
    return all;
}

GameObject* GameObject::Find(std::string_view name) {
    if (Name == name) return this;
    for (const auto& child : mChildren)
        if (GameObject* found = child->Find(name)) return found;
    return nullptr;
}

Matrix GameObject::Compose() const {
    // A canvas gives its own world matrix, so the walk ends here and the objects above it aren't
    // asked.
    if (Canvas* canvas = mWidget ? mWidget->AsCanvas() : nullptr) {
        canvas->LayOutIfStale();
        return canvas->ToWorld();
    }
    if (!Parent()) return LocalToParent();
    // The parent first: it may lay this object out.
    const Matrix above = mParent->Compose();
    return above * LocalToParent();
}

Matrix GameObject::LocalToWorld() const {
    return Compose();
}

float GameObject::ParentDepth() const {
    float depth = 0;
    // Depths simply add up; no parent's scale or rotation touches them.
    for (const GameObject* above = mParent; above; above = above->mParent) depth += above->LocalPosition.Z;
    return depth;
}

Vec3 GameObject::Position() const {
    // A widget is also placed by its layout, so its origin comes from its full matrix and not from
    // LocalPosition alone.
    if (mWidget) return {Compose().Origin, ParentDepth() + LocalPosition.Z};
    if (!Parent()) return LocalPosition;
    return {mParent->Compose()(LocalPosition.XY()), ParentDepth() + LocalPosition.Z};
}

void GameObject::MoveTo(Vec2 position) {
    const Vec2 local = Parent() ? mParent->Compose().Inverse()(position) : position;
    // Takes off the layout's share, so LocalPosition holds only the object's own offset.
    LocalPosition = {local - mLayoutPosition, LocalPosition.Z};
}

void GameObject::SetPosition(Vec3 position) {
    MoveTo(position.XY());
    // Under parents whose depths sum to 3, a world z of 5 is stored as 2.
    LocalPosition.Z = position.Z - ParentDepth();
}

Template::Template(std::string name, std::function<void(GameObject&)> build)
    : mName(std::move(name)), mBuild(std::move(build)) {
    static int lastId = 0;
    mId = ++lastId;
}

GameObject* Template::Instantiate(GameObject* parent) const {
    GameObject* object = GameObject::Create(mName, parent);
    // The object is already under its parent here, so mBuild can look upwards.
    Lifecycle::Building([&] { mBuild(*object); });
    return object;
}

}  // namespace Engine
