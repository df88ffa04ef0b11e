// What the audio code needs of the effect around it, in plain numbers: the host's tempo and song
// position, and what the block prologue decided, which the effect keeps in the current preset.
#pragma once

#include <cstdint>
#include <optional>

class EngineHost {
public:
    virtual ~EngineHost() = default;
    // Asked of the host each time: its tempo in beats per minute, or nothing when it gives none.
    virtual std::optional<double> hostTempo() = 0;
    // Likewise the song position in quarter notes.
    virtual std::optional<double> hostSongPosition() = 0;
    virtual bool isPushingPreset() const = 0;
    // The host tempo the prologue followed (as the tempo's 0..1 value) and a tap delay it fitted
    // into whole bars (as the delay's fraction of the line). Both belong to the preset that was
    // current when the block took its snapshot (generation), never to one selected since.
    virtual void followedHostTempo(float tempoValue, uint32_t generation) = 0;
    virtual void fittedTapDelay(int32_t tap, float delayFraction, uint32_t generation) = 0;
    virtual uint32_t presetGeneration() const = 0;
};
