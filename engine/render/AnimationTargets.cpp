/*
 * Keeps two process-wide tables, one for float and one for sprite properties, that map
 * "Type.property" to the functions that reach it on a component. Modules add entries, a colour
 * counting as four floats, and the animator looks them up while binding a clip and then keeps the
 * pointers. One lock covers the map operations, but not the later use of a returned target.
 */
#include "engine/render/AnimationTargets.h"

#include <map>
#include <mutex>

namespace engine {

namespace {

struct Tables {
    std::mutex mutex;
    std::map<std::string, FloatTarget, std::less<>> floats;
    std::map<std::string, SpriteTarget, std::less<>> sprites;
};

// Built on first use, so registration works even during static initialisation.
Tables& tables() {
    static Tables t;
    return t;
}

std::string key(std::string_view type, std::string_view property) {
    return std::string(type) + "." + std::string(property);
}

} // namespace

void AnimationTargets::addFloat(const std::string& type, const std::string& property, FloatTarget target) {
    std::lock_guard lock(tables().mutex);
    tables().floats[key(type, property)] = std::move(target);
}

void AnimationTargets::addColor(const std::string& type, const std::string& property,
                                std::function<Color(const Component&)> get, std::function<void(Component&, Color)> set) {
    static constexpr const char* kChannels[4] = {"r", "g", "b", "a"};
    for (int i = 0; i < 4; ++i) {
        // Captures i by value, since the stored functions outlive the loop.
        auto channel = [i](Color& c) -> float& { return i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a; };
        addFloat(type, property + "." + kChannels[i],
                 {[get, channel](const Component& c) {
                      Color col = get(c);
                      return channel(col);
                  },
                  [get, set, channel](Component& c, float v) {
                      // Reads the whole colour first, so animating "color.a" leaves the other
                      // channels as they are.
                      Color col = get(c);
                      channel(col) = v;
                      set(c, col);
                  }});
    }
}

void AnimationTargets::addSprite(const std::string& type, const std::string& property, SpriteTarget target) {
    std::lock_guard lock(tables().mutex);
    tables().sprites[key(type, property)] = std::move(target);
}

// The pointer stays good while other entries are added: map nodes do not move, and nothing here
// erases them.
const FloatTarget* AnimationTargets::findFloat(std::string_view type, std::string_view property) {
    std::lock_guard lock(tables().mutex);
    auto it = tables().floats.find(key(type, property));
    return it == tables().floats.end() ? nullptr : &it->second;
}

const SpriteTarget* AnimationTargets::findSprite(std::string_view type, std::string_view property) {
    std::lock_guard lock(tables().mutex);
    auto it = tables().sprites.find(key(type, property));
    return it == tables().sprites.end() ? nullptr : &it->second;
}

} // namespace engine
