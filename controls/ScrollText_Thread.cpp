#include "controls/ScrollText_Thread.h"

#include "platform/UiThreadCall.h"

#include <chrono>

TPausableThread::~TPausableThread()
{
    Stop();
}

void TPausableThread::Pause()
{
    {
        std::lock_guard lock(FMutex);
        FPaused = true;
    }
    if (FInSynchronize)
        return;
    WaitServingUiThreadCalls([this] {
        std::lock_guard lock(FMutex);
        return !FInTick;
    });
}

void TPausableThread::Unpause()
{
    {
        std::lock_guard lock(FMutex);
        FPaused = false;
        if (FTerminated)
            return;
    }
    FChanged.notify_all();
    if (!FThread.joinable()) {
        InitUiThreadCalls();
        FThread = std::thread([this] { Run(); });
    }
}

bool TPausableThread::Paused() const
{
    std::lock_guard lock(FMutex);
    return FPaused;
}

void TPausableThread::Stop()
{
    {
        std::lock_guard lock(FMutex);
        FTerminated = true;
        FPaused = false;
    }
    FChanged.notify_all();
    if (!FThread.joinable())
        return;
    WaitServingUiThreadCalls([this] {
        std::lock_guard lock(FMutex);
        return FFinished;
    });
    FThread.join();
}

bool TPausableThread::Finished() const
{
    std::lock_guard lock(FMutex);
    return FFinished;
}

bool TPausableThread::Terminated() const
{
    std::lock_guard lock(FMutex);
    return FTerminated;
}

bool TPausableThread::SleepFor(unsigned milliseconds)
{
    std::unique_lock lock(FMutex);
    return !FChanged.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return FTerminated; });
}

bool TPausableThread::EnterTick()
{
    std::unique_lock lock(FMutex);
    FChanged.wait(lock, [this] { return !FPaused || FTerminated; });
    if (FTerminated)
        return false;
    FInTick = true;
    return true;
}

void TPausableThread::LeaveTick()
{
    {
        std::lock_guard lock(FMutex);
        FInTick = false;
    }
    WakeUiThreadWaiter();
}

void TPausableThread::Synchronize(const std::function<void()> &fn)
{
    RunOnUiThread([&] {
        FInSynchronize = true;
        struct Reset {
            bool &Flag;
            ~Reset() { Flag = false; }
        } reset{FInSynchronize};
        fn();
    });
}

void TPausableThread::Run()
{
    try {
        Execute();
    } catch (...) {
        // An error ends the thread without a word: it has no one to tell.
    }
    {
        std::lock_guard lock(FMutex);
        FFinished = true;
        FInTick = false;
    }
    WakeUiThreadWaiter();
}

TDrawThread::~TDrawThread()
{
    Stop();
}

void TDrawThread::Execute()
{
    while (SleepFor(FDelay)) {
        if (!EnterTick())
            return;
        struct Leave {
            TDrawThread &Thread;
            ~Leave() { Thread.LeaveTick(); }
        } leave{*this};
        Synchronize([this] {
            // A copy: the callback may replace itself.
            const std::function<void()> draw = FOnDraw;
            if (draw && !Terminated())
                draw();
        });
    }
}
