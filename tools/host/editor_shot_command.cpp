// zeqhost editor-shot: opens the plug-in's editor as a host does, plays a script of mouse, wheel
// and key steps on it, prints every host callback the plug-in makes on the way and writes what
// the editor shows as a PNG. On Windows the plug-in is the DLL given and the editor a real
// window; on Linux the plug-in's own sources are linked in and the editor draws headless.
#include <cstdio>
#include <stdexcept>
#include <string>

#include "chunk_options.h"
#include "command_line.h"
#include "commands.h"
#include "editor_keys.h"
#include "editor_script.h"
#include "editor_session.h"
#include "gui/image/png_codec.h"
#include "host_call_log.h"
#include "host_context.h"
#include "hosted_plugin.h"
#include "vst/opcodes.h"

#ifndef _WIN32
#include "plugin/host_links.h"
#endif

namespace zeqhost {

namespace {

constexpr KnownOption kScriptOption{"--script", true};
// The chunk the plug-in holds once the script ran, for a render of what the user changed.
constexpr KnownOption kSaveChunkOption{"--save-chunk", true};

#ifdef _WIN32
constexpr size_t kPositionals = 2;  // PLUGIN.dll OUT.png
#else
constexpr size_t kPositionals = 1;  // OUT.png
#endif

// The host's record, printed as it grows: gestures as "begin I" / "end I", the rest by name.
class CallPrinter {
public:
    explicit CallPrinter(const HostContext& host) : host(host) {}
    void printNew()
    {
        const std::vector<HostCall> calls = host.calls();
        for (; printed < calls.size(); ++printed) {
            const HostCall& call = calls[printed];
            if (call.opcode == audioMasterBeginEdit)
                std::printf("begin %d\n", call.index);
            else if (call.opcode == audioMasterEndEdit)
                std::printf("end %d\n", call.index);
            else
                std::printf("%s\n", describeHostCall(call).c_str());
        }
        std::fflush(stdout);
    }

private:
    const HostContext& host;
    size_t printed = 0;
};

void writeShot(EditorSession& session, const std::string& path)
{
    if (!writePngFile(path, session.shot()))
        throw std::runtime_error("cannot write " + path);
    std::printf("shot %s\n", path.c_str());
}

void play(const EditorStep& step, EditorSession& session, HostedPlugin& plugin)
{
    const Modifiers modifiers{step.shift, step.control, step.alt, step.right};
    switch (step.kind) {
    case EditorStep::Move: session.move(step.x, step.y); break;
    case EditorStep::Down: session.down(step.x, step.y, modifiers); break;
    case EditorStep::Up: session.up(step.x, step.y); break;
    case EditorStep::Drag:
        session.move(step.x, step.y);
        session.down(step.x, step.y, modifiers);
        for (int i = 1; i <= step.steps; ++i)
            session.move(step.x + (step.toX - step.x) * i / step.steps, step.y + (step.toY - step.y) * i / step.steps);
        session.up(step.toX, step.toY);
        break;
    case EditorStep::DoubleClick: session.doubleClick(step.x, step.y); break;
    case EditorStep::Wheel: session.wheel(step.x, step.y, step.steps); break;
    case EditorStep::Key: {
        VstKeyCode key = keyNamed(step.name);
        plugin.dispatch(effEditKeyDown, key.character, key.virt, nullptr, 0.0f);
        plugin.dispatch(effEditKeyUp, key.character, key.virt, nullptr, 0.0f);
        break;
    }
    case EditorStep::Idle: session.idle(step.ms); break;
    case EditorStep::Shot: writeShot(session, step.name); break;
    case EditorStep::Controller: session.controller(step.controller, step.controllerValue); break;
    case EditorStep::Reopen: session.reopen(); break;
    case EditorStep::Close: session.closeWindow(); break;
    case EditorStep::Open: session.openWindow(); break;
    case EditorStep::SetParameter:
        plugin.setParameter(step.parameter, step.parameterValue);
        session.settle();
        break;
    case EditorStep::Type:
        // Each character as a host passes a typed key on: the character, no virtual key.
        for (const char character : step.name) {
            const auto code = static_cast<unsigned char>(character);
            plugin.dispatch(effEditKeyDown, code, 0, nullptr, 0.0f);
            plugin.dispatch(effEditKeyUp, code, 0, nullptr, 0.0f);
        }
        session.settle();
        break;
    case EditorStep::HostChunk: {
        std::vector<uint8_t> chunk = readBinaryFile(step.name);
        if (plugin.dispatch(effSetChunk, 0, static_cast<intptr_t>(chunk.size()), chunk.data()) != 0)
            throw std::runtime_error("the plug-in refused the chunk " + step.name);
        session.settle();
        break;
    }
    case EditorStep::HostRename: {
        std::string name = step.name;
        plugin.dispatch(effSetProgramName, 0, 0, name.data(), 0.0f);
        session.settle();
        break;
    }
    }
}

}  // namespace

int runEditorShot(std::span<const std::string> args)
{
    static constexpr KnownOption kOptions[] = {kChunkOption, kPresetOption, kScriptOption, kSaveChunkOption};
    const CommandLine line = CommandLine::parse(args, kOptions, kPositionals, kPositionals);
    const ChunkRequest chunk = chunkRequestFrom(line);
    const std::vector<EditorStep> steps =
        line.value(kScriptOption.name) ? readEditorScript(*line.value(kScriptOption.name)) : std::vector<EditorStep>{};
    const std::string out = line.positionals().back();

    HostContext host;
    CallPrinter printer(host);
    bool nothingLeft = false;
    {
#ifdef _WIN32
        HostedPlugin plugin(line.positionals()[0], host);
#else
        HostedPlugin plugin(&pluginMain, host);
#endif
        plugin.dispatch(effOpen);
        plugin.dispatch(effSetSampleRate, 0, 0, nullptr, 44100.0f);
        plugin.dispatch(effMainsChanged, 0, 1);
        applyChunkRequest(plugin, chunk);
        printer.printNew();
        EditorSession session(plugin);
        session.idle(0);
        printer.printNew();
        for (const EditorStep& step : steps) {
            play(step, session, plugin);
            printer.printNew();
        }
        writeShot(session, out);
        if (const auto path = line.value(kSaveChunkOption.name))
            writeBinaryFile(*path, pluginChunk(plugin));
        nothingLeft = session.close();
        printer.printNew();
        plugin.dispatch(effMainsChanged, 0, 0);
    }
    std::printf(nothingLeft ? "editor closed: no window or timer left\n"
                            : "editor closed: a window or timer was left behind\n");
    return nothingLeft ? 0 : 1;
}

}  // namespace zeqhost
