// The UI's cost per frame: a canvas of 120 buttons (image, button, caption) and 60 labels, six
// of which show a new score every frame, the mouse moving over it every frame — pointer events,
// two repaint passes and the overlay drawn into a back end that takes pixels (so text is laid
// out and rendered as in a window) — beside a plain loop that places the same rectangles, tests
// the pointer against them once and lays out and renders the six new texts. Both sides count
// the texts they laid out in a checked frame; the counts are printed beside the figure and a
// mismatch fails the run. Also the cost of laying out a mixed Arabic and Latin label.

#include "Figures.h"

#include "UiEngine.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include <unistd.h>

using namespace engine;

namespace {

constexpr int kButtons = 120;
constexpr int kLabels = 60;
constexpr int kChanging = 6; // the first labels: a score that moves every frame

/// Draws nothing but takes pixels like a window's back end, and counts the texture uploads.
class UploadCountingBackend final : public RenderBackend {
public:
    int uploads = 0;
    Vec2 outputSize() const override { return {1920, 1080}; }
    void setViewport(const PixelRect& r) override { viewport_ = r; }
    PixelRect viewport() const override { return viewport_; }
    void clear(Color) override {}
    TextureId createTexture(int, int, const uint8_t*) override {
        ++uploads;
        return ++textures_;
    }
    void updateTexture(TextureId, const uint8_t*) override { ++uploads; }
    void destroyTexture(TextureId) override {}
    bool saveScreenshot(const std::filesystem::path&, std::string*) override { return false; }

protected:
    void startFrame() override { uploads = 0; }
    void present() override {}
    void submitTriangles(const RenderVertex*, int, const int*, int, TextureId) override {}

private:
    PixelRect viewport_;
    TextureId textures_ = 0;
};

std::string score(int label, int frame) { return "<b>Score</b> " + std::to_string(frame * 100 + label); }

struct Scene {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("bench-ui-" + std::to_string(::getpid()));
    std::unique_ptr<Engine> engine;
    std::vector<RectTransform*> rects;
    std::vector<Label*> scores;
    UploadCountingBackend* backend = nullptr;

