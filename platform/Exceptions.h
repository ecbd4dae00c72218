#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <exception>

// The program's errors. Every one carries the French message shown to the user.
class Exception : public std::exception {
public:
    explicit Exception(const QString &message) : FMessage(message), FUtf8(message.toUtf8()) {}
    const QString &Message() const { return FMessage; }
    const char *what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

// The silent abort: ends the current user operation without a message.
class EAbort : public Exception {
public:
    EAbort() : Exception(QStringLiteral("Operation aborted")) {}
};

// A platform call that failed: the system's text for the error, or
// "Ressources système insuffisantes" when the system gives none.
class EOSError : public Exception {
public:
    explicit EOSError(const QString &systemText = QString())
        : Exception(systemText.isEmpty()
                        ? QCoreApplication::translate("Exceptions", "Ressources système insuffisantes")
                        : systemText)
    {
    }
};
