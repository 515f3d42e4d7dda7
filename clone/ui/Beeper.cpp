#include "clone/ui/Beeper.h"

#include "clone/ui/TransferEvents.h"

#include <QApplication>

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace {

constexpr unsigned kRate = 48000;
// The windows are let repaint at least this often while a tone or a pause plays; a tone goes to the
// device a slice of this length at a time.
constexpr auto kPumpSlice = std::chrono::milliseconds(10);
constexpr size_t kSliceFrames = kRate * kPumpSlice.count() / 1000;

// The library reports a missing card on stderr; a machine without sound is normal here.
void QuietAlsaErrors(const char*, int, const char*, int, const char*, ...) {}

void WaitUntil(std::chrono::steady_clock::time_point end) {
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
        PumpTransferEvents();
        const auto left = end - std::chrono::steady_clock::now();
        if (left > left.zero())
            std::this_thread::sleep_for(std::min<std::chrono::nanoseconds>(left, kPumpSlice));
    }
}

} // namespace

struct CSoundBeeper::Device {
    snd_pcm_t* pcm = nullptr;
    ~Device() {
        if (pcm) snd_pcm_close(pcm);
    }
};

CSoundBeeper::CSoundBeeper() = default;

CSoundBeeper::~CSoundBeeper() {
    bool opened = device_ != nullptr;
    device_.reset();
    // The library keeps its parsed configuration for the whole process otherwise.
    if (tried_ && opened) snd_config_update_free_global();
}

bool CSoundBeeper::HasSound() const {
    return device_ != nullptr;
}

bool CSoundBeeper::Play(int hz, int ms) {
    if (!tried_) {
        tried_ = true;
        snd_lib_error_set_handler(&QuietAlsaErrors);
        auto device = std::make_unique<Device>();
        // Opened without blocking, so a busy device cannot hold up the window.
        bool ok = snd_pcm_open(&device->pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) == 0;
        if (!ok) device->pcm = nullptr;
        ok = ok && snd_pcm_nonblock(device->pcm, 0) == 0;
        ok = ok && snd_pcm_set_params(device->pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                                      kRate, 1, 50000) == 0;
        if (ok) {
            device_ = std::move(device);
        } else {
            device.reset();
            snd_config_update_free_global();
        }
    }
    if (!device_) return false;

    // A sine with 5 ms ramps at both ends, so the tone starts and stops without a click.
    size_t frames = static_cast<size_t>(kRate) * static_cast<size_t>(ms) / 1000;
    size_t ramp = std::min<size_t>(kRate / 200, frames / 2);
    std::vector<int16_t> samples(frames);
    const double step = 2.0 * M_PI * hz / kRate;
    for (size_t i = 0; i < frames; ++i) {
        double envelope = 1.0;
        if (i < ramp)
            envelope = static_cast<double>(i) / static_cast<double>(ramp);
        else if (frames - i <= ramp)
            envelope = static_cast<double>(frames - i) / static_cast<double>(ramp);
        samples[i] =
            static_cast<int16_t>(std::lround(9000.0 * envelope * std::sin(step * static_cast<double>(i))));
    }

    snd_pcm_t* pcm = device_->pcm;
    if (snd_pcm_prepare(pcm) < 0) return false;
    size_t done = 0;
    while (done < frames) {
        // A slice at a time: each write returns once the device has room for it.
        const size_t slice = std::min(frames - done, kSliceFrames);
        snd_pcm_sframes_t n = snd_pcm_writei(pcm, samples.data() + done, slice);
        if (n < 0) n = snd_pcm_recover(pcm, static_cast<int>(n), 1);
        if (n < 0) return false;
        done += static_cast<size_t>(n);
        PumpTransferEvents();
    }
    // Waits until the last sample has been played.
    return snd_pcm_drain(pcm) == 0;
}

void CSoundBeeper::Beep(int hz, int ms) {
    if (ms <= 0) return;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // Outside what a speaker plays (or the sample rate carries) the tone is a pause of its length.
    bool audible = hz >= 37 && hz < static_cast<int>(kRate / 2);
    if (audible && !Play(hz, ms) && qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
    WaitUntil(end);
}
