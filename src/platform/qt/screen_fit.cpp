/*
 * Shrinks a client size in proportion until it fits the free area less the frame allowance.
 */
#include "platform/qt/screen_fit.h"

#include <algorithm>
#include <cmath>

namespace zk {

QSize startingClientSize(QSize client, QRect available) {
    const int roomWidth = available.width() - kFrameAllowanceWidth;
    const int roomHeight = available.height() - kFrameAllowanceHeight;
    // An empty client would make the divisions below divide by zero.
    if (client.isEmpty() || roomWidth <= 0 || roomHeight <= 0) return client;
    if (client.width() <= roomWidth && client.height() <= roomHeight) return client;
    // The tighter side decides: 1280 x 1024 on 640 x 512 has room for 624 x 464, so 0.453125 gives
    // 580 x 464.
    const double scale = std::min(double(roomWidth) / client.width(), double(roomHeight) / client.height());
    return QSize(std::max(1, int(std::floor(client.width() * scale))),
                 std::max(1, int(std::floor(client.height() * scale))));
}

}  // namespace zk
