#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/system_services.h"

extern char** environ;

namespace platform {
namespace {

// Looked up here rather than by posix_spawnp, so that a missing program is reported alike
// everywhere (under a user-mode emulator posix_spawnp cannot see the exec fail). Only absolute
// folders count: the host's current folder is no place to pick up programs from.
std::optional<std::string> findOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    const std::string folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    for (size_t start = 0; start < folders.size();) {
        const size_t end = std::min(folders.find(':', start), folders.size());
        const std::string candidate = folders.substr(start, end - start) + "/" + program;
        struct stat info {};
        if (candidate.front() == '/' && ::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        start = end + 1;
    }
    return std::nullopt;
}

// Web addresses and other URIs go to xdg-open as they are; anything else names a file, which must
// exist, as the Windows shell requires.
bool namesMissingFile(const std::string& target) {
    if (target.find("://") != std::string::npos || target.rfind("mailto:", 0) == 0) return false;
    struct stat info {};
    return ::stat(target.c_str(), &info) != 0;
}

// Starts xdg-open directly with an argument array, so the target is never parsed by a shell. The
// answers are the Windows shell's codes: a target we cannot hand over, or a missing file, is a file
// not found; no xdg-open is no program associated; a start that fails is out of resources.
class XdgShellOpener final : public ShellOpener {
public:
    ~XdgShellOpener() override { collectFinished(); }

    int32_t open(void*, const std::string& target) override {
        // xdg-open knows no "--": a leading '-' would be taken as an option.
        if (target.empty() || target.front() == '-' || target.find('\0') != std::string::npos ||
            namesMissingFile(target)) {
            return kShellFileNotFound;
        }
        std::lock_guard lock(mutex);
        collectFinished();
        auto program = findOnPath("xdg-open");
        if (!program) return kShellNoAssociation;
        std::string argument = target;
        char* argv[] = {program->data(), argument.data(), nullptr};

        posix_spawn_file_actions_t actions;
        if (posix_spawn_file_actions_init(&actions) != 0) return kShellOutOfResources;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
        // The opened program may outlive the host: it must not keep the host's files and devices open.
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
        pid_t pid = 0;
        const bool started = posix_spawn(&pid, program->c_str(), &actions, nullptr, argv, environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        if (!started) return kShellOutOfResources;
        running.push_back(pid);
        return kShellOpened;
    }

private:
    // Nobody waits for the opener; finished ones are collected on the next call so none lingers
    // as a zombie. Only our own children are waited for, never the host's.
    void collectFinished() {
        std::erase_if(running, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
    }

    std::mutex mutex;
    std::vector<pid_t> running;
};

}  // namespace

ShellOpener& systemShellOpener() {
    static XdgShellOpener opener;
    return opener;
}

}  // namespace platform
