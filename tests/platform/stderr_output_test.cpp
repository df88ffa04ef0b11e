// What the system's trace (and, without message boxes, its messages) put on the error stream.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <io.h>
#define ZEQ_DUP _dup
#define ZEQ_DUP2 _dup2
#define ZEQ_CLOSE _close
#define ZEQ_FILENO _fileno
#else
#include <unistd.h>
#define ZEQ_DUP dup
#define ZEQ_DUP2 dup2
#define ZEQ_CLOSE close
#define ZEQ_FILENO fileno
#endif

#include "platform/file_system.h"
#include "platform/stderr_trace_sink.h"
#include "platform/system_services.h"
#include "temp_folder.h"

namespace {

// Points the error stream's descriptor at a file for its lifetime.
class StderrCapture {
public:
    // The member path can be set from folder here because folder is declared first. Stderr is
    // flushed before the redirect so that earlier buffered output goes to the real stream;
    // descriptor 2 is then duplicated to keep the original and pointed at the capture file.
    StderrCapture() : path(folder.utf8("stderr.txt")) {
        std::fflush(stderr);
        file = platform::openFile(path, "wb");
        saved = ZEQ_DUP(2);
        ZEQ_DUP2(ZEQ_FILENO(file), 2);
    }
    ~StderrCapture() { restore(); }

    // Restores the stream first, so the capture file is flushed and closed before it is read back.
    // A failed open gives an empty string.
    std::string text() {
        restore();
        std::FILE* in = platform::openFile(path, "rb");
        std::string captured;
        char buffer[256];
        for (size_t got; in != nullptr && (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;) {
            captured.append(buffer, got);
        }
        if (in != nullptr) std::fclose(in);
        return captured;
    }

private:
    void restore() {
        // A negative saved value means the stream is already restored, so the work runs once even
        // though text() and the destructor both call this.
        if (saved < 0) return;
        // The flush must come before dup2, so bytes buffered during the redirect land in the
        // capture file and not on the restored stream.
        std::fflush(stderr);
        ZEQ_DUP2(saved, 2);
        ZEQ_CLOSE(saved);
        saved = -1;
        std::fclose(file);
    }

    TempFolder folder;
    std::string path;
    std::FILE* file = nullptr;
    int saved = -1;
};

TEST(StderrOutput, TraceWritesExactlyTheBytesGiven) {
    // The explicit length of 16 keeps the embedded zero byte, where a plain C string would end.
    const std::string bytes("level\0 \xFF\xFE tap 3", 16);
    platform::StderrTraceSink sink(true);
    StderrCapture capture;
    sink.write(bytes);
    // An empty write must add nothing between the other two.
    sink.write("");
    sink.write(" more");
    EXPECT_EQ(capture.text(), bytes + " more");
}

TEST(StderrOutput, TraceIsSilentUnlessAsked) {
    platform::StderrTraceSink sink(false);
    StderrCapture capture;
    sink.write("start effect\r\n");
    EXPECT_EQ(capture.text(), "");

    const struct {
        const char* value;
        bool requested;
    } cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"1", true}, {"yes", true}};
    for (const auto& c : cases)
        EXPECT_EQ(platform::StderrTraceSink::requestedBy(c.value), c.requested) << (c.value ? c.value : "unset");
}

#ifndef _WIN32
// Hosts and their scanners see nothing of the plug-in's trace unless the user switches it on.
TEST(StderrOutput, TheSystemTraceFollowsItsSwitch) {
    StderrCapture capture;
    platform::systemTraceSink().write("Zeq Nimbar Polyrepeat::start effect\r\n");
    // The expected text follows the environment of the test run, so the test holds whichever way
    // the switch is set.
    const bool asked = platform::StderrTraceSink::requestedBy(std::getenv(platform::kTraceSwitch));
    EXPECT_EQ(capture.text(), asked ? "Zeq Nimbar Polyrepeat::start effect\r\n" : "");
}
#endif

#ifndef _WIN32
TEST(StderrOutput, MessagesAreOneCaptionedLineErrorsMarked) {
    StderrCapture capture;
    int owner = 0;
    platform::systemMessageSink().showMessage(nullptr, "Bank file is damaged", "Zeq Nimbar Polyrepeat",
                                              platform::MessageIcon::None);
    platform::systemMessageSink().showMessage(&owner, "Not a midi settings file!", "Error...",
                                              platform::MessageIcon::Error);
    // Each message becomes one line: the caption, a marker for the error icon, then the text. The
    // owner pointer does not change the output.
    EXPECT_EQ(capture.text(), "Zeq Nimbar Polyrepeat: Bank file is damaged\n"
                              "Error... (error): Not a midi settings file!\n");
}
#endif

}  // namespace
