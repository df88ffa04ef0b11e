// The Windows shell's answers reach the caller as they are, so it can choose its message by them.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/system_services.h"
#include "temp_folder.h"

namespace {

TEST(Win32ShellOpener, AnswersTheShellsCodeForWhatItCannotOpen) {
    TempFolder folder;
    const std::string unassociated = folder.utf8("manual.zqnoassoc");
    std::ofstream(folder.path() / "manual.zqnoassoc") << "manual";
    struct Case {
        const char* what;
        std::string target;
        int32_t code;
    };
    const Case cases[] = {
        {"a missing file", folder.utf8("gone.pdf"), platform::kShellFileNotFound},
        {"no target", "", platform::kShellFileNotFound},
        {"a file no program opens", unassociated, platform::kShellNoAssociation},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::systemShellOpener().open(nullptr, c.target), c.code) << c.what;
    }
}

}  // namespace
