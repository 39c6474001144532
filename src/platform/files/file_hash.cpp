/*
 * Feeds the open file to Qt's hash piece by piece instead of loading it whole; an empty file still
 * gives 64 digits.
 */
#include "platform/files/file_hash.h"

#include <QCryptographicHash>
#include <QFile>

namespace zk {

std::string filesha256(const std::string& path) {
    QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) return {};
    return hash.result().toHex().toStdString();
}

}  // namespace zk
