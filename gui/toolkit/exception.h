#pragma once

#include <QString>

#include <exception>
#include <string>

// The error every toolkit operation raises: a message meant for the user.
class Exception : public std::exception {
public:
    explicit Exception(const QString& message);

    const QString& Message() const { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    QString message_;
    std::string utf8_;
};

// A text that is not a number of the required kind.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};
