/*
 * Supplies the fallbacks of windows and toolkits that lack a feature, the headless toolkit's
 * output to standard error, and the ways a program ends. An unhandled error is shown first and
 * then requests an ordinary end with status 1; EndAtOnce instead stops the process on the spot.
 */
#include "platform/window/toolkit.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/window/check_box.h"
#include "platform/window/combo_box.h"
#include "platform/window/command_button.h"
#include "platform/window/image_box.h"
#include "platform/window/key_button.h"
#include "platform/window/label.h"
#include "platform/window/list_box.h"
#include "platform/window/slider.h"

namespace zk {

std::unique_ptr<NativeLabel> NativeWindow::createLabel(Label&) { return nullptr; }
std::unique_ptr<NativeListBox> NativeWindow::createListBox(ListBox&) { return nullptr; }
std::unique_ptr<NativeImageBox> NativeWindow::createImageBox(ImageBox&) { return nullptr; }
std::unique_ptr<NativeCommandButton> NativeWindow::createCommandButton(CommandButton&) { return nullptr; }
std::unique_ptr<NativeSlider> NativeWindow::createSlider(Slider&) { return nullptr; }
std::unique_ptr<NativeCheckBox> NativeWindow::createCheckBox(CheckBox&) { return nullptr; }
std::unique_ptr<NativeComboBox> NativeWindow::createComboBox(ComboBox&) { return nullptr; }
std::unique_ptr<NativeKeyButton> NativeWindow::createKeyButton(KeyButton&) { return nullptr; }
std::shared_ptr<RenderSurface> NativeWindow::renderSurface() { return nullptr; }

// Drops the deadline, so a toolkit with boxes that close by themselves must override this.
void Toolkit::MsgBoxUntil(const std::string& text, std::chrono::steady_clock::time_point) { MsgBox(text); }

void HeadlessToolkit::MsgBox(const std::string& text) {
    std::string shown = text;
    for (char& c : shown)
        if (c == '\r') c = '\n';
    std::fprintf(stderr, "Zeffik3D: %s\n", shown.c_str());
}

std::string Toolkit::translate(const char*, const char* text) const { return text; }

void HeadlessToolkit::Beep() { std::fputc('\a', stderr); }

void Toolkit::quit(int status) {
    // Tests for a stored status, not its value: after quit(0), quit(1) still leaves 0.
    if (!quit_) quit_ = status;
}

void EndAtOnce(Toolkit& toolkit, int status) {
    // When already quitting, End has told the watcher, so it is not told twice.
    if (const auto& watch = toolkit.watcher().ending; watch && !toolkit.quitting()) watch(status);
    // _Exit flushes no streams and runs no destructors, so buffered output, the watcher's
    // included, is written out here.
    std::fflush(nullptr);
    std::_Exit(status);
}

void unhandledError(Toolkit& toolkit, const char* message) {
    // A player who started the game from a terminal or a script reads it
    // there too, on one line. The headless toolkit's box is that line already.
    if (!dynamic_cast<HeadlessToolkit*>(&toolkit)) {
        std::string line = message;
        for (char& c : line)
            if (c == '\r' || c == '\n') c = ' ';
        std::fprintf(stderr, "Zeffik3D: %s\n", line.c_str());
        std::fflush(stderr);
    }
    // The box comes before End, because no box opens once the program is quitting.
    toolkit.MsgBox(message);
    End(toolkit, 1);
}

void unhandledError(Toolkit& toolkit, const RuntimeError& error) {
    // The translated text is a temporary that lives until this call returns, which keeps c_str()
    // valid throughout.
    unhandledError(
        toolkit,
        error.text([&toolkit](const char* english) { return toolkit.translate(kErrorContext, english); }).c_str());
}

}  // namespace zk
