// t7zr-adjsim as a separate program: its terminal on the first line, its options, its log at the end.
#include "PcSide.h"
#include "tests/clone/core/TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <spawn.h>
#include <sys/wait.h>

// POSIX leaves this declaration to the program; it is passed on so that the child runs in the
// test's own environment.
extern char** environ;

namespace {
// The program with its standard output and error read back through pipes.
class CProgram {
public:
    // If a pipe or the spawn fails, pid_ stays at -1; Line and Errors then return empty text and
    // End returns -1, so the test fails on its expectations.
    explicit CProgram(std::vector<std::string> args) {
        // posix_spawn does not search PATH, so the command has to be usable as a path; it also
        // serves as argv[0].
        args.insert(args.begin(), T7ZR_ADJSIM_COMMAND);
        int out[2], err[2];
        if (::pipe(out) != 0 || ::pipe(err) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, err[1], 2);
        // The child has no use for the read ends, and the test must be the only reader of both
        // pipes.
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, err[0]);
        std::vector<char*> argv;
        // These pointers lead into the strings of args, which must not change or move until the
        // spawn call has returned.
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        ::close(err[1]);
        // The test's own write ends are closed by now, so the child's exit brings end of file to
        // both readers instead of leaving them blocked.
        out_ = ::fdopen(out[0], "r");
        err_ = err[0];
    }
    ~CProgram() {
        // A test that stops early on an assertion still ends and reaps its child here; after End,
        // pid_ is -1 and nothing is signalled twice.
        if (pid_ > 0) End(SIGKILL);
        if (out_ != nullptr) std::fclose(out_);
        if (err_ >= 0) ::close(err_);
    }
    // Blocks until a whole line or end of file comes; an empty line and end of file both give an
    // empty string.
    std::string Line() {
        char buf[512] = {};
        if (out_ == nullptr || std::fgets(buf, sizeof buf, out_) == nullptr) return {};
        std::string s = buf;
        if (!s.empty() && s.back() == '\n') s.pop_back();
        return s;
    }
    // Sends the signal and waits for the end; the exit status, or -1.
    int End(int signal) {
        // This also keeps kill from being called with -1, which would signal every process the
        // user may reach.
        if (pid_ <= 0) return -1;
        // Signal 0 sends nothing and just waits for the program to exit by itself.
        if (signal != 0) ::kill(pid_, signal);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        // Death by a signal gives -1, so an expected 0 after SIGTERM means the program caught it
        // and exited normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Reads to end of file, so call it after End; while the program runs it would block.
    std::string Errors() {
        std::string s;
        char buf[4096];
        for (ssize_t n; (n = ::read(err_, buf, sizeof buf)) > 0;) s.append(buf, static_cast<size_t>(n));
        return s;
    }

private:
    pid_t pid_ = -1;
    std::FILE* out_ = nullptr;
    int err_ = -1;
};
} // namespace

TEST(AdjSimProgram, ServesItsTerminalUntilTerminatedAndWritesItsLog) {
    CScratchFile log;
    CProgram program({"--readout", "5=9", "--fault", "no-echo", "--fault", "wrong-answer=sub-code:1", "--log",
                      log.Path()});
    const std::string path = program.Line();
    ASSERT_EQ(path.rfind("/dev/pts/", 0), 0u) << path;
    CPcSide pc(path);
    ASSERT_TRUE(pc.Ok());
    // The first answer carries another sub-code, the second is right.
    for (uint8_t subCodeLow : {0x01, 0x00}) {
        // Both rounds send the same request, so the differing sub-code in the answers comes from
        // the fault, which is used up after one answer.
        pc.Send(Frame(Adjust(3, "05")));
        // With no-echo set, the answer is the first thing to arrive; an echo would put the
        // request's own bytes in front of it.
        const Bytes answer =
            Frame(Cat({{0xEF, 0xEE, 0xE8, 0x23, 0x36, 0x01, subCodeLow, 0x03}, Chars("09")}));
        EXPECT_EQ(pc.Receive(answer.size()), answer);
    }
    EXPECT_EQ(program.End(SIGTERM), 0);
    EXPECT_NE(program.Errors().find("2 readout"), std::string::npos);
    const std::string text = log.Read();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    // The value "05" shows up as its character codes 30 35, and the two leading FE bytes are
    // folded into "FE x2".
    EXPECT_NE(text.find(" 9600 heard+ FE x2   EE EF E8 23 36 01 00 03 30 35"), std::string::npos) << text;
}

TEST(AdjSimProgram, RefusesBadOptions) {
    for (const char* bad : {"--fault=silent", "--fault", "--readout", "--model"}) {
        std::vector<std::string> args = {bad};
        // An option that takes its value as a separate argument gets a bad one here;
        // "--fault=silent" is refused as it stands.
        if (std::string(bad) == "--fault") args.push_back("louder");
        if (std::string(bad) == "--readout") args.push_back("4=256");
        if (std::string(bad) == "--model") args.push_back("XYZ");
        CProgram program(args);
        EXPECT_EQ(program.Line(), "");
        EXPECT_EQ(program.End(0), 2) << bad;
        EXPECT_NE(program.Errors().find("usage: t7zr-adjsim"), std::string::npos);
    }
    CProgram missing({"--image", "/nonexistent/image.kdt"});
    // A well-formed command line whose image cannot be loaded ends with 1, apart from the 2 for
    // wrong usage.
    EXPECT_EQ(missing.End(0), 1);
    EXPECT_NE(missing.Errors().find("/nonexistent/image.kdt"), std::string::npos);
}
