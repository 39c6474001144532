#pragma once
// Run-time errors of the game. Every failure, whether from arithmetic, an array
// index, a file or a 3D call, is raised as a RuntimeError at the call. Its
// message starts with the kind's name ("Overflow", "Subscript out of range", ...)
// followed by what went wrong.

#include <stdexcept>
#include <string>

namespace zk {

enum class ErrorKind {
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    FileNotFound = 53,
    InputPastEndOfFile = 62,
    FileTooLarge = 63,
    PermissionDenied = 70,
    FileAccessError = 75,
    NotARegularFile = 76,
    PlatformFailure = 440,  // a 3D, clipper or window call that failed
};

// The name the error kind goes by, the first words of every message.
const char* errorKindName(ErrorKind kind);

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(ErrorKind kind, const std::string& detail = {});
    ErrorKind kind() const { return kind_; }

private:
    ErrorKind kind_;
};

[[noreturn]] void raise(ErrorKind kind, const std::string& detail = {});

// Runs statement and skips it when it raises a run-time error: the
// continue-with-the-next-statement policy of the main loop and the key-press
// handler.
template <typename Statement>
void resumeNext(Statement&& statement) {
    try {
        statement();
    } catch (const RuntimeError&) {
    }
}

}  // namespace zk
