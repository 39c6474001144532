/*
 * Turns the text a store returns from value() into switches, numbers and words. Each reader with
 * rules gives keptValue a small parser that returns nullopt for text it does not take; keptValue
 * then reports it through sayOdd and returns the fallback. keptText has no rules and skips that
 * path.
 */
#include "platform/runtime/kept_settings.h"

#include <charconv>
#include <cstdio>

#include "platform/runtime/printable_text.h"

namespace zk {

std::string KeptSettings::keptText(const std::string& name, const std::string& fallback) const {
    // An empty text that was kept is returned as it is; the fallback stands in only when nothing
    // is kept.
    return value(name).value_or(fallback);
}

bool KeptSettings::keptSwitch(const std::string& name, bool fallback) const {
    return keptValue<bool>(name, fallback, errortext("errors", "true or false"),
                           [](const std::string& text) -> std::optional<bool> {
                               if (text == "true") return true;
                               if (text == "false") return false;
                               return std::nullopt;
                           });
}

int KeptSettings::keptNumber(const std::string& name, int fallback, int lowest, int highest) const {
    const ErrorText takes(errortext("errors", "a whole number from %1 to %2"),
                          {std::to_string(lowest), std::to_string(highest)});
    return keptValue<int>(name, fallback, takes, [&](const std::string& text) -> std::optional<int> {
        // Digits only, with a minus sign for a number below zero: no blanks,
        // no plus sign, nothing after the number.
        int number = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        // With a range of 0 to 100, "50%" stops before the end and "+5" does not parse; a number
        // too big for int sets error. "900" passes here and is refused by the range below, whose
        // two ends are both allowed.
        if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
        if (number < lowest || number > highest) return std::nullopt;
        return number;
    });
}

std::string KeptSettings::keptChoice(const std::string& name, const std::string& fallback,
                                     std::initializer_list<std::string_view> choices) const {
    std::string words;
    // Joins the choices for the message: "low" and "high" become "low, high".
    for (const std::string_view choice : choices) words += (words.empty() ? "" : ", ") + std::string(choice);
    return keptValue<std::string>(name, fallback, ErrorText(errortext("errors", "one of %1"), {words}),
                                  [&](const std::string& text) -> std::optional<std::string> {
                                      // The match is exact, including upper and lower case.
                                      for (const std::string_view choice : choices)
                                          if (text == choice) return text;
                                      return std::nullopt;
                                  });
}

void KeptSettings::sayOdd(const std::string& name, const std::string& text, const ErrorText& takes) const {
    // Only the name is remembered, so a different odd value under the same name later stays
    // silent. The set is mutable because the const readers end up here.
    if (!saidOdd_.insert(name).second) return;
    const ErrorText said(errortext("errors",
                                   "the kept setting %1 is \"%2\", which is not %3: it is taken as its "
                                   "default, and the file is left as it is"),
                         {name, printableText(text), takes});
    std::fprintf(stderr, "Zeffik3D: %s\n", said.text(translate_).c_str());
}

}  // namespace zk
