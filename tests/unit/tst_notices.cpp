// The notice queue and the loading overlay.
#include "core/debug_log.h"
#include "services/loading_overlay.h"
#include "services/notice_queue.h"

#include <QSignalSpy>
#include <QTest>

using namespace hw;

class TestNotices : public QObject {
    Q_OBJECT
private slots:
    void noticesQueueOneAfterAnother()
    {
        NoticeQueue q;
        QElapsedTimer clock;
        clock.start();
        q.show("a", "first", 1);
        q.show("b", "second", 1);
        q.show("c", "third");
        QCOMPARE(q.current().title, QStringLiteral("a"));
        QCOMPARE(q.waiting(), 2);

        QTRY_COMPARE_WITH_TIMEOUT(q.current().title, QStringLiteral("b"), 3000);
        QVERIFY(clock.elapsed() >= 900); // the first stayed its own time
        QTRY_COMPARE_WITH_TIMEOUT(q.current().title, QStringLiteral("c"), 3000);
        QCOMPARE(q.current().seconds, NoticeQueue::defaultSeconds);
        q.dismiss();
        QVERIFY(!q.isShowing());
        QCOMPARE(q.history().size(), size_t(3));
    }

    void overlayShowsOnce()
    {
        LoadingOverlay overlay;
        LogCapture log;
        overlay.show();
        overlay.show();
        QVERIFY(overlay.isShown());
        QCOMPARE(log.lines().count("An overlay is already showing"), 1);
        overlay.hide();
        QVERIFY(!overlay.isShown());
        QCOMPARE(log.lines(),
            (QStringList { "Showing loading overlay", "Showing loading overlay", "An overlay is already showing",
                "Hiding loading overlay" }));
    }

    void hidingNothingOnlyLogs()
    {
        LoadingOverlay overlay;
        LogCapture log;
        QSignalSpy changed(&overlay, &LoadingOverlay::shownChanged);
        overlay.hide();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(log.lines().size(), 3);
        QVERIFY(log.lines().at(1).startsWith("Exception removing loading overlay\n"));
        QCOMPARE(log.lines().at(2), QStringLiteral("Exception hiding loading overlay"));
    }
};

QTEST_GUILESS_MAIN(TestNotices)
#include "tst_notices.moc"
