// The program's exception classes: every failure a handler can meet is one of these.
#pragma once

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}

    // The message as the user sees it, UTF-8.
    std::string Message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A text that is not a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A plot refused before it starts: its walk would emit too many points or could not
// advance.
class EWalkRefused : public Exception {
public:
    using Exception::Exception;
};

// Base of the floating-point errors.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

// A value beyond the double range where it is stored.
class EOverflow : public EMathError {
public:
    EOverflow();
};

// A division by zero.
class EZeroDivide : public EMathError {
public:
    EZeroDivide();
};

// Raises EOverflow; out of line, so that the stores that call it stay small enough to inline.
[[noreturn]] void ThrowOverflow();
