#include "platform/file_registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/system_services.h"

namespace platform {
namespace {

// Far above anything the plug-in stores; a larger file is not ours and reads as empty.
constexpr off_t kMaxValuesFileSize = 64 * 1024 * 1024;

// Instances in one process (several plug-in instances, on any threads) share the files and the
// writes held for them; this keeps their read-modify-write cycles from losing each other's values.
std::mutex& writeMutex() {
    static std::mutex mutex;
    return mutex;
}

// Leading dots are refused as well: they cover "." and "..", and keep a key's folder from ever
// clashing with the store's own files (".values" and its temporary siblings).
bool isSafeKeyPart(const std::string& part) {
    return !part.empty() && part.front() != '.' && part.find('/') == std::string::npos &&
           part.find('\0') == std::string::npos;
}

bool isDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Creates every missing folder on the way; Created when the last one is new.
KeyDisposition makeFolders(const std::string& folder) {
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string prefix = folder.substr(0, slash);
        if (!isDirectory(prefix)) {
            if (::mkdir(prefix.c_str(), 0700) == 0) {
                if (slash == std::string::npos) return KeyDisposition::Created;
            } else if (errno != EEXIST || !isDirectory(prefix)) {
                return KeyDisposition::Failed;
            }
        }
        if (slash == std::string::npos) return KeyDisposition::Opened;
    }
}

std::string valuesFile(const std::string& folder) {
    return folder + "/" + FileRegistry::kValuesFileName;
}

// A missing, unreadable, oversized or damaged file reads as no values.
RegistryValues loadValues(const std::string& folder) {
    const int fd = ::open(valuesFile(folder).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    std::vector<uint8_t> bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxValuesFileSize) {
        bytes.resize(static_cast<size_t>(info.st_size));
        size_t filled = 0;
        while (filled < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            filled += static_cast<size_t>(got);
        }
        bytes.resize(filled);
    }
    ::close(fd);
    return decodeRegistryValues(bytes.data(), bytes.size()).value_or(RegistryValues{});
}

bool writeAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        written += static_cast<size_t>(put);
    }
    return true;
}

// Readers see either the old file or the new one, never a partial write.
bool replaceValuesFile(const std::string& folder, const std::vector<uint8_t>& bytes) {
    std::string temporary = valuesFile(folder) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool stored = writeAll(fd, bytes) && ::fsync(fd) == 0;
    stored = ::close(fd) == 0 && stored;
    stored = stored && ::rename(temporary.c_str(), valuesFile(folder).c_str()) == 0;
    if (!stored) {
        ::unlink(temporary.c_str());
        return false;
    }
    // Makes the rename itself durable; the values are already safe if this fails.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

// Applies the changes to the key's file in one replacement; a file that would not change is left
// as it is.
bool storeChanges(const std::string& folder, const std::map<std::string, std::optional<RegistryValue>>& changes) {
    if (makeFolders(folder) == KeyDisposition::Failed) return false;
    const RegistryValues stored = loadValues(folder);
    RegistryValues values = stored;
    for (const auto& [name, change] : changes) {
        if (change) {
            values[name] = *change;
        } else {
            values.erase(name);
        }
    }
    if (values == stored) return true;
    const auto bytes = encodeRegistryValues(values);
    return bytes && replaceValuesFile(folder, *bytes);
}

}  // namespace

FileRegistry::FileRegistry(std::string rootFolder) : root(std::move(rootFolder)) {}

std::string FileRegistry::defaultRoot() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') return config;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return std::string(home) + "/.config";
    return {};
}

std::optional<std::string> FileRegistry::keyFolder(const std::string& keyPath) const {
    if (root.empty()) return std::nullopt;
    std::string folder = root;
    size_t start = 0;
    while (true) {
        const size_t end = keyPath.find('\\', start);
        const std::string part = keyPath.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!isSafeKeyPart(part)) return std::nullopt;
        folder += '/';
        folder += part;
        if (end == std::string::npos) return folder;
        start = end + 1;
    }
}

KeyDisposition FileRegistry::createKey(const std::string& keyPath) {
    const auto folder = keyFolder(keyPath);
    return folder ? makeFolders(*folder) : KeyDisposition::Failed;
}

bool FileRegistry::keyExists(const std::string& keyPath) {
    const auto folder = keyFolder(keyPath);
    return folder && isDirectory(*folder);
}

FileRegistry::HeldKey* FileRegistry::heldKey(const std::string& folder) {
    const auto found = heldKeys.find(folder);
    return found == heldKeys.end() ? nullptr : &found->second;
}

