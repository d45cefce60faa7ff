#pragma once
// asphaltAllignment: the asphalt goal object (Mission_Control::AsphaltLayObj). At start it lines
// its road pieces up in a row, kAsphaltPieceSpacing apart from x = 0, each keeping its own height;
// the goal is met once every piece's floor has reached the top mark of its child
// "Asphalt_MaxLimit" (at once for a goal without pieces).

#include "engine/core/CachedFind.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class asphaltAllignment final : public engine::Component {
public:
    /// Local x distance between neighbouring road pieces (the width of a piece's art).
    static constexpr float kAsphaltPieceSpacing = 0.51150984f;

    /// The road pieces, in the order they are laid.
    std::vector<engine::Ref<engine::GameObject>> asphaltObj;
    bool ashphaltRisen = false;

    void allignAsphalt();
    bool CheckAsphaltRisen() const;

    void onSecondPass() override;
    void onFrame() override;

    static void describe(engine::TypeBuilder<asphaltAllignment>& t);

private:
    // Each piece's "Asphalt_MaxLimit", looked for every frame; by piece index.
    mutable engine::RuntimeOnly<std::vector<engine::CachedChildFind>> marks_;
};

} // namespace game
