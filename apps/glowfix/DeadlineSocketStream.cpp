/*
 * Reads and writes one connected socket under limits. Reads share one deadline and one byte budget
 * for the life of the stream, while each write gets the full timeout anew. Both directions wait in
 * poll() through waitFor() before they touch the socket.
 */
#include "apps/glowfix/DeadlineSocketStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

namespace glowfix {
namespace {

void addressOf(const sockaddr_storage& addr, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(addr);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (addr.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(addr);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

}  // namespace

DeadlineSocketStream::DeadlineSocketStream(socket_t sock, Clock::time_point readDeadline,
                                           std::size_t readBudget,
                                           std::chrono::milliseconds writeTimeout)
    : sock_(sock),
      readDeadline_(readDeadline),
      readBudget_(readBudget),
      writeTimeout_(writeTimeout) {}

bool DeadlineSocketStream::is_readable() const {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(readDeadline_ - Clock::now());
    // poll() takes a negative timeout as no limit, so a passed deadline must not reach it. The
    // time left is cut to whole milliseconds, so less than 1 ms counts as over.
    return left.count() > 0 && waitFor(POLLIN, static_cast<int>(left.count()));
}

bool DeadlineSocketStream::is_writable() const {
    return waitFor(POLLOUT, static_cast<int>(writeTimeout_.count()));
}

ssize_t DeadlineSocketStream::read(char* ptr, std::size_t size) {
    // A spent budget and a passed deadline both come back as an error; 0 is left to mean that the
    // peer has closed.
    if (readBudget_ == 0 || !is_readable()) return -1;
    ssize_t n;
    do {
        n = ::recv(sock_, ptr, std::min(size, readBudget_), 0);
    } while (n < 0 && errno == EINTR);
    if (n > 0) readBudget_ -= static_cast<std::size_t>(n);
    return n;
}

ssize_t DeadlineSocketStream::write(const char* ptr, std::size_t size) {
    if (!is_writable()) return -1;
    ssize_t n;
    do {
        // Without the flag, a peer that has gone would raise SIGPIPE, which ends the process by
        // default. Fewer than size bytes may go out; the count is returned.
        n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    return n;
}

void DeadlineSocketStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (::getpeername(sock_, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        addressOf(addr, ip, port);
}

void DeadlineSocketStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (::getsockname(sock_, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        addressOf(addr, ip, port);
}

bool DeadlineSocketStream::waitFor(short events, int timeoutMs) const {
    pollfd p{sock_, events, 0};
    int rc;
    do {
        rc = ::poll(&p, 1, timeoutMs);
    } while (rc < 0 && errno == EINTR);
    // A hangup or an error counts as ready, so the recv() or send() that follows reports it.
    return rc > 0 && (p.revents & (events | POLLHUP | POLLERR)) != 0;
}

}  // namespace glowfix
