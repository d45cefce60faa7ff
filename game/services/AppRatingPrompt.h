#pragma once
// AppRatingPrompt: the rating hook on a level's "Main Camera". AskForRating hands the request to
// the platform's review request; the callers expect nothing back and record the request themselves.

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class AppRatingPrompt final : public engine::Component {
public:
    void AskForRating();

    static void describe(engine::TypeBuilder<AppRatingPrompt>& t);
};

} // namespace game
