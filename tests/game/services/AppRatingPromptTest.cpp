/*
 * Sends AskForRating by its message name to a prompt in a loaded scene and checks that exactly one
 * review request results and that no preference is left changed.
 */
#include "game/services/AppRatingPrompt.h"
#include "game/services/ServicesTypes.h"

#include "platform/InAppReview.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

TEST(AppRatingPromptTest, AskForRatingRequestsTheReviewAndNothingElse) {
    game::registerServicesTypes();
    testing_support::TestEngine eng("rating");
    eng.write("scenes/5.json", R"({"objects": [{"name": "Main Camera", "components": [{"type": "AppRatingPrompt"}]}]})");
    eng.start();
    ASSERT_TRUE(eng->scenes().loadNow("5"));
    platform::RecordingInAppReview review;
    platform::setInAppReview(&review);
    eng->world().find("Main Camera")->sendMessage("AskForRating");
    // The recorder is a local, so it is unset before it goes away.
    platform::setInAppReview(nullptr);
    EXPECT_EQ(review.requests, 1);
    EXPECT_FALSE(eng->prefs().dirty()) << "the callers record the request themselves";
}
