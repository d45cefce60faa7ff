# UI: canvas, rectangles and anchors, images, buttons, labels with rich text (SDL2_ttf with
# HarfBuzz shaping, fribidi for mixed directions, libunibreak for line breaks), pointer events, joystick, safe-area fitter.
engine_module(ui DEPS engine_core engine_render SDL2_ttf::SDL2_ttf PkgConfig::FRIBIDI PkgConfig::UNIBREAK)
