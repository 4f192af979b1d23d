// Build-time tool: writes the slide sound, a short soft whoosh, as a 16-bit mono PCM WAVE file.
// The sound is made from filtered noise so that no sound file needs to live in the sources;
// the noise is seeded, so every build writes the same bytes.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kSeconds = 0.25;

std::vector<std::int16_t> whoosh() {
    const int count = int(kRate * kSeconds);
    std::vector<std::int16_t> samples(std::size_t(count), 0);
    std::uint32_t seed = 0x2545F491u;
    double low = 0, band = 0; // state of the sweeping band-pass filter
    double smooth = 0;        // a gentle low-pass after it, to take the hiss off
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / (count - 1); // 0 .. 1 over the sound
        seed = seed * 1664525u + 1013904223u;
        const double noise = double(seed >> 8) / double(1u << 23) - 1.0;

        // The band's centre glides up and back down: the "slide" of a panel passing by.
        const double centre = 350.0 + 1100.0 * std::sin(std::numbers::pi * t);
        const double f = 2.0 * std::sin(std::numbers::pi * centre / kRate);
        const double damping = 1.1;
        const double high = noise - low - damping * band;
        band += f * high;
        low += f * band;
        smooth += 0.25 * (band - smooth);

        // Smooth fade in and out, peaking a little before the middle.
        const double envelope = std::pow(std::sin(std::numbers::pi * std::pow(t, 0.8)), 2.0);
        const double value = 0.8 * smooth * envelope;
        const double clipped = std::fmax(-1.0, std::fmin(1.0, value));
        samples[std::size_t(i)] = std::int16_t(std::lround(clipped * 32767.0));
    }
    return samples;
}

void put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: makeslidesound <output.wav>\n";
        return 2;
    }
    const std::vector<std::int16_t> samples = whoosh();
    const auto dataSize = std::uint32_t(samples.size() * 2);

    std::string out;
    out += "RIFF";
    put(out, 36 + dataSize, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);        // size of the format chunk
    put(out, 1, 2);         // PCM
    put(out, 1, 2);         // mono
    put(out, kRate, 4);     // samples a second
    put(out, kRate * 2, 4); // bytes a second
    put(out, 2, 2);         // bytes a frame
    put(out, 16, 2);        // bits a sample
    out += "data";
    put(out, dataSize, 4);
    for (std::int16_t sample : samples)
        put(out, std::uint16_t(sample), 2);

    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(out.data(), std::streamsize(out.size()));
    file.close();
    if (!file) {
        std::cerr << "makeslidesound: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
