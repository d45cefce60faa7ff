#pragma once
// CachedFind: World::find(name or path) for a component that asks every frame — kept from one
// call to the next and looked up again only when the world's findVersion() has moved, so the
// answer is always the one find() would give.
//
//   CachedFind("Canvas/ControlsWindow/Time").get(world)   the object, or null
//   CachedComponent<T>("Main Camera").get(world)           the first T on that object, or null
//   CachedChildFind("Circle").get(object)                  object.find("Circle"), or null
//   CachedLookup().get(object, key, find)                  find(), kept for that object and key
//   KeptComponent<T>().get(object)                         object->getComponent<T>(), or null

#include "engine/core/Cached.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <string>
#include <utility>

namespace engine {

class CachedFind {
public:
    explicit CachedFind(std::string nameOrPath) : path_(std::move(nameOrPath)) {}

    GameObject* get(const World& world) {
        return found_.get(world.findVersion(), [&] { return Ref<GameObject>(world.find(path_)); }).get();
    }

private:
    std::string path_;
    Cached<Ref<GameObject>> found_;
};

/// Any lookup below an object (by name, by a tool's place, ...): kept while the object, the
/// caller's key for what is looked for and the world's findVersion stay the same. Every change of
/// the names or order of an object's children moves the world's findVersion too.
class CachedLookup {
public:
    template <class Find>
    GameObject* get(const GameObject& from, int key, Find&& find) {
        if (from_.get() != &from || key_ != key) {
            from_ = const_cast<GameObject*>(&from);
            key_ = key;
            found_ = {};
        }
        return found_.get(from.world().findVersion(), [&] { return Ref<GameObject>(find()); }).get();
    }

private:
    Ref<GameObject> from_;
    int key_ = -1;
    Cached<Ref<GameObject>> found_;
};

class CachedChildFind {
public:
    explicit CachedChildFind(std::string path) : path_(std::move(path)) {}
    GameObject* get(const GameObject& from) {
        return lookup_.get(from, 0, [&] { return from.find(path_); });
    }

private:
    std::string path_;
    CachedLookup lookup_;
};

template <class T>
class KeptComponent {
public:
    T* get(const GameObject* object) {
        if (!object) return nullptr;
        // Components are only ever appended or removed, so the first T stays the first as long
        // as it lives on that object; a removed one reads as empty.
        T* kept = component_.get();
        if (!kept || &kept->gameObject() != object) {
            kept = object->getComponent<T>();
            component_ = kept;
        }
        return kept;
    }

private:
    Ref<T> component_;
};

template <class T>
class CachedComponent {
public:
    explicit CachedComponent(std::string nameOrPath) : object_(std::move(nameOrPath)) {}

    T* get(const World& world) { return component_.get(object_.get(world)); }

private:
    CachedFind object_;
    KeptComponent<T> component_;
};

} // namespace engine
