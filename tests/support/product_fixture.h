// The product's effect, built as a host builds it, with the test's settings store and with pauses
// and trace lines recorded instead of taken.
#pragma once

#include <memory>

#include "editor/preset_strip/preset_system_editor.h"
#include "platform/services.h"
#include "recording_host.h"
#include "recording_sleeper.h"
#include "recording_trace_sink.h"
#include "model/product_registry_key.h"
#include "plugin/product_effect.h"
#include "test_registry.h"
#include "vst/opcodes.h"

class ProductFixture {
public:
    ZeqNimbar& build()
    {
        effect = std::make_unique<ZeqNimbar>(host.callback());
        return *effect;
    }
    void destroy() { effect.reset(); }

    CPresetSystemEditor& editor() { return *static_cast<CPresetSystemEditor*>(effect->getEditor()); }
    PresetRecord* store() { return effect->presetStore(); }
    intptr_t dispatch(int32_t opcode, int32_t index, intptr_t value, void* ptr)
    {
        return effect->dispatcher(opcode, index, value, ptr, 0.0f);
    }

    TestRegistry settings{kProductRegistryKey};
    RecordingHost host;
    RecordingSleeper sleeper;
    RecordingTraceSink trace;
    platform::ScopedServices services{{&settings.registry(), nullptr, &sleeper, nullptr, nullptr, &trace}};
    std::unique_ptr<ZeqNimbar> effect;
};
