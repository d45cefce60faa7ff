#pragma once
// Object: the base of scene objects and components, and the weak handle to them.
//
//   Object     owns a liveness token that outlives it
//   Ref<T>     weak handle: reads as empty once its object is destroyed
//   RuntimeOnly<T>  a member that copies as a fresh default value (live handles, caches)

#include <memory>
#include <utility>

namespace engine {

class Object {
public:
    Object() : token_(std::make_shared<Object*>(this)) {}
    // A copy is a new object with a token of its own.
    Object(const Object&) : token_(std::make_shared<Object*>(this)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { *token_ = nullptr; }

    /// False once the object has been destroyed (at the end of the frame it was marked in).
    bool alive() const { return *token_ != nullptr; }

private:
    template <class T> friend class Ref;
    std::shared_ptr<Object*> token_;
};

/// A weak handle to an Object. Never keep a raw pointer across frames: keep a Ref.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) token_ = static_cast<const Object*>(object)->token_;
    }
    Ref(T& object) : Ref(&object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return token_ && *token_ ? static_cast<T*>(*token_) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { token_.reset(); }

private:
    std::shared_ptr<Object*> token_;
};

/// A member that is not copied with its component: the copy starts from a default value.
template <class T>
class RuntimeOnly {
public:
    RuntimeOnly() = default;
    RuntimeOnly(const RuntimeOnly&) {}
    RuntimeOnly& operator=(const RuntimeOnly&) { return *this; }
    RuntimeOnly(RuntimeOnly&&) = default;
    RuntimeOnly& operator=(RuntimeOnly&&) = default;
    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T value_{};
};

} // namespace engine
