/*
 * Turns the host's recorded callback calls into text lines and writes them to a file.
 * describeHostCall picks a name from the opcode and adds only the fields that name uses.
 * writeHostCallLog runs it over every call in the given order and writes one line per call.
 */
#include "host_call_log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "vst/opcodes.h"

namespace zeqhost {

namespace {

std::string formatOpt(float opt)
{
    char text[64];
    // Always six decimals, e.g. 0.5f prints as "0.500000"; snprintf truncates instead of
    // overflowing the 64-byte buffer.
    std::snprintf(text, sizeof text, "%.6f", static_cast<double>(opt));
    return text;
}

}  // namespace

std::string describeHostCall(const HostCall& call)
{
    const std::string index = std::to_string(call.index);
    // Both strings are built up front even though many cases use neither; for example, index 3
    // gives "3" for "beginEdit 3".
    const std::string value = std::to_string(call.value);
    switch (call.opcode) {
    case audioMasterAutomate:
        return "automate " + index + " " + formatOpt(call.opt);
    case audioMasterVersion:
        return "version";
    case audioMasterCurrentId:
        return "currentId";
    case audioMasterIdle:
        return "idle";
    case audioMasterWantMidi:
        return "wantMidi";
    case audioMasterGetTime:
        return "getTime " + value;
    case audioMasterProcessEvents:
        return "processEvents";
    case audioMasterIOChanged:
        return "ioChanged";
    case audioMasterSizeWindow:
        return "sizeWindow " + index + " " + value;
    case audioMasterGetSampleRate:
        return "getSampleRate";
    case audioMasterGetBlockSize:
        return "getBlockSize";
    case audioMasterGetCurrentProcessLevel:
        return "getCurrentProcessLevel";
    case audioMasterGetVendorString:
        return "getVendorString";
    case audioMasterGetProductString:
        return "getProductString";
    case audioMasterGetVendorVersion:
        return "getVendorVersion";
    case audioMasterCanDo:
        // An empty text (no question pointer was recorded) gives "canDo " with a trailing space.
        return "canDo " + call.text;
    case audioMasterGetLanguage:
        return "getLanguage";
    case audioMasterUpdateDisplay:
        return "updateDisplay";
    case audioMasterBeginEdit:
        return "beginEdit " + index;
    case audioMasterEndEdit:
        return "endEdit " + index;
    default:
        // Unnamed opcodes keep every numeric field, so a call with opcode 99, index 1, value 2 and
        // opt 0 reads "opcode 99 1 2 0.000000".
        return "opcode " + std::to_string(call.opcode) + " " + index + " " + value + " " + formatOpt(call.opt);
    }
}

void writeHostCallLog(const std::string& path, std::span<const HostCall> calls)
{
    // Builds the path from the UTF-8 bytes as char8_t, so non-ASCII names are taken as UTF-8
    // rather than in the system code page. Binary mode keeps '\n' line ends on every platform.
    std::ofstream out(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary);
    for (const HostCall& call : calls)
        out << describeHostCall(call) << '\n';
    // The stream state is checked once, after all lines, so a file that failed to open and a
    // failed write both end up here.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

}  // namespace zeqhost
