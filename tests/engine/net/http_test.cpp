/*
 * Tests HTTP transfers against servers on this machine. A test first sets up its routes and
 * options, then calls Begin, which starts the server and launches the game, and hands each request
 * to Finish, which runs the game until the transfer is done. Answers are judged by the body, by Ok
 * and by the text of the error. One helper floods the client without end, and another is a port
 * that never answers a connection.
 */
#include "engine/net/http.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>

#include "engine/base/clock.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace engine {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A port on this machine whose queue of connections is full, so that the handshake of a new one
/// goes unanswered, as with a host that can't be reached.
class Blackhole {
 public:
  Blackhole() : _listener(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    // Port 0 lets the system choose a free one, which getsockname then reads back. A backlog of 0
    // asks for the shortest queue there is, so that few connections fill it.
    if (bind(_listener, Address(address), size) != 0 || listen(_listener, 0) != 0 ||
        getsockname(_listener, Address(address), &size) != 0) {
      throw std::system_error(errno, std::generic_category(), "no listener");
    }
    _port = ntohs(address.sin_port);
    // Connections that the system completes by itself fill the queue; the first that it leaves
    // unanswered shows that it is full.
    for (bool answered = true; answered;) {
      const int filler = _fillers.emplace_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
      // The socket doesn't block, so this returns at once and its result says little; the poll
      // below tells whether the handshake was completed.
      connect(filler, Address(address), sizeof address);
      pollfd writable{.fd = filler, .events = POLLOUT};
      // Writable in time means connected. When the poll times out it returns 0, and the loop ends
      // with the queue full.
      answered = poll(&writable, 1, kAnswerMilliseconds) == 1;
    }
  }
  Blackhole(const Blackhole&) = delete;
  Blackhole& operator=(const Blackhole&) = delete;
  ~Blackhole() {
    // Kept open until now, because a filler that hangs up early could make room in the queue.
    for (const int filler : _fillers) close(filler);
    close(_listener);
  }

  std::string Url() const { return fmt::format("http://127.0.0.1:{}/", _port); }

 private:
  static constexpr int kAnswerMilliseconds = 300;
  static sockaddr* Address(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

  int _listener;
  int _port = 0;
  std::vector<int> _fillers;
};

class HttpTest : public support::GameTest {
 protected:
  // Call it after the routes and options are set, as the launch comes last here.
  void Begin(bool with_network = true) {
    network = with_network;
    server.Start();
    Launch(app::Game::Begin::Nothing);
  }
  Transfer Finish(Transfer transfer) {
    // Even a request that is bound to fail isn't done on return from the call; the failure arrives
    // while the game runs.
    EXPECT_FALSE(transfer.Done());
    EXPECT_TRUE(game->WaitUntil([&] { return transfer.Done(); }, 60));
    return transfer;
  }
  /// Sends for as long as the client listens.
  void ServeWithoutEnd(size_t chunk_bytes) {
    // The size is captured by value, since the handler runs long after this function has returned.
    server.Get("/endless", [=, this](const auto&, auto& reply) {
      reply.set_chunked_content_provider(
          server.kAnyType,
          [this, chunk = std::string(chunk_bytes, 'x')](size_t, auto& sink) {
            sending = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Fails once the client has hung up, which ends the answer and leads to the release
            // callback that clears the flag.
            return sink.write(chunk.data(), chunk.size());
          },
          [this](bool) { sending = false; });
    });
  }

