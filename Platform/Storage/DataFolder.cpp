/*
 * Reads, writes and deletes files below one folder, built so that an interrupted write leaves the
 * old file whole. Write fills a draft beside the target, flushes it and renames it over the
 * target, under a lock on the folder. OpenFile closes its descriptor when it goes out of scope,
 * which also ends the lock. Changes that succeed are followed by DeviceStorage::Keep.
 */
#include "Storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "Core/Log.h"
#include "Core/Text.h"
#include "Storage/DeviceStorage.h"

namespace salita {
namespace {

namespace fs = std::filesystem;

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    ~OpenFile() {
        if (IsOpen()) close(descriptor);
    }

    bool IsOpen() const { return descriptor >= 0; }
    bool Flush() const { return fsync(descriptor) == 0; }
    void LockUntilClosed() const { flock(descriptor, LOCK_EX); }

    std::optional<std::string> ReadAll() const {
        std::string text;
        char buffer[4096];
        // A count of 0 is the end of the file and ends the loop. A call cut short by a signal
        // gives EINTR and is tried again.
        while (const ssize_t count = read(descriptor, buffer, sizeof buffer)) {
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) text.append(buffer, count);
        }
        return text;
    }

    bool WriteAll(std::string_view text) const {
        while (!text.empty()) {
            const ssize_t count = write(descriptor, text.data(), text.size());
            if (count < 0 && errno != EINTR) return false;
            // The system may take just part of the text, so the loop goes on with what is left.
            if (count > 0) text.remove_prefix(count);
        }
        return true;
    }

private:
    int descriptor;
};

}  // namespace

DataFolder::DataFolder(std::string path) : path(std::move(path)) {
    MakeFolder(".");
}

std::string DataFolder::DefaultPath() {
    return DeviceStorage::DefaultPath();
}

bool DataFolder::IsSafeInName(std::string_view text) {
    const auto isUnsafe = [](char32_t c) { return c == '/' || c == '\\' || c < 0x20 || (c >= 0x7f && c <= 0x9f); };
    // Decoded first, because single bytes mislead: the letter À is C3 80 in UTF-8, and 80 alone
    // would pass for a control character.
    const auto characters = Decode(text);
    return !text.empty() && text.find("..") == text.npos &&
           std::none_of(characters.begin(), characters.end(), isUnsafe);
}

std::string DataFolder::PathOf(std::string_view name) const {
    return fs::path(path) / name;
}

bool DataFolder::MakeFolder(std::string_view name) {
    const fs::path folder = PathOf(name);
    std::error_code error;
    // A new folder outlasts a power cut only once its parent has been flushed.
    if (fs::create_directories(folder, error)) {
        OpenFile(folder / "..", O_RDONLY | O_DIRECTORY).Flush();
        DeviceStorage::Keep();
    }
    if (error) Log::Error("Could not make the folder {}: {}", folder.string(), error.message());
    // A folder that was there already is no error: nothing is created, and the result is still
    // true.
    return !error;
}

bool DataFolder::HasFile(std::string_view name) const {
    std::error_code ignored;
    return fs::is_regular_file(PathOf(name), ignored);
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
    // A folder can be opened for reading as well, so anything but a regular file is turned away
    // here.
    if (!HasFile(name)) return std::nullopt;
    const OpenFile file(PathOf(name), O_RDONLY);
    return file.IsOpen() ? file.ReadAll() : std::nullopt;
}

bool DataFolder::Write(std::string_view name, std::string_view text) {
    const fs::path target = PathOf(name);
    const fs::path draft = target.string() + ".new";

    const auto mayTry = [&](WriteStep step) {
        if (!injectFault || !injectFault(name, step)) return true;
        // Gives giveUp a reason to log, as a real failure would.
        errno = EIO;
        return false;
    };
    const auto giveUp = [&] {
        // Taken before the calls below, which may change errno.
        const char* reason = std::strerror(errno);
        Log::Error("Could not write {}: {}", target.string(), reason);
        unlink(draft.c_str());
        return false;
    };

    const OpenFile folder(target.parent_path(), O_RDONLY | O_DIRECTORY);
    if (!folder.IsOpen()) return giveUp();
    folder.LockUntilClosed();  // a second copy of the game would otherwise write into the same draft

    if (!mayTry(WriteStep::Open)) return giveUp();
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) return giveUp();
    if (!mayTry(WriteStep::Write) || !file.WriteAll(text)) return giveUp();
    // The data must reach the disk before the rename; otherwise a power cut could leave the new
    // name on an empty or partial file.
    if (!mayTry(WriteStep::Flush) || !file.Flush()) return giveUp();
    if (!mayTry(WriteStep::Rename) || rename(draft.c_str(), target.c_str()) != 0) return giveUp();

    // The new file is in place whatever this says, and some file systems cannot flush a folder at all.
    folder.Flush();
    DeviceStorage::Keep();
    return true;
}

bool DataFolder::Delete(std::string_view name) {
    std::error_code error;
    // Removing a file that does not exist returns false without an error, so Delete then still
    // reports success.
    if (fs::remove(PathOf(name), error)) DeviceStorage::Keep();
    if (error) Log::Error("Could not delete {}: {}", PathOf(name), error.message());
    return !error;
}

}  // namespace salita
