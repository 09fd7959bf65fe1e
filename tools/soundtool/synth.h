// Renders sound layers (tones, filtered noise, note and drum patterns) into
// a mono sample buffer. Everything is computed from the layer parameters and
// a fixed-seed generator, so the same source gives the same samples.
#pragma once

#include <map>
#include <string>
#include <vector>

class Synth {
public:
    static constexpr int kRate = 44100;

    using Params = std::map<std::string, std::string>;

    explicit Synth(double seconds);

    // Adds one layer; false with a message when the kind or a value is bad.
    bool addLayer(const std::string& kind, const Params& params, std::string& error);
    // Scales the mix down when it would clip, and returns it.
    const std::vector<float>& finish();

private:
    void tone(const Params& p);
    void noise(const Params& p);
    bool notes(const Params& p, std::string& error);
    bool drums(const Params& p, std::string& error);

    void addTone(const std::string& wave, double from, double to, double amp, double at, double len,
                 double attack, double release, double decay);
    void addNoise(double amp, double at, double len, double attack, double release, double decay, double cutoff,
                  double cutoffEnd, bool highpass, unsigned seed);

    std::vector<float> mSamples;
    unsigned mLayerCount = 0;
};
