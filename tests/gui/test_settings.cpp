// The settings window on screen: what is kept shown as kept (an odd value as
// its default, left in the file), each change kept at once, a key changed by
// pressing the new one, a key another action has refused with its name,
// "Restore defaults"; and a key changed there reaching a window as the
// written key it stands for, before the tap sees it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "gui_fixture.h"
#include "kept_in_memory.h"
#include "launcher/frmSettings.h"
#include "platform/qt/controls.h"
#include "platform/window/kept_keys.h"
#include "sound/sound_levels.h"

namespace zk::test {
namespace {

using Events = std::vector<std::string>;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { folder.files.keepSettingsIn(&kept); }
    void TearDown() override { screenToolkit().playerkeys() = PlayerKeys(); }
    void open() {
        screenToolkit().playerkeys() = keptkeys(kept);
        settings = std::make_unique<frmSettings>(screenToolkit(), folder.files);
        settings->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget()));
    }
    QWidget* widget() const { return static_cast<QtNativeWindow*>(settings->native())->clientArea(); }
    // The key button of action.
    QPushButton* keyOf(KeyAction action) const {
        for (std::size_t i = 0; i < frmSettings::kKeyRows; ++i)
            if (frmSettings::actionof(i) == action) return widgetOf<QPushButton>(*settings->KeyCommand[i]);
        return nullptr;
    }
    // Clicks action's key and presses key.
    void press(KeyAction action, Qt::Key key) {
        QPushButton* button = keyOf(action);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(button->text(), "Press a key");
        QTest::keyClick(button, key);
    }
    std::string said() const { return settings->Label6.Caption(); }

    ProgramFolder folder;
    KeptInMemory kept;
    std::unique_ptr<frmSettings> settings;
};

TEST_F(SettingsTest, ShowsWhatIsKeptAndAnOddValueAsItsDefault) {
    kept.values = {{"sound/music", "30"},        {"sound/effects", "900"},  {"sound/mode", "effects"},
                   {"overlays/shadow", "false"}, {"overlays/floor", "yes"}, {"overlays/behind", "true"},
                   {"keys/jump", "J"},           {"keys/help", "Hyper"}};
    const auto file = kept.values;
    testing::internal::CaptureStderr();
    open();
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_EQ(widgetOf<QSlider>(settings->Slider1)->value(), 30);
    EXPECT_EQ(widgetOf<QSlider>(settings->Slider2)->value(), kDefaultEffectsVolume);
    EXPECT_EQ(widgetOf<QComboBox>(settings->Combo1)->currentText(), "Sounds only");
    EXPECT_FALSE(widgetOf<QCheckBox>(*settings->Check[0])->isChecked()) << "the shadow";
    EXPECT_TRUE(widgetOf<QCheckBox>(*settings->Check[1])->isChecked()) << "the floor, as at the first start";
    EXPECT_TRUE(widgetOf<QCheckBox>(*settings->Check[3])->isChecked()) << "the view from behind";
    EXPECT_EQ(keyOf(KeyAction::jump)->text(), "J");
    EXPECT_EQ(keyOf(KeyAction::help)->text(), "F1");
    EXPECT_EQ(keyOf(KeyAction::walkForward)->text(), "Up");
    EXPECT_NE(stderrText.find("overlays/floor"), std::string::npos) << stderrText;
    EXPECT_NE(stderrText.find("sound/effects"), std::string::npos) << stderrText;
    EXPECT_NE(stderrText.find("keys/help"), std::string::npos) << stderrText;
    EXPECT_EQ(kept.values, file) << "nothing is written back";
    QDir().mkpath("screenshots");
    widget()->grab().save("screenshots/settings_window.png");
}

