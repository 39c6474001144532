#pragma once
// The texts a player reads, in the player's language: the launcher's, the
// captions and the panel of keys over the picture, the message boxes but the
// outcome messages, which stay as the game wrote them. A text is written in
// English where it is made, under a context that tells the translators where
// it shows:
//   toolkit.translate("launcher", "Play Level")
//                                         the text in the player's language,
//                                         through the toolkit the text is
//                                         shown with (a window's translate
//                                         is its toolkit's)
//   translatable("keys", "Jump")          only a mark, for a text kept in a
//                                         table and translated where shown
// lupdate reads both as Qt's QT_TRANSLATE_NOOP (translations/CMakeLists.txt);
// translations/README.md says how a translator adds a language.

#include <string>

#include "platform/window/toolkit.h"

namespace zk {

// A translated text with its %1 replaced by argument:
//   withargument(translate("captions", "Best %1"), time)
inline std::string withargument(std::string text, const std::string& argument) {
    if (const auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, argument);
    return text;
}
constexpr const char* translatable(const char* /*context*/, const char* text) { return text; }

}  // namespace zk
