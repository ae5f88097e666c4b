/*
 * Forks a child that runs the server, and ties its life to this object with two pipes. Through one
 * the child sends its URL, ended by a newline; the other carries nothing, and its closing tells
 * the child to stop. This also works when the parent dies, since the system then closes its end.
 */
#include "bench/server_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "server/server.h"

namespace bench {
namespace {

constexpr size_t kLongestUrl = 256;

/// In the child: serves until the parent closes its end of `hold`, or ends.
[[noreturn]] void Serve(const server::Options& options, int address, int hold) {
  int status = EXIT_SUCCESS;
  try {
    const server::Server server(options);
    const std::string line = server.Url() + '\n';
    if (::write(address, line.data(), line.size()) != std::ssize(line)) status = EXIT_FAILURE;
    ::close(address);
    char ignored = 0;
    while (::read(hold, &ignored, 1) > 0) {
    }
  } catch (const std::exception&) {
    status = EXIT_FAILURE;
  }
  // Skips the exit handlers and buffers that the child inherited from its parent. The server has
  // already been destroyed at the end of the `try` block.
  std::_Exit(status);
}

}  // namespace

ServerProcess::ServerProcess(const server::Options& options) {
  std::array<int, 2> address{}, hold{};
  if (::pipe(address.data()) != 0) throw std::runtime_error("No pipe for the server's address");
  if (::pipe(hold.data()) != 0) {
    ::close(address[0]);
    ::close(address[1]);
    throw std::runtime_error("No pipe to hold the server");
  }
  _child = ::fork();
  // The child must drop its copy of `hold[1]`, or its own read would never see the pipe close.
  if (_child == 0) {
    ::close(address[0]);
    ::close(hold[1]);
    Serve(options, address[1], hold[0]);
  }
  ::close(address[1]);
  ::close(hold[0]);
  _hold = hold[1];
  std::array<char, kLongestUrl> text{};
  size_t length = 0;
  // The URL may come in pieces. Reading ends when the child closes its end, whether it has written
  // or failed.
  for (ssize_t got = 1; got > 0 && length < text.size();) {
    got = ::read(address[0], text.data() + length, text.size() - length);
    if (got > 0) length += static_cast<size_t>(got);
  }
  ::close(address[0]);
  _url.assign(text.data(), length);
  // A failed start shows as a missing newline. The destructor does not run after a throw here,
  // hence `Stop`.
  if (_child < 0 || !_url.ends_with('\n')) {
    Stop();
    throw std::runtime_error("The development server did not start");
  }
  _url.pop_back();
}

ServerProcess::~ServerProcess() { Stop(); }

void ServerProcess::Stop() {
  // Closing comes first: the child waits for it, and `waitpid` waits for the child.
  if (_hold >= 0) ::close(std::exchange(_hold, -1));
  if (_child > 0) ::waitpid(std::exchange(_child, -1), nullptr, 0);
}

}  // namespace bench
