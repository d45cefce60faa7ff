#pragma once
// loadingTextFlash: the loading screen's word with one, two, three dots in turn, a step every
// 0.1 game seconds from the moment the screen shows. The word is the label's text at that moment
// (the current language's, written by the language layer).

#include "engine/core/Component.h"

#include <array>
#include <string>

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class loadingTextFlash final : public engine::Component {
public:
    std::array<std::string, 3> loadingtxt;
    int count = 0;

    void flashLoadingTxt();

    void onSecondPass() override;

    static void describe(engine::TypeBuilder<loadingTextFlash>& t);
};

} // namespace game
