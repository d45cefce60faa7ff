/*
 * Loads clips by name, sharing one immutable copy per file, and turns failures into messages. load
 * wraps readClip, which checks the name, the engine and the path, then looks in the cache before
 * it opens and decodes the file.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/WavFile.h"
#include "engine/core/AssetPath.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

namespace engine {

// channels_ is kept at 1 or more because frames() divides by it: 6 samples in 2 channels make 3
// frames.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate < 1 ? 1 : sampleRate), // positions are divided by it
      channels_(channels < 1 ? 1 : channels),
      samples_(std::move(samples)) {}

namespace {

// Keyed by the file's path, so engines with different asset folders (tests) never share a clip.
// Only the main thread loads clips.
std::unordered_map<std::string, std::shared_ptr<const AudioClip>>& cache() {
    static std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips;
    return clips;
}

std::shared_ptr<const AudioClip> readClip(std::string_view name, std::string& error) {
    const std::string label = "audio clip \"" + std::string(name) + "\"";
    if (name.empty()) {
        error = "an audio clip needs a name";
        return nullptr;
    }
    if (!Engine::exists()) {
        error = label + ": no engine to take the assets folder from";
        return nullptr;
    }
    std::string outside;
    const auto resolved = assetFile(Engine::current().config().assetsDir / "sounds", name, ".wav", &outside);
    if (!resolved) {
        error = label + ": " + outside;
        return nullptr;
    }
    const std::filesystem::path& path = *resolved;
    auto& clips = cache();
    // The path has to be resolved before this lookup because it is the key, so even a cached clip
    // cannot be found without an engine.
    if (auto it = clips.find(path.string()); it != clips.end()) return it->second;

    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = label + ": no file " + path.string();
        return nullptr;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    std::string why;
    auto wav = decodeWav(bytes.str(), why);
    if (!wav) {
        error = label + ": " + path.string() + ": " + why;
        return nullptr;
    }
    auto clip = std::make_shared<const AudioClip>(std::string(name), wav->sampleRate, wav->channels, std::move(wav->samples));
    // The cache's own reference keeps a clip alive after its last user lets go, since nothing here
    // removes entries. Failed loads are not stored, so a later call tries again.
    clips.emplace(path.string(), clip);
    return clip;
}

} // namespace

std::shared_ptr<const AudioClip> AudioClip::load(std::string_view name, std::string* error) {
    std::string why;
    auto clip = readClip(name, why);
    if (!clip) {
        if (error) *error = why;
        else Log::error(why);
    }
    return clip;
}

} // namespace engine
