#include "platform/list_box.h"

#include <QFile>

#include "platform/errors.h"

namespace zk {

ListBox::ListBox(Window& form) : Control(new QListWidget(clientAreaOf(form))) {
    list()->setSelectionMode(QAbstractItemView::SingleSelection);
    list()->setSortingEnabled(false);
    list()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // No current entry: the first arrow key selects the first entry, instead
    // of Qt making it current on focus and the arrow then skipping it.
    list()->setCurrentIndex(QModelIndex());
}

void ListBox::AddItem(const std::string& item) {
    const QByteArray bytes = QByteArray::fromStdString(item);
    auto* entry = new QListWidgetItem(QFile::decodeName(bytes));
    entry->setData(Qt::UserRole, bytes);
    list()->addItem(entry);
}

int ListBox::ListCount() const { return list()->count(); }

int ListBox::ListIndex() const {
    const QList<QListWidgetItem*> selected = list()->selectedItems();
    return selected.isEmpty() ? -1 : list()->row(selected.first());
}

void ListBox::setListIndex(int index) {
    if (index < 0)
        list()->clearSelection();
    else
        list()->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

std::string ListBox::List(int index) const {
    const QListWidgetItem* entry = list()->item(index);
    if (!entry) raise(ErrorKind::SubscriptOutOfRange, "list entry " + std::to_string(index));
    return entry->data(Qt::UserRole).toByteArray().toStdString();
}

}  // namespace zk
