# Rendering: cameras, sprites, lines, masks, particles, animators; SDL2 and headless back ends.
engine_module(render DEPS engine_core engine_physics SDL2::SDL2 SDL2_image::SDL2_image)
