#include "platform/device/UrlOpener.h"

#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

} // namespace

bool IsOpenableUrl(std::string_view url) {
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte == 0x7f) return false;
    }
    if (StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://")) return url.size() > url.find("//") + 2;
    return StartsWithNoCase(url, "mailto:") && url.size() > 7;
}

bool LaunchUrlOpener(const std::string& program, std::string_view url) {
    if (!IsOpenableUrl(url)) return false;
    return LaunchProgram({program, std::string(url)});
}

bool LaunchProgram(const std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments[0].empty()) return false;
    std::vector<std::string> texts = arguments;
    std::vector<char*> argv;
    for (auto& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return false;
    pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        // The intermediate child exits at once, so the program is adopted by init and never becomes a zombie.
        ::close(report[0]);
        ::setsid();
        pid_t grandchild = ::fork();
        if (grandchild != 0) ::_exit(grandchild < 0 ? 1 : 0);
        ::execvp(argv[0], argv.data());
        char failed = 1;
        [[maybe_unused]] auto ignored = ::write(report[1], &failed, 1);
        ::_exit(127);
    }
    ::close(report[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The pipe closes on a successful exec; a byte means execvp failed.
    char failed = 0;
    ssize_t n;
    do
        n = ::read(report[0], &failed, 1);
    while (n < 0 && errno == EINTR);
    ::close(report[0]);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && n == 0;
}

} // namespace platform
