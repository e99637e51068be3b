/*
 * Runs HTTP GET requests without blocking, on one libcurl multi handle shared by the process.
 * Send() configures a transfer, files it in the running map under its easy handle and gives it a
 * first push; after that it advances only when poll() runs, from the frame hook or from
 * waitForNetwork(). poll() lets curl move data, then collects ended transfers and records their
 * outcome. Each ending, early failures and aborts included, passes through finish(), which frees
 * the curl handles.
 */
#include "engine/platform/WebRequest.h"

#include <cctype>

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "engine/core/Debug.h"
#include "engine/platform/FrameHook.h"
#include "engine/platform/Settings.h"

namespace engine {

// Held by shared_ptr because curl keeps raw pointers to this object and its errorBuffer while it
// runs. Moving a WebRequest moves only the pointer, so those addresses stay valid.
struct WebRequest::Transfer {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    double timeoutSeconds = 0.0;

    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::size_t maxBody = 0;
    bool tooLarge = false;

    // Both flags only go from false to true: a request is sent at most once, and once done it
    // holds no curl handles.
    bool sent = false;
    bool done = false;
    Result result = Result::InProgress;
    long code = 0;
    std::string error;
    std::string body;
};

namespace {

using Transfer = WebRequest::Transfer;
using Result = WebRequest::Result;

constexpr long long kDefaultMaxBody = 64ll * 1024 * 1024;

struct Network {
    CURLM* multi = nullptr;
    std::map<CURL*, std::shared_ptr<Transfer>> running;
    FrameHook hook{[] { WebRequest::poll(); }};

    Network() {
        // Has to run before other curl calls, so code reaches curl through network() first.
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
};

// Lives to the end of the process: requests held in statics may end during exit.
Network& network() {
    static Network* n = new Network;
    return *n;
}

long toMillis(double seconds) {
    // The floor of 1 ms matters because curl reads 0 as "use the default", not as "at once". 2.5
    // seconds gives 2500.
    return static_cast<long>(std::max(1.0, seconds * 1000.0));
}

std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    // Counts bytes after curl has decompressed them, so a small compressed reply that unpacks past
    // the limit is stopped too. The tooLarge flag tells finishFromCurl() why the write failed.
    if (t->body.size() + n > t->maxBody) {
        t->tooLarge = true;
        return 0;  // stops the transfer
    }
    t->body.append(data, n);
    return n;
}

void releaseEasy(Transfer& t) {
    if (t.easy) {
        // The easy handle leaves the multi handle before it is destroyed, and the header list is
        // freed last because curl uses it without copying. Clearing both pointers makes a second
        // call harmless.
        curl_multi_remove_handle(network().multi, t.easy);
        curl_easy_cleanup(t.easy);
    }
    curl_slist_free_all(t.headerList);
    t.easy = nullptr;
    t.headerList = nullptr;
}

void finish(Transfer& t, Result result, std::string error) {
    t.result = result;
    t.error = std::move(error);
    t.done = true;
    releaseEasy(t);
}

void finishFromCurl(Transfer& t, CURLcode rc) {
    // Read now, since finish() destroys the easy handle.
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.code);
    // Tested before the general error case, because a refused write also ends with an rc other
    // than CURLE_OK and would pass for a connection failure.
    if (t.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
        t.body.clear();
        finish(t, Result::DataProcessingError, "response body too large");
    } else if (rc != CURLE_OK) {
        std::string message = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(rc);
        finish(t, Result::ConnectionError, message);
    } else if (t.code >= 400) {
        // A 404 yields the error "HTTP/1.1 404", and the body received stays readable through
        // text().
        finish(t, Result::ProtocolError, "HTTP/1.1 " + std::to_string(t.code));
    } else {
        finish(t, Result::Success, {});
    }
}

void configure(Transfer& t) {
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects get the same limit as the first URL, so a server cannot send the transfer on to
    // another scheme such as file.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    std::string ca = Settings::get("net.ca_file");
    if (!ca.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, ca.c_str());
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    std::string agent = std::string("Glowfix/") + GLOWFIX_VERSION;
    curl_easy_setopt(e, CURLOPT_USERAGENT, agent.c_str());

    double connect = Settings::getFloat("net.connect_timeout", 10.0f);
    // A positive timeout set on the request wins over the setting. It covers the whole transfer,
    // connecting included.
    double total =
        t.timeoutSeconds > 0.0 ? t.timeoutSeconds : Settings::getFloat("net.timeout", 60.0f);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, toMillis(connect));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, toMillis(total));

    long long maxBody = Settings::getInt("net.max_body_bytes", 0);
    // Zero, a negative number or unreadable text gives 64 MiB, that is 67108864 bytes.
    if (maxBody <= 0) maxBody = kDefaultMaxBody;
    t.maxBody = static_cast<std::size_t>(maxBody);
    // Lets curl refuse early when the server announces a larger size; writeBody() covers replies
    // that announce none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBody));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);

    for (const auto& [name, value] : t.headers)
        t.headerList = curl_slist_append(t.headerList, (name + ": " + value).c_str());
    if (t.headerList) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
}

