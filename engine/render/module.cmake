# Rendering: cameras, sprites, lines, masks, particles, animators; SDL2 and headless back ends.
engine_module(render DEPS engine_core engine_physics SDL2::SDL2 SDL2_image::SDL2_image)

# The window smoke test: the render sample drawn under Xvfb, its screenshot checked for a picture.
find_program(XVFB_RUN xvfb-run)
if(GAME_BUILD_TESTS AND XVFB_RUN)
  add_executable(png_check "${CMAKE_SOURCE_DIR}/tests/smoke/PngCheck.cpp")
  target_link_libraries(png_check PRIVATE SDL2::SDL2 SDL2_image::SDL2_image)
  add_test(NAME render_window_smoke
           COMMAND sh "${CMAKE_SOURCE_DIR}/tests/smoke/window_smoke.sh" $<TARGET_FILE:game_app>
                   $<TARGET_FILE:png_check> "${CMAKE_BINARY_DIR}/smoke/render_sample.png")
  set_tests_properties(render_window_smoke PROPERTIES TIMEOUT 120)
endif()
