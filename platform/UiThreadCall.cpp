#include "platform/UiThreadCall.h"

#include "platform/Exceptions.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>

namespace {

// One call waiting for the user-interface thread; lives on the caller's stack.
struct TPendingCall {
    const std::function<void()> *Fn = nullptr;
    std::exception_ptr Error;
    bool Done = false;
};

struct TCallQueue {
    std::mutex Mutex;
    // Signalled when a call is queued, when one is done and by WakeUiThreadWaiter.
    std::condition_variable Changed;
    std::deque<TPendingCall *> Calls;
    std::thread::id UiThread;
    int WakeFd = -1;
    QPointer<QSocketNotifier> Notifier; // user-interface thread only
};

TCallQueue &callQueue()
{
    static TCallQueue queue;
    return queue;
}

bool onUiThread(TCallQueue &q)
{
    std::lock_guard lock(q.Mutex);
    return q.UiThread == std::this_thread::get_id();
}

} // namespace

void InitUiThreadCalls()
{
    TCallQueue &q = callQueue();
    if (q.Notifier)
        return;
    auto *app = QCoreApplication::instance();
    if (!app)
        throw Exception(
            QCoreApplication::translate("UiThreadCall", "Aucune application pour les appels synchrones"));
    int fd;
    {
        std::lock_guard lock(q.Mutex);
        if (q.WakeFd < 0)
            q.WakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (q.WakeFd < 0)
            throw EOSError();
        q.UiThread = std::this_thread::get_id();
        fd = q.WakeFd;
    }
    q.Notifier = new QSocketNotifier(fd, QSocketNotifier::Read, app);
    QObject::connect(q.Notifier, &QSocketNotifier::activated, app, [fd] {
        eventfd_t count;
        eventfd_read(fd, &count);
        ServeUiThreadCalls();
    });
}

void RunOnUiThread(const std::function<void()> &fn)
{
    TCallQueue &q = callQueue();
    if (onUiThread(q)) {
        fn();
        return;
    }
    TPendingCall call;
    call.Fn = &fn;
    std::unique_lock lock(q.Mutex);
    if (q.WakeFd < 0)
        throw Exception(
            QCoreApplication::translate("UiThreadCall", "Aucune application pour les appels synchrones"));
    q.Calls.push_back(&call);
    q.Changed.notify_all();
    eventfd_write(q.WakeFd, 1);
    q.Changed.wait(lock, [&] { return call.Done; });
    if (call.Error)
        std::rethrow_exception(call.Error);
}

bool ServeUiThreadCalls()
{
    TCallQueue &q = callQueue();
    bool served = false;
    std::unique_lock lock(q.Mutex);
    while (!q.Calls.empty()) {
        TPendingCall *call = q.Calls.front();
        q.Calls.pop_front();
        lock.unlock();
        try {
            (*call->Fn)();
        } catch (...) {
            call->Error = std::current_exception();
        }
        lock.lock();
        call->Done = true;
        q.Changed.notify_all();
        served = true;
    }
    return served;
}

void WaitServingUiThreadCalls(const std::function<bool()> &done)
{
    TCallQueue &q = callQueue();
    for (;;) {
        {
            std::unique_lock lock(q.Mutex);
            q.Changed.wait(lock, [&] { return done() || !q.Calls.empty(); });
            if (done())
                return;
        }
        ServeUiThreadCalls();
    }
}

void WakeUiThreadWaiter()
{
    TCallQueue &q = callQueue();
    std::lock_guard lock(q.Mutex);
    q.Changed.notify_all();
}
