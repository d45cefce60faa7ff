#include "engine/ui/Ui.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"

namespace engine {

void registerUiTypes() {
    auto& r = ComponentRegistry::instance();
    r.add<Canvas>();
    r.add<RectTransform>();
    r.add<Image>();
    r.add<Label>();
    r.add<Button>();
    r.add<Joystick>();
    r.add<SafeAreaFitter>();
}

} // namespace engine
