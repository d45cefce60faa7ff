// The engine spine's costs: per-frame dispatch of a 10,000-object scene beside a plain loop of
// virtual calls over the same components, and loading that scene's file beside parsing its JSON.
// The dispatch figure takes the two sides in turn in the same run, and counts the calls each made.

#include "Figures.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

using namespace engine;

namespace {

constexpr int kObjects = 10000;

// Raised by one in each Spinner::onFrame. BM_FrameDispatchRatio compares it before and after a
// side, so both sides must go through that method for their counts to match.
long long g_calls = 0;

struct Spinner : Component {
    float speed = 1;
    float angle = 0;
    void onFrame() override {
        angle += speed;
        ++g_calls;
    }
    static void describe(TypeBuilder<Spinner>& t) { t.field("speed", &Spinner::speed).field("angle", &Spinner::angle); }
};

struct Fixture {
    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;
    Fixture() {
        Log::setConsoleEnabled(false);
        ComponentRegistry::instance().add<Spinner>();
        // The process id keeps two runs at the same time from writing into, or deleting, each
        // other's folder.
        dir = std::filesystem::temp_directory_path() / ("bench-core-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "scenes");
        std::ofstream out(dir / "scenes" / "big.json");
        out << "{\"objects\": [";
        for (int i = 0; i < kObjects; ++i) {
            // Object 1234 gets the name o1234, position (34, 12, 0) and speed 1 (1234 % 7 is 2,
            // times 0.5). A comma goes before each object but the first, which keeps the array
            // valid JSON.
            out << (i ? "," : "") << "{\"name\": \"o" << i << "\", \"transform\": {\"position\": [" << i % 100 << ", "
                << i / 100 << ", 0]}, \"components\": [{\"type\": \"Spinner\", \"speed\": " << (i % 7) * 0.5 << "}]}";
        }
        out << "]}";
        out.close();
        EngineConfig c;
        c.assetsDir = dir;
        c.prefsFile = dir / "prefs.json";
        engine = std::make_unique<Engine>(c);
    }
    ~Fixture() {
        // Members are destroyed after the destructor's body, so without this reset the folder
        // would go while the engine still had it as its assets folder.
        engine.reset();
        std::filesystem::remove_all(dir);
    }
};

// Built on the first call and shared by the benchmarks, which keeps the writing of the scene file
// out of their timed loops.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// The pointers are borrowed from the loaded scene's objects, so callers gather them after loadNow
// and must not load again while they use the list.
std::vector<Component*> allComponents(Engine& engine) {
    std::vector<Component*> all;
    engine.world().forEachObject(true, [&](GameObject& o) {
        for (auto& c : o.components()) all.push_back(c.get());
        return false;
    });
    return all;
}

void BM_EngineFrame(benchmark::State& state) {
    Fixture& f = fixture();
    f.engine->scenes().loadNow("big");
    for (auto _ : state) f.engine->frame(1.f / 60.f);
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_PlainVirtualLoop(benchmark::State& state) {
    Fixture& f = fixture();
    f.engine->scenes().loadNow("big");
    const std::vector<Component*> all = allComponents(*f.engine);
    for (auto _ : state) {
        for (Component* c : all) c->onFrame();
        // Makes the compiler treat the angles as read here, so it cannot drop or merge the writes
        // of successive passes.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

void BM_FrameDispatchRatio(benchmark::State& state) {
    Fixture& f = fixture();
    f.engine->scenes().loadNow("big");
    const std::vector<Component*> all = allComponents(*f.engine);
    bool same = true;
    double ratio = 0;
    auto calls = [&](auto&& side) {
        const long long before = g_calls;
        side();
        // One wrong count keeps `same` false for the rest of the run; later good calls cannot hide
        // it.
        same = same && g_calls - before == kObjects;
    };
    for (auto _ : state)
        ratio = bench::interleavedRatio([&] { calls([&] { f.engine->frame(1.f / 60.f); }); },
                                        [&] {
                                            calls([&] {
                                                for (Component* c : all) c->onFrame();
                                                benchmark::ClobberMemory();
                                            });
                                        },
                                        40, 10);
    if (!same) return state.SkipWithError("the two sides did not make the same calls");
    state.counters["ratio"] = ratio;
    bench::reportFigure("frame_dispatch_ratio", ratio, 3.0);
}
BENCHMARK(BM_FrameDispatchRatio)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SceneLoad(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        if (!f.engine->scenes().loadNow("big")) state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_SceneLoad)->Unit(benchmark::kMillisecond);

void BM_ParseOnly(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        // Opened inside the loop, so each pass pays for reading the file as well as for parsing
        // it.
        std::ifstream in(f.dir / "scenes" / "big.json");
        auto doc = nlohmann::json::parse(in);
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);

} // namespace

// The benchmarks are named here as strings, so renaming either function means changing this line
// too.
FIGURES_MAIN({{"scene_load_ratio", "BM_SceneLoad", "BM_ParseOnly", 3.0}})
