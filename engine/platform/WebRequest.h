#pragma once
// The engine's web requests. A request runs on libcurl's multi interface, which
// the main thread drives once per frame (an end-of-frame hook installed when
// the first request starts); nothing blocks and no thread of ours is started.
//
//   auto req = WebRequest::Get(url);
//   req.Send();
//   co_await WaitUntil([&] { return req.isDone(); });
//   if (req.result() == WebRequest::Result::Success) use(req.text());
//
// Settings: "net.offline" (every request fails at once with a connection
// error), "net.connect_timeout" and "net.timeout" (seconds, default 10 and 60;
// a request's own setTimeout wins), "net.ca_file" (an extra CA bundle),
// "net.max_body_bytes" (default 64 MiB; a longer body fails the request).
// Only http and https are spoken; https always verifies the certificate.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class WebRequest {
  public:
    enum class Result {
        InProgress,
        Success,
        ConnectionError,      // no connection, time-out, aborted, refused
        ProtocolError,        // the server answered with status 400 or above
        DataProcessingError,  // the answer could not be taken (body too large)
    };

    WebRequest();
    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();  // a request still running is aborted

    [[nodiscard]] static WebRequest Get(std::string url);

    // Before Send(): total time-out in seconds (0: the setting), and headers.
    void setTimeout(double seconds);
    void SetRequestHeader(const std::string& name, const std::string& value);

    void Send();
    void Abort();

    [[nodiscard]] bool isDone() const;
    [[nodiscard]] Result result() const;
    [[nodiscard]] long responseCode() const;
    [[nodiscard]] const std::string& error() const;
    [[nodiscard]] const std::string& text() const;
    [[nodiscard]] const std::string& url() const;

    // Drives every running transfer once and finishes those that are done
    // (the end-of-frame hook calls this).
    static void poll();
    [[nodiscard]] static bool anyInFlight();
    [[nodiscard]] static int inFlightCount();
    // Whether requests run and every one's address starts with `prefix`.
    [[nodiscard]] static bool onlyInFlightTo(std::string_view prefix);
    // Waits on the network (curl_multi_poll) until some request finishes or
    // maxSeconds of wall time pass; for a headless driver whose engine clock
    // would otherwise outrun a real transfer. Returns how many finished.
    static int waitForNetwork(double maxSeconds);

    struct Transfer;

  private:
    std::shared_ptr<Transfer> transfer_;
};

}  // namespace engine
