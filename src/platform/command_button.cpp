/*
 * Wraps a Qt push button whose clicks run onClick through runHandler.
 */
#include "platform/command_button.h"

#include "platform/toolkit.h"

namespace zk {

CommandButton::CommandButton(Window& form) : Control(new QPushButton(clientAreaOf(form))) {
    button()->setAutoDefault(false);
    // onClick is looked up at each click, so it may be set or replaced after construction.
    QObject::connect(button(), &QPushButton::clicked, button(), [this] {
        if (onClick) runHandler(onClick);
    });
}

void CommandButton::setCaption(const std::string& caption) { button()->setText(QString::fromStdString(caption)); }

void CommandButton::setDefault(bool isDefault) { button()->setDefault(isDefault); }

}  // namespace zk
