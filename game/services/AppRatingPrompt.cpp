/*
 * Registers one operation under its name and forwards it straight to the platform's in-app review
 * service.
 */
#include "game/services/AppRatingPrompt.h"

#include "engine/core/Reflect.h"
#include "platform/InAppReview.h"

namespace game {

void AppRatingPrompt::describe(engine::TypeBuilder<AppRatingPrompt>& t) { t.op("AskForRating", &AppRatingPrompt::AskForRating); }

void AppRatingPrompt::AskForRating() { platform::inAppReview().requestReview(); }

} // namespace game
