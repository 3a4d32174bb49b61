#pragma once

#include <QPointer>
#include <QString>

#include <exception>
#include <string>

// The error every toolkit operation raises: a message meant for the user.
class Exception : public std::exception {
public:
    explicit Exception(const QString& message);

    const QString& Message() const { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

    // The control whose content the error is about, if any: the exception
    // display takes the user back to it once the message has been read.
    QObject* Source() const { return source_; }
    void SetSource(QObject* control) { source_ = control; }

private:
    QString message_;
    std::string utf8_;
    QPointer<QObject> source_;
};

// A text that is not a number of the required kind.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};
