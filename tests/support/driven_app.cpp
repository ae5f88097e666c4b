/*
 * Starts the salon-drive program as a child process and talks to it in lines over a socket pair.
 * The child has one end as both its input and output; commands go out as lines and answers come
 * back as lines of JSON. Ending the object closes the child's input, waits for it and checks its
 * exit status, unless a kill was requested.
 */
#include "support/driven_app.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace support {

DrivenApp::DrivenApp(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(),
                   std::filesystem::read_symlink("/proc/self/exe").replace_filename("salon-drive"));
  // One element longer than the arguments, as the list has to end with a null pointer. The
  // pointers refer into the strings, which must stay unchanged until the spawn.
  std::vector<char*> words(arguments.size() + 1);
  std::ranges::transform(arguments, words.begin(), [](std::string& word) { return word.data(); });

  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    throw std::runtime_error("no socket for the driver");
  }
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // The copies made here lose the close-on-exec flag, while the originals are closed in the child.
  // It therefore holds no copy of the parent's end, which would keep its input from ending.
  posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
  const int error = posix_spawn(&_process, words[0], &files, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // With this end left open here, a read would never see the end of the stream after the child
  // dies.
  close(ends[1]);
  _socket = ends[0];
  if (error) throw std::system_error(error, std::generic_category(), arguments[0]);
}

DrivenApp::~DrivenApp() {
  // Ends the child's input but still lets it write while it finishes.
  shutdown(_socket, SHUT_WR);
  int status = 0;
  waitpid(_process, &status, 0);
  close(_socket);
  // A sanitizer's finding, a leak included, shows only here.
  if (!_killed) EXPECT_EQ(status, 0) << "salon-drive did not end cleanly";
}

engine::Json DrivenApp::Ask(const std::string& command) {
  Send(command);
  return NextAnswer();
}

void DrivenApp::Send(const std::string& command) const {
  const std::string line = command + '\n';
  // Without the flag, writing to a child that has died would raise SIGPIPE and end the test
  // program.
  send(_socket, line.data(), line.size(), MSG_NOSIGNAL);
}

engine::Json DrivenApp::NextAnswer() {
  std::string line;
  // Reads single bytes so that nothing after the line break is taken from the next answer. The end
  // of the stream also ends the line.
  for (char c = 0; read(_socket, &c, 1) == 1 && c != '\n';) line += c;
  return engine::ParseJson(line);
}

void DrivenApp::Kill() {
  _killed = true;
  kill(_process, SIGKILL);
}

void DrivenApp::KillAtByte(size_t bytes) {
  _killed = true;
  const rlimit no_core{0, 0}, size{bytes, bytes};
  prlimit(_process, RLIMIT_CORE, &no_core, nullptr);
  // Writing to a file beyond this size raises SIGXFSZ, which by default ends the process. The
  // child lives until then, and the core limit of 0 prevents a dump.
  prlimit(_process, RLIMIT_FSIZE, &size, nullptr);
}

std::vector<std::string> SiblingArguments(const std::string& device, const std::string& server,
                                          const std::string& package) {
  return {"--device", device,
          "--server", server,
          "--set",    "gameId=105",
          "--set",    "androidIdentifier=" + package,
          "--set",    "iosIdentifier=" + package};
}

}  // namespace support
