// zeqhost gui-scene: shows the GUI kit's sample scene, replays its mouse and wheel events and
// writes what it shows as a PNG: in a real window on Windows (a screenshot), headless elsewhere.
#include <cstdio>
#include <stdexcept>
#include <string>

#include "command_line.h"
#include "commands.h"
#include "gui/image/png_codec.h"

#ifdef _WIN32
#include "editor_window_win32.h"
#include "gui/controls/sample_scene.h"
#else
#include "gui/core/platform_factory.h"
#include "gui/platform/headless/headless_platform_factory.h"
#include "gui/platform/headless/sample_scene_playback.h"
#endif

namespace zeqhost {

namespace {

// Pixels that differ from the reference, or -1 when the sizes differ.
long long differingPixels(const PixelImage& shown, const PixelImage& reference)
{
    // Sizes are compared first, so pixel() is only read at coordinates both images have; a 2x2
    // image against a 3x2 reference gives -1 without reading any pixel.
    if (shown.width != reference.width || shown.height != reference.height)
        return -1;
    long long differing = 0;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            // Counts pixels that PixelImage's == finds unequal; a 10x10 pair with three changed
            // pixels gives 3.
            if (!(shown.pixel(x, y) == reference.pixel(x, y)))
                ++differing;
        }
    }
    return differing;
}

#ifdef _WIN32
WPARAM mouseKeys(int32_t buttons)
{
    // Each scene button or modifier bit maps to its Win32 MK_ flag, and the flags are OR'ed
    // together: kLButton|kShift gives MK_LBUTTON|MK_SHIFT.
    return ((buttons & kLButton) ? MK_LBUTTON : 0) | ((buttons & kRButton) ? MK_RBUTTON : 0) |
           ((buttons & kShift) ? MK_SHIFT : 0) | ((buttons & kControl) ? MK_CONTROL : 0);
}

PixelImage showScene()
{
    EditorWindow window(870, 583, L"zeqhost gui-scene");
    SampleScene scene(window.handle());
    // The events go to the kit's own frame window, and the screenshot is taken of it, not of the
    // host's outer window.
    auto* frameWindow = static_cast<HWND>(scene.getSceneFrame()->getSystemWindow());
    if (!frameWindow)
        throw std::runtime_error("the kit made no window");
    window.pump();
    for (const SampleEvent& event : SampleScene::script()) {
        const LPARAM at = MAKELPARAM(static_cast<int>(event.where.x), static_cast<int>(event.where.y));
        switch (event.kind) {
        case SampleEvent::Move: SendMessageW(frameWindow, WM_MOUSEMOVE, mouseKeys(event.buttons), at); break;
        // Down and Up are always sent as left-button messages; event.buttons only fills the
        // key-state word.
        case SampleEvent::Down: SendMessageW(frameWindow, WM_LBUTTONDOWN, mouseKeys(event.buttons), at); break;
        case SampleEvent::Up: SendMessageW(frameWindow, WM_LBUTTONUP, mouseKeys(event.buttons), at); break;
        case SampleEvent::Wheel: {
            // WM_MOUSEWHEEL carries screen coordinates, unlike the client coordinates of the other
            // mouse messages, so the point is converted first.
            POINT screen{static_cast<LONG>(event.where.x), static_cast<LONG>(event.where.y)};
            ClientToScreen(frameWindow, &screen);
            // Distance is in notches: 1.0 gives 120 (WHEEL_DELTA) and -0.5 gives -60. The result
            // goes into the 16-bit high word of WPARAM.
            const auto delta = static_cast<short>(event.distance * WHEEL_DELTA);
            SendMessageW(frameWindow, WM_MOUSEWHEEL, MAKEWPARAM(mouseKeys(event.buttons), delta),
                         MAKELPARAM(screen.x, screen.y));
            break;
        }
        }
        // Pumping after each event lets the scene handle the effects of one message before the
        // next is sent.
        window.pump();
    }
    // An idle pass, a pump and UpdateWindow get pending redraws painted before the screenshot is
    // taken.
    scene.getSceneFrame()->idle();
    window.pump();
    UpdateWindow(frameWindow);
    return window.screenshot(frameWindow);
}
#else
PixelImage showScene()
{
    // Without a window system the kit makes no frames; zeqhost lends it a headless kit, as
    // editor-shot does for the editor.
    HeadlessPlatformFactory kit;
    // The headless factory is installed only while the playback runs and is cleared once it
    // returns.
    setPlatformFactory(&kit);
    PixelImage shown = playSampleSceneHeadless();
    setPlatformFactory(nullptr);
    if (shown.empty())
        throw std::runtime_error("the kit made no headless frame");
    return shown;
}
#endif

}  // namespace

int runGuiScene(std::span<const std::string> args)
{
    std::string out, compare;
    // Each option takes the next argument as its value. An option given last without a value falls
    // through to the unknown-argument error, e.g. "--out" alone.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--out" && i + 1 < args.size())
            out = args[++i];
        else if (args[i] == "--compare" && i + 1 < args.size())
            compare = args[++i];
        else
            throw UsageError("unknown argument '" + args[i] + "'");
    }
    if (out.empty())
        throw UsageError("--out FILE is required");
    const PixelImage shown = showScene();
    // The PNG is written before any comparison, so the output file exists even when it does not
    // match.
    if (!writePngFile(out, shown))
        throw std::runtime_error("cannot write " + out);
    if (compare.empty())
        return 0;
    const PixelImage reference = readPngFile(compare);
    if (reference.empty())
        throw std::runtime_error("cannot read " + compare);
    // Exit status 0 means a match; both a size mismatch (-1) and differing pixels end in 1.
    const long long differing = differingPixels(shown, reference);
    if (differing == 0) {
        std::printf("gui-scene: matches %s\n", compare.c_str());
        return 0;
    }
    if (differing < 0)
        std::printf("gui-scene: %dx%d, the reference is %dx%d\n", shown.width, shown.height, reference.width,
                    reference.height);
    else
        std::printf("gui-scene: %lld pixels differ from %s\n", differing, compare.c_str());
    return 1;
}

}  // namespace zeqhost
