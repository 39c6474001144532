// The render tests run real windows and real OpenGL: a Qt application around
// GoogleTest, whose render drivers keep their frames for the tests to look at.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QSurfaceFormat>

#include "platform/gl/gl_render_driver.h"
#include "platform/gl/surface_format.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QSurfaceFormat::setDefaultFormat(zk::glSurfaceFormat());
    QGuiApplication app(argc, argv);
    zk::setFrameCapture(true);
    return RUN_ALL_TESTS();
}
