// The world copies templates from whatever source it is given, knowing nothing of files: a
// source made here in memory is asked for each template once, and its failures reach the log.

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/TemplateSource.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <map>

using namespace engine;

namespace {

// Templates by name, each a root with one child.
struct MemorySource final : TemplateSource {
    bool exists(std::string_view name) const override { return name == "crate" || name == "barrel"; }
    std::unique_ptr<GameObject> build(std::string_view name, World& world, std::string* error) override {
        ++builds[std::string(name)];
        if (!exists(name)) {
            *error = "template \"" + std::string(name) + "\" not found in memory";
            return nullptr;
        }
        auto root = world.makeDetached(std::string(name));
        root->addDetachedChild(world.makeDetached("lid"));
        return root;
    }
    std::map<std::string, int> builds;
};

TEST(TemplateSource, TheWorldCopiesWhatItsSourceBuildsAndReportsWhatItCannot) {
    Log::setConsoleEnabled(false);
    Clock clock;
    World world(clock);
    MemorySource source;
    const TemplateRef crate{"crate"}, missing{"bottle"};
    EXPECT_FALSE(crate.exists(world)) << "no source yet";
    world.setTemplates(&source);
    EXPECT_TRUE(crate.exists(world));
    EXPECT_FALSE(missing.exists(world));

    GameObject* first = crate.instantiate(world);
    GameObject* second = crate.instantiateAt(world, {3, 4, 0}, 0);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(world.find("crate/lid"), first->child(0));
    EXPECT_EQ(second->transform().position().x, 3.f);
    EXPECT_EQ(source.builds["crate"], 1) << "later copies come from the first build";

    LogCapture log;
    EXPECT_EQ(missing.instantiate(world), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "template \"bottle\" not found in memory"));
    EXPECT_EQ(world.objectCount(), 4u);
}

} // namespace
