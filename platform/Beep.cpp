#include "platform/Beep.h"

#include <QApplication>
#include <utility>

namespace {

std::function<void()> &BeepHandler()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

void DefaultBeep()
{
    if (const auto &handler = BeepHandler())
        handler();
    else
        QApplication::beep();
}

void SetBeepHandler(std::function<void()> handler)
{
    BeepHandler() = std::move(handler);
}
