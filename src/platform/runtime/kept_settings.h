#pragma once
// What the game keeps for the player from one run to the next: switches and
// choices by name ("overlays/shadow", "launcher/level"). The game's main()
// puts a store in the player's configuration folder into its game's files
// (game_files.h); without one (tools, tests) nothing is kept and every value
// is its default.
//
// A store never fails the game: a value it cannot read is its default, and a
// value it cannot write is forgotten.
//
// Every reader of a kept value that has rules (a switch, a number in a range,
// one of a few words, a key name) reads it through keptValue and its forms
// below, which follow one rule: a value the game cannot take (a volume of
// 900, a key name it does not know) is the default for that entry alone, is
// said once on standard error (by the store, however often it is read), and
// stays in the file as the player left it: reading never writes a value back.

#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/runtime/errors.h"

namespace zk {

class KeptSettings {
public:
    virtual ~KeptSettings() = default;
    virtual std::optional<std::string> value(const std::string& name) const = 0;
    virtual void setValue(const std::string& name, const std::string& value) = 0;

    std::string keptText(const std::string& name, const std::string& fallback = {}) const;
    void keepText(const std::string& name, const std::string& value) { setValue(name, value); }

    // The value of name as read, when read takes it; fallback when nothing is
    // kept under name, and also, said once, when read does not take it.
    // takes: what a value the game takes is, in words for the message ("a
    // number from 0 to 100"), English, marked for the translators.
    template <typename T>
    T keptValue(const std::string& name, const T& fallback, const ErrorText& takes,
                const std::function<std::optional<T>(const std::string&)>& read) const {
        const std::optional<std::string> text = value(name);
        if (!text) return fallback;
        if (std::optional<T> taken = read(*text)) return *taken;
        sayOdd(name, *text, takes);
        return fallback;
    }
    // A switch is kept as "true" or "false".
    bool keptSwitch(const std::string& name, bool fallback) const;
    void keepSwitch(const std::string& name, bool on) { keepText(name, on ? "true" : "false"); }
    // A whole number from lowest to highest, written in decimal digits.
    int keptNumber(const std::string& name, int fallback, int lowest, int highest) const;
    void keepNumber(const std::string& name, int number) { keepText(name, std::to_string(number)); }
    // One of the words of choices, written as it stands.
    std::string keptChoice(const std::string& name, const std::string& fallback,
                           std::initializer_list<std::string_view> choices) const;

    // Says name's value odd in words of translate from now on (English until
    // then).
    void speakIn(ErrorTranslator translate) { translate_ = std::move(translate); }
    // Says on standard error, the first time only for name, that its kept
    // value text is not one the game takes (what takes says) and that the
    // default is used instead.
    void sayOdd(const std::string& name, const std::string& text, const ErrorText& takes) const;

private:
    mutable std::set<std::string> saidOdd_;
    ErrorTranslator translate_ = [](const char* english) { return std::string(english); };
};

// Keeps nothing: every value is its default.
class NothingKept : public KeptSettings {
public:
    std::optional<std::string> value(const std::string&) const override { return std::nullopt; }
    void setValue(const std::string&, const std::string&) override {}
};

}  // namespace zk
