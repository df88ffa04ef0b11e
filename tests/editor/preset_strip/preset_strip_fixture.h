// The product's editor window opened headless with the preset strip built, and the services the
// strip reaches: a clock the test moves, the shell and the message boxes recorded.
#pragma once

#include <string>

#include "editor_window_fixture.h"
#include "fake_clock.h"
#include "gui/core/ccontrol.h"
#include "recording_message_sink.h"
#include "recording_shell_opener.h"

class PresetStripWindow : public ::testing::Test, protected EditorWindowFixture {
protected:
    PresetStripWindow() { build(); }

    // The strip's control of that tag in the open window.
    CControl* stripControl(int32_t tag)
    {
        for (int32_t i = 0; i < frame()->getNbViews(); ++i) {
            if (auto* control = dynamic_cast<CControl*>(frame()->getView(i)); control && control->getTag() == tag)
                return control;
        }
        return nullptr;
    }
    // Reports the control as it does itself: the value set, then the editor told.
    void report(int32_t tag, float value)
    {
        CControl* control = stripControl(tag);
        ASSERT_NE(control, nullptr) << tag;
        control->setValue(value);
        productEditor().valueChanged(control);
    }
    size_t selections() const { return sleeper.requestedMs().size(); }
    void nameRecord(int32_t index, const std::string& name)
    {
        std::memset(store()[index].name, 0, sizeof store()[index].name);
        std::memcpy(store()[index].name, name.data(), std::min(name.size(), sizeof store()[index].name));
    }
    std::string recordName(int32_t index) { return std::string(store()[index].name, strnlen(store()[index].name, 24)); }

    FakeClock clock{100000};
    RecordingShellOpener shell;
    RecordingMessageSink messages;
    platform::ScopedServices stripServices{{nullptr, &clock, nullptr, &messages, &shell, nullptr}};
};
