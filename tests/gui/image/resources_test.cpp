// Every picture the editor names is linked into the binary with the size and frame count the
// editor relies on, and the committed manifest and resource script list the same set.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "gui/image/cbitmap.h"
#include "gui/image/png_codec.h"
#include "gui/image/resource_data.h"

namespace {

// One picture as the layout tables give it: its resource id, its full size in pixels, and how many
// frames are stacked in its height.
struct Expected {
    int id;
    int width;
    int height;
    int frames;
};

// From the layout tables: ids, picture sizes and frames stacked vertically.
constexpr Expected kPictures[] = {
    {12100, 870, 583, 1}, {129, 88, 34, 1},      {197, 57, 114, 2},     {196, 51, 5050, 101}, {237, 50, 5050, 101},
    {195, 48, 5050, 101}, {219, 57, 114, 2},     {220, 57, 114, 2},     {221, 38, 80, 2},     {248, 35, 58, 2},
    {208, 36, 58, 2},     {207, 35, 80, 2},      {209, 38, 80, 2},      {205, 38, 4141, 101}, {206, 40, 3939, 101},
    {211, 29, 62, 2},     {212, 29, 62, 2},      {213, 29, 62, 2},      {214, 29, 62, 2},     {215, 29, 62, 2},
    {216, 29, 62, 2},     {217, 29, 62, 2},      {218, 29, 62, 2},      {238, 33, 3535, 101}, {240, 13, 24, 2},
    {133, 35, 3434, 101}, {131, 35, 3434, 101},  {222, 35, 3434, 101},  {138, 15, 66, 2},     {137, 15, 66, 2},
    {135, 226, 7236, 201}, {141, 19, 30, 2},     {194, 19, 30, 2},      {198, 21, 30, 2},     {204, 21, 30, 2},
    {223, 38, 3535, 101}, {203, 21, 60, 2},      {224, 37, 3535, 101},  {201, 21, 60, 2},     {143, 216, 30, 1},
    {249, 216, 30, 1},    {250, 216, 30, 1},     {225, 35, 3434, 101},  {226, 35, 3434, 101}, {227, 35, 3535, 101},
    {228, 30, 3535, 101}, {229, 38, 3535, 101},  {142, 12, 24, 2},      {210, 21, 60, 2},     {242, 68, 81, 3},
    {241, 19, 243, 9},    {134, 37, 3636, 101},  {132, 36, 3535, 101},  {231, 41, 3535, 101}, {193, 12, 26, 2},
    {144, 162, 30, 1},    {251, 162, 30, 1},     {252, 162, 30, 1},     {232, 37, 3434, 101}, {233, 37, 3434, 101},
    {234, 39, 3434, 101}, {235, 39, 3434, 101},  {243, 50, 66, 2},      {199, 21, 60, 2},     {236, 39, 3434, 101},
    {170, 316, 111, 1},   {171, 26, 22, 2},      {172, 33, 22, 2},      {174, 13, 22, 2},     {173, 13, 22, 2},
    {175, 13, 22, 2},     {188, 83, 33, 3},      {176, 11, 22, 2},      {177, 11, 22, 2},     {185, 5, 700, 100},
    {192, 145, 803, 73},  {163, 21, 105, 3},     {178, 3, 22, 2},       {166, 8, 22, 2},      {165, 8, 22, 2},
    {164, 17, 14, 2},     {190, 165, 22, 2},     {153, 5, 81, 1},       {161, 17, 2090, 22},  {167, 11, 22, 2},
    {168, 11, 22, 2},     {179, 59, 77, 11},     {145, 7, 18, 2},       {146, 7, 18, 2},      {147, 7, 18, 2},
    {148, 7, 18, 2},      {149, 7, 18, 2},       {150, 7, 18, 2},       {151, 7, 18, 2},      {152, 7, 18, 2},
    {180, 10, 3321, 41},  {181, 10, 3321, 41},   {184, 10, 3321, 41},   {169, 40, 22, 2},     {187, 27, 22, 2},
    {191, 79, 55, 5},     {158, 11, 22, 2},      {189, 11, 22, 2},      {182, 73, 444, 37},   {183, 73, 444, 37},
    {186, 27, 110, 10},   {244, 209, 16, 1},     {245, 11, 2048, 128},  {246, 7, 64, 4},      {247, 5, 896, 128},
    {157, 48, 380, 19},   {162, 306, 133, 19},   {160, 20, 40, 2},      {159, 306, 219, 3},   {154, 11, 1600, 1},
    {155, 2, 4, 1},       {156, 2, 14, 1},       {19997, 31, 70, 5},    {19991, 12, 42, 3},   {19995, 12, 42, 3},
    {19990, 39, 30, 3},   {19988, 50, 30, 3},    {19989, 16, 42, 3},    {19979, 15, 48, 3},
};

TEST(ResourcesTest, TheEditorNames124DistinctPictures)
{
    std::set<int> ids;
    for (const Expected& picture : kPictures)
        ids.insert(picture.id);
    // A repeated id would shrink the set below the table's length. The next check pins the table
    // at 124 entries.
    EXPECT_EQ(ids.size(), std::size(kPictures));
    EXPECT_EQ(ids.size(), 124u);
}

class PictureTest : public ::testing::TestWithParam<Expected> {};

TEST_P(PictureTest, IsLinkedInWithItsSizeAndWholeFrames)
{
    const Expected expected = GetParam();
    CBitmap* bitmap = new CBitmap(expected.id);
    EXPECT_EQ(bitmap->getWidth(), expected.width) << "id " << expected.id;
    EXPECT_EQ(bitmap->getHeight(), expected.height) << "id " << expected.id;
    // Frames are stacked vertically, so the height must split evenly; for example, 5050 rows over
    // 101 frames gives 50 rows each.
    EXPECT_EQ(expected.height % expected.frames, 0) << "id " << expected.id;
    bitmap->forget();
}

// One test is made per picture and named after its id, so a failure reads as png196 rather than as
// a parameter index.
INSTANTIATE_TEST_SUITE_P(Editor, PictureTest, ::testing::ValuesIn(kPictures),
                         [](const ::testing::TestParamInfo<Expected>& info) {
                             return "png" + std::to_string(info.param.id);
                         });

TEST(ResourcesTest, UnknownIdsGiveAnEmptyBitmap)
{
    // An id that is in neither table gives no PNG data, and its bitmap reports itself unloaded
    // with zero width.
    EXPECT_TRUE(loadResourcePng(12345).empty());
    CBitmap* bitmap = new CBitmap(12345);
    EXPECT_FALSE(bitmap->isLoaded());
    EXPECT_EQ(bitmap->getWidth(), 0);
    bitmap->forget();
}

TEST(ResourcesTest, ManifestAndResourceScriptListEveryPictureOnce)
{
    // ZEQ_RESOURCES_DIR is used as a directory prefix, and a missing manifest ends the test at
    // once.
    std::ifstream manifest(std::string(ZEQ_RESOURCES_DIR) + "/manifest.csv");
    ASSERT_TRUE(manifest) << "resources/manifest.csv";
    std::set<int> listed;
    std::string line;
    while (std::getline(manifest, line)) {
        // Blank lines, lines starting with # and the header line starting with id, are skipped.
        // Every other line holds id, width, height and frames, separated by commas.
        if (line.empty() || line[0] == '#' || line.starts_with("id,"))
            continue;
        std::stringstream fields(line);
        std::string id, width, height, frames;
        std::getline(fields, id, ',');
        std::getline(fields, width, ',');
        std::getline(fields, height, ',');
        std::getline(fields, frames, ',');
        // insert reports false for an id already seen, which flags a duplicate line.
        EXPECT_TRUE(listed.insert(std::stoi(id)).second) << "twice: " << id;
        bool known = false;
        // The manifest's width and height must equal the editor's table, and its own frame count
        // must divide its height.
        for (const Expected& picture : kPictures) {
            if (picture.id != std::stoi(id))
                continue;
            known = true;
            EXPECT_EQ(std::stoi(width), picture.width) << id;
            EXPECT_EQ(std::stoi(height), picture.height) << id;
            EXPECT_EQ(std::stoi(height) % std::stoi(frames), 0) << id;
        }
        EXPECT_TRUE(known) << "not named by the editor: " << id;
    }
    // Every listed id was checked against kPictures and all listed ids are distinct, so an equal
    // count means the manifest covers the whole table.
    EXPECT_EQ(listed.size(), std::size(kPictures));

    std::ifstream script(std::string(ZEQ_RESOURCES_DIR) + "/zeq_resources.rc");
    ASSERT_TRUE(script);
    std::set<int> inScript;
    while (std::getline(script, line)) {
        // Blank lines, // comments and any line containing ZEQFONT are skipped. Each other line
        // must begin with a numeric id followed by the type PNG.
        if (line.empty() || line.starts_with("//") || line.find("ZEQFONT") != std::string::npos)
            continue;
        std::stringstream fields(line);
        int id = 0;
        std::string type;
        fields >> id >> type;
        EXPECT_EQ(type, "PNG");
        inScript.insert(id);
    }
    // The script must name exactly the ids the manifest does, so both match the editor's table.
    EXPECT_EQ(inScript, listed);
}

}  // namespace
