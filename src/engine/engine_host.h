// What the audio code needs of the effect around it.
#pragma once

#include <cstdint>

struct VstTimeInfo;

class EngineHost {
public:
    virtual ~EngineHost() = default;
    // The host's time information for the filter, or null.
    virtual const VstTimeInfo* hostTimeInfo(int32_t filter) = 0;
    virtual bool isPushingPreset() const = 0;
    // Stores one value into the current preset unless a selection happened since the block
    // took its snapshot (generation), so a block never writes into a newly selected preset.
    virtual void storeIntoCurrentPreset(int32_t index, float value, uint32_t generation) = 0;
    virtual uint32_t presetGeneration() const = 0;
};
