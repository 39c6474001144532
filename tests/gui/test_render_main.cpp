// The render tests run real windows and real OpenGL: a Qt application around
// GoogleTest; the tests' surfaces keep their frames for the tests to look at
// (FrameCapture::on).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QSurfaceFormat>

#include "platform/gl/surface_format.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QSurfaceFormat::setDefaultFormat(zk::glSurfaceFormat());
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
