/*
 * Sends review requests through a replaceable global pointer; the desktop default looks up the
 * settings on each request and uses whichever URL opener is current.
 */
#include "platform/InAppReview.h"

#include "platform/ServicesSettings.h"
#include "platform/UrlOpener.h"

namespace platform {

namespace {
DesktopInAppReview g_desktop;
InAppReview* g_review = &g_desktop;
} // namespace

void DesktopInAppReview::requestReview() {
    if (const ServicesSettings* s = servicesSettings()) urlOpener().open(s->storePageUrl);
}

InAppReview& inAppReview() { return *g_review; }
void setInAppReview(InAppReview* review) { g_review = review ? review : &g_desktop; }

} // namespace platform
