#pragma once

#include <QApplication>
#include <QTest>

// The main function of a test program that shows pages in the web engine.
// The engine's sandbox does not run as root, and tests may; the engine shares
// its OpenGL contexts with the widgets', which Qt sets up before the
// application object.
#define TAVREL_WEB_TEST_MAIN(TestObject)                                                                           \
    int main(int argc, char** argv)                                                                                \
    {                                                                                                              \
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");                                                               \
        QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                                                    \
        QApplication app(argc, argv);                                                                              \
        TestObject test;                                                                                           \
        return QTest::qExec(&test, argc, argv);                                                                    \
    }
