// The editor base between host and frame: edit brackets reach the host for parameters only,
// idle work does not nest, keys reach the focus view.
#include "gui/core/aeff_gui_editor.h"
#include "kit_fixture.h"
#include "recording_host.h"
#include "vst/audio_effect_x.h"
#include "vst/opcodes.h"

namespace {

// One program and two parameters, so only indices 0 and 1 name parameters.
class TwoParameterEffect : public AudioEffectX {
public:
    explicit TwoParameterEffect(audioMasterCallback host) : AudioEffectX(host, 1, 2) {}
};

// Counts idle calls and asks for idle work from inside idle to show that the request does not
// re-enter.
class CountingEditor : public AEffGUIEditor {
public:
    using AEffGUIEditor::AEffGUIEditor;
    void idle() override
    {
        ++idles;
        doIdleStuff();  // a control asking for idle work from inside idle runs nothing more
        AEffGUIEditor::idle();
    }
    // Sets the base's frame pointer; tests clear it after closing the frame so later key calls
    // find no frame.
    void setFrame(CFrame* owned) { frame = owned; }
    int idles = 0;
};

class AEffGUIEditorTest : public ::testing::Test {
protected:
    // The headless factory is installed for the whole test and removed afterwards, since the
    // frames built here depend on it.
    AEffGUIEditorTest() { setPlatformFactory(&factory); }
    ~AEffGUIEditorTest() override { setPlatformFactory(nullptr); }
    // An editor whose open frame has a probe view in focus, logging into log.
    CountingEditor* editorWithFocusedProbe(AudioEffect* effect, EventLog& log)
    {
        auto* editor = new CountingEditor(effect);
        auto* frame = new CFrame(CRect(0, 0, 100, 100), nullptr, editor);
        editor->setFrame(frame);
        auto* view = new ProbeView(CRect(0, 0, 50, 50), nullptr, &log, "v");
        view->setWantsFocus(true);
        frame->addView(view);
        // Focus is set directly, so the key tests need no press first.
        frame->setFocusView(view);
        return editor;
    }

    HeadlessPlatformFactory factory;
    RecordingHost host;
};

TEST_F(AEffGUIEditorTest, BracketsReachTheHostForItsParametersOnly)
{
    auto* effect = new TwoParameterEffect(host.callback());
    auto* editor = new CountingEditor(effect);
    // Drops any host calls made while the effect and editor were built.
    host.clear();
    editor->beginEdit(1);
    editor->endEdit(1);
    // Tag 430 is past the two parameters, so this pair never reaches the host and each count stays
    // 1.
    editor->beginEdit(430);
    editor->endEdit(430);
    EXPECT_EQ(host.count(audioMasterBeginEdit), 1u);
    EXPECT_EQ(host.count(audioMasterEndEdit), 1u);
    delete effect;
}

TEST_F(AEffGUIEditorTest, IdleWorkRequestedDuringIdleDoesNotNest)
{
    auto* effect = new TwoParameterEffect(host.callback());
    auto* editor = new CountingEditor(effect);
    // One idle runs; the doIdleStuff nested inside CountingEditor::idle adds nothing, so the count
    // is 1.
    editor->doIdleStuff();
    EXPECT_EQ(editor->idles, 1);
    EXPECT_TRUE(editor->setKnobMode(kLinearMode));
    // 7 is not a known knob mode, so it is refused and linear mode stays.
    EXPECT_FALSE(editor->setKnobMode(7));
    EXPECT_EQ(editor->getKnobMode(), kLinearMode);
    delete effect;
}

TEST_F(AEffGUIEditorTest, HostKeysGoToTheFramesFocusView)
{
    auto* effect = new TwoParameterEffect(host.callback());
    EventLog log;
    CountingEditor* editor = editorWithFocusedProbe(effect, log);
    CFrame* frame = editor->getFrame();
    // The key code's fields are character, virtual key and modifier; only the virtual key is set.
    VstKeyCode key{0, VKEY_RIGHT, 0};
    EXPECT_TRUE(editor->onKeyDown(key));
    EXPECT_EQ(log.lines.back(), "v key 13");
    frame->close();
    // The frame pointer is cleared by hand after closing, so the next key finds no frame and
    // returns false.
    editor->setFrame(nullptr);
    EXPECT_FALSE(editor->onKeyDown(key));
    delete effect;
}

TEST_F(AEffGUIEditorTest, DispatchedHostKeysReachTheFocusView)
{
    auto* effect = new TwoParameterEffect(host.callback());
    EventLog log;
    CountingEditor* editor = editorWithFocusedProbe(effect, log);
    CFrame* frame = editor->getFrame();
    AEffect* record = effect->getAeffect();
    // The key travels through the effect's dispatcher with the virtual key in the value argument;
    // a key the focus view takes returns 1.
    EXPECT_EQ(record->dispatcher(record, effEditKeyDown, 0, VKEY_RIGHT, nullptr, 0.0f), 1);
    EXPECT_EQ(log.lines.back(), "v key 13");
    EXPECT_EQ(record->dispatcher(record, effEditKeyUp, 0, VKEY_RIGHT, nullptr, 0.0f), 0)
        << "the probe leaves key releases to the host";
    frame->close();
    editor->setFrame(nullptr);
    EXPECT_EQ(record->dispatcher(record, effEditKeyDown, 0, VKEY_RIGHT, nullptr, 0.0f), 0) << "no frame";
    delete effect;
}

}  // namespace
