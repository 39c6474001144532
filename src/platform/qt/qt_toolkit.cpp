#include "platform/qt/qt_toolkit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>

#include "platform/qt/display_loss.h"
#include "platform/qt/gamepad_link.h"
#include "platform/qt/native_window.h"
#include "platform/qt/x11.h"
#include "platform/window/kept_keys.h"

namespace zk {

QtToolkit::QtToolkit(KeptSettings& kept, FrameCapture capture)
    : kept_(kept), gamepads_(std::make_unique<GamepadLink>(*this)), capture_(capture) {
    playerkeys() = keptkeys(kept);
    // A stop signal that comes while no pass of the game runs (the launcher,
    // a message box) ends it from Qt's own loop.
    if (stopsignalfd() >= 0) {
        stopSignals_ = std::make_unique<QSocketNotifier>(stopsignalfd(), QSocketNotifier::Read);
        QObject::connect(stopSignals_.get(), &QSocketNotifier::activated, [this] { EndIfAskedTo(*this); });
    }
    reportRepeatsAsPressesOnly();
    displayLoss_ = std::make_unique<DisplayLoss>(*this);
}

QtToolkit::~QtToolkit() = default;

std::unique_ptr<NativeWindow> QtToolkit::createWindow(Window& window) {
    return std::make_unique<QtNativeWindow>(*this, window);
}

// Qt counts the window active also while its OpenGL surface has the focus.
QtNativeWindow* QtToolkit::activeWindow() const {
    const QWidget* activeWidget = QApplication::activeWindow();
    if (!activeWidget) return nullptr;
    for (QtNativeWindow* window : windows_)
        if (window->clientArea() == activeWidget) return window;
    return nullptr;
}

void QtToolkit::doEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    gamepads_->poll();
    // While the game's loop runs it does not return to Qt's event loop, where objects
    // deleted later are normally deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void QtToolkit::MsgBox(const std::string& text) { showBox(text, std::nullopt); }

void QtToolkit::MsgBoxUntil(const std::string& text, std::chrono::steady_clock::time_point until) {
    showBox(text, until);
}

void QtToolkit::showBox(const std::string& text, std::optional<std::chrono::steady_clock::time_point> until) {
    // A program on its way out shows nothing more.
    if (quitting()) return;
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar('\r'), QChar('\n'));
    const QPointer<QWidget> active = QApplication::activeWindow();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zeffik3D"), shown, QMessageBox::Ok, active);
    box.setTextFormat(Qt::PlainText);
    QTimer closing;
    if (until) {
        closing.setSingleShot(true);
        QObject::connect(&closing, &QTimer::timeout, &box, [&box] { box.button(QMessageBox::Ok)->click(); });
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*until - std::chrono::steady_clock::now());
        closing.start(std::max(left, std::chrono::milliseconds(0)));
    }
    boxes_.emplace_back(&box);
    box.exec();
    std::erase(boxes_, &box);
    // The keyboard goes back to the window that had it; left alone, the
    // window system would give it to the root window.
    if (active && active->isVisible()) active->activateWindow();
}

bool QtToolkit::AskYesNo(const std::string& question) {
    const QPointer<QWidget> active = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Question, QStringLiteral("Zeffik3D"), QString::fromStdString(question),
                    QMessageBox::Yes | QMessageBox::No, active);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    const bool yes = box.exec() == QMessageBox::Yes;
    if (active && active->isVisible()) active->activateWindow();
    return yes;
}

std::optional<std::string> QtToolkit::InputBox(const std::string& prompt, const std::string& offered) {
    const QPointer<QWidget> active = QApplication::activeWindow();
    bool ok = false;
    const QString text = QInputDialog::getText(active, QStringLiteral("Zeffik3D"), QString::fromStdString(prompt),
                                               QLineEdit::Normal, QString::fromStdString(offered), &ok);
    if (active && active->isVisible()) active->activateWindow();
    if (!ok) return std::nullopt;
    return text.toStdString();
}

std::string QtToolkit::OpenFileName(const std::string& caption, const std::string& filter) {
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QString chosen = QFileDialog::getOpenFileName(active, QString::fromStdString(caption), QString(),
                                                        QString::fromStdString(filter));
    if (active && active->isVisible()) active->activateWindow();
    return chosen.toStdString();
}

void QtToolkit::Beep() { QApplication::beep(); }

std::string QtToolkit::translate(const char* context, const char* text) const {
    return QCoreApplication::translate(context, text).toStdString();
}

// Posted to the application, which runs it from its event loop once the
// call running now has returned there.
void QtToolkit::later(const std::function<void()>& task) {
    QTimer::singleShot(0, QCoreApplication::instance(), [this, task] { runHandler(*this, task); });
}

void QtToolkit::quit(int status) {
    Toolkit::quit(status);
    for (const QPointer<QMessageBox>& box : boxes_)
        if (box) box->done(QMessageBox::Ok);
    if (loop_) loop_->exit(*quitstatus());
}

int QtToolkit::exec() {
    if (!quitting()) {
        QEventLoop loop;
        loop_ = &loop;
        loop.exec();
        loop_ = nullptr;
    }
    return quitstatus().value_or(0);
}

}  // namespace zk
