// The words over the picture in the real game as a player meets them: the
// level's hint and "F1 keys" at the top when it starts, F1 showing and hiding
// the panel of keys, a switch confirming what it put on.
//
// Each game runs in a process of its own and ends with Escape (play_session.h).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QLocale>
#include <QTranslator>

#include "game_languages.h"
#include "platform/scene/frame.h"
#include "play_session.h"
#include "startup/translations.h"
#include "world/words/captions.h"
#include "x11_only.h"

namespace zk::test {
namespace {


bool isBright(QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; }

// The band along the top of the window where the captions stand, and the
// middle, where the panel does.
const QRect kTopBand(0, 0, 643, 110);
const QRect kMiddle(40, 150, 563, 380);

// The game's clock is the script's, in steps of 100 ms: Zeffik stands
// still, and the captions fade by the game's clock, not the wall's.
void readTheWords(PlaySession& s) {
    s.stepTheClock(100);
    s.waitForFirstFrames();
    s.then("the hint and where the keys are", [&s] {
        EXPECT_TRUE(hasCaption(s, "Up the steps, then jump"));
        EXPECT_TRUE(hasCaption(s, "F1 keys"));
        const QImage shown = s.shown();
        saveShot(shown, "play_words_hint");
        EXPECT_GT(shareOf(shown, kTopBand, isBright), 0.003);
        // The blocks are plain grey stone and black: nothing else is white.
        EXPECT_EQ(shareOf(shown, kMiddle, isBright), 0.0);
    });
    s.then("F1", [&s] { s.tap(Qt::Key_F1); });
    s.waitUntil("the panel is shown", [&s] { return s.game().scene->overlay().text.panel.shown; });
    s.waitUntil("and drawn", [&s] { return shareOf(s.shown(), kMiddle, isBright) > 0.01; });
    s.then("look at it", [&s] {
        saveShot(s.shown(), "play_words_panel");
        // F1 is a key like every other to the game.
        EXPECT_EQ(s.game().playerstate, walking);
        s.tap(Qt::Key_F1);
    });
    s.waitUntil("the panel is hidden", [&s] { return !s.game().scene->overlay().text.panel.shown; });
    s.waitUntil("and gone from the picture", [&s] { return shareOf(s.shown(), kMiddle, isBright) == 0.0; });
    s.then("F2", [&s] { s.tap(Qt::Key_F2); });
    s.waitUntil("it says the shadow is off", [&s] { return hasCaption(s, "Shadow off"); });
    s.then("look at it", [&s] { saveShot(s.shown(), "play_words_shadow_off"); });
    s.waitUntil(
        "the captions fade away", [&s] { return s.game().scene->overlay().text.captions.empty(); },
        int(kHintCaptionMs + kCaptionFadeMs) + 5000);
    s.waitUntil("and leave the top of the picture", [&s] { return shareOf(s.shown(), kTopBand, isBright) == 0.0; });
}

TEST(PlayWords, TheHintStandsAtTheTopAndF1ShowsAndHidesTheKeys) {
    ZK_SKIP_UNLESS_X11(kNoScreenGrabs);
    PlaySession session({LevelFile{"level.txt", "\"Up the steps, then jump\"\n3,1,1,0\n3,2,1,1\n"}});
    readTheWords(session);
    session.play("level.txt");
}

// In each of the game's languages the panel of keys and the captions are the
// translators', and the panel stands inside the picture, clear of its bottom.
class PlayWordsTranslated : public ::testing::TestWithParam<std::string> {};

TEST_P(PlayWordsTranslated, ThePanelOfKeysIsTranslatedAndFitsThePicture) {
    ZK_SKIP_UNLESS_X11(kNoScreenGrabs);
    QLocale::setDefault(QLocale(QString::fromStdString(GetParam())));
    const auto translator = useThePlayersLanguage(ZEFFIK3D_DIR "/translations");
    ASSERT_TRUE(translator);
    const auto translated = [](const char* context, const char* text) {
        std::string shown = QCoreApplication::translate(context, text).toStdString();
        EXPECT_NE(shown, text);
        return shown;
    };
    PlaySession session({LevelFile{"level.txt", "\"Up the steps, then jump\"\n3,1,1,0\n3,2,1,1\n"}});
    session.waitForFirstFrames();
    session.then("where the keys are", [&] { EXPECT_TRUE(hasCaption(session, translated("captions", "F1 keys"))); });
    session.then("F1", [&session] { session.tap(Qt::Key_F1); });
    session.waitUntil("the panel is drawn", [&session] { return shareOf(session.shown(), kMiddle, isBright) > 0.01; });
    session.then("look at it", [&] {
        const ScreenPanel& panel = session.game().scene->overlay().text.panel;
        EXPECT_EQ(panel.title, translated("keys", "Keys and pad buttons (F1 hides this)"));
        EXPECT_EQ(panel.rows.back()[2], translated("keys", "Quit the game"));
        const QImage shown = session.shown();
        saveShot(shown, "play_words_panel_" + GetParam());
        EXPECT_EQ(shareOf(shown, QRect(0, 574, 643, 12), isBright), 0.0) << "the panel reaches the bottom";
        session.tap(Qt::Key_F1);
    });
    session.play("level.txt");
    QCoreApplication::removeTranslator(translator.get());
    QLocale::setDefault(QLocale::system());
}

INSTANTIATE_TEST_SUITE_P(Languages, PlayWordsTranslated, ::testing::ValuesIn(gameLanguages()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace zk::test
