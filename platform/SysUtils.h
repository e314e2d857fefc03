#pragma once
// Exceptions of the program: every failure a handler lets escape is one of these,
// and the application's guard shows its Message in the error box.
#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A failed text-file routine, turned into an exception by the explicit check.
class EInOutError : public Exception {
public:
    EInOutError(int code, const std::string& message) : Exception(message), ErrorCode(code) {}
    int ErrorCode;
};

// A picture file that is missing or cannot be opened.
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// A picture file that is there but is not a bitmap we can read.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};
