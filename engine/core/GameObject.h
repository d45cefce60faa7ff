#pragma once
// GameObject: a scene object — name, tag, layer, active flag, parent and ordered children,
// transform, components.
//
//   setActive / activeSelf / activeInHierarchy
//   parent / children / root / setParent (keeping the world pose or not)
//   find("a/b/c")           child path below this object;  findDescendant(name)  any depth
//   addComponent<T>() / getComponent<T>() / getComponents<T>()
//   getComponentInChildren<T>(includeInactive) / getComponentsInChildren<T>() / getComponentInParent<T>()
//   sendMessage(op, arg)    calls the operation named `op` on every component that has one
//
// Objects are created, copied and destroyed through World (World.h).

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Object.h"
#include "engine/core/SiblingList.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

class GameObject final : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    GameObject* parent() const { return parent_; }
    /// The topmost ancestor (the object itself when it is a root).
    GameObject& root();
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t index) const { return children_.items()[index].get(); }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_.items(); }
    /// Moves the object under `parent` (null: to the top of its scene), as the last child.
    void setParent(GameObject* parent, bool keepWorldPose = true);
    /// Appends a child while a tree is built, before it is placed in the world.
    GameObject& addDetachedChild(std::unique_ptr<GameObject> child);
    /// Number of ancestors; a root has depth 0.
    int depth() const;
    /// "Canvas/PausedWindow/batch2" relative to the root.
    std::string path() const;
    bool isChildOf(const GameObject& ancestor) const;

    /// The direct child named `name`, or the object at the child path "a/b/c"; inactive ones too.
    GameObject* find(std::string_view path) const;
    /// The first object named `name` among the descendants, depth first.
    GameObject* findDescendant(std::string_view name) const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return *world_; }
    /// True for objects kept across scene loads.
    bool persistent() const;
    /// Destroyed at the end of this frame (by World::destroy on it or an ancestor).
    bool destroyPending() const;
    /// Changes whenever the tree below this object (itself included) gains, loses or moves an
    /// object, shows or hides one, or gains, loses, enables or disables a component: a reader that
    /// finds the stamp it saw last knows the tree is made up as it was (the UI keeps what it looks
    /// up on its elements by this). Positions and component fields are not covered.
    uint64_t treeStamp() const { return treeStamp_; }

    template <class T, class... Args> T& addComponent(Args&&... args);
    /// Adds a component made elsewhere (scene loader, copies); its type table must be set.
    Component& addComponent(std::unique_ptr<Component> component, const TypeInfo& type);
    template <class T> T* getComponent() const;
    template <class T> std::vector<T*> getComponents() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    /// On this object or the nearest ancestor.
    template <class T> T* getComponentInParent() const;
    const ComponentList& components() const { return components_; }
    Component* getComponent(std::string_view typeName) const;

    /// Calls operation `op` on every component of this object that has it; logs an error when none has.
    bool sendMessage(std::string_view op, const OpArg& arg = {});

private:
    friend class World;
    friend class Component;
    friend class NameIndex;
    void refreshActiveInHierarchy(bool parentActive);
    void noteTreeChange(); // a new stamp for this object and every ancestor
    template <class F> void forEachInTree(bool includeInactive, F&& f) const;

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false; // false until the object is placed in the world
    bool live_ = false;              // placed in the world: lifecycle callbacks apply
    bool destroyMarked_ = false;
    bool indexed_ = false; // in the world's name index: placed in the tree
    // The other objects of the same name in that index, linked through the objects themselves.
    GameObject* prevSameName_ = nullptr;
    GameObject* nextSameName_ = nullptr;
    uint64_t treeStamp_ = 0;
    GameObject* parent_ = nullptr;
    SiblingList children_;
    ComponentList components_;
    Transform transform_{*this};
};

template <class F>
void GameObject::forEachInTree(bool includeInactive, F&& f) const {
    if (!includeInactive && !(live_ ? activeInHierarchy_ : activeSelf_)) return;
    if (f(*this)) return;
    for (const auto& c : children_.items()) c->forEachInTree(includeInactive, f);
}

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    auto* raw = new T(std::forward<Args>(args)...);
    addComponent(std::unique_ptr<Component>(raw), TypeInfo::of<T>());
    return *raw;
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_)
        if (auto* t = componentCast<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = componentCast<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    forEachInTree(includeInactive, [&](const GameObject& o) {
        if (!found) found = o.getComponent<T>();
        return found != nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    forEachInTree(includeInactive, [&](const GameObject& o) {
        for (T* t : o.getComponents<T>()) out.push_back(t);
        return false;
    });
    return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}

} // namespace engine
