#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Widget;

// A node of the scene's tree. It owns its components and children; everything else holds a Handle.
class GameObject final : public Trackable {
public:
    // At the top of the scene, unless a parent is given.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    GameObject* AddChild(std::string name, Vec3 localPosition = {});
    explicit GameObject(std::string name);
    ~GameObject() override;

    // Leaves the tree and empties its handles now; the memory goes at the end of the frame.
    void Destroy();
    void DestroyChildren();

    // Constructs the component and runs its Build. Its hooks follow at once, or when the scene or template that is
    // being built is complete.
    template <class T, class... Args>
    T* Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* added = component.get();
        constexpr bool idle = requires { requires std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>; };
        Attach(std::move(component), !idle);
        return added;
    }
    // The first component that is a T (which may be an interface), or none.
    template <class T>
    T* Get() const {
        for (const auto& component : mComponents)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        for (const auto& component : mComponents)
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        return all;
    }
    // These three begin with the object itself, and include hidden objects.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !Parent() ? found : Parent()->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (auto child = mChildren.begin(); !found && child != mChildren.end(); ++child)
            found = (*child)->GetInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren() {
        std::vector<T*> all;
        for (GameObject* object : Subtree())
            if (T* found = object->Get<T>()) all.push_back(found);
        return all;
    }

    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    // Its own switch; IsActive also needs every ancestor's.
    bool IsShown() const { return mShown; }
    bool IsActive() const { return mActive; }

    // None at the top of the scene.
    GameObject* Parent() const { return mParent && mParent->mParent ? mParent : nullptr; }
    // Becomes the last child. The local transform stays as it is, unless the world position is to be kept.
    void SetParent(GameObject* parent, bool keepWorldPosition = false);
    // Clamped; later children draw over earlier ones in the interface.
    void SetSiblingIndex(int index);
    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    GameObject* Child(int index) const { return mChildren[index].get(); }
    std::vector<GameObject*> Children() const;
    // The object and all below it, parents first.
    std::vector<GameObject*> Subtree();
    // The first of that name in the subtree, or none.
    GameObject* Find(std::string_view name);

    // In the world; for a widget, its centre.
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    // Keeps the depth.
    void MoveTo(Vec2 position);
    void SetScale(float scale) { LocalScale = {scale, scale}; }
    Matrix LocalToWorld() const;
    Matrix LocalToParent() const { return Matrix::Place(LocalPosition.XY() + mLayoutPosition, LocalAngle, LocalScale); }
    Widget* AsWidget() const { return mWidget; }

    std::string Name, Tag;
    int Layer = 0;
    // For a widget: its offset, in interface units with y up, from the place that the layout gives it.
    Vec3 LocalPosition;
    // Degrees, counter-clockwise.
    float LocalAngle = 0;
    Vec2 LocalScale = {1, 1};

private:
    friend class Lifecycle;
    friend class Widget;

    void Attach(std::unique_ptr<Component> component, bool stepsFrames);
    std::unique_ptr<GameObject> Detach();
    void RefreshActive();
    void NoteLayoutChange() const;
    Matrix Compose() const;
    float ParentDepth() const;

    GameObject* mParent = nullptr;
    std::vector<std::unique_ptr<GameObject>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    Widget* mWidget = nullptr;
    Vec2 mLayoutPosition;
    bool mShown = true, mActive = true, mDying = false, mKept = false;
};

// A recipe for an object. Copies share the id, which is what pools go by.
class Template {
public:
    Template() = default;
    Template(std::string name, std::function<void(GameObject&)> build);
    // An object with one T, which builds the rest.
    template <class T, class... Args>
    static Template Of(std::string name, Args... args) {
        return Template(std::move(name), [=](GameObject& object) { object.Add<T>(args...); });
    }

    explicit operator bool() const { return mId != 0; }
    int Id() const { return mId; }
    const std::string& Name() const { return mName; }
    // Builds the whole object, and then runs its created and enabled hooks.
    GameObject* Instantiate(GameObject* parent = nullptr) const;

private:
    int mId = 0;
    std::string mName;
    std::function<void(GameObject&)> mBuild;
};

}  // namespace Engine
