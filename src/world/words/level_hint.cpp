/*
 * Reads a level file's header and makes it fit to show: levelhint checks the bytes for UTF-8,
 * converts them from Latin-1 if they fail, then tidies breaks and blanks. showlevelhint puts the
 * result over the line that names the keys key, which is shown even when there is no hint.
 */
#include "world/words/level_hint.h"

#include <cstddef>

#include "platform/files/level_reader.h"
#include "platform/files/level_records.h"
#include "platform/runtime/data_file.h"
#include "platform/runtime/errors.h"
#include "platform/scene/frame.h"
#include "platform/window/translation.h"
#include "world/words/captions.h"

namespace zk {

namespace {

// The length of the UTF-8 sequence that starts at text[i], or 0 when none
// does (a stray byte, an overlong form, a surrogate, past U+10FFFF).
std::size_t utf8length(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t n = 0;
    unsigned least = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        n = 2, least = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        n = 3, least = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        n = 4, least = 0x10000;
    else
        return 0;
    if (i + n > text.size()) return 0;
    // Drops the length bits of the lead byte: for n = 2 the mask is 0x1F, so C3 A9 gives 3, then 3
    // * 64 + 0x29 = 0xE9.
    unsigned code = lead & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Catches what the lead byte alone lets through: E0 80 80 decodes to 0, less than the 0x800
    // that three bytes must reach.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}

bool isutf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8length(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string latin1toutf8(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
        } else {
            // Latin-1 bytes equal their code points, so two UTF-8 bytes are enough: E9 becomes C3
            // A9.
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

// Line breaks (CR, LF, CRLF) as "\n", other control characters as blanks,
// blanks trimmed at both ends.
std::string tidy(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += '\n';
            // Skips the LF of a CRLF, which would otherwise count as a second break.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += '\n';
        } else {
            // The cast matters where char is signed: bytes of a UTF-8 sequence would be negative
            // and turn into blanks.
            out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
        }
    }
    const auto first = out.find_first_not_of(" \n");
    // Text of nothing but blanks and breaks must leave here, since substr throws when it starts at
    // npos.
    if (first == std::string::npos) return "";
    return out.substr(first, out.find_last_not_of(" \n") - first + 1);
}

}  // namespace

std::string levelhint(const std::string& file) {
    try {
        DataFile levelFile(file, kMaxLevelFileBytes);
        LevelReader level([&levelFile](char* buffer, std::size_t size) { return levelFile.read(buffer, size); }, file);
        std::string header = LevelRecords(level).header();
        // Decided for the header as a whole: one bad sequence makes every byte be read as Latin-1.
        if (!isutf8(header)) header = latin1toutf8(header);
        return tidy(header);
    } catch (const RuntimeError&) {
        // A level file that fails to read costs only the hint; the error goes no further.
        return "";
    }
}

void showlevelhint(frmZeffik& game, const std::string& file) {
    SceneOverlay& overlay = game.scene->overlay();
    const std::string hint = levelhint(file);
    // On a band, so that it reads over the blocks and the sky alike.
    if (!hint.empty()) showcaption(game.clock, overlay, kHintRow, hint, kHintCaptionMs).band = true;
    showcaption(game.clock, overlay, kKeysRow, game.translate("captions", "F1 keys"), kHintCaptionMs);
}

}  // namespace zk
