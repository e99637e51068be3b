#pragma once
// cpp-httplib's server with the limits a server on a shared machine needs:
// each connection answers one request, which must arrive whole within a time
// and a byte budget; a thread per open connection (up to a cap) keeps a crowd of
// slow or idle clients from holding up real requests.
#include <httplib.h>

#include <chrono>
#include <cstddef>

namespace glowfix {

struct ConnectionLimits {
    std::chrono::milliseconds requestTime{5000};  // request line, headers and body
    std::chrono::milliseconds writeTimeout{5000};
    std::size_t headerBytes = 16 * 1024;
    std::size_t bodyBytes = 64 * 1024;
    std::size_t connections = 256;
};

class GuardedHttpServer : public httplib::Server {
  public:
    explicit GuardedHttpServer(ConnectionLimits limits = {});

    // After binding: cpp-httplib listens with a backlog of 5, so a burst of
    // clients would wait out SYN retries of a second or more.
    void widenBacklog();

  private:
    bool process_and_close_socket(socket_t sock) override;

    ConnectionLimits limits_;
};

}  // namespace glowfix
