#include "Server/Server.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <utility>

#include "Admin/Admin.h"
#include "Admin/DemoSchool.h"
#include "Cloud/Model/Validation.h"
#include "Cloud/Model/Wire.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Server/ConnectionWatch.h"
#include "Server/HttpExchange.h"
#include "Server/ListenAddress.h"
#include "Server/MemoryBudget.h"
#include "Server/WorkQueue.h"

namespace salita {
namespace {

using namespace std::chrono_literals;

// Any connection may hold a small request and a small answer. What goes beyond comes out of one budget for them all.
constexpr std::size_t SmallRequest = 16 * 1024;
constexpr std::size_t SmallAnswer = 64 * 1024;
constexpr std::size_t SharedBudget = 32 * 1024 * 1024;

// Bodies that have not yet been answered may hold only a share of it, so that answers always find room: those of one
// address a quarter, so that a classmate with a script keeps no other address out. A body without a session needs no
// more than the small request, since signing up and in are small; whoever sends one gets a sixteenth for all of them
// together, and a sixty-fourth for one address.
constexpr std::size_t BodiesOfOneAddress = SharedBudget / 4;
constexpr std::size_t BodiesOfStrangers = SharedBudget / 16;
constexpr std::size_t BodiesOfStrangersAtOneAddress = SharedBudget / 64;

constexpr std::size_t RequestThreads = 64;  // most of them wait for a shared commit
constexpr std::size_t MostWaitingSignIns = 512;
constexpr std::size_t MostWaitingSignInsOfOne = 64;  // more than a class behind one address sends at once
constexpr auto LongestFarewell = 10s;
constexpr char TlsPriorities[] = "NORMAL:-VERS-ALL:+VERS-TLS1.3:+VERS-TLS1.2";

unsigned ShareOfCores(unsigned divisor) {
    return std::clamp(std::thread::hardware_concurrency() / divisor, 1U, 8U);
}

Response Busy() {
    return Response::Failure(CloudError::Throttled, "The school is busy. Try again in a moment.");
}

Response Invalid(std::string message) {
    return Response::Failure(CloudError::Invalid, std::move(message));
}

/// The library quotes the page that it answered with, which says no more than the status beside it.
std::string WithoutWebPage(const std::string& line) {
    const auto start = line.find(" ('<"), end = line.find(">')", start);
    return end == line.npos ? line : line.substr(0, start) + line.substr(end + 3);
}

void RefuseUnsafeSettings(Store& store, const ServerSettings& settings, const ListenAddress& address) {
    if (address.IsLoopback()) return;
    if (const auto demo = FindWorkingDemoAccount(store)) {
        throw std::runtime_error(fmt::format(
            "the published password of {} still works; change it with set-password before serving other machines",
            demo->email));
    }
    if (const auto code = FindActiveDemoClassCode(store)) {
        throw std::runtime_error(fmt::format(
            "the published class code {} is still active; set its isActive to false before serving other machines",
            *code));
    }
    if (settings.certificate.empty()) throw std::runtime_error("serving other machines needs --certificate and --key");
}

}  // namespace

/// A few threads move the bytes of all connections. A complete request is set aside while a worker answers it.
class Server::Daemon {
public:
    Daemon(Store& store, const ServerSettings& settings)
        : school(store, settings.clock),
          isSignUpOnly(settings.isSignUpOnly),
          website(LoadWebsite(settings.game)),
          watch(settings.patience, settings.crowd, settings.patienceClock) {
        ListenAddress listenAddress(settings.listen);
        RefuseUnsafeSettings(store, settings, listenAddress);
        // An import may bring the demo back while the server runs.
        if (!listenAddress.IsLoopback()) school.RefuseDemo(PublishedDemo());
        Start(settings, listenAddress);
        address = (certificate.empty() ? "http://" : "https://") + listenAddress.Text();
    }

