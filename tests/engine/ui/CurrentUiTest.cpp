// The current UI is the first UiSystem of the newest engine, whatever engines and systems came
// and went before.

#include "UiFixture.h"

namespace ui_test {
namespace {

UiSystem& addUi(Engine& engine) {
    return static_cast<UiSystem&>(engine.addSubsystem(std::make_unique<UiSystem>(shippedFontTable())));
}

TEST(CurrentUi, IsTheFirstUiOfTheNewestEngine) {
    testing_support::TestEngine outer{"ui-outer"};
    outer.start();
    EXPECT_EQ(UiSystem::current(), nullptr) << "an engine without a UI";
    UiSystem& first = addUi(*outer);
    EXPECT_EQ(UiSystem::current(), &first);
    addUi(*outer);
    EXPECT_EQ(UiSystem::current(), &first) << "a second UI added later";
    {
        testing_support::TestEngine inner{"ui-inner"};
        inner.start();
        EXPECT_EQ(UiSystem::current(), nullptr) << "the newest engine has none";
        UiSystem& own = addUi(*inner);
        EXPECT_EQ(UiSystem::current(), &own);
    }
    EXPECT_EQ(UiSystem::current(), &first) << "the newer engine ended";
    outer.stop();
    EXPECT_EQ(UiSystem::current(), nullptr) << "no engine";
    // A new engine (perhaps where the old one was) with its own UI.
    outer.start();
    EXPECT_EQ(UiSystem::current(), nullptr);
    UiSystem& again = addUi(*outer);
    EXPECT_EQ(UiSystem::current(), &again);
}

} // namespace
} // namespace ui_test
