# Audio: clips from WAV files, sources, the global pause, and a mixer on an SDL device (or silence).
engine_module(audio DEPS engine_core SDL2::SDL2)

# Synthesises the game's sounds into assets/sounds/ (run by hand; its output is committed).
add_executable(make_sounds tools/make_sounds.cpp)
target_link_libraries(make_sounds PRIVATE engine_audio)
