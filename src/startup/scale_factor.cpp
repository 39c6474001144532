/*
 * Checks Qt's scale variable in the environment and leaves, rewrites or removes it there, where Qt
 * reads it when the application starts.
 */
#include "startup/scale_factor.h"

#include <cmath>

#include <QByteArray>
#include <QtGlobal>

namespace zk {

std::string limitScaleFactor() {
    static constexpr char kName[] = "QT_SCALE_FACTOR";
    if (!qEnvironmentVariableIsSet(kName)) return {};
    const QByteArray given = qgetenv(kName);
    bool isNumber = false;
    const double factor = given.trimmed().toDouble(&isNumber);
    const std::string was = std::string(kName) + "=" + given.toStdString();
    if (!isNumber || std::isnan(factor)) {
        qunsetenv(kName);
        return was + " is not a number; the windows are drawn unscaled";
    }
    if (factor >= kSmallestScaleFactor && factor <= kLargestScaleFactor) return {};
    // For example, 0.05 becomes 0.1 and 50 becomes 10.
    const double kept = factor < kSmallestScaleFactor ? kSmallestScaleFactor : kLargestScaleFactor;
    qputenv(kName, QByteArray::number(kept));
    return was + " is outside " + QByteArray::number(kSmallestScaleFactor).toStdString() + " to " +
           QByteArray::number(kLargestScaleFactor).toStdString() + "; the windows are drawn at " +
           QByteArray::number(kept).toStdString() + " instead";
}

}  // namespace zk
