/*
 * Fetches web pages and probes hosts through libcurl, a step at a time in the Callbacks phase. Get
 * and Probe start a transfer and hand out a shared request, which Poll later marks as done, with
 * an error if it failed. The caller watches that request, and letting go of it abandons the
 * transfer. Opening the browser and looking for a live network need no transfer.
 */
#include "engine/platform/web.h"

#include <SDL.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <list>

#include "engine/platform/log.h"

namespace keyhole::engine {

namespace {

// In bytes: a reply of exactly 1048576 still fits.
constexpr std::size_t kLongestReply = 1 << 20;
constexpr long kMostRedirects = 5;

bool IsWebAddress(std::string_view address) {
    // Unsigned, so that bytes of 128 and more, as in UTF-8, are not negative and pass.
    const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' '; };
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::none_of(address, isBlankOrControl);
}

std::size_t AppendReply(char* bytes, std::size_t /*one*/, std::size_t count, void* request) {
    std::string& text = static_cast<WebRequest*>(request)->text;
    // Taking fewer bytes than offered makes libcurl fail the transfer, so a reply that is too long
    // ends as an error.
    if (text.size() + count > kLongestReply) return 0;
    text.append(bytes, count);
    return count;
}

}  // namespace

class Web::Transfers {
public:
    Transfers() = default;
    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;
    ~Transfers() {
        // The easy handles must leave the multi handle before they are cleaned up, and _running is
        // destroyed before _multi.
        for (const Transfer& transfer : _running) curl_multi_remove_handle(_multi.get(), transfer.easy.get());
    }

    std::shared_ptr<WebRequest> Start(const std::string& address, float timeoutSeconds, bool connectOnly) {
        auto request = std::make_shared<WebRequest>();
        if (!IsWebAddress(address)) {
            *request = {true, "not a web address"};
            return request;
        }
        // The list's own share keeps the request alive for the raw pointer that libcurl gets
        // below.
        CURL* easy = _running.emplace_back(Transfer{request}).easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        // What was asked for securely is never fetched in the clear.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, address.starts_with("https://") ? "https" : "http,https");
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        // A status of 400 or above becomes an error.
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        // libcurl takes 0 as no limit, so a tiny time is raised to 1: 0.0002 seconds rounds to 0
        // and becomes 1, while 2.5 gives 2500.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(timeoutSeconds * 1000)));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Without this, a time-out waits for a name look-up that is still running.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        // A probe stops once connected and sends no request.
        curl_easy_setopt(easy, CURLOPT_CONNECT_ONLY, connectOnly ? 1L : 0L);
        // Reaching a proxy says nothing about the host.
        if (connectOnly) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendReply);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
        // Only queues the transfer; the next Poll sets it going.
        curl_multi_add_handle(_multi.get(), easy);
        return request;
    }

    void Poll() {
        if (_running.empty()) return;
        int count = 0;
        curl_multi_perform(_multi.get(), &count);
        // Finished transfers are only marked in this loop, because removing a handle would
        // invalidate the message that is being read.
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
            for (const Transfer& transfer : _running) {
                if (transfer.easy.get() != message->easy_handle) continue;
                transfer.request->isDone = true;
                if (message->data.result != CURLE_OK)
                    transfer.request->error = curl_easy_strerror(message->data.result);
            }
        }
        _running.remove_if([this](const Transfer& transfer) {
            // A count of 1 means that only this list still holds the request, so nobody is waiting
            // for it.
            const bool isOver = transfer.request->isDone || transfer.request.use_count() == 1;
            if (isOver) curl_multi_remove_handle(_multi.get(), transfer.easy.get());
            return isOver;
        });
    }

private:
    struct Transfer {
        std::shared_ptr<WebRequest> request;
        std::unique_ptr<CURL, void (*)(CURL*)> easy{curl_easy_init(), curl_easy_cleanup};
    };

    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _multi{curl_multi_init(), curl_multi_cleanup};
    std::list<Transfer> _running;
};

// Defined here, where Transfers is complete, as destroying the pointer to it requires.
Web::Web() = default;
Web::~Web() = default;

std::shared_ptr<const WebRequest> Web::Get(const std::string& address, float timeoutSeconds) {
    return StartedTransfers().Start(address, timeoutSeconds, false);
}

std::shared_ptr<const WebRequest> Web::Probe(const std::string& host, float timeoutSeconds) {
    // Connects to port 80 unless the host names another.
    return StartedTransfers().Start("http://" + host, timeoutSeconds, true);
}

bool Web::OpenAddress(const std::string& address) {
    if (!IsWebAddress(address)) {
        Log::Warning("Only web addresses are opened, not \"{}\"", address);
        return false;
    }
    LaunchBrowser(address);
    return true;
}

bool Web::IsReachable() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> interfaces(first, freeifaddrs);
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        // An interface can come without an address.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        // The loopback runs without any network, so it does not count.
        const bool isLive = (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
        if (isLive && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

void Web::Run(Phase phase) {
    // Nothing is polled until a first request has created the transfers.
    if (phase == Phase::Callbacks && _transfers) _transfers->Poll();
}

void Web::LaunchBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("The browser did not open: {}", SDL_GetError());
}

Web::Transfers& Web::StartedTransfers() {
    if (!_transfers) {
        // Being static, it runs once per process, however many Web objects there are, and before
        // the first handle is made.
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        _transfers = std::make_unique<Transfers>();
    }
    return *_transfers;
}

}  // namespace keyhole::engine
