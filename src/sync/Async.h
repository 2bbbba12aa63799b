// Coroutines on Qt's event loop: a sync is written as one straight sequence of requests, each
// awaited without blocking the loop, so the windows stay live while the server answers.
#pragma once

#include <QNetworkReply>
#include <QObject>

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

// A coroutine that starts when it is awaited and hands its value (or its exception) to the
// one that awaited it.
template <typename T> class TAsync
{
public:
    struct promise_type
    {
        std::optional<T> Value;
        std::exception_ptr Error;
        std::coroutine_handle<> Continuation;

        TAsync get_return_object() { return TAsync(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter
        {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept
            {
                const std::coroutine_handle<> next = h.promise().Continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        template <typename U> void return_value(U&& value) { Value.emplace(std::forward<U>(value)); }
        void unhandled_exception() { Error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    TAsync(TAsync&& other) noexcept : FHandle(std::exchange(other.FHandle, {})) {}
    TAsync(const TAsync&) = delete;
    TAsync& operator=(const TAsync&) = delete;
    TAsync& operator=(TAsync&&) = delete;
    ~TAsync()
    {
        if (FHandle)
            FHandle.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept
    {
        FHandle.promise().Continuation = awaiting;
        return FHandle;
    }
    T await_resume()
    {
        if (FHandle.promise().Error)
            std::rethrow_exception(FHandle.promise().Error);
        return std::move(*FHandle.promise().Value);
    }

private:
    explicit TAsync(Handle h) : FHandle(h) {}
    Handle FHandle;
};

// Waits for a reply to finish. The coroutine goes on from the event loop, never from inside
// the reply's own signal.
struct TReplyFinished
{
    QNetworkReply* Reply;
    bool await_ready() const { return Reply->isFinished(); }
    void await_suspend(std::coroutine_handle<> h) const
    {
        QObject::connect(
            Reply, &QNetworkReply::finished, Reply, [h] { h.resume(); },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }
    QNetworkReply* await_resume() const { return Reply; }
};

// Runs a coroutine to its end on its own; what it returns or throws is its own business, so
// it catches everything itself.
struct TDetached
{
    struct promise_type
    {
        TDetached get_return_object() { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
};
