/*
 * Turns an error kind into readable text and throws it. raise builds a RuntimeError, whose
 * constructor joins the kind's name and the detail into the text that what() returns, and keeps
 * the kind beside it for handlers that need to tell errors apart.
 */
#include "platform/runtime/errors.h"

namespace zk {

const char* errorKindName(ErrorKind kind) {
    switch (kind) {
    case ErrorKind::Overflow: return "Overflow";
    case ErrorKind::OutOfMemory: return "Out of memory";
    case ErrorKind::SubscriptOutOfRange: return "Subscript out of range";
    case ErrorKind::DivisionByZero: return "Division by zero";
    case ErrorKind::TypeMismatch: return "Type mismatch";
    case ErrorKind::FileNotFound: return "File not found";
    case ErrorKind::InputPastEndOfFile: return "Input past end of file";
    case ErrorKind::FileTooLarge: return "File too large";
    case ErrorKind::PermissionDenied: return "Permission denied";
    case ErrorKind::FileAccessError: return "Path/File access error";
    case ErrorKind::NotARegularFile: return "Not a regular file";
    case ErrorKind::PlatformFailure: return "Automation error";
    }
    // Reached for a value that matches no enumerator, such as one cast from an integer.
    return "Error";
}

static std::string composeMessage(ErrorKind kind, const std::string& detail) {
    std::string message = errorKindName(kind);
    // DivisionByZero with detail "speed" gives "Division by zero: speed"; without detail, the name
    // stands alone.
    if (!detail.empty()) message += ": " + detail;
    return message;
}

RuntimeError::RuntimeError(ErrorKind kind, const std::string& detail)
    : std::runtime_error(composeMessage(kind, detail)), kind_(kind) {}

void raise(ErrorKind kind, const std::string& detail) { throw RuntimeError(kind, detail); }

}  // namespace zk
