// The store as factory-table source text, written into the remembered folder by Shift and a
// double click on the default-bank button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "factory/factory_presets.h"
#include "persistence/factory_header_export.h"
#include "preset_effect_fixture.h"
#include "model/param_tag.h"
#include "model/product_registry_key.h"
#include "temp_folder.h"

namespace {

// The text with CR LF line ends made LF, as the Windows build writes them in text mode.
std::string readText(const std::filesystem::path& path)
{
    // Opened in binary so the CR LF pairs survive the read; the loop then drops a CR only when an
    // LF follows it, so a lone CR is kept. For example, "a\r\nb\r" becomes "a\nb\r".
    std::ifstream in(path, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            plain += text[i];
    }
    return plain;
}

// std::getline splits at each LF and drops it, and a final LF adds no empty last line, so
// "x\n\ny\n" gives the three lines "x", "", "y".
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Zero-fills the whole name buffer first, then copies at most kPresetNameSize bytes. An empty name
// leaves all zeros, and a name of exactly kPresetNameSize characters fills the buffer with no
// terminating zero.
void setName(PresetRecord& record, const std::string& name)
{
    std::memset(record.name, 0, kPresetNameSize);
    std::memcpy(record.name, name.data(), std::min<size_t>(name.size(), kPresetNameSize));
}

class HeaderExport : public ::testing::Test, protected PresetEffectFixture {
protected:
    // The remembered folder ends in a separator, so the export lands inside the temporary folder,
    // where readText looks for it.
    HeaderExport() { editor().rememberFolder(folder.utf8() + "/"); }

    // Runs the default-bank action with value 1.0 and the third argument true, the Shift double
    // click. It expects the action to report itself handled, then reads back the header named
    // kFactoryPresetsHeaderName.
    std::string exportWithShiftDoubleClick()
    {
        EXPECT_TRUE(editor().runPresetStoreAction(kDefaultBank, 1.0f, true));
        return readText(folder.path() / persistence::kFactoryPresetsHeaderName);
    }

    TempFolder folder;
};

TEST_F(HeaderExport, TheFactoryStoreReproducesTheFactoryTable)
{
    // The store keeps 23 name characters; a bank holds all 24, as the table does.
    for (int p = 0; p < kNumPresets; ++p)
        setName(store()[p], factoryPresetName(p));
    // After CR LF ends are made LF, the export must match the checked-in factory table byte for
    // byte.
    const std::string text = exportWithShiftDoubleClick();
    EXPECT_EQ(linesOf(text).size(), 319u);
    EXPECT_EQ(text, readText(ZEQ_FACTORY_TABLE_PATH));
    // The export must leave the registry without a default-bank value.
    EXPECT_FALSE(settings.registry().readBinary(kProductRegistryKey, persistence::kDefaultBankValue));
}

TEST_F(HeaderExport, TheExportHoldsTheStoreAsEditedAndItsNamesAsTheyStand)
{
    setName(store()[3], "Renamed");
    setName(store()[5], "");
    setName(store()[6], std::string(24, 'Q'));
    setName(store()[8], "a\"b\\c*/d");
    store()[7].values[kZoomDelay] = 18.0f;
    store()[7].values[kModeFB] = 2.0f;
    const std::vector<std::string> lines = linesOf(exportWithShiftDoubleClick());
    ASSERT_EQ(lines.size(), 319u);

    EXPECT_EQ(lines[3].rfind("#define kPresetsNames \"", 0), 0u);
    // Preset 5's empty name appears as "", and preset 4 keeps its factory name.
    EXPECT_NE(lines[3].find(",\"Renamed\",\"*init PingPong\",\"\",\\"), std::string::npos) << lines[3];
    // Continuation lines are indented by 22 spaces. The 24-character name is written whole, and
    // the quote and backslashes of preset 8 appear unescaped, as they stand.
    EXPECT_EQ(lines[4].rfind(std::string(22, ' ') + "\"" + std::string(24, 'Q') + "\",\"*init Reflection\",\"a\"b\\c*/d\",", 0),
              0u)
        << lines[4];
    EXPECT_EQ(lines[54].rfind(std::string(22, ' ') + "\"", 0), 0u);
    EXPECT_EQ(lines[54].back(), '"');
    EXPECT_EQ(lines[55], "");
    EXPECT_EQ(lines[56], "#define kPresetsParams\\");
    EXPECT_EQ(lines[57].rfind("/*PRESET NAME \\ PARAM NAME:   POWER     Input     ", 0), 0u);
    EXPECT_EQ(lines[57].substr(lines[57].size() - 3), "*/\\");
    EXPECT_EQ(lines[58 + 3].rfind("/*Renamed                 */ {", 0), 0u);
    EXPECT_EQ(lines[58 + 5].rfind("/*" + std::string(24, ' ') + "*/ {", 0), 0u);
    EXPECT_EQ(lines[58 + 6].rfind("/*" + std::string(24, 'Q') + "*/ {", 0), 0u);
    // Values are written with six decimals and an f suffix, e.g. 18 as 18.000000f.
    EXPECT_NE(lines[58 + 7].find(",18.000000f,"), std::string::npos);
    EXPECT_NE(lines[58 + 7].find(",2.000000f,"), std::string::npos);
    EXPECT_EQ(lines[58 + 257].substr(lines[58 + 257].size() - 3), "},\\");
    EXPECT_EQ(lines[316].back(), '}');
    EXPECT_EQ(lines[317], "");
    EXPECT_EQ(lines[318], "#endif");
}

// A second export overwrites the first. Preset 0's new name leads the names macro and starts a row
// right after a line end.
TEST_F(HeaderExport, ExportingAgainReplacesTheFile)
{
    const std::string first = exportWithShiftDoubleClick();
    setName(store()[0], "Changed");
    const std::string second = exportWithShiftDoubleClick();
    EXPECT_NE(first, second);
    EXPECT_NE(second.find("#define kPresetsNames \"Changed\","), std::string::npos);
    EXPECT_NE(second.find("\n/*Changed                 */ {"), std::string::npos);
}

}  // namespace
