#pragma once
// One client connection as cpp-httplib reads and writes it, with the limits its
// own socket stream lacks: the whole request must arrive by a deadline (a client
// that trickles its header a byte at a time is cut off) and within a byte budget.
#include <httplib.h>

#include <chrono>
#include <cstddef>

namespace glowfix {

class DeadlineSocketStream : public httplib::Stream {
  public:
    using Clock = std::chrono::steady_clock;

    DeadlineSocketStream(socket_t sock, Clock::time_point readDeadline, std::size_t readBudget,
                         std::chrono::milliseconds writeTimeout);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, std::size_t size) override;
    ssize_t write(const char* ptr, std::size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return sock_; }

  private:
    [[nodiscard]] bool waitFor(short events, int timeoutMs) const;

    socket_t sock_;
    Clock::time_point readDeadline_;
    std::size_t readBudget_;
    std::chrono::milliseconds writeTimeout_;
};

}  // namespace glowfix
