#pragma once

#include <functional>

// Synchronous calls from worker threads onto the user-interface thread (the
// thread of the QApplication), and waiting on the user-interface thread
// without blocking those calls.
//
// The worker side never touches Qt: a request is queued under a standard
// mutex and the user-interface thread is woken through a file descriptor that
// its event loop watches, so that every piece of data shared between the two
// threads is visible to thread checkers (ThreadSanitizer, Helgrind).

// Installs the wake-up watcher. Must be called on the user-interface thread,
// with the QApplication alive, before any worker calls RunOnUiThread;
// later calls do nothing.
void InitUiThreadCalls();

// Runs fn on the user-interface thread and waits until it has returned; an
// exception that fn throws is rethrown here. Called on the user-interface
// thread itself, runs fn at once. The call waits for as long as the
// user-interface thread neither returns to its event loop nor serves calls
// through WaitServingUiThreadCalls.
void RunOnUiThread(const std::function<void()> &fn);

// User-interface thread only: runs the calls that are waiting, in the order
// they were made. Returns whether it ran any.
bool ServeUiThreadCalls();

// User-interface thread only: waits until done() returns true, running the
// calls of worker threads as they arrive meanwhile, so that a worker that
// waits for this thread cannot deadlock with it. done() is evaluated under the
// internal lock and must not call back into this unit; whoever makes it true
// on another thread must then call WakeUiThreadWaiter().
void WaitServingUiThreadCalls(const std::function<bool()> &done);

// Wakes WaitServingUiThreadCalls to test its condition again.
void WakeUiThreadWaiter();
