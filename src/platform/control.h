#pragma once
// The base of the controls a window holds: a Qt widget in the window's client
// area, placed in twips from the client area's top-left corner.

#include <QPointer>
#include <QWidget>

namespace zk {

class Window;

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    // Position and size in twips.
    void Move(int Left, int Top, int Width, int Height);
    QWidget* widget() const { return widget_; }

protected:
    // Takes widget, made with clientAreaOf(form) as its parent.
    explicit Control(QWidget* widget);
    // The widget a control of form goes in; raises without the Qt toolkit.
    static QWidget* clientAreaOf(Window& form);

private:
    QPointer<QWidget> widget_;
};

}  // namespace zk
