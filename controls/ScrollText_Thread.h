#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// A worker thread that the user-interface thread can pause. The worker runs
// its loop in ticks; a tick holds the pause lock from EnterTick to LeaveTick,
// and a pause takes effect at the next tick. Created suspended: the first
// Unpause starts it.
//
// Every public member is for the user-interface thread only; derived classes
// must call Stop() in their destructor, before their own members go away.
class TPausableThread {
public:
    TPausableThread() = default;
    TPausableThread(const TPausableThread &) = delete;
    TPausableThread &operator=(const TPausableThread &) = delete;
    virtual ~TPausableThread();

    // Holds the pause lock: no tick starts after this returns. A tick in
    // progress is waited for, while the calls it makes onto this thread are
    // served; called from within the tick's own call, it does not wait.
    void Pause();
    // Releases the pause lock, starting the thread the first time.
    void Unpause();
    bool Paused() const;

    // Tells the thread to stop, lets it leave a pause, and waits for it to
    // end, serving its calls onto this thread meanwhile. Must not be called
    // from within a call of this thread.
    void Stop();
    bool Finished() const;

protected:
    // The thread's body; returns when Terminated() or on its own.
    virtual void Execute() = 0;

    // Worker side.
    bool Terminated() const;
    // Sleeps up to milliseconds; returns false, at once, when told to stop.
    bool SleepFor(unsigned milliseconds);
    // Takes the pause lock, waiting while the thread is paused; returns false
    // (without the lock) when told to stop.
    bool EnterTick();
    void LeaveTick();
    // Runs fn on the user-interface thread and waits for it.
    void Synchronize(const std::function<void()> &fn);

private:
    void Run();

    mutable std::mutex FMutex;
    std::condition_variable FChanged;
    bool FPaused = true;
    bool FTerminated = false;
    bool FInTick = false;
    bool FFinished = false;
    std::thread FThread;
    // User-interface thread only.
    bool FInSynchronize = false;
};

// The thread that drives a scrolling strip: sleeps Delay milliseconds, takes
// the pause lock, runs OnDraw on the user-interface thread and waits for it,
// releases the lock, and loops. An error in the loop ends the thread silently.
class TDrawThread : public TPausableThread {
public:
    TDrawThread() = default;
    ~TDrawThread() override;

    unsigned Delay() const { return FDelay; }
    void SetDelay(unsigned milliseconds) { FDelay = milliseconds; }

    // Runs on the user-interface thread; an empty callback skips the tick.
    const std::function<void()> &OnDraw() const { return FOnDraw; }
    void SetOnDraw(std::function<void()> callback) { FOnDraw = std::move(callback); }

protected:
    void Execute() override;

private:
    std::atomic<unsigned> FDelay = 50;
    // User-interface thread only.
    std::function<void()> FOnDraw;
};
