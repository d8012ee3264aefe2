/*
 * Builds the whole WAV image in memory, a 44-byte header followed by the samples, and writes it in
 * one go. The helpers append values low byte first, as RIFF requires, whatever the byte order of
 * the host.
 */
#include "engine/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

void put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::vector<char>& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

void putTag(std::vector<char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

bool WavWriter::write(const AudioClip& clip, const std::string& path) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(clip.frameCount() * 2);
    const std::uint32_t rate = static_cast<std::uint32_t>(clip.sampleRate());
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // Leaves out the tag and this field itself: 44 - 8 = 36.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, rate);
    // Bytes per second, at two bytes per mono frame.
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : clip.samples()) {
        // Clamping first keeps the result within 16 bits: 1.5 is stored as 32767 and -1 as -32767.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        put16(out, static_cast<std::uint16_t>(v));
    }
    std::ofstream file(path, std::ios::binary);
    if (file) file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // Covers both a failed open and a failed write.
    if (!file) {
        Log::warning("Cannot write '" + path + "'");
        return false;
    }
    return true;
}

}  // namespace engine
