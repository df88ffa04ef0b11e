/*
 * Implements the host-facing side of the effect. The constructor wires the host's parameter
 * callbacks, creates the editor, declares two inputs and two outputs, and loads defaults before
 * selecting preset 0. The identity queries copy constant texts into host buffers cut to the host's
 * limits. processReplacing copies input to output.
 */
#include "zeq_nimbar.h"

#include <algorithm>
#include <cstring>

#include "cpu_features.h"
#include "debug_trace.h"
#include "editor/zeq_nimbar_editor.h"
#include "effect_identity.h"
#include "host_links.h"
#include "parameter_names.h"
#include "version_text.h"
#include "vst/opcodes.h"

namespace {

constexpr const char* kCanDoYes[] = {"offline",  "plugAsChannelInsert", "1in1out",           "1in2out",
                                     "2in2out", "receiveVstMidiEvent", "receiveVstTimeInfo"};

// Copies a constant text into a host buffer of the given size, always terminated.
void copyHostText(char* text, const char* source, size_t size)
{
    // Reads at most size - 1 characters, so the copy and its terminator fit in size bytes; a
    // 40-character source into a 33-byte buffer keeps 32.
    const size_t length = strnlen(source, size - 1);
    std::memcpy(text, source, length);
    text[length] = 0;
}

}  // namespace

ZeqNimbar::ZeqNimbar(audioMasterCallback host) : CPresetSystemEffect(host), mxcsrMask(chooseMxcsrMask())
{
    cEffect.setParameter = hostSetParameter;
    cEffect.getParameter = hostGetParameter;
    resume();
    new ZeqNimbarEditor(this);  // binds itself as this effect's editor; the base deletes it
    setNumInputs(2);
    setNumOutputs(2);
    canProcessReplacing(true);
    setUniqueID(kUniqueID);
    storeTemplateAndLoadDefaults();
    // Runs after the defaults are loaded, so preset 0 is the one made current at start.
    selectPreset(0);
    debugTrace("Zeq Nimbar Polyrepeat::start effect");
}

ZeqNimbar::~ZeqNimbar()
{
    debugTrace("Zeq Nimbar Polyrepeat::stop effect");
}

ZeqNimbarEditor* ZeqNimbar::ownEditor() const
{
    return static_cast<ZeqNimbarEditor*>(editor);
}

void ZeqNimbar::resume()
{
    AudioEffectX::resume();
}

// Until the engine runs, every block passes audio through unchanged.
void ZeqNimbar::processReplacing(float** inputs, float** outputs, int32_t sampleFrames)
{
    // Zero or negative frame counts leave the outputs untouched.
    if (sampleFrames <= 0)
        return;
    for (int channel = 0; channel < 2; ++channel) {
        // In-place buffers, where output equals input, need no copy; memmove also tolerates
        // overlapping ranges.
        if (outputs[channel] != inputs[channel])
            std::memmove(outputs[channel], inputs[channel], sizeof(float) * static_cast<size_t>(sampleFrames));
    }
}

void ZeqNimbar::getParameterName(int32_t index, char* text)
{
    copyParameterName(index, text);
}

void ZeqNimbar::getParameterLabel(int32_t index, char* text)
{
    copyParameterLabel(index, text);
}

bool ZeqNimbar::getEffectName(char* name)
{
    copyHostText(name, kEffectName, kVstMaxEffectNameLen);
    return true;
}

bool ZeqNimbar::getVendorString(char* text)
{
    copyHostText(text, kVendorString, kVstMaxVendorStrLen);
    return true;
}

bool ZeqNimbar::getProductString(char* text)
{
    copyHostText(text, kProductString, kVstMaxProductStrLen);
    return true;
}

int32_t ZeqNimbar::getVendorVersion()
{
    // Passing null only formats the text; the length it returns is discarded and the constant is
    // returned.
    getVersionText(nullptr);
    return kVendorVersion;
}

int32_t ZeqNimbar::getVersionText(char* text)
{
    char built[32];
    const size_t length = formatVersionText(kVersionLiteral, built, sizeof(built));
    if (text)
        std::memcpy(text, built, std::min(length, sizeof(built) - 1) + 1);
    return static_cast<int32_t>(length);
}

int32_t ZeqNimbar::canDo(const char* text)
{
    // Answers 1 only for an exact match with an entry of kCanDoYes, and 0 for every other text.
    for (const char* yes : kCanDoYes) {
        if (std::strcmp(text, yes) == 0)
            return 1;
    }
    return 0;
}

int32_t ZeqNimbar::getPlugCategory()
{
    return kPlugCategEffect;
}
