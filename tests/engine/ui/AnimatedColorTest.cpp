// Animators drive the colour of UI graphics: the level's full-screen fade is an image.

#include "UiFixture.h"

#include "engine/render/Animator.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ui_test {
namespace {

class AnimatedColorTest : public UiFixture {};

TEST_F(AnimatedColorTest, AnAnimatorFadesAnImageAndALabel) {
    registerRenderTypes();
    std::filesystem::create_directories(eng.dir() / "animators");
    // Both curves fall from 1 to 0. The first has no path, so it acts on the Animator's own
    // object; the second reaches the child "Text" and names no component, leaving it to be found
    // by its property. Without looping the end values hold instead of jumping back to 1.
    eng.write("animators/Out.json", R"({"states": [{"name": "Out", "clip": {"loop": false,
        "curves": [{"property": "color.a", "component": "Image", "keys": [[0, 1], [1, 0]]},
                   {"path": "Text", "property": "color.g", "keys": [[0, 1], [1, 0]]}]}}]})");
    // Starts before the load so that warnings from loading and from playing are both caught.
    LogCapture warnings;
    load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Fade", "rect": {}, "components": [{"type": "Image", "color": "#000000"}, {"type": "Animator", "controller": "Out"}],
         "children": [{"name": "Text", "rect": {}, "components": [{"type": "Label", "text": "hi"}]}]}]}]})");
    eng.frames(60);
    EXPECT_NEAR(find("Canvas/Fade").getComponent<Image>()->color.a, 0, 1e-4);
    EXPECT_NEAR(find("Canvas/Fade/Text").getComponent<Label>()->color.g, 0, 1e-4);
    // Only green is animated, so alpha must keep its exact value.
    EXPECT_EQ(find("Canvas/Fade/Text").getComponent<Label>()->color.a, 1);
    EXPECT_FALSE(warnings.contains(LogLevel::Warning, "has the property"));
}

} // namespace
} // namespace ui_test
