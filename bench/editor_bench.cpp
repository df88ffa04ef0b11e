// The product's editor as a host drives it through the plug-in's dispatcher, on the headless
// kit: opening the window (the frame, every picture and control with its first value, the preset
// strip), opening and closing it, and one idle pass of an open window in which nothing changed,
// alone and with the repaint it asks for; and the part of an open that decodes the controls'
// pictures. CPU time per iteration.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "editor/window/editor_image_set.h"
#include "gui/core/platform_factory.h"
#include "gui/core/vstgui_editor_interface.h"
#include "gui/platform/headless/headless_frame.h"
#include "gui/platform/headless/headless_platform_factory.h"
#include "plugin/host_links.h"
#include "vst/aeff_editor.h"
#include "vst/audio_effect.h"
#include "vst/opcodes.h"

namespace {

intptr_t VSTCALLBACK quietHost(AEffect*, int32_t opcode, int32_t, intptr_t, void*, float)
{
    return opcode == audioMasterVersion ? 2400 : 0;
}

// The plug-in as a host loads it, running, with its editor's windows made by the headless kit.
class HostedEditor {
public:
    HostedEditor()
    {
        setPlatformFactory(&windows);
        effect = pluginMain(&quietHost);
        dispatch(effOpen);
        dispatch(effSetSampleRate, 0, 0, nullptr, 48000.0f);
        dispatch(effMainsChanged, 0, 1);
    }
    ~HostedEditor()
    {
        dispatch(effEditClose);
        dispatch(effMainsChanged, 0, 0);
        dispatch(effClose);
        setPlatformFactory(nullptr);
    }
    HostedEditor(const HostedEditor&) = delete;
    HostedEditor& operator=(const HostedEditor&) = delete;

    bool open() { return dispatch(effEditOpen, 0, 0, &parentWindow) == 1; }
    void close() { dispatch(effEditClose); }
    void idle() { dispatch(effEditIdle); }
    // What a window system would repaint after the idle: the area the idle invalidated.
    bool paint()
    {
        auto* editor = dynamic_cast<VSTGUIEditorInterface*>(AudioEffect::fromAeffect(effect)->getEditor());
        HeadlessFrame* frame = editor ? HeadlessFrame::of(editor->getFrame()) : nullptr;
        return frame && frame->paint();
    }
    void render()
    {
        auto* editor = dynamic_cast<VSTGUIEditorInterface*>(AudioEffect::fromAeffect(effect)->getEditor());
        if (HeadlessFrame* frame = editor ? HeadlessFrame::of(editor->getFrame()) : nullptr)
            frame->render();
    }

private:
    intptr_t dispatch(int32_t opcode, int32_t index = 0, intptr_t value = 0, void* ptr = nullptr, float opt = 0.0f)
    {
        return effect->dispatcher(effect, opcode, index, value, ptr, opt);
    }

    HeadlessPlatformFactory windows;
    AEffect* effect = nullptr;
    int parentWindow = 0;  // stands for the host's window, which a headless frame does not need
};

void editorOpen(benchmark::State& state)
{
    HostedEditor host;
    for (auto _ : state) {
        if (!host.open()) {
            state.SkipWithError("the editor did not open");
            return;
        }
        state.PauseTiming();
        host.close();
        state.ResumeTiming();
    }
}

void editorOpenClose(benchmark::State& state)
{
    HostedEditor host;
    for (auto _ : state) {
        if (!host.open()) {
            state.SkipWithError("the editor did not open");
            return;
        }
        host.close();
    }
}

// Every picture of the controls decoded from the plug-in's resources and let go of, as each open
// does, with the plug-in loaded as in a host: what the allocator hands out then (fresh pages or
// reused ones) moves this time more than the decoding itself.
void editorPictures(benchmark::State& state)
{
    const HostedEditor host;
    for (auto _ : state) {
        EditorImageSet pictures(resourceImageSource());
        benchmark::DoNotOptimize(pictures.get(135));
    }
}

// An open window after its first idles and a full paint: what every later pass of an idle window costs.
void editorIdle(benchmark::State& state, bool withPaint)
{
    HostedEditor host;
    if (!host.open()) {
        state.SkipWithError("the editor did not open");
        return;
    }
    host.idle();
    host.idle();
    host.render();
    int64_t repaints = 0;
    for (auto _ : state) {
        host.idle();
        if (withPaint)
            repaints += host.paint() ? 1 : 0;
    }
    if (withPaint)
        state.counters["repaints"] = benchmark::Counter(static_cast<double>(repaints), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(editorOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(editorOpenClose)->Unit(benchmark::kMillisecond);
BENCHMARK(editorPictures)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(editorIdle, idle, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(editorIdle, idle_and_repaint, true)->Unit(benchmark::kMicrosecond);

// The plug-in reads and writes its settings store: here one of its own, removed at the end.
int main(int argc, char** argv)
{
    std::error_code ignored;
    const std::filesystem::path settings =
        std::filesystem::temp_directory_path() / ("zeq-editor-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(settings, ignored);
    ::setenv("XDG_CONFIG_HOME", settings.c_str(), 1);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(settings, ignored);
    return 0;
}
