/*
 * Keeps the object tree consistent: an object owns its children and components, while a plain
 * pointer leads back to its parent. Changes of structure relink the object, restamp its ancestors
 * and tell the world that its finds have changed. Active state flows down from parent to child
 * once an object is live, with the world told of each change on the way.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children and components go first, while their parent still exists for them to see.
    children_.clear();
    // Left to the member destructors, transform_ would go first, being declared last; clearing
    // here lets components go while it still exists.
    components_.clear();
}

void GameObject::setName(std::string name) {
    if (!indexed_) {
        name_ = std::move(name);
        world_->findsChanged(); // a child path below a detached tree reads names too
        return;
    }
    // The object leaves the index under its old name and enters it under the new one, so the name
    // must change between these two calls.
    world_->unindexName(*this);
    name_ = std::move(name);
    world_->indexName(*this);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    noteTreeChange();
    // An object not yet live only records its flag; activeInHierarchy_ is worked out once it is
    // placed.
    if (!live_) return;
    refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::refreshActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // No change here means none below, so the walk ends: an object switched on under an inactive
    // parent stays inactive.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    world_->findsChanged();
    world_->activationChanged(*this, now);
    // A callback above may have deactivated us again; children follow what we are now.
    for (size_t i = 0; i < children_.size(); ++i) children_.items()[i]->refreshActiveInHierarchy(activeInHierarchy_);
}

void GameObject::noteTreeChange() {
    // One counter for all objects: a stamp is never handed out twice.
    static uint64_t stamps = 0;
    const uint64_t stamp = ++stamps;
    // Every ancestor gets the same stamp, so a reader at any level notices a change anywhere below
    // it.
    for (GameObject* o = this; o; o = o->parent_) o->treeStamp_ = stamp;
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

int GameObject::depth() const {
    int d = 0;
    for (const GameObject* o = parent_; o; o = o->parent_) ++d;
    return d;
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

// An object is not its own child, which is why setParent tests for that case separately.
bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

bool GameObject::destroyPending() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o->destroyMarked_) return true;
    return false;
}

bool GameObject::persistent() const {
    // Kept objects are listed by root only, so a descendant is judged by its topmost ancestor.
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    for (const auto& r : world_->keptRoots())
        if (r.get() == o) return true;
    return false;
}

void GameObject::setParent(GameObject* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    if (parent == this || (parent && parent->isChildOf(*this))) {
        Log::error("Cannot put '" + path() + "' under its own descendant.");
        return;
    }
    // World values depend on the parent chain, so they are read before the object moves.
    Vec3 pos = transform_.position();
    float rot = transform_.rotation();
    Vec3 scale = transform_.lossyScale();
    // Ownership passes to self here. When the object is not in its sibling list nothing has
    // changed yet, and returning leaves it as it was.
    std::unique_ptr<GameObject> self = world_->siblingsOf(*this).takeOut(*this);
    if (!self) {
        Log::error("Cannot move '" + path() + "': it is not placed in the world.");
        return;
    }
    noteTreeChange(); // the old ancestors lost it
    parent_ = parent;
    Transform::noteEdit();
    if (parent)
        parent->children_.push_back(std::move(self));
    else
        world_->sceneRoots_.push_back(std::move(self));
    // The earlier call climbed the old parent chain; this one climbs the new.
    noteTreeChange();
    world_->findsChanged();
    if (keepWorldPose) {
        transform_.setPosition(pos);
        transform_.setRotation(rot);
        Vec3 ps = parent ? parent->transform_.lossyScale() : Vec3{1, 1, 1};
        // World scale 6 under a parent scale of 2 gives local scale 3; a parent scale of 0 gives 0
        // instead of dividing by zero.
        auto div = [](float a, float b) { return b != 0.f ? a / b : a; };
        transform_.setLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    if (live_) refreshActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

GameObject& GameObject::addDetachedChild(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    Transform::noteEdit();
    children_.push_back(std::move(child));
    noteTreeChange();
    GameObject& placed = *children_.items().back();
    world_->findsChanged();
    // Below a parent that is not indexed, the new child stays out of the index too.
    if (indexed_) world_->indexTree(placed);
    return placed;
}

// Takes one path part per turn: "a/b" looks for "a" here, then "b" below it. The first child with
// a matching name is followed without going back, so a second "a" is not searched. An empty path
// yields null, not this object.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* o = this;
    while (!path.empty() && o) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (const auto& c : o->children_.items())
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        o = next;
    }
    return const_cast<GameObject*>(o == this ? nullptr : o);
}

// Searches a child's whole subtree before its next sibling, so a deep match under the first child
// wins over the second child itself.
GameObject* GameObject::findDescendant(std::string_view name) const {
    for (const auto& c : children_.items()) {
        if (c->name_ == name) return c.get();
        if (GameObject* g = c->findDescendant(name)) return g;
    }
    return nullptr;
}

Component& GameObject::addComponent(std::unique_ptr<Component> component, const TypeInfo& type) {
    Component& c = *component;
    // Owner and type are set before the world hears of the component, since both are needed to
    // work with it.
    c.gameObject_ = this;
    c.type_ = &type;
    components_.push_back(std::move(component));
    noteTreeChange();
    if (live_) world_->componentAdded(c);
    return c;
}

Component* GameObject::getComponent(std::string_view typeName) const {
    for (const auto& c : components_)
        if (c->type().name() == typeName) return c.get();
    return nullptr;
}

bool GameObject::sendMessage(std::string_view op, const OpArg& arg) {
    bool received = false;
    // Index loop: an operation may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (const OperationInfo* info = c->type().operation(op)) {
            received = true;
            info->call(*c, arg);
        }
    }
    if (!received) Log::error("Message '" + std::string(op) + "' to '" + path() + "' has no receiver.");
    return received;
}

} // namespace engine
