#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "MessageBoxAnswerer.h"
#include "MessageBoxSink.h"
#include "UiThread.h"

namespace {

// Runs work on a worker thread while the UI thread goes on handling events.
void OnWorker(const std::function<void()>& work) {
    std::atomic<bool> done = false;
    std::thread worker([&] {
        work();
        done = true;
    });
    const bool finished = QTest::qWaitFor([&] { return done.load(); }, 10000);
    worker.join();
    ASSERT_TRUE(finished);
}

TEST(UiThread, PostedWorkRunsLaterOnTheUiThreadInOrder) {
    std::vector<int> order;
    std::vector<QThread*> threads;
    OnWorker([&] {
        EXPECT_FALSE(IsUiThread());
        for (int i = 1; i <= 3; ++i)
            PostToUiThread([&order, &threads, i] {
                order.push_back(i);
                threads.push_back(QThread::currentThread());
            });
    });
    PostToUiThread([&order] { order.push_back(4); });
    EXPECT_TRUE(IsUiThread());
    EXPECT_TRUE(QTest::qWaitFor([&] { return order.size() == 4; }));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    for (QThread* thread : threads)
        EXPECT_EQ(thread, QCoreApplication::instance()->thread());
}

TEST(UiThread, WorkPostedToAReceiverThatIsGoneIsDropped) {
    auto receiver = std::make_unique<QObject>();
    bool ran = false;
    PostToUiThread(*receiver, [&ran] { ran = true; });
    receiver.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}

TEST(UiThread, RunOnUiThreadReturnsWhenTheWorkIsDone) {
    QThread* ranOn = nullptr;
    OnWorker([&] {
        RunOnUiThread([&] { ranOn = QThread::currentThread(); });
        EXPECT_EQ(ranOn, QCoreApplication::instance()->thread());
    });
    bool ranAtOnce = false;
    RunOnUiThread([&] { ranAtOnce = true; });
    EXPECT_TRUE(ranAtOnce);
}

TEST(MessageBoxSink, AWorkerWaitsUntilTheBoxIsClosed) {
    MessageBoxSink sink;
    MessageBoxAnswerer boxes;
    std::atomic<bool> returned = false;
    boxes.WhileShowing([&] { EXPECT_FALSE(returned.load()); });
    OnWorker([&] {
        sink.ShowMessage("IPv6アドレスが不正です。");
        returned = true;
    });
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "IPv6アドレスが不正です。");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Quorvelin");
    EXPECT_EQ(boxes.Boxes()[0].buttons, QMessageBox::Ok);
}

TEST(MessageBoxSink, ShowsAtOnceOnTheUiThread) {
    MessageBoxSink sink;
    MessageBoxAnswerer boxes;
    sink.ShowMessage("text");
    EXPECT_EQ(boxes.Texts(), QStringList{"text"});
}

// A worker's message shows over the window the sink belongs to, whichever
// window is active (right after a file dialog, none may be).
TEST(MessageBoxSink, BoxesBelongToItsOwnersWindow) {
    QWidget window;
    auto* form = new QWidget(&window);
    window.show();
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    MessageBoxSink sink(form);
    MessageBoxAnswerer boxes;
    OnWorker([&] { sink.ShowMessage("text"); });
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].owner, &window);
}

// While its window closes the sink shows nothing, from any thread, so no
// worker waits on a box; afterwards it shows again.
TEST(MessageBoxSink, SilencedShowsNothing) {
    MessageBoxSink sink;
    MessageBoxAnswerer boxes;
    sink.Silence();
    sink.ShowMessage("on the UI thread");
    OnWorker([&] { sink.ShowMessage("from a worker"); });
    EXPECT_EQ(boxes.Texts(), QStringList{});
    sink.Unsilence();
    sink.ShowMessage("text");
    EXPECT_EQ(boxes.Texts(), QStringList{"text"});
}

}  // namespace
