#pragma once

// The few parts of C++20's library that the web build's C++ library (libc++ 13) lacks, in `salita::compat`: the
// standard's own where the library has them, and ours, under the standard's names, where it does not. The game's code
// that builds for the browser names them there, and is written once; once the library catches up, this header shrinks
// to its `using` lines.

#include <version>  // the library's feature macros

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>

// The compiler finds the promise and handle types of a coroutine by itself, under std or, with libc++ 13, under
// std::experimental (Tools/Web.cmake quiets its warning that it will look there no longer).
#if __has_include(<coroutine>)
#include <coroutine>
namespace salita::compat {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace salita::compat
#else
#include <experimental/coroutine>
namespace salita::compat {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace salita::compat
#endif

#if defined(__cpp_lib_jthread)
#include <stop_token>
namespace salita::compat {
using std::jthread;
using std::nostopstate;
using std::stop_callback;
using std::stop_source;
using std::stop_token;
}  // namespace salita::compat
#else
namespace salita::compat {

namespace stop_detail {

/// Shared by a source and its tokens. The callbacks run under the lock, so a callback's destruction waits for a run
/// under way on another thread; a callback must not make or end another on the same state.
struct State {
    std::atomic<bool> stopped = false;
    std::mutex mutex;
    std::list<std::function<void()>*> callbacks;
};

}  // namespace stop_detail

struct nostopstate_t {
    explicit nostopstate_t() = default;
};
inline constexpr nostopstate_t nostopstate{};

class stop_token {
public:
    stop_token() noexcept = default;

    [[nodiscard]] bool stop_requested() const noexcept { return state && state->stopped; }
    [[nodiscard]] bool stop_possible() const noexcept { return state != nullptr; }

private:
    friend class stop_source;
    template <class Callback>
    friend class stop_callback;

    explicit stop_token(std::shared_ptr<stop_detail::State> shared) noexcept : state(std::move(shared)) {}

    std::shared_ptr<stop_detail::State> state;
};

class stop_source {
public:
    stop_source() : state(std::make_shared<stop_detail::State>()) {}
    explicit stop_source(nostopstate_t) noexcept {}

    [[nodiscard]] stop_token get_token() const noexcept { return stop_token(state); }
    [[nodiscard]] bool stop_requested() const noexcept { return state && state->stopped; }
    [[nodiscard]] bool stop_possible() const noexcept { return state != nullptr; }

    /// Returns whether this call was the one that stopped it.
    bool request_stop() noexcept {
        if (!state) return false;
        const std::scoped_lock lock(state->mutex);
        if (state->stopped.exchange(true)) return false;
        for (auto* callback : state->callbacks) (*callback)();
        return true;
    }

private:
    std::shared_ptr<stop_detail::State> state;
};

template <class Callback>
class stop_callback {
public:
    template <class Function>
    explicit stop_callback(const stop_token& token, Function&& function)
        : state(token.state), run(std::forward<Function>(function)) {
        if (!state) return;
        {
            const std::scoped_lock lock(state->mutex);
            if (!state->stopped) {
                at = state->callbacks.insert(state->callbacks.end(), &run);
                isWaiting = true;
                return;
            }
        }
        run();
    }

    ~stop_callback() {
        if (!isWaiting) return;
        const std::scoped_lock lock(state->mutex);
        state->callbacks.erase(at);
    }

    stop_callback(const stop_callback&) = delete;
    stop_callback& operator=(const stop_callback&) = delete;

private:
    std::shared_ptr<stop_detail::State> state;
    std::function<void()> run;
    std::list<std::function<void()>*>::iterator at;
    bool isWaiting = false;
};

template <class Callback>
stop_callback(stop_token, Callback) -> stop_callback<Callback>;

/// A thread that is asked to stop and joined when it is destroyed.
class jthread {
public:
    jthread() noexcept : source(nostopstate) {}

    template <class Function, class... Arguments>
    requires(!std::is_same_v<std::remove_cvref_t<Function>, jthread>) explicit jthread(Function&& function,
                                                                                       Arguments&&... arguments) {
        if constexpr (std::is_invocable_v<std::decay_t<Function>, stop_token, std::decay_t<Arguments>...>) {
            thread = std::thread(std::forward<Function>(function), source.get_token(),
                                 std::forward<Arguments>(arguments)...);
        } else {
            thread = std::thread(std::forward<Function>(function), std::forward<Arguments>(arguments)...);
        }
    }

    jthread(jthread&& other) noexcept
        : source(std::exchange(other.source, stop_source(nostopstate))), thread(std::move(other.thread)) {}

    jthread& operator=(jthread&& other) noexcept {
        if (this == &other) return *this;
        Finish();
        source = std::exchange(other.source, stop_source(nostopstate));
        thread = std::move(other.thread);
        return *this;
    }

    ~jthread() { Finish(); }

    [[nodiscard]] bool joinable() const noexcept { return thread.joinable(); }
    void join() { thread.join(); }
    void detach() { thread.detach(); }
    [[nodiscard]] std::thread::id get_id() const noexcept { return thread.get_id(); }
    [[nodiscard]] stop_source get_stop_source() const noexcept { return source; }
    [[nodiscard]] stop_token get_stop_token() const noexcept { return source.get_token(); }
    bool request_stop() noexcept { return source.request_stop(); }

private:
    void Finish() {
        if (!thread.joinable()) return;
        source.request_stop();
        thread.join();
    }

    stop_source source;
    std::thread thread;
};

}  // namespace salita::compat
#endif

namespace salita::compat {

using std::from_chars;

#if !defined(__cpp_lib_to_chars)
/// Reads a number as the standard's does in its general format: no leading space or plus sign, no hexadecimal, and the
/// C locale's decimal point, which is the only locale that the web build has.
inline std::from_chars_result from_chars(const char* first, const char* last, double& value) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || !(std::strchr("0123456789.iInN", *digits) && *digits != '\0')) {
        return {first, std::errc::invalid_argument};
    }
    // strtod would read on past `last` and take "0x" as hexadecimal.
    std::string text(first, last);
    const std::size_t hex = digits - first + 1;
    if (text.size() > hex && text[hex - 1] == '0' && (text[hex] == 'x' || text[hex] == 'X')) text.resize(hex);
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = read;
    return {stop, std::errc{}};
}
#endif

}  // namespace salita::compat
