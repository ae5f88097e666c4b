/*
 * Checks that an HTTPS request succeeds only if the server's certificate is trusted and names the
 * host that was asked for. The test makes a key and a certificate, writes the certificate to a
 * file, serves it from a second thread, and asks three times while changing trust and host name.
 */
#include <httplib.h>
#include <openssl/pem.h>

#include <thread>

#include "engine/net/http.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// The function that frees is part of the type, so the pointer needs no deleter passed to it.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

/// For "localhost", and signed by its own key.
Owned<X509, X509_free> MakeCertificate(EVP_PKEY* key, const std::filesystem::path& file) {
  Owned<X509, X509_free> certificate(X509_new());
  X509* made = certificate.get();
  X509_gmtime_adj(X509_getm_notBefore(made), -3600);
  X509_gmtime_adj(X509_getm_notAfter(made), 3600);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  // Issuer and subject are the same, so the certificate can vouch for itself once it is trusted.
  X509_set_issuer_name(made, X509_get_subject_name(made));
  X509_set_pubkey(made, key);
  // Comes last, as the signature covers everything set before it.
  X509_sign(made, key, EVP_sha256());
  PEM_write_bio_X509(Owned<BIO, BIO_free>(BIO_new_file(file.c_str(), "w")).get(), made);
  return certificate;
}

class HttpsTest : public support::GameTest {};

TEST_F(HttpsTest, NeedsATrustedCertificateForThatHost) {
  const std::filesystem::path trusted = folder.Path() / "trusted.pem";
  const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
  httplib::SSLServer server(MakeCertificate(key.get(), trusted).get(), key.get());
  server.Get("/", [](const auto&, auto& reply) { reply.set_content("secret", "text/plain"); });
  server.set_keep_alive_max_count(1);
  const int port = server.bind_to_any_port("127.0.0.1");
  // The port is bound before the thread starts, so requests can't come too early. The thread is
  // joined on destruction, which would wait for good without the stop at the end.
  const std::jthread thread([&] { server.listen_after_bind(); });
  network = true;
  Launch(app::Game::Begin::Nothing);
  const auto get = [&](const char* host) {
    const Transfer transfer = Http::Get(fmt::format("https://{}:{}/", host, port));
    game->WaitUntil([&] { return transfer.Done(); }, 60);
    return transfer.Ok() ? transfer.Body() : transfer.Error();
  };

  // Right host but not trusted, then trusted but for another host, then both right.
  EXPECT_THAT(get("localhost"), testing::HasSubstr("certificate"));
  setenv("SSL_CERT_FILE", trusted.c_str(), 1);
  EXPECT_THAT(get("127.0.0.1"), testing::HasSubstr("certificate"));
  EXPECT_EQ(get("localhost"), "secret");
  server.stop();
}

}  // namespace
}  // namespace engine
