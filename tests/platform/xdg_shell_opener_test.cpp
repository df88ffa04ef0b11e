/*
 * Checks the Linux shell opener by putting a script named xdg-open first on PATH, in a temporary
 * folder, and reading back the arguments it received. ScopedPath swaps PATH for one scope and
 * restores or unsets it afterwards. The fixture writes the script, and later waits for a child
 * process and reads the file the script wrote. A test installs the script, sets PATH, calls open
 * and only then reads the result.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/system_services.h"
#include "temp_folder.h"

namespace {

// Makes the search path one folder of ours for one scope.
class ScopedPath {
public:
    explicit ScopedPath(const std::string& path) {
        // PATH may be unset; previous then stays empty, so the destructor unsets PATH rather than
        // setting it to an empty string.
        if (const char* old = std::getenv("PATH")) previous = old;
        setenv("PATH", path.c_str(), 1);
    }
    ~ScopedPath() {
        if (previous) setenv("PATH", previous->c_str(), 1); else unsetenv("PATH");
    }

private:
    std::optional<std::string> previous;
};

class XdgShellOpenerTest : public ::testing::Test {
protected:
    // A stand-in xdg-open that records its arguments, one per line, and how many there were.
    void installRecordingOpener() {
        const std::string script = folder.utf8("xdg-open");
        std::ofstream(script) << "#!/bin/sh\n"
                                 "printf '%s\\n' \"$#\" \"$@\" > '" << folder.utf8("arguments") << "'\n";
        chmod(script.c_str(), 0755);
    }

    std::string recordedArguments() {
        int status = 0;
        // waitpid(-1) waits for any child, so the script has finished writing before the file is
        // read; if nothing was launched, it returns at once with an error.
        waitpid(-1, &status, 0);
        std::ifstream in(folder.path() / "arguments");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TempFolder folder;
};

TEST_F(XdgShellOpenerTest, TheTargetReachesXdgOpenAsOneUntouchedArgument) {
    installRecordingOpener();
    ScopedPath path(folder.utf8());
    // The name holds spaces, a command substitution, backticks, quotes and a glob; a shell reading
    // it would split or run part of it, which the argument count of 1 and the pwned check would
    // show.
    const std::string target = folder.utf8("a b;$(touch pwned) `x` 'q' \"d\" *");
    std::ofstream(target) << "manual";
    ASSERT_EQ(platform::systemShellOpener().open(nullptr, target), platform::kShellOpened);
    EXPECT_EQ(recordedArguments(), "1\n" + target + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

// The answers are the Windows shell's codes, so callers choose their message alike everywhere.
TEST_F(XdgShellOpenerTest, FailuresAnswerTheShellsCodes) {
    const std::string manual = folder.utf8("manual.pdf");
    std::ofstream(manual) << "manual";
    struct Case {
        const char* what;
        bool withOpener;
        std::string target;
        int32_t code;
    };
    const Case cases[] = {
        {"no xdg-open, a file", false, manual, platform::kShellNoAssociation},
        {"no xdg-open, an address", false, "https://example.org/manual", platform::kShellNoAssociation},
        {"a missing file", true, folder.utf8("gone.pdf"), platform::kShellFileNotFound},
        {"no target", true, "", platform::kShellFileNotFound},
        {"an option-like target", true, "--help", platform::kShellFileNotFound},
        {"an option-like file name", true, "-x.pdf", platform::kShellFileNotFound},
    };
    for (const Case& c : cases) {
        if (c.withOpener) installRecordingOpener();
        // Cases without the opener point PATH at a folder named empty, where no xdg-open is found;
        // the other cases search the temporary folder itself.
        ScopedPath path(folder.utf8(c.withOpener ? "" : "empty"));
        EXPECT_EQ(platform::systemShellOpener().open(nullptr, c.target), c.code) << c.what;
    }
    // The file exists only if the script ran, so its absence shows that no case launched it.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "arguments"));
}

}  // namespace
