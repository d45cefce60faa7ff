#pragma once
// SmallList<T, N>: a list of plain values whose first N live inside it; only a longer one takes
// room of its own. For the short lists nearly every object of a level has exactly one of (a
// collider's fixtures, the links a pose is watched through): a level of thousands then makes and
// frees no block per object for them.
//
//   push_back / clear / size / empty / [i] / begin..end   as a vector's, in order

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

template <class T, size_t N>
class SmallList {
    static_assert(std::is_trivially_copyable_v<T> && N > 0);

public:
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }
    T& operator[](size_t i) { return data()[i]; }
    const T& operator[](size_t i) const { return data()[i]; }

    void push_back(const T& value) {
        if (size_ < N) {
            inline_[size_] = value;
        } else {
            if (size_ == N) spill_.assign(inline_, inline_ + N);
            spill_.push_back(value);
        }
        ++size_;
    }
    void clear() {
        size_ = 0;
        spill_.clear();
    }

private:
    // Past N, every item is in spill_ (the first N copied there when it grew).
    T* data() { return size_ <= N ? inline_ : spill_.data(); }
    const T* data() const { return size_ <= N ? inline_ : spill_.data(); }

    T inline_[N]{};
    uint32_t size_ = 0;
    std::vector<T> spill_;
};

} // namespace engine
