/*
 * Checks the curl client against HTTP servers that run inside the test itself. Fetch carries one
 * request to its end, and the tests then read error, status and body off the finished transfer. A
 * server gets its handlers before Listening takes it, and Listening, declared later, is destroyed
 * first.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/x509.h>

#include "platform/desktop/CurlHttp.h"
#include "support/Listening.h"

namespace {

using namespace Platform;
using namespace std::chrono_literals;

std::unique_ptr<HttpTransfer> Fetch(const HttpRequest& request) {
    // The CurlHttp is a temporary, gone before the first Poll, so a transfer must be able to go on
    // without its client. The loop has no time limit of its own.
    auto transfer = CurlHttp().Send(request);
    while (!transfer->Poll()) std::this_thread::sleep_for(1ms);
    return transfer;
}

TEST(Http, PostsItsBodyAndHeadersAndReadsTheAnswer) {
    httplib::Server server;
    server.Post("/echo", [](const auto& request, auto& response) {
        response.set_content(request.get_header_value("X-Name") + request.body, "text/plain");
    });
    const Listening site(server);
    // The length is given because a plain literal would end at the null character, leaving "a"
    // alone.
    const std::string body("a\0b", 3);
    const auto transfer = Fetch({"http://" + site.Address + "/echo", body, {{"X-Name", "plum"}}});
    EXPECT_EQ(transfer->Error(), "");
    EXPECT_EQ(transfer->Status(), 200);
    EXPECT_EQ(transfer->Body(), "plum" + body);
}

TEST(Http, ReportsEveryKindOfFailure) {
    httplib::Server server;
    server.Get("/huge",
               [](const auto&, auto& response) { response.set_content(std::string(5 << 20, 'x'), "text/plain"); });
    server.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(500ms); });
    const Listening site(server);
    const std::string root = "http://" + site.Address;
    // An error doesn't imply status 0: the 404 and the 5,242,880-byte answer keep the status that
    // the server sent. The others end without an answer, the slow one because 0.05 s run out long
    // before the handler's 500 ms.
    const std::pair<HttpRequest, int> cases[] = {{{root + "/absent"}, 404},
                                                 {{root + "/huge"}, 200},
                                                 {{.Url = root + "/slow", .TimeoutSeconds = 0.05}, 0},
                                                 {{"http://127.0.0.1:1/"}, 0},
                                                 {{"file:///dev/null"}, 0}};
    for (const auto& [request, status] : cases) {
        const auto transfer = Fetch(request);
        EXPECT_NE(transfer->Error(), "") << request.Url;
        EXPECT_EQ(transfer->Status(), status) << request.Url;
    }
}

TEST(Http, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> owned(X509_new(), X509_free);
    X509* certificate = owned.get();
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same and the certificate's own key signs it, so no known
    // authority stands behind it.
    X509_set_issuer_name(certificate, name);
    // Valid from a minute ago for ten more minutes, so that its dates can't be the reason for the
    // refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 600);
    X509_set_pubkey(certificate, key.get());
    // Signing comes last, as the signature covers the fields set above.
    X509_sign(certificate, key.get(), EVP_sha256());
    httplib::SSLServer server(certificate, key.get());
    const Listening site(server);

    const auto transfer = Fetch({"https://" + site.Address + "/"});
    // Looks for the word so that another failure, such as a refused connection, doesn't pass for
    // this one.
    EXPECT_NE(transfer->Error().find("certificate"), std::string::npos) << transfer->Error();
    EXPECT_EQ(transfer->Status(), 0);
}

}  // namespace
