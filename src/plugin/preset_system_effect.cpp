/*
 * Keeps the bank of preset records and the current index, and answers the host's parameter,
 * program-name and chunk calls from them. selectPreset pushes a record's values through the
 * virtual setParameter with pushingPreset raised, so a derived effect sees each value. Most
 * methods check the bank first, because construction allocates with nothrow and leaves it null on
 * failure. Chunks go through the persistence reader and writer with the editor's codec, so they
 * need an attached editor.
 */
#include "preset_system_effect.h"

#include <cstring>
#include <new>

#include "debug_trace.h"
#include "factory/factory_presets.h"
#include "model/effect_identity.h"
#include "persistence/host_chunk.h"
#include "platform/services.h"
#include "texts/parameter_hints.h"

namespace {

constexpr uint32_t kPauseAfterSelectionMs = 150;

bool isPresetIndex(int32_t index)
{
    return index >= 0 && index < kNumPresets;
}

bool isParameterIndex(int32_t index)
{
    return index >= 0 && index < kPresetValueCount;
}

}  // namespace

CPresetSystemEffect::CPresetSystemEffect(audioMasterCallback host)
    : AudioEffectX(host, 1, kPresetValueCount)
{
    programsAreChunks(true);
    chunkOutBuffer.reset(new (std::nothrow) uint8_t[persistence::kLargestChunk]);
    presets.reset(new (std::nothrow) PresetRecord[kNumPresets]());
    if (presets) {
        fillFactoryPresets();
        // copyPresetRecord takes its destination first, so the template becomes a copy of factory
        // record 0; resetPreset later restores records from it.
        copyPresetRecord(templatePreset, presets[0]);
    }
}

CPresetSystemEffect::~CPresetSystemEffect() = default;

void CPresetSystemEffect::setParameter(int32_t index, float value)
{
    // A missing bank or an out-of-range index is ignored here, and getParameter answers -1 for the
    // same cases.
    if (!presets || !isParameterIndex(index))
        return;
    storePresetValue(presets[getCurrentPreset()], index, value);
}

float CPresetSystemEffect::getParameter(int32_t index)
{
    if (!presets || !isParameterIndex(index))
        return -1.0f;
    return loadPresetValue(presets[getCurrentPreset()], index);
}

void CPresetSystemEffect::copyNameForHost(const PresetRecord& record, char* text)
{
    // Stops at kPresetNameSize - 1 characters, so a stored name without a terminator still yields
    // a terminated copy.
    const size_t length = strnlen(record.name, kPresetNameSize - 1);
    std::memcpy(text, record.name, length);
    text[length] = 0;
}

void CPresetSystemEffect::getProgramName(char* text)
{
    if (!presets) {
        text[0] = 0;
        return;
    }
    copyNameForHost(presets[getCurrentPreset()], text);
}

bool CPresetSystemEffect::getProgramNameIndexed(int32_t, int32_t index, char* text)
{
    if (!presets || !isPresetIndex(index))
        return false;
    copyNameForHost(presets[index], text);
    return true;
}

void CPresetSystemEffect::setProgramName(char* text)
{
    // One byte past the name size keeps a zero after a text of kPresetNameSize characters; longer
    // host text is cut.
    char name[kPresetNameSize + 1] = {};
    std::memcpy(name, text, strnlen(text, kPresetNameSize));
    if (presets) {
        PresetRecord& record = presets[getCurrentPreset()];
        record.setRecordName(name);
        // The field shows the name as the preset keeps it, so a reopened window shows the same.
        std::memset(name, 0, sizeof name);
        std::memcpy(name, record.name, strnlen(record.name, kPresetNameSize));
    }
    if (presetEditor)
        presetEditor->setPresetNameDisplay(name);
}

void CPresetSystemEffect::setCurrentPresetName(const char* name)
{
    if (name && presets) {
        char cut[kPresetNameSize + 1] = {};
        std::memcpy(cut, name, strnlen(name, kPresetNameSize));
        presets[getCurrentPreset()].setRecordName(cut);
    }
    // The host only ever sees program 0, so curProgram is pinned there before the display refresh.
    curProgram.store(0, std::memory_order_relaxed);
    updateDisplay();
}

void CPresetSystemEffect::selectPreset(int32_t index)
{
    if (!presets || !isPresetIndex(index))
        return;
    // currentPreset is stored before the loop so each setParameter writes into the newly selected
    // record, while pushingPreset marks these changes as coming from a selection.
    pushingPreset.store(true, std::memory_order_release);
    currentPreset.store(index, std::memory_order_release);
    curProgram.store(0, std::memory_order_relaxed);
    for (int32_t i = 0; i < kPresetValueCount; ++i)
        setParameter(i, loadPresetValue(presets[index], i));
    pushingPreset.store(false, std::memory_order_release);
    updateDisplay();
    // The thread sleeps 150 ms between two display refreshes, so a selection blocks its caller for
    // at least that long.
    platform::services().sleeper->sleepMs(kPauseAfterSelectionMs);
    updateDisplay();
    beginEdit(0);
    endEdit(0);
}

void CPresetSystemEffect::fillFactoryPresets()
{
    fillFactoryPresetRecords(presets.get());
}

void CPresetSystemEffect::resetPreset(int32_t index)
{
    if (presets && isPresetIndex(index))
        copyPresetRecord(presets[index], templatePreset);
}

void CPresetSystemEffect::storeTemplateAndLoadDefaults()
{
    if (presets)
        copyPresetRecord(templatePreset, presets[0]);
    if (presetEditor)
        presetEditor->loadDefaults();
}

void CPresetSystemEffect::getPresetSystemHint(int32_t tag, char* text)
{
    writePresetSystemHint(tag, text);
}

int32_t CPresetSystemEffect::getChunk(void** data, bool)
{
    *data = nullptr;
    // Without the buffer there is nowhere to write, and without the editor there is no codec; the
    // host gets size 0 and a null pointer.
    if (!chunkOutBuffer || !presetEditor)
        return 0;
    const size_t size = persistence::writeHostChunk({chunkOutBuffer.get(), persistence::kLargestChunk},
                                                    getUniqueID(), presetEditor->presetCodec());
    if (size == 0)
        return 0;
    *data = chunkOutBuffer.get();
    return static_cast<int32_t>(size);
}

int32_t CPresetSystemEffect::setChunk(void* data, int32_t byteSize, bool)
{
    if (!chunkOutBuffer || !presetEditor)
        return -1;
    // No bytes or a negative size reads as an empty chunk, which is refused like any short one.
    const size_t size = data && byteSize > 0 ? static_cast<size_t>(byteSize) : 0;
    const persistence::HostChunkAnswer answer = persistence::readHostChunk(
        {static_cast<const uint8_t*>(data), size}, *this, presetEditor->presetCodec());
    // A refused chunk is only traced, only an accepted one marks the editor's preset strip stale,
    // and the reader's code goes back to the host either way.
    if (answer.refusal)
        debugTrace("%s::setChunk refused: %s", kEffectName, answer.refusal);
    else
        presetEditor->markPresetStripStale();
    return answer.code;
}
