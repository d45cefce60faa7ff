#include "platform/AdvertSdk.h"

#include "platform/DesktopAdvertSdk.h"
#include "platform/ServicesSettings.h"

namespace platform {

namespace {
AdvertSdk* g_sdk = nullptr;

// Made on first use, so a run that never shows adverts never starts the SDK's thread.
DesktopAdvertSdk& desktopSdk() {
    static DesktopAdvertSdk sdk([] {
        const ServicesSettings* s = servicesSettings();
        return s ? s->desktopAdverts : DesktopAdvertBehaviour{};
    }());
    return sdk;
}
} // namespace

AdvertSdk& advertSdk() { return g_sdk ? *g_sdk : desktopSdk(); }
void setAdvertSdk(AdvertSdk* sdk) { g_sdk = sdk; }

} // namespace platform
