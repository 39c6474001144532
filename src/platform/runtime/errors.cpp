/*
 * Composes an error's message from its kind and detail, in English or through a translator. A
 * RuntimeError builds the English message once, while it is constructed, and gives it to
 * std::runtime_error for what(). Its text() runs the same composition again from the stored kind
 * and detail, so a translated message has the same shape. A detail's arguments are ErrorTexts
 * themselves, so composing one recurses with the same translator.
 */
#include "platform/runtime/errors.h"

#include <cctype>

namespace zk {

const char* errorKindName(ErrorKind kind) {
    switch (kind) {
    case ErrorKind::Overflow: return errortext("errors", "Overflow").english;
    case ErrorKind::OutOfMemory: return errortext("errors", "Out of memory").english;
    case ErrorKind::SubscriptOutOfRange: return errortext("errors", "Subscript out of range").english;
    case ErrorKind::DivisionByZero: return errortext("errors", "Division by zero").english;
    case ErrorKind::TypeMismatch: return errortext("errors", "Type mismatch").english;
    case ErrorKind::FileNotFound: return errortext("errors", "File not found").english;
    case ErrorKind::InputPastEndOfFile: return errortext("errors", "Input past end of file").english;
    case ErrorKind::FileTooLarge: return errortext("errors", "File too large").english;
    case ErrorKind::PermissionDenied: return errortext("errors", "Permission denied").english;
    case ErrorKind::FileAccessError: return errortext("errors", "Path/File access error").english;
    case ErrorKind::NotARegularFile: return errortext("errors", "Not a regular file").english;
    case ErrorKind::PlatformFailure: return errortext("errors", "Automation error").english;
    }
    // The switch has no default, so a compiler can warn when a new kind lacks a name; a number
    // cast to ErrorKind that matches none ends here.
    return errortext("errors", "Error").english;
}

std::string ErrorText::text(const ErrorTranslator& translate) const {
    // Words kept as they are never reach the translator.
    if (!words_) return asTheyAre_;
    // Each %n once, left to right, so that an argument holding a % (a file's
    // name may) is never read as a place of its own.
    const std::string words = translate(words_);
    std::string composed;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == '%' && i + 1 < words.size() && std::isdigit(static_cast<unsigned char>(words[i + 1]))) {
            const std::size_t n = static_cast<std::size_t>(words[i + 1] - '0');
            // Only one digit is read, so "%12" is argument 1 followed by "2". "%0", or "%3" with
            // two arguments, fails this test and is copied as it stands.
            if (n >= 1 && n <= arguments_.size()) {
                composed += arguments_[n - 1].text(translate);
                // Moves onto the digit; the loop's own step then passes it.
                ++i;
                continue;
            }
        }
        composed += words[i];
    }
    return composed;
}

std::string ErrorText::english() const {
    return text([](const char* english) { return std::string(english); });
}

namespace {

// FileNotFound with the detail "a.bmp" gives "File not found: a.bmp"; an empty detail leaves the
// kind's name alone, without a colon.
std::string composeMessage(ErrorKind kind, const ErrorText& detail, const ErrorTranslator& translate) {
    std::string message = translate(errorKindName(kind));
    if (!detail.empty()) message += ": " + detail.text(translate);
    return message;
}

std::string inEnglish(const char* english) { return english; }

}  // namespace

// The base class is initialized before the members, so the message is composed from detail before
// detail is moved away.
RuntimeError::RuntimeError(ErrorKind kind, ErrorText detail)
    : std::runtime_error(composeMessage(kind, detail, inEnglish)), kind_(kind), detail_(std::move(detail)) {}

std::string RuntimeError::text(const ErrorTranslator& translate) const {
    return composeMessage(kind_, detail_, translate);
}

void raise(ErrorKind kind, ErrorText detail) { throw RuntimeError(kind, std::move(detail)); }

}  // namespace zk
