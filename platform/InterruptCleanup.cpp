#include "platform/InterruptCleanup.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

enum TSlotState : int { Free, Filling, Ready };

// Read by the signal handler: a slot's name is used only while its state is
// Ready, and written only while it is Filling.
struct TSlot {
    std::atomic<int> State{Free};
    char Name[PATH_MAX];
};
static_assert(std::atomic<int>::is_always_lock_free);

TSlot Slots[MaxInterruptibleFiles];

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Async-signal-safe: atomics, unlink, sigaction and raise only.
void RemoveTemporariesAndEnd(int signalNumber)
{
    for (TSlot &slot : Slots)
        if (slot.State.load() == Ready)
            ::unlink(slot.Name);
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signalNumber, &action, nullptr);
    // Delivered, with its default action, as soon as the handler returns.
    ::raise(signalNumber);
}

} // namespace

void InstallInterruptCleanup()
{
    for (const int signalNumber : kSignals) {
        struct sigaction previous {};
        if (::sigaction(signalNumber, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = RemoveTemporariesAndEnd;
        sigemptyset(&action.sa_mask);
        for (const int other : kSignals)
            sigaddset(&action.sa_mask, other);
        ::sigaction(signalNumber, &action, nullptr);
    }
}

TInterruptibleFile::TInterruptibleFile(const QByteArray &encodedName)
{
    if (encodedName.size() >= PATH_MAX)
        return;
    for (int i = 0; i < MaxInterruptibleFiles && FSlot < 0; ++i) {
        int expected = Free;
        if (Slots[i].State.compare_exchange_strong(expected, Filling))
            FSlot = i;
    }
    if (FSlot < 0)
        return;
    std::memcpy(Slots[FSlot].Name, encodedName.constData(), size_t(encodedName.size()) + 1);
    Slots[FSlot].State.store(Ready);
}

TInterruptibleFile::~TInterruptibleFile()
{
    if (FSlot >= 0)
        Slots[FSlot].State.store(Free);
}