TEST_F(SettingsTest, KeepsEachChangeAtOnce) {
    open();
    // The sliders sound as they move, on a device that plays nowhere.
    qputenv("SDL_AUDIODRIVER", "dummy");
    QSlider* music = widgetOf<QSlider>(settings->Slider1);
    music->setFocus();
    QTest::keyClick(music, Qt::Key_Left);
    EXPECT_EQ(kept.values.at("sound/music"), std::to_string(kDefaultMusicVolume - 1));
    QTest::keyClick(widgetOf<QSlider>(settings->Slider2), Qt::Key_Home);
    EXPECT_EQ(kept.values.at("sound/effects"), "0");
    QTest::keyClick(widgetOf<QComboBox>(settings->Combo1), Qt::Key_Down);
    EXPECT_EQ(kept.values.at("sound/mode"), "effects");
    qunsetenv("SDL_AUDIODRIVER");
    QTest::mouseClick(widgetOf<QCheckBox>(*settings->Check[0]), Qt::LeftButton);
    EXPECT_EQ(kept.values.at("overlays/shadow"), "false");
    QTest::mouseClick(widgetOf<QCheckBox>(*settings->Check[4]), Qt::LeftButton);
    EXPECT_EQ(kept.values.at("window/fullscreen"), "true");
}

TEST_F(SettingsTest, AKeyIsChangedByPressingTheNewOneAndATakenKeyIsRefused) {
    open();
    press(KeyAction::jump, Qt::Key_J);
    EXPECT_EQ(keyOf(KeyAction::jump)->text(), "J");
    EXPECT_EQ(kept.values.at("keys/jump"), "J");
    EXPECT_EQ(screenToolkit().playerkeys().keyof(KeyAction::jump), vbKeyA + ('J' - 'A'));
    EXPECT_EQ(said(), "");

    // Taken: refused, with the action that has it.
    press(KeyAction::shadow, Qt::Key_J);
    EXPECT_EQ(said(), "J is already the key for: Jump");
    EXPECT_EQ(keyOf(KeyAction::shadow)->text(), "F2");
    EXPECT_EQ(kept.values.count("keys/shadow"), 0u);
    // Escape and Tab are keys like any other while a key waits.
    press(KeyAction::help, Qt::Key_Escape);
    EXPECT_EQ(said(), "Escape is already the key for: Quit the game");
    press(KeyAction::help, Qt::Key_Tab);
    EXPECT_EQ(keyOf(KeyAction::help)->text(), "Tab");
    EXPECT_EQ(said(), "");
    // Space is free now that the jump is on J.
    press(KeyAction::showOff, Qt::Key_Space);
    EXPECT_EQ(kept.values.at("keys/showOff"), "Space");

    QTest::mouseClick(widgetOf<QPushButton>(settings->Command1), Qt::LeftButton);
    EXPECT_EQ(keyOf(KeyAction::jump)->text(), "Space");
    EXPECT_EQ(keyOf(KeyAction::help)->text(), "F1");
    EXPECT_EQ(kept.values.at("keys/jump"), "Space");
    EXPECT_EQ(screenToolkit().playerkeys(), PlayerKeys());
}

TEST_F(SettingsTest, ClosingTheWindowOnlyHidesIt) {
    open();
    widget()->close();
    EXPECT_FALSE(widget()->isVisible());
    EXPECT_FALSE(screenToolkit().quitting());
}

// The key a window receives is the written one, before the tap, whatever
// the player pressed; the written key whose action moved is no key.
TEST(PlayerKeysOnScreen, AKeyChangedReachesTheWindowAsTheWrittenKey) {
    ASSERT_EQ(screenToolkit().playerkeys().remap(KeyAction::jump, vbKeyA + ('J' - 'A')), std::nullopt);
    std::vector<int16_t> tapped;
    screenToolkit().inputtap() = [&](Window&, const WindowInput& input) {
        tapped.push_back(input.code);
        return true;
    };
    ProbeWindow window;
    showAndWaitForResize(window);
    for (const Qt::Key key : {Qt::Key_J, Qt::Key_Space, Qt::Key_Up}) {
        QTest::simulateEvent(window.surface(), true, key, Qt::NoModifier, QString(), false);
        QTest::simulateEvent(window.surface(), false, key, Qt::NoModifier, QString(), false);
    }
    screenToolkit().inputtap() = nullptr;
    screenToolkit().playerkeys() = PlayerKeys();
    EXPECT_EQ(window.input(), (Events{"down 32 0", "up 32 0", "down 38 0", "up 38 0"}));
    EXPECT_EQ(tapped, (std::vector<int16_t>{32, 32, 38, 38}));
}

}  // namespace
}  // namespace zk::test
