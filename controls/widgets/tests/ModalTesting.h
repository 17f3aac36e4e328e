// Answering a modal dialog in a test: the call that opens it blocks, so the
// answer is queued before the call.
#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace axilo::test {

// Runs Body on the modal dialog of type D that the next call opens; fails
// the test when another window is modal.
template <class D>
void OnModal(std::function<void(D&)> Body)
{
    QTimer::singleShot(0, [Body] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        Body(*d);
    });
}

}  // namespace axilo::test