    ~Daemon() {
        isStopping = true;
        const auto end = std::chrono::steady_clock::now() + LongestFarewell;
        while (exchanges > 0 && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(5ms);
        signIns.Finish();
        largeRequests.Finish();
        requests.Finish();
        Http().stop_daemon(http);
    }

    std::string address;

private:
    void Start(const ServerSettings& settings, ListenAddress& listenAddress) {
        unsigned flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ERROR_LOG;
        std::vector<MHD_OptionItem> options{
            {MHD_OPTION_CONNECTION_LIMIT, static_cast<std::intptr_t>(settings.crowd + 1000)}};
        if (const unsigned threads = ShareOfCores(4); threads > 1 && !isSignUpOnly) {
            options.push_back({MHD_OPTION_THREAD_POOL_SIZE, threads});
        }
        if (!settings.certificate.empty()) {
            flags |= MHD_USE_TLS;
            certificate = ReadWholeFile(settings.certificate);
            key = ReadWholeFile(settings.key);
            options.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, certificate.data()});
            options.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, key.data()});
            options.push_back({MHD_OPTION_HTTPS_PRIORITIES, 0, const_cast<char*>(TlsPriorities)});
        }
        options.push_back({MHD_OPTION_LISTEN_SOCKET, listenAddress.Listen()});
        options.push_back({MHD_OPTION_END});

        http = Http().start_daemon(flags, 0, OnAccept, this, OnRequest, this, MHD_OPTION_EXTERNAL_LOGGER, OnComplaint,
                                   this, MHD_OPTION_URI_LOG_CALLBACK, OnRequestLine, this, MHD_OPTION_NOTIFY_CONNECTION,
                                   OnConnection, this, MHD_OPTION_NOTIFY_COMPLETED, OnCompleted, this, MHD_OPTION_ARRAY,
                                   options.data(), MHD_OPTION_END);
        if (!http) {
            throw std::runtime_error(flags & MHD_USE_TLS ? "the certificate and the key must be a pair of PEM files"
                                                         : "the HTTP server cannot start");
        }
        hasStarted = true;
    }

    static Daemon& From(void* self) { return *static_cast<Daemon*>(self); }

    static MHD_Result OnAccept(void* self, const sockaddr*, socklen_t) {
        return From(self).isStopping ? MHD_NO : MHD_YES;
    }

    /// A new request on this thread: what the library says from now on is about it.
    static void* OnRequestLine(void*, const char*, MHD_Connection*) {
        isRequestExplained = false;
        return nullptr;
    }

    /// What the library refuses by itself: broken HTTP and failed TLS handshakes. It may give a reason and then its
    /// summary of the same refusal, and it has its say on a request that was refused here; neither needs a line.
    static void OnComplaint(void* self, const char* format, va_list arguments) {
        if (!From(self).hasStarted) return;
        char text[1024];
        std::vsnprintf(text, sizeof text, format, arguments);
        const std::string line = Trim(text);
        const bool isSummary = line.starts_with("Error processing request");
        if (line.starts_with("Application reported internal error")) return;
        if (std::exchange(isRequestExplained, !isSummary) && isSummary) return;
        Log::Warning("HTTP: {}", WithoutWebPage(line));
    }

    static void OnConnection(void* self, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode event) {
        ConnectionWatch& watch = From(self).watch;
        event == MHD_CONNECTION_NOTIFY_STARTED ? watch.Opened(SocketOf(connection))
                                               : watch.Closed(SocketOf(connection));
    }

    /// Called with the headers, with each piece of the body, at its end, and again when a worker has answered.
    static MHD_Result OnRequest(void* self, MHD_Connection* connection, const char* path, const char* method,
                                const char*, const char* piece, std::size_t* size, void** state) try {
        Daemon& daemon = From(self);
        auto* exchange = static_cast<HttpExchange*>(*state);
        if (!exchange) {
            *state = exchange = new HttpExchange(connection, method, path);
            ++daemon.exchanges;
            daemon.Screen(*exchange);
            // A refusal goes at once, so that its body is never read. A file goes once the request has ended, since
            // an answer sent before that closes the connection, and a tablet would need a new one for each file.
            if (!exchange->IsAnswered() || exchange->IsFile()) return MHD_YES;
        } else if (*size > 0) {
            return daemon.Receive(*exchange, {piece, std::exchange(*size, 0)}) ? MHD_YES : MHD_NO;
        } else if (!exchange->IsAnswered()) {
            daemon.Dispatch(*exchange);
            return MHD_YES;
        } else if (exchange->IsFile()) {
            daemon.watch.ClientTakesTurn(SocketOf(connection), exchange->AnswerSize());
        }
        return exchange->Send();
    } catch (const std::exception& error) {
        Log::Error("A request failed: {}", error.what());
        return MHD_NO;
    }

    static void OnCompleted(void* self, MHD_Connection* connection, void** state, MHD_RequestTerminationCode) {
        const std::unique_ptr<HttpExchange> exchange(static_cast<HttpExchange*>(std::exchange(*state, nullptr)));
        if (!exchange) return;
        From(self).watch.AnswerHandedOver(SocketOf(connection));
        From(self).GiveBack(*exchange);
        --From(self).exchanges;
    }

    /// Answers whatever can be answered by the headers alone, so that a refused body is never read.
    void Screen(HttpExchange& exchange) const {
        const auto file = website.find(exchange.path);
        const bool isOperation = isSignUpOnly ? exchange.path == signUpPath : Wire::IsEndpoint(exchange.path);
        if (isStopping) {
            exchange.Answer(Response::Failure(CloudError::Unavailable, "The school's server is stopping."));
        } else if (file != website.end() && (exchange.method == "GET" || exchange.method == "HEAD")) {
            exchange.Answer(file->second);
        } else if (!isOperation) {
            exchange.Answer(Response::Failure(CloudError::NotFound, "There is nothing at this address."));
        } else if (exchange.method != "POST") {
            exchange.Answer(Invalid("Requests are sent with POST."), MHD_HTTP_METHOD_NOT_ALLOWED);
        } else if (!exchange.IsOfType("application/json")) {
            // A browser sends this type to another site only with that site's consent, which is never given.
            exchange.Answer(Invalid("Requests are sent as application/json."), MHD_HTTP_UNSUPPORTED_MEDIA_TYPE);
        } else if (exchange.CountHeader("Content-Length") + exchange.CountHeader("Transfer-Encoding") > 1) {
            // Where two readers could find different bodies, neither is to be trusted.
            exchange.Answer(Invalid("A request gives its length once, or is sent in chunks."));
        } else if (std::strtoull(exchange.Header("Content-Length").data(), nullptr, 10) > LargestRequest) {
            exchange.Answer(Invalid("The request is too large."), MHD_HTTP_CONTENT_TOO_LARGE);
        }
    }

    /// False closes the connection, since no answer can be given in the middle of a body.
    bool Receive(HttpExchange& exchange, std::string_view piece) {
        const auto size = exchange.body.size() + piece.size();
        if (size > LargestRequest || (size > SmallRequest && !TryUseBudgetForBody(exchange, piece.size()))) {
            exchange.LogRefusal("there is no room for its body");
            return false;
        }
        exchange.body += piece;
        return true;
    }

    bool TryUseBudget(HttpExchange& exchange, std::size_t bytes) {
        if (!budget.TryTake(bytes)) return false;
        exchange.budgetInUse += bytes;
        return true;
    }

    /// Within the shares of the client's address and, without a session, of strangers. Whether it has one is asked of
    /// the database once, when a body first needs the budget, which few but large commits do.
    bool TryUseBudgetForBody(HttpExchange& exchange, std::size_t bytes) {
        if (!exchange.isSignedIn) exchange.isSignedIn = school.IsSignedIn(TokenOf(exchange));
        const bool isStranger = !*exchange.isSignedIn;
        const std::string client = exchange.ClientAddress();
        ShareOfEach& ofAddress = isStranger ? strangersAtAddress : bodiesAtAddress;
        if (!ofAddress.TryTake(client, bytes)) return false;
        if (isStranger && !strangers.TryTake(bytes)) {
            ofAddress.Give(client, bytes);
            return false;
        }
        if (!TryUseBudget(exchange, bytes)) {
            if (isStranger) strangers.Give(bytes);
            ofAddress.Give(client, bytes);
            return false;
        }
        exchange.bodyInUse += bytes;
        return true;
    }

    void GiveBack(const HttpExchange& exchange) {
        budget.Give(exchange.budgetInUse);
        if (exchange.bodyInUse == 0) return;
        const std::string client = exchange.ClientAddress();
        if (*exchange.isSignedIn) return bodiesAtAddress.Give(client, exchange.bodyInUse);
        strangers.Give(exchange.bodyInUse);
        strangersAtAddress.Give(client, exchange.bodyInUse);
    }

    static std::string TokenOf(const HttpExchange& exchange) {
        constexpr std::string_view Bearer = "Bearer ";
        const auto authorization = exchange.Header("Authorization");
        return std::string(authorization.starts_with(Bearer) ? authorization.substr(Bearer.size()) : "");
    }

    WorkQueue& QueueFor(const HttpExchange& exchange) {
        if (exchange.body.size() > SmallRequest) return largeRequests;
        return exchange.path == signInPath || exchange.path == signUpPath ? signIns : requests;
    }

    void Dispatch(HttpExchange& exchange) {
        const std::string token = TokenOf(exchange);
        const int socket = SocketOf(exchange.connection);
        const std::string client = exchange.ClientAddress();
        const auto finish = [this, &exchange, socket](const Response& response) {
            exchange.Answer(response);
            const auto size = exchange.AnswerSize();  // only a read has a large answer, so nothing is lost
            if (size > SmallAnswer && !TryUseBudget(exchange, size)) exchange.Answer(Busy());
            watch.ClientTakesTurn(socket, exchange.AnswerSize());
            Http().resume_connection(exchange.connection);
        };

        watch.ServerTakesTurn(socket);
        Http().suspend_connection(exchange.connection);
        const auto job = [this, &exchange, token, client, finish] { finish(Handle(exchange, token, client)); };
        if (!QueueFor(exchange).TryAdd(job, client)) finish(Busy());
    }

    Response Handle(const HttpExchange& exchange, const std::string& token, const std::string& client) {
        try {
            return school.Handle({Wire::DecodeRequest(exchange.path, exchange.body).body, token}, client);
        } catch (const BadInput& error) {
            return Invalid(error.what());
        }
    }

    School school;
    const bool isSignUpOnly;
    const std::string_view signInPath = Wire::Endpoint({SignInRequest()});
    const std::string_view signUpPath = Wire::Endpoint({SignUpRequest()});
    const Website website;
    std::string certificate;
    std::string key;

    ConnectionWatch watch;
    WorkQueue requests{RequestThreads, SIZE_MAX};  // bounded by the connections, each with one request at a time

    // Parsing takes many times a body's size, so few large ones are parsed at once.
    WorkQueue largeRequests{2, SIZE_MAX};

    // Hashing passwords has threads of its own, so that a class signing in holds up nobody who is playing.
    WorkQueue signIns{ShareOfCores(2), MostWaitingSignIns, WorkQueue::Priority::Low, MostWaitingSignInsOfOne};

    std::atomic<int> exchanges = 0;
    MemoryBudget budget{SharedBudget};
    MemoryBudget strangers{BodiesOfStrangers};
    ShareOfEach bodiesAtAddress{BodiesOfOneAddress};
    ShareOfEach strangersAtAddress{BodiesOfStrangersAtOneAddress};
    std::atomic<bool> hasStarted = false;
    std::atomic<bool> isStopping = false;
    MHD_Daemon* http = nullptr;

    // Each connection stays on one of the library's threads.
    static inline thread_local bool isRequestExplained = false;
};

Server::Server(Store& store, const ServerSettings& settings) : daemon(std::make_unique<Daemon>(store, settings)) {}

Server::~Server() = default;

const std::string& Server::Address() const {
    return daemon->address;
}

}  // namespace salita
