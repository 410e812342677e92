#include "support/loopback_server.h"

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <system_error>

namespace ember {
namespace {

constexpr long kCertificateSeconds = 3600;

/// Reads up to the blank line that ends a request's head, one byte at a time.
void ReadRequest(const std::function<bool(char&)>& readByte) {
    // Stops as well when `readByte` reports false, so a client that hangs up early ends the loop.
    // A request body is left unread.
    std::string request;
    char byte = 0;
    while (!request.ends_with("\r\n\r\n") && readByte(byte)) request += byte;
}

/// A server's key and a certificate for it that it signs itself.
SSL_CTX* MakeSelfSignedContext() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kCertificateSeconds);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, and the key that signs is the one certified. The
    // signature covers the fields above, so it has to come last.
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, key, EVP_sha256());

    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(context, certificate);
    SSL_CTX_use_PrivateKey(context, key);
    // The context holds its own references to both, so only the local ones are dropped here.
    X509_free(certificate);
    EVP_PKEY_free(key);
    return context;
}

std::string Format(const LoopbackServer::Answer& answer) {
    std::string text = "HTTP/1.1 " + std::to_string(answer.status) + " Answer\r\nConnection: close\r\n";
    if (!answer.redirectTo.empty()) text += "Location: " + answer.redirectTo + "\r\n";
    return text + "Content-Length: " + std::to_string(answer.body.size()) + "\r\n\r\n" + answer.body;
}

}  // namespace

LoopbackServer::LoopbackServer(Answer answer)
    : answer_(std::move(answer)),
      tls_(answer_.selfSigned ? MakeSelfSignedContext() : nullptr, SSL_CTX_free),
      listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // Port 0 lets the system pick a free port; `getsockname` then writes the chosen one into
    // `address` for the URL.
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot start the loopback server");
    }
    url_ = (tls_ ? "https" : "http") + std::string("://127.0.0.1:") + std::to_string(ntohs(address.sin_port)) + "/";
    // Started last, as Serve uses the answer, the TLS context and the listener at once.
    thread_ = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
    shutdown(listener_, SHUT_RDWR);  // Ends the thread's wait for a client.
    thread_.join();
    close(listener_);
    for (const int client : unanswered_) close(client);
}

void LoopbackServer::Serve() {
    const std::string reply = Format(answer_);
    for (int client = 0; (client = accept(listener_, nullptr, nullptr)) >= 0;) {
        if (answer_.never) {
            // Left open, so that the client keeps waiting instead of seeing the connection end.
            unanswered_.push_back(client);
            continue;
        }
        Reply(client, reply);
        close(client);
    }
}

void LoopbackServer::Reply(int client, const std::string& reply) const {
    if (!tls_) {
        ReadRequest([client](char& byte) { return recv(client, &byte, 1, 0) == 1; });
        // Without MSG_NOSIGNAL, a client that has already hung up could end the whole process with
        // SIGPIPE.
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        return;
    }
    SSL* connection = SSL_new(tls_.get());
    SSL_set_fd(connection, client);
    // A client that checks the certificate gives up here.
    if (SSL_accept(connection) == 1) {
        ReadRequest([connection](char& byte) { return SSL_read(connection, &byte, 1) == 1; });
        SSL_write(connection, reply.data(), static_cast<int>(reply.size()));
        SSL_shutdown(connection);
    }
    SSL_free(connection);
}

}  // namespace ember
