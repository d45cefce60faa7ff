/*
 * Converts between WAV bytes and interleaved float samples. Decoding walks the chunk list first,
 * noting the format fields and a view of the sample bytes, and checks them only after the walk, so
 * the two chunks may come in either order. Encoding writes one fixed 44-byte header followed by
 * the samples. Both directions assemble integers byte by byte, low byte first, so the host's byte
 * order does not matter.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

uint32_t readU32(std::string_view b, size_t at) {
    // The cast to uint8_t keeps a negative char from spreading its sign into the higher bytes.
    // Bytes 44 AC 00 00 (hex) give 0xAC44, or 44100. The caller must make sure four bytes exist at
    // `at`.
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t readU16(std::string_view b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }

void putU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}
void putU16(std::string& out, uint16_t v) {
    out.push_back(char(v & 0xff));
    out.push_back(char(v >> 8));
}

constexpr uint16_t kPcm = 1;
constexpr uint32_t kMaxSampleRate = 384000;

} // namespace

std::optional<WavData> decodeWav(std::string_view bytes, std::string& error) {
    auto fail = [&](std::string why) {
        error = std::move(why);
        return std::nullopt;
    };
    // Twelve bytes cover the RIFF tag, its length and the WAVE tag, so the fixed offsets below
    // stay in range.
    if (bytes.size() < 12) return fail("too short for a WAV file (" + std::to_string(bytes.size()) + " bytes)");
    if (bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return fail("not a RIFF WAVE file");

    bool haveFormat = false;
    uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
    uint32_t rate = 0;
    std::optional<std::string_view> data;
    // The RIFF length is often wrong in files written by streaming tools; the chunks are what count.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const uint32_t length = readU32(bytes, at + 4);
        const size_t body = at + 8;
        // The loop condition guarantees body <= bytes.size(), so this subtraction cannot wrap.
        if (length > bytes.size() - body)
            return fail("chunk '" + std::string(id) + "' claims " + std::to_string(length) + " bytes but only " +
                        std::to_string(bytes.size() - body) + " remain (truncated file?)");
        if (id == "fmt ") {
            // Sixteen bytes hold all the fields read here; a longer chunk is accepted and its
            // extra bytes are skipped.
            if (length < 16) return fail("format chunk too short (" + std::to_string(length) + " bytes)");
            format = readU16(bytes, body);
            channels = readU16(bytes, body + 2);
            rate = readU32(bytes, body + 4);
            blockAlign = readU16(bytes, body + 12);
            bits = readU16(bytes, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            // Only a view into `bytes`, copied at the end; if there are several data chunks, the
            // last one counts.
            data = bytes.substr(body, length);
        }
        // A length of 5 advances by 6. If the final pad byte is absent, `at` lands one past the
        // end and the loop simply stops.
        at = body + length + (length & 1); // chunks are padded to even lengths
    }
    if (!haveFormat) return fail("no format chunk");
    if (format != kPcm) return fail("sample format " + std::to_string(format) + " (only 16-bit PCM is read)");
    if (bits != 16) return fail(std::to_string(bits) + "-bit samples (only 16-bit PCM is read)");
    if (channels != 1 && channels != 2) return fail(std::to_string(channels) + " channels (only mono or stereo)");
    if (rate == 0 || rate > kMaxSampleRate) return fail("sample rate " + std::to_string(rate) + " Hz");
    // Two bytes per sample: 2 for mono, 4 for stereo. This also rules out a zero divisor in the
    // frame check below.
    if (blockAlign != channels * 2) return fail("block size " + std::to_string(blockAlign) + " does not match the channels");
    if (!data) return fail("no data chunk");
    if (data->size() % blockAlign != 0)
        return fail("data chunk of " + std::to_string(data->size()) + " bytes is not a whole number of frames");

    WavData out;
    out.sampleRate = int(rate);
    out.channels = channels;
    out.samples.resize(data->size() / 2);
    // Dividing by 32768 maps -32768 to exactly -1, and 32767 to just under 1.
    for (size_t i = 0; i < out.samples.size(); ++i)
        out.samples[i] = float(int16_t(readU16(*data, i * 2))) / 32768.f;
    return out;
}

std::string encodeWav(const WavData& d) {
    const auto dataBytes = uint32_t(d.samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF length leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    putU32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    putU32(out, 16);
    putU16(out, kPcm);
    putU16(out, uint16_t(d.channels));
    putU32(out, uint32_t(d.sampleRate));
    putU32(out, uint32_t(d.sampleRate * d.channels * 2));
    putU16(out, uint16_t(d.channels * 2));
    putU16(out, 16);
    out += "data";
    putU32(out, dataBytes);
    // Clamping before scaling keeps the result within -32767..32767, so the narrowing to 16 bits
    // cannot wrap.
    for (float s : d.samples)
        putU16(out, uint16_t(int16_t(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f))));
    return out;
}

} // namespace engine