    Scene() {
        auto b = std::make_unique<UploadCountingBackend>();
        backend = b.get();
        engine = bench::uiEngine(dir, std::move(b));

        World& w = engine->world();
        GameObject& canvas = w.createObject("Canvas");
        canvas.addComponent<Canvas>();
        GameObject& window = w.createObject("Window", &canvas);
        RectTransform& wr = window.addComponent<RectTransform>();
        wr.anchorMin = {0, 0};
        wr.anchorMax = {1, 1};
        wr.sizeDelta = {};
        for (int i = 0; i < kButtons; ++i) {
            GameObject& b = w.createObject("Button", &window);
            RectTransform& r = b.addComponent<RectTransform>();
            r.anchorMin = r.anchorMax = {(i % 12 + 0.5f) / 12.f, (i / 12 + 0.5f) / 10.f};
            r.sizeDelta = {140, 90};
            b.addComponent<Image>();
            b.addComponent<Button>();
            GameObject& caption = w.createObject("Text", &b);
            RectTransform& cr = caption.addComponent<RectTransform>();
            cr.anchorMin = {0, 0};
            cr.anchorMax = {1, 1};
            cr.sizeDelta = {};
            caption.addComponent<Label>().text = "Button " + std::to_string(i);
            rects.push_back(&r);
        }
        for (int i = 0; i < kLabels; ++i) {
            GameObject& l = w.createObject("Label", &window);
            RectTransform& r = l.addComponent<RectTransform>();
            r.anchoredPosition();
            r.setAnchoredPosition({static_cast<float>(i * 10 - 300), static_cast<float>(i * 5 - 150)});
            r.sizeDelta = {300, 60};
            Label& label = l.addComponent<Label>();
            label.text = score(i, 0);
            if (i < kChanging) scores.push_back(&label);
        }
        engine->frame(1 / 60.f);
    }
    ~Scene() {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

Scene& scene() {
    static Scene s;
    return s;
}

int g_engineTexts = -1, g_plainTexts = -1;
constexpr int kCheckedFrame = 1 << 20;

void BM_UiFrame(benchmark::State& state) {
    Scene& s = scene();
    int frame = 0;
    auto step = [&] {
        ++frame;
        for (int i = 0; i < kChanging; ++i) s.scores[i]->text = score(i, frame);
        s.engine->input().mouseMove({static_cast<float>(frame * 7 % 1920), static_cast<float>(frame * 3 % 1080)});
        s.engine->frame(1 / 60.f);
    };
    for (auto _ : state) step();
    frame = kCheckedFrame - 1;
    step();
    g_engineTexts = s.backend->uploads;
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);

// The least a frame must do: place every rectangle from its parent's, test one point, lay out
// and render the texts that changed.
void BM_PlainRectangles(benchmark::State& state) {
    Scene& s = scene();
    const Affine2 canvas = Affine2::trs({960, 540}, 0, {1, 1});
    TextLayout::Settings settings;
    settings.fonts = &UiSystem::current()->fonts();
    settings.font = s.scores[0]->font;
    const float scale = Canvas::rootOf(s.scores[0]->gameObject())->scaleFactor();
    settings.pixelSize = s.scores[0]->fontSize * scale;
    settings.sizeScale = scale;
    settings.boxWidth = 300 * scale;
    settings.wrap = s.scores[0]->wrap;
    int frame = 0, texts = 0;
    auto step = [&] {
        ++frame;
        texts = 0;
        for (int i = 0; i < kChanging; ++i) {
            const TextLayout layout = TextLayout::build(RichText::parse(score(i, frame)), settings);
            benchmark::DoNotOptimize(layout.rasterize(s.scores[i]->color).rgba.data());
            ++texts;
        }
        const Vec2 p{static_cast<float>(frame * 7 % 1920), static_cast<float>(frame * 3 % 1080)};
        int hits = 0;
        for (RectTransform* r : s.rects) {
            const Vec2 anchor{(r->anchorMin.x - 0.5f) * 1920, (r->anchorMin.y - 0.5f) * 1080};
            const Affine2 m = canvas * Affine2::trs(anchor, 0, {1, 1}) * Affine2::trs({}, 0, {1, 1});
            const Vec2 local = m.inverse().apply(p);
            hits += std::fabs(local.x) <= r->sizeDelta.x * 0.5f && std::fabs(local.y) <= r->sizeDelta.y * 0.5f;
        }
        benchmark::DoNotOptimize(hits);
    };
    for (auto _ : state) step();
    frame = kCheckedFrame - 1;
    step();
    g_plainTexts = texts;
}
BENCHMARK(BM_PlainRectangles)->Unit(benchmark::kMicrosecond);

void BM_MixedLabelLayout(benchmark::State& state) {
    FontLibrary fonts(std::filesystem::path(GAME_ASSETS_DIR) / "settings" / "fonts.json");
    const RichText text = RichText::parse(
        "Level 12 \xe2\x80\x94 \xd8\xa7\xd9\x84\xd9\x85\xd8\xb3\xd8\xaa\xd9\x88\xd9\x89 \xd9\xa1\xd9\xa2 <b>done</b> "
        "\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85 <color=#ffcc00>gold</color> and more words to wrap inside the box");
    TextLayout::Settings settings;
    settings.fonts = &fonts;
    settings.font = "arabic";
    settings.pixelSize = 32;
    settings.boxWidth = 400;
    settings.wrap = true;
    for (auto _ : state) benchmark::DoNotOptimize(TextLayout::build(text, settings));
}
BENCHMARK(BM_MixedLabelLayout)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    const int rc = bench::runWithFigures(argc, argv, {{"ui_frame_ratio", "BM_UiFrame", "BM_PlainRectangles", 30.0}});
    if (g_engineTexts < 0 || g_plainTexts < 0) return rc; // a side was not run (filtered out)
    std::printf("ui_frame_work texts laid out %d / %d\n", g_engineTexts, g_plainTexts);
    if (g_engineTexts != g_plainTexts) {
        std::fprintf(stderr, "ui_frame_ratio: the two sides laid out different texts\n");
        return 1;
    }
    return rc;
}