void collectFinished() {
    Network& n = network();
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(n.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = n.running.find(msg->easy_handle);
        if (it == n.running.end()) continue;
        // This copy keeps the Transfer alive once its map entry is erased.
        std::shared_ptr<Transfer> t = it->second;
        // Copied out first, because msg is no longer valid once finishFromCurl() removes the
        // handle.
        CURLcode rc = msg->data.result;
        n.running.erase(it);
        finishFromCurl(*t, rc);
    }
}

bool isHeaderSafe(const std::string& text) {
    // A line break would let one value start further header lines, and a NUL would cut the text
    // short at c_str().
    return text.find_first_of("\r\n") == std::string::npos && text.find('\0') == std::string::npos;
}

}  // namespace

// ---- the request -------------------------------------------------------------

WebRequest::WebRequest() : transfer_(std::make_shared<Transfer>()) {}
// The moved-from request is left with a null transfer_, which is why the other methods test for
// it.
WebRequest::WebRequest(WebRequest&&) noexcept = default;

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    if (this != &other) {
        // Ends the old transfer first; otherwise it would stay in the running map with no request
        // to own it.
        Abort();
        transfer_ = std::move(other.transfer_);
    }
    return *this;
}

WebRequest::~WebRequest() {
    Abort();
}

WebRequest WebRequest::Get(std::string url) {
    WebRequest r;
    r.transfer_->url = std::move(url);
    return r;
}

void WebRequest::setTimeout(double seconds) {
    if (transfer_) transfer_->timeoutSeconds = seconds;
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    // Once sent, curl already has its header list, so later additions are ignored.
    if (!transfer_ || transfer_->sent) return;
    if (name.empty() || !isHeaderSafe(name) || name.find(':') != std::string::npos ||
        !isHeaderSafe(value)) {
        Debug::LogError("WebRequest: refused a header with line breaks or a bad name");
        return;
    }
    transfer_->headers.emplace_back(name, value);
}

namespace {
bool isReservedInvalidHost(const std::string& url) {
    std::size_t start = url.find("://");
    if (start == std::string::npos) return false;
    start += 3;
    std::size_t end = url.find_first_of(":/?#", start);
    std::string host =
        url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::size_t at = host.rfind('@');
    if (at != std::string::npos) host = host.substr(at + 1);
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!host.empty() && host.back() == '.') host.pop_back();
    const std::string suffix = ".invalid";
    return host == "invalid" ||
           (host.size() > suffix.size() &&
            host.compare(host.size() - suffix.size(), suffix.size(), suffix) == 0);
}
}  // namespace

