#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <thread>

namespace engine::test {

// Runs a case of hostile files in a child process: as an unprivileged user when the tests run as root (as
// CI does), so the case checks what the game does for a player and not what root happens to be allowed,
// and under a deadline, so a case that hangs (a FIFO opened for reading blocks until a writer comes) fails
// instead of stalling the suite. The body uses the usual EXPECT macros; its failures are printed by the
// child and turn its exit code non-zero.
class UnprivilegedRun {
  public:
    static constexpr uid_t NOBODY = 65534;
    static constexpr int SKIPPED = 77;

    // Hands dir (and everything in it) to the unprivileged user first. Fails the calling test when the
    // child fails, crashes or outlives the deadline; skips it when root cannot drop its rights.
    static void Run(const std::filesystem::path& dir, const std::function<void()>& body,
                    std::chrono::milliseconds deadline = std::chrono::seconds(20)) {
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) ::_exit(RunChild(dir, body));

        const auto until = std::chrono::steady_clock::now() + deadline;
        int status = 0;
        pid_t done = 0;
        while ((done = ::waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (done == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            FAIL() << "the case hung (killed after " << deadline.count() << " ms)";
        }
        if (WIFSIGNALED(status)) FAIL() << "the case crashed with signal " << WTERMSIG(status);
        if (WEXITSTATUS(status) == SKIPPED)
            GTEST_SKIP() << "running as root, and the rights of uid " << NOBODY
                         << " cannot be taken: the case needs an unprivileged user";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the case failed (its messages are above)";
    }

  private:
    static int RunChild(const std::filesystem::path& dir, const std::function<void()>& body) {
        if (::geteuid() == 0) {
            std::error_code ec;
            for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
                 !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
                if (::lchown(it->path().c_str(), NOBODY, NOBODY) != 0) return SKIPPED;
            if (::chown(dir.c_str(), NOBODY, NOBODY) != 0 || ::setgroups(0, nullptr) != 0 ||
                ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0)
                return SKIPPED;
        }
        body();
        return ::testing::Test::HasFailure() ? 1 : 0;
    }
};

}  // namespace engine::test
