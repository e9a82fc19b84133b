#pragma once

#include <string>

// How long a committed voice clip sounds, in seconds, read from its Ogg Opus file: the last
// page's sample position, less the codec's pre-skip, at Opus's 48 kHz. 0 for a file that is
// missing or not Ogg Opus.
double OpusClipSeconds(const std::string& path);

// The length of a clip the game names ("voices/fr/back_3"), from the repository's assets.
double VoiceClipSeconds(const std::string& clip);
