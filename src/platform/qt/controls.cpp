#include "platform/qt/controls.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QStyledItemDelegate>

#include "platform/qt/key_codes.h"
#include "platform/window/window.h"

namespace zk {

namespace {

// How a line break in a list entry shows: the return key's symbol (DOWNWARDS
// ARROW WITH CORNER LEFTWARDS), which the usual fonts have.
constexpr char16_t kLineBreakSymbol = u'\u21B5';

// Rounds to the nearest pixel instead of cutting off: if a pixel were 15 twips, 100 twips would be
// 6.67 and give 7.
int pixels(int twips) { return int(std::lround(double(twips) / kTwipsPerPixel)); }

// A base without template parameters, so that widgetOf() can ask for the widget without knowing
// which QtControl it has.
class WidgetOwner {
public:
    virtual ~WidgetOwner() = default;
    virtual QWidget* widget() const = 0;
};

// A control's widget, placed in twips and deleted with the control.
template <typename Native, typename Widget>
class QtControl : public Native, public WidgetOwner {
public:
    explicit QtControl(Widget* widget) : widget_(widget) {}
    ~QtControl() override { delete widget_.data(); }
    void move(int left, int top, int width, int height) override {
        widget_->setGeometry(pixels(left), pixels(top), pixels(width), pixels(height));
    }
    QWidget* widget() const override { return widget_; }
    Widget* w() const { return widget_; }

private:
    // The client area is the widget's Qt parent and deletes it too if it goes first. The pointer
    // is then null and the destructor's delete does nothing; a plain pointer would be deleted
    // twice. The other methods need the widget alive.
    QPointer<Widget> widget_;
};

// The window's font, made smaller in half points (down to 6 points) until the
// wrapped text fits the label: fonts are wider on some systems than others.
class FittingLabel : public QLabel {
public:
    using QLabel::QLabel;
    void refit() {
        // A resize set off by setFont() below would come back here, and the flag stops it. Without
        // a parent there is no window font to start from.
        if (fitting_ || !parentWidget()) return;
        fitting_ = true;
        // Starts from the window's font each time, not the label's own, so the text can grow again
        // after a shorter caption or a larger label.
        QFont font = parentWidget()->font();
        // A font sized in pixels reports -1 points, which skips the loop and leaves the window's
        // font as it is.
        for (double size = font.pointSizeF(); size > 6; size -= 0.5) {
            font.setPointSizeF(size);
            // The height is left open so that the wrapped text is measured in full, at the label's
            // width.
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

class QtLabel : public QtControl<NativeLabel, FittingLabel> {
public:
    explicit QtLabel(QWidget* clientArea) : QtControl(new FittingLabel(clientArea)) {
        w()->setWordWrap(true);
        w()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w()->setTextFormat(Qt::PlainText);
        w()->setFocusPolicy(Qt::NoFocus);
    }
    void setCaption(const std::string& caption) override {
        w()->setText(QString::fromStdString(caption));
        // A new text need not bring a resize event, so the fit is made here.
        w()->refit();
    }
};

// An entry of the list on screen: a file name decoded as file names are (a
// byte that is not UTF-8 as the replacement character), each line break as a
// symbol and any other control character as the replacement character, so
// that every entry is one row of text.
QString shownName(const std::string& name) {
    QString shown = QFile::decodeName(QByteArray::fromStdString(name));
    for (QChar& c : shown) {
        if (c == QChar('\n') || c == QChar('\r'))
            c = kLineBreakSymbol;
        else if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    }
    return shown;
}

// Where an entry keeps its note, and the room between its name and the note.
constexpr int kNoteRole = Qt::UserRole + 1;
constexpr int kNoteGap = 4;

// Rows no wider than the box's viewport, so that the view has nothing to
// scroll sideways and the text is elided to the row instead. An entry's note
// stands at the row's right end, whole, and the name takes the room left.
class NoWiderThanTheBox : public QStyledItemDelegate {
public:
    explicit NoWiderThanTheBox(QListWidget* list) : QStyledItemDelegate(list), list_(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize hint = QStyledItemDelegate::sizeHint(option, index);
        return {std::min(hint.width(), list_->viewport()->width()), hint.height()};
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QString note = index.data(kNoteRole).toString();
        if (note.isEmpty()) return QStyledItemDelegate::paint(painter, option, index);
        QStyleOptionViewItem row(option);
        initStyleOption(&row, index);
        const QString name = row.text;
        row.text.clear();
        const QWidget* widget = row.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &row, painter, widget);
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &row, widget);
        const bool selected = (row.state & QStyle::State_Selected) != 0;
        painter->save();
        painter->setFont(row.font);
        painter->setPen(row.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(text, Qt::AlignRight | Qt::AlignVCenter, note);
        QRect named = text;
        named.setRight(text.right() - row.fontMetrics.horizontalAdvance(note) - kNoteGap);
        painter->drawText(named, Qt::AlignLeft | Qt::AlignVCenter,
                          row.fontMetrics.elidedText(name, Qt::ElideMiddle, std::max(named.width(), 0)));
        painter->restore();
    }

private:
    QListWidget* list_;
};

class QtListBox : public QtControl<NativeListBox, QListWidget> {
public:
    QtListBox(ListBox& list, QWidget* clientArea) : QtControl(new QListWidget(clientArea)) {
        w()->setSelectionMode(QAbstractItemView::SingleSelection);
        w()->setSortingEnabled(false);
        w()->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // A name wider than the box keeps its start and its end, with "..."
        // between them, and shows whole as the entry's tool tip: the box
        // keeps its width, and the end tells level files apart as well as
        // the start does.
        w()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        w()->setTextElideMode(Qt::ElideMiddle);
        w()->setItemDelegate(new NoWiderThanTheBox(w()));
        // No current entry: the first arrow key selects the first entry, instead
        // of Qt making it current on focus and the arrow then skipping it.
        w()->setCurrentIndex(QModelIndex());
        // Only a double click on an entry counts; its first click selected it.
        QObject::connect(w(), &QListWidget::itemDoubleClicked, w(), [&list] { list.dblClick(); });
    }
    void addItem(const std::string& item) override {
        const QString shown = shownName(item);
        auto* entry = new QListWidgetItem(shown);
        entry->setToolTip(shown);
        w()->addItem(entry);
    }
    void setMenu(const std::vector<std::string>& captions, const std::function<void(int)>& chosen) override {
        w()->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::disconnect(menuShown_);
        menuShown_ = QObject::connect(
            w(), &QWidget::customContextMenuRequested, w(), [this, captions, chosen](const QPoint& at) {
                QMenu menu(w());
                for (std::size_t i = 0; i < captions.size(); ++i)
                    menu.addAction(QString::fromStdString(captions[i]), [chosen, i] { chosen(int(i)); });
                menu.exec(w()->viewport()->mapToGlobal(at));
            });
    }
    int selectedIndex() const override {
        const QList<QListWidgetItem*> selected = w()->selectedItems();
        return selected.isEmpty() ? -1 : w()->row(selected.first());
    }
    void select(int index) override {
        if (index < 0)
            w()->clearSelection();
        else
            w()->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }
    void setNote(int index, const std::string& note) override {
        QListWidgetItem* entry = w()->item(index);
        if (!entry) return;
        const QString shown = QString::fromStdString(note);
        entry->setData(kNoteRole, shown);
        entry->setToolTip(shown.isEmpty() ? entry->text() : entry->text() + "  " + shown);
    }

private:
    QMetaObject::Connection menuShown_;
};

class QtImageBox : public QtControl<NativeImageBox, QLabel> {
public:
    explicit QtImageBox(QWidget* clientArea) : QtControl(new QLabel(clientArea)) {
        w()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w()->setScaledContents(false);
        w()->setFocusPolicy(Qt::NoFocus);
    }
    void setBorderStyle(BorderStyles style) override {
        w()->setFrameStyle(style == vbFixedSingle ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
        w()->setLineWidth(1);
    }
    void setPicture(const Image& picture) override {
        const QImage image(picture.rgba.data(), picture.width, picture.height, qsizetype(picture.width) * 4,
                           QImage::Format_RGBA8888);
        w()->setPixmap(QPixmap::fromImage(image));
        const int border = 2 * w()->frameWidth();
        w()->resize(picture.width + border, picture.height + border);
    }
};

class QtCommandButton : public QtControl<NativeCommandButton, QPushButton> {
public:
    QtCommandButton(CommandButton& button, QWidget* clientArea) : QtControl(new QPushButton(clientArea)) {
        // In a dialog an auto-default button becomes the default when it gets the focus; this
        // leaves the choice to setDefault().
        w()->setAutoDefault(false);
        QObject::connect(w(), &QPushButton::clicked, w(), [&button] { button.click(); });
    }
    void setCaption(const std::string& caption) override { w()->setText(QString::fromStdString(caption)); }
    void setDefault(bool isDefault) override { w()->setDefault(isDefault); }
};

class QtSlider : public QtControl<NativeSlider, QSlider> {
public:
    QtSlider(Slider& slider, QWidget* clientArea) : QtControl(new QSlider(Qt::Horizontal, clientArea)) {
        // Every step of the handle, as it moves, not only where it is let go.
        w()->setTracking(true);
        QObject::connect(w(), &QSlider::valueChanged, w(), [this, &slider](int value) {
            if (!setting_) slider.changed(value);
        });
    }
    void setRange(int min, int max) override {
        const QSignalBlocker quiet(w());
        w()->setRange(min, max);
        w()->setPageStep(std::max(1, (max - min) / 10));
    }
    void setValue(int value) override {
        setting_ = true;
        w()->setValue(value);
        setting_ = false;
    }

private:
    bool setting_ = false;
};

class QtCheckBox : public QtControl<NativeCheckBox, QCheckBox> {
public:
    QtCheckBox(CheckBox& box, QWidget* clientArea) : QtControl(new QCheckBox(clientArea)) {
        // Only the player's clicks: a value set from the program is no click.
        QObject::connect(w(), &QCheckBox::clicked, w(), [&box](bool checked) { box.clicked(checked); });
    }
    void setCaption(const std::string& caption) override { w()->setText(QString::fromStdString(caption)); }
    void setValue(bool checked) override { w()->setChecked(checked); }
};

class QtComboBox : public QtControl<NativeComboBox, QComboBox> {
public:
    QtComboBox(ComboBox& box, QWidget* clientArea) : QtControl(new QComboBox(clientArea)) {
        QObject::connect(w(), &QComboBox::activated, w(), [&box](int index) { box.chosen(index); });
    }
    void addItem(const std::string& item) override { w()->addItem(QString::fromStdString(item)); }
    void select(int index) override { w()->setCurrentIndex(index); }
};

// The push button of a KeyButton: pressed, it takes the keyboard's next key
// itself, before Qt's focus keys and shortcuts can, and gives its code.
class KeyTakingButton : public QPushButton {
public:
    KeyTakingButton(KeyButton& button, QWidget* parent) : QPushButton(parent), button_(button) {
        setAutoDefault(false);
        QObject::connect(this, &QPushButton::clicked, this, [this] { setWaiting(!waiting_); });
    }
    bool waiting() const { return waiting_; }
    void setCaption(const QString& caption) {
        caption_ = caption;
        if (!waiting_) setText(caption_);
    }
    void setWaitingCaption(const QString& caption) {
        waitingCaption_ = caption;
        if (waiting_) setText(waitingCaption_);
    }

protected:
    bool event(QEvent* event) override {
        if (waiting_ && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
            auto* key = static_cast<QKeyEvent*>(event);
            event->accept();
            if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
                const int code = virtualKeyCode(key->key(), key->modifiers().testFlag(Qt::KeypadModifier));
                if (code >= 0) {
                    setWaiting(false);
                    button_.keyTaken(static_cast<int16_t>(code));
                }
            }
            return true;
        }
        // Space or Enter that started the wait comes up here too.
        if (waiting_ && event->type() == QEvent::KeyRelease) return true;
        return QPushButton::event(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        setWaiting(false);
        QPushButton::focusOutEvent(event);
    }

private:
    void setWaiting(bool waiting) {
        waiting_ = waiting;
        setText(waiting_ ? waitingCaption_ : caption_);
        if (waiting_) setFocus(Qt::OtherFocusReason);
    }

    KeyButton& button_;
    QString caption_;
    QString waitingCaption_;
    bool waiting_ = false;
};

class QtKeyButton : public QtControl<NativeKeyButton, KeyTakingButton> {
public:
    QtKeyButton(KeyButton& button, QWidget* clientArea) : QtControl(new KeyTakingButton(button, clientArea)) {}
    void setCaption(const std::string& caption) override { w()->setCaption(QString::fromStdString(caption)); }
    void setWaitingCaption(const std::string& caption) override {
        w()->setWaitingCaption(QString::fromStdString(caption));
    }
    bool waiting() const override { return w()->waiting(); }
};

}  // namespace

// The label itself is not needed, since its widget reports nothing back.
std::unique_ptr<NativeLabel> makeQtLabel(Label&, QWidget* clientArea) { return std::make_unique<QtLabel>(clientArea); }

std::unique_ptr<NativeListBox> makeQtListBox(ListBox& list, QWidget* clientArea) {
    return std::make_unique<QtListBox>(list, clientArea);
}

std::unique_ptr<NativeImageBox> makeQtImageBox(ImageBox&, QWidget* clientArea) {
    return std::make_unique<QtImageBox>(clientArea);
}

std::unique_ptr<NativeCommandButton> makeQtCommandButton(CommandButton& button, QWidget* clientArea) {
    return std::make_unique<QtCommandButton>(button, clientArea);
}

std::unique_ptr<NativeSlider> makeQtSlider(Slider& slider, QWidget* clientArea) {
    return std::make_unique<QtSlider>(slider, clientArea);
}

std::unique_ptr<NativeCheckBox> makeQtCheckBox(CheckBox& box, QWidget* clientArea) {
    return std::make_unique<QtCheckBox>(box, clientArea);
}

std::unique_ptr<NativeComboBox> makeQtComboBox(ComboBox& box, QWidget* clientArea) {
    return std::make_unique<QtComboBox>(box, clientArea);
}

std::unique_ptr<NativeKeyButton> makeQtKeyButton(KeyButton& button, QWidget* clientArea) {
    return std::make_unique<QtKeyButton>(button, clientArea);
}

QWidget* widgetOf(const Control& control) {
    // The native interface and WidgetOwner are separate bases of QtControl, so only a run-time
    // cast leads from one to the other. It gives null for a null native side or one that is no
    // WidgetOwner.
    const auto* owner = dynamic_cast<const WidgetOwner*>(control.native());
    return owner ? owner->widget() : nullptr;
}

}  // namespace zk
