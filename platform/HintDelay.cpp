#include "platform/HintDelay.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <algorithm>

namespace {

// The application style with the tool-tip wake-up delay of our choosing;
// everything else is answered by the style it wraps.
class THintDelayStyle : public QProxyStyle {
public:
    THintDelayStyle(QStyle *base, int delay) : QProxyStyle(base), FDelay(delay) {}

    void SetDelay(int delay) { FDelay = delay; }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return FDelay;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    int FDelay;
};

} // namespace

int ApplicationHintDelay()
{
    return QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay);
}

void SetApplicationHintDelay(int milliseconds)
{
    milliseconds = std::max(milliseconds, 0);
    QStyle *current = QApplication::style();
    if (auto *ours = dynamic_cast<THintDelayStyle *>(current)) {
        ours->SetDelay(milliseconds);
        return;
    }
    if (ApplicationHintDelay() == milliseconds)
        return;
    // The application takes ownership of the new style; the wrapped base is a
    // fresh instance of the current one, so the look does not change.
    QApplication::setStyle(new THintDelayStyle(QStyleFactory::create(current->name()), milliseconds));
}
