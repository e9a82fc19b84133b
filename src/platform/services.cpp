/*
 * Queues clips behind busy voices, keeps records in place of real sound and ads, and passes the
 * game's requests to the host. Services starts with the silent device and the local ad service, so
 * both accessors work before a host installs its own. Waiting clips belong to the device, so
 * replacing it drops them.
 */
#include "platform/services.hpp"

#include "platform/log.hpp"

namespace platform {

void AudioDevice::PlayWhenSilent(std::uint64_t voice, const std::string& clipPath, float volume) {
    waiting_[voice] = {clipPath, volume};
    // Tried at once, so a voice that is already silent need not wait for the next frame's call.
    StartWaitingClips();
}

void AudioDevice::StartWaitingClips() {
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (IsPlaying(it->first)) {
            ++it;
            continue;
        }
        // Copied out first, because erasing the entry destroys its clip name.
        const Waiting next = it->second;
        const std::uint64_t voice = it->first;
        it = waiting_.erase(it);
        Play(voice, next.clip, false, 1, next.volume);
    }
}

void SilentAudio::Play(std::uint64_t voice, const std::string& clipPath, bool loop, float, float) {
    ++playCount_;
    ++playsByClip_[clipPath];
    lastClip_ = clipPath;
    // Frees the voice's old slot, so a voice holds at most one and a one-shot clip ends its loop.
    // One-shots take no slot and count as silent immediately.
    Stop(voice);
    if (!loop) return;
    for (auto& v : loopingVoice_)
        if (v == 0) {
            v = voice;
            return;
        }
}

int SilentAudio::playsOf(const std::string& clipPath) const {
    auto it = playsByClip_.find(clipPath);
    return it == playsByClip_.end() ? 0 : it->second;
}

void SilentAudio::Stop(std::uint64_t voice) {
    for (auto& v : loopingVoice_)
        if (v == voice) v = 0;
}

bool SilentAudio::IsPlaying(std::uint64_t voice) const {
    for (auto v : loopingVoice_)
        if (v == voice) return true;
    return false;
}

void LocalAdService::Initialize() {
    if (switchedOn) initialized = true;
}

void LocalAdService::ShowInterstitial() {
    if (switchedOn && initialized) ++interstitials;
}

void LocalAdService::HideBanner() {
    bannerShown = false;
}

void LocalAdService::ShowBanner(BannerPosition, BannerSize) {
    if (!switchedOn || !initialized) return;
    ++bannerRequests;
    bannerShown = true;
}

Services::Services()
    : audio_(std::make_unique<SilentAudio>()), ads_(std::make_unique<LocalAdService>()) {}
Services::~Services() = default;

void Services::SetAudio(std::unique_ptr<AudioDevice> audio) {
    audio_ = std::move(audio);
}
void Services::PlayEffect(const std::string& clipPath) {
    // Effects take voices of their own, far from the numbers of the scene's audio sources.
    constexpr std::uint64_t kFirstEffectVoice = 1ull << 62;
    constexpr int kEffectVoices = 6;
    if (effectsVolume <= 0) return;
    // Voices are reused in turn: effects 0 to 5 get their own, and effect 6 (6 % 6 = 0) restarts
    // the first.
    audio_->Play(kFirstEffectVoice + effectsPlayed_++ % kEffectVoices, clipPath, false, 1,
                 effectsVolume);
}

void Services::SetAds(std::unique_ptr<AdService> ads) {
    ads_ = std::move(ads);
}

bool Services::OpenUrl(const std::string& url) {
    // Recorded even when no opener is set or the opener fails.
    lastOpenedUrl_ = url;
    if (!urlOpener_) {
        Log("open address: " + url);
        return false;
    }
    return urlOpener_(url);
}

}  // namespace platform
