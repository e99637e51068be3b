/*
 * Gives every connection a stream with one deadline and one byte budget, then lets cpp-httplib
 * answer a single request on it and closes the socket whatever the outcome.
 */
#include "apps/glowfix/GuardedHttpServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include "apps/glowfix/ConnectionWorkers.h"
#include "apps/glowfix/DeadlineSocketStream.h"

namespace glowfix {

GuardedHttpServer::GuardedHttpServer(ConnectionLimits limits) : limits_(limits) {
    set_payload_max_length(limits_.bodyBytes);
    const std::size_t connections = limits_.connections;
    new_task_queue = [connections] { return new ConnectionWorkers(connections); };
}

void GuardedHttpServer::widenBacklog() {
    if (svr_sock_ != INVALID_SOCKET) ::listen(svr_sock_, SOMAXCONN);
}

bool GuardedHttpServer::process_and_close_socket(socket_t sock) {
    // The deadline is one point in time for the whole request, not a limit per read. With the
    // defaults the budget is 16 KiB + 64 KiB = 81920 bytes.
    DeadlineSocketStream stream(sock, DeadlineSocketStream::Clock::now() + limits_.requestTime,
                                limits_.headerBytes + limits_.bodyBytes, limits_.writeTimeout);
    bool closed = false;
    const bool answered = process_request(stream, true, closed, [&stream](httplib::Request& req) {
        stream.get_remote_ip_and_port(req.remote_addr, req.remote_port);
    });
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return answered;
}

}  // namespace glowfix
