/*
 * Keeps the toolkit in use, with a headless one that writes to stderr as the fallback.
 */
#include "platform/toolkit.h"

#include <cstdio>
#include <cstdlib>

namespace zk {

namespace {
Toolkit* current = nullptr;
}

void HeadlessToolkit::MsgBox(const std::string& text) {
    std::string shown = text;
    // A "\r\n" pair becomes two line breaks.
    for (char& c : shown)
        if (c == '\r') c = '\n';
    std::fprintf(stderr, "Zeffik3D: %s\n", shown.c_str());
}

void HeadlessToolkit::Beep() { std::fputc('\a', stderr); }

void HeadlessToolkit::End(int status) {
    std::fflush(nullptr);
    std::exit(status);
}

Toolkit& toolkit() {
    static HeadlessToolkit headless;
    return current ? *current : headless;
}

// The pointer is not owned and must stay valid while set; nullptr brings the headless toolkit
// back.
void setToolkit(Toolkit* toolkit) { current = toolkit; }

void unhandledError(const char* message) {
    toolkit().MsgBox(message);
    End(1);
}

}  // namespace zk
