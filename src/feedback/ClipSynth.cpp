#include "feedback/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>



namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr float kPeak = 0.7f;  // loudest sample of any clip, leaving headroom for overlaps

// Attack then exponential decay, reaching silence at the end of the clip.
double Envelope(double t, double length, double attack, double decay) {
  double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  double fall = std::exp(-t / decay);
  double tail = std::clamp((length - t) / 0.01, 0.0, 1.0);  // last 10 ms fade to zero
  return rise * fall * tail;
}

// Deterministic white noise.
struct Noise {
  uint32_t state = 0x9E3779B9u;
  double Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state / 2147483648.0 - 1.0;
  }
};

std::vector<float> Normalised(std::vector<float> samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  if (peak > 0)
    for (float& s : samples) s *= kPeak / peak;
  return samples;
}

size_t Length(double seconds, int rate) { return static_cast<size_t>(seconds * rate); }
}  // namespace

const std::vector<std::string>& ClipSynth::Names() {
  static const std::vector<std::string> names{"pop",      "key",      "correct",  "wrong",    "reveal.1", "reveal.2",
                                              "reveal.3", "reveal.4", "reveal.5", "reveal.6", "reveal.7", "reveal.8",
                                              "cleared",  "gift",     "coin",     "locked"};
  return names;
}

std::vector<float> ClipSynth::Render(const std::string& name, int rate) {
  if (rate <= 0) return {};
  if (name == "pop") return Pop(rate);
  if (name == "key") return Key(rate);
  if (name == "correct") return Correct(rate);
  if (name == "wrong") return Wrong(rate);
  if (name.rfind("reveal.", 0) == 0 && name.size() == 8 && name[7] >= '1' && name[7] <= '8') return Reveal(name[7] - '1', rate);
  if (name == "cleared") return Cleared(rate);
  if (name == "gift") return Gift(rate);
  if (name == "coin") return Coin(rate);
  if (name == "locked") return Locked(rate);
  return {};
}

// A sine that drops quickly in pitch: the soft "bloop" of a bubble.
std::vector<float> ClipSynth::Pop(int rate) {
  const double length = 0.09;
  std::vector<float> out(Length(length, rate));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    double freq = 320 + 520 * std::exp(-t / 0.018);
    phase += kTwoPi * freq / rate;
    out[i] = static_cast<float>(std::sin(phase) * Envelope(t, length, 0.002, 0.03));
  }
  return Normalised(std::move(out));
}

// A short burst of bright noise over a faint high tick.
std::vector<float> ClipSynth::Key(int rate) {
  const double length = 0.035;
  std::vector<float> out(Length(length, rate));
  Noise noise;
  double previous = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    double n = noise.Next();
    double bright = n - previous;  // first difference: keeps the click high and light
    previous = n;
    double tick = 0.5 * std::sin(kTwoPi * 2400 * t);
    out[i] = static_cast<float>((0.6 * bright + tick) * Envelope(t, length, 0.0005, 0.006));
  }
  return Normalised(std::move(out));
}

// A major chord arpeggiated upwards (C6, E6, G6, C7), each note ringing on.
std::vector<float> ClipSynth::Correct(int rate) {
  const double length = 0.5;
  const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
  std::vector<float> out(Length(length, rate));
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / rate, sum = 0;
    for (int k = 0; k < 4; ++k) {
      double start = 0.045 * k;
      if (t < start) continue;
      double u = t - start;
      double tone = std::sin(kTwoPi * notes[k] * u) + 0.25 * std::sin(kTwoPi * 2 * notes[k] * u);
      sum += tone * Envelope(u, length - start, 0.004, 0.16);
    }
    out[i] = static_cast<float>(sum);
  }
  return Normalised(std::move(out));
}

