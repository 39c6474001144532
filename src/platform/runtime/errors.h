#pragma once
// Run-time errors of the game. Every failure, whether from arithmetic, an array
// index, a file or a 3D call, is raised as a RuntimeError at the call. Its
// message starts with the kind's name ("Overflow", "Subscript out of range", ...)
// followed by what went wrong.
//
// The words are written in English where they are raised, each marked with
// errortext() so that the translators see them (lupdate reads it as Qt's
// QT_TRANSLATE_NOOP, translations/CMakeLists.txt), with %1, %2, ... where a
// file's name, a number or another error's words go:
//   raise(ErrorKind::NotARegularFile, errortext("errors", "%1 is a folder"), path);
// what() is the English, as recordings, traces and zeffik-replay print it;
// text() composes the same words in the player's language where they are
// shown (platform/window/translation.h, translatederror).

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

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

// The context every error's words are translated in.
inline constexpr const char* kErrorContext = "errors";

// Words of an error as written, marked for the translators.
struct ErrorWords {
    const char* english;
};
constexpr ErrorWords errortext(const char* /*context: kErrorContext*/, const char* english) { return {english}; }

// The English words of the translation of english (an error's words or a
// kind's name), in the language where they are shown.
using ErrorTranslator = std::function<std::string(const char* english)>;

// What went wrong: marked words with their arguments put in for %1, %2, ...,
// or words that stay as they are (a file's name, a number, the system's).
class ErrorText {
public:
    ErrorText() = default;
    ErrorText(std::string asTheyAre) : asTheyAre_(std::move(asTheyAre)) {}
    ErrorText(ErrorWords words, std::vector<ErrorText> arguments = {})
        : words_(words.english), arguments_(std::move(arguments)) {}

    bool empty() const { return !words_ && asTheyAre_.empty(); }
    std::string text(const ErrorTranslator& translate) const;
    std::string english() const;

private:
    const char* words_ = nullptr;
    std::string asTheyAre_;
    std::vector<ErrorText> arguments_;
};

// The name the error kind goes by, the first words of every message, in English.
const char* errorKindName(ErrorKind kind);

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(ErrorKind kind, ErrorText detail = {});
    ErrorKind kind() const { return kind_; }
    // What went wrong, without the kind's name.
    const ErrorText& detail() const { return detail_; }
    // The whole message in the language of translate; what() is its English.
    std::string text(const ErrorTranslator& translate) const;

private:
    ErrorKind kind_;
    ErrorText detail_;
};

[[noreturn]] void raise(ErrorKind kind, ErrorText detail = {});
template <typename... Arguments>
[[noreturn]] void raise(ErrorKind kind, ErrorWords words, const Arguments&... arguments) {
    raise(kind, ErrorText(words, {ErrorText(arguments)...}));
}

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