  // Set on the server's threads and read on the test's.
  std::atomic<bool> sending = false;
  support::LoopbackServer server;
};

TEST_F(HttpTest, GetsThroughARedirectAndPastAProxy) {
  // Nothing is expected to listen at port 1, so a client that heeded the proxy would fail. The
  // exceptions are removed too, since they could exempt this machine and let such a client pass.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  unsetenv("no_proxy");
  unsetenv("NO_PROXY");
  // The length is given because the zero byte would otherwise end the string.
  const std::string bytes("a\0b", 3);
  server.Serve("/file", bytes);
  server.Get("/moved", [](const auto&, auto& reply) { reply.set_redirect("/file"); });
  Begin();
  EXPECT_EQ(Finish(Http::Get(server.Url("/moved"))).Body(), bytes);
  const Transfer head = Finish(Http::Head(server.Url("/file")));
  EXPECT_TRUE(head.Ok());
  EXPECT_EQ(head.Body(), "");
}

TEST_F(HttpTest, PostsAFormAndWithAFileAMultipartOne) {
  server.Post("/api", [](const httplib::Request& request, auto& reply) {
    // One route answers both kinds of form, and the shape of its answer shows which of them
    // arrived.
    reply.set_content(request.is_multipart_form_data()
                          ? request.get_file_value("jwt").content + " with " +
                                request.get_file_value("empty").filename
                          : request.get_param_value("jwt") + request.get_param_value("more"),
                      "text/plain");
  });
  Begin();
  // Characters that mean something in an encoded form, a space and a letter outside ASCII: each is
  // changed if encoding or decoding slips.
  const std::string value = "a+b &c=é%";
  EXPECT_EQ(Finish(Http::Post(server.Url("/api"), {{"jwt", value}, {"more", "!"}})).Body(),
            value + "!");
  // The third part, a file name, turns the field into a file and the form into a multipart one,
  // even with empty content.
  EXPECT_EQ(Finish(Http::Post(server.Url("/api"), {{"jwt", value}, {"empty", "", "name"}})).Body(),
            value + " with name");
}

TEST_F(HttpTest, AnErrorStatusOrANetworkErrorFails) {
  server.ServeCutOff("/cut", std::string(1000, 'x'));
  server.Get("/local", [](const auto&, auto& reply) { reply.set_redirect("file:///etc/passwd"); });
  Begin();
  const Transfer missing = Finish(Http::Get(server.Url("/missing")));
  EXPECT_TRUE(missing.Done() && !missing.Ok());
  EXPECT_THAT(missing.Error(), HasSubstr("404"));

  for (const std::string& url :
       {server.Url("/cut"), server.Url("/local"), std::string("http://127.0.0.1:1/"),
        std::string("file:///etc/passwd"), std::string()}) {
    const Transfer failed = Finish(Http::Get(url));
    EXPECT_TRUE(failed.Done() && !failed.Ok()) << url;
    // These fail below the level of a status, so the error has to say something else. The bytes
    // that came before the cut must not be passed off as a body.
    EXPECT_THAT(failed.Error(), Not(AnyOf(IsEmpty(), HasSubstr("status")))) << url;
    EXPECT_EQ(failed.Body(), "") << url;
  }
}

TEST_F(HttpTest, AnAnswerMayHave64MegabytesOnceItIsUnpacked) {
  // Plain text is sent compressed, so the limit is met by a small answer.
  server.Get(R"(/(\d))", [](const httplib::Request& request, auto& reply) {
    // The digit in the path is the number of bytes beyond 64 MB: "/0" just fits and "/1" is one
    // too many.
    reply.set_content(std::string((64 << 20) + std::stoi(request.matches[1]), 'x'), "text/plain");
  });
  server.set_pre_routing_handler([](const httplib::Request& request, auto&) {
    // Replaces all headers of the request, which the handler gets as const, so that gzip is the
    // one encoding the server can choose.
    const_cast<httplib::Request&>(request).headers = {{"Accept-Encoding", "gzip"}};
    return httplib::Server::HandlerResponse::Unhandled;
  });
  ServeWithoutEnd(1 << 20);
  Begin();
  EXPECT_EQ(Finish(Http::Get(server.Url("/0"))).Body().size(), 64u << 20);
  // The endless answer can only fail if the limit is applied while data still arrives.
  for (const char* path : {"/1", "/endless"}) {
    const Transfer failed = Finish(Http::Get(server.Url(path)));
    EXPECT_TRUE(!failed.Ok() && failed.Body().empty()) << path;
    EXPECT_THAT(failed.Error(), HasSubstr("64 MB")) << path;
  }
}

TEST_F(HttpTest, AConnectionThatIsNeverTakenUpFailsAtTheLimit) {
  const Blackhole blackhole;
  options.engine.connect_seconds = 1;
  // Far beyond the 10 seconds allowed below, so that only the limit on connecting can end the
  // transfer in time.
  options.engine.stall_seconds = 600;
  Begin();
  const double start = Clock::Time();
  const Transfer failed = Finish(Http::Get(blackhole.Url()));
  EXPECT_FALSE(failed.Ok());
  EXPECT_THAT(failed.Error(), HasSubstr("Timeout"));
  EXPECT_LT(Clock::Time() - start, 10);
}

TEST_F(HttpTest, ADroppedTransferHangsUp) {
  ServeWithoutEnd(16);
  Begin();
  std::optional transfer = Http::Get(server.Url("/endless"));
  ASSERT_TRUE(game->WaitUntil([&] { return sending.load(); }));
  // Destroying the transfer is the only request to cancel it.
  transfer.reset();
  game->Frames();
  for (int tries = 0; sending && tries < 1000; ++tries) {
    // The server notices on a thread of its own, so this waits in real time, up to 1000 * 10
    // milliseconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(sending);
}

TEST_F(HttpTest, WithoutNetworkNothingIsSent) {
  server.Serve("/file", "text");
  Begin(false);
  // The server is up and has the file, so the failure comes from the network being switched off.
  EXPECT_FALSE(Finish(Http::Get(server.Url("/file"))).Ok());
}

}  // namespace
}  // namespace engine