// Two low detuned tones with a touch of noise, falling slightly: a soft "nope".
std::vector<float> ClipSynth::Wrong(int rate) {
  const double length = 0.32;
  std::vector<float> out(Length(length, rate));
  Noise noise;
  double pa = 0, pb = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    double f = 150 - 30 * t / length;
    pa += kTwoPi * f / rate;
    pb += kTwoPi * f * 1.5 / rate;
    // Squarish through soft clipping gives the buzz; the fifth above keeps it from sounding like a hum.
    double buzz = std::tanh(2.5 * std::sin(pa)) + 0.35 * std::tanh(2.0 * std::sin(pb)) + 0.08 * noise.Next();
    out[i] = static_cast<float>(buzz * Envelope(t, length, 0.006, 0.12));
  }
  return Normalised(std::move(out));
}

namespace {
// A soft bell: a sine with a quiet octave and twelfth, struck and left to ring.
double Bell(double freq, double t, double length, double decay) {
  double tone = std::sin(kTwoPi * freq * t) + 0.2 * std::sin(kTwoPi * 2 * freq * t) + 0.06 * std::sin(kTwoPi * 3 * freq * t);
  return tone * Envelope(t, length, 0.004, decay);
}

// Notes struck one after another (start times in seconds), each ringing to the end of the clip.
std::vector<float> Notes(int rate, double length, const std::vector<std::pair<double, double>>& notes, double decay) {
  std::vector<float> out(Length(length, rate));
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / rate, sum = 0;
    for (auto [start, freq] : notes)
      if (t >= start) sum += Bell(freq, t - start, length - start, decay);
    out[i] = static_cast<float>(sum);
  }
  return Normalised(std::move(out));
}
}  // namespace

// One step up a major pentatonic scale from G5 per row of the vertical word, so the reveal climbs.
std::vector<float> ClipSynth::Reveal(int step, int rate) {
  static const double scale[] = {784.0, 880.0, 987.8, 1174.7, 1318.5, 1568.0, 1760.0, 1975.5};
  return Notes(rate, 0.28, {{0, scale[step]}}, 0.09);
}

// A short fanfare: G5, C6, E6, then the C major chord together.
std::vector<float> ClipSynth::Cleared(int rate) {
  return Notes(rate, 0.58, {{0, 784.0}, {0.09, 1046.5}, {0.18, 1318.5}, {0.3, 1046.5}, {0.3, 1318.5}, {0.3, 1568.0}},
               0.14);
}

// A quick sparkle: a run of high notes falling into place.
std::vector<float> ClipSynth::Gift(int rate) {
  std::vector<std::pair<double, double>> notes;
  const double run[] = {1568.0, 1975.5, 2349.3, 2637.0, 3136.0, 2637.0, 3136.0};
  for (int k = 0; k < 7; ++k) notes.push_back({0.04 * k, run[k]});
  return Notes(rate, 0.5, notes, 0.1);
}

// The two-tone ping of a coin landing: B5 then E6.
std::vector<float> ClipSynth::Coin(int rate) { return Notes(rate, 0.22, {{0, 987.8}, {0.06, 1318.5}}, 0.06); }

// A muted double knock, low and short: not allowed yet.
std::vector<float> ClipSynth::Locked(int rate) {
  const double length = 0.2;
  std::vector<float> out(Length(length, rate));
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / rate, sum = 0;
    for (double start : {0.0, 0.09}) {
      if (t < start) continue;
      double u = t - start;
      double freq = 180 + 120 * std::exp(-u / 0.01);
      sum += std::sin(kTwoPi * freq * u) * Envelope(u, length - start, 0.002, 0.025);
    }
    out[i] = static_cast<float>(sum);
  }
  return Normalised(std::move(out));
}

engine::AudioClip ClipSynth::Clip(const std::string& name) {
  static std::map<std::string, std::shared_ptr<const engine::PcmBuffer>> made;
  auto& pcm = made[name];
  if (!pcm) {
    std::vector<float> samples = Render(name, kRate);
    if (!samples.empty()) pcm = std::make_shared<engine::PcmBuffer>(engine::PcmBuffer{kRate, std::move(samples)});
  }
  return {name, pcm};
}
