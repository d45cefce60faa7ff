// level_window_shot ASSETS OUT.png [OPERATION]: plays level "1" in a window and saves a
// screenshot with one of its windows open — the pause window unless another level-controller
// operation is named (createSuccessfulWindow, createFailedWindow, createHintsWindow, ...). The
// window has no scripted input, so the run plays a copy of the shipped assets whose level "1"
// holds one more object: a component of this program that calls the operation after 150 frames,
// as a button would. Frame 240 is saved, once the window has moved in.

#include "app/RunOptions.h"
#include "app/WindowRunner.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/level/GameScript.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct CallLevelAfterFrames : engine::Component {
    int frames = 0;
    std::string operation;
    int seen = 0;
    void onFrame() override {
        if (++seen != frames) return;
        engine::GameObject* camera = engine::world().find("Main Camera");
        auto* level = camera ? camera->getComponent<game::GameScript>() : nullptr;
        const engine::OperationInfo* op = level ? level->type().operation(operation) : nullptr;
        if (op) op->call(*level, {});
        else engine::Log::error("level_window_shot: no level controller operation \"" + operation + "\"");
    }
    static void describe(engine::TypeBuilder<CallLevelAfterFrames>& t) {
        t.field("frames", &CallLevelAfterFrames::frames).field("operation", &CallLevelAfterFrames::operation);
    }
};

// The shipped assets, linked folder by folder, with scenes/1.json rewritten.
bool makeAssets(const fs::path& shipped, const fs::path& out, const std::string& operation) {
    fs::create_directories(out / "scenes");
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "scenes") fs::create_directory_symlink(fs::absolute(entry.path()), out / entry.path().filename());
    std::ifstream in(shipped / "scenes" / "1.json");
    if (!in) return false;
    nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    if (scene.is_discarded() || !scene.contains("objects")) return false;
    scene["objects"].push_back({{"name", "PauseAfter"}, {"components", {{{"type", "CallLevelAfterFrames"}, {"frames", 150}, {"operation", operation}}}}});
    std::ofstream(out / "scenes" / "1.json") << scene.dump();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: level_window_shot ASSETS OUT.png [OPERATION]\n");
        return 2;
    }
    const std::string operation = argc == 4 ? argv[3] : "createpausedwindow";
    const fs::path work = fs::temp_directory_path() / ("level-window-shot-" + std::to_string(::getpid()));
    if (!makeAssets(argv[1], work / "assets", operation)) {
        std::fprintf(stderr, "cannot read %s/scenes/1.json\n", argv[1]);
        return 1;
    }
    engine::ComponentRegistry::instance().add<CallLevelAfterFrames>();
    app::RunOptions o;
    o.scene = "1";
    o.frames = 240;
    o.screenshot = argv[2];
    o.assetsDir = work / "assets";
    o.dataDir = work / "data";
    const int result = app::runWindow(o);
    std::error_code ec;
    fs::remove_all(work, ec);
    return result;
}
