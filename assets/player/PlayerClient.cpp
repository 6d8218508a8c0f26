/*
 * Renders batches of movies by handing them to a separate player process and reading its files
 * back. A batch gets a temporary folder into which the jobs are written as JSON; the player,
 * either a service listening on a Unix socket or a Node.js script started here, puts a results
 * file and raw images beside them. Those are read before the folder is deleted. Jobs and results
 * are matched by position alone, so their order must agree. A failure of the harness throws
 * PlayerHarnessError, while a failed movie is reported in its own result.
 */
#include "PlayerClient.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "PlayerJson.h"

// POSIX leaves this declaration to the program; Spawn passes it on so that the script inherits the
// caller's environment.
extern char** environ;

namespace brv::player {

namespace fs = std::filesystem;

namespace {

// A private folder for one batch: the jobs, the results, the images and the log.
class BatchFolder {
  public:
    BatchFolder() {
        std::string pattern = (fs::temp_directory_path() / "brv-render-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so the pattern must be a writable
        // string, and it holds the real folder name afterwards.
        if (!mkdtemp(pattern.data())) {
            throw PlayerHarnessError("cannot create a folder in " +
                                     fs::temp_directory_path().string() + ": " +
                                     std::strerror(errno));
        }
        path_ = pattern;
    }
    ~BatchFolder() {
        // The overload with an error code does not report a failed removal by throwing, which
        // matters in a destructor that may run while a PlayerHarnessError is unwinding.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // The object owns its folder: a copy would delete it a second time, possibly while the other
    // object is still using it.
    BatchFolder(const BatchFolder&) = delete;
    BatchFolder& operator=(const BatchFolder&) = delete;

    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

fs::path SourceDir(const HarnessOptions& options) {
    return options.sourceDir.empty() ? fs::path(BRV_SOURCE_DIR) : options.sourceDir;
}

// The image of job `index`; moment 0 is the first image, 1 and on the later ones.
fs::path ImageFile(const fs::path& folder, size_t index, size_t moment = 0) {
    // JobJson tells the player to write to these names and ResultFromJson reads them back, so both
    // sides must number jobs and moments alike. Job 2 with two later moments uses image-2-0.rgba,
    // image-2-1.rgba and image-2-2.rgba.
    return folder / ("image-" + std::to_string(index) + "-" + std::to_string(moment) + ".rgba");
}

// A file that cannot be opened gives an empty string, so an error message that quotes the log can
// still be built without one.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keeps the end of the text, where a log has its latest lines. With a length of 2000, a log of
// 5000 characters becomes "..." and its last 2000.
std::string Tail(const std::string& text, size_t length) {
    return text.size() <= length ? text : "..." + text.substr(text.size() - length);
}

void CheckInstalled(const fs::path& sourceDir) {
    fs::path script = sourceDir / "tests/support/player/render.mjs";
    if (!fs::exists(script)) {
        throw PlayerHarnessError(script.string() + " not found");
    }
    if (!fs::exists(sourceDir / "node_modules/@ruffle-rs/ruffle/ruffle.js") ||
        !fs::exists(sourceDir / "node_modules/playwright-core/package.json")) {
        throw PlayerHarnessError(
            "the npm packages of the player harness are missing: run `npm ci` in " +
            sourceDir.string());
    }
}

std::string MouseActionJson(const MouseAction& action) {
    switch (action.kind) {
        case MouseAction::Kind::Move:
            return "{\"type\":\"move\",\"x\":" + std::to_string(action.x) +
                   ",\"y\":" + std::to_string(action.y) + "}";
        case MouseAction::Kind::Down:
            return "{\"type\":\"down\"}";
        case MouseAction::Kind::Up:
            return "{\"type\":\"up\"}";
        case MouseAction::Kind::Click:
            return "{\"type\":\"click\"}";
        case MouseAction::Kind::Wait:
            return "{\"type\":\"wait\",\"ms\":" + JsonNumber(action.ms) + "}";
    }
    // Reached only when the kind holds a value outside the five cases above.
    return "{}";
}

std::string JobJson(const RenderJob& job, const fs::path& folder, size_t index) {
    const fs::path imageFile = ImageFile(folder, index);
    // The path is made absolute because the process that reads it may run in another working
    // directory, as the service can.
    std::string json = "{\"movie\":" + JsonQuote(fs::absolute(job.movie).string());
    // The size is left out only when both numbers are 0; if just one is set, the other is written
    // as 0.
    if (job.width != 0 || job.height != 0) {
        json += ",\"width\":" + std::to_string(job.width);
        json += ",\"height\":" + std::to_string(job.height);
    }
    // A time in milliseconds takes precedence: the frame number is written only when no time is
    // given.
    if (job.atMs) {
        json += ",\"atMs\":" + JsonNumber(*job.atMs);
    } else {
        json += ",\"frames\":" + std::to_string(job.frame);
    }
    json += ",\"mouse\":[";
    for (size_t i = 0; i < job.mouse.size(); ++i) {
        json += (i ? "," : "") + MouseActionJson(job.mouse[i]);
    }
    json += "],\"out\":" + JsonQuote(imageFile.string());
    // Unlike the raw image, this file goes where the caller asked, so it does not vanish with the
    // batch folder.
    if (!job.png.empty()) {
        json += ",\"png\":" + JsonQuote(fs::absolute(job.png).string());
    }
    if (job.audio == RenderJob::Audio::Blocked) {
        json += ",\"audio\":\"blocked\"";
    }
    if (!job.laterMs.empty()) {
        json += ",\"later\":[";
        for (size_t k = 0; k < job.laterMs.size(); ++k) {
            // Moment 0 belongs to the main image, hence k + 1: the first later time is written to
            // moment 1. ResultFromJson counts from 1 to match.
            json += (k ? "," : "") + std::string("{\"atMs\":") + JsonNumber(job.laterMs[k]) +
                    ",\"out\":" + JsonQuote(ImageFile(folder, index, k + 1).string()) + "}";
        }
        json += "]";
    }
    return json + "}";
}

void WriteJobs(const std::vector<RenderJob>& jobs, const fs::path& folder, const fs::path& file) {
    std::ofstream out(file, std::ios::binary);
    out << "[\n";
    for (size_t i = 0; i < jobs.size(); ++i) {
        // JSON allows no comma after the last element, so the last job ends with a bare line
        // break.
        out << JobJson(jobs[i], folder, i) << (i + 1 < jobs.size() ? ",\n" : "\n");
    }
    out << "]\n";
    // Flushing before the check brings out errors that buffered output would hide, such as a full
    // disk; a file that failed to open is caught here too.
    if (!out.flush()) {
        throw PlayerHarnessError(file.string() + ": cannot write the jobs");
    }
}

// Starts `argv` in a process group of its own, its output going to `logFile`.
pid_t Spawn(const std::vector<std::string>& argv, const fs::path& logFile) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in the order they were added, so standard output must already point at the
    // log when standard error is made a copy of it.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 makes the child the leader of a new group whose number equals its pid. Stop relies
    // on that when it signals -pid, and the caller's own group is not hit.
    posix_spawnattr_setpgroup(&attributes, 0);

    std::vector<char*> args;
    for (const std::string& arg : argv) {
        // These pointers borrow the strings of argv, which outlive the call; the list must end
        // with a null pointer.
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    // The program is looked up in PATH when its name has no slash. The error number comes back as
    // the return value, not through errno.
    int error = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        throw PlayerHarnessError("cannot run " + argv[0] + ": " + std::strerror(error) +
                                 " (install Node.js)");
    }
    return pid;
}

// Waits for the process until `deadline`; returns its wait status, or nullopt on time-out.
std::optional<int> WaitUntil(pid_t pid, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        int status = 0;
        // With WNOHANG the call returns 0 while the process is still running. Once it returns the
        // pid, the process has been reaped, so the caller must not wait for or signal that pid
        // again.
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            return status;
        }
        if (done < 0 && errno != EINTR) {
            throw PlayerHarnessError(std::string("waiting for the harness: ") +
                                     std::strerror(errno));
        }
        // The clock is checked after waitpid, so a process that has already ended is reported even
        // if the deadline has passed. An interrupted wait also lands here and is tried again.
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Asks the script to stop (it then closes its browser), and ends its process group if it does
// not.
void Stop(pid_t pid) {
    // The polite signal goes to the script alone, which has ten seconds to exit. After that the
    // whole group is killed, including child processes that stayed in it, and the last waitpid
    // reaps the script so that no zombie remains.
    kill(pid, SIGTERM);
    if (!WaitUntil(pid, std::chrono::steady_clock::now() + std::chrono::seconds(10))) {
        kill(-pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
    }
}

void RunScript(const HarnessOptions& options, size_t jobCount, const fs::path& jobsFile,
               const fs::path& resultsFile, const fs::path& logFile) {
    fs::path script = SourceDir(options) / "tests/support/player/render.mjs";
    pid_t pid =
        Spawn({options.node, script.string(), jobsFile.string(), resultsFile.string()}, logFile);
    // The allowance grows with the batch: with 30 s for the start and 5 s per job, four jobs would
    // get 50 s.
    auto deadline = std::chrono::steady_clock::now() + options.startupTimeout +
                    options.timeoutPerJob * static_cast<int>(jobCount);
    std::optional<int> status = WaitUntil(pid, deadline);
    if (!status) {
        Stop(pid);
        // The log is quoted now because it lies in the batch folder, which is deleted as the
        // exception leaves RenderMovies.
        throw PlayerHarnessError("the player harness did not finish " + std::to_string(jobCount) +
                                 " movies in time; its log: " + Tail(ReadText(logFile), 2000));
    }
    // A process ended by a signal has no exit status, so WIFEXITED is tested before WEXITSTATUS is
    // used.
    if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0) {
        std::string how = WIFEXITED(*status) ? "exit status " + std::to_string(WEXITSTATUS(*status))
                                             : "signal " + std::to_string(WTERMSIG(*status));
        throw PlayerHarnessError("the player harness failed (" + how +
                                 "): " + Tail(ReadText(logFile), 2000));
    }
}

// A connection to the player service of the test run (tests/support/player/service.mjs).
class ServiceConnection {
  public:
    // Connects to the socket; false when no service listens there.
    bool Connect(const std::string& socketPath) {
        sockaddr_un address{};
        // The path needs room for its terminating zero, so one as long as the array is refused.
        // Where sun_path has 108 bytes, as on Linux, 107 characters fit. The caller treats a
        // refusal like an absent service.
        if (socketPath.size() >= sizeof(address.sun_path)) {
            return false;
        }
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
        // The descriptor is stored before connecting, so the destructor closes it even when the
        // connection fails. Close-on-exec keeps it out of programs started meanwhile.
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        return fd_ >= 0 &&
               connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~ServiceConnection() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    ServiceConnection() = default;
    ServiceConnection(const ServiceConnection&) = delete;
    ServiceConnection& operator=(const ServiceConnection&) = delete;

    // Sends one request line and returns the answer line, or throws when the service fails or
    // does not answer by `deadline`.
    std::string Ask(const std::string& line, std::chrono::steady_clock::time_point deadline) {
        std::string message = line + "\n";
        for (size_t sent = 0; sent < message.size();) {
            // A send may take only part of the message, so the loop continues from the first
            // unsent byte. MSG_NOSIGNAL turns a closed peer into an error return; otherwise
            // SIGPIPE would by default end this process.
            ssize_t n = send(fd_, message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
            if (n < 0 && errno != EINTR) {
                throw PlayerHarnessError(std::string("the player service: ") +
                                         std::strerror(errno));
            }
            sent += n > 0 ? static_cast<size_t>(n) : 0;
        }
        std::string answer;
        while (answer.find('\n') == std::string::npos) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd readable{fd_, POLLIN, 0};
            // The remaining time is tested first because poll takes a negative timeout as "wait
            // for ever". It is cut to whole milliseconds, so less than 1 ms left counts as a
            // time-out.
            if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) == 0) {
                throw PlayerHarnessError("the player service did not answer in time");
            }
            char buffer[512];
            ssize_t n = recv(fd_, buffer, sizeof(buffer), 0);
            // Zero bytes mean that the peer closed its side before a full line arrived; whatever
            // came is quoted in the message.
            if (n == 0) {
                throw PlayerHarnessError("the player service closed the connection: " + answer);
            }
            if (n < 0 && errno != EINTR) {
                throw PlayerHarnessError(std::string("the player service: ") +
                                         std::strerror(errno));
            }
            answer.append(buffer, n > 0 ? static_cast<size_t>(n) : 0);
        }
        // Text after the first line break is dropped: one request has one answer line.
        return answer.substr(0, answer.find('\n'));
    }

  private:
    int fd_ = -1;
};

// The socket of the test run's player service; empty when the tests run without one, or when
// the options ask for a harness of their own.
std::string ServiceSocket(const HarnessOptions& options) {
    const char* socketPath = std::getenv("BRV_PLAYER_SERVICE");
    // The running service has its own script and Node.js, so a caller who names either of them
    // gets a process started with those choices.
    bool ownHarness = !options.sourceDir.empty() || options.node != "node";
    return socketPath && !ownHarness ? socketPath : "";
}

// Renders the batch through the running service; false when none is reachable.
bool RunOnService(const std::string& socketPath, const HarnessOptions& options, size_t jobCount,
                  const fs::path& jobsFile, const fs::path& resultsFile) {
    ServiceConnection connection;
    if (!connection.Connect(socketPath)) {
        // Only a failed connection returns false and lets the caller start the script. Once the
        // request goes out, errors throw instead, so a batch the service has taken is not rendered
        // a second time.
        return false;
    }
    auto deadline = std::chrono::steady_clock::now() + options.startupTimeout +
                    options.timeoutPerJob * static_cast<int>(jobCount);
    // Only file paths and a verdict cross the socket; the jobs and results themselves stay in the
    // batch folder, so the service must see the same file system.
    std::string answer = connection.Ask("{\"jobs\":" + JsonQuote(jobsFile.string()) +
                                            ",\"results\":" + JsonQuote(resultsFile.string()) + "}",
                                        deadline);
    try {
        JsonValue json = JsonValue::Parse(answer);
        const JsonValue* ok = json.Find("ok");
        // A missing "ok", or one that is not a boolean, counts as failure; without an error text
        // the raw answer is shown.
        if (!ok || ok->GetKind() != JsonValue::Kind::Bool || !ok->AsBool()) {
            const JsonValue* error = json.Find("error");
            throw PlayerHarnessError("the player service failed: " +
                                     (error && error->GetKind() == JsonValue::Kind::String
                                          ? error->AsString()
                                          : answer));
        }
    } catch (const JsonError& error) {
        throw PlayerHarnessError("the player service answered " + answer + ": " + error.what());
    }
    return true;
}

// A missing member and one of another type both give an empty string, so optional fields need no
// checks by the caller. NumberMember does the same with 0.
std::string StringMember(const JsonValue& object, std::string_view key) {
    const JsonValue* value = object.Find(key);
    return value && value->GetKind() == JsonValue::Kind::String ? value->AsString() : "";
}

double NumberMember(const JsonValue& object, std::string_view key) {
    const JsonValue* value = object.Find(key);
    return value && value->GetKind() == JsonValue::Kind::Number ? value->AsNumber() : 0;
}

HeardSound SoundFromJson(const JsonValue* sound) {
    HeardSound heard;
    if (!sound || sound->GetKind() != JsonValue::Kind::Object) {
        return heard;
    }
    heard.peak = NumberMember(*sound, "peak");
    // The two times are assigned only when the JSON holds numbers, so a missing or null value
    // keeps the default of HeardSound, unlike the peak, which becomes 0.
    for (auto [name, field] : {std::pair{"firstMs", &heard.firstMs}, {"lastMs", &heard.lastMs}}) {
        if (const JsonValue* value = sound->Find(name);
            value && value->GetKind() == JsonValue::Kind::Number) {
            *field = value->AsNumber();
        }
    }
    return heard;
}

RenderResult ResultFromJson(const JsonValue& json, const fs::path& folder, size_t index,
                            size_t laterCount) {
    RenderResult result;
    const JsonValue* ok = json.Find("ok");
    result.ok = ok && ok->GetKind() == JsonValue::Kind::Bool && ok->AsBool();
    result.error = StringMember(json, "error");
    // Console lines and navigations are collected before the check of ok, so a failed movie still
    // carries them for diagnosis. A line that is not a string becomes an empty one, which keeps
    // the count.
    if (const JsonValue* lines = json.Find("console");
        lines && lines->GetKind() == JsonValue::Kind::Array) {
        for (const JsonValue& line : lines->AsArray()) {
            result.console.push_back(line.GetKind() == JsonValue::Kind::String ? line.AsString()
                                                                               : "");
        }
    }
    if (const JsonValue* pages = json.Find("navigations");
        pages && pages->GetKind() == JsonValue::Kind::Array) {
        for (const JsonValue& page : pages->AsArray()) {
            result.navigations.push_back({StringMember(page, "url"), StringMember(page, "target")});
        }
    }
    // A failed job stops here, because its size and images cannot be relied on to exist.
    if (!result.ok) {
        return result;
    }
    result.frameRate = NumberMember(json, "frameRate");
    result.frameCount = static_cast<int>(NumberMember(json, "frameCount"));
    result.timeMs = NumberMember(json, "timeMs");
    result.sound = SoundFromJson(json.Find("sound"));
    result.movieWidth = static_cast<int>(NumberMember(json, "movieWidth"));
    result.movieHeight = static_cast<int>(NumberMember(json, "movieHeight"));
    const int width = static_cast<int>(NumberMember(json, "width")),
              height = static_cast<int>(NumberMember(json, "height"));
    // Raw pixels carry no size of their own; it comes from the JSON, and the later images use the
    // same width and height.
    result.image = RenderedImage::ReadRaw(ImageFile(folder, index), width, height);
    for (size_t k = 1; k <= laterCount; ++k) {
        result.laterImages.push_back(
            RenderedImage::ReadRaw(ImageFile(folder, index, k), width, height));
    }
    return result;
}

std::vector<RenderResult> ReadResults(const fs::path& resultsFile, const fs::path& folder,
                                      const std::vector<RenderJob>& jobs) {
    const size_t jobCount = jobs.size();
    std::vector<RenderResult> results;
    try {
        JsonValue json = JsonValue::Parse(ReadText(resultsFile));
        const std::vector<JsonValue>& items = json.AsArray();
        // The count is checked before the loop, which uses the same index for items and jobs; a
        // longer list would read past the end of jobs.
        if (items.size() != jobCount) {
            throw PlayerHarnessError(resultsFile.string() + ": " + std::to_string(items.size()) +
                                     " results for " + std::to_string(jobCount) + " jobs");
        }
        for (size_t i = 0; i < items.size(); ++i) {
            results.push_back(ResultFromJson(items[i], folder, i, jobs[i].laterMs.size()));
        }
    } catch (const JsonError& error) {
        throw PlayerHarnessError(resultsFile.string() + ": " + error.what());
    }
    return results;
}

}  // namespace

std::vector<RenderResult> RenderMovies(const std::vector<RenderJob>& jobs,
                                       const HarnessOptions& options) {
    if (jobs.empty()) {
        return {};
    }
    CheckInstalled(SourceDir(options));
    // Declared ahead of the work so that it outlives it: the folder is removed only after
    // ReadResults has returned, or when an exception leaves this function.
    BatchFolder folder;
    fs::path jobsFile = folder.Path() / "jobs.json";
    fs::path resultsFile = folder.Path() / "results.json";
    WriteJobs(jobs, folder.Path(), jobsFile);
    std::string service = ServiceSocket(options);
    if (service.empty() || !RunOnService(service, options, jobs.size(), jobsFile, resultsFile)) {
        RunScript(options, jobs.size(), jobsFile, resultsFile, folder.Path() / "harness.log");
    }
    return ReadResults(resultsFile, folder.Path(), jobs);
}

RenderResult RenderMovie(const RenderJob& job, const HarnessOptions& options) {
    // One job gives exactly one result or an exception, so front() has an element to return.
    return RenderMovies({job}, options).front();
}

}  // namespace brv::player
