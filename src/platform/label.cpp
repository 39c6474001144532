#include "platform/label.h"

#include <climits>


namespace zk {

namespace {

// The window's font, made smaller in half points (down to 6 points) until the
// wrapped text fits the label: fonts are wider on some systems than others.
class FittingLabel : public QLabel {
public:
    using QLabel::QLabel;
    void refit() {
        if (fitting_ || !parentWidget()) return;
        fitting_ = true;
        QFont font = parentWidget()->font();
        for (double size = font.pointSizeF(); size > 6; size -= 0.5) {
            font.setPointSizeF(size);
            const QRect bounds(0, 0, width(), INT_MAX);
            if (QFontMetrics(font).boundingRect(bounds, Qt::TextWordWrap, text()).height() <= height()) break;
        }
        setFont(font);
        fitting_ = false;
    }

protected:
    // The window sets its font when it is first shown.
    void showEvent(QShowEvent* event) override {
        refit();
        QLabel::showEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override {
        refit();
        QLabel::resizeEvent(event);
    }

private:
    bool fitting_ = false;
};

}  // namespace

Label::Label(Window& form) : Control(new FittingLabel(clientAreaOf(form))) {
    label()->setWordWrap(true);
    label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label()->setTextFormat(Qt::PlainText);
    label()->setFocusPolicy(Qt::NoFocus);
}

void Label::setCaption(const std::string& caption) {
    label()->setText(QString::fromStdString(caption));
    static_cast<FittingLabel*>(label())->refit();
}

std::string Label::Caption() const { return label()->text().toStdString(); }

}  // namespace zk
