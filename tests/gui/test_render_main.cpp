// The render tests run real windows and real OpenGL: a Qt application around
// GoogleTest.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QSurfaceFormat>

#include "platform/gl_surface_format.h"

int main(int argc, char** argv) {
    QSurfaceFormat::setDefaultFormat(zk::glSurfaceFormat());
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
