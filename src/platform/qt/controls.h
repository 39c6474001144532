#pragma once
// The launcher's controls on screen: each control's native side is a Qt
// widget in its window's client area (a QLabel, a QListWidget, a QPushButton,
// a QSlider, a QCheckBox, a QComboBox).

#include <memory>

#include <QWidget>

#include "platform/window/check_box.h"
#include "platform/window/combo_box.h"
#include "platform/window/command_button.h"
#include "platform/window/image_box.h"
#include "platform/window/key_button.h"
#include "platform/window/label.h"
#include "platform/window/list_box.h"
#include "platform/window/slider.h"

namespace zk {

std::unique_ptr<NativeLabel> makeQtLabel(Label& label, QWidget* clientArea);
std::unique_ptr<NativeListBox> makeQtListBox(ListBox& list, QWidget* clientArea);
std::unique_ptr<NativeImageBox> makeQtImageBox(ImageBox& box, QWidget* clientArea);
std::unique_ptr<NativeCommandButton> makeQtCommandButton(CommandButton& button, QWidget* clientArea);
std::unique_ptr<NativeSlider> makeQtSlider(Slider& slider, QWidget* clientArea);
std::unique_ptr<NativeCheckBox> makeQtCheckBox(CheckBox& box, QWidget* clientArea);
std::unique_ptr<NativeComboBox> makeQtComboBox(ComboBox& box, QWidget* clientArea);
std::unique_ptr<NativeKeyButton> makeQtKeyButton(KeyButton& button, QWidget* clientArea);

// The widget that shows control; nullptr for a control without one.
QWidget* widgetOf(const Control& control);
template <typename Widget>
Widget* widgetOf(const Control& control) {
    return qobject_cast<Widget*>(widgetOf(control));
}

}  // namespace zk