void WebRequest::Send() {
    if (!transfer_ || transfer_->sent) return;
    Transfer& t = *transfer_;
    // Set before the early exits, so a request that fails here cannot be sent again. In those
    // cases isDone() is already true when Send() returns.
    t.sent = true;
    if (Settings::getBool("net.offline", false)) {
        finish(t, Result::ConnectionError, "Cannot connect to destination host (offline)");
        return;
    }
    if (isReservedInvalidHost(t.url)) {
        // Names under ".invalid" never resolve; answering here keeps the lookup off the network.
        finish(t, Result::ConnectionError, "Could not resolve host (reserved .invalid name)");
        return;
    }
    // Fetched before curl_easy_init(), since the first call to network() initialises curl.
    Network& n = network();
    t.easy = curl_easy_init();
    if (!t.easy) {
        finish(t, Result::ConnectionError, "cannot start a transfer");
        return;
    }
    configure(t);
    if (curl_multi_add_handle(n.multi, t.easy) != CURLM_OK) {
        finish(t, Result::ConnectionError, "cannot start a transfer");
        return;
    }
    n.running[t.easy] = transfer_;
    FrameHook::ensureInstalled();
    int active = 0;
    // Starts the connection now instead of at the next frame. A transfer that ends here stays in
    // the running map until poll() collects it.
    curl_multi_perform(n.multi, &active);
}

void WebRequest::Abort() {
    if (!transfer_ || transfer_->done) return;
    Transfer& t = *transfer_;
    // Erased while t.easy still holds the key; finish() sets it to null.
    if (t.easy) network().running.erase(t.easy);
    // Aborting a request never sent also marks it sent, so a later Send() does nothing.
    t.sent = true;
    finish(t, Result::ConnectionError, "Request aborted");
}

bool WebRequest::isDone() const {
    return transfer_ && transfer_->done;
}
WebRequest::Result WebRequest::result() const {
    return transfer_ ? transfer_->result : Result::InProgress;
}
long WebRequest::responseCode() const {
    return transfer_ ? transfer_->code : 0;
}

const std::string& WebRequest::error() const {
    static const std::string none;
    return transfer_ ? transfer_->error : none;
}

const std::string& WebRequest::text() const {
    static const std::string none;
    return transfer_ ? transfer_->body : none;
}

const std::string& WebRequest::url() const {
    static const std::string none;
    return transfer_ ? transfer_->url : none;
}

// ---- driving the transfers ---------------------------------------------------

void WebRequest::poll() {
    Network& n = network();
    if (n.running.empty()) return;
    int active = 0;
    curl_multi_perform(n.multi, &active);
    collectFinished();
}

bool WebRequest::anyInFlight() {
    return !network().running.empty();
}
int WebRequest::inFlightCount() {
    return static_cast<int>(network().running.size());
}

bool WebRequest::onlyInFlightTo(std::string_view prefix) {
    const auto& running = network().running;
    // all_of is true for an empty range, so the empty case is ruled out first.
    return !running.empty() && std::all_of(running.begin(), running.end(), [&](const auto& r) {
        return std::string_view(r.second->url).starts_with(prefix);
    });
}

int WebRequest::waitForNetwork(double maxSeconds) {
    using Clock = std::chrono::steady_clock;
    Network& n = network();
    const std::size_t before = n.running.size();
    const auto deadline = Clock::now() + std::chrono::duration<double>(std::max(0.0, maxSeconds));
    poll();
    // Stops as soon as one transfer has ended, not when all have. With a limit of zero the single
    // poll() above is all that happens.
    while (!n.running.empty() && n.running.size() == before) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) break;
        // Sleeps until a socket is ready, for at most 1000 ms a turn, then checks the deadline
        // again.
        curl_multi_poll(n.multi, nullptr, 0,
                        static_cast<int>(std::min<long long>(left.count(), 1000)), nullptr);
        poll();
    }
    // Gives how many ended: 3 before and 1 left returns 2. The min keeps the unsigned subtraction
    // from wrapping.
    return static_cast<int>(before - std::min(before, n.running.size()));
}

}  // namespace engine
