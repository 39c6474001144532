#pragma once
// A message for a terminal that may quote bytes of a file the player did not
// write (a damaged recording, a replay script, a file's name): every byte a
// terminal would act on or cannot show is written as \xNN instead (control
// codes such as ESC, DEL, bytes that are no UTF-8, and the C1 controls
// U+0080 to U+009F), so that a crafted file cannot move the cursor, change
// the window's title or clear the screen. Printable UTF-8 stays as it is.

#include <string>

namespace zk {

std::string printableText(const std::string& text);

}  // namespace zk
