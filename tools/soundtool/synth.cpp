/*
 * Builds a sound by adding layers into one buffer of mono samples whose length is fixed at
 * construction. addLayer() picks the layer kind, reads its parameters with defaults, and
 * everything ends up in addTone() or addNoise(), which add to what is already there. Notes and
 * drums are step sequences that call these two once or more per sounding step. finish() comes
 * after the last layer, because it scales the mix as a whole. Noise comes from a seeded generator,
 * so the same layers give the same samples.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The fallback applies only to a missing key; a value that does not start with a number reads as
// 0.
double number(const Synth::Params& p, const char* key, double fallback)
{
    auto it = p.find(key);
    return it == p.end() ? fallback : std::strtod(it->second.c_str(), nullptr);
}

std::string text(const Synth::Params& p, const char* key, const char* fallback)
{
    auto it = p.find(key);
    return it == p.end() ? fallback : it->second;
}

// One cycle of a waveform at phase 0..1.
double wave(const std::string& kind, double phase)
{
    // Each shape stays within -1..1. The triangle runs from -1 at phase 0 through 1 at 0.5 and
    // back, so phase 0.25 and 0.75 both give 0. A name that matches none of the tests gives a
    // sine.
    if (kind == "square") {
        return phase < 0.5 ? 1.0 : -1.0;
    }
    if (kind == "saw") {
        return 2.0 * phase - 1.0;
    }
    if (kind == "triangle") {
        return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    }
    return std::sin(2.0 * kPi * phase);
}

// Linear attack, optional exponential decay and a linear release into the
// end of the layer.
double envelope(double t, double len, double attack, double release, double decay)
{
    // The three parts multiply, so attack and release may overlap in a short layer. A time of 0
    // switches its part off and also avoids a division by zero. After decay seconds the
    // exponential part has fallen to about 37 percent.
    double level = 1.0;
    if (attack > 0.0 && t < attack) {
        level = t / attack;
    }
    if (release > 0.0 && t > len - release) {
        level *= std::max(0.0, (len - t) / release);
    }
    if (decay > 0.0) {
        level *= std::exp(-t / decay);
    }
    return level;
}

// Note names such as "A4", "C#3", "Eb2" to Hz (A4 = 440).
bool noteFrequency(const std::string& name, double& hz)
{
    // Semitones above C, because octave numbers change at C and not at A.
    static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') {
        return false;
    }
    int semitone = kSemitone[name[0] - 'A'];
    size_t at = 1;
    if (at < name.size() && name[at] == '#') {
        ++semitone;
        ++at;
    } else if (at < name.size() && name[at] == 'b') {
        --semitone;
        ++at;
    }
    // Exactly one octave digit from 0 to 8 must be left after the optional accidental, so "A",
    // "A10" and "A9" are refused.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') {
        return false;
    }
    int octave = name[at] - '0';
    // A is 9 semitones above C, so A4 gives 0. Eb2 gives -24 + 3 - 9 = -30, about 77.8 Hz.
    int fromA4 = (octave - 4) * 12 + semitone - 9;
    hz = 440.0 * std::pow(2.0, fromA4 / 12.0);
    return true;
}

// A xorshift generator: the whole sequence follows from the seed, which keeps noise repeatable
// from run to run.
class Random {
public:
    explicit Random(unsigned seed) : mState(seed * 2654435761u + 0x9E3779B9u) {}
    // Uniform in -1..1.
    double next()
    {
        mState ^= mState << 13;
        mState ^= mState >> 17;
        mState ^= mState << 5;
        // Maps the 32-bit state to the range: 0 would give -1, 2147483648 gives 0, and the largest
        // state stays just below 1.
        return static_cast<double>(mState) / 2147483648.0 - 1.0;
    }

private:
    unsigned mState;
};

}  // namespace

// The buffer starts silent and never grows; whatever a layer would play past its end is cut off.
Synth::Synth(double seconds) : mSamples(static_cast<size_t>(std::max(0.0, seconds) * kRate), 0.0f) {}

bool Synth::addLayer(const std::string& kind, const Params& params, std::string& error)
{
    // Counts before the layer is built, because noise() takes this number as its default seed.
    ++mLayerCount;
    if (kind == "tone") {
        tone(params);
        return true;
    }
    if (kind == "noise") {
        noise(params);
        return true;
    }
    if (kind == "notes") {
        return notes(params, error);
    }
    if (kind == "drums") {
        return drums(params, error);
    }
    error = "unknown layer '" + kind + "'";
    return false;
}

// Mixes one tone into the buffer, starting at second at. The loop stops at the end of the tone or
// of the buffer, whichever comes first, and a length of 0 adds nothing, so t / len never divides
// by zero.
void Synth::addTone(const std::string& waveKind, double from, double to, double amp, double at, double len,
                    double attack, double release, double decay)
{
    const size_t first = static_cast<size_t>(std::max(0.0, at) * kRate);
    const size_t count = static_cast<size_t>(std::max(0.0, len) * kRate);
    double phase = 0.0;
    for (size_t i = 0; i < count && first + i < mSamples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Exponential glide sounds even to the ear.
        const double hz = (from > 0.0 && to > 0.0) ? from * std::pow(to / from, t / len) : from;
        // Going from 150 to 45 Hz, the pitch halfway is 150 * sqrt(0.3), about 82 Hz, not the 97.5
        // Hz of a linear glide.
        const double level = amp * envelope(t, len, attack, release, decay);
        mSamples[first + i] += static_cast<float>(level * wave(waveKind, phase));
        // The phase is summed step by step instead of computed from t, so the wave stays
        // continuous while the frequency changes. Dropping the whole cycles keeps it in the 0..1
        // that wave() expects.
        phase += hz / kRate;
        phase -= std::floor(phase);
    }
}

// Works like addTone(), with filtered noise in place of a waveform. Both cutoffs must be above 0
// for the ratio below; noise() raises smaller values to 1, and drums() passes fixed ones.
void Synth::addNoise(double amp, double at, double len, double attack, double release, double decay, double cutoff,
                     double cutoffEnd, bool highpass, unsigned seed)
{
    Random random(seed);
    const size_t first = static_cast<size_t>(std::max(0.0, at) * kRate);
    const size_t count = static_cast<size_t>(std::max(0.0, len) * kRate);
    double low = 0.0;
    for (size_t i = 0; i < count && first + i < mSamples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hz = cutoff * std::pow(cutoffEnd / cutoff, t / len);
        // One-pole low-pass; the high-pass is what the low-pass takes away.
        const double k = 1.0 - std::exp(-2.0 * kPi * hz / kRate);
        // low follows the white noise by the fraction k per sample. A higher cutoff gives a k
        // closer to 1, so low follows faster and more of the treble remains.
        const double white = random.next();
        low += k * (white - low);
        const double value = highpass ? white - low : low;
        mSamples[first + i] += static_cast<float>(amp * envelope(t, len, attack, release, decay) * value);
    }
}

void Synth::tone(const Params& p)
{
    // Without len the layer lasts as long as the whole sound, even when at moves its start; the
    // part past the end is cut.
    const double len = number(p, "len", mSamples.size() / static_cast<double>(kRate));
    const double from = number(p, "from", 440.0);
    // to falls back to from, so a tone without to keeps its pitch.
    addTone(text(p, "wave", "sine"), from, number(p, "to", from), number(p, "amp", 0.5), number(p, "at", 0.0), len,
            number(p, "attack", 0.002), number(p, "release", 0.01), number(p, "decay", 0.0));
}

void Synth::noise(const Params& p)
{
    const double len = number(p, "len", mSamples.size() / static_cast<double>(kRate));
    const double cutoff = std::max(1.0, number(p, "cutoff", 8000.0));
    // Without a seed, each noise layer uses its own layer number and so differs from the others.
    // Adding a layer in front of it changes that number and with it the noise; a fixed seed
    // prevents this.
    addNoise(number(p, "amp", 0.5), number(p, "at", 0.0), len, number(p, "attack", 0.002),
             number(p, "release", 0.01), number(p, "decay", 0.0), cutoff,
             std::max(1.0, number(p, "cutoff-end", cutoff)), text(p, "filter", "lowpass") == "highpass",
             static_cast<unsigned>(number(p, "seed", mLayerCount)));
}

// A step sequence over the whole sound, repeated: one word per step, a note
// name starts a note, "-" holds the previous one, "." is a rest.
bool Synth::notes(const Params& p, std::string& error)
{
    // Seconds per step: 120 beats per minute with 4 steps per beat give 0.125.
    const double step = 60.0 / number(p, "bpm", 120.0) / number(p, "steps-per-beat", 4.0);
    const double amp = number(p, "amp", 0.3);
    const double decay = number(p, "decay", 0.0);
    const std::string waveKind = text(p, "wave", "triangle");
    std::istringstream words(text(p, "seq", ""));
    std::vector<std::string> seq;
    for (std::string w; words >> w;) {
        seq.push_back(w);
    }
    if (seq.empty()) {
        error = "notes without seq";
        return false;
    }
    const double total = mSamples.size() / static_cast<double>(kRate);
    // Only whole steps are played. The small addend keeps a quotient that rounding left just below
    // a whole number, such as 15.9999999999, from losing its last step.
    const size_t steps = static_cast<size_t>(std::floor(total / step + 1e-9));
    for (size_t i = 0; i < steps; ++i) {
        const std::string& word = seq[i % seq.size()];
        if (word == "." || word == "-") {
            // Holds were already counted by the note before them, so they play nothing here. A "-"
            // with no note directly before its run of holds is silent.
            continue;
        }
        double hz;
        if (!noteFrequency(word, hz)) {
            error = "bad note '" + word + "'";
            return false;
        }
        size_t held = 1;
        // Looks ahead past the end of the sequence into its repeat, so "- A2" holds each A2 over
        // the following "-". In "A2 - . C3" the A2 lasts 2 steps, which is 0.25 seconds at the
        // default tempo.
        while (i + held < steps && seq[(i + held) % seq.size()] == "-") {
            ++held;
        }
        // The release takes at most half of the note, so very short notes still have a part before
        // the fade.
        addTone(waveKind, hz, hz, amp, i * step, held * step, 0.004, std::min(0.03, held * step / 2), decay);
    }
    return true;
}

// A drum pattern: "k" kick, "s" snare, "h" closed hat, "." rest, one
// character per step (blanks ignored), repeated over the whole sound.
bool Synth::drums(const Params& p, std::string& error)
{
    const double step = 60.0 / number(p, "bpm", 120.0) / number(p, "steps-per-beat", 4.0);
    const double amp = number(p, "amp", 0.5);
    std::string seq = text(p, "seq", "");
    // Blanks only group the steps for the reader.
    seq.erase(std::remove(seq.begin(), seq.end(), ' '), seq.end());
    if (seq.empty()) {
        error = "drums without seq";
        return false;
    }
    const double total = mSamples.size() / static_cast<double>(kRate);
    const size_t steps = static_cast<size_t>(std::floor(total / step + 1e-9));
    for (size_t i = 0; i < steps; ++i) {
        const double at = i * step;
        switch (seq[i % seq.size()]) {
        case 'k':
            // The kick is a sine that drops quickly in pitch and dies away within a quarter of a
            // second.
            addTone("sine", 150.0, 45.0, amp, at, 0.25, 0.001, 0.05, 0.08);
            break;
        case 's':
            // The snare is a burst of noise over a short, quieter tone. The step number as seed
            // makes the hits differ from each other but stay the same in every run.
            addNoise(amp * 0.6, at, 0.18, 0.001, 0.05, 0.05, 6000.0, 3000.0, false, static_cast<unsigned>(i));
            addTone("triangle", 190.0, 160.0, amp * 0.4, at, 0.1, 0.001, 0.03, 0.04);
            break;
        case 'h':
            // The hat uses the high-pass side of the filter and a very short decay, which leaves a
            // brief, bright tick.
            addNoise(amp * 0.35, at, 0.05, 0.0005, 0.02, 0.015, 5000.0, 5000.0, true, static_cast<unsigned>(i));
            break;
        case '.':
            break;
        default:
            error = std::string("bad drum '") + seq[i % seq.size()] + "'";
            return false;
        }
    }
    return true;
}

const std::vector<float>& Synth::finish()
{
    float peak = 0.0f;
    for (float s : mSamples) {
        peak = std::max(peak, std::fabs(s));
    }
    if (peak > 0.95f) {
        // One factor for all samples keeps the balance between the layers: a peak of 1.9 scales
        // everything by 0.5. A quieter mix is left alone and not raised.
        const float scale = 0.95f / peak;
        for (float& s : mSamples) {
            s *= scale;
        }
    }
    return mSamples;
}
