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
        waitpid(-1, &status, 0);
        std::ifstream in(folder.path() / "arguments");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TempFolder folder;
};

TEST_F(XdgShellOpenerTest, TheTargetReachesXdgOpenAsOneUntouchedArgument) {
    installRecordingOpener();
    ScopedPath path(folder.utf8());
    const std::string target = "/tmp/a b;$(touch pwned) `x` 'q' \"d\" *";
    ASSERT_TRUE(platform::systemShellOpener().open(target));
    EXPECT_EQ(recordedArguments(), "1\n" + target + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(XdgShellOpenerTest, AnswersFalseWhenXdgOpenCannotBeStarted) {
    ScopedPath path(folder.utf8());
    EXPECT_FALSE(platform::systemShellOpener().open("https://example.org/manual"));
}

TEST_F(XdgShellOpenerTest, RefusesTargetsXdgOpenWouldMisread) {
    installRecordingOpener();
    ScopedPath path(folder.utf8());
    for (const std::string& target : {std::string(), std::string("--help"), std::string("-x.pdf")}) {
        EXPECT_FALSE(platform::systemShellOpener().open(target)) << target;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "arguments"));
}

}  // namespace
