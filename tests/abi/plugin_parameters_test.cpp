// Parameters as a host sees them: the record's entries and the dispatcher's names and labels.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "loaded_plugin.h"

namespace {

using PluginParameters = LoadedPlugin;

TEST_F(PluginParameters, HostLinkOfTheZoomParameterReadsBackWhatTheHostSet)
{
    // Stored as a zoom step internally; the host must still read its own normalised value.
    plugin->setParameter(7, 1.0f);
    EXPECT_FLOAT_EQ(plugin->getParameter(7), 1.0f);
}

struct TextCase {
    int32_t opcode;
    int32_t index;
    const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << (c.opcode == effGetParamName ? "name" : "label") << " of " << c.index;
}

class PluginParameterTexts : public LoadedPlugin, public ::testing::WithParamInterface<TextCase> {};

TEST_P(PluginParameterTexts, AnswersTheText)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(plugin->text(c.opcode, c.index, 64), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PluginParameterTexts,
    ::testing::Values(TextCase{effGetParamName, 0, "POWER"}, TextCase{effGetParamName, 42, "FbPostT3"},
                      TextCase{effGetParamName, 205, "LinkPanFB"}, TextCase{effGetParamLabel, 1, "dB"},
                      TextCase{effGetParamLabel, 0, ""}, TextCase{effGetParamName, 216, ""},
                      TextCase{effGetParamName, -1, ""}, TextCase{effGetParamLabel, 216, ""},
                      TextCase{effGetParamLabel, -1, ""}));

}  // namespace
