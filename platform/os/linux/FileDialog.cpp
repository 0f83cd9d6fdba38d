/*
 * Lets the user choose a file by running zenity or kdialog as a child process and reading the path
 * it prints. The request's initial path becomes an absolute starting point, and the child's output
 * is then polled from inside a modal loop, so the program's messages are still delivered while the
 * dialog is open. When saving, a name without an extension is completed afterwards, which can
 * bring the dialog up again.
 */
#include "platform/os/FileDialog.h"

#include "platform/os/Files.h"
#include "platform/os/linux/Modal.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <vector>

namespace tonalith::os {

namespace fs = std::filesystem;

namespace {

using Command = std::vector<std::string>;

/// A program, started without a shell, whose standard output is collected. It does not outlive this object.
class ChildProcess {
public:
    // Takes the command by value because the spawn call wants pointers to writable characters,
    // which must stay alive until it returns. A failure of the pipe or the spawn leaves `id_` at
    // 0, which `started` reports.
    explicit ChildProcess(Command command)
    {
        std::array<int, 2> ends = {};
        // Close-on-exec keeps both ends out of spawned programs. The child gets only the duplicate
        // on its standard output, which does not inherit the flag.
        if (pipe2(ends.data(), O_CLOEXEC) != 0)
            return;
        pipe_ = ends[0];

        std::vector<char*> arguments;
        for (std::string& argument : command)
            arguments.push_back(argument.data());
        arguments.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        // After a failed spawn the id is unspecified, so it is set back to 0 to keep the
        // destructor from killing some other process.
        if (posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ) != 0)
            id_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        // While this process held the writing end, the pipe would never report its end, and
        // `collect` would never answer true.
        close(ends[1]);
    }

    ~ChildProcess()
    {
        if (started()) {
            // A child that has already exited keeps its id until `waitpid` collects it, so the
            // signal cannot reach a stranger.
            kill(id_, SIGKILL);
            waitpid(id_, nullptr, 0);
        }
        if (pipe_ >= 0)
            close(pipe_);
    }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return id_ != 0; }

    /// Waits that long for more output, and answers whether it has ended.
    bool collect(int milliseconds)
    {
        pollfd readable{pipe_, POLLIN, 0};
        // A timeout or an interrupted wait means not ended yet, and the caller asks again.
        if (poll(&readable, 1, milliseconds) <= 0)
            return false;
        std::array<char, 1024> block;
        const ssize_t count = read(pipe_, block.data(), block.size());
        if (count > 0)
            output_.append(block.data(), count);
        return count <= 0;
    }

    const std::string& output() const { return output_; }

private:
    pid_t id_ = 0;
    int pipe_ = -1;
    std::string output_;
};

Command zenityCommand(const FileDialogRequest& request, const fs::path& start)
{
    Command command{"zenity", "--file-selection", "--title=" + request.title, "--filename=" + start.native(),
                    "--file-filter=*." + request.extension};
    if (request.purpose == FileDialogRequest::Purpose::save)
        command.insert(command.end(), {"--save", "--confirm-overwrite"});
    return command;
}

Command kdialogCommand(const FileDialogRequest& request, const fs::path& start)
{
    const bool saving = request.purpose == FileDialogRequest::Purpose::save;
    return {"kdialog",      "--title",
            request.title,  saving ? "--getsavefilename" : "--getopenfilename",
            start.native(), "*." + request.extension};
}

/// Absolute, so that it cannot pass for an option. A folder ends in a slash, which makes the dialog enter it.
fs::path startingPoint(const fs::path& initialPath)
{
    std::error_code ignored;
    const fs::path path = fs::absolute(expandHome(initialPath), ignored);
    return fs::is_directory(path, ignored) ? path / "" : path;
}

std::optional<fs::path> ask(const FileDialogRequest& request, const fs::path& start)
{
    // Only a program that cannot be started leads to the next one. A cancelled zenity is an
    // answer, and kdialog is not tried.
    for (const auto makeCommand : {zenityCommand, kdialogCommand}) {
        ChildProcess dialog(makeCommand(request, start));
        if (!dialog.started())
            continue;
        const bool ended = runModalLoop(request.owner, [&](int wait) { return dialog.collect(wait); });

        // Both print the path as one line, and nothing when they are cancelled.
        const std::string& line = dialog.output();
        // If the loop was told to quit, returning destroys `dialog`, which kills the program.
        if (!ended || !line.starts_with('/') || !line.ends_with('\n'))
            return std::nullopt;
        return line.substr(0, line.size() - 1);
    }
    std::fputs("Tonalith: choosing a file needs zenity or kdialog\n", stderr);
    return std::nullopt;
}

} // namespace

std::optional<fs::path> runFileDialog(const FileDialogRequest& request)
{
    std::optional<fs::path> chosen = ask(request, startingPoint(request.initialPath));
    // With extension "abc", "/a/song" becomes "/a/song.abc". If that is free it is the answer,
    // else the dialog opens again at that name. Cancelling then yields nothing, and a name that
    // comes back with an extension ends the loop.
    while (chosen && request.purpose == FileDialogRequest::Purpose::save && !chosen->has_extension()) {
        chosen->replace_extension(request.extension);
        if (std::error_code ignored; !fs::exists(*chosen, ignored))
            break;
        // The dialog has not asked about overwriting the file with the completed name.
        chosen = ask(request, *chosen);
    }
    return chosen;
}

} // namespace tonalith::os
