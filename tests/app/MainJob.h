/*
 * Starts a program as a child process, collects what it writes to stdout and stderr, and reports
 * how it ended. Bytes travel from two pipes into one pending buffer per stream, and whole lines
 * move from there into the result. The child is reaped only after both streams are drained, since
 * a child blocked on a full pipe would not exit. Tests then filter the stdout lines by JSON event,
 * or print the whole run when a check fails.
 */
#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace testutil {

// One run of the built `runslash` with its output split into lines.
struct MainJobRun {
    // Also stays -1 when the pipes could not be made; 127 can mean that execve failed.
    int exitCode = -1;  // -1 when a signal ended it
    int signal = 0;
    std::vector<std::string> out;
    std::vector<std::string> err;

    // The stdout lines' JSON objects whose "event" is the name given.
    std::vector<nlohmann::json> Events(const std::string& event) const {
        std::vector<nlohmann::json> found;
        for (const std::string& line : out) {
            // With exceptions off, a line that is not JSON yields a discarded value, which
            // is_object() rejects, so plain text among the events is skipped.
            const auto object = nlohmann::json::parse(line, nullptr, false);
            if (object.is_object() && object.value("event", "") == event) found.push_back(object);
        }
        return found;
    }
    std::string Describe() const {
        std::ostringstream text;
        text << "exit " << exitCode << " signal " << signal << "\n";
        for (const auto& line : out) text << "out: " << line << "\n";
        for (const auto& line : err) text << "err: " << line << "\n";
        return text.str();
    }
};

// Moves the whole lines of pending into lines; with flush, the unended rest too.
inline void SplitLines(std::string& pending, std::vector<std::string>& lines, bool flush) {
    std::size_t start = 0;
    // With "ab\ncd" pending, "ab" is pushed, start becomes 3, and "cd" stays for the next read to
    // complete.
    for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(pending.substr(start, end - start));
    }
    pending.erase(0, start);
    if (flush && !pending.empty()) lines.push_back(pending);
    if (flush) pending.clear();
}

// Runs `runslash` with the arguments, and the environment with `NAME=VALUE` entries added,
// reading both outputs to their end.
inline MainJobRun RunMainJob(const std::vector<std::string>& args, std::vector<std::string> env = {}) {
    MainJobRun run;
    int outPipe[2];
    int errPipe[2];
    // Close-on-exec drops the original pipe ends in the new program; the dup2 copies on 1 and 2
    // lack the flag and survive.
    if (::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe";
        return run;
    }
    std::vector<std::string> argvText{RUNSLASH_PLAY};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers reach into argvText, so it must not change before execve.
    for (std::string& arg : argvText) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    // The given entries come first, so a lookup that takes the first match prefers them to
    // inherited ones.
    for (char** entry = environ; *entry != nullptr; ++entry) envp.push_back(*entry);
    envp.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(outPipe[1], 1);
        ::dup2(errPipe[1], 2);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    std::string pending[2];
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    int open = 2;
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) break;
        for (int i = 0; i < 2; ++i) {
            // A hang-up without data also sets revents, and the read then returns 0.
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n <= 0) {
                ::close(fds[i].fd);
                // poll skips negative descriptors, so the finished stream no longer wakes the
                // loop.
                fds[i].fd = -1;
                --open;
                continue;
            }
            pending[i].append(buffer, static_cast<std::size_t>(n));
            SplitLines(pending[i], i == 0 ? run.out : run.err, false);
        }
    }
    SplitLines(pending[0], run.out, true);
    SplitLines(pending[1], run.err, true);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    return run;
}

}  // namespace testutil
