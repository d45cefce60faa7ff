// How the UI's frame grows with the canvas (see Scaling.h for how the sizes are measured and the
// figure worked out):
//
//   scaling_ui   a frame of a canvas of N elements in rows of 100: images, every tenth a button,
//                every hundredth a label; three labels and three images change each frame and
//                the mouse moves over them — pointer events, both repaints and the overlay drawn
//                into a back end that keeps only a count and a hash of what it is given
//
// Each size checks that every element was drawn (two triangles each) in every frame, and that
// what was drawn hashes alike in every round; the hashes are printed beside the figure, so that
// two builds can be shown to have drawn the same.

#include "Scaling.h"

#include "UiEngine.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

using namespace engine;

namespace {

using bench::threadCpuSeconds;
constexpr int kRounds = 5, kFrames = 20, kChanging = 3, kPerRow = 100;

/// Shows nothing; counts the triangles it is given and hashes their corners and colours.
class HashingBackend final : public RenderBackend {
public:
    uint64_t hash = 1469598103934665603ull, triangles = 0;
    Vec2 outputSize() const override { return {1920, 1080}; }
    void setViewport(const PixelRect& r) override { viewport_ = r; }
    PixelRect viewport() const override { return viewport_; }
    void clear(Color) override {}
    TextureId createTexture(int, int, const uint8_t*) override { return ++textures_; }
    void updateTexture(TextureId, const uint8_t*) override {}
    void destroyTexture(TextureId) override {}
    bool saveScreenshot(const std::filesystem::path&, std::string*) override { return false; }

protected:
    void startFrame() override {}
    void present() override {}
    void submitTriangles(const RenderVertex* v, int, const int* idx, int count, TextureId) override {
        triangles += count / 3;
        for (int i = 0; i < count; ++i) {
            const RenderVertex& p = v[idx[i]];
            const float values[6] = {p.position.x, p.position.y, p.color.r, p.color.g, p.color.b, p.color.a};
            for (float f : values) {
                uint32_t bits;
                std::memcpy(&bits, &f, 4);
                hash = (hash ^ bits) * 1099511628211ull;
            }
        }
    }

private:
    PixelRect viewport_;
    TextureId textures_ = 0;
};

std::string score(int label, int frame) { return "Score " + std::to_string(frame * 100 + label); }

struct Screen {
    explicit Screen(int n) {
        auto b = std::make_unique<HashingBackend>();
        backend = b.get();
        engine = bench::uiEngine(dir, std::move(b));
        build(n);
        engine->frame(1 / 60.f);
    }
    ~Screen() {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    static RectTransform& stretch(GameObject& o) {
        RectTransform& r = o.addComponent<RectTransform>();
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        r.sizeDelta = {};
        return r;
    }
    void build(int n) {
        World& w = engine->world();
        GameObject& canvas = w.createObject("Canvas");
        canvas.addComponent<Canvas>();
        GameObject& window = w.createObject("Window", &canvas);
        stretch(window);
        const int rows = (n + kPerRow - 1) / kPerRow;
        GameObject* row = nullptr;
        for (int i = 0; i < n; ++i) {
            if (i % kPerRow == 0) {
                row = &w.createObject("Row", &window);
                RectTransform& r = stretch(*row);
                r.anchorMin = {0, float(i / kPerRow) / rows};
                r.anchorMax = {1, float(i / kPerRow + 1) / rows};
            }
            GameObject& e = w.createObject("Element", row);
            RectTransform& r = e.addComponent<RectTransform>();
            r.anchorMin = r.anchorMax = {(i % kPerRow + 0.5f) / kPerRow, 0.5f};
            r.sizeDelta = {16, 8};
            if (i % 100 == 50) {
                Label& label = e.addComponent<Label>();
                label.text = score(int(labels.size()), 0);
                labels.push_back(&label);
                continue;
            }
            Image& image = e.addComponent<Image>();
            if (images.size() < kChanging) images.push_back(&image);
            if (i % 10 == 0) e.addComponent<Button>();
        }
        elements = n;
    }
    void frame(int f) {
        for (size_t i = 0; i < labels.size() && i < kChanging; ++i) labels[i]->text = score(int(i), f);
        for (size_t i = 0; i < images.size(); ++i) images[i]->color = {1, float(f % 10) / 10, float(i) / kChanging, 1};
        engine->input().mouseMove({float(f * 97 % 1920), float(f * 53 % 1080)});
        engine->frame(1 / 60.f);
    }

    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("bench-scaling-ui-" + std::to_string(::getpid()));
    std::unique_ptr<Engine> engine;
    HashingBackend* backend = nullptr;
    std::vector<Label*> labels;
    std::vector<Image*> images;
    int elements = 0;
};

std::map<int, uint64_t> g_hashes; // by size: what its first round drew

double uiFrame(int n, bool& ok) {
    Screen s(n);
    s.backend->hash = 1469598103934665603ull;
    double seconds = 0;
    for (int f = 1; f <= kFrames; ++f) {
        s.backend->triangles = 0;
        const double t = threadCpuSeconds();
        s.frame(f);
        seconds += threadCpuSeconds() - t;
        ok = ok && s.backend->triangles == uint64_t(2 * s.elements);
    }
    const auto [known, first] = g_hashes.emplace(n, s.backend->hash);
    ok = ok && known->second == s.backend->hash;
    return seconds / kFrames;
}

void BM_ScalingUi(benchmark::State& state) {
    bench::runScaling(state, {{"scaling_ui", uiFrame}}, kRounds);
    for (const auto& [n, hash] : g_hashes)
        std::printf("scaling_ui_work %d elements drawn per frame, hash %016llx\n", n, static_cast<unsigned long long>(hash));
}
BENCHMARK(BM_ScalingUi)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

FIGURES_MAIN({})