std::optional<RegistryValue> FileRegistry::readValue(const std::string& keyPath, const std::string& name) {
    const auto folder = keyFolder(keyPath);
    if (!folder) return std::nullopt;
    std::lock_guard lock(writeMutex());
    if (const HeldKey* held = heldKey(*folder)) {
        const auto change = held->changes.find(name);
        if (change != held->changes.end()) return change->second;
    }
    if (!isDirectory(*folder)) return std::nullopt;
    RegistryValues values = loadValues(*folder);
    const auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return std::move(found->second);
}

bool FileRegistry::writeValue(const std::string& keyPath, const std::string& name, RegistryValue value) {
    const auto folder = keyFolder(keyPath);
    if (!folder) return false;
    std::lock_guard lock(writeMutex());
    if (makeFolders(*folder) == KeyDisposition::Failed) return false;
    if (HeldKey* held = heldKey(*folder)) {
        held->changes[name] = std::move(value);
        return true;
    }
    return storeChanges(*folder, {{name, std::move(value)}});
}

std::optional<uint32_t> FileRegistry::readDword(const std::string& keyPath, const std::string& name) {
    const auto value = readValue(keyPath, name);
    if (!value || value->type != kRegistryDword || value->bytes.size() != 4) return std::nullopt;
    const auto& b = value->bytes;
    return uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
}

std::optional<std::vector<uint8_t>> FileRegistry::readBinary(const std::string& keyPath, const std::string& name) {
    auto value = readValue(keyPath, name);
    if (!value) return std::nullopt;
    return std::move(value->bytes);
}

std::optional<std::string> FileRegistry::readString(const std::string& keyPath, const std::string& name) {
    const auto value = readValue(keyPath, name);
    if (!value) return std::nullopt;
    if (value->type != kRegistryString) return std::string();
    // Text ends at the first zero, as it does when the Windows registry hands it back.
    const auto& b = value->bytes;
    std::string text(b.begin(), b.end());
    return text.substr(0, text.find('\0'));
}

bool FileRegistry::writeDword(const std::string& keyPath, const std::string& name, uint32_t value) {
    std::vector<uint8_t> bytes{static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                               static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    return writeValue(keyPath, name, {kRegistryDword, std::move(bytes)});
}

bool FileRegistry::writeBinary(const std::string& keyPath, const std::string& name, const void* data,
                               size_t size) {
    if (data == nullptr && size != 0) return false;
    const auto* bytes = static_cast<const uint8_t*>(data);
    return writeValue(keyPath, name, {kRegistryBinary, std::vector<uint8_t>(bytes, bytes + size)});
}

bool FileRegistry::writeString(const std::string& keyPath, const std::string& name, const std::string& value) {
    return writeValue(keyPath, name, {kRegistryString, std::vector<uint8_t>(value.begin(), value.end())});
}

bool FileRegistry::deleteValue(const std::string& keyPath, const std::string& name) {
    const auto folder = keyFolder(keyPath);
    if (!folder || !isDirectory(*folder)) return false;
    std::lock_guard lock(writeMutex());
    HeldKey* held = heldKey(*folder);
    if (!held) return loadValues(*folder).count(name) != 0 && storeChanges(*folder, {{name, std::nullopt}});
    const auto change = held->changes.find(name);
    const bool present = change != held->changes.end() ? change->second.has_value()
                                                       : loadValues(*folder).count(name) != 0;
    if (present) held->changes[name] = std::nullopt;
    return present;
}

void FileRegistry::beginBatch(const std::string& keyPath) {
    const auto folder = keyFolder(keyPath);
    if (!folder) return;
    std::lock_guard lock(writeMutex());
    ++heldKeys[*folder].openBatches;
}

bool FileRegistry::endBatch(const std::string& keyPath) {
    const auto folder = keyFolder(keyPath);
    if (!folder) return true;
    std::lock_guard lock(writeMutex());
    HeldKey* held = heldKey(*folder);
    if (!held) return true;
    // Everything held is stored now, also for batches still open: each owner that ends is done
    // with its values. What cannot be stored is dropped, as a failed write is.
    const Changes changes = std::move(held->changes);
    held->changes.clear();
    if (--held->openBatches <= 0) heldKeys.erase(*folder);
    return changes.empty() || storeChanges(*folder, changes);
}

Registry& systemRegistry() {
    static FileRegistry registry(FileRegistry::defaultRoot());
    return registry;
}

}  // namespace platform
