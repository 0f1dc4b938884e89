// Finds a control of a window by its form name (objectName); the test fails
// at the call when there is none of that name and type.
#pragma once

#include <QString>
#include <QObject>
#include <QTest>
#include <QWidget>

namespace velora::test {

template <class T>
T* findControl(const QObject* root, const QString& name) {
    return root->findChild<T*>(name);
}

// For use inside a test function: returns from it on failure.
#define VELORA_CONTROL(var, Type, root, name)                                                              \
    auto* var = ::velora::test::findControl<Type>(root, QStringLiteral(name));                                            \
    do {                                                                                                   \
        if (!QTest::qVerify(var != nullptr, #Type " " name, "no control of that name and type", __FILE__, \
                            __LINE__))                                                                     \
            return;                                                                                        \
    } while (false)

// Anywhere: the control, or a failed test and a null pointer (a later use crashes
// the test run, which Qt Test reports with the failure above).
template <class T>
T* control(const QObject* root, const QString& name) {
    T* c = findControl<T>(root, name);
    if (!c) QTest::qFail(("no control " + name + " of the expected type").toUtf8().constData(), __FILE__, __LINE__);
    return c;
}

}  // namespace velora::test
