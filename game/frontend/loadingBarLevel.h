#pragma once
// loadingBarLevel: fills a loading bar over `loadingtime` game seconds, a hundredth at a time,
// the first at once. The bar stays full after that (the value goes on rising past 1).

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
template <class T> class TypeBuilder;
}

namespace game {

class loadingBarLevel final : public engine::Component {
public:
    float loadingtime = 0; ///< seconds
    engine::Ref<engine::Image> loadingbar;
    float timeincrement = 0;

    void Incrementloading();

    void onSecondPass() override;

    static void describe(engine::TypeBuilder<loadingBarLevel>& t);
};

} // namespace game
