#include "platform/x11/desktop_services.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace brenvale::platform::x11 {
namespace {

std::string errnoText(int e) {
    return std::strerror(e);
}

std::filesystem::path fromEnv(const char* name) {
    const char* v = std::getenv(name);
    return (v != nullptr && *v != '\0') ? std::filesystem::path(v) : std::filesystem::path();
}

// Starts `argv` without a shell and reaps it in the background; Ok once it is running.
Status spawnDetached(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) return Error{"cannot start " + argv[0] + ": " + errnoText(rc)};
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return {};
}

// Splits a command line into arguments: blanks separate, double quotes group.
std::vector<std::string> splitArguments(const std::string& line) {
    std::vector<std::string> out;
    std::string current;
    bool quoted = false, any = false;
    for (char ch : line) {
        if (ch == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (ch == ' ' || ch == '\t')) {
            if (any) out.push_back(current);
            current.clear();
            any = false;
        } else {
            current += ch;
            any = true;
        }
    }
    if (any) out.push_back(current);
    return out;
}

class FileLock : public InstanceLock {
public:
    explicit FileLock(int fd) : fd_(fd) {}
    ~FileLock() override { close(fd_); }  // closing drops the lock
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_;
};

struct StoreLine {
    std::string text;  // the line as read
    std::string key;   // empty for blank and comment lines
    std::string value;
};

Result<std::vector<StoreLine>> parseStore(const std::filesystem::path& file) {
    std::vector<StoreLine> lines;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) return lines;
        return Error{"cannot read " + file.string()};
    }
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        StoreLine line{text, {}, {}};
        if (!text.empty() && text.front() != '#') {
            const auto eq = text.find('=');
            if (eq == std::string::npos || eq == 0)
                return Error{file.string() + " is damaged at line " + std::to_string(number) +
                             ": expected key=value"};
            line.key = text.substr(0, eq);
            line.value = text.substr(eq + 1);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

int pixelsPerInch(int widthPixels, int widthMillimetres) {
    if (widthPixels <= 0 || widthMillimetres <= 0) return 96;
    return static_cast<int>(std::lround(widthPixels * 25.4 / widthMillimetres));
}

X11SystemInfo::X11SystemInfo(std::shared_ptr<Connection> connection) : c_(std::move(connection)) {}

int X11SystemInfo::screenPixelsPerInch() const {
    if (!c_->alive()) return 96;
    Display* d = c_->display();
    return pixelsPerInch(DisplayWidth(d, c_->screen()), DisplayWidthMM(d, c_->screen()));
}

OsVersion X11SystemInfo::osVersion() const {
    OsVersion v;
    utsname u{};
    if (uname(&u) != 0) {
        v.name = "Linux";
        return v;
    }
    v.name = std::string(u.sysname) + " " + u.release;
    std::sscanf(u.release, "%d.%d.%d", &v.major, &v.minor, &v.build);
    return v;
}

Result<bool> X11SystemInfo::isProcessElevated() const {
    return geteuid() == 0;
}

Result<std::string> X11SystemInfo::machineIdentity() const {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream in(path);
        std::string id;
        if (in && std::getline(in, id)) {
            while (!id.empty() && (id.back() == ' ' || id.back() == '\r')) id.pop_back();
            if (!id.empty()) return id;
        }
    }
    return Error{
        "this machine has no identity: neither /etc/machine-id nor "
        "/var/lib/dbus/machine-id can be read"};
}

std::string sanitiseLockName(const std::string& name) {
    std::string out;
    for (char ch : name) {
        const bool keep = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                          (ch >= '0' && ch <= '9') || ch == '-' || ch == '_' || ch == '.';
        out += keep ? ch : '_';
    }
    if (out.empty() || out == "." || out == "..") out = "_" + out;
    return out;
}

FileSingleInstance::FileSingleInstance(std::filesystem::path directory)
    : directory_(std::move(directory)) {
    if (directory_.empty()) directory_ = fromEnv("XDG_RUNTIME_DIR");
    if (directory_.empty()) directory_ = "/tmp";
}

Result<std::unique_ptr<InstanceLock>> FileSingleInstance::acquire(const std::string& name) {
    const auto path = directory_ / (sanitiseLockName(name) + ".lock");
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return Error{"cannot open the lock file " + path.string() + ": " + errnoText(errno)};
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        close(fd);
        if (e == EWOULDBLOCK) return std::unique_ptr<InstanceLock>{};
        return Error{"cannot lock " + path.string() + ": " + errnoText(e)};
    }
    return std::unique_ptr<InstanceLock>(std::make_unique<FileLock>(fd));
}

XdgShell::XdgShell(std::string opener) : opener_(std::move(opener)) {}

Status XdgShell::openUrl(const std::string& url) {
    if (url.empty()) return Error{"no address to open"};
    return spawnDetached({opener_, url});
}

Status XdgShell::launchFile(const std::string& path, const std::string& arguments) {
    if (path.empty()) return Error{"no file to launch"};
    if (access(path.c_str(), X_OK) == 0 && !std::filesystem::is_directory(path)) {
        std::vector<std::string> argv{path};
        for (auto& a : splitArguments(arguments)) argv.push_back(std::move(a));
        return spawnDetached(argv);
    }
    if (!arguments.empty())
        return Error{path + " is not a program, so it cannot be given arguments"};
    return spawnDetached({opener_, path});
}

Status XdgShell::relaunchElevated(const std::string&) {
    return Error{"not supported on this desktop"};
}

FileUserStore::FileUserStore(std::filesystem::path file) : file_(std::move(file)) {
    if (!file_.empty()) return;
    std::filesystem::path base = fromEnv("XDG_CONFIG_HOME");
    if (base.empty()) {
        const auto home = fromEnv("HOME");
        base = home.empty() ? std::filesystem::path("/tmp") : home / ".config";
    }
    file_ = base / "Lureline" / "user.conf";
}

Result<std::optional<std::string>> FileUserStore::read(const std::string& key) const {
    auto lines = parseStore(file_);
    if (!lines) return lines.error();
    for (const auto& l : *lines)
        if (!l.key.empty() && l.key == key) return std::optional<std::string>(l.value);
    return std::optional<std::string>{};
}

Status FileUserStore::write(const std::string& key, const std::string& value) {
    if (key.empty() || key.find_first_of("=\r\n") != std::string::npos || key.front() == '#')
        return Error{"a stored key must be non-empty and hold no '=', '#' or line break"};
    if (value.find_first_of("\r\n") != std::string::npos)
        return Error{"a stored value must be one line"};
    // A damaged file is left alone rather than rewritten without what we could not read.
    auto lines = parseStore(file_);
    if (!lines) return lines.error();
    bool replaced = false;
    for (auto& l : lines.value()) {
        if (l.key == key) {
            l.text = key + "=" + value;
            replaced = true;
        }
    }
    if (!replaced) lines.value().push_back({key + "=" + value, key, value});

    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    if (ec) return Error{"cannot create " + file_.parent_path().string() + ": " + ec.message()};
    std::string text;
    for (const auto& l : *lines) text += l.text + '\n';
    const auto written = files::writeFileAtomically(file_, text, fileFaults());
    if (!written) return Error{written.error->message};
    return {};
}

}  // namespace brenvale::platform::x11
